#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The job log "logs/jobs.jsonl": one compact TALV_LABEL_SERVER_LOG_ENTRY line per writing
// operation, appended whole. The designer appends its own operator lines to the same file.

namespace talv {
namespace server {

QString jobLogPath(const QString &workspace);

// The log line for a state object: the fixed keys, the queue counts, and the job arrays and
// texts that the state carries.
QJsonObject jobLogLine(const QJsonObject &state, const QString &eventType);

bool appendJobLog(const QString &workspace, const QJsonObject &state, const QString &eventType,
                  QString *error);

// Every line of the log that holds a JSON object, oldest first. Lines that do not parse (a
// line cut short by a full disk, a stray edit) are skipped and counted in `skippedLines`.
// A missing log is empty; only a log that cannot be opened is an error.
QJsonArray readJobLog(const QString &workspace, int *skippedLines, QString *error);

} // namespace server
} // namespace talv
