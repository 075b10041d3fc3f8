#pragma once

#include <QPainterPath>

class QDebug;

namespace quorvel::model {

class Frame;

// A guide drawn over a label (margin, line, rectangle, ellipse or circle), in label coordinates.
// Markups never change after construction; a frame keeps its own clones.
class Markup
{
public:
    virtual ~Markup();
    Markup &operator=(const Markup &) = delete;

    virtual Markup *clone() const = 0;
    // The guide's path for the given frame; only margins depend on the frame.
    virtual QPainterPath path(const Frame &frame) const;
    virtual void print(QDebug &dbg) const = 0;

protected:
    Markup() = default;
    explicit Markup(const QPainterPath &path) : m_path(path) { }
    Markup(const Markup &) = default;

    QPainterPath m_path;
};

QDebug operator<<(QDebug dbg, const Markup &markup);

} // namespace quorvel::model
