/*
 * Runs the REST API intake through a plugin host against throwaway workspaces and checks what it
 * reports and where the files end up. A table of request files drives the main test, which puts
 * one file into "incoming", lists it, processes it and then inspects the result, the folders and
 * the archived bytes. Other tests cover workspace setup, listing, failures around the file moves,
 * and files that belong to other intakes in a shared folder. The tests build their own plugin and
 * workspace, so they do not depend on one another's files.
 */
#include "AutomationWorkspace.h"
#include "HostedProductionPlugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::staleAutomationResult;

namespace {

const char *const pluginId = "com.talv.plugins.automation.rest_api";

// Aborts the run when the fixture cannot be opened; otherwise an empty object would flow into the
// rows and fail them for reasons that have nothing to do with the plugin.
QJsonObject fixtureJob()
{
    QFile file(QStringLiteral(TALV_TEST_DATA_DIR "/job.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture job.json");
    QJsonObject job = QJsonDocument::fromJson(file.readAll()).object();
    // Named by its path in the test data, so that the job finds it from the processing folder.
    job.insert(QStringLiteral("template"), QString(QStringLiteral(TALV_TEST_DATA_DIR "/") + job.value("template").toString()));
    return job;
}

// Takes the first map by value, so the caller's copy stays as it was and can be reused by several
// rows. Where both maps hold a key, the value from the second one wins.
QVariantMap merged(QVariantMap map, const QVariantMap &more)
{
    map.insert(more);
    return map;
}

// The body is a QJsonValue rather than an object, so that rows can also send an array or a string.
// Method and path go in untouched, which lets rows send them in an odd case or form.
QByteArray request(const QString &method, const QString &path, const QJsonValue &body)
{
    const QJsonObject object { { "format", "TALV_REST_API_REQUEST" }, { "method", method }, { "path", path },
        { "requestId", "req-77" }, { "body", body } };
    return QJsonDocument(object).toJson();
}

using Workspace = talv::plugins::testing::AutomationWorkspace;

} // namespace

// Qt Test runs the private slots as tests, except that processJob_data() is called first to supply
// the rows for processJob(). That pairing rests on the name, so the two must be renamed together.
class RestApiAutomationTest : public QObject
{
    Q_OBJECT

private slots:
    void shell();
    void prepareWorkspace();
    void pendingJobs();
    void processJob_data();
    void processJob();
    void lifecycleFailures();
    void leavesTheOtherIntakesFiles();
};

void RestApiAutomationTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

void RestApiAutomationTest::prepareWorkspace()
{
    HostedAutomationPlugin rest(pluginId);
    QVERIFY(rest.automation);
    Workspace ws;

    // The result starts out with leftovers from an earlier use, so the empty metadata below shows
    // that a refused call resets what it was handed.
    AutomationResult result = staleAutomationResult();
    QVERIFY(!rest->prepareWorkspace(QString(), result));
    QCOMPARE(result.errors, QStringList { "REST API workspace path is required." });
    QVERIFY(result.metadata.isEmpty() && !result.success);

    const QString path = ws.folder("api");
    // The same result goes in again: the error from the refused call must be gone after this one
    // succeeds.
    QVERIFY(rest->prepareWorkspace(path, result));
    QVERIFY(result.success && result.errors.isEmpty());
    // Compares the whole map, so an extra key fails as surely as a missing one: four folder paths
    // from the base class and two endpoints from this plugin.
    QCOMPARE(result.metadata,
        (QVariantMap { { "incomingDir", QString(path + "/incoming") },
            { "processingDir", QString(path + "/processing") }, { "doneDir", QString(path + "/done") },
            { "errorDir", QString(path + "/error") }, { "submitEndpoint", "POST /automation/jobs" },
            { "previewEndpoint", "POST /automation/preview" } }));

    // A plain file holds the name that the "processing" folder needs. The error gives the folder's
    // bare name rather than its path, and the six entries from the successful call before must not
    // survive.
    ws.put("blocked", "processing", "a file in the way");
    QVERIFY(!rest->prepareWorkspace(ws.folder("blocked"), result));
    QCOMPARE(result.errors, QStringList { "Could not create REST API folder 'processing'." });
    QVERIFY(result.metadata.isEmpty());
}

void RestApiAutomationTest::pendingJobs()
{
    HostedAutomationPlugin rest(pluginId);
    QVERIFY(rest.automation);
    Workspace ws;
    // Listing is read-only: a workspace that does not exist gives an empty list and is not created
    // on the way.
    QVERIFY(rest->pendingJobs(ws.folder("shop")).isEmpty());
    QVERIFY(!QFileInfo::exists(ws.folder("shop")));

    // Three of these five should be listed. The upper-case suffix still matches, "orders.csv" fits
    // no pattern, and "old.json" lies in "done", where listing does not look. The webhook-style
    // name is no obstacle, since its content names no other format.
    ws.put("shop/incoming", "x.api.json", "{}");
    ws.put("shop/incoming", "order-7.API.JSON", "{}");
    ws.put("shop/incoming", "event.webhook.json", "{}");
    ws.put("shop/incoming", "orders.csv", "a,b");
    ws.put("shop/done", "old.json", "{}");

    const QList<AutomationJob> jobs = rest->pendingJobs(ws.folder("shop"));
    QCOMPARE(jobs.size(), 3); // x.api.json matches both patterns, and is listed once
    // Jobs come back sorted by file name, not in the order they were written. The id is the file
    // name without its last suffix, with the case kept: "order-7.API.JSON" becomes "order-7.API".
    QCOMPARE(jobs.at(0).jobId, QStringLiteral("event.webhook"));
    QCOMPARE(jobs.at(1).jobId, QStringLiteral("order-7.API"));
    QCOMPARE(jobs.at(2).jobId, QStringLiteral("x.api"));
    QCOMPARE(jobs.at(2).inputPath, ws.folder("shop/incoming/x.api.json"));
    QCOMPARE(jobs.at(2).folder, ws.folder("shop"));
    QCOMPARE(jobs.at(2).metadata, (QVariantMap { { "sourceFormat", "rest-api-request" } }));
}

// A row gives the file's bytes and the expected outcome. An empty error text means the job must be
// accepted; otherwise it is the single error expected. The metadata column is a subset check, so
// keys that must be missing are listed separately.
void RestApiAutomationTest::processJob_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariantMap>("metadata"); // entries the result must hold
    QTest::addColumn<QStringList>("absent"); // keys it must not hold

