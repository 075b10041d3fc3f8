#pragma once

#include <QByteArrayList>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The workspace of the label server: its folder tree, which files count as jobs, the job
// objects that every listing returns, and the helpers that name and move job files. A job's
// state is the folder that holds its file. Every call lists the folders anew; what was read
// from a job file is kept while the file's identity shows no change (FileIdentity.h).

namespace talv {
namespace server {

// The 16 folders below the workspace, in the order in which they are created and listed.
QStringList workspaceFolders();

// The eight state words, in the order in which the whole tree is listed.
QStringList jobStateWords();

// Queue names and the folder prefixes of their trees.
QString automationQueueName();   // "automation"
QString printSpoolQueueName();   // "printSpool"

// True for a file name that counts as a job in a folder of that queue (print spool: a
// "*.job.json" sidecar; automation: any non-hidden name); temporary "*.tmp" files never count.
bool isJobFileName(const QString &fileName, bool printSpool);
// The same for a name as the file system gives it.
bool isJobFileName(const char *nativeName, bool printSpool);

// Job objects of one state: the automation folder's jobs, then the print-spool sidecars,
// each in file-name order (UTF-16 code units, case-sensitive).
QJsonArray queueJobs(const QDir &workspace, const QString &state);
// The job objects of `queueJobs` as compact JSON texts (what QJsonDocument writes for each),
// kept with each job object; the objects are appended to `jobs` when given, only those whose
// "jobId" is `jobId` when that is not empty.
QByteArrayList queueJobTexts(
    const QDir &workspace, const QString &state, QJsonArray *jobs, const QString &jobId = QString());
// What the listings keep of the job files between calls is held within a budget (64 MiB by
// default; setting it forgets everything kept); the second is what is kept now, about.
void setJobListingBudget(qsizetype bytes);
qsizetype keptJobListingBytes();
// The number of files that count as jobs in a folder of a queue's tree ("automation/done").
int jobFileCount(const QDir &workspace, const QString &relativeFolder);
QJsonArray incomingJobs(const QDir &workspace);
QJsonArray processingJobs(const QDir &workspace);
QJsonArray holdJobs(const QDir &workspace);
QJsonArray deletedJobs(const QDir &workspace);
QJsonArray retryJobs(const QDir &workspace);
QJsonArray reprintJobs(const QDir &workspace);
QJsonArray allJobs(const QDir &workspace);
QJsonArray filteredJobs(const QDir &workspace, const QString &jobId, const QString &state);
QJsonArray sortedLimitedJobs(const QJsonArray &jobs, const QString &sortKey, int limit);
QJsonArray jobPayloads(const QJsonArray &jobs);
bool jobObjectMatchesJobId(const QJsonObject &job, const QString &jobId);

// The job object of one file, as the listings build it.
QJsonObject jobObjectForFile(const QString &path, const QString &queue, const QString &state);

QString safeJobToken(const QString &value, const QString &fallback);

// The n-th numbered form of a file name: n = 0 is the name itself; otherwise the number goes
// before the last suffix ("job.json" -> "job-1.json", "README" -> "README-1"), and before
// the whole ".job.json" of a sidecar ("a.pdf.job.json" -> "a.pdf-1.job.json") so that a
// numbered sidecar is still listed.
QString numberedFileName(const QString &fileName, int number);
// The first numbered form of `fileName` that nothing occupies in `folder`.
QString freePathInFolder(const QString &folder, const QString &fileName);

QString uniqueIncomingJobPath(const QDir &workspace, const QString &fileName);
QString destinationPathForJob(const QDir &workspace, const QJsonObject &job, const QString &state);
QDateTime parseScheduledAtUtc(const QString &text);

// True when `payloadPath` names a file directly in the folder of `sidecarPath`, both
// resolved to their canonical form (links followed).
bool payloadPathInSidecarFolder(const QString &sidecarPath, const QString &payloadPath);

// The hidden record that the render worker keeps beside an automation job in processing while
// the batch renderer works on it: ".<job file name>.render", naming the output of that run.
// Listings never count it; a move of the job removes the record of its old place, and a job
// that enters processing never inherits a record left under its new name.
QString renderRecordPath(const QString &jobPath);

// Moves a job file to the folder of another state; a print-spool sidecar moves with its
// payload and is rewritten with the payload's new path. When `sidecar` is given, it is the
// content written for the moved sidecar (its payload keys are brought up to date). On
// failure nothing has moved and `job` is unchanged.
bool moveJobFileToState(const QDir &workspace, QJsonObject *job, const QString &state,
                        QString *error, const QJsonObject *sidecar = nullptr);

// A print-spool job for movePrintSpoolJobs(): `job` as listed; `sidecar`, when given, the
// content written for its moved sidecar. After the move, `job` is at its new place when `moved`,
// else as it was, and `error` says why.
struct PrintSpoolMove
{
    QJsonObject job;
    const QJsonObject *sidecar = nullptr;
    bool moved = false;
    QString error;
};

// Moves print-spool jobs to the folder of `state` as moveJobFileToState() moves each, the steps
// of their moves taken together so that the disk is waited for once a step, not once a job.
// Each job moves or stays whole on its own.
void movePrintSpoolJobs(const QDir &workspace, std::vector<PrintSpoolMove> *moves, const QString &state);

// For the tests of a server killed in the middle of such a move: asked at each point where a
// kill could leave the jobs (after a step of one job, or of all before their folders are synced);
// true stops the move there, its files left as a kill would leave them. Empty: never stops.
void setPrintSpoolMoveStops(std::function<bool()> stops);

// Finishes the print-spool moves that a server stopped between their steps left half done
// (the new sidecar still under its hidden name), before any pass looks at the queues: the
// payload joins the new sidecar, the old sidecar goes, and the job shows where it was going.
// Returns what could not be finished, one text per move.
QStringList finishInterruptedMoves(const QDir &workspace);

// Files a job under "error" as well as it can: the whole job (with its payload) when that
// moves, else, for a print-spool job, its sidecar alone (written first with `sidecar` when
// given). True when the job file now lies in the error folder.
bool fileJobUnderError(const QDir &workspace, QJsonObject *job, QString *error,
                       const QJsonObject *sidecar = nullptr);

// The keys of a job file filed under error that say why and when it failed ("error",
// "failedAt"), as the job object carries them; a retry takes them out of the file.
QStringList jobFailureKeys();

// Replaces the content of the job file at `path` through a hidden temporary sibling, and only
// while a file lies there: one that was moved away meanwhile is not put back.
bool rewriteJobFileInPlace(const QString &path, const QJsonObject &content, QString *error);

// Writes the failure keys of `job` (a job just filed under error) into its file at its "path",
// where the file can be read and written; on failure the file is as it was.
bool recordFailureInJobFile(const QJsonObject &job, QString *error = nullptr);

} // namespace server
} // namespace talv
