#pragma once

#include "barcode/Style.h"

#include <QPushButton>

namespace quorvel {

class BarcodeMenu;

// A button that shows a barcode style's full name and drops down the barcode style menu.
// selectionChanged() goes out only when the user chose an entry, never for setBcStyle().
class BarcodeMenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BarcodeMenuButton(QWidget *parent = nullptr);
    ~BarcodeMenuButton() override;

    barcode::Style bcStyle() const { return mBcStyle; }
    void setBcStyle(const barcode::Style &style);

    BarcodeMenu *barcodeMenu() const { return mMenu; }

signals:
    void selectionChanged();

private slots:
    void onMenuSelectionChanged();

private:
    BarcodeMenu *mMenu;
    barcode::Style mBcStyle;
};

} // namespace quorvel
