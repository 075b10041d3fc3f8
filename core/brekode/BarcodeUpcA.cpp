/*
 * Supplies the UPC-A side of BarcodeUpcBase: it reduces the input to its digits, accepts exactly
 * eleven of them and places the printed text, with the outer two digits set apart in small type.
 */
#include "brekode/BarcodeUpcA.h"

namespace brekode {

BarcodeUpcA::BarcodeUpcA()
    : BarcodeUpcBase(7)
{ }

Barcode *BarcodeUpcA::create()
{
    return new BarcodeUpcA;
}

std::string BarcodeUpcA::preprocess(const std::string &rawData)
{
    std::string digits;
    for (char c : rawData) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    // Zero selects the all-odd parity row in encode and adds nothing to the check sum.
    mFirstDigit = 0;
    return digits;
}

bool BarcodeUpcA::validateDigits(int nDigits)
{
    return nDigits == 11;
}

void BarcodeUpcA::vectorizeText(const std::string &text, double textSize, double smallTextSize, double leftX,
    double rightX, double textY, double firstX, double lastX, double smallTextY)
{
    // Needs the eleven data digits plus the check digit.
    if (text.size() < 12)
        return;
    addText(firstX, smallTextY, smallTextSize, text.substr(0, 1), HAlign::Center);
    addText(leftX, textY, textSize, text.substr(1, 5), HAlign::Center);
    addText(rightX, textY, textSize, text.substr(6, 5), HAlign::Center);
    addText(lastX, smallTextY, smallTextSize, text.substr(11, 1), HAlign::Center);
}

} // namespace brekode
