/*
 * Checks the production queue audit as an operator meets it: the dialog with its tables, the
 * command that opens it, the printer status checks and the copied diagnostic text. Many tests
 * build an AuditWorkspace on disk, let openDialog run the loaded plug-in over it, and compare
 * cells, filters and panes with the files just written. Others hand the dialog a made-up
 * AutomationResult or call the spooler functions directly. Prompts go to a recorder that init
 * renews before each test, and cleanup drops the dialog afterwards. CUPS_SERVER names a socket
 * that does not exist, except while one test runs its own scheduler.
 */
#include "AutomationTestSupport.h"
#include "automation/AutomationTools.h"
#include "automation/LabelServerWorkspace.h"
#include "automation/ProductionQueueAuditDialog.h"
#include "automation/QueueAuditDiagnostic.h"

#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <QTimer>

#include "../../../../core/print/tests/CupsSandbox.h"

using automationtest::child;
using automationtest::LoadedPlugins;
using automationtest::PromptRecorder;
using automationtest::ScopedEnvironment;
using automationtest::writeFile;
using automationtest::writeJson;
using quorvel::ProductionQueueAuditDialog;
using talv::plugins::AutomationResult;
using talv::plugins::IAutomationPlugin;

namespace {

const QString kQueuePluginId = QStringLiteral("com.talv.plugins.production.queue");

// Sets the modification time back by the given number of seconds. Call it after the file's last
// write, because a later write would make the file new again. ReadWrite opens the file without
// truncating it, so the JSON inside survives. A failure aborts the whole run, since the expected
// row orders and ages depend on these times.
void setAge(const QString &path, qint64 seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(
            QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime))
        qFatal("cannot age %s", qPrintable(path));
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// Reads one column from top to bottom. With visibleOnly the rows hidden by a filter are left out,
// which the job table needs because its filters hide rows. The log table is refilled with the
// matching entries instead, so its tests read it without the flag.
QStringList columnTexts(const QTableWidget *table, int column, bool visibleOnly = false)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!visibleOnly || !table->isRowHidden(row))
            texts.append(cellText(table, row, column));
    }
    return texts;
}

// Finds a job by its file name in column 3 and returns the first match, so a test's files need
// different names even when they lie in different queues. A missing row aborts the run instead of
// passing -1 on to the item lookups that follow.
int rowOfJob(const QTableWidget *jobs, const QString &fileName)
{
    for (int row = 0; row < jobs->rowCount(); ++row) {
        if (cellText(jobs, row, 3) == fileName)
            return row;
    }
    qFatal("no job row for %s", qPrintable(fileName));
    return -1;
}

// A workspace with jobs in several queues of all three families and a job log.
struct AuditWorkspace
{
    // Must stay declared before root: members are initialised in declaration order, and root
    // copies this folder's path. The folder and its files are deleted when the workspace goes out
    // of scope.
    QTemporaryDir dir;
    QString root;

    AuditWorkspace()
        : root(dir.path())
    {
        // Two days ahead, so J-2 is still waiting for its time however long the run takes.
        const QString future = QDateTime::currentDateTimeUtc().addDays(2).toString(Qt::ISODateWithMs);
        writeJson(path("automation/incoming/J-1.json"), { { "jobId", "J-1" } });
        // Has no "jobId" on purpose: the table must then fall back to the file name, and the log
        // filter must find the job by its path or name.
        writeJson(path("automation/incoming/order-7.json"), { { "format", "TALV_AUTOMATION_JOB" } });
        writeJson(path("automation/incoming/J-2.json"), { { "jobId", "J-2" }, { "scheduledAt", future } });
        // Three distinct ages fix the order within the queue. Newest first gives J-2 (100 s),
        // order-7 (200 s), J-1 (300 s), which differs from both the order of writing and the
        // alphabetical order.
        setAge(path("automation/incoming/J-1.json"), 300);
        setAge(path("automation/incoming/order-7.json"), 200);
        setAge(path("automation/incoming/J-2.json"), 100);
        writeJson(path("automation/processing/P-1.json"), { { "jobId", "P-1" } });
        // Two hours in processing is old enough for the audit to list this job as stale.
        setAge(path("automation/processing/P-1.json"), 7200);
        // The three print-spool jobs cover the sources of the spooler column: this one has a print
        // system id, b has only a route, and c has both a status and a route, so that the status
        // can be seen to win.
        writeJson(path("print-spool/done/a.pdf.job.json"),
            { { "jobId", "a" }, { "cupsJobId", "Q-5" }, { "printerName", "Office" },
                { "dispatchStatus", "printed" } });
        writeJson(path("print-spool/error/b.pdf.job.json"),
            { { "jobId", "b" }, { "dispatchRoute", "korvax-hotfolder" } });
        writeJson(path("print-spool/hold/c.pdf.job.json"),
            { { "jobId", "c" }, { "dispatchStatus", "held" }, { "dispatchRoute", "talv-rip" } });
        writeJson(path("error/L-1.talvjob"), { { "jobId", "L-1" } });

        // As the label server writes it: its time in "createdAt", its jobs inside a job array.
        const QJsonObject serverLine { { "format", "TALV_LABEL_SERVER_LOG_ENTRY" }, { "schemaVersion", "1.0" },
            { "eventType", "server.claim" }, { "createdAt", "2026-01-02T08:00:00.000Z" }, { "status", "ok" },
            { "claimedJobs",
                QJsonArray { QJsonObject { { "jobId", "P-1" }, { "path", path("automation/processing/P-1.json") } },
                    QJsonObject { { "path", path("automation/incoming/order-7.json") } },
                    QJsonObject { { "jobId", "P-1" } } } } };
        const QByteArray server = QJsonDocument(serverLine).toJson(QJsonDocument::Compact);
        const QByteArray job = R"({"eventType":"server.render","jobId":"J-2","status":"waiting"})";
        // Only the target is the path where order-7.json lies now; the source names the error
        // folder. The line can therefore match that job by path only through "targetPath".
        const QJsonObject operatorLine { { "action", "retry" }, { "eventType", "quillmark.operator.retry" },
            { "sourcePath", path("automation/error/order-7.json") },
            { "targetPath", path("automation/incoming/order-7.json") },
            { "timestamp", "2026-01-01T10:00:00.000Z" } };
        // Names the job file in capitals inside free text, so it can be matched only by file name
        // and only when case is ignored.
        const QByteArray mention = R"({"eventType":"note","reason":"see ORDER-7.JSON"})";
        // One entry per line, which is why the objects above are written compact: indented JSON
        // would spread an entry over several lines. The event table keeps this order, so row 0 is
        // the server's claim and row 2 the operator's retry.
        writeFile(path("logs/jobs.jsonl"),
            server + '\n' + job + '\n' + QJsonDocument(operatorLine).toJson(QJsonDocument::Compact) + '\n'
                + mention + '\n');
    }

