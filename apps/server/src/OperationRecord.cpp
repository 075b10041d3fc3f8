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

// The submissions of one workspace that wait for their record. One thread at a time takes every
// one that waits, counts the state and appends their lines, in the order they came; its state
// file is written while the next batch may already count.
struct QueuedRecords
{
    std::mutex mutex;
    std::condition_variable changed;
    bool counting = false;
    quint64 lastTicket = 0;
    std::vector<std::pair<quint64, QJsonObject>> waiting;
    // Recorded tickets whose submitter has not looked yet: whether they were, and why not.
    std::map<quint64, std::pair<bool, QString>> finished;
};

} // namespace

bool recordQueuedJob(const QString &workspace, const QJsonObject &stored, QString *error, bool *stateLater)
{
    bool deferred = false;
    QueuedRecords &records = entryOf<QueuedRecords>(workspace);
    std::unique_lock<std::mutex> lock(records.mutex);
    const quint64 ticket = ++records.lastTicket;
    records.waiting.emplace_back(ticket, stored);
    while (records.finished.find(ticket) == records.finished.end()) {
        // This ticket waits, or is in a batch that another thread records.
        if (records.counting || records.waiting.empty()) {
            records.changed.wait(lock);
            continue;
        }
        const std::vector<std::pair<quint64, QJsonObject>> jobs = std::move(records.waiting);
        records.waiting.clear();
        records.counting = true;
        lock.unlock();
        QJsonObject state = serverState(workspace, QStringLiteral("queue"));
        QList<QJsonObject> lines;
        for (const auto &job : jobs) {
            state.insert(QStringLiteral("queuedJob"), job.second);
            lines.append(jobLogLine(state, QStringLiteral("server.jobQueued")));
        }
        QString failure;
        bool recorded = appendJobLogLines(workspace, lines, &failure);
        const bool later = stateLater && !lastStateWriteFailed(workspace);
        // A deferred state takes its place among the state writes before the next batch counts.
        if (later)
            writeStateFile(workspace, state, nullptr, StateSync::Deferred);
        lock.lock();
        records.counting = false;
        records.changed.notify_all();
        lock.unlock();
        // Not deferred: a later batch's state, written meanwhile, takes the place of this one's.
        QString stateFailure;
        const bool written = later || writeStateFile(workspace, state, &stateFailure, StateSync::Unsynced);
        if (!written && recorded) {
            recorded = false;
            failure = stateFailure;
        }
        lock.lock();
        deferred = later;
        for (const auto &job : jobs)
            records.finished[job.first] = {recorded, failure};
        records.changed.notify_all();
    }
    if (stateLater)
        *stateLater = deferred;
    const auto mine = records.finished.find(ticket);
    const std::pair<bool, QString> outcome = mine->second;
    records.finished.erase(mine);
    if (!outcome.first && error)
        *error = outcome.second;
    return outcome.first;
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
