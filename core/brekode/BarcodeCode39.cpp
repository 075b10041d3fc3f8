/*
 * Encodes Code 39 as a string of bar and space letters and then draws it. encode() frames the data
 * with the start and stop pattern and adds the optional check character; vectorize() walks that
 * string, moving x by a narrow or wide step and drawing a line for each bar. Lower-case input is
 * accepted and treated as upper case in both the bars and the text.
 */
#include "brekode/BarcodeCode39.h"

#include <algorithm>
#include <cstring>

namespace brekode {

namespace {

// Position in the alphabet is the character's value for the check sum.
const char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// N narrow bar, W wide bar, n narrow space, w wide space.
const char *const StartStop = "NwNnWnWnN";
// Indexed by valueOf(), so the order must match Alphabet.
const char *const Symbols[43] = {
    "NnNwWnWnN",
    "WnNwNnNnW",
    "NnWwNnNnW",
    "WnWwNnNnN",
    "NnNwWnNnW",
    "WnNwWnNnN",
    "NnWwWnNnN",
    "NnNwNnWnW",
    "WnNwNnWnN",
    "NnWwNnWnN",
    "WnNnNwNnW",
    "NnWnNwNnW",
    "WnWnNwNnN",
    "NnNnWwNnW",
    "WnNnWwNnN",
    "NnWnWwNnN",
    "NnNnNwWnW",
    "WnNnNwWnN",
    "NnWnNwWnN",
    "NnNnWwWnN",
    "WnNnNnNwW",
    "NnWnNnNwW",
    "WnWnNnNwN",
    "NnNnWnNwW",
    "WnNnWnNwN",
    "NnWnWnNwN",
    "NnNnNnWwW",
    "WnNnNnWwN",
    "NnWnNnWwN",
    "NnNnWnWwN",
    "WwNnNnNnW",
    "NwWnNnNnW",
    "WwWnNnNnN",
    "NwNnWnNnW",
    "WwNnWnNnN",
    "NwWnWnNnN",
    "NwNnNnWnW",
    "WwNnNnWnN",
    "NwWnNnWnN",
    "NwNwNwNnN",
    "NwNwNnNwN",
    "NwNnNwNwN",
    "NnNwNwNwN",
};

const double NarrowUnit = 0.54;
const double WideRatio = 2.5;
// Width of a character in narrow units: six narrow elements and three wide ones, 6 + 3 * 2.5 =
// 13.5. It has to change together with WideRatio.
const double CharUnits = 13.5;
const double MinQuiet = 5.4;
const double MinBarHeight = 14.1732; // 5 mm
const double TextArea = 12;
const double TextSize = 8;

int valueOf(char c)
{
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    // strchr() also finds the terminating zero, which would give 43, one past the last entry of
    // Symbols.
    if (upper == '\0')
        return -1;
    const char *p = std::strchr(Alphabet, upper);
    return p ? static_cast<int>(p - Alphabet) : -1;
}

std::string toUpper(std::string s)
{
    for (char &c : s) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

} // namespace

Barcode *BarcodeCode39::create()
{
    return new BarcodeCode39;
}

bool BarcodeCode39::validate(const std::string &rawData)
{
    return std::all_of(rawData.begin(), rawData.end(), [](char c) { return valueOf(c) >= 0; });
}

std::string BarcodeCode39::encode(const std::string &cookedData)
{
    std::string code = StartStop;
    // 'i' is the narrow gap between characters, which belongs to neither neighbour.
    code += 'i';
    int sum = 0;
    for (char c : cookedData) {
        const int v = valueOf(c);
        if (v < 0)
            return std::string(); // unreachable after validation
        code += Symbols[v];
        code += 'i';
        sum += v;
    }
    if (checksum()) {
        // For "AB" the sum is 10 + 11 = 21, which selects the pattern of L. The printed text does
        // not include this character.
        code += Symbols[sum % 43];
        code += 'i';
    }
    code += StartStop;
    return code;
}

std::string BarcodeCode39::prepareText(const std::string &rawData)
{
    return toUpper(rawData);
}

void BarcodeCode39::vectorize(const std::string &encodedData, const std::string &displayText,
    const std::string &cookedData, double &w, double &h)
{
    const double n = static_cast<double>(cookedData.size());
    const double c = checksum() ? 1 : 0;
    // Unscaled width with start, stop and check characters, and one gap fewer than characters: 10
    // characters without a check give 12 * 13.5 * 0.54 + 11 * 0.54 = 93.42.
    const double w1 = (n + 2 + c) * CharUnits * NarrowUnit + (n + 1 + c) * NarrowUnit;

    double scale = 1;
    // A width of 0 asks for the natural size, and a smaller request than that is raised to it, so
    // bars do not shrink below NarrowUnit.
    if (w != 0) {
        scale = w / (quietZone() ? w1 + 20 * NarrowUnit : w1);
        if (scale < 1)
            scale = 1;
    }
    const double narrow = NarrowUnit * scale;
    const double wide = WideRatio * NarrowUnit * scale;
    const double quiet = quietZone() ? std::max(10 * NarrowUnit * scale, MinQuiet) : 0;
    const double textArea = showText() ? TextArea * scale : 0;

    double barHeight = h - textArea;
    // Bars are at least 15% of the symbol's width without quiet zones, or 5 mm if that is more.
    const double minBarHeight = std::max(0.15 * w1 * scale, MinBarHeight);
    if (barHeight < minBarHeight)
        barHeight = minBarHeight;

    setModule(narrow, 0);
    double x = quiet;
    for (char e : encodedData) {
        switch (e) {
        case 'N':
            addLine(x, 0, narrow, barHeight);
            x += narrow;
            break;
        case 'W':
            addLine(x, 0, wide, barHeight);
            x += wide;
            break;
        case 'n':
        case 'i':
            x += narrow;
            break;
        case 'w':
            x += wide;
            break;
        default:
            break;
        }
    }

    if (showText()) {
        addText(w1 * scale / 2 + quiet, barHeight + (0.7 * TextSize * scale + TextArea * scale) / 2,
            TextSize * scale, "*" + displayText + "*", HAlign::Center);
    }

    // Reports the built size to the caller, which may exceed the request where a minimum applied.
    w = w1 * scale + 2 * quiet;
    h = barHeight + textArea;
}

} // namespace brekode
