#include "QueueJobActions.h"
#include "QueueAuditTexts_p.h"

#include "process/EarlierPrint.h"
#include "process/JobCancel.h"
#include "process/SpoolLock.h"

#include <talv/plugins/DurableFile.h>
#include <talv/plugins/LogFile.h>
#include <talv/plugins/RegularFile.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUuid>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quorvel {

namespace {

const QLatin1String kSidecarSuffix(".job.json");
const QLatin1String kPriorityPrefix("0000-priority-");
constexpr int kMaxNumberedName = 9999;
// How long an action waits for the label server to finish sending one job.
constexpr int kSpoolLockWaitMs = 5000;

// The keys a duplicate starts without: the history of the job it was copied from.
const char *const kDuplicateRemovedKeys[] = { "receivedAt", "claimedAt", "processedAt", "failedAt",
    "completedAt", "retriedAt", "reprintedAt", "canceledAt", "pausedAt", "resumedAt", "deletedAt",
    "cancelReason", "pauseReason", "deleteReason", "priority", "prioritizedAt", "error" };
// What the label server writes into a job file it files under error; a retry leaves it behind.
const char *const kFailureKeys[] = { "error", "failedAt" };

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The job's id, and for a sidecar the id of the job it was rendered from, so that the operator
// line can be found by either; empty when the file holds none.
QJsonObject jobIdsOf(const QString &path)
{
    QByteArray bytes;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedJobFileBytes, &bytes))
        return {};
    const QJsonObject job = QJsonDocument::fromJson(bytes).object();
    QJsonObject ids;
    const QJsonValue jobId = job.value(QLatin1String("jobId"));
    if (jobId.isString() && !jobId.toString().isEmpty())
        ids.insert(QLatin1String("jobId"), jobId);
    const QJsonValue submitted = job.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId"));
    if (submitted.isString() && !submitted.toString().isEmpty())
        ids.insert(QLatin1String("automationJobId"), submitted);
    return ids;
}

// The end of every successful action: the operator log line, and the job's new path for the caller.
bool done(const QString &workspace, const QString &action, const QString &path, const QString &target,
    QString *targetPath, const QString &reason = QString())
{
    appendOperatorJobEvent(workspace, action, path, target, reason, jobIdsOf(target));
    if (targetPath)
        *targetPath = target;
    return true;
}

bool isSidecar(const QString &queue, const QString &path)
{
    return queue.startsWith(QLatin1String("print-spool.")) && path.endsWith(kSidecarSuffix);
}

// "label.json" -> "label-<n>.json", "a.pdf.job.json" -> "a.pdf.job-<n>.json"; n = 0 is the name.
QString numberedName(const QString &fileName, int n)
{
    if (n == 0)
        return fileName;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    return QStringLiteral("%1-%2%3").arg(base, QString::number(n), extension);
}

