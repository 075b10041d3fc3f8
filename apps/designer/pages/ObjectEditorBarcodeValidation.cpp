// The live verdict on the barcode page's data: the encoder's, then the GS1 or EAN/UPC rules that
// the registry picks for the style and data.

#include "pages/BarcodeMenuButton.h"
#include "pages/ObjectEditor.h"

#include "ui_ObjectEditor.h"

#include "barcode/Backends.h"
#include "barcode/DataCheck.h"
#include "brekode/Barcode.h"
#include "brekode/Factory.h"

#include "widgets/PlainText.h"
#include <talv/plugins/Gs1Checks.h>

#include <QLabel>

#include <memory>

namespace quorvel {

// Runs the barcode page's current text through the encoder and then the data checks, and shows one
// verdict in the validation label. It reads the form controls rather than the stored object, so
// the verdict follows what is on screen, and it writes nothing but the label. Text that cannot be
// judged yet leaves the label blank: empty data, data with a field placeholder, a style without an
// encoder, or an empty build. Otherwise the first matching outcome wins, from encoder refusal
// through errors and warnings to plain valid.
void ObjectEditor::updateBarcodeValidation()
{
    QLabel *label = mUi->barcodeValidationLabel;
    if (!mObject || !label)
        return;

    auto clear = [label]() {
        label->setText(QString());
        label->setStyleSheet(QString());
        label->setToolTip(QString());
    };

    // Surrounding whitespace is dropped before judging, so " 123 " is checked as "123". Text such
    // as "A${sku}" blanks the label.
    const QString data = mUi->barcodeDataEdit->toPlainText().trimmed();
    // A field's value is known only when a record is merged.
    if (data.isEmpty() || data.contains(QLatin1String("${"))) {
        clear();
        return;
    }

    const barcode::Style style = mUi->barcodeStyleButton->bcStyle();
    // The full id is tried first and the shorter id is the fallback. The factory returns a raw
    // pointer that the unique_ptr owns, and null means that no encoder goes by that id.
    std::unique_ptr<brekode::Barcode> encoder(brekode::Factory::createBarcode(style.fullId().toStdString()));
    if (!encoder)
        encoder.reset(brekode::Factory::createBarcode(style.id().toStdString()));
    if (!encoder) {
        label->setText(QString());
        label->setToolTip(QString());
        return;
    }

    encoder->setChecksum(mUi->barcodeChecksumCheck->isChecked());
    encoder->setShowText(mUi->barcodeShowTextCheck->isChecked());
    encoder->setQuietZone(mUi->barcodeQuietZoneCheck->isChecked());
    // The options are set before the build so that they take part in it. The symbol is never drawn
    // here: only its empty and valid states are read afterwards.
    encoder->build(data.toUtf8().toStdString(), 100, 100);

    if (encoder->isEmpty()) {
        clear();
        return;
    }
    talv::plugins::BarcodeValidationResult result;
    result.valid = true;
    const bool checked = barcode::runDataCheck(style, data, result);
    // The encoder refuses GS1 data for the reasons of the GS1 check: those are shown.
    const bool gs1Reasons
        = barcode::Backends::dataCheck(style, data) == barcode::Backends::DataCheck::Gs1 && !result.errors.isEmpty();
    // The general message appears only when the GS1 check has no reasons of its own. If it
    // reported errors, control falls through to the branch below, which lists them.
    if (!encoder->isDataValid() && !gs1Reasons) {
        label->setText(tr("✗ Invalid data for this barcode type"));
        label->setStyleSheet(QStringLiteral("color: #b00020;"));
        label->setToolTip(QString());
        return;
    }

    // The order sets the priority: with one error and one warning, only the error is shown. The
    // readable value needs both a true return from the data check and its metadata entry.
    if (!result.errors.isEmpty()) {
        label->setText(tr("✗ Invalid: %1").arg(result.errors.join(QLatin1Char(' '))));
        label->setStyleSheet(QStringLiteral("color: #b00020;"));
        label->setToolTip(QString());
    } else if (!result.warnings.isEmpty()) {
        label->setText(tr("⚠ Valid with warning: %1").arg(result.warnings.join(QLatin1Char(' '))));
        label->setStyleSheet(QStringLiteral("color: #9a6700;"));
        label->setToolTip(QString());
    } else if (barcode::Backends::carriesGs1AsText(style, data)) {
        label->setText(tr("⚠ Plain text, not GS1: this symbology encodes the data as it stands, brackets "
                          "included."));
        label->setStyleSheet(QStringLiteral("color: #9a6700;"));
        label->setToolTip(QString());
    } else if (checked && result.metadata.contains(QStringLiteral("humanReadable"))) {
        label->setText(
            tr("✓ Valid - HRI: %1").arg(result.metadata.value(QStringLiteral("humanReadable")).toString()));
        label->setStyleSheet(QStringLiteral("color: #2a7a2a;"));
        label->setToolTip(plainToolTip(tr("Machine-readable value: %1")
                                           .arg(result.metadata.value(QStringLiteral("machineReadable")).toString())));
    } else {
        label->setText(tr("✓ Valid"));
        label->setStyleSheet(QStringLiteral("color: #2a7a2a;"));
        label->setToolTip(QString());
    }
}

} // namespace quorvel
