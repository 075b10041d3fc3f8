#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "JobLog.h"

// Read-only reports on a workspace: the job log filtered by event type and job id, metrics
// (TALV_LABEL_SERVER_METRICS), job activity (TALV_LABEL_SERVER_ACTIVITY) and queue alerts
// (TALV_LABEL_SERVER_ALERTS). Nothing here writes a file.
//
// A log line that is not a JSON object (a line cut short by a full disk, a line a second
// writer was still appending) is skipped and counted; the reports that read the log carry the
// count as "skippedLogLines" when it is above 0.

namespace talv {
namespace server {

// The log lines that pass both filters (an empty filter passes every line), oldest first,
// limited to the last `limit` (all when `limit` is below 1).
QJsonArray jobLogEntries(const QString &workspace, int limit, const QString &eventType, const QString &jobId,
                         QString *error, int *skippedLines = nullptr);
// The same lines as indexes into the snapshot's entries; what the filters keep of a log that
// did not change is worked out once.
QList<qsizetype> jobLogEntryIndexes(
    const JobLogSnapshot &snapshot, int limit, const QString &eventType, const QString &jobId);

QJsonObject automationMetrics(const QString &workspace, QString *error);
QJsonObject automationActivity(const QString &workspace, int limit, const QString &jobId, QString *error);
QJsonObject automationAlerts(const QString &workspace);

// The whole array when `limit` is below 1 or not smaller than its size, else its last `limit`.
QJsonArray limitedLogEntries(const QJsonArray &array, int limit);

// Adds one to the integer under `key` (0 when absent); an empty key changes nothing.
void incrementJsonCount(QJsonObject *object, const QString &key);

void appendQueueAlert(QJsonArray *alerts, const QString &code, const QString &severity, const QString &queue,
                      const QString &state, int count);

// The log line's job arrays, in the order in which the job id filter and the activity read them.
QStringList jobLogArrayKeys();

// The head of every workspace report: "format", "schemaVersion" "1.0", the absolute
// "workspace" and "createdAt" now.
QJsonObject workspaceReportHead(const QString &workspace, const char *format);

// Adds "skippedLogLines" to a report that read the log, when lines were skipped.
void noteSkippedLogLines(QJsonObject *report, int skipped);

} // namespace server
} // namespace talv
