/*
 * Takes a read-only snapshot of a workspace's queue folders and reports it as metadata and
 * warnings. auditWorkspace walks the queue table, lists each folder, turns each listed file into a
 * JSON entry and derives its totals from the queue names and those entries. One audit time is
 * handed all the way through, so ages, waiting times and the report's own timestamp agree with
 * each other. A file that cannot be read or parsed does not stop the audit: it keeps its entry
 * with the file system facts. The tail of the production log is added at the end.
 */
#include "ProductionQueueAudit.h"

#include "AutomationFileListing.h"

#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

namespace talv {
namespace plugins {
namespace queueaudit {

namespace {

// Lines of the production log that an audit returns at most.
constexpr int recentLogLines = 30;

const QString logPath = QStringLiteral("logs/jobs.jsonl");

// Queues are classified by words in their names, so "automation.retry" and "legacy.retry" both
// count. Renaming a queue in the table can change the totals and which files are reported as
// waiting.
bool isWaitingQueue(const QString &name)
{
    return name.contains(QLatin1String("incoming")) || name.contains(QLatin1String("retry"))
        || name.contains(QLatin1String("reprint"));
}

bool isProcessingQueue(const QString &name)
{
    return name.contains(QLatin1String("processing"));
}

bool isErrorQueue(const QString &name)
{
    return name.contains(QLatin1String("error"));
}

// Converting to UTC first makes the text end in "Z", so local file times and the audit time can be
// compared as written.
QString isoUtc(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Where a file's scheduled time may stand; the first non-empty text counts, parsed or not.
QString scheduledText(const QJsonObject &object)
{
    // A missing or mistyped parent turns into an empty object, so no level needs a presence check.
    const QString key = QStringLiteral("scheduledAt");
    const QJsonObject production = object.value(QLatin1String("production")).toObject();
    const QJsonObject ticketProduction = object.value(QLatin1String("productionTicket"))
                                             .toObject()
                                             .value(QLatin1String("production"))
                                             .toObject();
    // The root comes first, then the two nested places. A blank root value is passed over, but a
    // root value of "soon" ends the search even if a nested one holds a proper time.
    for (const QJsonObject &source : { object, production, ticketProduction }) {
        const QJsonValue value = source.value(key);
        const QString text = value.isString() ? value.toString().trimmed() : QString();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// An ISO 8601 time, with or without milliseconds; local time without a zone designator.
QDateTime parseScheduled(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    // A time of 12:00:00+02:00 becomes 10:00:00 UTC. Text that fits neither format gives an
    // invalid time, which the caller must test for.
    return time.isValid() ? time.toUTC() : QDateTime();
}

// Describes how one reported field is found: the keys are tried at the root of the job file first,
// then inside the parent objects.
struct Lookup
{
    // The key used in the audit entry, whatever key the value was found under.
    const char *reported;
    QStringList keys;
    QStringList parents;
};

// The order of keys and parents is their priority. "printer" is listed as both: a string there is
// the name itself, while an object there is searched for the name.
const QList<Lookup> &lookups()
{
    static const QList<Lookup> table {
        { "backendJobId", { "backendJobId", "cupsJobId", "windowsJobId", "spoolJobId", "printerJobId" },
            { "print", "printResult", "result", "options", "dispatch" } },
        { "printerName", { "printerName", "printer", "destination", "targetPrinter" },
            { "print", "printer", "production", "options", "dispatch" } },
        { "dispatchRoute", { "dispatchRoute" }, { "options", "dispatch" } },
        { "dispatchStatus", { "dispatchStatus" }, { "options", "dispatch" } },
    };
    return table;
}

QJsonArray recentLogs(const QString &workspacePath)
{
    QJsonArray logs;
    QFile file;
    // The spec only serves to join the path the same way as for queues; its name, patterns and
    // stale flag play no part. A log that cannot be opened gives an empty list.
    if (!talv::plugins::openRegularFile(
            queueFolder(workspacePath, QueueSpec { QString(), logPath, {}, false }), file))
        return logs;
    // Only the window is held, whatever the size of the log.
    QList<QByteArray> window;
    while (!file.atEnd()) {
        // Trimming removes the line ending, and blank lines do not use up a place in the window.
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        // The 31st line is appended before the first is dropped, so the window briefly holds one
        // more than the limit and keeps the newest lines, oldest first.
        window.append(line);
        if (window.size() > recentLogLines)
            window.removeFirst();
    }
    for (const QByteArray &line : window) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // Lines that are no JSON object, or an empty one, are dropped without reaching further
        // back: 30 lines with 2 broken ones give 28 entries.
        if (error.error == QJsonParseError::NoError && document.isObject() && !document.object().isEmpty())
            logs.append(document.object());
    }
    return logs;
}

} // namespace

// The order here is the order of the report. The last field marks the queues whose old files are
// collected as stale, which are the three processing queues.
QList<QueueSpec> queueSpecs()
{
    const QStringList jobs { QStringLiteral("*.json"), QStringLiteral("*.talvjob") };
    // In the print-spool folders only names ending in ".job.json" are listed, so other files
    // beside them are not counted as jobs.
    const QStringList sidecars { QStringLiteral("*.job.json") };
    return {
        { QStringLiteral("automation.incoming"), QStringLiteral("automation/incoming"), jobs, false },
        { QStringLiteral("automation.processing"), QStringLiteral("automation/processing"), jobs, true },
        { QStringLiteral("automation.done"), QStringLiteral("automation/done"), jobs, false },
        { QStringLiteral("automation.error"), QStringLiteral("automation/error"), jobs, false },
        { QStringLiteral("automation.hold"), QStringLiteral("automation/hold"), jobs, false },
        { QStringLiteral("automation.deleted"), QStringLiteral("automation/deleted"), jobs, false },
        { QStringLiteral("automation.retry"), QStringLiteral("automation/retry"), jobs, false },
        { QStringLiteral("automation.reprint"), QStringLiteral("automation/reprint"), jobs, false },
        { QStringLiteral("print-spool.incoming"), QStringLiteral("print-spool/incoming"), sidecars, false },
        { QStringLiteral("print-spool.processing"), QStringLiteral("print-spool/processing"), sidecars,
            true },
        { QStringLiteral("print-spool.done"), QStringLiteral("print-spool/done"), sidecars, false },
        { QStringLiteral("print-spool.error"), QStringLiteral("print-spool/error"), sidecars, false },
        { QStringLiteral("print-spool.hold"), QStringLiteral("print-spool/hold"), sidecars, false },
        { QStringLiteral("print-spool.deleted"), QStringLiteral("print-spool/deleted"), sidecars, false },
        { QStringLiteral("legacy.incoming"), QStringLiteral("incoming"), jobs, false },
        { QStringLiteral("legacy.processing"), QStringLiteral("processing"), jobs, true },
        { QStringLiteral("legacy.done"), QStringLiteral("done"), jobs, false },
        { QStringLiteral("legacy.error"), QStringLiteral("error"), jobs, false },
        { QStringLiteral("legacy.retry"), QStringLiteral("retry"), jobs, false },
        { QStringLiteral("legacy.reprint"), QStringLiteral("reprint"), jobs, false },
    };
}

QString queueFolder(const QString &workspacePath, const QueueSpec &queue)
{
    // Adding a slash to an empty workspace would turn "incoming" into "/incoming" at the root of
    // the file system.
    if (workspacePath.isEmpty())
        return queue.folder;
    // Avoids a doubled slash: "/shop" and "/shop/" both lead to "/shop/incoming".
    if (workspacePath.endsWith(QLatin1Char('/')))
        return workspacePath + queue.folder;
    return workspacePath + QLatin1Char('/') + queue.folder;
}

QFileInfoList listQueue(const QString &workspacePath, const QueueSpec &queue)
{
    return listAutomationFiles(
        queueFolder(workspacePath, queue), queue.patterns, AutomationFileOrder::NewestFirst);
}

QString firstStringValue(const QJsonObject &object, const QStringList &keys)
{
    for (const QString &key : keys) {
        const QJsonValue value = object.value(key);
        // A number such as 42 is not converted; it is skipped like a blank text, and the next key
        // is tried.
        const QString text = value.isString() ? value.toString().trimmed() : QString();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

QString firstNestedStringValue(
    const QJsonObject &object, const QStringList &parentKeys, const QStringList &keys)
{
    // Parents take precedence over keys: with "spoolJobId" under "print" and "backendJobId" under
    // "result", the one under "print" wins although its key ranks lower.
    for (const QString &parent : parentKeys) {
        const QString text = firstStringValue(object.value(parent).toObject(), keys);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Fills the entry in steps, so an early return still leaves a usable one. The queue name matters
// only for deciding whether a scheduled job is waiting.
QJsonObject fileObject(const QFileInfo &file, const QString &queueName, const QDateTime &auditTime)
{
    QJsonObject entry;
    const QDateTime modified = file.lastModified();
    // Whole seconds, the fraction dropped (towards zero for a file from the future).
    const qint64 age = modified.msecsTo(auditTime) / 1000;
    entry.insert(QStringLiteral("fileName"), file.fileName());
    entry.insert(QStringLiteral("path"), file.absoluteFilePath());
    entry.insert(QStringLiteral("sizeBytes"), file.size());
    entry.insert(QStringLiteral("lastModified"), isoUtc(modified));
    entry.insert(QStringLiteral("ageSeconds"), age);
    // The limit itself is not stale: 900 seconds passes, 901 is stale. The flag is set in every
    // queue; the caller decides where it matters.
    entry.insert(QStringLiteral("stale"), age > staleSeconds);

    // Print files share the table with the job files; only a job file is read as JSON.
    const bool jobFile = file.fileName().endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    // Adds to the entry built so far, so an unreadable job file still reports its name, size and
    // age.
    const auto unreadable = [&entry](const QString &reason) {
        entry.insert(QStringLiteral("state"), QStringLiteral("unreadable"));
        entry.insert(QStringLiteral("unreadableReason"), reason);
        return entry;
    };
    // The queue folders are filled by other programs: a regular file of a job's size only, read
    // without ever waiting on a FIFO or a device.
    QByteArray bytes;
    QString reason;
    talv::plugins::RegularFileFault fault = talv::plugins::RegularFileFault::None;
    if (!talv::plugins::readRegularFile(
            file.absoluteFilePath(), talv::plugins::kMaxSharedJobFileBytes, &bytes, &reason, &fault)) {
        // A file without the ".json" ending may hold anything, so failing to read it is no fault
        // worth reporting; only the file system facts are returned.
        if (!jobFile)
            return entry;
        // Only an oversized file is worded as a read problem; every other fault is reported as a
        // failure to open.
        return unreadable(
            (fault == talv::plugins::RegularFileFault::TooLarge ? QStringLiteral("cannot be read: %1")
                                                                : QStringLiteral("cannot be opened: %1"))
                .arg(reason));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Other files are allowed to fail here. Their document then holds no object, the lookups below
    // find nothing, and the entry keeps its file system facts.
    if (jobFile && parseError.error != QJsonParseError::NoError)
        return unreadable(QStringLiteral("is not valid JSON: %1 at offset %2")
                              .arg(parseError.errorString())
                              .arg(parseError.offset));
    // Catches valid JSON with another root, such as an array.
    if (jobFile && !document.isObject())
        return unreadable(QStringLiteral("holds no JSON object"));
    const QJsonObject object = document.object();

    // Present but not a string gives an empty text here, unlike the lookups below, which leave
    // such a field out.
    if (object.contains(QLatin1String("jobId")))
        entry.insert(QStringLiteral("jobId"), object.value(QLatin1String("jobId")).toString());
    for (const Lookup &lookup : lookups()) {
        // A value at the root beats one in a parent object, even when the nested one sits under a
        // higher-ranked key.
        QString value = firstStringValue(object, lookup.keys);
        if (value.isEmpty())
            value = firstNestedStringValue(object, lookup.parents, lookup.keys);
        if (!value.isEmpty())
            entry.insert(QLatin1String(lookup.reported), value);
    }
    if (object.contains(QLatin1String("format")))
        entry.insert(QStringLiteral("format"), object.value(QLatin1String("format")).toString());

    const QString text = scheduledText(object);
    const QDateTime scheduled = text.isEmpty() ? QDateTime() : parseScheduled(text);
    // A scheduled text that cannot be parsed is left out of the entry without a note, and the job
    // is not treated as waiting.
    if (scheduled.isValid()) {
        const QString when = isoUtc(scheduled);
        entry.insert(QStringLiteral("scheduledAt"), when);
        // A job due exactly at the audit time is no longer waiting. In a queue such as hold, a
        // future time is reported but sets no state.
        if (isWaitingQueue(queueName) && scheduled > auditTime) {
            entry.insert(QStringLiteral("state"), QStringLiteral("waiting"));
            entry.insert(QStringLiteral("waitingReason"), QStringLiteral("scheduledAtInFuture"));
            entry.insert(QStringLiteral("notBefore"), when);
            // Whole seconds with the fraction dropped, so a job due in 1500 ms shows 1 and one due
            // in 400 ms shows 0 while still waiting.
            entry.insert(QStringLiteral("secondsUntilReady"), auditTime.msecsTo(scheduled) / 1000);
        }
    }
    return entry;
}

// Success is set at the start and not withdrawn later; problems found in the queues show up as
// warnings and entry fields.
AutomationResult auditWorkspace(const QString &workspacePath, const QDateTime &auditTime)
{
    AutomationResult result;
    result.success = true;
    qint64 queued = 0;
    qint64 processing = 0;
    qint64 errors = 0;
    qint64 scheduledWaiting = 0;
    QJsonArray queues;
    QJsonArray staleJobs;

    for (const QueueSpec &queue : queueSpecs()) {
        const QFileInfoList files = listQueue(workspacePath, queue);
        QJsonArray entries;
        for (const QFileInfo &file : files) {
            const QJsonObject entry = fileObject(file, queue.name, auditTime);
            entries.append(entry);
            // Relies on the exact text fileObject writes; changing it in one place only would
            // silently stop the count.
            if (entry.value(QLatin1String("waitingReason")).toString()
                == QLatin1String("scheduledAtInFuture"))
                ++scheduledWaiting;
            // Old files are normal in queues such as done or hold, so only queues marked for the
            // check contribute.
            if (queue.staleCheck && entry.value(QLatin1String("stale")).toBool()) {
                // Works on a copy, because the queue name is needed in the flat stale list but not
                // in the entry nested under its queue.
                QJsonObject stale = entry;
                stale.insert(QStringLiteral("queue"), queue.name);
                staleJobs.append(stale);
            }
        }
        queues.append(
            QJsonObject { { QStringLiteral("name"), queue.name }, { QStringLiteral("path"), queue.folder },
                { QStringLiteral("count"), qint64(files.size()) }, { QStringLiteral("files"), entries } });
        // The totals count files, readable or not. Jobs waiting for a scheduled time are included
        // in the queued total, while done, hold and deleted queues enter none of the three.
        if (isWaitingQueue(queue.name))
            queued += files.size();
        if (isProcessingQueue(queue.name))
            processing += files.size();
        if (isErrorQueue(queue.name))
            errors += files.size();
    }

    // The threshold is reported in minutes: 900 / 60 = 15.
    const QJsonObject summary { { QStringLiteral("workspacePath"), workspacePath },
        { QStringLiteral("generatedAt"), isoUtc(auditTime) }, { QStringLiteral("queued"), queued },
        { QStringLiteral("processing"), processing }, { QStringLiteral("errors"), errors },
        { QStringLiteral("staleProcessing"), qint64(staleJobs.size()) },
        { QStringLiteral("scheduledWaiting"), scheduledWaiting },
        { QStringLiteral("staleThresholdMinutes"), qint64(staleSeconds / 60) } };
    // The JSON values are converted to plain variants because the metadata is a variant map.
    result.metadata.insert(QStringLiteral("summary"), summary.toVariantMap());
    result.metadata.insert(QStringLiteral("queues"), queues.toVariantList());
    result.metadata.insert(QStringLiteral("staleJobs"), staleJobs.toVariantList());
    result.metadata.insert(QStringLiteral("recentLogs"), recentLogs(workspacePath).toVariantList());

    // Each warning appears only for a count of at least one, so a quiet workspace yields an empty
    // warning list.
    if (errors >= 1)
        result.warnings.append(QStringLiteral("%1 job(s) are in error queues.").arg(errors));
    if (!staleJobs.isEmpty())
        result.warnings.append(QStringLiteral("%1 processing job(s) look stale.").arg(staleJobs.size()));
    if (scheduledWaiting >= 1)
        result.warnings.append(QStringLiteral("%1 scheduled job(s) are waiting for their not-before time.")
                                   .arg(scheduledWaiting));
    return result;
}

} // namespace queueaudit
} // namespace plugins
} // namespace talv
