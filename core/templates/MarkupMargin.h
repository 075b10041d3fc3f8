#pragma once

#include "templates/Distance.h"
#include "templates/Markup.h"

namespace quorvel::model {

// An inner margin: the frame's own outline inset by the margin sizes.
class MarkupMargin : public Markup
{
public:
    explicit MarkupMargin(Distance size);
    MarkupMargin(Distance xSize, Distance ySize);

    Distance xSize() const { return m_xSize; }
    Distance ySize() const { return m_ySize; }

    Markup *clone() const override;
    QPainterPath path(const Frame &frame) const override;
    void print(QDebug &dbg) const override;

private:
    Distance m_xSize;
    Distance m_ySize;
};

} // namespace quorvel::model
