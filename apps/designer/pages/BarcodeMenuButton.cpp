#include "pages/BarcodeMenuButton.h"

#include "pages/BarcodeMenu.h"

#include "barcode/Backends.h"

namespace quorvel {

BarcodeMenuButton::BarcodeMenuButton(QWidget *parent)
    : QPushButton(parent)
    , mMenu(new BarcodeMenu)
{
    setMenu(mMenu);
    setBcStyle(barcode::Backends::defaultStyle());
    connect(mMenu, &BarcodeMenu::selectionChanged, this, &BarcodeMenuButton::onMenuSelectionChanged);
}

BarcodeMenuButton::~BarcodeMenuButton()
{
    // The menu has no parent; it lives as long as its button.
    delete mMenu;
}

void BarcodeMenuButton::setBcStyle(const barcode::Style &style)
{
    mBcStyle = style;
    setText(style.fullName());
}

void BarcodeMenuButton::onMenuSelectionChanged()
{
    setBcStyle(mMenu->bcStyle());
    emit selectionChanged();
}

} // namespace quorvel
