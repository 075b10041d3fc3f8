#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The operator queue operations on automation jobs by job id: prioritize, pause, resume, delete
// and duplicate. Each stamps what it did into the job file and into the job objects it returns,
// and stops at the first job that it cannot handle.

namespace talv {
namespace server {

struct OperatorResult
{
    QJsonArray jobs;        // the jobs handled, with their new state, stamps, path and file name
    QJsonArray errorJobs;   // the job that stopped the operation, with its "error"
    QString error;          // the operation could not start; nothing was touched
    bool refused = false;   // with `error`: the request itself cannot be served as asked

    bool failed() const { return !error.isEmpty() || !errorJobs.isEmpty(); }
};

OperatorResult prioritizeIncomingJobs(const QString &workspace, const QString &jobId, const QString &priority);
OperatorResult pauseIncomingJobs(const QString &workspace, const QString &jobId, const QString &reason);
OperatorResult resumeHoldJobs(const QString &workspace, const QString &jobId);
OperatorResult deleteQueuedJobs(const QString &workspace, const QString &jobId, const QString &reason);
// A requested new id can name one copy only: when several jobs carry `jobId`, the request is
// refused unless `newJobId` is blank (then each copy gets its own UUID).
OperatorResult duplicateJobs(const QString &workspace, const QString &jobId, const QString &newJobId);

// The priority word recorded for a request: the trimmed text, or "high" when that is empty.
QString effectivePriority(const QString &priority);

// Records a queue operation: the server state for `mode` with the `extra` keys and the jobs
// under `arrayKey`, written to the state file, then its log line. Jobs that failed go into the
// state's "errorJobs" and a "server.error" line. Returns the state, or an empty object with the
// writer's message in `error`.
QJsonObject queueOperationState(const QString &workspace, const QString &mode, const QString &arrayKey,
                                const QJsonArray &jobs, const QString &eventType, QString *error,
                                const QJsonObject &extra, const QJsonArray &errorJobs = QJsonArray());

} // namespace server
} // namespace talv
