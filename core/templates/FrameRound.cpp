/*
 * Geometry of a circular label, derived from one radius and the waste. The constructor stores the
 * outline and a concentric larger circle for clipping; marginPath builds a smaller concentric one
 * on request. Each circle is given to Qt by the corner and diameter of its bounding square.
 */
#include "templates/FrameRound.h"

#include <QCoreApplication>
#include <QDebug>

namespace quorvel::model {

FrameRound::FrameRound(Distance r, Distance waste, const QString &id) : Frame(id), m_r(r), m_waste(waste)
{
    m_path.addEllipse(0, 0, (2 * r).pt(), (2 * r).pt());
    // The square starts at -waste, so its side must grow by twice the waste: r = 30 and waste 5
    // give 70, from -5 to 65.
    const Distance d = 2 * (r + waste);
    m_clipPath.addEllipse(-waste.pt(), -waste.pt(), d.pt(), d.pt());
}

Frame *FrameRound::clone() const
{
    auto *copy = new FrameRound(*this);
    copy->m_path = unshared(m_path);
    copy->m_clipPath = unshared(m_clipPath);
    return copy;
}

QString FrameRound::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 %2 %3")
        .arg(formatLength(2 * m_r, units, 'g', 5), units.toTrName(),
             QCoreApplication::translate("FrameRound", "diameter"));
}

bool FrameRound::isSimilarTo(const Frame &other) const
{
    const auto *round = dynamic_cast<const FrameRound *>(&other);
    return round && fabs(m_r - round->m_r) <= EPSILON;
}

QPainterPath FrameRound::marginPath(Distance xSize, Distance) const
{
    QPainterPath path;
    // r = 30 and a margin of 5 give a diameter of 50 from 5 to 55, centred on 30 like the outline.
    const Distance d = 2 * (m_r - xSize);
    path.addEllipse(xSize.pt(), xSize.pt(), d.pt(), d.pt());
    return path;
}

void FrameRound::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameRound{ " << id() << "," << m_r << "," << m_waste << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace quorvel::model
