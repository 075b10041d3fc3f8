#include "RestRoutes.h"

#include "RestRoutes_p.h"

namespace talv {
namespace server {

namespace {

struct Route
{
    const char *method;
    const char *path;
    RouteHandler handler;
};

const Route kRoutes[] = {
    {"GET", "/health", getHealth},
    {"GET", "/state", getState},
    {"GET", "/automation/schema", getSchema},
    {"GET", "/automation/summary", getSummary},
    {"GET", "/automation/metrics", getMetrics},
    {"GET", "/automation/activity", getActivity},
    {"GET", "/automation/alerts", getAlerts},
    {"GET", "/automation/status", getStatus},
    {"GET", "/automation/jobs", getJobs},
    {"GET", "/automation/jobs/detail", getJobDetail},
    {"GET", "/automation/logs", getLogs},
    {"POST", "/automation/jobs", postSubmit},
    {"POST", "/automation/jobs/validate", postValidate},
    {"POST", "/automation/jobs/claim", postClaim},
    {"POST", "/automation/jobs/process", postProcess},
    {"POST", "/automation/jobs/render", postRender},
    {"POST", "/print-spool/jobs/dispatch", postDispatch},
    {"POST", "/automation/jobs/complete", postComplete},
    {"POST", "/automation/jobs/fail", postFail},
    {"POST", "/automation/jobs/prioritize", postPrioritize},
    {"POST", "/automation/jobs/pause", postPause},
    {"POST", "/automation/jobs/resume", postResume},
    {"POST", "/automation/jobs/delete", postDelete},
    {"POST", "/automation/jobs/duplicate", postDuplicate},
    {"POST", "/automation/jobs/retry", postRetry},
    {"POST", "/automation/jobs/reprint", postReprint},
    {"POST", "/automation/jobs/cancel", postCancel},
};

// Byte for byte: no case folding, no decoding, no slash normalisation.
RouteHandler routeFor(const QByteArray &method, const QByteArray &path)
{
    for (const Route &route : kRoutes) {
        if (method == route.method && path == route.path)
            return route.handler;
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
    const RouteHandler handler = routeFor(request.method, request.path);
    if (!handler) {
        answer.fail(404, "Not Found", QStringLiteral("endpoint not found."));
        return answer;
    }
    // Only the submission and validation routes read the body; the others take the query.
    handler(RouteInput{context.workspace, context.batchExecutable, request.query, request.body}, &answer);
    return answer;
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
