#pragma once

#include "AutomationFolderWorkflow.h"
#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>

#include <QStringList>

namespace talv {
namespace plugins {

// The base of the intake plug-ins whose jobs arrive as files in the four state folders they
// share under one workspace, "incoming", "processing", "done" and "error" (REST requests,
// webhook events, the CSV watch). Besides the production base it answers the automation type
// from the catalogue row, prepares the workspace, lists "incoming", and gives the folder path
// helpers, the free path and the rename-only move. A plug-in passes its file patterns, the
// source format its pending jobs carry and its wording, and implements processJob():
//
//   class WebhookAutomationPlugin : public talv::plugins::AutomationIntakePlugin
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       WebhookAutomationPlugin();
//       bool processJob(...) override;
//   };
class AutomationIntakePlugin : public ProductionPlugin<IAutomationPlugin>
{
public:
    QString automationType() const override;
    // Creates the four folders and reports their paths.
    bool prepareWorkspace(const QString &workspacePath, AutomationResult &result) override;
    // The waiting files of "incoming" in name order, each job's metadata holding "sourceFormat".
    QList<AutomationJob> pendingJobs(const QString &workspacePath) const override;

    static QString incomingDirPath(const QString &workspacePath);
    static QString processingDirPath(const QString &workspacePath);
    static QString doneDirPath(const QString &workspacePath);
    static QString errorDirPath(const QString &workspacePath);
    static QString uniquePath(const QString &folder, const QString &fileName);
    // Renames only, creating the target's folder first; never replaces a file.
    static bool moveFile(const QString &source, const QString &target, AutomationResult &result);

protected:
    // Every intake plug-in words a failed move "Could not move '%1' to '%2'.", as the static
    // moveFile() does.
    AutomationIntakePlugin(const char *pluginId, const QStringList &patterns, const QString &sourceFormat,
        const AutomationWorkflowMessages &messages);

    const AutomationFolderWorkflow &workflow() const { return m_workflow; }

    // The whole life of one JSON job file, the workspace prepared by this plug-in's own
    // prepareWorkspace().
    bool processJsonJob(
        const AutomationJob &job, AutomationResult &result, const AutomationFolderWorkflow::Check &check);

private:
    AutomationFolderWorkflow m_workflow;
    QString m_sourceFormat;
};

} // namespace plugins
} // namespace talv
