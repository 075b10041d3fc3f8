#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>

#include <QJsonObject>

// Checks one automation job file, named by its path, against the automation job contract.
// It only reads: the job file stays where it is and nothing is written, moved or started.
class CliAutomationPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CliAutomationPlugin();

    QString automationType() const override;
    // Any folder will do; it is created when missing.
    bool prepareWorkspace(const QString &workspacePath, talv::plugins::AutomationResult &result) override;
    // The path names one job file: the list holds that job, or nothing for a folder or no file.
    QList<talv::plugins::AutomationJob> pendingJobs(const QString &path) const override;
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;

    // The renderer's own verdict on the job: `content` is the file's text (for numbers beyond
    // 64 bits) and `jobPath` the file the job lies in (a relative template lies beside it).
    static bool validateAutomationJobJson(const QJsonObject &job, const QByteArray &content, const QString &jobPath,
        talv::plugins::AutomationResult &result);
};
