#include "JobLog.h"

#include "FileIdentity.h"
#include "JsonFiles.h"
#include "ServerTime.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>

#include <algorithm>

namespace talv {
namespace server {

namespace {

const char *const kJobArrayKeys[] = {
    "claimedJobs",  "processedJobs", "renderedJobs",    "dispatchedJobs", "waitingJobs",
    "completedJobs", "failedJobs",   "prioritizedJobs", "pausedJobs",     "resumedJobs",
    "deletedJobs",  "duplicatedJobs", "retriedJobs",    "reprintedJobs",  "canceledJobs",
    "heldJobs",
};

// "error" is set only on a state that records a failure.
const char *const kTextKeys[] = {"jobIdFilter", "cancelReason", "pauseReason", "deleteReason",
                                 "newJobId",    "priority",     "retryNotice", "error"};

// Bytes compared at the start of the log and before the end of what was read, to tell a log
// that grew by appends from one that was replaced or rewritten.
constexpr qsizetype kSampleBytes = 256;

// The entries of lines of the log; lines that are not a JSON object are counted.
void parseLogLines(const QByteArray &bytes, QJsonArray *entries, int *skipped)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty()) {
            ++*skipped;
            continue;
        }
        entries->append(document.object());
    }
}

// What was read of the log: the entries of its whole lines up to `parsedEnd` (just past a line
// feed), and those of everything read, which adds a last line not yet ended.
struct LogCache
{
    QMutex mutex;
    bool valid = false;
    QString path;
    FileIdentity identity;
    bool settled = false;
    qint64 parsedEnd = 0;
    QByteArray head;
    QByteArray beforeEnd;
    QJsonArray lineEntries;
    int lineSkipped = 0;
    QJsonArray entries;
    int skipped = 0;
    quint64 generation = 0;
    QByteArrayList texts; // of `entries`, made when asked for; empty ones not yet
};

quint64 nextGeneration()
{
    static quint64 generation = 0;
    return ++generation;
}

LogCache &logCache()
{
    static LogCache cache;
    return cache;
}

QByteArray bytesAt(QFile *file, qint64 offset, qint64 count)
{
    if (count <= 0 || !file->seek(offset))
        return QByteArray();
    return file->read(count);
}

// True when the open log still begins and, up to the end of what was read, ends as it did.
bool grewByAppends(const LogCache &cache, QFile *file, const FileIdentity &identity)
{
    if (identity.device != cache.identity.device || identity.inode != cache.identity.inode
        || identity.size < cache.parsedEnd)
        return false;
    return bytesAt(file, 0, cache.head.size()) == cache.head
           && bytesAt(file, cache.parsedEnd - cache.beforeEnd.size(), cache.beforeEnd.size()) == cache.beforeEnd;
}

// Takes in the bytes of the log that follow `parsedEnd`.
void readOn(LogCache *cache, QFile *file)
{
    if (!file->seek(cache->parsedEnd))
        return;
    const QByteArray more = file->readAll();
    // Entries change only with bytes after the last whole line; none, and nothing is new.
    if (more.isEmpty() && cache->entries.size() == cache->lineEntries.size() && cache->generation != 0
        && cache->skipped == cache->lineSkipped)
        return;
    cache->generation = nextGeneration();
    cache->texts.clear();
    const qsizetype lastLineFeed = more.lastIndexOf('\n');
    if (lastLineFeed >= 0) {
        parseLogLines(more.left(lastLineFeed), &cache->lineEntries, &cache->lineSkipped);
        cache->parsedEnd += lastLineFeed + 1;
        if (cache->head.size() < kSampleBytes)
            cache->head = bytesAt(file, 0, kSampleBytes);
        const qint64 sample = std::min<qint64>(kSampleBytes, cache->parsedEnd);
        cache->beforeEnd = bytesAt(file, cache->parsedEnd - sample, sample);
    }
    cache->entries = cache->lineEntries;
    cache->skipped = cache->lineSkipped;
    parseLogLines(more.mid(lastLineFeed + 1), &cache->entries, &cache->skipped);
}

} // namespace

QString jobLogPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("logs/jobs.jsonl"));
}

