/*
 * Holds a width and a height that can be changed separately, and converts them to points on
 * request.
 */
#pragma once

#include "templates/Distance.h"

#include <QSizeF>

namespace quorvel::model {

// A size in Distances.
class Size
{
public:
    constexpr Size() = default;
    constexpr Size(Distance w, Distance h) : m_w(w), m_h(h) { }

    constexpr Distance w() const { return m_w; }
    // Stored as given, with no range check.
    void setW(Distance w) { m_w = w; }
    constexpr Distance h() const { return m_h; }
    void setH(Distance h) { m_h = h; }

    // In points.
    QSizeF qSizeF() const { return QSizeF(m_w.pt(), m_h.pt()); }

    // Uses the == of Distance and adds no tolerance of its own, unlike Layout::isSimilarTo().
    friend constexpr bool operator==(const Size &a, const Size &b) { return a.m_w == b.m_w && a.m_h == b.m_h; }
    friend constexpr bool operator!=(const Size &a, const Size &b) { return !(a == b); }

private:
    Distance m_w;
    Distance m_h;
};

} // namespace quorvel::model