    QString path(const char *relative) const { return root + QLatin1Char('/') + QLatin1String(relative); }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init before and cleanup
// after each test. The plug-ins, the private user folders and the CUPS_SERVER setting are shared
// by the whole run; the prompts and the dialog belong to one test.
class TestProductionQueueAudit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillsEveryTableFromTheAudit();
    void filtersJobRows();
    void unreadableJobFilesSayWhy();
    void filterSurvivesRefreshWhileItsQueueExists();
    void showsTheSelectedJobFile();
    void filtersLogsBySearchAndSelectedJob();
    void failedRefreshKeepsTheTables();
    void toolCommandStopsEarlyWhereItMust();
    void toolCommandRunsTheDialog();
    void spoolerStatusWithARealScheduler();
    void spoolerStatusWhenChecksFail();
    void diagnosticListsEveryTable();
    void tablesFitTheScreen();

private:
    std::unique_ptr<automationtest::PrivateUserFolders> m_userFolders;
    ProductionQueueAuditDialog *openDialog(const QString &workspace);

    PromptRecorder m_prompts;
    std::unique_ptr<LoadedPlugins> m_plugins;
    // Points into a plug-in held by m_plugins, so it must not be used once that is gone.
    IAutomationPlugin *m_plugin = nullptr;
    std::unique_ptr<ScopedEnvironment> m_cups;
    // Declared last and so destroyed first, while the plug-in it was given is still loaded. The
    // pointer that openDialog returns stays valid until the next openDialog call or cleanup.
    std::unique_ptr<ProductionQueueAuditDialog> m_dialog;
};

// A failed check here makes Qt Test skip the test functions, so they may use m_plugin without
// testing it for null.
void TestProductionQueueAudit::initTestCase()
{
    m_userFolders = std::make_unique<automationtest::PrivateUserFolders>();
    m_plugins = std::make_unique<LoadedPlugins>(QStringList { QStringLiteral("production_queue") });
    m_plugin = talv::plugins::pluginInterface<IAutomationPlugin>(m_plugins->plugin(kQueuePluginId));
    QVERIFY(m_plugin);
    // No print system unless a test starts its own.
    m_cups = std::make_unique<ScopedEnvironment>("CUPS_SERVER", QByteArray("/nonexistent/talv-cups.sock"));
}

// Starting from a fresh recorder lets a test compare absolute message counts, and leaves the
// folder prompt without an answer, which the command takes as cancelled until a test sets
// folderAnswer.
void TestProductionQueueAudit::init()
{
    m_prompts = PromptRecorder();
    m_prompts.install();
}

// The dialog goes first, while the recorder is still in place, and only then are the prompts
// reset. A test's local workspace is already deleted by now, so the dialog briefly outlives its
// folder.
void TestProductionQueueAudit::cleanup()
{
    m_dialog.reset();
    quorvel::resetAutomationPrompts();
}

// Builds the dialog and runs the first audit itself, because the tests expect filled tables on
// return. A second call in the same test destroys the earlier dialog, and with it each table
// pointer taken from it.
ProductionQueueAuditDialog *TestProductionQueueAudit::openDialog(const QString &workspace)
{
    m_dialog = std::make_unique<ProductionQueueAuditDialog>(m_plugin, workspace);
    m_dialog->refreshQueueAudit();
    return m_dialog.get();
}

