/*
 * Draws a two-colored dashed rectangle along an object's edges and builds the band in which the
 * pointer counts as on it. setOwner() comes first, as it also prepares the pens.
 */
#include "model/Outline.h"

#include "model/ModelObject.h"

#include <QPainter>

namespace quorvel::model {

void Outline::setOwner(ModelObject *owner)
{
    mOwner = owner;
    mDashes = { 2, 2 };

    // Cosmetic pens: the dashes stay 2 device pixels long at any zoom.
    mPen1 = QPen(QColor(0, 0, 0));
    mPen1.setWidth(1);
    mPen1.setCosmetic(true);
    mPen1.setCapStyle(Qt::FlatCap);
    mPen1.setDashPattern(mDashes);

    mPen2 = QPen(QColor(255, 255, 255));
    mPen2.setWidth(1);
    mPen2.setCosmetic(true);
    mPen2.setCapStyle(Qt::FlatCap);
    mPen2.setDashPattern(mDashes);
    // Shifted by one dash, white fills the gaps that black leaves.
    mPen2.setDashOffset(2);
}

void Outline::draw(QPainter *painter) const
{
    if (!mOwner)
        return;
    const QRectF rect(0, 0, mOwner->w().pt(), mOwner->h().pt());
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(mPen1);
    painter->drawRect(rect);
    painter->setPen(mPen2);
    painter->drawRect(rect);
    painter->restore();
}

QPainterPath Outline::hoverPath(double scale) const
{
    QPainterPath path;
    if (!mOwner)
        return path;
    // At scale 4 this is 0.5 points, which is 2 device pixels.
    const double d = 2 / scale;
    const double w = mOwner->w().pt();
    const double h = mOwner->h().pt();
    path.addRect(-d, -d, w + 2 * d, h + 2 * d);
    path.closeSubpath();
    // The inner rectangle cuts the hole, leaving the object's middle free.
    path.addRect(d, d, w - 2 * d, h - 2 * d);
    return path;
}

} // namespace quorvel::model
