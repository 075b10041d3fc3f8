#include "ServerState.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "ServerTime.h"

#include <talv/plugins/AutomationJobVerdict.h>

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
};

// The error code of each job key a refusal names; "serial.step" has the code of "serial". A
// refusal that names no key (the job could not be written) has "automation_job_error".
struct SchemaErrorCode
{
    const char *code;
    const char *field;
};

const SchemaErrorCode kSchemaErrorCodes[] = {
    {"invalid_json", "payload"},
    {"unsupported_format", "format"},
    {"missing_template", "template"},
    {"missing_printer", "printer"},
    {"invalid_quantity", "quantity"},
    {"invalid_data", "data"},
    {"invalid_record_range", "recordFirst"},
    {"invalid_record_range", "recordLast"},
    {"invalid_serial", "serial"},
    {"invalid_calculated", "calculated"},
    {"invalid_quantity_field", "quantityField"},
    {"invalid_operator_form", "operatorForm"},
    {"invalid_filters", "filters"},
    {"invalid_sort", "sort"},
    {"invalid_conditional", "conditional"},
    {"automation_job_error", ""},
};

QJsonValue schemaDefault(const talv::plugins::AutomationJobSchemaField &field)
{
    return QJsonDocument::fromJson(QByteArray("[") + field.defaultJson + "]").array().first();
}

} // namespace

QStringList serverEndpoints()
{
    QStringList endpoints;
    for (const char *endpoint : kEndpoints)
        endpoints.append(QString::fromLatin1(endpoint));
    return endpoints;
}

QString automationJobErrorCode(const QString &field)
{
    const QString key = field.section(QLatin1Char('.'), 0, 0);
    for (const SchemaErrorCode &entry : kSchemaErrorCodes) {
        if (key == QLatin1String(entry.field))
            return QString::fromLatin1(entry.code);
    }
    return QStringLiteral("automation_job_error");
}

// The rules of the one verdict (AutomationJobVerdict.h) that every road applies: the same table
// gives the verdict its defaults and number ranges.
QJsonObject automationJobSchema()
{
    QJsonArray fields;
    QJsonArray required;
    for (const talv::plugins::AutomationJobSchemaField &field : talv::plugins::automationJobSchemaFields()) {
        const QString name = QString::fromLatin1(field.name);
        QJsonObject entry{
            {QStringLiteral("name"), name},
            {QStringLiteral("type"), QString::fromLatin1(field.type)},
            {QStringLiteral("description"), QString::fromLatin1(field.description)},
        };
        if (field.required) {
            entry.insert(QStringLiteral("required"), true);
            required.append(name);
        }
        if (field.defaultJson)
            entry.insert(QStringLiteral("default"), schemaDefault(field));
        if (field.ranged) {
            // Beyond 2^53 a JSON reader may round a number; the bound is given as written.
            entry.insert(QStringLiteral("minimum"), QJsonValue(field.minimum));
            entry.insert(QStringLiteral("maximum"), QJsonValue(field.maximum));
        }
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
        {QStringLiteral("requiredFields"), required},
        {QStringLiteral("defaults"), talv::plugins::automationJobFilledDefaults()},
        {QStringLiteral("maxLabels"), talv::plugins::automationJobMaxLabels},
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

bool writeStateFile(const QString &workspace, const QJsonObject &state, QString *error, StateSync sync)
{
    return writeFileAtomically(stateFilePath(workspace), stateDocumentText(state), error,
                               QStringLiteral("could not write server state file."),
                               QStringLiteral("could not write server state data."),
                               QStringLiteral("could not finalize server state file."),
                               sync == StateSync::Synced ? talv::plugins::DurableSync::Synced
                                                         : talv::plugins::DurableSync::Unsynced);
}

} // namespace server
} // namespace talv
