#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The queue transitions: claim incoming jobs into processing, finish processing jobs as done
// or failed, retry failed jobs, reprint a done job, cancel a waiting or running job. Each
// reports the jobs it moved with their new state and a time stamp; those keys live only in
// the reported objects, never in the job files.

namespace talv {
namespace server {

struct QueueResult
{
    QJsonArray jobs;       // jobs moved (or, for a reprint, copied)
    QJsonArray waiting;    // claim only: jobs left in place, too young or scheduled for later
    QJsonArray errorJobs;  // jobs that could not be handled; the operation went on without them
    QJsonArray held;       // retry only: jobs left in error because they may already have printed
    QString notice;        // what the operator must know of an operation that did its work
    QString error;         // the operation could not run at all
};

// Takes the jobs of "incoming", then the automation jobs of "retry" and "reprint", in that
// order and in file-name order within each folder.
QueueResult claimIncomingJobs(const QString &workspace, int minAgeMs);
QueueResult finishProcessingJobs(const QString &workspace, const QString &targetState,
                                 const QString &timeKey);
// Without a job id, a print-spool job that may already have printed stays in error and is
// reported in `held`: only a retry that names its job id sends it again, and says so.
QueueResult retryErrorJobs(const QString &workspace, const QString &jobIdFilter);
QueueResult reprintDoneJobs(const QString &workspace, const QString &jobId);
QueueResult cancelJobs(const QString &workspace, const QString &jobId, const QString &reason);

// A job that could not be handled: the message (the operation's own text, then the cause),
// and the job filed under error where that is possible.
QJsonObject failedJobRecord(const QDir &workspace, const QJsonObject &job, const QString &message,
                            const QString &cause, bool fileUnderError);

} // namespace server
} // namespace talv
