#include "JobLog.h"

#include "FileIdentity.h"
#include "JsonFiles.h"
#include "ServerTime.h"

#include <talv/plugins/LogFile.h>
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

// The entries of lines of the log; lines that are not a JSON object are counted.
void parseLogLines(const QByteArray &bytes, QJsonArray *entries, int *skipped)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()
            || document.object().isEmpty()) {
            ++*skipped;
            continue;
        }
        entries->append(document.object());
    }
}

// A hash of the first `size` bytes, to tell a log that grew by appends from one rewritten.
size_t prefixHash(const QByteArray &bytes, qsizetype size)
{
    constexpr qsizetype kChunk = 1 << 16;
    size_t hash = 0;
    for (qsizetype at = 0; at < size; at += kChunk)
        hash = qHashBits(bytes.constData() + at, size_t(std::min(kChunk, size - at)), hash);
    return hash;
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
    size_t parsedHash = 0;
    QJsonArray lineEntries;
    int lineSkipped = 0;
    QJsonArray entries;
    int skipped = 0;
    quint64 generation = 0;
    QByteArrayList texts; // of `entries`, made when asked for; empty ones not yet
};

LogCache &logCache()
{
    static LogCache cache;
    return cache;
}

quint64 nextGeneration()
{
    static quint64 generation = 0;
    return ++generation;
}

// Takes in the whole log as read now: only what follows `parsedEnd` when the log begins with
// exactly what was parsed before, else all of it.
void takeIn(LogCache *cache, const QByteArray &bytes, bool sameFile)
{
    const bool grew = sameFile && bytes.size() >= cache->parsedEnd
        && prefixHash(bytes, cache->parsedEnd) == cache->parsedHash;
    if (!grew) {
        cache->parsedEnd = 0;
        cache->parsedHash = 0;
        cache->lineEntries = QJsonArray();
        cache->lineSkipped = 0;
        cache->generation = 0;
    } else if (bytes.size() == cache->parsedEnd && cache->entries.size() == cache->lineEntries.size()
        && cache->skipped == cache->lineSkipped && cache->generation != 0) {
        return; // nothing new
    }
    cache->generation = nextGeneration();
    cache->texts.clear();
    const QByteArray more
        = QByteArray::fromRawData(bytes.constData() + cache->parsedEnd, bytes.size() - cache->parsedEnd);
    const qsizetype lastLineFeed = more.lastIndexOf('\n');
    if (lastLineFeed >= 0) {
        parseLogLines(more.left(lastLineFeed), &cache->lineEntries, &cache->lineSkipped);
        cache->parsedEnd += lastLineFeed + 1;
        cache->parsedHash = prefixHash(bytes, cache->parsedEnd);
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
    return appendJobLogLines(workspace, {jobLogLine(state, eventType)}, error);
}

bool appendJobLogLines(const QString &workspace, const QList<QJsonObject> &lines, QString *error)
{
    QByteArrayList texts;
    for (const QJsonObject &line : lines)
        texts.append(QJsonDocument(line).toJson(QJsonDocument::Compact));
    // The one appender of the logs that several programs write: a line that another writer left
    // unfinished is ended first, so that it does not swallow these.
    bool opened = false;
    if (!talv::plugins::appendLogLine(jobLogPath(workspace), texts.join('\n'), nullptr, &opened)) {
        setError(error, opened ? QStringLiteral("could not append job log entry.")
                               : QStringLiteral("could not write job log."));
        return false;
    }
    return true;
}

bool readJobLogSnapshot(const QString &workspace, JobLogSnapshot *snapshot, QString *error)
{
    *snapshot = JobLogSnapshot();
    const QString path = jobLogPath(workspace);
    const bool caching = workspaceCaching();
    QFile file(path);
    if (!file.exists() && !QFileInfo(path).isSymLink()) {
        if (caching) {
            LogCache &cache = logCache();
            QMutexLocker locker(&cache.mutex);
            cache.valid = false;
            cache.lineEntries = QJsonArray();
            cache.entries = QJsonArray();
            cache.texts.clear();
        }
        return true;
    }
    // Others append to it and could put anything in its place: only a regular file of a log's
    // size is read, and a FIFO there never blocks the server.
    QString reason;
    if (!talv::plugins::openRegularFile(path, file, &reason)) {
        setError(error, QStringLiteral("could not read job log (%1).").arg(reason));
        return false;
    }
    if (file.size() > talv::plugins::kMaxSharedLogFileBytes) {
        setError(error, QStringLiteral("could not read job log (larger than %1 bytes).")
                            .arg(talv::plugins::kMaxSharedLogFileBytes));
        return false;
    }
    if (!caching) {
        LogCache fresh;
        takeIn(&fresh, file.readAll(), false);
        snapshot->entries = fresh.entries;
        snapshot->skipped = fresh.skipped;
        return true;
    }
    // The identity of the file opened, not of whatever the name points to by now.
    FileIdentity identity;
    const bool identified = fileIdentity(file.handle(), &identity);
    const qint64 readNs = wallClockNs();

    LogCache &cache = logCache();
    QMutexLocker locker(&cache.mutex);
    const bool known = cache.valid && cache.path == path;
    if (!(known && identified && identity == cache.identity && cache.settled)) {
        const bool sameFile = known && identified && identity.device == cache.identity.device
            && identity.inode == cache.identity.inode;
        cache.path = path;
        takeIn(&cache, file.readAll(), sameFile);
        cache.identity = identity;
        cache.settled = identified && identitySettled(identity, readNs);
        cache.valid = true;
    }
    snapshot->entries = cache.entries;
    snapshot->skipped = cache.skipped;
    snapshot->generation = cache.generation;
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
    const auto text = [](const QJsonValue &entry) {
        return QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact);
    };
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
