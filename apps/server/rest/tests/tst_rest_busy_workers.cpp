// The REST API answers while the workers work: a render that has not ended holds no query, no
// submission and no health check, and a route that runs a pass waits for the pass over the
// same jobs without holding the others. A job handed on goes to the next worker at once, not
// at that worker's next tick.
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtTest>

#include <thread>

using namespace talv::server::test;

namespace {

// A batch renderer that says it started, then renders only once the gate file exists (at most
// a minute), as the render worker's stand-in.
QString gatedBatch(const QString &folder)
{
    const QString program = QDir(folder).filePath(QStringLiteral("gated-batch"));
    writeScript(program, R"(touch "$0.started"
n=0
while [ ! -e "$0.gate" ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done
printf '%%PDF-1.4 stand-in\n' > "$4"
copy="$6/$(basename "$4" .pdf)-file-spool-x.pdf"
cp "$4" "$copy"
printf '{"format":"TALV_FILE_PRINT_JOB","sourcePath":"%s","payloadPath":"%s","payloadReady":true}' "$4" "$copy" > "$copy.job.json"
)");
    return program;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

class TestRestBusyWorkers : public QObject
{
    Q_OBJECT

private slots:
    void answersWhileARenderRuns();
    void submittedJobsGoThroughWithoutATick();
};

void TestRestBusyWorkers::answersWhileARenderRuns()
{
    TestWorkspace workspace;
    QTemporaryDir programs;
    const QString batch = gatedBatch(programs.path());
    workspace.addJob(QStringLiteral("processing"), QStringLiteral("slow.json"), {{"jobId", "slow"}});
    RestServerProcess server;
    QVERIFY(server.start(workspace.path(), {QStringLiteral("--render-processing"), QStringLiteral("--render-ms"),
                                            QStringLiteral("100"), QStringLiteral("--batch-executable"), batch}));
    QVERIFY2(waitFor([&] { return QFileInfo::exists(batch + QStringLiteral(".started")); }), server.standardError().constData());

    // The render is under way and stays so until the gate opens.
    QCOMPARE(server.get("/health").status, 200);
    const QJsonObject job{{"jobId", "meanwhile"}, {"template", kTestTemplate}, {"printer", "Label-Printer"}};
    QCOMPARE(server.post("/automation/jobs", QJsonDocument(job).toJson()).status, 201);
    const HttpReply listed = server.get("/automation/jobs?state=processing");
    QCOMPARE(listed.status, 200);
    QCOMPARE(listed.json().value("totalMatches").toInt(), 1);
    // A render asked for over REST waits for the one under way, and holds nothing else.
    HttpReply asked;
    std::thread render([&] { asked = exchange(server.port(), {request("POST", "/automation/jobs/render", server.port())}, 0, 60000); });
    QThread::msleep(300);
    QCOMPARE(server.get("/health").status, 200);
    QCOMPARE(server.get("/automation/jobs?jobId=meanwhile").json().value("totalMatches").toInt(), 1);
    QCOMPARE(workspace.files("automation/done"), QStringList());
    QVERIFY(!asked.answered);

    writeBytes(batch + QStringLiteral(".gate"), QByteArray());
    render.join();
    QCOMPARE(asked.status, 200);
    QVERIFY(waitFor([&] { return workspace.files("automation/done") == QStringList{"slow.json"}; }));
    QVERIFY(server.stop());
}

// The timers tick once an hour: after their first passes, only the hand-overs move the jobs on.
// Each job is claimed, rendered by the real batch renderer, claimed from the print spool and
// handed to lp once.
void TestRestBusyWorkers::submittedJobsGoThroughWithoutATick()
{
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTemporaryDir programs;
    const QString lp = QDir(programs.path()).filePath(QStringLiteral("lp"));
    writeScript(lp, "echo \"$@\" >> \"$0.calls\"\necho \"request id is Front-$$ (1 file(s))\"\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), programs.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));

    TestWorkspace workspace;
    RestServerProcess server;
    const QString hour = QStringLiteral("3600000");
    QVERIFY(server.start(workspace.path(),
                         {QStringLiteral("--batch-executable"), batchProgram(), QStringLiteral("--watch-hotfolders"),
                          QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool"),
                          QStringLiteral("--poll-ms"), hour, QStringLiteral("--render-ms"), hour,
                          QStringLiteral("--dispatch-ms"), hour, QStringLiteral("--min-age-ms"), QStringLiteral("0")},
                         environment));
    const QStringList ids{QStringLiteral("tick-1"), QStringLiteral("tick-2"), QStringLiteral("tick-3")};
    for (const QString &id : ids) {
        const QJsonObject job{
            {"jobId", id},
            {"template", testDataPath(QStringLiteral("order-label.talv"))},
            {"printer", "Front"},
            {"outputRoute", "official-driver"},
            {"data", QJsonArray{QJsonObject{{"orderNo", id}}}},
        };
        QCOMPARE(server.post("/automation/jobs", QJsonDocument(job).toJson()).status, 201);
    }
    const auto calls = [&] {
        return QString::fromUtf8(readBytes(lp + QStringLiteral(".calls"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    QVERIFY2(waitFor([&] { return workspace.holdsSettled("print-spool/done", 2 * int(ids.size())); }, 90000),
             qPrintable(QStringLiteral("lp calls: %1; events: %2")
                            .arg(calls().size())
                            .arg(logEvents(workspace.path()).join(QLatin1Char(',')))));
    QCOMPARE(workspace.files("automation/done"), (QStringList{"tick-1.json", "tick-2.json", "tick-3.json"}));
    for (const char *folder : {"automation/incoming", "automation/processing", "automation/error",
                               "print-spool/incoming", "print-spool/processing", "print-spool/error"})
        QCOMPARE(workspace.files(QString::fromLatin1(folder)), QStringList());
    // Once each, every job's own payload.
    const QStringList printed = calls();
    QVERIFY2(printed.size() == ids.size(), qPrintable(printed.join(QLatin1Char('\n'))));
    QStringList printedIds;
    for (const QString &name : workspace.files("print-spool/done")) {
        if (!name.endsWith(QLatin1String(".job.json")))
            continue;
        const QJsonObject sidecar = workspace.readJob("print-spool/done/" + name);
        const QString payload = QFileInfo(sidecar.value("payloadPath").toString()).fileName();
        QCOMPARE(printed.filter(QLatin1Char('/') + payload).size(), 1);
        printedIds.append(sidecar.value("options").toObject().value("automationJobId").toString());
    }
    printedIds.sort();
    QCOMPARE(printedIds, ids);
    QVERIFY(server.stop());
}

QTEST_GUILESS_MAIN(TestRestBusyWorkers)
#include "tst_rest_busy_workers.moc"
