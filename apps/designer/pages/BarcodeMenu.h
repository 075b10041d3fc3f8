#pragma once

#include "barcode/Style.h"

#include <QMenu>

namespace quorvel {

// Every style of the barcode registry: the built-in styles at the top level, then one submenu
// per backend. Built once from the registry as it stands; it never changes afterwards.
class BarcodeMenu : public QMenu
{
    Q_OBJECT

public:
    BarcodeMenu();

    barcode::Style bcStyle() const { return mBcStyle; }

signals:
    void selectionChanged();

private slots:
    void onMenuItemActivated(const quorvel::barcode::Style &bcStyle);

private:
    barcode::Style mBcStyle;
};

} // namespace quorvel
