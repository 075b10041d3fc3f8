#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorvel {

// Where a popup of the given size opens for an anchor (in global coordinates): below the
// anchor at its left edge, above it when there is no room below, and always moved inside the
// available area of the screen, so that every part of it can be reached.
QPoint popupPosition(const QSize &popup, const QRect &anchor, const QRect &available);

// Moves the popup to popupPosition() for the anchor widget on the anchor's screen.
void placePopup(QWidget *popup, const QWidget *anchor);

} // namespace quorvel
