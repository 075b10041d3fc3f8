#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Automation jobs submitted over REST: the body is completed with its defaults, checked, and
// stored in automation/incoming.

namespace talv {
namespace server {

// The completed job, or an empty object with one message in `error`.
QJsonObject validatedAutomationJobRequest(const QByteArray &body, QString *error);

// {"message", "code", "field"} for a refusal message.
QJsonObject automationJobErrorDetails(const QString &message);

// The stored file's name for a job: the submitted "fileName" reduced to a safe, visible
// name ending in ".json", else the job id with ".json".
QString submittedJobFileName(const QJsonObject &job, const QString &jobId);

// Validates and stores a job: the stored-job answer, or an empty object with one message in
// `error`. The file appears under its final name only once it is completely written.
QJsonObject writeAutomationJob(const QString &workspace, const QByteArray &body, QString *error);

} // namespace server
} // namespace talv
