// What the REST API answers for survives a power loss: the server runs with the sync recorder
// preloaded, and before the answer goes out, every job file it made or moved was synced, put in
// place by one rename or link, and its folder synced (the folder it left too), as was the state
// file that the answer reports (a submission's state is put in place whole, unsynced). And a job
// it accepts is stored as the server can read it back.
#include "RestTestSupport.h"
#include "ServerTestSupport.h"
#include "SyncRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <talv/plugins/DurableFile.h>

#include <unistd.h>

using namespace talv::server::test;
using namespace talv::testing;

class TestRestDurability : public QObject
{
    Q_OBJECT

private slots:
    void answeredWorkIsOnDisk_data();
    void answeredWorkIsOnDisk();
    void acceptedJobIsStoredReadable();
    void leftoversOfKilledRunsGoAtStart();
};

void TestRestDurability::answeredWorkIsOnDisk_data()
{
    QTest::addColumn<QString>("sourceState"); // where job "J" lies first; empty for none
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("arrayKey"); // the answer's jobs; empty: "queuedJob"
    QTest::addColumn<bool>("moved"); // the job left a folder

    const QByteArray job = QJsonDocument(QJsonObject{{"template", testDataPath(QStringLiteral("order-label.talv"))},
                                                     {"printer", "zebra-1"},
                                                     {"jobId", "N"}})
                               .toJson(QJsonDocument::Compact);
    QTest::newRow("submit") << QString() << QByteArray("/automation/jobs") << job << 201 << QString()
                            << false;
    QTest::newRow("duplicate") << "done" << QByteArray("/automation/jobs/duplicate?jobId=J") << QByteArray()
                               << 200 << "duplicatedJobs" << false;
    QTest::newRow("pause") << "incoming" << QByteArray("/automation/jobs/pause?jobId=J") << QByteArray()
                           << 200 << "pausedJobs" << true;
    QTest::newRow("resume") << "hold" << QByteArray("/automation/jobs/resume?jobId=J") << QByteArray() << 200
                            << "resumedJobs" << true;
    QTest::newRow("prioritize") << "incoming" << QByteArray("/automation/jobs/prioritize?jobId=J")
                                << QByteArray() << 200 << "prioritizedJobs" << true;
    QTest::newRow("delete") << "incoming" << QByteArray("/automation/jobs/delete?jobId=J") << QByteArray()
                            << 200 << "deletedJobs" << true;
    QTest::newRow("retry") << "error" << QByteArray("/automation/jobs/retry?jobId=J") << QByteArray() << 200
                           << "retriedJobs" << true;
    QTest::newRow("reprint") << "done" << QByteArray("/automation/jobs/reprint?jobId=J") << QByteArray()
                             << 200 << "reprintedJobs" << false;
    QTest::newRow("claim") << "incoming" << QByteArray("/automation/jobs/claim") << QByteArray() << 200
                           << "claimedJobs" << true;
    QTest::newRow("complete") << "processing" << QByteArray("/automation/jobs/complete") << QByteArray()
                              << 200 << "completedJobs" << true;
    QTest::newRow("fail") << "processing" << QByteArray("/automation/jobs/fail") << QByteArray() << 200
                          << "failedJobs" << true;
    QTest::newRow("cancel") << "incoming" << QByteArray("/automation/jobs/cancel?jobId=J") << QByteArray()
                            << 200 << "canceledJobs" << true;
}

void TestRestDurability::answeredWorkIsOnDisk()
{
    QFETCH(QString, sourceState);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, arrayKey);
    QFETCH(bool, moved);
    if (syncRecorderLibrary().isEmpty())
        QSKIP("the sync recorder was not built");

    TestWorkspace workspace;
    QString source;
    if (!sourceState.isEmpty()) {
        source = workspace.addJob(sourceState, "job.json",
            { { "jobId", "J" }, { "template", "shop/label.talv" }, { "printer", "zebra-1" } });
        // Written long ago: nothing waits for a writer to finish it.
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QTemporaryDir logs;
    const QString log = logs.filePath("sync.log");
    RestServerProcess server;
    QVERIFY(server.start(
        workspace.path(), {}, syncRecordingEnvironment(QProcessEnvironment::systemEnvironment(), log)));
    const HttpReply reply = server.post(target, body);
    QCOMPARE(reply.status, status);
    QVERIFY(server.stop());

    const QJsonObject answer = reply.json();
    const QJsonArray jobs
        = arrayKey.isEmpty() ? QJsonArray { answer.value("queuedJob") } : answer.value(arrayKey).toArray();
    QCOMPARE(jobs.size(), 1);
    const QString placed = jobs.first().toObject().value("path").toString();
    QVERIFY2(QFileInfo(placed).isFile(), qPrintable(placed));

    const QList<SyncEvent> events = readSyncLog(log);
    const qsizetype answered = findSyncEvent(events, "send", QStringLiteral("HTTP/1.1\\x20%1").arg(status));
    QVERIFY2(answered >= 0, qPrintable(syncLogText(events)));
    const QString problem = durablePlacementProblem(events, placed, answered);
    QVERIFY2(problem.isEmpty(), qPrintable(problem + QLatin1Char('\n') + syncLogText(events)));
    // The state file that the answer reports. A submission answers with its job alone: its
    // state is only put in place whole (by one rename), not waited for on the disk.
    const QString statePath = workspace.filePath("server-state.json");
    if (arrayKey.isEmpty()) {
        bool replaced = false;
        for (qsizetype i = 0; i < answered && !replaced; ++i)
            replaced = events.at(i).call == "rename" && QDir::cleanPath(events.at(i).text) == statePath;
        QVERIFY2(replaced, qPrintable(syncLogText(events)));
    } else {
        const QString stateProblem = durablePlacementProblem(events, statePath, answered);
        QVERIFY2(stateProblem.isEmpty(), qPrintable(stateProblem + QLatin1Char('\n') + syncLogText(events)));
    }
    if (moved) {
        // The name it left is gone for good too: else a power loss could show the job twice.
        const QByteArray folder = fileIdentity(QFileInfo(source).absolutePath());
        bool synced = false;
        for (qsizetype i = 0; i < answered && !synced; ++i)
            synced
                = events.at(i).call == "fsync" && events.at(i).kind == 'd' && events.at(i).identity == folder;
        QVERIFY2(
            synced, qPrintable(QFileInfo(source).absolutePath() + " not synced\n" + syncLogText(events)));
    }
}

