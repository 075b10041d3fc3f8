#pragma once

#include <QImage>
#include <QString>

namespace quorvel::barcode {
class Style;
}

namespace talv::plugins {
struct BarcodeValidationResult;
}

namespace quorvel::library {

// One run of the Barcode Assistant's live check: the verdict for the status line, its colour
// and tooltip, the preview and whether Insert may be pressed.
struct AssistantCheckResult
{
    enum Outcome { NoData, NoEncoder, RejectedData, Errors, Warnings, HumanReadable, PlainValid };

    Outcome outcome = NoData;
    QString statusText;
    QString styleSheet;
    // Only the human-readable and plain-valid outcomes set the tooltip (the others keep the
    // previous one).
    bool setsToolTip = false;
    QString toolTip;
    // 520 x 220 pixels, null when nothing was drawn.
    QImage preview;
    bool insertEnabled = false;
};

// Encodes the (trimmed) data with the built-in barcode library at the size in millimetres,
// applies the GS1 or EAN/UPC data check that the style or data calls for, and draws the preview.
AssistantCheckResult checkAssistantBarcode(const barcode::Style &style, const QString &data, bool showText,
    bool checksum, bool quietZone, double widthMm, double heightMm);

// The data check of a style, at most one: GS1 (style key holds "GS1", or the data starts with a
// bracketed AI of two to four digits), EAN-13, EAN-8 or UPC-A; false when none applies. The
// built-in EAN-13 and UPC-A encoders take their data without the check digit and add it
// themselves, so for those two the check runs on the data completed with its check digit.
bool runAssistantDataCheck(
    const barcode::Style &style, const QString &data, talv::plugins::BarcodeValidationResult *result);

} // namespace quorvel::library
