#pragma once

#include "barcode/Style.h"
#include "templates/Distance.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvel {
class BarcodeMenuButton;
}

namespace quorvel::model {
class ModelBarcodeObject;
}

namespace quorvel::library {

struct LibraryHost;

// One business preset of the Barcode Assistant; the first ("Custom") only has a description.
struct BarcodeAssistantPreset
{
    QString name;
    QString backendId;
    QString styleId;
    QString data;
    bool showText = false;
    bool checksum = false;
    bool quietZone = false;
    double widthMm = 0;
    double heightMm = 0;
    QString description;
};

// The presets in combo-box order, texts translated.
QList<BarcodeAssistantPreset> barcodeAssistantPresets();

// The Barcode Assistant: a business preset or a symbology, the data, the human-readable text,
// check digit and quiet zone options and the size in millimetres, with a live check and
// preview after every change; "Insert" is enabled only while the check passes.
class BarcodeAssistantDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BarcodeAssistantDialog(QWidget *parent = nullptr);
    ~BarcodeAssistantDialog() override;

    QComboBox *presetBox() const { return mPresetBox; }
    BarcodeMenuButton *symbologyButton() const { return mSymbology; }
    QPlainTextEdit *dataEdit() const { return mData; }
    QCheckBox *showTextBox() const { return mShowText; }
    QCheckBox *checksumBox() const { return mChecksum; }
    QCheckBox *quietZoneBox() const { return mQuietZone; }
    QDoubleSpinBox *widthBox() const { return mWidth; }
    QDoubleSpinBox *heightBox() const { return mHeight; }
    QLabel *descriptionLabel() const { return mDescription; }
    QLabel *statusLabel() const { return mStatus; }
    QLabel *previewLabel() const { return mPreview; }
    QPushButton *insertButton() const { return mInsert; }
    // False: Insert stays disabled whatever the check says (an operator who may not design).
    void setInsertAllowed(bool allowed);
    // The style the last check or options update took from the symbology button.
    barcode::Style currentStyle() const { return mCurrentStyle; }

    // The barcode that Insert places: the dialog's style, options and trimmed data, centred on
    // a label of the given size (points), or at its top-left corner when larger. The caller
    // owns it.
    model::ModelBarcodeObject *createBarcodeObject(model::Distance labelW, model::Distance labelH) const;

public slots:
    void updateAssistantStyleOptions();
    void applyAssistantPreset(int index);
    void onAssistantSymbologyChanged();
    void updateAssistantValidation();

private:
    QList<BarcodeAssistantPreset> mPresets;
    barcode::Style mCurrentStyle;
    QComboBox *mPresetBox = nullptr;
    BarcodeMenuButton *mSymbology = nullptr;
    QPlainTextEdit *mData = nullptr;
    QCheckBox *mShowText = nullptr;
    QCheckBox *mChecksum = nullptr;
    QCheckBox *mQuietZone = nullptr;
    QDoubleSpinBox *mWidth = nullptr;
    QDoubleSpinBox *mHeight = nullptr;
    QLabel *mDescription = nullptr;
    QLabel *mStatus = nullptr;
    QLabel *mPreview = nullptr;
    QPushButton *mInsert = nullptr;
    bool mInsertAllowed = true;
};

} // namespace quorvel::library
