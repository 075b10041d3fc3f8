/*
 * Sets the one shape that route handlers share, so that a route can be held as a plain function
 * pointer whatever its HTTP method. A handler gets the request's query and body with the server's
 * paths in a RouteInput, and writes its outcome through the answer pointer. Since it returns
 * nothing, a failure has to be told in the RestAnswer just as a success is.
 */
#pragma once

#include "HttpAnswer.h"

#include <QByteArray>
#include <QString>

namespace talv {
namespace server {

// Carries no method, path, headers or access settings, so a handler cannot depend on them: a route
// that needs something more from the request needs a new field here, filled before the handler is
// called.
struct RouteInput
{
    QString workspace;
    QString batchExecutable;
    QByteArray query;
    QByteArray body;
};

using RouteHandler = void (*)(const RouteInput &input, RestAnswer *answer);

// GET routes.
void getHealth(const RouteInput &input, RestAnswer *answer);
void getState(const RouteInput &input, RestAnswer *answer);
void getSchema(const RouteInput &input, RestAnswer *answer);
void getSummary(const RouteInput &input, RestAnswer *answer);
void getMetrics(const RouteInput &input, RestAnswer *answer);
void getActivity(const RouteInput &input, RestAnswer *answer);
void getAlerts(const RouteInput &input, RestAnswer *answer);
void getStatus(const RouteInput &input, RestAnswer *answer);
void getJobs(const RouteInput &input, RestAnswer *answer);
void getJobDetail(const RouteInput &input, RestAnswer *answer);
void getLogs(const RouteInput &input, RestAnswer *answer);

// POST routes.
void postSubmit(const RouteInput &input, RestAnswer *answer);
void postValidate(const RouteInput &input, RestAnswer *answer);
void postClaim(const RouteInput &input, RestAnswer *answer);
void postProcess(const RouteInput &input, RestAnswer *answer);
void postRender(const RouteInput &input, RestAnswer *answer);
void postDispatch(const RouteInput &input, RestAnswer *answer);
void postComplete(const RouteInput &input, RestAnswer *answer);
void postFail(const RouteInput &input, RestAnswer *answer);
void postPrioritize(const RouteInput &input, RestAnswer *answer);
void postPause(const RouteInput &input, RestAnswer *answer);
void postResume(const RouteInput &input, RestAnswer *answer);
void postDelete(const RouteInput &input, RestAnswer *answer);
void postDuplicate(const RouteInput &input, RestAnswer *answer);
void postRetry(const RouteInput &input, RestAnswer *answer);
void postReprint(const RouteInput &input, RestAnswer *answer);
void postCancel(const RouteInput &input, RestAnswer *answer);

} // namespace server
} // namespace talv
