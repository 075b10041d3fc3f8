/*
 * Turns a bounding box into an elliptical path once, in the constructor, and keeps the box for
 * clone() and print().
 */
#include "templates/MarkupEllipse.h"

#include <QDebug>

namespace quorvel::model {

namespace {

QPainterPath ellipsePath(Distance x1, Distance y1, Distance w, Distance h)
{
    QPainterPath path;
    // (x1, y1) is a corner of the box, not the centre as in MarkupCircle.
    path.addEllipse(x1.pt(), y1.pt(), w.pt(), h.pt());
    return path;
}

} // namespace

MarkupEllipse::MarkupEllipse(Distance x1, Distance y1, Distance w, Distance h)
    : Markup(ellipsePath(x1, y1, w, h)), m_x1(x1), m_y1(y1), m_w(w), m_h(h)
{
}

Markup *MarkupEllipse::clone() const
{
    return new MarkupEllipse(m_x1, m_y1, m_w, m_h);
}

void MarkupEllipse::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupEllipse{ " << m_x1 << "," << m_y1 << "," << m_w << "," << m_h << " }";
}

} // namespace quorvel::model