    const QJsonObject job = fixtureJob();
    QJsonObject noTemplate = job;
    noTemplate.remove("template");
    QJsonObject printJob = job;
    printJob.insert("format", "TALV_FILE_PRINT_JOB");
    // What an accepted job reports whatever its wrapping. The "jobId" does not come from the JSON:
    // it is derived from the name "order-7.api.json", under which processJob() stores the content,
    // so the two must change together.
    const QVariantMap accepted { { "automationJobId", "c41f9a77-3e2b-4d5a-8f60-1b2c3d4e5f60" },
        { "printer", "Epson ColorWorks C6000A" }, { "whiteMode", "spot" }, { "jobId", "order-7.api" } };

    // The file has no method, path or request id of its own. The plugin fills in the first two as
    // if the job had been posted to the submit endpoint, and leaves "requestId" out.
    QTest::newRow("direct job") << QJsonDocument(job).toJson() << QString()
                                << merged({ { "apiFormat", "direct" }, { "method", "POST" },
                                              { "path", "/automation/jobs" }, { "requestType", "submit" } },
                                       accepted)
                                << QStringList { "requestId", "parseError" };
    QTest::newRow("submission, method in lower case")
        << request("post", "/automation/jobs", job) << QString()
        << merged(
               { { "apiFormat", "TALV_REST_API_REQUEST" }, { "method", "POST" },
                   { "path", "/automation/jobs" }, { "requestId", "req-77" }, { "requestType", "submit" } },
               accepted)
        << QStringList();
    QTest::newRow("preview") << request("POST", "/automation/preview", job) << QString()
                             << QVariantMap { { "requestType", "preview" }, { "quantity", 3 } }
                             << QStringList();
    // The endpoint is refused before the body is looked at, so "format" and "jobId" are missing,
    // while method, path and request id remain to show what was asked.
    QTest::newRow("path with a trailing separator")
        << request("POST", "/automation/jobs/", job)
        << QString("Unsupported REST API endpoint 'POST /automation/jobs/'.")
        << QVariantMap { { "method", "POST" }, { "path", "/automation/jobs/" }, { "requestId", "req-77" } }
        << QStringList { "requestType", "format", "jobId" };
    // Sent as "post", reported as 'POST': the method is folded to upper case, and the path is not
    // folded to match.
    QTest::newRow("path in upper case") << request("post", "/AUTOMATION/JOBS", job)
                                        << QString("Unsupported REST API endpoint 'POST /AUTOMATION/JOBS'.")
                                        << QVariantMap() << QStringList();
    QTest::newRow("another method") << request("get", "/automation/jobs", job)
                                    << QString("Unsupported REST API endpoint 'GET /automation/jobs'.")
                                    << QVariantMap { { "method", "GET" } } << QStringList();
    // The array does contain a valid job, but it is not searched: a body that is no object counts
    // as no body.
    QTest::newRow("body an array") << request("POST", "/automation/jobs", QJsonArray { job })
                                   << QString("REST API request body is required.") << QVariantMap()
                                   << QStringList { "requestType" };
    QTest::newRow("body a string") << request("POST", "/automation/jobs", "job")
                                   << QString("REST API request body is required.") << QVariantMap()
                                   << QStringList();
    QTest::newRow("body empty") << request("POST", "/automation/jobs", QJsonObject())
                                << QString("REST API request body is required.") << QVariantMap()
                                << QStringList();
    // The body is not empty here, so the error can come from nothing but the format.
    QTest::newRow("an unknown format") << QByteArray(R"({"format": "TALV_FAX", "body": {"a": 1}})")
                                       << QString("Unsupported REST API request format 'TALV_FAX'.")
                                       << QVariantMap() << QStringList { "apiFormat" };
    QTest::newRow("no format") << QByteArray(R"({"body": {}})")
                               << QString("Unsupported REST API request format ''.") << QVariantMap()
                               << QStringList();
    // The envelope is accepted and the job inside is not, so "requestType" is already set when the
    // contract refuses. The "format" reported is the job's, not the envelope's.
    QTest::newRow("body refused by the contract")
        << request("POST", "/automation/jobs", noTemplate) << QString("automation job template is required.")
        << QVariantMap { { "format", "TALV_AUTOMATION_JOB" }, { "schemaVersion", "1.0" },
               { "requestId", "req-77" }, { "requestType", "submit" } }
        << QStringList { "automationJobId" };
    QTest::newRow("body of another kind")
        << request("POST", "/automation/jobs", printJob)
        << QString("REST API body must contain TALV_AUTOMATION_JOB, got 'TALV_FILE_PRINT_JOB'.")
        << QVariantMap { { "format", "TALV_FILE_PRINT_JOB" } } << QStringList();
    // Parsing fails before the plugin's own extraction runs, hence no "apiFormat".
    QTest::newRow("not JSON") << QByteArray("method=POST") << QString("REST API request JSON is invalid.")
                              << QVariantMap() << QStringList { "apiFormat" };
    // This parses without fault but is not an object, so the same error is reported with the "no
    // error" text as "parseError". That text is taken from Qt rather than spelled out, so the row
    // does not depend on its wording.
    QTest::newRow("JSON array") << QByteArray("[]") << QString("REST API request JSON is invalid.")
                                << QVariantMap { { "parseError", QJsonParseError().errorString() } }
                                << QStringList();
}

