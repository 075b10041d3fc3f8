// The claim, worker-pass and queue-transition routes: what each records and answers.
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtTest>

using namespace talv::server::test;

namespace {

// Runs a real server on a workspace folder, posts to the job routes and checks the answer against
// the files in the queue folders, the state file and the job log. The workspace and server objects
// are made before a test, but the test itself starts the server, because jobs and command-line
// arguments often have to be in place first. The log accumulates from the start on, so a complete
// list of event names opens with server.ready. The data functions supply rows to the test of the
// same name.
QStringList eventTypes(const TestWorkspace &workspace)
{
    QStringList events;
    for (const QJsonObject &line : workspace.logLines())
        events.append(line.value("eventType").toString());
    return events;
}

} // namespace

// Qt Test runs the private slots as tests, apart from the _data functions and init and cleanup.
// Those two run around every test and also around every data row, so a row never meets jobs or log
// lines left by the row before it.
class TestJobRoutes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void claimTakesFreshJobsAndWaitsForScheduled();
    void claimOfScheduledJobsOnlyIsAWait();
    void processPassIsRecorded();
    void renderWithoutBatchRendererRecordsNothing();
    void emptyPassesAreStillRecorded();
    void transitions_data();
    void transitions();
    void failedTransitionsAnswerTheirStatus_data();
    void failedTransitionsAnswerTheirStatus();
    void cancelReasonIsKeptAsSent();
    void retryOfEveryJobLeavesThoseThatMayHavePrinted();

private:
    // Both objects are owned here as plain pointers: created in init, deleted in cleanup, and
    // valid only between the two.
    TestWorkspace *m_workspace = nullptr;
    RestServerProcess *m_server = nullptr;
};

// Leaves the server stopped. A test that forgets to call start has nothing to answer its posts.
void TestJobRoutes::init()
{
    m_workspace = new TestWorkspace;
    m_server = new RestServerProcess;
}

void TestJobRoutes::cleanup()
{
    // The server goes first because it works inside the workspace folder.
    delete m_server;
    delete m_workspace;
}

void TestJobRoutes::claimTakesFreshJobsAndWaitsForScheduled()
{
    QVERIFY(m_server->start(m_workspace->path()));
    QCOMPARE(m_server->post("/automation/jobs", R"({"jobId":"now","template":"labels/t.talv","printer":"p"})").status, 201);
    // A full day ahead, so the job cannot fall due while the test runs.
    const QString later = QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODateWithMs);
    // Written straight into the folder while the server is already running, so the claim has to
    // find a job that was never submitted to it.
    m_workspace->addJob("incoming", "later.json", {{"jobId", "later"}, {"scheduledAt", later}});

    const HttpReply reply = m_server->post("/automation/jobs/claim");
    QCOMPARE(reply.status, 200);
    const QJsonObject state = reply.json();
    QCOMPARE(state.value("mode").toString(), QStringLiteral("claim"));
    QCOMPARE(state.value("claimedJobs").toArray().size(), 1);
    QCOMPARE(state.value("claimedJobs").toArray().first().toObject().value("jobId").toString(), QStringLiteral("now"));
    QCOMPARE(state.value("waitingJobs").toArray().size(), 1);
    // The submission gave no fileName, so the file is named after the job id: "now" became
    // now.json. The claim moves it and leaves the scheduled file where it was.
    QCOMPARE(m_workspace->files("automation/processing"), QStringList{"now.json"});
    QCOMPARE(m_workspace->files("automation/incoming"), QStringList{"later.json"});
    // Only the last event is compared, since the submission above logged one of its own.
    QCOMPARE(eventTypes(*m_workspace).last(), QStringLiteral("server.claim"));
    // The state file is read once, without waiting: for a claim it must already hold the answer's
    // object when the reply arrives.
    QCOMPARE(QJsonDocument::fromJson(m_workspace->stateFileBytes()).object(), state);
}

