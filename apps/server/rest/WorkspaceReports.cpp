/*
 * Builds the JSON reports on a workspace: log entries, metrics, activity and alerts. The first
 * three start from a snapshot of the job log, while alerts read only the queue counts. Filtering
 * lines, counting event types and collecting activity are passes over the snapshot's entries, so
 * their results are kept for one log generation, behind one mutex, until a snapshot of another
 * generation comes. A snapshot of generation 0 bypasses that store. Limits are applied after it,
 * so that what is kept serves any limit.
 */
#include "WorkspaceReports.h"

#include "JobFiles.h"
#include "JobLog.h"
#include "ServerState.h"
#include "ServerTime.h"

#include <QDir>
#include <QHash>
#include <QMutex>

namespace talv {
namespace server {

namespace {

// What was worked out from the kept log entries of one generation: requests that ask the
// same of an unchanged log get it without another pass over every line.
struct LogDerived
{
    QMutex mutex;
    // 0 only until first use: callers compute afresh for a snapshot of generation 0 and do not
    // come here with it.
    quint64 generation = 0;
    // Positions in the snapshot's entries, ascending and before any limit; they mean nothing for a
    // log of another generation.
    QHash<QPair<QString, QString>, QList<qsizetype>> matches; // by event type and job id
    // Tells a count not made yet from an empty one: a log whose lines name no event type leaves
    // byType empty too.
    bool counted = false;
    QJsonObject byType;
    QHash<QString, QJsonArray> activity; // by job id
};

// A bound on what is kept for distinct filters.
constexpr qsizetype kKeptFilters = 64;

// One store for the whole process. The workspace is not part of any key, so the generation alone
// has to tell one log's contents from another's.
LogDerived &logDerived()
{
    static LogDerived derived;
    return derived;
}

// The derived values for the generation, with its lock held; a new generation drops the old.
LogDerived &derivedFor(quint64 generation, QMutexLocker<QMutex> *locker)
{
    LogDerived &derived = logDerived();
    *locker = QMutexLocker<QMutex>(&derived.mutex);
    // An older generation counts as a difference too: a request still working on an earlier
    // snapshot drops the newer values, which costs another pass but never mixes the positions of
    // two logs.
    if (derived.generation != generation) {
        derived.generation = generation;
        derived.matches.clear();
        derived.counted = false;
        derived.byType = QJsonObject();
        derived.activity.clear();
    }
    return derived;
}

// "waitingJobs" is not among them: a job that a line only lists as waiting did not take part.
const char *const kJobArrays[] = {
    "incomingJobs",  "claimedJobs", "processedJobs", "failedJobs",  "completedJobs",
    "prioritizedJobs", "pausedJobs", "resumedJobs",  "deletedJobs", "duplicatedJobs",
    "renderedJobs",  "dispatchedJobs", "retriedJobs", "reprintedJobs", "canceledJobs",
};

// The queue is the name put in the report and the tree is the key looked up in the counts. They
// differ for the print spool: "printSpool" is reported, "print-spool" is consulted.
struct AlertRule
{
    const char *code;
    const char *severity;
    const char *queue;
    const char *tree;    // the queue counts consulted
    const char *state;
};

// Alerts come out in this order, not by count: one automation error and five holds give the error
// first, then the holds.
const AlertRule kAlertRules[] = {
    {"automation_errors", "critical", "automation", "automation", "error"},
    {"automation_holds", "warning", "automation", "automation", "hold"},
    {"automation_retries", "warning", "automation", "automation", "retry"},
    {"automation_reprints", "warning", "automation", "automation", "reprint"},
    {"automation_processing", "info", "automation", "automation", "processing"},
    {"print_spool_errors", "critical", "printSpool", "print-spool", "error"},
    {"print_spool_holds", "warning", "printSpool", "print-spool", "hold"},
};

QString stringValue(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// The id must not be empty: a line without "jobIdFilter" reads as an empty string there and would
// match at once. The caller tests the id first.
bool lineMatchesJobId(const QJsonObject &line, const QString &jobId)
{
    if (stringValue(line, "jobIdFilter") == jobId)
        return true;
    // The designer's operator lines name the job they acted on at the top level.
    if (jobObjectMatchesJobId(line, jobId))
        return true;
    if (stringValue(line.value(QStringLiteral("queuedJob")).toObject(), "jobId") == jobId)
        return true;
    for (const char *key : kJobArrays) {
        for (const QJsonValue &job : line.value(QLatin1String(key)).toArray()) {
            if (jobObjectMatchesJobId(job.toObject(), jobId))
                return true;
        }
    }
    return false;
}

// Time and event type come from the line, the rest from the job. The fixed fields are present even
// when empty; the two optional ones are left out instead.
QJsonObject activityItem(const QJsonObject &line, const QJsonObject &job)
{
    QJsonObject item{
        {QStringLiteral("timestamp"), stringValue(line, "createdAt")},
        {QStringLiteral("eventType"), stringValue(line, "eventType")},
        {QStringLiteral("jobId"), stringValue(job, "jobId")},
        {QStringLiteral("state"), stringValue(job, "state")},
        {QStringLiteral("queue"), stringValue(job, "queue")},
        {QStringLiteral("fileName"), stringValue(job, "fileName")},
    };
    // A print-spool job answers for the job it was rendered from, and a failure says why.
    for (const char *key : {"automationJobId", "error"}) {
        const QString value = stringValue(job, key);
        if (!value.isEmpty())
            item.insert(QLatin1String(key), value);
    }
    return item;
}

} // namespace

QJsonObject workspaceReportHead(const QString &workspace, const char *format)
{
    return QJsonObject{
        {QStringLiteral("format"), QString::fromLatin1(format)},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("workspace"), QDir(workspace).absolutePath()},
        {QStringLiteral("createdAt"), utcNow()},
    };
}

void noteSkippedLogLines(QJsonObject *report, int skipped)
{
    if (skipped > 0)
        report->insert(QStringLiteral("skippedLogLines"), skipped);
}

QStringList jobLogArrayKeys()
{
    QStringList keys;
    for (const char *key : kJobArrays)
        keys.append(QString::fromLatin1(key));
    return keys;
}

// Keeps the newest entries in their order: of 10 entries, a limit of 3 gives those at 7, 8 and 9.
// A limit below 1 means no limit.
QJsonArray limitedLogEntries(const QJsonArray &array, int limit)
{
    if (limit < 1 || limit >= array.size())
        return array;
    QJsonArray last;
    for (qsizetype i = array.size() - limit; i < array.size(); ++i)
        last.append(array.at(i));
    return last;
}

// Both filters must hold when both are given, and an empty one accepts every line. The limit
// counts matching lines from the end, not lines looked at.
QList<qsizetype> jobLogEntryIndexes(
    const JobLogSnapshot &snapshot, int limit, const QString &eventType, const QString &jobId)
{
    QList<qsizetype> kept;
    const auto match = [&]() {
        QList<qsizetype> indexes;
        for (qsizetype i = 0; i < snapshot.entries.size(); ++i) {
            const QJsonObject line = snapshot.entries.at(i).toObject();
            if (!eventType.isEmpty() && stringValue(line, "eventType") != eventType)
                continue;
            if (!jobId.isEmpty() && !lineMatchesJobId(line, jobId))
                continue;
            indexes.append(i);
        }
        return indexes;
    };
    if (eventType.isEmpty() && jobId.isEmpty()) {
        const qsizetype count = snapshot.entries.size();
        // With 10 entries and a limit of 4, first is 6 and the indexes are 6 to 9.
        const qsizetype first = limit >= 1 && limit < count ? count - limit : 0;
        kept.reserve(count - first);
        for (qsizetype i = first; i < count; ++i)
            kept.append(i);
        return kept;
    }
    if (snapshot.generation == 0) {
        kept = match();
    } else {
        // Holds nothing yet: derivedFor moves the lock into it, and derived may be used only while
        // it is held.
        QMutexLocker<QMutex> locker(nullptr);
        LogDerived &derived = derivedFor(snapshot.generation, &locker);
        const QPair<QString, QString> key(eventType, jobId);
        const auto known = derived.matches.constFind(key);
        if (known != derived.matches.constEnd()) {
            kept = *known;
        } else {
            // The lock stays held over the pass, so a second request for the same filter waits and
            // then finds the result.
            kept = match();
            // The 65th distinct filter empties the whole map, which bounds it without tracking
            // which filters are in use.
            if (derived.matches.size() >= kKeptFilters)
                derived.matches.clear();
            derived.matches.insert(key, kept);
        }
    }
    if (limit >= 1 && limit < kept.size())
        kept = kept.mid(kept.size() - limit);
    return kept;
}

// An empty array may mean a failure or no match; only the error tells them apart, so it must not
// be null. The skipped count is optional and is set on failure too.
QJsonArray jobLogEntries(const QString &workspace, int limit, const QString &eventType, const QString &jobId,
                         QString *error, int *skippedLines)
{
    QString readError;
    JobLogSnapshot snapshot;
    readJobLogSnapshot(workspace, &snapshot, &readError);
    if (skippedLines)
        *skippedLines = snapshot.skipped;
    if (!readError.isEmpty()) {
        *error = readError;
        return {};
    }
    const QList<qsizetype> indexes = jobLogEntryIndexes(snapshot, limit, eventType, jobId);
    // Indexes are distinct, so as many indexes as entries means all of them, and the array can be
    // returned without being rebuilt.
    if (indexes.size() == snapshot.entries.size())
        return snapshot.entries;
    QJsonArray kept;
    for (const qsizetype i : indexes)
        kept.append(snapshot.entries.at(i));
    return kept;
}

// A missing or non-numeric value counts as 0, so the first call for a key stores 1. Empty keys are
// not counted: jobs without a state make the sum by state smaller than the total.
void incrementJsonCount(QJsonObject *object, const QString &key)
{
    if (key.isEmpty())
        return;
    const QJsonValue current = object->value(key);
    object->insert(key, (current.isDouble() ? current.toInt() : 0) + 1);
}

void appendQueueAlert(QJsonArray *alerts, const QString &code, const QString &severity, const QString &queue,
                      const QString &state, int count)
{
    if (count <= 0)
        return;
    alerts->append(QJsonObject{
        {QStringLiteral("code"), code},
        {QStringLiteral("severity"), severity},
        {QStringLiteral("queue"), queue},
        {QStringLiteral("state"), state},
        {QStringLiteral("count"), count},
    });
}

QJsonObject automationMetrics(const QString &workspace, QString *error)
{
    // Jobs and log are read one after the other, so a job that changes in between may show in one
    // and not yet in the other.
    const QJsonArray jobs = allJobs(QDir(workspace));
    QString readError;
    JobLogSnapshot snapshot;
    readJobLogSnapshot(workspace, &snapshot, &readError);
    const int skipped = snapshot.skipped;
    if (!readError.isEmpty()) {
        *error = readError;
        return {};
    }
    const QJsonArray &lines = snapshot.entries;
    QJsonObject byState;
    QJsonObject byQueue;
    for (const QJsonValue &value : jobs) {
        const QJsonObject job = value.toObject();
        incrementJsonCount(&byState, stringValue(job, "state"));
        incrementJsonCount(&byQueue, stringValue(job, "queue"));
    }
    const auto countTypes = [&lines]() {
        QJsonObject counts;
        for (const QJsonValue &value : lines)
            incrementJsonCount(&counts, stringValue(value.toObject(), "eventType"));
        return counts;
    };
    QJsonObject byType;
    if (snapshot.generation == 0) {
        byType = countTypes();
    } else {
        QMutexLocker<QMutex> locker(nullptr);
        LogDerived &derived = derivedFor(snapshot.generation, &locker);
        if (!derived.counted) {
            derived.byType = countTypes();
            derived.counted = true;
        }
        byType = derived.byType;
    }

    QJsonObject metrics = workspaceReportHead(workspace, "TALV_LABEL_SERVER_METRICS");
    metrics.insert(QStringLiteral("totalJobs"), jobs.size());
    metrics.insert(QStringLiteral("totalEvents"), lines.size());
    metrics.insert(QStringLiteral("jobsByState"), byState);
    metrics.insert(QStringLiteral("jobsByQueue"), byQueue);
    metrics.insert(QStringLiteral("eventsByType"), byType);
    noteSkippedLogLines(&metrics, skipped);
    return metrics;
}

// The limit counts activity items, not log lines, and "totalMatches" is their number before the
// limit: a line that claimed two jobs gives two items, of which a limit of 1 shows the second.
QJsonObject automationActivity(const QString &workspace, int limit, const QString &jobId, QString *error)
{
    QString readError;
    JobLogSnapshot snapshot;
    readJobLogSnapshot(workspace, &snapshot, &readError);
    const int skipped = snapshot.skipped;
    if (!readError.isEmpty()) {
        *error = readError;
        return {};
    }
    const auto wanted = [&jobId](const QJsonObject &job) {
        return jobId.isEmpty() || jobObjectMatchesJobId(job, jobId);
    };
    const auto collect = [&]() {
        QJsonArray items;
        // No limit here, since one line may give several items or none. A matching line may also
        // list other jobs, or name the id only as its filter, so each job is tested again.
        for (const qsizetype i : jobLogEntryIndexes(snapshot, 0, QString(), jobId)) {
            const QJsonObject line = snapshot.entries.at(i).toObject();
            if (line.contains(QStringLiteral("queuedJob"))) {
                const QJsonObject queued = line.value(QStringLiteral("queuedJob")).toObject();
                if (wanted(queued))
                    items.append(activityItem(line, queued));
            }
            for (const char *key : kJobArrays) {
                for (const QJsonValue &job : line.value(QLatin1String(key)).toArray()) {
                    if (wanted(job.toObject()))
                        items.append(activityItem(line, job.toObject()));
                }
            }
        }
        return items;
    };
    QJsonArray items;
    if (snapshot.generation == 0) {
        items = collect();
    } else {
        QMutexLocker<QMutex> locker(nullptr);
        LogDerived &derived = derivedFor(snapshot.generation, &locker);
        const auto known = derived.activity.constFind(jobId);
        if (known != derived.activity.constEnd()) {
            items = *known;
        } else {
            // Worked out without the lock: the pass takes the lock for the matching lines.
            locker.unlock();
            items = collect();
            locker.relock();
            // While the lock was free another request may have moved the store to a different
            // generation; these items would then be kept under the wrong log, so they are only
            // returned.
            if (derived.generation == snapshot.generation) {
                if (derived.activity.size() >= kKeptFilters)
                    derived.activity.clear();
                derived.activity.insert(jobId, items);
            }
        }
    }
    QJsonObject activity = workspaceReportHead(workspace, "TALV_LABEL_SERVER_ACTIVITY");
    activity.insert(QStringLiteral("jobId"), jobId);
    activity.insert(QStringLiteral("limit"), limit);
    activity.insert(QStringLiteral("totalMatches"), items.size());
    activity.insert(QStringLiteral("activity"), limitedLogEntries(items, limit));
    noteSkippedLogLines(&activity, skipped);
    return activity;
}

// Reads the queues as they stand and not the log, so an alert goes away once no job is left in
// that state.
QJsonObject automationAlerts(const QString &workspace)
{
    const QDir dir(workspace);
    const QJsonObject counts{
        {QStringLiteral("automation"), queueState(dir, QStringLiteral("automation"))},
        {QStringLiteral("print-spool"), queueState(dir, QStringLiteral("print-spool"))},
    };
    QJsonArray alerts;
    for (const AlertRule &rule : kAlertRules) {
        const int count = counts.value(QLatin1String(rule.tree)).toObject().value(QLatin1String(rule.state)).toInt();
        appendQueueAlert(&alerts, QString::fromLatin1(rule.code), QString::fromLatin1(rule.severity),
                         QString::fromLatin1(rule.queue), QString::fromLatin1(rule.state), count);
    }
    QJsonObject report = workspaceReportHead(workspace, "TALV_LABEL_SERVER_ALERTS");
    report.insert(QStringLiteral("alertCount"), alerts.size());
    report.insert(QStringLiteral("alerts"), alerts);
    return report;
}

} // namespace server
} // namespace talv