void TestProductionQueueAudit::fillsEveryTableFromTheAudit()
{
    AuditWorkspace ws;
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    QVERIFY(m_prompts.messages.isEmpty());
    // Queued counts the three files in automation/incoming, so the waiting J-2 is part of the 3 as
    // well as the 1. The two errors come from different families: b in print-spool/error and L-1
    // in the plain error folder. The held job c is in none of these figures.
    QCOMPARE(dialog->summaryLabel()->text(),
        QStringLiteral("Workspace: %1\nQueued: 3 | Waiting scheduled: 1 | Processing: 1 | Errors: 2 | Stale "
                       "processing: 1")
            .arg(ws.root));

    const QTableWidget *queues = dialog->queueTable();
    // Queues without files have a row too: the workspace holds jobs in only six folders, yet 20
    // rows are listed.
    QCOMPARE(queues->rowCount(), 20);
    QCOMPARE(cellText(queues, 0, 0), QStringLiteral("automation.incoming"));
    QCOMPARE(cellText(queues, 0, 1), QStringLiteral("automation/incoming"));
    QCOMPARE(cellText(queues, 0, 2), QStringLiteral("3"));
    QCOMPARE(cellText(queues, 0, 3), QStringLiteral("J-2.json"));
    QCOMPARE(cellText(queues, 2, 0), QStringLiteral("automation.done"));
    QCOMPARE(cellText(queues, 2, 3), QStringLiteral("-"));

    // One row per file, queue after queue, newest first within a queue.
    const QTableWidget *jobs = dialog->jobTable();
    QCOMPARE(jobs->rowCount(), 8);
    // Three files in automation/incoming, then one in each of five other queues, make the 8 rows.
    // The queue order comes first, so P-1, two hours old, still stands above the newer print-spool
    // files.
    QCOMPARE(columnTexts(jobs, 3),
        QStringList({ "J-2.json", "order-7.json", "J-1.json", "P-1.json", "a.pdf.job.json", "b.pdf.job.json",
            "c.pdf.job.json", "L-1.talvjob" }));
    QCOMPARE(columnTexts(jobs, 0).mid(0, 4),
        QStringList({ "automation.incoming", "automation.incoming", "automation.incoming",
            "automation.processing" }));
    // The first cell carries the queue name and file path as item data, so a row can be traced to
    // its file without reading the displayed text.
    QCOMPARE(jobs->item(0, 0)->data(ProductionQueueAuditDialog::QueueNameRole).toString(),
        QStringLiteral("automation.incoming"));
    QCOMPARE(jobs->item(0, 0)->data(ProductionQueueAuditDialog::JobPathRole).toString(),
        ws.path("automation/incoming/J-2.json"));

    // The waiting job and a job without an id.
    QCOMPARE(cellText(jobs, 0, 1), QStringLiteral("waiting"));
    // The state cell shows a short word and keeps the reason in its tool tip; a ready job has no
    // reason and so no tool tip.
    QCOMPARE(jobs->item(0, 1)->toolTip(), QStringLiteral("scheduledAtInFuture"));
    QVERIFY(!cellText(jobs, 0, 8).isEmpty());
    QCOMPARE(cellText(jobs, 1, 1), QStringLiteral("ready"));
    QCOMPARE(jobs->item(1, 1)->toolTip(), QString());
    QCOMPARE(cellText(jobs, 1, 2), QStringLiteral("order-7.json"));
    QCOMPARE(cellText(jobs, 2, 2), QStringLiteral("J-1"));
    // A lower bound, because the age is measured at audit time, some moments after the file was
    // dated 300 seconds back.
    QVERIFY(cellText(jobs, 2, 7).toLongLong() >= 300);
    QCOMPARE(cellText(jobs, 2, 9), ws.path("automation/incoming/J-1.json"));

    // Spooler column: the scheduler is away, so whether the print system still has the job is
    // not known (never "done": it would be sent again); else dispatch status, else route.
    const int done = rowOfJob(jobs, QStringLiteral("a.pdf.job.json"));
    QCOMPARE(cellText(jobs, done, 4), QStringLiteral("Q-5"));
    QCOMPARE(cellText(jobs, done, 5), QStringLiteral("Office"));
    QVERIFY2(cellText(jobs, done, 6).startsWith(QLatin1String("Could not ask the spooler: lpstat: ")),
        qPrintable(cellText(jobs, done, 6)));
    QCOMPARE(jobs->item(done, 4)->toolTip(), cellText(jobs, done, 6));
    // Follows the order of preference: b has only a route and shows it, c has the route "talv-rip"
    // as well but shows its status "held", and L-1 has neither and stays empty. Job a shows the
    // failed spooler question although its own file says "printed".
    QCOMPARE(cellText(jobs, rowOfJob(jobs, QStringLiteral("b.pdf.job.json")), 6),
        QStringLiteral("korvax-hotfolder"));
    QCOMPARE(cellText(jobs, rowOfJob(jobs, QStringLiteral("c.pdf.job.json")), 6), QStringLiteral("held"));
    QCOMPARE(cellText(jobs, rowOfJob(jobs, QStringLiteral("L-1.talvjob")), 6), QString());

    const QTableWidget *stale = dialog->staleTable();
    QCOMPARE(stale->rowCount(), 1);
    QCOMPARE(cellText(stale, 0, 0), QStringLiteral("automation.processing"));
    QCOMPARE(cellText(stale, 0, 1), QStringLiteral("P-1.json"));
    QVERIFY(cellText(stale, 0, 2).toLongLong() >= 7200);
    QCOMPARE(cellText(stale, 0, 3), ws.path("automation/processing/P-1.json"));

    // Server lines show their time, the jobs of their job arrays, their event and status;
    // operator lines their action and target.
    const QTableWidget *events = dialog->eventTable();
    QCOMPARE(events->rowCount(), 4);
    // The claim lists three jobs: P-1, one with only a path, and P-1 again. The job column shows
    // "P-1" once, so repeated ids are merged and an entry without an id adds nothing. The line has
    // no action or target, hence the empty texts.
    QCOMPARE(QStringList({ cellText(events, 0, 0), cellText(events, 0, 1), cellText(events, 0, 2),
                 cellText(events, 0, 3), cellText(events, 0, 4), cellText(events, 0, 5) }),
        QStringList({ "2026-01-02T08:00:00.000Z", "server.claim", "P-1", "", "ok", "" }));
    QCOMPARE(cellText(events, 2, 0), QStringLiteral("2026-01-01T10:00:00.000Z"));
    QCOMPARE(cellText(events, 2, 3), QStringLiteral("retry"));
    QCOMPARE(cellText(events, 2, 5), ws.path("automation/incoming/order-7.json"));

    // Opening an empty folder makes it a workspace with empty queues.
    QTemporaryDir empty;
    // This replaces the dialog used above, so dialog, jobs, queues, stale and events must not be
    // touched from here on.
    ProductionQueueAuditDialog *fresh = openDialog(empty.path());
    QCOMPARE(fresh->jobTable()->rowCount(), 0);
    QVERIFY(fresh->summaryLabel()->text().endsWith(
        QLatin1String("Queued: 0 | Waiting scheduled: 0 | Processing: 0 | Errors: 0 | Stale processing: 0")));
    QVERIFY(QFileInfo(empty.filePath(QStringLiteral("print-spool/deleted"))).isDir());
}

