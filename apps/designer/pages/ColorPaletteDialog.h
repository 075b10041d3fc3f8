#pragma once

#include "model/ColorNode.h"

#include <QColor>
#include <QDialog>
#include <QString>

namespace quorvel {

namespace merge {
class Merge;
}
namespace model {
class Variables;
}

class ColorHistory;
class ColorPaletteItem;
class FieldButton;

// The popup of a colour button: 36 standard colours, 9 recent colours from the colour history,
// the caller's default colour, a custom colour, a spot colour and optionally a merge field or
// variable. A choice is reported by colorChanged() and then the popup accepts itself.
class ColorPaletteDialog : public QDialog
{
    Q_OBJECT

public:
    static const int kStandardColorCount = 36;
    static const int kHistoryCount = 9;

    ColorPaletteDialog(const QString &defaultLabel, const QColor &defaultColor, const QColor &color,
        bool showUseFieldButton, QWidget *parent = nullptr);

    void setColorNode(const model::ColorNode &node);
    model::ColorNode colorNode() const { return mColorNode; }

    // Does nothing for a popup without the substitution field button.
    void setKeys(const merge::Merge *merge, const model::Variables &variables);

    // The standard colour table: "#rrggbb" and the untranslated English name of entry i.
    static QColor standardColor(int i);
    static const char *standardColorName(int i);

    ColorPaletteItem *standardItem(int i) const { return mStandardItem[i]; }
    ColorPaletteItem *historyItem(int j) const { return mHistoryItem[j]; }
    FieldButton *fieldButton() const { return mFieldButton; }

signals:
    void colorChanged(quorvel::model::ColorNode colorNode, bool isDefault);

private slots:
    void onPaletteItemActivated(int id);
    void onHistoryItemActivated(int id);
    void onDefaultButtonClicked();
    void onCustomColorButtonClicked();
    void onSpotColorButtonClicked();
    void onKeySelected(QString key);
    void onColorHistoryChanged();

private:
    void loadCustomColorHistory();
    // Reports a node that differs from the current one; the same node leaves the popup open.
    void reportIfChanged(const model::ColorNode &node, const QString &historyName);
    void report(bool isDefault);

    QColor mDefaultColor;
    model::ColorNode mColorNode;
    ColorHistory *mColorHistory = nullptr;
    ColorPaletteItem *mStandardItem[kStandardColorCount] = {};
    ColorPaletteItem *mHistoryItem[kHistoryCount] = {};
    FieldButton *mFieldButton = nullptr;
};

} // namespace quorvel
