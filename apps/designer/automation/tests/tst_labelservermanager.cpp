#include "AutomationTestSupport.h"
#include "automation/LabelServerManager.h"

#include "ServerTestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/types.h>

using automationtest::readLines;
using automationtest::writeScript;
using quorvel::LabelServerManager;

namespace {

const QString kRealServer = QStringLiteral(TALV_BIN_DIR "/talv-label-server");

// A folder holding the given program as "talv-label-server", searched by a manager in place of
// the designer's executable folder (the tests run from a folder of their own).
class ServerFolder
{
public:
    explicit ServerFolder(const QString &program)
    {
        QFile::link(program, m_dir.filePath(QStringLiteral("talv-label-server")));
    }
    QString path() const { return m_dir.path(); }
    void serve(LabelServerManager *manager) const { manager->setSearchFolderForTests(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// The events of a workspace's job log, in order.
QStringList logEvents(const QString &workspace)
{
    QStringList events;
    for (const QString &line : readLines(workspace + QLatin1String("/logs/jobs.jsonl")))
        events.append(QJsonDocument::fromJson(line.toUtf8()).object().value(QLatin1String("eventType")).toString());
    return events;
}

} // namespace

class TestLabelServerManager : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFirstExecutableCandidate_data();
    void findsTheFirstExecutableCandidate();
    void instanceIsOneObjectOwnedByTheApplication();
    void startWithoutExecutableDoesNothing();
    void serverBelowTheWorkingFolderIsNeverRun();
    void startsTheServerWithTheFixedOptions();
    void realServerRunsUntilStopped();
    void serverThatIgnoresTerminateIsKilled();
    void refusedStartNamesWhoHoldsTheWorkspace();
    void destroyingTheManagerStopsTheServer_data();
    void destroyingTheManagerStopsTheServer();
};

void TestLabelServerManager::findsTheFirstExecutableCandidate_data()
{
    // Files to create below a temporary root, as "path" or "path:plain" (not executable) or
    // "path->target" (a symbolic link); the designer runs from root/bundle/app/Contents/MacOS and the
    // working folder is root/work/sub. The expected path is relative to the root.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("beside the designer") << QStringList { "bundle/app/Contents/MacOS/talv-label-server",
        "bundle/app/Contents/labelserver/talv-label-server" }
                                         << "bundle/app/Contents/MacOS/talv-label-server";
    QTest::newRow("bundle build tree")
        << QStringList { "labelserver/talv-label-server" } << "labelserver/talv-label-server";
    QTest::newRow("plain build tree") << QStringList { "bundle/app/Contents/labelserver/talv-label-server" }
                                      << "bundle/app/Contents/labelserver/talv-label-server";
    QTest::newRow("never below the working folder")
        << QStringList { "work/sub/build/labelserver/talv-label-server", "work/labelserver/talv-label-server" }
        << QString();
    QTest::newRow("not executable is skipped") << QStringList { "bundle/app/Contents/MacOS/talv-label-server:plain",
        "bundle/app/Contents/labelserver/talv-label-server" }
                                               << "bundle/app/Contents/labelserver/talv-label-server";
    QTest::newRow("a folder is skipped") << QStringList { "bundle/app/Contents/MacOS/talv-label-server/",
        "bundle/app/Contents/labelserver/talv-label-server" }
                                         << "bundle/app/Contents/labelserver/talv-label-server";
    QTest::newRow("link resolved") << QStringList { "real/server-binary",
        "bundle/app/Contents/MacOS/talv-label-server->../../../../real/server-binary" }
                                   << "real/server-binary";
}

void TestLabelServerManager::findsTheFirstExecutableCandidate()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    QTemporaryDir root;
    const QString base = QFileInfo(root.path()).canonicalFilePath();
    QDir().mkpath(base + QLatin1String("/bundle/app/Contents/MacOS"));
    QDir().mkpath(base + QLatin1String("/work/sub"));
    for (const QString &entry : std::as_const(files)) {
        if (entry.contains(QLatin1String("->"))) {
            const QStringList parts = entry.split(QLatin1String("->"));
            QVERIFY(QFile::link(parts.at(1), base + QLatin1Char('/') + parts.at(0)));
        } else if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(base + QLatin1Char('/') + entry));
        } else if (entry.endsWith(QLatin1String(":plain"))) {
            QVERIFY(automationtest::writeFile(base + QLatin1Char('/') + entry.chopped(6), "x"));
        } else {
            QVERIFY(writeScript(base + QLatin1Char('/') + entry, "exit 0\n"));
        }
    }

    const QString previous = QDir::currentPath();
    QDir::setCurrent(base + QLatin1String("/work/sub"));
    const QString found = LabelServerManager::findExecutable(base + QLatin1String("/bundle/app/Contents/MacOS"));
    QDir::setCurrent(previous);
    QCOMPARE(found, expected.isEmpty() ? QString() : base + QLatin1Char('/') + expected);
}

