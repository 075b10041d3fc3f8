/*
 * Paints barcode primitives directly on a QPainter, in the colour its pen has at drawBegin. Boxes
 * are collected in mBoxes and painted in one call; every other shape flushes them first, which
 * keeps the painting order. mFilling remembers whether the fill pen and brush are still set.
 * drawBegin saves the painter and drawEnd flushes and restores it, so boxes stay unpainted until
 * another shape or drawEnd follows.
 */
#include "brekode/QtRenderer.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QTextLayout>

#include <algorithm>

namespace brekode {

QtRenderer::QtRenderer(QPainter *painter)
    : mPainter(painter)
{ }

// Switch painters only outside a drawBegin/drawEnd pair, since save and restore act on the one
// held at the time.
void QtRenderer::setPainter(QPainter *painter)
{
    mPainter = painter;
}

QPainter *QtRenderer::painter() const
{
    return mPainter;
}

// A size of 10 gives 7.5; the lower bound keeps the result positive, as QFont requires.
double QtRenderer::textPointSize(double size)
{
    return std::max(0.75 * size, 0.4);
}

// No pen and a solid brush; set once for a run of filled shapes, which is what 2D symbols are.
void QtRenderer::fill()
{
    if (mFilling)
        return;
    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(QBrush(mColor));
    mFilling = true;
}

// Relies on the fill pen and brush still being set, so callers flush before they change either.
void QtRenderer::flushBoxes()
{
    if (mBoxes.isEmpty())
        return;
    mPainter->drawRects(mBoxes.constData(), int(mBoxes.size()));
    mBoxes.clear();
}

void QtRenderer::drawBegin(double, double)
{
    if (!mPainter)
        return;
    mPainter->save();
    // Read now, because fill replaces the pen with one that draws nothing.
    mColor = mPainter->pen().color();
    mFilling = false;
    mBoxes.clear();
}

void QtRenderer::drawEnd()
{
    if (!mPainter)
        return;
    flushBoxes();
    mPainter->restore();
}

void QtRenderer::drawLine(double x, double y, double w, double h)
{
    if (!mPainter)
        return;
    flushBoxes();
    mFilling = false;
    mPainter->setPen(QPen(mColor, w, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    // A pen is centred on its path, hence the shift by w / 2: a bar at x = 10 with w = 2 is
    // stroked along 11 and covers 10 to 12. The flat cap ends it exactly at y and y + h.
    mPainter->drawLine(QPointF(x + w / 2, y), QPointF(x + w / 2, y + h));
}

void QtRenderer::drawBox(double x, double y, double w, double h)
{
    if (!mPainter)
        return;
    fill();
    mBoxes.append(QRectF(x, y, w, h));
}

void QtRenderer::drawText(double x, double y, double size, const std::string &text, HAlign halign)
{
    if (!mPainter)
        return;
    flushBoxes();
    mFilling = false;
    mPainter->setPen(QPen(mColor));

    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    // Painter units are points whatever the device: a font measured against the device's own
    // resolution would be scaled a second time by the painter's transform on a printer.
    const QPaintDevice *device = mPainter->device();
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72.0;
    // On a 96 dpi device, 7.5 becomes 5.625 points, which Qt measures there as 7.5 painter units.
    font.setPointSizeF(textPointSize(size) * 72.0 / dpi);

    QTextLayout layout(
        QString::fromUtf8(text.data(), static_cast<int>(text.size())), font, mPainter->device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;

    const double advance = line.naturalTextWidth();
    double left = x;
    if (halign == HAlign::Right)
        left -= advance;
    else if (halign == HAlign::Center)
        left -= advance / 2;
    // The layout is positioned by its top, while y is the baseline.
    layout.draw(mPainter, QPointF(left, y - line.ascent()));
}

void QtRenderer::drawRing(double x, double y, double r, double w)
{
    if (!mPainter)
        return;
    flushBoxes();
    if (w == 0) {
        // A zero-width QPen would be a cosmetic one-pixel outline around the disc.
        fill();
    } else {
        mFilling = false;
        mPainter->setPen(QPen(mColor, w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        mPainter->setBrush(Qt::NoBrush);
    }
    mPainter->drawEllipse(QRectF(x - r, y - r, 2 * r, 2 * r));
}

void QtRenderer::drawHexagon(double x, double y, double h)
{
    if (!mPainter)
        return;
    // Earlier boxes go first, so that the hexagon is painted over them.
    flushBoxes();
    fill();
    const QPointF points[] = {
        { x, y },
        { x + 0.433 * h, y + 0.25 * h },
        { x + 0.433 * h, y + 0.75 * h },
        { x, y + h },
        { x - 0.433 * h, y + 0.75 * h },
        { x - 0.433 * h, y + 0.25 * h },
    };
    mPainter->drawPolygon(points, 6, Qt::OddEvenFill);
}

} // namespace brekode
