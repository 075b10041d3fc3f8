#include "ServerState.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "ServerTime.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace talv {
namespace server {

namespace {

const char *const kEndpoints[] = {
    "GET /health",
    "GET /state",
    "GET /automation/schema",
    "GET /automation/summary",
    "GET /automation/metrics",
    "GET /automation/activity",
    "GET /automation/alerts",
    "GET /automation/status",
    "GET /automation/jobs",
    "GET /automation/jobs/detail",
    "GET /automation/logs",
    "POST /automation/jobs",
    "POST /automation/jobs/validate",
    "POST /automation/jobs/claim",
    "POST /automation/jobs/process",
    "POST /automation/jobs/render",
    "POST /print-spool/jobs/dispatch",
    "POST /automation/jobs/complete",
    "POST /automation/jobs/fail",
    "POST /automation/jobs/prioritize",
    "POST /automation/jobs/pause",
    "POST /automation/jobs/resume",
    "POST /automation/jobs/delete",
    "POST /automation/jobs/duplicate",
    "POST /automation/jobs/retry",
    "POST /automation/jobs/reprint",
    "POST /automation/jobs/cancel",
    "POST /automation/preview",
};

struct SchemaField
{
    const char *name;
    const char *type;
    bool required;
    const char *description;
};

const SchemaField kSchemaFields[] = {
    {"format", "string", false, "Automation payload format identifier."},
    {"schemaVersion", "string", false, "Automation payload schema version."},
    {"jobId", "string", false, "Optional operator or integration job id; generated when omitted."},
    {"fileName", "string", false, "Optional queue file name; generated from jobId when omitted."},
    {"template", "string", true, "Template or label project to render."},
    {"printer", "string|object", true, "Printer name or object with model/id."},
    {"quantity", "integer", false, "Copies per expanded record."},
    {"data", "array<object>", false, "Variable data records; must be non-empty when provided."},
    {"outputRoute", "string", false, "Output route used by the automation worker."},
    {"operatorForm", "object", false,
     "Optional runtime operator form with fields, required values, defaults, options, pattern and "
     "min/max validation."},
};

struct SchemaErrorCode
{
    const char *code;
    const char *field;
};

const SchemaErrorCode kSchemaErrorCodes[] = {
    {"missing_template", "template"},
    {"missing_printer", "printer"},
    {"invalid_quantity", "quantity"},
    {"invalid_data", "data"},
    {"invalid_operator_form", "operatorForm"},
    {"unsupported_format", "format"},
    {"invalid_json", "payload"},
    {"automation_job_error", ""},
};

QJsonArray oneEmptyRecord()
{
    return QJsonArray{QJsonObject()};
}

// The defaults that job submission fills in, keyed by field name.
QJsonObject schemaDefaults()
{
    return QJsonObject{
        {QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("quantity"), 1},
        {QStringLiteral("data"), oneEmptyRecord()},
        {QStringLiteral("outputRoute"), QStringLiteral("talv-rip")},
    };
}

} // namespace

QStringList serverEndpoints()
{
    QStringList endpoints;
    for (const char *endpoint : kEndpoints)
        endpoints.append(QString::fromLatin1(endpoint));
    return endpoints;
}

QJsonObject automationJobSchema()
{
    const QJsonObject defaults = schemaDefaults();
    QJsonArray fields;
    for (const SchemaField &field : kSchemaFields) {
        const QString name = QString::fromLatin1(field.name);
        QJsonObject entry{
            {QStringLiteral("name"), name},
            {QStringLiteral("type"), QString::fromLatin1(field.type)},
            {QStringLiteral("description"), QString::fromLatin1(field.description)},
        };
        if (field.required)
            entry.insert(QStringLiteral("required"), true);
        if (defaults.contains(name))
            entry.insert(QStringLiteral("default"), defaults.value(name));
        if (name == QLatin1String("quantity"))
            entry.insert(QStringLiteral("minimum"), 1);
        fields.append(entry);
    }
    QJsonArray errorCodes;
    for (const SchemaErrorCode &code : kSchemaErrorCodes) {
        errorCodes.append(QJsonObject{
            {QStringLiteral("code"), QString::fromLatin1(code.code)},
            {QStringLiteral("field"), QString::fromLatin1(code.field)},
        });
    }
    return QJsonObject{
        {QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB_SCHEMA")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("submitEndpoint"), QStringLiteral("POST /automation/jobs")},
        {QStringLiteral("validationEndpoint"), QStringLiteral("POST /automation/jobs/validate")},
        {QStringLiteral("previewEndpoint"), QStringLiteral("POST /automation/preview")},
        {QStringLiteral("requiredFields"),
         QJsonArray{QStringLiteral("template"), QStringLiteral("printer")}},
        {QStringLiteral("defaults"), defaults},
        {QStringLiteral("fields"), fields},
        {QStringLiteral("errorCodes"), errorCodes},
    };
}

int queueFileCount(const QDir &workspace, const QString &relativeFolder)
{
    return jobFileCount(workspace, relativeFolder);
}

QJsonObject queueState(const QDir &workspace, const QString &tree)
{
    QJsonObject counts;
    for (const QString &state : jobStateWords())
        counts.insert(state, queueFileCount(workspace, tree + QLatin1Char('/') + state));
    return counts;
}

QJsonObject serverState(const QString &workspace, const QString &mode)
{
    const QDir dir(workspace);
    QString root = workspace;
    if (root.endsWith(QLatin1Char('/')) && root.size() > 1)
        root.chop(1);
    QJsonArray folders;
    for (const QString &folder : workspaceFolders())
        folders.append(QString(root + QLatin1Char('/') + folder));

    QJsonObject state{
        {QStringLiteral("format"), QStringLiteral("TALV_LABEL_SERVER_STATE")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("mode"), mode},
        {QStringLiteral("status"), QStringLiteral("ready")},
        {QStringLiteral("workspace"), dir.absolutePath()},
        {QStringLiteral("createdAt"), utcNow()},
        {QStringLiteral("endpoints"), QJsonArray::fromStringList(serverEndpoints())},
        {QStringLiteral("automationJobSchema"), automationJobSchema()},
        {QStringLiteral("folders"), folders},
        {QStringLiteral("queues"),
         QJsonObject{
             {QStringLiteral("automation"), queueState(dir, QStringLiteral("automation"))},
             {QStringLiteral("printSpool"), queueState(dir, QStringLiteral("print-spool"))},
         }},
    };
    if (mode == QLatin1String("scan"))
        state.insert(QStringLiteral("incomingJobs"), incomingJobs(dir));
    return state;
}

QString stateFilePath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("server-state.json"));
}

QByteArray stateDocumentText(const QJsonObject &state)
{
    return QJsonDocument(state).toJson(QJsonDocument::Indented);
}

bool writeStateFile(const QString &workspace, const QJsonObject &state, QString *error)
{
    return writeFileAtomically(stateFilePath(workspace), stateDocumentText(state), error,
                               QStringLiteral("could not write server state file."),
                               QStringLiteral("could not write server state data."),
                               QStringLiteral("could not finalize server state file."));
}

} // namespace server
} // namespace talv
