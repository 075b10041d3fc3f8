/*
 * Builds the circle's path once, at construction, and keeps centre and radius for cloning and
 * printing.
 */
#include "templates/MarkupCircle.h"

#include <QDebug>

namespace quorvel::model {

namespace {

QPainterPath circlePath(Distance x0, Distance y0, Distance r)
{
    QPainterPath path;
    // addEllipse() takes a bounding box, so centre (10, 10) with radius 4 gives the corner (6, 6)
    // and sides of 8.
    path.addEllipse((x0 - r).pt(), (y0 - r).pt(), (2 * r).pt(), (2 * r).pt());
    return path;
}

} // namespace

MarkupCircle::MarkupCircle(Distance x0, Distance y0, Distance r)
    : Markup(circlePath(x0, y0, r)), m_x0(x0), m_y0(y0), m_r(r)
{
}

Markup *MarkupCircle::clone() const
{
    return new MarkupCircle(m_x0, m_y0, m_r);
}

void MarkupCircle::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupCircle{ " << m_x0 << "," << m_y0 << "," << m_r << " }";
}

} // namespace quorvel::model
