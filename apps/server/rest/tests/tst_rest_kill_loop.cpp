// Nothing printed twice, nothing lost, however the server dies: jobs submitted over REST, then
// the server with all its workers started and killed outright (SIGKILL) at random moments,
// again and again, then left to finish. Stopped with SIGTERM instead, it finishes what it
// is doing first, and every job prints exactly once. Every job must have printed exactly once on the private
// CUPS queue, or be filed under print-spool/error as "unknown" for the operator (lp may have
// taken it just before the kill), and then it printed at most once. What printed is read back
// from the scheduler's kept documents with pdftotext.
#include "CupsTestServer.h"
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <thread>

using namespace talv::server::test;

namespace {

constexpr int kJobs = 20;
constexpr int kKills = 20;
// Enough labels that a render takes a good part of the time between two kills.
constexpr int kLabelsPerJob = 10;
const QString kQueue = QStringLiteral("TalvKill");

QString jobIdOf(int number)
{
    return QStringLiteral("K-%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Job files of a folder (hidden and temporary files are no jobs).
QStringList jobFiles(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return name.endsWith(QLatin1String(".tmp")); }),
                names.end());
    return names;
}

// The temporary files of a folder, hidden ones included.
QStringList temporaryFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
}

// A job attribute in the scheduler's stored attributes (IPP): after its two-byte name length
// and name come a two-byte value length and the value.
int ippInteger(const QByteArray &attributes, const QByteArray &name)
{
    const QByteArray key = QByteArray(1, '\0') + char(name.size()) + name;
    const qsizetype at = attributes.indexOf(key);
    if (at < 0 || at + key.size() + 6 > attributes.size())
        return -1;
    const qsizetype valueAt = at + key.size();
    if (((uchar(attributes.at(valueAt)) << 8) | uchar(attributes.at(valueAt + 1))) != 4)
        return -1;
    return qFromBigEndian<qint32>(attributes.constData() + valueAt + 2);
}

// IPP job states: only a completed job reached the printer.
constexpr int kJobCompleted = 9;

} // namespace

class TestRestKillLoop : public QObject
{
    Q_OBJECT

private slots:
    void killedServerNeverPrintsTwice_data();
    void killedServerNeverPrintsTwice();
    void killedIntakeLosesNothingAnswered();
};

