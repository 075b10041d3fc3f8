// The live verdict on the barcode page's data: the encoder's, then the GS1 or EAN/UPC rules.

#include "pages/BarcodeMenuButton.h"
#include "pages/ObjectEditor.h"

#include "ui_ObjectEditor.h"

#include "brekode/Barcode.h"
#include "brekode/Factory.h"

#include <talv/plugins/Gs1Checks.h>

#include <QLabel>

#include <memory>

namespace quorvel {

namespace {

enum class Check { None, Gs1, Ean13, Ean8, UpcA };

Check checkFor(const barcode::Style &style)
{
    QString name = style.fullId().isEmpty() ? style.id() : style.fullId();
    name = name.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.contains(QLatin1String("GS1")))
        return Check::Gs1;
    if (name.contains(QLatin1String("EAN_13")) || name == QLatin1String("EAN13"))
        return Check::Ean13;
    if (name.contains(QLatin1String("EAN_8")) || name == QLatin1String("EAN8"))
        return Check::Ean8;
    if (name.contains(QLatin1String("UPC_A")) || name == QLatin1String("UPCA"))
        return Check::UpcA;
    return Check::None;
}

bool isAsciiDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QChar mod10CheckDigit(const QString &digits)
{
    int sum = 0;
    bool triple = true; // the rightmost data digit weighs 3
    for (int i = int(digits.size()) - 1; i >= 0; --i) {
        const int d = digits.at(i).unicode() - '0';
        sum += triple ? 3 * d : d;
        triple = !triple;
    }
    return QChar('0' + (10 - sum % 10) % 10);
}

} // namespace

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

    const QString data = mUi->barcodeDataEdit->toPlainText().trimmed();
    // A field's value is known only when a record is merged.
    if (data.isEmpty() || data.contains(QLatin1String("${"))) {
        clear();
        return;
    }

    const barcode::Style style = mUi->barcodeStyleButton->bcStyle();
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
    encoder->build(data.toUtf8().toStdString(), 100, 100);

    if (encoder->isEmpty()) {
        clear();
        return;
    }
    if (!encoder->isDataValid()) {
        label->setText(tr("✗ Invalid data for this barcode type"));
        label->setStyleSheet(QStringLiteral("color: #b00020;"));
        label->setToolTip(QString());
        return;
    }

    talv::plugins::BarcodeValidationResult result;
    result.valid = true;
    const Check check = checkFor(style);
    if (check == Check::Gs1) {
        talv::plugins::validateGs1ApplicationIdentifiers(data, result);
    } else if (check != Check::None) {
        const int length = check == Check::Ean13 ? 13 : check == Check::Ean8 ? 8 : 12;
        const QString symbology = check == Check::Ean13 ? QStringLiteral("EAN-13")
            : check == Check::Ean8                      ? QStringLiteral("EAN-8")
                                                        : QStringLiteral("UPC-A");
        // The encoder accepted data one digit short: it adds the check digit itself, so the
        // number it prints is checked.
        QString number = data;
        if (number.size() == length - 1 && isAsciiDigits(number))
            number += mod10CheckDigit(number);
        talv::plugins::validateEanUpcCheckDigit(number, length, symbology, result);
    }

    if (!result.errors.isEmpty()) {
        label->setText(tr("✗ Invalid: %1").arg(result.errors.join(QLatin1Char(' '))));
        label->setStyleSheet(QStringLiteral("color: #b00020;"));
        label->setToolTip(QString());
    } else if (!result.warnings.isEmpty()) {
        label->setText(tr("⚠ Valid with warning: %1").arg(result.warnings.join(QLatin1Char(' '))));
        label->setStyleSheet(QStringLiteral("color: #9a6700;"));
        label->setToolTip(QString());
    } else if (check != Check::None && result.metadata.contains(QStringLiteral("humanReadable"))) {
        label->setText(
            tr("✓ Valid - HRI: %1").arg(result.metadata.value(QStringLiteral("humanReadable")).toString()));
        label->setStyleSheet(QStringLiteral("color: #2a7a2a;"));
        label->setToolTip(tr("Machine-readable value: %1")
                              .arg(result.metadata.value(QStringLiteral("machineReadable")).toString()));
    } else {
        label->setText(tr("✓ Valid"));
        label->setStyleSheet(QStringLiteral("color: #2a7a2a;"));
        label->setToolTip(QString());
    }
}

} // namespace quorvel
