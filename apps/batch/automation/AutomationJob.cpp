#include "automation/AutomationJob.h"

#include <talv/plugins/AutomationJobRules.h>
#include <talv/plugins/DataValueText.h>
#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace talv::batch {

const char *const kRecordIndexField = "talvRecordIndex";
const char *const kRecordNumberField = "talvRecordNumber";
const char *const kDateField = "talvDate";
const char *const kDateTimeField = "talvDateTime";
const char *const kCopyIndexField = "talvCopyIndex";
const char *const kCopyNumberField = "talvCopyNumber";

namespace {

bool fail(QString &error, const QString &message)
{
    error = message;
    return false;
}

// The shared checks word their messages for a sentence start ("Automation job ..."); this
// program's messages are all lower case.
QString batchMessage(const QStringList &errors)
{
    QString message = errors.isEmpty() ? QStringLiteral("automation job is invalid.") : errors.first();
    if (message.startsWith(QLatin1String("Automation job")))
        message[0] = QLatin1Char('a');
    return message;
}

// The job's records as the JSON data-source reads the same values: a number keeps the text the
// job writes it with (19.90, 1e21, 4006381.0 print so), and a nested array or object becomes
// its compact JSON text. A number whose text is already the one it would print (7, 2.5) stays
// a number. QJsonDocument has accepted bytes, so the walk finds the same records.
void keepWrittenDataValues(const QByteArray &bytes, QJsonObject &job)
{
    using talv::plugins::JsonNode;
    const JsonNode top = talv::plugins::JsonReader(bytes).value();
    const JsonNode *data = nullptr;
    for (const auto &member : top.members) {
        if (JsonNode::decodeString(member.first) == QLatin1String("data"))
            data = &member.second; // a repeated key: the last one counts, as in QJsonDocument
    }
    if (!data || data->kind != JsonNode::Array)
        return;
    QJsonArray records = job.value(QLatin1String("data")).toArray();
    if (records.size() != data->items.size())
        return;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const JsonNode &written = data->items.at(i);
        if (written.kind != JsonNode::Object || !records.at(i).isObject())
            continue;
        QJsonObject record = records.at(i).toObject();
        bool changed = false;
        QSet<QString> seen; // a repeated key: the last one counts, as in QJsonDocument
        for (auto it = written.members.crbegin(); it != written.members.crend(); ++it) {
            const QString key = JsonNode::decodeString(it->first);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const JsonNode &value = it->second;
            const bool nested = value.kind == JsonNode::Array || value.kind == JsonNode::Object;
            if (!nested && !value.isNumber())
                continue;
            const QString text = value.fieldValue().toString();
            if (!nested && talv::plugins::automationJobStringValue(record.value(key)) == text)
                continue;
            record.insert(key, text);
            changed = true;
        }
        if (changed)
            records.replace(i, record);
    }
    job.insert(QLatin1String("data"), records);
}

} // namespace

int jobInt(const QJsonObject &object, const QString &key, int defaultValue)
{
    return talv::plugins::automationJobIntValue(object.value(key), defaultValue);
}

QString jobText(const QJsonObject &object, const QString &key)
{
    return talv::plugins::automationJobTextValue(object.value(key));
}

qint64 jobInteger(const QJsonObject &object, const QString &key, qint64 defaultValue)
{
    qint64 number = 0;
    return talv::plugins::automationJobExactInteger(object.value(key), &number) ? number : defaultValue;
}

int jobArraySize(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isArray() ? int(value.toArray().size()) : 0;
}

QString jsonStringValue(const QJsonObject &object, const QString &key)
{
    return talv::plugins::automationJobStringValue(object.value(key));
}

