// talv-label-server as a program: start-up, refusals and the one-shot runs.
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace talv::server::test;

// Starts the server program as a separate process and judges it from outside: exit code, standard
// output, standard error, and the state file, log and queue folders it leaves behind. Each run
// gets a folder from freshFolder() as its working directory, and the relative workspace ws is
// resolved there. The data-driven tests pair a table of command lines with one body that fills a
// workspace, runs the program and compares. Tests that run the program several times in one folder
// rely on the log growing while the state file is replaced.
class TestServerCli : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The counter gives run-1, run-2 and so on within the one temporary directory. The test
    // function's name would not do here, because the rows of a data-driven test share it.
    QString freshFolder()
    {
        static int counter = 0;
        const QString path = m_dir.filePath(QStringLiteral("run-%1").arg(++counter));
        QDir().mkpath(path);
        return path;
    }

    // One job in each folder that a one-shot operation takes from.
    static void fillWorkspace(const QString &ws)
    {
        const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
        // The helper returns the path of the file it wrote, which goes straight into setModified()
        // to make the job 120 s old.
        setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("in.json"), {{"jobId", "IN"}}), old);
        writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("later.json"),
                           {{"jobId", "LATER"},
                            {"scheduledAt", QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODate)}});
        writeAutomationJob(ws + QStringLiteral("/automation/processing"), QStringLiteral("pr.json"), {{"jobId", "PR"}});
        writeAutomationJob(ws + QStringLiteral("/automation/error"), QStringLiteral("er.json"), {{"jobId", "ER"}});
        writeAutomationJob(ws + QStringLiteral("/automation/done"), QStringLiteral("dn.json"), {{"jobId", "DN"}});
        writeSpoolJob(ws + QStringLiteral("/print-spool/processing"), QStringLiteral("sp.pdf"), "%PDF");
    }

