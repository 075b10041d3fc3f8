/*
 * Parses "${name:modifier...}" fields and produces the text they stand for. parse() works through
 * name and modifiers on a copy of the cursor, rebuilding a printf format piece by piece from
 * accepted characters only. evaluate() then picks a value from record, variables or default,
 * formats it, and adds the line break last. The number readers at the top are shared by
 * formatValue() and fitsFormat(), so what is printed unchanged and what is reported as a problem
 * follow the same rules.
 */
#include "model/SubstitutionField.h"

#include "merge/Record.h"
#include "model/Variables.h"

#include <QCoreApplication>

#include <limits>

namespace quorvel::model {

namespace {

// The three type groups and "s" together make up kAllTypes. A letter added there also needs a
// branch in formatValue() and fitsFormat().
const QString kIntegerTypes = QStringLiteral("di");
const QString kUnsignedTypes = QStringLiteral("ouxX");
const QString kFloatTypes = QStringLiteral("eEfFgG");
const QString kAllTypes = QStringLiteral("diufFeEgGxXos");

// A whole text read as a C integer literal: "0x" hexadecimal, a leading "0" octal, else
// decimal. Anything else, overflow included, is not a literal: ok stays false.
quint64 parseCLiteral(const QString& text, bool allowMinus, bool& negative, bool& ok)
{
    ok = false;
    negative = false;
    const QString t = text.trimmed();
    qsizetype i = 0;
    // Without allowMinus a "-" is left in place and fails below as a non-digit.
    if (i < t.size() && (t[i] == u'+' || (allowMinus && t[i] == u'-'))) {
        negative = t[i] == u'-';
        ++i;
    }
    // "0x1A" is read in base 16 as 26 and "010" in base 8 as 8; a plain "0" also takes the octal
    // path and gives 0.
    int base = 10;
    if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    } else if (i < t.size() && t[i] == u'0') {
        base = 8;
    }
    // Nothing is left after the sign or prefix, as in "+" or "0x".
    if (i >= t.size())
        return 0;

    quint64 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return 0;
        // "08" stops here, since 8 is no octal digit; integerValue() then reads it as decimal 8.
        if (digit >= base)
            return 0;
        // Tested before multiplying, because unsigned arithmetic would wrap silently. In base 10,
        // 18446744073709551615 still passes and 18446744073709551616 does not.
        if (value > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(base))
            return 0;
        value = value * quint64(base) + quint64(digit);
    }
    ok = true;
    return value;
}

// A whole text read as a decimal number, optionally signed, with fraction and exponent
// ("5.0", "1e3", "-2.50E+1"), when its value is a whole number: its magnitude and sign. Data
// files write whole numbers so, and a JSON file's numbers reach a label as written.
bool wholeDecimal(const QString& text, quint64& magnitude, bool& negative)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    QString digits; // integer and fraction digits, without the point
    // Counts the digits before the point, -1 meaning no point: "2.50" gives digits "250" and
    // pointAt 1.
    qsizetype pointAt = -1;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9')
            digits.append(QChar(c));
        else if (c == u'.' && pointAt < 0)
            pointAt = digits.size();
        else
            break;
    }
    if (digits.isEmpty())
        return false;
    qint64 exponent = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool minus = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            minus = t[i] == u'-';
            ++i;
        }
        const qsizetype start = i;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) {
            exponent = exponent * 10 + (t[i].unicode() - u'0');
            // Stops a long run of exponent digits from overflowing the counter.
            if (exponent > 100000)
                return false;
        }
        // An "e" must be followed by at least one digit, so "1e" is refused.
        if (i == start)
            return false;
        if (minus)
            exponent = -exponent;
    }
    // Leftover text, such as a unit or a second point, means this is not a number.
    if (i != t.size())
        return false;

    // The value is digits x 10^(exponent - digits after the point).
    qint64 scale = exponent - (pointAt < 0 ? 0 : digits.size() - pointAt);
    // Trailing zeros cancel a negative scale. "-2.50E+1" has digits "250" and scale 1 - 2 = -1;
    // dropping one zero leaves "25" at scale 0. "5.25" keeps scale -2 and is refused as a
    // fraction.
    while (scale < 0 && !digits.isEmpty() && digits.back() == u'0') {
        digits.chop(1);
        ++scale;
    }
    if (scale < 0 && !digits.isEmpty())
        return false; // a fraction remains
    magnitude = 0;
    // Adds one decimal digit to the magnitude, or returns false when the result would not fit 64
    // bits.
    const auto append = [&magnitude](int digit) {
        if (magnitude > (std::numeric_limits<quint64>::max() - quint64(digit)) / 10)
            return false;
        magnitude = magnitude * 10 + quint64(digit);
        return true;
    };
    for (const QChar c : std::as_const(digits)) {
        if (!append(c.unicode() - u'0'))
            return false;
    }
    // Zero stays zero at any scale, so the padding loop is skipped for input such as "0e500".
    if (magnitude == 0)
        return true;
    // Appends the zeros the exponent asks for: "1e3" turns 1 into 1000. A huge exponent ends
    // quickly, at the first overflow.
    for (; scale > 0; --scale) {
        if (!append(0))
            return false;
    }
    return true;
}

