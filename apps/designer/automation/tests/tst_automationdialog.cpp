/*
 * Drives the automation dialog through its named child widgets and compares the log, labels,
 * button states, recorded prompts and files on disk with what is expected. The dialog shows its
 * message boxes through replaceable prompts, so a recorder is installed before each test and the
 * real prompts come back after it. Plug-in managers and dialogs belong to single tests, but the
 * label server manager is one instance for the whole process. Its search folder, extra arguments,
 * process environment and memory of the last run therefore carry over from test to test unless
 * they are put back. Tests with a server process start it, wait in an event loop for its output or
 * its end, and then read the log.
 */
#include "AutomationTestSupport.h"
#include "automation/AutomationDialog.h"
#include "automation/AutomationTools.h"
#include "automation/LabelServerManager.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <csignal>
#include <QTimer>

using automationtest::child;
using automationtest::LoadedPlugins;
using automationtest::PromptRecorder;
using automationtest::writeJson;
using quorvel::AutomationDialog;
using quorvel::LabelServerManager;
using talv::plugins::PluginManager;

namespace {

// The log's lines without their "[hh:mm:ss] " time.
QStringList logLines(AutomationDialog &dialog)
{
    // An empty log gives an empty list, because empty parts are skipped. A log entry with a blank
    // message still counts, since its time keeps the line from being empty.
    QStringList lines;
    static const QRegularExpression time(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    const QString text = child<QPlainTextEdit>(&dialog, "logView")->toPlainText();
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // qFatal ends the whole test program. QVERIFY cannot be used here, as it leaves the
        // function with a plain return and this one has to return a list.
        if (!time.match(line).hasMatch())
            qFatal("log line without time: %s", qPrintable(line));
        // The prefix is 11 characters long: two brackets, eight for the time and one blank.
        // "[12:34:56] [OK] x" becomes "[OK] x".
        lines.append(line.mid(11));
    }
    return lines;
}

void click(AutomationDialog &dialog, const char *button)
{
    // QPushButton::click() does nothing on a disabled button, so a test would run on and fail
    // later at an unrelated check. Stopping here names the button instead. Each call is thus also
    // a check that the button is enabled.
    QPushButton *widget = child<QPushButton>(&dialog, button);
    if (!widget->isEnabled())
        qFatal("button %s is disabled", button);
    widget->click();
}

QJsonObject ticket(const QString &jobId)
{
    return QJsonObject { { "format", "TALV_PRODUCTION_TICKET" }, { "jobId", jobId },
        { "production", QJsonObject { { "quantity", 10 } } },
        { "document", QJsonObject { { "name", "Label" } } } };
}

// Makes the designer's label server manager find the program (none when it is empty) in a
// folder of its own, in place of the designer's executable folder.
class ServerFolder
{
public:
    // The program may have any file name. The link gives it the name talv-label-server, so a test
    // script can take the place of the real server.
    explicit ServerFolder(const QString &program)
    {
        if (!program.isEmpty())
            QFile::link(program, m_dir.filePath(QStringLiteral("talv-label-server")));
        LabelServerManager::instance()->setSearchFolderForTests(m_dir.path());
    }
    // This body runs before m_dir is destroyed, so the manager has already been given another
    // search folder when the temporary one is deleted.
    ~ServerFolder() { LabelServerManager::instance()->setSearchFolderForTests(QString()); }

private:
    QTemporaryDir m_dir;
};

} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase() once at the start and
// init() and cleanup() around each test. A dialog opened after a server has ended by itself begins
// its log with that run, so a test that compares a whole log depends on what ran before it.
class TestAutomationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnTheFirstAutomationPlugin();
    void withoutPluginsOnlyTheServerWorks();
    void preparesScansAndRunsJobs();
    void reportsWhatItCannotDo();
    void choosingAnotherPluginEmptiesTheList();
    void runAllAuditsAWorkspaceOnce();
    void browsingReplacesTheWorkspace();
    void startsAndStopsTheRealServer();
    void serverEndingByItselfIsLogged();
    void lockOfAnotherHostIsTakenOverOnTheOperatorsWord();
    void crashedServerIsNamedAndRemembered();
    void serverOutputIsLoggedLineByLine();
    void toolCommandChecksPermissionAndPlugins();

