// One job through the whole server over REST: submitted, claimed, rendered by the real
// talv-label-batch, claimed from the print spool and printed by the real lp on a private
// CUPS scheduler.
#include "CupsTestServer.h"
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtTest>

using namespace talv::server::test;

// Drives a real server process against a private CUPS scheduler and checks each stage by the files
// left in the workspace, the HTTP replies and the log. The first test moves one job along by hand,
// posting claim, render, a second claim and dispatch, and ends by comparing printed bytes with
// spooled bytes. The second starts the server with its watching, rendering and dispatching
// switches on, lets it reach a refusing queue unaided, and then reads the failure back by job id.
// Both skip when the renderer or CUPS is missing.
class TestRestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void submitClaimRenderDispatch();
    void refusedPrintIsToldUnderTheSubmittedId();
};

void TestRestEndToEnd::submitClaimRenderDispatch()
{
    // A missing renderer or CUPS tool gives a skip with its reason, so a machine without them does
    // not report a failure of the server.
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString cupsProblem = CupsTestServer::missingRequirement();
    if (!cupsProblem.isEmpty())
        QSKIP(qPrintable(cupsProblem));

    // Locals are destroyed in reverse order: the server goes first, then its workspace, and the
    // scheduler it prints to last. Keep this order of declaration.
    CupsTestServer cups;
    QString error;
    QString queueFile;
    // The && keeps the queue from being added to a scheduler that did not start, and one error
    // string serves both steps.
    QVERIFY2(cups.start(&error) && cups.addFileQueue(QStringLiteral("TalvRest"), &queueFile, &error), qPrintable(error));

    TestWorkspace workspace;
    RestServerProcess server;
    // No watch, render or dispatch switch is passed here, in contrast to the second test, so the
    // steps below are posted one by one. The scheduler must already be running, because its
    // environment is handed to the server process.
    QVERIFY(server.start(workspace.path(), {QStringLiteral("--batch-executable"), batchProgram()}, cups.environment()));

    // The single record in data is what makes one rendered file the expected result further down.
    const QJsonObject job{
        {"jobId", "e2e-42"},
        {"template", testDataPath(QStringLiteral("order-label.talv"))},
        {"printer", "TalvRest"},
        {"outputRoute", "official-driver"},
        {"data", QJsonArray{QJsonObject{{"orderNo", "42"}}}},
    };
    const HttpReply submitted = server.post("/automation/jobs", QJsonDocument(job).toJson());
    QCOMPARE(submitted.status, 201);

    const HttpReply claimed = server.post("/automation/jobs/claim");
    QCOMPARE(claimed.json().value("claimedJobs").toArray().size(), 1);

    const HttpReply rendered = server.post("/automation/jobs/render");
    QVERIFY2(rendered.status == 200, rendered.body.constData());
    const QJsonArray renderedJobs = rendered.json().value("renderedJobs").toArray();
    QVERIFY2(renderedJobs.size() == 1, rendered.body.constData());
    // The finished job file takes its name from the submitted jobId: e2e-42 becomes e2e-42.json.
    QCOMPARE(workspace.files("automation/done"), QStringList{"e2e-42.json"});
    QCOMPARE(workspace.files("rendered").size(), 1);
    const QStringList spooled = workspace.files("print-spool/incoming");
    // One rendered label puts two files in the spool, the payload and its sidecar.
    QCOMPARE(spooled.size(), 2);
    // The bytes are read now because the next claim moves both files out of incoming. The first
    // listed name has to be the payload, as these bytes are later compared with the printer's
    // output. A failed open yields an empty array, which the check below turns into a test
    // failure.
    const QByteArray payload = [&] {
        QFile file(workspace.filePath("print-spool/incoming/" + spooled.first()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!payload.isEmpty());

    // The spooled payload and its sidecar are claimed like any incoming job.
    QCOMPARE(server.post("/automation/jobs/claim").json().value("claimedJobs").toArray().size(), 1);
    // This is the same claim route as before, but the pair now sits under print-spool, which shows
    // that one route serves both queues.
    QCOMPARE(workspace.files("print-spool/processing").size(), 2);

    const HttpReply dispatched = server.post("/print-spool/jobs/dispatch");
    QVERIFY2(dispatched.status == 200, dispatched.body.constData());
    const QJsonArray dispatchedJobs = dispatched.json().value("dispatchedJobs").toArray();
    QCOMPARE(dispatchedJobs.size(), 1);
    // lp names a request by queue and number, such as TalvRest-1, so the prefix shows which queue
    // took the job.
    const QString requestId = dispatchedJobs.first().toObject().value("backendJobId").toString();
    QVERIFY2(requestId.startsWith(QLatin1String("TalvRest-")), dispatched.body.constData());
    // Printing goes on after lp has returned, so the output file is compared only once CUPS
    // reports the job as completed. Reading it sooner could find it empty or cut short.
    QVERIFY2(cups.waitForCompletedJob(QStringLiteral("TalvRest"), requestId), qPrintable(cups.errorLog()));
    QCOMPARE(readBytes(queueFile), payload);
    QCOMPARE(workspace.files("print-spool/done").size(), 2);

    QStringList events;
    for (const QJsonObject &line : workspace.logLines())
        events.append(line.value("eventType").toString());
    // The whole list is compared, so a missing, extra or reordered event fails. The two
    // server.claim entries are the automation claim and the print spool claim.
    QCOMPARE(events, (QStringList{"server.ready", "server.jobQueued", "server.claim", "server.render", "server.claim",
                                  "server.printSpoolDispatch"}));
}

// A queue that refuses jobs: the client that polls the id it submitted learns that the job
// did not print and why, from every route that takes a job id.
void TestRestEndToEnd::refusedPrintIsToldUnderTheSubmittedId()
{
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString cupsProblem = CupsTestServer::missingRequirement();
    if (!cupsProblem.isEmpty())
        QSKIP(qPrintable(cupsProblem));

    CupsTestServer cups;
    QString error;
    // No output path is asked for, since nothing is expected to print.
    QVERIFY2(cups.start(&error) && cups.addFileQueue(QStringLiteral("aq"), nullptr, &error), qPrintable(error));
    // The queue exists but rejects jobs, so the failure under test is a refusal and not an unknown
    // printer.
    QCOMPARE(cups.runClient(QStringLiteral("cupsreject"), {QStringLiteral("aq")}), 0);

    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path(),
                         {QStringLiteral("--batch-executable"), batchProgram(), QStringLiteral("--watch-hotfolders"),
                          QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool"),
                          QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--render-ms"),
                          QStringLiteral("50"), QStringLiteral("--dispatch-ms"), QStringLiteral("50"),
                          QStringLiteral("--min-age-ms"), QStringLiteral("0")},
                         cups.environment()));
    const QJsonObject job{
        {"jobId", "order-77"},
        {"template", testDataPath(QStringLiteral("order-label.talv"))},
        {"printer", "aq"},
        {"outputRoute", "official-driver"},
        {"data", QJsonArray{QJsonObject{{"orderNo", "77"}}}},
    };
    QCOMPARE(server.post("/automation/jobs", QJsonDocument(job).toJson()).status, 201);
    // The id may be queried only after both spooled files have settled in the error folder. An
    // earlier query could meet the job still on its way.
    QVERIFY(ServerProcess::waitFor([&] { return workspace.holdsSettled("print-spool/error", 2); }, 60000));
    QCOMPARE(cups.jobIds(QStringLiteral("aq")), QStringList());

    // All four conditions must hold in one object, so an entry of another queue with the same id
    // does not pass as the refusal.
    const auto isRefusal = [](const QJsonObject &object) {
        return object.value("queue").toString() == QLatin1String("printSpool")
               && object.value("state").toString() == QLatin1String("error")
               && object.value("automationJobId").toString() == QLatin1String("order-77")
               && object.value("error").toString().contains(QLatin1String("not accepting jobs"));
    };
    const auto anyRefusal = [&](const QJsonArray &jobs) {
        return std::any_of(jobs.begin(), jobs.end(), [&](const QJsonValue &value) { return isRefusal(value.toObject()); });
    };
    const QJsonObject listing = server.get("/automation/jobs?jobId=order-77").json();
    QVERIFY2(anyRefusal(listing.value("matchingJobs").toArray()), QJsonDocument(listing).toJson().constData());
    const QJsonObject detail = server.get("/automation/jobs/detail?jobId=order-77").json();
    QVERIFY2(anyRefusal(detail.value("jobs").toArray()), QJsonDocument(detail).toJson().constData());
    // The submitted id matches two jobs, while anyRefusal needs just one of them to be the refused
    // print.
    QCOMPARE(detail.value("totalMatches").toInt(), 2);

    // The log and the activity name the failed dispatch under the submitted id.
    const QJsonObject logs = server.get("/automation/logs?jobId=order-77").json();
    // The flag starts false, so a log without a dispatch entry fails too. Each dispatch entry sets
    // it afresh, which lets the last one decide.
    bool dispatchLogged = false;
    for (const QJsonValue &entry : logs.value("entries").toArray()) {
        if (entry.toObject().value("eventType").toString() == QLatin1String("server.printSpoolDispatch"))
            dispatchLogged = anyRefusal(entry.toObject().value("failedJobs").toArray());
    }
    QVERIFY2(dispatchLogged, QJsonDocument(logs).toJson().constData());
    // The activity is searched as raw text, so the reason may stand anywhere in the reply.
    const QByteArray activity = server.get("/automation/activity?jobId=order-77").body;
    QVERIFY2(activity.contains("not accepting jobs"), activity.constData());
    QVERIFY(server.stop());
}

// The test needs an event-driven application object but no windows, so the variant without a GUI
// is enough.
QTEST_GUILESS_MAIN(TestRestEndToEnd)
#include "tst_rest_end_to_end.moc"
