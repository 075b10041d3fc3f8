/*
 * Geometry of an elliptical label, with the outline and the larger clip ellipse computed once in
 * the constructor. The sizes have no setters, so the stored paths stay in step with them. Margin
 * outlines are built on request from the same sizes.
 */
#include "templates/FrameEllipse.h"

#include <QDebug>

namespace quorvel::model {

FrameEllipse::FrameEllipse(Distance w, Distance h, Distance waste, const QString &id)
    : Frame(id), m_w(w), m_h(h), m_waste(waste)
{
    m_path.addEllipse(0, 0, w.pt(), h.pt());
    // Moving the corner out by the waste and adding it twice to each size keeps the centre: 100 x
    // 50 with waste 5 becomes 110 x 60 at (-5, -5), still centred on (50, 25).
    m_clipPath.addEllipse(-waste.pt(), -waste.pt(), (w + 2 * waste).pt(), (h + 2 * waste).pt());
}

Frame *FrameEllipse::clone() const
{
    auto *copy = new FrameEllipse(*this);
    copy->m_path = unshared(m_path);
    copy->m_clipPath = unshared(m_clipPath);
    return copy;
}

QString FrameEllipse::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 x %2 %3")
        .arg(formatLength(m_w, units, 'g', 5), formatLength(m_h, units, 'g', 5), units.toTrName());
}

bool FrameEllipse::isSimilarTo(const Frame &other) const
{
    const auto *ellipse = dynamic_cast<const FrameEllipse *>(&other);
    // The cast yields null for another kind of frame, which makes the result false before any size
    // is read.
    return ellipse && fabs(m_w - ellipse->m_w) <= EPSILON && fabs(m_h - ellipse->m_h) <= EPSILON;
}

QPainterPath FrameEllipse::marginPath(Distance xSize, Distance) const
{
    QPainterPath path;
    path.addEllipse(xSize.pt(), xSize.pt(), (m_w - 2 * xSize).pt(), (m_h - 2 * xSize).pt());
    return path;
}

void FrameEllipse::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameEllipse{ " << id() << "," << m_w << "," << m_h << "," << m_waste << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace quorvel::model
