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
    // PlainText: the data looks like GS1 (a leading bracketed AI), but the style encodes it as
    // plain text, so no GS1 verdict is given.
    enum Outcome { NoData, NoEncoder, RejectedData, Errors, Warnings, HumanReadable, PlainValid, PlainText };

    Outcome outcome = NoData;
    QString statusText;
    QString styleSheet;
    // Only the human-readable, plain-valid and plain-text outcomes set the tooltip (the others
    // keep the previous one).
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

// The data check of a style, at most one, as the registry picks it (Backends::dataCheck): GS1
// where the style encodes the data as GS1, EAN-13, EAN-8 or UPC-A; false when none applies. EAN/UPC
// data one digit short is checked with the check digit its encoder adds.
bool runAssistantDataCheck(
    const barcode::Style &style, const QString &data, talv::plugins::BarcodeValidationResult *result);

// True when the data begins with an application identifier in brackets ("[01]" or "(01)") but
// the style does not encode GS1 (Backends::carriesGs1AsText): it will carry the text as it stands.
bool assistantDataIsPlainTextGs1(const barcode::Style &style, const QString &data);

} // namespace quorvel::library
