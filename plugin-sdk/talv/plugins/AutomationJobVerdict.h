#pragma once

// The one verdict on an automation job (format "TALV_AUTOMATION_JOB"): the checks the batch
// renderer runs before it renders, and the record stages it prints from, without rendering.
// Every road that decides whether a job is acceptable calls judgeAutomationJob() and answers
// with its message: the renderer itself, the label server's validate and submit routes and
// its workers, the intake plug-ins, the CSV watch and the designer's Queue Render Job. The
// job's schema (automationJobSchemaFields()) is the table these checks read their defaults
// and number ranges from, so what the server advertises is what every road applies.
// Header-only and Qt Core only.

#include "AutomationJobRecords.h"
#include "AutomationJobRules.h"
#include "DataValueText.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

namespace talv {
namespace plugins {

// One key of the job record, as the schema describes it and the verdict applies it.
struct AutomationJobSchemaField
{
    const char *name; // "serial.padWidth" for a key of an object member
    const char *type;
    bool required;
    // The default as JSON text, or null for none. A filled default is written into the job
    // when the key is absent (when it is not a non-empty text, for a text); any other default
    // is what the renderer reads for an absent key.
    const char *defaultJson;
    bool filled;
    // A whole number from minimum to maximum, when ranged.
    bool ranged;
    qint64 minimum;
    qint64 maximum;
    const char *description;
};

inline const std::vector<AutomationJobSchemaField> &automationJobSchemaFields()
{
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    constexpr qint64 longMax = std::numeric_limits<qint64>::max();
    static const std::vector<AutomationJobSchemaField> fields {
        { "format", "string", false, "\"TALV_AUTOMATION_JOB\"", true, false, 0, 0,
            "Record kind; filled in when it is not a text. A hot-folder or intake file must carry it: "
            "those folders tell their file kinds apart by it." },
        { "schemaVersion", "string", false, "\"1.0\"", true, false, 0, 0,
            "Record version; filled in when it is not a text." },
        { "jobId", "string", false, nullptr, false, false, 0, 0,
            "Job id; the server generates one when omitted and stores it made safe for a file name." },
        { "fileName", "string", false, nullptr, false, false, 0, 0,
            "Queue file name on the server: its last path part, made safe; generated from jobId when omitted." },
        { "template", "string", true, nullptr, false, false, 0, 0,
            "Label project to render; it must exist. A relative path lies beside the job file (on the "
            "server: in automation/processing)." },
        { "printer", "string|object", true, nullptr, false, false, 0, 0,
            "Printer name, or an object whose model (else id) names it; not blank." },
        { "quantity", "integer", false, "1", true, true, 1, intMax, "Copies of each selected record." },
        { "data", "array<object>", false, "[{}]", true, false, 0, 0,
            "Variable data records, each a JSON object; not empty when given." },
        { "recordFirst", "integer", false, "1", false, true, 1, intMax,
            "First record to print, counted among the records left after filters and sort." },
        { "recordLast", "integer", false, nullptr, false, true, 1, intMax,
            "Last record to print, at least recordFirst; defaults to the number of records left after "
            "filters and sort." },
        { "serial", "object", false, nullptr, false, false, 0, 0,
            "Serial numbering written into each record; needs serial.field." },
        { "serial.field", "string", false, nullptr, false, false, 0, 0,
            "Field that receives the serial; required when serial is given." },
        { "serial.start", "integer", false, "1", false, true, 0, longMax, "Serial of the first record." },
        { "serial.step", "integer", false, "1", false, true, -longMax, longMax,
            "Step from record to record; not 0. Every serial must stay from 0 to 9223372036854775807." },
        { "serial.padWidth", "integer", false, "0", false, true, 0, automationJobMaxPadWidth,
            "Zero-padded width of the serial number." },
        { "serial.prefix", "string", false, "\"\"", false, false, 0, 0, "Text before the serial number." },
        { "serial.suffix", "string", false, "\"\"", false, false, 0, 0, "Text after the serial number." },
        { "calculated", "object", false, nullptr, false, false, 0, 0,
            "Field name to a text template naming fields in braces; at least one field." },
        { "quantityField", "string", false, nullptr, false, false, 0, 0,
            "Field holding each record's number of copies, a whole number of at least 1." },
        { "operatorForm", "object", false, nullptr, false, false, 0, 0,
            "Runtime operator form with fields, required values, defaults, options, pattern and min/max "
            "length validation." },
        { "filters", "array<object>", false, nullptr, false, false, 0, 0,
            "Record filters: field, op (equals, notEquals, contains, startsWith, endsWith, regex, nonEmpty, "
            "empty) and value." },
        { "sort", "array<object>", false, nullptr, false, false, 0, 0,
            "Sort keys: field and direction (asc or desc)." },
        { "conditional", "array<object>", false, nullptr, false, false, 0, 0,
            "Rules whose when conditions set fields of matching records." },
        { "rip", "object", false, nullptr, false, false, 0, 0, "RIP settings: whiteMode and screening." },
        { "outputRoute", "string", false, "\"talv-rip\"", true, false, 0, 0,
            "Output route; filled in when it is not a text." },
    };
    return fields;
}

inline const AutomationJobSchemaField &automationJobSchemaField(const char *name)
{
    for (const AutomationJobSchemaField &field : automationJobSchemaFields()) {
        if (qstrcmp(field.name, name) == 0)
            return field;
    }
    qFatal("automation job schema has no field %s", name);
}

// The defaults that are written into the job, keyed by field name.
inline QJsonObject automationJobFilledDefaults()
{
    QJsonObject defaults;
    for (const AutomationJobSchemaField &field : automationJobSchemaFields()) {
        if (!field.filled)
            continue;
        const QByteArray json = QByteArray("[") + field.defaultJson + "]";
        defaults.insert(QLatin1String(field.name), QJsonDocument::fromJson(json).array().first());
    }
    return defaults;
}

// The job with its filled defaults.
inline QJsonObject automationJobWithDefaults(const QJsonObject &job)
{
    QJsonObject completed = job;
    const QJsonObject defaults = automationJobFilledDefaults();
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        const QJsonValue present = job.value(it.key());
        const bool missing = it.value().isString() ? automationJobTextValue(present).isEmpty() : present.isUndefined();
        if (missing)
            completed.insert(it.key(), it.value());
    }
    return completed;
}

// The job's printer: a string names it; an object names it by its "model", or by its "id" when
// the model is empty; anything else names none (empty text).
inline QString automationJobPrinterName(const QJsonObject &job)
{
    const QJsonValue printer = job.value(QLatin1String("printer"));
    if (printer.isString())
        return printer.toString();
    if (printer.isObject()) {
        const QJsonObject object = printer.toObject();
        const QString model = automationJobTextValue(object.value(QLatin1String("model")));
        return model.isEmpty() ? automationJobTextValue(object.value(QLatin1String("id"))) : model;
    }
    return QString();
}

// Where the renderer looks for the job's "template": an absolute path as it is, a relative one
// beside the job file (the folder part of jobPath as given, so itself relative to the current
// folder when jobPath is).
inline QString automationJobTemplatePath(const QString &jobPath, const QString &templatePath)
{
    if (QDir::isAbsolutePath(templatePath))
        return templatePath;
    const QString folder = QFileInfo(jobPath).path();
    if (folder == QLatin1String("."))
        return templatePath;
    return folder + QLatin1Char('/') + templatePath;
}

// The refusal of a job whose JSON text holds a whole number that does not fit 64 bits (it would
// print as some other number); empty when there is none.
inline QString automationJobUnkeptNumberMessage(const QByteArray &json)
{
    const QString unkept = automationJobUnkeptNumber(json);
    if (unkept.isEmpty())
        return QString();
    return QStringLiteral("automation job number %1 does not fit 64 bits; write it as a string.").arg(unkept);
}

// The job's records as the renderer reads them from the job's text: a number keeps the text the
// text writes it with (19.90, 1e21, 4006381.0 print so), and a nested array or object becomes
// its compact JSON text, as the JSON data source reads the same values. A number whose text is
// already the one it would print (7, 2.5) stays a number. `member` names the top-level member
// of the text that holds the job (an envelope's "body"); empty when the text is the job.
inline void automationJobKeepWrittenValues(const QByteArray &text, QJsonObject &job, const QString &member = QString())
{
    const auto find = [](const JsonNode &object, const QString &name) -> const JsonNode * {
        const JsonNode *found = nullptr;
        for (const auto &entry : object.members) {
            if (JsonNode::decodeString(entry.first) == name)
                found = &entry.second; // a repeated key: the last one counts, as in QJsonDocument
        }
        return found;
    };
    const JsonNode top = JsonReader(text).value();
    const JsonNode *holder = member.isEmpty() ? &top : find(top, member);
    const JsonNode *data = holder && holder->kind == JsonNode::Object ? find(*holder, QStringLiteral("data")) : nullptr;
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
            const QString shown = value.fieldValue().toString();
            if (!nested && automationJobStringValue(record.value(key)) == shown)
                continue;
            record.insert(key, shown);
            changed = true;
        }
        if (changed)
            records.replace(i, record);
    }
    job.insert(QLatin1String("data"), records);
}

