#include "automation/AutomationRecords.h"

#include "automation/AutomationJob.h"

#include <talv/plugins/AutomationJobRules.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <limits>
#include <vector>

namespace talv::batch {

namespace {

QString valueText(const QJsonValue &value)
{
    return talv::plugins::automationJobStringValue(value);
}

// "{name}": one or more characters other than braces between a pair of braces.
const QRegularExpression &fieldPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\{([^{}]+)\\}"));
    return pattern;
}

// The job's checks keep every serial of its records from 0 to the 64-bit limit.
qint64 serialNumber(qint64 start, qint64 step, int position)
{
    return start + step * qint64(position);
}

QString paddedSerial(qint64 number, int padWidth)
{
    QString text = QString::number(number);
    if (text.size() < padWidth)
        text.prepend(QString(padWidth - text.size(), QLatin1Char('0')));
    return text;
}

// Decimal text of a count that may not fit 64 bits (copies times quantity).
QString countText(unsigned __int128 count)
{
    QString digits;
    do {
        digits.prepend(QLatin1Char(char('0' + int(count % 10))));
        count /= 10;
    } while (count != 0);
    return digits;
}

QString labelLimitMessage(unsigned __int128 labels)
{
    QString message = talv::plugins::automationJobLabelLimitMessage(countText(labels));
    message[0] = QLatin1Char('a'); // this program's messages are lower case
    return message;
}

// A cell of the merge CSV. The merge reader takes a backslash inside quotes as an escape, so
// backslashes are doubled as well as quotes.
void appendCsvCell(QString &line, const QString &text)
{
    line.append(QLatin1Char('"'));
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            line.append(c);
        line.append(c);
    }
    line.append(QLatin1Char('"'));
}

// The template filled from the record, as calculatedTemplateValue gives it; false, with result
// unfinished, as soon as the text would grow past maxLength. The size is checked before each
// replacement, so a template that multiplies itself never allocates more than that.
bool fillTemplate(
    const QString &templateText, const QJsonObject &record, qsizetype maxLength, QString &result)
{
    result = templateText;
    if (result.size() > maxLength)
        return false;
    QRegularExpressionMatchIterator it = fieldPattern().globalMatch(templateText);
    // Each placeholder replaces all its occurrences in the text as it stands, so text inserted
    // by an earlier placeholder takes part in later replacements.
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString placeholder = match.captured(0);
        const QString value = jsonStringValue(record, match.captured(1));
        const qsizetype count = result.count(placeholder);
        const qsizetype growth = value.size() - placeholder.size();
        if (growth > 0 && count > (maxLength - result.size()) / growth)
            return false;
        result.replace(placeholder, value);
    }
    return true;
}

// What a JSON value costs when it is copied into every record: its text, or for an array or
// object its compact JSON.
qsizetype valueCost(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).size();
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).size();
    return valueText(value).size();
}

// A per-record copy count: a whole number in the 32-bit range, however the data writes it (3,
// 3.0 as the job's file writes it). False for anything else.
bool copyCount(const QString &text, int *count)
{
    bool ok = false;
    *count = text.toInt(&ok, 10);
    if (ok)
        return true;
    const QString key = talv::plugins::automationJobNumberKey(text); // "<digits>e<scale>"
    const qsizetype e = key.indexOf(QLatin1Char('e'));
    if (e < 0)
        return false;
    const qint64 scale = key.mid(e + 1).toLongLong();
    if (scale < 0 || scale > 10)
        return false;
    const QString whole = key.left(e) + QString(int(scale), QLatin1Char('0'));
    *count = whole.toInt(&ok, 10);
    return ok;
}

QString fieldTextLimitMessage()
{
    return QStringLiteral("automation job field values written by its rules exceed %1 characters.")
        .arg(kAutomationFieldTextLimit);
}

} // namespace

