/*
 * Takes in automation jobs that arrive as JSON files shaped like REST calls; no socket is opened
 * here. The base class carries the folder and file handling, while this code supplies file
 * patterns and error texts, advertises two endpoints, and picks the job out of the parsed
 * document. A file holds either the job itself or an envelope with method, path and body.
 * Extraction runs first and records what it found in the result's metadata, which the contract
 * check then reads back.
 */
#include "RestApiAutomationPlugin.h"

#include <talv/plugins/AutomationJobContract.h>

using talv::plugins::AutomationJob;
using talv::plugins::automationJobTextValue;
using talv::plugins::AutomationResult;

namespace {

const QString submitPath = QStringLiteral("/automation/jobs");
const QString previewPath = QStringLiteral("/automation/preview");

} // namespace

// The messages are matched by position, so their order must follow the base class's list. The '%1'
// and '%2' markers take a folder name, or the source and target paths of a move.
RestApiAutomationPlugin::RestApiAutomationPlugin()
    : AutomationIntakePlugin("com.talv.plugins.automation.rest_api",
        { QStringLiteral("*.json"), QStringLiteral("*.api.json") }, QStringLiteral("rest-api-request"),
        {
            QStringLiteral("REST API workspace path is required."),
            QStringLiteral("Could not create REST API folder '%1'."),
            QStringLiteral("REST API request input path is required."),
            QStringLiteral("REST API request input file does not exist."),
            QStringLiteral("Could not read REST API request file."),
            QStringLiteral("REST API request JSON is invalid."),
            QStringLiteral("Could not move '%1' to '%2'."),
        })
{ }

bool RestApiAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    if (!AutomationIntakePlugin::prepareWorkspace(workspacePath, result))
        return false;
    result.metadata.insert(QStringLiteral("submitEndpoint"), QString(QStringLiteral("POST ") + submitPath));
    result.metadata.insert(QStringLiteral("previewEndpoint"), QString(QStringLiteral("POST ") + previewPath));
    return true;
}

bool RestApiAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    return processJsonJob(
        job, result, [](const QJsonObject &document, const QByteArray &content, AutomationResult &checked) {
            QJsonObject automationJob;
            // The order matters: extraction fills the job and sets "apiFormat", which validation
            // reads, and && skips validation once extraction has refused.
            return extractAutomationJobJson(document, automationJob, checked)
                && validateAutomationJobJson(automationJob, content, checked.processingPath, checked);
        });
}

bool RestApiAutomationPlugin::extractAutomationJobJson(
    const QJsonObject &document, QJsonObject &job, AutomationResult &result)
{
    QVariantMap &metadata = result.metadata;
    const QString format = automationJobTextValue(document.value(QLatin1String("format")));
    if (format == QLatin1String("TALV_AUTOMATION_JOB")) {
        job = document;
        metadata.insert(QStringLiteral("apiFormat"), QStringLiteral("direct"));
        metadata.insert(QStringLiteral("method"), QStringLiteral("POST"));
        metadata.insert(QStringLiteral("path"), submitPath);
        metadata.insert(QStringLiteral("requestType"), QStringLiteral("submit"));
        return true;
    }
    // Refused before "apiFormat" is written, so an unknown format leaves that key out. A missing
    // format reads as empty text and ends here too.
    if (format != QLatin1String("TALV_REST_API_REQUEST")) {
        result.errors.append(QStringLiteral("Unsupported REST API request format '%1'.").arg(format));
        return false;
    }

    // The method is folded to upper case but the path is compared as written: "post" passes as
    // "POST", while "/automation/jobs/" is refused.
    const QString method = automationJobTextValue(document.value(QLatin1String("method"))).toUpper();
    const QString path = automationJobTextValue(document.value(QLatin1String("path")));
    // Kept also when the request is refused, so the refusal shows what was asked.
    metadata.insert(QStringLiteral("apiFormat"), format);
    metadata.insert(QStringLiteral("method"), method);
    metadata.insert(QStringLiteral("path"), path);
    metadata.insert(
        QStringLiteral("requestId"), automationJobTextValue(document.value(QLatin1String("requestId"))));

    if (method != QLatin1String("POST") || (path != submitPath && path != previewPath)) {
        result.errors.append(QStringLiteral("Unsupported REST API endpoint '%1 %2'.").arg(method, path));
        return false;
    }
    // toObject() yields an empty object for a missing member, an array or a string, so the one
    // check below covers these along with a literal {}.
    const QJsonObject body = document.value(QLatin1String("body")).toObject();
    if (body.isEmpty()) {
        result.errors.append(QStringLiteral("REST API request body is required."));
        return false;
    }
    job = body;
    // Set last, so an envelope refused above carries no "requestType".
    metadata.insert(QStringLiteral("requestType"),
        path == previewPath ? QStringLiteral("preview") : QStringLiteral("submit"));
    return true;
}

bool RestApiAutomationPlugin::validateAutomationJobJson(
    const QJsonObject &job, const QByteArray &content, const QString &jobPath, AutomationResult &result)
{
    // The file's text as well: the job's numbers are read as written, and one beyond 64 bits is
    // refused. An envelope holds the job in its "body".
    talv::plugins::AutomationJobVerdictOptions options;
    options.jobPath = jobPath;
    options.text = content;
    if (result.metadata.value(QStringLiteral("apiFormat")).toString() != QLatin1String("direct"))
        options.textMember = QStringLiteral("body");
    return talv::plugins::validateAutomationJobContract(
        job, result, QStringLiteral("REST API body must contain TALV_AUTOMATION_JOB, got '%1'."), options);
}
