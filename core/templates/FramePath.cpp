/*
 * Wraps a free outline as a label. The constructor measures its bounding rectangle once, taking
 * from it the reported size and, grown by the waste, the rectangular clip area. The outline is
 * never moved to the origin, so w() and h() give its extent but not its position.
 */
#include "templates/FramePath.h"

#include <QDebug>

namespace quorvel::model {

FramePath::FramePath(const QPainterPath &path, Distance xWaste, Distance yWaste, const Units &originalUnits,
                     const QString &id)
    : Frame(id), m_xWaste(xWaste), m_yWaste(yWaste), m_path(path), m_originalUnits(originalUnits)
{
    const QRectF b = path.boundingRect();
    m_w = Distance::pt(b.width());
    m_h = Distance::pt(b.height());
    // Bounds at (10, 20) of 100 x 50 with wastes 5 and 3 give a clip rectangle at (5, 17) of 110 x
    // 56.
    m_clipPath.addRect(b.left() - xWaste.pt(), b.top() - yWaste.pt(), b.width() + 2 * xWaste.pt(),
                       b.height() + 2 * yWaste.pt());
}

Frame *FramePath::clone() const
{
    auto *copy = new FramePath(*this);
    copy->m_path = unshared(m_path);
    copy->m_clipPath = unshared(m_clipPath);
    return copy;
}

QString FramePath::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 x %2 %3")
        .arg(formatLength(m_w, units, 'g', 5), formatLength(m_h, units, 'g', 5), units.toTrName());
}

bool FramePath::isSimilarTo(const Frame &other) const
{
    const auto *framePath = dynamic_cast<const FramePath *>(&other);
    // Painter paths compare element by element, so the same shape drawn from another starting
    // point does not count as similar.
    return framePath && m_path == framePath->m_path;
}

QPainterPath FramePath::marginPath(Distance, Distance) const
{
    return m_path;
}

void FramePath::print(QDebug &dbg) const
{
    dbg.nospace() << "FramePath{ " << id() << "," << m_path << "," << m_xWaste << "," << m_yWaste << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace quorvel::model
