#include "JobSubmission.h"

#include "JobFiles.h"
#include "ServerState.h"
#include "ServerTime.h"

#include <talv/plugins/AutomationJobVerdict.h>
#include <talv/plugins/DataValueText.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTemporaryFile>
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
    QJsonParseError parseError;
    const QByteArray text = body.trimmed().isEmpty() ? QByteArrayLiteral("{}") : body;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refuse(QStringLiteral("automation job payload must be a JSON object."), QStringLiteral("payload"));
    // The renderer's own verdict, without rendering: what it would refuse is refused now,
    // with its message, and never queued. The body's text goes with it: a number that does not
    // fit 64 bits would be stored as some other number.
    talv::plugins::AutomationJobVerdictOptions options;
    options.jobPath = renderedJobPath(workspace);
    options.text = text;
    const talv::plugins::AutomationJobVerdict verdict = talv::plugins::judgeAutomationJob(document.object(), options);
    if (!verdict.accepted)
        return refuse(verdict.message, verdict.field);
    // The records as received, with the job's defaults; the stored file keeps their numbers as
    // written.
    return talv::plugins::automationJobWithDefaults(document.object());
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
    const QString incoming = dir.filePath(QStringLiteral("automation/incoming"));

    // Written under a hidden temporary name that no listing counts, then renamed: a claim never
    // sees half a job.
    QTemporaryFile temporary(QDir(incoming).filePath(QStringLiteral(".submit-XXXXXX.tmp")));
    if (!temporary.open()) {
        *error = QStringLiteral("could not create automation job.");
        return {};
    }
    // The records as the client wrote them: the renderer prints a number as its text (19.90).
    const QByteArray text = talv::plugins::jsonKeepingWrittenMember(job, body, QStringLiteral("data"));
    if (temporary.write(text) != text.size() || !temporary.flush()) {
        *error = QStringLiteral("could not write automation job.");
        return {};
    }
    // The rename never replaces a file; a name taken meanwhile by another writer is skipped.
    QString target;
    bool stored = false;
    for (int attempt = 0; attempt < 16 && !stored; ++attempt) {
        target = uniqueIncomingJobPath(dir, fileName);
        stored = temporary.rename(target);
    }
    if (!stored) {
        *error = QStringLiteral("could not write automation job.");
        return {};
    }
    temporary.setAutoRemove(false);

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
