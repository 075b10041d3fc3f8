#pragma once

#include <QPainterPath>

namespace quorvel {

namespace model {
class Template;
}

// The paper of a roll template: a strip of the roll's width centred on the page, reaching past
// both page ends with wavy torn edges (points, page coordinates).
class RollTemplatePath : public QPainterPath
{
public:
    explicit RollTemplatePath(const model::Template &tmplate);
};

} // namespace quorvel
