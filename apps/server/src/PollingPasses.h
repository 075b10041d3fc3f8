#pragma once

#include "ProcessingWorkers.h"
#include "QueueTransitions.h"

#include <QJsonObject>
#include <QString>

// One polling pass of each worker timer, and the functions that record a finished worker pass
// in the state file and the job log (the REST routes that run a pass on request use them too).
// A pass that finds no work writes nothing, so an idle server leaves the workspace untouched.

namespace talv {
namespace server {

// What a timer remembers between its ticks, so that a repeated situation is recorded once.
struct PollMemory
{
    QString waitingSignature;  // the waiting jobs last recorded by the hot-folder pass
    QString failureSignature;  // the failures last recorded by the pass
    ClaimMemory claims;        // the hot-folder pass: the job files as it last saw them
};

enum class PollStatus {
    Idle,           // nothing to do, or nothing new to record
    Recorded,       // the pass did its work and recorded it
    Failed,         // the pass or its record failed; `error` says why
};

struct PollReport
{
    PollStatus status = PollStatus::Idle;
    QString error;
    int movedJobs = 0; // jobs the pass handed on to another folder
};

PollReport runHotFolderPoll(const QString &workspace, int minAgeMs, PollMemory *memory);
PollReport runProcessingPoll(const QString &workspace, PollMemory *memory);
PollReport runRenderPoll(const QString &workspace, const QString &batchExecutable, PollMemory *memory);
PollReport runDispatchPoll(const QString &workspace, PollMemory *memory);

// Record one worker pass: the state with its worker keys, the event line, and a "server.error"
// line when the pass had failures. They return the state, or an empty object with the
// writer's message in `error`.
QJsonObject processingOperationState(const QString &workspace, const WorkerResult &pass, QString *error);
QJsonObject renderOperationState(const QString &workspace, const WorkerResult &pass, QString *error);
QJsonObject dispatchOperationState(const QString &workspace, const WorkerResult &pass, QString *error);

// The state keys and event of one worker pass, as the recordings and one-shot runs write them.
QJsonObject processingPassKeys(const WorkerResult &pass);
QJsonObject renderPassKeys(const WorkerResult &pass);
QJsonObject dispatchPassKeys(const WorkerResult &pass);

} // namespace server
} // namespace talv
