// The long-running modes: timers and their first passes, waiting jobs, idleness, signals,
// and the serving mode's start.
#include "ServerTestSupport.h"
#include "QueueTransitions.h"
#include "WorkerTimers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QSysInfo>
#include <QThread>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace talv::server;
using namespace talv::server::test;

// Runs the real server program on workspaces made for the purpose and judges it by what it leaves
// behind: job log lines, the state file, names in the queue folders, exit codes and its two output
// streams. Long-running modes are started through ServerProcess, usually awaited until
// server.ready is logged, given files, and stopped by a signal; one-shot modes go through
// runServer and are judged after they exit. The tests share one temporary directory but take a new
// workspace each, and wait for outcomes by polling, with fixed sleeps mainly where nothing is
// supposed to happen.
class TestServerWatch : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and holds all workspaces and the batch scripts. The scripts
    // lie side by side in it, so each needs a file name of its own.
    QTemporaryDir m_dir;

    QString freshWorkspace()
    {
        // The counter is kept across calls, giving ws-1, ws-2 and so on. A test with data rows
        // therefore gets a new workspace for each row, with no lock or log left from the row
        // before.
        static int counter = 0;
        const QString path = m_dir.filePath(QStringLiteral("ws-%1").arg(++counter));
        QDir().mkpath(path);
        return path;
    }

    // Compares the whole list, order and number included. Waiting for just server.ready therefore
    // succeeds only while nothing else has been logged, so tests use it before they add work.
    static bool logHas(const QString &ws, const QStringList &events)
    {
        return logEvents(ws) == events;
    }

    // True while `parent` has a child process (the render worker's batch run).
    static bool hasChildProcess(qint64 parent)
    {
        // /proc lists processes on Linux. Where it does not exist the list is empty and the answer
        // is false.
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            bool numeric = false;
            // Names such as "self" or "net" are no process ids; the flag sorts them out, since
            // toLongLong alone would return 0 for them.
            entry.toLongLong(&numeric);
            if (!numeric)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            // A process may end between the listing and this open, which is no error here.
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid ...": the name may hold blanks, so count from its end.
            const QByteArray text = stat.readAll();
            // For "812 (my prog) S 640 ..." the text after the last ')' and its blank is "S 640
            // ...", so field 0 is the state and field 1 the parent, 640. An empty read gives a
            // single field, which the size check below turns away.
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields.at(1).toLongLong() == parent)
                return true;
        }
        return false;
    }

