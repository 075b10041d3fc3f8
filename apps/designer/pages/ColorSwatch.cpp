/*
 * Draws the swatch once, in the constructor, directly into the pixmap itself.
 */
#include "pages/ColorSwatch.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace quorvel {

ColorSwatch::ColorSwatch(int width, int height, const QColor &color)
    : QPixmap(width, height)
{
    // A new QPixmap has undefined pixels, so it is cleared first.
    fill(Qt::transparent);

    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.setPen(QPen(QColor(0, 0, 0), 1.0));
    painter.drawRect(1, 1, width - 2, height - 2);
}

} // namespace quorvel