QString copyName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    return base + QLatin1String("-copy") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString joinPath(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

// A dangling link also holds its name: a rename onto it fails.
bool occupied(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A hidden temporary sibling of the target, so that neither the label server nor the audit
// takes a file being written for a job; held for as long as `file` is open, and what a killed
// designer left of one for this target is removed first. Created new, with the permissions the
// user's umask gives.
struct Temporary
{
    QFile file; // opened on the held descriptor, so it has no name of its own
    QString path;
};

bool openTemporarySibling(const QString &target, Temporary &temporary)
{
    const QFileInfo info(target);
    talv::plugins::removeLeftoverTemporaries(info.absolutePath(), info.fileName(), true);
    QString name;
    int fd = -1;
    if (!talv::plugins::createTemporarySibling(target, true, &name, &fd))
        return false;
    temporary.path = name;
    if (temporary.file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    QFile::remove(name);
    return false;
}

// Puts a completely written temporary file in place: over the old file (replace), or only
// where no file is (otherwise false and the target untouched). Removes it on failure.
bool placeTemporary(Temporary &temporary, bool written, const QString &target, bool replace)
{
    written = written && temporary.file.flush() && ::fsync(temporary.file.handle()) == 0;
    // Let go before it is put in place, so that the job file never holds this lock; a cleaner
    // taking it in that moment makes the placing fail, and the job stays as it was.
    temporary.file.close();
    bool placed = false;
    if (written && replace) {
        const QByteArray from = QFile::encodeName(temporary.path);
        const QByteArray to = QFile::encodeName(target);
        // Exchanged, not renamed over: a job the label server moved on meanwhile is not put
        // back where it was, which would make it a second job.
        placed = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0;
        if (!placed && errno == EINVAL)
            placed = QFileInfo::exists(target) && std::rename(from.constData(), to.constData()) == 0;
        // After an exchange the temporary name holds the old content.
        QFile::remove(temporary.path);
        // The folder synced too: the label server may take the job on as soon as it is there.
        return placed && talv::plugins::syncFolder(QFileInfo(target).absolutePath());
    }
    if (written)
        placed = QFile::rename(temporary.path, target);
    if (!placed) {
        QFile::remove(temporary.path);
        return false;
    }
    if (!talv::plugins::syncFolder(QFileInfo(target).absolutePath())) {
        QFile::remove(target);
        return false;
    }
    return true;
}

bool writeThroughTemporary(const QString &target, const QByteArray &bytes, bool replace)
{
    Temporary temporary;
    if (!openTemporarySibling(target, temporary))
        return false;
    // A rewritten job keeps the permissions it had.
    if (replace)
        QFile::setPermissions(temporary.path, QFile::permissions(target));
    return placeTemporary(temporary, temporary.file.write(bytes) == bytes.size(), target, replace);
}

// A copy that appears under its name only once complete, and never over another file.
bool copyWithoutReplacing(const QString &source, const QString &target)
{
    QFile in;
    if (!talv::plugins::openRegularFile(source, in) || occupied(target))
        return false;
    Temporary temporary;
    if (!openTemporarySibling(target, temporary))
        return false;
    QFile::setPermissions(temporary.path, in.permissions());
    bool written = true;
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        written = !chunk.isEmpty() && temporary.file.write(chunk) == chunk.size();
    }
    return placeTemporary(temporary, written && in.error() == QFileDevice::NoError, target, false);
}

QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// A sidecar's payload, as its keys name it.
struct Payload
{
    QString path;
    QString name;

    bool hasName() const { return !name.isEmpty(); }
    bool isFolder() const { return QFileInfo(path).isDir(); }
};

Payload sidecarPayload(const QJsonObject &sidecar, const QString &sidecarPath)
{
    Payload payload;
    const QJsonValue payloadPath = sidecar.value(QLatin1String("payloadPath"));
    if (payloadPath.isString()) {
        payload.path = payloadPath.toString();
    } else {
        payload.path = joinPath(QFileInfo(sidecarPath).absolutePath(),
            sidecar.value(QLatin1String("payloadFileName")).toString());
    }
    payload.name = QFileInfo(payload.path).fileName();
    return payload;
}

// Payloads are moved and copied only from beside their sidecar, so that a job file cannot pull
// a file from elsewhere into the workspace or push one out of it.
// True when the file is a link whose target lies outside the link's own folder (or is gone):
// copying it would bring that file's bytes into the workspace.
bool linkedOutsideItsFolder(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isSymLink())
        return false;
    const QString target = file.canonicalFilePath();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return target.isEmpty() || folder.isEmpty() || QFileInfo(target).absolutePath() != folder;
}

bool payloadBesideSidecar(const Payload &payload, const QString &sidecarPath)
{
    // A link in the right folder that points elsewhere is refused too, as the label server does.
    if (linkedOutsideItsFolder(payload.path))
        return false;
    const QString payloadFolder = QFileInfo(payload.path).absolutePath();
    const QString sidecarFolder = QFileInfo(sidecarPath).absolutePath();
    if (QDir::cleanPath(payloadFolder) == QDir::cleanPath(sidecarFolder))
        return true;
    const QString canonicalPayload = QFileInfo(payloadFolder).canonicalFilePath();
    return !canonicalPayload.isEmpty() && canonicalPayload == QFileInfo(sidecarFolder).canonicalFilePath();
}

QString linkedJobError(const QString &path)
{
    return QueueAuditTexts::tr("Job file %1 is a link to a file outside its folder.").arg(path);
}

QString payloadOutsideError(const Payload &payload)
{
    return QueueAuditTexts::tr("Print-spool payload %1 is not in the folder of its sidecar.").arg(payload.path);
}

struct SidecarTargets
{
    QString sidecarPath;
    QString payloadPath;
};

// Free names for a sidecar and its payload in the folder. A sidecar named after its payload
// ("a.pdf" and "a.pdf.job.json") keeps that pairing ("a-1.pdf", "a-1.pdf.job.json"); any other
// sidecar is numbered before its ".job.json" ending. Either way the sidecar still ends in
// ".job.json", which is how the label server and the audit find it. Creates the folder.
SidecarTargets sidecarTargets(const QString &folder, const QString &sidecarName, const QString &payloadName)
{
    QDir().mkpath(folder);
    SidecarTargets targets;
    if (!payloadName.isEmpty() && sidecarName == payloadName + kSidecarSuffix) {
        for (int n = 0; n <= kMaxNumberedName; ++n) {
            const QString payload = numberedName(payloadName, n);
            if (!occupied(joinPath(folder, payload))
                && !occupied(joinPath(folder, payload + kSidecarSuffix))) {
                targets.payloadPath = joinPath(folder, payload);
                targets.sidecarPath = targets.payloadPath + kSidecarSuffix;
                return targets;
            }
        }
        targets.payloadPath = joinPath(folder, copyName(payloadName));
        targets.sidecarPath = targets.payloadPath + kSidecarSuffix;
        return targets;
    }
    const QString stem = sidecarName.left(sidecarName.size() - kSidecarSuffix.size());
    targets.sidecarPath = joinPath(folder, copyName(stem) + kSidecarSuffix);
    for (int n = 0; n <= kMaxNumberedName; ++n) {
        const QString candidate = joinPath(folder, numberedName(stem, n) + kSidecarSuffix);
        if (!occupied(candidate)) {
            targets.sidecarPath = candidate;
            break;
        }
    }
    if (!payloadName.isEmpty())
        targets.payloadPath = uniqueQueueTargetPath(folder, payloadName);
    return targets;
}

// A job file of the workspace, which other programs write into: a regular file of a job's
// size only, so that a FIFO or a device there never blocks the window.
bool readFile(const QString &path, QByteArray *bytes)
{
    return talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedJobFileBytes, bytes);
}

