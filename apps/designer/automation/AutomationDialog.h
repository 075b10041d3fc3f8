#pragma once

#include <talv/plugins/AutomationJob.h>

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace talv {
namespace plugins {
class IAutomationPlugin;
class PluginManager;
} // namespace plugins
} // namespace talv

namespace quorvel {

// Runs automation plug-ins by hand (prepare a workspace, scan it for pending jobs, run some or
// all of them) and starts and stops the label server on the same workspace, writing what
// happens to a time-stamped log. It never reads or writes workspace files itself.
//
// Widgets carry object names for tests: "pluginCombo", "typeLabel", "descriptionLabel",
// "workspaceEdit", "browseButton", "prepareButton", "serverStatusLabel", "startServerButton",
// "stopServerButton", "scanButton", "jobList", "runSelectedButton", "runAllButton", "logView",
// "clearButton", "closeButton".
class AutomationDialog : public QDialog
{
    Q_OBJECT

public:
    // The manager is borrowed and must outlive the dialog; its automation plug-ins fill the
    // chooser.
    AutomationDialog(talv::plugins::PluginManager *manager, QWidget *parent = nullptr);
    ~AutomationDialog() override;

    // The designer's data folder joined with "labelserver"; not created here.
    static QString defaultWorkspacePath();

private slots:
    void onPluginSelected(int index);
    void onBrowseWorkspace();
    void onPrepareWorkspace();
    void onScanJobs();
    void onRunSelected();
    void onRunAll();
    void onStartServer();
    void onStopServer();
    void onServerFinished(int exitCode);
    void onServerOutput(const QString &text);

private:
    void refreshServerControls();
    void refreshJobList();
    void log(const QString &text);

    // The chosen item's plug-in as an automation plug-in, or null.
    talv::plugins::IAutomationPlugin *currentPlugin() const;
    QString workspace() const;
    // The plug-in a workspace action runs, with the workspace in path; null, after a warning
    // when the workspace is empty, when there is nothing to run.
    talv::plugins::IAutomationPlugin *pluginForWorkspace(QString *path);

    talv::plugins::PluginManager *m_manager;
    QList<talv::plugins::AutomationJob> m_pendingJobs;

    QComboBox *m_pluginCombo;
    QLabel *m_typeLabel;
    QLabel *m_descriptionLabel;
    QLineEdit *m_workspaceEdit;
    QPushButton *m_prepareButton;
    QLabel *m_serverStatusLabel;
    QPushButton *m_startServerButton;
    QPushButton *m_stopServerButton;
    QPushButton *m_scanButton;
    QListWidget *m_jobList;
    QPushButton *m_runSelectedButton;
    QPushButton *m_runAllButton;
    QPlainTextEdit *m_logView;
};

} // namespace quorvel