private:
    // Made once before the first test and held until the test object is destroyed, so it covers
    // all tests.
    std::unique_ptr<automationtest::PrivateUserFolders> m_userFolders;
    // Holds the messages, questions and folder requests of the current test, and also the answers
    // that the test wants given.
    PromptRecorder m_prompts;
};

void TestAutomationDialog::initTestCase()
{
    m_userFolders = std::make_unique<automationtest::PrivateUserFolders>();
}

void TestAutomationDialog::init()
{
    // A new recorder drops what the last test recorded, so checks on the number of messages start
    // from zero. It has to be installed again each time, since cleanup() resets the prompts.
    m_prompts = PromptRecorder();
    m_prompts.install();
}

void TestAutomationDialog::cleanup()
{
    // Runs after the locals of the test are gone, and also when a check failed halfway. A server
    // left behind by a failed test is therefore told to stop before the next test begins.
    LabelServerManager::instance()->stop();
    LabelServerManager::instance()->setExtraArguments({});
    quorvel::resetAutomationPrompts();
}

void TestAutomationDialog::opensOnTheFirstAutomationPlugin()
{
    LoadedPlugins plugins({ QStringLiteral("automation_hotfolder") });
    // Leaves the test here when the plug-in did not load; first() further down must not be called
    // on an empty list.
    QVERIFY(!plugins.manager->loadedPlugins().isEmpty());
    AutomationDialog dialog(plugins.manager.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Automation"));
    QComboBox *combo = child<QComboBox>(&dialog, "pluginCombo");
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("Hot Folder Automation"));
    QCOMPARE(child<QLabel>(&dialog, "typeLabel")->text(), QStringLiteral("hotfolder"));
    QCOMPARE(child<QLabel>(&dialog, "descriptionLabel")->text(),
        plugins.manager->loadedPlugins().first().manifest.description);
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/TALV/talv-quillmark/labelserver");
    QCOMPARE(AutomationDialog::defaultWorkspacePath(), expected);
    QCOMPARE(child<QLineEdit>(&dialog, "workspaceEdit")->text(), expected);
    // Opening the dialog just proposes the default workspace and creates no folder for it.
    QVERIFY(!QFileInfo::exists(expected));
    QCOMPARE(child<QLabel>(&dialog, "serverStatusLabel")->text(), QStringLiteral("Stopped"));
    QVERIFY(child<QPushButton>(&dialog, "startServerButton")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "stopServerButton")->isEnabled());
    // "Run All" is enabled before any scan. A scan that finds nothing disables it, as the job test
    // shows.
    QVERIFY(child<QPushButton>(&dialog, "runAllButton")->isEnabled());
}

void TestAutomationDialog::withoutPluginsOnlyTheServerWorks()
{
    // A loaded plug-in of another type is not offered.
    LoadedPlugins plugins({});
    AutomationDialog dialog(plugins.manager.get());
    QComboBox *combo = child<QComboBox>(&dialog, "pluginCombo");
    // The placeholder text is an entry of the combo box, so the count is 1 and not 0. The text is
    // what tells this case from one loaded plug-in.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("(no automation plugins loaded)"));
    QCOMPARE(child<QLabel>(&dialog, "typeLabel")->text(), QStringLiteral("—"));
    // The button's name is passed as the failure message, as the line number alone would not say
    // which of the four was enabled.
    for (const char *name : { "prepareButton", "scanButton", "runSelectedButton", "runAllButton" })
        QVERIFY2(!child<QPushButton>(&dialog, name)->isEnabled(), name);
    QVERIFY(child<QPushButton>(&dialog, "startServerButton")->isEnabled());
}

