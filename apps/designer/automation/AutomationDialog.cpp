/*
 * Builds the automation window, turns its buttons into calls on the chosen plug-in and on the
 * shared label server, and writes the outcomes to the log. A scan asks the plug-in for the jobs of
 * the workspace and keeps them in m_pendingJobs, with one list row per job in the same order; a
 * run maps the selected rows back to those jobs and then scans again. Plug-in calls go through
 * guardPluginCall, so a failure stays inside the slot that made the call. The server side follows
 * the signals of LabelServerManager, and nothing here stops a running server when the window
 * closes.
 */
#include "AutomationDialog.h"

#include "AutomationPrompts.h"
#include "LabelServerManager.h"
#include "LabelServerWorkspace.h"

#include "pluginhost/PluginDisplayName.h"
#include "pluginhost/PluginManager.h"

#include "widgets/PlainText.h"
#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTime>
#include <QVBoxLayout>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::IAutomationPlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginManager;

namespace quorvel {

namespace {

// The name is read as Latin-1, so it has to stay plain ASCII to match what a lookup by object name
// asks for.
QPushButton *namedButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Reverses the void pointer stored in the plug-in chooser. The cast is right only for a pointer
// that was stored as an IPlugin; an item added without data, such as the placeholder, gives null.
IPlugin *pluginOf(const QVariant &data)
{
    return data.isValid() ? static_cast<IPlugin *>(data.value<void *>()) : nullptr;
}

} // namespace

// The order matters: widgets first, then the chooser's items, then the connections, and last the
// explicit calls that bring the labels and buttons in line with the current state. A null manager
// is accepted and leaves the chooser without plug-ins.
AutomationDialog::AutomationDialog(PluginManager *manager, QWidget *parent)
    : QDialog(parent)
    , m_manager(manager)
{
    setWindowTitle(tr("Automation"));
    setMinimumSize(760, 560);
    // At its minimum the job list shows one row and the log one line: open where both show
    // several, still inside a 1366 × 768 screen.
    resize(1100, 740);

    auto *pluginGroup = new QGroupBox(tr("Automation plugin"), this);
    auto *pluginForm = new QFormLayout(pluginGroup);
    m_pluginCombo = new QComboBox(pluginGroup);
    m_pluginCombo->setObjectName(QStringLiteral("pluginCombo"));
    m_typeLabel = new QLabel(tr("—"), pluginGroup);
    m_typeLabel->setObjectName(QStringLiteral("typeLabel"));
    m_descriptionLabel = new QLabel(pluginGroup);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setWordWrap(true);
    pluginForm->addRow(tr("Plugin:"), m_pluginCombo);
    pluginForm->addRow(tr("Type:"), m_typeLabel);
    pluginForm->addRow(tr("Description:"), m_descriptionLabel);

    auto *workspaceGroup = new QGroupBox(tr("Workspace"), this);
    auto *workspaceRow = new QHBoxLayout(workspaceGroup);
    // Starts at the default folder. The text is read again at each action, so an edit takes effect
    // without any further step.
    m_workspaceEdit = new QLineEdit(defaultWorkspacePath(), workspaceGroup);
    m_workspaceEdit->setObjectName(QStringLiteral("workspaceEdit"));
    m_workspaceEdit->setPlaceholderText(tr("Select a workspace folder…"));
    QPushButton *browseButton = namedButton(tr("Browse…"), "browseButton", workspaceGroup);
    m_prepareButton = namedButton(tr("Prepare Workspace"), "prepareButton", workspaceGroup);
    workspaceRow->addWidget(m_workspaceEdit, 1);
    workspaceRow->addWidget(browseButton);
    workspaceRow->addWidget(m_prepareButton);

    auto *serverGroup = new QGroupBox(tr("Label Server"), this);
    auto *serverRow = new QHBoxLayout(serverGroup);
    m_serverStatusLabel = new QLabel(tr("Stopped"), serverGroup);
    m_serverStatusLabel->setObjectName(QStringLiteral("serverStatusLabel"));
    m_startServerButton = namedButton(tr("Start Server"), "startServerButton", serverGroup);
    m_stopServerButton = namedButton(tr("Stop Server"), "stopServerButton", serverGroup);
    serverRow->addWidget(new QLabel(tr("Status:"), serverGroup));
    serverRow->addWidget(m_serverStatusLabel, 1);
    serverRow->addWidget(m_startServerButton);
    serverRow->addWidget(m_stopServerButton);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    auto *jobsGroup = new QGroupBox(tr("Pending jobs"), splitter);
    auto *jobsColumn = new QVBoxLayout(jobsGroup);
    m_scanButton = namedButton(tr("Scan for Jobs"), "scanButton", jobsGroup);
    m_jobList = new QListWidget(jobsGroup);
    m_jobList->setObjectName(QStringLiteral("jobList"));
    // Several rows can be selected at once. onRunAll depends on this too: selectAll does nothing
    // in a view limited to a single selection.
    m_jobList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_runSelectedButton = namedButton(tr("Run Selected"), "runSelectedButton", jobsGroup);
    m_runAllButton = namedButton(tr("Run All"), "runAllButton", jobsGroup);
    auto *runRow = new QHBoxLayout;
    runRow->addStretch();
    runRow->addWidget(m_runSelectedButton);
    runRow->addWidget(m_runAllButton);
    jobsColumn->addWidget(m_scanButton);
    jobsColumn->addWidget(m_jobList, 1);
    jobsColumn->addLayout(runRow);

    auto *logGroup = new QGroupBox(tr("Log"), splitter);
    auto *logColumn = new QVBoxLayout(logGroup);
    m_logView = new QPlainTextEdit(logGroup);
    m_logView->setObjectName(QStringLiteral("logView"));
    m_logView->setReadOnly(true);
    m_logView->setFont(QFont(QStringLiteral("Courier")));
    QPushButton *clearButton = namedButton(tr("Clear"), "clearButton", logGroup);
    clearButton->setFixedWidth(80);
    auto *clearRow = new QHBoxLayout;
    clearRow->addStretch();
    clearRow->addWidget(clearButton);
    logColumn->addWidget(m_logView, 1);
    logColumn->addLayout(clearRow);

    splitter->addWidget(jobsGroup);
    splitter->addWidget(logGroup);
    // The job list gets two thirds of any extra height and the log one third: of 300 spare pixels,
    // about 200 and 100.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);

    QPushButton *closeButton = namedButton(tr("Close"), "closeButton", this);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addStretch();
    bottomRow->addWidget(closeButton);

    auto *mainColumn = new QVBoxLayout(this);
    mainColumn->addWidget(pluginGroup);
    mainColumn->addWidget(workspaceGroup);
    mainColumn->addWidget(serverGroup);
    mainColumn->addWidget(splitter, 1);
    mainColumn->addLayout(bottomRow);

    // Only plug-ins whose manifest type is "automation" and that have an instance are offered. The
    // item keeps the bare instance pointer, so the manager must keep the plug-in loaded while the
    // item exists.
    if (m_manager) {
        for (const PluginManager::PluginInfo &info : m_manager->loadedPlugins()) {
            if (info.manifest.type == QLatin1String("automation") && info.instance)
                m_pluginCombo->addItem(pluginDisplayName(info.manifest), QVariant::fromValue<void *>(info.instance));
        }
    }
    // The placeholder carries no data, so pluginOf gives null for it and the plug-in slots return
    // early. The server buttons are left out here because the server can be started and stopped
    // without a plug-in.
    if (m_pluginCombo->count() == 0) {
        m_pluginCombo->addItem(tr("(no automation plugins loaded)"));
        m_prepareButton->setEnabled(false);
        m_scanButton->setEnabled(false);
        m_runSelectedButton->setEnabled(false);
        m_runAllButton->setEnabled(false);
    }

    // Connected after the chooser is filled: adding the first item to an empty combo box already
    // changes the current index, and the slot would run while the list is still being built. The
    // first item is therefore shown by the direct call further down.
    connect(m_pluginCombo, &QComboBox::currentIndexChanged, this, &AutomationDialog::onPluginSelected);
    connect(browseButton, &QPushButton::clicked, this, &AutomationDialog::onBrowseWorkspace);
    connect(m_prepareButton, &QPushButton::clicked, this, &AutomationDialog::onPrepareWorkspace);
    connect(m_scanButton, &QPushButton::clicked, this, &AutomationDialog::onScanJobs);
    connect(m_runSelectedButton, &QPushButton::clicked, this, &AutomationDialog::onRunSelected);
    connect(m_runAllButton, &QPushButton::clicked, this, &AutomationDialog::onRunAll);
    connect(m_startServerButton, &QPushButton::clicked, this, &AutomationDialog::onStartServer);
    connect(m_stopServerButton, &QPushButton::clicked, this, &AutomationDialog::onStopServer);
    // The server object is shared and not created for this dialog. The connections name this
    // dialog as receiver, so Qt drops them when it is destroyed and later signals reach nothing
    // here.
    LabelServerManager *server = LabelServerManager::instance();
    connect(server, &LabelServerManager::stopped, this, &AutomationDialog::onServerFinished);
    connect(server, &LabelServerManager::outputReady, this, &AutomationDialog::onServerOutput);
    connect(server, &LabelServerManager::statusChanged, this, &AutomationDialog::refreshServerControls);
    connect(clearButton, &QPushButton::clicked, m_logView, &QPlainTextEdit::clear);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // Index 0 exists in either case, as a plug-in or as the placeholder.
    onPluginSelected(0);
    // The server may already be running from an earlier use, so the buttons can't assume that it
    // is stopped.
    refreshServerControls();
    // A server that ended while the dialog was closed: how, and what it said last.
    const LabelServerManager::End end = server->lastEnd();
    // Without a valid time no end has been recorded and there is nothing to report. A running
    // server is skipped as well, since its previous end no longer matters.
    if (!server->isRunning() && end.time.isValid()) {
        log(end.byItself ? tr("[SERVER] The last run ended by itself at %1 with %2")
                               .arg(end.time.toString(Qt::ISODate), end.cause)
                         : tr("[SERVER] The last run was stopped at %1 with %2")
                               .arg(end.time.toString(Qt::ISODate), end.cause));
        for (const QString &line : end.lastLines)
            log(tr("[SERVER] %1").arg(line));
    }
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

AutomationDialog::~AutomationDialog() = default;

QString AutomationDialog::defaultWorkspacePath()
{
    return defaultLabelServerWorkspace();
}

// Looks the plug-in up afresh from the current item at each call, so no pointer is cached that a
// change of the chooser would leave behind.
IAutomationPlugin *AutomationDialog::currentPlugin() const
{
    // A combo box without a current item has index -1 and no data to read.
    if (m_pluginCombo->currentIndex() < 0)
        return nullptr;
    return talv::plugins::pluginInterface<IAutomationPlugin>(pluginOf(m_pluginCombo->currentData()));
}

// Blanks around the path are dropped here, so a field holding only spaces counts as empty for the
// callers.
QString AutomationDialog::workspace() const
{
    return m_workspaceEdit->text().trimmed();
}

void AutomationDialog::onPluginSelected(int index)
{
    // The jobs were found by the plug-in chosen before and must not be handed to another one. Both
    // containers are cleared together, because a row number is used as an index into
    // m_pendingJobs.
    m_pendingJobs.clear();
    m_jobList->clear();

    // The raw plug-in pointer is kept beside the automation interface: the interface answers for
    // the type, while the raw pointer identifies the manifest below.
    IPlugin *plugin = index >= 0 ? pluginOf(m_pluginCombo->itemData(index)) : nullptr;
    IAutomationPlugin *automation = talv::plugins::pluginInterface<IAutomationPlugin>(plugin);
    if (!automation) {
        // Also an item whose plug-in lacks the automation interface: nothing to show, and
        // every action does nothing for it.
        m_typeLabel->setText(tr("—"));
        m_descriptionLabel->clear();
        return;
    }
    // Stays empty when the call fails, which leaves the type label blank.
    QString type;
    talv::plugins::guardPluginCall([&] { type = automation->automationType(); });
    m_typeLabel->setText(type);
    if (m_manager) {
        // The chooser's item holds only the instance, so its manifest is found by comparing
        // pointers.
        for (const PluginManager::PluginInfo &info : m_manager->loadedPlugins()) {
            if (info.instance == plugin) {
                m_descriptionLabel->setText(info.manifest.description);
                break;
            }
        }
    }
}

void AutomationDialog::onBrowseWorkspace()
{
    // The dialog opens where the field points, or in the home folder when the field is empty.
    const QString current = m_workspaceEdit->text();
    const QString chosen = chooseAutomationFolder(this, tr("Select Workspace Folder"),
        current.isEmpty() ? QDir::homePath() : current, QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty path and must not wipe what the field holds.
    if (!chosen.isEmpty())
        m_workspaceEdit->setText(chosen);
}

// Shared entry check of preparing and scanning. The plug-in is tested before the folder, so with
// only the placeholder in the chooser the call ends silently instead of asking for a folder that
// could not be used. The result can still be null after *path has been set, when the chosen
// plug-in lacks the automation interface; callers test the pointer, not the path.
IAutomationPlugin *AutomationDialog::pluginForWorkspace(QString *path)
{
    if (m_pluginCombo->currentIndex() < 0 || !pluginOf(m_pluginCombo->currentData()))
        return nullptr;
    *path = workspace();
    if (path->isEmpty()) {
        showAutomationMessage(
            this, QMessageBox::Warning, tr("Automation"), tr("Please select a workspace folder first."));
        return nullptr;
    }
    return currentPlugin();
}

// Treats a plug-in that reports failure and one that throws alike: both end in the error branch
// with their texts in result.errors.
void AutomationDialog::onPrepareWorkspace()
{
    QString path;
    IAutomationPlugin *plugin = pluginForWorkspace(&path);
    if (!plugin)
        return;
    AutomationResult result;
    bool prepared = false;
    QString thrown;
    // The thrown text is appended after whatever errors the plug-in had already put into result,
    // so those are not lost.
    if (!talv::plugins::guardPluginCall([&] { prepared = plugin->prepareWorkspace(path, result); }, &thrown)) {
        prepared = false;
        result.errors.append(tr("The plug-in failed: %1").arg(thrown));
    }
    // Warnings are logged for a prepared workspace and errors for a failed one, each indented
    // below its headline.
    if (prepared) {
        log(tr("[OK] Workspace prepared: %1").arg(path));
        for (const QString &warning : std::as_const(result.warnings))
            log(tr("  WARN: %1").arg(warning));
    } else {
        log(tr("[ERROR] Failed to prepare workspace: %1").arg(path));
        for (const QString &error : std::as_const(result.errors))
            log(tr("  %1").arg(error));
    }
}

// Replaces the pending jobs with what the plug-in reports now. It is also the last step of a run,
// so the log shows a fresh count after it.
void AutomationDialog::onScanJobs()
{
    QString path;
    IAutomationPlugin *plugin = pluginForWorkspace(&path);
    if (!plugin)
        return;
    QList<AutomationJob> jobs;
    QString thrown;
    // When the call fails, jobs keeps its empty start value. The previous list is then emptied
    // rather than kept, and the count logged below is 0.
    if (!talv::plugins::guardPluginCall([&] { jobs = plugin->pendingJobs(path); }, &thrown))
        log(tr("[ERROR] The plug-in failed: %1").arg(thrown));
    m_pendingJobs = jobs;
    refreshJobList();
    // The number is filled in before the path: a second arg call replaces the lowest marker left,
    // so a path containing "%1" would be altered if it came first.
    log(tr("[SCAN] %1 pending job(s) found in %2").arg(m_pendingJobs.size()).arg(path));
}

// Adds the rows in the order of m_pendingJobs, which makes row 3 of the list the job at index 3.
// Sorting or filtering the widget would break that link, on which onRunSelected relies.
void AutomationDialog::refreshJobList()
{
    m_jobList->clear();
    // A job without an id is shown by its input path alone, so its row has no leading dash. Both
    // texts go into a single arg call, which keeps percent signs in an id from being taken for
    // markers.
    for (const AutomationJob &job : std::as_const(m_pendingJobs)) {
        m_jobList->addItem(job.jobId.isEmpty()
                ? job.inputPath
                : QStringLiteral("%1  \u2014  %2").arg(job.jobId, job.inputPath));
    }
    // With no rows there is nothing to select, so both run buttons follow the list.
    const bool any = m_jobList->count() > 0;
    m_runSelectedButton->setEnabled(any);
    m_runAllButton->setEnabled(any);
}

// Runs the selected jobs one after another in this thread and goes on after a failure. The jobs
// come from the last scan, not from a new one, and the list is rebuilt only once the loop is over.
void AutomationDialog::onRunSelected()
{
    if (m_pluginCombo->currentIndex() < 0 || !pluginOf(m_pluginCombo->currentData()))
        return;
    IAutomationPlugin *plugin = currentPlugin();
    if (!plugin)
        return;
    // An empty selection is answered with a hint and not taken to mean all jobs; running all is a
    // separate command.
    const QList<QListWidgetItem *> selected = m_jobList->selectedItems();
    if (selected.isEmpty()) {
        showAutomationMessage(
            this, QMessageBox::Information, tr("Automation"), tr("Select one or more jobs to run."));
        return;
    }
    // The rows are taken before any call: the plug-in may not change the list, but the log
    // lines that follow repaint nothing until the run is over either way.
    QList<int> rows;
    for (QListWidgetItem *item : selected)
        rows.append(m_jobList->row(item));

    int succeeded = 0;
    int failed = 0;
    for (int row : std::as_const(rows)) {
        // A row without a matching job is passed over and counts neither as succeeded nor as
        // failed.
        if (row < 0 || row >= m_pendingJobs.size())
            continue;
        // A copy, so the job handed to the plug-in doesn't depend on the list staying unchanged
        // during the call.
        const AutomationJob job = m_pendingJobs.at(row);
        // A new result for each job keeps the errors of one job out of the log lines of the next.
        AutomationResult result;
        bool processed = false;
        QString thrown;
        // A thrown failure counts like a refusal, and the loop continues with the next row.
        if (!talv::plugins::guardPluginCall([&] { processed = plugin->processJob(job, result); }, &thrown)) {
            processed = false;
            result.errors.append(tr("The plug-in failed: %1").arg(thrown));
        }
        if (processed) {
            log(tr("[OK]    Job %1").arg(job.jobId));
            ++succeeded;
        } else {
            log(tr("[FAIL]  Job %1").arg(job.jobId));
            for (const QString &error : std::as_const(result.errors))
                log(tr("        %1").arg(error));
            ++failed;
        }
    }
    // With three rows run and one refused, this logs 2 succeeded and 1 failed.
    log(tr("Done — %1 succeeded, %2 failed.").arg(succeeded).arg(failed));
    // Jobs that the plug-in no longer reports as pending leave the list here. The rebuild also
    // clears the selection, so the same rows aren't run again by another click.
    onScanJobs();
}

// Uses the list of the last scan if it has jobs and scans only when it is empty. Jobs that arrived
// since that scan show up in the one that ends the run.
void AutomationDialog::onRunAll()
{
    if (m_pendingJobs.isEmpty())
        onScanJobs();
    // Tested a second time because the scan above may have filled the list.
    if (m_pendingJobs.isEmpty()) {
        showAutomationMessage(this, QMessageBox::Information, tr("Automation"), tr("No pending jobs found."));
        return;
    }
    // The run works on the selection, so selecting all rows is what makes it cover the whole list.
    m_jobList->selectAll();
    onRunSelected();
}

// Checks in turn that no server runs, that the program is found and that a workspace is named; the
// folder is created only after these have passed.
void AutomationDialog::onStartServer()
{
    LabelServerManager *server = LabelServerManager::instance();
    if (server->isRunning())
        return;
    const QString executable = server->executablePath();
    if (executable.isEmpty()) {
        showAutomationMessage(this, QMessageBox::Warning, tr("Label Server"),
            tr("talv-label-server was not found next to this application or in the build folder."));
        return;
    }
    const QString path = workspace();
    if (path.isEmpty()) {
        showAutomationMessage(
            this, QMessageBox::Warning, tr("Label Server"), tr("Please select a workspace folder first."));
        return;
    }
    // The server reports a workspace it cannot use in its own output.
    QDir().mkpath(path);
    log(tr("[SERVER] Starting %1").arg(executable));
    log(tr("[SERVER] Workspace: %1").arg(path));
    // A failed start is reported here with the manager's error text, and the controls are
    // refreshed after either outcome.
    if (!server->start(path))
        log(tr("[SERVER] Failed to start: %1").arg(server->errorString()));
    refreshServerControls();
}

// Logs only the request. How the server ended is logged by onServerFinished when the manager emits
// its stopped signal.
void AutomationDialog::onStopServer()
{
    LabelServerManager *server = LabelServerManager::instance();
    if (!server->isRunning())
        return;
    log(tr("[SERVER] Stopping"));
    server->stop();
    refreshServerControls();
}

// The exit code is ignored, because the recorded end describes the cause in words. After an
// ordinary end the slot finishes early; the rest deals with a server that found its workspace in
// use.
void AutomationDialog::onServerFinished(int)
{
    // The manager has recorded the end by now: a signal is named as a signal.
    LabelServerManager *server = LabelServerManager::instance();
    const LabelServerManager::End end = server->lastEnd();
    log(tr("[SERVER] Stopped with %1").arg(end.cause));
    refreshServerControls();
    // Empty unless the workspace was in use, so an ordinary stop asks nothing.
    if (end.workspaceInUse.isEmpty())
        return;
    log(tr("[SERVER] %1").arg(LabelServerManager::endMessage(end)));
    // A lock that a server on another host left (a copied or restored workspace) is taken over
    // only on the operator's word.
    const QString path = workspace();
    // The tests run from left to right, so the question appears only for a lock that can be taken
    // over and with a workspace to start on. Answering No leaves the lock and the server as they
    // are.
    if (!end.lockCanBeTakenOver || path.isEmpty()
        || !confirmAutomationQuestion(this, tr("Label Server"),
            tr("The label server did not start: %1.\nNo process on this computer holds that lock. If no label server "
               "runs with this workspace on %2 any more (the workspace was copied or restored from there), the lock "
               "can be taken over.\n\nTake the lock over and start the server?")
                .arg(end.workspaceInUse, end.lockHost)))
        return;
    log(tr("[SERVER] Taking over the workspace lock of host %1").arg(end.lockHost));
    // The one place that passes the take-over permission. The Start button calls start without it,
    // so another host's lock is not overridden without the question above.
    if (!server->start(path, LabelServerManager::LockTakeOver::LockOfAnotherHost))
        log(tr("[SERVER] Failed to start: %1").arg(server->errorString()));
    refreshServerControls();
}

// One signal may carry several lines. Splitting skips empty ones and trimming removes a carriage
// return: "a\r\n\nb\n" becomes two log entries, "a" and "b".
void AutomationDialog::onServerOutput(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        log(tr("[SERVER] %1").arg(line.trimmed()));
}

// Takes the state from the manager at each call instead of tracking it here, so it can be called
// after any event and as often as needed. Exactly one of the two buttons is enabled afterwards.
void AutomationDialog::refreshServerControls()
{
    const bool running = LabelServerManager::instance()->isRunning();
    m_serverStatusLabel->setText(running ? tr("Running") : tr("Stopped"));
    m_startServerButton->setEnabled(!running);
    m_stopServerButton->setEnabled(running);
}

// Time and text go into one arg call, which fills both markers in a single pass. Paths, plug-in
// errors and server output may contain "%1", and chained calls could put a value in there. The
// text is appended as plain text, so markup in it is shown and not interpreted.
void AutomationDialog::log(const QString &text)
{
    m_logView->appendPlainText(
        QStringLiteral("[%1] %2").arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), text));
}

} // namespace quorvel