private slots:
    void intervalFloor_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("effective");
        // The rows stand on both sides of the floor: negative, zero and small values are raised to
        // 50, 50 itself stays, and 51 is the first value above it to pass unchanged.
        QTest::newRow("negative") << -5 << 50;
        QTest::newRow("zero") << 0 << 50;
        QTest::newRow("ten") << 10 << 50;
        QTest::newRow("fifty") << 50 << 50;
        QTest::newRow("fifty-one") << 51 << 51;
        QTest::newRow("default") << 1000 << 1000;
    }

    void intervalFloor()
    {
        QFETCH(int, given);
        QFETCH(int, effective);
        // Only the interval a timer runs with is raised. The state goes on reporting the value as
        // given, which the next two tests check through pollMs.
        QCOMPARE(WorkerTimers::effectiveInterval(given), effective);
    }

    void firstPassesInOrderThenStop()
    {
        const QString ws = freshWorkspace();
        // Both files are dated a minute back, so they are old enough to be claimed in the very
        // first pass.
        setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("a.json"), {{"jobId", "A"}}),
                    QDateTime::currentDateTime().addSecs(-60));
        setModified(writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("s.pdf"), "%PDF"),
                    QDateTime::currentDateTime().addSecs(-60));
        ServerProcess server;
        // The render and dispatch intervals are ten minutes, so whatever those workers log within
        // the test comes from their first passes. The batch executable does not exist, which makes
        // the render pass fail, and "abc" stands in for a poll interval that is no number.
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
                              QStringLiteral("--dispatch-print-spool"), QStringLiteral("--batch-executable"),
                              m_dir.filePath(QStringLiteral("missing-batch")), QStringLiteral("--poll-ms"), QStringLiteral("abc"),
                              QStringLiteral("--render-ms"), QStringLiteral("600000"), QStringLiteral("--dispatch-ms"),
                              QStringLiteral("600000")},
                             m_dir.path()));
        // The order is the point: the claim comes first, so the render pass finds a job to work
        // on, and the dispatch comes last and still runs after the render has failed.
        const QStringList expected{"server.ready", "server.hotfolderClaim", "server.error", "server.printSpoolDispatch"};
        QVERIFY2(ServerProcess::waitFor([&] { return logEvents(ws).size() >= 4; }), qPrintable(logEvents(ws).join(',')));
        QCOMPARE(logEvents(ws), expected);
        const QList<QJsonObject> lines = logLines(ws);
        // One job from the automation tree and one from the print spool are claimed in the same
        // pass and share a log line.
        QCOMPARE(lines.at(1).value(QStringLiteral("claimedJobs")).toArray().size(), 2);
        QVERIFY(lines.at(2).value(QStringLiteral("error")).toString().startsWith(QLatin1String("batch executable not found")));
        QCOMPARE(lines.at(3).value(QStringLiteral("dispatchedJobs")).toArray().size(), 1);

        // Stopping comes before the output is read, so the streams are complete by then. A handled
        // SIGTERM ends with exit code 0 and adds one last log line.
        QCOMPARE(server.stop(SIGTERM), 0);
        QCOMPARE(logEvents(ws), expected + QStringList{"server.stopped"});
        const QJsonObject finalState = readJson(ws + QStringLiteral("/server-state.json"));
        QCOMPARE(finalState.value(QStringLiteral("mode")).toString(), QStringLiteral("stopped"));
        QCOMPARE(finalState.value(QStringLiteral("signal")).toString(), QStringLiteral("SIGTERM"));
        // The start state went to standard output, with the interval as given.
        const QJsonObject start = QJsonDocument::fromJson(server.readStandardOutput()).object();
        QCOMPARE(start.value(QStringLiteral("mode")).toString(), QStringLiteral("hotfolder-watch"));
        // The text "abc" was read as 0. The default of -1 tells this from a missing key; the timer
        // itself runs at the floor of 50.
        QCOMPARE(start.value(QStringLiteral("pollMs")).toInt(-1), 0);
        QCOMPARE(start.value(QStringLiteral("renderWorker")).toBool(), true);
        QCOMPARE(start.value(QStringLiteral("printSpoolWorker")).toString(), QStringLiteral("printSpoolDispatch"));
        // The render failure was told once on standard error, not on every tick.
        QCOMPARE(server.readStandardError().count("batch executable not found"), 1);
        // A missing renderer is the fault of the set-up, not of the job, so the job stays in
        // processing and is not filed under error.
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), QStringList{"a.json"});
    }

    void processingWorkerFirstPass()
    {
        const QString ws = freshWorkspace();
        setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("a.json"), {{"jobId", "A"}}),
                    QDateTime::currentDateTime().addSecs(-60));
        ServerProcess server;
        // The interval given is 10, below the floor, and is still reported as 10 at the end.
        // Processing has an interval of ten minutes, so its event must come from the first pass.
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--process-processing"),
                              QStringLiteral("--poll-ms"), QStringLiteral("10"), QStringLiteral("--process-ms"), QStringLiteral("600000")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logEvents(ws).size() >= 3; }));
        // The job is claimed and processed during start-up, one pass after the other, without
        // waiting for a timer tick.
        QCOMPARE(logEvents(ws), (QStringList{"server.ready", "server.hotfolderClaim", "server.process"}));
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/done")), QStringList{"a.json"});
        // SIGINT ends the server as cleanly as SIGTERM does, and the final state names the signal
        // that came.
        QCOMPARE(server.stop(SIGINT), 0);
        QCOMPARE(readJson(ws + QStringLiteral("/server-state.json")).value(QStringLiteral("signal")).toString(),
                 QStringLiteral("SIGINT"));
        QCOMPARE(QJsonDocument::fromJson(server.readStandardOutput()).object().value(QStringLiteral("pollMs")).toInt(), 10);
    }

    void waitingJobsAreLoggedWhenTheSetChanges()
    {
        const QString ws = freshWorkspace();
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--poll-ms"),
                              QStringLiteral("50"), QStringLiteral("--min-age-ms"), QStringLiteral("100")},
                             m_dir.path()));
        // The files are added only after the first passes had an empty folder to look at, so every
        // wait and claim below comes from a timer tick.
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        const QString incoming = ws + QStringLiteral("/automation/incoming");
        // A young file (its time lies ahead) and a job scheduled a little later.
        const QString young = writeAutomationJob(incoming, QStringLiteral("young.json"), {{"jobId", "Y"}});
        // Its time lies 1200 ms ahead and the minimum age is 100 ms, so it becomes claimable after
        // about 1300 ms.
        setModified(young, QDateTime::currentDateTime().addMSecs(1200));
        // This file is dated a minute back, so only its schedule, 2500 ms ahead, keeps it waiting.
        // The two jobs thus wait for different reasons and fall due at different times.
        setModified(writeAutomationJob(incoming, QStringLiteral("later.json"),
                                       {{"jobId", "L"},
                                        {"scheduledAt", QDateTime::currentDateTimeUtc().addMSecs(2500).toString(Qt::ISODateWithMs)}}),
                    QDateTime::currentDateTime().addSecs(-60));

        QVERIFY(ServerProcess::waitFor([&] { return logEvents(ws).count(QStringLiteral("server.hotfolderClaim")) == 2; }));
        const QStringList events = logEvents(ws);
        // About fifty ticks went by while the jobs waited; each change of the waiting set was
        // recorded once (a tick may fall between the two files being written).
        const int waits = events.count(QStringLiteral("server.hotfolderWait"));
        QVERIFY2(waits >= 1 && waits <= 2, qPrintable(events.join(',')));
        // One ready line, the waits and two claims make up the whole log: with two waits that is
        // five lines. A wait logged on each tick would go far beyond that.
        QCOMPARE(events.size(), 1 + waits + 2);
        const QList<QJsonObject> lines = logLines(ws);
        QStringList reasons;
        for (const QJsonValue &job : lines.at(waits).value(QStringLiteral("waitingJobs")).toArray())
            reasons.append(job.toObject().value(QStringLiteral("waitingReason")).toString());
        reasons.sort();
        QCOMPARE(reasons, (QStringList{"fileAgeBelowMinAgeMs", "scheduledAtInFuture"}));
        const QJsonObject firstClaim = lines.at(waits + 1);
        // The young file falls due more than a second before the scheduled one, so it is claimed
        // first and alone.
        QCOMPARE(firstClaim.value(QStringLiteral("claimedJobs")).toArray().first().toObject().value(QStringLiteral("jobId")).toString(),
                 QStringLiteral("Y"));
        // The scheduled job is still listed as waiting in the claim line itself, so the smaller
        // waiting set needs no wait line of its own.
        QCOMPARE(firstClaim.value(QStringLiteral("waitingJobs")).toArray().size(), 1);
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), (QStringList{"later.json", "young.json"}));
        QCOMPARE(server.stop(SIGTERM), 0);
    }

    void idleServerWritesNothing()
    {
        const QString ws = freshWorkspace();
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--process-processing"),
                              QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--process-ms"), QStringLiteral("50")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        const QByteArray state = readBytes(ws + QStringLiteral("/server-state.json"));
        // The time stamp is kept besides the bytes, because writing the same state again would
        // leave the content equal and only move the time.
        const QDateTime stamp = QFileInfo(ws + QStringLiteral("/server-state.json")).lastModified();
        // At 50 ms this is about twelve ticks for each of the two workers, none of which may touch
        // the log or the state file.
        QThread::msleep(600);
        QCOMPARE(logEvents(ws), QStringList{"server.ready"});
        QCOMPARE(readBytes(ws + QStringLiteral("/server-state.json")), state);
        QCOMPARE(QFileInfo(ws + QStringLiteral("/server-state.json")).lastModified(), stamp);
        QCOMPARE(server.stop(SIGTERM), 0);
        QCOMPARE(logEvents(ws), (QStringList{"server.ready", "server.stopped"}));
    }

    void oneBadJobDoesNotStopTheServer()
    {
        const QString ws = freshWorkspace();
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--poll-ms"),
                              QStringLiteral("50"), QStringLiteral("--min-age-ms"), QStringLiteral("0")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        // A PDF without any bytes cannot be claimed. It comes alone first, so that the error is
        // recorded before the next job arrives.
        writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("empty.pdf"), QByteArray());
        QVERIFY(ServerProcess::waitFor([&] { return logEvents(ws).contains(QStringLiteral("server.error")); }));
        QCOMPARE(fileNames(ws + QStringLiteral("/print-spool/error")), QStringList{"empty.pdf.job.json"});
        writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("next.json"), {{"jobId", "N"}});
        // A later job reaching processing shows that the timer still runs in the same process
        // after the failure.
        QVERIFY(ServerProcess::waitFor([&] { return QFile::exists(ws + QStringLiteral("/automation/processing/next.json")); }));
        QCOMPARE(server.stop(SIGTERM), 0);
    }

    void goneWorkspaceEndsTheServer()
    {
        const QString ws = freshWorkspace();
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--poll-ms"),
                              QStringLiteral("50")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        QVERIFY(QDir(ws).removeRecursively());
        // No signal is sent: the server ends by itself with 255 once it finds its workspace gone.
        // waitForExit only waits for that.
        QCOMPARE(server.waitForExit(), 255);
        // The log and the state file went away with the workspace, so standard error is the one
        // place here where the reason can be read.
        QVERIFY(server.readStandardError().contains(QStringLiteral("workspace '%1' is gone.").arg(ws).toLocal8Bit()));
    }

    void servingModeStartsNoTimerOfItsOwn()
    {
        const QString ws = freshWorkspace();
        setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("a.json"), {{"jobId", "A"}}),
                    QDateTime::currentDateTime().addSecs(-60));
        ServerProcess server;
        // Neither the port text, which is no number, nor the poll interval keeps the server from
        // starting. It must end up on a real port, and without a watch option the interval starts
        // no timer.
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("abc"),
                              QStringLiteral("--poll-ms"), QStringLiteral("50")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        const QJsonObject state = readJson(ws + QStringLiteral("/server-state.json"));
        QCOMPARE(state.value(QStringLiteral("mode")).toString(), QStringLiteral("rest"));
        QCOMPARE(state.value(QStringLiteral("host")).toString(), QStringLiteral("127.0.0.1"));
        // The number is not known beforehand, so the test takes it from the state file. The base
        // URL, the connection and the start state on standard output must all agree with it.
        const int port = state.value(QStringLiteral("port")).toInt();
        QVERIFY(port > 0);
        QCOMPARE(state.value(QStringLiteral("baseUrl")).toString(), QStringLiteral("http://127.0.0.1:%1").arg(port));
        // The default of true makes a missing key fail: the state must say false outright.
        QCOMPARE(state.value(QStringLiteral("hotFolderWatch")).toBool(true), false);
        QVERIFY(!state.contains(QStringLiteral("pollMs")));

        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
        QVERIFY(socket.waitForConnected(5000));
        // Six poll intervals go by after the connection. A claimable job lies in incoming all the
        // time, so a timer running by mistake would have moved it.
        QThread::msleep(300);
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/incoming")), QStringList{"a.json"});
        QCOMPARE(server.stop(SIGTERM), 0);
        QCOMPARE(QJsonDocument::fromJson(server.readStandardOutput()).object().value(QStringLiteral("port")).toInt(), port);
        QCOMPARE(logEvents(ws), (QStringList{"server.ready", "server.stopped"}));
    }

    // A hot-folder writer that pauses halfway: the half is not claimed; the whole job is, once
    // it stands still and parses. A file that never parses goes to error with the parse
    // message; one whose time reads 0 is old enough.
    void hotFolderClaimWaitsForAWholeJob()
    {
        const QString ws = freshWorkspace();
        const QString incoming = ws + QStringLiteral("/automation/incoming");
        ServerProcess server;
        // The minimum age of 500 ms is much shorter than the pause made below, so age alone cannot
        // be what protects the half-written file.
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--process-processing"),
                              QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--process-ms"), QStringLiteral("50"),
                              QStringLiteral("--min-age-ms"), QStringLiteral("500")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));

        // Archived with no time at all: claimed at once, not kept waiting for ever.
        const QString epoch = writeAutomationJob(incoming, QStringLiteral("epoch.json"), {{"jobId", "E"}});
        setModified(epoch, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        QVERIFY2(ServerProcess::waitFor([&] { return QFile::exists(ws + QStringLiteral("/automation/done/epoch.json")); }, 5000),
                 qPrintable(logEvents(ws).join(',')));

        const QByteArray whole = QJsonDocument(QJsonObject{{"format", "TALV_AUTOMATION_JOB"}, {"jobId", "PAUSED"},
                                                           {"template", testDataPath(QStringLiteral("order-label.talv"))},
                                                           {"printer", "P1"},
                                                           {"data", QJsonArray{QJsonObject{{"orderNo", "1"}}}}})
                                     .toJson();
        QFile writer(incoming + QStringLiteral("/paused.json"));
        QVERIFY(writer.open(QIODevice::WriteOnly));
        // The file is cut at size / 2 and continued from the same offset: of 201 bytes, 100 are
        // written now and 101 later, with none lost or doubled.
        writer.write(whole.left(whole.size() / 2));
        // QFile buffers its writes. Without the flush the server might see an empty file, not half
        // a job.
        writer.flush();
        // More than three times the minimum age with no change to the file: it is old enough by
        // now, yet must still lie in incoming, because half a job does not parse.
        QThread::msleep(1600);
        QCOMPARE(fileNames(incoming), QStringList{"paused.json"});
        writer.write(whole.mid(whole.size() / 2));
        writer.close();
        QVERIFY(ServerProcess::waitFor([&] { return QFile::exists(ws + QStringLiteral("/automation/done/paused.json")); }, 5000));
        // Claiming and processing must leave the content of the job byte for byte as its writer
        // made it.
        QCOMPARE(readBytes(ws + QStringLiteral("/automation/done/paused.json")), whole);

        // This text never becomes valid JSON. It is filed only after a grace, hence the longer
        // limit of 15 seconds on the wait below.
        writeBytes(incoming + QStringLiteral("/broken.json"), "{\"jobId\": \"B\", ");
        QVERIFY(ServerProcess::waitFor([&] { return QFile::exists(ws + QStringLiteral("/automation/error/.broken.json.unparsed")); }, 15000));
        // Its reason lies beside it: the file cannot carry it.
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/error")), (QStringList{".broken.json.unparsed", "broken.json"}));
        QCOMPARE(server.stop(SIGTERM), 0);
        bool told = false;
        // Which line tells of the failure depends on what else was logged, so all lines are
        // searched for the file name together with the parse message.
        for (const QJsonObject &line : logLines(ws)) {
            for (const QJsonValue &job : line.value(QStringLiteral("failedJobs")).toArray())
                told = told || job.toObject().value(QStringLiteral("error")).toString().contains(QLatin1String("broken.json' is not a JSON object ("));
        }
        QVERIFY(told);
        QVERIFY(server.readStandardError().contains("is not a JSON object ("));
    }

    // A writer that pauses longer than the grace for a file that does not parse, its file still
    // open: nothing is moved while it holds it, and the whole job is claimed once it is done.
    // A file whose writer cannot be seen (gone quiet, closed) goes to error after the grace
    // with its reason beside it; completed there later, it gets that reason written into it.
    void pausedWriterKeepsItsJob()
    {
        const QString ws = freshWorkspace();
        const QString incoming = ws + QStringLiteral("/automation/incoming");
        const QString error = ws + QStringLiteral("/automation/error");
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--process-processing"),
                              QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--process-ms"), QStringLiteral("50")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));

        const QByteArray whole = QJsonDocument(QJsonObject{{"format", "TALV_AUTOMATION_JOB"}, {"jobId", "PAUSED"},
                                                           {"template", testDataPath(QStringLiteral("order-label.talv"))},
                                                           {"printer", "P1"},
                                                           {"data", QJsonArray{QJsonObject{{"orderNo", "1"}}}}})
                                     .toJson();
        // This writer stays open over the whole pause below, which is what sets paused.json apart
        // from quiet.json: the halves are the same, but quiet.json has nobody holding it.
        QFile writer(incoming + QStringLiteral("/paused.json"));
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write(whole.left(whole.size() / 2));
        writer.flush();
        writeBytes(incoming + QStringLiteral("/quiet.json"), whole.left(whole.size() / 2));
        // Waits 1.5 seconds longer than the grace, so both halves have outlived it. Only the quiet
        // one may have left incoming.
        QThread::msleep(quint32(kUnparsedJobGraceMs + 1500));
        QCOMPARE(fileNames(incoming), QStringList{"paused.json"});
        // The file is moved first and its record may follow a moment later, so the record is
        // waited for and not just checked.
        QVERIFY(ServerProcess::waitFor([&] { return QFile::exists(error + QStringLiteral("/.quiet.json.unparsed")); }, 5000));
        writer.write(whole.mid(whole.size() / 2));
        writer.close();
        // When the wait fails, the message shows the names in incoming, processing and error and
        // the standard error so far, which tells where the job got stuck.
        QVERIFY2(ServerProcess::waitFor([&] { return QFile::exists(ws + QStringLiteral("/automation/done/paused.json")); }, 5000),
                 qPrintable(fileNames(incoming).join(' ') + QLatin1Char('|') + fileNames(ws + QStringLiteral("/automation/processing")).join(' ')
                            + QLatin1Char('|') + fileNames(error).join(' ') + QLatin1Char('|') + QString::fromLocal8Bit(server.readStandardError())));
        QCOMPARE(readBytes(ws + QStringLiteral("/automation/done/paused.json")), whole);

        // The quiet one is in error, its reason beside it; its writer finishes it there.
        QCOMPARE(fileNames(error), (QStringList{".quiet.json.unparsed", "quiet.json"}));
        QVERIFY(readJson(error + QStringLiteral("/.quiet.json.unparsed")).value(QStringLiteral("error")).toString()
                    .contains(QLatin1String("quiet.json' is not a JSON object (")));
        // Appending the second half makes the filed copy whole and valid. Its content is that of
        // the paused job, which is why the id checked below is PAUSED.
        QFile late(error + QStringLiteral("/quiet.json"));
        QVERIFY(late.open(QIODevice::Append));
        late.write(whole.mid(whole.size() / 2));
        late.close();
        // The job is rewritten with its reason, then the record beside it goes: both, in time.
        QVERIFY(ServerProcess::waitFor([&] {
            // Both conditions stand in one wait: between the rewriting of the job and the removal
            // of the record there is a moment when only the first is true.
            return readJson(error + QStringLiteral("/quiet.json")).contains(QStringLiteral("error"))
                && !QFile::exists(error + QStringLiteral("/.quiet.json.unparsed"));
        }, 5000));
        const QJsonObject completed = readJson(error + QStringLiteral("/quiet.json"));
        // The stored reason keeps a note that the job was completed only after filing, so an
        // operator can tell it from a job that was whole and failed.
        QVERIFY2(completed.value(QStringLiteral("error")).toString().contains(QLatin1String("It was completed after it had been filed here")),
                 qPrintable(completed.value(QStringLiteral("error")).toString()));
        QVERIFY(!completed.value(QStringLiteral("failedAt")).toString().isEmpty());
        QCOMPARE(completed.value(QStringLiteral("jobId")).toString(), QStringLiteral("PAUSED"));
        QVERIFY(!QFile::exists(error + QStringLiteral("/.quiet.json.unparsed")));
        QCOMPARE(server.stop(SIGTERM), 0);
    }

    // The state file and the job log cannot be written (as on a full disk): every job that
    // failed still reaches standard error with its reason.
    void unrecordedFailuresReachStandardError()
    {
        const QString ws = freshWorkspace();
        QVERIFY(QDir().mkpath(ws + QStringLiteral("/logs")));
        const QString batch = m_dir.filePath(QStringLiteral("no-stock-batch"));
        // Stands in for the renderer: it writes one line to standard error and exits with 1. That
        // line must turn up as the reason wherever the failure is told.
        writeScript(batch, "echo 'Error: no label stock left' >&2\nexit 1\n");
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
                              QStringLiteral("--batch-executable"), batch, QStringLiteral("--poll-ms"), QStringLiteral("50"),
                              QStringLiteral("--render-ms"), QStringLiteral("50"), QStringLiteral("--min-age-ms"), QStringLiteral("0")},
                             m_dir.path()));
        // The ready line has to be written before the log is blocked, or this wait could never
        // succeed.
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        // From now on nothing more can be recorded.
        QVERIFY(QDir().mkpath(ws + QStringLiteral("/server-state.json.tmp")));
        // A directory under the log's name keeps any line from being appended, just as the one
        // under the temporary name stands in the way of the state file. This works without filling
        // a disk.
        QVERIFY(QFile::remove(ws + QStringLiteral("/logs/jobs.jsonl")));
        QVERIFY(QDir().mkpath(ws + QStringLiteral("/logs/jobs.jsonl")));
        // Two jobs, not one: each must be named with its own reason, so a report that told only
        // the first failure would not do.
        for (const char *id : {"full-1", "full-2"})
            setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QLatin1String(id) + QStringLiteral(".json"),
                                           {{"jobId", QLatin1String(id)}}),
                        QDateTime::currentDateTime().addSecs(-60));
        QVERIFY(ServerProcess::waitFor([&] { return fileNames(ws + QStringLiteral("/automation/error")).size() == 2; }));
        // The files can reach the error folder before the failure has been told, so the server
        // gets a moment longer before it is stopped.
        QThread::msleep(300);
        server.stop(SIGTERM);
        const QByteArray err = server.readStandardError();
        // The expected text holds the job's id and its reason in one piece, such as "(full-1)
        // failed: Error: no label stock left", so a reason told without its job does not pass.
        for (const char *id : {"full-1", "full-2"})
            QVERIFY2(err.contains(QByteArray("(" + QByteArray(id) + ") failed: Error: no label stock left")), err.constData());
        // The job folders could still be written: each file filed under error says why.
        for (const char *id : {"full-1", "full-2"}) {
            const QJsonObject filed = readJson(ws + QStringLiteral("/automation/error/") + QLatin1String(id) + QStringLiteral(".json"));
            QCOMPARE(filed.value(QStringLiteral("error")).toString(), QStringLiteral("Error: no label stock left"));
        }
    }

    // A job that fails validation or its render is filed under error with its reason and time in
    // its file; retried, it goes back to incoming without them, so no stale reason travels on.
    void failedJobFilesCarryTheirReason()
    {
        const QString ws = freshWorkspace();
        const QString processing = ws + QStringLiteral("/automation/processing");
        QVERIFY(QDir().mkpath(processing));
        // Both jobs of this test are written straight into processing, so no claim is needed. The
        // ticket says itself that it cannot be queued, which makes validation fail.
        writeBytes(processing + QStringLiteral("/ticket.json"),
                   R"({"format": "TALV_PRODUCTION_TICKET", "jobId": "T1", "readiness": {"canQueueRenderJob": false}})");
        // A one-shot run: it handles what lies in processing and exits. The ticket has left the
        // folder by the time the render job is written, so the second run meets only that one.
        ProgramRun run = runServer({QStringLiteral("-w"), ws, QStringLiteral("--process-processing")}, m_dir.path());
        QVERIFY2(run.finished, run.err.constData());
        const QString batch = m_dir.filePath(QStringLiteral("jammed-batch"));
        writeScript(batch, "echo 'Error: printer head jammed' >&2\nexit 1\n");
        writeAutomationJob(processing, QStringLiteral("render.json"), {{"jobId", "R1"}});
        run = runServer({QStringLiteral("-w"), ws, QStringLiteral("--render-processing"), QStringLiteral("--batch-executable"), batch},
                        m_dir.path());
        QVERIFY2(run.finished, run.err.constData());

        const QString error = ws + QStringLiteral("/automation/error/");
        QCOMPARE(fileNames(error), (QStringList{"render.json", "ticket.json"}));
        const QJsonObject ticket = readJson(error + QStringLiteral("ticket.json"));
        QCOMPARE(ticket.value(QStringLiteral("error")).toString(), QStringLiteral("Production ticket readiness is blocked."));
        const QJsonObject rendered = readJson(error + QStringLiteral("render.json"));
        QCOMPARE(rendered.value(QStringLiteral("error")).toString(), QStringLiteral("Error: printer head jammed"));
        for (const QJsonObject &filed : {ticket, rendered}) {
            // The time must parse as an ISO date with milliseconds; checking that it is not empty
            // would let any text through.
            QVERIFY(QDateTime::fromString(filed.value(QStringLiteral("failedAt")).toString(), Qt::ISODateWithMs).isValid());
            QCOMPARE(filed.value(QStringLiteral("jobId")).toString().isEmpty(), false);
        }
        // Nothing else lies in the folder, not even a hidden leftover of the rewrite.
        QCOMPARE(QDir(error).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // A sidecar whose dispatch was refused carries its reason the same way.
        writeSpoolJob(ws + QStringLiteral("/print-spool/error"), QStringLiteral("refused.pdf"), "%PDF-1.4",
                      {{"jobId", "S1"}, {"error", "Destination \"aq\" is not accepting jobs."}});

        // One run takes back the failed jobs of both trees, the two automation jobs and the spool
        // sidecar.
        run = runServer({QStringLiteral("-w"), ws, QStringLiteral("--retry-error")}, m_dir.path());
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        const QJsonObject spooled = readJson(ws + QStringLiteral("/print-spool/incoming/refused.pdf.job.json"));
        QCOMPARE(spooled.value(QStringLiteral("jobId")).toString(), QStringLiteral("S1"));
        QVERIFY(!spooled.contains(QStringLiteral("error")));
        const QString incoming = ws + QStringLiteral("/automation/incoming/");
        QCOMPARE(fileNames(incoming), (QStringList{"render.json", "ticket.json"}));
        for (const char *name : {"render.json", "ticket.json"}) {
            const QJsonObject retried = readJson(incoming + QLatin1String(name));
            // Both keys must be gone, not just emptied, while the job's own fields such as jobId
            // come back unchanged.
            QVERIFY2(!retried.contains(QStringLiteral("error")) && !retried.contains(QStringLiteral("failedAt")),
                     QJsonDocument(retried).toJson().constData());
            QVERIFY(!retried.value(QStringLiteral("jobId")).toString().isEmpty());
        }
    }

    // A workspace has one owner: a second server, long-running or one-shot, refuses to start
    // and names the holder; a lock whose holder was killed is taken over.
    void secondServerOnAWorkspaceRefuses()
    {
        const QString ws = freshWorkspace();
        const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
        ServerProcess first;
        QVERIFY(first.start({QStringLiteral("-w"), ws, QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0")},
                            m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        // A copy of the state taken while only the first server has run. Comparing it at the end
        // shows whether any refused server wrote to the file.
        const QByteArray state = readBytes(ws + QStringLiteral("/server-state.json"));
        // Added after the start and old enough to claim. The first server only serves and leaves
        // it alone, so it would move only if one of the others got to work.
        setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("a.json"), {{"jobId", "A"}}), old);

        // Watching, serving and a one-shot claim: the lock must be taken in every one of these
        // modes, before any job is touched.
        const QList<QStringList> seconds{
            {QStringLiteral("--watch-hotfolders"), QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--min-age-ms"),
             QStringLiteral("0")},
            {QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--watch-hotfolders")},
            {QStringLiteral("--claim-incoming")},
        };
        // The first arg() fills in the process id and the second the host name, so the message
        // must name the very process that holds the workspace.
        const QByteArray holder = QStringLiteral("pid %1 on host '%2'")
                                      .arg(first.processId())
                                      .arg(QSysInfo::machineHostName())
                                      .toLocal8Bit();
        for (const QStringList &mode : seconds) {
            const ProgramRun second = runServer(QStringList{QStringLiteral("-w"), ws} + mode, m_dir.path());
            QVERIFY2(second.finished, qPrintable(mode.join(' ')));
            QCOMPARE(second.exitCode, 255);
            QVERIFY2(second.err.contains("is in use by another label server") && second.err.contains(holder),
                     second.err.constData());
            // The start state normally goes to standard output. Nothing there means that the
            // refusal came before the server announced itself.
            QCOMPARE(second.out, QByteArray());
        }
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/incoming")), QStringList{"a.json"});
        QCOMPARE(readBytes(ws + QStringLiteral("/server-state.json")), state);
        QCOMPARE(logEvents(ws), QStringList{"server.ready"});

        // Killed outright, the holder leaves its lock behind; the next server takes it over.
        first.stop(SIGKILL);
        QVERIFY(QFile::exists(ws + QStringLiteral("/server.lock")));
        // The process named in the lock no longer runs on this host, so no option is needed to
        // take it over.
        const ProgramRun next = runServer({QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")}, m_dir.path());
        QVERIFY2(next.exitCode == 0, next.err.constData());
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), QStringList{"a.json"});
        // The one-shot run releases the workspace when it ends: the lock is gone, not merely out
        // of date.
        QVERIFY(!QFile::exists(ws + QStringLiteral("/server.lock")));
    }

    // A lock named after a server on another host (a workspace copied or restored from there)
    // is refused with the lock file and its age named, and taken over when the operator asks;
    // asking changes nothing while a running process holds the lock, or names one of this host.
    void lockOfAnotherHostIsTakenOverOnRequest()
    {
        const QString ws = freshWorkspace();
        const QString lockPath = ws + QStringLiteral("/server.lock");
        // Writes the three lines of a lock file in their order: process id, program, host. The
        // file is dated three days back, because the refusal is expected to tell its age.
        const auto writeLock = [&](qint64 pid, const QByteArray &host, const QByteArray &program = "talv-label-server") {
            writeBytes(lockPath, QByteArray::number(pid) + '\n' + program + '\n' + host + '\n');
            setModified(lockPath, QDateTime::currentDateTime().addDays(-3));
        };
        setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("a.json"), {{"jobId", "A"}}),
                    QDateTime::currentDateTime().addSecs(-60));
        // The same claim with and without the option, so any difference between the runs comes
        // from the request alone.
        const QStringList claim{QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")};
        const QStringList takeOver = claim + QStringList{QStringLiteral("--take-over-lock")};

        writeLock(4242, "old-mac.local");
        const ProgramRun refused = runServer(claim, m_dir.path());
        QCOMPARE(refused.exitCode, 255);
        // The refusal must carry all an operator needs to decide: the holder, the path of the lock
        // file, its age and the option that takes it over.
        for (const QByteArray &part : {QByteArray("is in use by another label server (pid 4242 on host 'old-mac.local'"),
                                       QFile::encodeName(lockPath), QByteArray("3 days old"), QByteArray("--take-over-lock")})
            QVERIFY2(refused.err.contains(part), refused.err.constData());
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/incoming")), QStringList{"a.json"});

        // Held by a running process: asking is refused, and the lock stays.
        {
            // O_CLOEXEC keeps this descriptor out of the server started below. An inherited copy
            // would share the lock and keep it alive after the test closes its own.
            const int holder = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(holder >= 0);
            // LOCK_NB makes the call return at once, so a lock that cannot be had fails the test
            // and does not hang it.
            QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
            const ProgramRun held = runServer(takeOver, m_dir.path());
            ::close(holder);
            QCOMPARE(held.exitCode, 255);
            // The file still names another host, but the lock on it shows that a process is using
            // it now. That counts for more than the name or the request.
            QVERIFY2(held.err.contains("takes over only the lock of a server on another host"), held.err.constData());
            QVERIFY(QFile::exists(lockPath));
        }
        // Named after a process of this host that runs (this test, by its own name): asking is
        // refused too.
        writeLock(QCoreApplication::applicationPid(), QSysInfo::machineHostName().toUtf8(),
                  QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        const ProgramRun here = runServer(takeOver, m_dir.path());
        QCOMPARE(here.exitCode, 255);
        QVERIFY2(here.err.contains("stop it first"), here.err.constData());
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/incoming")), QStringList{"a.json"});

        // Puts the lock of the other host back, now with nobody holding it, so this run differs
        // from the two refused ones only in who holds the lock or is named in it.
        writeLock(4242, "old-mac.local");
        const ProgramRun taken = runServer(takeOver, m_dir.path());
        QVERIFY2(taken.exitCode == 0, taken.err.constData());
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), QStringList{"a.json"});
        QVERIFY(!QFile::exists(lockPath));
        // Nothing is left to take over: the next run needs no request.
        QCOMPARE(runServer(claim, m_dir.path()).exitCode, 0);
    }

    // A holder killed while it took the lock leaves a lock file that names no one (or an empty
    // lock of its removal): nobody has it locked any more, and the next server takes it over at
    // once, however young it is. While a live process has it locked, the next server refuses.
    void lockLeftHalfTakenIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("lockContent");
        QTest::addColumn<bool>("leftRemoval");
        QTest::addColumn<int>("ageSeconds");
        bool pidMaxRead = false;
        // Reads the kernel's limit for process ids. Ids stay below it, so the limit itself is a
        // number no running process can have. If it could not be read, the value would be 0, hence
        // the check that follows.
        const int pidMax = QString::fromLatin1(readBytes(QStringLiteral("/proc/sys/kernel/pid_max"))).trimmed().toInt(&pidMaxRead);
        QVERIFY(pidMaxRead);
        // No process ever has the id pid_max.
        const QByteArray deadHolder = QByteArray::number(pidMax) + "\ntalv-label-server\n" + QSysInfo::machineHostName().toUtf8() + '\n';
        // An age of 0 leaves the file with the time it was just written. The first two rows differ
        // only in age, so being young must not delay the takeover.
        QTest::newRow("nothing written, just left") << QByteArray() << false << 0;
        QTest::newRow("nothing written, long ago") << QByteArray() << false << 60;
        QTest::newRow("no holder in it") << QByteArray("talv") << false << 0;
        QTest::newRow("dead holder, removal left") << deadHolder << true << 0;
    }

    void lockLeftHalfTakenIsTakenOver()
    {
        QFETCH(QByteArray, lockContent);
        QFETCH(bool, leftRemoval);
        QFETCH(int, ageSeconds);
        const QString ws = freshWorkspace();
        const QString lockPath = ws + QStringLiteral("/server.lock");
        setModified(writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("a.json"), {{"jobId", "A"}}),
                    QDateTime::currentDateTime().addSecs(-60));
        QFile lock(lockPath);
        // Checking the number of bytes makes sure that the lock holds just what the row says. With
        // empty content the expected number is 0.
        QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write(lockContent) == lockContent.size());
        lock.close();
        if (ageSeconds > 0)
            setModified(lockPath, QDateTime::currentDateTime().addSecs(-ageSeconds));
        if (leftRemoval) {
            // Opening for writing creates the empty file, and the end of the block closes it, so
            // it exists but no one has it open.
            QFile removal(lockPath + QStringLiteral(".rmlock"));
            QVERIFY(removal.open(QIODevice::WriteOnly));
        }
        const QStringList claim{QStringLiteral("-w"), ws, QStringLiteral("--claim-incoming")};

        // Locked by a live process that has not written its name yet.
        {
            // First half of the comparison: the same file, with the same content and age, but
            // locked by this test. Only the lock makes the server refuse.
            const int holder = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(holder >= 0);
            QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
            const ProgramRun refused = runServer(claim, m_dir.path());
            ::close(holder);
            // The descriptor was closed before the results are compared, since a failing QCOMPARE
            // leaves the function at once and would keep the lock held.
            QCOMPARE(refused.exitCode, 255);
            QVERIFY2(refused.err.contains("is in use by another label server"), refused.err.constData());
            QCOMPARE(fileNames(ws + QStringLiteral("/automation/incoming")), QStringList{"a.json"});
        }

        // Second half: nothing has changed except that the lock was let go, and now the same
        // command succeeds.
        const ProgramRun next = runServer(claim, m_dir.path());
        QVERIFY2(next.exitCode == 0, next.err.constData());
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), QStringList{"a.json"});
        QVERIFY(!QFile::exists(lockPath));
        // A removal lock left by the dead holder has to be cleared as well, not only the lock file
        // itself.
        QVERIFY(!QFile::exists(lockPath + QStringLiteral(".rmlock")));
    }

    // Each worker has a thread of its own: while a render is under way (its batch renderer waits
    // for a gate file), the claim and the dispatch go on with the jobs that come meanwhile.
    void otherWorkersGoOnDuringARender()
    {
        const QString ws = freshWorkspace();
        const QString batch = m_dir.filePath(QStringLiteral("gated-batch"));
        writeScript(batch, R"(touch "$0.started"
n=0
while [ ! -e "$0.gate" ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done
printf '%%PDF-1.4 stand-in\n' > "$4"
)");
        // Lies there before the start, so the first passes have something to dispatch whose log
        // entry shows when they are over.
        writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("first.pdf"), "%PDF");
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
                              QStringLiteral("--dispatch-print-spool"), QStringLiteral("--batch-executable"), batch,
                              QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--render-ms"), QStringLiteral("50"),
                              QStringLiteral("--dispatch-ms"), QStringLiteral("50"), QStringLiteral("--min-age-ms"), QStringLiteral("0")},
                             m_dir.path()));
        // Looks through all lines logged so far and compares only the start of the file name, so a
        // name that was extended on the way still matches.
        const auto dispatched = [&ws](const char *name) {
            for (const QJsonObject &line : logLines(ws)) {
                for (const QJsonValue &job : line.value(QStringLiteral("dispatchedJobs")).toArray()) {
                    if (job.toObject().value(QStringLiteral("fileName")).toString().startsWith(QLatin1String(name)))
                        return true;
                }
            }
            return false;
        };
        // The first passes run one after the other, the dispatch last: they are over.
        QVERIFY2(ServerProcess::waitFor([&] { return dispatched("first.pdf"); }), qPrintable(logEvents(ws).join(',')));
        // Goes straight into processing and only after the first passes, so that it is a timer
        // tick of the render worker that takes it.
        writeAutomationJob(ws + QStringLiteral("/automation/processing"), QStringLiteral("slow.json"), {{"jobId", "slow"}});
        // From here on the render is known to be under way, held up by the gate.
        QVERIFY(ServerProcess::waitFor([&] { return QFile::exists(batch + QStringLiteral(".started")); }));
        writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("meanwhile.pdf"), "%PDF");
        // The new file has to be claimed and then dispatched while the renderer still waits. With
        // one shared thread, neither could happen before the gate opens.
        QVERIFY2(ServerProcess::waitFor([&] { return dispatched("meanwhile.pdf"); }, 30000), qPrintable(logEvents(ws).join(',')));
        // The render has not ended meanwhile.
        QVERIFY(fileNames(ws + QStringLiteral("/automation/processing")).contains(QStringLiteral("slow.json")));
        // Together with the line above this shows that the dispatch overtook the render and did
        // not just follow it.
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/done")), QStringList());

        // Opens the gate. The job must then finish as usual, so waiting this long has done it no
        // harm.
        writeBytes(batch + QStringLiteral(".gate"), QByteArray());
        QVERIFY(ServerProcess::waitFor([&] { return fileNames(ws + QStringLiteral("/automation/done")) == QStringList{"slow.json"}; }));
        QCOMPARE(server.stop(SIGTERM), 0);
    }

    void stopDuringARender()
    {
        const QString missing = missingBatchRenderer();
        // The real batch renderer is needed here. Where it is missing, the test is reported as
        // skipped with the reason, not as passed.
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString ws = freshWorkspace();
        // Enough records that the render is still running when the signal comes, as a rule;
        // either way no job may be left in processing and nothing may be spooled twice.
        QJsonArray records;
        for (int i = 0; i < 4000; ++i)
            records.append(QJsonObject{{"orderNo", QString::number(i)}});
        ServerProcess server;
        QVERIFY(server.start({QStringLiteral("-w"), ws, QStringLiteral("--watch-hotfolders"), QStringLiteral("--render-processing"),
                              QStringLiteral("--batch-executable"), batchProgram(), QStringLiteral("--poll-ms"),
                              QStringLiteral("50"), QStringLiteral("--render-ms"), QStringLiteral("50"), QStringLiteral("--min-age-ms"),
                              QStringLiteral("0")},
                             m_dir.path()));
        QVERIFY(ServerProcess::waitFor([&] { return logHas(ws, {"server.ready"}); }));
        writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("big.json"),
                           {{"jobId", "BIG"}, {"template", testDataPath(QStringLiteral("order-label.talv"))},
                            {"printer", "P"}, {"quantity", 1}, {"data", records}});
        // Waits for the renderer to appear as a child of the server. The second condition covers a
        // render that begins and ends between two looks, which would otherwise make the wait run
        // out.
        QVERIFY(ServerProcess::waitFor([&] {
            return hasChildProcess(server.processId()) || QFile::exists(ws + QStringLiteral("/automation/done/big.json"));
        }));
        // Taken while it runs: a finished process has no id any more.
        const qint64 serverId = server.processId();
        // Stopping in the middle of a render is still an orderly end: exit code 0, and no job left
        // behind in processing.
        QCOMPARE(server.stop(SIGTERM), 0);
        QCOMPARE(fileNames(ws + QStringLiteral("/automation/processing")), QStringList());
        const QStringList spool = fileNames(ws + QStringLiteral("/print-spool/incoming"));
        if (QFile::exists(ws + QStringLiteral("/automation/done/big.json"))) {
            // The job was finished before the stop took effect: it lies in done, and its output
            // lies in the spool as exactly two files. More would mean that it was spooled twice.
            QCOMPARE(spool.size(), 2);
        } else {
            // The render was cut short: the job is back in incoming for the next start, and
            // nothing of it has reached the print spool.
            QCOMPARE(fileNames(ws + QStringLiteral("/automation/incoming")), QStringList{"big.json"});
            QCOMPARE(spool, QStringList());
        }
        // The stop is logged last, after whatever happened to the interrupted job.
        QCOMPARE(logEvents(ws).last(), QStringLiteral("server.stopped"));
        QVERIFY(!hasChildProcess(serverId));
    }
};

// The QCoreApplication made here is also what the lock test asks for this program's process id and
// file name.
QTEST_GUILESS_MAIN(TestServerWatch)
#include "tst_server_watch.moc"