// The value an integer conversion prints: a C integer literal as before ("0x1A", "010"), else
// a whole decimal number; an empty text is 0. False when the text is neither, or does not fit.
bool integerValue(const QString& text, bool isSigned, quint64& bits)
{
    if (text.trimmed().isEmpty()) {
        bits = 0;
        return true;
    }
    bool negative = false;
    bool ok = false;
    // The literal reading comes first and wins: "010" is 8, whereas "010.0" is no literal and
    // becomes 10. If it fails, wholeDecimal() sets the sign and magnitude anew.
    quint64 magnitude = parseCLiteral(text, isSigned, negative, ok);
    if (!ok && !wholeDecimal(text, magnitude, negative))
        return false;
    // Lets "-0" pass for the unsigned conversions too.
    if (negative && magnitude == 0)
        negative = false;
    constexpr quint64 kMax = quint64(std::numeric_limits<qint64>::max());
    if (!isSigned) {
        if (negative)
            return false;
        bits = magnitude;
        return true;
    }
    // The negative range reaches one further: 9223372036854775808 fits only with a minus sign.
    if (negative ? magnitude > kMax + 1 : magnitude > kMax)
        return false;
    // Stores a negative number in two's complement; formatValue() casts the bits back to a signed
    // type, so -5 survives the trip.
    bits = negative ? quint64(0) - magnitude : magnitude;
    return true;
}

