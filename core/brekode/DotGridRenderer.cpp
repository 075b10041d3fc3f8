/*
 * Fits a barcode to whole device dots before painting it. drawBegin works out how the barcode's
 * axes lie on the dot grid, the draw calls only queue items, and drawEnd builds one Axis per
 * direction from all queued edges and paints through them. If the axes do not line up with the
 * grid or there is no usable module width, the queue is replayed unchanged through mPlain. mPlain
 * also brackets the whole drawing, saving the painter's state in drawBegin and restoring it in
 * drawEnd, so the two calls must come as a pair.
 */
#include "brekode/DotGridRenderer.h"

#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace brekode {

namespace {

// Edges closer than this (in modules) are one edge: what is left of arithmetic in points.
const double SameEdge = 1e-6;
// Keeps an exact half (Code 39's 2.5 modules of an odd dot count) from rounding down by the
// last bit of a division.
const double HalfUp = 0.5 + 1e-9;

// Far beyond any page, but inside int.
const double MaxDots = 1e9;

// Halves go towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2. The clamp keeps the
// conversion to int in range, and NaN needs its own test because clamping does not remove it.
int roundHalfUp(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::floor(std::clamp(value, -MaxDots, MaxDots) + HalfUp));
}

// Zero counts as positive; drawBegin asks only about coefficients it has found to be non-zero.
int sign(double value)
{
    return value < 0 ? -1 : 1;
}

} // namespace

// A module of 0.72 points at 300 / 72 dots per point is 3 dots; one that would round to 0 still
// gets 1, so that it does not vanish.
int DotGridRenderer::moduleDots(double points, double dotsPerPoint)
{
    return std::max(1, roundHalfUp(points * dotsPerPoint));
}

// Converts the edges to modules, sorts and merges them, then gives each gap its own rounded dot
// count. Rounding positions instead would make equal bars differ: at 3 dots per module, edges at
// 2.5 and 5 modules would land on 8 and 15, widths of 8 and 7, where gap by gap both are 8. The
// unit must be positive, which layOut checks.
DotGridRenderer::Axis DotGridRenderer::Axis::modules(std::vector<double> edges, double unit, int dots)
{
    Axis axis;
    axis.mUnit = unit;
    axis.mDotsPerUnit = dots;
    for (double &edge : edges)
        edge /= unit;
    // The origin has to be among the edges, because the dot counts below are summed outwards from
    // it.
    edges.push_back(0);
    std::sort(edges.begin(), edges.end());
    for (double edge : edges) {
        // Kept edges are more than SameEdge apart, so position never divides by a zero gap.
        if (axis.mEdges.empty() || edge - axis.mEdges.back() > SameEdge)
            axis.mEdges.push_back(edge);
    }
    // From the origin outwards, each step between two edges rounded on its own.
    const auto origin = std::find_if(
        axis.mEdges.begin(), axis.mEdges.end(), [](double edge) { return std::fabs(edge) <= SameEdge; });
    // The added 0 was either kept or merged into an edge within SameEdge of it, so the search
    // finds one.
    const size_t zero = size_t(origin - axis.mEdges.begin());
    axis.mDots.assign(axis.mEdges.size(), 0);
    for (size_t i = zero + 1; i < axis.mEdges.size(); ++i)
        axis.mDots[i] = axis.mDots[i - 1] + roundHalfUp((axis.mEdges[i] - axis.mEdges[i - 1]) * dots);
    // Edges left of the origin subtract the rounded gap, so a gap gets the same width on either
    // side of it.
    for (size_t i = zero; i-- > 0;)
        axis.mDots[i] = axis.mDots[i + 1] - roundHalfUp((axis.mEdges[i + 1] - axis.mEdges[i]) * dots);
    return axis;
}

// Leaves mUnit at 0, which the other methods take as the sign to scale points directly.
DotGridRenderer::Axis DotGridRenderer::Axis::plain(double dotsPerPoint)
{
    Axis axis;
    axis.mDotsPerUnit = dotsPerPoint;
    return axis;
}

int DotGridRenderer::Axis::edge(double points) const
{
    if (mUnit <= 0)
        return roundHalfUp(points * mDotsPerUnit);
    const double u = points / mUnit;
    // Searching from slightly below u also finds a stored edge that arithmetic left a little
    // smaller than u. A point that matches no stored edge falls through to the rounded
    // interpolation.
    const auto it = std::lower_bound(mEdges.begin(), mEdges.end(), u - SameEdge);
    if (it != mEdges.end() && std::fabs(*it - u) <= SameEdge)
        return int(mDots[size_t(it - mEdges.begin())]);
    return roundHalfUp(position(points));
}