// A job file that cannot be read or parsed is marked with the reason, never shown as a job
// without id or printer; a print file listed in the same table is not read as JSON.
void TestProductionQueueAudit::unreadableJobFilesSayWhy()
{
    QTemporaryDir dir;
    // Writes raw bytes, since broken JSON is the point, and makes the folders first because no
    // audit has created them yet. It returns nothing because the check macros leave a function
    // with a plain return.
    const auto put = [&dir](const QString &relative, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(dir.filePath(relative)).absolutePath());
        QFile file(dir.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    };
    put(QStringLiteral("automation/error/cut.json"), "{\"jobId\": \"X\", \"printerName\": ");
    // Valid JSON but an array, so it must get a different reason from the files that are cut off
    // in the middle.
    put(QStringLiteral("automation/error/list.json"), "[1, 2]");
    put(QStringLiteral("print-spool/error/cut.pdf.job.json"), "{");
    // Printer data in the plain error folder. It would fail as JSON too, so its "ready" state
    // below shows that the file was not parsed.
    put(QStringLiteral("error/L-2.talvjob"), "^XA^FDprint file^FS^XZ");
    put(QStringLiteral("automation/error/good.json"), "{\"jobId\": \"G\"}");

    ProductionQueueAuditDialog *dialog = openDialog(dir.path());
    const QTableWidget *jobs = dialog->jobTable();
    const struct
    {
        const char *file;
        const char *reason; // empty: read as it is
    } rows[] = { { "cut.json", "is not valid JSON" }, { "list.json", "holds no JSON object" },
        { "cut.pdf.job.json", "is not valid JSON" }, { "good.json", "" }, { "L-2.talvjob", "" } };
    for (const auto &row : rows) {
        const int r = rowOfJob(jobs, QLatin1String(row.file));
        QVERIFY2(r >= 0, row.file);
        if (!*row.reason) {
            QCOMPARE(cellText(jobs, r, 1), QStringLiteral("ready"));
            QCOMPARE(cellText(jobs, r, 6), QString());
            continue;
        }
        QCOMPARE(cellText(jobs, r, 1), QStringLiteral("unreadable"));
        // Only the start is compared, so the message may go on with details after the reason. The
        // spooler column repeats the same reason behind a fixed lead-in.
        QVERIFY2(jobs->item(r, 1)->toolTip().startsWith(QLatin1String(row.reason)), row.file);
        QVERIFY2(cellText(jobs, r, 6).startsWith(QLatin1String("Unreadable: the job file ") + row.reason),
            qPrintable(cellText(jobs, r, 6)));
    }
}

void TestProductionQueueAudit::filtersJobRows()
{
    AuditWorkspace ws;
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    QComboBox *filter = dialog->queueFilter();
    // One entry for each of the 20 queues plus "All queues" at index 0, whose data is empty. Index
    // 9 is therefore the ninth queue, the first of the print-spool family.
    QCOMPARE(filter->count(), 21);
    QCOMPARE(filter->itemText(0), QStringLiteral("All queues"));
    QCOMPARE(filter->itemData(0).toString(), QString());
    QCOMPARE(filter->itemData(9).toString(), QStringLiteral("print-spool.incoming"));

    // The cases run on one dialog, and each sets both the queue and the search, so nothing carries
    // over from the case before. A row must pass both: "ORDER" with automation.incoming leaves
    // order-7.json, which also shows that case is ignored. A search of blanks counts as no search.
    const struct
    {
        const char *queue;
        const char *search;
        QStringList visible;
    } cases[] = {
        { "", "",
            { "J-2.json", "order-7.json", "J-1.json", "P-1.json", "a.pdf.job.json", "b.pdf.job.json",
                "c.pdf.job.json", "L-1.talvjob" } },
        { "automation.incoming", "", { "J-2.json", "order-7.json", "J-1.json" } },
        { "automation.incoming", "ORDER", { "order-7.json" } },
        { "automation.incoming", "   ", { "J-2.json", "order-7.json", "J-1.json" } },
        // Cells are searched, tooltips and item data are not.
        { "", "office", { "a.pdf.job.json" } },
        { "", "scheduledAtInFuture", {} },
        { "legacy.error", "", { "L-1.talvjob" } },
        { "automation.done", "", {} },
    };
    for (const auto &test : cases) {
        filter->setCurrentIndex(filter->findData(QString::fromLatin1(test.queue)));
        dialog->jobSearch()->setText(QString::fromLatin1(test.search));
        QCOMPARE(columnTexts(dialog->jobTable(), 3, true), test.visible);
    }
}

void TestProductionQueueAudit::filterSurvivesRefreshWhileItsQueueExists()
{
    AuditWorkspace ws;
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    QComboBox *filter = dialog->queueFilter();
    filter->setCurrentIndex(filter->findData(QStringLiteral("print-spool.done")));
    // Written after a.pdf.job.json, so the newer d comes first once the queue is audited again.
    writeJson(ws.path("print-spool/done/d.pdf.job.json"), { { "jobId", "d" } });
    dialog->refreshQueueAudit();
    QCOMPARE(filter->currentData().toString(), QStringLiteral("print-spool.done"));
    QCOMPARE(columnTexts(dialog->jobTable(), 3, true), QStringList({ "d.pdf.job.json", "a.pdf.job.json" }));

    // A result without that queue falls back to every queue.
    AutomationResult other;
    other.success = true;
    other.metadata.insert(QStringLiteral("queues"),
        QVariantList { QVariantMap { { "name", "automation.incoming" }, { "path", "automation/incoming" },
            { "count", 1 },
            { "files",
                QVariantList {
                    QVariantMap { { "fileName", "x.json" }, { "path", ws.path("x.json") } } } } } });
    // Goes past the plug-in and feeds the result straight to the tables, which allows a result
    // with a single queue. The filter then holds "All queues" and that one, hence the count of 2.
    dialog->applyQueueAuditResult(other);
    QCOMPARE(filter->currentIndex(), 0);
    QCOMPARE(filter->count(), 2);
    QCOMPARE(columnTexts(dialog->jobTable(), 3, true), QStringList { "x.json" });
    // Keys missing from the result read as zeros and empty lists.
    QVERIFY(dialog->summaryLabel()->text().endsWith(
        QLatin1String("Queued: 0 | Waiting scheduled: 0 | Processing: 0 | Errors: 0 | Stale processing: 0")));
    QCOMPARE(dialog->staleTable()->rowCount(), 0);
    QCOMPARE(dialog->eventTable()->rowCount(), 0);
}