void TestLabelServerManager::instanceIsOneObjectOwnedByTheApplication()
{
    LabelServerManager *manager = LabelServerManager::instance();
    QVERIFY(manager);
    QCOMPARE(LabelServerManager::instance(), manager);
    QCOMPARE(manager->parent(), QCoreApplication::instance());
    QVERIFY(!manager->isRunning());
}

void TestLabelServerManager::startWithoutExecutableDoesNothing()
{
    QTemporaryDir empty;
    LabelServerManager manager;
    manager.setSearchFolderForTests(empty.path());
    QSignalSpy status(&manager, &LabelServerManager::statusChanged);
    QCOMPARE(manager.executablePath(), QString());
    QVERIFY(!manager.start(empty.path()));
    QVERIFY(!manager.isRunning());
    QCOMPARE(manager.process()->state(), QProcess::NotRunning);
    // Stopping a server that never ran is silent too.
    manager.stop();
    QCOMPARE(status.count(), 0);
}

void TestLabelServerManager::serverBelowTheWorkingFolderIsNeverRun()
{
    // Programs planted where a build tree would have its server, seen from the working folder,
    // while the manager searches the designer's own folder (here the test's, which has none).
    QTemporaryDir root;
    const QString work = root.filePath(QStringLiteral("work"));
    const QString marker = root.filePath(QStringLiteral("ran"));
    const QStringList planted { work + QLatin1String("/build/labelserver"), root.filePath(QStringLiteral("labelserver")) };
    for (const QString &folder : planted) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeScript(folder + QLatin1String("/talv-label-server"), "touch '" + marker.toUtf8() + "'\n"));
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work);
    LabelServerManager manager;
    const QString found = manager.executablePath();
    const bool started = manager.start(work);
    QDir::setCurrent(previous);
    QCOMPARE(found, QString());
    QVERIFY(!started);
    QTest::qWait(200);
    QVERIFY(!QFileInfo::exists(marker));
}

void TestLabelServerManager::startsTheServerWithTheFixedOptions()
{
    QTemporaryDir scripts;
    const QString argumentsFile = scripts.filePath(QStringLiteral("arguments.txt"));
    const QString program = scripts.filePath(QStringLiteral("stand-in"));
    QVERIFY(writeScript(program,
        "printf '%s\\n' \"$@\" > '" + argumentsFile.toUtf8()
            + "'\nprintf 'first line\\nsecond line\\n'\nexit 3\n"));
    ServerFolder folder(program);

    LabelServerManager manager;
    folder.serve(&manager);
    QCOMPARE(manager.executablePath(), QFileInfo(program).canonicalFilePath());
    QSignalSpy output(&manager, &LabelServerManager::outputReady);
    QSignalSpy stopped(&manager, &LabelServerManager::stopped);
    QStringList order;
    connect(&manager, &LabelServerManager::stopped, this, [&order] { order << QStringLiteral("stopped"); });
    connect(
        &manager, &LabelServerManager::statusChanged, this, [&order] { order << QStringLiteral("status"); });

    const QString workspace = QStringLiteral(" my workspace ");
    QVERIFY(manager.start(workspace));
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.at(0).at(0).toInt(), 3);
    QVERIFY(!manager.isRunning());
    // The workspace text goes unchanged, as one argument.
    QCOMPARE(readLines(argumentsFile),
        QStringList({ "--workspace", " my workspace ", "--serve", "--watch-hotfolders", "--render-processing",
            "--dispatch-print-spool" }));
    QString all;
    for (const QList<QVariant> &chunk : std::as_const(output))
        all += chunk.at(0).toString();
    QCOMPARE(all, QStringLiteral("first line\nsecond line\n"));
    // starting, running, not running; then the end and one more status change.
    QCOMPARE(order, QStringList({ "status", "status", "status", "stopped", "status" }));
}