QJsonObject jobLogLine(const QJsonObject &state, const QString &eventType)
{
    QJsonObject line{
        {QStringLiteral("format"), QStringLiteral("TALV_LABEL_SERVER_LOG_ENTRY")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("eventType"), eventType},
        {QStringLiteral("createdAt"), utcNow()},
        {QStringLiteral("workspace"), state.value(QStringLiteral("workspace")).toString()},
        {QStringLiteral("mode"), state.value(QStringLiteral("mode")).toString()},
        {QStringLiteral("status"), state.value(QStringLiteral("status")).toString()},
        {QStringLiteral("queues"), state.value(QStringLiteral("queues")).toObject()},
    };
    if (state.contains(QStringLiteral("incomingJobs")))
        line.insert(QStringLiteral("incomingJobs"), state.value(QStringLiteral("incomingJobs")).toArray());
    if (state.contains(QStringLiteral("queuedJob")))
        line.insert(QStringLiteral("queuedJob"), state.value(QStringLiteral("queuedJob")).toObject());
    for (const char *key : kJobArrayKeys) {
        const QString name = QString::fromLatin1(key);
        if (state.contains(name))
            line.insert(name, state.value(name).toArray());
    }
    for (const char *key : kTextKeys) {
        const QString name = QString::fromLatin1(key);
        if (state.contains(name))
            line.insert(name, state.value(name).toString());
    }
    return line;
}

bool appendJobLog(const QString &workspace, const QJsonObject &state, const QString &eventType,
                  QString *error)
{
    QFile file(jobLogPath(workspace));
    // Unbuffered, so that the line and its newline reach the file in one appending write and
    // never interleave with another writer's line.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        setError(error, QStringLiteral("could not write job log."));
        return false;
    }
    const QByteArray line =
        QJsonDocument(jobLogLine(state, eventType)).toJson(QJsonDocument::Compact) + '\n';
    if (file.write(line) != line.size()) {
        file.close();
        setError(error, QStringLiteral("could not append job log entry."));
        return false;
    }
    file.close();
    return true;
}

bool readJobLogSnapshot(const QString &workspace, JobLogSnapshot *snapshot, QString *error)
{
    *snapshot = JobLogSnapshot();
    const QString path = jobLogPath(workspace);
    LogCache &cache = logCache();
    QMutexLocker locker(&cache.mutex);
    QFile file(path);
    if (!file.exists()) {
        cache.valid = false;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("could not read job log."));
        return false;
    }
    // The identity of the file opened, not of whatever the name points to by now.
    FileIdentity identity;
    fileIdentity(file.handle(), &identity);
    const qint64 readNs = wallClockNs();

    const bool known = workspaceCaching() && cache.valid && cache.path == path && identity.size >= 0;
    if (!(known && identity == cache.identity && cache.settled)) {
        if (!known || !grewByAppends(cache, &file, identity)) {
            cache.path = path;
            cache.parsedEnd = 0;
            cache.head.clear();
            cache.beforeEnd.clear();
            cache.lineEntries = QJsonArray();
            cache.lineSkipped = 0;
            cache.generation = 0;
        }
        readOn(&cache, &file);
        cache.identity = identity;
        cache.settled = identitySettled(identity, readNs);
        cache.valid = workspaceCaching() && identity.size >= 0;
    }
    snapshot->entries = cache.entries;
    snapshot->skipped = cache.skipped;
    snapshot->generation = cache.valid ? cache.generation : 0;
    if (!cache.valid) {
        cache.lineEntries = QJsonArray();
        cache.entries = QJsonArray();
        cache.texts.clear();
    }
    return true;
}

QJsonArray readJobLog(const QString &workspace, int *skippedLines, QString *error)
{
    JobLogSnapshot snapshot;
    readJobLogSnapshot(workspace, &snapshot, error);
    if (skippedLines)
        *skippedLines = snapshot.skipped;
    return snapshot.entries;
}

QByteArrayList jobLogEntryTexts(const JobLogSnapshot &snapshot, const QList<qsizetype> &indexes)
{
    const auto text = [](const QJsonValue &entry) { return QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact); };
    QByteArrayList texts;
    texts.reserve(indexes.size());
    LogCache &cache = logCache();
    QMutexLocker locker(&cache.mutex);
    const bool kept = snapshot.generation != 0 && cache.valid && snapshot.generation == cache.generation;
    if (kept && cache.texts.size() != cache.entries.size())
        cache.texts.resize(cache.entries.size());
    for (const qsizetype i : indexes) {
        if (!kept) {
            texts.append(text(snapshot.entries.at(i)));
            continue;
        }
        QByteArray &known = cache.texts[i];
        if (known.isEmpty())
            known = text(cache.entries.at(i));
        texts.append(known);
    }
    return texts;
}

} // namespace server
} // namespace talv
