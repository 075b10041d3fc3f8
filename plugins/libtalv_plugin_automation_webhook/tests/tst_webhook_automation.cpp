/*
 * Runs the webhook plugin, loaded through a hosting helper, against temporary workspaces and
 * checks both the result it reports and the folder each file ends up in. Two helpers build the
 * input: a job read from the test data and an event wrapped around a payload. A data table feeds
 * accepted and refused contents through one test body, while the other tests cover preparing and
 * listing a workspace, calls with missing paths or files, and files meant for other intakes.
 */
#include "AutomationWorkspace.h"
#include "HostedProductionPlugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::staleAutomationResult;

namespace {

const char *const pluginId = "com.talv.plugins.automation.webhook";

QJsonObject fixtureJob()
{
    // The macro must expand to a string literal, since it is joined to the file name at compile
    // time.
    QFile file(QStringLiteral(TALV_TEST_DATA_DIR "/job.json"));
    // QVERIFY returns without a value and so cannot be used in a function that returns an object;
    // qFatal ends the whole run instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture job.json");
    QJsonObject job = QJsonDocument::fromJson(file.readAll()).object();
    // Named by its path in the test data, so that the job finds it from the processing folder.
    job.insert(QStringLiteral("template"), QString(QStringLiteral(TALV_TEST_DATA_DIR "/") + job.value("template").toString()));
    return job;
}

// The payload is a QJsonValue rather than an object so that a row can also pass null, which is
// written as "payload": null.
QByteArray webhookEvent(const QString &eventType, const QJsonValue &payload)
{
    const QJsonObject object { { "format", "TALV_WEBHOOK_EVENT" }, { "eventType", eventType },
        { "eventId", "evt-5521" }, { "payload", payload } };
    return QJsonDocument(object).toJson();
}

using Workspace = talv::plugins::testing::AutomationWorkspace;

} // namespace

// Qt Test runs the private slots as tests, except processJob_data, which supplies the rows that
// processJob is then called with one by one.
class WebhookAutomationTest : public QObject
{
    Q_OBJECT

private slots:
    void shell();
    void prepareAndList();
    void processJob_data();
    void processJob();
    void guards();
    void leavesTheOtherIntakesFiles();
};

void WebhookAutomationTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

void WebhookAutomationTest::prepareAndList()
{
    HostedAutomationPlugin webhook(pluginId);
    QVERIFY(webhook.automation);
    Workspace ws;

    // The result is not a fresh one: the exact comparisons below hold only if the call drops
    // whatever it held before.
    AutomationResult result = staleAutomationResult();
    QVERIFY(!webhook->prepareWorkspace(QString(), result));
    QCOMPARE(result.errors, QStringList { "Webhook workspace path is required." });
    QVERIFY(result.metadata.isEmpty());

    const QString path = ws.folder("hooks");
    QVERIFY(webhook->prepareWorkspace(path, result));
    // The whole map is compared, so an additional entry would fail here as well as a missing one.
    QCOMPARE(result.metadata,
        (QVariantMap { { "incomingDir", QString(path + "/incoming") },
            { "processingDir", QString(path + "/processing") }, { "doneDir", QString(path + "/done") },
            { "errorDir", QString(path + "/error") } }));
    // A plain file now has the name that the next path needs as a folder, so nothing can be
    // created beneath it, and the error names the first subfolder.
    ws.put(QString(), "blocked", "x");
    QVERIFY(!webhook->prepareWorkspace(ws.folder("blocked/ws"), result));
    QCOMPARE(result.errors, QStringList { "Could not create webhook folder 'incoming'." });

    // Written out of order to show that the listing sorts by name. "c.webhook" is left out because
    // it does not end in ".json", while a bare {} without any format is still listed.
    ws.put("hooks/incoming", "b.webhook.json", "{}");
    ws.put("hooks/incoming", "a.api.json", "{}");
    ws.put("hooks/incoming", "c.webhook", "{}");
    const QList<AutomationJob> jobs = webhook->pendingJobs(path);
    QCOMPARE(jobs.size(), 2);
    // Only the last suffix is cut from the file name: "a.api.json" becomes "a.api".
    QCOMPARE(jobs.at(0).jobId, QStringLiteral("a.api"));
    QCOMPARE(jobs.at(1).jobId, QStringLiteral("b.webhook"));
    QCOMPARE(jobs.at(1).metadata, (QVariantMap { { "sourceFormat", "webhook-json" } }));
}

