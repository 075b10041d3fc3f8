#pragma once

// The record engine of an automation job: augmentation (operator-form values, record number,
// date, serial, conditional and calculated fields), filtering, sorting, the record range and
// the per-record copies. Header-only and Qt Core only: the batch renderer prints from these
// records, and every road that judges a job runs the same stages (AutomationJobVerdict.h), so
// a job is refused at intake for exactly what the renderer would refuse. Every stage copies;
// none changes the job or its input list.

#include "AutomationJobRules.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace talv {
namespace plugins {

// The fields the record engine writes into records, besides those the job names.
constexpr const char *kAutomationRecordIndexField = "talvRecordIndex";
constexpr const char *kAutomationRecordNumberField = "talvRecordNumber";
constexpr const char *kAutomationDateField = "talvDate";
constexpr const char *kAutomationDateTimeField = "talvDateTime";
constexpr const char *kAutomationCopyIndexField = "talvCopyIndex";
constexpr const char *kAutomationCopyNumberField = "talvCopyNumber";

// Widest zero-padded serial a job may ask for: each record would carry that many characters.
constexpr int automationJobMaxPadWidth = 256;

// Most characters that a job's own rules may write into its records, all records together:
// operator-form values, serials with their prefix and suffix, conditional and calculated
// values. Templates that feed on each other grow without end; such a job fails instead of
// exhausting memory.
constexpr qsizetype automationJobFieldTextLimit = qsizetype(32) * 1024 * 1024;

// Most labels one job may print: its selected records, each as often as its quantity field
// says, times "quantity". Far above any short run (5000 labels is the shop's short-run
// target, which asks before queueing but refuses nothing); the bound only keeps a count near
// 2^31 from exhausting memory, since every copy of a record becomes a merge record.
constexpr qint64 automationJobMaxLabels = 100000;

namespace detail {

// "{name}": one or more characters other than braces between a pair of braces.
inline const QRegularExpression &automationFieldPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\{([^{}]+)\\}"));
    return pattern;
}

inline QString automationRecordText(const QJsonObject &object, const QString &key)
{
    return automationJobStringValue(object.value(key));
}

inline qint64 automationJobInteger(const QJsonObject &object, const char *key, qint64 defaultValue)
{
    qint64 number = 0;
    return automationJobExactInteger(object.value(QLatin1String(key)), &number) ? number : defaultValue;
}

inline QString paddedAutomationSerial(qint64 number, int padWidth)
{
    QString text = QString::number(number);
    if (text.size() < padWidth)
        text.prepend(QString(padWidth - text.size(), QLatin1Char('0')));
    return text;
}

// Decimal text of a count that may not fit 64 bits (copies times quantity).
inline QString automationCountText(unsigned __int128 count)
{
    QString digits;
    do {
        digits.prepend(QLatin1Char(char('0' + int(count % 10))));
        count /= 10;
    } while (count != 0);
    return digits;
}

// The template filled from the record, as calculatedTemplateValue gives it; false, with result
// unfinished, as soon as the text would grow past maxLength. The size is checked before each
// replacement, so a template that multiplies itself never allocates more than that.
inline bool fillAutomationTemplate(
    const QString &templateText, const QJsonObject &record, qsizetype maxLength, QString &result)
{
    result = templateText;
    if (result.size() > maxLength)
        return false;
    QRegularExpressionMatchIterator it = automationFieldPattern().globalMatch(templateText);
    // Each placeholder replaces all its occurrences in the text as it stands, so text inserted
    // by an earlier placeholder takes part in later replacements.
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString placeholder = match.captured(0);
        const QString value = automationRecordText(record, match.captured(1));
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
inline qsizetype automationValueCost(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).size();
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).size();
    return automationJobStringValue(value).size();
}

// A per-record copy count: a whole number in the 32-bit range, however the data writes it (3,
// 3.0 as the job's file writes it). False for anything else.
inline bool automationCopyCount(const QString &text, int *count)
{
    bool ok = false;
    *count = text.toInt(&ok, 10);
    if (ok)
        return true;
    const QString key = automationJobNumberKey(text); // "<digits>e<scale>"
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

} // namespace detail

// A copy count written as text, read as the renderer reads a record's quantityField: every road
// that takes copies from text (the CSV watch's "_quantity") reads them so. False for no count.
inline bool automationJobCopyCount(const QString &text, int *count)
{
    return detail::automationCopyCount(text, count);
}

// The refusal of a job past automationJobMaxLabels; `labels` is the count as decimal text.
inline QString automationJobLabelBoundMessage(const QString &labels)
{
    return QStringLiteral("automation job expands to %1 labels, more than the %2 one job may print; split "
                          "the run into smaller jobs.")
        .arg(labels)
        .arg(automationJobMaxLabels);
}