void TestProductionQueueAudit::showsTheSelectedJobFile()
{
    AuditWorkspace ws;
    writeFile(ws.path("automation/incoming/raw.talvjob"), "not { json");
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    QTableWidget *jobs = dialog->jobTable();
    QCOMPARE(dialog->selectedQueueJob(), QVariantMap());

    // The row number stays good for the whole test: nothing refreshes the table, and the search
    // hides rows without moving them.
    const int order = rowOfJob(jobs, QStringLiteral("order-7.json"));
    jobs->setCurrentCell(order, 0);
    QCOMPARE(dialog->selectedQueueJob(),
        QVariantMap(
            { { "queue", "automation.incoming" }, { "path", ws.path("automation/incoming/order-7.json") } }));
    // JSON is laid out again with indentation for reading, whatever its layout in the file. Text
    // that does not parse, like raw.talvjob below, is shown exactly as it stands.
    QCOMPARE(dialog->detailsPane()->toPlainText(),
        QString::fromUtf8(QJsonDocument(QJsonObject { { "format", "TALV_AUTOMATION_JOB" } })
                              .toJson(QJsonDocument::Indented)));

    jobs->setCurrentCell(rowOfJob(jobs, QStringLiteral("raw.talvjob")), 0);
    QCOMPARE(dialog->detailsPane()->toPlainText(), QStringLiteral("not { json"));

    // A hidden current row still counts.
    jobs->setCurrentCell(order, 0);
    dialog->jobSearch()->setText(QStringLiteral("J-1"));
    QVERIFY(jobs->isRowHidden(order));
    QCOMPARE(
        dialog->selectedQueueJob().value("path").toString(), ws.path("automation/incoming/order-7.json"));
    QVERIFY(dialog->detailsPane()->toPlainText().contains(QLatin1String("TALV_AUTOMATION_JOB")));

    // The file went away since the fill.
    QVERIFY(QFile::remove(ws.path("automation/incoming/J-1.json")));
    // The row is still there because the table dates from the audit, but the file is read when its
    // row is selected. The pane then gives the path and the system's reason instead of the
    // contents.
    jobs->setCurrentCell(rowOfJob(jobs, QStringLiteral("J-1.json")), 0);
    QCOMPARE(dialog->detailsPane()->toPlainText(),
        QStringLiteral("Could not read selected job:\n") + ws.path("automation/incoming/J-1.json")
            + QStringLiteral(" (No such file or directory)"));
}

void TestProductionQueueAudit::filtersLogsBySearchAndSelectedJob()
{
    AuditWorkspace ws;
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    const QTableWidget *events = dialog->eventTable();
    QTableWidget *jobs = dialog->jobTable();

    // Fields are joined by line breaks in a fixed order, and a field the entry lacks leaves an
    // empty line. Neighbouring fields thus stay apart, and a search word cannot match across two
    // of them by accident.
    QCOMPARE(ProductionQueueAuditDialog::jobEventSearchText({ { "eventType", "x" }, { "reason", "why" } }),
        QStringLiteral("\nx\n\n\n\n\n\nwhy"));

    // The search text is trimmed and case is ignored, so this finds the operator's retry line.
    dialog->logSearch()->setText(QStringLiteral("  RETRY "));
    QCOMPARE(columnTexts(events, 1), QStringList { "quillmark.operator.retry" });
    dialog->logSearch()->clear();

    // Selected job only: nothing without a selection.
    dialog->selectedJobOnly()->setChecked(true);
    QCOMPARE(events->rowCount(), 0);
    // By job id, also one named inside a server line's job array.
    jobs->setCurrentCell(rowOfJob(jobs, QStringLiteral("J-2.json")), 0);
    QCOMPARE(columnTexts(events, 1), QStringList { "server.render" });
    jobs->setCurrentCell(rowOfJob(jobs, QStringLiteral("P-1.json")), 0);
    QCOMPARE(columnTexts(events, 1), QStringList { "server.claim" });
    // A job without an id: by its path (in the line or its job array), and by its file name
    // anywhere in the entry.
    jobs->setCurrentCell(rowOfJob(jobs, QStringLiteral("order-7.json")), 0);
    // Three different ways to match: the claim has this path in its second claimed job, the retry
    // has it as its target, and the note has only the file name, in capitals. The render line
    // names J-2 and stays out.
    QCOMPARE(columnTexts(events, 1), QStringList({ "server.claim", "quillmark.operator.retry", "note" }));
    // The search works on top of the selected job and narrows the three entries to one. It stays
    // in force when the box is unticked.
    dialog->logSearch()->setText(QStringLiteral("note"));
    QCOMPARE(columnTexts(events, 1), QStringList { "note" });
    dialog->selectedJobOnly()->setChecked(false);
    QCOMPARE(columnTexts(events, 1), QStringList { "note" });
    // The time and the jobs that the table shows are searched too.
    dialog->logSearch()->setText(QStringLiteral("2026-01-02"));
    QCOMPARE(columnTexts(events, 1), QStringList { "server.claim" });
    dialog->logSearch()->setText(QStringLiteral("p-1"));
    QCOMPARE(columnTexts(events, 1), QStringList { "server.claim" });
}

void TestProductionQueueAudit::failedRefreshKeepsTheTables()
{
    // A folder below a regular file cannot be created, whatever the user's rights, so the audit
    // fails reliably.
    QTemporaryDir root;
    writeFile(root.filePath(QStringLiteral("file")), "x");
    ProductionQueueAuditDialog dialog(m_plugin, root.filePath(QStringLiteral("file/ws")));
    AutomationResult hand;
    hand.success = true;
    hand.metadata.insert(QStringLiteral("queues"),
        QVariantList { QVariantMap { { "name", "automation.incoming" }, { "count", 0 } } });
    // The dialog is built without openDialog, so no audit has failed yet and this result is what
    // the tables hold. Its single queue row and its summary must still be there after the failed
    // refresh.
    dialog.applyQueueAuditResult(hand);
    const QString summary = dialog.summaryLabel()->text();

    automationtest::child<QPushButton>(&dialog, "refreshButton")->click();
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(m_prompts.messages.at(0).icon, QMessageBox::Warning);
    QCOMPARE(m_prompts.messages.at(0).title, QStringLiteral("Production Queue Audit"));
    QCOMPARE(m_prompts.messages.at(0).text, QStringLiteral("Could not create production workspace."));
    QCOMPARE(dialog.queueTable()->rowCount(), 1);
    QCOMPARE(dialog.summaryLabel()->text(), summary);
}