bool automationRecordMatchesFilter(
    const QJsonObject &record, const QJsonObject &condition, AutomationJobPatternCache &patterns)
{
    const QString actual = jsonStringValue(record, jobText(condition, QStringLiteral("field")));
    const QString expected = jsonStringValue(condition, QStringLiteral("value"));
    const QJsonValue opValue = condition.value(QLatin1String("op"));
    const QString op = opValue.isString() ? opValue.toString() : QStringLiteral("equals");

    // Two numbers are compared by value; their texts alone would not tell 7 from 7.0.
    if (op == QLatin1String("equals") || op == QLatin1String("notEquals")) {
        const bool equal = talv::plugins::automationJobValuesEqual(
            record.value(jobText(condition, QStringLiteral("field"))), condition.value(QLatin1String("value")));
        return (op == QLatin1String("equals")) == equal;
    }
    if (op == QLatin1String("contains"))
        return actual.contains(expected, Qt::CaseInsensitive);
    if (op == QLatin1String("startsWith"))
        return actual.startsWith(expected, Qt::CaseInsensitive);
    if (op == QLatin1String("endsWith"))
        return actual.endsWith(expected, Qt::CaseInsensitive);
    if (op == QLatin1String("regex"))
        return patterns.hasMatch(expected, actual);
    if (op == QLatin1String("nonEmpty"))
        return !actual.trimmed().isEmpty();
    if (op == QLatin1String("empty"))
        return actual.trimmed().isEmpty();
    return false;
}

QString calculatedTemplateValue(const QString &templateText, const QJsonObject &record)
{
    QString result;
    fillTemplate(templateText, record, std::numeric_limits<qsizetype>::max(), result);
    return result;
}

QJsonArray augmentedAutomationData(
    const QJsonObject &job, AutomationJobPatternCache &patterns, QString &error)
{
    // One reading of the clock for the whole job, so every record carries the same date.
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString dateTime = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));

    const QJsonObject serial = job.value(QLatin1String("serial")).toObject();
    const QString serialField = jobText(serial, QStringLiteral("field"));
    const qint64 serialStart = jobInteger(serial, QStringLiteral("start"), 1);
    const qint64 serialStep = jobInteger(serial, QStringLiteral("step"), 1);
    const int serialPad = jobInt(serial, QStringLiteral("padWidth"), 0);
    const QString serialPrefix = jobText(serial, QStringLiteral("prefix"));
    const QString serialSuffix = jobText(serial, QStringLiteral("suffix"));

    // The value given in "values" wins, even an empty one; else the field's default.
    QList<QPair<QString, QJsonValue>> runtimeValues;
    const QJsonObject formValues
        = job.value(QLatin1String("operatorForm")).toObject().value(QLatin1String("values")).toObject();
    const QJsonArray formFields = operatorFormFields(job);
    for (const QJsonValue &element : formFields) {
        const QJsonObject field = element.toObject();
        const QString name = jobText(field, QStringLiteral("name")).trimmed();
        if (name.isEmpty())
            continue;
        if (formValues.contains(name))
            runtimeValues.append({ name, formValues.value(name) });
        else if (field.contains(QLatin1String("default")))
            runtimeValues.append({ name, field.value(QLatin1String("default")) });
    }
    qsizetype runtimeCost = 0;
    for (const auto &runtime : runtimeValues)
        runtimeCost += valueCost(runtime.second);

    const QJsonArray rules = job.value(QLatin1String("conditional")).toArray();
    const QJsonObject calculated = job.value(QLatin1String("calculated")).toObject();
    const QJsonArray data = job.value(QLatin1String("data")).toArray();

    // What the job's rules may still write, over all records.
    qsizetype budget = kAutomationFieldTextLimit;
    const auto spend = [&budget](qsizetype size) {
        budget -= size;
        return budget >= 0;
    };
    const auto fail = [&error] {
        error = fieldTextLimitMessage();
        return QJsonArray();
    };
    // A filled template written under key: what it adds beyond the text it replaces counts.
    QString filled;
    const auto write = [&](QJsonObject &record, const QString &key, const QString &templateText) {
        const QJsonValue previous = record.value(key);
        const qsizetype freed = previous.isString() ? previous.toString().size() : 0;
        if (!fillTemplate(templateText, record, budget + freed, filled) || !spend(filled.size() - freed))
            return false;
        record.insert(key, filled);
        return true;
    };

    QJsonArray result;
    for (int i = 0; i < data.size(); ++i) {
        QJsonObject record = data.at(i).toObject();
        if (!spend(runtimeCost))
            return fail();
        for (const auto &runtime : runtimeValues)
            record.insert(runtime.first, runtime.second);
        record.insert(QLatin1String(kRecordIndexField), i);
        record.insert(QLatin1String(kRecordNumberField), i + 1);
        record.insert(QLatin1String(kDateField), date);
        record.insert(QLatin1String(kDateTimeField), dateTime);
        if (!serialField.isEmpty()) {
            const QString serialText = serialPrefix
                + paddedSerial(serialNumber(serialStart, serialStep, i), serialPad) + serialSuffix;
            if (!spend(serialText.size()))
                return fail();
            record.insert(serialField, serialText);
        }

        // Later keys and later rules see what earlier ones wrote.
        for (const QJsonValue &ruleValue : rules) {
            const QJsonObject rule = ruleValue.toObject();
            const QJsonArray when = rule.value(QLatin1String("when")).toArray();
            const bool applies = std::all_of(when.begin(), when.end(), [&](const QJsonValue &condition) {
                return automationRecordMatchesFilter(record, condition.toObject(), patterns);
            });
            if (!applies)
                continue;
            const QJsonObject set = rule.value(QLatin1String("set")).toObject();
            for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
                if (!write(record, it.key(), valueText(it.value())))
                    return fail();
            }
        }

        for (auto it = calculated.constBegin(); it != calculated.constEnd(); ++it) {
            if (!write(record, it.key(), valueText(it.value())))
                return fail();
        }

        result.append(record);
    }
    return result;
}

