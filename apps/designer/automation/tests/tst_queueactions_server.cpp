// The queue actions of the Production Queue Audit against a running label server: the real
// talv-label-server with its render and dispatch workers, the real batch renderer behind a
// wrapper that makes each render last long enough to act on it, and a private CUPS scheduler
// that keeps every job. What printed is read back from the scheduler's documents.
#include "AutomationTestSupport.h"
#include "automation/LabelServerManager.h"
#include "automation/ProductionQueueAuditDialog.h"
#include "automation/QueueJobActions.h"

#include "process/JobCancel.h"

#include "CupsTestServer.h"
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <csignal>

using automationtest::child;
using automationtest::LoadedPlugins;
using automationtest::PromptRecorder;
namespace st = talv::server::test;

namespace {

const QString kQueue = QStringLiteral("TalvAudit");

// Where the dialog lists a job file, or -1.
int rowOf(QTableWidget *table, const QString &queue, const QString &fileName)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == queue && table->item(row, 3)->text() == fileName)
            return row;
    }
    return -1;
}

QStringList jobFiles(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    QStringList names = QDir(folder).entryList({ pattern }, QDir::Files);
    names.erase(std::remove_if(names.begin(), names.end(),
                    [](const QString &name) { return name.endsWith(QLatin1String(".tmp")); }),
        names.end());
    return names;
}

// A label server with every worker on a workspace, a scheduler with one file queue, and a batch
// renderer that waits `renderDelay` seconds after it has rendered and spooled.
struct ServerBench
{
    QTemporaryDir dir;
    QString ws = dir.filePath(QStringLiteral("ws"));
    st::CupsTestServer cups;
    QString problem;