private slots:
    // Without options the program makes its default workspace in the working directory, writes its
    // state and ends with exit code 0 instead of going on to serve.
    void noOptionsInAnEmptyFolder()
    {
        const QString cwd = freshFolder();
        const ProgramRun run = runServer({}, cwd);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        const QString ws = cwd + QStringLiteral("/talv-label-server-workspace");
        for (const char *folder : {"automation/incoming", "automation/processing", "automation/done", "automation/error",
                                   "automation/hold", "automation/deleted", "automation/retry", "automation/reprint",
                                   "rendered", "print-spool/incoming", "print-spool/processing", "print-spool/done",
                                   "print-spool/error", "print-spool/hold", "print-spool/deleted", "logs"})
            QVERIFY2(QFileInfo(ws + QLatin1Char('/') + QLatin1String(folder)).isDir(), folder);

        const QByteArray stateText = readBytes(ws + QStringLiteral("/server-state.json"));
        // What is printed is byte for byte the state file, so a caller may read either. Any extra
        // line on standard output would break this.
        QCOMPARE(run.out, stateText);
        const QJsonObject state = readJson(ws + QStringLiteral("/server-state.json"));
        QCOMPARE(state.value(QStringLiteral("mode")).toString(), QStringLiteral("headless"));
        // The state names the workspace by its full path, although no path was given on the
        // command line.
        QCOMPARE(state.value(QStringLiteral("workspace")).toString(), ws);
        // The sizes are fixed numbers, so adding an endpoint or a workspace folder means changing
        // them here as well. The 16 folders are the ones listed in the loop above.
        QCOMPARE(state.value(QStringLiteral("endpoints")).toArray().size(), 27);
        QCOMPARE(state.value(QStringLiteral("folders")).toArray().size(), 16);
        QCOMPARE(state.value(QStringLiteral("automationJobSchema")).toObject().value(QStringLiteral("format")).toString(),
                 QStringLiteral("TALV_AUTOMATION_JOB_SCHEMA"));
        const QJsonObject queues = state.value(QStringLiteral("queues")).toObject();
        int counts = 0;
        for (const QJsonValue &tree : queues) {
            for (const QJsonValue &count : tree.toObject()) {
                // The default of -1 makes an entry that is not a number fail; a plain toInt()
                // would turn it into 0 and let it pass.
                QCOMPARE(count.toInt(-1), 0);
                ++counts;
            }
        }
        // Without this total an empty queues object would pass, since the loops would then compare
        // nothing.
        QCOMPARE(counts, 16);
        QCOMPARE(logEvents(ws), QStringList{"server.ready"});
    }

    void versionAndHelp()
    {
        const ProgramRun version = runServer({QStringLiteral("--version")}, freshFolder());
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("talv-label-server 0.1\n"));
        const ProgramRun help = runServer({QStringLiteral("--help")}, freshFolder());
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains("TALV Label Server headless automation front-end"));
        // The help text must list the options in a fixed order, of which two pairs are sampled
        // here.
        QVERIFY(help.out.indexOf("--workspace <dir>") < help.out.indexOf("--check"));
        QVERIFY(help.out.indexOf("--batch-executable <path>") < help.out.indexOf("--port <port>"));
    }

    // Status 1 is for a command line that cannot be parsed, 255 for one that parses but is then
    // refused. treeMade tells whether the refusal comes after the folders in ws have been made, so
    // the column pins down the order of the checks inside the program.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("treeMade");

        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "Unknown option 'bogus'." << false;
        QTest::newRow("missing value") << QStringList{"--poll-ms"} << 1 << "Missing value after '--poll-ms'." << false;
        // Two blanks count as no path at all. The program refuses them and does not fall back to
        // its default workspace, which refusals() checks at its end.
        QTest::newRow("blank workspace") << QStringList{"-w", "  "} << 255 << "Error: \"workspace path is required.\""
                                         << false;
        QTest::newRow("process with render")
            << QStringList{"-w", "ws", "--process-processing", "--render-processing"} << 255
            << "Error: --process-processing and --render-processing are mutually exclusive." << true;
        QTest::newRow("dispatch with process")
            << QStringList{"-w", "ws", "--dispatch-print-spool", "--process-processing"} << 255
            << "Error: --dispatch-print-spool cannot be combined with --process-processing." << true;
        // Every conflict is present at once, so the message shows which check comes first: process
        // against render, before dispatch against either, and before anything is served.
        QTest::newRow("all three") << QStringList{"-w", "ws", "--dispatch-print-spool", "--process-processing",
                                                  "--render-processing", "--serve"}
                                   << 255 << "Error: --process-processing and --render-processing are mutually exclusive."
                                   << true;
        // plain-file is an ordinary file, so no folder can be made beneath it.
        QTest::newRow("workspace under a file") << QStringList{"-w", "plain-file/ws"} << 255
                                                << "Error: \"could not create workspace.\"" << false;
        // The workspace folder itself exists, but a file sits where print-spool should be, so
        // making print-spool/incoming fails. The message names that folder relative to the
        // workspace.
        QTest::newRow("folder blocked by a file") << QStringList{"-w", "blocked"} << 255
                                                  << "Error: \"could not create workspace folder 'print-spool/incoming'.\""
                                                  << false;
        // Names are not looked up, not even localhost; the address has to be numeric, such as
        // 127.0.0.1.
        QTest::newRow("host name") << QStringList{"-w", "ws", "--serve", "--host", "localhost"} << 255
                                   << "Error: \"REST API bind address 'localhost' is not a numeric IPv4 or IPv6 address.\""
                                   << true;
        // 70000 lies above 65535, the highest TCP port. It must be refused and not cut down to 16
        // bits, which would give 4464.
        QTest::newRow("port out of range") << QStringList{"-w", "ws", "--serve", "--port", "70000"} << 255
                                           << "Error: \"REST API bind port '70000' is not a TCP port (0 to 65535).\""
                                           << true;
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, treeMade);
        const QString cwd = freshFolder();
        // Both obstacles are laid out for every row, though only the two rows about blocked
        // folders use them.
        writeBytes(cwd + QStringLiteral("/plain-file"), "x");
        writeBytes(cwd + QStringLiteral("/blocked/print-spool"), "x");
        const ProgramRun run = runServer(arguments, cwd);
        QCOMPARE(run.exitCode, status);
        // A search and not an exact comparison, so that other text around the message does not
        // matter.
        QVERIFY2(QString::fromLocal8Bit(run.err).contains(message), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        // One folder stands for the whole tree here.
        QCOMPARE(QFileInfo(cwd + QStringLiteral("/ws/print-spool/deleted")).isDir(), treeMade);
        // A refused run leaves no state, no log and no default workspace, even when it has already
        // made the folders. A caller can therefore take a state file as a sign that a run got past
        // these checks.
        QVERIFY(!QFile::exists(cwd + QStringLiteral("/ws/server-state.json")));
        QVERIFY(!QFile::exists(cwd + QStringLiteral("/ws/logs/jobs.jsonl")));
        QVERIFY(!QFile::exists(cwd + QStringLiteral("/talv-label-server-workspace")));
    }

    void portInUse()
    {
        QTcpServer taken;
        // Port 0 lets the system pick a free port, which serverPort() then reports. The socket has
        // to stay open until the program has ended, or the port would be free again.
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        const QString cwd = freshFolder();
        const ProgramRun run = runServer({QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--serve"),
                                          QStringLiteral("--port"), QString::number(taken.serverPort())},
                                         cwd);
        QCOMPARE(run.exitCode, 255);
        // The reason comes from the system and differs between platforms, so only its presence is
        // checked. The opening up to the quotation mark has 8 bytes, so more than 12 in all means
        // some text follows.
        QVERIFY2(run.err.startsWith("Error: \"") && run.err.size() > 12, run.err.constData());
        // The port is taken before state and log are written, so a failed start does not claim to
        // be ready.
        QVERIFY(!QFile::exists(cwd + QStringLiteral("/ws/server-state.json")));
        QVERIFY(!QFile::exists(cwd + QStringLiteral("/ws/logs/jobs.jsonl")));
    }

    // Most rows give options for several operations, and only one of them may run. Together they
    // fix the precedence: dispatch before render and complete; process, complete, fail, retry,
    // scan in that order; and reprint, cancel, claim, scan, check in that order. The remaining
    // columns describe the operation that wins.
    void oneShotPriority_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("event");
        // Empty for a run that reports no jobs; the count is then not looked at.
        QTest::addColumn<QString>("arrayKey");
        QTest::addColumn<int>("count");
        QTest::addColumn<QJsonObject>("keys");  // further keys the state must hold

        // failedJobs is expected as an empty array, so the state must hold the key even when
        // nothing failed.
        QTest::newRow("dispatch before render and complete")
            << QStringList{"--dispatch-print-spool", "--render-processing", "--complete-processing"}
            << "dispatch-print-spool" << "server.printSpoolDispatch" << "dispatchedJobs" << 1
            << QJsonObject{{"worker", "printSpoolDispatch"}, {"failedJobs", QJsonArray()}};
        // Two jobs, because processing is read in both queues: pr.json and the one for sp.pdf.
        QTest::newRow("process before complete") << QStringList{"--process-processing", "--complete-processing"}
                                                 << "process" << "server.process" << "processedJobs" << 2
                                                 << QJsonObject{{"worker", "validationOnly"}};
        QTest::newRow("complete") << QStringList{"--complete-processing", "--fail-processing"} << "complete"
                                  << "server.complete" << "completedJobs" << 2 << QJsonObject{};
        QTest::newRow("fail") << QStringList{"--fail-processing", "--retry-error"} << "fail" << "server.fail"
                              << "failedJobs" << 2 << QJsonObject{};
        QTest::newRow("retry with filter") << QStringList{"--retry-error", "--retry-job-id", "ER", "--scan"} << "retry"
                                           << "server.retry" << "retriedJobs" << 1 << QJsonObject{{"jobIdFilter", "ER"}};
        // A filter alone starts no retry. The run ends like one without any operation, in mode
        // headless.
        QTest::newRow("retry filter alone") << QStringList{"--retry-job-id", "ER"} << "headless" << "server.ready" << ""
                                            << 0 << QJsonObject{};
        QTest::newRow("reprint") << QStringList{"--reprint-job-id", "DN", "--cancel-job-id", "IN"} << "reprint"
                                 << "server.reprint" << "reprintedJobs" << 1 << QJsonObject{{"jobIdFilter", "DN"}};
        // Cancel wins over claim, so PR is canceled and in.json is left alone. The blanks in the
        // reason must survive the way through the command line into the state.
        QTest::newRow("cancel") << QStringList{"--cancel-job-id", "PR", "--cancel-reason", " stop ", "--claim-incoming"}
                                << "cancel" << "server.cancel" << "canceledJobs" << 1
                                << QJsonObject{{"jobIdFilter", "PR"}, {"cancelReason", " stop "}};
        // in.json is 120 s old, which is 120000 ms and less than 999999, yet it is claimed: the
        // option as given does not hold back a one-shot claim. The second job, later.json, is held
        // by its schedule, so the count is 1.
        QTest::newRow("claim") << QStringList{"--claim-incoming", "--min-age-ms", "999999", "--scan"} << "claim"
                               << "server.claim" << "claimedJobs" << 1 << QJsonObject{};
        // Both incoming jobs count, since a scan lists later.json too although it is not due.
        QTest::newRow("scan before check") << QStringList{"--check", "--scan"} << "scan" << "server.scan"
                                           << "incomingJobs" << 2 << QJsonObject{};
        // The mode is check, but the event is the same server.ready that a run without an
        // operation logs.
        QTest::newRow("check") << QStringList{"--check"} << "check" << "server.ready" << "" << 0 << QJsonObject{};
    }

    void oneShotPriority()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mode);
        QFETCH(QString, event);
        QFETCH(QString, arrayKey);
        QFETCH(int, count);
        QFETCH(QJsonObject, keys);
        const QString cwd = freshFolder();
        const QString ws = cwd + QStringLiteral("/ws");
        QDir().mkpath(ws + QStringLiteral("/automation/incoming"));
        fillWorkspace(ws);

        // The workspace is passed as a relative path and resolved against cwd, so it is the folder
        // just filled.
        const ProgramRun run = runServer(QStringList{QStringLiteral("-w"), QStringLiteral("ws")} + arguments, cwd);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, readBytes(ws + QStringLiteral("/server-state.json")));
        const QJsonObject state = readJson(ws + QStringLiteral("/server-state.json"));
        QCOMPARE(state.value(QStringLiteral("mode")).toString(), mode);
        // Exactly one event proves that the other operations on the command line did not run as
        // well.
        QCOMPARE(logEvents(ws), QStringList{event});
        if (!arrayKey.isEmpty()) {
            QCOMPARE(state.value(arrayKey).toArray().size(), count);
            // The log line carries the same job array as the state, so the history keeps what the
            // next run overwrites in the state file.
            QCOMPARE(logLines(ws).first().value(arrayKey).toArray(), state.value(arrayKey).toArray());
        }
        // A missing key gives an undefined value, which equals none of the expected ones, so this
        // also proves that each key is there.
        for (auto it = keys.begin(); it != keys.end(); ++it)
            QCOMPARE(state.value(it.key()), it.value());
        QVERIFY(!state.contains(QStringLiteral("error")));
    }

    // A claim is logged as server.claimWait only when it took nothing and something is waiting,
    // which sets it apart from a claim on an empty queue.
    void claimThatOnlyWaits()
    {
        const QString cwd = freshFolder();
        const QString ws = cwd + QStringLiteral("/ws");
        writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("later.json"),
                           {{"jobId", "LATER"}, {"scheduledAt", QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODate)}});
        const ProgramRun run = runServer({QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--claim-incoming")}, cwd);
        QCOMPARE(run.exitCode, 0);
        const QJsonObject state = readJson(ws + QStringLiteral("/server-state.json"));
        QCOMPARE(state.value(QStringLiteral("claimedJobs")).toArray(), QJsonArray());
        QCOMPARE(state.value(QStringLiteral("waitingJobs")).toArray().first().toObject().value(QStringLiteral("waitingReason")).toString(),
                 QStringLiteral("scheduledAtInFuture"));
        QCOMPARE(logEvents(ws), QStringList{"server.claimWait"});

        // Nothing waiting and nothing claimed is a plain claim.
        QFile::remove(ws + QStringLiteral("/automation/incoming/later.json"));
        QCOMPARE(runServer({QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--claim-incoming")}, cwd).exitCode, 0);
        // The log is appended to, so the event of the first run is still there. The state is
        // written afresh, and waitingJobs is gone with the job.
        QCOMPARE(logEvents(ws), (QStringList{"server.claimWait", "server.claim"}));
        QVERIFY(!readJson(ws + QStringLiteral("/server-state.json")).contains(QStringLiteral("waitingJobs")));
    }

    // Two kinds of failure in one workspace. Both end with 255, but a claim that failed for one
    // job still prints its state, while an operation that could not start prints nothing. The
    // second run needs the job that the first one moved to processing.
    void failuresAreRecordedAndReported()
    {
        const QString cwd = freshFolder();
        const QString ws = cwd + QStringLiteral("/ws");
        writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("good.json"), {{"jobId", "G"}});
        writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("empty.pdf"), QByteArray());

        // One job that cannot move does not stop the others; the run says so.
        const ProgramRun claim = runServer({QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--claim-incoming")}, cwd);
        QCOMPARE(claim.exitCode, 255);
        QVERIFY2(claim.err.contains("Error: \"could not claim incoming job '"), claim.err.constData());
        QCOMPARE(claim.out, readBytes(ws + QStringLiteral("/server-state.json")));
        // The claim is logged first with what it achieved, and the error follows as a line of its
        // own.
        QCOMPARE(logEvents(ws), (QStringList{"server.claim", "server.error"}));
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), QStringList{"good.json"});
        QCOMPARE(fileNames(ws + QStringLiteral("/print-spool/error")), QStringList{"empty.pdf.job.json"});

        // An operation that cannot run records its error and prints nothing.
        const ProgramRun render = runServer({QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--render-processing"),
                                             QStringLiteral("--batch-executable"), QStringLiteral("missing-batch")},
                                            cwd);
        QCOMPARE(render.exitCode, 255);
        QCOMPARE(render.out, QByteArray());
        QVERIFY2(render.err.contains("Error: \"batch executable not found: missing-batch.\""), render.err.constData());
        QCOMPARE(logEvents(ws), (QStringList{"server.claim", "server.error", "server.error"}));
        // Although nothing was printed, the state file was replaced and names the operation that
        // failed, not the earlier claim.
        QCOMPARE(readJson(ws + QStringLiteral("/server-state.json")).value(QStringLiteral("mode")).toString(),
                 QStringLiteral("render"));
        // The failed start leaves the job in processing, so rendering can be tried again without a
        // retry or a new claim.
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), QStringList{"good.json"});
    }

    // A print-spool job that lp accepted, or may have accepted before the server died, is sent
    // again only by a retry that names it; a retry of every error job leaves it and says so.
    void bulkRetryLeavesJobsThatMayHavePrinted()
    {
        const QString cwd = freshFolder();
        const QString ws = cwd + QStringLiteral("/ws");
        const QString error = ws + QStringLiteral("/print-spool/error");
        writeAutomationJob(
            ws + QStringLiteral("/automation/error"), QStringLiteral("er.json"), { { "jobId", "ER" } });
        // The driver refused this job and nothing suggests that an earlier attempt got through, so
        // it may be sent again. The held jobs again.pdf and old.pdf have the same status plus one
        // more key that tips the decision.
        writeSpoolJob(error, QStringLiteral("refused.pdf"), "%PDF r",
            { { "dispatchStatus", "official-driver-error" } });
        // Each entry gives one sign of a possible print and the words that must appear in
        // heldReason. The entries have to stay in file name order, because the loop below matches
        // held[i] with the i-th job in the answer.
        const struct
        {
            const char *payload;
            QJsonObject keys;
            const char *evidence;
        } held[] = {
            { "again.pdf", { { "dispatchStatus", "official-driver-error" }, { "mayHavePrinted", true } },
                "an earlier dispatch may have printed it" },
            { "cut.pdf", { { "dispatchStatus", "unknown" } }, "dispatch status 'unknown'" },
            { "old.pdf", { { "dispatchStatus", "official-driver-error" }, { "cupsJobId", "Front-7" } },
                "lp accepted it as request 'Front-7'" },
            { "sent.pdf", { { "dispatchStatus", "submitted-to-official-driver" } },
                "dispatch status 'submitted-to-official-driver'" },
        };
        for (const auto &job : held)
            writeSpoolJob(error, QLatin1String(job.payload), "%PDF", job.keys);

        const ProgramRun bulk
            = runServer({ QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--retry-error") }, cwd);
        // Holding jobs back is not a failure: the exit code stays 0 and the notice goes to
        // standard error as a warning, which keeps standard output equal to the state file.
        QVERIFY2(bulk.exitCode == 0, bulk.err.constData());
        QCOMPARE(bulk.out, readBytes(ws + QStringLiteral("/server-state.json")));
        const QJsonObject state = readJson(ws + QStringLiteral("/server-state.json"));
        // The bulk retry still moves what it can, from both queues, automation first.
        QCOMPARE(fieldOf(state.value(QStringLiteral("retriedJobs")).toArray(), QStringLiteral("jobId")),
            (QStringList { "ER", "refused" }));
        const QJsonArray heldJobs = state.value(QStringLiteral("heldJobs")).toArray();
        // This comparison also protects the loop: it ends the test unless there are exactly four
        // jobs, so held[i] stays within its array.
        QCOMPARE(fieldOf(heldJobs, QStringLiteral("jobId")), (QStringList { "again", "cut", "old", "sent" }));
        for (int i = 0; i < heldJobs.size(); ++i) {
            const QString reason = heldJobs.at(i).toObject().value(QStringLiteral("heldReason")).toString();
            QVERIFY2(reason.contains(QLatin1String(held[i].evidence)), qPrintable(reason));
            QCOMPARE(
                heldJobs.at(i).toObject().value(QStringLiteral("state")).toString(), QStringLiteral("error"));
        }
        const QString notice = state.value(QStringLiteral("retryNotice")).toString();
        // The count and the names are compared in full; the notice may go on after them.
        QVERIFY2(notice.startsWith(
                     QLatin1String("4 print-spool jobs were left in error because they may already have "
                                   "printed: again, cut, old, sent.")),
            qPrintable(notice));
        QVERIFY2(QString::fromLocal8Bit(bulk.err).contains(QLatin1String("Warning: \"") + notice),
            bulk.err.constData());
        // A held job stays in error whole, payload and job file together, so a retry by name still
        // finds both.
        QCOMPARE(fileNames(error),
            (QStringList { "again.pdf", "again.pdf.job.json", "cut.pdf", "cut.pdf.job.json", "old.pdf",
                "old.pdf.job.json", "sent.pdf", "sent.pdf.job.json" }));
        QCOMPARE(fileNames(ws + QStringLiteral("/print-spool/incoming")),
            (QStringList { "refused.pdf", "refused.pdf.job.json" }));
        // The last line is the one this run wrote.
        const QJsonObject line = logLines(ws).last();
        QCOMPARE(line.value(QStringLiteral("heldJobs")).toArray(), heldJobs);
        QCOMPARE(line.value(QStringLiteral("retryNotice")).toString(), notice);

        // Named, it moves, and the answer says that it may print a second time.
        const ProgramRun named
            = runServer({ QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--retry-error"),
                            QStringLiteral("--retry-job-id"), QStringLiteral("cut") },
                cwd);
        QVERIFY2(named.exitCode == 0, named.err.constData());
        const QJsonObject after = readJson(ws + QStringLiteral("/server-state.json"));
        const QJsonArray retried = after.value(QStringLiteral("retriedJobs")).toArray();
        QCOMPARE(fieldOf(retried, QStringLiteral("jobId")), QStringList { "cut" });
        const QString warning = retried.first().toObject().value(QStringLiteral("warning")).toString();
        // The warning repeats the evidence for the job, here its status unknown, so whoever asked
        // for the retry learns why it is risky.
        QCOMPARE(warning,
            QStringLiteral("print-spool job 'cut' may already have printed (dispatch status 'unknown'); "
                           "this retry may print it a second time."));
        // With one job moved, the notice for the whole run is that job's warning.
        QCOMPARE(after.value(QStringLiteral("retryNotice")).toString(), warning);
        // A retry by name does not report the jobs it was not asked about, although again, old and
        // sent are still in error.
        QCOMPARE(after.value(QStringLiteral("heldJobs")).toArray(), QJsonArray());
        QVERIFY2(QString::fromLocal8Bit(named.err).contains(warning), named.err.constData());
        // refused.pdf is there from the bulk retry, since all runs of this test share one
        // workspace.
        QCOMPARE(fileNames(ws + QStringLiteral("/print-spool/incoming")),
            (QStringList { "cut.pdf", "cut.pdf.job.json", "refused.pdf", "refused.pdf.job.json" }));

        // A job that cannot have printed is retried with nothing to warn of.
        writeAutomationJob(
            ws + QStringLiteral("/automation/error"), QStringLiteral("er2.json"), { { "jobId", "ER2" } });
        const ProgramRun plain
            = runServer({ QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--retry-error"),
                            QStringLiteral("--retry-job-id"), QStringLiteral("ER2") },
                cwd);
        QCOMPARE(plain.exitCode, 0);
        // Standard error must be completely empty. retryNotice must be absent too, which shows
        // that the notice of the run before is not carried over.
        QCOMPARE(plain.err, QByteArray());
        QVERIFY(!readJson(ws + QStringLiteral("/server-state.json")).contains(QStringLiteral("retryNotice")));
    }

    // An empty value still counts as choosing the reprint, so the run ends in an error and not as
    // a plain headless start. It differs from the rows in refusals_data() in that the operation
    // was begun, and therefore the log has a server.error line.
    void reprintWithoutJobId()
    {
        const QString cwd = freshFolder();
        const ProgramRun run = runServer({QStringLiteral("-w"), QStringLiteral("ws"), QStringLiteral("--reprint-job-id"), QString()}, cwd);
        QCOMPARE(run.exitCode, 255);
        QVERIFY(run.err.contains("Error: \"reprint requires a jobId.\""));
        QCOMPARE(logEvents(cwd + QStringLiteral("/ws")), QStringList{"server.error"});
    }
};

// The program under test runs as its own process, so this side needs only a QCoreApplication and
// no display.
QTEST_GUILESS_MAIN(TestServerCli)
#include "tst_server_cli.moc"