QJsonArray sortedAutomationData(const QJsonArray &records, const QJsonObject &job)
{
    const QJsonArray sort = job.value(QLatin1String("sort")).toArray();
    if (sort.isEmpty() || records.size() < 2)
        return records;

    struct Key
    {
        QString field;
        bool descending;
    };
    std::vector<Key> keys;
    for (const QJsonValue &element : sort) {
        const QJsonObject key = element.toObject();
        const QJsonValue direction = key.value(QLatin1String("direction"));
        keys.push_back({ jobText(key, QStringLiteral("field")),
            direction.isString() && direction.toString().toLower() == QLatin1String("desc") });
    }

    // The texts are read once per record and key, not once per comparison.
    const int count = int(records.size());
    std::vector<QStringList> texts(count);
    for (int i = 0; i < count; ++i) {
        const QJsonObject record = records.at(i).toObject();
        for (const Key &key : keys)
            texts[i].append(jsonStringValue(record, key.field));
    }

    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int compared = QString::localeAwareCompare(texts[a].at(int(k)), texts[b].at(int(k)));
            if (compared != 0)
                return keys[k].descending ? compared > 0 : compared < 0;
        }
        return false;
    });

    QJsonArray result;
    for (const int index : order)
        result.append(records.at(index));
    return result;
}

QJsonArray preparedAutomationData(const QJsonObject &job, AutomationJobPatternCache &patterns, QString &error)
{
    const QJsonArray augmented = augmentedAutomationData(job, patterns, error);
    if (!error.isEmpty())
        return {};
    const QJsonArray filters = job.value(QLatin1String("filters")).toArray();
    if (filters.isEmpty())
        return sortedAutomationData(augmented, job);

    QJsonArray kept;
    for (const QJsonValue &element : augmented) {
        const QJsonObject record = element.toObject();
        const bool keep = std::all_of(filters.begin(), filters.end(), [&](const QJsonValue &filter) {
            return automationRecordMatchesFilter(record, filter.toObject(), patterns);
        });
        if (keep)
            kept.append(record);
    }
    return sortedAutomationData(kept, job);
}

