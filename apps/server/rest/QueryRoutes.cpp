/*
 * Answers the read-only GET requests about the server, its queues, jobs and log. A handler takes
 * the workspace and query from RouteInput and fills the RestAnswer: small answers as a JSON
 * object, large ones as a finished payload put together from JSON texts that already exist, and
 * failures as an error. The handlers keep nothing between calls and take no locks themselves, so
 * an answer that reads the workspace several times can see jobs move in between. Limits are read
 * from the query with a default for each endpoint.
 */
#include "RestRoutes_p.h"

#include "HttpQuery.h"
#include "JobFiles.h"
#include "JobLog.h"
#include "ServerState.h"
#include "WorkspaceReports.h"

#include <QDir>

namespace talv {
namespace server {

namespace {

// Only answers built as an object can start from this; the handlers that write texts add the same
// two members by hand.
QJsonObject answerHead(const char *format)
{
    return QJsonObject{
        {QStringLiteral("format"), QString::fromLatin1(format)},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
    };
}

// Ties a member name of the answer to the job state it lists. The state is also what the "state"
// filter of the query is compared with.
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

// Reads nothing from the workspace, so it says that the process answers requests, not that the
// queues are in order. It is also the one route that needs no token.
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

// Combines queue states, the latest jobs and the latest log entries in one report. The log is read
// before the report is begun, so a log that cannot be read gives an error and no half-filled
// object.
void getSummary(const RouteInput &input, RestAnswer *answer)
{
    // A negative number is raised to 0: latestJobs=-5 is handled and reported as 0. The limits are
    // returned in the answer as used, not as sent.
    const int latestLimit = qMax(0, queryParameterInt(input.query, "latestJobs", 10));
    const int recentLimit = qMax(0, queryParameterInt(input.query, "recentEvents", 10));
    const QDir dir(input.workspace);
    // One reading serves both the total and the latest jobs, so those two agree. The queue states
    // below are read separately.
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
    // Counts all jobs, whatever the limit on the latest ones.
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

// Boils the alerts down to one word and returns them along with the metrics. Metrics come first
// because they can fail; without them there is no status answer.
void getStatus(const RouteInput &input, RestAnswer *answer)
{
    const QJsonObject metrics = automationMetrics(input.workspace, &answer->error);
    if (!answer->error.isEmpty())
        return;
    const QJsonArray alerts = automationAlerts(input.workspace).value(QStringLiteral("alerts")).toArray();
    // The worst severity wins, whatever the order: a warning followed by a critical alert gives
    // "critical", a lone warning gives "warning". No alerts, or only alerts of other severities,
    // leave "ready".
    QString status = QStringLiteral("ready");
    for (const QJsonValue &alert : alerts) {
        const QString severity = alert.toObject().value(QStringLiteral("severity")).toString();
        if (severity == QLatin1String("critical")) {
            status = severity;
            break;
        }
        // Goes on after a warning, as a critical alert may still follow; only "critical" can end
        // the search early.
        if (severity == QLatin1String("warning"))
            status = severity;
    }
    QJsonObject answerObject = workspaceReportHead(input.workspace, "TALV_LABEL_SERVER_STATUS");
    answerObject.insert(QStringLiteral("status"), status);
    // A warning still counts as ready. Only a critical alert turns this to false.
    answerObject.insert(QStringLiteral("ready"), status != QLatin1String("critical"));
    answerObject.insert(QStringLiteral("alertCount"), alerts.size());
    answerObject.insert(QStringLiteral("alerts"), alerts);
    answerObject.insert(QStringLiteral("metrics"), metrics);
    answer->object = answerObject;
}

// Lists the jobs of all eight states whatever the filters say. Filters do not shorten these
// listings; they add the members "filters", "totalMatches" and "matchingJobs" at the end.
void getJobs(const RouteInput &input, RestAnswer *answer)
{
    const QDir dir(input.workspace);
    // Written from the texts kept with each job object: the listings are most of the answer.
    QList<JsonTextMember> members {
        { QStringLiteral("format"), compactJson(QStringLiteral("TALV_LABEL_SERVER_JOBS")), {}, false },
        { QStringLiteral("schemaVersion"), compactJson(QStringLiteral("1.0")), {}, false },
    };
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString state = queryParameterString(input.query, "state");
    const QString sort = queryParameterString(input.query, "sort");
    // The default 0 stands for no limit given. limit=5 alone is enough to make the request a
    // filtered one, while limit=0 or limit=-3 alone is not.
    const int limit = queryParameterInt(input.query, "limit", 0);
    const bool filtered = !jobId.isEmpty() || !state.isEmpty() || !sort.isEmpty() || limit >= 1;
    // The jobs that pass the filters, in listing order, gathered with the listings: a job's
    // state is the listing it is in.
    QJsonArray matching;
    for (const Listing &listing : kListings) {
        const QString listed = QString::fromLatin1(listing.state);
        // An empty state filter wants each listing, and state=hold only the "hold" one. A state
        // that names no listing gathers nothing, so the answer has totalMatches 0 and no error.
        const bool wanted = filtered && (state.isEmpty() || state == listed);
        // The null pointer tells queueJobTexts to gather no matches for this listing; its texts
        // are returned either way.
        members.append({ QString::fromLatin1(listing.key), QByteArray(),
            queueJobTexts(dir, listed, wanted ? &matching : nullptr, jobId), true });
    }
    if (filtered) {
        QJsonObject filters {
            { QStringLiteral("jobId"), jobId },
            { QStringLiteral("state"), state },
            { QStringLiteral("sort"), sort },
        };
        // Shown only when it has an effect, so a client does not read a 0 as a limit that was
        // applied.
        if (limit >= 1)
            filters.insert(QStringLiteral("limit"), limit);
        members.append({ QStringLiteral("filters"), compactJson(filters), {}, false });
        // Taken before the limit is applied: 12 matches with limit=5 still report 12, which tells
        // the client that the list below is cut.
        members.append({ QStringLiteral("totalMatches"), compactJson(matching.size()), {}, false });
        members.append({ QStringLiteral("matchingJobs"),
            compactJson(sortedLimitedJobs(matching, sort, limit)), {}, false });
    }
    answer->payload = httpJsonTextResponse(members);
}

// An id that no job has is not an error: the answer has totalMatches 0 and an empty job list.
// Several jobs can share an id, so the answer is a list even for one.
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

// Serves the log in two forms from the same selection of entries: plain lines for format=jsonl, or
// one JSON object with the filters and counts around the entries.
void getLogs(const RouteInput &input, RestAnswer *answer)
{
    const QString eventType = queryParameterString(input.query, "eventType");
    const QString jobId = queryParameterString(input.query, "jobId");
    const QString format = queryParameterString(input.query, "format");
    const int limit = queryParameterInt(input.query, "limit", 100);
    JobLogSnapshot snapshot;
    // The selection, the texts and the count of skipped lines all come from this one snapshot, so
    // entries logged meanwhile cannot make them disagree.
    if (!readJobLogSnapshot(input.workspace, &snapshot, &answer->error))
        return;
    // Written from the texts kept with each log entry: the entries are most of the answer.
    const QByteArrayList texts
        = jobLogEntryTexts(snapshot, jobLogEntryIndexes(snapshot, limit, eventType, jobId));
    // The comparison is exact. Other values, "JSONL" among them, get the JSON object, which
    // repeats the format as it was sent.
    if (format == QLatin1String("jsonl")) {
        // Adds up the final size, one newline for each entry included, so that the body is
        // allocated once: entries of 100 and 50 bytes reserve 152.
        qsizetype size = 0;
        for (const QByteArray &text : texts)
            size += text.size() + 1;
        QByteArray body;
        body.reserve(size);
        // The last entry gets its newline too, as line readers expect. Without entries the body is
        // empty.
        for (const QByteArray &text : texts) {
            body += text;
            body += '\n';
        }
        answer->payload = httpPayloadResponse(
            200, QByteArrayLiteral("OK"), QByteArrayLiteral("application/x-ndjson"), body);
        return;
    }
    QList<JsonTextMember> members {
        { QStringLiteral("format"), compactJson(QStringLiteral("TALV_LABEL_SERVER_LOG")), {}, false },
        { QStringLiteral("schemaVersion"), compactJson(QStringLiteral("1.0")), {}, false },
        { QStringLiteral("filters"),
            compactJson(QJsonObject {
                { QStringLiteral("eventType"), eventType },
                { QStringLiteral("jobId"), jobId },
                { QStringLiteral("format"), format },
            }),
            {}, false },
        { QStringLiteral("totalMatches"), compactJson(texts.size()), {}, false },
        { QStringLiteral("entries"), QByteArray(), texts, true },
    };
    // The member is present only when lines were skipped, so its absence means that none were.
    if (snapshot.skipped > 0)
        members.append({ QStringLiteral("skippedLogLines"), compactJson(snapshot.skipped), {}, false });
    answer->payload = httpJsonTextResponse(members);
}

} // namespace server
} // namespace talv