// Interpolates between the two laid-out edges around the point, so text and rings move with their
// neighbours: between edges at 0 and 2.5 modules placed on dots 0 and 8, the point at 1.25 modules
// lands on 4. Outside the edges it continues at the nominal dots per module.
double DotGridRenderer::Axis::position(double points) const
{
    if (mUnit <= 0)
        return points * mDotsPerUnit;
    const double u = points / mUnit;
    const auto it = std::upper_bound(mEdges.begin(), mEdges.end(), u);
    if (it == mEdges.begin())
        return mDots.front() + (u - mEdges.front()) * mDotsPerUnit;
    if (it == mEdges.end())
        return mDots.back() + (u - mEdges.back()) * mDotsPerUnit;
    const size_t i = size_t(it - mEdges.begin());
    const double t = (u - mEdges[i - 1]) / (mEdges[i] - mEdges[i - 1]);
    return mDots[i - 1] + t * (mDots[i] - mDots[i - 1]);
}

// Uses the nominal scale and not the rounded gaps, so a radius is the same wherever its ring
// stands.
double DotGridRenderer::Axis::length(double points) const
{
    return mUnit > 0 ? points / mUnit * mDotsPerUnit : points * mDotsPerUnit;
}

DotGridRenderer::DotGridRenderer(
    QPainter *painter, const QTransform &dotsToWorld, double moduleWidth, double moduleHeight)
    : mPainter(painter)
    , mDotsToWorld(dotsToWorld)
    , mModuleWidth(moduleWidth)
    , mModuleHeight(moduleHeight)
    , mPlain(painter)
{ }

// Resets the queue and looks for an axis-parallel mapping from barcode points to dots. Each early
// return leaves mAligned false, which sends drawEnd to replay.
void DotGridRenderer::drawBegin(double w, double h)
{
    mItems.clear();
    mWidth = w;
    mHeight = h;
    mAligned = false;
    if (!mPainter)
        return;
    mPlain.drawBegin(w, h);
    mColor = mPainter->pen().color();

    bool invertible = false;
    const QTransform worldToDots = mDotsToWorld.inverted(&invertible);
    if (!invertible || mPainter->worldTransform().type() == QTransform::TxProject)
        return;
    // Qt applies the left factor first: barcode points to world, then world to dots.
    const QTransform toDots = mPainter->worldTransform() * worldToDots;
    mToDots = toDots;
    // The barcode's x axis runs along (m11, m12) in dots, its y axis along (m21, m22).
    const double m11 = toDots.m11(), m12 = toDots.m12(), m21 = toDots.m21(), m22 = toDots.m22();
    // Relative to the larger axis, so that rounding residue of a quarter turn counts as zero at
    // any scale.
    const double tolerance
        = 1e-9 * std::max(std::fabs(m11) + std::fabs(m12), std::fabs(m21) + std::fabs(m22));
    auto zero = [tolerance](double value) { return std::fabs(value) <= tolerance; };
    if (zero(m12) && zero(m21) && !zero(m11) && !zero(m22)) {
        mUx = sign(m11);
        mUy = 0;
        mVx = 0;
        mVy = sign(m22);
        mDotsPerPointX = std::fabs(m11);
        mDotsPerPointY = std::fabs(m22);
    } else if (zero(m11) && zero(m22) && !zero(m12) && !zero(m21)) {
        // Quarter turn: the barcode's x axis runs along the dots' y axis. A rotation by 90 degrees
        // has m12 = 1 and m21 = -1, which gives mUy = 1 and mVx = -1.
        mUx = 0;
        mUy = sign(m12);
        mVx = sign(m21);
        mVy = 0;
        mDotsPerPointX = std::fabs(m12);
        mDotsPerPointY = std::fabs(m21);
    } else {
        return;
    }
    if (!std::isfinite(toDots.dx()) || !std::isfinite(toDots.dy()))
        return;
    // Only the origin is snapped here; everything else is counted in whole dots from it.
    mOriginX = std::floor(toDots.dx() + HalfUp);
    mOriginY = std::floor(toDots.dy() + HalfUp);
    mAligned = true;
}

