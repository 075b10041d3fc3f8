/*
 * Maps requests to handlers through one table that also holds the locks a handler needs and the
 * workers to wake after it. answerRestRequest checks access first and only then lets
 * routeRestRequest look up the route, so a refused client gets 401 or 403 even for an unknown
 * path. The locks are held while the handler runs and given up before workers are woken. Questions
 * about a route, such as whether it takes locks, are answered from the same table, so a change to
 * a row reaches them too.
 */
#include "RestRoutes.h"

#include "RestRoutes_p.h"

#include "PassLocks.h"
#include "WorkerTimers.h"

namespace talv {
namespace server {

namespace {

// The lock values are bits: kProcessing | kDispatch keeps both passes out while a handler runs.
constexpr int kNone = 0;
constexpr int kClaim = PassLocks::Claim;
constexpr int kProcessing = PassLocks::Processing;
constexpr int kDispatch = PassLocks::Dispatch;
constexpr int kAll = PassLocks::All;

// For routes that may leave a job waiting to be claimed, such as a submission or a resume.
constexpr int kToClaim = ClaimStage;
// A claimed job can be work for either later stage, so both are woken.
constexpr int kClaimed = ProcessingStage | DispatchStage;

struct Route
{
    const char *method;
    const char *path;
    RouteHandler handler;
    int locks; // the passes it must not overlap (PassLocks)
    int wakes; // the workers (WorkerStage) that take on what it may have handed them
};

// Method and path together pick the row: "/automation/jobs" lists jobs with GET and submits one
// with POST. The routes that only read take no locks, while those that move queued jobs on an
// operator's request take all of them.
const Route kRoutes[] = {
    {"GET", "/health", getHealth, kNone, 0},
    {"GET", "/state", getState, kNone, 0},
    {"GET", "/automation/schema", getSchema, kNone, 0},
    {"GET", "/automation/summary", getSummary, kNone, 0},
    {"GET", "/automation/metrics", getMetrics, kNone, 0},
    {"GET", "/automation/activity", getActivity, kNone, 0},
    {"GET", "/automation/alerts", getAlerts, kNone, 0},
    {"GET", "/automation/status", getStatus, kNone, 0},
    {"GET", "/automation/jobs", getJobs, kNone, 0},
    {"GET", "/automation/jobs/detail", getJobDetail, kNone, 0},
    {"GET", "/automation/logs", getLogs, kNone, 0},
    {"POST", "/automation/jobs", postSubmit, kNone, kToClaim},
    {"POST", "/automation/jobs/validate", postValidate, kNone, 0},
    {"POST", "/automation/jobs/claim", postClaim, kClaim, kClaimed},
    {"POST", "/automation/jobs/process", postProcess, kProcessing | kDispatch, 0},
    {"POST", "/automation/jobs/render", postRender, kProcessing, kToClaim},
    {"POST", "/print-spool/jobs/dispatch", postDispatch, kDispatch, 0},
    {"POST", "/automation/jobs/complete", postComplete, kProcessing | kDispatch, 0},
    {"POST", "/automation/jobs/fail", postFail, kProcessing | kDispatch, 0},
    {"POST", "/automation/jobs/prioritize", postPrioritize, kAll, kToClaim},
    {"POST", "/automation/jobs/pause", postPause, kAll, 0},
    {"POST", "/automation/jobs/resume", postResume, kAll, kToClaim},
    {"POST", "/automation/jobs/delete", postDelete, kAll, 0},
    {"POST", "/automation/jobs/duplicate", postDuplicate, kAll, kToClaim},
    {"POST", "/automation/jobs/retry", postRetry, kAll, kToClaim},
    {"POST", "/automation/jobs/reprint", postReprint, kAll, kToClaim},
    {"POST", "/automation/jobs/cancel", postCancel, kAll, 0},
};

// Byte for byte: no case folding, no decoding, no slash normalisation.
const Route *routeFor(const QByteArray &method, const QByteArray &path)
{
    for (const Route &route : kRoutes) {
        if (method == route.method && path == route.path)
            return &route;
    }
    return nullptr;
}

} // namespace

// Only this exact pair is exempt, and only from the token; Host and Origin are still checked.
bool isTokenExemptRoute(const QByteArray &method, const QByteArray &path)
{
    return method == "GET" && path == "/health";
}

// Expects that access has already been granted, as it makes no check itself. Workers are woken
// whatever the handler answered, because an operation that stopped halfway may already have handed
// them jobs.
RestAnswer routeRestRequest(const RestContext &context, const HttpRequest &request)
{
    RestAnswer answer;
    const Route *route = routeFor(request.method, request.path);
    // A known path with the wrong method ends here too and gets 404, not 405.
    if (!route) {
        answer.fail(404, "Not Found", QStringLiteral("endpoint not found."));
        return answer;
    }
    {
        // The inner block exists for this guard: its end releases the locks. With kNone the guard
        // is still made, but for no pass.
        const PassLocks locks(route->locks);
        // Only the submission and validation routes read the body; the others take the query.
        route->handler(RouteInput{context.workspace, context.batchExecutable, request.query, request.body}, &answer);
    }
    // Once its locks are given up, for the woken passes to take.
    if (route->wakes != 0)
        wakeWorkers(route->wakes);
    return answer;
}

// An unknown route counts as taking no locks.
bool isPassRoute(const QByteArray &method, const QByteArray &path)
{
    const Route *route = routeFor(method, path);
    return route && route->locks != kNone;
}

// Compares the handler, not the path, so the answer stays right when the path in the table
// changes.
bool isSubmissionRoute(const QByteArray &method, const QByteArray &path)
{
    const Route *route = routeFor(method, path);
    return route && route->handler == postSubmit;
}

// Returns true when the request is refused, with `refusal` filled in by the matching case. It uses
// only the method, path and headers, so the body need not have been read.
bool refuseRestAccess(const RestContext &context, const HttpRequest &head, RestAnswer *refusal)
{
    QString message;
    switch (context.access.check(head, isTokenExemptRoute(head.method, head.path), &message)) {
    case RestAccess::Allowed:
        return false;
    case RestAccess::Forbidden:
        refusal->fail(403, "Forbidden", message);
        return true;
    case RestAccess::Unauthorized:
        refusal->fail(401, "Unauthorized", message);
        // HTTP asks for this header with a 401; it tells the client which scheme to use.
        refusal->extraHeaders.append({QByteArrayLiteral("WWW-Authenticate"), QByteArrayLiteral("Bearer")});
        return true;
    }
    // A value outside the three verdicts counts as refused, not as allowed.
    return true;
}

RestAnswer answerRestRequest(const RestContext &context, const HttpRequest &request)
{
    RestAnswer refusal;
    if (refuseRestAccess(context, request, &refusal))
        return refusal;
    return routeRestRequest(context, request);
}

} // namespace server
} // namespace talv