void RestApiAutomationTest::processJob()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(QVariantMap, metadata);
    QFETCH(QStringList, absent);

    HostedAutomationPlugin rest(pluginId);
    QVERIFY(rest.automation);
    Workspace ws;
    ws.put("incoming", "order-7.api.json", content);
    // value(0) gives a default-constructed job when nothing was listed, so a listing fault shows
    // up as a failed comparison rather than an out-of-range access.
    const AutomationJob job = rest->pendingJobs(ws.dir.path()).value(0);

    AutomationResult result = staleAutomationResult();
    const bool ok = rest->processJob(job, result);
    // A refused request is moved as well, to "error" instead of "done", so the file leaves
    // "incoming" in both cases.
    const QString endFolder = ok ? QStringLiteral("done") : QStringLiteral("error");

    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(result.success, ok);
    QCOMPARE(result.errors, ok ? QStringList() : QStringList { error });
    QVERIFY(result.warnings.isEmpty());
    // The path remains in the result as a record of where the file was claimed, although the file
    // has moved on and "processing" is checked to be empty below.
    QCOMPARE(result.processingPath, ws.folder("processing/order-7.api.json"));
    QCOMPARE(result.archivePath, ws.folder(endFolder + "/order-7.api.json"));
    QCOMPARE(ws.files(endFolder), QStringList { "order-7.api.json" });
    QVERIFY(ws.files("incoming").isEmpty() && ws.files("processing").isEmpty());
    QFile archived(result.archivePath);
    QVERIFY(archived.open(QIODevice::ReadOnly));
    QCOMPARE(archived.readAll(), content); // the envelope as it arrived

    for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
        QVERIFY2(result.metadata.value(it.key()) == it.value(), qPrintable(it.key()));
    for (const QString &key : absent)
        QVERIFY2(!result.metadata.contains(key), qPrintable(key));
    // Checks both directions: the key must be there for the two rows with unusable JSON and must
    // be missing for the others.
    QCOMPARE(
        result.metadata.contains("parseError"), error == QLatin1String("REST API request JSON is invalid."));
    QVERIFY(!result.metadata.contains("stale"));
    QCOMPARE(rest.logger.lines().size(), 1); // the task operations never log
}

