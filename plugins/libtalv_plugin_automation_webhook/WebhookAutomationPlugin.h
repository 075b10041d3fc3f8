#pragma once

#include "AutomationIntakePlugin.h"

#include <QJsonObject>

// Webhook events written as files into a workspace's "incoming" folder: a file holds either an
// automation job itself or a TALV_WEBHOOK_EVENT "automation.job.created" that carries one as
// its payload. Each file is claimed into "processing", its job checked against the automation
// job contract, and the file filed under "done" or "error" as it arrived. Opens no connection.
class WebhookAutomationPlugin : public talv::plugins::AutomationIntakePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    WebhookAutomationPlugin();

    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;

    // The job of a file's top-level object: the object itself, or the payload of an
    // "automation.job.created" event.
    static bool extractAutomationJobJson(
        const QJsonObject &document, QJsonObject &job, talv::plugins::AutomationResult &result);
    // The renderer's own verdict on the job: `content` is the file's text (for numbers beyond
    // 64 bits) and `jobPath` the file the job lies in (a relative template lies beside it).
    static bool validateAutomationJobJson(const QJsonObject &job, const QByteArray &content, const QString &jobPath,
        talv::plugins::AutomationResult &result);
};