// A non-empty JSON object, or false.
bool readJobObject(const QString &path, QJsonObject *object, QString *error)
{
    QByteArray bytes;
    if (!readFile(path, &bytes))
        return fail(error, QueueAuditTexts::tr("Could not read selected job file."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty())
        return fail(error, QueueAuditTexts::tr("Selected job is not a valid JSON object."));
    *object = document.object();
    return true;
}

// Moves a sidecar and its payload into the folder, the names optionally prefixed, and logs it.
bool moveSidecar(const QString &workspace, const QString &path, const QString &targetFolder,
    const QString &namePrefix, const QString &action, const QString &reason, QString *error,
    QString *targetPath)
{
    QByteArray bytes;
    if (!readFile(path, &bytes))
        return fail(error, QueueAuditTexts::tr("Could not read print-spool sidecar."));
    QJsonObject sidecar = QJsonDocument::fromJson(bytes).object();
    if (action == QLatin1String("retry")) {
        for (const char *key : kFailureKeys)
            sidecar.remove(QLatin1String(key));
    }

    const Payload payload = sidecarPayload(sidecar, path);
    // A payload path that names a folder is no payload to move.
    const bool withPayload = payload.hasName() && !payload.isFolder();
    if (withPayload && !payloadBesideSidecar(payload, path))
        return fail(error, payloadOutsideError(payload));

    const SidecarTargets targets = sidecarTargets(targetFolder, namePrefix + QFileInfo(path).fileName(),
        withPayload ? namePrefix + payload.name : QString());
    bool payloadMoved = false;
    if (withPayload) {
        if (QFileInfo::exists(payload.path)) {
            if (!talv::plugins::moveFileDurably(payload.path, targets.payloadPath))
                return fail(error, QueueAuditTexts::tr("Could not move print-spool payload to %1.").arg(targetFolder));
            payloadMoved = true;
        }
        sidecar.insert(QLatin1String("payloadPath"), targets.payloadPath);
        sidecar.insert(QLatin1String("payloadFileName"), QFileInfo(targets.payloadPath).fileName());
    }
    // A step that fails puts back what the ones before it moved: the job stays whole where it
    // was, never a sidecar whose payload is elsewhere.
    if (!writeThroughTemporary(targets.sidecarPath, indentedJson(sidecar), false)) {
        if (payloadMoved)
            QFile::rename(targets.payloadPath, payload.path);
        return fail(error, QueueAuditTexts::tr("Could not write print-spool sidecar to %1.").arg(targetFolder));
    }
    if (!QFile::remove(path)) {
        QFile::remove(targets.sidecarPath);
        if (payloadMoved)
            QFile::rename(targets.payloadPath, payload.path);
        return fail(error, QueueAuditTexts::tr("Could not remove original print-spool sidecar."));
    }
    // Gone for good, or a power loss could show the job in both folders.
    talv::plugins::syncFolder(QFileInfo(path).absolutePath());
    return done(workspace, action, path, targets.sidecarPath, targetPath, reason);
}

bool prioritizeJob(
    const QString &workspace, const QString &queue, const QString &path, QString *error, QString *targetPath)
{
    QJsonObject stamps;
    stamps.insert(QLatin1String("priority"), QStringLiteral("high"));
    stamps.insert(QLatin1String("prioritizedAt"), nowText());
    if (!updateQueueJobJson(path, stamps, {}, error))
        return false;
    const QString folder = queueStateFolder(workspace, queue, QStringLiteral("incoming"));
    // A sidecar and its payload are renamed together and keep their ".job.json" ending.
    if (isSidecar(queue, path))
        return moveSidecar(workspace, path, folder, kPriorityPrefix, QStringLiteral("prioritize"), QString(),
            error, targetPath);
    const QString target = uniqueQueueTargetPath(folder, kPriorityPrefix + QFileInfo(path).fileName());
    if (!talv::plugins::moveFileDurably(path, target))
        return fail(error, QueueAuditTexts::tr("Could not prioritize selected job."));
    return done(workspace, QStringLiteral("prioritize"), path, target, targetPath);
}

bool duplicateJob(
    const QString &workspace, const QString &queue, const QString &path, QString *error, QString *targetPath)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return fail(error, QueueAuditTexts::tr("Selected job file does not exist."));
    if (linkedOutsideItsFolder(path))
        return fail(error, linkedJobError(path));
    QJsonObject job;
    if (!readJobObject(path, &job, error))
        return false;

    const QString newJobId
        = QStringLiteral("quillmark-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QJsonValue originalId = job.value(QLatin1String("jobId"));
    const QString fromJobId
        = originalId.isString() ? originalId.toString() : QFileInfo(path).completeBaseName();
    job.insert(QLatin1String("jobId"), newJobId);
    job.insert(QLatin1String("duplicatedFromJobId"), fromJobId);
    job.insert(QLatin1String("duplicatedAt"), nowText());
    for (const char *key : kDuplicateRemovedKeys)
        job.remove(QLatin1String(key));
    // The copy has never been sent: the original's dispatch state would make the server file
    // it as cut off, or a retry hold it, for a print it never made.
    job = talv::process::withoutDispatchState(job);

    const QString folder = queueStateFolder(workspace, queue, QStringLiteral("incoming"));
    const bool printSpool = queue.startsWith(QLatin1String("print-spool."));
    const QString target
        = uniqueQueueTargetPath(folder, newJobId + (printSpool ? kSidecarSuffix : QLatin1String(".json")));

    if (isSidecar(queue, path)) {
        const Payload payload = sidecarPayload(job, path);
        if (payload.hasName() && QFileInfo::exists(payload.path)) {
            if (payload.isFolder())
                return fail(error, QueueAuditTexts::tr("Could not copy print-spool payload."));
            if (!payloadBesideSidecar(payload, path))
                return fail(error, payloadOutsideError(payload));
            const QString copy = uniqueQueueTargetPath(folder, payload.name);
            if (!copyWithoutReplacing(payload.path, copy))
                return fail(error, QueueAuditTexts::tr("Could not copy print-spool payload."));
            job.insert(QLatin1String("payloadPath"), copy);
            job.insert(QLatin1String("payloadFileName"), QFileInfo(copy).fileName());
        }
    }
    if (!writeThroughTemporary(target, indentedJson(job), false))
        return fail(error, QueueAuditTexts::tr("Could not create duplicate job."));
    return done(workspace, QStringLiteral("duplicate"), path, target, targetPath);
}

bool reprintJob(
    const QString &workspace, const QString &queue, const QString &path, QString *error, QString *targetPath)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return fail(error, QueueAuditTexts::tr("Selected job file does not exist."));
    if (linkedOutsideItsFolder(path))
        return fail(error, linkedJobError(path));
    const QString folder = queueStateFolder(workspace, queue, QStringLiteral("reprint"));
    QString target;
    if (isSidecar(queue, path)) {
        QByteArray bytes;
        if (!readFile(path, &bytes))
            return fail(error, QueueAuditTexts::tr("Could not read print-spool sidecar."));
        // A reprint is a new sending: it starts without the original's dispatch state.
        QJsonObject sidecar = talv::process::withoutDispatchState(QJsonDocument::fromJson(bytes).object());
        const Payload payload = sidecarPayload(sidecar, path);
        if (payload.hasName() && !payload.isFolder() && !payloadBesideSidecar(payload, path))
            return fail(error, payloadOutsideError(payload));
        const SidecarTargets targets = sidecarTargets(
            folder, QFileInfo(path).fileName(), payload.hasName() ? payload.name : QString());
        if (payload.hasName()) {
            if (payload.isFolder()
                || (QFileInfo::exists(payload.path)
                    && !copyWithoutReplacing(payload.path, targets.payloadPath)))
                return fail(error, QueueAuditTexts::tr("Could not copy print-spool payload to %1.").arg(folder));
            sidecar.insert(QLatin1String("payloadPath"), targets.payloadPath);
            sidecar.insert(QLatin1String("payloadFileName"), QFileInfo(targets.payloadPath).fileName());
        }
        if (!writeThroughTemporary(targets.sidecarPath, indentedJson(sidecar), false))
            return fail(error, QueueAuditTexts::tr("Could not write print-spool sidecar to %1.").arg(folder));
        target = targets.sidecarPath;
    } else {
        target = uniqueQueueTargetPath(folder, QFileInfo(path).fileName());
        if (!copyWithoutReplacing(path, target))
            return fail(error, QueueAuditTexts::tr("Could not copy job to %1.").arg(folder));
    }
    return done(workspace, QStringLiteral("reprint"), path, target, targetPath);
}

