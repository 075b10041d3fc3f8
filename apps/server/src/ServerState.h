#pragma once

#include <QDir>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The server state object (TALV_LABEL_SERVER_STATE): a snapshot of the server and its queue
// counts, written to "server-state.json" by every writing operation and returned by the REST
// API. Nothing reads the file back.

namespace talv {
namespace server {

QStringList serverEndpoints();
// TALV_AUTOMATION_JOB_SCHEMA: the job keys with their types, defaults and ranges, the label
// bound and the error codes, as the one job verdict applies them on every road.
QJsonObject automationJobSchema();
// The error code of a refusal that concerns the job key `field` ("serial.step" has the code of
// "serial"); "automation_job_error" for none.
QString automationJobErrorCode(const QString &field);

// Counts of one tree ("automation" or "print-spool"): eight keys, one per state word.
QJsonObject queueState(const QDir &workspace, const QString &tree);
// Files that count as jobs in one folder of the workspace (0 when it does not exist).
int queueFileCount(const QDir &workspace, const QString &relativeFolder);

QJsonObject serverState(const QString &workspace, const QString &mode);
QString stateFilePath(const QString &workspace);
// Synced: on disk for good before it returns, as an answer that reports the state needs.
// Unsynced: replaced whole all the same, for a record whose state no answer reports (a
// submission answers with its job, whose file is synced; a timer's pass answers no one): every
// start writes the state anew. Not waited for while another write is under way: that write
// writes it next (or a later one in its place), and true is returned.
// Deferred: as Unsynced, but only given its place among the writes (a state given later
// replaces it); the next write writes it, or writeDeferredState().
enum class StateSync { Synced, Unsynced, Deferred };
bool writeStateFile(const QString &workspace, const QJsonObject &state, QString *error,
                    StateSync sync = StateSync::Synced);
// Writes a state that waits to be written, unless a write under way takes it. False with the
// message when this write failed.
bool writeDeferredState(const QString &workspace, QString *error);
// Whether the last write of the state file in this process failed.
bool lastStateWriteFailed(const QString &workspace);

// The indented JSON text of a state, as the state file holds it and standard output shows it.
QByteArray stateDocumentText(const QJsonObject &state);

} // namespace server
} // namespace talv