// The refusal of records that hold none of the merge fields the template's objects read: every
// field would print empty, and a barcode would have no data. The fields the record engine
// writes into every record (record number, date, copy number) are no data of the job and do
// not count. Empty when no other field is left or a record holds one of them.
inline QString automationJobTemplateFieldsRefusal(const QJsonArray &records, const QStringList &templateFields)
{
    static const QSet<QString> engineFields { QLatin1String(kAutomationRecordIndexField),
        QLatin1String(kAutomationRecordNumberField), QLatin1String(kAutomationDateField),
        QLatin1String(kAutomationDateTimeField), QLatin1String(kAutomationCopyIndexField),
        QLatin1String(kAutomationCopyNumberField) };
    QStringList fields;
    for (const QString &field : templateFields) {
        if (!engineFields.contains(field))
            fields.append(field);
    }
    if (fields.isEmpty())
        return QString();
    for (const QJsonValue &record : records) {
        const QJsonObject object = record.toObject();
        for (const QString &field : fields) {
            if (object.contains(field))
                return QString();
        }
    }
    constexpr int shown = 8;
    QStringList names = fields.mid(0, shown);
    if (fields.size() > shown)
        names.append(QStringLiteral("..."));
    return QStringLiteral("automation job records hold none of the template's merge fields (%1); give their "
                          "values in \"data\".")
        .arg(names.join(QStringLiteral(", ")));
}

