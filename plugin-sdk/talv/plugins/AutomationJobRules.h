#pragma once

// Checks of the data rules ("filters", "sort", "conditional") and of the operator form
// ("operatorForm") of an automation job. Header-only and Qt Core only, so that every program
// that checks jobs compiles the same code and gives the same verdicts and messages.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QMetaType>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace talv {
namespace plugins {

// Longest regular expression a job may carry. Patterns come from outside; a bound keeps
// a hostile job from making the check compile megabytes of pattern.
constexpr int automationJobMaxPatternLength = 1024;

// A JSON string gives its text; every other value gives the empty text.
inline QString automationJobTextValue(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// A JSON number holding a whole number in the 32-bit signed range gives that number; every
// other value (a fraction, a string of digits, a bool, null, a missing key) gives the default.
inline int automationJobIntValue(const QJsonValue &value, int defaultValue)
{
    if (!value.isDouble())
        return defaultValue;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number
        || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return defaultValue;
    return int(number);
}

// Whether a JSON number was read as a whole number that fits 64 bits, and that number. JSON
// text such as 4006381333931 parses into such an integer, exact beyond the 2^53 of a double.
inline bool automationJobExactInteger(const QJsonValue &value, qint64 *number)
{
    if (!value.isDouble())
        return false;
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong) {
        *number = variant.toLongLong();
        return true;
    }
    // Below 2^53 every whole double is exact, so "7.0" or 7e3 is that whole number as well.
    const double d = value.toDouble();
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9007199254740992.0) {
        *number = qint64(d);
        return true;
    }
    return false;
}

// The text form under which record values, form values, defaults and options are printed and
// compared: whole numbers with every digit, other numbers as the shortest text that reads back
// to the same double, bools as "true"/"false", and null, arrays and objects as the empty text.
inline QString automationJobStringValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        qint64 whole = 0;
        if (automationJobExactInteger(value, &whole))
            return QString::number(whole);
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

// The exact value of a text that is a JSON number ("19.90", "1e21", "-7"), as a key that two
// texts share exactly when they write the same number (19.90 and 19.9, 7 and 7.0, 1e3 and
// 1000); empty for any other text. No digit is lost, however long the number.
inline QString automationJobNumberKey(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digitAt = [&text](qsizetype at) { return text.at(at) >= u'0' && text.at(at) <= u'9'; };
    bool negative = false;
    if (i < n && text.at(i) == u'-') {
        negative = true;
        ++i;
    }
    if (i >= n || !digitAt(i) || (text.at(i) == u'0' && i + 1 < n && digitAt(i + 1)))
        return QString();
    QString digits;
    while (i < n && digitAt(i))
        digits.append(text.at(i++));
    qint64 scale = 0;
    if (i < n && text.at(i) == u'.') {
        ++i;
        if (i >= n || !digitAt(i))
            return QString();
        while (i < n && digitAt(i)) {
            digits.append(text.at(i++));
            --scale;
        }
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        bool minus = false;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
            minus = text.at(i++) == u'-';
        if (i >= n || !digitAt(i))
            return QString();
        qint64 exponent = 0;
        while (i < n && digitAt(i)) {
            exponent = exponent * 10 + (text.at(i++).unicode() - u'0');
            if (exponent > 1000000000)
                return QString();
        }
        scale += minus ? -exponent : exponent;
    }
    if (i != n)
        return QString();
    qsizetype lead = 0;
    while (lead < digits.size() && digits.at(lead) == u'0')
        ++lead;
    digits.remove(0, lead);
    if (digits.isEmpty())
        return QStringLiteral("0");
    while (digits.endsWith(u'0')) {
        digits.chop(1);
        ++scale;
    }
    return (negative ? QStringLiteral("-") : QString()) + digits + QLatin1Char('e') + QString::number(scale);
}

// Whether two values are equal for a filter or a rule: two numbers by their value (7 and 7.0
// are one number, 4006381 and 4006382 are two), also where a record keeps a number as the text
// its file writes (19.90 against the text 19.9); everything else by its text.
inline bool automationJobValuesEqual(const QJsonValue &a, const QJsonValue &b)
{
    const QString x = automationJobStringValue(a);
    const QString y = automationJobStringValue(b);
    const QString xKey = automationJobNumberKey(x);
    const QString yKey = automationJobNumberKey(y);
    if (!xKey.isEmpty() && !yKey.isEmpty())
        return xKey == yKey;
    return x == y;
}

