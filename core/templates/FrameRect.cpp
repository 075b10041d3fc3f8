/*
 * Geometry of a rectangular label with optional rounded corners. Outline, clip area and margin
 * outline all come from one helper, which differs per call just in position, size and radius. The
 * first two are computed once in the constructor, the margin outline on each call.
 */
#include "templates/FrameRect.h"

#include <QDebug>

namespace quorvel::model {

namespace {

QPainterPath roundedRect(Distance x, Distance y, Distance w, Distance h, Distance r)
{
    QPainterPath path;
    // AbsoluteSize makes r a length in points; the relative mode would read it as a percentage of
    // half the side. A radius of 0 gives a plain rectangle.
    path.addRoundedRect(x.pt(), y.pt(), w.pt(), h.pt(), r.pt(), r.pt(), Qt::AbsoluteSize);
    return path;
}

} // namespace

FrameRect::FrameRect(Distance w, Distance h, Distance r, Distance xWaste, Distance yWaste, const QString &id)
    : Frame(id), m_w(w), m_h(h), m_r(r), m_xWaste(xWaste), m_yWaste(yWaste)
{
    m_path = roundedRect(Distance(), Distance(), w, h, r);
    // The waste widens the box but not the corner radius: 100 x 50 with wastes 5 and 3 becomes 110
    // x 56 at (-5, -3).
    m_clipPath = roundedRect(-xWaste, -yWaste, w + 2 * xWaste, h + 2 * yWaste, r);
}

Frame *FrameRect::clone() const
{
    auto *copy = new FrameRect(*this);
    copy->m_path = unshared(m_path);
    copy->m_clipPath = unshared(m_clipPath);
    return copy;
}

QString FrameRect::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 x %2 %3")
        .arg(formatLength(m_w, units, 'g', 5), formatLength(m_h, units, 'g', 5), units.toTrName());
}

bool FrameRect::isSimilarTo(const Frame &other) const
{
    const auto *rect = dynamic_cast<const FrameRect *>(&other);
    // Corner radius and waste are left out, so two labels that differ just in these are similar.
    return rect && fabs(m_w - rect->m_w) <= EPSILON && fabs(m_h - rect->m_h) <= EPSILON;
}

QPainterPath FrameRect::marginPath(Distance xSize, Distance ySize) const
{
    // The inset corner keeps its centre, so its radius shrinks by the margin; never below 0.
    const Distance r = max(m_r - min(xSize, ySize), Distance());
    // With r = 10 and margins 4 and 6 the smaller margin counts and the radius becomes 6; margins
    // of 12 give 0.
    return roundedRect(xSize, ySize, m_w - 2 * xSize, m_h - 2 * ySize, r);
}

void FrameRect::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameRect{ " << id() << "," << m_w << "," << m_h << "," << m_r << "," << m_xWaste << ","
                  << m_yWaste << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace quorvel::model
