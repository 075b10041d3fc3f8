/*
 * Turns a job file or an already parsed job object into an accept-or-refuse verdict, and reads
 * single values and field-name lists out of a job. A file passes through a bounded read, a parse
 * and the SDK's judging, and a failure in either of the first two ends the run with a message. The
 * loaders and the validator flatten the resulting verdict into a flag and a text. No state is kept
 * here between calls: the pattern cache is passed in by reference, and only the loader without
 * that parameter makes its own.
 */
#include "automation/AutomationJob.h"

#include <talv/plugins/AutomationJobRules.h>
#include <talv/plugins/AutomationJobVerdict.h>
#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace talv::batch {

const char *const kRecordIndexField = talv::plugins::kAutomationRecordIndexField;
const char *const kRecordNumberField = talv::plugins::kAutomationRecordNumberField;
const char *const kDateField = talv::plugins::kAutomationDateField;
const char *const kDateTimeField = talv::plugins::kAutomationDateTimeField;
const char *const kCopyIndexField = talv::plugins::kAutomationCopyIndexField;
const char *const kCopyNumberField = talv::plugins::kAutomationCopyNumberField;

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
    // The value is used only when the call reports success, so a refused one falls back to
    // defaultValue.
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

talv::plugins::AutomationJobVerdict judgeAutomationJobFile(const QString &path, bool checkTemplate,
    AutomationJobPatternCache &patterns, bool requirePrinter)
{
    talv::plugins::AutomationJobVerdict verdict;
    // Jobs come from hot folders and other programs: a FIFO or a file of gigabytes is refused.
    QByteArray bytes;
    QString reason;
    if (!talv::plugins::readRegularFile(path, kAutomationJobFileLimit, &bytes, &reason)) {
        // The reason is added only for a path that exists, such as an oversized file; a missing
        // file, or a link to nothing, gets the plain sentence.
        verdict.message = QFileInfo::exists(path)
            ? QStringLiteral("could not read automation job file (%1).").arg(reason)
            : QStringLiteral("could not read automation job file.");
        return verdict;
    }
    QJsonObject job;
    // The returned text doubles as the status: empty means that the parse succeeded. The job is
    // parsed into a local object, so a verdict returned on a parse fault carries none, and
    // loadAutomationJob relies on that.
    verdict.message = talv::plugins::automationJobTextRefusal(bytes, &job);
    if (!verdict.message.isEmpty())
        return verdict;
    // The text too: its numbers are read as written, and one beyond 64 bits is refused.
    talv::plugins::AutomationJobVerdictOptions options;
    options.jobPath = path;
    options.checkTemplate = checkTemplate;
    options.requirePrinter = requirePrinter;
    options.text = bytes;
    return talv::plugins::judgeAutomationJob(job, options, patterns);
}

bool loadAutomationJob(
    const QString &path, QJsonObject &job, QString &error, AutomationJobPatternCache &patterns)
{
    // requirePrinter keeps its default of true, so this load asks for a printer even where a run
    // without a spool folder would not.
    const talv::plugins::AutomationJobVerdict verdict = judgeAutomationJobFile(path, false, patterns);
    // When the file could not be read or parsed, the caller's object keeps what it held before the
    // call.
    if (!verdict.job.isEmpty())
        job = verdict.job;
    error = verdict.message;
    return verdict.accepted;
}

bool loadAutomationJob(const QString &path, QJsonObject &job, QString &error)
{
    // The compiled patterns are dropped on return; a caller that goes on to run the records should
    // pass its own cache to the other overload.
    AutomationJobPatternCache patterns;
    return loadAutomationJob(path, job, error, patterns);
}

bool validateAutomationJob(const QJsonObject &job, QString &error, AutomationJobPatternCache &patterns)
{
    // Only the parsed object is at hand, so neither a job path nor the text is set; the check of
    // numbers as written needs judgeAutomationJobFile.
    talv::plugins::AutomationJobVerdictOptions options;
    options.checkTemplate = false;
    const talv::plugins::AutomationJobVerdict verdict = talv::plugins::judgeAutomationJob(job, options, patterns);
    error = verdict.message;
    return verdict.accepted;
}

QJsonArray operatorFormFields(const QJsonObject &job)
{
    // Qt gives an empty object or array for a missing key or another type, so the chain needs no
    // tests between its steps.
    return job.value(QLatin1String("operatorForm")).toObject().value(QLatin1String("fields")).toArray();
}

QStringList operatorRuntimeFieldNames(const QJsonObject &job)
{
    return talv::plugins::automationJobRuntimeFieldNames(job);
}

// The first mention of a name decides its place. With a serial field "sn" and calculated fields
// "sn" and "total", the list is the four record fields, then "sn", then "total".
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
    // QJsonObject iterates in key order, so these names come out sorted, not in the order of the
    // job file.
    for (auto it = calculated.constBegin(); it != calculated.constEnd(); ++it)
        add(it.key());

    const QJsonArray rules = job.value(QLatin1String("conditional")).toArray();
    // A rule that is not an object, or has no "set" object, yields an empty one and adds nothing.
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

    // Form fields come last; one that an earlier step already added keeps its earlier place.
    const QStringList runtime = operatorRuntimeFieldNames(job);
    for (const QString &name : runtime)
        add(name);
    return names;
}

} // namespace talv::batch
