#include "QueueTransitions.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "PassLocks.h"
#include "ServerTime.h"

#include "process/EarlierPrint.h"
#include "process/FileWriters.h"
#include "process/JobCancel.h"
#include "process/SpoolLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <vector>

namespace talv {
namespace server {

namespace {

void appendAll(QJsonArray *to, const QJsonArray &from)
{
    for (const QJsonValue &value : from)
        to->append(value);
}

QJsonArray automationJobsOf(const QJsonArray &jobs)
{
    QJsonArray result;
    for (const QJsonValue &value : jobs) {
        if (value.toObject().value(QStringLiteral("queue")).toString() == automationQueueName())
            result.append(value);
    }
    return result;
}

// A copy written in one step, so that a half-copied job is never listed.
bool copyJobFile(const QString &source, const QString &destination)
{
    QByteArray data;
    if (!readJsonFileBytes(source, &data))
        return false;
    return writeFileAtomically(destination, data, nullptr, QString(), QString(), QString());
}

QString jobName(const QJsonObject &job)
{
    const QString id = job.value(QStringLiteral("jobId")).toString();
    return id.isEmpty() ? job.value(QStringLiteral("path")).toString() : id;
}

// Why a print-spool error job may already have printed, or empty; a sidecar that cannot be read
// cannot be printed either.
QString earlierPrintOfJob(const QJsonObject &job)
{
    if (job.value(QStringLiteral("queue")).toString() != printSpoolQueueName())
        return QString();
    QJsonObject sidecar;
    if (!readJsonObjectFile(job.value(QStringLiteral("path")).toString(), &sidecar, nullptr))
        return QString();
    return talv::process::earlierPrintEvidence(sidecar);
}

QString heldNotice(const QJsonArray &held)
{
    QStringList names;
    for (const QJsonValue &value : held)
        names.append(jobName(value.toObject()));
    const QString list = names.join(QStringLiteral(", "));
    return held.size() == 1
        ? QStringLiteral("1 print-spool job was left in error because it may already have printed: %1. "
                         "Retry it by its jobId once you know that it did not print.")
              .arg(list)
        : QStringLiteral("%1 print-spool jobs were left in error because they may already have printed: "
                         "%2. Retry each by its jobId once you know that it did not print.")
              .arg(held.size())
              .arg(list);
}

} // namespace

QJsonObject failedJobRecord(const QDir &workspace, const QJsonObject &job, const QString &message,
                            const QString &cause, bool fileUnderError)
{
    QJsonObject failed = job;
    const QString text = cause.isEmpty() ? message : message + QLatin1Char(' ') + cause;
    const bool filed = fileUnderError && QFileInfo(job.value(QStringLiteral("path")).toString()).isFile()
                       && fileJobUnderError(workspace, &failed, nullptr);
    if (filed) {
        failed.insert(QStringLiteral("state"), QStringLiteral("error"));
        failed.insert(QStringLiteral("failedAt"), utcNow());
    }
    failed.insert(QStringLiteral("error"), text);
    // Where the file can take it; otherwise the reason still reaches the log or standard error.
    if (filed)
        recordFailureInJobFile(failed);
    return failed;
}

namespace {

// Why a job file's content is not a JSON object, or empty when it is one.
QString unparsedReason(const QString &path)
{
    QByteArray bytes;
    QString reason;
    if (!readJsonFileBytes(path, &bytes, &reason))
        return reason.isEmpty() ? QStringLiteral("could not be read") : reason;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
    return document.isObject() ? QString() : QStringLiteral("not a JSON object");
}

enum class Settling { Ready, Waiting, NeverParsed };

// The files noted whole, until the claim has looked at them. Bounded: a note given up only
// costs the file the claim's second look.
struct WholeJobFiles
{
    std::mutex mutex;
    QHash<QString, FileIdentity> files;
};

constexpr qsizetype kMostWholeJobFiles = 4096;

WholeJobFiles &wholeJobFiles()
{
    static WholeJobFiles noted;
    return noted;
}

QString notedPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// True, once, when `path` was noted whole with this identity.
bool takeWholeJobFile(const QString &path, const FileIdentity &identity)
{
    WholeJobFiles &noted = wholeJobFiles();
    const std::lock_guard<std::mutex> lock(noted.mutex);
    if (noted.files.isEmpty())
        return false;
    const auto it = noted.files.constFind(notedPath(path));
    if (it == noted.files.constEnd())
        return false;
    const bool same = *it == identity;
    noted.files.erase(it);
    return same;
}

// Whether the watching pass may take the file now; a file still being written is left alone
// without a word, as a temporary file is.
Settling settling(ClaimMemory *memory, const QString &path, qint64 nowMs, QString *reason)
{
    FileIdentity identity;
    if (!fileIdentity(path, &identity))
        return Settling::Ready;  // gone: the move says so
    auto seen = memory->files.find(path);
    const bool firstLook = seen == memory->files.end();
    if (firstLook || seen->identity != identity) {
        const qint64 modifiedMs = identity.modifiedMs();
        // Seen for the first time but written a while ago: no writer is at it.
        const bool old = firstLook && (modifiedMs <= 0 || nowMs - modifiedMs >= kSettledJobFileMs);
        const bool whole = takeWholeJobFile(path, identity);
        seen = memory->files.insert(path, ClaimMemory::Seen{identity, nowMs});
        if (!old && !whole)
            return Settling::Waiting;
    }
    *reason = unparsedReason(path);
    if (reason->isEmpty())
        return Settling::Ready;
    // A writer that paused half-way still holds the file: what it writes next would land
    // wherever the file went. Its time starts again once it lets go.
    if (talv::process::fileWriters(path) == talv::process::FileWriters::Writing) {
        seen->unchangedSinceMs = nowMs;
        return Settling::Waiting;
    }
    return nowMs - seen->unchangedSinceMs >= kUnparsedJobGraceMs ? Settling::NeverParsed : Settling::Waiting;
}

const QString kUnparsedRecordSuffix = QStringLiteral(".unparsed");

// The error folders where an unparsed job file is filed.
QStringList errorFolders(const QDir &workspace)
{
    return {workspace.filePath(QStringLiteral("automation/error")),
            workspace.filePath(QStringLiteral("print-spool/error"))};
}

// A job file filed under error before it parsed and completed since (a writer that paused
// longer than the grace, on another machine) gets its reason written into it; a record whose
// file went (retried, deleted) goes too.
void recordReasonsOfCompletedJobs(const QDir &workspace, ClaimMemory *memory)
{
    if (!memory->errorFoldersScanned) {
        memory->errorFoldersScanned = true;
        for (const QString &folder : errorFolders(workspace)) {
            const QDir dir(folder);
            for (const QString &name :
                 dir.entryList({QStringLiteral(".*") + kUnparsedRecordSuffix}, QDir::Files | QDir::Hidden))
                memory->unparsedRecords.insert(dir.filePath(name));
        }
    }
    for (auto it = memory->unparsedRecords.begin(); it != memory->unparsedRecords.end();) {
        const QFileInfo record(*it);
        const QString name = record.fileName().mid(1, record.fileName().size() - 1 - kUnparsedRecordSuffix.size());
        const QString jobPath = record.dir().filePath(name);
        QJsonObject reason;
        if (!QFileInfo::exists(jobPath) || !readJsonObjectFile(*it, &reason, nullptr)) {
            QFile::remove(*it);
            it = memory->unparsedRecords.erase(it);
            continue;
        }
        if (!unparsedReason(jobPath).isEmpty()
            || talv::process::fileWriters(jobPath) == talv::process::FileWriters::Writing) {
            ++it;
            continue;
        }
        QJsonObject job{{QStringLiteral("path"), jobPath}};
        job.insert(QStringLiteral("error"),
                   QStringLiteral("%1 It was completed after it had been filed here (its writer paused for longer "
                                  "than %2 ms); check it and retry it.")
                       .arg(reason.value(QStringLiteral("error")).toString())
                       .arg(kUnparsedJobGraceMs));
        job.insert(QStringLiteral("failedAt"), reason.value(QStringLiteral("failedAt")).toString());
        // A file that cannot take it keeps its record for the next pass.
        if (!recordFailureInJobFile(job)) {
            ++it;
            continue;
        }
        QFile::remove(*it);
        it = memory->unparsedRecords.erase(it);
    }
}

} // namespace

QueueResult claimIncomingJobs(const QString &workspace, int minAgeMs, ClaimMemory *memory)
{
    const QDir dir(workspace);
    QueueResult result;
    QJsonArray candidates = incomingJobs(dir);
    appendAll(&candidates, automationJobsOf(retryJobs(dir)));
    // Both queues: the designer's Reprint of a print-spool job leaves its copy in
    // print-spool/reprint, and it is sent from there like an incoming sidecar.
    appendAll(&candidates, reprintJobs(dir));

    // A sidecar is claimed only while no queue action of the designer is on the print spool;
    // when one is, the sidecars wait for the next pass. The lock is shared with the dispatch
    // (the claim moves into processing only names that are free) and held only while sidecars
    // are looked at and moved.
    const bool anySidecar = std::any_of(candidates.begin(), candidates.end(), [](const QJsonValue &value) {
        return value.toObject().value(QStringLiteral("queue")).toString() == printSpoolQueueName();
    });
    talv::process::SpoolLock spool(
        workspace, talv::process::SpoolLock::Mode::Open, talv::process::SpoolLock::Access::Shared);
    const bool spoolLocked = anySidecar && spool.lock(kSpoolLockWaitMs);
    QSet<QString> present;
    struct Claim
    {
        QJsonObject job;
        QString path;
        bool printSpool;
        int spoolMove;
    };
    std::vector<Claim> claims;
    for (const QJsonValue &value : candidates) {
        QJsonObject job = value.toObject();
        const QString path = job.value(QStringLiteral("path")).toString();
        if (!spoolLocked && job.value(QStringLiteral("queue")).toString() == printSpoolQueueName()) {
            present.insert(path);
            continue;
        }
        if (RenderUnderWay::any() && job.value(QStringLiteral("queue")).toString() == printSpoolQueueName()) {
            // The copy of a render whose job is not filed yet: it may have been cancelled meanwhile.
            QJsonObject sidecar;
            if (readJsonObjectFile(path, &sidecar, nullptr)
                && RenderUnderWay::contains(sidecar.value(QStringLiteral("sourcePath")).toString())) {
                present.insert(path);
                continue;
            }
        }
        const QDateTime now = QDateTime::currentDateTimeUtc();
        present.insert(path);
        // Looked at on every pass, also while the file is too young, so that a file that has
        // stood still since is taken as soon as it is old enough.
        QString unparsed;
        const Settling settled = memory ? settling(memory, path, now.toMSecsSinceEpoch(), &unparsed) : Settling::Ready;
        if (minAgeMs > 0) {
            const QFileInfo file(path);
            // A time that cannot be told (0, archives and copy tools give it) counts as old.
            const QDateTime modified = file.lastModified();
            if (file.exists() && modified.isValid() && modified.toUTC().msecsTo(now) < minAgeMs) {
                job.insert(QStringLiteral("state"), QStringLiteral("waiting"));
                job.insert(QStringLiteral("waitingReason"), QStringLiteral("fileAgeBelowMinAgeMs"));
                job.insert(QStringLiteral("minAgeMs"), minAgeMs);
                result.waiting.append(job);
                continue;
            }
        }
        if (settled == Settling::Waiting)
            continue;
        if (settled == Settling::NeverParsed) {
            const QString message = QStringLiteral("incoming job '%1' is not a JSON object (%2).").arg(path, unparsed);
            QJsonObject record = job;
            QString cause;
            if (fileJobUnderError(dir, &record, &cause)) {
                record.insert(QStringLiteral("state"), QStringLiteral("error"));
                record.insert(QStringLiteral("failedAt"), utcNow());
                // The file cannot carry its reason: it goes beside it, for the operator and
                // for the pass that writes it in once the file is whole.
                const QString reasonPath = unparsedReasonRecordPath(record.value(QStringLiteral("path")).toString());
                if (writeJsonObjectFile(reasonPath,
                                        QJsonObject{{QStringLiteral("format"), QStringLiteral("TALV_UNPARSED_JOB")},
                                                    {QStringLiteral("error"), message},
                                                    {QStringLiteral("failedAt"), record.value(QStringLiteral("failedAt"))}},
                                        nullptr))
                    memory->unparsedRecords.insert(reasonPath);
            }
            record.insert(QStringLiteral("error"), cause.isEmpty() ? message : message + QLatin1Char(' ') + cause);
            result.errorJobs.append(record);
            memory->files.remove(path);
            continue;
        }
        const QDateTime notBefore = parseScheduledAtUtc(job.value(QStringLiteral("scheduledAt")).toString());
        if (notBefore.isValid() && notBefore > now) {
            job.insert(QStringLiteral("state"), QStringLiteral("waiting"));
            job.insert(QStringLiteral("waitingReason"), QStringLiteral("scheduledAtInFuture"));
            job.insert(QStringLiteral("notBefore"), utcTimestamp(notBefore));
            job.insert(QStringLiteral("serverNow"), utcTimestamp(now));
            result.waiting.append(job);
            continue;
        }
        claims.push_back(Claim{job, path, job.value(QStringLiteral("queue")).toString() == printSpoolQueueName(), -1});
    }
    // The sidecars move together: the disk is waited for once a step of their moves, not once a job.
    std::vector<PrintSpoolMove> spoolMoves;
    for (Claim &claim : claims) {
        if (!claim.printSpool)
            continue;
        claim.spoolMove = int(spoolMoves.size());
        spoolMoves.push_back(PrintSpoolMove{claim.job, nullptr, false, QString()});
    }
    if (!spoolMoves.empty())
        movePrintSpoolJobs(dir, &spoolMoves, QStringLiteral("processing"));
    spool.unlock();
    for (const Claim &claim : claims) {
        QString cause;
        QJsonObject moved = claim.job;
        bool claimed;
        if (claim.spoolMove >= 0) {
            const PrintSpoolMove &move = spoolMoves[size_t(claim.spoolMove)];
            claimed = move.moved;
            moved = move.moved ? move.job : claim.job;
            cause = move.error;
        } else {
            claimed = moveJobFileToState(dir, &moved, QStringLiteral("processing"), &cause);
        }
        if (claimed) {
            moved.insert(QStringLiteral("state"), QStringLiteral("processing"));
            moved.insert(QStringLiteral("claimedAt"), utcNow());
            result.jobs.append(moved);
        } else {
            result.errorJobs.append(failedJobRecord(
                dir, claim.job, QStringLiteral("could not claim incoming job '%1'.").arg(claim.path), cause, true));
        }
    }
    if (memory) {
        for (auto it = memory->files.begin(); it != memory->files.end();)
            it = present.contains(it.key()) ? std::next(it) : memory->files.erase(it);
        recordReasonsOfCompletedJobs(dir, memory);
    }
    return result;
}

void noteWholeJobFile(const QString &path)
{
    FileIdentity identity;
    if (!fileIdentity(path, &identity))
        return;
    WholeJobFiles &noted = wholeJobFiles();
    const std::lock_guard<std::mutex> lock(noted.mutex);
    if (noted.files.size() >= kMostWholeJobFiles)
        noted.files.clear();
    noted.files.insert(notedPath(path), identity);
}

QString unparsedReasonRecordPath(const QString &jobPath)
{
    const QFileInfo job(jobPath);
    return job.absolutePath() + QStringLiteral("/.") + job.fileName() + kUnparsedRecordSuffix;
}

QueueResult finishProcessingJobs(const QString &workspace, const QString &targetState,
                                 const QString &timeKey)
{
    const QDir dir(workspace);
    QueueResult result;
    for (const QJsonValue &value : processingJobs(dir)) {
        const QJsonObject job = value.toObject();
        const QString path = job.value(QStringLiteral("path")).toString();
        QString cause;
        QJsonObject moved = job;
        if (moveJobFileToState(dir, &moved, targetState, &cause)) {
            moved.insert(QStringLiteral("state"), targetState);
            moved.insert(timeKey, utcNow());
            result.jobs.append(moved);
        } else {
            result.errorJobs.append(failedJobRecord(
                dir, job,
                QStringLiteral("could not move processing job '%1' to %2.").arg(path, targetState),
                cause, true));
        }
    }
    return result;
}

QueueResult retryErrorJobs(const QString &workspace, const QString &jobIdFilter)
{
    const QDir dir(workspace);
    QueueResult result;
    for (const QJsonValue &value : queueJobs(dir, QStringLiteral("error"))) {
        const QJsonObject job = value.toObject();
        // A job id also names the print-spool job rendered from the job submitted under it.
        if (!jobIdFilter.isEmpty() && !jobObjectMatchesJobId(job, jobIdFilter))
            continue;
        const QString path = job.value(QStringLiteral("path")).toString();
        const QString earlierPrint = earlierPrintOfJob(job);
        if (!earlierPrint.isEmpty() && jobIdFilter.isEmpty()) {
            QJsonObject held = job;
            held.insert(QStringLiteral("heldReason"),
                QStringLiteral("print-spool job '%1' may already have printed (%2); only a retry that "
                               "names its jobId sends it again.")
                    .arg(jobName(job), earlierPrint));
            result.held.append(held);
            continue;
        }
        QString cause;
        QJsonObject moved = job;
        QJsonObject cleared;
        bool hadFailure = false;
        if (readJsonObjectFile(path, &cleared, nullptr)) {
            for (const QString &key : jobFailureKeys())
                hadFailure = !cleared.take(key).isUndefined() || hadFailure;
        }
        // The reason of the failure stays behind: a retried job starts without it. A sidecar is
        // rewritten by its move; an automation job file is cleared where it lies, before it moves.
        const bool spooled = job.value(QStringLiteral("queue")).toString() == printSpoolQueueName();
        const bool ready = !hadFailure || spooled || rewriteJobFileInPlace(path, cleared, &cause);
        if (ready
            && moveJobFileToState(dir, &moved, QStringLiteral("incoming"), &cause,
                                  hadFailure && spooled ? &cleared : nullptr)) {
            moved.insert(QStringLiteral("state"), QStringLiteral("incoming"));
            moved.insert(QStringLiteral("retriedAt"), utcNow());
            if (!earlierPrint.isEmpty()) {
                const QString warning
                    = QStringLiteral("print-spool job '%1' may already have printed (%2); this "
                                     "retry may print it a second time.")
                          .arg(jobName(job), earlierPrint);
                moved.insert(QStringLiteral("warning"), warning);
                result.notice += (result.notice.isEmpty() ? QString() : QStringLiteral(" ")) + warning;
            }
            result.jobs.append(moved);
        } else {
            // It stays in error, where it already is.
            result.errorJobs.append(failedJobRecord(
                dir, job, QStringLiteral("could not retry error job '%1'.").arg(path), cause, false));
        }
    }
    if (!result.held.isEmpty())
        result.notice = heldNotice(result.held);
    return result;
}

QueueResult reprintDoneJobs(const QString &workspace, const QString &jobId)
{
    QueueResult result;
    if (jobId.isEmpty()) {
        result.error = QStringLiteral("reprint requires a jobId.");
        return result;
    }
    const QDir dir(workspace);
    for (const QJsonValue &value : queueJobs(dir, QStringLiteral("done"))) {
        const QJsonObject job = value.toObject();
        if (job.value(QStringLiteral("queue")).toString() != automationQueueName()
            || job.value(QStringLiteral("jobId")).toString() != jobId)
            continue;
        const QString original = job.value(QStringLiteral("path")).toString();
        const QString destination = destinationPathForJob(dir, job, QStringLiteral("reprint"));
        if (!copyJobFile(original, destination)) {
            result.errorJobs.append(failedJobRecord(
                dir, job, QStringLiteral("could not reprint done job '%1'.").arg(original), QString(),
                false));
            continue;
        }
        QJsonObject copy = job;
        const QFileInfo copied(destination);
        copy.insert(QStringLiteral("state"), QStringLiteral("reprint"));
        copy.insert(QStringLiteral("reprintedAt"), utcNow());
        copy.insert(QStringLiteral("originalPath"), original);
        copy.insert(QStringLiteral("path"), copied.absoluteFilePath());
        copy.insert(QStringLiteral("fileName"), copied.fileName());
        result.jobs.append(copy);
    }
    return result;
}

QueueResult cancelJobs(const QString &workspace, const QString &jobId, const QString &reason)
{
    QueueResult result;
    if (jobId.isEmpty()) {
        result.error = QStringLiteral("cancel requires a jobId.");
        return result;
    }
    const QDir dir(workspace);
    // No other program sends or moves a print-spool job while the rule looks and moves.
    talv::process::SpoolLock spool(workspace, talv::process::SpoolLock::Mode::Open);
    if (!spool.lock(kSpoolLockWaitMs, &result.error))
        return result;
    // Cancelled means not printed: the job goes with every spooled copy not yet sent, and
    // a part that may have printed is named, never filed as cancelled.
    QList<talv::process::QueuedJobFile> files;
    QHash<QString, QJsonObject> jobObjects;
    for (const QJsonValue &value : allJobs(dir)) {
        const QJsonObject job = value.toObject();
        if (!jobObjectMatchesJobId(job, jobId))
            continue;
        const QString path = job.value(QStringLiteral("path")).toString();
        talv::process::QueuedJobFile file{path, job.value(QStringLiteral("queue")).toString() == printSpoolQueueName(),
                                          job.value(QStringLiteral("state")).toString(), QJsonObject()};
        readJsonObjectFile(path, &file.content, nullptr);
        files.append(file);
        jobObjects.insert(path, job);
    }
    const talv::process::CancelPlan plan = talv::process::planCancel(files);
    for (const talv::process::QueuedJobFile &file : plan.cancel) {
        const QJsonObject job = jobObjects.value(file.path);
        QString cause;
        QJsonObject moved = job;
        if (fileJobUnderError(dir, &moved, &cause)) {
            moved.insert(QStringLiteral("state"), QStringLiteral("error"));
            moved.insert(QStringLiteral("canceledAt"), utcNow());
            if (!reason.isEmpty())
                moved.insert(QStringLiteral("cancelReason"), reason);
            result.jobs.append(moved);
        } else {
            result.errorJobs.append(failedJobRecord(
                dir, job, QStringLiteral("could not cancel job '%1'.").arg(file.path), cause, false));
        }
    }
    for (const QString &part : plan.mayHavePrinted)
        result.held.append(QJsonObject{{QStringLiteral("jobId"), jobId}, {QStringLiteral("heldReason"), part}});
    if (!plan.mayHavePrinted.isEmpty())
        result.notice = QStringLiteral("job '%1': what may already have printed was not cancelled (%2).")
                            .arg(jobId, plan.mayHavePrinted.join(QStringLiteral("; ")));
    return result;
}

} // namespace server
} // namespace talv
