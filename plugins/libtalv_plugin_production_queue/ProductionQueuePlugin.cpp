/*
 * Puts the queue audit behind the automation plug-in interface. The methods that describe queues
 * and files hand straight on to the queueaudit functions, while this class adds the clock, the
 * folder creation and the shape of the job. A host can call prepareWorkspace to create the
 * folders, pendingJobs to get a single job, and processJob to run the audit that this job stands
 * for. No state is kept between calls, so each audit looks at the disk afresh.
 */
#include "ProductionQueuePlugin.h"

#include "ProductionQueueAudit.h"

#include <QDir>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::QueueSpec;
namespace queueaudit = talv::plugins::queueaudit;

ProductionQueuePlugin::ProductionQueuePlugin()
    : ProductionPlugin("com.talv.plugins.production.queue")
{ }

QString ProductionQueuePlugin::automationType() const
{
    return QStringLiteral("production-queue");
}

QList<QueueSpec> ProductionQueuePlugin::queueSpecs()
{
    return queueaudit::queueSpecs();
}

QJsonObject ProductionQueuePlugin::fileObject(
    const QFileInfo &file, const QString &queueName, const QDateTime &auditTime)
{
    return queueaudit::fileObject(file, queueName, auditTime);
}

QString ProductionQueuePlugin::firstStringValue(const QJsonObject &object, const QStringList &keys)
{
    return queueaudit::firstStringValue(object, keys);
}

QString ProductionQueuePlugin::firstNestedStringValue(
    const QJsonObject &object, const QStringList &parentKeys, const QStringList &keys)
{
    return queueaudit::firstNestedStringValue(object, parentKeys, keys);
}

// The clock is read once, in UTC, and handed down, so the ages and waits of one audit refer to the
// same moment.
AutomationResult ProductionQueuePlugin::auditWorkspace(const QString &workspacePath) const
{
    return queueaudit::auditWorkspace(workspacePath, QDateTime::currentDateTimeUtc());
}

bool ProductionQueuePlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    result = AutomationResult();
    if (workspacePath.trimmed().isEmpty()) {
        result.errors.append(QStringLiteral("Production workspace path is required."));
        return false;
    }
    if (!QFileInfo(workspacePath).isDir() && !QDir().mkpath(workspacePath)) {
        result.errors.append(QStringLiteral("Could not create production workspace."));
        return false;
    }
    QStringList folders;
    for (const QueueSpec &queue : queueSpecs())
        folders.append(queue.folder);
    folders.append(QStringLiteral("logs"));
    // Stops at the first folder that cannot be made; those created before it stay.
    for (const QString &folder : folders) {
        const QString path = QDir(workspacePath).filePath(folder);
        if (!QFileInfo(path).isDir() && !QDir().mkpath(path)) {
            result.errors.append(QStringLiteral("Could not create production folder '%1'.").arg(folder));
            return false;
        }
    }
    // The audit replaces the whole result, so success is set after it, not before.
    result = auditWorkspace(workspacePath);
    result.success = true;
    return true;
}

QList<AutomationJob> ProductionQueuePlugin::pendingJobs(const QString &workspacePath) const
{
    // The work of this plug-in is one audit of the whole workspace, never one per queued file:
    // each run audits every queue, so a job per file made "Run all" audit it once per file.
    const QString folder = workspacePath.isEmpty() ? QDir::currentPath() : workspacePath;
    if (!QFileInfo(folder).isDir())
        return {};
    int files = 0;
    for (const QueueSpec &queue : queueSpecs())
        files += int(queueaudit::listQueue(workspacePath, queue).size());
    AutomationJob job;
    job.jobId = QStringLiteral("queue-audit");
    job.inputPath = QFileInfo(folder).absoluteFilePath();
    // Kept as given, even when empty, because processJob audits this folder; inputPath holds the
    // absolute form.
    job.folder = workspacePath;
    job.metadata.insert(QStringLiteral("queuedFiles"), files);
    return { job };
}

bool ProductionQueuePlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    result = auditWorkspace(job.folder);
    return result.success;
}