void TestRestKillLoop::killedServerNeverPrintsTwice_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestRestKillLoop::killedServerNeverPrintsTwice()
{
    QFETCH(int, signalNumber);
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString cupsProblem = CupsTestServer::missingRequirement();
    if (!cupsProblem.isEmpty())
        QSKIP(qPrintable(cupsProblem));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed (package poppler-utils)");

    CupsTestServer cups;
    QString error;
    QVERIFY2(cups.start(&error) && cups.addFileQueue(kQueue, nullptr, &error), qPrintable(error));

    TestWorkspace workspace;
    {
        RestServerProcess intake;
        QVERIFY(intake.start(workspace.path()));
        for (int number = 1; number <= kJobs; ++number) {
            QJsonArray records;
            for (int label = 0; label < kLabelsPerJob; ++label)
                records.append(QJsonObject{{"orderNo", jobIdOf(number)}});
            const QJsonObject job{
                {"jobId", jobIdOf(number)},
                {"template", testDataPath(QStringLiteral("order-label.talv"))},
                {"printer", kQueue},
                {"outputRoute", "official-driver"},
                {"quantity", kLabelsPerJob},
                {"data", records},
            };
            QCOMPARE(intake.post("/automation/jobs", QJsonDocument(job).toJson()).status, 201);
        }
        QVERIFY(intake.stop());
    }

    // A render killed with its server cannot remove its temporary records: they go to a folder
    // of this test, not the machine's.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcessEnvironment environment = cups.environment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    const QStringList arguments{QStringLiteral("--workspace"), workspace.path(), QStringLiteral("--serve"),
                                QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--watch-hotfolders"),
                                QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool"),
                                QStringLiteral("--batch-executable"), batchProgram(), QStringLiteral("--poll-ms"),
                                QStringLiteral("50"), QStringLiteral("--render-ms"), QStringLiteral("50"),
                                QStringLiteral("--dispatch-ms"), QStringLiteral("50"), QStringLiteral("--min-age-ms"),
                                QStringLiteral("0")};
    // A seed from the environment replays a run.
    const quint32 seed = qEnvironmentVariableIsSet("TALV_KILL_LOOP_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TALV_KILL_LOOP_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("kill loop seed %u", seed);
    QRandomGenerator random(seed);
    for (int kill = 0; kill < kKills; ++kill) {
        ServerProcess server;
        QVERIFY(server.start(arguments, workspace.path(), environment));
        QThread::msleep(random.bounded(20, 401));
        server.stop(signalNumber);
    }

    // A last run finishes whatever is left, and stops cleanly once it is up.
    const auto readyLines = [&] {
        const QList<QJsonObject> lines = logLines(workspace.path());
        return std::count_if(lines.begin(), lines.end(), [](const QJsonObject &line) {
            return line.value(QStringLiteral("eventType")).toString() == QLatin1String("server.ready");
        });
    };
    const auto readyBefore = readyLines();
    ServerProcess server;
    QVERIFY(server.start(arguments, workspace.path(), environment));
    QVERIFY(ServerProcess::waitFor([&] { return readyLines() > readyBefore; }));
    const auto settled = [&] {
        return jobFiles(workspace.filePath("automation/incoming")).isEmpty()
               && jobFiles(workspace.filePath("automation/processing")).isEmpty()
               && jobFiles(workspace.filePath("print-spool/incoming"), QStringLiteral("*.job.json")).isEmpty()
               && jobFiles(workspace.filePath("print-spool/processing"), QStringLiteral("*.job.json")).isEmpty()
               // A sidecar on its way between two folders waits under a hidden name.
               && QDir(workspace.filePath("print-spool/processing"))
                      .entryList({QStringLiteral(".moving-*")}, QDir::Files | QDir::Hidden)
                      .isEmpty();
    };
    QVERIFY2(ServerProcess::waitFor(settled, 120000), server.readStandardError().constData());
    const int stopped = server.stop(SIGTERM);
    QVERIFY2(stopped == 0, server.readStandardError().constData());
    QVERIFY(ServerProcess::waitFor([&] { return cups.jobIds(kQueue, QStringLiteral("not-completed")).isEmpty(); },
                                   60000));

    // What came out of the printer, by the order number printed on each label.
    QMap<QString, int> printed;
    const QRegularExpression order(QStringLiteral("Order (K-\\d\\d)"));
    const QStringList cupsJobs = cups.jobIds(kQueue, QStringLiteral("completed"));
    int notPrinted = 0;
    for (const QString &cupsJob : cupsJobs) {
        // A job whose lp went with the killed server before it had sent the file was
        // canceled by the scheduler: nothing of it was printed.
        const int state = ippInteger(cups.jobControlData(cupsJob), "job-state");
        if (state != kJobCompleted) {
            ++notPrinted;
            continue;
        }
        QTemporaryFile document;
        QVERIFY(document.open());
        document.write(cups.jobDocument(cupsJob));
        document.close();
        const ProgramRun text = runProgram(pdftotext, {document.fileName(), QStringLiteral("-")}, QDir::tempPath());
        const QRegularExpressionMatch match = order.match(QString::fromUtf8(text.out));
        QVERIFY2(match.hasMatch(), qPrintable(cupsJob + QLatin1String(" printed no order: ") + QString::fromUtf8(text.err)));
        ++printed[match.captured(1)];
    }

    // Jobs filed for the operator because lp may or may not have taken them.
    QMap<QString, int> unknown;
    const QString spoolErrors = workspace.filePath("print-spool/error");
    for (const QString &name : jobFiles(spoolErrors, QStringLiteral("*.job.json"))) {
        const QJsonObject sidecar = readJson(spoolErrors + QLatin1Char('/') + name);
        // A kill leaves nothing else under error: no job cut in two by a move, none without
        // its payload.
        QCOMPARE(sidecar.value(QStringLiteral("dispatchStatus")).toString(), QStringLiteral("unknown"));
        QVERIFY2(QFileInfo(sidecar.value(QStringLiteral("payloadPath")).toString()).isFile(), qPrintable(name));
        ++unknown[sidecar.value(QStringLiteral("options")).toObject().value(QStringLiteral("automationJobId")).toString()];
    }
    qInfo("%lld CUPS jobs (%d of them not printed) for %d submitted jobs, %lld filed as unknown",
          qlonglong(cupsJobs.size()), notPrinted, kJobs, qlonglong(unknown.size()));

    for (int number = 1; number <= kJobs; ++number) {
        const QString id = jobIdOf(number);
        const int times = printed.value(id);
        QVERIFY2(times <= 1, qPrintable(QStringLiteral("%1 printed %2 times").arg(id).arg(times)));
        QVERIFY2(times == 1 || unknown.value(id) > 0, qPrintable(id + QLatin1String(" was lost")));
        QVERIFY2(unknown.value(id) <= 1, qPrintable(id + QLatin1String(" was filed as unknown twice")));
        if (signalNumber == SIGTERM)
            QVERIFY2(times == 1 && unknown.value(id) == 0, qPrintable(id + QLatin1String(" was cut off by SIGTERM")));
    }
    // One spooled copy of each job, wherever it went.
    QCOMPARE(jobFiles(workspace.filePath("print-spool/done"), QStringLiteral("*.job.json")).size()
                 + jobFiles(spoolErrors, QStringLiteral("*.job.json")).size(),
             kJobs);
    QCOMPARE(jobFiles(workspace.filePath("automation/done")).size(), kJobs);
    QCOMPARE(jobFiles(workspace.filePath("automation/error")), QStringList());
    QCOMPARE(logLines(workspace.path()).last().value(QStringLiteral("eventType")).toString(),
             QStringLiteral("server.stopped"));
    // What the killed runs had half written is gone once the last run is over.
    for (const QString &folder : {QStringLiteral("rendered"), QStringLiteral("automation/processing"),
                                  QStringLiteral("automation/done"), QStringLiteral("print-spool/incoming"),
                                  QStringLiteral("print-spool/processing"), QStringLiteral("print-spool/done")})
        QCOMPARE(temporaryFiles(workspace.filePath(folder)), QStringList());
}

