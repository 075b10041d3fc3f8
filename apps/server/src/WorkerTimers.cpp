/*
 * Runs each kind of polling pass on its own thread, driven by a repeating timer and by wakes from
 * other workers. The start methods differ only in the pass, the locks it needs, its stage and the
 * stages it feeds; start() builds the thread, and first passes, timer ticks and wakes all end in
 * tick(). Since tick() for one worker runs only on that worker's thread, its memory and last
 * reported error need no lock. A process-wide registry lets wakeWorkers() reach every registered
 * instance until stopAll() removes it.
 */
#include "WorkerTimers.h"

#include "PassLocks.h"
#include "ShutdownSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace talv {
namespace server {

namespace {

// The running timers that wakeWorkers() reaches. Its lock is held while a wake is posted and
// while timers stop, so that nothing is posted to a worker whose thread is ending.
struct Registry
{
    std::mutex mutex;
    QList<WorkerTimers *> timers;
};

Registry &registry()
{
    static Registry running;
    return running;
}

} // namespace

void wakeWorkers(int stages)
{
    Registry &running = registry();
    const std::lock_guard<std::mutex> lock(running.mutex);
    for (WorkerTimers *timers : std::as_const(running.timers))
        timers->wake(stages);
}

WorkerTimers::WorkerTimers(const QString &workspace, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
{
    Registry &running = registry();
    const std::lock_guard<std::mutex> lock(running.mutex);
    running.timers.append(this);
}

WorkerTimers::~WorkerTimers()
{
    stopAll();
    // Only after stopAll(): the lambdas running on the threads hold raw pointers to these workers.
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
          PassLocks::Claim, ClaimStage, ProcessingStage | DispatchStage, pollMs);
}

void WorkerTimers::startProcessingTimer(int processMs)
{
    const QString workspace = m_workspace;
    // The validation-only pass files print-spool jobs too.
    start([workspace](PollMemory *memory) { return runProcessingPoll(workspace, memory); },
          PassLocks::Processing | PassLocks::Dispatch, ProcessingStage, 0, processMs);
}

void WorkerTimers::startRenderTimer(const QString &batchExecutable, int renderMs)
{
    const QString workspace = m_workspace;
    start([workspace, batchExecutable](PollMemory *memory) {
        return runRenderPoll(workspace, batchExecutable, memory);
    },
          PassLocks::Processing, ProcessingStage, ClaimStage, renderMs);
}

void WorkerTimers::startDispatchTimer(int dispatchMs)
{
    const QString workspace = m_workspace;
    start([workspace](PollMemory *memory) { return runDispatchPoll(workspace, memory); }, PassLocks::Dispatch,
          DispatchStage, 0, dispatchMs);
}

void WorkerTimers::stopAll()
{
    {
        Registry &running = registry();
        const std::lock_guard<std::mutex> registryLock(running.mutex);
        running.timers.removeAll(this);
        const std::lock_guard<std::mutex> lock(m_firstMutex);
        // Set under the mutex of the first passes, so a worker between testing its condition and
        // going to sleep cannot miss the notification below.
        m_stopped = true;
    }
    m_firstChanged.notify_all();
    // The registry's lock is released by now: a pass that is finishing may still need it in
    // wakeWorkers(), and waiting for its thread while holding it would deadlock.
    for (Worker *worker : std::as_const(m_workers)) {
        worker->thread->quit();
        worker->thread->wait();
    }
}

void WorkerTimers::start(std::function<PollReport(PollMemory *)> pass, int locks, int stage, int nextStages,
                         int milliseconds)
{
    auto *worker = new Worker;
    worker->index = int(m_workers.size());
    worker->locks = locks;
    worker->stage = stage;
    worker->nextStages = nextStages;
    worker->pass = std::move(pass);
    worker->thread = new QThread(this);
    worker->context = new QObject;
    worker->context->moveToThread(worker->thread);
    connect(worker->thread, &QThread::finished, worker->context, &QObject::deleteLater);
    {
        // wake() walks this list from other threads under the same lock.
        const std::lock_guard<std::mutex> lock(registry().mutex);
        m_workers.append(worker);
    }
    const int interval = effectiveInterval(milliseconds);
    // The timer lives on the worker's thread and goes with it.
    connect(worker->thread, &QThread::started, worker->thread, [this, worker, interval] {
        runFirstPass(worker);
        auto *timer = new QTimer;
        connect(timer, &QTimer::timeout, timer, [this, worker] { tick(worker); });
        connect(worker->thread, &QThread::finished, timer, &QObject::deleteLater);
        timer->start(interval);
    }, Qt::DirectConnection);
    worker->thread->start();
}

void WorkerTimers::runFirstPass(Worker *worker)
{
    {
        std::unique_lock<std::mutex> lock(m_firstMutex);
        // The third worker has index 2 and waits until two first passes are done, or until the
        // timers stop.
        m_firstChanged.wait(lock, [this, worker] { return m_stopped || m_firstPassesDone >= worker->index; });
    }
    tick(worker);
    {
        const std::lock_guard<std::mutex> lock(m_firstMutex);
        // Counted even when tick() returned early, or the later workers would wait on.
        ++m_firstPassesDone;
    }
    m_firstChanged.notify_all();
}

void WorkerTimers::tick(Worker *worker)
{
    if (m_stopped || ShutdownSignals::isStopRequested())
        return;
    if (!QFileInfo(m_workspace).isDir()) {
        workspaceGone();
        return;
    }
    PollReport report;
    {
        const PassLocks locks(worker->locks);
        // Getting the locks can take as long as another worker's pass, so a stop may have come
        // meanwhile.
        if (m_stopped)
            return;
        report = worker->pass(&worker->memory);
    }
    if (report.movedJobs > 0 && worker->nextStages != 0)
        wakeWorkers(worker->nextStages);
    if (report.status != PollStatus::Failed) {
        // A pass that did not fail clears the text, so the same error is reported again if it
        // comes back later.
        worker->lastReported.clear();
        return;
    }
    // Told once per distinct failure; the job log has the details.
    if (report.error != worker->lastReported)
        qWarning() << "Error:" << report.error;
    worker->lastReported = report.error;
    // The workspace may have vanished during the pass; this notices it without waiting for another
    // tick.
    if (!QFileInfo(m_workspace).isDir())
        workspaceGone();
}

void WorkerTimers::wake(int stages)
{
    if (m_stopped)
        return;
    for (Worker *worker : std::as_const(m_workers)) {
        // Stages are bits: a wake for 6 reaches the workers of stages 2 and 4 but not 1. The
        // exchange comes second, so a worker that is not meant keeps its flag unchanged.
        if (!(worker->stage & stages) || worker->wakePending.exchange(true))
            continue;
        // Cleared before the pass: a wake during it asks for one more.
        QMetaObject::invokeMethod(
            worker->context,
            [this, worker] {
                worker->wakePending = false;
                tick(worker);
            },
            Qt::QueuedConnection);
    }
}

void WorkerTimers::workspaceGone()
{
    // Several workers may notice the loss at once; only the first reports it and ends the loop.
    if (m_stopped.exchange(true))
        return;
    qWarning() << "Error:" << QStringLiteral("workspace '%1' is gone.").arg(m_workspace);
    // The timers are stopped and waited for from the thread that owns them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            stopAll();
            QCoreApplication::exit(1);
        },
        Qt::QueuedConnection);
}

} // namespace server
} // namespace talv