void TestAutomationDialog::preparesScansAndRunsJobs()
{
    LoadedPlugins plugins({ QStringLiteral("automation_hotfolder") });
    QTemporaryDir root;
    const QString workspace = root.filePath(QStringLiteral("ws"));
    AutomationDialog dialog(plugins.manager.get());
    // Blanks around the typed workspace are not part of it.
    child<QLineEdit>(&dialog, "workspaceEdit")->setText(QLatin1String("  ") + workspace + QLatin1String(" "));

    click(dialog, "prepareButton");
    QCOMPARE(logLines(dialog), QStringList { QStringLiteral("[OK] Workspace prepared: ") + workspace });
    QVERIFY(QFileInfo(workspace + QLatin1String("/incoming")).isDir());

    QVERIFY(writeJson(workspace + QLatin1String("/incoming/T-1.json"), ticket(QStringLiteral("T-1"))));
    QVERIFY(
        writeJson(workspace + QLatin1String("/incoming/B-2.json"), QJsonObject { { "format", "BOGUS" } }));
    // The log is emptied before each action, so the comparison after it covers the complete output
    // of that action and would notice an extra line.
    child<QPlainTextEdit>(&dialog, "logView")->clear();
    click(dialog, "scanButton");
    QListWidget *list = child<QListWidget>(&dialog, "jobList");
    QCOMPARE(list->count(), 2);
    // B-2.json holds no jobId, so the name shown comes from the file name. It stands before T-1
    // although it was written later, so the list does not follow the order of writing.
    QCOMPARE(
        list->item(0)->text(), QStringLiteral("B-2  —  ") + workspace + QLatin1String("/incoming/B-2.json"));
    QCOMPARE(
        logLines(dialog), QStringList { QStringLiteral("[SCAN] 2 pending job(s) found in ") + workspace });

    // The failing job alone; the list is scanned again afterwards.
    list->item(0)->setSelected(true);
    child<QPlainTextEdit>(&dialog, "logView")->clear();
    click(dialog, "runSelectedButton");
    // The reason for the failure is indented below its job. The new scan counts 1 instead of 2,
    // because the failed job has left incoming/ for error/.
    QCOMPARE(logLines(dialog),
        QStringList({ "[FAIL]  Job B-2", "        Unsupported hot folder job format 'BOGUS'.",
            "Done — 0 succeeded, 1 failed.",
            QStringLiteral("[SCAN] 1 pending job(s) found in ") + workspace }));
    QCOMPARE(list->count(), 1);
    QVERIFY(QFileInfo::exists(workspace + QLatin1String("/error/B-2.json")));

    child<QPlainTextEdit>(&dialog, "logView")->clear();
    click(dialog, "runAllButton");
    QCOMPARE(logLines(dialog),
        QStringList({ "[OK]    Job T-1", "Done — 1 succeeded, 0 failed.",
            QStringLiteral("[SCAN] 0 pending job(s) found in ") + workspace }));
    QCOMPARE(list->count(), 0);
    // Once a scan has found no jobs, both run buttons are disabled.
    QVERIFY(!child<QPushButton>(&dialog, "runAllButton")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "runSelectedButton")->isEnabled());
    // A failed job is reported in the log and not in a message box, so nothing was recorded
    // although B-2 failed.
    QVERIFY(m_prompts.messages.isEmpty());

    click(dialog, "clearButton");
    QVERIFY(logLines(dialog).isEmpty());
}

void TestAutomationDialog::reportsWhatItCannotDo()
{
    LoadedPlugins plugins({ QStringLiteral("automation_hotfolder") });
    QTemporaryDir root;
    AutomationDialog dialog(plugins.manager.get());
    QLineEdit *workspace = child<QLineEdit>(&dialog, "workspaceEdit");

    workspace->setText(QStringLiteral("   "));
    click(dialog, "prepareButton");
    click(dialog, "scanButton");
    // One warning for each of the two clicks. Blanks count as no workspace, and the log stays
    // empty because neither action was begun.
    QCOMPARE(m_prompts.messages.size(), 2);
    for (const auto &message : std::as_const(m_prompts.messages)) {
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.title, QStringLiteral("Automation"));
        QCOMPARE(message.text, QStringLiteral("Please select a workspace folder first."));
    }
    QVERIFY(logLines(dialog).isEmpty());

    // A workspace below a plain file cannot be made.
    QVERIFY(automationtest::writeFile(root.filePath(QStringLiteral("file")), "x"));
    // A plain file as parent makes creation fail whatever rights the user has, which a read-only
    // folder would not do for root.
    const QString blocked = root.filePath(QStringLiteral("file/ws"));
    workspace->setText(blocked);
    click(dialog, "prepareButton");
    const QStringList lines = logLines(dialog);
    // The first line names the workspace, the second gives the reason. The second is compared by
    // its beginning alone, so the rest of its wording may vary.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("[ERROR] Failed to prepare workspace: ") + blocked);
    QVERIFY2(lines.at(1).startsWith(QLatin1String("  Could not create hot folder")), qPrintable(lines.at(1)));

    // Nothing to run.
    m_prompts.messages.clear();
    // This folder does not exist yet. Finding no jobs is answered with an information box, unlike
    // the warning for a missing workspace.
    workspace->setText(root.filePath(QStringLiteral("empty")));
    click(dialog, "runAllButton");
    QCOMPARE(m_prompts.lastText(), QStringLiteral("No pending jobs found."));
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Information);
    QVERIFY(writeJson(root.filePath(QStringLiteral("empty/incoming/J.json")), ticket(QStringLiteral("J"))));
    click(dialog, "scanButton");
    // The scan lists the job without selecting it. "Run Selected" stays enabled with nothing
    // selected, as click() would stop the program otherwise, and the dialog answers with a prompt.
    click(dialog, "runSelectedButton");
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Select one or more jobs to run."));
    QCOMPARE(m_prompts.messages.last().title, QStringLiteral("Automation"));
}