void WebhookAutomationTest::processJob_data()
{
    QTest::addColumn<QByteArray>("content");
    // An empty error marks a row that must succeed; otherwise it is the one and only error
    // expected.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariantMap>("metadata"); // entries the result must hold
    QTest::addColumn<QStringList>("absent"); // keys it must not hold

    const QJsonObject job = fixtureJob();
    // Each variant is a copy that differs from the fixture in one member, so a refusal can only
    // come from that member.
    QJsonObject noQuantity = job;
    noQuantity.remove("quantity");
    QJsonObject upSort = job;
    upSort.insert("sort", QJsonArray { QJsonObject { { "field", "lot" }, { "direction", "up" } } });
    QJsonObject lowerCase = job;
    lowerCase.insert("format", "talv_automation_job");

    // "jobId" comes from the name processJob gives the file, evt.webhook.json, whereas
    // "automationJobId" comes from the job itself.
    QTest::newRow("direct job") << QJsonDocument(job).toJson() << QString()
                                << QVariantMap { { "webhookFormat", "direct" }, { "jobId", "evt.webhook" },
                                       { "automationJobId", "c41f9a77-3e2b-4d5a-8f60-1b2c3d4e5f60" } }
                                << QStringList { "eventId", "eventType" };
    QTest::newRow("event") << webhookEvent("automation.job.created", job) << QString()
                           << QVariantMap { { "webhookFormat", "TALV_WEBHOOK_EVENT" },
                                  { "eventId", "evt-5521" }, { "eventType", "automation.job.created" },
                                  { "template", TALV_TEST_DATA_DIR "/projects/honey-jar.talv" } }
                           << QStringList();
    // The payload is a good job, which does not help: the event type is checked before the payload
    // is looked at.
    QTest::newRow("another event type")
        << webhookEvent("automation.job.deleted", job)
        << QString("Unsupported webhook eventType 'automation.job.deleted'.") << QVariantMap()
        << QStringList { "webhookFormat", "eventId", "eventType" };
    QTest::newRow("event without payload")
        << webhookEvent("automation.job.created", QJsonValue()) << QString("Webhook payload is required.")
        << QVariantMap() << QStringList { "webhookFormat", "eventId" };
    // A format nobody claims is taken in and filed under "error", unlike the other intakes'
    // formats in leavesTheOtherIntakesFiles, which stay in "incoming".
    QTest::newRow("an unknown format") << QByteArray(R"({"format": "TALV_FAX", "payload": {"a": 1}})")
                                       << QString("Unsupported webhook format 'TALV_FAX'.") << QVariantMap()
                                       << QStringList { "webhookFormat" };
    // The renderer's verdict: its defaults, and its refusals.
    QTest::newRow("payload without quantity prints one copy")
        << webhookEvent("automation.job.created", noQuantity) << QString()
        << QVariantMap { { "quantity", 1 } } << QStringList();
    // The event was unwrapped before the contract check refused its job, so "eventId" stays in the
    // metadata, but the ids of an accepted job are missing.
    QTest::newRow("payload refused by the renderer")
        << webhookEvent("automation.job.created", upSort)
        << QString("automation job sort direction must be asc or desc.")
        << QVariantMap { { "eventId", "evt-5521" }, { "format", "TALV_AUTOMATION_JOB" } }
        << QStringList { "automationJobId", "jobId" };
    // The envelope is in order, so extraction passes; the contract check then refuses the inner
    // format because it compares case, and puts the value found in place of '%1'.
    QTest::newRow("payload of another kind")
        << webhookEvent("automation.job.created", lowerCase)
        << QString("Webhook payload must contain TALV_AUTOMATION_JOB, got 'talv_automation_job'.")
        << QVariantMap() << QStringList();
    // The text breaks off after the colon, so parsing fails and no format is ever examined.
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << QString("Webhook JSON is invalid.")
                              << QVariantMap() << QStringList();
}

void WebhookAutomationTest::processJob()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(QVariantMap, metadata);
    QFETCH(QStringList, absent);

    HostedAutomationPlugin webhook(pluginId);
    QVERIFY(webhook.automation);
    Workspace ws;
    ws.put("incoming", "evt.webhook.json", content);

    AutomationResult result = staleAutomationResult();
    // value(0) yields a default job when the list is empty, so a file that was not listed shows up
    // as a failed comparison below instead of an out-of-range access.
    const bool ok = webhook->processJob(webhook->pendingJobs(ws.dir.path()).value(0), result);
    // Chosen by the actual outcome; the next comparison checks that outcome against the row, so a
    // wrong verdict is reported before any wrong folder.
    const QString endFolder = ok ? QStringLiteral("done") : QStringLiteral("error");

    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(result.success, ok);
    QCOMPARE(result.errors, ok ? QStringList() : QStringList { error });
    // The result keeps the path the file had while it was being worked on, although the file has
    // moved on and "processing" is empty again.
    QCOMPARE(result.processingPath, ws.folder("processing/evt.webhook.json"));
    QCOMPARE(result.archivePath, ws.folder(endFolder + "/evt.webhook.json"));
    QCOMPARE(ws.files(endFolder), QStringList { "evt.webhook.json" });
    QVERIFY(ws.files("processing").isEmpty());
    // Only the row's own entries are compared, so others may be present; the key is the failure
    // message because one check serves them all.
    for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
        QVERIFY2(result.metadata.value(it.key()) == it.value(), qPrintable(it.key()));
    for (const QString &key : absent)
        QVERIFY2(!result.metadata.contains(key), qPrintable(key));
    // The parser's message must be there for broken JSON and for no other refusal.
    QCOMPARE(result.metadata.contains("parseError"), error == QLatin1String("Webhook JSON is invalid."));
}

