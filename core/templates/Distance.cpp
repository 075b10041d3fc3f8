#include "templates/Distance.h"

#include <QDebug>
#include <QLocale>

namespace quorvel::model {

QString Distance::toString(const Units &units) const
{
    return QString::number(inUnits(units), 'g', 6) + units.toIdString();
}

QString Distance::toString(Units::Enum units) const
{
    return toString(Units(units));
}

QString Distance::toString(const QString &unitId) const
{
    return toString(Units(unitId));
}

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the floating-point literal at the start of s (sign, digits, fraction, exponent);
// 0 when there is none. Infinities and NaN are not numbers here: they have no place in geometry.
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

Distance Distance::fromString(const QString &text)
{
    const QStringView s(text);
    qsizetype i = skipSpace(s, 0);
    const qsizetype len = numberLength(s.mid(i));
    if (len == 0)
        return Distance();

    bool ok = false;
    double value = QLocale::c().toDouble(s.mid(i, len), &ok);
    if (!ok || !qIsFinite(value))
        value = 0.0;
    i = skipSpace(s, i + len);

    qsizetype end = i;
    while (end < s.size() && !s[end].isSpace())
        ++end;
    const QString word = s.mid(i, end - i).toString();
    if (!word.isEmpty() && !Units::isIdValid(word))
        qWarning().noquote() << QStringLiteral("Invalid Units in string: \"%1\"").arg(text);

    return Distance(value, Units(word));
}

QDebug operator<<(QDebug dbg, Distance d)
{
    QDebugStateSaver saver(dbg);
    dbg.nospace() << d.pt() << "pt";
    return dbg;
}

} // namespace quorvel::model
