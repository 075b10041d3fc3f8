/*
 * Carries out operator requests on automation jobs picked by job id. The moving operations share
 * one routine, moveJobs, driven by a constant that says which states to search, where the file
 * goes and which stamps it gets; duplication has its own path because it creates files instead of
 * moving them. Both take the list of matching jobs first and then handle them one by one, and the
 * first failure ends the run: jobs handled before it stay changed and stay in the result. A moved
 * job is rewritten with its stamps before the move, so it does not appear in its new state without
 * them.
 */
#include "OperatorQueue.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "OperationRecord.h"
#include "ServerTime.h"

#include <talv/plugins/DurableFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUuid>

namespace talv {
namespace server {

namespace {

// How the four moving operations name their jobs in messages, and where they look and move.
struct MoveOperation
{
    const char *mode;           // also the verb of the "could not ..." message
    const char *noun;           // "incoming", "held", "queued"
    // A null entry ends the list, so an operation with one source state fills the second place
    // with nullptr.
    const char *sources[2];     // states listed, in this order
    const char *targetState;
    const char *stampKey;       // the time stamp written
    const char *reasonKey;      // the trimmed reason's key, or nullptr
    bool prioritizes;           // renames the file with the priority prefix, records "priority"
};

// Source and target are the same state: the job stays in the incoming state and only its file name
// changes, which is why the target path is built differently for this operation.
const MoveOperation kPrioritize{"prioritize", "incoming", {"incoming", nullptr}, "incoming",
                                "prioritizedAt", nullptr, true};
const MoveOperation kPause{"pause", "incoming", {"incoming", nullptr}, "hold", "pausedAt", "pauseReason", false};
const MoveOperation kResume{"resume", "held", {"hold", nullptr}, "incoming", "resumedAt", nullptr, false};
// A deleted job is moved to the "deleted" state, not erased. Incoming and held jobs are both
// searched, so when one id occurs in both, the jobs from both states are moved, incoming ones
// first.
const MoveOperation kDelete{"delete", "queued", {"incoming", "hold"}, "deleted", "deletedAt", "deleteReason", false};

// In plain name order "0000-priority-label.json" comes before "label.json" or "2024-label.json",
// since '0' sorts ahead of the later digits and of letters.
const QLatin1String kPriorityPrefix("0000-priority-");

// Keys that describe what happened to the source job, not to its copy.
const char *const kDuplicateDroppedFileKeys[] = {
    "receivedAt", "claimedAt",  "processedAt", "failedAt",     "completedAt",  "retriedAt",
    "reprintedAt", "canceledAt", "pausedAt",   "resumedAt",    "deletedAt",    "cancelReason",
    "pauseReason", "deleteReason", "priority", "prioritizedAt", "error",
};
// These are removed from the job object that goes into the answer, while the list above is removed
// from the content of the new file. A key that is not present does no harm, as QJsonObject::remove
// ignores it.
const char *const kDuplicateDroppedObjectKeys[] = {
    "canceledAt", "cancelReason", "pausedAt", "pauseReason", "resumedAt",
    "deletedAt",  "deleteReason", "priority", "prioritizedAt",
};

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// Gathers the matches completely before the caller moves the first file. This matters for
// prioritize, which renames within one state: a listing read during the moves could meet a renamed
// job again. Jobs of other queues that carry the same id are left out. The result follows the
// order of the states, then the order of queueJobs.
QJsonArray candidates(const QDir &workspace, const char *const *states, int count, const QString &jobId)
{
    QJsonArray matching;
    for (int i = 0; i < count && states[i]; ++i) {
        for (const QJsonValue &value : queueJobs(workspace, text(states[i]))) {
            const QJsonObject job = value.toObject();
            if (job.value(QStringLiteral("queue")).toString() == automationQueueName()
                && job.value(QStringLiteral("jobId")).toString() == jobId)
                matching.append(job);
        }
    }
    return matching;
}

// Takes the result by value and returns it with the failed job added, so that callers can leave
// with one return statement. With three matches of which the second fails, `jobs` holds the first,
// `errorJobs` the second with its message, and the third is neither touched nor mentioned.
OperatorResult stopAt(OperatorResult result, const QJsonObject &job, const QString &message)
{
    QJsonObject failed = job;
    failed.insert(QStringLiteral("error"), message);
    result.errorJobs.append(failed);
    return result;
}

// The job file as an object; false with the operation's message when it is unreadable or not a
// non-empty object.
bool readJobFile(const QString &path, const QString &noun, QJsonObject *content, QString *message)
{
    QByteArray bytes;
    QString reason;
    // Reading and parsing fail with different messages: this one carries the reason from the file
    // system, the one below says that the content is not usable as a job.
    if (!readJsonFileBytes(path, &bytes, &reason)) {
        *message = QStringLiteral("could not read %1 job '%2' (%3).").arg(noun, path, reason);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty()) {
        *message = QStringLiteral("%1 job '%2' must be a JSON object.").arg(noun, path);
        return false;
    }
    *content = document.object();
    return true;
}

// Reads, stamps, rewrites and moves each matching job in turn. `reason` and `priority` are used
// only when the operation has a reason key or prioritizes, so the callers pass an empty string for
// the one that does not apply. When no job matches, the result has neither jobs nor errors, and
// failed() is false.
OperatorResult moveJobs(const QString &workspace, const MoveOperation &operation, const QString &jobId,
                        const QString &reason, const QString &priority)
{
    OperatorResult result;
    const QString mode = text(operation.mode);
    const QString noun = text(operation.noun);
    // Without this check an empty id would match each automation job that has no "jobId", because
    // toString() on a missing value gives an empty string.
    if (jobId.isEmpty()) {
        result.error = QStringLiteral("%1 requires a jobId.").arg(mode);
        return result;
    }
    const QDir dir(workspace);
    const QString trimmedReason = reason.trimmed();
    const bool prioritize = operation.prioritizes;
    for (const QJsonValue &value : candidates(dir, operation.sources, 2, jobId)) {
        QJsonObject job = value.toObject();
        const QString path = job.value(QStringLiteral("path")).toString();
        QJsonObject content;
        QString message;
        // Nothing has been written for this job yet, so a file that cannot be read or parsed stays
        // as it was.
        if (!readJobFile(path, noun, &content, &message))
            return stopAt(result, job, message);

        // Taken anew for each job, so the jobs of one request can carry slightly different times.
        const QString now = utcNow();
        // The stamps are collected once and then applied twice, to the file content and to the
        // returned job object, which keeps the two in agreement.
        QJsonObject stamps{{text(operation.stampKey), now}};
        if (prioritize)
            stamps.insert(QStringLiteral("priority"), effectivePriority(priority));
        // A reason of blanks only counts as no reason: the key is not written, rather than written
        // empty.
        if (operation.reasonKey && !trimmedReason.isEmpty())
            stamps.insert(text(operation.reasonKey), trimmedReason);
        // Inserting replaces an existing value, so a job that is paused a second time carries the
        // time of the latest pause.
        for (auto it = stamps.begin(); it != stamps.end(); ++it)
            content.insert(it.key(), it.value());

        // The file is rewritten under its old path first and moved afterwards. When the move
        // fails, the job is still in its old state but already has the new stamps, and a repeated
        // request finds it there again.
        const QByteArray rewritten = jsonObjectFileText(content);
        if (!writeFileAtomically(path, rewritten, &message,
                                 QStringLiteral("could not update %1 job '%2'.").arg(noun, path),
                                 QStringLiteral("could not write %1 job '%2'.").arg(noun, path),
                                 QStringLiteral("could not write %1 job '%2'.").arg(noun, path)))
            return stopAt(result, job, message);

        // Prioritizing offers the prefixed name to uniqueIncomingJobPath, so "label.json" is
        // offered as "0000-priority-label.json". The other operations leave the choice of name to
        // destinationPathForJob.
        const QString target = prioritize
                                   ? uniqueIncomingJobPath(dir, kPriorityPrefix + job.value(QStringLiteral("fileName")).toString())
                                   : destinationPathForJob(dir, job, text(operation.targetState));
        if (!talv::plugins::moveFileDurably(path, target))
            return stopAt(result, job, QStringLiteral("could not %1 %2 job '%3'.").arg(mode, noun, path));

        // Name and path are taken from the target actually chosen, since it can differ from the
        // job's old file name.
        const QFileInfo moved(target);
        job.insert(QStringLiteral("state"), text(operation.targetState));
        for (auto it = stamps.begin(); it != stamps.end(); ++it)
            job.insert(it.key(), it.value());
        job.insert(QStringLiteral("path"), moved.absoluteFilePath());
        job.insert(QStringLiteral("fileName"), moved.fileName());
        result.jobs.append(job);
    }
    return result;
}

// Writes a new job file for good (synced, linked in, the folder synced) under the first free
// name that `nextTarget` offers; an existing file is never replaced.
template<typename NextTarget>
bool storeNewJobFile(const QByteArray &data, NextTarget nextTarget, QString *stored, bool *created)
{
    // Starts as true so that the first attempt runs. Later attempts happen only while the last
    // write reported its name as taken; another kind of failure ends the loop at once, and so do
    // 16 taken names in a row.
    bool taken = true;
    // Tells the caller which message fits: `created` becomes false when the write failed at the
    // Create step and true when a later step failed. On success `created` is left alone.
    talv::plugins::DurableStep failedAt = talv::plugins::DurableStep::Create;
    for (int attempt = 0; attempt < 16 && taken; ++attempt) {
        *stored = nextTarget();
        // The name is asked for again on each attempt, because another writer can take it between
        // the choice and this write.
        if (talv::plugins::writeFileDurably(*stored, data, nullptr, talv::plugins::DurablePlacement::NewName, &taken,
                                            &failedAt))
            return true;
    }
    *created = failedAt != talv::plugins::DurableStep::Create;
    return false;
}

} // namespace

// Words are not checked against a list: " urgent " becomes "urgent", and a text of blanks becomes
// "high".
QString effectivePriority(const QString &priority)
{
    const QString trimmed = priority.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("high") : trimmed;
}

OperatorResult prioritizeIncomingJobs(const QString &workspace, const QString &jobId, const QString &priority)
{
    return moveJobs(workspace, kPrioritize, jobId, QString(), priority);
}

OperatorResult pauseIncomingJobs(const QString &workspace, const QString &jobId, const QString &reason)
{
    return moveJobs(workspace, kPause, jobId, reason, QString());
}

// Only "resumedAt" is added. The time and reason of the earlier pause stay in the file as a trace
// of it.
OperatorResult resumeHoldJobs(const QString &workspace, const QString &jobId)
{
    return moveJobs(workspace, kResume, jobId, QString(), QString());
}

OperatorResult deleteQueuedJobs(const QString &workspace, const QString &jobId, const QString &reason)
{
    return moveJobs(workspace, kDelete, jobId, reason, QString());
}

// Copies matching jobs from whatever state they are in into "incoming". The source files are only
// read. Each copy records the id and state it came from, and copies made before a failure are
// kept.
OperatorResult duplicateJobs(const QString &workspace, const QString &jobId, const QString &newJobId)
{
    OperatorResult result;
    if (jobId.isEmpty()) {
        result.error = QStringLiteral("duplicate requires a jobId.");
        return result;
    }
    const QDir dir(workspace);
    QJsonArray sources;
    // The sources are fixed before the first copy is written, so a new copy cannot become a source
    // in the same request.
    for (const QJsonValue &value : allJobs(dir)) {
        const QJsonObject job = value.toObject();
        if (job.value(QStringLiteral("queue")).toString() == automationQueueName()
            && job.value(QStringLiteral("jobId")).toString() == jobId)
            sources.append(job);
    }
    // Several copies under one requested id could no longer be told apart.
    if (!newJobId.trimmed().isEmpty() && sources.size() > 1) {
        result.error = QStringLiteral(
            "duplicate with newJobId '%1' needs exactly one job with jobId '%2'; %3 jobs have it.")
                           .arg(newJobId.trimmed(), jobId, QString::number(sources.size()));
        // Tells a request that cannot be served as asked apart from one that lacks its job id;
        // nothing has been written at this point.
        result.refused = true;
        return result;
    }

    for (const QJsonValue &value : sources) {
        const QJsonObject source = value.toObject();
        const QString path = source.value(QStringLiteral("path")).toString();
        QJsonObject content;
        QString message;
        if (!readJobFile(path, QStringLiteral("source"), &content, &message))
            return stopAt(result, source, message);

        // The UUID is made inside the loop, so that each copy gets its own when no new id was
        // requested.
        const QString id = safeJobToken(newJobId, QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QString sourceState = source.value(QStringLiteral("state")).toString();
        // The copy must start as a fresh job: the copy of a failed job, for example, would
        // otherwise still carry "failedAt" and "error".
        for (const char *key : kDuplicateDroppedFileKeys)
            content.remove(text(key));
        content.insert(QStringLiteral("jobId"), id);
        content.insert(QStringLiteral("duplicatedFromJobId"), jobId);
        content.insert(QStringLiteral("duplicatedFromState"), sourceState);
        content.insert(QStringLiteral("duplicatedAt"), utcNow());

        // Starts from the listed source object, so it still has the source's path, file name and
        // size. Those are replaced only after the new file exists.
        QJsonObject copy = source;
        for (const char *key : kDuplicateDroppedObjectKeys)
            copy.remove(text(key));
        copy.insert(QStringLiteral("queue"), automationQueueName());
        copy.insert(QStringLiteral("state"), QStringLiteral("incoming"));
        // Set before the file is stored, because nextTarget hands this object to
        // destinationPathForJob.
        copy.insert(QStringLiteral("jobId"), id);

        QString target;
        bool created = false;
        // Captures by reference and works out the path on each call, which lets storeNewJobFile
        // ask for another name when the first one is taken.
        const auto nextTarget = [&dir, &copy] { return destinationPathForJob(dir, copy, QStringLiteral("incoming")); };
        if (!storeNewJobFile(jsonObjectFileText(content), nextTarget, &target, &created)) {
            if (target.isEmpty())
                target = nextTarget();
            // The failure is reported on the source job, since there is no finished copy to name;
            // the message gives the path that was tried.
            return stopAt(result, source,
                          created ? QStringLiteral("could not write duplicate job '%1'.").arg(target)
                                  : QStringLiteral("could not create duplicate job '%1'.").arg(target));
        }
        const QFileInfo stored(target);
        copy.insert(QStringLiteral("path"), stored.absoluteFilePath());
        copy.insert(QStringLiteral("fileName"), stored.fileName());
        // Read back from disk, because the copy's content differs from the source's and the
        // inherited size no longer fits.
        copy.insert(QStringLiteral("sizeBytes"), stored.size());
        copy.insert(QStringLiteral("duplicatedFromJobId"), jobId);
        copy.insert(QStringLiteral("duplicatedFromState"), sourceState);
        result.jobs.append(copy);
    }
    return result;
}

QJsonObject queueOperationState(const QString &workspace, const QString &mode, const QString &arrayKey,
                                const QJsonArray &jobs, const QString &eventType, QString *error,
                                const QJsonObject &extra, const QJsonArray &errorJobs)
{
    QJsonObject keys = extra;
    // Inserted after the extra keys, so the jobs win when `extra` holds the same key.
    keys.insert(arrayKey, jobs);
    return recordOperation(workspace, OperationRecord{mode, eventType, keys, errorJobs, QString()}, error);
}

} // namespace server
} // namespace talv
