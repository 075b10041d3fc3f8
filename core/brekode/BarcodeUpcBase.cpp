/*
 * Turns digits into bar and space widths, then into positioned bars and text. validate counts the
 * digits and leaves the accepted count to the subclass. encode works out the check digit and keeps
 * it in mCheckDigit, which prepareText appends, so encode has to run first. vectorize walks the
 * encoded widths as bar/space pairs and hands the text placement to vectorizeText.
 */
#include "brekode/BarcodeUpcBase.h"

namespace brekode {

namespace {

// Module widths of each digit, space first on the left-hand side.
const char *const OddSet[10]
    = { "3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112" };
// Each entry is the OddSet entry of the same digit read backwards, such as 3211 and 1123 for 0.
const char *const EvenSet[10]
    = { "1123", "1222", "2212", "1141", "2311", "1321", "4111", "2131", "3121", "2113" };
// Parity of the six left-hand digits for each EAN-13 first digit; 'O' odd, 'E' even.
const char *const Parity[10]
    = { "OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO", "OEOOEE", "OEEOOE", "OEEEOO", "OEOEOE", "OEOEEO", "OEEOEO" };

const double BaseModule = 0.72;
const int QuietModules = 9;
const double TextArea = 11;
const double TextSize = 7;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

BarcodeUpcBase::BarcodeUpcBase(int endBarModules)
    : mEndBarModules(endBarModules)
{ }

bool BarcodeUpcBase::validate(const std::string &rawData)
{
    int nDigits = 0;
    for (char c : rawData) {
        if (isDigit(c))
            ++nDigits;
        else if (c != ' ')
            return false;
    }
    return validateDigits(nDigits);
}

std::string BarcodeUpcBase::encode(const std::string &cookedData)
{
    int d[11] = {};
    // The input must hold digits only, since each value indexes the width tables; positions past a
    // short input stay 0.
    for (std::size_t i = 0; i < 11 && i < cookedData.size(); ++i)
        d[i] = cookedData[i] - '0';

    std::string code = "111";
    const char *parity = Parity[mFirstDigit];
    for (int i = 0; i < 6; ++i)
        code += parity[i] == 'O' ? OddSet[d[i]] : EvenSet[d[i]];
    code += "11111";
    // The centre guard has five elements, which flips the alternation: the same OddSet widths now
    // start with a bar.
    for (int i = 6; i < 11; ++i)
        code += OddSet[d[i]];

    const int sum
        = 3 * (d[0] + d[2] + d[4] + d[6] + d[8] + d[10]) + (d[1] + d[3] + d[5] + d[7] + d[9]) + mFirstDigit;
    // For 12345678901 with first digit 0 the sum is 3 * 26 + 20 = 98, giving 2; the outer % 10
    // turns 10 into 0.
    mCheckDigit = (10 - sum % 10) % 10;
    code += OddSet[mCheckDigit];
    code += "111";
    code += "0"; // so that every bar has a space after it
    return code;
}

std::string BarcodeUpcBase::prepareText(const std::string &rawData)
{
    if (!showText())
        return std::string();
    std::string text;
    for (char c : rawData) {
        if (isDigit(c))
            text += c;
    }
    text += static_cast<char>('0' + mCheckDigit);
    return text;
}

void BarcodeUpcBase::vectorize(const std::string &encodedData, const std::string &displayText,
    const std::string &cookedData, double &w, double &h)
{
    // Eleven cooked digits give 7 * 11 + 18 = 95 modules; the 18 is the check digit's 7 and the
    // guards' 3 + 5 + 3.
    const int n = 7 * static_cast<int>(cookedData.size()) + 18;
    const int qModules = quietZone() ? 2 * QuietModules : 0;

    double scale = 1;
    if (w != 0) {
        scale = w / ((n + qModules) * BaseModule);
        // A requested width too small for BaseModule is overruled, and w returns the real width.
        if (scale < 1)
            scale = 1;
    }
    const double x = BaseModule * scale;
    const double totalWidth = x * (n + qModules);
    const double quiet = quietZone() ? QuietModules * x : 0;
    const double textArea = showText() ? TextArea * scale : 0;

    double barHeight = h - textArea;
    if (barHeight < totalWidth / 2)
        barHeight = totalWidth / 2;
    const double longBarHeight = barHeight + textArea / 2;

    setModule(x, 0);
    const int half = n / 2;
    int p = 0;
    for (std::size_t i = 0; i + 1 < encodedData.size(); i += 2) {
        const int b = encodedData[i] - '0';
        const int s = encodedData[i + 1] - '0';
        // With n = 95, half is 47, so the centre guard's bars at 46 and 48 stay long.
        const bool shortBar
            = (p > mEndBarModules && p < half - 1) || (p > half + 1 && p < n - mEndBarModules);
        addLine(quiet + x * p, 0, x * b, shortBar ? barHeight : longBarHeight);
        p += b + s;
    }

    if (showText()) {
        const double textSize = TextSize * scale;
        const double smallTextSize = 0.75 * textSize;
        vectorizeText(displayText, textSize, smallTextSize,
            x * (n / 4.0 + mEndBarModules / 2.0 - 0.75) + quiet,
            x * (3.0 * n / 4.0 - mEndBarModules / 2.0 + 0.75) + quiet, longBarHeight + textSize / 4,
            quiet / 2, x * n + 1.5 * quiet, longBarHeight + smallTextSize / 4);
    }

    w = totalWidth;
    h = barHeight + textArea;
}

} // namespace brekode
