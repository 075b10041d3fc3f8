/*
 * Fills the menu from the barcode registry in two passes over the same style list, first the
 * styles without a backend, then a submenu for each backend. An item that is triggered hands its
 * style to the menu, which keeps it for bcStyle().
 */
#include "pages/BarcodeMenu.h"

#include "pages/BarcodeMenuItem.h"

#include "barcode/Backends.h"

namespace quorvel {

BarcodeMenu::BarcodeMenu()
{
    auto addItem = [this](QMenu *menu, const barcode::Style &style) {
        // Items belong to this menu, whichever submenu shows them.
        auto *item = new BarcodeMenuItem(style, this);
        menu->addAction(item);
        connect(item, &BarcodeMenuItem::activated, this, &BarcodeMenu::onMenuItemActivated);
    };

    const QList<barcode::Style> &styles = barcode::Backends::styleList();
    for (const barcode::Style &style : styles) {
        if (style.backendId().isEmpty())
            addItem(this, style);
    }

    for (const QString &backendId : barcode::Backends::backendList()) {
        QMenu *subMenu = addMenu(barcode::Backends::backendName(backendId));
        for (const barcode::Style &style : styles) {
            if (style.backendId() == backendId)
                addItem(subMenu, style);
        }
    }
}

void BarcodeMenu::onMenuItemActivated(const quorvel::barcode::Style &bcStyle)
{
    // Stored before the signal goes out, because listeners fetch the new style through bcStyle().
    mBcStyle = bcStyle;
    emit selectionChanged();
}

} // namespace quorvel
