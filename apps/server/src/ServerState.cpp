#include "ServerState.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "KeyedEntries.h"
#include "ServerTime.h"

#include <talv/plugins/AutomationJobVerdict.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <condition_variable>
#include <mutex>
#include <utility>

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

namespace {

// The rules of the one verdict (AutomationJobVerdict.h) that every road applies: the same table
// gives the verdict its defaults and number ranges.
QJsonObject schemaOfTheVerdict()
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

} // namespace

QJsonObject automationJobSchema()
{
    // Made once: every state carries it.
    static const QJsonObject schema = schemaOfTheVerdict();
    return schema;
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

namespace {

QJsonArray endpointList()
{
    static const QJsonArray endpoints = QJsonArray::fromStringList(serverEndpoints());
    return endpoints;
}

QJsonObject freshServerState(const QString &workspace, const QString &mode)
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
        {QStringLiteral("endpoints"), endpointList()},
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

// One computation of a state for the callers that ask at once. A caller takes the result of a
// computation that began after it asked (so it counts what the caller did before), shared with
// every caller that asked meanwhile: under many submissions the folders are counted a few times,
// not once per submission on threads that all compete for them.
struct SharedStates
{
    std::mutex mutex;
    std::condition_variable finished;
    bool running = false;
    quint64 started = 0;
    quint64 done = 0;
    int inside = 0; // callers between their ask and their answer
    QJsonObject state; // kept only while a caller may still take it
};

} // namespace

QJsonObject serverState(const QString &workspace, const QString &mode)
{
    SharedStates &shared = entryOf<SharedStates>(workspace + QLatin1Char('\n') + mode);
    std::unique_lock<std::mutex> lock(shared.mutex);
    const quint64 wanted = shared.started + 1;
    ++shared.inside;
    while (shared.done < wanted) {
        if (shared.running) {
            shared.finished.wait(lock);
            continue;
        }
        shared.running = true;
        const quint64 number = ++shared.started;
        lock.unlock();
        QJsonObject state = freshServerState(workspace, mode);
        lock.lock();
        shared.state = std::move(state);
        shared.done = number;
        shared.running = false;
        shared.finished.notify_all();
    }
    QJsonObject state = shared.state;
    // A state can list every incoming job: none is kept once no one may take it.
    if (--shared.inside == 0)
        shared.state = QJsonObject();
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

namespace {

// The writes of one state file in this process. Writers that come while one writes wait for it
// and then the newest of them writes for all: a later snapshot replaces an earlier one anyway,
// and no writer polls the file's temporary name, which another writer holds meanwhile.
struct StateFileWrites
{
    std::mutex mutex;
    std::condition_variable written;
    bool writing = false;
    quint64 lastTicket = 0; // the newest snapshot given, the one pending when one is
    // Made text only by the write that takes it: a snapshot that a later one replaces first is
    // never written out, and one given while others count takes no time from them.
    QJsonObject pendingState;
    bool pendingSynced = false;
    quint64 writtenTicket = 0; // the newest snapshot a write was tried for
    quint64 placedTicket = 0; // the newest snapshot in place
    QString failure; // why the last write that failed did
};

// Writes the newest snapshot given until `ticket` is written (waiting for another writer when
// one holds the file) and, the file free, until no newer snapshot waits. The lock is held on
// return.
void writeWaitingStates(StateFileWrites &writes, const QString &path, std::unique_lock<std::mutex> &lock,
                        quint64 ticket)
{
    while (writes.writtenTicket < ticket || (writes.writtenTicket < writes.lastTicket && !writes.writing)) {
        if (writes.writing) {
            writes.written.wait(lock);
            continue;
        }
        // This writer's snapshot, or a later one that takes its place.
        const quint64 taken = writes.lastTicket;
        const QJsonObject state = std::move(writes.pendingState);
        const bool synced = writes.pendingSynced;
        writes.pendingState = QJsonObject();
        writes.pendingSynced = false;
        writes.writing = true;
        lock.unlock();
        const QByteArray content = stateDocumentText(state);
        QString failure;
        const bool ok = writeFileAtomically(path, content, &failure,
                                            QStringLiteral("could not write server state file."),
                                            QStringLiteral("could not write server state data."),
                                            QStringLiteral("could not finalize server state file."),
                                            synced ? talv::plugins::DurableSync::Synced
                                                   : talv::plugins::DurableSync::Unsynced);
        lock.lock();
        writes.writing = false;
        writes.writtenTicket = taken;
        if (ok)
            writes.placedTicket = taken;
        else
            writes.failure = failure;
        writes.written.notify_all();
    }
}

} // namespace

bool writeStateFile(const QString &workspace, const QJsonObject &state, QString *error, StateSync sync)
{
    const QString path = stateFilePath(workspace);
    StateFileWrites &writes = entryOf<StateFileWrites>(path);
    QJsonObject replaced; // freed once the lock is given up
    std::unique_lock<std::mutex> lock(writes.mutex);
    const quint64 ticket = ++writes.lastTicket;
    replaced = std::exchange(writes.pendingState, state);
    writes.pendingSynced = writes.pendingSynced || sync == StateSync::Synced;
    // Its place among the writes is taken now: a state given later replaces it, never the
    // other way round.
    if (sync == StateSync::Deferred || (sync == StateSync::Unsynced && writes.writing))
        return true;
    writeWaitingStates(writes, path, lock, ticket);
    if (writes.placedTicket >= ticket)
        return true;
    setError(error, writes.failure);
    return false;
}

bool lastStateWriteFailed(const QString &workspace)
{
    StateFileWrites &writes = entryOf<StateFileWrites>(stateFilePath(workspace));
    const std::lock_guard<std::mutex> lock(writes.mutex);
    return writes.placedTicket < writes.writtenTicket;
}

bool writeDeferredState(const QString &workspace, QString *error)
{
    const QString path = stateFilePath(workspace);
    StateFileWrites &writes = entryOf<StateFileWrites>(path);
    std::unique_lock<std::mutex> lock(writes.mutex);
    if (writes.writing || writes.writtenTicket >= writes.lastTicket)
        return true;
    const quint64 ticket = writes.lastTicket;
    writeWaitingStates(writes, path, lock, ticket);
    if (writes.placedTicket >= ticket)
        return true;
    setError(error, writes.failure);
    return false;
}

} // namespace server
} // namespace talv