void TestLabelServerManager::realServerRunsUntilStopped()
{
    ServerFolder folder(kRealServer);
    QTemporaryDir workspace;
    LabelServerManager manager;
    folder.serve(&manager);
    manager.setExtraArguments({ QStringLiteral("--port"), QStringLiteral("0") });
    QSignalSpy output(&manager, &LabelServerManager::outputReady);
    QSignalSpy stopped(&manager, &LabelServerManager::stopped);

    QVERIFY(manager.start(workspace.path()));
    QVERIFY(manager.isRunning());
    const qint64 pid = manager.process()->processId();
    // A second start neither fails nor starts another server.
    QVERIFY(manager.start(workspace.path()));
    QCOMPARE(manager.process()->processId(), pid);

    // The server announces its state as one indented JSON document, written at once: a chunk
    // holds several lines.
    const auto announced = [&output] {
        for (const QList<QVariant> &chunk : std::as_const(output)) {
            const QString text = chunk.at(0).toString();
            if (text.contains(QLatin1String("\"renderWorker\": true")) && text.count(QLatin1Char('\n')) > 1)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(announced(), 20000);
    QVERIFY(QFileInfo::exists(workspace.filePath(QStringLiteral("server-state.json"))));
    QVERIFY(QFileInfo(workspace.filePath(QStringLiteral("automation/incoming"))).isDir());

    // It ends on the terminate request, cleanly, without being killed.
    manager.stop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QCOMPARE(stopped.at(0).at(0).toInt(), 0);
    QCOMPARE(manager.process()->exitStatus(), QProcess::NormalExit);
    QVERIFY(!manager.isRunning());
    QVERIFY(automationtest::readFile(workspace.filePath(QStringLiteral("server-state.json")))
                .contains("stopped"));

    // The same manager runs it again.
    QVERIFY(manager.start(workspace.path()));
    manager.stop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 2, 10000);

    // Quitting the designer (the manager goes with the application) stops it the same way:
    // its log ends with the server's own record of stopping.
    auto *quitting = new LabelServerManager;
    folder.serve(quitting);
    quitting->setExtraArguments({ QStringLiteral("--port"), QStringLiteral("0") });
    const qsizetype readyBefore = logEvents(workspace.path()).count(QStringLiteral("server.ready"));
    QVERIFY(quitting->start(workspace.path()));
    QTRY_VERIFY_WITH_TIMEOUT(logEvents(workspace.path()).count(QStringLiteral("server.ready")) > readyBefore, 20000);
    delete quitting;
    QCOMPARE(logEvents(workspace.path()).constLast(), QStringLiteral("server.stopped"));
}

void TestLabelServerManager::serverThatIgnoresTerminateIsKilled()
{
    QTemporaryDir scripts;
    const QString program = scripts.filePath(QStringLiteral("stubborn"));
    QVERIFY(writeScript(program, "trap '' TERM\necho ready\nwhile :; do sleep 0.1; done\n"));
    ServerFolder folder(program);
    LabelServerManager manager;
    folder.serve(&manager);
    QSignalSpy output(&manager, &LabelServerManager::outputReady);
    QSignalSpy stopped(&manager, &LabelServerManager::stopped);
    QVERIFY(manager.start(scripts.path()));
    // The trap is set once it has printed.
    QVERIFY(output.wait(10000));
    manager.stop();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QCOMPARE(manager.process()->exitStatus(), QProcess::CrashExit);
    QVERIFY(!manager.isRunning());
}

// A start refused because another server holds the workspace is no crash: the end names the
// holder (and its lock file), and says whether that lock can be taken over.
void TestLabelServerManager::refusedStartNamesWhoHoldsTheWorkspace()
{
    ServerFolder folder(kRealServer);
    QTemporaryDir workspace;
    LabelServerManager manager;
    folder.serve(&manager);
    manager.setExtraArguments({ QStringLiteral("--port"), QStringLiteral("0") });
    QSignalSpy ended(&manager, &LabelServerManager::endedByItself);

    // A server that runs on it: the designer's start is refused, and that server goes on.
    talv::server::test::ServerProcess other;
    QVERIFY(other.start({ QStringLiteral("-w"), workspace.path(), QStringLiteral("--serve"), QStringLiteral("--port"),
                            QStringLiteral("0") },
        workspace.path()));
    QTRY_VERIFY_WITH_TIMEOUT(logEvents(workspace.path()).contains(QStringLiteral("server.ready")), 20000);
    QVERIFY(manager.start(workspace.path()));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    LabelServerManager::End end = manager.lastEnd();
    QCOMPARE(end.cause, QStringLiteral("exit code 255"));
    QVERIFY2(end.workspaceInUse.contains(QStringLiteral("pid %1 on host ").arg(other.processId())),
        qPrintable(end.workspaceInUse));
    QVERIFY(!end.lockCanBeTakenOver);
    const QString message = LabelServerManager::endMessage(end);
    QVERIFY2(message.startsWith(QStringLiteral("The label server did not start: the workspace ")) && !message.contains(QStringLiteral("stopped by itself"))
            && message.endsWith(QStringLiteral("That server goes on printing the jobs of this workspace.")),
        qPrintable(message));
    QCOMPARE(other.stop(SIGTERM), 0);

    // A lock that a server on another host left: named with its file and age, and one that can
    // be taken over.
    const QString lock = workspace.filePath(QStringLiteral("server.lock"));
    QVERIFY(automationtest::writeFile(lock, "4242\ntalv-label-server\nold-mac.local\n"));
    QVERIFY(manager.start(workspace.path()));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 20000);
    end = manager.lastEnd();
    QVERIFY2(end.workspaceInUse.contains(QStringLiteral("pid 4242 on host old-mac.local")) && end.workspaceInUse.contains(lock),
        qPrintable(end.workspaceInUse));
    QVERIFY(end.lockCanBeTakenOver);
    QCOMPARE(end.lockHost, QStringLiteral("old-mac.local"));

    // Taken over on request: the server runs and holds the workspace.
    QVERIFY(manager.start(workspace.path(), LabelServerManager::LockTakeOver::LockOfAnotherHost));
    QTRY_VERIFY_WITH_TIMEOUT(automationtest::readFile(lock).startsWith(QByteArray(QByteArray::number(manager.process()->processId()) + '\n')), 20000);
    QVERIFY(manager.isRunning());
    manager.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isRunning(), 10000);
    QCOMPARE(ended.count(), 2);
    // Any other end is still told as one.
    end.workspaceInUse.clear();
    QCOMPARE(LabelServerManager::endMessage(end),
        QStringLiteral("The label server stopped by itself (exit code 255); its jobs do not print until it is started again."));
}

