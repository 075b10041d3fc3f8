#include "AutomationTestSupport.h"
#include "automation/LabelServerManager.h"

#include <QCoreApplication>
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

// Makes the working folder a tree whose "build/labelserver/talv-label-server" is the given
// program, so that the manager finds it the way it finds a server in a build tree.
class WorkingTree
{
public:
    explicit WorkingTree(const QString &program)
    {
        m_previous = QDir::currentPath();
        const QString folder = m_dir.path() + QLatin1String("/build/labelserver");
        QDir().mkpath(folder);
        QFile::link(program, folder + QLatin1String("/talv-label-server"));
        QDir::setCurrent(m_dir.path());
    }
    ~WorkingTree() { QDir::setCurrent(m_previous); }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

class TestLabelServerManager : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFirstExecutableCandidate_data();
    void findsTheFirstExecutableCandidate();
    void instanceIsOneObjectOwnedByTheApplication();
    void startWithoutExecutableDoesNothing();
    void startsTheServerWithTheFixedOptions();
    void realServerRunsUntilStopped();
    void serverThatIgnoresTerminateIsKilled();
    void destroyingTheManagerEndsTheServer();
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
        "work/sub/build/labelserver/talv-label-server" }
                                         << "bundle/app/Contents/MacOS/talv-label-server";
    QTest::newRow("bundle build tree")
        << QStringList { "labelserver/talv-label-server" } << "labelserver/talv-label-server";
    QTest::newRow("plain build tree") << QStringList { "bundle/app/Contents/labelserver/talv-label-server" }
                                      << "bundle/app/Contents/labelserver/talv-label-server";
    QTest::newRow("working folder build") << QStringList { "work/sub/build/labelserver/talv-label-server" }
                                          << "work/sub/build/labelserver/talv-label-server";
    QTest::newRow("beside the working folder")
        << QStringList { "work/labelserver/talv-label-server" } << "work/labelserver/talv-label-server";
    QTest::newRow("not executable is skipped") << QStringList {
        "bundle/app/Contents/MacOS/talv-label-server:plain", "work/labelserver/talv-label-server"
    } << "work/labelserver/talv-label-server";
    QTest::newRow("a folder is skipped") << QStringList { "bundle/app/Contents/MacOS/talv-label-server/",
        "work/labelserver/talv-label-server" }
                                         << "work/labelserver/talv-label-server";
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

    const QString found = LabelServerManager::findExecutable(
        base + QLatin1String("/bundle/app/Contents/MacOS"), base + QLatin1String("/work/sub"));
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
    const QString previous = QDir::currentPath();
    QDir::setCurrent(empty.path());
    LabelServerManager manager;
    QSignalSpy status(&manager, &LabelServerManager::statusChanged);
    QCOMPARE(manager.executablePath(), QString());
    QVERIFY(!manager.start(empty.path()));
    QVERIFY(!manager.isRunning());
    QCOMPARE(manager.process()->state(), QProcess::NotRunning);
    // Stopping a server that never ran is silent too.
    manager.stop();
    QCOMPARE(status.count(), 0);
    QDir::setCurrent(previous);
}

void TestLabelServerManager::startsTheServerWithTheFixedOptions()
{
    QTemporaryDir scripts;
    const QString argumentsFile = scripts.filePath(QStringLiteral("arguments.txt"));
    const QString program = scripts.filePath(QStringLiteral("stand-in"));
    QVERIFY(writeScript(program,
        "printf '%s\\n' \"$@\" > '" + argumentsFile.toUtf8()
            + "'\nprintf 'first line\\nsecond line\\n'\nexit 3\n"));
    WorkingTree tree(program);

    LabelServerManager manager;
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
    WorkingTree tree(kRealServer);
    QTemporaryDir workspace;
    LabelServerManager manager;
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
}

void TestLabelServerManager::serverThatIgnoresTerminateIsKilled()
{
    QTemporaryDir scripts;
    const QString program = scripts.filePath(QStringLiteral("stubborn"));
    QVERIFY(writeScript(program, "trap '' TERM\necho ready\nwhile :; do sleep 0.1; done\n"));
    WorkingTree tree(program);
    LabelServerManager manager;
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

void TestLabelServerManager::destroyingTheManagerEndsTheServer()
{
    QTemporaryDir scripts;
    const QString program = scripts.filePath(QStringLiteral("sleeper"));
    QVERIFY(writeScript(program, "exec sleep 60\n"));
    WorkingTree tree(program);
    auto *manager = new LabelServerManager;
    QVERIFY(manager->start(scripts.path()));
    const qint64 pid = manager->process()->processId();
    QVERIFY(pid > 0);
    delete manager;
    // Reaped by the process object, so the id no longer names a process.
    QCOMPARE(::kill(static_cast<pid_t>(pid), 0), -1);
}

QTEST_GUILESS_MAIN(TestLabelServerManager)
#include "tst_labelservermanager.moc"
