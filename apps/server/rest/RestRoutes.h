#pragma once

#include "HttpAnswer.h"
#include "HttpRequestParser.h"
#include "RestAccess.h"

#include <QByteArray>
#include <QString>

// The route table of the REST API: 11 GET and 16 POST routes, chosen by method and path alone,
// byte for byte. Every route runs to completion before its answer is built. Routes may run on
// any thread, several at once: a route that moves or changes jobs waits until no worker pass
// over the same jobs runs (PassLocks).

namespace talv {
namespace server {

struct RestContext
{
    QString workspace;        // as the command line gave it
    QString batchExecutable;  // for the render route
    RestAccess access;
};

// The answer to a complete request: the access check, then the route (or "endpoint not found.").
RestAnswer answerRestRequest(const RestContext &context, const HttpRequest &request);

// The access check alone, over the request line and headers: true, with the 403 or 401 answer
// in *refusal, when the request may not be served. Needs no body, so a connection is refused as
// soon as its head has arrived.
bool refuseRestAccess(const RestContext &context, const HttpRequest &head, RestAnswer *refusal);

// The route's answer without the access check.
RestAnswer routeRestRequest(const RestContext &context, const HttpRequest &request);

// Routes that answer without the bearer token.
bool isTokenExemptRoute(const QByteArray &method, const QByteArray &path);

// Routes that may wait for a worker pass: they are not run beside the quick ones.
bool isPassRoute(const QByteArray &method, const QByteArray &path);

// The submission: most of its time is spent waiting for the disk to keep the job.
bool isSubmissionRoute(const QByteArray &method, const QByteArray &path);

} // namespace server
} // namespace talv