void TestRestDurability::acceptedJobIsStoredReadable()
{
    // Just under the request limit, nested values that indenting would blow up many times over.
    QByteArray nested;
    const int depth = 12;
    for (int i = 0; i < depth; ++i)
        nested += '[';
    nested += '1';
    for (int i = 0; i < depth; ++i)
        nested += ']';
    QByteArray values;
    while (values.size() + nested.size() + 200 < 7800 * 1000)
        values += (values.isEmpty() ? QByteArray() : QByteArray(",")) + nested;
    const QByteArray body
        = R"({"template":")" + testDataPath(QStringLiteral("order-label.talv")).toUtf8()
          + R"(","printer":"zebra-1","jobId":"BIG","layers":[)" + values + "]}";
    QVERIFY(body.size() < 8 * 1024 * 1024);

    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path()));
    // Reading and checking a body this large takes seconds, and many more under the sanitizers.
    constexpr int kLargeBodyMs = 180000;
    const HttpReply reply
        = exchange(server.port(), {request("POST", "/automation/jobs", server.port(), body)}, 0, kLargeBodyMs);
    QCOMPARE(reply.status, 201);
    const QString path = reply.json().value("queuedJob").toObject().value("path").toString();
    // The server's own reader takes it back: the job can be claimed, listed and retried.
    QVERIFY2(QFileInfo(path).size() <= 64 * 1024 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
    const HttpReply detail
        = exchange(server.port(), {request("GET", "/automation/jobs/detail?jobId=BIG", server.port())}, 0, kLargeBodyMs);
    QCOMPARE(detail.status, 200);
    const QJsonArray payloads = detail.json().value("payloads").toArray();
    QCOMPARE(payloads.size(), 1);
    QCOMPARE(payloads.first().toObject().value("payload").toObject().value("layers").toArray().size(),
        QJsonDocument::fromJson(body).object().value("layers").toArray().size());
}

// A renderer killed with the server leaves its half-written temporary in rendered/, whatever
// becomes of its job; the next server removes such leftovers as it starts, and only them: a
// temporary that a living writer holds and files that merely end in ".tmp" stay.
void TestRestDurability::leftoversOfKilledRunsGoAtStart()
{
    TestWorkspace workspace;
    const QDir rendered(workspace.filePath("rendered"));
    QVERIFY(QDir().mkpath(rendered.path()));
    const auto plant = [&rendered](const char *name) {
        QFile file(rendered.filePath(QLatin1String(name)));
        return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4 cut off") > 0;
    };
    for (const char *name : { "job-a.pdf.0123456789.tmp", "job-b.pdf.abcdefghij.tmp", "job-c.pdf.tmp",
             "notes.tmp", "job-d.pdf" })
        QVERIFY(plant(name));
    QString held;
    int heldFd = -1;
    QVERIFY(talv::plugins::createTemporarySibling(rendered.filePath("job-e.pdf"), false, &held, &heldFd));
    // What a run of an earlier version, killed while it replaced its state file, left.
    const QString stateLeftover = workspace.filePath(".server-state.json.0123456789.tmp");
    QFile state(stateLeftover);
    QVERIFY(state.open(QIODevice::WriteOnly) && state.write("{\"format\":") > 0);
    state.close();

    RestServerProcess server;
    QVERIFY(server.start(workspace.path()));
    QVERIFY(server.stop());
    ::close(heldFd);
    QCOMPARE(rendered.entryList(QDir::Files | QDir::Hidden, QDir::Name),
        (QStringList { "job-c.pdf.tmp", "job-d.pdf", QFileInfo(held).fileName(), "notes.tmp" }));
    QVERIFY(!QFileInfo::exists(stateLeftover));
}

QTEST_GUILESS_MAIN(TestRestDurability)
#include "tst_rest_durability.moc"
