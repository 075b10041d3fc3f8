/*
 * Turns a style, its data and its options into one verdict for the status line, with a preview
 * image when the code can be used. checkAssistantBarcode builds the code with the local encoder,
 * runs the data check on the same text and then goes through the outcomes in a fixed order,
 * returning at the first that ends the run. The preview stays null and insertion disabled until
 * both the encoder and the error list have been passed.
 */
#include "library/BarcodeAssistantCheck.h"

#include "library/LibraryTexts_p.h"

#include "barcode/Backends.h"
#include "barcode/DataCheck.h"
#include "barcode/Style.h"
#include "brekode/Barcode.h"
#include "brekode/Factory.h"
#include "brekode/QtRenderer.h"

#include <talv/plugins/Gs1Checks.h>

#include <QPainter>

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

// Scales the code evenly to leave at least 16 pixels on each side, then centres it. A code 100
// wide and 50 high gets min(188 / 50, 488 / 100) = 3.76, so it is drawn 376 x 188 with its corner
// at (72, 16).
QImage drawPreview(const brekode::Barcode &code)
{
    QImage image(PreviewWidth, PreviewHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double w = code.width();
    const double h = code.height();
    // The lower bound of 1.0 keeps a zero width or height from causing a division by zero.
    const double s
        = std::min((PreviewHeight - 32) / std::max(h, 1.0), (PreviewWidth - 32) / std::max(w, 1.0));
    // The offset is in image pixels, so it is applied before the scale; the other way round it
    // would be multiplied by s as well.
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
    return barcode::runDataCheck(style, data, *result);
}

bool assistantDataIsPlainTextGs1(const barcode::Style &style, const QString &data)
{
    return barcode::Backends::carriesGs1AsText(style, data);
}

AssistantCheckResult checkAssistantBarcode(const barcode::Style &style, const QString &data, bool showText,
    bool checksum, bool quietZone, double widthMm, double heightMm)
{
    AssistantCheckResult result;
    // Only an empty string is caught here, so callers trim first; data of spaces alone would
    // otherwise go on to the encoder.
    if (data.isEmpty()) {
        result.outcome = AssistantCheckResult::NoData;
        result.statusText = LibraryTexts::tr("Enter barcode data.");
        result.styleSheet = Amber;
        return result;
    }

    // The full id is tried first and the plain id is the fallback, so this fails only when the
    // factory returns nothing for both.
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
    // The options are set before build, which gets the size in points: 38 mm becomes 38 * 2.83465,
    // about 107.7.
    code->build(data.toUtf8().toStdString(), widthMm * PreviewPointsPerMm, heightMm * PreviewPointsPerMm);
    talv::plugins::BarcodeValidationResult check;
    // The record's own default is "invalid"; the checks only ever clear it.
    check.valid = true;
    const bool checked = runAssistantDataCheck(style, data, &check);
    // The encoder refuses GS1 data for the reasons of the GS1 check: those are shown below.
    const bool gs1Reasons = barcode::Backends::dataCheck(style, data) == barcode::Backends::DataCheck::Gs1
        && !check.errors.isEmpty();
    // When the encoder refuses but GS1 errors explain why, this step is passed over; the error
    // list is then not empty, so the next step returns and a refused code never reaches
    // drawPreview.
    if ((code->isEmpty() || !code->isDataValid()) && !gs1Reasons) {
        result.outcome = AssistantCheckResult::RejectedData;
        result.statusText = LibraryTexts::tr("Invalid data for this barcode type.");
        result.styleSheet = Red;
        return result;
    }

    // The verdict comes from the error list.
    if (!check.errors.isEmpty()) {
        result.outcome = AssistantCheckResult::Errors;
        result.statusText = LibraryTexts::tr("Invalid: %1").arg(check.errors.join(QLatin1Char(' ')));
        result.styleSheet = Red;
        return result;
    }

    if (assistantDataIsPlainTextGs1(style, data)) {
        result.outcome = AssistantCheckResult::PlainText;
        result.statusText = LibraryTexts::tr(
            "Plain text, not GS1: this symbology will encode the data as it stands, brackets included.");
        result.styleSheet = Amber;
        // The tooltip text stays empty here, so a machine-readable value shown for earlier data
        // does not remain.
        result.setsToolTip = true;
        result.preview = drawPreview(*code);
        result.insertEnabled = true;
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