// The value a floating-point conversion prints; an empty text is 0.
bool floatValue(const QString& text, double& value)
{
    if (text.trimmed().isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

SubstitutionField::SubstitutionField(const QString& string)
{
    ParserState s(string, 0);
    parse(s, *this);
}

// The parts are written straight into field, so after a failure it may be partly filled, and a
// reused field keeps what the new text does not set. Pass a fresh one.
bool SubstitutionField::parse(ParserState& state, SubstitutionField& field)
{
    ParserState s = state;

    if (!s.isNextSubString(QStringLiteral("${")))
        return false;
    s.advanceChars(2);

    if (!parseFieldName(s, field))
        return false;

    // Modifiers may come in any order and may repeat; a later format or default value replaces the
    // earlier one.
    while (s.charsLeft() > 0 && s[0] == u':') {
        s.advanceChars(1);
        if (!parseModifier(s, field))
            return false;
    }

    // Also catches what a modifier left unread: in "${a:nx}" the "n" is taken, and the "x" makes
    // the whole field fail.
    if (s[0] != u'}')
        return false;
    s.advanceChars(1);

    state = s;
    return true;
}

bool SubstitutionField::parseFieldName(ParserState& s, SubstitutionField& field)
{
    QString name;
    while (s.charsLeft() > 0) {
        const QChar c = s[0];
        // Spaces are printable and belong to the name, so "${first name}" works; a line break ends
        // it.
        if (!c.isPrint() || c == u':' || c == u'}')
            break;
        name.append(c);
        s.advanceChars(1);
    }
    if (name.isEmpty())
        return false;
    field.mFieldName = name;
    return true;
}

bool SubstitutionField::parseModifier(ParserState& s, SubstitutionField& field)
{
    // Only looks at the letter; each handler steps over it itself.
    switch (s[0].unicode()) {
    case u'%':
        return parseFormatModifier(s, field);
    case u'=':
        return parseDefaultValueModifier(s, field);
    case u'n':
        return parseNewLineModifier(s, field);
    default:
        return false;
    }
}

bool SubstitutionField::parseFormatModifier(ParserState& s, SubstitutionField& field)
{
    s.advanceChars(1);
    // Starts a new format but leaves mFormatType alone. Each part is optional, so the results
    // below are ignored and unread characters are left for parse() to refuse. "%05.2f" gives flag
    // "0", width 5, precision 2 and type "f".
    field.mFormat = QStringLiteral("%");
    parseFormatFlags(s, field);
    parseFormatWidth(s, field);
    if (s[0] == u'.') {
        field.mFormat.append(u'.');
        s.advanceChars(1);
        parseFormatPrecision(s, field);
    }
    parseFormatType(s, field);
    return true;
}

bool SubstitutionField::parseDefaultValueModifier(ParserState& s, SubstitutionField& field)
{
    s.advanceChars(1);
    field.mDefaultValue.clear();
    while (s.charsLeft() > 0) {
        const QChar c = s[0];
        if (c == u':' || c == u'}')
            break;
        // A backslash takes the next character literally, which is how a default value can contain
        // ":" or "}". One at the very end of the text is dropped.
        if (c == u'\\') {
            s.advanceChars(1);
            if (s.charsLeft() == 0)
                break;
        }
        field.mDefaultValue.append(s[0]);
        s.advanceChars(1);
    }
    return true;
}

bool SubstitutionField::parseNewLineModifier(ParserState& s, SubstitutionField& field)
{
    s.advanceChars(1);
    field.mNewLine = true;
    return true;
}

bool SubstitutionField::parseFormatFlags(ParserState& s, SubstitutionField& field)
{
    // Takes leading zeros as flags, which is why a width never starts with "0".
    while (s.charsLeft() > 0) {
        const QChar c = s[0];
        if (c != u'-' && c != u'+' && c != u' ' && c != u'0')
            break;
        field.mFormat.append(c);
        s.advanceChars(1);
    }
    return true;
}

bool SubstitutionField::parseFormatWidth(ParserState& s, SubstitutionField& field)
{
    int width;
    if (!parseNaturalInteger(s, width))
        return false;
    field.mFormat.append(QString::number(width));
    return true;
}

bool SubstitutionField::parseFormatPrecision(ParserState& s, SubstitutionField& field)
{
    int precision;
    if (!parseNaturalInteger(s, precision))
        return false;
    field.mFormat.append(QString::number(precision));
    return true;
}

bool SubstitutionField::parseFormatType(ParserState& s, SubstitutionField& field)
{
    const QChar c = s[0];
    if (c.isNull() || !kAllTypes.contains(c))
        return false;
    // The type letter is always appended last, so a format is complete exactly when its last
    // character equals mFormatType; formatValue() and fitsFormat() rely on this.
    field.mFormat.append(c);
    field.mFormatType = c;
    s.advanceChars(1);
    return true;
}

bool SubstitutionField::parseNaturalInteger(ParserState& s, int& value)
{
    // Any decimal digit counts, but the number is written back in ASCII: the printf
    // formatter only understands those.
    const int first = s[0].digitValue();
    if (!s[0].isDigit() || first < 1)
        return false;
    value = first;
    s.advanceChars(1);
    while (s.charsLeft() > 0 && s[0].isDigit()) {
        // Capping at each step keeps the int from overflowing, as it never exceeds 1000 x 10 + 9.
        // All digits are still consumed: "99999" gives 1000 and the cursor stands after the last
        // 9.
        value = qMin(kMaxFormatNumber, value * 10 + s[0].digitValue());
        s.advanceChars(1);
    }
    value = qMin(kMaxFormatNumber, value);
    return true;
}

QString SubstitutionField::chosenValue(const merge::Record& record, const Variables& variables, bool* wasFound) const
{
    QString value = mDefaultValue;
    bool found = false;

    const QString recordValue = record.value(mFieldName);
    // An empty record value counts as missing, so the variable of the same name gets its turn, and
    // after it the default.
    if (!recordValue.isEmpty()) {
        value = recordValue;
        found = true;
    } else {
        const auto it = variables.constFind(mFieldName);
        if (it != variables.constEnd()) {
            const QString variableValue = it->value();
            if (!variableValue.isEmpty()) {
                value = variableValue;
                found = true;
            }
        }
    }

    if (wasFound)
        *wasFound = found;
    return value;
}

QString SubstitutionField::evaluate(const merge::Record& record, const Variables& variables) const
{
    bool found = false;
    QString value = chosenValue(record, variables, &found);
    // The default value is formatted as well, and an empty value under a numeric format prints as
    // 0.
    if (!mFormatType.isNull())
        value = formatValue(value);
    // A default value gets no line break, so an absent field adds no line. Added after formatting,
    // the break does not count towards the width.
    if (mNewLine && found)
        value.prepend(u'\n');
    return value;
}

bool SubstitutionField::fitsFormat(const QString& value) const
{
    // Such a format is printed without using the value, so no value can be wrong for it.
    if (mFormat.isEmpty() || mFormat.back() != mFormatType)
        return true;
    if (kFloatTypes.contains(mFormatType)) {
        double number;
        return floatValue(value, number);
    }
    if (kIntegerTypes.contains(mFormatType) || kUnsignedTypes.contains(mFormatType)) {
        quint64 bits;
        return integerValue(value, kIntegerTypes.contains(mFormatType), bits);
    }
    return true;
}

QString SubstitutionField::formatProblem(const merge::Record& record, const Variables& variables) const
{
    if (mFormatType.isNull())
        return QString();
    // Takes the same value evaluate() would print, so an unsuitable default is reported too.
    const QString value = chosenValue(record, variables, nullptr);
    if (fitsFormat(value))
        return QString();
    return QCoreApplication::translate("quorvel::model::SubstitutionField",
        "The value \"%1\" of the field \"%2\" is not a number that the format %3 can print; correct the "
        "data or the format.")
        .arg(value, mFieldName, mFormat);
}

// A complete mFormat holds one "%" and one letter from kAllTypes, so each branch passes exactly
// one argument, of the type that letter expects. Keep that pairing when changing a branch, as
// printf cannot check it.
QString SubstitutionField::formatValue(const QString& value) const
{
    // A format whose conversion was missing (a later "%5" after an earlier "%d") holds no
    // conversion; printf prints such an incomplete one as it stands.
    if (mFormat.isEmpty() || mFormat.back() != mFormatType)
        return mFormat;

    // A value the conversion cannot print stays as it is, never a 0 in its place; the
    // output reports it as the label's problem (formatProblem()).
    const QByteArray format = mFormat.toLatin1();
    if (kFloatTypes.contains(mFormatType)) {
        double number = 0;
        return floatValue(value, number) ? QString::asprintf(format.constData(), number) : value;
    }

    if (kIntegerTypes.contains(mFormatType) || kUnsignedTypes.contains(mFormatType)) {
        const bool isSigned = kIntegerTypes.contains(mFormatType);
        quint64 bits = 0;
        if (!integerValue(value, isSigned, bits))
            return value;
        // 64-bit values need the "ll" length before the conversion.
        QByteArray wide = format;
        // Inserted just before the last character: "%05d" becomes "%05lld".
        wide.insert(wide.size() - 1, "ll");
        if (isSigned)
            return QString::asprintf(wide.constData(), static_cast<long long>(bits));
        return QString::asprintf(wide.constData(), static_cast<unsigned long long>(bits));
    }

    // QString::asprintf() takes the argument of "%s" as UTF-8.
    if (mFormatType == u's')
        return QString::asprintf(format.constData(), value.toUtf8().constData());

    // Not reached with the present type lists, which the branches above cover in full.
    return {};
}

} // namespace quorvel::model
