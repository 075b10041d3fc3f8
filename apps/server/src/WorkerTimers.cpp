#include "WorkerTimers.h"

#include "ShutdownSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTimer>

namespace talv {
namespace server {

WorkerTimers::WorkerTimers(const QString &workspace, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
{
}

WorkerTimers::~WorkerTimers()
{
    qDeleteAll(m_workers);
}

int WorkerTimers::effectiveInterval(int milliseconds)
{
    return milliseconds > 50 ? milliseconds : 50;
}

void WorkerTimers::startHotFolderTimer(int pollMs, int minAgeMs)
{
    const QString workspace = m_workspace;
    start([workspace, minAgeMs](PollMemory *memory) { return runHotFolderPoll(workspace, minAgeMs, memory); },
          pollMs);
}

void WorkerTimers::startProcessingTimer(int processMs)
{
    const QString workspace = m_workspace;
    start([workspace](PollMemory *memory) { return runProcessingPoll(workspace, memory); }, processMs);
}

void WorkerTimers::startRenderTimer(const QString &batchExecutable, int renderMs)
{
    const QString workspace = m_workspace;
    start([workspace, batchExecutable](PollMemory *memory) {
        return runRenderPoll(workspace, batchExecutable, memory);
    },
          renderMs);
}

void WorkerTimers::startDispatchTimer(int dispatchMs)
{
    const QString workspace = m_workspace;
    start([workspace](PollMemory *memory) { return runDispatchPoll(workspace, memory); }, dispatchMs);
}

void WorkerTimers::stopAll()
{
    m_stopped = true;
    for (Worker *worker : m_workers)
        worker->timer->stop();
}

void WorkerTimers::start(std::function<PollReport(PollMemory *)> pass, int milliseconds)
{
    auto *worker = new Worker;
    worker->timer = new QTimer(this);
    worker->pass = std::move(pass);
    m_workers.append(worker);
    connect(worker->timer, &QTimer::timeout, this, [this, worker] { tick(worker); });
    worker->timer->start(effectiveInterval(milliseconds));
    // The first pass runs as soon as the event loop runs, not one interval later.
    QTimer::singleShot(0, this, [this, worker] { tick(worker); });
}

void WorkerTimers::tick(Worker *worker)
{
    if (m_stopped || ShutdownSignals::isStopRequested())
        return;
    if (!QFileInfo(m_workspace).isDir()) {
        qWarning() << "Error:" << QStringLiteral("workspace '%1' is gone.").arg(m_workspace);
        stopAll();
        QCoreApplication::exit(1);
        return;
    }
    const PollReport report = worker->pass(&worker->memory);
    if (report.status != PollStatus::Failed) {
        worker->lastReported.clear();
        return;
    }
    // Told once per distinct failure; the job log has the details.
    if (report.error != worker->lastReported)
        qWarning() << "Error:" << report.error;
    worker->lastReported = report.error;
    if (!QFileInfo(m_workspace).isDir()) {
        qWarning() << "Error:" << QStringLiteral("workspace '%1' is gone.").arg(m_workspace);
        stopAll();
        QCoreApplication::exit(1);
    }
}

} // namespace server
} // namespace talv
