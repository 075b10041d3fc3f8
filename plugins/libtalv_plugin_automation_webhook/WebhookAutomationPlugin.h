#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>

#include <QJsonObject>

// Webhook events written as files into a workspace's "incoming" folder: a file holds either an
// automation job itself or a TALV_WEBHOOK_EVENT "automation.job.created" that carries one as
// its payload. Each file is claimed into "processing", its job checked against the automation
// job contract, and the file filed under "done" or "error" as it arrived. Opens no connection.
class WebhookAutomationPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    WebhookAutomationPlugin();

    QString automationType() const override;
    bool prepareWorkspace(const QString &workspacePath, talv::plugins::AutomationResult &result) override;
    QList<talv::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;

    static QString incomingDirPath(const QString &workspacePath);
    static QString processingDirPath(const QString &workspacePath);
    static QString doneDirPath(const QString &workspacePath);
    static QString errorDirPath(const QString &workspacePath);
    static QString uniquePath(const QString &folder, const QString &fileName);
    // Renames only, creating the target's folder first; never replaces a file.
    static bool moveFile(
        const QString &source, const QString &target, talv::plugins::AutomationResult &result);

    // The job of a file's top-level object: the object itself, or the payload of an
    // "automation.job.created" event.
    static bool extractAutomationJobJson(
        const QJsonObject &document, QJsonObject &job, talv::plugins::AutomationResult &result);
    static bool validateAutomationJobJson(const QJsonObject &job, talv::plugins::AutomationResult &result);
};