    bool prepare(const QByteArray &renderDelay)
    {
        problem = st::missingBatchRenderer();
        if (problem.isEmpty())
            problem = st::CupsTestServer::missingRequirement();
        if (problem.isEmpty() && QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            problem = QStringLiteral("pdftotext is not installed (package poppler-utils)");
        if (!problem.isEmpty())
            return false;
        QString error;
        if (!cups.start(&error) || !cups.addFileQueue(kQueue, nullptr, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        QDir().mkpath(ws);
        // The render is done and spooled before the wait: an action in that window meets a job
        // whose labels already lie in the print spool.
        st::writeScript(wrapper(),
            "'" + QFile::encodeName(st::batchProgram()) + "' \"$@\"\nstatus=$?\nsleep " + renderDelay
                + "\nexit $status\n");
        return true;
    }

    QString wrapper() const { return dir.filePath(QStringLiteral("slow-batch")); }

    QStringList serverArguments(bool serve) const
    {
        QStringList arguments { QStringLiteral("--workspace"), ws, QStringLiteral("--watch-hotfolders"),
            QStringLiteral("--render-processing"), QStringLiteral("--dispatch-print-spool"),
            QStringLiteral("--batch-executable"), wrapper(), QStringLiteral("--poll-ms"), QStringLiteral("50"),
            QStringLiteral("--render-ms"), QStringLiteral("50"), QStringLiteral("--dispatch-ms"),
            QStringLiteral("50"), QStringLiteral("--min-age-ms"), QStringLiteral("0") };
        if (serve)
            arguments << QStringLiteral("--serve") << QStringLiteral("--port") << QStringLiteral("0");
        return arguments;
    }

    QString path(const QString &relative) const { return ws + QLatin1Char('/') + relative; }

    // A hot-folder job of one label printing "Order <orderNo>".
    void drop(const QString &fileName, const QString &jobId) const
    {
        st::writeAutomationJob(path(QStringLiteral("automation/incoming")), fileName,
            { { "jobId", jobId }, { "template", st::testDataPath(QStringLiteral("order-label.talv")) },
                { "printer", kQueue }, { "outputRoute", "official-driver" }, { "quantity", 1 },
                { "data", QJsonArray { QJsonObject { { "orderNo", jobId } } } } });
    }

    bool renderStarted(const QString &fileName) const
    {
        return QFileInfo::exists(path(QStringLiteral("automation/processing/.") + fileName + QStringLiteral(".render")));
    }

    // The render of the job has spooled its labels, and its job file is still in processing.
    bool spooledWhileRendering(const QString &fileName, const QString &jobId) const
    {
        if (!renderStarted(fileName))
            return false;
        const QString spool = path(QStringLiteral("print-spool/incoming"));
        for (const QString &name : jobFiles(spool, QStringLiteral("*.job.json"))) {
            const QJsonObject sidecar = st::readJson(spool + QLatin1Char('/') + name);
            if (sidecar.value(QStringLiteral("options")).toObject().value(QStringLiteral("automationJobId")).toString() == jobId)
                return true;
        }
        return false;
    }

    bool settled() const
    {
        return jobFiles(path(QStringLiteral("automation/incoming"))).isEmpty()
            && jobFiles(path(QStringLiteral("automation/processing"))).isEmpty()
            && jobFiles(path(QStringLiteral("print-spool/incoming")), QStringLiteral("*.job.json")).isEmpty()
            && jobFiles(path(QStringLiteral("print-spool/processing")), QStringLiteral("*.job.json")).isEmpty()
            && movingSidecars().isEmpty() && cups.jobIds(kQueue, QStringLiteral("not-completed")).isEmpty();
    }

    // Sidecars on their way between two folders wait under a hidden name: not settled yet.
    QStringList movingSidecars() const
    {
        QStringList moving;
        for (const char *folder : { "print-spool/incoming", "print-spool/processing" })
            moving += QDir(path(QLatin1String(folder)))
                          .entryList({ QStringLiteral(".moving-*.job.json") }, QDir::Files | QDir::Hidden);
        return moving;
    }

    // How often each order number came out of the printer.
    QMap<QString, int> printed() const
    {
        QMap<QString, int> orders;
        const QRegularExpression order(QStringLiteral("Order (\\S+)"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        for (const QString &cupsJob : cups.jobIds(kQueue, QStringLiteral("completed"))) {
            QTemporaryFile document;
            if (!document.open())
                continue;
            document.write(cups.jobDocument(cupsJob));
            document.close();
            const st::ProgramRun text
                = st::runProgram(pdftotext, { document.fileName(), QStringLiteral("-") }, QDir::tempPath());
            const QRegularExpressionMatch match = order.match(QString::fromUtf8(text.out));
            ++orders[match.hasMatch() ? match.captured(1) : QStringLiteral("<unreadable %1>").arg(cupsJob)];
        }
        return orders;
    }
};

} // namespace

class TestQueueActionsServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelOrRetryDuringARender();
    void retryOfAPrintedJobAsks();
    void stressWithTwoServersAndRandomActions();
    void stressCancelsBetweenRenderAndDispatch();

private:
    PromptRecorder m_prompts;
};

void TestQueueActionsServer::init()
{
    m_prompts = PromptRecorder();
    m_prompts.install();
}

void TestQueueActionsServer::cleanup()
{
    quorvel::resetAutomationPrompts();
}

// Cancel on a job being rendered: it never prints, so nothing is asked (the render's output is
// dropped, and what it had spooled goes with the job). Retry at that moment: it prints once,
// from a fresh render, not twice.
void TestQueueActionsServer::cancelOrRetryDuringARender()
{
    ServerBench bench;
    if (!bench.prepare("2"))
        QSKIP(qPrintable(bench.problem.isEmpty() ? QStringLiteral("no private scheduler") : bench.problem));
    LoadedPlugins plugins({ QStringLiteral("production_queue") });
    auto *plugin = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
        plugins.plugin(QStringLiteral("com.talv.plugins.production.queue")));
    QVERIFY(plugin);

    st::ServerProcess server;
    QVERIFY(server.start(bench.serverArguments(false), bench.dir.path(), bench.cups.environment()));
    bench.drop(QStringLiteral("a.json"), QStringLiteral("cancel-me"));
    bench.drop(QStringLiteral("b.json"), QStringLiteral("retry-me"));
    quorvel::ProductionQueueAuditDialog dialog(plugin, bench.ws);

    // The render of a.json has spooled: Cancel takes the job and its spooled copy to error.
    QVERIFY2(st::ServerProcess::waitFor(
                 [&] { return bench.spooledWhileRendering(QStringLiteral("a.json"), QStringLiteral("cancel-me")); },
                 90000),
        server.readStandardError().constData());
    dialog.refreshQueueAudit();
    QTableWidget *table = dialog.jobTable();
    table->setCurrentCell(rowOf(table, QStringLiteral("automation.processing"), QStringLiteral("a.json")), 0);
    m_prompts.textAnswers = { QStringLiteral("wrong stock") };
    child<QPushButton>(&dialog, "cancelButton")->click();
    QCOMPARE(m_prompts.questions.size(), 0);
    QVERIFY2(m_prompts.messages.isEmpty(), qPrintable(m_prompts.lastText()));
    QVERIFY(QFileInfo::exists(bench.path(QStringLiteral("automation/error/a.json"))));

    // The render of b.json has spooled: Retry asks, and with Yes the job goes back to incoming.
    QVERIFY2(st::ServerProcess::waitFor(
                 [&] { return bench.spooledWhileRendering(QStringLiteral("b.json"), QStringLiteral("retry-me")); },
                 90000),
        qPrintable(QString::fromLocal8Bit(server.readStandardError()) + QLatin1Char('\n')
            + st::fileNames(bench.path(QStringLiteral("automation/processing"))).join(' ') + QLatin1Char('|')
            + st::fileNames(bench.path(QStringLiteral("automation/error"))).join(' ')));
    dialog.refreshQueueAudit();
    table->setCurrentCell(rowOf(table, QStringLiteral("automation.processing"), QStringLiteral("b.json")), 0);
    m_prompts.confirmAnswers = { true };
    child<QPushButton>(&dialog, "retryButton")->click();
    QCOMPARE(m_prompts.questions.size(), 1);
    QCOMPARE(m_prompts.questions.at(0).first, QStringLiteral("Retry"));
    QVERIFY2(m_prompts.questions.at(0).second.contains(QStringLiteral("may already have printed (its render started at ")),
        qPrintable(m_prompts.questions.at(0).second));
    QVERIFY2(m_prompts.messages.isEmpty(), qPrintable(m_prompts.lastText()));

    QVERIFY2(st::ServerProcess::waitFor([&] { return bench.settled(); }, 120000), server.readStandardError().constData());
    QCOMPARE(server.stop(SIGTERM), 0);
    const QMap<QString, int> printed = bench.printed();
    QCOMPARE(printed, (QMap<QString, int> { { QStringLiteral("retry-me"), 1 } }));
    QCOMPARE(jobFiles(bench.path(QStringLiteral("automation/done"))), QStringList { "b.json" });
    QCOMPARE(jobFiles(bench.path(QStringLiteral("automation/error"))), QStringList { "a.json" });
    QCOMPARE(jobFiles(bench.path(QStringLiteral("print-spool/done")), QStringLiteral("*.job.json")).size(), 1);
    // The copy that a.json's render had spooled is filed with it, as cancelled.
    const QStringList cancelledCopies = jobFiles(bench.path(QStringLiteral("print-spool/error")), QStringLiteral("*.job.json"));
    QCOMPARE(cancelledCopies.size(), 1);
    QCOMPARE(st::readJson(bench.path(QStringLiteral("print-spool/error/")) + cancelledCopies.first())
                 .value(QStringLiteral("options")).toObject().value(QStringLiteral("automationJobId")).toString(),
        QStringLiteral("cancel-me"));
    // Nothing of the dropped renders is left behind.
    QCOMPARE(QDir(bench.path(QStringLiteral("rendered"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Retry on an automation job that is done asks first, as for a sidecar that may have printed;
// No sends nothing.
void TestQueueActionsServer::retryOfAPrintedJobAsks()
{
    ServerBench bench;
    if (!bench.prepare("0"))
        QSKIP(qPrintable(bench.problem.isEmpty() ? QStringLiteral("no private scheduler") : bench.problem));
    LoadedPlugins plugins({ QStringLiteral("production_queue") });
    auto *plugin = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
        plugins.plugin(QStringLiteral("com.talv.plugins.production.queue")));
    QVERIFY(plugin);

    st::ServerProcess server;
    QVERIFY(server.start(bench.serverArguments(false), bench.dir.path(), bench.cups.environment()));
    bench.drop(QStringLiteral("order-88.json"), QStringLiteral("order-88"));
    // Until the scheduler lists the print as completed too: a busy one may answer lpstat with
    // nothing for a moment, which looks settled.
    QVERIFY2(st::ServerProcess::waitFor([&] {
        return bench.settled() && QFileInfo::exists(bench.path(QStringLiteral("automation/done/order-88.json")))
            && !bench.printed().isEmpty();
    }, 60000),
        server.readStandardError().constData());
    QCOMPARE(bench.printed(), (QMap<QString, int> { { QStringLiteral("order-88"), 1 } }));

    quorvel::ProductionQueueAuditDialog dialog(plugin, bench.ws);
    dialog.refreshQueueAudit();
    QTableWidget *table = dialog.jobTable();
    table->setCurrentCell(rowOf(table, QStringLiteral("automation.done"), QStringLiteral("order-88.json")), 0);
    child<QPushButton>(&dialog, "retryButton")->click();
    QCOMPARE(m_prompts.questions.size(), 1);
    QCOMPARE(m_prompts.questions.at(0).first, QStringLiteral("Retry"));
    QCOMPARE(m_prompts.questions.at(0).second,
        QStringLiteral("The job order-88.json may already have printed (it is filed as done).\nRetrying it may "
                       "print it a second time; Reprint prints it again on purpose.\n\nRetry it anyway?"));
    QThread::msleep(1500);
    QVERIFY(QFileInfo::exists(bench.path(QStringLiteral("automation/done/order-88.json"))));
    QVERIFY(bench.settled());
    QCOMPARE(server.stop(SIGTERM), 0);
    QCOMPARE(bench.printed(), (QMap<QString, int> { { QStringLiteral("order-88"), 1 } }));
}

// Two servers on one workspace (the designer's, and a service started after it, which must
// refuse), 50 jobs, and the operator's Cancel and Retry at random while they render: every job
// not cancelled prints exactly once, no cancelled job prints, and each job's end and its reason
// can be asked for by the id it was submitted under.
void TestQueueActionsServer::stressWithTwoServersAndRandomActions()
{
    ServerBench bench;
    if (!bench.prepare("0.3"))
        QSKIP(qPrintable(bench.problem.isEmpty() ? QStringLiteral("no private scheduler") : bench.problem));
    LoadedPlugins plugins({ QStringLiteral("production_queue") });
    auto *plugin = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
        plugins.plugin(QStringLiteral("com.talv.plugins.production.queue")));
    QVERIFY(plugin);

    // The designer's server, as the automation dialog starts it, printing on the private scheduler.
    automationtest::ScopedEnvironment cupsServer("CUPS_SERVER", QFile::encodeName(bench.cups.socketPath()));
    QTemporaryDir programFolder;
    QVERIFY(QFile::link(st::serverProgram(), programFolder.filePath(QStringLiteral("talv-label-server"))));
    quorvel::LabelServerManager designerServer;
    designerServer.setSearchFolderForTests(programFolder.path());
    QStringList extra = bench.serverArguments(false).mid(2);
    extra.removeAll(QStringLiteral("--watch-hotfolders"));
    extra.removeAll(QStringLiteral("--render-processing"));
    extra.removeAll(QStringLiteral("--dispatch-print-spool"));
    designerServer.setExtraArguments(extra + QStringList { QStringLiteral("--port"), QStringLiteral("0") });
    QVERIFY(designerServer.start(bench.ws));
    QVERIFY(st::ServerProcess::waitFor([&] {
        return st::readJson(bench.path(QStringLiteral("server-state.json"))).value(QStringLiteral("mode")).toString()
            == QLatin1String("rest");
    }));
    const quint16 port = quint16(st::readJson(bench.path(QStringLiteral("server-state.json"))).value(QStringLiteral("port")).toInt());
    QVERIFY(port > 0);

    // The service on the same workspace refuses to start and names the designer's server.
    st::ServerProcess service;
    QVERIFY(service.start(bench.serverArguments(false), bench.dir.path(), bench.cups.environment()));
    QCOMPARE(service.waitForExit(), 255);
    QVERIFY(service.readStandardError().contains(
        QStringLiteral("pid %1 on host").arg(designerServer.process()->processId()).toLocal8Bit()));

    constexpr int kJobs = 50;
    const auto idOf = [](int number) { return QStringLiteral("S-%1").arg(number, 2, 10, QLatin1Char('0')); };
    for (int number = 1; number <= kJobs; ++number)
        bench.drop(idOf(number) + QStringLiteral(".json"), idOf(number));

    const quint32 seed = qEnvironmentVariableIsSet("TALV_QUEUE_STRESS_SEED")
        ? quint32(qEnvironmentVariableIntValue("TALV_QUEUE_STRESS_SEED"))
        : QRandomGenerator::global()->generate();
    qInfo("queue stress seed %u", seed);
    QRandomGenerator random(seed);
    quorvel::ProductionQueueAuditDialog dialog(plugin, bench.ws);
    QTableWidget *table = dialog.jobTable();
    QSet<QString> cancelled;
    int retried = 0;
    QElapsedTimer clock;
    clock.start();
    // At most 30 actions in at most 90 s, on jobs that the server is rendering or about to.
    for (int action = 0; action < 30 && clock.elapsed() < 90000 && !bench.settled(); ++action) {
        QTest::qWait(int(random.bounded(100, 400)));
        dialog.refreshQueueAudit();
        QList<int> rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == QLatin1String("automation.processing"))
                rows.append(row);
        }
        if (rows.isEmpty())
            continue;
        const int row = rows.at(int(random.bounded(rows.size())));
        const QString fileName = table->item(row, 3)->text();
        const QString jobId = QFileInfo(fileName).completeBaseName();
        const bool cancel = random.bounded(2) == 0;
        table->setCurrentCell(row, 0);
        m_prompts.messages.clear();
        m_prompts.confirmAnswers = { true };
        m_prompts.textAnswers = { QStringLiteral("operator stop %1").arg(jobId) };
        child<QPushButton>(&dialog, cancel ? "cancelButton" : "retryButton")->click();
        // Too late (the server filed it first) is a refusal, and then nothing was done.
        if (!m_prompts.messages.isEmpty())
            continue;
        if (cancel)
            cancelled.insert(jobId);
        else
            ++retried;
    }
    QVERIFY2(st::ServerProcess::waitFor([&] { return bench.settled(); }, 180000),
        qPrintable(QString::fromLocal8Bit(designerServer.process()->readAll())));
    qInfo("%lld cancelled, %d retried", qlonglong(cancelled.size()), retried);
    // The folders can look settled while the last print is still on its way to the scheduler, and
    // a busy scheduler may leave a job out of a listing for a moment: the prints are awaited until
    // as many came out as are due (a lost job still fails below, and so does a second print).
    const qsizetype due = kJobs - cancelled.size();
    st::ServerProcess::waitFor(
        [&] { return bench.settled() && bench.cups.jobIds(kQueue, QStringLiteral("completed")).size() >= due; },
        60000);

    const QMap<QString, int> printed = bench.printed();
    for (int number = 1; number <= kJobs; ++number) {
        const QString id = idOf(number);
        const int times = printed.value(id);
        // Asked by its id: where it ended, and for a cancelled one why.
        const st::HttpReply reply = st::exchange(port, { st::request("GET", "/automation/jobs?jobId=" + id.toUtf8(), port) });
        const QJsonArray jobs = reply.json().value(QStringLiteral("matchingJobs")).toArray();
        QStringList ends;
        QString why;
        for (const QJsonValue &value : jobs) {
            const QJsonObject job = value.toObject();
            ends.append(job.value(QStringLiteral("queue")).toString() + QLatin1Char('.') + job.value(QStringLiteral("state")).toString());
            why += QString::fromUtf8(QJsonDocument(job).toJson(QJsonDocument::Compact));
        }
        ends.sort();
        if (cancelled.contains(id))
            QVERIFY2(times == 0, qPrintable(QStringLiteral("cancelled %1 printed %2 times (%3)").arg(id).arg(times).arg(ends.join(' '))));
        else
            QVERIFY2(times == 1, qPrintable(QStringLiteral("%1 printed %2 times (%3)").arg(id).arg(times).arg(why)));
        // A cancelled job's copy that its render had spooled is filed with it, as cancelled.
        const QStringList expected = !cancelled.contains(id) ? QStringList { "automation.done", "printSpool.done" }
            : ends.size() == 2                               ? QStringList { "automation.error", "printSpool.error" }
                                                             : QStringList { "automation.error" };
        QVERIFY2(ends == expected, qPrintable(id + QLatin1String(": ") + ends.join(' ')));
        if (cancelled.contains(id)) {
            const QByteArray logs
                = st::exchange(port, { st::request("GET", "/automation/logs?limit=0&jobId=" + id.toUtf8(), port) }).body;
            QVERIFY2(logs.contains(QByteArray("operator stop " + id.toUtf8())), logs.constData());
        }
    }
    QVERIFY(QSet<QString>(printed.keyBegin(), printed.keyEnd()).size() == kJobs - cancelled.size());
    designerServer.stop();
}

// A running server whose dispatch comes a while after each render, and cancels at random moments
// in between: from the designer's queue audit and by REST, on the job's record or on its spooled
// copy. Every job that was not cancelled prints once at the private scheduler, none that was
// cancelled prints, and every job's state as the server reports it is what its files say. The
// verdict is the same whatever the timing: a cancel that comes too late says so and counts as
// none.
void TestQueueActionsServer::stressCancelsBetweenRenderAndDispatch()
{
    ServerBench bench;
    if (!bench.prepare("0"))
        QSKIP(qPrintable(bench.problem.isEmpty() ? QStringLiteral("no private scheduler") : bench.problem));
    LoadedPlugins plugins({ QStringLiteral("production_queue") });
    auto *plugin = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
        plugins.plugin(QStringLiteral("com.talv.plugins.production.queue")));
    QVERIFY(plugin);

    QStringList arguments = bench.serverArguments(true);
    arguments[arguments.indexOf(QStringLiteral("--dispatch-ms")) + 1] = QStringLiteral("2500");
    st::ServerProcess server;
    QVERIFY(server.start(arguments, bench.dir.path(), bench.cups.environment()));
    QVERIFY(st::ServerProcess::waitFor([&] {
        return st::readJson(bench.path(QStringLiteral("server-state.json"))).value(QStringLiteral("mode")).toString()
            == QLatin1String("rest");
    }));
    const quint16 port = quint16(st::readJson(bench.path(QStringLiteral("server-state.json"))).value(QStringLiteral("port")).toInt());

    constexpr int kJobs = 16;
    const auto idOf = [](int number) { return QStringLiteral("X-%1").arg(number, 2, 10, QLatin1Char('0')); };
    for (int number = 1; number <= kJobs; ++number)
        bench.drop(idOf(number) + QStringLiteral(".json"), idOf(number));

    const quint32 seed = qEnvironmentVariableIsSet("TALV_CANCEL_STRESS_SEED")
        ? quint32(qEnvironmentVariableIntValue("TALV_CANCEL_STRESS_SEED"))
        : QRandomGenerator::global()->generate();
    qInfo("cancel stress seed %u", seed);
    QRandomGenerator random(seed);
    quorvel::ProductionQueueAuditDialog dialog(plugin, bench.ws);
    QTableWidget *table = dialog.jobTable();
    // The jobs rendered and spooled whose copy has not been sent: the window this test aims at.
    const auto waitingForDispatch = [&bench] {
        QStringList ids;
        for (const char *state : { "incoming", "processing" }) {
            const QString folder = bench.path(QStringLiteral("print-spool/") + QLatin1String(state));
            for (const QString &name : jobFiles(folder, QStringLiteral("*.job.json")))
                ids.append(st::readJson(folder + QLatin1Char('/') + name)
                               .value(QStringLiteral("options")).toObject().value(QStringLiteral("automationJobId")).toString());
        }
        return ids;
    };
    QSet<QString> cancelled;
    QSet<QString> tried;
    int designerCancels = 0;
    int restCancels = 0;
    QElapsedTimer clock;
    clock.start();
    while (tried.size() < kJobs * 2 / 3 && clock.elapsed() < 30000 && !bench.settled()) {
        QTest::qWait(int(random.bounded(20, 200)));
        QStringList ids = waitingForDispatch();
        ids.erase(std::remove_if(ids.begin(), ids.end(), [&tried](const QString &id) { return tried.contains(id); }), ids.end());
        if (ids.isEmpty())
            continue;
        const QString jobId = ids.at(int(random.bounded(ids.size())));
        tried.insert(jobId);
        if (random.bounded(2) == 0) {
            // The designer's Cancel, on the job's record or on its spooled copy.
            dialog.refreshQueueAudit();
            const bool onCopy = random.bounded(2) == 0;
            int row = -1;
            for (int r = 0; r < table->rowCount() && row < 0; ++r) {
                const QString path = table->item(r, 0)->data(quorvel::ProductionQueueAuditDialog::JobPathRole).toString();
                const QJsonObject content = st::readJson(path);
                const bool copy = table->item(r, 0)->text().startsWith(QLatin1String("print-spool."));
                const QString id = copy ? content.value(QStringLiteral("options")).toObject().value(QStringLiteral("automationJobId")).toString()
                                        : content.value(QStringLiteral("jobId")).toString();
                if (id == jobId && copy == onCopy && !table->item(r, 0)->text().endsWith(QLatin1String(".error")))
                    row = r;
            }
            if (row < 0)
                continue;
            table->setCurrentCell(row, 0);
            m_prompts.messages.clear();
            m_prompts.confirmAnswers = { true };
            m_prompts.textAnswers = { QStringLiteral("stress %1").arg(jobId) };
            child<QPushButton>(&dialog, "cancelButton")->click();
            ++designerCancels;
            // A refusal (already sent) or a failure is no cancel.
            if (m_prompts.messages.isEmpty())
                cancelled.insert(jobId);
            else
                qInfo("designer cancel of %s: %s", qPrintable(jobId), qPrintable(m_prompts.lastText()));
        } else {
            const st::HttpReply reply = st::exchange(port, { st::request("POST", "/automation/jobs/cancel?jobId=" + jobId.toUtf8(), port) });
            const QJsonObject state = reply.json();
            ++restCancels;
            if (!state.value(QStringLiteral("canceledJobs")).toArray().isEmpty() && !state.contains(QStringLiteral("heldJobs")))
                cancelled.insert(jobId);
            else
                qInfo("REST cancel of %s: %s", qPrintable(jobId), reply.body.left(400).constData());
        }
    }
    QVERIFY2(st::ServerProcess::waitFor([&] { return bench.settled(); }, 60000), server.readStandardError().constData());
    qInfo("%d designer and %d REST cancels, %lld took", designerCancels, restCancels, qlonglong(cancelled.size()));
    QVERIFY(designerCancels + restCancels > 0);

    const QMap<QString, int> printed = bench.printed();
    for (int number = 1; number <= kJobs; ++number) {
        const QString id = idOf(number);
        const int times = printed.value(id);
        // The state the server reports is where the job's files are.
        const st::HttpReply reply = st::exchange(port, { st::request("GET", "/automation/jobs?jobId=" + id.toUtf8(), port) });
        QStringList shown;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("matchingJobs")).toArray())
            shown.append(value.toObject().value(QStringLiteral("queue")).toString() + QLatin1Char('.') + value.toObject().value(QStringLiteral("state")).toString());
        QStringList onDisk;
        for (const talv::process::QueuedJobFile &file : talv::process::jobFilesOf(bench.ws, id))
            onDisk.append(QLatin1String(file.printSpool ? "printSpool." : "automation.") + file.state);
        shown.sort();
        onDisk.sort();
        QVERIFY2(times == (cancelled.contains(id) ? 0 : 1),
            qPrintable(QStringLiteral("%1 (%2%3) printed %4 times; its files: %5")
                           .arg(id, cancelled.contains(id) ? "cancelled" : "kept",
                               tried.contains(id) ? ", a cancel was tried" : "")
                           .arg(times)
                           .arg(onDisk.join(QStringLiteral(", ")))));
        QCOMPARE(shown, onDisk);
        const QStringList ends = cancelled.contains(id)
            ? (onDisk.size() == 1 ? QStringList { "automation.error" } : QStringList { "automation.error", "printSpool.error" })
            : QStringList { "automation.done", "printSpool.done" };
        QVERIFY2(onDisk == ends, qPrintable(id + QLatin1String(": ") + onDisk.join(' ')));
    }
    QCOMPARE(server.stop(SIGTERM), 0);
}

QTEST_MAIN(TestQueueActionsServer)
#include "tst_queueactions_server.moc"
