#pragma once

#include <QByteArrayList>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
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
// Several lines in one write, in this order, none of another writer's between them.
bool appendJobLogLines(const QString &workspace, const QList<QJsonObject> &lines, QString *error);

// Every line of the log that holds a JSON object, oldest first. Lines that do not parse (a
// line cut short by a full disk, a stray edit) are skipped and counted in `skippedLines`.
// A missing log is empty; only a log that cannot be opened is an error. What was read is kept
// while the log's identity stays (FileIdentity.h); a log that grew is read on where it ended.
QJsonArray readJobLog(const QString &workspace, int *skippedLines, QString *error);

// What readJobLog gives, with a generation that changes whenever the kept entries do, so that
// what is worked out from them can be kept too; 0 when nothing is kept.
struct JobLogSnapshot
{
    QJsonArray entries;
    int skipped = 0;
    quint64 generation = 0;
};
bool readJobLogSnapshot(const QString &workspace, JobLogSnapshot *snapshot, QString *error);

// The compact JSON texts of the snapshot's entries at these indexes, made once for kept ones.
QByteArrayList jobLogEntryTexts(const JobLogSnapshot &snapshot, const QList<qsizetype> &indexes);

} // namespace server
} // namespace talv
