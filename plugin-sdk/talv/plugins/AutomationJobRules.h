#pragma once

// Checks of the data rules ("filters", "sort", "conditional") and of the operator form
// ("operatorForm") of an automation job. Header-only and Qt Core only, so that every program
// that checks jobs compiles the same code and gives the same verdicts and messages.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

// The text form under which record values, form values, defaults and options are compared:
// numbers in the printf %g form with 6 significant digits, bools as "true"/"false", and
// null, arrays and objects as the empty text.
inline QString automationJobStringValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 6);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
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

        if (field.value(QLatin1String("required")).toBool(false) && value.trimmed().isEmpty())
            return fail("Automation job operatorForm field '%1' is required.");
        if (field.contains(QLatin1String("minLength"))
            && value.size() < automationJobIntValue(field.value(QLatin1String("minLength")), 0))
            return fail("Automation job operatorForm field '%1' is shorter than minLength.");
        if (field.contains(QLatin1String("maxLength"))
            && value.size() > automationJobIntValue(field.value(QLatin1String("maxLength")), 0))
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