void TestProductionQueueAudit::toolCommandStopsEarlyWhereItMust()
{
    QTemporaryDir ws;
    QStringList asked;
    // Records what it was asked and refuses. The empty list of folder captions afterwards shows
    // that permission is asked before the operator has to choose a folder.
    const quorvel::PermissionGate refuse
        = [&asked](QWidget *, const QString &permission, const QString &label) {
              asked << permission << label;
              return false;
          };
    quorvel::runProductionQueueAudit(nullptr, { m_plugins->folder.path() }, refuse);
    QCOMPARE(asked, QStringList({ "production", "Production Queue Audit" }));
    QVERIFY(m_prompts.folderCaptions.isEmpty());

    // Cancelled folder prompt: silence.
    quorvel::runProductionQueueAudit(nullptr, { m_plugins->folder.path() }, {});
    QCOMPARE(m_prompts.folderCaptions, QStringList { "Production Queue Audit" });
    QCOMPARE(m_prompts.folderStarts, QStringList { quorvel::defaultLabelServerWorkspace() });
    QVERIFY(m_prompts.messages.isEmpty());

    // No production queue plug-in in any folder.
    m_prompts.folderAnswer = ws.path();
    // An empty plug-in folder, while the workspace folder is a good one, so the missing plug-in is
    // the only thing that can stop the command.
    QTemporaryDir noPlugins;
    quorvel::runProductionQueueAudit(nullptr, { noPlugins.path() }, {});
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Critical);
    QCOMPARE(m_prompts.lastText(), QStringLiteral("The production queue audit plugin is not available."));

    // The first audit fails.
    writeFile(ws.filePath(QStringLiteral("file")), "x");
    m_prompts.folderAnswer = ws.filePath(QStringLiteral("file/ws"));
    // A failed first audit ends the command with a critical message, where the refresh button
    // gives a warning, and the dialog must not open: nothing here would close it, so the test
    // would hang. The message count of 2 includes the one from the missing plug-in.
    quorvel::runProductionQueueAudit(nullptr, { m_plugins->folder.path() }, {});
    QCOMPARE(m_prompts.messages.size(), 2);
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Critical);
    QCOMPARE(m_prompts.messages.last().title, QStringLiteral("Production Queue Audit"));
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Could not create production workspace."));
}

void TestProductionQueueAudit::toolCommandRunsTheDialog()
{
    AuditWorkspace ws;
    QTemporaryDir first;
    m_prompts.folderAnswer = ws.root;
    int jobRows = -1;
    QStringList checks;
    // The command blocks while its dialog is open, so the checks are queued beforehand and run
    // inside the dialog's own event loop. Rejecting the dialog lets the command return. If the
    // dialog is never reached, jobRows keeps its -1 and the comparison below fails.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<ProductionQueueAuditDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        jobRows = dialog->jobTable()->rowCount();
        checks = columnTexts(dialog->spoolerTable(), 0);
        dialog->reject();
    });
    // The first folder holds no plug-ins, so the command has to go on to the second one.
    quorvel::runProductionQueueAudit(nullptr, { first.path(), m_plugins->folder.path() }, {});
    QCOMPARE(jobRows, 8);
    QCOMPARE(checks, QStringList({ "Default printer", "Printers", "Devices", "Open jobs" }));
    QVERIFY(m_prompts.messages.isEmpty());
}

void TestProductionQueueAudit::spoolerStatusWithARealScheduler()
{
    const QString missing = CupsSandbox::missingRequirement();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    CupsSandbox cups;
    QString error;
    QVERIFY2(cups.start(&error), qPrintable(error));
    QVERIFY2(cups.addFileQueue(QStringLiteral("Q"), nullptr, &error), qPrintable(error));
    // Declared after the sandbox, so it goes out of scope first and the setting never names a
    // scheduler that has ended. The next test expects no scheduler and relies on the setting being
    // undone.
    ScopedEnvironment server("CUPS_SERVER", QFile::encodeName(cups.socketPath()));

    // A held job stays open in the spooler.
    QTemporaryDir files;
    writeFile(files.filePath(QStringLiteral("page.txt")), "hello\n");
    QString output;
    QCOMPARE(cups.runClient(QStringLiteral("lp"),
                 { QStringLiteral("-d"), QStringLiteral("Q"), QStringLiteral("-H"), QStringLiteral("hold"),
                     files.filePath(QStringLiteral("page.txt")) },
                 &output),
        0);
    // lp answers in the form "request id is Q-1 (1 file(s))". Split at blanks and counted from 0,
    // field 3 is the id.
    const QString jobId = output.section(QLatin1Char(' '), 3, 3);
    QVERIFY2(jobId.startsWith(QLatin1String("Q-")), qPrintable(output));

    const ProductionQueueAuditDialog::SpoolerJobs spoolerJobs = ProductionQueueAuditDialog::openSpoolerJobs();
    QVERIFY(spoolerJobs.asked && spoolerJobs.failure.isEmpty());
    const QMap<QString, QString> open = spoolerJobs.open;
    QVERIFY(open.contains(jobId));
    QVERIFY(open.value(jobId).startsWith(jobId + QLatin1Char(' ')));

    AuditWorkspace ws;
    // Here the print system's id sits inside a "print" object, while a.pdf.job.json has it at the
    // top level; the backend job column must find both. The file has to exist before openDialog,
    // which runs the audit.
    writeJson(ws.path("print-spool/processing/h.pdf.job.json"),
        { { "jobId", "h" }, { "print", QJsonObject { { "cupsJobId", jobId } } } });
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    const QTableWidget *jobs = dialog->jobTable();
    const int held = rowOfJob(jobs, QStringLiteral("h.pdf.job.json"));
    QCOMPARE(cellText(jobs, held, 4), jobId);
    QCOMPARE(cellText(jobs, held, 6), QStringLiteral("Open in spooler"));
    QCOMPARE(jobs->item(held, 4)->toolTip(), open.value(jobId));
    // The spooler answered this time and does not list Q-5, so the job may be called done. Without
    // an answer the same job shows the failure instead.
    QCOMPARE(cellText(jobs, rowOfJob(jobs, QStringLiteral("a.pdf.job.json")), 6),
        QStringLiteral("Not open / done"));

    automationtest::child<QPushButton>(dialog, "refreshPrinterStatusButton")->click();
    const QTableWidget *spooler = dialog->spoolerTable();
    QCOMPARE(spooler->rowCount(), 4);
    QCOMPARE(columnTexts(spooler, 1), QStringList({ "OK", "OK", "OK", "OK" }));
    QCOMPARE(spooler->item(3, 0)->toolTip(), QStringLiteral("lpstat -W not-completed -o"));
    QVERIFY(cellText(spooler, 1, 2).contains(QLatin1String("Q")));
    QVERIFY(cellText(spooler, 3, 2).startsWith(jobId));
    QCOMPARE(spooler->item(3, 2)->toolTip(), cellText(spooler, 3, 2));

    automationtest::child<QPushButton>(dialog, "copyPrinterStatusButton")->click();
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.first(), QStringLiteral("Check\tStatus\tOutput"));
    // Cells are separated by tabs and rows by line breaks. Comparing a whole line works here
    // because the answer about the default printer takes up one line.
    QCOMPARE(copied.at(1), QStringLiteral("Default printer\tOK\t") + cellText(spooler, 0, 2));
    cups.runClient(QStringLiteral("cancel"), { jobId });
}

