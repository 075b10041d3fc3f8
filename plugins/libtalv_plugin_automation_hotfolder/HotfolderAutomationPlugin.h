#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>

#include <QJsonObject>

// Hot folders under a workspace: production files dropped into "incoming" (automation jobs,
// print-spool sidecars, reprint requests, production tickets), or put into "retry" or
// "reprint", are claimed, checked by their format and filed under "done" or "error", and each
// processed file leaves a production log record in "logs". Renders and prints nothing.
class HotfolderAutomationPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    HotfolderAutomationPlugin();

    QString automationType() const override;
    bool prepareWorkspace(const QString &workspacePath, talv::plugins::AutomationResult &result) override;
    // "incoming", then "retry", then "reprint", each in name order.
    QList<talv::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;

    static QString incomingDirPath(const QString &workspacePath);
    static QString processingDirPath(const QString &workspacePath);
    static QString doneDirPath(const QString &workspacePath);
    static QString errorDirPath(const QString &workspacePath);
    static QString retryDirPath(const QString &workspacePath);
    static QString reprintDirPath(const QString &workspacePath);
    static QString logsDirPath(const QString &workspacePath);

    static QString uniquePath(const QString &folder, const QString &fileName);
    // Renames, or copies and deletes the source across file systems; never replaces a file.
    static bool moveFile(
        const QString &source, const QString &target, talv::plugins::AutomationResult &result);

    // Whether a record of one of the four hot-folder formats is acceptable; writes its facts.
    // An automation job gets the renderer's own verdict: `content` is the file's text (for
    // numbers beyond 64 bits) and `jobPath` where it lies (a relative template lies beside it).
    static bool validateJobJson(const QJsonObject &record, const QByteArray &content, const QString &jobPath,
        talv::plugins::AutomationResult &result);
    // Copies the archived job that an accepted reprint request names into "reprint".
    static bool queueReprintJob(const QJsonObject &request, const talv::plugins::AutomationJob &job,
        talv::plugins::AutomationResult &result);
    // Writes one production log record for the job into "logs"; never fails the operation.
    static void writeProductionLog(
        const talv::plugins::AutomationJob &job, const talv::plugins::AutomationResult &result);
};