void WebhookAutomationTest::guards()
{
    HostedAutomationPlugin webhook(pluginId);
    QVERIFY(webhook.automation);
    Workspace ws;
    const QString input = ws.put("incoming", "a.json", QJsonDocument(fixtureJob()).toJson());
    // Taken once while the file exists. The copies below each lose one field, and the untouched
    // original is used again after the file is gone.
    const AutomationJob pending = webhook->pendingJobs(ws.dir.path()).value(0);

    AutomationJob noPath = pending;
    noPath.inputPath.clear();
    // Shared by all the calls of this test: each comparison expects a single error, so the errors
    // of one call must not add up with those of the next.
    AutomationResult result;
    QVERIFY(!webhook->processJob(noPath, result));
    QCOMPARE(result.errors, QStringList { "Webhook job input path is required." });
    AutomationJob noWorkspace = pending;
    noWorkspace.folder.clear();
    QVERIFY(!webhook->processJob(noWorkspace, result));
    QCOMPARE(result.errors, QStringList { "Webhook workspace path is required." });
    // Both refusals came before the file was claimed, so it still lies in "incoming".
    QCOMPARE(ws.files("incoming"), QStringList { "a.json" });
    // Makes the listed job stale, as when a file disappears between listing and processing.
    QVERIFY(QFile::remove(input));
    QVERIFY(!webhook->processJob(pending, result));
    QCOMPARE(result.errors, QStringList { "Webhook input file does not exist." });

    // Processed without a prior preparation: the folders come on demand.
    Workspace fresh;
    fresh.put("incoming", "b.json", QJsonDocument(fixtureJob()).toJson());
    AutomationJob direct = webhook->pendingJobs(fresh.dir.path()).value(0);
    QVERIFY(webhook->processJob(direct, result));
    QCOMPARE(fresh.files("done"), QStringList { "b.json" });
    // The job succeeded, yet the "error" folder exists too: the folders are created together, not
    // when first needed.
    QVERIFY(QFileInfo(fresh.folder("error")).isDir());
}

void WebhookAutomationTest::leavesTheOtherIntakesFiles()
{
    // The designer's default: one workspace, so one "incoming", for every intake.
    HostedAutomationPlugin webhook(pluginId);
    QVERIFY(webhook.automation);
    Workspace ws;
    const QJsonObject job = fixtureJob();
    const QByteArray request = QJsonDocument(QJsonObject { { "format", "TALV_REST_API_REQUEST" }, { "method", "POST" },
                                                 { "path", "/automation/jobs" }, { "body", job } })
                                   .toJson();
    // The path is kept because this file will not be listed, and the job for it has to be put
    // together by hand below.
    const QString requestPath = ws.put("incoming", "req-1.api.json", request);
    ws.put("incoming", "reprint.json", R"({"format": "TALV_REPRINT_JOB"})");
    ws.put("incoming", "evt-1.webhook.json", webhookEvent("automation.job.created", job));

    QStringList listed;
    for (const AutomationJob &pending : webhook->pendingJobs(ws.dir.path()))
        listed.append(pending.jobId);
    // All three names match "*.json", so it is the format inside the file that keeps the other two
    // off the list.
    QCOMPARE(listed, QStringList { "evt-1.webhook" });
    AutomationResult taken;
    QVERIFY(webhook->processJob(webhook->pendingJobs(ws.dir.path()).value(0), taken));

    // Goes round the listing to show that processJob refuses a foreign file by itself, even when
    // handed one directly.
    AutomationJob given;
    given.jobId = QStringLiteral("req-1.api");
    given.inputPath = requestPath;
    given.folder = ws.dir.path();
    AutomationResult result;
    QVERIFY(!webhook->processJob(given, result));
    QCOMPARE(result.errors,
        QStringList { "'req-1.api.json' holds a TALV_REST_API_REQUEST, which another automation intake takes "
                      "in; it was left where it is." });
    // The refused request was neither claimed nor filed under "error", so the intake it belongs to
    // can still find it. Names are sorted: "rep" comes before "req".
    QCOMPARE(ws.files("incoming"), (QStringList { "reprint.json", "req-1.api.json" }));
    QCOMPARE(ws.files("done"), QStringList { "evt-1.webhook.json" });
    QVERIFY(ws.files("error").isEmpty());
}

// Runs with a QCoreApplication, so no display is needed. The .moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(WebhookAutomationTest)
#include "tst_webhook_automation.moc"
