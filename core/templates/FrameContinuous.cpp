/*
 * Geometry of a tape label whose height can change after construction. The height starts at the
 * default, and setH stores a new one and rebuilds the rectangle that serves as both outline and
 * clip area. Code that changes m_w or m_h must call rebuildPath, or the drawn shape and the
 * reported size drift apart.
 */
#include "templates/FrameContinuous.h"

#include <QCoreApplication>
#include <QDebug>

namespace quorvel::model {

FrameContinuous::FrameContinuous(Distance w, Distance hMin, Distance hMax, Distance hDefault, const QString &id)
    : Frame(id), m_w(w), m_hMin(hMin), m_hMax(hMax), m_hDefault(hDefault), m_h(hDefault)
{
    rebuildPath();
}

Frame *FrameContinuous::clone() const
{
    // The copy keeps the current height, not the default one.
    auto *copy = new FrameContinuous(*this);
    copy->m_path = unshared(m_path);
    return copy;
}

bool FrameContinuous::setH(Distance h)
{
    m_h = h;
    rebuildPath();
    return true;
}

void FrameContinuous::rebuildPath()
{
    // Starts from an empty path, because addRect appends and the previous rectangle would stay in
    // the outline.
    m_path = QPainterPath();
    m_path.addRect(0, 0, m_w.pt(), m_h.pt());
}

QString FrameContinuous::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 %2 %3")
        .arg(formatLength(m_w, units, 'f', 3), units.toTrName(),
             QCoreApplication::translate("FrameContinuous", "wide"));
}

bool FrameContinuous::isSimilarTo(const Frame &other) const
{
    const auto *continuous = dynamic_cast<const FrameContinuous *>(&other);
    return continuous && fabs(m_w - continuous->m_w) <= EPSILON;
}

QPainterPath FrameContinuous::marginPath(Distance xSize, Distance ySize) const
{
    QPainterPath path;
    // A 100 x 200 label with margins 5 and 10 gives a 90 x 180 rectangle at (5, 10).
    path.addRect(xSize.pt(), ySize.pt(), (m_w - 2 * xSize).pt(), (m_h - 2 * ySize).pt());
    return path;
}

void FrameContinuous::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameContinuous{ " << id() << "," << m_w << "," << m_h << "," << m_hMin << "," << m_hMax
                  << "," << m_hDefault << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace quorvel::model
