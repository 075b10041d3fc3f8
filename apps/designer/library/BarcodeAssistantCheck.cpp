#include "library/BarcodeAssistantCheck.h"

#include "library/LibraryTexts_p.h"

#include "barcode/Backends.h"
#include "barcode/Style.h"
#include "brekode/Barcode.h"
#include "brekode/Factory.h"
#include "brekode/QtRenderer.h"

#include <talv/plugins/Gs1Checks.h>

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace quorvel::library {

namespace {

// The live preview's own millimetre factor.
constexpr double PreviewPointsPerMm = 2.83465;
constexpr int PreviewWidth = 520;
constexpr int PreviewHeight = 220;

const QString Amber = QStringLiteral("color: #9a6700;");
const QString Red = QStringLiteral("color: #b00020;");
const QString Green = QStringLiteral("color: #2a7a2a;");

QString styleKey(const barcode::Style &style)
{
    QString key = style.fullId();
    if (key.isEmpty())
        key = style.id();
    return key.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The check digit that completes a GS1 body (weights 3, 1, 3, ... from the right).
QChar gs1CheckDigitFor(const QString &body)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = body.size() - 1; i >= 0; --i) {
        sum += weight * body.at(i).digitValue();
        weight = 4 - weight;
    }
    return QChar('0' + (10 - sum % 10) % 10);
}

bool allAsciiDigits(const QString &text)
{
    return std::all_of(
        text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

void eanUpcCheck(const barcode::Style &style, QString data, int length, const QString &name,
    talv::plugins::BarcodeValidationResult *result)
{
    // The built-in encoders take the data without its check digit.
    const bool builtIn = style.backendId().isEmpty()
        && (style.id() == QLatin1String("ean-13") || style.id() == QLatin1String("upc-a"));
    if (builtIn && data.size() == length - 1 && allAsciiDigits(data))
        data += gs1CheckDigitFor(data);
    talv::plugins::validateEanUpcCheckDigit(data, length, name, *result);
}

QImage drawPreview(const brekode::Barcode &code)
{
    QImage image(PreviewWidth, PreviewHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double w = code.width();
    const double h = code.height();
    const double s
        = std::min((PreviewHeight - 32) / std::max(h, 1.0), (PreviewWidth - 32) / std::max(w, 1.0));
    painter.translate((PreviewWidth - w * s) / 2, (PreviewHeight - h * s) / 2);
    painter.scale(s, s);
    painter.setPen(Qt::black);
    brekode::QtRenderer renderer(&painter);
    code.render(renderer);
    painter.end();
    return image;
}

} // namespace

bool runAssistantDataCheck(
    const barcode::Style &style, const QString &data, talv::plugins::BarcodeValidationResult *result)
{
    static const QRegularExpression leadingAi(QStringLiteral("^\\[[0-9]{2,4}\\]"));
    const QString key = styleKey(style);
    if (key.contains(QLatin1String("GS1")) || leadingAi.match(data).hasMatch()) {
        // A GS1 verdict only for a symbol that carries GS1.
        if (!barcode::Backends::encodesGs1(style, data))
            return false;
        talv::plugins::validateGs1ApplicationIdentifiers(data, *result);
    } else if (key.contains(QLatin1String("EAN_13")) || key == QLatin1String("EAN13")) {
        eanUpcCheck(style, data, 13, QStringLiteral("EAN-13"), result);
    } else if (key.contains(QLatin1String("EAN_8")) || key == QLatin1String("EAN8")) {
        eanUpcCheck(style, data, 8, QStringLiteral("EAN-8"), result);
    } else if (key.contains(QLatin1String("UPC_A")) || key == QLatin1String("UPCA")) {
        eanUpcCheck(style, data, 12, QStringLiteral("UPC-A"), result);
    } else {
        return false;
    }
    return true;
}

bool assistantDataIsPlainTextGs1(const barcode::Style &style, const QString &data)
{
    static const QRegularExpression leadingAi(QStringLiteral("^(\\[[0-9]{2,4}\\]|\\([0-9]{2,4}\\))"));
    return (styleKey(style).contains(QLatin1String("GS1")) || leadingAi.match(data).hasMatch())
        && !barcode::Backends::encodesGs1(style, data);
}

AssistantCheckResult checkAssistantBarcode(const barcode::Style &style, const QString &data, bool showText,
    bool checksum, bool quietZone, double widthMm, double heightMm)
{
    AssistantCheckResult result;
    if (data.isEmpty()) {
        result.outcome = AssistantCheckResult::NoData;
        result.statusText = LibraryTexts::tr("Enter barcode data.");
        result.styleSheet = Amber;
        return result;
    }

    std::unique_ptr<brekode::Barcode> code(brekode::Factory::createBarcode(style.fullId().toStdString()));
    if (!code)
        code.reset(brekode::Factory::createBarcode(style.id().toStdString()));
    if (!code) {
        result.outcome = AssistantCheckResult::NoEncoder;
        result.statusText = LibraryTexts::tr("This barcode style is not available in the local renderer.");
        result.styleSheet = Red;
        return result;
    }
    code->setShowText(showText);
    code->setChecksum(checksum);
    code->setQuietZone(quietZone);
    code->build(data.toUtf8().toStdString(), widthMm * PreviewPointsPerMm, heightMm * PreviewPointsPerMm);
    if (code->isEmpty() || !code->isDataValid()) {
        result.outcome = AssistantCheckResult::RejectedData;
        result.statusText = LibraryTexts::tr("Invalid data for this barcode type.");
        result.styleSheet = Red;
        return result;
    }

    if (assistantDataIsPlainTextGs1(style, data)) {
        result.outcome = AssistantCheckResult::PlainText;
        result.statusText = LibraryTexts::tr(
            "Plain text, not GS1: this symbology will encode the data as it stands, brackets included.");
        result.styleSheet = Amber;
        result.setsToolTip = true;
        result.preview = drawPreview(*code);
        result.insertEnabled = true;
        return result;
    }

    talv::plugins::BarcodeValidationResult check;
    // The record's own default is "invalid"; the checks only ever clear it.
    check.valid = true;
    const bool checked = runAssistantDataCheck(style, data, &check);
    // The verdict comes from the error list.
    if (!check.errors.isEmpty()) {
        result.outcome = AssistantCheckResult::Errors;
        result.statusText = LibraryTexts::tr("Invalid: %1").arg(check.errors.join(QLatin1Char(' ')));
        result.styleSheet = Red;
        return result;
    }

    result.preview = drawPreview(*code);
    result.insertEnabled = true;
    if (!check.warnings.isEmpty()) {
        result.outcome = AssistantCheckResult::Warnings;
        result.statusText
            = LibraryTexts::tr("Valid with warning: %1").arg(check.warnings.join(QLatin1Char(' ')));
        result.styleSheet = Amber;
    } else if (checked && check.metadata.contains(QStringLiteral("humanReadable"))) {
        result.outcome = AssistantCheckResult::HumanReadable;
        result.statusText = LibraryTexts::tr("Valid - HRI: %1")
                                .arg(check.metadata.value(QStringLiteral("humanReadable")).toString());
        result.styleSheet = Green;
        result.setsToolTip = true;
        result.toolTip = LibraryTexts::tr("Machine-readable value: %1")
                             .arg(check.metadata.value(QStringLiteral("machineReadable")).toString());
    } else {
        result.outcome = AssistantCheckResult::PlainValid;
        result.statusText = LibraryTexts::tr("Valid.");
        result.styleSheet = Green;
        result.setsToolTip = true;
    }
    return result;
}

} // namespace quorvel::library
