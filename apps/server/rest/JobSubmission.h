#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Automation jobs submitted over REST: the body is judged by the renderer's own verdict (the
// plug-in SDK's AutomationJobVerdict.h, which fills in its defaults) and stored in
// automation/incoming.

namespace talv {
namespace server {

// The completed job, or an empty object with one message in `error` and the job key it concerns
// in `field` (may be null). A relative template is looked for where the workspace's render
// worker reads the job: in automation/processing.
QJsonObject validatedAutomationJobRequest(const QString &workspace, const QByteArray &body, QString *error,
                                          QString *field = nullptr);

// {"message", "code", "field"} for a refusal and the job key it concerns.
QJsonObject automationJobErrorDetails(const QString &message, const QString &field);

// The stored file's name for a job: the submitted "fileName" reduced to a safe, visible
// name ending in ".json", else the job id with ".json".
QString submittedJobFileName(const QJsonObject &job, const QString &jobId);

// Validates and stores a job: the stored-job answer, or an empty object with one message in
// `error`. The file appears under its final name only once it is completely written.
QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString *error,
                               QString *field = nullptr);

} // namespace server
} // namespace talv
