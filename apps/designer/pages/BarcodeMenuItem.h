#pragma once

#include "barcode/Style.h"

#include <QAction>

namespace quorvel {

// One entry of the barcode style menu: an action that carries its style.
class BarcodeMenuItem : public QAction
{
    Q_OBJECT

public:
    BarcodeMenuItem(const barcode::Style &style, QObject *parent = nullptr);

    barcode::Style bcStyle() const { return mBcStyle; }

signals:
    void activated(const quorvel::barcode::Style &bcStyle);

private slots:
    void onTriggered();

private:
    barcode::Style mBcStyle;
};

} // namespace quorvel
