#include "templates/LengthText_p.h"

#include <QLocale>

namespace quorvel::model::lengthtext {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the decimal number at the start of s; 0 when there is none. Infinities and NaN are
// not numbers here: they have no place in geometry.
qsizetype numberLength(QStringView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it, so "2em" reads 2 and the word "em".
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isAsciiDigit(s[j])) {
            while (j < n && isAsciiDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

qsizetype skipSpace(QStringView s, qsizetype i)
{
    while (i < s.size() && s[i].isSpace())
        ++i;
    return i;
}

} // namespace

Scan scan(QStringView text)
{
    Scan result;
    qsizetype i = skipSpace(text, 0);
    const qsizetype length = numberLength(text.mid(i));
    if (length > 0) {
        result.hasNumber = true;
        bool ok = false;
        const double value = QLocale::c().toDouble(text.mid(i, length), &ok);
        result.isFinite = ok && qIsFinite(value);
        result.value = result.isFinite ? value : 0.0;
        i = skipSpace(text, i + length);
    }
    qsizetype end = i;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    result.unitId = text.mid(i, end - i).toString();
    return result;
}

} // namespace quorvel::model::lengthtext