void TestAutomationDialog::choosingAnotherPluginEmptiesTheList()
{
    LoadedPlugins plugins({ QStringLiteral("automation_hotfolder"), QStringLiteral("production_queue") });
    QTemporaryDir root;
    QVERIFY(writeJson(root.filePath(QStringLiteral("incoming/J.json")), ticket(QStringLiteral("J"))));
    AutomationDialog dialog(plugins.manager.get());
    QComboBox *combo = child<QComboBox>(&dialog, "pluginCombo");
    QCOMPARE(combo->count(), 2);
    child<QLineEdit>(&dialog, "workspaceEdit")->setText(root.path());
    // The plug-in is found by its text, so the test does not depend on the order in which the
    // plug-ins were loaded.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Hot Folder Automation")));
    click(dialog, "scanButton");
    QCOMPARE(child<QListWidget>(&dialog, "jobList")->count(), 1);

    // Changing the plug-in empties the list at once, without a new scan, so jobs found by one
    // plug-in are not left on show under another.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Production Queue Audit")));
    QCOMPARE(child<QListWidget>(&dialog, "jobList")->count(), 0);
    QCOMPARE(child<QLabel>(&dialog, "typeLabel")->text(), QStringLiteral("production-queue"));
    QVERIFY(
        child<QLabel>(&dialog, "descriptionLabel")->text().startsWith(QLatin1String("Audits Label Server")));
    // The run buttons keep their state until the next scan.
    QVERIFY(child<QPushButton>(&dialog, "runAllButton")->isEnabled());
}

// The real queue audit plug-in: "Run All" on a workspace with files in many queues is one audit,
// logged once, whatever the number of files.
void TestAutomationDialog::runAllAuditsAWorkspaceOnce()
{
    LoadedPlugins plugins({ QStringLiteral("production_queue") });
    QTemporaryDir root;
    const QStringList folders { "automation/incoming", "automation/done", "print-spool/error", "retry" };
    // The remainder of i by 4 deals the files out in turn, six to each folder. For example, i = 2
    // gives print-spool/error/J2.pdf.job.json and i = 3 gives retry/J3.json.
    for (int i = 0; i < 24; ++i) {
        const QString folder = folders.at(i % folders.size());
        const QString suffix = folder.startsWith(QLatin1String("print-spool")) ? ".pdf.job.json" : ".json";
        QVERIFY(writeJson(root.filePath(folder + QStringLiteral("/J%1").arg(i) + suffix),
            ticket(QStringLiteral("J%1").arg(i))));
    }
    AutomationDialog dialog(plugins.manager.get());
    child<QLineEdit>(&dialog, "workspaceEdit")->setText(root.path());
    // The log need not be empty at this point, since the dialog may have opened with lines about
    // an earlier server run. These are skipped in the comparison below.
    const int before = int(logLines(dialog).size());
    click(dialog, "scanButton");
    QCOMPARE(child<QListWidget>(&dialog, "jobList")->count(), 1);
    click(dialog, "runAllButton");
    // The scan after the run still finds one job, where a hot folder job would be gone. The audit
    // is offered again because running it does not use it up.
    QCOMPARE(logLines(dialog).mid(before),
        QStringList({ QStringLiteral("[SCAN] 1 pending job(s) found in ") + root.path(), "[OK]    Job queue-audit",
            "Done — 1 succeeded, 0 failed.", QStringLiteral("[SCAN] 1 pending job(s) found in ") + root.path() }));
    QVERIFY(m_prompts.messages.isEmpty());
}

