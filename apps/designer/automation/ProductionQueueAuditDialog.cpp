/*
 * Shows the result of a plug-in's workspace audit in five tabs and runs operator actions on the
 * selected job. A refresh has the plug-in fill an AutomationResult, whose metadata becomes the
 * table rows, and lpstat is asked once per fill which backend jobs are still open. The current row
 * of the job table, with the queue name and path stored in its queue cell, is what the details
 * pane, the log filter and the actions work from. Event rows are rebuilt from the log list kept at
 * the last fill. A successful action ends with a new audit, because the rows may no longer match
 * the workspace.
 */
#include "ProductionQueueAuditDialog.h"

#include "AutomationPrompts.h"
#include "QueueAuditDiagnostic.h"
#include "widgets/TableColumns.h"

#include "widgets/PlainText.h"
#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/RegularFile.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using talv::plugins::AutomationResult;
using talv::plugins::IAutomationPlugin;

namespace quorvel {

namespace {

// openSpoolerJobs() waits on the calling thread, so this is also how long the window can stand
// still while lpstat does not answer.
constexpr int kLpstatTimeoutMs = 5000;

// The values are column indexes of the job table, so their order has to match the header list that
// the constructor passes to makeTable(): JobQueue is 0 under "Queue" and JobPath is 9 under
// "Path".
enum JobColumn {
    JobQueue,
    JobState,
    JobId,
    JobFile,
    JobBackend,
    JobPrinter,
    JobSpooler,
    JobAge,
    JobNotBefore,
    JobPath,
};

// Ties an action to the object name of its button. The visible title is not kept here; the
// constructor gets it from queueJobActionTitle().
struct ActionButton
{
    QueueJobAction action;
    const char *objectName;
};

// In the order of the button row.
const ActionButton kActionButtons[] = {
    { QueueJobAction::Priority, "priorityButton" },
    { QueueJobAction::Pause, "pauseButton" },
    { QueueJobAction::Resume, "resumeButton" },
    { QueueJobAction::Retry, "retryButton" },
    { QueueJobAction::Cancel, "cancelButton" },
    { QueueJobAction::Reprint, "reprintButton" },
    { QueueJobAction::Delete, "deleteButton" },
    { QueueJobAction::Duplicate, "duplicateButton" },
};

// The order matters to jobEventSearchText(), which replaces the entries at index 0 (timestamp) and
// index 2 (jobId) by position.
const char *const kEventKeys[]
    = { "timestamp", "eventType", "jobId", "action", "status", "sourcePath", "targetPath", "reason" };

// A missing key gives an empty string, which the callers read as "not given" and use to pick a
// fallback.
QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// The label server writes its time as "createdAt" and names its jobs inside job arrays
// ("claimedJobs", "renderedJobs", ..., and the one "queuedJob"); operator lines carry
// "timestamp" and "jobId".
QString eventTime(const QVariantMap &entry)
{
    const QString timestamp = text(entry, "timestamp");
    return timestamp.isEmpty() ? text(entry, "createdAt") : timestamp;
}

// Takes the job maps from "queuedJob" and from each list whose key ends in "Jobs", so another
// array named that way is picked up without a change here. A plain number under such a key is
// passed over by the list test. The map is walked in key order, so jobs under "claimedJobs" come
// before those under "renderedJobs".
QList<QVariantMap> eventJobs(const QVariantMap &entry)
{
    QList<QVariantMap> jobs;
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        if (it.key() == QLatin1String("queuedJob")) {
            jobs.append(it.value().toMap());
        } else if (it.key().endsWith(QLatin1String("Jobs")) && it.value().canConvert<QVariantList>()) {
            for (const QVariant &job : it.value().toList())
                jobs.append(job.toMap());
        }
    }
    return jobs;
}

// The entry's own "jobId" wins and is then the only one returned. Otherwise the ids of the nested
// jobs are gathered, each once and in the order found: A and B under "claimedJobs" with B again
// under "renderedJobs" give A, B.
QStringList eventJobIds(const QVariantMap &entry)
{
    const QString own = text(entry, "jobId");
    if (!own.isEmpty())
        return { own };
    QStringList ids;
    for (const QVariantMap &job : eventJobs(entry)) {
        const QString id = text(job, "jobId");
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

// Compares whole paths, case included. The path must not be empty: an entry without a "sourcePath"
// would compare equal to it. loadJobEventRows() therefore skips its entries before this call when
// no job is selected.
bool eventNamesPath(const QVariantMap &entry, const QString &path)
{
    if (text(entry, "sourcePath") == path || text(entry, "targetPath") == path)
        return true;
    // Held in a local so that begin() and end() belong to the same list; two calls of eventJobs()
    // would give iterators of two different temporaries.
    const QList<QVariantMap> jobs = eventJobs(entry);
    return std::any_of(jobs.begin(), jobs.end(), [&](const QVariantMap &job) { return text(job, "path") == path; });
}

// Makes a read-only table without rows, with one column per header, in which a click selects a
// whole row. The fill methods set the row count themselves.
QTableWidget *makeTable(const QStringList &headers, QWidget *parent)
{
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The new item has no owner until setItem() hands it to a table, which also deletes the item it
// replaces. Refilling a cell therefore leaks nothing.
QTableWidgetItem *cell(const QString &value)
{
    return new QTableWidgetItem(value);
}

QPushButton *button(const QString &label, const char *objectName, QWidget *parent)
{
    auto *widget = new QPushButton(label, parent);
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

// Falls back to a fixed sentence when the plug-in reports failure with an empty error list, so
// that the message box still says something.
QString auditFailureText(const AutomationResult &result)
{
    return result.errors.isEmpty() ? ProductionQueueAuditDialog::tr("Production queue audit failed.")
                                   : result.errors.join(QLatin1Char('\n'));
}

} // namespace

// Builds the widgets and connections only. No audit runs here, so the tables stay empty until
// applyQueueAuditResult() or refreshQueueAudit() is called. The plug-in has to be valid whenever
// refreshQueueAudit() runs, which calls it directly.
ProductionQueueAuditDialog::ProductionQueueAuditDialog(
    IAutomationPlugin *plugin, const QString &workspace, QWidget *parent)
    : QDialog(parent)
    , m_plugin(plugin)
    , m_workspace(workspace)
{
    setWindowTitle(tr("Production Queue Audit"));
    resize(1180, 700);

    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setWordWrap(true);
    m_queueTable = makeTable({ tr("Queue"), tr("Path"), tr("Count"), tr("Newest file") }, this);

    m_jobSearch = new QLineEdit(this);
    m_jobSearch->setPlaceholderText(tr("Search jobs, files, paths..."));
    m_queueFilter = new QComboBox(this);
    // The row layouts are made without a parent. They get one when addLayout() puts them on a page
    // further down, so a new row has to be added to a page as well.
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_jobSearch, 2);
    searchRow->addWidget(m_queueFilter, 1);

    m_jobTable = makeTable({ tr("Queue"), tr("State"), tr("Job"), tr("File"), tr("Backend job"),
                               tr("Printer"), tr("Spooler"), tr("Age (s)"), tr("Not before"), tr("Path") },
        this);
    // The details pane and the actions work on one job, the current row, so selecting several
    // would mislead.
    m_jobTable->setSelectionMode(QAbstractItemView::SingleSelection);

    m_detailsPane = new QPlainTextEdit(this);
    m_detailsPane->setReadOnly(true);
    m_detailsPane->setPlaceholderText(tr("Select a job to inspect its JSON payload."));

    auto *actionRow = new QHBoxLayout;
    for (const ActionButton &entry : kActionButtons) {
        QPushButton *widget = button(queueJobActionTitle(entry.action), entry.objectName, this);
        // A copy for the lambda to capture by value, so that each button keeps its own action
        // after the loop has moved on.
        const QueueJobAction action = entry.action;
        connect(widget, &QPushButton::clicked, this, [this, action] { runQueueAction(action); });
        actionRow->addWidget(widget);
    }
    actionRow->addStretch();
    QPushButton *copyPath = button(tr("Copy Job Path"), "copyJobPathButton", this);
    QPushButton *openFolder = button(tr("Open Job Folder"), "openJobFolderButton", this);
    QPushButton *copyDiagnostic = button(tr("Copy Diagnostic"), "copyDiagnosticButton", this);
    QPushButton *refresh = button(tr("Refresh"), "refreshButton", this);
    // The job actions and the tools get a row each, so that longer texts still fit.
    auto *toolRow = new QHBoxLayout;
    toolRow->addStretch();
    toolRow->addWidget(copyPath);
    toolRow->addWidget(openFolder);
    toolRow->addWidget(copyDiagnostic);
    toolRow->addWidget(refresh);

    m_staleTable = makeTable({ tr("Queue"), tr("File"), tr("Age (s)"), tr("Path") }, this);

    m_logSearch = new QLineEdit(this);
    m_logSearch->setPlaceholderText(tr("Search logs, jobs, paths..."));
    m_selectedJobOnly = new QCheckBox(tr("Selected job only"), this);
    auto *logRow = new QHBoxLayout;
    logRow->addWidget(m_logSearch, 2);
    logRow->addWidget(m_selectedJobOnly, 0);

    m_eventTable = makeTable(
        { tr("Time"), tr("Event"), tr("Job"), tr("Action"), tr("Status"), tr("Path / Target") }, this);

    QPushButton *refreshPrinters = button(tr("Refresh Printer Status"), "refreshPrinterStatusButton", this);
    QPushButton *copyPrinters = button(tr("Copy Printer Status"), "copyPrinterStatusButton", this);
    auto *printerRow = new QHBoxLayout;
    printerRow->addWidget(refreshPrinters);
    printerRow->addWidget(copyPrinters);
    printerRow->addStretch();
    m_spoolerTable = makeTable({ tr("Check"), tr("Status"), tr("Output") }, this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);

    // One page per part of the audit, so that on a laptop screen every table shows several rows.
    const auto page = [](QTabWidget *tabs, const QString &title) {
        // The tab widget takes over the page, and the page owns its layout; the layout is returned
        // so that the caller can fill it.
        auto *widget = new QWidget(tabs);
        auto *pageLayout = new QVBoxLayout(widget);
        tabs->addTab(widget, title);
        return pageLayout;
    };
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("auditTabs"));
    QVBoxLayout *queuesPage = page(tabs, tr("Queues"));
    queuesPage->addWidget(m_queueTable, 1);
    QVBoxLayout *jobsPage = page(tabs, tr("Operator Jobs"));
    jobsPage->addLayout(searchRow, 0);
    jobsPage->addWidget(m_jobTable, 2);
    jobsPage->addWidget(new QLabel(tr("Selected Job Details"), this), 0);
    jobsPage->addWidget(m_detailsPane, 1);
    jobsPage->addLayout(actionRow, 0);
    jobsPage->addLayout(toolRow, 0);
    QVBoxLayout *stalePage = page(tabs, tr("Stale Processing Jobs"));
    stalePage->addWidget(m_staleTable, 1);
    QVBoxLayout *logsPage = page(tabs, tr("Recent Production Logs"));
    logsPage->addLayout(logRow, 0);
    logsPage->addWidget(m_eventTable, 1);
    QVBoxLayout *spoolerPage = page(tabs, tr("Printer Spooler Status"));
    spoolerPage->addLayout(printerRow, 0);
    spoolerPage->addWidget(m_spoolerTable, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summaryLabel, 0);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons, 0);

    connect(m_jobSearch, &QLineEdit::textChanged, this, &ProductionQueueAuditDialog::applyQueueAuditFilter);
    // clear() and addItem() can emit this signal too, which is why applyQueueAuditResult() blocks
    // it while it rebuilds the list.
    connect(m_queueFilter, &QComboBox::currentIndexChanged, this,
        &ProductionQueueAuditDialog::applyQueueAuditFilter);
    // Follows the current row rather than the selection, as selectedQueueJob() reads currentRow().
    // The selection model has already moved on when it emits this, so the handler sees the new
    // row.
    connect(m_jobTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_filling)
            showSelectedJobDetails();
    });
    connect(m_logSearch, &QLineEdit::textChanged, this, &ProductionQueueAuditDialog::loadJobEventRows);
    connect(m_selectedJobOnly, &QCheckBox::toggled, this, &ProductionQueueAuditDialog::loadJobEventRows);
    connect(copyPath, &QPushButton::clicked, this, &ProductionQueueAuditDialog::copyJobPath);
    connect(openFolder, &QPushButton::clicked, this, &ProductionQueueAuditDialog::openJobFolder);
    connect(copyDiagnostic, &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(diagnosticText()); });
    connect(refresh, &QPushButton::clicked, this, &ProductionQueueAuditDialog::refreshQueueAudit);
    // The spooler tab is filled only on request; refreshing the audit leaves this table alone.
    connect(refreshPrinters, &QPushButton::clicked, this, [this] { printerSpoolerStatus(m_spoolerTable); });
    connect(copyPrinters, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(queueAuditTableLines(m_spoolerTable).join(QLatin1Char('\n')));
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

ProductionQueueAuditDialog::~ProductionQueueAuditDialog() = default;

// Runs lpstat for the jobs not yet completed and maps each job id to its whole output line. The
// field asked is set only after lpstat has ended normally with code 0; on the other paths failure
// holds the reason. The caller needs that difference, because an empty map alone could mean
// "nothing open" or "no answer". Blocks for up to kLpstatTimeoutMs, plus at most a second more
// after a kill.
ProductionQueueAuditDialog::SpoolerJobs ProductionQueueAuditDialog::openSpoolerJobs()
{
    SpoolerJobs jobs;
    const QString program = QStringLiteral("lpstat");
    QProcess process;
    process.start(program, { QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o") });
    if (!process.waitForFinished(kLpstatTimeoutMs)) {
        // waitForFinished() also returns false when the program never started, so this is sorted
        // out first; otherwise a missing lpstat would be reported as a timeout.
        if (process.error() == QProcess::FailedToStart) {
            jobs.failure = tr("could not start %1: %2").arg(program, process.errorString());
            return jobs;
        }
        process.kill();
        // Gives the killed process a moment to end, so that it is normally gone before the
        // QProcess is destroyed.
        process.waitForFinished(1000);
        jobs.failure = tr("%1 did not answer within %2 ms").arg(program).arg(kLpstatTimeoutMs);
        return jobs;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // lpstat says why on its first line ("lpstat: Scheduler is not running.").
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section(QLatin1Char('\n'), 0, 0);
        if (!said.isEmpty())
            jobs.failure = said;
        else if (process.exitStatus() != QProcess::NormalExit)
            jobs.failure = tr("%1 was killed by signal %2").arg(program).arg(process.exitCode());
        else
            jobs.failure = tr("%1 exited with code %2").arg(program).arg(process.exitCode());
        return jobs;
    }
    // From here on an empty map means that the spooler has no open jobs.
    jobs.asked = true;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    for (const QString &part : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = part.trimmed();
        // The id is the first word of the line: "labels-12 user 1024 ..." is stored under
        // "labels-12". It must have the same form as the "backendJobId" of a job file, since
        // applyQueueAuditResult() looks that up unchanged.
        const QString id = line.split(blanks).value(0).trimmed();
        if (!id.isEmpty())
            jobs.open.insert(id, line);
    }
    return jobs;
}

// Refills the tables for queues, jobs, stale jobs and events from the metadata of one audit.
// Missing keys give empty lists and so empty tables. The job table has to be complete before the
// filter and the details run on it, and the event rows come last because they may depend on the
// selected job.
void ProductionQueueAuditDialog::applyQueueAuditResult(const AutomationResult &result)
{
    const QVariantMap summary = result.metadata.value(QStringLiteral("summary")).toMap();
    const QVariantList queues = result.metadata.value(QStringLiteral("queues")).toList();
    const QVariantList staleJobs = result.metadata.value(QStringLiteral("staleJobs")).toList();
    const QVariantList recentLogs = result.metadata.value(QStringLiteral("recentLogs")).toList();
    // Read before the list is cleared below, or the user's choice of queue would be lost with each
    // refresh.
    const QString rememberedQueue = m_queueFilter->currentData().toString();
    // Asked once for the whole fill, not once per job, so all rows are judged by the same answer
    // and the wait happens at most once.
    const SpoolerJobs spooler = openSpoolerJobs();

    // A key missing from the summary is shown as 0.
    const auto count
        = [&summary](const char *key) { return QString::number(summary.value(QLatin1String(key)).toInt()); };
    // The values go into a single arg() call, which replaces the markers in one pass. With chained
    // calls a "%2" inside the workspace path would be taken for a marker.
    m_summaryLabel->setText(tr("Workspace: %1\nQueued: %2 | Waiting scheduled: %3 | Processing: %4 | Errors: "
                               "%5 | Stale processing: %6")
                                .arg(m_workspace, count("queued"), count("scheduledWaiting"),
                                    count("processing"), count("errors"), count("staleProcessing")));

    // Stays set until the job cells are in place. Emptying the table changes the current row, and
    // without the flag the handler would read a job file and rebuild the event rows in the middle
    // of the fill.
    m_filling = true;
    m_queueTable->setRowCount(int(queues.size()));
    // Each change of index would otherwise run the filter over the old rows while the list is only
    // half built.
    m_queueFilter->blockSignals(true);
    m_queueFilter->clear();
    // The empty data string stands for no restriction; applyQueueAuditFilter() tests for it, so
    // the translated label plays no part.
    m_queueFilter->addItem(tr("All queues"), QString());
    int jobRows = 0;
    for (const QVariant &queue : queues) {
        const QString name = text(queue.toMap(), "name");
        m_queueFilter->addItem(name, name);
        // The files are counted ahead so that the job table gets its size once: queues with 3, 0
        // and 2 files give 5 rows, which jobRow then walks through across the queues.
        jobRows += int(queue.toMap().value(QStringLiteral("files")).toList().size());
    }
    const int remembered
        = m_queueFilter->findData(rememberedQueue, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A remembered queue that the new audit no longer lists gives -1, and the filter falls back to
    // "All queues" at index 0.
    m_queueFilter->setCurrentIndex(remembered >= 0 ? remembered : 0);
    m_queueFilter->blockSignals(false);

    // Going through 0 drops the old rows together with the current row and their hidden state.
    // Resizing directly would keep a row selected by position, although another job may now stand
    // there, and the actions would then go to that job.
    m_jobTable->setRowCount(0);
    m_jobTable->setRowCount(jobRows);
    int jobRow = 0;
    for (int queueRow = 0; queueRow < queues.size(); ++queueRow) {
        const QVariantMap queue = queues.at(queueRow).toMap();
        const QString name = text(queue, "name");
        const QVariantList files = queue.value(QStringLiteral("files")).toList();
        m_queueTable->setItem(queueRow, 0, cell(name));
        m_queueTable->setItem(queueRow, 1, cell(text(queue, "path")));
        // This is the number the plug-in states under "count", not the length of "files", so the
        // two may differ.
        m_queueTable->setItem(
            queueRow, 2, cell(QString::number(queue.value(QStringLiteral("count")).toInt())));
        // The first file is shown as the newest, so this relies on the plug-in listing the newest
        // file first. A dash marks a queue without files.
        m_queueTable->setItem(queueRow, 3,
            cell(files.isEmpty() ? QStringLiteral("-") : text(files.first().toMap(), "fileName")));

        for (const QVariant &entry : files) {
            const QVariantMap file = entry.toMap();
            const QString jobId = text(file, "jobId");
            const QString fileName = text(file, "fileName");
            const QString state = text(file, "state");
            const QString backendJobId = text(file, "backendJobId");
            const QString notBefore = text(file, "notBefore");

            // The name and path are stored as data on this cell because selectedQueueJob() reads
            // them from there. A row without them could not be inspected or acted on.
            QTableWidgetItem *queueCell = cell(name);
            queueCell->setData(QueueNameRole, name);
            queueCell->setData(JobPathRole, text(file, "path"));
            QTableWidgetItem *stateCell = cell(state.isEmpty() ? QStringLiteral("ready") : state);
            const QString unreadable = text(file, "unreadableReason");
            // The reason why a file is unreadable goes before the reason why it waits, as only one
            // fits in the tool tip.
            stateCell->setToolTip(plainToolTip(unreadable.isEmpty() ? text(file, "waitingReason") : unreadable));
            QTableWidgetItem *backendCell = cell(backendJobId);
            // Chosen in this order: a job with a backend id gets the spooler's answer, or the
            // reason why there is none; an unreadable job file gets its reason; otherwise the
            // dispatch status is shown, or the dispatch route when the status is empty.
            QString spoolerText;
            if (!backendJobId.isEmpty() && !spooler.asked) {
                // Not asked is not finished: a job taken for done would be sent a second time.
                spoolerText = tr("Could not ask the spooler: %1").arg(spooler.failure);
                backendCell->setToolTip(plainToolTip(spoolerText));
            } else if (!backendJobId.isEmpty()) {
                // With "labels-12" in the map the cell says "Open in spooler" and the backend cell
                // shows the lpstat line as its tool tip. An id that is not in the map is shown as
                // "Not open / done", which is sound only because lpstat did answer.
                const auto open = spooler.open.constFind(backendJobId);
                if (open != spooler.open.constEnd())
                    backendCell->setToolTip(plainToolTip(open.value()));
                spoolerText = open != spooler.open.constEnd() ? tr("Open in spooler") : tr("Not open / done");
            } else if (!unreadable.isEmpty()) {
                spoolerText = tr("Unreadable: the job file %1.").arg(unreadable);
            } else {
                spoolerText = text(file, "dispatchStatus");
                if (spoolerText.isEmpty())
                    spoolerText = text(file, "dispatchRoute");
            }

            m_jobTable->setItem(jobRow, JobQueue, queueCell);
            m_jobTable->setItem(jobRow, JobState, stateCell);
            // A job without an id is shown under its file name. loadJobEventRows() reads this
            // cell, so for such a job it compares the file name with the ids of the events.
            m_jobTable->setItem(jobRow, JobId, cell(jobId.isEmpty() ? fileName : jobId));
            m_jobTable->setItem(jobRow, JobFile, cell(fileName));
            m_jobTable->setItem(jobRow, JobBackend, backendCell);
            m_jobTable->setItem(jobRow, JobPrinter, cell(text(file, "printerName")));
            m_jobTable->setItem(jobRow, JobSpooler, cell(spoolerText));
            m_jobTable->setItem(
                jobRow, JobAge, cell(QString::number(file.value(QStringLiteral("ageSeconds")).toLongLong())));
            m_jobTable->setItem(
                jobRow, JobNotBefore, cell(notBefore.isEmpty() ? text(file, "scheduledAt") : notBefore));
            m_jobTable->setItem(jobRow, JobPath, cell(text(file, "path")));
            ++jobRow;
        }
    }
    m_filling = false;
    resizeColumnsKeepingLastStretched(m_queueTable);
    resizeColumnsKeepingLastStretched(m_jobTable);
    // The new rows all start out visible, so the filter is applied again. It ends by updating the
    // details pane, which the blocked handler left as it was.
    applyQueueAuditFilter();

    m_staleTable->setRowCount(int(staleJobs.size()));
    for (int row = 0; row < staleJobs.size(); ++row) {
        const QVariantMap stale = staleJobs.at(row).toMap();
        m_staleTable->setItem(row, 0, cell(text(stale, "queue")));
        m_staleTable->setItem(row, 1, cell(text(stale, "fileName")));
        m_staleTable->setItem(
            row, 2, cell(QString::number(stale.value(QStringLiteral("ageSeconds")).toLongLong())));
        m_staleTable->setItem(row, 3, cell(text(stale, "path")));
    }
    resizeColumnsKeepingLastStretched(m_staleTable);

    // With "Selected job only" checked, the filter above has already rebuilt the event rows from
    // the previous log list. The list is replaced here and the rows are built again from the new
    // one.
    m_recentLogs = recentLogs;
    loadJobEventRows();
}

// Runs the plug-in's audit on the workspace and shows the outcome. On failure the tables keep what
// the last successful audit put there, and the errors go into a message box.
void ProductionQueueAuditDialog::refreshQueueAudit()
{
    AutomationResult result;
    QString thrown;
    if (!talv::plugins::guardPluginCall([&] { m_plugin->prepareWorkspace(m_workspace, result); }, &thrown)) {
        // The plug-in may have set success before it threw, so the flag is cleared here; otherwise
        // a half-filled result would be shown as a good one.
        result.success = false;
        result.errors.append(tr("The plug-in failed: %1").arg(thrown));
    }
    if (result.success) {
        applyQueueAuditResult(result);
        return;
    }
    showAutomationMessage(this, QMessageBox::Warning, tr("Production Queue Audit"), auditFailureText(result));
}

// Shows a row when its queue equals the chosen one and, if there is a search text, some cell
// contains it, whatever the case. Rows are hidden and not removed, so row numbers and the data
// stored in the cells stay as they were filled.
void ProductionQueueAuditDialog::applyQueueAuditFilter()
{
    const QString search = m_jobSearch->text().trimmed();
    const QString queue = m_queueFilter->currentData().toString();
    for (int row = 0; row < m_jobTable->rowCount(); ++row) {
        const QTableWidgetItem *queueCell = m_jobTable->item(row, JobQueue);
        const QString rowQueue = queueCell ? queueCell->text() : QString();
        bool visible = queue.isEmpty() || queue == rowQueue;
        if (visible && !search.isEmpty()) {
            QString rowText;
            for (int column = 0; column < m_jobTable->columnCount(); ++column) {
                // The line break after each cell keeps a search from matching across two columns:
                // "12" is not found where one cell ends in 1 and the next begins with 2.
                if (const QTableWidgetItem *item = m_jobTable->item(row, column))
                    rowText += item->text() + QLatin1Char('\n');
            }
            visible = rowText.contains(search, Qt::CaseInsensitive);
        }
        m_jobTable->setRowHidden(row, !visible);
    }
    showSelectedJobDetails();
}

// Returns the queue and path of the current row, or an empty map when there is none. It reads the
// data stored on the queue cell, not the visible texts. Callers check for an empty map or an empty
// path before they go on.
QVariantMap ProductionQueueAuditDialog::selectedQueueJob() const
{
    const int row = m_jobTable->currentRow();
    const QTableWidgetItem *queueCell = row >= 0 ? m_jobTable->item(row, JobQueue) : nullptr;
    if (!queueCell)
        return {};
    return { { QStringLiteral("queue"), queueCell->data(QueueNameRole).toString() },
        { QStringLiteral("path"), queueCell->data(JobPathRole).toString() } };
}

// Reads the job file anew each time, so the pane shows what is on disk now and not what the audit
// saw. A file that has since moved or gone is reported in the pane itself, without a message box.
void ProductionQueueAuditDialog::showSelectedJobDetails()
{
    const QString path = selectedQueueJob().value(QStringLiteral("path")).toString();
    if (path.isEmpty()) {
        // An empty pane brings back the placeholder that asks for a job to be selected.
        m_detailsPane->clear();
    } else {
        // A file of the workspace, which others write into: a regular file of a job's size only,
        // so that a FIFO or a device there never blocks the window.
        QByteArray bytes;
        QString reason;
        if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedJobFileBytes, &bytes, &reason)) {
            m_detailsPane->setPlainText(
                tr("Could not read selected job:\n%1").arg(path) + QStringLiteral(" (%1)").arg(reason));
        } else {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
            const bool json
                = error.error == QJsonParseError::NoError && (document.isObject() || document.isArray());
            // JSON is shown indented. Anything else is shown as it stands, so that the contents of
            // a damaged job file can still be looked at.
            m_detailsPane->setPlainText(json ? QString::fromUtf8(document.toJson(QJsonDocument::Indented))
                                             : QString::fromUtf8(bytes));
        }
    }
    // The event rows depend on the selected job only while this box is checked; otherwise
    // rebuilding them would change nothing.
    if (m_selectedJobOnly->isChecked())
        loadJobEventRows();
}

// Joins the searchable values of a log entry, one per line, so that a match stays within one
// value. Paths inside nested job maps are not part of the text, which is why loadJobEventRows()
// also asks eventNamesPath().
QString ProductionQueueAuditDialog::jobEventSearchText(const QVariantMap &entry)
{
    QStringList parts;
    for (const char *key : kEventKeys)
        parts.append(text(entry, key));
    // Label server lines have neither "timestamp" nor "jobId" of their own. A line with
    // "createdAt" and the claimed jobs A and B gets that time at index 0 and "A, B" at index 2, so
    // it can be found by either.
    parts[0] = eventTime(entry);
    parts[2] = eventJobIds(entry).join(QStringLiteral(", "));
    return parts.join(QLatin1Char('\n'));
}

// Rebuilds the event table from m_recentLogs without asking the plug-in again. An entry has to
// pass the text search and, when the box is checked, also belong to the selected job.
void ProductionQueueAuditDialog::loadJobEventRows()
{
    const QString search = m_logSearch->text().trimmed();
    const bool selectedOnly = m_selectedJobOnly->isChecked();

    QString selectedPath;
    QString selectedJob;
    QString selectedName;
    if (selectedOnly) {
        selectedPath = selectedQueueJob().value(QStringLiteral("path")).toString();
        const int row = m_jobTable->currentRow();
        const QTableWidgetItem *jobCell = row >= 0 ? m_jobTable->item(row, JobId) : nullptr;
        // This is the displayed text of the job column, so it is the file name when the job has no
        // id.
        selectedJob = jobCell ? jobCell->text() : QString();
        selectedName = QFileInfo(selectedPath).fileName();
    }

    QList<QVariantMap> rows;
    for (const QVariant &value : std::as_const(m_recentLogs)) {
        const QVariantMap entry = value.toMap();
        const QString searchText = jobEventSearchText(entry);
        if (!search.isEmpty() && !searchText.contains(search, Qt::CaseInsensitive))
            continue;
        if (selectedOnly) {
            // With the box checked and no job selected the table stays empty, rather than showing
            // the events of all jobs.
            if (selectedPath.isEmpty())
                continue;
            // Any one of three signs is enough: the job id, the exact path, or the file name
            // somewhere in the search text. The last one catches a job that has changed folders:
            // with "/ws/errors/a.json" selected, an entry whose target is "/ws/queued/a.json"
            // fails the path test but still contains "a.json".
            const bool belongs = (!selectedJob.isEmpty() && eventJobIds(entry).contains(selectedJob))
                || eventNamesPath(entry, selectedPath)
                || (!selectedName.isEmpty() && searchText.contains(selectedName, Qt::CaseInsensitive));
            if (!belongs)
                continue;
        }
        rows.append(entry);
    }

    m_eventTable->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QVariantMap &entry = rows.at(row);
        const QString target = text(entry, "targetPath");
        m_eventTable->setItem(row, 0, cell(eventTime(entry)));
        m_eventTable->setItem(row, 1, cell(text(entry, "eventType")));
        m_eventTable->setItem(row, 2, cell(eventJobIds(entry).join(QStringLiteral(", "))));
        m_eventTable->setItem(row, 3, cell(text(entry, "action")));
        m_eventTable->setItem(row, 4, cell(text(entry, "status")));
        // The target is preferred because it says where the job went; entries without one show
        // their source.
        m_eventTable->setItem(row, 5, cell(target.isEmpty() ? text(entry, "sourcePath") : target));
    }
    resizeColumnsKeepingLastStretched(m_eventTable);
}

// Works from the label and the tables as they are now, without a new audit. The text therefore
// describes the last fill, and the spooler part depends on whether that tab was ever filled.
QString ProductionQueueAuditDialog::diagnosticText() const
{
    return buildQueueAuditDiagnostic(m_workspace, m_summaryLabel->text(), m_queueTable, m_jobTable,
        m_staleTable, m_eventTable, m_spoolerTable);
}

// Carries an action through its checks in order: a job is selected, its queue allows the action,
// the operator confirms where needed and gives a reason where one is asked for. Each of these can
// end the action, and runQueueJobAction() is called only after all of them.
void ProductionQueueAuditDialog::runQueueAction(QueueJobAction action)
{
    const QString title = queueJobActionTitle(action);
    const QVariantMap job = selectedQueueJob();
    if (job.isEmpty()) {
        showAutomationMessage(this, QMessageBox::Information, title, tr("Select a job first."));
        return;
    }
    // Taken out of the table before any question is shown, so the action keeps to this job even if
    // the selection changes meanwhile.
    const QString queue = job.value(QStringLiteral("queue")).toString();
    const QString path = job.value(QStringLiteral("path")).toString();
    // An empty string means that the action is allowed for this queue; otherwise the text is shown
    // as the answer.
    const QString refusal = queueJobActionRefusal(action, queue);
    if (!refusal.isEmpty()) {
        showAutomationMessage(this, QMessageBox::Information, title, refusal);
        return;
    }
    const QString fileName = QFileInfo(path).fileName();
    if (action == QueueJobAction::Retry) {
        // Empty when nothing points to an earlier print, and the retry then goes ahead without a
        // question. Otherwise the text fills the second marker of the question below.
        const QString earlierPrint = queueJobEarlierPrint(queue, path);
        // Only the text for queues outside "print-spool." mentions Reprint as the way to print
        // again on purpose.
        const QString question = queue.startsWith(QLatin1String("print-spool."))
            ? tr("The print-spool job %1 may already have printed (%2).\nRetrying it may print it a second "
                 "time.\n\nRetry it anyway?")
            : tr("The job %1 may already have printed (%2).\nRetrying it may print it a second time; "
                 "Reprint prints it again on purpose.\n\nRetry it anyway?");
        if (!earlierPrint.isEmpty()
            && !confirmAutomationQuestion(this, title, question.arg(fileName, earlierPrint)))
            return;
    } else if (action == QueueJobAction::Cancel) {
        // The job goes with every copy of it not yet sent (a render still running drops its
        // output once it finds the job gone); only what may have printed stays, and is named.
        const QString refused = queueJobCancelRefusal(m_workspace, queue, path);
        // A refusal ends the cancel at once and cannot be overridden, while the question below
        // leaves the decision to the operator.
        if (!refused.isEmpty()) {
            showAutomationMessage(this, QMessageBox::Information, title, refused);
            return;
        }
        const QString question = queueJobCancelQuestion(m_workspace, queue, path);
        if (!question.isEmpty() && !confirmAutomationQuestion(this, title, question))
            return;
    }
    QString reason;
    const QString prompt = queueJobActionReasonPrompt(action);
    // Actions without a prompt go on with an empty reason. Closing the prompt without an answer
    // ends the action before anything has been done.
    if (!prompt.isEmpty() && !askAutomationText(this, prompt, tr("Reason:"), &reason))
        return;
    QString error;
    // On failure the error is shown and the tables are left alone, so the job stays selected for
    // another try.
    if (!runQueueJobAction(action, m_workspace, queue, path, reason, &error)) {
        showAutomationMessage(this, QMessageBox::Warning, title, error);
        return;
    }
    // The action may have moved or removed the job file, and the stored paths would then point to
    // nothing. Reading the audit again replaces them and drops the selection.
    refreshQueueAudit();
}

void ProductionQueueAuditDialog::copyJobPath()
{
    const QString path = selectedQueueJob().value(QStringLiteral("path")).toString();
    if (path.isEmpty()) {
        showAutomationMessage(this, QMessageBox::Information, tr("Copy Job Path"), tr("Select a job first."));
        return;
    }
    // Copies the path stored with the row at the last fill; whether the file still exists is not
    // checked.
    QGuiApplication::clipboard()->setText(path);
}

void ProductionQueueAuditDialog::openJobFolder()
{
    const QString path = selectedQueueJob().value(QStringLiteral("path")).toString();
    if (path.isEmpty()) {
        showAutomationMessage(
            this, QMessageBox::Information, tr("Open Job Folder"), tr("Select a job first."));
        return;
    }
    // absolutePath() leaves out the file name, so "/ws/queued/a.json" opens "/ws/queued", and it
    // works from the path alone even if the file has gone. fromLocalFile() keeps characters such
    // as "#" as part of the path, where parsing the text as a URL would cut it there.
    openAutomationUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace quorvel
