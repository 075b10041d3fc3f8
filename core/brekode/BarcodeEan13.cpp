/*
 * Splits the leading digit from the rest of an EAN-13 number and lays out the printed digits in
 * three groups. The leading digit is kept in mFirstDigit, so preprocess has to run before anything
 * that reads that member.
 */
#include "brekode/BarcodeEan13.h"

namespace brekode {

BarcodeEan13::BarcodeEan13()
    : BarcodeUpcBase(3)
{ }

Barcode *BarcodeEan13::create()
{
    return new BarcodeEan13;
}

std::string BarcodeEan13::preprocess(const std::string &rawData)
{
    std::string digits;
    for (char c : rawData) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    // For "590123412345" this stores 5 and returns "90123412345". Input without digits stores 0
    // and skips substr(1), which would throw on an empty string.
    mFirstDigit = digits.empty() ? 0 : digits[0] - '0';
    return digits.empty() ? digits : digits.substr(1);
}

bool BarcodeEan13::validateDigits(int nDigits)
{
    return nDigits == 12;
}

void BarcodeEan13::vectorizeText(const std::string &text, double textSize, double smallTextSize, double leftX,
    double rightX, double textY, double firstX, double, double smallTextY)
{
    // The three groups use characters 0, 1 to 6 and 7 to 12, so shorter text is not drawn at all.
    if (text.size() < 13)
        return;
    addText(firstX, smallTextY, smallTextSize, text.substr(0, 1), HAlign::Center);
    addText(leftX, textY, textSize, text.substr(1, 6), HAlign::Center);
    addText(rightX, textY, textSize, text.substr(7, 6), HAlign::Center);
}

} // namespace brekode
