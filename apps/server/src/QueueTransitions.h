#pragma once

#include "FileIdentity.h"

#include <QDir>
#include <QHash>
#include <QSet>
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

// What the hot-folder pass saw of each job file on its last look, so that a file still being
// written (its size or time changed since, a program still has it open for writing, or it does
// not parse yet) is left where it is.
struct ClaimMemory
{
    struct Seen
    {
        FileIdentity identity;
        qint64 unchangedSinceMs = 0;  // when the file was first seen as it is now, and no writer held it
    };
    QHash<QString, Seen> files;
    // The records left beside job files filed under error before they parsed (see
    // unparsedReasonRecordPath), looked for once in the error folders and then kept here.
    QSet<QString> unparsedRecords;
    bool errorFoldersScanned = false;
};

// Takes the jobs of "incoming", then the automation jobs of "retry" and "reprint", in that
// order and in file-name order within each folder. A file whose modification time cannot be
// told counts as old enough. With `memory` (the watching passes), a file is taken only when it
// is as the previous pass saw it (or, seen first, its time lies a settling time back) and its
// content parses as a JSON object; a file that stays unparsed and unchanged for
// `kUnparsedJobGraceMs`, with no program on this machine holding it open for writing, is filed
// under error with the parse message. That message is kept beside it (the file cannot carry it),
// and written into it by a later pass once a writer has completed it there.
QueueResult claimIncomingJobs(const QString &workspace, int minAgeMs, ClaimMemory *memory = nullptr);
constexpr qint64 kSettledJobFileMs = 1000;
// A job file that this server knows to be whole as it lies now (a submission it linked in only
// once written, the spooled copy of a render whose renderer has exited): the watching claim
// takes it at its first look, while its identity is the one noted, instead of waiting for a
// second look.
void noteWholeJobFile(const QString &path);
constexpr qint64 kUnparsedJobGraceMs = 5000;
// The hidden record beside a job file filed under error before it parsed: ".<file name>.unparsed".
QString unparsedReasonRecordPath(const QString &jobPath);
QueueResult finishProcessingJobs(const QString &workspace, const QString &targetState,
                                 const QString &timeKey);
// Without a job id, a print-spool job that may already have printed stays in error and is
// reported in `held`: only a retry that names its job id sends it again, and says so.
QueueResult retryErrorJobs(const QString &workspace, const QString &jobIdFilter);
QueueResult reprintDoneJobs(const QString &workspace, const QString &jobId);
// Cancels the job and every copy of it that the print spool still holds unsent (one rule with
// the designer's Cancel, process/JobCancel.h); what may already have printed is left as it is
// and reported in `held` and `notice`.
QueueResult cancelJobs(const QString &workspace, const QString &jobId, const QString &reason);
// How long a pass or operation waits for the print-spool lock that the designer's queue actions
// hold for a moment.
constexpr int kSpoolLockWaitMs = 10000;

// A job that could not be handled: the message (the operation's own text, then the cause),
// and the job filed under error where that is possible.
QJsonObject failedJobRecord(const QDir &workspace, const QJsonObject &job, const QString &message,
                            const QString &cause, bool fileUnderError);

} // namespace server
} // namespace talv