void TestAutomationDialog::browsingReplacesTheWorkspace()
{
    LoadedPlugins plugins({});
    AutomationDialog dialog(plugins.manager.get());
    QLineEdit *workspace = child<QLineEdit>(&dialog, "workspaceEdit");
    // With an empty field the folder prompt starts in the home folder. Later it starts in the
    // workspace that is entered, which the second click checks.
    workspace->clear();
    m_prompts.folderAnswer = QStringLiteral("/chosen/folder");
    click(dialog, "browseButton");
    QCOMPARE(m_prompts.folderCaptions, QStringList { QStringLiteral("Select Workspace Folder") });
    QCOMPARE(m_prompts.folderStarts, QStringList { QDir::homePath() });
    QCOMPARE(workspace->text(), QStringLiteral("/chosen/folder"));
    // An empty answer stands for a cancelled folder prompt and must leave the workspace as it was.
    m_prompts.folderAnswer.clear();
    click(dialog, "browseButton");
    QCOMPARE(m_prompts.folderStarts.last(), QStringLiteral("/chosen/folder"));
    QCOMPARE(workspace->text(), QStringLiteral("/chosen/folder"));
}

void TestAutomationDialog::startsAndStopsTheRealServer()
{
    LoadedPlugins plugins({});
    QTemporaryDir root;
    const QString workspace = root.filePath(QStringLiteral("new/ws"));

    {
        // The inner block closes this dialog and then gives back the search folder before the next
        // ServerFolder sets its own.
        ServerFolder none { QString() };
        AutomationDialog dialog(plugins.manager.get());
        click(dialog, "startServerButton");
        QCOMPARE(m_prompts.lastText(),
            QStringLiteral(
                "talv-label-server was not found next to this application or in the build folder."));
        QCOMPARE(m_prompts.messages.last().title, QStringLiteral("Label Server"));
    }

    ServerFolder tree(QStringLiteral(TALV_BIN_DIR "/talv-label-server"));
    LabelServerManager *server = LabelServerManager::instance();
    // Port 0 is the usual way to ask for any free port, so the test does not need a fixed one.
    // cleanup() removes these arguments again.
    server->setExtraArguments({ QStringLiteral("--port"), QStringLiteral("0") });
    const QString executable = server->executablePath();
    QVERIFY(!executable.isEmpty());
    {
        AutomationDialog dialog(plugins.manager.get());
        QLineEdit *edit = child<QLineEdit>(&dialog, "workspaceEdit");
        edit->setText(QStringLiteral(" "));
        m_prompts.messages.clear();
        click(dialog, "startServerButton");
        QCOMPARE(m_prompts.lastText(), QStringLiteral("Please select a workspace folder first."));
        QCOMPARE(m_prompts.messages.last().title, QStringLiteral("Label Server"));

        edit->setText(QLatin1Char(' ') + workspace + QLatin1Char(' '));
        click(dialog, "startServerButton");
        QVERIFY(server->isRunning());
        // Just the first two lines are compared, as output of the server may follow them at any
        // moment. The workspace is logged without the blanks typed around it.
        QCOMPARE(logLines(dialog).mid(0, 2),
            QStringList({ QStringLiteral("[SERVER] Starting ") + executable,
                QStringLiteral("[SERVER] Workspace: ") + workspace }));
        QCOMPARE(child<QLabel>(&dialog, "serverStatusLabel")->text(), QStringLiteral("Running"));
        QVERIFY(!child<QPushButton>(&dialog, "startServerButton")->isEnabled());
        QVERIFY(child<QPushButton>(&dialog, "stopServerButton")->isEnabled());
        // The server's state document, line by line.
        QTRY_VERIFY_WITH_TIMEOUT(logLines(dialog).contains(QStringLiteral("[SERVER] {")), 20000);
        QVERIFY(logLines(dialog).contains(QStringLiteral("[SERVER] \"renderWorker\": true,")));
    }
    // Closing the dialog leaves the server running; the next one shows it.
    QVERIFY(server->isRunning());
    AutomationDialog dialog(plugins.manager.get());
    QCOMPARE(child<QLabel>(&dialog, "serverStatusLabel")->text(), QStringLiteral("Running"));
    QVERIFY(!child<QPushButton>(&dialog, "startServerButton")->isEnabled());
    click(dialog, "stopServerButton");
    // Stopping takes time, so the test waits for the exit to be logged before it looks at the
    // status and the buttons. Exit code 0 means the server ended in its normal way and not by a
    // signal.
    QTRY_VERIFY_WITH_TIMEOUT(
        logLines(dialog).contains(QStringLiteral("[SERVER] Stopped with exit code 0")), 10000);
    // The new dialog does not repeat output from before it was opened, so its log begins with the
    // stop itself.
    QCOMPARE(logLines(dialog).first(), QStringLiteral("[SERVER] Stopping"));
    QCOMPARE(child<QLabel>(&dialog, "serverStatusLabel")->text(), QStringLiteral("Stopped"));
    QVERIFY(child<QPushButton>(&dialog, "startServerButton")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "stopServerButton")->isEnabled());
}