void RestApiAutomationTest::lifecycleFailures()
{
    HostedAutomationPlugin rest(pluginId);
    QVERIFY(rest.automation);
    const QByteArray job = QJsonDocument(fixtureJob()).toJson();

    {
        // Guards, in their order; nothing moves.
        Workspace ws;
        const QString input = ws.put("incoming", "a.json", job);
        AutomationJob pending = rest->pendingJobs(ws.dir.path()).value(0);
        // One result serves the four calls in this block. Comparing with a one-entry list shows
        // that errors from the call before do not pile up.
        AutomationResult result;
        // Path and workspace are both cleared, yet the path error is the one expected, which pins
        // down that the path is checked first. The next case restores the path to reach the
        // workspace check.
        AutomationJob noPath = pending;
        noPath.inputPath.clear();
        noPath.folder.clear();
        QVERIFY(!rest->processJob(noPath, result));
        QCOMPARE(result.errors, QStringList { "REST API request input path is required." });
        AutomationJob noWorkspace = pending;
        noWorkspace.folder.clear();
        QVERIFY(!rest->processJob(noWorkspace, result));
        QCOMPARE(result.errors, QStringList { "REST API workspace path is required." });
        AutomationJob blocked = pending;
        // The workspace is placed beneath a regular file, ".../incoming/a.json/ws", where no
        // directory can be created. So the first folder, "incoming", already fails.
        blocked.folder = input + QStringLiteral("/ws");
        QVERIFY(!rest->processJob(blocked, result));
        QCOMPARE(result.errors, QStringList { "Could not create REST API folder 'incoming'." });
        QCOMPARE(ws.files("incoming"), QStringList { "a.json" });

        // The job was listed while the file existed and is processed after its removal, as when
        // something else takes the file in between. Nothing was claimed, so both paths stay empty.
        QVERIFY(QFile::remove(input));
        QVERIFY(!rest->processJob(pending, result));
        QCOMPARE(result.errors, QStringList { "REST API request input file does not exist." });
        QVERIFY(result.processingPath.isEmpty() && result.archivePath.isEmpty());
    }
    {
        // Claimed under a free name, filed under that name.
        Workspace ws;
        // The name is taken in "processing" but free in "done". The file still ends as
        // "done/a-1.json", because it keeps the name it was claimed under.
        ws.put("processing", "a.json", "stuck");
        ws.put("incoming", "a.json", job);
        AutomationResult result;
        QVERIFY(rest->processJob(rest->pendingJobs(ws.dir.path()).value(0), result));
        QCOMPARE(result.processingPath, ws.folder("processing/a-1.json"));
        QCOMPARE(result.archivePath, ws.folder("done/a-1.json"));
    }
    {
        // "done" out of a rename's reach: the file stays claimed in "processing", not lost.
        Workspace ws;
        QTemporaryDir other(QStringLiteral("/dev/shm/talv-rest-XXXXXX"));
        // The failure relies on a rename not crossing file systems, so both folders must be on
        // different devices. QSKIP leaves the whole function, which is why this block has to stay
        // last: blocks after it would be skipped too.
        if (!other.isValid() || QStorageInfo(other.path()).device() == QStorageInfo(ws.dir.path()).device())
            QSKIP("needs a second file system at /dev/shm");
        // The link must be in place before processing starts, so that "done" is found as an
        // existing folder and the fault appears at the final move.
        QVERIFY(QFile::link(other.path(), ws.folder("done")));
        ws.put("incoming", "a.json", job);
        AutomationResult result;
        QVERIFY(!rest->processJob(rest->pendingJobs(ws.dir.path()).value(0), result));
        QCOMPARE(result.errors,
            QStringList { QStringLiteral("Could not move '%1' to '%2'.")
                              .arg(ws.folder("processing/a.json"), ws.folder("done/a.json")) });
        QVERIFY(!result.success && result.archivePath.isEmpty());
        // The job itself is valid, but a file that could not be filed counts as failed, and the
        // accepted job's "jobId" is not reported.
        QVERIFY(!result.metadata.contains("jobId"));
        QCOMPARE(ws.files("processing"), QStringList { "a.json" });
        // A claimed file is not offered again by a later listing, so it cannot be processed twice
        // by accident.
        QVERIFY(rest->pendingJobs(ws.dir.path()).isEmpty());
    }
}