void TestProductionQueueAudit::spoolerStatusWhenChecksFail()
{
    // A bare table is enough: the status function fills whatever table it is given and needs no
    // dialog. It is called several times below, and each call must replace the rows of the one
    // before.
    QTableWidget table(0, 3);
    table.setHorizontalHeaderLabels({ "Check", "Status", "Output" });

    // The scheduler is away: the command says so on standard error and fails, except -d.
    quorvel::printerSpoolerStatus(&table);
    QCOMPARE(columnTexts(&table, 1), QStringList({ "OK", "Error 1", "Error 1", "Error 1" }));
    QVERIFY(cellText(&table, 1, 2).startsWith(QLatin1String("lpstat:")));
    // Open jobs could not be asked for, with lpstat's reason; none is taken for finished.
    ProductionQueueAuditDialog::SpoolerJobs jobs = ProductionQueueAuditDialog::openSpoolerJobs();
    QVERIFY(!jobs.asked && jobs.open.isEmpty());
    QVERIFY2(jobs.failure.startsWith(QLatin1String("lpstat: ")), qPrintable(jobs.failure));

    // No lpstat at all: every check says at once that it could not start it (no time-out).
    QTemporaryDir bin;
    {
        // PATH names an empty folder for this block, so lpstat cannot be found. The scripts put
        // there later use commands that the shell has built in, since nothing else is on that
        // path.
        ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
        quorvel::printerSpoolerStatus(&table);
        QCOMPARE(columnTexts(&table, 1), QStringList({ "Not started", "Not started", "Not started", "Not started" }));
        for (const QString &output : columnTexts(&table, 2))
            QVERIFY2(output.startsWith(QLatin1String("could not start lpstat: ")), qPrintable(output));
        jobs = ProductionQueueAuditDialog::openSpoolerJobs();
        QVERIFY(!jobs.asked && jobs.open.isEmpty());
        QVERIFY2(jobs.failure.startsWith(QLatin1String("could not start lpstat: ")), qPrintable(jobs.failure));
    }

    // One that crashes is not an error code.
    QVERIFY(automationtest::writeScript(bin.filePath(QStringLiteral("lpstat")), "kill -KILL $$\n"));
    {
        ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
        quorvel::printerSpoolerStatus(&table);
        QCOMPARE(cellText(&table, 0, 1), QStringLiteral("Killed by signal 9"));
    }

    // A command that writes to both channels (only a stand-in does that on purpose).
    QVERIFY(automationtest::writeScript(bin.filePath(QStringLiteral("lpstat")),
        "echo \"  out $1 \"\necho ' err ' >&2\n[ \"$1\" = -v ] && exit 2\nexit 0\n"));
    {
        ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
        quorvel::printerSpoolerStatus(&table);
        // The first check runs "lpstat -d", so the script prints "  out -d " and " err ". Each
        // channel is trimmed, and standard output comes first. The exit code 2 is given only for
        // -v, the devices check in the third row.
        QCOMPARE(cellText(&table, 0, 2), QStringLiteral("out -d\nerr"));
        QCOMPARE(columnTexts(&table, 1), QStringList({ "OK", "OK", "Error 2", "OK" }));
        // Open jobs are read from standard output only, by their first field.
        jobs = ProductionQueueAuditDialog::openSpoolerJobs();
        QVERIFY(jobs.asked);
        // The open jobs are asked for with "-W not-completed -o", so the script's first argument
        // is -W. The line is trimmed to "out -W" and filed under its first field, "out"; the text
        // on standard error does not become a job.
        QCOMPARE(jobs.open, (QMap<QString, QString> { { QStringLiteral("out"), QStringLiteral("out -W") } }));
    }
}