void TestAutomationDialog::serverEndingByItselfIsLogged()
{
    QTemporaryDir scripts;
    const QString program = scripts.filePath(QStringLiteral("short-lived"));
    // The script waits in "read" until it is sent a line, so the test decides when it ends. Code 4
    // cannot be mistaken for a normal exit with 0.
    QVERIFY(automationtest::writeScript(program, "read line\nexit 4\n"));
    ServerFolder tree(program);
    LoadedPlugins plugins({});
    AutomationDialog dialog(plugins.manager.get());
    child<QLineEdit>(&dialog, "workspaceEdit")->setText(scripts.path());
    click(dialog, "startServerButton");
    QCOMPARE(child<QLabel>(&dialog, "serverStatusLabel")->text(), QStringLiteral("Running"));
    // It ends when it reads a line; no button is pressed.
    LabelServerManager::instance()->process()->write("go\n");
    // The waiting macro runs the event loop, which the process needs to report its end to the
    // manager and the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(
        logLines(dialog).contains(QStringLiteral("[SERVER] Stopped with exit code 4")), 10000);
    QCOMPARE(child<QLabel>(&dialog, "serverStatusLabel")->text(), QStringLiteral("Stopped"));
    QVERIFY(child<QPushButton>(&dialog, "startServerButton")->isEnabled());
}

// Start Server on a workspace holding the lock of a server on another host (a restored copy):
// the refusal names the lock; the operator is asked, and only Yes takes the lock over.
void TestAutomationDialog::lockOfAnotherHostIsTakenOverOnTheOperatorsWord()
{
    QTemporaryDir workspace;
    const QString lock = workspace.filePath(QStringLiteral("server.lock"));
    ServerFolder tree(QStringLiteral(TALV_BIN_DIR "/talv-label-server"));
    LabelServerManager *server = LabelServerManager::instance();
    server->setExtraArguments({ QStringLiteral("--port"), QStringLiteral("0") });
    LoadedPlugins plugins({});
    AutomationDialog dialog(plugins.manager.get());
    child<QLineEdit>(&dialog, "workspaceEdit")->setText(workspace.path());

    // The refusal comes first, while no server has run on this workspace. The lock is written anew
    // in each round, so both begin with the same foreign lock.
    for (const bool takeOver : { false, true }) {
        // The three lines are process id, program and host, the same values that the question has
        // to show.
        QVERIFY(automationtest::writeFile(lock, "4242\ntalv-label-server\nold-mac.local\n"));
        m_prompts.questions.clear();
        // One answer for the one question expected in this round; false stands for No.
        m_prompts.confirmAnswers = { takeOver };
        click(dialog, "startServerButton");
        // The question comes after the started server has given up on the lock, so it is not there
        // yet when click() returns.
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts.questions.size(), 1, 20000);
        QCOMPARE(m_prompts.questions.at(0).first, QStringLiteral("Label Server"));
        const QString question = m_prompts.questions.at(0).second;
        // The time at which the lock was written follows this text and changes with each run, so
        // the beginning alone is compared.
        QVERIFY2(question.startsWith(QStringLiteral("The label server did not start: the workspace %1 is in use by another "
                                                    "label server (talv-label-server, pid 4242 on host old-mac.local; its "
                                                    "lock file %2 was written ")
                                         .arg(workspace.path(), lock)),
            qPrintable(question));
        if (!takeOver) {
            // The server is not running at this moment in any case. The pause gives a wrongly made
            // second start time to show itself.
            QTest::qWait(300);
            QVERIFY(!server->isRunning());
            QVERIFY(automationtest::readFile(lock).startsWith("4242\n"));
            continue;
        }
        QTRY_VERIFY_WITH_TIMEOUT(logLines(dialog).contains(QStringLiteral("[SERVER] \"mode\": \"rest\",")), 20000);
        QVERIFY(server->isRunning());
        // After the takeover the lock begins with the process id of the new server in place of
        // 4242.
        QVERIFY(automationtest::readFile(lock).startsWith(QByteArray::number(server->process()->processId())));
        QCOMPARE(child<QLabel>(&dialog, "serverStatusLabel")->text(), QStringLiteral("Running"));
    }
}

