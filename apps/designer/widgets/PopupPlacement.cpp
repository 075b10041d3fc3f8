/*
 * Places a popup beside its anchor: placePopup() gathers the sizes and the screen area, and
 * popupPosition() does the arithmetic on them alone.
 */
#include "widgets/PopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorvel {

QPoint popupPosition(const QSize &popup, const QRect &anchor, const QRect &available)
{
    int x = anchor.left();
    // QRect's bottom() is the last row inside, hence the + 1. With an anchor on rows 700 to 719, a
    // popup 100 high and an area of rows 0 to 767, 720 + 100 passes 768, so y becomes 600.
    int y = anchor.bottom() + 1;
    if (y + popup.height() > available.bottom() + 1 && anchor.top() - popup.height() >= available.top())
        y = anchor.top() - popup.height();
    // Inside the area; a popup larger than the area keeps its top left corner in it.
    x = std::max(std::min(x, available.right() + 1 - popup.width()), available.left());
    y = std::max(std::min(y, available.bottom() + 1 - popup.height()), available.top());
    return QPoint(x, y);
}

void placePopup(QWidget *popup, const QWidget *anchor)
{
    // A hidden popup may not have its final size yet, and the position depends on it.
    if (!popup->isVisible())
        popup->adjustSize();
    const QRect global(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(global.topLeft(), popup->size());
    popup->move(popupPosition(popup->frameGeometry().size(), global, available));
}

} // namespace quorvel
