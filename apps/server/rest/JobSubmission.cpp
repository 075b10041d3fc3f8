#include "JobSubmission.h"

#include "JobFiles.h"
#include "JsonFiles.h"
#include "QueueTransitions.h"
#include "ServerState.h"
#include "ServerTime.h"

#include <talv/plugins/AutomationJobVerdict.h>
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

using talv::plugins::automationJobTextValue;

// Where the server's render worker reads a stored job from: a relative template lies there.
QString renderedJobPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("automation/processing/job.json"));
}

} // namespace

QJsonObject validatedAutomationJobRequest(const QString &workspace, const QByteArray &body, QString *error,
                                          QString *field)
{
    const auto refuse = [error, field](const QString &message, const QString &key) {
        *error = message;
        if (field)
            *field = key;
        return QJsonObject();
    };
    const QByteArray text = body.trimmed().isEmpty() ? QByteArrayLiteral("{}") : body;
    QJsonObject job;
    const QString notAJob = talv::plugins::automationJobTextRefusal(text, &job);
    if (!notAJob.isEmpty())
        return refuse(notAJob, QStringLiteral("payload"));
    // The renderer's own verdict, without rendering: what it would refuse is refused now,
    // with its message, and never queued. The body's text goes with it: a number that does not
    // fit 64 bits would be stored as some other number.
    talv::plugins::AutomationJobVerdictOptions options;
    options.jobPath = renderedJobPath(workspace);
    options.text = text;
    const talv::plugins::AutomationJobVerdict verdict = talv::plugins::judgeAutomationJob(job, options);
    if (!verdict.accepted)
        return refuse(verdict.message, verdict.field);
    // The records as received, with the job's defaults; the stored file keeps their numbers as
    // written.
    return talv::plugins::automationJobWithDefaults(job);
}

QJsonObject automationJobErrorDetails(const QString &message, const QString &field)
{
    return QJsonObject{
        {QStringLiteral("message"), message},
        {QStringLiteral("code"), automationJobErrorCode(field)},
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

QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString *error, QString *field)
{
    QJsonObject job = validatedAutomationJobRequest(workspace, body, error, field);
    if (job.isEmpty())
        return {};
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString jobId = safeJobToken(automationJobTextValue(job.value(QStringLiteral("jobId"))), uuid);
    job.insert(QStringLiteral("jobId"), jobId);
    job.insert(QStringLiteral("receivedAt"), utcNow());

    const QDir dir(workspace);
    const QString fileName = submittedJobFileName(job, jobId);

    // The records as the client wrote them: the renderer prints a number as its text (19.90).
    // Indenting deep values can make a job many times its size, past what the server reads
    // back: such a job is stored compact, and one that is too large even so is refused. The
    // stored text is never larger than the body plus what the server adds and the indenting.
    constexpr qint64 kAddedMembersBytes = 4096;
    const bool indented
        = body.size() + kAddedMembersBytes + talv::plugins::jsonIndentingCost(job) <= kMaxJsonFileBytes;
    const QByteArray text = talv::plugins::jsonKeepingWrittenMember(
        job, body, QStringLiteral("data"), indented ? QJsonDocument::Indented : QJsonDocument::Compact);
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
    // Linked in only once whole: the claim need not wait to see it unchanged.
    noteWholeJobFile(target);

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
