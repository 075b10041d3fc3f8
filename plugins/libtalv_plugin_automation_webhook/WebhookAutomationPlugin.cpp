#include "WebhookAutomationPlugin.h"

#include "AutomationFolderWorkflow.h"

#include <talv/plugins/AutomationJobContract.h>

using talv::plugins::AutomationFolderWorkflow;
using talv::plugins::AutomationJob;
using talv::plugins::automationJobTextValue;
using talv::plugins::AutomationResult;

namespace {

const AutomationFolderWorkflow &workflow()
{
    static const AutomationFolderWorkflow instance(
        {
            { QStringLiteral("incoming"), QStringLiteral("incomingDir") },
            { QStringLiteral("processing"), QStringLiteral("processingDir") },
            { QStringLiteral("done"), QStringLiteral("doneDir") },
            { QStringLiteral("error"), QStringLiteral("errorDir") },
        },
        { QStringLiteral("*.json"), QStringLiteral("*.webhook.json") },
        {
            QStringLiteral("Webhook workspace path is required."),
            QStringLiteral("Could not create webhook folder '%1'."),
            QStringLiteral("Webhook job input path is required."),
            QStringLiteral("Webhook input file does not exist."),
            QStringLiteral("Could not read webhook input file."),
            QStringLiteral("Webhook JSON is invalid."),
            QStringLiteral("Could not move '%1' to '%2'."),
        },
        talv::plugins::AutomationMoveMode::RenameOnly);
    return instance;
}

} // namespace

WebhookAutomationPlugin::WebhookAutomationPlugin()
    : ProductionPlugin("com.talv.plugins.automation.webhook")
{ }

QString WebhookAutomationPlugin::automationType() const
{
    return QStringLiteral("webhook");
}

QString WebhookAutomationPlugin::incomingDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QStringLiteral("incoming"));
}

QString WebhookAutomationPlugin::processingDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QStringLiteral("processing"));
}

QString WebhookAutomationPlugin::doneDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QStringLiteral("done"));
}

QString WebhookAutomationPlugin::errorDirPath(const QString &workspacePath)
{
    return AutomationFolderWorkflow::folderPath(workspacePath, QStringLiteral("error"));
}

QString WebhookAutomationPlugin::uniquePath(const QString &folder, const QString &fileName)
{
    return AutomationFolderWorkflow::uniquePath(folder, fileName);
}

bool WebhookAutomationPlugin::moveFile(const QString &source, const QString &target, AutomationResult &result)
{
    return workflow().moveFile(source, target, result);
}

bool WebhookAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return workflow().prepareWorkspace(workspacePath, result);
}

QList<AutomationJob> WebhookAutomationPlugin::pendingJobs(const QString &workspacePath) const
{
    return workflow().listFolder(workspacePath, QStringLiteral("incoming"),
        { { QStringLiteral("sourceFormat"), QStringLiteral("webhook-json") } });
}

bool WebhookAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    return workflow().processJsonJob(
        job, result,
        [this](const QString &workspacePath, AutomationResult &scratch) {
            return prepareWorkspace(workspacePath, scratch);
        },
        [](const QJsonObject &document, AutomationResult &checked) {
            QJsonObject automationJob;
            return extractAutomationJobJson(document, automationJob, checked)
                && validateAutomationJobJson(automationJob, checked);
        });
}

bool WebhookAutomationPlugin::extractAutomationJobJson(
    const QJsonObject &document, QJsonObject &job, AutomationResult &result)
{
    const QString format = automationJobTextValue(document.value(QLatin1String("format")));
    if (format == QLatin1String("TALV_AUTOMATION_JOB")) {
        job = document;
        result.metadata.insert(QStringLiteral("webhookFormat"), QStringLiteral("direct"));
        return true;
    }
    if (format != QLatin1String("TALV_WEBHOOK_EVENT")) {
        result.errors.append(QStringLiteral("Unsupported webhook format '%1'.").arg(format));
        return false;
    }
    const QString eventType = automationJobTextValue(document.value(QLatin1String("eventType")));
    if (eventType != QLatin1String("automation.job.created")) {
        result.errors.append(QStringLiteral("Unsupported webhook eventType '%1'.").arg(eventType));
        return false;
    }
    const QJsonObject payload = document.value(QLatin1String("payload")).toObject();
    if (payload.isEmpty()) {
        result.errors.append(QStringLiteral("Webhook payload is required."));
        return false;
    }
    job = payload;
    result.metadata.insert(QStringLiteral("webhookFormat"), format);
    result.metadata.insert(
        QStringLiteral("eventId"), automationJobTextValue(document.value(QLatin1String("eventId"))));
    result.metadata.insert(QStringLiteral("eventType"), eventType);
    return true;
}

bool WebhookAutomationPlugin::validateAutomationJobJson(const QJsonObject &job, AutomationResult &result)
{
    return talv::plugins::validateAutomationJobContract(
        job, result, QStringLiteral("Webhook payload must contain TALV_AUTOMATION_JOB, got '%1'."));
}
