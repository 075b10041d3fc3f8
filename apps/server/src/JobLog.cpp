#include "JobLog.h"

#include "JsonFiles.h"
#include "ServerTime.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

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

QJsonArray readJobLog(const QString &workspace, int *skippedLines, QString *error)
{
    if (skippedLines)
        *skippedLines = 0;
    QFile file(jobLogPath(workspace));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("could not read job log."));
        return {};
    }
    QJsonArray entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()
            || document.object().isEmpty()) {
            if (skippedLines)
                ++*skippedLines;
            continue;
        }
        entries.append(document.object());
    }
    return entries;
}

} // namespace server
} // namespace talv