QJsonArray selectedAutomationData(const QJsonObject &job)
{
    const QJsonArray data = job.value(QLatin1String("data")).toArray();
    const int first = qMax(jobInt(job, QStringLiteral("recordFirst"), 1), 1);
    const int last = qMin(jobInt(job, QStringLiteral("recordLast"), int(data.size())), int(data.size()));
    QJsonArray result;
    for (int number = first; number <= last; ++number)
        result.append(data.at(number - 1));
    return result;
}

QJsonArray expandedAutomationDataByQuantity(const QJsonArray &records, const QJsonObject &job, QString &error)
{
    const unsigned __int128 quantity = unsigned(qMax(jobInt(job, QStringLiteral("quantity"), 0), 0));
    const QString name = jobText(job, QStringLiteral("quantityField")).trimmed();
    if (name.isEmpty()) {
        const unsigned __int128 labels = quantity * unsigned(records.size());
        if (labels > unsigned(kAutomationLabelLimit)) {
            error = labelLimitMessage(labels);
            return {};
        }
        return records;
    }

    // Every count is read, and the total checked, before one copy is made: a count near the
    // 32-bit limit must fail here rather than exhaust memory.
    std::vector<int> counts;
    counts.reserve(records.size());
    unsigned __int128 copies = 0;
    for (const QJsonValue &element : records) {
        int count = 0;
        const bool ok = copyCount(jsonStringValue(element.toObject(), name), &count);
        if (!ok || count <= 0) {
            error = QStringLiteral("automation job quantityField '%1' must contain positive integers.")
                        .arg(name);
            return {};
        }
        counts.push_back(count);
        copies += unsigned(count);
    }
    if (copies * quantity > unsigned(kAutomationLabelLimit)) {
        error = labelLimitMessage(copies * quantity);
        return {};
    }

    QJsonArray result;
    for (int i = 0; i < records.size(); ++i) {
        QJsonObject copy = records.at(i).toObject();
        for (int k = 0; k < counts[i]; ++k) {
            copy.insert(QLatin1String(kCopyIndexField), k);
            copy.insert(QLatin1String(kCopyNumberField), k + 1);
            result.append(copy);
        }
    }
    return result;
}

QMap<QString, QString> firstAutomationRecordVariables(const QJsonArray &records)
{
    QMap<QString, QString> variables;
    if (records.isEmpty() || !records.first().isObject())
        return variables;
    const QJsonObject record = records.first().toObject();
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        variables.insert(it.key(), valueText(it.value()));
    return variables;
}

QByteArray automationCsv(const QJsonArray &records, QString &error)
{
    QStringList columns;
    QSet<QString> known;
    for (const QJsonValue &element : records) {
        if (!element.isObject()) {
            error = QStringLiteral("automation job data records must be JSON objects.");
            return {};
        }
        const QJsonObject record = element.toObject();
        for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
            if (!known.contains(it.key())) {
                known.insert(it.key());
                columns.append(it.key());
            }
        }
    }
    if (columns.isEmpty()) {
        error = QStringLiteral("automation job data records must contain fields.");
        return {};
    }

    // Header cells are quoted like data: a comma or quote in a field name must not shift columns.
    QString text;
    for (int c = 0; c < columns.size(); ++c) {
        if (c > 0)
            text.append(QLatin1Char(','));
        appendCsvCell(text, columns.at(c));
    }
    text.append(QLatin1Char('\n'));
    for (const QJsonValue &element : records) {
        const QJsonObject record = element.toObject();
        for (int c = 0; c < columns.size(); ++c) {
            if (c > 0)
                text.append(QLatin1Char(','));
            appendCsvCell(text, jsonStringValue(record, columns.at(c)));
        }
        text.append(QLatin1Char('\n'));
    }
    return text.toUtf8();
}

bool writeAutomationCsv(const QJsonArray &records, QTemporaryFile &file, QString &error)
{
    const QByteArray bytes = automationCsv(records, error);
    if (bytes.isEmpty())
        return false;
    if (!file.open()) {
        error = QStringLiteral("could not create automation merge CSV.");
        return false;
    }
    // A short write (a full disk) must not print from a cut-off record list.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        error = QStringLiteral("could not write automation merge CSV.");
        return false;
    }
    return true;
}

} // namespace talv::batch