// A claim that takes no job still succeeds, but is logged as server.claimWait instead of
// server.claim.
void TestJobRoutes::claimOfScheduledJobsOnlyIsAWait()
{
    const QString later = QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODateWithMs);
    m_workspace->addJob("incoming", "later.json", {{"jobId", "later"}, {"scheduledAt", later}});
    QVERIFY(m_server->start(m_workspace->path()));
    const QJsonObject state = m_server->post("/automation/jobs/claim").json();
    QCOMPARE(state.value("claimedJobs").toArray(), QJsonArray());
    QCOMPARE(state.value("waitingJobs").toArray().first().toObject().value("waitingReason").toString(),
             QStringLiteral("scheduledAtInFuture"));
    QCOMPARE(eventTypes(*m_workspace), (QStringList{"server.ready", "server.claimWait"}));

    // With nothing at all there is no waiting list.
    QVERIFY(QFile::remove(m_workspace->filePath("automation/incoming/later.json")));
    // The second claim finds an empty folder. The waitingJobs key is then left out altogether,
    // while the event stays server.claimWait, so a reader of the answer must allow for the missing
    // key.
    const QJsonObject empty = m_server->post("/automation/jobs/claim").json();
    QVERIFY(!empty.contains("waitingJobs"));
    QCOMPARE(eventTypes(*m_workspace).last(), QStringLiteral("server.claimWait"));
}

void TestJobRoutes::processPassIsRecorded()
{
    // The job is placed in processing directly, which spares the test a claim before the pass.
    m_workspace->addJob("processing", "p.json", {{"jobId", "P"}});
    QVERIFY(m_server->start(m_workspace->path()));
    const HttpReply reply = m_server->post("/automation/jobs/process");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json().value("worker").toString(), QStringLiteral("validationOnly"));
    QCOMPARE(reply.json().value("processedJobs").toArray().size(), 1);
    QCOMPARE(m_workspace->files("automation/done"), QStringList{"p.json"});
    QCOMPARE(eventTypes(*m_workspace).last(), QStringLiteral("server.process"));
}

void TestJobRoutes::renderWithoutBatchRendererRecordsNothing()
{
    // A path inside the workspace that nothing creates, so the renderer is missing on any machine,
    // whatever is installed there.
    const QString missing = QDir(m_workspace->path()).filePath("no-such-renderer");
    m_workspace->addJob("processing", "r.json", {{"jobId", "R"}});
    QVERIFY(m_server->start(m_workspace->path(), {QStringLiteral("--batch-executable"), missing}));
    // Taken after the start, so that anything the start itself writes is on both sides of the
    // later comparison.
    const QByteArray stateBefore = m_workspace->stateFileBytes();
    const HttpReply reply = m_server->post("/automation/jobs/render");
    QCOMPARE(reply.status, 500);
    QCOMPARE(reply.json(), (QJsonObject{{"error", QStringLiteral("batch executable not found: %1.").arg(missing)}}));
    QCOMPARE(m_workspace->stateFileBytes(), stateBefore);
    // The refused pass adds no event, and the job stays in processing, where a later render can
    // still find it.
    QCOMPARE(eventTypes(*m_workspace), QStringList{"server.ready"});
    QCOMPARE(m_workspace->files("automation/processing"), QStringList{"r.json"});
}

