#include "JobSubmission.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "ServerTime.h"

#include <talv/plugins/AutomationJobContract.h>
#include <talv/plugins/AutomationJobRules.h>
#include <talv/plugins/DataValueText.h>
#include <talv/plugins/DurableFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUuid>

namespace talv {
namespace server {

namespace {

using talv::plugins::automationJobIntValue;
using talv::plugins::automationJobTextValue;

const QString kJobFormat = QStringLiteral("TALV_AUTOMATION_JOB");

struct ErrorCode
{
    const char *word;
    const char *code;
    const char *field;
};

// The first word that a message contains decides; the order matters, since a message about an
// operator-form field called "template" must still read as a template problem.
const ErrorCode kErrorCodes[] = {
    {"template", "missing_template", "template"},
    {"printer", "missing_printer", "printer"},
    {"quantity", "invalid_quantity", "quantity"},
    {"data", "invalid_data", "data"},
    {"operatorForm", "invalid_operator_form", "operatorForm"},
    {"format", "unsupported_format", "format"},
    {"JSON object", "invalid_json", "payload"},
};

bool isEmptyText(const QJsonObject &job, const QString &key)
{
    return automationJobTextValue(job.value(key)).isEmpty();
}

void fillDefaults(QJsonObject *job)
{
    if (isEmptyText(*job, QStringLiteral("format")))
        job->insert(QStringLiteral("format"), kJobFormat);
    if (isEmptyText(*job, QStringLiteral("schemaVersion")))
        job->insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    if (!job->contains(QStringLiteral("quantity")))
        job->insert(QStringLiteral("quantity"), 1);
    if (!job->contains(QStringLiteral("data")))
        job->insert(QStringLiteral("data"), QJsonArray{QJsonObject()});
    if (isEmptyText(*job, QStringLiteral("outputRoute")))
        job->insert(QStringLiteral("outputRoute"), QStringLiteral("talv-rip"));
}

// The shared checks word their messages for a sentence start ("Automation job ..."); this
// server's are lower case.
QString lowerCaseStart(QString message)
{
    if (message.startsWith(QLatin1String("Automation job")))
        message[0] = QLatin1Char('a');
    return message;
}

// The first refusal of a completed job, or an empty text.
QString refusalOf(const QJsonObject &job)
{
    const QString format = automationJobTextValue(job.value(QStringLiteral("format")));
    if (format != kJobFormat)
        return QStringLiteral("unsupported automation job format '%1'.").arg(format);
    if (automationJobTextValue(job.value(QStringLiteral("template"))).trimmed().isEmpty())
        return QStringLiteral("automation job template is required.");
    if (talv::plugins::automationJobPrinterName(job).trimmed().isEmpty())
        return QStringLiteral("automation job printer is required.");
    if (job.contains(QStringLiteral("quantity"))
        && automationJobIntValue(job.value(QStringLiteral("quantity")), 0) < 1)
        return QStringLiteral("automation job quantity must be greater than zero.");
    const QJsonValue data = job.value(QStringLiteral("data"));
    if (job.contains(QStringLiteral("data")) && (!data.isArray() || data.toArray().isEmpty()))
        return QStringLiteral("automation job data must be a non-empty array when provided.");
    QStringList messages;
    if (!talv::plugins::validateAutomationJobOperatorForm(job, messages))
        return messages.isEmpty() ? QStringLiteral("automation job operatorForm is invalid.") : messages.first();
    // The numbers that choose records and serials, and the short-run limit, as the renderer
    // applies them: a job it would refuse is refused here, before it is queued.
    if (!talv::plugins::validateAutomationJobNumbers(job, messages)
        || !talv::plugins::validateAutomationJobLabelLimit(job, messages))
        return lowerCaseStart(messages.first());
    return QString();
}

} // namespace

QJsonObject validatedAutomationJobRequest(const QByteArray &body, QString *error)
{
    QJsonParseError parseError;
    const QByteArray text = body.trimmed().isEmpty() ? QByteArrayLiteral("{}") : body;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("automation job payload must be a JSON object.");
        return {};
    }
    // The job is stored again as JSON: a number that does not fit 64 bits would be stored as
    // some other number.
    const QString unkept = talv::plugins::automationJobUnkeptNumber(text);
    if (!unkept.isEmpty()) {
        *error = QStringLiteral("automation job number %1 does not fit 64 bits; write it as a string.").arg(unkept);
        return {};
    }
    QJsonObject job = document.object();
    fillDefaults(&job);
    const QString refusal = refusalOf(job);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return {};
    }
    return job;
}

