#pragma once

#include "QueueSpec.h"

#include <talv/plugins/AutomationResult.h>

#include <QDateTime>
#include <QFileInfo>
#include <QFileInfoList>
#include <QJsonObject>
#include <QList>

namespace talv {
namespace plugins {
namespace queueaudit {

// A file older than this many whole seconds is stale.
constexpr qint64 staleSeconds = 900;

// The twenty audited queues: the label server's automation and print-spool queues, then the
// hot folder's legacy queues directly under the workspace.
QList<QueueSpec> queueSpecs();

// A queue's folder under the workspace; an empty workspace stands for the current folder.
QString queueFolder(const QString &workspacePath, const QueueSpec &queue);

// The files of one queue, newest modification first (equal times by name).
QFileInfoList listQueue(const QString &workspacePath, const QueueSpec &queue);

// The facts of one listed file: what the file system says, and what its JSON content carries
// about the job, its printer, its dispatch and its scheduled time.
QJsonObject fileObject(const QFileInfo &file, const QString &queueName, const QDateTime &auditTime);

// The first value under the keys that is a string with something besides white space, trimmed.
QString firstStringValue(const QJsonObject &object, const QStringList &keys);
// firstStringValue over the objects under the parent keys, in their order.
QString firstNestedStringValue(
    const QJsonObject &object, const QStringList &parentKeys, const QStringList &keys);

// The whole audit at a given time (UTC). Never fails.
AutomationResult auditWorkspace(const QString &workspacePath, const QDateTime &auditTime);

} // namespace queueaudit
} // namespace plugins
} // namespace talv