bool moveJob(const QString &workspace, const QString &queue, const QString &path, const QString &state,
    const QString &action, const QString &reason, QString *error, QString *targetPath)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return fail(error, QueueAuditTexts::tr("Selected job file does not exist."));
    const QString folder = queueStateFolder(workspace, queue, state);
    if (isSidecar(queue, path))
        return moveSidecar(workspace, path, folder, QString(), action, reason, error, targetPath);
    const QString target = uniqueQueueTargetPath(folder, QFileInfo(path).fileName());
    if (!talv::plugins::moveFileDurably(path, target))
        return fail(error, QueueAuditTexts::tr("Could not move job to %1.").arg(folder));
    return done(workspace, action, path, target, targetPath, reason);
}

// A retried job starts without the reason of its failure; cleared where it lies, before it
// moves, so that a file that cannot be cleared stays in error.
bool retryJob(const QString &workspace, const QString &queue, const QString &path, QString *error,
    QString *targetPath)
{
    if (!isSidecar(queue, path)) {
        QByteArray bytes;
        const QJsonObject job = readFile(path, &bytes) ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
        QStringList failureKeys;
        for (const char *key : kFailureKeys) {
            if (job.contains(QLatin1String(key)))
                failureKeys.append(QLatin1String(key));
        }
        if (!failureKeys.isEmpty() && !updateQueueJobJson(path, {}, failureKeys, error))
            return false;
    }
    return moveJob(workspace, queue, path, QStringLiteral("incoming"), QStringLiteral("retry"), QString(), error,
        targetPath);
}

