/*
 * Builds a rounded rectangle's path at construction and keeps its five lengths for clone() and
 * print().
 */
#include "templates/MarkupRect.h"

#include <QDebug>

namespace quorvel::model {

namespace {

QPainterPath rectPath(Distance x1, Distance y1, Distance w, Distance h, Distance r)
{
    QPainterPath path;
    // AbsoluteSize makes r a length in points on both axes; the relative mode would read it as a
    // percentage of half the width and height.
    path.addRoundedRect(x1.pt(), y1.pt(), w.pt(), h.pt(), r.pt(), r.pt(), Qt::AbsoluteSize);
    return path;
}

} // namespace

MarkupRect::MarkupRect(Distance x1, Distance y1, Distance w, Distance h, Distance r)
    : Markup(rectPath(x1, y1, w, h, r)), m_x1(x1), m_y1(y1), m_w(w), m_h(h), m_r(r)
{
}

Markup *MarkupRect::clone() const
{
    return new MarkupRect(m_x1, m_y1, m_w, m_h, m_r);
}

void MarkupRect::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupRect{ " << m_x1 << "," << m_y1 << "," << m_w << "," << m_h << "," << m_r << " }";
}

} // namespace quorvel::model
