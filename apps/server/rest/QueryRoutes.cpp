#include "RestRoutes_p.h"

#include "HttpQuery.h"
#include "JobFiles.h"
#include "ServerState.h"
#include "WorkspaceReports.h"

#include <QDir>

namespace talv {
namespace server {

namespace {

QJsonObject answerHead(const char *format)
{
    return QJsonObject{
        {QStringLiteral("format"), QString::fromLatin1(format)},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
    };
}

struct Listing
{
    const char *key;
    const char *state;
};

// The eight listings of the job answer; together, in this order, they are every job.
const Listing kListings[] = {
    {"incomingJobs", "incoming"}, {"processingJobs", "processing"}, {"doneJobs", "done"},
    {"errorJobs", "error"},       {"holdJobs", "hold"},             {"deletedJobs", "deleted"},
    {"retryJobs", "retry"},       {"reprintJobs", "reprint"},
};

} // namespace

void getHealth(const RouteInput &, RestAnswer *answer)
{
    answer->object = QJsonObject{
        {QStringLiteral("status"), QStringLiteral("ready")},
        {QStringLiteral("service"), QStringLiteral("talv-label-server")},
    };
}

void getState(const RouteInput &input, RestAnswer *answer)
{
    answer->object = serverState(input.workspace, QStringLiteral("rest"));
}

void getSchema(const RouteInput &, RestAnswer *answer)
{
    answer->object = automationJobSchema();
}

void getSummary(const RouteInput &input, RestAnswer *answer)
{
    const int latestLimit = qMax(0, queryParameterInt(input.query, "latestJobs", 10));
    const int recentLimit = qMax(0, queryParameterInt(input.query, "recentEvents", 10));
    const QDir dir(input.workspace);
    const QJsonArray jobs = allJobs(dir);
    int skipped = 0;
    const QJsonArray events = jobLogEntries(input.workspace, recentLimit, QString(), QString(), &answer->error, &skipped);
    if (!answer->error.isEmpty())
        return;
    QJsonObject summary = workspaceReportHead(input.workspace, "TALV_LABEL_SERVER_SUMMARY");
    summary.insert(QStringLiteral("queues"),
                   QJsonObject{
                       {QStringLiteral("automation"), queueState(dir, QStringLiteral("automation"))},
                       {QStringLiteral("printSpool"), queueState(dir, QStringLiteral("print-spool"))},
                   });
    summary.insert(QStringLiteral("totalJobs"), jobs.size());
    summary.insert(QStringLiteral("latestJobs"), sortedLimitedJobs(jobs, QStringLiteral("-modifiedAt"), latestLimit));
    summary.insert(QStringLiteral("recentEvents"), events);
    summary.insert(QStringLiteral("recentEventsLimit"), recentLimit);
    summary.insert(QStringLiteral("latestJobsLimit"), latestLimit);
    noteSkippedLogLines(&summary, skipped);
    answer->object = summary;
}

void getMetrics(const RouteInput &input, RestAnswer *answer)
{
    answer->object = automationMetrics(input.workspace, &answer->error);
}

void getActivity(const RouteInput &input, RestAnswer *answer)
{
    const int limit = qMax(0, queryParameterInt(input.query, "limit", 25));
    answer->object = automationActivity(input.workspace, limit, queryParameterString(input.query, "jobId"),
                                        &answer->error);
}

void getAlerts(const RouteInput &input, RestAnswer *answer)
{
    answer->object = automationAlerts(input.workspace);
}

void getStatus(const RouteInput &input, RestAnswer *answer)
{
    const QJsonObject metrics = automationMetrics(input.workspace, &answer->error);
    if (!answer->error.isEmpty())
        return;
    const QJsonArray alerts = automationAlerts(input.workspace).value(QStringLiteral("alerts")).toArray();
    QString status = QStringLiteral("ready");
    for (const QJsonValue &alert : alerts) {
        const QString severity = alert.toObject().value(QStringLiteral("severity")).toString();
        if (severity == QLatin1String("critical")) {
            status = severity;
            break;
        }
        if (severity == QLatin1String("warning"))
            status = severity;
    }
    QJsonObject answerObject = workspaceReportHead(input.workspace, "TALV_LABEL_SERVER_STATUS");
    answerObject.insert(QStringLiteral("status"), status);
    answerObject.insert(QStringLiteral("ready"), status != QLatin1String("critical"));
    answerObject.insert(QStringLiteral("alertCount"), alerts.size());
    answerObject.insert(QStringLiteral("alerts"), alerts);
    answerObject.insert(QStringLiteral("metrics"), metrics);
    answer->object = answerObject;
}

void getJobs(const RouteInput &input, RestAnswer *answer)
{
    const QDir dir(input.workspace);
    // Written from the texts kept with each job object: the listings are most of the answer.
    QList<QPair<QString, QByteArray>> members{
        {QStringLiteral("format"), compactJson(QStringLiteral("TALV_LABEL_SERVER_JOBS"))},
        {QStringLiteral("schemaVersion"), compactJson(QStringLiteral("1.0"))},
    };
    QJsonArray every;
    for (const Listing &listing : kListings)
        members.append({QString::fromLatin1(listing.key), queueJobsText(dir, QString::fromLatin1(listing.state), &every)});
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString state = queryParameterString(input.query, "state");
    const QString sort = queryParameterString(input.query, "sort");
    const int limit = queryParameterInt(input.query, "limit", 0);
    if (!jobId.isEmpty() || !state.isEmpty() || !sort.isEmpty() || limit >= 1) {
        QJsonObject filters{
            {QStringLiteral("jobId"), jobId},
            {QStringLiteral("state"), state},
            {QStringLiteral("sort"), sort},
        };
        if (limit >= 1)
            filters.insert(QStringLiteral("limit"), limit);
        // The listings already hold every job in listing order; filtering them reads no file twice.
        QJsonArray matching;
        for (const QJsonValue &value : every) {
            const QJsonObject job = value.toObject();
            if (!jobId.isEmpty() && job.value(QStringLiteral("jobId")).toString() != jobId)
                continue;
            if (!state.isEmpty() && job.value(QStringLiteral("state")).toString() != state)
                continue;
            matching.append(job);
        }
        members.append({QStringLiteral("filters"), compactJson(filters)});
        members.append({QStringLiteral("totalMatches"), compactJson(matching.size())});
        members.append({QStringLiteral("matchingJobs"), compactJson(sortedLimitedJobs(matching, sort, limit))});
    }
    answer->payload = httpPayloadResponse(200, QByteArrayLiteral("OK"), QByteArrayLiteral("application/json"),
                                          compactJsonObjectText(members));
}

void getJobDetail(const RouteInput &input, RestAnswer *answer)
{
    const QString jobId = queryParameterString(input.query, "jobId");
    if (jobId.isEmpty()) {
        answer->fail(400, "Bad Request", QStringLiteral("job detail requires a jobId."));
        return;
    }
    const QJsonArray jobs = filteredJobs(QDir(input.workspace), jobId, QString());
    QJsonObject detail = answerHead("TALV_LABEL_SERVER_JOB_DETAIL");
    detail.insert(QStringLiteral("jobId"), jobId);
    detail.insert(QStringLiteral("totalMatches"), jobs.size());
    detail.insert(QStringLiteral("jobs"), jobs);
    detail.insert(QStringLiteral("payloads"), jobPayloads(jobs));
    answer->object = detail;
}

void getLogs(const RouteInput &input, RestAnswer *answer)
{
    const QString eventType = queryParameterString(input.query, "eventType");
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString format = queryParameterString(input.query, "format");
    const int limit = queryParameterInt(input.query, "limit", 100);
    int skipped = 0;
    const QJsonArray entries = jobLogEntries(input.workspace, limit, eventType, jobId, &answer->error, &skipped);
    if (!answer->error.isEmpty())
        return;
    if (format == QLatin1String("jsonl")) {
        answer->payload = httpPayloadResponse(200, QByteArrayLiteral("OK"), QByteArrayLiteral("application/x-ndjson"),
                                              jsonlPayload(entries));
        return;
    }
    QJsonObject log = answerHead("TALV_LABEL_SERVER_LOG");
    log.insert(QStringLiteral("filters"), QJsonObject{
                                              {QStringLiteral("eventType"), eventType},
                                              {QStringLiteral("jobId"), jobId},
                                              {QStringLiteral("format"), format},
                                          });
    log.insert(QStringLiteral("totalMatches"), entries.size());
    log.insert(QStringLiteral("entries"), entries);
    noteSkippedLogLines(&log, skipped);
    answer->object = log;
}

} // namespace server
} // namespace talv
