#include "OperationRecord.h"

#include "JobLog.h"
#include "KeyedEntries.h"
#include "ServerState.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace talv {
namespace server {

namespace {

bool touchedJobs(const QJsonObject &keys)
{
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (it.value().isArray() && !it.value().toArray().isEmpty())
            return true;
    }
    return false;
}

// The submissions of one workspace that wait for their record. Tickets are given in order and
// each recording takes every one that waits, so all tickets up to `recordedTicket` are done.
struct QueuedRecords
{
    std::mutex mutex;
    std::condition_variable recorded;
    bool recording = false;
    quint64 lastTicket = 0;
    quint64 recordedTicket = 0;
    std::vector<std::pair<quint64, QJsonObject>> waiting;
    std::map<quint64, QString> failures; // of recorded tickets whose submitter has not looked yet
};

bool recordQueuedJobs(const QString &workspace, const std::vector<std::pair<quint64, QJsonObject>> &jobs,
                      QString *error)
{
    QJsonObject state = serverState(workspace, QStringLiteral("queue"));
    QList<QJsonObject> lines;
    for (const auto &job : jobs) {
        state.insert(QStringLiteral("queuedJob"), job.second);
        lines.append(jobLogLine(state, QStringLiteral("server.jobQueued")));
    }
    return writeStateFile(workspace, state, error, StateSync::Unsynced)
           && appendJobLogLines(workspace, lines, error);
}

} // namespace

bool recordQueuedJob(const QString &workspace, const QJsonObject &stored, QString *error)
{
    QueuedRecords &records = entryOf<QueuedRecords>(workspace);
    std::unique_lock<std::mutex> lock(records.mutex);
    const quint64 ticket = ++records.lastTicket;
    records.waiting.emplace_back(ticket, stored);
    while (records.recordedTicket < ticket) {
        if (records.recording) {
            records.recorded.wait(lock);
            continue;
        }
        const std::vector<std::pair<quint64, QJsonObject>> jobs = std::move(records.waiting);
        records.waiting.clear();
        records.recording = true;
        lock.unlock();
        QString failure;
        const bool ok = recordQueuedJobs(workspace, jobs, &failure);
        lock.lock();
        records.recording = false;
        records.recordedTicket = jobs.back().first;
        if (!ok) {
            for (const auto &job : jobs)
                records.failures[job.first] = failure;
        }
        records.recorded.notify_all();
    }
    const auto failed = records.failures.find(ticket);
    if (failed == records.failures.end())
        return true;
    if (error)
        *error = failed->second;
    records.failures.erase(failed);
    return false;
}

QString operationFailureText(const QJsonArray &errorJobs, const QString &error)
{
    if (!error.isEmpty())
        return error;
    if (errorJobs.size() == 1)
        return errorJobs.first().toObject().value(QStringLiteral("error")).toString();
    return QStringLiteral("%1 jobs could not be handled.").arg(errorJobs.size());
}

QJsonObject recordOperation(const QString &workspace, const OperationRecord &record, QString *error,
                            StateSync sync)
{
    QJsonObject state = serverState(workspace, record.mode);
    for (auto it = record.keys.begin(); it != record.keys.end(); ++it)
        state.insert(it.key(), it.value());
    const bool failed = !record.errorJobs.isEmpty() || !record.error.isEmpty();
    const QString failure = failed ? operationFailureText(record.errorJobs, record.error) : QString();
    if (failed) {
        state.insert(QStringLiteral("error"), failure);
        if (!record.errorJobs.isEmpty())
            state.insert(QStringLiteral("errorJobs"), record.errorJobs);
    }
    if (!writeStateFile(workspace, state, error, sync))
        return {};
    const bool eventLine = record.error.isEmpty() || touchedJobs(record.keys);
    if (eventLine && !appendJobLog(workspace, state, record.eventType, error))
        return {};
    if (failed) {
        const QJsonObject errorState{
            {QStringLiteral("workspace"), state.value(QStringLiteral("workspace"))},
            {QStringLiteral("mode"), record.mode},
            {QStringLiteral("status"), state.value(QStringLiteral("status"))},
            {QStringLiteral("queues"), state.value(QStringLiteral("queues"))},
            {QStringLiteral("failedJobs"), record.errorJobs},
            {QStringLiteral("error"), failure},
        };
        if (!appendJobLog(workspace, errorState, QStringLiteral("server.error"), error))
            return {};
    }
    return state;
}

} // namespace server
} // namespace talv