// The selected job file as the cancel rule looks at it.
talv::process::QueuedJobFile selectedJobFile(const QString &queue, const QString &path)
{
    QByteArray bytes;
    talv::process::QueuedJobFile file;
    file.path = path;
    file.printSpool = isSidecar(queue, path);
    file.state = queue.section(QLatin1Char('.'), 1);
    if (readFile(path, &bytes))
        file.content = QJsonDocument::fromJson(bytes).object();
    return file;
}

QString queueOf(const talv::process::QueuedJobFile &file)
{
    return (file.printSpool ? QStringLiteral("print-spool.") : QStringLiteral("automation.")) + file.state;
}

// Cancel: the job and every copy of it that the print spool holds unsent go to error, the
// copies first; what may already have printed stays where it is (the rule of the label
// server's cancel, process/JobCancel.h). Called with the print spool locked.
bool cancelJob(const QString &workspace, const QString &queue, const QString &path, const QString &reason,
    QString *error, QString *targetPath)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return fail(error, QueueAuditTexts::tr("Selected job file does not exist."));
    const QString selectedId = talv::process::cancelJobId(selectedJobFile(queue, path));
    QString selectedTarget;
    bool movedAny = false;
    // The label server may still file the job (a render that ends) while this runs: a file that
    // is gone when it is moved is looked for again where it went.
    for (int round = 0; round < 3; ++round) {
        const talv::process::CancelPlan plan = round == 0 || selectedId.isEmpty()
            ? queueJobCancelPlan(workspace, queue, path)
            : talv::process::planCancel(talv::process::jobFilesOf(workspace, selectedId));
        if (plan.cancel.isEmpty()) {
            if (movedAny)
                break;
            return fail(error, queueJobCancelRefusal(workspace, queue, path));
        }
        bool vanished = false;
        for (const talv::process::QueuedJobFile &file : plan.cancel) {
            QString target;
            const QString fileQueue = queue.startsWith(QLatin1String("legacy.")) ? queue : queueOf(file);
            if (!moveJob(workspace, fileQueue, file.path, QStringLiteral("error"), QStringLiteral("cancel"), reason,
                    error, &target)) {
                if (QFileInfo::exists(file.path) || round == 2)
                    return false;
                vanished = true;
                break;
            }
            movedAny = true;
            if (file.path == path || selectedTarget.isEmpty())
                selectedTarget = target;
        }
        if (!vanished)
            break;
    }
    if (targetPath)
        *targetPath = selectedTarget;
    return true;
}

