// The read-only GET routes on a fixture workspace with known jobs and a known job log.
#include "RestTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtTest>

using namespace talv::server::test;

namespace {

// Fixed UTC origin of the fixture's file times, so that sorting by modification time gives the
// same order on every run and in any time zone.
const QDateTime kBase = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

// Sets the file's modification time to kBase plus the given minutes: 11 gives 08:11 UTC. A failing
// QVERIFY returns from this helper alone; the caller goes on, with the failure recorded.
void setModified(const QString &path, int minutes)
{
    QFile file(path);
    // setFileTime needs an open file. ReadWrite keeps the content; WriteOnly alone would truncate
    // the job just written.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(kBase.addSecs(minutes * 60), QFileDevice::FileModificationTime));
}

// Compact JSON holds no line breaks, so one object stays one line of the log.
QByteArray logLine(const QJsonObject &line)
{
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

// Reads one string field of every array element, in order. An element without that string gives an
// empty string instead of being dropped, so comparing the lists checks number and order as well.
QStringList values(const QJsonArray &array, const char *key)
{
    QStringList list;
    for (const QJsonValue &value : array)
        list.append(value.toObject().value(QLatin1String(key)).toString());
    return list;
}

} // namespace

// Most tests share the workspace and server made in initTestCase and send nothing but GET
// requests, as their expected counts come from that one fixture: seven job files and the log
// lines. alertsAndStatus and emptyOrMissingLog change files, so they start a server on a workspace
// of their own. A job or log line added to the fixture shifts the numbers in nearly every other
// test.
class TestRestQueries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyAnswerIsCanonicalJson();
    void jobListing_data();
    void jobListing();
    void jobDetail();
    void logInBothForms();
    void metrics();
    void activity_data();
    void activity();
    void summaryLimits();
    void stateIsReadOnly();
    void alertsAndStatus();
    void emptyOrMissingLog();

private:
    // Owned by the test object: created in initTestCase, deleted in cleanupTestCase.
    TestWorkspace *m_workspace = nullptr;
    // Runs on m_workspace, so it is started after it and deleted before it.
    RestServerProcess *m_server = nullptr;
};