// What the caller knows about the job beyond its record.
struct AutomationJobVerdictOptions
{
    // The job file the renderer reads (or will read) the job from: a relative "template" lies
    // beside it.
    QString jobPath;
    // Whether the template must exist as a readable regular file. Only the renderer's preview,
    // which reads no template, leaves it out.
    bool checkTemplate = true;
    // Whether the job must name a printer. Every road that hands the job on to a printer does;
    // the renderer writing only a PDF (no spool) needs none.
    bool requirePrinter = true;
    // The merge fields the template's objects read (labelMergeFields), when the caller has
    // read it (the renderer after loading, the designer from the open label); empty when
    // unknown.
    QStringList templateFields;
    // The JSON text the job was read from, when the caller has it: a whole number in it that
    // does not fit 64 bits is refused, and the records keep their numbers as written, as the
    // renderer reads them. textMember names the member of the text that holds the job (an
    // envelope's "body"); empty when the text is the job itself.
    QByteArray text;
    QString textMember;
};

struct AutomationJobVerdict
{
    bool accepted = false;
    // The refusal, worded as the renderer words it; empty when accepted.
    QString message;
    // The job key the refusal concerns ("quantity", "serial.padWidth"); empty when none is.
    QString field;
    // The job with its filled defaults.
    QJsonObject job;
    // The records as the renderer prints them: augmented, filtered and sorted; and the range
    // from recordFirst to recordLast of those.
    QJsonArray prepared;
    QJsonArray selected;
    // Labels the job prints: the selected records' copies times "quantity".
    qint64 labelCount = 0;
    // The template as the renderer resolves it.
    QString templatePath;
};

