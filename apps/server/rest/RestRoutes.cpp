#include "RestRoutes.h"

#include "RestRoutes_p.h"

#include "PassLocks.h"

namespace talv {
namespace server {

namespace {

constexpr int kNone = 0;
constexpr int kClaim = PassLocks::Claim;
constexpr int kProcessing = PassLocks::Processing;
constexpr int kDispatch = PassLocks::Dispatch;
constexpr int kAll = PassLocks::All;

struct Route
{
    const char *method;
    const char *path;
    RouteHandler handler;
    int locks; // the passes it must not overlap (PassLocks)
};

const Route kRoutes[] = {
    {"GET", "/health", getHealth, kNone},
    {"GET", "/state", getState, kNone},
    {"GET", "/automation/schema", getSchema, kNone},
    {"GET", "/automation/summary", getSummary, kNone},
    {"GET", "/automation/metrics", getMetrics, kNone},
    {"GET", "/automation/activity", getActivity, kNone},
    {"GET", "/automation/alerts", getAlerts, kNone},
    {"GET", "/automation/status", getStatus, kNone},
    {"GET", "/automation/jobs", getJobs, kNone},
    {"GET", "/automation/jobs/detail", getJobDetail, kNone},
    {"GET", "/automation/logs", getLogs, kNone},
    {"POST", "/automation/jobs", postSubmit, kNone},
    {"POST", "/automation/jobs/validate", postValidate, kNone},
    {"POST", "/automation/jobs/claim", postClaim, kClaim},
    {"POST", "/automation/jobs/process", postProcess, kProcessing | kDispatch},
    {"POST", "/automation/jobs/render", postRender, kProcessing},
    {"POST", "/print-spool/jobs/dispatch", postDispatch, kDispatch},
    {"POST", "/automation/jobs/complete", postComplete, kProcessing | kDispatch},
    {"POST", "/automation/jobs/fail", postFail, kProcessing | kDispatch},
    {"POST", "/automation/jobs/prioritize", postPrioritize, kAll},
    {"POST", "/automation/jobs/pause", postPause, kAll},
    {"POST", "/automation/jobs/resume", postResume, kAll},
    {"POST", "/automation/jobs/delete", postDelete, kAll},
    {"POST", "/automation/jobs/duplicate", postDuplicate, kAll},
    {"POST", "/automation/jobs/retry", postRetry, kAll},
    {"POST", "/automation/jobs/reprint", postReprint, kAll},
    {"POST", "/automation/jobs/cancel", postCancel, kAll},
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

bool isTokenExemptRoute(const QByteArray &method, const QByteArray &path)
{
    return method == "GET" && path == "/health";
}

RestAnswer routeRestRequest(const RestContext &context, const HttpRequest &request)
{
    RestAnswer answer;
    const Route *route = routeFor(request.method, request.path);
    if (!route) {
        answer.fail(404, "Not Found", QStringLiteral("endpoint not found."));
        return answer;
    }
    const PassLocks locks(route->locks);
    // Only the submission and validation routes read the body; the others take the query.
    route->handler(RouteInput{context.workspace, context.batchExecutable, request.query, request.body}, &answer);
    return answer;
}

bool isPassRoute(const QByteArray &method, const QByteArray &path)
{
    const Route *route = routeFor(method, path);
    return route && route->locks != kNone;
}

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
        refusal->extraHeaders.append({QByteArrayLiteral("WWW-Authenticate"), QByteArrayLiteral("Bearer")});
        return true;
    }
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
