#pragma once

#include "ServerState.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Records one writing operation: the state file, then its event line in the job log. When the
// operation had failures (jobs that could not be handled, or an error that ended it), the state
// carries "error" and "errorJobs", and a "server.error" line follows the event line, listing
// those jobs under "failedJobs". Moves made before a failure are thus always on record.

namespace talv {
namespace server {

struct OperationRecord
{
    QString mode;
    QString eventType;
    QJsonObject keys;      // added to the state, replacing keys of the same name
    QJsonArray errorJobs;  // jobs that hit a failure, each with its "error"
    QString error;         // non-empty when the operation as a whole failed
};

// Writes the state and the log lines; returns the state written, or an empty object with the
// writer's message in `error`. The event line is left out only for an operation that failed
// as a whole without touching a job, whose record is the "server.error" line alone.
// The state is synced unless `sync` says otherwise (a pass of a worker timer, whose state no
// answer reports).
QJsonObject recordOperation(const QString &workspace, const OperationRecord &record, QString *error,
                            StateSync sync = StateSync::Synced);

// Records a submitted job: a "server.jobQueued" line that carries the job and the counts of a
// state taken after it was stored, and the state file (unsynced: the answer reports the job,
// whose file is synced). Submissions that come while one is recorded are recorded together:
// one state for all of them, their lines in one write. False with the writer's message when
// this job's line or the state could not be written.
// Given `stateLater`, the state may be left to writeDeferredState(), which the caller then
// calls once it has answered (*stateLater tells); while the last write of the state file
// failed, the state is written here again and its failure reported.
bool recordQueuedJob(const QString &workspace, const QJsonObject &stored, QString *error,
                     bool *stateLater = nullptr);

// The message that sums up an operation's failures.
QString operationFailureText(const QJsonArray &errorJobs, const QString &error);

} // namespace server
} // namespace talv