// The first whole number in the JSON text that cannot be read without losing digits (it does
// not fit 64 bits), as written; empty when there is none. Such a number would print as some
// other number, so a job that holds one is refused and the number named.
inline QString automationJobUnkeptNumber(const QByteArray &json)
{
    const char *p = json.constData();
    const char *const end = p + json.size();
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            for (++p; p < end && *p != '"'; ++p) {
                if (*p == '\\')
                    ++p;
            }
            ++p;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const char *start = p;
            bool whole = true;
            ++p;
            while (p < end
                && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E' || *p == '+'
                    || *p == '-')) {
                if (*p == '.' || *p == 'e' || *p == 'E')
                    whole = false;
                ++p;
            }
            if (whole) {
                const QByteArray literal(start, int(p - start));
                bool ok = false;
                literal.toLongLong(&ok, 10);
                if (!ok && literal != "-")
                    return QString::fromLatin1(literal);
            }
            continue;
        }
        ++p;
    }
    return QString();
}

// Regular expressions of one job, each compiled at most once however often the job names it.
class AutomationJobPatternCache
{
public:
    // False for a pattern that is too long or does not compile with default options.
    bool isUsable(const QString &pattern) { return entry(pattern).usable; }

    // Whether the subject contains a match; false for an unusable pattern.
    bool hasMatch(const QString &pattern, const QString &subject)
    {
        const Entry found = entry(pattern);
        return found.usable && found.expression.match(subject).hasMatch();
    }

    // Number of distinct patterns compiled so far.
    int compiledCount() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        QRegularExpression expression;
        bool usable = false;
    };

    Entry entry(const QString &pattern)
    {
        if (pattern.size() > automationJobMaxPatternLength)
            return Entry(); // never compiled, never cached
        auto it = m_entries.constFind(pattern);
        if (it == m_entries.constEnd()) {
            Entry fresh;
            fresh.expression = QRegularExpression(pattern);
            fresh.usable = fresh.expression.isValid();
            it = m_entries.insert(pattern, fresh);
        }
        return it.value(); // copies share the compiled pattern
    }

    QHash<QString, Entry> m_entries;
};

namespace detail {

// A value as the job wrote it, for a message: strings quoted, numbers and the rest as JSON.
inline QString automationJobShownValue(const QJsonValue &value)
{
    if (value.isString())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.isDouble())
        return automationJobStringValue(value);
    if (value.isBool())
        return automationJobStringValue(value);
    if (value.isNull())
        return QStringLiteral("null");
    return value.isArray() ? QStringLiteral("an array") : QStringLiteral("an object");
}


inline bool isAutomationJobOperator(const QString &op)
{
    static const char *const operators[]
        = { "equals", "notEquals", "contains", "startsWith", "endsWith", "regex", "nonEmpty", "empty" };
    for (const char *known : operators) {
        if (op == QLatin1String(known))
            return true;
    }
    return false;
}

// The texts of one condition check; filters and conditional rules differ only in wording.
struct AutomationJobConditionMessages
{
    const char *fieldRequired;
    const char *opUnsupported;
    const char *valueRequired;
    const char *regexInvalid;
};

inline bool checkAutomationJobCondition(const QJsonObject &condition,
    const AutomationJobConditionMessages &messages, QStringList &errors, AutomationJobPatternCache &patterns)
{
    const QString field = automationJobTextValue(condition.value(QLatin1String("field"))).trimmed();
    if (field.isEmpty()) {
        errors.append(QString::fromLatin1(messages.fieldRequired));
        return false;
    }
    const QJsonValue opValue = condition.value(QLatin1String("op"));
    // An op of another type is refused, not read as "equals": it would keep other records.
    if (!opValue.isUndefined() && !opValue.isString()) {
        errors.append(QString::fromLatin1(messages.opUnsupported).arg(automationJobShownValue(opValue)));
        return false;
    }
    const QString op = opValue.isString() ? opValue.toString() : QStringLiteral("equals");
    if (!isAutomationJobOperator(op)) {
        errors.append(QString::fromLatin1(messages.opUnsupported).arg(op));
        return false;
    }
    const bool needsValue = op != QLatin1String("nonEmpty") && op != QLatin1String("empty");
    if (needsValue && !condition.contains(QLatin1String("value"))) {
        errors.append(QString::fromLatin1(messages.valueRequired).arg(field));
        return false;
    }
    if (op == QLatin1String("regex")
        && !patterns.isUsable(automationJobStringValue(condition.value(QLatin1String("value"))))) {
        errors.append(QString::fromLatin1(messages.regexInvalid).arg(field));
        return false;
    }
    return true;
}

inline bool checkAutomationJobFilters(
    const QJsonValue &filters, QStringList &errors, AutomationJobPatternCache &patterns)
{
    if (!filters.isArray()) {
        errors.append(QStringLiteral("Automation job filters must be an array."));
        return false;
    }
    static const AutomationJobConditionMessages messages = {
        "Automation job filter field is required.",
        "Automation job filter op '%1' is not supported.",
        "Automation job filter '%1' value is required.",
        "Automation job filter '%1' regex is invalid.",
    };
    const QJsonArray list = filters.toArray();
    for (const QJsonValue &element : list) {
        if (!element.isObject()) {
            errors.append(QStringLiteral("Automation job filters must contain objects."));
            return false;
        }
        if (!checkAutomationJobCondition(element.toObject(), messages, errors, patterns))
            return false;
    }
    return true;
}

