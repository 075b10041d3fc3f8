#pragma once

// Header only: the one data check behind every verdict on barcode data (the object editor's live
// check, the Barcode Assistant, the barcode validation plug-in). It runs the SDK's shared GS1 and
// EAN/UPC checks, chosen by the registry, on what the style's encoder will print; its users carry
// the SDK's include folder, the barcode library itself does not need it.

#include "barcode/Backends.h"

#include <talv/plugins/Gs1Checks.h>

namespace quorvel::barcode {

// Runs the style's data check (Backends::dataCheck) on the data into the result; false when no
// check applies. EAN/UPC data one digit short is checked with the check digit the encoder adds.
inline bool runDataCheck(const Style &style, const QString &data, talv::plugins::BarcodeValidationResult &result)
{
    const Backends::DataCheck check = Backends::dataCheck(style, data);
    if (check == Backends::DataCheck::None)
        return false;
    if (check == Backends::DataCheck::Gs1) {
        talv::plugins::validateGs1ApplicationIdentifiers(data, result);
    } else {
        const int length = Backends::eanUpcLength(check);
        talv::plugins::validateEanUpcCheckDigit(
            Backends::eanUpcPrintedNumber(data, length), length, Backends::eanUpcName(check), result);
    }
    return true;
}

} // namespace quorvel::barcode
