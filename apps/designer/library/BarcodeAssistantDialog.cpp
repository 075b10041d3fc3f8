/*
 * Lets the user set up a barcode from a preset or by hand, checks it live and places it on the
 * current label. Changes to the widgets lead to updateAssistantValidation, which passes their
 * values to checkAssistantBarcode and shows the verdict, the preview and the state of Insert.
 * runBarcodeAssistant opens the dialog and, once it is accepted, takes an undo checkpoint, has the
 * dialog create the object from the same widgets, then adds and selects it.
 */
#include "library/BarcodeAssistantDialog.h"
#include "library/LibraryTools.h"

#include "library/BarcodeAssistantCheck.h"
#include "library/LibraryObjectBuilders.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"

#include "barcode/Backends.h"
#include "editor/UndoRedoModel.h"
#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "pages/BarcodeMenuButton.h"

#include "widgets/DecimalSpinBox.h"
#include "widgets/PlainText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel::library {

using model::Distance;

// Entry 0 has to stay the custom one: applyAssistantPreset fills the fields only for indexes from
// 1 up, and a change of symbology goes back to index 0.
QList<BarcodeAssistantPreset> barcodeAssistantPresets()
{
    const QString zint = QStringLiteral("zint");
    return {
        { LibraryTexts::tr("Custom"), QString(), QString(), QString(), false, false, false, 0, 0,
            LibraryTexts::tr("Manual barcode setup.") },
        { LibraryTexts::tr("Medical UDI - GS1 DataMatrix"), zint, QStringLiteral("dmtx"),
            QStringLiteral("[01]09501101530003[17]270630[10]LOT123[21]SN123456"), false, true, true, 18, 18,
            LibraryTexts::tr("UDI sample with GTIN, expiry date, lot and serial. Data is GS1-validated "
                             "before insertion.") },
        { LibraryTexts::tr("Logistics SSCC - GS1-128"), zint, QStringLiteral("gs1-128"),
            QStringLiteral("[00]340123451234567895"), true, true, true, 72, 24,
            LibraryTexts::tr("Logistics pallet/carton SSCC sample for warehouse and shipping labels.") },
        { LibraryTexts::tr("Food batch/expiry - GS1-128"), zint, QStringLiteral("gs1-128"),
            QStringLiteral("[01]09501101530003[15]270630[10]BATCH42"), true, true, true, 70, 22,
            LibraryTexts::tr("Food traceability sample with GTIN, best-before date and batch number.") },
        { LibraryTexts::tr("Product traceability QR"), zint, QStringLiteral("qr"),
            QStringLiteral("https://www.example.com/trace/LOT123"), false, true, true, 24, 24,
            LibraryTexts::tr("Generic QR code for product traceability or customer-facing links.") },
    };
}

