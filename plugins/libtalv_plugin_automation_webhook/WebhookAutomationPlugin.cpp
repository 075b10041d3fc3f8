/*
 * Judges the automation job carried by a webhook's JSON file. processJob passes the inherited
 * processJsonJob a callback that first unwraps the job from the document and, only if that
 * succeeds, checks it against the job contract. Both steps report through the same
 * AutomationResult, and the "webhookFormat" entry left by the first tells the second where in the
 * text the job lies, so they must run in this order.
 */
#include "WebhookAutomationPlugin.h"

#include <talv/plugins/AutomationJobContract.h>

using talv::plugins::AutomationJob;
using talv::plugins::automationJobTextValue;
using talv::plugins::AutomationResult;

// The texts are matched to their cases by position alone, so a new or moved one must keep to the
// order the base class expects.
WebhookAutomationPlugin::WebhookAutomationPlugin()
    : AutomationIntakePlugin("com.talv.plugins.automation.webhook",
        { QStringLiteral("*.json"), QStringLiteral("*.webhook.json") }, QStringLiteral("webhook-json"),
        {
            QStringLiteral("Webhook workspace path is required."),
            QStringLiteral("Could not create webhook folder '%1'."),
            QStringLiteral("Webhook job input path is required."),
            QStringLiteral("Webhook input file does not exist."),
            QStringLiteral("Could not read webhook input file."),
            QStringLiteral("Webhook JSON is invalid."),
            QStringLiteral("Could not move '%1' to '%2'."),
        })
{ }

bool WebhookAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    return processJsonJob(
        job, result, [](const QJsonObject &document, const QByteArray &content, AutomationResult &checked) {
            // Filled by the first step and read by the second; && keeps a failed extraction from
            // reaching the contract check with an empty job.
            QJsonObject automationJob;
            return extractAutomationJobJson(document, automationJob, checked)
                && validateAutomationJobJson(automationJob, content, checked.processingPath, checked);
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
    // Compared exactly, case included. Each refusal below adds one error and leaves both the job
    // and the metadata untouched.
    if (format != QLatin1String("TALV_WEBHOOK_EVENT")) {
        result.errors.append(QStringLiteral("Unsupported webhook format '%1'.").arg(format));
        return false;
    }
    const QString eventType = automationJobTextValue(document.value(QLatin1String("eventType")));
    if (eventType != QLatin1String("automation.job.created")) {
        result.errors.append(QStringLiteral("Unsupported webhook eventType '%1'.").arg(eventType));
        return false;
    }
    // toObject() gives an empty object for anything that is not one, so a missing, null, array or
    // {} payload ends in the same error.
    const QJsonObject payload = document.value(QLatin1String("payload")).toObject();
    if (payload.isEmpty()) {
        result.errors.append(QStringLiteral("Webhook payload is required."));
        return false;
    }
    job = payload;
    // Recorded only once every check has passed, so a refused event leaves none of these entries
    // behind.
    result.metadata.insert(QStringLiteral("webhookFormat"), format);
    result.metadata.insert(
        QStringLiteral("eventId"), automationJobTextValue(document.value(QLatin1String("eventId"))));
    result.metadata.insert(QStringLiteral("eventType"), eventType);
    return true;
}

bool WebhookAutomationPlugin::validateAutomationJobJson(
    const QJsonObject &job, const QByteArray &content, const QString &jobPath, AutomationResult &result)
{
    // The file's text as well: the job's numbers are read as written, and one beyond 64 bits is
    // refused. An event holds the job in its "payload".
    talv::plugins::AutomationJobVerdictOptions options;
    options.jobPath = jobPath;
    options.text = content;
    // Anything but "direct" counts as an event, so a caller that skips extractAutomationJobJson
    // has its text read under "payload".
    if (result.metadata.value(QStringLiteral("webhookFormat")).toString() != QLatin1String("direct"))
        options.textMember = QStringLiteral("payload");
    return talv::plugins::validateAutomationJobContract(
        job, result, QStringLiteral("Webhook payload must contain TALV_AUTOMATION_JOB, got '%1'."), options);
}