QJsonObject automationJobErrorDetails(const QString &message)
{
    QString code = QStringLiteral("automation_job_error");
    QString field;
    for (const ErrorCode &entry : kErrorCodes) {
        if (message.contains(QLatin1String(entry.word))) {
            code = QString::fromLatin1(entry.code);
            field = QString::fromLatin1(entry.field);
            break;
        }
    }
    return QJsonObject{
        {QStringLiteral("message"), message},
        {QStringLiteral("code"), code},
        {QStringLiteral("field"), field},
    };
}

QString submittedJobFileName(const QJsonObject &job, const QString &jobId)
{
    const QString jobFileName = jobId + QStringLiteral(".json");
    const QString requested = automationJobTextValue(job.value(QStringLiteral("fileName"))).trimmed();
    if (requested.isEmpty())
        return jobFileName;
    // Only the last path part counts, in whatever separator the client used; then the job-token
    // rule keeps the name to safe characters, and a leading dot (a hidden file, never claimed)
    // is dropped.
    QString name = requested.mid(qMax(requested.lastIndexOf(QLatin1Char('/')),
                                      requested.lastIndexOf(QLatin1Char('\\')))
                                 + 1);
    name = safeJobToken(name, QString());
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        return jobFileName;
    if (!name.endsWith(QLatin1String(".json")))
        name += QStringLiteral(".json");
    return name;
}

QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString *error)
{
    QJsonObject job = validatedAutomationJobRequest(body, error);
    if (job.isEmpty())
        return {};
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString jobId = safeJobToken(automationJobTextValue(job.value(QStringLiteral("jobId"))), uuid);
    job.insert(QStringLiteral("jobId"), jobId);
    job.insert(QStringLiteral("receivedAt"), utcNow());

    const QDir dir(workspace);
    const QString fileName = submittedJobFileName(job, jobId);

    // The records as the client wrote them: the renderer prints a number as its text (19.90).
    QByteArray text = talv::plugins::jsonKeepingWrittenMember(job, body, QStringLiteral("data"));
    // Indenting deep values can make a job many times its size, past what the server reads
    // back: such a job is stored compact, and one that is too large even so is refused.
    if (text.size() > kMaxJsonFileBytes)
        text = talv::plugins::jsonKeepingWrittenMember(job, body, QStringLiteral("data"), QJsonDocument::Compact);
    if (text.size() > kMaxJsonFileBytes) {
        *error = QStringLiteral("automation job is too large to store (%1 bytes; at most %2).")
                     .arg(text.size())
                     .arg(kMaxJsonFileBytes);
        return {};
    }
    // On disk for good (synced, linked in under a name nothing had, the folder synced) before
    // the job is answered as queued; a claim never sees half a job. A name taken meanwhile by
    // another writer is skipped.
    QString target;
    bool stored = false;
    bool taken = true;
    talv::plugins::DurableStep failedAt = talv::plugins::DurableStep::Create;
    for (int attempt = 0; attempt < 16 && !stored && taken; ++attempt) {
        target = uniqueIncomingJobPath(dir, fileName);
        stored = talv::plugins::writeFileDurably(target, text, nullptr, talv::plugins::DurablePlacement::NewName,
                                                 &taken, &failedAt);
    }
    if (!stored) {
        *error = failedAt == talv::plugins::DurableStep::Create ? QStringLiteral("could not create automation job.")
                                                                : QStringLiteral("could not write automation job.");
        return {};
    }

    const QFileInfo info(target);
    return QJsonObject{
        {QStringLiteral("jobId"), jobId},
        {QStringLiteral("queue"), automationQueueName()},
        {QStringLiteral("state"), QStringLiteral("incoming")},
        {QStringLiteral("fileName"), info.fileName()},
        {QStringLiteral("path"), info.absoluteFilePath()},
        {QStringLiteral("sizeBytes"), info.size()},
        {QStringLiteral("createdAt"), utcNow()},
    };
}

} // namespace server
} // namespace talv
