#pragma once

#include "ProductionPlugin.h"
#include "QueueSpec.h"

#include <talv/plugins/IAutomationPlugin.h>

#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>

// Audits a production workspace: the label server's automation and print-spool queues and the
// hot folder's legacy queues. Reports every queued file with its facts, counts waiting,
// processing and failed jobs, finds stale processing jobs and jobs waiting for their scheduled
// time, and returns the last lines of the production log. Read-only: apart from creating
// missing folders it writes, moves and deletes nothing.
class ProductionQueuePlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    ProductionQueuePlugin();

    QString automationType() const override;
    // Creates the missing queue folders, then audits.
    bool prepareWorkspace(const QString &workspacePath, talv::plugins::AutomationResult &result) override;
    // One audit job for an existing workspace ("queuedFiles": how many files its queues hold),
    // none for a missing one; claims nothing.
    QList<talv::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    // Audits the job's workspace; the job's file is not read. Always true.
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;

    talv::plugins::AutomationResult auditWorkspace(const QString &workspacePath) const;
    static QList<talv::plugins::QueueSpec> queueSpecs();
    static QJsonObject fileObject(
        const QFileInfo &file, const QString &queueName, const QDateTime &auditTime);
    static QString firstStringValue(const QJsonObject &object, const QStringList &keys);
    static QString firstNestedStringValue(
        const QJsonObject &object, const QStringList &parentKeys, const QStringList &keys);
};
