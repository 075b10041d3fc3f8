#pragma once

#include "process/JobCancel.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace quorvel {

// The operator's actions on one queued job of a label-server workspace. A job's state is the
// folder that holds its file, so every action renames, copies or rewrites files inside the
// workspace, never across queue families ("automation.", "print-spool.", "legacy."), and appends
// one operator line to logs/jobs.jsonl. Nothing is retried or rolled back: an action stops at
// its first failure and what it did before stays. A target file is never replaced.

// The folder of a state for the queue's family: print-spool/<state>, <state> directly under the
// workspace for "legacy.", automation/<state> otherwise. The state is trimmed.
QString queueStateFolder(const QString &workspace, const QString &queue, const QString &state);

// A path in the folder for the file name that no file occupies: the name itself, else
// "<base>-<n><.suffix>" for n = 1..9999, else "<base>-copy<.suffix>" unchecked. Creates the
// folder with its parents.
QString uniqueQueueTargetPath(const QString &folder, const QString &fileName);

// Rewrites a job file with the stamps inserted and the keys removed, as indented JSON. The new
// content replaces the file only once it is completely written.
bool updateQueueJobJson(
    const QString &path, const QJsonObject &stamps, const QStringList &removeKeys, QString *error);

// Moves a job into the target state's folder of its family and logs the action. A print-spool
// sidecar ("*.job.json" in a "print-spool." queue) takes its payload along and is rewritten to
// point at it; both keep the "<payload>" / "<payload>.job.json" pairing of names.
bool moveQueueJob(const QString &workspace, const QString &queue, const QString &path,
    const QString &targetState, const QString &action, QString *error, const QString &reason = QString());

// Appends {"action", "eventType": "quillmark.operator.<action>", "reason" (when not empty),
// "sourcePath", "targetPath", "timestamp"} and the `jobIds` ("jobId", "automationJobId") as one
// line. A log that cannot be written is skipped silently.
void appendOperatorJobEvent(const QString &workspace, const QString &action, const QString &sourcePath,
    const QString &targetPath, const QString &reason = QString(), const QJsonObject &jobIds = QJsonObject());

// The eight queue actions, in the order of their buttons.
enum class QueueJobAction { Priority, Pause, Resume, Retry, Cancel, Reprint, Delete, Duplicate };

// The button text, which is also the title of every message of the action, translated.
QString queueJobActionTitle(QueueJobAction action);
// The refusal for a queue the action does not accept, translated; empty when it accepts it.
QString queueJobActionRefusal(QueueJobAction action, const QString &queue);
// The title of the reason prompt ("Pause Job", "Cancel Job", "Delete Job"), translated, or
// empty when the action asks nothing.
QString queueJobActionReasonPrompt(QueueJobAction action);

// Why the job may already have printed, or empty: a print-spool sidecar by its dispatch state
// (process/EarlierPrint.h); an automation job that is done, in processing or has a render
// started. Retrying such a job may print it a second time: the operator is asked.
QString queueJobEarlierPrint(const QString &queue, const QString &path);

// When the label server has started a render of the automation job (its hidden record
// ".<file name>.render" lies beside the job file): the start time the record names; empty when
// there is none. The render may reach the print spool whatever the operator does meanwhile.
QString queueJobRenderInProgress(const QString &queue, const QString &path);

// What Cancel takes: the job of the selected file with every copy of it that the print spool
// holds unsent, and what of it may already have printed and stays (process/JobCancel.h, the
// label server's rule).
talv::process::CancelPlan queueJobCancelPlan(const QString &workspace, const QString &queue, const QString &path);
// Why Cancel can take nothing of the selected job, translated; empty when it can.
QString queueJobCancelRefusal(const QString &workspace, const QString &queue, const QString &path);
// The question Cancel asks first, translated: for a job filed as done, and for one of which a
// part may already have printed (it says what moves and what stays). Empty when it asks nothing.
QString queueJobCancelQuestion(const QString &workspace, const QString &queue, const QString &path);

// Runs an action whose selection and queue checks have passed; `reason` as the operator typed
// it. False with the error text on failure. `targetPath` receives the file the action produced.
bool runQueueJobAction(QueueJobAction action, const QString &workspace, const QString &queue,
    const QString &path, const QString &reason, QString *error, QString *targetPath = nullptr);

} // namespace quorvel
