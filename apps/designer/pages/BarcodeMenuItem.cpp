/*
 * Turns the plain triggered() of an action into activated(), which carries the style given at
 * construction.
 */
#include "pages/BarcodeMenuItem.h"

namespace quorvel {

BarcodeMenuItem::BarcodeMenuItem(const barcode::Style &style, QObject *parent)
    : QAction(style.name(), parent)
    , mBcStyle(style)
{
    connect(this, &QAction::triggered, this, &BarcodeMenuItem::onTriggered);
}

void BarcodeMenuItem::onTriggered()
{
    emit activated(mBcStyle);
}

} // namespace quorvel