namespace {

// Range and decimals come before the value because a spin box clamps and rounds to the limits it
// has at that moment; Qt's default maximum is 99.99, so a value of 150 set before the range would
// be cut.
QDoubleSpinBox *sizeBox(double value, QWidget *parent)
{
    auto *box = new DecimalSpinBox(parent);
    box->setRange(5, 300);
    box->setDecimals(2);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

} // namespace

BarcodeAssistantDialog::BarcodeAssistantDialog(QWidget *parent)
    : QDialog(parent)
    , mPresets(barcodeAssistantPresets())
{
    setWindowTitle(LibraryTexts::tr("Barcode Assistant"));
    resize(760, 560);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    mPresetBox = new QComboBox(this);
    // The slot uses the combo index directly as an index into mPresets, so both must keep the same
    // order.
    for (int i = 0; i < mPresets.size(); ++i)
        mPresetBox->addItem(mPresets.at(i).name, i);
    form->addRow(LibraryTexts::tr("Business preset"), mPresetBox);
    mSymbology = new BarcodeMenuButton(this);
    mCurrentStyle = mSymbology->bcStyle();
    form->addRow(LibraryTexts::tr("Symbology"), mSymbology);
    mData = new QPlainTextEdit(this);
    mData->setMinimumHeight(78);
    mData->setPlainText(mCurrentStyle.defaultDigits());
    form->addRow(LibraryTexts::tr("Data"), mData);
    mShowText = new QCheckBox(LibraryTexts::tr("Show human readable text"), this);
    mChecksum = new QCheckBox(LibraryTexts::tr("Enable check digit when supported"), this);
    mQuietZone = new QCheckBox(LibraryTexts::tr("Reserve quiet zone"), this);
    mQuietZone->setChecked(true);
    form->addRow(LibraryTexts::tr("Options"), mShowText);
    form->addRow(QString(), mChecksum);
    form->addRow(QString(), mQuietZone);
    mWidth = sizeBox(38, this);
    mHeight = sizeBox(18, this);
    form->addRow(LibraryTexts::tr("Width"), mWidth);
    form->addRow(LibraryTexts::tr("Height"), mHeight);
    layout->addLayout(form);

    mDescription = new QLabel(this);
    mDescription->setWordWrap(true);
    mDescription->setStyleSheet(QStringLiteral("color: #5f6b78;"));
    mStatus = new QLabel(this);
    mStatus->setWordWrap(true);
    mPreview = new QLabel(this);
    mPreview->setMinimumSize(360, 180);
    mPreview->setAlignment(Qt::AlignCenter);
    mPreview->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(mDescription);
    layout->addWidget(mStatus);
    layout->addWidget(mPreview, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mInsert = buttons->button(QDialogButtonBox::Ok);
    mInsert->setText(LibraryTexts::tr("Insert"));
    layout->addWidget(buttons);

    // The connections come after the widgets are filled: adding the first combo item already
    // changes the index, which would otherwise run a slot that uses widgets not yet created.
    connect(mSymbology, &BarcodeMenuButton::selectionChanged, this,
        &BarcodeAssistantDialog::onAssistantSymbologyChanged);
    connect(mPresetBox, &QComboBox::currentIndexChanged, this, &BarcodeAssistantDialog::applyAssistantPreset);
    connect(mData, &QPlainTextEdit::textChanged, this, &BarcodeAssistantDialog::updateAssistantValidation);
    for (QCheckBox *box : { mShowText, mChecksum, mQuietZone })
        connect(box, &QCheckBox::toggled, this, &BarcodeAssistantDialog::updateAssistantValidation);
    for (QDoubleSpinBox *box : { mWidth, mHeight })
        connect(box, &QDoubleSpinBox::valueChanged, this, &BarcodeAssistantDialog::updateAssistantValidation);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // No slot has run so far, so the first state is set by hand: the options to fit the style,
    // then the check that reads them.
    updateAssistantStyleOptions();
    mDescription->setText(mPresets.constFirst().description);
    updateAssistantValidation();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

BarcodeAssistantDialog::~BarcodeAssistantDialog() = default;

// Brings the option boxes in line with the style on the button. Optional text leaves its box
// enabled and as it was; mandatory text leaves it checked and disabled. setChecked starts a check
// only when a box really changes, so callers follow up with updateAssistantValidation.
void BarcodeAssistantDialog::updateAssistantStyleOptions()
{
    mCurrentStyle = mSymbology->bcStyle();
    mShowText->setEnabled(mCurrentStyle.textOptional());
    mChecksum->setEnabled(mCurrentStyle.checksumOptional());
    // A flag the style cannot drop is forced on; one it cannot have at all is turned off.
    if (mCurrentStyle.canText() && !mCurrentStyle.textOptional())
        mShowText->setChecked(true);
    else if (!mCurrentStyle.canText())
        mShowText->setChecked(false);
    if (mCurrentStyle.canChecksum() && !mCurrentStyle.checksumOptional())
        mChecksum->setChecked(true);
    else if (!mCurrentStyle.canChecksum())
        mChecksum->setChecked(false);
    // Only blank data is replaced by the style's default, so text the user typed survives a change
    // of symbology.
    if (mData->toPlainText().trimmed().isEmpty())
        mData->setPlainText(mCurrentStyle.defaultDigits());
}

void BarcodeAssistantDialog::applyAssistantPreset(int index)
{
    // Index 0, and -1 for no selection, change only the description and keep the data, options and
    // size as they are.
    if (index >= 1 && index < mPresets.size()) {
        const BarcodeAssistantPreset &preset = mPresets.at(index);
        // Setting the button directly emits nothing, so the preset stays chosen.
        if (!preset.backendId.isEmpty() && !preset.styleId.isEmpty())
            mSymbology->setBcStyle(barcode::Backends::style(preset.backendId, preset.styleId));
        mData->setPlainText(preset.data);
        mShowText->setChecked(preset.showText);
        mChecksum->setChecked(preset.checksum);
        mQuietZone->setChecked(preset.quietZone);
        mWidth->setValue(preset.widthMm);
        mHeight->setValue(preset.heightMm);
        mDescription->setText(preset.description);
        // Has to follow the preset's flags, since a flag the style cannot have or cannot drop is
        // corrected here.
        updateAssistantStyleOptions();
    } else {
        mDescription->setText(mPresets.constFirst().description);
    }
    // The setters above may have started checks with only part of the preset in place, and one
    // given the value it already holds emits nothing, so the final state is checked here.
    updateAssistantValidation();
}

void BarcodeAssistantDialog::onAssistantSymbologyChanged()
{
    // If a preset was chosen, this runs applyAssistantPreset(0) through the signal, which keeps
    // the fields. At index 0 no signal comes, so both updates below are called directly.
    mPresetBox->setCurrentIndex(0);
    updateAssistantStyleOptions();
    updateAssistantValidation();
}

void BarcodeAssistantDialog::updateAssistantValidation()
{
    mCurrentStyle = mSymbology->bcStyle();
    // Insert and the old preview are reset first, so a result without a picture leaves neither
    // behind from the previous data.
    mInsert->setEnabled(false);
    mPreview->clear();
    const AssistantCheckResult result
        = checkAssistantBarcode(mCurrentStyle, mData->toPlainText().trimmed(), mShowText->isChecked(),
            mChecksum->isChecked(), mQuietZone->isChecked(), mWidth->value(), mHeight->value());
    mStatus->setText(result.statusText);
    mStatus->setStyleSheet(result.styleSheet);
    if (result.setsToolTip)
        mStatus->setToolTip(plainToolTip(result.toolTip));
    if (!result.preview.isNull())
        mPreview->setPixmap(QPixmap::fromImage(result.preview));
    mInsert->setEnabled(mInsertAllowed && result.insertEnabled);
}

model::ModelBarcodeObject *BarcodeAssistantDialog::createBarcodeObject(Distance labelW, Distance labelH) const
{
    const Distance w = libraryMm(mWidth->value());
    const Distance h = libraryMm(mHeight->value());
    // The position is half the free space, but not below zero: a 100 point wide code starts at 50
    // on a 200 point label, while on an 80 point label (80 - 100) / 2 = -10 becomes 0.
    const Distance x0 = model::max((labelW - w) / 2, Distance::pt(0));
    const Distance y0 = model::max((labelH - h) / 2, Distance::pt(0));
    return new model::ModelBarcodeObject(x0, y0, w, h, false, mSymbology->bcStyle(), mShowText->isChecked(),
        mChecksum->isChecked(), mData->toPlainText().trimmed(), model::ColorNode(QColor(0, 0, 0)),
        QTransform(), mQuietZone->isChecked());
}

void BarcodeAssistantDialog::setInsertAllowed(bool allowed)
{
    mInsertAllowed = allowed;
    // The constructor has already run a check that may have enabled Insert, so the button is
    // switched off at once. Allowing only sets the flag, which the next check takes up.
    if (!allowed) {
        mInsert->setEnabled(false);
        mInsert->setToolTip(LibraryTexts::tr("The active operator may not design, so nothing can be inserted."));
    }
}

void runBarcodeAssistant(const LibraryHost &host)
{
    model::Model *model = host.currentModel();
    UndoRedoModel *undo = host.currentUndoRedoModel();
    if (!model || !model->frame(QStringLiteral("0")) || !undo) {
        host.dialogs().message(QMessageBox::Information, host.window, LibraryTexts::tr("Barcode Assistant"),
            LibraryTexts::tr("Open or create a label document before inserting a barcode."));
        return;
    }
    BarcodeAssistantDialog dialog(host.window);
    // Without "design" the assistant still checks data, but inserts nothing.
    dialog.setInsertAllowed(host.designAllowed());
    // Only a passing live check enables Insert; nothing else may insert.
    if (host.dialogs().exec(&dialog) != QDialog::Accepted || !dialog.insertButton()->isEnabled()
        || !host.designAllowed())
        return;
    // The checkpoint stores the document as it is before the edit, so it comes before addObject. A
    // refusal returns before the object is created, so there is nothing to free.
    if (!undo->checkpoint(LibraryTexts::tr("Barcode Assistant")))
        return;
    model::ModelBarcodeObject *object = dialog.createBarcodeObject(model->w(), model->h());
    model->addObject(object);
    // Leaves the new barcode as the only selected object. The selection change also closes the
    // undo step: a second insertion, whose checkpoint has the same label, is not merged into this
    // one.
    model->unselectAll();
    model->selectObject(object);
    host.status(LibraryTexts::tr("Barcode inserted"));
}

} // namespace quorvel::library
