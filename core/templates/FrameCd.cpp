/*
 * Builds the geometry of a disc label from two radii and an optional box. The constructor computes
 * the outline and the clip area once, and path() and clipPath() hand those out, while marginPath
 * builds a fresh path per call. All three centre the disc in w() x h(), so they line up.
 */
#include "templates/FrameCd.h"

#include <QCoreApplication>
#include <QDebug>

namespace quorvel::model {

namespace {

QPainterPath circle(QPointF centre, Distance radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius.pt(), radius.pt());
    return path;
}

// The disc cut by the box as one closed subpath, then the hole as a second one.
QPainterPath discWithHole(QPointF centre, Distance outer, const QRectF &box, Distance hole)
{
    QPainterPath boxPath;
    boxPath.addRect(box);
    QPainterPath path;
    path.addPath(circle(centre, outer).intersected(boxPath));
    path.closeSubpath();
    path.addPath(circle(centre, hole));
    return path;
}

} // namespace

FrameCd::FrameCd(Distance r1, Distance r2, Distance w, Distance h, Distance waste, const QString &id)
    : Frame(id), m_r1(r1), m_r2(r2), m_w(w), m_h(h), m_waste(waste)
{
    // With r1 = 60 and a given w of 100, W is 100 and the centre lies at x = 50: the disc would
    // span -10 to 110, and the box cuts it to 0 to 100.
    const Distance W = this->w();
    const Distance H = this->h();
    const QPointF c((W / 2).pt(), (H / 2).pt());
    m_path = discWithHole(c, r1, QRectF(0, 0, W.pt(), H.pt()), r2);

    const Distance R = r1 + waste;
    // A side without a given box must grow with the disc: r1 = 60 and waste 5 give R = 65 and a
    // box from -5 to 125, which cuts nothing off. The hole shrinks by the waste, so paint may run
    // over its edge too.
    const Distance wc = w != Distance() ? w + 2 * waste : 2 * R;
    const Distance hc = h != Distance() ? h + 2 * waste : 2 * R;
    m_clipPath = discWithHole(c, R, QRectF(-waste.pt(), -waste.pt(), wc.pt(), hc.pt()), r2 - waste);
}

Frame *FrameCd::clone() const
{
    auto *copy = new FrameCd(*this);
    // A path member added to this class needs the same step, as the default copy shares path data.
    copy->m_path = unshared(m_path);
    copy->m_clipPath = unshared(m_clipPath);
    return copy;
}

Distance FrameCd::w() const
{
    return m_w != Distance() ? m_w : 2 * m_r1;
}

Distance FrameCd::h() const
{
    return m_h != Distance() ? m_h : 2 * m_r1;
}

QString FrameCd::sizeDescription(const Units &units) const
{
    return QStringLiteral("%1 %2 %3")
        .arg(formatLength(2 * m_r1, units, 'g', 5), units.toTrName(),
             QCoreApplication::translate("FrameCd", "diameter"));
}

bool FrameCd::isSimilarTo(const Frame &other) const
{
    const auto *cd = dynamic_cast<const FrameCd *>(&other);
    // A disc without a box stores 0, so it is not similar to one whose given box equals its
    // diameter.
    return cd && fabs(m_w - cd->m_w) <= EPSILON && fabs(m_h - cd->m_h) <= EPSILON
        && fabs(m_r1 - cd->m_r1) <= EPSILON && fabs(m_r2 - cd->m_r2) <= EPSILON;
}

QPainterPath FrameCd::marginPath(Distance xSize, Distance) const
{
    const Distance W = w();
    const Distance H = h();
    const QPointF c((W / 2).pt(), (H / 2).pt());
    // For r1 = 60, r2 = 20, no given box and a margin of 5, the box runs from 5 to 115, the disc
    // radius is 55 and the hole radius 25.
    const QRectF box(xSize.pt(), xSize.pt(), (W - 2 * xSize).pt(), (H - 2 * xSize).pt());
    return discWithHole(c, m_r1 - xSize, box, m_r2 + xSize);
}

void FrameCd::print(QDebug &dbg) const
{
    dbg.nospace() << "FrameCd{ " << id() << "," << m_r1 << "," << m_r2 << "," << m_waste << "," << w() << ","
                  << h() << ",";
    printLists(dbg);
    dbg << " }";
}

} // namespace quorvel::model
