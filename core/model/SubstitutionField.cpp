#include "model/SubstitutionField.h"

#include "merge/Record.h"
#include "model/Variables.h"

#include <limits>

namespace quorvel::model {

namespace {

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
    if (i < t.size() && (t[i] == u'+' || (allowMinus && t[i] == u'-'))) {
        negative = t[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    } else if (i < t.size() && t[i] == u'0') {
        base = 8;
    }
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
        if (digit >= base)
            return 0;
        if (value > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(base))
            return 0;
        value = value * quint64(base) + quint64(digit);
    }
    ok = true;
    return value;
}

qint64 toSigned(const QString& text)
{
    bool negative, ok;
    const quint64 magnitude = parseCLiteral(text, true, negative, ok);
    if (!ok)
        return 0;
    constexpr quint64 kMax = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > kMax + 1)
            return 0;
        return magnitude == kMax + 1 ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    }
    return magnitude > kMax ? 0 : qint64(magnitude);
}

quint64 toUnsigned(const QString& text)
{
    bool negative, ok;
    const quint64 value = parseCLiteral(text, false, negative, ok);
    return ok ? value : 0;
}

} // namespace

SubstitutionField::SubstitutionField(const QString& string)
{
    ParserState s(string, 0);
    parse(s, *this);
}

bool SubstitutionField::parse(ParserState& state, SubstitutionField& field)
{
    ParserState s = state;

    if (!s.isNextSubString(QStringLiteral("${")))
        return false;
    s.advanceChars(2);

    if (!parseFieldName(s, field))
        return false;

    while (s.charsLeft() > 0 && s[0] == u':') {
        s.advanceChars(1);
        if (!parseModifier(s, field))
            return false;
    }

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
        value = qMin(kMaxFormatNumber, value * 10 + s[0].digitValue());
        s.advanceChars(1);
    }
    value = qMin(kMaxFormatNumber, value);
    return true;
}

QString SubstitutionField::evaluate(const merge::Record& record, const Variables& variables) const
{
    QString value = mDefaultValue;
    bool found = false;

    const QString recordValue = record.value(mFieldName);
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

    if (!mFormatType.isNull())
        value = formatValue(value);
    if (mNewLine && found)
        value.prepend(u'\n');
    return value;
}

QString SubstitutionField::formatValue(const QString& value) const
{
    // A format whose conversion was missing (a later "%5" after an earlier "%d") holds no
    // conversion; printf prints such an incomplete one as it stands.
    if (mFormat.isEmpty() || mFormat.back() != mFormatType)
        return mFormat;

    const QByteArray format = mFormat.toLatin1();
    if (kFloatTypes.contains(mFormatType))
        return QString::asprintf(format.constData(), value.toDouble());

    if (kIntegerTypes.contains(mFormatType) || kUnsignedTypes.contains(mFormatType)) {
        // 64-bit values need the "ll" length before the conversion.
        QByteArray wide = format;
        wide.insert(wide.size() - 1, "ll");
        if (kIntegerTypes.contains(mFormatType))
            return QString::asprintf(wide.constData(), static_cast<long long>(toSigned(value)));
        return QString::asprintf(wide.constData(), static_cast<unsigned long long>(toUnsigned(value)));
    }

    if (mFormatType == u's')
        return QString::asprintf(format.constData(), value.toUtf8().constData());

    return {};
}

} // namespace quorvel::model