// Lays the queue out and paints it, or replays it, then lets mPlain restore the painter. Without a
// painter nothing was saved, so nothing is restored.
void DotGridRenderer::drawEnd()
{
    if (!mPainter)
        return;
    Axis x, y;
    int xDots = moduleDots(mModuleWidth, mDotsPerPointX);
    if (mAligned && layOut(&x, &y, xDots)) {
        if (mPainter->hasClipping()) {
            // Pixels are painted whose centres lie inside the clip.
            const QRectF clip = (mPainter->worldTransform() * mDotsToWorld.inverted())
                                    .mapRect(mPainter->clipBoundingRect())
                                    .adjusted(-0.5, -0.5, 0.5, 0.5);
            // Shrinks only a symbol whose exact drawing fits the clip; one that is cut off anyway
            // keeps its nearest module.
            if (clip.contains(mToDots.mapRect(inkedPoints()))) {
                // With 95 modules of 2.6 dots the exact width is 247, but rounding to 3 makes it
                // 285; a clip 250 dots wide brings it down to 2 per module, 190 in all. At 1 dot
                // the loop stops, fitting or not.
                while (xDots > 1 && !clip.contains(inkedDots(x, y)))
                    layOut(&x, &y, --xDots);
            }
        }
        paint(x, y);
    } else {
        replay();
    }
    mItems.clear();
    mPlain.drawEnd();
}

// Queued and not painted, because the place of one bar depends on the edges of all the others.
void DotGridRenderer::drawLine(double x, double y, double w, double h)
{
    mItems.push_back(Item { Item::Line, x, y, w, h, 0, {}, HAlign::Center });
}

void DotGridRenderer::drawBox(double x, double y, double w, double h)
{
    mItems.push_back(Item { Item::Box, x, y, w, h, 0, {}, HAlign::Center });
}

void DotGridRenderer::drawText(double x, double y, double size, const std::string &text, HAlign halign)
{
    mItems.push_back(Item { Item::Text, x, y, 0, 0, size, text, halign });
}

// Radius and line width travel in the item's a and b.
void DotGridRenderer::drawRing(double x, double y, double r, double w)
{
    mItems.push_back(Item { Item::Ring, x, y, r, w, 0, {}, HAlign::Center });
}

void DotGridRenderer::drawHexagon(double x, double y, double h)
{
    mItems.push_back(Item { Item::Hexagon, x, y, h, 0, 0, {}, HAlign::Center });
}

// Builds both axes for the given dots per module. It returns false, leaving the axes untouched,
// when the module width is not a positive finite number; the negated comparison catches NaN as
// well.
bool DotGridRenderer::layOut(Axis *x, Axis *y, int xDots) const
{
    if (!(mModuleWidth > 0) || !std::isfinite(mModuleWidth))
        return false;
    // The symbol's far sides count as edges too. Rings, hexagons and text add none and are placed
    // between those of the bars and boxes.
    std::vector<double> xEdges { mWidth };
    std::vector<double> yEdges { mHeight };
    for (const Item &item : mItems) {
        if (item.kind == Item::Line || item.kind == Item::Box) {
            xEdges.push_back(item.x);
            xEdges.push_back(item.x + item.a);
            yEdges.push_back(item.y);
            yEdges.push_back(item.y + item.b);
        }
    }
    *x = Axis::modules(std::move(xEdges), mModuleWidth, xDots);
    if (mModuleHeight > 0 && std::isfinite(mModuleHeight)) {
        // Square modules stay square: one rounding for both sides.
        const double across = mModuleWidth * mDotsPerPointX;
        const double down = mModuleHeight * mDotsPerPointY;
        // Square modules follow xDots, so cells stay square when drawEnd lowers it. Otherwise the
        // row height is rounded on its own and does not change with xDots.
        const int yDots
            = std::fabs(across - down) <= 1e-9 * across ? xDots : moduleDots(mModuleHeight, mDotsPerPointY);
        *y = Axis::modules(std::move(yEdges), mModuleHeight, yDots);
    } else {
        *y = Axis::plain(mDotsPerPointY);
    }
    return true;
}

// Text is left out, so it has no say in whether the module is reduced.
QRectF DotGridRenderer::inkedPoints() const
{
    QRectF ink;
    for (const Item &item : mItems) {
        if (item.kind == Item::Line || item.kind == Item::Box)
            ink |= QRectF(item.x, item.y, item.a, item.b);
        else if (item.kind == Item::Ring)
            ink |= QRectF(item.x - item.a, item.y - item.a, 2 * item.a, 2 * item.a);
        else if (item.kind == Item::Hexagon)
            ink |= QRectF(item.x - 0.433 * item.a, item.y, 0.866 * item.a, item.a);
    }
    return ink;
}