// One condition ("field", "op", "value") on one record. A "regex" pattern is compiled through
// patterns, so a job's pattern compiles once however many records it is tested on.
inline bool automationRecordMatchesFilter(
    const QJsonObject &record, const QJsonObject &condition, AutomationJobPatternCache &patterns)
{
    const QString field = automationJobTextValue(condition.value(QLatin1String("field")));
    const QString actual = detail::automationRecordText(record, field);
    const QString expected = automationJobStringValue(condition.value(QLatin1String("value")));
    const QJsonValue opValue = condition.value(QLatin1String("op"));
    const QString op = opValue.isString() ? opValue.toString() : QStringLiteral("equals");

    // Two numbers are compared by value; their texts alone would not tell 7 from 7.0.
    if (op == QLatin1String("equals") || op == QLatin1String("notEquals")) {
        const bool equal = automationJobValuesEqual(record.value(field), condition.value(QLatin1String("value")));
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

// templateText with every {name} replaced by the record's field as text.
inline QString calculatedTemplateValue(const QString &templateText, const QJsonObject &record)
{
    QString result;
    detail::fillAutomationTemplate(templateText, record, std::numeric_limits<qsizetype>::max(), result);
    return result;
}

// One augmented record per element of "data", in order. When the values the job writes would
// pass automationJobFieldTextLimit, an empty list and the message in error.
inline QJsonArray augmentedAutomationData(
    const QJsonObject &job, AutomationJobPatternCache &patterns, QString &error)
{
    // One reading of the clock for the whole job, so every record carries the same date.
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString dateTime = now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));

    const QJsonObject serial = job.value(QLatin1String("serial")).toObject();
    const QString serialField = automationJobTextValue(serial.value(QLatin1String("field")));
    const qint64 serialStart = detail::automationJobInteger(serial, "start", 1);
    const qint64 serialStep = detail::automationJobInteger(serial, "step", 1);
    const int serialPad = automationJobIntValue(serial.value(QLatin1String("padWidth")), 0);
    const QString serialPrefix = automationJobTextValue(serial.value(QLatin1String("prefix")));
    const QString serialSuffix = automationJobTextValue(serial.value(QLatin1String("suffix")));

    // The value given in "values" wins, even an empty one; else the field's default.
    QList<QPair<QString, QJsonValue>> runtimeValues;
    const QJsonObject form = job.value(QLatin1String("operatorForm")).toObject();
    const QJsonObject formValues = form.value(QLatin1String("values")).toObject();
    const QJsonArray formFields = form.value(QLatin1String("fields")).toArray();
    for (const QJsonValue &element : formFields) {
        const QJsonObject field = element.toObject();
        const QString name = automationJobTextValue(field.value(QLatin1String("name"))).trimmed();
        if (name.isEmpty())
            continue;
        if (formValues.contains(name))
            runtimeValues.append({ name, formValues.value(name) });
        else if (field.contains(QLatin1String("default")))
            runtimeValues.append({ name, field.value(QLatin1String("default")) });
    }
    qsizetype runtimeCost = 0;
    for (const auto &runtime : runtimeValues)
        runtimeCost += detail::automationValueCost(runtime.second);

    const QJsonArray rules = job.value(QLatin1String("conditional")).toArray();
    const QJsonObject calculated = job.value(QLatin1String("calculated")).toObject();
    const QJsonArray data = job.value(QLatin1String("data")).toArray();

    // What the job's rules may still write, over all records.
    qsizetype budget = automationJobFieldTextLimit;
    const auto spend = [&budget](qsizetype size) {
        budget -= size;
        return budget >= 0;
    };
    const auto fail = [&error] {
        error = QStringLiteral("automation job field values written by its rules exceed %1 characters.")
                    .arg(automationJobFieldTextLimit);
        return QJsonArray();
    };
    // A filled template written under key: what it adds beyond the text it replaces counts.
    QString filled;
    const auto write = [&](QJsonObject &record, const QString &key, const QString &templateText) {
        const QJsonValue previous = record.value(key);
        const qsizetype freed = previous.isString() ? previous.toString().size() : 0;
        if (!detail::fillAutomationTemplate(templateText, record, budget + freed, filled)
            || !spend(filled.size() - freed))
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
        record.insert(QLatin1String(kAutomationRecordIndexField), i);
        record.insert(QLatin1String(kAutomationRecordNumberField), i + 1);
        record.insert(QLatin1String(kAutomationDateField), date);
        record.insert(QLatin1String(kAutomationDateTimeField), dateTime);
        if (!serialField.isEmpty()) {
            // The job's checks keep every serial of its records from 0 to the 64-bit limit.
            const QString serialText = serialPrefix
                + detail::paddedAutomationSerial(serialStart + serialStep * qint64(i), serialPad) + serialSuffix;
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
                if (!write(record, it.key(), automationJobStringValue(it.value())))
                    return fail();
            }
        }

        for (auto it = calculated.constBegin(); it != calculated.constEnd(); ++it) {
            if (!write(record, it.key(), automationJobStringValue(it.value())))
                return fail();
        }

        result.append(record);
    }
    return result;
}

