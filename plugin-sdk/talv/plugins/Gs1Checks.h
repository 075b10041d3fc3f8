#pragma once

// Checks of barcode data before it is encoded: GS1 element strings with bracketed application
// identifiers, and EAN-13, EAN-8 and UPC-A data with their check digit. Header-only and Qt Core
// only, so that the designer and the barcode plug-ins compile the same code and give the same
// verdicts and texts.
//
// The checks only add to a result: an error goes to errors together with valid = false, a
// warning goes to warnings, derived texts go into metadata; nothing is ever cleared, so several
// checks on one record add up. The texts are plain, untranslated English. Lengths count UTF-16
// code units; a digit is one of the ASCII digits 0-9 only: GS1 and EAN/UPC symbols encode
// nothing else, so Arabic-Indic, full-width and other decimal digits are not digits here.

#include "BarcodeValidationResult.h"
#include "Gs1AiSpec.h"
#include "Gs1Element.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

namespace talv {
namespace plugins {

namespace gs1detail {

inline void addError(BarcodeValidationResult &result, const QString &text)
{
    result.valid = false;
    result.errors.append(text);
}

// An ASCII digit's value, or -1 for any other character (digits of other scripts included).
inline int asciiDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
}

inline bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (asciiDigit(c) < 0)
            return false;
    }
    return true;
}

// The position of the first character of the text outside GS1's character set 82 (the
// characters every AI's value is made of), or -1 when there is none.
inline qsizetype firstOutsideCset82(QStringView text)
{
    static const QLatin1String others("!\"%&'()*+,-./:;<=>?_");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool inSet = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c.unicode() < 0x80 && others.contains(c));
        if (!inSet)
            return i;
    }
    return -1;
}

} // namespace gs1detail

// True for six ASCII digits that name an existing day of the year 2000 + YY.
inline bool gs1IsValidDateYyMmDd(const QString &value)
{
    if (value.size() != 6)
        return false;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const int high = gs1detail::asciiDigit(value.at(2 * i));
        const int low = gs1detail::asciiDigit(value.at(2 * i + 1));
        if (high < 0 || low < 0)
            return false;
        parts[i] = high * 10 + low;
    }
    return QDate(2000 + parts[0], parts[1], parts[2]).isValid();
}

// The GS1 check digit of GTIN-8, -12, -13, -14 and SSCC: the digits before the last weighted
// 3, 1, 3, ... from the one next to the check digit; the last digit is (10 - sum mod 10) mod 10.
inline bool gs1HasValidModulo10CheckDigit(const QString &value)
{
    if (value.size() < 2 || !gs1detail::allDigits(value))
        return false;
    int sum = 0;
    int weight = 3;
    for (qsizetype i = value.size() - 2; i >= 0; --i) {
        sum += weight * gs1detail::asciiDigit(value.at(i));
        weight = 4 - weight;
    }
    return gs1detail::asciiDigit(value.at(value.size() - 1)) == (10 - sum % 10) % 10;
}

// "(AI)value" for every element, one after the other.
inline QString gs1HumanReadableText(const QList<Gs1Element> &elements)
{
    QString text;
    for (const Gs1Element &element : elements)
        text += QStringLiteral("(%1)%2").arg(element.ai, element.value);
    return text;
}

// "[AI]value" for every element, one after the other: the form that zint's GS1 mode reads, which
// takes round brackets in a value as data. A square bracket is outside set 82, so data holding one
// in a value is refused before it reaches an encoder.
inline QString gs1MachineText(const QList<Gs1Element> &elements)
{
    QString text;
    for (const Gs1Element &element : elements)
        text += QLatin1Char('[') + element.ai + QLatin1Char(']') + element.value;
    return text;
}

// Splits bracketed GS1 data, left to right, into elements. The first character sets the form of
// the whole string: "(" makes round brackets the AI delimiters, "[" square ones; the other kind
// is data, so "[10]A(21)5" is one lot "A(21)5" and "(10)A[B]" one lot "A[B]" (which set 82 then
// refuses). A value runs to the next opening bracket of the form. The data is not trimmed. The
// first fault stops the parse with an error; the elements before it are still returned, so that
// the caller checks them as well.
inline QList<Gs1Element> parseGs1ApplicationIdentifiers(const QString &data, BarcodeValidationResult &result)
{
    QList<Gs1Element> elements;
    if (data.isEmpty()) {
        gs1detail::addError(result, QStringLiteral("GS1 value is empty."));
        return elements;
    }
    const QChar open = data.at(0);
    QChar close;
    if (open == QLatin1Char('('))
        close = QLatin1Char(')');
    else if (open == QLatin1Char('['))
        close = QLatin1Char(']');
    else {
        gs1detail::addError(result, QStringLiteral("GS1 data must use bracketed AIs such as [01] or (01)."));
        return elements;
    }
    qsizetype pos = 0;
    while (pos < data.size()) {
        // Every element starts at an opening bracket of the form: the value before it ran up to one.
        const qsizetype closePos = data.indexOf(close, pos + 1);
        if (closePos < 0) {
            gs1detail::addError(result, QStringLiteral("GS1 AI bracket is not closed."));
            break;
        }
        const QString ai = data.mid(pos + 1, closePos - pos - 1);
        if (ai.isEmpty() || !gs1detail::allDigits(ai)) {
            gs1detail::addError(result, QStringLiteral("GS1 AI must be numeric."));
            break;
        }
        qsizetype next = data.indexOf(open, closePos + 1);
        if (next < 0)
            next = data.size();
        elements.append(Gs1Element { ai, data.mid(closePos + 1, next - closePos - 1) });
        pos = next;
    }
    return elements;
}

