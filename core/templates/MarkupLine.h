/*
 * Declares a line guide whose end points are fixed at construction, when the base class receives
 * the finished path.
 */
#pragma once

#include "templates/Distance.h"
#include "templates/Markup.h"

namespace quorvel::model {

// A straight guide from (x1, y1) to (x2, y2).
class MarkupLine : public Markup
{
public:
    MarkupLine(Distance x1, Distance y1, Distance x2, Distance y2);

    Distance x1() const { return m_x1; }
    Distance y1() const { return m_y1; }
    Distance x2() const { return m_x2; }
    Distance y2() const { return m_y2; }

    Markup *clone() const override;
    void print(QDebug &dbg) const override;

private:
    // Kept as Distances beside the path for the accessors, clone() and print().
    Distance m_x1;
    Distance m_y1;
    Distance m_x2;
    Distance m_y2;
};

} // namespace quorvel::model
