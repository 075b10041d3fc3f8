/*
 * Paints one colour cell and turns a mouse press into its id. The setters and hover events only
 * change fields and call update(); paintEvent() then draws the state they left.
 */
#include "pages/ColorPaletteItem.h"

#include "widgets/PlainText.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace quorvel {

ColorPaletteItem::ColorPaletteItem(int id, const QColor &color, const QString &tip, QWidget *parent)
    : QWidget(parent)
    , mId(id)
    , mColor(color)
    , mTip(tip)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(34, 34);
    setToolTip(plainToolTip(tip));
}

void ColorPaletteItem::setColor(int id, const QColor &color, const QString &tip)
{
    mId = id;
    mColor = color;
    mTip = tip;
    setToolTip(plainToolTip(tip));
    update();
}

void ColorPaletteItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(QBrush(mColor, Qt::SolidPattern));

    // Tested before the hover flag, so a disabled cell never shows the hover frame.
    if (!isEnabled()) {
        painter.setPen(QPen(palette().color(QPalette::Disabled, QPalette::Text), 1));
        painter.drawRect(4, 4, 25, 25);
    } else if (mHover) {
        QPen pen(palette().color(QPalette::Text), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The 2-pixel pen straddles the rectangle's edge, hence the inset of 1 that keeps the
        // frame inside the widget.
        painter.drawRect(1, 1, width() - 2, height() - 2);
    } else {
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.drawRect(4, 4, 25, 25);
    }
}

void ColorPaletteItem::enterEvent(QEnterEvent *)
{
    mHover = true;
    update();
}

void ColorPaletteItem::leaveEvent(QEvent *)
{
    mHover = false;
    update();
}

void ColorPaletteItem::mousePressEvent(QMouseEvent *)
{
    // The base class is not called, so the press stays accepted and does not travel on to the
    // popup.
    emit activated(mId);
}

} // namespace quorvel