namespace detail {

// The verdict's messages are the renderer's: all lower case ("automation job ...").
inline QString automationVerdictMessage(const QStringList &errors)
{
    QString message = errors.isEmpty() ? QStringLiteral("automation job is invalid.") : errors.first();
    if (message.startsWith(QLatin1String("Automation job")))
        message[0] = QLatin1Char('a');
    return message;
}

// A JSON number holding a whole number within [lowest, highest] (the type's range).
enum class AutomationJobNumber { Absent, Whole, Invalid };

inline AutomationJobNumber readAutomationJobNumber(
    const QJsonObject &object, const char *key, qint64 lowest, qint64 highest, qint64 *number)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return AutomationJobNumber::Absent;
    return automationJobExactInteger(value, number) && *number >= lowest && *number <= highest
        ? AutomationJobNumber::Whole
        : AutomationJobNumber::Invalid;
}

inline QString automationJobRangeMessage(const char *name, const QJsonValue &value)
{
    const AutomationJobSchemaField &field = automationJobSchemaField(name);
    return QStringLiteral("automation job %1 must be a whole number from %2 to %3, not %4.")
        .arg(QLatin1String(name))
        .arg(field.minimum)
        .arg(field.maximum)
        .arg(automationJobShownValue(value));
}

// The operator form and data-rule sections whose first word names the key.
inline QString automationJobRuleField(const QString &message)
{
    static const char *const sections[] = { "operatorForm", "filter", "sort", "conditional" };
    static const char *const fields[] = { "operatorForm", "filters", "sort", "conditional" };
    for (int i = 0; i < 4; ++i) {
        if (message.startsWith(QLatin1String("automation job ") + QLatin1String(sections[i])))
            return QLatin1String(fields[i]);
    }
    return QString();
}

} // namespace detail

