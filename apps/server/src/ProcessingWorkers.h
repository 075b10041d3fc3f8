#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The workers that finish claimed jobs: the validation-only worker files every processing job
// under done or error after a readiness check; the render worker runs the batch renderer for
// every automation job in processing, which writes a PDF under "rendered" and spools a copy
// with its sidecar into "print-spool/incoming".

namespace talv {
namespace server {

struct WorkerResult
{
    QJsonObject result;    // the pass's arrays, e.g. "renderedJobs" and "failedJobs"
    QJsonArray errorJobs;  // jobs that could not be handled; also in the pass's "failedJobs"
    QString error;         // the pass could not run (or was cut short); `result` holds what it did
    int movedJobs = 0;     // job files that reached another folder in this pass
};

// talv-label-batch in the folder of the running program.
QString defaultBatchExecutablePath();

bool validateProcessingJob(const QJsonObject &job, QString *error);

// How many renders a pass runs at once, each in a child of its own.
int rendersAtOnce();

WorkerResult processProcessingJobs(const QString &workspace);
WorkerResult renderProcessingJobs(const QString &workspace, const QString &batchExecutable);

// Time limits of one batch run, in milliseconds.
constexpr int kRenderTimeoutMs = 300000;
constexpr int kRenderKillWaitMs = 30000;

} // namespace server
} // namespace talv
