/*
 * Encodes postal digits as full and half bars between two frame bars, with a check digit at the
 * end, and draws them at fixed sizes. The variants at the end share all of this and override only
 * validateDigits, which validate calls once it has counted the digits.
 */
#include "brekode/BarcodePostnet.h"

#include "brekode/BarcodeCepnet.h"
#include "brekode/BarcodePostnet11.h"
#include "brekode/BarcodePostnet5.h"
#include "brekode/BarcodePostnet9.h"

namespace brekode {

namespace {

// '1' full bar, '0' half bar.
const char *const FrameBar = "1";
// Each pattern has exactly two full bars. The positions weigh 7, 4, 2, 1 and 0, so "00110" is 3;
// zero is the exception, written as 7 + 4.
const char *const Digits[10]
    = { "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100" };

const double BarPitch = 3.2724;
const double BarWidth = 1.44;
// Full and half bars both end at 11.88, so they share a baseline.
const double FullBarY = 2.88;
const double FullBarLength = 9;
const double HalfBarY = 8.28;
const double HalfBarLength = 3.6;
const double Margin = 9;
const double TotalHeight = 14.76;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Barcode *BarcodePostnet::create()
{
    return new BarcodePostnet;
}

bool BarcodePostnet::validate(const std::string &rawData)
{
    // Dashes and spaces are allowed but not counted: "12345-6789" has nine digits.
    int nDigits = 0;
    for (char c : rawData) {
        if (isDigit(c))
            ++nDigits;
        else if (c != '-' && c != ' ')
            return false;
    }
    return validateDigits(nDigits);
}

std::string BarcodePostnet::encode(const std::string &cookedData)
{
    std::string code = FrameBar;
    int sum = 0;
    for (char c : cookedData) {
        // Separators that validate lets through produce no bars.
        if (!isDigit(c))
            continue;
        code += Digits[c - '0'];
        sum += c - '0';
    }
    // Brings the digit sum up to a multiple of ten: 12345 sums to 15 and gets 5. The outer
    // remainder turns 10 into 0 when the sum is already a multiple.
    code += Digits[(10 - sum % 10) % 10];
    code += FrameBar;
    return code;
}

void BarcodePostnet::vectorize(
    const std::string &encodedData, const std::string &, const std::string &, double &w, double &h)
{
    setModule(BarWidth, 0);
    double x = Margin;
    for (char bar : encodedData) {
        if (bar == '1')
            addLine(x, FullBarY, BarWidth, FullBarLength);
        else
            addLine(x, HalfBarY, BarWidth, HalfBarLength);
        x += BarPitch;
    }
    // Five digits give 32 bars: two frame bars and six groups of five.
    w = 2 * Margin + static_cast<double>(encodedData.size()) * BarPitch;
    h = TotalHeight;
}

bool BarcodePostnet::validateDigits(int nDigits)
{
    return nDigits == 5 || nDigits == 9 || nDigits == 11;
}

Barcode *BarcodePostnet5::create()
{
    return new BarcodePostnet5;
}

bool BarcodePostnet5::validateDigits(int nDigits)
{
    return nDigits == 5;
}

Barcode *BarcodePostnet9::create()
{
    return new BarcodePostnet9;
}

bool BarcodePostnet9::validateDigits(int nDigits)
{
    return nDigits == 9;
}

Barcode *BarcodePostnet11::create()
{
    return new BarcodePostnet11;
}

bool BarcodePostnet11::validateDigits(int nDigits)
{
    return nDigits == 11;
}

Barcode *BarcodeCepnet::create()
{
    return new BarcodeCepnet;
}

bool BarcodeCepnet::validateDigits(int nDigits)
{
    return nDigits == 8;
}

} // namespace brekode
