/*
 * Runs worker passes for timer ticks and records what passes did in the state file and the job
 * log. The processing, render and dispatch polls first look for jobs of their kind, while the
 * hot-folder poll claims straight away; the result is recorded unless it repeats the failure kept
 * in PollMemory. The functions ending in OperationState take a pass that has already run and
 * record it without that memory, so there a repeated failure is written again. Both routes share
 * the key builders, which gives their records the same shape. PollMemory is changed without a
 * lock, so one memory must not serve two polls at once.
 */
#include "PollingPasses.h"

#include "JobFiles.h"
#include "OperationRecord.h"
#include "PrintDispatch.h"
#include "QueueTransitions.h"
#include "ServerRun.h"

#include <QDir>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace talv {
namespace server {

namespace {

QJsonArray arrayOf(const QJsonObject &result, const char *key)
{
    return result.value(QString::fromLatin1(key)).toArray();
}

// The operation's error comes first, even when empty, then the jobs' errors in their order: no
// overall error and two jobs failing with "a" and "b" give "\na\nb". A failed pass cannot give an
// empty text, so a cleared memory matches no failure.
QString failureSignature(const QJsonArray &errorJobs, const QString &error)
{
    QStringList parts{error};
    for (const QJsonValue &job : errorJobs)
        parts.append(job.toObject().value(QStringLiteral("error")).toString());
    return parts.join(QLatin1Char('\n'));
}

// A pass that changed nothing and failed as the last recorded one did is not recorded
// again: a stuck job or a missing program would otherwise fill the log on every tick.
bool isRepeatedFailure(PollMemory *memory, int moved, const QJsonArray &errorJobs, const QString &error)
{
    const bool failed = !errorJobs.isEmpty() || !error.isEmpty();
    if (!failed) {
        // Forgetting the failure after a good pass lets the same failure be recorded anew when it
        // comes back.
        memory->failureSignature.clear();
        return false;
    }
    const QString signature = failureSignature(errorJobs, error);
    // A pass that moved jobs is recorded even when it fails as before. Its signature is still
    // kept, so if 2 jobs move on one tick and none on the next, with the same errors, only the
    // second counts as repeated.
    const bool repeated = moved == 0 && signature == memory->failureSignature;
    memory->failureSignature = signature;
    return repeated;
}

// When the record itself cannot be written (a full disk), standard error is the one place left
// where the jobs that failed in the pass and their reasons are told: each on a line of its own.
void writeUnrecordedFailures(const OperationRecord &record)
{
    // A job may stand both in errorJobs and under "failedJobs"; comparing the finished lines tells
    // it once.
    QSet<QString> told;
    QJsonArray jobs = record.errorJobs;
    for (const QJsonValue &job : record.keys.value(QStringLiteral("failedJobs")).toArray())
        jobs.append(job);
    for (const QJsonValue &value : std::as_const(jobs)) {
        const QJsonObject job = value.toObject();
        const QString reason = job.value(QStringLiteral("error")).toString();
        const QString name = job.value(QStringLiteral("path")).toString();
        // The three texts go into one arg() call, which fills the places in a single pass: a "%2"
        // inside a file name stays as it is.
        const QString line = QStringLiteral("job '%1' (%2) failed: %3")
                                 .arg(name, job.value(QStringLiteral("jobId")).toString(), reason);
        if (!reason.isEmpty() && !told.contains(line)) {
            told.insert(line);
            writeFailureLine(line);
        }
    }
}

// Leaves movedJobs to the caller, who knows the count. An empty state from recordOperation means
// that the state file or a log line could not be written; the report then carries the writer's
// message in place of the pass's own.
PollReport recordPass(const QString &workspace, const OperationRecord &record)
{
    PollReport report;
    QString writeError;
    // No answer reports a timer's pass: its state need not wait for the disk.
    if (recordOperation(workspace, record, &writeError, StateSync::Unsynced).isEmpty()) {
        writeUnrecordedFailures(record);
        report.status = PollStatus::Failed;
        report.error = writeError;
        return report;
    }
    // Failed here is about the pass, not the record: the record has been written, and the jobs
    // that did move are in it.
    report.status = record.error.isEmpty() && record.errorJobs.isEmpty() ? PollStatus::Recorded
                                                                         : PollStatus::Failed;
    report.error = record.error.isEmpty() && record.errorJobs.isEmpty()
                       ? QString()
                       : operationFailureText(record.errorJobs, record.error);
    return report;
}

// The keys are built before the repeat check but used only when the pass is recorded. A repeated
// failure still reports Failed with its message, so the caller sees it on every tick.
PollReport recordWorkerPass(const QString &workspace, const QString &mode, const QString &eventType,
                            const QJsonObject &keys, const WorkerResult &pass, PollMemory *memory)
{
    if (isRepeatedFailure(memory, pass.movedJobs, pass.errorJobs, pass.error))
        return PollReport{PollStatus::Failed, operationFailureText(pass.errorJobs, pass.error), pass.movedJobs};
    PollReport report = recordPass(workspace, OperationRecord{mode, eventType, keys, pass.errorJobs, pass.error});
    report.movedJobs = pass.movedJobs;
    return report;
}

// Uses the default sync of recordOperation, so the state is synced before it is returned, unlike
// that of a timer's pass.
QJsonObject recordWorker(const QString &workspace, const QString &mode, const QString &eventType,
                         const QJsonObject &keys, const WorkerResult &pass, QString *error)
{
    return recordOperation(workspace, OperationRecord{mode, eventType, keys, pass.errorJobs, pass.error}, error);
}

bool hasJobOfQueue(const QJsonArray &jobs, const QString &queue)
{
    return std::any_of(jobs.begin(), jobs.end(), [&](const QJsonValue &job) {
        return job.toObject().value(QStringLiteral("queue")).toString() == queue;
    });
}

QString waitingSignature(const QJsonArray &waiting)
{
    QStringList entries;
    for (const QJsonValue &value : waiting) {
        const QJsonObject job = value.toObject();
        entries.append(job.value(QStringLiteral("path")).toString() + QLatin1Char('|')
                       + job.value(QStringLiteral("waitingReason")).toString());
    }
    // Sorted, so that the same jobs listed in another order do not look like a change. A job whose
    // waiting reason changes does count as one.
    entries.sort();
    return entries.join(QLatin1Char('\n'));
}

} // namespace

// A list the pass did not return becomes an empty array, so the keys are present in every record;
// recordOperation takes only a non-empty array as a sign that jobs were touched.
QJsonObject processingPassKeys(const WorkerResult &pass)
{
    return QJsonObject{{QStringLiteral("worker"), QStringLiteral("validationOnly")},
                       {QStringLiteral("processedJobs"), arrayOf(pass.result, "processedJobs")},
                       {QStringLiteral("failedJobs"), arrayOf(pass.result, "failedJobs")}};
}

QJsonObject renderPassKeys(const WorkerResult &pass)
{
    QJsonObject keys{{QStringLiteral("worker"), QStringLiteral("batchRender")},
                     {QStringLiteral("batchExecutable"),
                      pass.result.value(QStringLiteral("batchExecutable")).toString()},
                     {QStringLiteral("renderedJobs"), arrayOf(pass.result, "renderedJobs")},
                     {QStringLiteral("failedJobs"), arrayOf(pass.result, "failedJobs")}};
    // Production tickets the pass filed without rendering them.
    if (pass.result.contains(QStringLiteral("ticketJobs")))
        keys.insert(QStringLiteral("ticketJobs"), arrayOf(pass.result, "ticketJobs"));
    return keys;
}

QJsonObject dispatchPassKeys(const WorkerResult &pass)
{
    return QJsonObject{{QStringLiteral("worker"), QStringLiteral("printSpoolDispatch")},
                       {QStringLiteral("dispatchedJobs"), arrayOf(pass.result, "dispatchedJobs")},
                       {QStringLiteral("failedJobs"), arrayOf(pass.result, "failedJobs")}};
}

QJsonObject processingOperationState(const QString &workspace, const WorkerResult &pass, QString *error)
{
    return recordWorker(workspace, QStringLiteral("process"), QStringLiteral("server.process"),
                        processingPassKeys(pass), pass, error);
}

QJsonObject renderOperationState(const QString &workspace, const WorkerResult &pass, QString *error)
{
    return recordWorker(workspace, QStringLiteral("render"), QStringLiteral("server.render"),
                        renderPassKeys(pass), pass, error);
}

QJsonObject dispatchOperationState(const QString &workspace, const WorkerResult &pass, QString *error)
{
    return recordWorker(workspace, QStringLiteral("dispatch-print-spool"),
                        QStringLiteral("server.printSpoolDispatch"), dispatchPassKeys(pass), pass, error);
}

// Claims first and decides afterwards what is worth recording. With job A waiting on three ticks
// and nothing else happening, the first tick is recorded and the next two return an empty report.
PollReport runHotFolderPoll(const QString &workspace, int minAgeMs, PollMemory *memory)
{
    const QueueResult claim = claimIncomingJobs(workspace, minAgeMs, &memory->claims);
    const QString waiting = waitingSignature(claim.waiting);
    const bool waitingChanged = waiting != memory->waitingSignature;
    // Stored before any return, also when nothing waits any more: the signature is then empty, and
    // a job that starts to wait later is seen as a change.
    memory->waitingSignature = waiting;
    // A job that goes on waiting is recorded once, when the set of waiting jobs changes.
    if (claim.jobs.isEmpty() && (claim.waiting.isEmpty() || !waitingChanged) && claim.errorJobs.isEmpty()
        && claim.error.isEmpty())
        return PollReport{};
    // The repeat check stands on the left because it also updates the memory; behind
    // waitingChanged it could be skipped and leave an old signature. A changed waiting set is
    // recorded even when the failure is a repeated one.
    if (isRepeatedFailure(memory, claim.jobs.size(), claim.errorJobs, claim.error) && !waitingChanged)
        return PollReport{PollStatus::Failed, operationFailureText(claim.errorJobs, claim.error), int(claim.jobs.size())};

    QJsonObject keys{{QStringLiteral("minAgeMs"), minAgeMs}};
    if (!claim.jobs.isEmpty())
        keys.insert(QStringLiteral("claimedJobs"), claim.jobs);
    if (!claim.waiting.isEmpty())
        keys.insert(QStringLiteral("waitingJobs"), claim.waiting);
    // A claim decides the event: one job claimed while two wait is logged as a claim, with the two
    // still listed under "waitingJobs".
    const QString event = claim.jobs.isEmpty() ? QStringLiteral("server.hotfolderWait")
                                               : QStringLiteral("server.hotfolderClaim");
    PollReport report = recordPass(
        workspace, OperationRecord{QStringLiteral("hotfolder-watch"), event, keys, claim.errorJobs, claim.error});
    // Set even when the record could not be written, since the jobs have been claimed all the
    // same.
    report.movedJobs = int(claim.jobs.size());
    return report;
}

// Starts for a job of either queue, where the render and dispatch polls look for their own queue.
// With nothing in processing it returns before touching the memory, so the last failure stays
// remembered.
PollReport runProcessingPoll(const QString &workspace, PollMemory *memory)
{
    if (processingJobs(QDir(workspace)).isEmpty())
        return PollReport{};
    const WorkerResult pass = processProcessingJobs(workspace);
    return recordWorkerPass(workspace, QStringLiteral("process"), QStringLiteral("server.process"),
                            processingPassKeys(pass), pass, memory);
}

PollReport runRenderPoll(const QString &workspace, const QString &batchExecutable, PollMemory *memory)
{
    // Only automation jobs are rendered; a sidecar waiting for dispatch is no work here.
    if (!hasJobOfQueue(processingJobs(QDir(workspace)), automationQueueName()))
        return PollReport{};
    const WorkerResult pass = renderProcessingJobs(workspace, batchExecutable);
    return recordWorkerPass(workspace, QStringLiteral("render"), QStringLiteral("server.render"),
                            renderPassKeys(pass), pass, memory);
}

PollReport runDispatchPoll(const QString &workspace, PollMemory *memory)
{
    // An automation job alone does not start a dispatch, so ticks without print-spool jobs write
    // neither state nor log.
    if (!hasJobOfQueue(processingJobs(QDir(workspace)), printSpoolQueueName()))
        return PollReport{};
    const WorkerResult pass = dispatchPrintSpoolJobs(workspace);
    return recordWorkerPass(workspace, QStringLiteral("dispatch-print-spool"),
                            QStringLiteral("server.printSpoolDispatch"), dispatchPassKeys(pass), pass, memory);
}

} // namespace server
} // namespace talv