// Stable sort by the job's "sort" keys in the current locale's collation.
inline QJsonArray sortedAutomationData(const QJsonArray &records, const QJsonObject &job)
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
        keys.push_back({ automationJobTextValue(key.value(QLatin1String("field"))),
            direction.isString() && direction.toString().toLower() == QLatin1String("desc") });
    }

    // The texts are read once per record and key, not once per comparison.
    const int count = int(records.size());
    std::vector<QStringList> texts(count);
    for (int i = 0; i < count; ++i) {
        const QJsonObject record = records.at(i).toObject();
        for (const Key &key : keys)
            texts[i].append(detail::automationRecordText(record, key.field));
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

// Augmented, filtered and sorted records; empty with error set when augmentation fails.
inline QJsonArray preparedAutomationData(
    const QJsonObject &job, AutomationJobPatternCache &patterns, QString &error)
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

// Elements "recordFirst" to "recordLast" (counted from 1, inclusive) of job["data"].
inline QJsonArray selectedAutomationData(const QJsonObject &job)
{
    const QJsonArray data = job.value(QLatin1String("data")).toArray();
    const int first = qMax(automationJobIntValue(job.value(QLatin1String("recordFirst")), 1), 1);
    const int last = qMin(
        automationJobIntValue(job.value(QLatin1String("recordLast")), int(data.size())), int(data.size()));
    QJsonArray result;
    for (int number = first; number <= last; ++number)
        result.append(data.at(number - 1));
    return result;
}

// The copies of each record (its "quantityField" count; 1 each when the job names no such
// field) and the labels they make with "quantity". False, with the message in error, on a
// count that is not a positive whole number or when the labels pass automationJobMaxLabels;
// nothing is copied, so a count near 2^31 costs no memory. counts may be null.
inline bool automationJobCopyCounts(
    const QJsonArray &records, const QJsonObject &job, std::vector<int> *counts, qint64 *labels, QString &error)
{
    const unsigned __int128 quantity
        = unsigned(qMax(automationJobIntValue(job.value(QLatin1String("quantity")), 0), 0));
    const QString name = automationJobTextValue(job.value(QLatin1String("quantityField"))).trimmed();
    unsigned __int128 copies = 0;
    if (counts)
        counts->clear();
    if (name.isEmpty()) {
        copies = unsigned(records.size());
    } else {
        if (counts)
            counts->reserve(records.size());
        for (const QJsonValue &element : records) {
            int count = 0;
            const bool ok = detail::automationCopyCount(detail::automationRecordText(element.toObject(), name), &count);
            if (!ok || count <= 0) {
                error = QStringLiteral("automation job quantityField '%1' must contain positive integers.")
                            .arg(name);
                return false;
            }
            if (counts)
                counts->push_back(count);
            copies += unsigned(count);
        }
    }
    const unsigned __int128 total = copies * quantity;
    if (total > unsigned(automationJobMaxLabels)) {
        error = automationJobLabelBoundMessage(detail::automationCountText(total));
        return false;
    }
    if (labels)
        *labels = qint64(total);
    return true;
}

// Each record repeated by its "quantityField" count, copies numbered in "talvCopyIndex" and
// "talvCopyNumber"; the list unchanged when the job names no such field. On a bad count, or
// past automationJobMaxLabels, an empty list and the message in error; the bound is checked
// before any copy is made.
inline QJsonArray expandedAutomationDataByQuantity(
    const QJsonArray &records, const QJsonObject &job, QString &error)
{
    std::vector<int> counts;
    if (!automationJobCopyCounts(records, job, &counts, nullptr, error))
        return {};
    if (counts.empty())
        return records;

    QJsonArray result;
    for (int i = 0; i < records.size(); ++i) {
        QJsonObject copy = records.at(i).toObject();
        for (int k = 0; k < counts[std::size_t(i)]; ++k) {
            copy.insert(QLatin1String(kAutomationCopyIndexField), k);
            copy.insert(QLatin1String(kAutomationCopyNumberField), k + 1);
            result.append(copy);
        }
    }
    return result;
}

} // namespace plugins
} // namespace talv