void TestLabelServerManager::destroyingTheManagerStopsTheServer_data()
{
    // The stand-in notes the signal it is asked to stop with, then waits to be killed or ends.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("noted");
    QTest::newRow("ends when asked") << QByteArray("trap 'echo TERM >> \"$0.seen\"; exit 0' TERM\n"
                                                   "echo ready\nwhile :; do sleep 0.1; done\n")
                                     << QStringList { "TERM" };
    QTest::newRow("ignores it and is killed") << QByteArray("trap 'echo TERM >> \"$0.seen\"' TERM\n"
                                                            "echo ready\nwhile :; do sleep 0.1; done\n")
                                              << QStringList { "TERM" };
}

void TestLabelServerManager::destroyingTheManagerStopsTheServer()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, noted);
    QTemporaryDir scripts;
    const QString program = scripts.filePath(QStringLiteral("server"));
    QVERIFY(writeScript(program, script));
    ServerFolder folder(program);
    auto *manager = new LabelServerManager;
    folder.serve(manager);
    QSignalSpy output(manager, &LabelServerManager::outputReady);
    QVERIFY(manager->start(scripts.path()));
    QVERIFY(output.wait(10000));
    const qint64 pid = manager->process()->processId();
    QVERIFY(pid > 0);
    delete manager;
    QCOMPARE(readLines(program + QLatin1String(".seen")), noted);
    // Reaped by the process object, so the id no longer names a process.
    QCOMPARE(::kill(static_cast<pid_t>(pid), 0), -1);
}

QTEST_GUILESS_MAIN(TestLabelServerManager)
#include "tst_labelservermanager.moc"
