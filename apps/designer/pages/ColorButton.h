#pragma once

#include "model/ColorNode.h"

#include <QColor>
#include <QPushButton>
#include <QString>

namespace quorvel {

namespace merge {
class Merge;
}
namespace model {
class Variables;
}

class ColorPaletteDialog;

// A checkable button that shows a colour and, when checked, opens its colour popup right below
// itself. colorChanged() goes out only for a choice the user made in the popup; values set
// from code emit nothing. init() must be called once before anything else; until then the
// button does nothing.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget *parent = nullptr);
    ~ColorButton() override;

    void init(const QString &defaultLabel, const QColor &defaultColor, const QColor &color,
        bool showUseFieldButton);

    void setColorNode(model::ColorNode node);
    void setColor(QColor color);
    void setToDefault();
    model::ColorNode colorNode() const { return mColorNode; }

    void setKeys(const merge::Merge *merge, const model::Variables &variables);

    // The popup, null before init().
    ColorPaletteDialog *paletteDialog() const { return mDialog; }

signals:
    void colorChanged();

private slots:
    void onButtonToggled(bool checked);
    void onPaletteDialogAccepted();
    void onPaletteDialogRejected();
    void onPaletteDialogChanged(quorvel::model::ColorNode colorNode, bool isDefault);

private:
    void showColorNode();
    void showFixedColor();

    QColor mDefaultColor;
    model::ColorNode mColorNode;
    ColorPaletteDialog *mDialog = nullptr;
};

} // namespace quorvel