void TestProductionQueueAudit::diagnosticListsEveryTable()
{
    // The stale and log tables have one column, no header labels and no rows, so their sections
    // show how an empty table is written: the title, an empty header line and a blank line.
    QTableWidget queues(0, 2), jobs(0, 2), stale(0, 1), logs(0, 1), spooler(0, 3);
    queues.setHorizontalHeaderLabels({ "Queue", "Count" });
    jobs.setHorizontalHeaderLabels({ "Queue", "Job" });
    spooler.setHorizontalHeaderLabels({ "Check", "Status", "Output" });
    queues.setRowCount(1);
    queues.setItem(0, 0, new QTableWidgetItem(QStringLiteral("automation.incoming")));
    queues.setItem(0, 1, new QTableWidgetItem(QStringLiteral("2")));
    jobs.setRowCount(2);
    jobs.setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
    // This row has text in its second column only and the row above in its first only. Missing
    // items are written as empty text, giving "a", tab and then tab, "hidden". The hidden row is
    // listed like the visible one.
    jobs.setItem(1, 1, new QTableWidgetItem(QStringLiteral("hidden")));
    jobs.setRowHidden(1, true);

    // A fixed time in UTC is passed in, so the text depends on neither the clock nor the time
    // zone. The 89 milliseconds are padded to three digits, as ".089Z".
    const QDateTime generated(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC);
    const QString text = quorvel::buildQueueAuditDiagnostic(QStringLiteral("/ws"),
        QStringLiteral("Workspace: /ws\nQueued: 2"), &queues, &jobs, &stale, &logs, &spooler, generated);
    QCOMPARE(text,
        QStringLiteral(
            "Production Queue Audit diagnostic\nWorkspace: /ws\nGenerated: 2026-03-04T05:06:07.089Z\n\n"
            "Summary\nWorkspace: /ws\nQueued: 2\n\n"
            "Queues\nQueue\tCount\nautomation.incoming\t2\n\n"
            "Operator jobs\nQueue\tJob\na\t\n\thidden\n\n"
            "Stale processing jobs\n\n\n"
            "Visible production logs\n\n\n"
            "Printer spooler status\nCheck\tStatus\tOutput"));

    // Through the dialog's button, with the view as it stands.
    AuditWorkspace ws;
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    // Hides each job row, yet the copied text still lists J-2 directly below the header: the
    // search narrows the view, not the diagnostic.
    dialog->jobSearch()->setText(QStringLiteral("nothing matches this"));
    automationtest::child<QPushButton>(dialog, "copyDiagnosticButton")->click();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Production Queue Audit diagnostic"));
    QCOMPARE(lines.at(1), QStringLiteral("Workspace: ") + ws.root);
    const int operatorJobs = int(lines.indexOf(QStringLiteral("Operator jobs")));
    QVERIFY(operatorJobs > 0);
    QCOMPARE(lines.at(operatorJobs + 1),
        QStringLiteral("Queue\tState\tJob\tFile\tBackend job\tPrinter\tSpooler\tAge (s)\tNot before\tPath"));
    QVERIFY(
        lines.at(operatorJobs + 2).startsWith(QLatin1String("automation.incoming\twaiting\tJ-2\tJ-2.json")));
}

// Brings up the tab pages that hold the widget, as the operator would.
static void bringUp(QWidget *widget)
{
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent, not its parent. Climbing to the top window also brings up outer pages when tab
    // widgets are nested. The null test covers the window itself, which may have no parent.
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        if (auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr))
            tabs->setCurrentWidget(page);
    }
}

// At 1366 × 768 each of the five tables shows several rows, and after a refresh every table's last
// column still reaches its right edge when the window grows.
void TestProductionQueueAudit::tablesFitTheScreen()
{
    AuditWorkspace ws;
    ProductionQueueAuditDialog *dialog = openDialog(ws.root);
    dialog->resize(1366, 768);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // A window cannot be laid out properly below its minimum size, so the larger of the layout's
    // hint and any size set explicitly must fit the screen in both directions.
    const QSize minimum = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
    QVERIFY2(minimum.width() <= 1366 && minimum.height() <= 768,
        qPrintable(QStringLiteral("%1x%2").arg(minimum.width()).arg(minimum.height())));
    const QList<QTableWidget *> tables { dialog->queueTable(), dialog->jobTable(), dialog->staleTable(),
        dialog->eventTable(), dialog->spoolerTable() };
    for (QTableWidget *table : tables) {
        // A table on a page in the background is not visible and may not have its final size, so
        // its page is brought up and pending layout events are handled before measuring.
        bringUp(table);
        QApplication::processEvents();
        const int rowHeight = table->verticalHeader()->defaultSectionSize();
        QVERIFY2(table->isVisible(), qPrintable(table->horizontalHeaderItem(0)->text()));
        // Measures the viewport, the area left for rows without the header and scroll bars. Three
        // default row heights must fit.
        QVERIFY2(table->viewport()->height() >= 3 * rowHeight,
            qPrintable(QStringLiteral("table of \"%1\": %2 px for rows of %3 px")
                           .arg(table->horizontalHeaderItem(0)->text())
                           .arg(table->viewport()->height())
                           .arg(rowHeight)));
    }

    // Wide enough for every table's contents, so that each last column has room to stretch.
    dialog->resize(2400, 768);
    QApplication::processEvents();
    // The tables are filled again at the new width, because a fill could set column widths that
    // undo the stretching. The spooler table is filled separately, so that it too has contents
    // when measured.
    dialog->refreshQueueAudit();
    quorvel::printerSpoolerStatus(dialog->spoolerTable());
    for (QTableWidget *table : tables) {
        bringUp(table);
        QApplication::processEvents();
        const QHeaderView *header = table->horizontalHeader();
        const int last = header->count() - 1;
        // Where the last column starts plus its width must equal the viewport's width. A smaller
        // sum would leave a gap at the right, a larger one would need scrolling.
        QCOMPARE(
            header->sectionViewportPosition(last) + header->sectionSize(last), table->viewport()->width());
    }
}

// Creates a full QApplication, which the widgets and the clipboard need. The moc file included
// below holds the meta-object code of the test class, as a Q_OBJECT class declared in a source
// file requires.
QTEST_MAIN(TestProductionQueueAudit)
#include "tst_productionqueueaudit.moc"