void TestJobRoutes::emptyPassesAreStillRecorded()
{
    QVERIFY(m_server->start(m_workspace->path()));
    // The order matters: the events are compared as one sequence, and a fixed log index is read
    // further down.
    const QList<QPair<QByteArray, QString>> routes{
        {"/automation/jobs/process", "server.process"},
        {"/print-spool/jobs/dispatch", "server.printSpoolDispatch"},
        {"/automation/jobs/complete", "server.complete"},
        {"/automation/jobs/fail", "server.fail"},
        {"/automation/jobs/retry", "server.retry"},
    };
    QStringList expected{"server.ready"};
    for (const auto &route : routes) {
        const HttpReply reply = m_server->post(route.first);
        QCOMPARE(reply.status, 200);
        expected.append(route.second);
    }
    QCOMPARE(eventTypes(*m_workspace), expected);
    // Index 3 is the complete pass: 0 is server.ready, 1 process, 2 the spool dispatch.
    const QJsonObject complete = m_workspace->logLines().at(3);
    QCOMPARE(complete.value("completedJobs").toArray(), QJsonArray());
    // A retry without a job id records no filter.
    QVERIFY(!m_workspace->logLines().last().contains("jobIdFilter"));
}

void TestJobRoutes::transitions_data()
{
    // The route column holds the last path part plus any query. The source is a folder name under
    // automation, while newFolder is a path from the workspace root.
    QTest::addColumn<QString>("sourceState");
    QTest::addColumn<QByteArray>("route");
    QTest::addColumn<QString>("arrayKey");
    QTest::addColumn<QString>("newFolder");
    QTest::addColumn<QString>("event");

    // Complete and fail are sent without a job id and still move the job that is in processing.
    // The three rows with an id check the filter as well.
    QTest::newRow("complete") << "processing" << QByteArray("complete") << "completedJobs" << "automation/done"
                              << "server.complete";
    QTest::newRow("fail") << "processing" << QByteArray("fail") << "failedJobs" << "automation/error" << "server.fail";
    QTest::newRow("retry one") << "error" << QByteArray("retry?jobId=J") << "retriedJobs" << "automation/incoming"
                               << "server.retry";
    QTest::newRow("reprint") << "done" << QByteArray("reprint?jobId=J") << "reprintedJobs" << "automation/reprint"
                             << "server.reprint";
    // A cancelled job ends in the same folder as a failed one, so only the array key and the event
    // tell the two apart here.
    QTest::newRow("cancel") << "incoming" << QByteArray("cancel?jobId=J") << "canceledJobs" << "automation/error"
                            << "server.cancel";
}

void TestJobRoutes::transitions()
{
    QFETCH(QString, sourceState);
    QFETCH(QByteArray, route);
    QFETCH(QString, arrayKey);
    QFETCH(QString, newFolder);
    QFETCH(QString, event);
    m_workspace->addJob(sourceState, "j.json", {{"jobId", "J"}});
    QVERIFY(m_server->start(m_workspace->path()));
    const HttpReply reply = m_server->post("/automation/jobs/" + route);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json().value(arrayKey).toArray().size(), 1);
    QCOMPARE(m_workspace->files(newFolder), QStringList{"j.json"});
    QCOMPARE(eventTypes(*m_workspace), (QStringList{"server.ready", event}));
    // Rows are told apart by their query text. An answer echoes jobIdFilter when an id was sent,
    // as in "retry?jobId=J".
    if (route.contains("jobId"))
        QCOMPARE(reply.json().value("jobIdFilter").toString(), QStringLiteral("J"));
}

void TestJobRoutes::failedTransitionsAnswerTheirStatus_data()
{
    QTest::addColumn<QByteArray>("route");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("reprint") << QByteArray("reprint") << 400 << "reprint requires a jobId.";
    // A reason alone does not make a cancel valid; the job id is still demanded.
    QTest::newRow("cancel") << QByteArray("cancel?reason=x") << 400 << "cancel requires a jobId.";
    // The same kind of omission answers 500 for resume but 400 for reprint and cancel, so a client
    // cannot rely on one status for a missing id.
    QTest::newRow("resume") << QByteArray("resume") << 500 << "resume requires a jobId.";
}

