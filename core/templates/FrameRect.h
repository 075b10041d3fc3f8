/*
 * Describes a rectangular label by its size, corner radius and separate horizontal and vertical
 * waste, and keeps the two paths derived from them. The sizes are fixed at construction; setH is
 * not overridden and so refuses a new height.
 */
#pragma once

#include "templates/Frame.h"

namespace quorvel::model {

// A rectangular label with rounded corners of radius r.
class FrameRect : public Frame
{
public:
    FrameRect(Distance w, Distance h, Distance r, Distance xWaste, Distance yWaste, const QString &id);

    Distance r() const { return m_r; }
    Distance xWaste() const { return m_xWaste; }
    Distance yWaste() const { return m_yWaste; }

    Frame *clone() const override;
    Distance w() const override { return m_w; }
    Distance h() const override { return m_h; }
    QString sizeDescription(const Units &units) const override;
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return m_path; }
    const QPainterPath &clipPath() const override { return m_clipPath; }
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    // Private because a plain copy shares path data with its source; clone() separates it.
    FrameRect(const FrameRect &other) = default;

    Distance m_w;
    Distance m_h;
    Distance m_r;
    Distance m_xWaste;
    Distance m_yWaste;
    // Derived from the sizes above in the constructor and returned by reference, so valid as long
    // as the frame lives.
    QPainterPath m_path;
    QPainterPath m_clipPath;
};

} // namespace quorvel::model