void TestRestKillLoop::killedIntakeLosesNothingAnswered()
{
    TestWorkspace workspace;
    workspace.addJob(QStringLiteral("done"), QStringLiteral("source.json"),
                     {{"jobId", "SRC"}, {"template", "shop/label.talv"}, {"printer", "zebra-1"}});
    const quint32 seed = qEnvironmentVariableIsSet("TALV_KILL_LOOP_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TALV_KILL_LOOP_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("kill loop seed %u", seed);
    QRandomGenerator random(seed);
    QStringList answered;
    int requests = 0;
    for (int kill = 0; kill < 10; ++kill) {
        RestServerProcess server;
        QVERIFY(server.start(workspace.path()));
        // Killed outright at a random moment while submissions and duplicates go on.
        const pid_t pid = pid_t(server.processId());
        const int after = random.bounded(5, 200);
        std::thread killer([pid, after] {
            std::this_thread::sleep_for(std::chrono::milliseconds(after));
            ::kill(pid, SIGKILL);
        });
        QString wrong;
        for (;;) {
            const bool duplicate = ++requests % 3 == 0;
            const QJsonObject job{{"jobId", QStringLiteral("S-%1").arg(requests)},
                                  {"template", testDataPath(QStringLiteral("order-label.talv"))},
                                  {"printer", "zebra-1"},
                                  {"data", QJsonArray{QJsonObject{{"orderNo", requests}}}}};
            const HttpReply reply = duplicate ? server.post("/automation/jobs/duplicate?jobId=SRC")
                                              : server.post("/automation/jobs", QJsonDocument(job).toJson());
            if (!reply.answered)
                break;
            const QJsonObject stored = duplicate
                ? reply.json().value("duplicatedJobs").toArray().first().toObject()
                : reply.json().value("queuedJob").toObject();
            if (reply.status != (duplicate ? 200 : 201) || stored.value("path").toString().isEmpty()) {
                wrong = QString::fromUtf8(reply.raw);
                break;
            }
            answered.append(stored.value("path").toString());
        }
        killer.join();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Every job answered for is there, whole; and no job file of the intake is torn.
        for (const QString &path : answered)
            QVERIFY2(readJson(path).contains("jobId"), qPrintable(path + " answered, but missing or torn"));
        const QString incoming = workspace.filePath("automation/incoming");
        for (const QString &name : jobFiles(incoming))
            QVERIFY2(readJson(incoming + QLatin1Char('/') + name).contains("jobId"), qPrintable(name + " is torn"));
    }
    qInfo("%lld of %d requests answered before the kills", qlonglong(answered.size()), requests);
    // The next run, stopped cleanly, leaves no temporary of the killed ones.
    RestServerProcess last;
    QVERIFY(last.start(workspace.path()));
    QVERIFY(last.stop());
    QCOMPARE(temporaryFiles(workspace.filePath("automation/incoming")), QStringList());
}

QTEST_GUILESS_MAIN(TestRestKillLoop)
#include "tst_rest_kill_loop.moc"