bool stampAndMove(const QString &workspace, const QString &queue, const QString &path,
    const QJsonObject &stamps, const QString &state, const QString &action, const QString &reason,
    QString *error, QString *targetPath)
{
    return updateQueueJobJson(path, stamps, {}, error)
        && moveJob(workspace, queue, path, state, action, reason, error, targetPath);
}

// A stamp with the time and, when the trimmed reason has text, the reason.
QJsonObject timeAndReasonStamps(const char *timeKey, const char *reasonKey, const QString &reason)
{
    QJsonObject stamps;
    stamps.insert(QLatin1String(timeKey), nowText());
    const QString trimmed = reason.trimmed();
    if (reasonKey && !trimmed.isEmpty())
        stamps.insert(QLatin1String(reasonKey), trimmed);
    return stamps;
}

enum class Accepts { Any, Incoming, Held, IncomingOrHeld };

struct ActionRow
{
    QueueJobAction action;
    const char *title;
    Accepts accepts;
    const char *refusal;
    const char *reasonPrompt;
};

const ActionRow kActionRows[] = {
    { QueueJobAction::Priority, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Priority"),
        Accepts::Incoming,
        QT_TRANSLATE_NOOP(
            "quorvel::ProductionQueueAuditDialog", "Priority can only be applied to incoming jobs."),
        nullptr },
    { QueueJobAction::Pause, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Pause"),
        Accepts::Incoming,
        QT_TRANSLATE_NOOP(
            "quorvel::ProductionQueueAuditDialog", "Pause can only be applied to incoming jobs."),
        QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Pause Job") },
    { QueueJobAction::Resume, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Resume"),
        Accepts::Held,
        QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Resume can only be applied to held jobs."),
        nullptr },
    { QueueJobAction::Retry, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Retry"), Accepts::Any,
        nullptr, nullptr },
    { QueueJobAction::Cancel, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Cancel"),
        Accepts::Any, nullptr, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Cancel Job") },
    { QueueJobAction::Reprint, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Reprint"),
        Accepts::Any, nullptr, nullptr },
    { QueueJobAction::Delete, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Delete"),
        Accepts::IncomingOrHeld,
        QT_TRANSLATE_NOOP(
            "quorvel::ProductionQueueAuditDialog", "Delete can only be applied to incoming or held jobs."),
        QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Delete Job") },
    { QueueJobAction::Duplicate, QT_TRANSLATE_NOOP("quorvel::ProductionQueueAuditDialog", "Duplicate"),
        Accepts::Any, nullptr, nullptr },
};

const ActionRow &actionRow(QueueJobAction action)
{
    for (const ActionRow &row : kActionRows) {
        if (row.action == action)
            return row;
    }
    return kActionRows[0];
}

} // namespace

QString queueStateFolder(const QString &workspace, const QString &queue, const QString &state)
{
    const QString trimmed = state.trimmed();
    if (queue.startsWith(QLatin1String("print-spool.")))
        return workspace + QLatin1String("/print-spool/") + trimmed;
    if (queue.startsWith(QLatin1String("legacy.")))
        return workspace + QLatin1Char('/') + trimmed;
    return workspace + QLatin1String("/automation/") + trimmed;
}

QString uniqueQueueTargetPath(const QString &folder, const QString &fileName)
{
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    for (int n = 0; n <= kMaxNumberedName; ++n) {
        const QString candidate = joinPath(folder, numberedName(fileName, n));
        if (!occupied(candidate))
            return candidate;
    }
    return joinPath(folder, copyName(fileName));
}

bool updateQueueJobJson(
    const QString &path, const QJsonObject &stamps, const QStringList &removeKeys, QString *error)
{
    QByteArray bytes;
    if (!readFile(path, &bytes))
        return fail(error, QueueAuditTexts::tr("Could not read selected job file."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty())
        return fail(error, QueueAuditTexts::tr("Selected job is not a valid JSON object."));
    QJsonObject job = document.object();
    for (const QString &key : removeKeys)
        job.remove(key);
    for (auto it = stamps.constBegin(); it != stamps.constEnd(); ++it)
        job.insert(it.key(), it.value());
    if (!writeThroughTemporary(path, indentedJson(job), true))
        return fail(error, QueueAuditTexts::tr("Could not update selected job file."));
    return true;
}

bool moveQueueJob(const QString &workspace, const QString &queue, const QString &path,
    const QString &targetState, const QString &action, QString *error, const QString &reason)
{
    return moveJob(workspace, queue, path, targetState, action, reason, error, nullptr);
}

void appendOperatorJobEvent(const QString &workspace, const QString &action, const QString &sourcePath,
    const QString &targetPath, const QString &reason, const QJsonObject &jobIds)
{
    const QString logs = workspace + QLatin1String("/logs");
    QDir().mkpath(logs);
    QJsonObject event = jobIds;
    event.insert(QLatin1String("action"), action);
    event.insert(QLatin1String("eventType"), QString(QStringLiteral("quillmark.operator.") + action));
    if (!reason.isEmpty())
        event.insert(QLatin1String("reason"), reason);
    event.insert(QLatin1String("sourcePath"), sourcePath);
    event.insert(QLatin1String("targetPath"), targetPath);
    event.insert(QLatin1String("timestamp"), nowText());
    // The label server's appender: a line it left unfinished does not swallow this one, and
    // the two never split each other's lines.
    talv::plugins::appendLogLine(
        logs + QLatin1String("/jobs.jsonl"), QJsonDocument(event).toJson(QJsonDocument::Compact));
}

QString queueJobActionTitle(QueueJobAction action)
{
    return QueueAuditTexts::tr(actionRow(action).title);
}

QString queueJobActionRefusal(QueueJobAction action, const QString &queue)
{
    const ActionRow &row = actionRow(action);
    const bool incoming = queue.endsWith(QLatin1String(".incoming"));
    const bool held = queue.endsWith(QLatin1String(".hold"));
    const bool accepted = row.accepts == Accepts::Any || (row.accepts == Accepts::Incoming && incoming)
        || (row.accepts == Accepts::Held && held)
        || (row.accepts == Accepts::IncomingOrHeld && (incoming || held));
    return accepted ? QString() : QueueAuditTexts::tr(row.refusal);
}

QString queueJobActionReasonPrompt(QueueJobAction action)
{
    const char *prompt = actionRow(action).reasonPrompt;
    return prompt ? QueueAuditTexts::tr(prompt) : QString();
}

QString queueJobRenderInProgress(const QString &queue, const QString &path)
{
    if (queue.startsWith(QLatin1String("print-spool.")) || path.isEmpty())
        return QString();
    const QFileInfo job(path);
    const QString record = job.absolutePath() + QLatin1String("/.") + job.fileName() + QLatin1String(".render");
    if (!QFileInfo(record).isFile())
        return QString();
    QByteArray bytes;
    const QJsonObject object = readFile(record, &bytes) ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
    const QString started = object.value(QLatin1String("startedAt")).toString();
    return started.isEmpty() ? QueueAuditTexts::tr("an unknown time") : started;
}

QString queueJobEarlierPrint(const QString &queue, const QString &path)
{
    // An automation job that was rendered, or is being rendered, went to the print spool.
    if (queue.startsWith(QLatin1String("automation."))) {
        const QString started = queueJobRenderInProgress(queue, path);
        if (!started.isEmpty())
            return QueueAuditTexts::tr("its render started at %1").arg(started);
        if (queue == QLatin1String("automation.done"))
            return QueueAuditTexts::tr("it is filed as done");
        if (queue == QLatin1String("automation.processing"))
            return QueueAuditTexts::tr("the label server is working on it");
        return QString();
    }
    QByteArray bytes;
    if (!isSidecar(queue, path) || !readFile(path, &bytes))
        return QString();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? talv::process::earlierPrintEvidence(document.object()) : QString();
}

talv::process::CancelPlan queueJobCancelPlan(const QString &workspace, const QString &queue, const QString &path)
{
    const talv::process::QueuedJobFile selected = selectedJobFile(queue, path);
    // The hot folder's own queues hold no label-server jobs: the file alone.
    const QString jobId = queue.startsWith(QLatin1String("legacy.")) ? QString() : talv::process::cancelJobId(selected);
    QList<talv::process::QueuedJobFile> files = talv::process::jobFilesOf(workspace, jobId);
    const bool listed = std::any_of(files.begin(), files.end(),
        [&path](const talv::process::QueuedJobFile &file) { return QFileInfo(file.path) == QFileInfo(path); });
    if (!listed && QFileInfo::exists(path))
        files.prepend(selected);
    return talv::process::planCancel(files);
}

QString queueJobCancelRefusal(const QString &workspace, const QString &queue, const QString &path)
{
    // A file gone meanwhile is the action's own failure.
    if (!QFileInfo::exists(path))
        return QString();
    const talv::process::CancelPlan plan = queueJobCancelPlan(workspace, queue, path);
    if (!plan.cancel.isEmpty())
        return QString();
    const QString name = QFileInfo(path).fileName();
    if (!plan.mayHavePrinted.isEmpty())
        return QueueAuditTexts::tr("The job %1 can no longer be cancelled: it may already have printed.\n%2")
            .arg(name, plan.mayHavePrinted.join(QLatin1Char('\n')));
    return QueueAuditTexts::tr("The job %1 is in error or deleted already: there is nothing left to cancel.").arg(name);
}

QString queueJobCancelQuestion(const QString &workspace, const QString &queue, const QString &path)
{
    const talv::process::CancelPlan plan = queueJobCancelPlan(workspace, queue, path);
    const bool done = queue.endsWith(QLatin1String(".done"));
    if (plan.cancel.isEmpty() || (!done && plan.mayHavePrinted.isEmpty()))
        return QString();
    QStringList moved;
    for (const talv::process::QueuedJobFile &file : plan.cancel)
        moved.append(QFileInfo(file.path).fileName());
    QString text = done ? QueueAuditTexts::tr("The job %1 is filed as done.").arg(QFileInfo(path).fileName())
                        : QueueAuditTexts::tr("Parts of the job %1 may already have printed.").arg(QFileInfo(path).fileName());
    text += QLatin1String("\n\n")
        + QueueAuditTexts::tr("Cancel moves these to error, and none of them prints:\n%1").arg(moved.join(QLatin1Char('\n')));
    if (!plan.mayHavePrinted.isEmpty())
        text += QLatin1String("\n\n")
            + QueueAuditTexts::tr("These may already have printed and stay as they are:\n%1")
                  .arg(plan.mayHavePrinted.join(QLatin1Char('\n')));
    return text + QLatin1String("\n\n") + QueueAuditTexts::tr("Cancel the job?");
}

bool runQueueJobAction(QueueJobAction action, const QString &workspace, const QString &queue,
    const QString &path, const QString &reason, QString *error, QString *targetPath)
{
    // The label server neither claims nor sends a print-spool job while an action moves files:
    // a job cancelled here is never sent by a dispatch that read it a moment before.
    talv::process::SpoolLock spool(workspace);
    if (!spool.lock(kSpoolLockWaitMs))
        return fail(error,
            QueueAuditTexts::tr("The label server is sending a job to the printer right now; try again in a moment."));
    switch (action) {
    case QueueJobAction::Priority:
        return prioritizeJob(workspace, queue, path, error, targetPath);
    case QueueJobAction::Pause:
        return stampAndMove(workspace, queue, path, timeAndReasonStamps("pausedAt", "pauseReason", reason),
            QStringLiteral("hold"), QStringLiteral("pause"), reason, error, targetPath);
    case QueueJobAction::Resume:
        return stampAndMove(workspace, queue, path, timeAndReasonStamps("resumedAt", nullptr, QString()),
            QStringLiteral("incoming"), QStringLiteral("resume"), QString(), error, targetPath);
    case QueueJobAction::Delete:
        return stampAndMove(workspace, queue, path, timeAndReasonStamps("deletedAt", "deleteReason", reason),
            QStringLiteral("deleted"), QStringLiteral("delete"), reason, error, targetPath);
    case QueueJobAction::Retry:
        return retryJob(workspace, queue, path, error, targetPath);
    case QueueJobAction::Cancel:
        return cancelJob(workspace, queue, path, reason, error, targetPath);
    case QueueJobAction::Reprint:
        return reprintJob(workspace, queue, path, error, targetPath);
    case QueueJobAction::Duplicate:
        return duplicateJob(workspace, queue, path, error, targetPath);
    }
    return false;
}

} // namespace quorvel
