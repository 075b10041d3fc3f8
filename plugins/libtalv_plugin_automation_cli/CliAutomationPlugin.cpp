/*
 * Validates one print job file for callers that name it by path. pendingJobs() turns the path into
 * a single job record, and processJob() reads that file, parses it and passes the object and its
 * raw text to the shared contract check. Results travel in the AutomationResult, which
 * prepareWorkspace() and processJob() clear first, so a caller may reuse one object.
 */
#include "CliAutomationPlugin.h"

#include <talv/plugins/AutomationJobContract.h>
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;

CliAutomationPlugin::CliAutomationPlugin()
    : ProductionPlugin("com.talv.plugins.automation.cli")
{ }

QString CliAutomationPlugin::automationType() const
{
    return QStringLiteral("cli");
}

bool CliAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    result = AutomationResult();
    // No workspace is needed, so an empty path succeeds and leaves the metadata empty.
    if (workspacePath.isEmpty()) {
        result.success = true;
        return true;
    }
    // mkpath fails where a file already holds the path.
    if (!QFileInfo(workspacePath).isDir() && !QDir().mkpath(workspacePath)) {
        result.errors.append(QStringLiteral("CLI automation workspace could not be created."));
        return false;
    }
    result.metadata.insert(QStringLiteral("workspacePath"), QDir(workspacePath).absolutePath());
    result.success = true;
    return true;
}

// The job id is the file name without its last suffix, so shift.b.json gives "shift.b". The file's
// content is not looked at here; processJob() does that.
QList<AutomationJob> CliAutomationPlugin::pendingJobs(const QString &path) const
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {};
    AutomationJob job;
    job.jobId = info.completeBaseName();
    job.inputPath = info.absoluteFilePath();
    job.folder = info.absolutePath();
    job.metadata.insert(QStringLiteral("source"), QStringLiteral("cli"));
    return { job };
}

bool CliAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    result = AutomationResult();
    if (job.inputPath.isEmpty()) {
        result.errors.append(QStringLiteral("CLI automation job input path is required."));
        return false;
    }

    // A regular file of a job's size only: a FIFO or a device named as the job never blocks.
    QByteArray bytes;
    if (!talv::plugins::readRegularFile(job.inputPath, talv::plugins::kMaxSharedJobFileBytes, &bytes)) {
        result.errors.append(QStringLiteral("Could not read CLI automation job file."));
        return false;
    }

    QJsonObject record;
    QString parseError;
    // An empty string means the bytes hold one JSON object, now in record; otherwise it is the
    // error to report.
    const QString notAJob = talv::plugins::automationJobTextRefusal(bytes, &record, &parseError);
    if (!notAJob.isEmpty()) {
        result.errors.append(notAJob);
        result.metadata.insert(QStringLiteral("parseError"), parseError);
        return false;
    }

    // The contract check writes its own errors into result, so nothing is added here.
    if (!validateAutomationJobJson(record, bytes, job.inputPath, result))
        return false;

    // Reached only after the contract check passed. Both paths name the input because the file is
    // not moved.
    result.success = true;
    result.processingPath = job.inputPath;
    result.archivePath = job.inputPath;
    result.metadata.insert(QStringLiteral("jobId"), job.jobId);
    return true;
}

bool CliAutomationPlugin::validateAutomationJobJson(
    const QJsonObject &job, const QByteArray &content, const QString &jobPath, AutomationResult &result)
{
    // The file's text as well: the job's numbers are read as written, and one beyond 64 bits is
    // refused.
    talv::plugins::AutomationJobVerdictOptions options;
    options.jobPath = jobPath;
    options.text = content;
    return talv::plugins::validateAutomationJobContract(
        job, result, QStringLiteral("Unsupported CLI automation job format '%1'."), options);
}