inline bool checkAutomationJobSort(const QJsonValue &sort, QStringList &errors)
{
    if (!sort.isArray()) {
        errors.append(QStringLiteral("Automation job sort must be an array."));
        return false;
    }
    const QJsonArray list = sort.toArray();
    for (const QJsonValue &element : list) {
        if (!element.isObject()) {
            errors.append(QStringLiteral("Automation job sort must contain objects."));
            return false;
        }
        const QJsonObject key = element.toObject();
        if (automationJobTextValue(key.value(QLatin1String("field"))).trimmed().isEmpty()) {
            errors.append(QStringLiteral("Automation job sort field is required."));
            return false;
        }
        const QJsonValue directionValue = key.value(QLatin1String("direction"));
        if (!directionValue.isUndefined() && !directionValue.isString()) {
            errors.append(QStringLiteral("Automation job sort direction must be asc or desc."));
            return false;
        }
        const QString direction
            = (directionValue.isString() ? directionValue.toString() : QStringLiteral("asc")).toLower();
        if (direction != QLatin1String("asc") && direction != QLatin1String("desc")) {
            errors.append(QStringLiteral("Automation job sort direction must be asc or desc."));
            return false;
        }
    }
    return true;
}

inline bool checkAutomationJobConditional(
    const QJsonValue &conditional, QStringList &errors, AutomationJobPatternCache &patterns)
{
    if (!conditional.isArray()) {
        errors.append(QStringLiteral("Automation job conditional must be an array."));
        return false;
    }
    static const AutomationJobConditionMessages messages = {
        "Automation job conditional field is required.",
        "Automation job conditional op '%1' is not supported.",
        "Automation job conditional '%1' value is required.",
        "Automation job conditional '%1' regex is invalid.",
    };
    const QJsonArray rules = conditional.toArray();
    for (const QJsonValue &element : rules) {
        if (!element.isObject()) {
            errors.append(QStringLiteral("Automation job conditional must contain objects."));
            return false;
        }
        const QJsonObject rule = element.toObject();
        if (rule.contains(QLatin1String("when"))) {
            const QJsonValue when = rule.value(QLatin1String("when"));
            if (!when.isArray()) {
                errors.append(QStringLiteral("Automation job conditional when must be an array."));
                return false;
            }
            const QJsonArray conditions = when.toArray();
            for (const QJsonValue &condition : conditions) {
                if (!condition.isObject()) {
                    errors.append(QStringLiteral("Automation job conditional when must contain objects."));
                    return false;
                }
                if (!checkAutomationJobCondition(condition.toObject(), messages, errors, patterns))
                    return false;
            }
        }
        const QJsonValue setValue = rule.value(QLatin1String("set"));
        const QJsonObject set = setValue.toObject();
        if (!setValue.isObject() || set.isEmpty()) {
            errors.append(QStringLiteral("Automation job conditional set must contain fields."));
            return false;
        }
        for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
            if (it.key().trimmed().isEmpty()) {
                errors.append(
                    QStringLiteral("Automation job conditional set fields must use non-empty names."));
                return false;
            }
        }
    }
    return true;
}

} // namespace detail

// Checks "filters", "sort" and "conditional", in that order; a missing section is skipped.
// On the first fault appends its one message to errors and returns false.
inline bool validateAutomationJobDataRules(
    const QJsonObject &job, QStringList &errors, AutomationJobPatternCache &patterns)
{
    if (job.contains(QLatin1String("filters"))
        && !detail::checkAutomationJobFilters(job.value(QLatin1String("filters")), errors, patterns))
        return false;
    if (job.contains(QLatin1String("sort"))
        && !detail::checkAutomationJobSort(job.value(QLatin1String("sort")), errors))
        return false;
    if (job.contains(QLatin1String("conditional"))
        && !detail::checkAutomationJobConditional(job.value(QLatin1String("conditional")), errors, patterns))
        return false;
    return true;
}

inline bool validateAutomationJobDataRules(const QJsonObject &job, QStringList &errors)
{
    AutomationJobPatternCache patterns;
    return validateAutomationJobDataRules(job, errors, patterns);
}

