/*
 * Formats numbers as whole values, typographic fractions or decimals, and orders part names by
 * cutting them into runs of digits and of other characters. formatFraction() tries a whole number
 * first, then its list of denominators, and falls back to formatNumber(). comparePartNames() keeps
 * one cursor per name, which the span helpers advance, and stops at the first pair of runs that
 * differs.
 */
#include "templates/StrUtil.h"

#include <QLocale>

#include <cmath>

namespace quorvel::model::StrUtil {

namespace {

// ASCII digits, or any character above ASCII in a Unicode number category
// (other scripts' digits, superscripts, vulgar fractions, Roman numerals).
bool isNumberChar(QChar c)
{
    if (c.unicode() < 0x80)
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return c.isNumber();
}

// Truncation toward zero of v + 0.5: negative values therefore never fit.
double roundHalfUp(double v)
{
    return std::trunc(v + 0.5);
}

bool fits(double v)
{
    // The tolerance absorbs rounded input: 0.33333 * 3 = 0.99999 still counts as 1.
    return std::fabs(v - roundHalfUp(v)) < 0.00005;
}

// n must not be negative, because a minus sign has no entry in the table.
QString digitsIn(int n, const char16_t table[10])
{
    QString out;
    const QString decimal = QString::number(n);
    for (QChar c : decimal)
        out += QChar(table[c.unicode() - '0']);
    return out;
}

const char16_t superscripts[10] = { 0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079 };
const char16_t subscripts[10] = { 0x2080, 0x2081, 0x2082, 0x2083, 0x2084, 0x2085, 0x2086, 0x2087, 0x2088, 0x2089 };

QString span(const QString &s, int *i, bool digits)
{
    if (*i < 0 || *i >= s.size())
        return QString();
    const int start = *i;
    int end = start;
    while (end < s.size() && isNumberChar(s[end]) == digits)
        ++end;
    *i = end;
    return s.mid(start, end - start);
}

} // namespace

QString formatNumber(double x, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(x, format, precision);
}

QString formatFraction(double x)
{
    if (fits(x))
        return QStringLiteral("%1").arg(x, 0, 'f', 0);

    static const int denominators[] = { 2, 3, 4, 8, 16, 32 };
    // The rising order gives lowest terms: 0.5 already fits at 2, so it never becomes 2/4.
    for (int d : denominators) {
        if (!fits(x * d))
            continue;
        const int n = int(roundHalfUp(x * d));
        QString out;
        // 2.625 fits at d = 8 with n = 21, giving the whole part 2 and the remainder 5. n cannot
        // equal d, since a value that close to 1 has returned as a whole number.
        if (n > d)
            out += QString::number(n / d);
        out += digitsIn(n % d, superscripts);
        out += QLatin1Char('/');
        out += digitsIn(d, subscripts);
        return out;
    }
    return formatNumber(x, 'f', 3);
}

QString spanDigits(const QString &s, int *i)
{
    return span(s, i, true);
}

QString spanNonDigits(const QString &s, int *i)
{
    return span(s, i, false);
}

int comparePartNames(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    if (a.isEmpty())
        return -1;
    if (b.isEmpty())
        return 1;

    const QString ua = a.toUpper();
    const QString ub = b.toUpper();
    int ia = 0;
    int ib = 0;
    for (;;) {
        const bool numA = ia < ua.size() && isNumberChar(ua[ia]);
        const bool numB = ib < ub.size() && isNumberChar(ub[ib]);
        // The kind of run is read before the cursor moves and selects the matching helper, so a
        // run is empty only at the end of its name.
        const QString chunkA = numA ? spanDigits(ua, &ia) : spanNonDigits(ua, &ia);
        const QString chunkB = numB ? spanDigits(ub, &ib) : spanNonDigits(ub, &ib);

        // Names that differ only in case or leading zeros also end here, so 0 does not mean
        // identical strings.
        if (chunkA.isEmpty() && chunkB.isEmpty())
            return 0;

        int result = 0;
        if (numA && numB) {
            // A chunk that does not convert (superscripts, too long for 64 bits) counts as 0.
            const qlonglong va = chunkA.toLongLong(nullptr, 10);
            const qlonglong vb = chunkB.toLongLong(nullptr, 10);
            result = va < vb ? -1 : (va > vb ? 1 : 0);
        } else {
            // Digits against text, or against a name that has ended, compare as text, which puts A
            // before A2. Both names are in upper case by now, so case plays no part.
            const int c = QString::compare(chunkA, chunkB, Qt::CaseSensitive);
            result = c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if (result != 0)
            return result;
    }
}

} // namespace quorvel::model::StrUtil