// The verdict on one job record. Stops at the first fault, in the renderer's order: the
// record's keys, the records it prepares and selects, the copies and labels they make, then the
// template. On acceptance the verdict carries the prepared and selected records the renderer
// prints. Patterns of the job are compiled into patterns, once each, for the caller to reuse.
inline AutomationJobVerdict judgeAutomationJob(
    const QJsonObject &record, const AutomationJobVerdictOptions &options, AutomationJobPatternCache &patterns)
{
    using detail::AutomationJobNumber;
    using detail::automationJobRangeMessage;
    using detail::readAutomationJobNumber;
    constexpr qint64 intMin = std::numeric_limits<int>::min();
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    constexpr qint64 longMax = std::numeric_limits<qint64>::max();

    AutomationJobVerdict verdict;
    verdict.job = automationJobWithDefaults(record);
    const QJsonObject &job = verdict.job;
    const auto refuse = [&verdict](const QString &message, const char *field) {
        verdict.message = message;
        verdict.field = QLatin1String(field);
        return verdict;
    };
    if (!options.text.isEmpty()) {
        const QString unkept = automationJobUnkeptNumberMessage(options.text);
        if (!unkept.isEmpty())
            return refuse(unkept, "");
        automationJobKeepWrittenValues(options.text, verdict.job, options.textMember);
    }

    const QString format = automationJobTextValue(job.value(QLatin1String("format")));
    if (format != QLatin1String("TALV_AUTOMATION_JOB"))
        return refuse(QStringLiteral("unsupported automation job format '%1'.").arg(format), "format");
    const QString templateText = automationJobTextValue(job.value(QLatin1String("template")));
    if (templateText.isEmpty())
        return refuse(QStringLiteral("automation job template is required."), "template");
    // A blank name is no printer: the spool would name none.
    if (options.requirePrinter && automationJobPrinterName(job).trimmed().isEmpty())
        return refuse(QStringLiteral("automation job printer is required."), "printer");

    qint64 number = 0;
    const QJsonValue quantity = job.value(QLatin1String("quantity"));
    if (readAutomationJobNumber(job, "quantity", intMin, intMax, &number) != AutomationJobNumber::Whole)
        return refuse(automationJobRangeMessage("quantity", quantity), "quantity");
    if (number < 1)
        return refuse(QStringLiteral("automation job quantity must be greater than zero."), "quantity");

    const QJsonValue dataValue = job.value(QLatin1String("data"));
    const QJsonArray data = dataValue.toArray();
    if (!dataValue.isArray() || data.isEmpty())
        return refuse(QStringLiteral("automation job data array is required."), "data");
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (!data.at(i).isObject())
            return refuse(QStringLiteral("automation job data record %1 is not a JSON object.").arg(i + 1), "data");
    }
    const qint64 recordCount = data.size();

    qint64 first = 1;
    switch (readAutomationJobNumber(job, "recordFirst", intMin, intMax, &first)) {
    case AutomationJobNumber::Invalid:
        return refuse(automationJobRangeMessage("recordFirst", job.value(QLatin1String("recordFirst"))),
            "recordFirst");
    case AutomationJobNumber::Absent:
        first = 1;
        break;
    case AutomationJobNumber::Whole:
        break;
    }
    qint64 last = recordCount;
    switch (readAutomationJobNumber(job, "recordLast", intMin, intMax, &last)) {
    case AutomationJobNumber::Invalid:
        return refuse(
            automationJobRangeMessage("recordLast", job.value(QLatin1String("recordLast"))), "recordLast");
    case AutomationJobNumber::Absent:
        last = qMin<qint64>(recordCount, intMax);
        break;
    case AutomationJobNumber::Whole:
        break;
    }
    if (first < 1)
        return refuse(QStringLiteral("automation job recordFirst must be at least 1."), "recordFirst");
    if (last < first)
        return refuse(
            QStringLiteral("automation job recordLast must be greater than or equal to recordFirst."), "recordLast");
    if (last > recordCount)
        return refuse(QStringLiteral("automation job recordLast exceeds data record count."), "recordLast");

    if (job.contains(QLatin1String("serial"))) {
        const QJsonValue serialValue = job.value(QLatin1String("serial"));
        if (!serialValue.isObject())
            return refuse(QStringLiteral("automation job serial must be an object."), "serial");
        const QJsonObject serial = serialValue.toObject();
        // Not trimmed: a blank is a usable field name.
        if (automationJobTextValue(serial.value(QLatin1String("field"))).isEmpty())
            return refuse(QStringLiteral("automation job serial.field is required."), "serial.field");
        qint64 start = 1;
        if (readAutomationJobNumber(serial, "start", 0, longMax, &start) == AutomationJobNumber::Invalid)
            return refuse(automationJobRangeMessage("serial.start", serial.value(QLatin1String("start"))),
                "serial.start");
        qint64 step = 1;
        if (readAutomationJobNumber(serial, "step", -longMax, longMax, &step) == AutomationJobNumber::Invalid)
            return refuse(
                automationJobRangeMessage("serial.step", serial.value(QLatin1String("step"))), "serial.step");
        if (step == 0)
            return refuse(QStringLiteral("automation job serial.step cannot be zero."), "serial.step");
        qint64 padWidth = 0;
        if (readAutomationJobNumber(serial, "padWidth", intMin, intMax, &padWidth) == AutomationJobNumber::Invalid)
            return refuse(automationJobRangeMessage("serial.padWidth", serial.value(QLatin1String("padWidth"))),
                "serial.padWidth");
        if (padWidth < 0)
            return refuse(QStringLiteral("automation job serial.padWidth cannot be negative."), "serial.padWidth");
        if (padWidth > automationJobMaxPadWidth)
            return refuse(
                QStringLiteral("automation job serial.padWidth cannot exceed %1.").arg(automationJobMaxPadWidth),
                "serial.padWidth");
        for (const char *key : { "prefix", "suffix" }) {
            const QJsonValue text = serial.value(QLatin1String(key));
            if (!text.isUndefined() && !text.isString())
                return refuse(QStringLiteral("automation job serial.%1 must be a string, not %2.")
                                  .arg(QLatin1String(key), detail::automationJobShownValue(text)),
                    key[0] == 'p' ? "serial.prefix" : "serial.suffix");
        }
        // Serials follow the records' places in "data": the first and the last bound them all.
        const __int128 lastSerial = __int128(start) + __int128(step) * __int128(recordCount - 1);
        if (lastSerial < 0 || lastSerial > __int128(longMax))
            return refuse(QStringLiteral("automation job serial numbers from %1 in steps of %2 leave the range "
                                         "0 to %3 within %4 records.")
                              .arg(start)
                              .arg(step)
                              .arg(longMax)
                              .arg(recordCount),
                "serial.step");
    }

    if (job.contains(QLatin1String("calculated"))) {
        const QJsonValue calculatedValue = job.value(QLatin1String("calculated"));
        if (!calculatedValue.isObject())
            return refuse(QStringLiteral("automation job calculated must be an object."), "calculated");
        const QJsonObject calculated = calculatedValue.toObject();
        if (calculated.isEmpty())
            return refuse(QStringLiteral("automation job calculated must contain fields."), "calculated");
        for (auto it = calculated.constBegin(); it != calculated.constEnd(); ++it) {
            if (it.key().trimmed().isEmpty() || !it.value().isString())
                return refuse(
                    QStringLiteral("automation job calculated fields must use non-empty string templates."),
                    "calculated");
        }
    }

    if (job.contains(QLatin1String("quantityField"))
        && automationJobTextValue(job.value(QLatin1String("quantityField"))).trimmed().isEmpty())
        return refuse(
            QStringLiteral("automation job quantityField must be a non-empty field name."), "quantityField");

    QStringList errors;
    if (!validateAutomationJobOperatorForm(job, errors, patterns)
        || !validateAutomationJobDataRules(job, errors, patterns)) {
        verdict.message = detail::automationVerdictMessage(errors);
        verdict.field = detail::automationJobRuleField(verdict.message);
        return verdict;
    }

    QString error;
    verdict.prepared = preparedAutomationData(job, patterns, error);
    if (!error.isEmpty())
        return refuse(error, "data");
    // recordFirst and recordLast count among the records left after filtering and sorting.
    const qint64 prepared = verdict.prepared.size();
    const qint64 selectedLast = job.contains(QLatin1String("recordLast")) ? last : prepared;
    if (prepared == 0)
        return refuse(QStringLiteral("automation job filters matched no data records."), "filters");
    if (prepared < selectedLast)
        return refuse(QStringLiteral("automation job recordLast exceeds filtered data record count."), "recordLast");
    if (prepared < first)
        return refuse(
            QStringLiteral("automation job recordFirst exceeds filtered data record count."), "recordFirst");
    QJsonObject working = job;
    working.insert(QStringLiteral("data"), verdict.prepared);
    verdict.selected = selectedAutomationData(working);
    if (!automationJobCopyCounts(verdict.selected, job, nullptr, &verdict.labelCount, error))
        return refuse(error, error.contains(QLatin1String("quantityField")) ? "quantityField" : "quantity");

    verdict.templatePath = automationJobTemplatePath(options.jobPath, templateText);
    if (options.checkTemplate) {
        const QFileInfo file(verdict.templatePath);
        if (!file.exists())
            return refuse(
                QStringLiteral("automation job template '%1' does not exist.").arg(verdict.templatePath), "template");
        if (!file.isFile())
            return refuse(
                QStringLiteral("automation job template '%1' is not a regular file.").arg(verdict.templatePath),
                "template");
        if (!file.isReadable())
            return refuse(
                QStringLiteral("automation job template '%1' cannot be read.").arg(verdict.templatePath), "template");
    }
    const QString fields = automationJobTemplateFieldsRefusal(verdict.selected, options.templateFields);
    if (!fields.isEmpty())
        return refuse(fields, "data");

    verdict.accepted = true;
    return verdict;
}

inline AutomationJobVerdict judgeAutomationJob(const QJsonObject &job, const AutomationJobVerdictOptions &options)
{
    AutomationJobPatternCache patterns;
    return judgeAutomationJob(job, options, patterns);
}

// The refusal of a job text that is not one JSON object, in the words of every road that reads
// a job and nothing else (the renderer, the server's validate and submit, the CLI intake);
// empty when it is one, which then goes to *job. *parseError, when given, gets the parser's own
// reason. Roads that first tell which kind of file they hold, or that read an envelope, word
// their own.
inline QString automationJobTextRefusal(const QByteArray &text, QJsonObject *job = nullptr, QString *parseError = nullptr)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        if (parseError)
            *parseError = error.errorString();
        return QStringLiteral("automation job JSON is invalid (%1 at byte %2); write the job as one JSON "
                              "object.")
            .arg(error.errorString())
            .arg(error.offset);
    }
    if (!document.isObject()) {
        if (parseError)
            *parseError = QStringLiteral("not an object");
        return QStringLiteral("automation job JSON is invalid (an array, not an object); write the job as one "
                              "JSON object.");
    }
    if (job)
        *job = document.object();
    return QString();
}

} // namespace plugins
} // namespace talv