void TestJobRoutes::failedTransitionsAnswerTheirStatus()
{
    QFETCH(QByteArray, route);
    QVERIFY(m_server->start(m_workspace->path()));
    const QByteArray stateBefore = m_workspace->stateFileBytes();
    const HttpReply reply = m_server->post("/automation/jobs/" + route);
    // QTEST compares with the current row's "status" column, which is why that column is not
    // fetched.
    QTEST(reply.status, "status");
    QFETCH(QString, error);
    QCOMPARE(reply.json(), (QJsonObject{{"error", error}}));
    QCOMPARE(m_workspace->stateFileBytes(), stateBefore);
    // The one line is server.ready: a refused transition leaves no trace in the log or in the
    // state file.
    QCOMPARE(m_workspace->logLines().size(), 1);
}

void TestJobRoutes::cancelReasonIsKeptAsSent()
{
    m_workspace->addJob("incoming", "c.json", {{"jobId", "C"}});
    QVERIFY(m_server->start(m_workspace->path()));
    // %20late%20 decodes to " late ". The blanks must survive in both the answer and the log,
    // unlike the reasons for pause and delete, which are trimmed.
    const QJsonObject state = m_server->post("/automation/jobs/cancel?jobId=C&reason=%20late%20").json();
    QCOMPARE(state.value("cancelReason").toString(), QStringLiteral(" late "));
    QCOMPARE(m_workspace->logLines().last().value("cancelReason").toString(), QStringLiteral(" late "));
}

void TestJobRoutes::retryOfEveryJobLeavesThoseThatMayHavePrinted()
{
    const QString error = m_workspace->filePath("print-spool/error");
    // The two jobs differ in dispatchStatus. With "unknown" the job may have reached the printer,
    // so a bulk retry holds it; with "official-driver-error" it is retried.
    writeSpoolJob(error, "cut.pdf", "%PDF cut", { { "dispatchStatus", "unknown" } });
    writeSpoolJob(error, "refused.pdf", "%PDF refused", { { "dispatchStatus", "official-driver-error" } });
    QVERIFY(m_server->start(m_workspace->path()));

    const HttpReply bulk = m_server->post("/automation/jobs/retry");
    QCOMPARE(bulk.status, 200);
    const QJsonObject state = bulk.json();
    QCOMPARE(fieldOf(state.value("retriedJobs").toArray(), "jobId"), QStringList { "refused" });
    QCOMPARE(fieldOf(state.value("heldJobs").toArray(), "jobId"), QStringList { "cut" });
    QCOMPARE(state.value("retryNotice").toString(),
        QStringLiteral(
            "1 print-spool job was left in error because it may already have printed: cut. Retry it "
            "by its jobId once you know that it did not print."));
    // The held job keeps both of its files, the document and its .job.json sidecar.
    QCOMPARE(m_workspace->files("print-spool/error"), (QStringList { "cut.pdf", "cut.pdf.job.json" }));
    QCOMPARE(m_workspace->logLines().last().value("heldJobs").toArray(), state.value("heldJobs").toArray());

    // Naming the job lifts the hold: the same job that the bulk retry left behind is now moved,
    // with a warning about a second print.
    const HttpReply named = m_server->post("/automation/jobs/retry?jobId=cut");
    QCOMPARE(named.status, 200);
    const QJsonArray retried = named.json().value("retriedJobs").toArray();
    QCOMPARE(fieldOf(retried, "jobId"), QStringList { "cut" });
    QVERIFY(retried.first().toObject().value("warning").toString().endsWith(
        QLatin1String("this retry may print it a second time.")));
    // With a single named job the notice is simply that job's own warning.
    QCOMPARE(named.json().value("retryNotice"), retried.first().toObject().value("warning"));
    QCOMPARE(m_workspace->files("print-spool/error"), QStringList());
    // One pair came from the bulk retry and the other from the named one, so neither retry lost a
    // sidecar.
    QCOMPARE(m_workspace->files("print-spool/incoming"),
        (QStringList { "cut.pdf", "cut.pdf.job.json", "refused.pdf", "refused.pdf.job.json" }));
}

QTEST_GUILESS_MAIN(TestJobRoutes)
#include "tst_job_routes.moc"
