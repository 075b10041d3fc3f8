#pragma once

#include "templates/Distance.h"

namespace quorvel::model {

// A position in Distances.
class Point
{
public:
    constexpr Point() = default;
    constexpr Point(Distance x, Distance y) : m_x(x), m_y(y) { }

    constexpr Distance x() const { return m_x; }
    constexpr Distance y() const { return m_y; }

    // Top to bottom, then left to right: the order in which label origins are listed.
    friend constexpr bool operator<(const Point &a, const Point &b)
    {
        return a.m_y < b.m_y || (a.m_y == b.m_y && a.m_x < b.m_x);
    }
    friend constexpr bool operator==(const Point &a, const Point &b) { return a.m_x == b.m_x && a.m_y == b.m_y; }
    friend constexpr bool operator!=(const Point &a, const Point &b) { return !(a == b); }

private:
    Distance m_x;
    Distance m_y;
};

} // namespace quorvel::model
