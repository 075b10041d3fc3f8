/*
 * Stores two corners exactly as they are set and leaves ordering them to rect(), so a setter may
 * move one corner past the other.
 */
#pragma once

#include "templates/Distance.h"

#include <QRectF>

namespace quorvel::model {

// A rectangle given by two opposite corners, in no particular order.
class Region
{
public:
    constexpr Region() = default;
    constexpr Region(Distance x1, Distance y1, Distance x2, Distance y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
    {
    }

    constexpr Distance x1() const { return m_x1; }
    constexpr Distance y1() const { return m_y1; }
    constexpr Distance x2() const { return m_x2; }
    constexpr Distance y2() const { return m_y2; }
    // Nothing is reordered here, so x1() may exceed x2(); code that needs the left edge or a
    // positive width takes it from rect().
    void setX1(Distance value) { m_x1 = value; }
    void setY1(Distance value) { m_y1 = value; }
    void setX2(Distance value) { m_x2 = value; }
    void setY2(Distance value) { m_y2 = value; }

    // Normalised, in points.
    QRectF rect() const;

private:
    Distance m_x1;
    Distance m_y1;
    Distance m_x2;
    Distance m_y2;
};

} // namespace quorvel::model
