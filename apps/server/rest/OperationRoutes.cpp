/*
 * Carries out the POST operations of the REST API on the automation job queue and fills in the
 * RestAnswer for each. A handler reads its parameters from the query or the body, runs one
 * operation on the workspace, and has the outcome recorded before it answers. Queue operations and
 * worker passes end in two shared tails, which answer with the state that recording returned;
 * submit, validate and claim build their answers themselves. A failure after partial work is still
 * recorded, and its answer carries both that state and an error text.
 */
#include "RestRoutes_p.h"

#include "HttpQuery.h"
#include "JobLog.h"
#include "JobSubmission.h"
#include "OperationRecord.h"
#include "OperatorQueue.h"
#include "PollingPasses.h"
#include "PrintDispatch.h"
#include "ProcessingWorkers.h"
#include "QueueTransitions.h"
#include "ServerState.h"

#include <talv/plugins/AutomationJobRules.h>

namespace talv {
namespace server {

namespace {

// How a failed queue operation is answered: BadRequest as 400, ServerError as 500. The second
// comes about indirectly, through the error text alone.
enum class FailureStatus { ServerError, BadRequest };

// Answers 400 for a job that was not accepted, with the job key at fault. The code and the field
// stand at the top level and again inside errorDetails, so both come from one object and cannot
// disagree. A body that is no job at all, for instance, gives errorField "payload".
void refuseJob(const QString &error, const QString &field, RestAnswer *answer)
{
    const QJsonObject details = automationJobErrorDetails(error, field);
    answer->fail(400, "Bad Request", error);
    answer->object.insert(QStringLiteral("errorCode"), details.value(QStringLiteral("code")).toString());
    answer->object.insert(QStringLiteral("errorField"), details.value(QStringLiteral("field")).toString());
    answer->object.insert(QStringLiteral("errorDetails"), details);
}

// For ServerError the status stays untouched: httpJsonResponse turns a 200 with an error text into
// a 500. That works only while no earlier step has set another status.
void failWith(FailureStatus status, const QString &error, RestAnswer *answer)
{
    if (status == FailureStatus::BadRequest)
        answer->fail(400, "Bad Request", error);
    else
        answer->error = error;
}

// Brings a queue result into the form answerQueueOperation takes. Held jobs and the notice are not
// carried over, so a caller that wants them in the answer puts them into its extra keys, as retry
// and cancel do.
OperatorResult fromQueueResult(const QueueResult &queue)
{
    OperatorResult result;
    result.jobs = queue.jobs;
    result.errorJobs = queue.errorJobs;
    result.error = queue.error;
    return result;
}

// The common tail of the queue operations: an operation that failed before touching anything
// records nothing; otherwise the state and the log record what it did, failures included, and
// a failure is answered as one with that state as the body.
void answerQueueOperation(const RouteInput &input, const OperatorResult &result, const char *mode,
                          const char *arrayKey, const QJsonObject &extra, FailureStatus failureStatus,
                          RestAnswer *answer)
{
    // An error alone, with no job in either list, means nothing was touched. A refused operation
    // is a 400 here whatever failureStatus says. With one job moved and then an error, this branch
    // is skipped and the move is recorded.
    if (!result.error.isEmpty() && result.jobs.isEmpty() && result.errorJobs.isEmpty()) {
        failWith(result.refused ? FailureStatus::BadRequest : failureStatus, result.error, answer);
        return;
    }
    // One word names both the operation and its log event: "pause" is recorded with the event
    // "server.pause".
    const QString modeWord = QString::fromLatin1(mode);
    QJsonObject keys = extra;
    // Inserted after the extra keys, so the job list wins should an extra key have the same name.
    keys.insert(QString::fromLatin1(arrayKey), result.jobs);
    QString writeError;
    const QJsonObject state = recordOperation(
        input.workspace,
        OperationRecord{modeWord, QStringLiteral("server.") + modeWord, keys, result.errorJobs, result.error},
        &writeError);
    // An empty state means the recording failed. The answer then reports the write error, although
    // the jobs may already have moved.
    if (state.isEmpty()) {
        answer->error = writeError;
        return;
    }
    // The body is set before the failure is judged, so a partly failed operation answers with an
    // error status and still shows the client what was done.
    answer->object = state;
    if (result.failed())
        failWith(failureStatus, operationFailureText(result.errorJobs, result.error), answer);
}

// The key is present even for an empty id: an operation called without jobId records "jobIdFilter"
// as an empty string.
QJsonObject jobIdFilter(const QString &jobId)
{
    return QJsonObject{{QStringLiteral("jobIdFilter"), jobId}};
}

// Leaves the key out altogether for an empty value, so a reader can tell "not given" by its
// absence.
void insertWhenNotEmpty(QJsonObject *object, const char *key, const QString &value)
{
    if (!value.isEmpty())
        object->insert(QString::fromLatin1(key), value);
}

using RecordPass = QJsonObject (*)(const QString &, const WorkerResult &, QString *);

// The shared tail of process, render and dispatch. The pass has already run when this is called;
// `record` is the function that writes that kind of pass into the state and returns it, or returns
// an empty object and sets the error.
void answerWorkerPass(const RouteInput &input, const WorkerResult &pass, RecordPass record, RestAnswer *answer)
{
    const bool failed = !pass.error.isEmpty() || !pass.errorJobs.isEmpty();
    // A pass that could not start (no batch renderer, no folders) changed nothing to record.
    if (!pass.error.isEmpty() && pass.movedJobs == 0 && pass.errorJobs.isEmpty()) {
        answer->error = pass.error;
        return;
    }
    QString writeError;
    const QJsonObject state = record(input.workspace, pass, &writeError);
    if (state.isEmpty()) {
        answer->error = writeError;
        return;
    }
    // A pass that moved two jobs and then failed comes through here: its state is the body, and
    // the error text makes the answer a 500.
    answer->object = state;
    if (failed)
        answer->error = operationFailureText(pass.errorJobs, pass.error);
}

} // namespace

void postSubmit(const RouteInput &input, RestAnswer *answer)
{
    QString error;
    QString field;
    const QJsonObject stored = writeAutomationJob(input.workspace, input.body, &error, &field);
    // The error text decides, not the returned object; nothing has been recorded at this point.
    if (!error.isEmpty()) {
        refuseJob(error, field, answer);
        return;
    }
    QString recordError;
    bool stateLater = false;
    const bool recorded = recordQueuedJob(input.workspace, stored, &recordError, &stateLater);
    // The state file is a snapshot that no answer to a submission reports, and a later record
    // replaces it: its write does not keep the client waiting.
    if (stateLater) {
        // The work runs after this handler has returned, so it holds its own copy of the workspace
        // and not a reference to `input`.
        const QString workspace = input.workspace;
        // Its failure shows in the next submissions' answers (see recordQueuedJob).
        answer->afterAnswer = [workspace] {
            QString ignored;
            writeDeferredState(workspace, &ignored);
        };
    }
    // Set only once the job is stored. An error text would not turn this 201 into a 500, since
    // that happens only to a status still at 200.
    answer->status = 201;
    answer->reason = QByteArrayLiteral("Created");
    answer->object = QJsonObject{
        {QStringLiteral("status"), QStringLiteral("queued")},
        {QStringLiteral("queuedJob"), stored},
    };
    // The job is stored and will be claimed; answering a failure would make the client send it
    // again and the job would print twice.
    if (!recorded)
        answer->object.insert(QStringLiteral("warning"),
                              QStringLiteral("job stored, but the server state or job log was not updated: %1")
                                  .arg(recordError));
}

// Runs the same check as postSubmit but stores and records nothing. The accepted job comes back
// with its defaults filled in.
void postValidate(const RouteInput &input, RestAnswer *answer)
{
    QString error;
    QString field;
    const QJsonObject job = validatedAutomationJobRequest(input.workspace, input.body, &error, &field);
    if (!error.isEmpty()) {
        refuseJob(error, field, answer);
        // Added to the refusal's own keys, so a client can read "valid" in either case, whether
        // the status is 200 or 400.
        answer->object.insert(QStringLiteral("valid"), false);
        answer->object.insert(QStringLiteral("status"), QStringLiteral("invalid"));
        return;
    }
    const QStringList names = talv::plugins::automationJobRuntimeFieldNames(job);
    answer->object = QJsonObject{
        {QStringLiteral("valid"), true},
        {QStringLiteral("status"), QStringLiteral("valid")},
        {QStringLiteral("normalizedJob"), job},
        {QStringLiteral("operatorFormFieldCount"), names.size()},
        {QStringLiteral("runtimeVariableFields"), QJsonArray::fromStringList(names)},
        {QStringLiteral("schema"), automationJobSchema()},
    };
}

// Has its own tail because a claim also reports waiting jobs and picks its event by outcome;
// otherwise it follows the same steps as answerQueueOperation.
void postClaim(const RouteInput &input, RestAnswer *answer)
{
    const QueueResult claim = claimIncomingJobs(input.workspace, 0);
    if (!claim.error.isEmpty() && claim.jobs.isEmpty() && claim.errorJobs.isEmpty()) {
        answer->error = claim.error;
        return;
    }
    QJsonObject keys{{QStringLiteral("claimedJobs"), claim.jobs}};
    if (!claim.waiting.isEmpty())
        keys.insert(QStringLiteral("waitingJobs"), claim.waiting);
    // The event depends on claimed jobs alone: a pass that claimed none is logged as a wait even
    // when it has error jobs to report.
    const QString event = claim.jobs.isEmpty() ? QStringLiteral("server.claimWait") : QStringLiteral("server.claim");
    QString writeError;
    const QJsonObject state = recordOperation(
        input.workspace, OperationRecord{QStringLiteral("claim"), event, keys, claim.errorJobs, claim.error},
        &writeError);
    if (state.isEmpty()) {
        answer->error = writeError;
        return;
    }
    answer->object = state;
    if (!claim.errorJobs.isEmpty() || !claim.error.isEmpty())
        answer->error = operationFailureText(claim.errorJobs, claim.error);
}

void postProcess(const RouteInput &input, RestAnswer *answer)
{
    answerWorkerPass(input, processProcessingJobs(input.workspace), processingOperationState, answer);
}

void postRender(const RouteInput &input, RestAnswer *answer)
{
    answerWorkerPass(input, renderProcessingJobs(input.workspace, input.batchExecutable), renderOperationState,
                     answer);
}

void postDispatch(const RouteInput &input, RestAnswer *answer)
{
    answerWorkerPass(input, dispatchPrintSpoolJobs(input.workspace), dispatchOperationState, answer);
}

void postComplete(const RouteInput &input, RestAnswer *answer)
{
    const QueueResult result =
        finishProcessingJobs(input.workspace, QStringLiteral("done"), QStringLiteral("completedAt"));
    answerQueueOperation(input, fromQueueResult(result), "complete", "completedJobs", {}, FailureStatus::ServerError,
                         answer);
}

// The counterpart of postComplete: the jobs go to "error" instead of "done". They are the result
// of this operation and are listed under failedJobs, apart from the errorJobs that could not be
// handled.
void postFail(const RouteInput &input, RestAnswer *answer)
{
    const QueueResult result =
        finishProcessingJobs(input.workspace, QStringLiteral("error"), QStringLiteral("failedAt"));
    answerQueueOperation(input, fromQueueResult(result), "fail", "failedJobs", {}, FailureStatus::ServerError,
                         answer);
}

void postPrioritize(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString priority = queryParameterString(input.query, "priority");
    QJsonObject extra = jobIdFilter(jobId);
    // The record shows the priority after effectivePriority, while the operation below gets the
    // text as the client sent it.
    extra.insert(QStringLiteral("priority"), effectivePriority(priority));
    answerQueueOperation(input, prioritizeIncomingJobs(input.workspace, jobId, priority), "prioritize",
                         "prioritizedJobs", extra, FailureStatus::ServerError, answer);
}

void postPause(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString reason = queryParameterString(input.query, "reason");
    QJsonObject extra = jobIdFilter(jobId);
    // Trimmed for the record only; the operation receives the reason as decoded. A reason of
    // "%20%20" decodes to two spaces, trims to nothing and leaves no pauseReason key.
    insertWhenNotEmpty(&extra, "pauseReason", reason.trimmed());
    answerQueueOperation(input, pauseIncomingJobs(input.workspace, jobId, reason), "pause", "pausedJobs", extra,
                         FailureStatus::ServerError, answer);
}

void postResume(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    answerQueueOperation(input, resumeHoldJobs(input.workspace, jobId), "resume", "resumedJobs", jobIdFilter(jobId),
                         FailureStatus::ServerError, answer);
}

void postDelete(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString reason = queryParameterString(input.query, "reason");
    QJsonObject extra = jobIdFilter(jobId);
    insertWhenNotEmpty(&extra, "deleteReason", reason.trimmed());
    answerQueueOperation(input, deleteQueuedJobs(input.workspace, jobId, reason), "delete", "deletedJobs", extra,
                         FailureStatus::ServerError, answer);
}

void postDuplicate(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString newJobId = queryParameterString(input.query, "newJobId");
    QJsonObject extra = jobIdFilter(jobId);
    insertWhenNotEmpty(&extra, "newJobId", newJobId.trimmed());
    answerQueueOperation(input, duplicateJobs(input.workspace, jobId, newJobId), "duplicate", "duplicatedJobs",
                         extra, FailureStatus::ServerError, answer);
}

void postRetry(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    const QueueResult retry = retryErrorJobs(input.workspace, jobId);
    QJsonObject extra;
    // Unlike the other operations, a retry without a jobId records no jobIdFilter key at all.
    insertWhenNotEmpty(&extra, "jobIdFilter", jobId);
    // Present even when no job was held, whereas cancel adds the key only when there are some.
    extra.insert(QStringLiteral("heldJobs"), retry.held);
    insertWhenNotEmpty(&extra, "retryNotice", retry.notice);
    answerQueueOperation(
        input, fromQueueResult(retry), "retry", "retriedJobs", extra, FailureStatus::ServerError, answer);
}

// A failed reprint is answered with 400 rather than 500, also when some jobs were reprinted before
// the failure and the state is in the body.
void postReprint(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    answerQueueOperation(input, fromQueueResult(reprintDoneJobs(input.workspace, jobId)), "reprint",
                         "reprintedJobs", jobIdFilter(jobId), FailureStatus::BadRequest, answer);
}

void postCancel(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString reason = queryParameterString(input.query, "reason");
    QJsonObject extra = jobIdFilter(jobId);
    // Stored exactly as sent, unlike the trimmed pause and delete reasons.
    insertWhenNotEmpty(&extra, "cancelReason", reason);
    const QueueResult cancel = cancelJobs(input.workspace, jobId, reason);
    // What may already have printed was not cancelled: named, as for a retry.
    if (!cancel.held.isEmpty()) {
        extra.insert(QStringLiteral("heldJobs"), cancel.held);
        extra.insert(QStringLiteral("cancelNotice"), cancel.notice);
    }
    answerQueueOperation(input, fromQueueResult(cancel), "cancel", "canceledJobs", extra, FailureStatus::BadRequest,
                         answer);
}

} // namespace server
} // namespace talv