bool loadAutomationJob(
    const QString &path, QJsonObject &job, QString &error, AutomationJobPatternCache &patterns)
{
    // Jobs come from hot folders and other programs: a FIFO or a file of gigabytes is refused.
    QByteArray bytes;
    QString reason;
    if (!talv::plugins::readRegularFile(path, kAutomationJobFileLimit, &bytes, &reason))
        return fail(error,
            QFileInfo::exists(path) ? QStringLiteral("could not read automation job file (%1).").arg(reason)
                                    : QStringLiteral("could not read automation job file."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(error, QStringLiteral("automation job JSON is invalid."));
    job = document.object();
    const QString unkept = talv::plugins::automationJobUnkeptNumber(bytes);
    if (!unkept.isEmpty())
        return fail(error,
            QStringLiteral("automation job number %1 does not fit 64 bits; write it as a string.").arg(unkept));
    if (!validateAutomationJob(job, error, patterns))
        return false;
    keepWrittenDataValues(bytes, job);
    return true;
}

bool loadAutomationJob(const QString &path, QJsonObject &job, QString &error)
{
    AutomationJobPatternCache patterns;
    return loadAutomationJob(path, job, error, patterns);
}

bool validateAutomationJob(const QJsonObject &job, QString &error, AutomationJobPatternCache &patterns)
{
    const QString format = jobText(job, QStringLiteral("format"));
    if (format != QLatin1String("TALV_AUTOMATION_JOB"))
        return fail(error, QStringLiteral("unsupported automation job format '%1'.").arg(format));
    if (jobText(job, QStringLiteral("template")).isEmpty())
        return fail(error, QStringLiteral("automation job template is required."));
    if (jobInt(job, QStringLiteral("quantity"), 0) < 1)
        return fail(error, QStringLiteral("automation job quantity must be greater than zero."));
    const int recordCount = jobArraySize(job, QStringLiteral("data"));
    if (recordCount == 0)
        return fail(error, QStringLiteral("automation job data array is required."));

    QStringList numberErrors;
    if (!talv::plugins::validateAutomationJobNumbers(job, numberErrors))
        return fail(error, batchMessage(numberErrors));

    const int first = jobInt(job, QStringLiteral("recordFirst"), 1);
    const int last = jobInt(job, QStringLiteral("recordLast"), recordCount);
    if (first < 1)
        return fail(error, QStringLiteral("automation job recordFirst must be at least 1."));
    if (last < first)
        return fail(
            error, QStringLiteral("automation job recordLast must be greater than or equal to recordFirst."));
    if (last > recordCount)
        return fail(error, QStringLiteral("automation job recordLast exceeds data record count."));

    if (job.contains(QLatin1String("serial"))) {
        const QJsonValue serialValue = job.value(QLatin1String("serial"));
        if (!serialValue.isObject())
            return fail(error, QStringLiteral("automation job serial must be an object."));
        const QJsonObject serial = serialValue.toObject();
        // Not trimmed: a blank is a usable field name.
        if (jobText(serial, QStringLiteral("field")).isEmpty())
            return fail(error, QStringLiteral("automation job serial.field is required."));
        if (jobInt(serial, QStringLiteral("step"), 1) == 0)
            return fail(error, QStringLiteral("automation job serial.step cannot be zero."));
        const int padWidth = jobInt(serial, QStringLiteral("padWidth"), 0);
        if (padWidth < 0)
            return fail(error, QStringLiteral("automation job serial.padWidth cannot be negative."));
        // Each record would carry that many characters: no label holds such a serial.
        if (padWidth > kAutomationMaxPadWidth)
            return fail(error,
                QStringLiteral("automation job serial.padWidth cannot exceed %1.")
                    .arg(kAutomationMaxPadWidth));
    }

    if (job.contains(QLatin1String("calculated"))) {
        const QJsonValue calculatedValue = job.value(QLatin1String("calculated"));
        if (!calculatedValue.isObject())
            return fail(error, QStringLiteral("automation job calculated must be an object."));
        const QJsonObject calculated = calculatedValue.toObject();
        if (calculated.isEmpty())
            return fail(error, QStringLiteral("automation job calculated must contain fields."));
        for (auto it = calculated.constBegin(); it != calculated.constEnd(); ++it) {
            if (it.key().trimmed().isEmpty() || !it.value().isString())
                return fail(error,
                    QStringLiteral("automation job calculated fields must use non-empty string templates."));
        }
    }

    if (job.contains(QLatin1String("quantityField"))
        && jobText(job, QStringLiteral("quantityField")).trimmed().isEmpty())
        return fail(error, QStringLiteral("automation job quantityField must be a non-empty field name."));

    return validateOperatorForm(job, error, patterns) && validateDataRules(job, error, patterns);
}

bool validateOperatorForm(const QJsonObject &job, QString &error, AutomationJobPatternCache &patterns)
{
    QStringList errors;
    if (talv::plugins::validateAutomationJobOperatorForm(job, errors, patterns))
        return true;
    return fail(error, batchMessage(errors));
}

bool validateDataRules(const QJsonObject &job, QString &error, AutomationJobPatternCache &patterns)
{
    QStringList errors;
    if (talv::plugins::validateAutomationJobDataRules(job, errors, patterns))
        return true;
    return fail(error, batchMessage(errors));
}

bool validateSelectedAutomationData(const QJsonObject &job, const QJsonArray &prepared, QString &error)
{
    const int count = int(prepared.size());
    const int first = jobInt(job, QStringLiteral("recordFirst"), 1);
    const int last = jobInt(job, QStringLiteral("recordLast"), count);
    if (count == 0)
        return fail(error, QStringLiteral("automation job filters matched no data records."));
    if (count < last)
        return fail(error, QStringLiteral("automation job recordLast exceeds filtered data record count."));
    if (count < first)
        return fail(error, QStringLiteral("automation job recordFirst exceeds filtered data record count."));
    return true;
}

QJsonArray operatorFormFields(const QJsonObject &job)
{
    return job.value(QLatin1String("operatorForm")).toObject().value(QLatin1String("fields")).toArray();
}

QStringList operatorRuntimeFieldNames(const QJsonObject &job)
{
    return talv::plugins::automationJobRuntimeFieldNames(job);
}

QStringList automationGeneratedFieldNames(const QJsonObject &job)
{
    QStringList names;
    const auto add = [&names](const QString &name) {
        if (!names.contains(name))
            names.append(name);
    };
    for (const char *field : { kRecordIndexField, kRecordNumberField, kDateField, kDateTimeField })
        add(QLatin1String(field));

    const QString serialField
        = jobText(job.value(QLatin1String("serial")).toObject(), QStringLiteral("field"));
    if (!serialField.isEmpty())
        add(serialField);

    const QJsonObject calculated = job.value(QLatin1String("calculated")).toObject();
    for (auto it = calculated.constBegin(); it != calculated.constEnd(); ++it)
        add(it.key());

    const QJsonArray rules = job.value(QLatin1String("conditional")).toArray();
    for (const QJsonValue &rule : rules) {
        const QJsonObject set = rule.toObject().value(QLatin1String("set")).toObject();
        for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
            if (!it.key().trimmed().isEmpty())
                add(it.key());
        }
    }

    // Listed even when a record already holds such a field: the copies always get them.
    if (!jobText(job, QStringLiteral("quantityField")).trimmed().isEmpty()) {
        names.append(QLatin1String(kCopyIndexField));
        names.append(QLatin1String(kCopyNumberField));
    }

    const QStringList runtime = operatorRuntimeFieldNames(job);
    for (const QString &name : runtime)
        add(name);
    return names;
}

} // namespace talv::batch