// Writes the job files and the log first and starts the server last, so the server's own
// "server.ready" line lands after the fixture's lines.
void TestRestQueries::initTestCase()
{
    m_workspace = new TestWorkspace;
    // Job id "A" is used twice, here and in done/c.json, so that a lookup by id has to find
    // matches in two states.
    setModified(m_workspace->addJob("incoming", "a.json", {{"jobId", "A"}}), 1);
    setModified(m_workspace->addJob("done", "b.json", {{"jobId", "B"}}), 3);
    // Older than b.json although its name sorts later: name order (b, c) and time order (c, b) can
    // be told apart.
    setModified(m_workspace->addJob("done", "c.json", {{"jobId", "A"}}), 2);
    // e1, e2 and e3 get minutes 11, 12 and 13, which makes them the newest jobs, e3 first.
    for (int i = 1; i <= 3; ++i)
        setModified(m_workspace->addJob("error", QStringLiteral("e%1.json").arg(i), {{"jobId", QStringLiteral("E%1").arg(i)}}), 10 + i);
    // The one job outside the automation queue: a print spool sidecar, listed under the queue
    // "printSpool" and in the state of its folder, hold.
    QFile sidecar(m_workspace->filePath("print-spool/hold/h.pdf.job.json"));
    QVERIFY(sidecar.open(QIODevice::WriteOnly));
    sidecar.write(R"({"format":"TALV_FILE_PRINT_JOB","jobId":"H"})");
    sidecar.close();
    // Set after close(), because buffered bytes written out later would move the modification time
    // again.
    setModified(sidecar.fileName(), 5);

    // Five well-formed lines and one cut line. With "server.ready" the readable events come to
    // six, the total the log, metrics and summary tests expect.
    QFile log(m_workspace->filePath("logs/jobs.jsonl"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    const QJsonObject p1{{"jobId", "P1"}, {"state", "hold"}, {"queue", "automation"}, {"fileName", "p1.json"}};
    const QJsonObject p2{{"jobId", "P2"}, {"state", "hold"}, {"queue", "automation"}, {"fileName", "p2.json"}};
    // The filter names P1 but the line lists P2 too, so a search for P2 can succeed only through
    // the pausedJobs array.
    log.write(logLine({{"eventType", "server.pause"}, {"createdAt", "2026-03-01T09:00:00.000Z"},
                       {"jobIdFilter", "P1"}, {"pausedJobs", QJsonArray{p1, p2}}}));
    // W appears nowhere but in waitingJobs, which neither the log filter nor the activity list
    // looks into.
    log.write(logLine({{"eventType", "server.claimWait"}, {"createdAt", "2026-03-01T09:01:00.000Z"},
                       {"claimedJobs", QJsonArray()}, {"waitingJobs", QJsonArray{QJsonObject{{"jobId", "W"}}}}}));
    // An operator line counts as an event in log and metrics but gives no activity item.
    log.write(logLine({{"eventType", "operator.pause"}, {"createdAt", "2026-03-01T09:02:00.000Z"}, {"jobId", "A"}}));
    // The string and the object are never closed, so this line does not parse; it is the one
    // counted in skippedLogLines.
    log.write("{\"eventType\":\"server.claim\",\"cut short by a full di\n");
    log.write(logLine({{"eventType", "server.jobQueued"}, {"createdAt", "2026-03-01T09:03:00.000Z"},
                       {"queuedJob", QJsonObject{{"jobId", "Q"}, {"queue", "automation"}, {"state", "incoming"},
                                                 {"fileName", "q.json"}}}}));
    // Z is found only as the filter of a deletion that hit no job: the log search for Z returns
    // this line, the activity for Z stays empty.
    log.write(logLine({{"eventType", "server.delete"}, {"createdAt", "2026-03-01T09:04:00.000Z"},
                       {"jobIdFilter", "Z"}, {"deletedJobs", QJsonArray()}}));
    log.close();

    m_server = new RestServerProcess;
    QVERIFY(m_server->start(m_workspace->path()));
}

void TestRestQueries::cleanupTestCase()
{
    // The server goes first, since it works in the workspace folder. Deleting a null pointer does
    // nothing, so a setup that stopped early is no problem here.
    delete m_server;
    delete m_workspace;
}

// Checks what the JSON routes have in common; the tests below look at the content of each answer.
void TestRestQueries::everyAnswerIsCanonicalJson()
{
    const QList<QByteArray> targets{
        "/health", "/state", "/automation/schema", "/automation/summary", "/automation/metrics",
        "/automation/activity", "/automation/alerts", "/automation/status", "/automation/jobs?sort=jobId",
        "/automation/jobs/detail?jobId=A", "/automation/logs",
    };
    for (const QByteArray &target : targets) {
        const HttpReply reply = m_server->get(target);
        QVERIFY2(reply.status == 200, target.constData());
        QCOMPARE(reply.header("Content-Type"), QByteArray("application/json"));
        // The length counts bytes of the body. An absent header reads as 0 and fails against any
        // body that is not empty.
        QCOMPARE(reply.header("Content-Length").toLongLong(), reply.body.size());
        // Exactly three headers: Content-Type, Content-Length and Connection. One more header on
        // any route fails here.
        QCOMPARE(reply.headers.size(), 3);
        QVERIFY2(isCanonicalJson(reply.body), target.constData());
    }
}

void TestRestQueries::jobListing_data()
{
    QTest::addColumn<QByteArray>("query");
    // Whether the answer must carry "filters", "totalMatches" and "matchingJobs"; the three come
    // together or not at all.
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QJsonObject>("filters");
    // Counted before the limit cuts the list: "newest two" expects 7 matches but two names.
    QTest::addColumn<int>("totalMatches");
    QTest::addColumn<QStringList>("matching");   // file names of "matchingJobs"

    QTest::newRow("no parameters") << QByteArray() << false << QJsonObject() << 0 << QStringList();
    // A limit of 0 means no limit and does not count as a filter by itself, so the answer is the
    // plain listing.
    QTest::newRow("limit 0 only") << QByteArray("limit=0") << false << QJsonObject() << 0 << QStringList();
    // A negative limit is dropped: both done jobs are returned, and "filters" has no "limit" key.
    QTest::newRow("state with a negative limit")
        << QByteArray("state=done&limit=-3") << true << QJsonObject{{"jobId", ""}, {"state", "done"}, {"sort", ""}} << 2
        << QStringList{"b.json", "c.json"};
    // By minutes: e3 (13), then e2 (12).
    QTest::newRow("newest two") << QByteArray("sort=-modifiedAt&limit=2") << true
                                << QJsonObject{{"jobId", ""}, {"state", ""}, {"sort", "-modifiedAt"}, {"limit", 2}} << 7
                                << QStringList{"e3.json", "e2.json"};
    // By minutes: a (1), c (2), b (3). c comes before b, so this cannot be the order of file
    // names.
    QTest::newRow("oldest first") << QByteArray("sort=modifiedAt&limit=3") << true
                                  << QJsonObject{{"jobId", ""}, {"state", ""}, {"sort", "modifiedAt"}, {"limit", 3}} << 7
                                  << QStringList{"a.json", "c.json", "b.json"};
    // An unknown sort key is no error: it is echoed in "filters" and the jobs stay in listing
    // order, by state folder and then by file name.
    QTest::newRow("unknown sort keeps the listing order")
        << QByteArray("sort=fileName") << true << QJsonObject{{"jobId", ""}, {"state", ""}, {"sort", "fileName"}} << 7
        << QStringList{"a.json", "b.json", "c.json", "e1.json", "e2.json", "e3.json", "h.pdf.job.json"};
    // Both files with id A match. "incoming" sorts after "done", so descending order puts a.json
    // first.
    QTest::newRow("job id across states") << QByteArray("jobId=A&sort=-state") << true
                                          << QJsonObject{{"jobId", "A"}, {"state", ""}, {"sort", "-state"}} << 2
                                          << QStringList{"a.json", "c.json"};
    QTest::newRow("no match") << QByteArray("jobId=nobody") << true
                              << QJsonObject{{"jobId", "nobody"}, {"state", ""}, {"sort", ""}} << 0 << QStringList();
}

// The lists per state are checked with the same values for every row, because query parameters
// affect just the three extra keys: even state=done leaves incomingJobs filled.
void TestRestQueries::jobListing()
{
    QFETCH(QByteArray, query);
    QFETCH(bool, filtered);
    const QJsonObject answer = m_server->get("/automation/jobs?" + query).json();
    QCOMPARE(answer.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_JOBS"));
    QCOMPARE(values(answer.value("incomingJobs").toArray(), "fileName"), QStringList{"a.json"});
    QCOMPARE(values(answer.value("doneJobs").toArray(), "fileName"), (QStringList{"b.json", "c.json"}));
    QCOMPARE(answer.value("errorJobs").toArray().size(), 3);
    QCOMPARE(values(answer.value("holdJobs").toArray(), "queue"), QStringList{"printSpool"});
    for (const char *key : {"processingJobs", "deletedJobs", "retryJobs", "reprintJobs"})
        QCOMPARE(answer.value(QLatin1String(key)).toArray(), QJsonArray());
    QCOMPARE(answer.contains("filters"), filtered);
    QCOMPARE(answer.contains("totalMatches"), filtered);
    QCOMPARE(answer.contains("matchingJobs"), filtered);
    // Without a filter the remaining keys do not exist, so there is nothing more to compare.
    if (!filtered)
        return;
    // QTEST compares with the column of that name in the current data row.
    QTEST(answer.value("filters").toObject(), "filters");
    QTEST(answer.value("totalMatches").toInt(), "totalMatches");
    QTEST(values(answer.value("matchingJobs").toArray(), "fileName"), "matching");
}

// An id that matches nothing is a normal, empty answer; an absent or empty id is a bad request.
void TestRestQueries::jobDetail()
{
    const QJsonObject detail = m_server->get("/automation/jobs/detail?jobId=A").json();
    QCOMPARE(detail.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_JOB_DETAIL"));
    QCOMPARE(detail.value("totalMatches").toInt(), 2);
    // One entry per file, not per id: a.json in incoming, then c.json in done.
    QCOMPARE(values(detail.value("jobs").toArray(), "state"), (QStringList{"incoming", "done"}));
    const QJsonArray payloads = detail.value("payloads").toArray();
    QCOMPARE(payloads.size(), 2);
    // The payload is the content of the job file itself, here a.json.
    QCOMPARE(payloads.first().toObject().value("payload").toObject().value("jobId").toString(), QStringLiteral("A"));

    // The lists must be empty along with the count.
    const QJsonObject none = m_server->get("/automation/jobs/detail?jobId=nobody").json();
    QCOMPARE(none.value("totalMatches").toInt(), 0);
    QCOMPARE(none.value("jobs").toArray(), QJsonArray());
    QCOMPARE(none.value("payloads").toArray(), QJsonArray());

    for (const QByteArray &target : {QByteArray("/automation/jobs/detail"), QByteArray("/automation/jobs/detail?jobId=")}) {
        const HttpReply missing = m_server->get(target);
        QCOMPARE(missing.status, 400);
        // Compared byte for byte, so a change in wording or spacing of the error text breaks this
        // test.
        QCOMPARE(missing.body, QByteArray("{\"error\":\"job detail requires a jobId.\"}"));
    }
}

void TestRestQueries::logInBothForms()
{
    // Six good lines of the fixture, then the server's own "server.ready"; the cut line is skipped.
    const QJsonObject all = m_server->get("/automation/logs").json();
    QCOMPARE(all.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_LOG"));
    // Filters that were not given are echoed as empty strings, not left out.
    QCOMPARE(all.value("filters").toObject(), (QJsonObject{{"eventType", ""}, {"jobId", ""}, {"format", ""}}));
    QCOMPARE(values(all.value("entries").toArray(), "eventType"),
             (QStringList{"server.pause", "server.claimWait", "operator.pause", "server.jobQueued", "server.delete",
                          "server.ready"}));
    QCOMPARE(all.value("totalMatches").toInt(), 6);
    QCOMPARE(all.value("skippedLogLines").toInt(), 1);

    // The event types a log query returns, in answer order.
    const auto events = [this](const QByteArray &query) {
        return values(m_server->get("/automation/logs?" + query).json().value("entries").toArray(), "eventType");
    };
    // The limit keeps the newest entries but leaves them oldest first.
    QCOMPARE(events("limit=2"), (QStringList{"server.delete", "server.ready"}));
    // The type must match in full: "operator.pause" is not returned.
    QCOMPARE(events("eventType=server.pause"), QStringList{"server.pause"});
    // The next three find a job id in three different places: the pausedJobs array, the queuedJob
    // object and jobIdFilter.
    QCOMPARE(events("jobId=P2"), QStringList{"server.pause"});
    QCOMPARE(events("jobId=Q"), QStringList{"server.jobQueued"});
    QCOMPARE(events("jobId=Z"), QStringList{"server.delete"});
    QCOMPARE(events("jobId=W"), QStringList());
    // The format value is case-sensitive: "JSONL" is echoed back in an ordinary JSON answer, and
    // just "jsonl" switches to the line form.
    QCOMPARE(m_server->get("/automation/logs?format=JSONL").json().value("filters").toObject().value("format").toString(),
             QStringLiteral("JSONL"));

    const HttpReply lines = m_server->get("/automation/logs?format=jsonl&limit=3");
    QCOMPARE(lines.status, 200);
    QCOMPARE(lines.headers.size(), 3);
    QCOMPARE(lines.header("Content-Type"), QByteArray("application/x-ndjson"));
    QCOMPARE(lines.headers.last().first, QByteArray("Connection"));
    // The expected body is built from the JSON form of the same query, so both forms must agree on
    // entries, order and bytes. This works because reading adds no line to the log between the two
    // requests.
    QByteArray expected;
    const QJsonArray last = m_server->get("/automation/logs?limit=3").json().value("entries").toArray();
    for (const QJsonValue &entry : last)
        expected += QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact) + '\n';
    QCOMPARE(lines.body, expected);
}

void TestRestQueries::metrics()
{
    const QJsonObject metrics = m_server->get("/automation/metrics").json();
    QCOMPARE(metrics.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_METRICS"));
    QCOMPARE(metrics.value("workspace").toString(), QDir(m_workspace->path()).absolutePath());
    QCOMPARE(metrics.value("totalJobs").toInt(), 7);
    // Whole objects are compared, so states without jobs must be absent, not listed with 0. Both
    // breakdowns add up to 7: 1+2+3+1 by state, 6+1 by queue.
    QCOMPARE(metrics.value("jobsByState").toObject(), (QJsonObject{{"incoming", 1}, {"done", 2}, {"error", 3}, {"hold", 1}}));
    QCOMPARE(metrics.value("jobsByQueue").toObject(), (QJsonObject{{"automation", 6}, {"printSpool", 1}}));
    QCOMPARE(metrics.value("totalEvents").toInt(), 6);
    QCOMPARE(metrics.value("eventsByType").toObject().value("operator.pause").toInt(), 1);
    // Six events of six different types, so each type counts once.
    QCOMPARE(metrics.value("eventsByType").toObject().size(), 6);
    QCOMPARE(metrics.value("skippedLogLines").toInt(), 1);
}

void TestRestQueries::activity_data()
{
    QTest::addColumn<QByteArray>("query");
    // The limit the answer reports: 25 when none is given, and 0, meaning no limit, for 0 or a
    // negative number.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("totalMatches");
    QTest::addColumn<QStringList>("jobIds");

    // Items: P1 and P2 of the pause line, Q of the queued line; waiting jobs, operator lines and
    // a filter without jobs yield none.
    QTest::newRow("default limit") << QByteArray() << 25 << 3 << QStringList{"P1", "P2", "Q"};
    QTest::newRow("limit 0") << QByteArray("limit=0") << 0 << 3 << QStringList{"P1", "P2", "Q"};
    QTest::newRow("negative limit") << QByteArray("limit=-4") << 0 << 3 << QStringList{"P1", "P2", "Q"};
    // Drops P1, the oldest item; totalMatches still counts all three.
    QTest::newRow("last two") << QByteArray("limit=2") << 2 << 3 << QStringList{"P2", "Q"};
    // The filter applies to items, not lines: the pause line also lists P2, but P2 is left out
    // here, whereas the log route would return the whole line.
    QTest::newRow("one job") << QByteArray("jobId=P1") << 25 << 1 << QStringList{"P1"};
    QTest::newRow("filter line without jobs") << QByteArray("jobId=Z") << 25 << 0 << QStringList();
    QTest::newRow("waiting only") << QByteArray("jobId=W") << 25 << 0 << QStringList();
}

void TestRestQueries::activity()
{
    QFETCH(QByteArray, query);
    const QJsonObject activity = m_server->get("/automation/activity?" + query).json();
    QCOMPARE(activity.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_ACTIVITY"));
    QTEST(activity.value("limit").toInt(), "limit");
    QTEST(activity.value("totalMatches").toInt(), "totalMatches");
    const QJsonArray items = activity.value("activity").toArray();
    QTEST(values(items, "jobId"), "jobIds");
    // Only for rows whose list starts with P1: the item is compared whole. Its timestamp is the
    // createdAt of the log line; state, queue and fileName come from the job object inside it.
    if (!items.isEmpty() && items.first().toObject().value("jobId") == QJsonValue("P1")) {
        const QJsonObject item = items.first().toObject();
        QCOMPARE(item, (QJsonObject{{"timestamp", "2026-03-01T09:00:00.000Z"}, {"eventType", "server.pause"},
                                    {"jobId", "P1"}, {"state", "hold"}, {"queue", "automation"},
                                    {"fileName", "p1.json"}}));
    }
}

// Both limits follow one rule: 10 by default, 0 or a negative number for everything, and a
// negative one is reported as 0.
void TestRestQueries::summaryLimits()
{
    const QJsonObject defaults = m_server->get("/automation/summary").json();
    QCOMPARE(defaults.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_SUMMARY"));
    QCOMPARE(defaults.value("latestJobsLimit").toInt(), 10);
    QCOMPARE(defaults.value("recentEventsLimit").toInt(), 10);
    QCOMPARE(defaults.value("totalJobs").toInt(), 7);
    QCOMPARE(defaults.value("queues").toObject().value("automation").toObject().value("error").toInt(), 3);
    QCOMPARE(defaults.value("queues").toObject().value("printSpool").toObject().value("hold").toInt(), 1);

    const QJsonObject all = m_server->get("/automation/summary?latestJobs=0&recentEvents=-5").json();
    QCOMPARE(all.value("latestJobsLimit").toInt(), 0);
    QCOMPARE(all.value("recentEventsLimit").toInt(), 0);
    // Newest first by minutes: 13, 12, 11, then h (5), b (3), c (2), a (1).
    QCOMPARE(values(all.value("latestJobs").toArray(), "fileName"),
             (QStringList{"e3.json", "e2.json", "e1.json", "h.pdf.job.json", "b.json", "c.json", "a.json"}));
    QCOMPARE(all.value("recentEvents").toArray().size(), 6);

    const QJsonObject few = m_server->get("/automation/summary?latestJobs=1&recentEvents=2").json();
    QCOMPARE(values(few.value("latestJobs").toArray(), "fileName"), QStringList{"e3.json"});
    // Jobs come newest first, but events stay in log order: the last two, oldest of them first.
    QCOMPARE(values(few.value("recentEvents").toArray(), "eventType"), (QStringList{"server.delete", "server.ready"}));
}

// Takes the state file and the number of log lines before the requests and expects both unchanged
// after them. The other tests depend on this, since one more logged event would break their
// counts.
void TestRestQueries::stateIsReadOnly()
{
    const QByteArray stateBefore = m_workspace->stateFileBytes();
    const int linesBefore = m_workspace->logLines().size();
    // Asked twice, so that a write made on a repeated request shows as well.
    for (int i = 0; i < 2; ++i) {
        const QJsonObject state = m_server->get("/state").json();
        QCOMPARE(state.value("mode").toString(), QStringLiteral("rest"));
        QCOMPARE(state.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_STATE"));
    }
    QCOMPARE(m_server->get("/automation/schema").json().value("format").toString(),
             QStringLiteral("TALV_AUTOMATION_JOB_SCHEMA"));
    QCOMPARE(m_workspace->stateFileBytes(), stateBefore);
    QCOMPARE(m_workspace->logLines().size(), linesBefore);
}

// Adds files while the server runs and asks again after each step: the alerts follow the folders
// as they are at the time of the request, with no restart. The status climbs from ready through
// warning to critical.
void TestRestQueries::alertsAndStatus()
{
    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path()));
    // Sends a new request on each call, so every check sees the files added just before it.
    const auto status = [&server] { return server.get("/automation/status").json(); };
    QCOMPARE(status().value("status").toString(), QStringLiteral("ready"));
    QCOMPARE(status().value("ready").toBool(), true);
    QCOMPARE(status().value("alertCount").toInt(), 0);

    // Jobs only in print-spool/processing raise nothing; automation/processing raises "info".
    QFile spool(workspace.filePath("print-spool/processing/x.pdf.job.json"));
    // An empty file is enough here, as it still counts as a job in totalJobs below.
    QVERIFY(spool.open(QIODevice::WriteOnly));
    spool.close();
    QCOMPARE(server.get("/automation/alerts").json().value("alertCount").toInt(), 0);
    workspace.addJob("processing", "p.json", {});
    QJsonObject alerts = server.get("/automation/alerts").json();
    QCOMPARE(values(alerts.value("alerts").toArray(), "code"), QStringList{"automation_processing"});
    // An "info" alert does not change the overall status.
    QCOMPARE(status().value("status").toString(), QStringLiteral("ready"));

    QFile held(workspace.filePath("print-spool/hold/h.pdf.job.json"));
    QVERIFY(held.open(QIODevice::WriteOnly));
    held.close();
    workspace.addJob("hold", "h.json", {});
    // Held jobs raise a warning, yet "ready" stays true; it turns false at critical.
    QCOMPARE(status().value("status").toString(), QStringLiteral("warning"));
    QCOMPARE(status().value("ready").toBool(), true);

    for (int i = 0; i < 3; ++i)
        workspace.addJob("error", QStringLiteral("e%1.json").arg(i), {});
    alerts = server.get("/automation/alerts").json();
    QCOMPARE(alerts.value("format").toString(), QStringLiteral("TALV_LABEL_SERVER_ALERTS"));
    // The automation alerts come first, then the print spool's, so the order does not follow
    // severity alone.
    QCOMPARE(values(alerts.value("alerts").toArray(), "code"),
             (QStringList{"automation_errors", "automation_holds", "automation_processing", "print_spool_holds"}));
    QCOMPARE(alerts.value("alerts").toArray().first().toObject(),
             (QJsonObject{{"code", "automation_errors"}, {"severity", "critical"}, {"queue", "automation"},
                          {"state", "error"}, {"count", 3}}));
    // One alert per queue and state, not per job: the three error jobs share one alert with count
    // 3.
    QCOMPARE(alerts.value("alertCount").toInt(), 4);
    const QJsonObject critical = status();
    QCOMPARE(critical.value("status").toString(), QStringLiteral("critical"));
    QCOMPARE(critical.value("ready").toBool(), false);
    QCOMPARE(critical.value("alertCount").toInt(), 4);
    // Seven files: one processing and one hold in each of the two queues, and three errors.
    QCOMPARE(critical.value("metrics").toObject().value("totalJobs").toInt(), 7);
}

// A log without events must give empty answers, not errors. It needs its own workspace, because it
// overwrites and deletes the log.
void TestRestQueries::emptyOrMissingLog()
{
    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path()));
    QFile log(workspace.filePath("logs/jobs.jsonl"));
    // First a log of blank lines, then none: the empty array stands for deleting the file. The
    // order matters, since remove() needs the file that the first pass leaves behind.
    for (const QByteArray &content : {QByteArray("\n \n\n"), QByteArray()}) {
        if (content.isEmpty()) {
            QVERIFY(log.remove());
        } else {
            // WriteOnly truncates, which also drops the server's own "server.ready" line;
            // otherwise totalEvents would not be 0.
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write(content);
            log.close();
        }
        const HttpReply lines = server.get("/automation/logs?format=jsonl");
        QCOMPARE(lines.status, 200);
        // The line form of an empty log is still a 200 with an explicit length of 0.
        QCOMPARE(lines.header("Content-Length"), QByteArray("0"));
        QVERIFY(lines.body.isEmpty());
        const QJsonObject metrics = server.get("/automation/metrics").json();
        QCOMPARE(metrics.value("totalEvents").toInt(), 0);
        QCOMPARE(metrics.value("eventsByType").toObject(), QJsonObject());
        // Blank lines are not counted as skipped, and with nothing skipped the key is left out
        // instead of being 0.
        QVERIFY(!metrics.contains("skippedLogLines"));
        QCOMPARE(server.get("/automation/activity").json().value("totalMatches").toInt(), 0);
    }
}

QTEST_GUILESS_MAIN(TestRestQueries)
#include "tst_rest_queries.moc"
