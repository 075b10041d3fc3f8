#include "JobFiles.h"

#include "FileIdentity.h"
#include "JsonFiles.h"
#include "ServerTime.h"

#include <talv/plugins/DurableFile.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talv {
namespace server {

namespace {

struct WorkspaceFolder
{
    const char *path;
};

// Creation order, which is also the order of the state file's "folders".
const WorkspaceFolder kWorkspaceFolders[] = {
    {"automation/incoming"},   {"automation/processing"}, {"automation/done"},
    {"automation/error"},      {"automation/hold"},       {"automation/deleted"},
    {"automation/retry"},      {"automation/reprint"},    {"rendered"},
    {"print-spool/incoming"},  {"print-spool/processing"}, {"print-spool/done"},
    {"print-spool/error"},     {"print-spool/hold"},      {"print-spool/deleted"},
    {"logs"},
};

const char *const kStateWords[] = {"incoming", "processing", "done",  "error",
                                   "hold",     "deleted",    "retry", "reprint"};

struct QueueTree
{
    const char *queue;
    const char *prefix;
};

// Listing order: automation jobs before print-spool jobs.
const QueueTree kQueueTrees[] = {
    {"automation", "automation/"},
    {"printSpool", "print-spool/"},
};

// Keys copied from a job file into its job object, in the order of the listing; "scheduledAt"
// is derived between the two groups.
const char *const kCopiedKeysBeforeSchedule[] = {"jobId",    "priority",  "prioritizedAt",
                                                 "pausedAt", "pauseReason", "resumedAt",
                                                 "deletedAt"};
const char *const kCopiedKeysAfterSchedule[] = {"deleteReason", "duplicatedAt",
                                                "duplicatedFromJobId", "duplicatedFromState"};

const QLatin1String kSidecarSuffix(".job.json");
const QLatin1String kTemporarySuffix(".tmp");
// A moving sidecar waits in its target folder under a hidden name of fixed length (a long
// sidecar name must still fit) until its payload is beside it and the old sidecar is gone. Its
// "lastMove" names where both came from and where it goes, so that a move cut short can be
// finished.
const QLatin1String kMovingPrefix(".moving-");
const QString kMoveKey = QStringLiteral("lastMove");

QString trimmedString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString().trimmed() : QString();
}

QString scheduledAtOf(const QJsonObject &content)
{
    QString value = trimmedString(content, QStringLiteral("scheduledAt"));
    if (value.isEmpty())
        value = trimmedString(content.value(QStringLiteral("production")).toObject(),
                              QStringLiteral("scheduledAt"));
    if (value.isEmpty())
        value = trimmedString(content.value(QStringLiteral("productionTicket"))
                                  .toObject()
                                  .value(QStringLiteral("production"))
                                  .toObject(),
                              QStringLiteral("scheduledAt"));
    return value;
}

void copyStringKey(const QJsonObject &content, const char *key, QJsonObject *job)
{
    const QString name = QString::fromLatin1(key);
    if (!content.contains(name))
        return;
    const QJsonValue value = content.value(name);
    job->insert(name, value.isString() ? value.toString() : QString());
}

// The job object of a file whose facts are known: they, then the keys read from its content
// (`bytes`, as readJsonFileBytes() gives them; none when the file could not be read).
QJsonObject jobObjectOfBytes(const QString &absolutePath, const QString &fileName, qint64 size,
    const QDateTime &modified, const QString &queue, const QString &state, const QByteArray *bytes)
{
    QJsonObject job {
        { QStringLiteral("queue"), queue },
        { QStringLiteral("state"), state },
        { QStringLiteral("fileName"), fileName },
        { QStringLiteral("path"), absolutePath },
        { QStringLiteral("sizeBytes"), size },
        { QStringLiteral("modifiedAt"), utcTimestamp(modified) },
    };
    if (!bytes)
        return job;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    const QJsonObject content = parseError.error == QJsonParseError::NoError && document.isObject()
        ? document.object()
        : QJsonObject();
    for (const char *key : kCopiedKeysBeforeSchedule)
        copyStringKey(content, key, &job);
    const QString scheduledAt = scheduledAtOf(content);
    if (!scheduledAt.isEmpty())
        job.insert(QStringLiteral("scheduledAt"), scheduledAt);
    for (const char *key : kCopiedKeysAfterSchedule)
        copyStringKey(content, key, &job);
    // A sidecar has an id of its own; the id its job was submitted under travels in its
    // options, and the filters by job id follow it there, through to the print outcome.
    const QJsonValue submitted = content.value(QStringLiteral("options")).toObject().value(QStringLiteral("automationJobId"));
    if (queue == printSpoolQueueName() && submitted.isString() && !submitted.toString().isEmpty())
        job.insert(QStringLiteral("automationJobId"), submitted.toString());
    // Why a job that failed did, where its file could carry it.
    const QJsonValue reason = content.value(QStringLiteral("error"));
    if (state == QLatin1String("error") && reason.isString())
        job.insert(QStringLiteral("error"), reason.toString());
    return job;
}

QJsonObject jobObject(const QString &path, const QString &absolutePath, const QString &fileName, qint64 size,
    const QDateTime &modified, const QString &queue, const QString &state)
{
    QByteArray bytes;
    const bool read = readJsonFileBytes(path, &bytes);
    return jobObjectOfBytes(absolutePath, fileName, size, modified, queue, state, read ? &bytes : nullptr);
}

// Reads a regular job file of at most kMaxJsonFileBytes into `buffer`, made beforehand one byte
// larger than the size its listing saw, without allocating: for the helper threads of a
// listing, whose memory would otherwise stay with their arenas. False when anything is out of
// the ordinary (not a regular file, grown, an error): readJsonFileBytes() then judges it.
bool readIntoBuffer(const QByteArray &nativePath, QByteArray *buffer, qsizetype *length)
{
    if (buffer->isEmpty())
        return false;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    qsizetype done = 0;
    bool whole = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxJsonFileBytes;
    while (whole && done < buffer->size()) {
        const ssize_t n = ::read(fd, buffer->data() + done, size_t(buffer->size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            whole = false;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    *length = done;
    return whole && done < buffer->size();
}

struct CachedJob
{
    QString name;
    QByteArray nativeName;
    FileIdentity identity;
    bool settled = false;
    bool read = false; // `text` holds what the file gave
    // The job object, only while a listing that read the file hands it on; what is kept
    // between listings is its text alone, a fraction of the object's size (see jobOf()).
    QJsonObject job;
    QString jobId; // the job object's "jobId", for the filters
    QString submittedId; // a sidecar's "automationJobId", which the filters match as well
    QByteArray text; // the job object as compact JSON
};

QJsonObject jobOf(const CachedJob &file)
{
    return file.job.isEmpty() ? QJsonDocument::fromJson(file.text).object() : file.job;
}

// The last listing of a folder, in listing order, with the folder's own identity: while that
// stays, no entry came or went, and only the files themselves need to be looked at.
struct CachedFolder
{
    FileIdentity identity;
    bool settled = false;
    QList<CachedJob> files;
    qsizetype cost = 0;
    quint64 lastUse = 0;
};

// Kept between requests, within a budget: a workspace that keeps tens of thousands of jobs
// has its largest folders read anew by every request that lists them, instead of the server
// holding every job it ever listed.
struct JobObjectCache
{
    QMutex mutex;
    QHash<QString, CachedFolder> folders;
    // One lock per folder, held while the folder is listed: listings of other folders (the
    // state's counts beside a long listing of "done") do not wait for it.
    QHash<QString, std::shared_ptr<std::mutex>> folderLocks;
    qsizetype budget = qsizetype(64) << 20;
    qsizetype cost = 0;
    quint64 uses = 0;
};

// About what one kept file takes of the server's memory: its five blocks with the allocator's
// share of each, and as much again for the blocks of the listings between them (measured: some
// 1.6 KB per job of a few hundred bytes).
qsizetype keptCost(const CachedJob &file)
{
    return 2
        * (qsizetype(sizeof(CachedJob)) + 5 * 48
            + 2 * (file.name.size() + file.jobId.size() + file.submittedId.size()) + file.nativeName.size()
            + file.text.size());
}

// Keeps `folder` as the listing of `path` when it fits the budget, giving up the folders used
// longest ago for it; with the cache's mutex held.
void keepFolder(JobObjectCache *cache, const QString &path, CachedFolder folder)
{
    folder.cost = 0;
    for (const CachedJob &file : std::as_const(folder.files))
        folder.cost += keptCost(file);
    if (folder.files.isEmpty() || folder.cost > cache->budget)
        return;
    for (CachedJob &file : folder.files)
        file.job = QJsonObject();
    while (cache->cost + folder.cost > cache->budget && !cache->folders.isEmpty()) {
        auto oldest = cache->folders.begin();
        for (auto it = cache->folders.begin(); it != cache->folders.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        cache->cost -= oldest->cost;
        cache->folders.erase(oldest);
    }
    folder.lastUse = ++cache->uses;
    cache->cost += folder.cost;
    cache->folders.insert(path, folder);
}

JobObjectCache &jobObjectCache()
{
    static JobObjectCache cache;
    return cache;
}

// A folder of more files than this has them looked at on several threads: its cost is one
// status call per file, mostly spent finding the name. Reading and parsing them is worth more
// threads.
constexpr qsizetype kFilesPerThread = 1024;
constexpr unsigned kMostThreads = 4;
constexpr qsizetype kReadsPerThread = 256;
constexpr unsigned kMostReadThreads = 8;

// Calls work(begin, end) over [0, count) in consecutive ranges, one range per thread, for up to
// `mostThreads` threads of at least `perThread` items each; returns once every range is done.
void inRanges(qsizetype count, qsizetype perThread, unsigned mostThreads,
    const std::function<void(qsizetype, qsizetype)> &work)
{
    const unsigned threads = unsigned(std::clamp<qsizetype>(count / perThread, 1,
        std::max(1u, std::min(mostThreads, std::thread::hardware_concurrency()))));
    std::vector<std::thread> helpers;
    const qsizetype chunk = (count + threads - 1) / threads;
    for (unsigned t = 1; t < threads; ++t) {
        const qsizetype begin = std::min(count, t * chunk);
        const qsizetype end = std::min(count, (t + 1) * chunk);
        try {
            helpers.emplace_back(work, begin, end);
        } catch (const std::system_error &) {
            work(begin, end); // no thread to be had: this one does it
        }
    }
    work(0, std::min(count, chunk));
    for (std::thread &helper : helpers)
        helper.join();
}

// Brings the kept listing of an open folder up to date through the files' identities alone;
// false when an entry went or changed to something a full listing must judge.
bool refreshFiles(int descriptor, qint64 readNs, CachedFolder *folder)
{
    struct Looked
    {
        bool regular = false;
        FileIdentity identity;
    };
    const QList<CachedJob> &files = folder->files;
    const qsizetype count = files.size();
    std::vector<Looked> looked(static_cast<size_t>(count));
    const auto look = [&files, &looked, descriptor](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i)
            looked[size_t(i)].regular
                = regularFileIdentity(descriptor, files.at(i).nativeName, &looked[size_t(i)].identity);
    };
    inRanges(count, kFilesPerThread, kMostThreads, look);

    for (qsizetype i = 0; i < count; ++i) {
        const Looked &now = looked[size_t(i)];
        CachedJob &file = folder->files[i];
        if (!now.regular)
            return false;
        if (file.settled && now.identity == file.identity)
            continue;
        if (now.identity != file.identity && !readableEntry(descriptor, file.nativeName))
            return false;
        file.identity = now.identity;
        file.settled = identitySettled(now.identity, readNs);
        file.read = false;
        file.job = QJsonObject();
        file.text.clear();
    }
    return true;
}

// Lists the folder anew, keeping what is known of files whose identity stayed.
void relistFiles(const QString &path, bool printSpool, qint64 readNs, CachedFolder *folder)
{
    QHash<QString, qsizetype> known;
    known.reserve(folder->files.size());
    for (qsizetype i = 0; i < folder->files.size(); ++i)
        known.insert(folder->files.at(i).name, i);
    const auto unchanged = [&](const QString &name, const FileIdentity &identity) {
        const qsizetype i = known.value(name, -1);
        return i >= 0 && folder->files.at(i).settled && folder->files.at(i).identity == identity;
    };
    QList<CachedJob> files;
    for (const JobFileEntry &entry : jobFilesInFolder(path, printSpool, unchanged)) {
        if (unchanged(entry.name, entry.identity)) {
            files.append(folder->files.at(known.value(entry.name)));
            continue;
        }
        CachedJob file;
        file.name = entry.name;
        file.nativeName = entry.nativeName;
        file.identity = entry.identity;
        file.settled = identitySettled(entry.identity, readNs);
        files.append(file);
    }
    folder->files = files;
}

// The up-to-date listing of one folder, with every job read when `readJobs` is set (its text
// always, its object when the file was read now: jobOf() gives it either way); what was read is
// kept while caching is on. With `busy`, it does not wait for a listing of the same folder under
// way: it sets *busy and returns nothing then.
QList<CachedJob> folderJobs(
    const QString &path, const QString &queue, const QString &state, bool readJobs, bool *busy = nullptr)
{
    const bool printSpool = queue == printSpoolQueueName();
    const bool caching = workspaceCaching();
    JobObjectCache &cache = jobObjectCache();
    std::shared_ptr<std::mutex> folderLock;
    CachedFolder folder;
    {
        QMutexLocker locker(&cache.mutex);
        std::shared_ptr<std::mutex> &lock = cache.folderLocks[path];
        if (!lock)
            lock = std::make_shared<std::mutex>();
        folderLock = lock;
    }
    std::unique_lock<std::mutex> listing(*folderLock, std::defer_lock);
    if (!busy) {
        listing.lock();
    } else if (!listing.try_lock()) {
        *busy = true;
        return {};
    }
    if (caching) {
        QMutexLocker locker(&cache.mutex);
        folder = cache.folders.take(path);
        cache.cost -= folder.cost;
    }

    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    FileIdentity identity;
    const bool identified = fileIdentity(descriptor, &identity);
    // Taken before anything is read: a write after it shows in a later identity.
    const qint64 readNs = wallClockNs();
    const bool sameEntries = identified && folder.settled && identity == folder.identity;
    if (!sameEntries || !refreshFiles(descriptor, readNs, &folder))
        relistFiles(path, printSpool, readNs, &folder);
    ::close(descriptor);
    folder.identity = identity;
    folder.settled = identified && identitySettled(identity, readNs);

    if (readJobs) {
        std::vector<qsizetype> unread;
        for (qsizetype i = 0; i < folder.files.size(); ++i) {
            if (!folder.files.at(i).read)
                unread.push_back(i);
        }
        // The files are read on several threads into buffers made here; they are parsed here too,
        // so that all that the listing allocates comes from this thread.
        const size_t count = unread.size();
        std::vector<QByteArray> natives(count);
        std::vector<QByteArray> buffers(count);
        std::vector<qsizetype> lengths(count, 0);
        std::vector<char> read(count, 0);
        const QByteArray nativeFolder = QFile::encodeName(path) + '/';
        for (size_t k = 0; k < count; ++k) {
            const CachedJob &file = folder.files.at(unread[k]);
            natives[k] = nativeFolder + file.nativeName;
            if (file.identity.size >= 0 && file.identity.size <= kMaxJsonFileBytes)
                buffers[k].resize(qsizetype(file.identity.size) + 1);
        }
        inRanges(qsizetype(count), kReadsPerThread, kMostReadThreads, [&](qsizetype begin, qsizetype end) {
            for (qsizetype k = begin; k < end; ++k)
                read[size_t(k)] = readIntoBuffer(natives[size_t(k)], &buffers[size_t(k)], &lengths[size_t(k)]);
        });
        const QString absoluteFolder = QFileInfo(path).absoluteFilePath() + QLatin1Char('/');
        for (size_t k = 0; k < count; ++k) {
            CachedJob &file = folder.files[unread[k]];
            const QDateTime modified = QDateTime::fromMSecsSinceEpoch(file.identity.modifiedMs(), Qt::UTC);
            if (read[k]) {
                buffers[k].truncate(lengths[k]);
                file.job = jobObjectOfBytes(
                    absoluteFolder + file.name, file.name, file.identity.size, modified, queue, state, &buffers[k]);
            } else {
                file.job = jobObject(path + QLatin1Char('/') + file.name, absoluteFolder + file.name, file.name,
                    file.identity.size, modified, queue, state);
            }
            buffers[k] = QByteArray();
            file.jobId = file.job.value(QLatin1String("jobId")).toString();
            file.submittedId = file.job.value(QLatin1String("automationJobId")).toString();
            file.read = true;
        }
    }
    for (CachedJob &file : folder.files) {
        if (file.read && file.text.isEmpty())
            file.text = QJsonDocument(file.job).toJson(QJsonDocument::Compact);
    }
    const QList<CachedJob> files = folder.files;
    // A folder that holds no job keeps nothing.
    if (caching) {
        QMutexLocker locker(&cache.mutex);
        keepFolder(&cache, path, std::move(folder));
    }
    return files;
}

bool occupied(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString canonicalOrAbsolute(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString stateFolder(const QDir &workspace, const QString &queue, const QString &state)
{
    const QString prefix = queue == printSpoolQueueName() ? QStringLiteral("print-spool/")
                                                          : QStringLiteral("automation/");
    return workspace.filePath(prefix + state);
}

void setMovedPath(QJsonObject *job, const QString &path)
{
    const QFileInfo info(path);
    job->insert(QStringLiteral("path"), info.absoluteFilePath());
    job->insert(QStringLiteral("fileName"), info.fileName());
}

QString movingSidecarPath(const QString &sidecarPath)
{
    const QFileInfo file(sidecarPath);
    const QByteArray digest = QCryptographicHash::hash(file.fileName().toUtf8(), QCryptographicHash::Sha256);
    return file.dir().filePath(kMovingPrefix + QString::fromLatin1(digest.toHex().left(32)) + kSidecarSuffix);
}

std::function<bool()> &moveStops()
{
    static std::function<bool()> stops;
    return stops;
}

// A point where a killed server could leave a move of several jobs.
bool stopsHere()
{
    const std::function<bool()> &stops = moveStops();
    return stops && stops();
}

// The waiting sidecars of jobs moved together are written this many to a thread.
constexpr qsizetype kWaitingWritesPerThread = 2;
constexpr unsigned kMostWaitingWriteThreads = 8;

// A print-spool job on its way: what movePrintSpoolJobs() found and chose for it.
struct SpoolMoveStep
{
    PrintSpoolMove *move = nullptr;
    QJsonObject sidecar;
    QJsonObject moved;
    QString sidecarPath;
    QString payloadFrom;
    QString targetSidecar;
    QString targetPayload;
    QString waiting;
    bool payloadMoves = false;
    bool alive = true;
};

// Takes back what a job's move has done (its payload, when it moved, and its waiting sidecar):
// the job stays where it was, and says why.
void undoMove(SpoolMoveStep *step, bool payloadMoved, const QString &error)
{
    if (payloadMoved)
        QFile::rename(step->targetPayload, step->payloadFrom);
    QFile::remove(step->waiting);
    step->alive = false;
    step->move->error = error;
}

// Syncs each folder once; false when one could not be.
bool syncFolders(const QSet<QString> &folders)
{
    bool synced = true;
    for (const QString &folder : folders)
        synced = talv::plugins::syncFolder(folder) && synced;
    return synced;
}

// Chooses where a job goes; false, with its error set, for a job that cannot go.
bool prepareMove(const QString &folder, PrintSpoolMove *move, QSet<QString> *reserved, SpoolMoveStep *step)
{
    step->move = move;
    step->sidecarPath = move->job.value(QStringLiteral("path")).toString();
    QString *error = &move->error;
    if (!readJsonObjectFile(step->sidecarPath, &step->sidecar, error))
        return false;
    const QString storedPayload = step->sidecar.value(QStringLiteral("payloadPath")).toString();
    if (storedPayload.isEmpty()) {
        setError(error, QStringLiteral("file print job payloadPath is required."));
        return false;
    }
    if (!payloadPathInSidecarFolder(step->sidecarPath, storedPayload)) {
        setError(error, QStringLiteral("invalid payload path '%1'.").arg(storedPayload));
        return false;
    }
    const QFileInfo payload(storedPayload);
    if (!payload.isFile() || payload.size() <= 0) {
        setError(error,
                 QStringLiteral("file print job payload is missing or empty: %1.").arg(storedPayload));
        return false;
    }

    // Sidecar and payload take the same number, so that a numbered pair still reads as a pair;
    // the jobs moved together never take one another's names.
    const QString sidecarName = QFileInfo(move->job.value(QStringLiteral("fileName")).toString()).fileName();
    const QString payloadSelf = payload.canonicalFilePath();
    for (int number = 0;; ++number) {
        step->targetSidecar = QDir(folder).filePath(numberedFileName(sidecarName, number));
        step->targetPayload = QDir(folder).filePath(numberedFileName(payload.fileName(), number));
        const bool payloadIsSelf = canonicalOrAbsolute(step->targetPayload) == payloadSelf;
        if (!occupied(step->targetSidecar) && !occupied(movingSidecarPath(step->targetSidecar))
            && !reserved->contains(step->targetSidecar)
            && (payloadIsSelf || (!occupied(step->targetPayload) && !reserved->contains(step->targetPayload))))
            break;
    }
    reserved->insert(step->targetSidecar);
    reserved->insert(step->targetPayload);
    step->payloadMoves = canonicalOrAbsolute(step->targetPayload) != payloadSelf;
    step->payloadFrom = payload.absoluteFilePath();
    step->waiting = movingSidecarPath(step->targetSidecar);
    const QString newPayloadPath = QFileInfo(step->targetPayload).absoluteFilePath();

    step->moved = move->sidecar ? *move->sidecar : step->sidecar;
    step->moved.insert(QStringLiteral("payloadPath"), newPayloadPath);
    step->moved.insert(QStringLiteral("outputPath"), newPayloadPath);
    step->moved.insert(QStringLiteral("payloadFileName"), QFileInfo(step->targetPayload).fileName());
    step->moved.insert(QStringLiteral("payloadSizeBytes"), payload.size());
    step->moved.insert(kMoveKey,
        QJsonObject{{QStringLiteral("from"), QFileInfo(step->sidecarPath).absoluteFilePath()},
                    {QStringLiteral("payloadFrom"), step->payloadFrom},
                    {QStringLiteral("to"), QFileInfo(step->targetSidecar).absoluteFilePath()}});
    return true;
}

} // namespace

void setPrintSpoolMoveStops(std::function<bool()> stops)
{
    moveStops() = std::move(stops);
}

void movePrintSpoolJobs(const QDir &workspace, std::vector<PrintSpoolMove> *moves, const QString &state)
{
    const QString folder = QFileInfo(stateFolder(workspace, printSpoolQueueName(), state)).absoluteFilePath();
    std::vector<SpoolMoveStep> steps;
    steps.reserve(moves->size());
    QSet<QString> reserved;
    for (PrintSpoolMove &move : *moves) {
        move.moved = false;
        move.error.clear();
        SpoolMoveStep step;
        if (prepareMove(folder, &move, &reserved, &step))
            steps.push_back(std::move(step));
    }
    const auto anyAlive = [&steps] {
        return std::any_of(steps.begin(), steps.end(), [](const SpoolMoveStep &step) { return step.alive; });
    };
    const QSet<QString> targetFolder{folder};

    // Each job takes the steps of one move: the new sidecar waits under a hidden name, the
    // payload follows, the old sidecar goes, and only then does the new one show, so that no
    // listing ever holds two sidecars of one job, and a server killed between two steps leaves
    // what finishInterruptedMoves() completes. The jobs moved together take each step together,
    // its folders synced once for all of them before the next; a failure is rolled back.
    // Written on several threads: the system commits the waits for the disk that come at once together.
    inRanges(qsizetype(steps.size()), kWaitingWritesPerThread, kMostWaitingWriteThreads,
        [&steps](qsizetype begin, qsizetype end) {
            for (qsizetype i = begin; i < end; ++i) {
                SpoolMoveStep &step = steps[size_t(i)];
                if (!writeJsonObjectFile(
                        step.waiting, step.moved, &step.move->error, talv::plugins::DurableSync::DataOnly))
                    step.alive = false;
            }
        });
    if (stopsHere())
        return;
    if (anyAlive() && !syncFolders(targetFolder)) {
        for (SpoolMoveStep &step : steps) {
            if (!step.alive)
                continue;
            undoMove(&step, false, QStringLiteral("could not finalize JSON file '%1'.").arg(step.waiting));
        }
    }

    QSet<QString> payloadFolders{folder};
    std::vector<SpoolMoveStep *> payloadsMoved;
    for (SpoolMoveStep &step : steps) {
        if (!step.alive || !step.payloadMoves)
            continue;
        if (!talv::plugins::syncFileToMove(step.payloadFrom) || !QFile::rename(step.payloadFrom, step.targetPayload)) {
            undoMove(&step, false, QStringLiteral("could not move file print payload '%1'.").arg(step.payloadFrom));
            continue;
        }
        payloadFolders.insert(QFileInfo(step.payloadFrom).absolutePath());
        payloadsMoved.push_back(&step);
        if (stopsHere())
            return;
    }
    if (!payloadsMoved.empty() && !syncFolders(payloadFolders)) {
        for (SpoolMoveStep *step : payloadsMoved) {
            undoMove(step, true, QStringLiteral("could not move file print payload '%1'.").arg(step->payloadFrom));
        }
    }

    QSet<QString> sidecarFolders;
    for (SpoolMoveStep &step : steps) {
        if (!step.alive)
            continue;
        if (!QFile::remove(step.sidecarPath) && QFileInfo::exists(step.sidecarPath)) {
            undoMove(&step, step.payloadMoves,
                QStringLiteral("could not remove file print job sidecar '%1'.").arg(step.sidecarPath));
            continue;
        }
        sidecarFolders.insert(QFileInfo(step.sidecarPath).absolutePath());
        if (stopsHere())
            return;
    }
    // Gone for good before the new ones show, or a power loss could bring a job back twice.
    syncFolders(sidecarFolders);

    const auto undoShown = [](SpoolMoveStep *step) {
        writeJsonObjectFile(step->sidecarPath, step->sidecar, nullptr);
        undoMove(step, step->payloadMoves,
            QStringLiteral("could not move file print job sidecar to '%1'.").arg(step->targetSidecar));
    };
    std::vector<SpoolMoveStep *> shown;
    for (SpoolMoveStep &step : steps) {
        if (!step.alive)
            continue;
        // A start-up of another server run may have finished this very move.
        if (!occupied(step.waiting) && QFileInfo(step.targetSidecar).isFile())
            continue;
        if (!QFile::rename(step.waiting, step.targetSidecar)) {
            undoShown(&step);
            continue;
        }
        shown.push_back(&step);
        if (stopsHere())
            return;
    }
    if (!shown.empty() && !syncFolders(targetFolder)) {
        for (SpoolMoveStep *step : shown) {
            QFile::rename(step->targetSidecar, step->waiting);
            undoShown(step);
        }
    }
    for (SpoolMoveStep &step : steps) {
        if (!step.alive)
            continue;
        setMovedPath(&step.move->job, step.targetSidecar);
        step.move->moved = true;
    }
}

namespace {

bool movePrintSpoolJob(const QDir &workspace, QJsonObject *job, const QString &state,
                       QString *error, const QJsonObject *sidecarOverride)
{
    std::vector<PrintSpoolMove> moves(1);
    moves.front().job = *job;
    moves.front().sidecar = sidecarOverride;
    movePrintSpoolJobs(workspace, &moves, state);
    if (!moves.front().moved) {
        setError(error, moves.front().error);
        return false;
    }
    *job = moves.front().job;
    return true;
}

// Finishes one move that `waiting` stands for; empty, or what stopped it.
QString finishMove(const QDir &workspace, const QString &waiting)
{
    QJsonObject moving;
    QString error;
    if (!readJsonObjectFile(waiting, &moving, &error))
        return QStringLiteral("could not finish moving a print-spool job: %1").arg(error);
    const QFileInfo file(waiting);
    const QJsonObject move = moving.value(kMoveKey).toObject();
    const QString name = QFileInfo(move.value(QStringLiteral("to")).toString()).fileName();
    const QString payload = moving.value(QStringLiteral("payloadPath")).toString();
    const QString source = move.value(QStringLiteral("from")).toString();
    const QString sourcePayload = move.value(QStringLiteral("payloadFrom")).toString();
    if (!isJobFileName(name, true))
        return QStringLiteral("could not finish moving print-spool job '%1': it names no sidecar to become.")
            .arg(waiting);
    // Only files of this print spool are ever moved or removed here.
    const auto inSpool = [&](const QString &path) {
        const QString spool = QFileInfo(workspace.filePath(QStringLiteral("print-spool"))).canonicalFilePath();
        const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
        return !path.isEmpty() && !spool.isEmpty() && QFileInfo(folder).absolutePath() == spool;
    };
    if (!inSpool(payload) || !payloadPathInSidecarFolder(waiting, payload))
        return QStringLiteral("could not finish moving print-spool job '%1': invalid payload path '%2'.")
            .arg(waiting, payload);

    if (!occupied(payload) && inSpool(sourcePayload) && QFileInfo(sourcePayload).isFile()
        && !talv::plugins::moveFileDurably(sourcePayload, payload)) {
        // The job stays where it was, whole.
        QFile::remove(waiting);
        return QStringLiteral("could not finish moving print-spool job '%1': could not move its payload '%2'.")
            .arg(file.dir().filePath(name), sourcePayload);
    }
    if (QFileInfo(payload).isFile() && inSpool(source) && source.endsWith(kSidecarSuffix)
        && QFileInfo(source).absoluteFilePath() != file.dir().absoluteFilePath(name)
        && !QFile::remove(source) && QFileInfo::exists(source)) {
        QFile::rename(payload, sourcePayload);
        QFile::remove(waiting);
        return QStringLiteral("could not finish moving print-spool job '%1': could not remove '%2'.")
            .arg(file.dir().filePath(name), source);
    }
    if (inSpool(source))
        talv::plugins::syncFolder(QFileInfo(source).absolutePath());
    // Shown even when the payload is gone: the job is then filed as missing its payload.
    const QString target = freePathInFolder(file.absolutePath(), name);
    if (!talv::plugins::moveFileDurably(waiting, target))
        return QStringLiteral("could not finish moving print-spool job '%1'.").arg(target);
    return QString();
}

} // namespace

void setJobListingBudget(qsizetype bytes)
{
    JobObjectCache &cache = jobObjectCache();
    QMutexLocker locker(&cache.mutex);
    cache.budget = std::max<qsizetype>(0, bytes);
    cache.folders.clear();
    cache.cost = 0;
}

qsizetype keptJobListingBytes()
{
    JobObjectCache &cache = jobObjectCache();
    QMutexLocker locker(&cache.mutex);
    return cache.cost;
}

QStringList workspaceFolders()
{
    QStringList folders;
    for (const WorkspaceFolder &folder : kWorkspaceFolders)
        folders.append(QString::fromLatin1(folder.path));
    return folders;
}

QStringList jobStateWords()
{
    QStringList words;
    for (const char *word : kStateWords)
        words.append(QString::fromLatin1(word));
    return words;
}

QString automationQueueName()
{
    return QStringLiteral("automation");
}

QString printSpoolQueueName()
{
    return QStringLiteral("printSpool");
}

bool isJobFileName(const QString &fileName, bool printSpool)
{
    return isJobFileName(QFile::encodeName(fileName).constData(), printSpool);
}

bool isJobFileName(const char *nativeName, bool printSpool)
{
    // On the bytes: the marks are ASCII, which every name's encoding keeps as it is.
    const std::string_view name(nativeName);
    const auto endsWith = [&name](QLatin1String suffix) {
        return name.size() >= size_t(suffix.size())
            && name.compare(name.size() - size_t(suffix.size()), size_t(suffix.size()), suffix.data()) == 0;
    };
    if (name.empty() || name.front() == '.' || endsWith(kTemporarySuffix))
        return false;
    return !printSpool || endsWith(kSidecarSuffix);
}

QJsonObject jobObjectForFile(const QString &path, const QString &queue, const QString &state)
{
    const QFileInfo info(path);
    return jobObject(
        path, info.absoluteFilePath(), info.fileName(), info.size(), info.lastModified(), queue, state);
}

QJsonArray queueJobs(const QDir &workspace, const QString &state)
{
    QJsonArray jobs;
    for (const QueueTree &tree : kQueueTrees) {
        const QString queue = QString::fromLatin1(tree.queue);
        for (const CachedJob &file : folderJobs(
                 workspace.filePath(QString::fromLatin1(tree.prefix) + state), queue, state, true))
            jobs.append(jobOf(file));
    }
    return jobs;
}

QByteArrayList queueJobTexts(
    const QDir &workspace, const QString &state, QJsonArray *jobs, const QString &jobId)
{
    QByteArrayList texts;
    for (const QueueTree &tree : kQueueTrees) {
        const QList<CachedJob> files
            = folderJobs(workspace.filePath(QString::fromLatin1(tree.prefix) + state),
                QString::fromLatin1(tree.queue), state, true);
        texts.reserve(texts.size() + files.size());
        for (const CachedJob &file : files) {
            texts.append(file.text);
            if (jobs && (jobId.isEmpty() || file.jobId == jobId || file.submittedId == jobId))
                jobs->append(jobOf(file));
        }
    }
    return texts;
}

int jobFileCount(const QDir &workspace, const QString &relativeFolder)
{
    const bool printSpool = relativeFolder.startsWith(QLatin1String("print-spool/"));
    const QString path = workspace.filePath(relativeFolder);
    if (!workspaceCaching())
        return jobFileCountInFolder(path, printSpool);
    // Counted apart from the listings: a count reads no file, and never waits behind a listing.
    static std::mutex mutex;
    static QHash<QString, FolderCountMemory> memories;
    const std::lock_guard<std::mutex> lock(mutex);
    return jobFileCountInFolder(path, printSpool, &memories[path]);
}

QJsonArray incomingJobs(const QDir &workspace)
{
    return queueJobs(workspace, QStringLiteral("incoming"));
}

QJsonArray processingJobs(const QDir &workspace)
{
    return queueJobs(workspace, QStringLiteral("processing"));
}

QJsonArray holdJobs(const QDir &workspace)
{
    return queueJobs(workspace, QStringLiteral("hold"));
}

QJsonArray deletedJobs(const QDir &workspace)
{
    return queueJobs(workspace, QStringLiteral("deleted"));
}

QJsonArray retryJobs(const QDir &workspace)
{
    return queueJobs(workspace, QStringLiteral("retry"));
}

QJsonArray reprintJobs(const QDir &workspace)
{
    return queueJobs(workspace, QStringLiteral("reprint"));
}

QJsonArray allJobs(const QDir &workspace)
{
    QJsonArray jobs;
    for (const QString &state : jobStateWords()) {
        for (const QJsonValue &job : queueJobs(workspace, state))
            jobs.append(job);
    }
    return jobs;
}

QJsonArray filteredJobs(const QDir &workspace, const QString &jobId, const QString &state)
{
    QJsonArray jobs;
    for (const QString &word : jobStateWords()) {
        if (!state.isEmpty() && word != state)
            continue;
        for (const QueueTree &tree : kQueueTrees) {
            for (const CachedJob &file :
                folderJobs(workspace.filePath(QString::fromLatin1(tree.prefix) + word),
                    QString::fromLatin1(tree.queue), word, true)) {
                if (jobId.isEmpty() || file.jobId == jobId || file.submittedId == jobId)
                    jobs.append(jobOf(file));
            }
        }
    }
    return jobs;
}

QJsonArray sortedLimitedJobs(const QJsonArray &jobs, const QString &sortKey, int limit)
{
    QString key = sortKey.trimmed();
    bool descending = false;
    if (key.startsWith(QLatin1Char('-'))) {
        descending = true;
        key = key.mid(1);
    }
    // Each key is taken out once; the sort compares and moves as it would on the objects.
    struct Keyed
    {
        QString key;
        QJsonValue value;
    };
    std::vector<Keyed> list;
    list.reserve(size_t(jobs.size()));
    const bool sortable = key == QLatin1String("modifiedAt") || key == QLatin1String("jobId")
        || key == QLatin1String("state");
    for (const QJsonValue &value : jobs)
        list.push_back(Keyed { sortable ? value.toObject().value(key).toString() : QString(), value });
    if (sortable) {
        std::sort(list.begin(), list.end(), [descending](const Keyed &a, const Keyed &b) {
            return descending ? b.key < a.key : a.key < b.key;
        });
    }
    const size_t count = limit >= 1 ? std::min(list.size(), size_t(limit)) : list.size();
    QJsonArray result;
    for (size_t i = 0; i < count; ++i)
        result.append(list[i].value);
    return result;
}

QJsonArray jobPayloads(const QJsonArray &jobs)
{
    QJsonArray payloads;
    for (const QJsonValue &value : jobs) {
        const QJsonObject job = value.toObject();
        QJsonObject content;
        if (!readJsonObjectFile(job.value(QStringLiteral("path")).toString(), &content, nullptr))
            continue;
        payloads.append(QJsonObject{
            {QStringLiteral("jobId"), job.value(QStringLiteral("jobId")).toString()},
            {QStringLiteral("state"), job.value(QStringLiteral("state")).toString()},
            {QStringLiteral("queue"), job.value(QStringLiteral("queue")).toString()},
            {QStringLiteral("fileName"), job.value(QStringLiteral("fileName")).toString()},
            {QStringLiteral("payload"), content},
        });
    }
    return payloads;
}

bool jobObjectMatchesJobId(const QJsonObject &job, const QString &jobId)
{
    return !jobId.isEmpty()
           && (job.value(QStringLiteral("jobId")).toString() == jobId
               || job.value(QStringLiteral("automationJobId")).toString() == jobId);
}

QString safeJobToken(const QString &value, const QString &fallback)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    static const QRegularExpression dashes(QStringLiteral("-+"));
    QString token = value.trimmed();
    token.replace(unsafe, QStringLiteral("-"));
    token.replace(dashes, QStringLiteral("-"));
    token.truncate(96);
    return token.isEmpty() ? fallback : token;
}

QString numberedFileName(const QString &fileName, int number)
{
    if (number <= 0)
        return fileName;
    const QString suffixNumber = QLatin1Char('-') + QString::number(number);
    if (fileName.endsWith(kSidecarSuffix) && fileName.size() > kSidecarSuffix.size())
        return fileName.left(fileName.size() - kSidecarSuffix.size()) + suffixNumber + kSidecarSuffix;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return fileName + suffixNumber;
    return fileName.left(dot) + suffixNumber + fileName.mid(dot);
}

QString freePathInFolder(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    for (int number = 0;; ++number) {
        const QString candidate = dir.filePath(numberedFileName(fileName, number));
        if (!occupied(candidate))
            return candidate;
    }
}

QString uniqueIncomingJobPath(const QDir &workspace, const QString &fileName)
{
    QString name = QFileInfo(fileName).fileName();
    // A hidden or temporary name would never be listed, so the job would sit unseen.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("job.json");
    else if (name.endsWith(kTemporarySuffix))
        name += QStringLiteral(".json");
    return freePathInFolder(workspace.filePath(QStringLiteral("automation/incoming")), name);
}

QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state)
{
    const QString queue = job.value(QStringLiteral("queue")).toString();
    const QString name = QFileInfo(job.value(QStringLiteral("fileName")).toString()).fileName();
    return freePathInFolder(stateFolder(workspace, queue, state), name);
}

QDateTime parseScheduledAtUtc(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QDateTime();
    QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(trimmed, Qt::ISODate);
    return time.isValid() ? time.toUTC() : QDateTime();
}

bool payloadPathInSidecarFolder(const QString &sidecarPath, const QString &payloadPath)
{
    const QString sidecarFolder = QFileInfo(QFileInfo(sidecarPath).absolutePath()).canonicalFilePath();
    if (sidecarFolder.isEmpty())
        return false;
    const QFileInfo payload(payloadPath);
    if (!payload.isAbsolute())
        return false;
    const QString payloadFolder = QFileInfo(payload.absolutePath()).canonicalFilePath();
    if (payloadFolder != sidecarFolder)
        return false;
    // A link in the right folder that points elsewhere is refused as well.
    if (payload.exists() || payload.isSymLink())
        return QFileInfo(payload.canonicalFilePath()).absolutePath() == sidecarFolder;
    return true;
}

QString renderRecordPath(const QString &jobPath)
{
    const QFileInfo job(jobPath);
    return job.absoluteDir().filePath(QLatin1Char('.') + job.fileName() + QStringLiteral(".render"));
}

bool moveJobFileToState(const QDir &workspace, QJsonObject *job, const QString &state,
                        QString *error, const QJsonObject *sidecar)
{
    if (job->value(QStringLiteral("queue")).toString() == printSpoolQueueName())
        return movePrintSpoolJob(workspace, job, state, error, sidecar);

    const QString source = job->value(QStringLiteral("path")).toString();
    const QString destination = destinationPathForJob(workspace, *job, state);
    // Nothing of that name is in the destination, so a render record under it belongs to a
    // job that left: it must not make this one count as rendered.
    QFile::remove(renderRecordPath(destination));
    if (!talv::plugins::moveFileDurably(source, destination)) {
        setError(error, QStringLiteral("could not move job '%1' to %2.").arg(source, state));
        return false;
    }
    // Only after the move: a job still in processing keeps the record of its render.
    QFile::remove(renderRecordPath(source));
    setMovedPath(job, destination);
    return true;
}

QStringList finishInterruptedMoves(const QDir &workspace)
{
    QStringList problems;
    for (const char *word : kStateWords) {
        const QDir folder(stateFolder(workspace, printSpoolQueueName(), QString::fromLatin1(word)));
        const QStringList waiting = folder.entryList({kMovingPrefix + QStringLiteral("*") + kSidecarSuffix},
                                                     QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &name : waiting) {
            const QString problem = finishMove(workspace, folder.filePath(name));
            if (!problem.isEmpty())
                problems.append(problem);
        }
    }
    return problems;
}

bool fileJobUnderError(const QDir &workspace, QJsonObject *job, QString *error,
                       const QJsonObject *sidecar)
{
    const QString errorState = QStringLiteral("error");
    QString moveError;
    if (moveJobFileToState(workspace, job, errorState, &moveError, sidecar))
        return true;
    const QString source = job->value(QStringLiteral("path")).toString();
    if (job->value(QStringLiteral("queue")).toString() != printSpoolQueueName()
        || !QFileInfo(source).isFile()) {
        setError(error, moveError);
        return false;
    }
    // The payload cannot travel (missing, empty, or outside the sidecar's folder): the
    // sidecar alone goes, so that the job is seen in error and not worked on again.
    if (sidecar)
        writeJsonObjectFile(source, *sidecar, nullptr);
    const QString destination = destinationPathForJob(workspace, *job, errorState);
    if (!talv::plugins::moveFileDurably(source, destination)) {
        setError(error, QStringLiteral("could not move job '%1' to %2.").arg(source, errorState));
        return false;
    }
    setMovedPath(job, destination);
    return true;
}

QStringList jobFailureKeys()
{
    return {QStringLiteral("error"), QStringLiteral("failedAt")};
}

bool rewriteJobFileInPlace(const QString &path, const QJsonObject &content, QString *error)
{
    const QFileInfo info(path);
    // Hidden and ending in ".tmp": no listing, claim or audit takes it for a job. Held while it
    // is written; what a killed run left of one for this job goes first.
    talv::plugins::removeLeftoverTemporaries(info.absolutePath(), info.fileName(), true);
    const QString failure = QStringLiteral("could not rewrite job file '%1'.").arg(path);
    QString temporaryPath;
    int fd = -1;
    QFile temporary;
    if (!talv::plugins::createTemporarySibling(path, true, &temporaryPath, &fd)
        || !temporary.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            ::close(fd);
            QFile::remove(temporaryPath);
        }
        setError(error, failure);
        return false;
    }
    QFile::setPermissions(temporaryPath, QFile::permissions(path));
    const QByteArray data = jsonObjectFileText(content);
    const bool written = temporary.write(data) == data.size() && temporary.flush() && ::fsync(temporary.handle()) == 0;
    temporary.close();
    const QByteArray from = QFile::encodeName(temporaryPath);
    const QByteArray to = QFile::encodeName(path);
    // Exchanged, not renamed over: a job file that was moved away meanwhile (an operator's
    // Retry or Cancel, another pass) is not brought back, which would make it a second job.
    bool placed = written && ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0;
    if (!placed && written && errno == EINVAL)
        placed = QFileInfo::exists(path) && std::rename(from.constData(), to.constData()) == 0;
    // After an exchange the temporary name holds the old content.
    QFile::remove(temporaryPath);
    if (placed && !talv::plugins::syncFolder(info.absolutePath()))
        placed = false;
    if (!placed)
        setError(error, failure);
    return placed;
}

bool recordFailureInJobFile(const QJsonObject &job, QString *error)
{
    const QString path = job.value(QStringLiteral("path")).toString();
    QJsonObject content;
    if (!readJsonObjectFile(path, &content, error))
        return false;
    for (const QString &key : jobFailureKeys())
        content.insert(key, job.value(key).toString());
    return rewriteJobFileInPlace(path, content, error);
}

} // namespace server
} // namespace talv
