#pragma once

#include "QueueJobActions.h"

#include <QDialog>
#include <QMap>
#include <QVariantList>
#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace talv {
namespace plugins {
class IAutomationPlugin;
struct AutomationResult;
} // namespace plugins
} // namespace talv

namespace quorvel {

// The window onto one label-server workspace: every queue with its count, every job file with
// its state, print-system job, printer and age, the stale processing jobs, the latest lines of
// logs/jobs.jsonl and the print spooler's status. The figures come from the production queue
// plug-in's audit; the view adds the search and queue filters, the selected job's JSON, a log
// filter by that job and which print-system jobs are still open. Its buttons act on the
// selected job by moving its files, then audit again.
//
// Buttons carry object names for tests: "priorityButton", "pauseButton", "resumeButton",
// "retryButton", "cancelButton", "reprintButton", "deleteButton", "duplicateButton",
// "copyJobPathButton", "openJobFolderButton", "copyDiagnosticButton", "refreshButton",
// "refreshPrinterStatusButton", "copyPrinterStatusButton".
class ProductionQueueAuditDialog : public QDialog
{
    Q_OBJECT

public:
    // Item data of a job row's Queue cell: the queue name and the job file's absolute path.
    static constexpr int QueueNameRole = Qt::UserRole + 1;
    static constexpr int JobPathRole = Qt::UserRole + 2;

    // The plug-in is borrowed and must outlive the dialog; the workspace is fixed for its life.
    ProductionQueueAuditDialog(
        talv::plugins::IAutomationPlugin *plugin, const QString &workspace, QWidget *parent = nullptr);
    ~ProductionQueueAuditDialog() override;

    QString workspace() const { return m_workspace; }

    // Fills the summary, queue, job, stale and event tables from one audit.
    void applyQueueAuditResult(const talv::plugins::AutomationResult &result);
    // Audits again and refills, or warns and keeps every table as it is.
    void refreshQueueAudit();
    // Hides the job rows that the queue filter and the search text leave out.
    void applyQueueAuditFilter();
    void showSelectedJobDetails();
    // {"queue", "path"} of the job table's current row (hidden or not); empty without one.
    QVariantMap selectedQueueJob() const;
    void loadJobEventRows();
    // The eight texts of a log entry that the log search and the job match look into.
    static QString jobEventSearchText(const QVariantMap &entry);
    // The print system's open jobs as `lpstat -W not-completed -o` lists them: job id -> its
    // line. When the command is missing, fails or takes longer than 5000 ms, the spooler could
    // not be asked: `failure` says why, and no job may be taken for a finished one.
    struct SpoolerJobs
    {
        bool asked = false;
        QString failure;
        QMap<QString, QString> open;
    };
    static SpoolerJobs openSpoolerJobs();

    QLabel *summaryLabel() const { return m_summaryLabel; }
    QTableWidget *queueTable() const { return m_queueTable; }
    QTableWidget *jobTable() const { return m_jobTable; }
    QTableWidget *staleTable() const { return m_staleTable; }
    QTableWidget *eventTable() const { return m_eventTable; }
    QTableWidget *spoolerTable() const { return m_spoolerTable; }
    QLineEdit *jobSearch() const { return m_jobSearch; }
    QComboBox *queueFilter() const { return m_queueFilter; }
    QLineEdit *logSearch() const { return m_logSearch; }
    QCheckBox *selectedJobOnly() const { return m_selectedJobOnly; }
    QPlainTextEdit *detailsPane() const { return m_detailsPane; }

    // The whole view as plain text, as "Copy Diagnostic" puts it on the clipboard.
    QString diagnosticText() const;

private:
    void runQueueAction(QueueJobAction action);
    void copyJobPath();
    void openJobFolder();

    talv::plugins::IAutomationPlugin *m_plugin;
    QString m_workspace;
    QVariantList m_recentLogs;
    bool m_filling = false;

    QLabel *m_summaryLabel;
    QTableWidget *m_queueTable;
    QLineEdit *m_jobSearch;
    QComboBox *m_queueFilter;
    QTableWidget *m_jobTable;
    QPlainTextEdit *m_detailsPane;
    QTableWidget *m_staleTable;
    QLineEdit *m_logSearch;
    QCheckBox *m_selectedJobOnly;
    QTableWidget *m_eventTable;
    QTableWidget *m_spoolerTable;
};

} // namespace quorvel