// Uses the same edge and position calls as paint, so the extent tested against the clip is that of
// the shapes about to be painted.
QRectF DotGridRenderer::inkedDots(const Axis &x, const Axis &y) const
{
    QRectF ink;
    for (const Item &item : mItems) {
        if (item.kind == Item::Line || item.kind == Item::Box) {
            ink |= QRectF(QPointF(x.edge(item.x), y.edge(item.y)),
                QPointF(x.edge(item.x + item.a), y.edge(item.y + item.b)));
        } else if (item.kind == Item::Ring) {
            const double r = x.length(item.a);
            ink |= QRectF(x.position(item.x) - r, y.position(item.y) - r, 2 * r, 2 * r);
        } else if (item.kind == Item::Hexagon) {
            const double half = x.length(0.433 * item.a);
            ink |= QRectF(QPointF(x.position(item.x) - half, y.position(item.y)),
                QPointF(x.position(item.x) + half, y.position(item.y + item.a)));
        }
    }
    // From the symbol's own axes to device dots, the coordinates in which drawEnd holds the clip.
    return QTransform(mUx, mUy, mVx, mVy, mOriginX, mOriginY).mapRect(ink);
}

void DotGridRenderer::paint(const Axis &x, const Axis &y)
{
    const bool antialiased = mPainter->testRenderHint(QPainter::Antialiasing);
    // The coefficients are 0, 1 or -1 and the offsets whole, so whole layout dots map to whole
    // device dots even when the symbol is turned or mirrored.
    const QTransform grid(mUx, mUy, mVx, mVy, mOriginX, mOriginY);
    const QTransform toWorld = grid * mDotsToWorld;
    mPainter->setWorldTransform(toWorld);
    mPainter->setRenderHint(QPainter::Antialiasing, false);

    for (const Item &item : mItems) {
        switch (item.kind) {
        case Item::Line:
        case Item::Box: {
            const int left = x.edge(item.x), right = x.edge(item.x + item.a);
            const int top = y.edge(item.y), bottom = y.edge(item.y + item.b);
            // An element rounded to no dots is skipped.
            if (right > left && bottom > top)
                mPainter->fillRect(QRectF(left, top, right - left, bottom - top), mColor);
            break;
        }
        case Item::Ring: {
            const double r = x.length(item.a);
            const QPointF centre(x.position(item.x), y.position(item.y));
            // A zero line width means a filled disc, which needs a brush and no pen.
            if (item.b == 0) {
                mPainter->setPen(Qt::NoPen);
                mPainter->setBrush(mColor);
            } else {
                mPainter->setPen(QPen(mColor, x.length(item.b), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
                mPainter->setBrush(Qt::NoBrush);
            }
            mPainter->drawEllipse(centre, r, r);
            break;
        }
        case Item::Hexagon: {
            const double cx = x.position(item.x);
            const double top = y.position(item.y);
            const double h = y.position(item.y + item.a) - top;
            // The width uses the nominal scale while top and height follow the laid-out rows.
            const double half = x.length(0.433 * item.a);
            const QPointF points[] = {
                { cx, top },
                { cx + half, top + 0.25 * h },
                { cx + half, top + 0.75 * h },
                { cx, top + h },
                { cx - half, top + 0.75 * h },
                { cx - half, top + 0.25 * h },
            };
            mPainter->setPen(Qt::NoPen);
            mPainter->setBrush(mColor);
            mPainter->drawPolygon(points, 6, Qt::OddEvenFill);
            break;
        }
        case Item::Text:
            // Points again about the anchor's new place, so that the text keeps its size.
            mPainter->save();
            mPainter->setRenderHint(QPainter::Antialiasing, antialiased);
            // Read left to right: scale points to dots, move to the anchor in the layout, then go
            // to world coordinates. The text is therefore drawn at (0, 0), in its own size and
            // with the caller's antialiasing.
            mPainter->setWorldTransform(QTransform::fromScale(mDotsPerPointX, mDotsPerPointY)
                * QTransform::fromTranslate(x.position(item.x), y.position(item.y)) * toWorld);
            mPlain.drawText(0, 0, item.size, item.text, item.halign);
            mPainter->restore();
            break;
        }
    }
}

// Sends the items on in their original order and coordinates; the painter's transform has not been
// touched at this point.
void DotGridRenderer::replay()
{
    for (const Item &item : mItems) {
        switch (item.kind) {
        case Item::Line:
            mPlain.drawLine(item.x, item.y, item.a, item.b);
            break;
        case Item::Box:
            mPlain.drawBox(item.x, item.y, item.a, item.b);
            break;
        case Item::Text:
            mPlain.drawText(item.x, item.y, item.size, item.text, item.halign);
            break;
        case Item::Ring:
            mPlain.drawRing(item.x, item.y, item.a, item.b);
            break;
        case Item::Hexagon:
            mPlain.drawHexagon(item.x, item.y, item.a);
            break;
        }
    }
}

} // namespace brekode
