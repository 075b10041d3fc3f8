/*
 * Draws the small squares at an object's corners, edges or line ends, and gives the same squares
 * as paths. locationPoint() turns the location into a point and a fill colour; draw() and path()
 * pass that point on to drawAt() and pathAt(), which callers may also use with a point of their
 * own. Both build the square from kSize and the scale, so what is drawn and the path keep the same
 * size.
 */
#include "model/Handle.h"

#include "model/ModelObject.h"

#include <QPainter>
#include <QtDebug>

namespace quorvel::model {

namespace {

const QColor kRed(192, 0, 0, 96);
const QColor kGreen(0, 192, 0, 96);
const QColor kOutline(0, 0, 0, 192);

// Square edge in device pixels.
constexpr double kSize = 7.0;

} // namespace

Handle::Handle(ModelObject *owner, Location location)
    : mOwner(owner)
    , mLocation(location)
{ }

QColor Handle::outlineColor()
{
    return kOutline;
}

bool Handle::locationPoint(Distance *x, Distance *y, QColor *fill) const
{
    // A handle without an owner is measured as if its owner had the default Distance for both
    // sides.
    const Distance w = mOwner ? mOwner->w() : Distance();
    const Distance h = mOwner ? mOwner->h() : Distance();
    struct Row
    {
        double u, v; // fractions of w and h
        bool red;
    };
    // The rows must stay in the order of the Location enum, since the location is the index. Right
    // is 4, so it reads row 3: for an owner of 100 by 40 points that is (100, 20).
    static const Row kRows[] = {
        { 0, 0, true }, // TopLeft
        { 0.5, 0, false }, // Top
        { 1, 0, false }, // TopRight
        { 1, 0.5, false }, // Right
        { 1, 1, false }, // BottomRight
        { 0.5, 1, false }, // Bottom
        { 0, 1, false }, // BottomLeft
        { 0, 0.5, false }, // Left
        { 0, 0, true }, // LineStart
        { 1, 1, false }, // LineEnd
    };
    // Must come before the lookup: Null is 0 and would index row -1.
    if (mLocation < TopLeft || mLocation > LineEnd) {
        qWarning() << "Unknown Handle location";
        return false;
    }
    const Row &row = kRows[mLocation - TopLeft];
    *x = w * row.u;
    *y = h * row.v;
    *fill = row.red ? kRed : kGreen;
    return true;
}

void Handle::draw(QPainter *painter, double scale) const
{
    Distance x, y;
    QColor fill;
    if (locationPoint(&x, &y, &fill))
        drawAt(painter, scale, x, y, fill);
}

void Handle::drawAt(QPainter *painter, double scale, Distance x, Distance y, const QColor &fill) const
{
    painter->save();
    painter->translate(x.pt(), y.pt());
    QPen pen(kOutline);
    pen.setWidth(1);
    // A cosmetic pen stays one pixel wide whatever the painter's scale.
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(fill);
    // Dividing by the scale cancels the view's zoom: at scale 2 the edge is 3.5 points, still 7
    // pixels, and starts 1.75 points left of and above the point.
    painter->drawRect(QRectF(-kSize / 2 / scale, -kSize / 2 / scale, kSize / scale, kSize / scale));
    painter->restore();
}

QPainterPath Handle::path(double scale) const
{
    Distance x, y;
    QColor fill;
    if (!locationPoint(&x, &y, &fill))
        return QPainterPath();
    return pathAt(scale, x, y);
}

QPainterPath Handle::pathAt(double scale, Distance x, Distance y) const
{
    QPainterPath path;
    path.addRect(-kSize / 2 / scale, -kSize / 2 / scale, kSize / scale, kSize / scale);
    path.translate(x.pt(), y.pt());
    return path;
}

} // namespace quorvel::model