void RestApiAutomationTest::leavesTheOtherIntakesFiles()
{
    // The designer's default: one workspace, so one "incoming", for every intake.
    HostedAutomationPlugin rest(pluginId);
    QVERIFY(rest.automation);
    Workspace ws;
    const QJsonObject job = fixtureJob();
    const QByteArray event = QJsonDocument(QJsonObject { { "format", "TALV_WEBHOOK_EVENT" },
                                               { "eventType", "automation.job.created" }, { "payload", job } })
                                 .toJson();
    const QString eventPath = ws.put("incoming", "evt-1.webhook.json", event);
    // All five names in this folder end in ".json", so the patterns alone would list them all; the
    // choice between them has to come from the "format" inside.
    ws.put("incoming", "ticket.json", R"({"format": "TALV_PRODUCTION_TICKET"})");
    ws.put("incoming", "req-1.api.json", request("POST", "/automation/jobs", job));
    ws.put("incoming", "direct.json", QJsonDocument(job).toJson());
    ws.put("incoming", "broken.json", "{");

    QStringList listed;
    for (const AutomationJob &pending : rest->pendingJobs(ws.dir.path()))
        listed.append(pending.jobId);
    // Its own request, a job any intake takes, and a file nobody could read (so that it is
    // reported), not the webhook event or the hot folder's ticket.
    QCOMPARE(listed, (QStringList { "broken", "direct", "req-1.api" }));

    // Handed the event all the same, it refuses it and leaves it where it is.
    AutomationJob given;
    // Built by hand, because the listing above leaves the event out and so gives no job for it.
    given.jobId = QStringLiteral("evt-1.webhook");
    given.inputPath = eventPath;
    given.folder = ws.dir.path();
    AutomationResult result;
    QVERIFY(!rest->processJob(given, result));
    QCOMPARE(result.errors,
        QStringList { "'evt-1.webhook.json' holds a TALV_WEBHOOK_EVENT, which another automation intake takes in; "
                      "it was left where it is." });
    QVERIFY(result.processingPath.isEmpty() && result.archivePath.isEmpty());
    QCOMPARE(ws.files("incoming"),
        (QStringList { "broken.json", "direct.json", "evt-1.webhook.json", "req-1.api.json", "ticket.json" }));
    // Differs from the unknown format in the table, which is claimed and ends in "error": a format
    // known to belong to another intake is refused before the file is claimed, so that intake can
    // still find it.
    QVERIFY(ws.files("error").isEmpty());
    QFile kept(eventPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), event);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(RestApiAutomationTest)
#include "tst_rest_api_automation.moc"