// Checks "operatorForm" (true when the job has none): its field definitions and the values
// entered for them. On the first fault appends its one message to errors and returns false.
inline bool validateAutomationJobOperatorForm(
    const QJsonObject &job, QStringList &errors, AutomationJobPatternCache &patterns)
{
    if (!job.contains(QLatin1String("operatorForm")))
        return true;
    const QJsonValue formValue = job.value(QLatin1String("operatorForm"));
    if (!formValue.isObject()) {
        errors.append(QStringLiteral("Automation job operatorForm must be an object."));
        return false;
    }
    const QJsonObject form = formValue.toObject();
    if (form.contains(QLatin1String("values")) && !form.value(QLatin1String("values")).isObject()) {
        errors.append(QStringLiteral("Automation job operatorForm.values must be an object."));
        return false;
    }
    const QJsonObject values = form.value(QLatin1String("values")).toObject();
    const QJsonArray fields = form.value(QLatin1String("fields")).toArray();
    if (fields.isEmpty()) {
        errors.append(QStringLiteral("Automation job operatorForm.fields must contain fields."));
        return false;
    }

    QStringList seen;
    for (const QJsonValue &element : fields) {
        if (!element.isObject()) {
            errors.append(QStringLiteral("Automation job operatorForm fields must be objects."));
            return false;
        }
        const QJsonObject field = element.toObject();
        const QString name = automationJobTextValue(field.value(QLatin1String("name"))).trimmed();
        if (name.isEmpty()) {
            errors.append(QStringLiteral("Automation job operatorForm field name is required."));
            return false;
        }
        const auto fail = [&errors, &name](const char *message) {
            errors.append(QString::fromLatin1(message).arg(name));
            return false;
        };
        if (seen.contains(name))
            return fail("Automation job operatorForm field '%1' is duplicated.");
        seen.append(name);

        QString value = automationJobStringValue(values.value(name));
        if (value.isEmpty() && field.contains(QLatin1String("default")))
            value = automationJobStringValue(field.value(QLatin1String("default")));

        // Each rule that is given is read strictly: "required": "true" or "minLength": "3" read
        // as their defaults would let a value through that the form refuses.
        const QJsonValue required = field.value(QLatin1String("required"));
        if (!required.isUndefined() && !required.isBool())
            return fail("Automation job operatorForm field '%1' required must be true or false.");
        qint64 lengths[2] = { 0, 0 };
        const char *const lengthKeys[2] = { "minLength", "maxLength" };
        for (int k = 0; k < 2; ++k) {
            const QJsonValue length = field.value(QLatin1String(lengthKeys[k]));
            if (length.isUndefined())
                continue;
            if (!automationJobExactInteger(length, &lengths[k]) || lengths[k] < 0
                || lengths[k] > std::numeric_limits<int>::max()) {
                errors.append(QStringLiteral("Automation job operatorForm field '%1' %2 must be a whole number "
                                             "from 0 to 2147483647, not %3.")
                                  .arg(name, QLatin1String(lengthKeys[k]), detail::automationJobShownValue(length)));
                return false;
            }
        }
        if (required.toBool(false) && value.trimmed().isEmpty())
            return fail("Automation job operatorForm field '%1' is required.");
        if (field.contains(QLatin1String("minLength")) && value.size() < lengths[0])
            return fail("Automation job operatorForm field '%1' is shorter than minLength.");
        if (field.contains(QLatin1String("maxLength")) && value.size() > lengths[1])
            return fail("Automation job operatorForm field '%1' is longer than maxLength.");
        if (field.contains(QLatin1String("pattern")) && !value.isEmpty()) {
            const QString pattern = automationJobTextValue(field.value(QLatin1String("pattern")));
            if (!patterns.isUsable(pattern))
                return fail("Automation job operatorForm field '%1' pattern is invalid.");
            if (!patterns.hasMatch(pattern, value))
                return fail("Automation job operatorForm field '%1' does not match pattern.");
        }
        const QJsonArray options = field.value(QLatin1String("options")).toArray();
        if (!options.isEmpty() && !value.isEmpty()) {
            bool allowed = false;
            for (const QJsonValue &option : options) {
                if (automationJobStringValue(option) == value) {
                    allowed = true;
                    break;
                }
            }
            if (!allowed)
                return fail("Automation job operatorForm field '%1' value is not in options.");
        }
    }
    return true;
}

inline bool validateAutomationJobOperatorForm(const QJsonObject &job, QStringList &errors)
{
    AutomationJobPatternCache patterns;
    return validateAutomationJobOperatorForm(job, errors, patterns);
}

// The operator form's field names, trimmed, without empties and repeats, in first-seen order.
// Does not check the form, so it answers for a form that the check refuses as well.
inline QStringList automationJobRuntimeFieldNames(const QJsonObject &job)
{
    QStringList names;
    const QJsonArray fields
        = job.value(QLatin1String("operatorForm")).toObject().value(QLatin1String("fields")).toArray();
    for (const QJsonValue &element : fields) {
        const QString name
            = automationJobTextValue(element.toObject().value(QLatin1String("name"))).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace plugins
} // namespace talv