// The real server, crashed by a signal while no dialog is open: the manager keeps how it ended
// and what it said last, tells whoever listens, and the next dialog shows it.
void TestAutomationDialog::crashedServerIsNamedAndRemembered()
{
    QTemporaryDir workspace;
    ServerFolder tree(QStringLiteral(TALV_BIN_DIR "/talv-label-server"));
    LabelServerManager *server = LabelServerManager::instance();
    server->setExtraArguments({ QStringLiteral("--port"), QStringLiteral("0") });
    // Counts over all three runs of this test: 1 after the crash, 2 after the kill, and still 2
    // after the requested stop.
    QSignalSpy ended(server, &LabelServerManager::endedByItself);
    // A server built with AddressSanitizer catches SIGSEGV itself and exits with a code of its
    // own; the signal must end it as it ends any other build. The rest of ASAN_OPTIONS (where
    // reports go) stays.
    QProcess *const process = server->process();
    const QProcessEnvironment before = process->processEnvironment();
    // The process object belongs to the manager and outlives this test. The guard also puts its
    // environment back when a failed check leaves the function early.
    const auto restoreEnvironment = qScopeGuard([process, before] { process->setProcessEnvironment(before); });
    // Starts from a full copy of the system environment, because an environment set on a QProcess
    // replaces the inherited one instead of adding to it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asanOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // The options are separated by colons and a later one overrides an earlier one, so "a=1"
    // becomes "a=1:handle_segv=0".
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        asanOptions.isEmpty() ? QStringLiteral("handle_segv=0") : asanOptions + QStringLiteral(":handle_segv=0"));
    process->setProcessEnvironment(environment);
    LoadedPlugins plugins({});
    {
        AutomationDialog dialog(plugins.manager.get());
        child<QLineEdit>(&dialog, "workspaceEdit")->setText(workspace.path());
        click(dialog, "startServerButton");
        QVERIFY(server->isRunning());
        // This line of the state document shows that the server is up, so the signal hits a
        // working server and not one still starting.
        QTRY_VERIFY_WITH_TIMEOUT(logLines(dialog).contains(QStringLiteral("[SERVER] \"mode\": \"rest\",")), 20000);
        ::kill(pid_t(server->process()->processId()), SIGSEGV);
        QTRY_VERIFY_WITH_TIMEOUT(!server->isRunning(), 10000);
        QVERIFY2(logLines(dialog).contains(QStringLiteral("[SERVER] Stopped with signal SIGSEGV (11)")),
            qPrintable(logLines(dialog).join('\n')));
    }
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toString(), QStringLiteral("signal SIGSEGV (11)"));

    // Started again and killed with the dialog closed, as the out-of-memory killer does.
    QSignalSpy output(server, &LabelServerManager::outputReady);
    QVERIFY(server->start(workspace.path()));
    // Output arrives in chunks that may be cut anywhere, so "\n" and "}" can come separately.
    // Joining them first finds the closing brace at the start of a line, which marks the end of
    // the document.
    const auto stateWritten = [&output] {
        QString text;
        for (const QList<QVariant> &chunk : output)
            text += chunk.at(0).toString();
        return text.contains(QStringLiteral("\n}"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(stateWritten(), 20000);
    ::kill(pid_t(server->process()->processId()), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!server->isRunning(), 10000);
    QCOMPARE(ended.size(), 2);
    const LabelServerManager::End end = server->lastEnd();
    QCOMPARE(end.cause, QStringLiteral("signal SIGKILL (9)"));
    QVERIFY(end.byItself);
    // The list is searched for whole lines, so the kept lines must have lost their indentation.
    // The workspace entry has no comma after it, as it is the last of its object.
    QVERIFY2(!end.lastLines.isEmpty() && end.lastLines.last() == QLatin1String("}")
            && end.lastLines.contains(QStringLiteral("\"workspace\": \"%1\"").arg(workspace.path())),
        qPrintable(end.lastLines.join('\n')));

    AutomationDialog reopened(plugins.manager.get());
    const QStringList lines = logLines(reopened);
    // The time of the end stands in the middle of the line and is not known here, so the beginning
    // and the end are checked separately.
    QVERIFY2(!lines.isEmpty()
            && lines.first().startsWith(QStringLiteral("[SERVER] The last run ended by itself at "))
            && lines.first().endsWith(QStringLiteral(" with signal SIGKILL (9)")),
        qPrintable(lines.join('\n')));
    // After the headline there is one log line for each line the manager kept, closing with the
    // brace that ends the state document.
    QCOMPARE(lines.mid(1).size(), end.lastLines.size());
    QCOMPARE(lines.last(), QStringLiteral("[SERVER] }"));

    // A server stopped from the dialog is no server that ended by itself.
    QVERIFY(server->start(workspace.path()));
    server->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!server->isRunning(), 10000);
    // The count stays at 2, and byItself, true after the kill, is now false: a requested stop is
    // remembered as an end but not announced by the signal.
    QCOMPARE(ended.size(), 2);
    QVERIFY(!server->lastEnd().byItself);
}

void TestAutomationDialog::serverOutputIsLoggedLineByLine()
{
    LoadedPlugins plugins({});
    AutomationDialog dialog(plugins.manager.get());
    // After what the dialog said of the last run when it opened.
    const int before = int(logLines(dialog).size());
    // Qt signals are public, so the test can send output in the manager's name without a server
    // process.
    emit LabelServerManager::instance()->outputReady(QStringLiteral("first\r\n\nsecond\n   \nhalf"));
    emit LabelServerManager::instance()->outputReady(QStringLiteral(" line\n"));
    // The carriage return and the empty line are dropped, while the line of three blanks stays as
    // an empty message. "half" is logged as soon as its chunk ends, so " line" from the next chunk
    // becomes an entry of its own, without its leading blank.
    QCOMPARE(logLines(dialog).mid(before),
        QStringList({ "[SERVER] first", "[SERVER] second", "[SERVER] ", "[SERVER] half", "[SERVER] line" }));
}

void TestAutomationDialog::toolCommandChecksPermissionAndPlugins()
{
    QTemporaryDir empty;
    QStringList asked;
    const quorvel::PermissionGate refuse
        = [&asked](QWidget *, const QString &permission, const QString &label) {
              asked << permission << label;
              return false;
          };
    // The folder has no plug-ins, which would give an error message. That none is recorded shows
    // that a refused permission ends the command before it reports on plug-ins.
    quorvel::runAutomationTool(nullptr, { empty.path() }, refuse);
    QCOMPARE(asked, QStringList({ "production", "Automation" }));
    QVERIFY(m_prompts.messages.isEmpty());

    // An empty gate means that no permission is asked for, so the command goes on and reports the
    // missing plug-ins.
    quorvel::runAutomationTool(nullptr, { empty.path() }, {});
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Critical);
    QCOMPARE(m_prompts.messages.last().title, QStringLiteral("Automation"));
    QCOMPARE(m_prompts.lastText(), QStringLiteral("No automation plugins are available."));

    // With an automation plug-in in the second folder the dialog runs; closing it returns.
    QTemporaryDir folder;
    QVERIFY(automationtest::installPlugins(folder.path(), { QStringLiteral("production_queue") }));
    QString shownPlugin;
    // Must be queued before the command below, which blocks while its dialog is open. The timer
    // then fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&shownPlugin] {
        auto *dialog = qobject_cast<AutomationDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownPlugin = child<QComboBox>(dialog, "pluginCombo")->currentText();
        // Closes the dialog so that the command can return; without it the test would hang. If no
        // dialog was found, shownPlugin stays empty and the last comparison fails.
        dialog->accept();
    });
    quorvel::runAutomationTool(nullptr, { empty.path(), folder.path() }, {});
    QCOMPARE(shownPlugin, QStringLiteral("Production Queue Audit"));
}

// Creates the QApplication that widgets need and runs the tests. The .moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAutomationDialog)
#include "tst_automationdialog.moc"
