/*
 * Makes an open path of one segment and keeps its two end points for cloning and printing.
 */
#include "templates/MarkupLine.h"

#include <QDebug>

namespace quorvel::model {

namespace {

QPainterPath linePath(Distance x1, Distance y1, Distance x2, Distance y2)
{
    QPainterPath path;
    // Without this move the segment would start at (0, 0), where an empty path begins.
    path.moveTo(x1.pt(), y1.pt());
    path.lineTo(x2.pt(), y2.pt());
    return path;
}

} // namespace

// The base is initialised before the members, so the path has to come from the parameters.
MarkupLine::MarkupLine(Distance x1, Distance y1, Distance x2, Distance y2)
    : Markup(linePath(x1, y1, x2, y2)), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
}

Markup *MarkupLine::clone() const
{
    return new MarkupLine(m_x1, m_y1, m_x2, m_y2);
}

void MarkupLine::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupLine{ " << m_x1 << "," << m_y1 << "," << m_x2 << "," << m_y2 << " }";
}

} // namespace quorvel::model