// Parses the data and checks every element against gs1AiSpecs(). An identifier outside the
// table is a warning; each failing rule of a known one is its own error. Once an element has
// been parsed (errors or not), "humanReadable", "machineReadable" and
// "applicationIdentifierCount" are set.
inline void validateGs1ApplicationIdentifiers(const QString &data, BarcodeValidationResult &result)
{
    const QList<Gs1Element> elements = parseGs1ApplicationIdentifiers(data, result);
    const QMap<QString, Gs1AiSpec> &specs = gs1AiSpecs();
    QMap<QString, QString> firstValues;
    QSet<QString> repeated;
    for (const Gs1Element &element : elements) {
        // One element string says one thing about each identifier.
        const auto seen = firstValues.constFind(element.ai);
        if (seen == firstValues.constEnd()) {
            firstValues.insert(element.ai, element.value);
        } else if (seen.value() != element.value && !repeated.contains(element.ai)) {
            repeated.insert(element.ai);
            gs1detail::addError(
                result, QStringLiteral("GS1 AI %1 appears twice with different values.").arg(element.ai));
        }
        const auto found = specs.constFind(element.ai);
        // Every AI's value is made of character set 82; a numeric one fails its own test below.
        if (found == specs.constEnd() || !found.value().numeric) {
            const qsizetype outside = gs1detail::firstOutsideCset82(element.value);
            if (outside >= 0)
                gs1detail::addError(result,
                    QStringLiteral("GS1 AI %1 holds \"%2\", which is not in GS1 character set 82.")
                        .arg(element.ai, QString(element.value.at(outside))));
        }
        if (found == specs.constEnd()) {
            result.warnings.append(
                QStringLiteral("GS1 AI %1 is not in the built-in validation table.").arg(element.ai));
            continue;
        }
        const Gs1AiSpec &spec = found.value();
        const QString &value = element.value;
        if (spec.fixedLength > 0 && value.size() != spec.fixedLength)
            gs1detail::addError(result,
                QStringLiteral("GS1 AI %1 must contain %2 characters.")
                    .arg(element.ai, QString::number(spec.fixedLength)));
        if (spec.maxLength > 0 && (value.isEmpty() || value.size() > spec.maxLength))
            gs1detail::addError(result,
                QStringLiteral("GS1 AI %1 must contain 1 to %2 characters.")
                    .arg(element.ai, QString::number(spec.maxLength)));
        if (spec.numeric && (value.isEmpty() || !gs1detail::allDigits(value)))
            gs1detail::addError(result, QStringLiteral("GS1 AI %1 must be numeric.").arg(element.ai));
        if (spec.date && !gs1IsValidDateYyMmDd(value))
            gs1detail::addError(
                result, QStringLiteral("GS1 AI %1 must use a valid YYMMDD date.").arg(element.ai));
        if (spec.checkDigit && !gs1HasValidModulo10CheckDigit(value))
            gs1detail::addError(
                result, QStringLiteral("GS1 AI %1 has an invalid modulo-10 check digit.").arg(element.ai));
    }
    if (!elements.isEmpty()) {
        result.metadata.insert(QStringLiteral("humanReadable"), gs1HumanReadableText(elements));
        result.metadata.insert(QStringLiteral("machineReadable"), gs1MachineText(elements));
        result.metadata.insert(QStringLiteral("applicationIdentifierCount"), qint64(elements.size()));
    }
}

// EAN/UPC data that includes its check digit: the length, then the digits (both stop the
// check), then the check digit. Data of the right length and all digits is also written, as
// given, under "humanReadable" and "machineReadable". Callers pass 13 with "EAN-13", 8 with
// "EAN-8" and 12 with "UPC-A"; the name only fills the messages.
inline void validateEanUpcCheckDigit(
    const QString &data, int expectedLength, const QString &symbologyName, BarcodeValidationResult &result)
{
    if (data.size() != expectedLength) {
        gs1detail::addError(result,
            QStringLiteral("%1 must contain %2 digits.").arg(symbologyName, QString::number(expectedLength)));
        return;
    }
    if (data.isEmpty() || !gs1detail::allDigits(data)) {
        gs1detail::addError(result, QStringLiteral("%1 must be numeric.").arg(symbologyName));
        return;
    }
    if (!gs1HasValidModulo10CheckDigit(data))
        gs1detail::addError(
            result, QStringLiteral("%1 has an invalid modulo-10 check digit.").arg(symbologyName));
    result.metadata.insert(QStringLiteral("humanReadable"), data);
    result.metadata.insert(QStringLiteral("machineReadable"), data);
}

} // namespace plugins
} // namespace talv
