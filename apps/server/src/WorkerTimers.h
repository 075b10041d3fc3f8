#pragma once

#include "PollingPasses.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class QThread;

namespace talv {
namespace server {

// The workers a job is handed on to: the hot-folder claim, the passes over the jobs in
// processing (validation-only or render) and the print-spool dispatch.
enum WorkerStage { ClaimStage = 1, ProcessingStage = 2, DispatchStage = 4 };

// Asks the running workers of these stages for a pass at once, on their own threads, instead of
// at their next tick: what a pass or a REST route has just handed on goes on without waiting. A
// wake that comes while its worker is in a pass gives one more pass after it; none is lost and
// none piles up. Without running workers it does nothing.
void wakeWorkers(int stages);

// The up to four repeating timers of the long-running modes: hot-folder claim, processing,
// render and dispatch. Each runs on a thread of its own, so that a render or a dispatch never
// holds the REST API or the other workers; two passes over the same jobs never overlap (see
// PassLocks). The first passes run at once, one after the other in the order in which the
// timers were started, then one pass per interval; a pass that moved jobs on wakes the workers
// of the next stage (wakeWorkers), so that the intervals are only the fallback. A pass that
// fails is reported and recorded, and the server goes on; only a workspace that has gone away
// ends the loop (with the result 1).
class WorkerTimers : public QObject
{
    Q_OBJECT
public:
    explicit WorkerTimers(const QString &workspace, QObject *parent = nullptr);
    // Stops every timer and waits for the passes under way.
    ~WorkerTimers() override;

    void startHotFolderTimer(int pollMs, int minAgeMs);
    void startProcessingTimer(int processMs);
    void startRenderTimer(const QString &batchExecutable, int renderMs);
    void startDispatchTimer(int dispatchMs);
    // Stops every timer and returns once no pass runs any more. From the thread that started
    // the timers.
    void stopAll();

    // Intervals below 50 ms are raised to 50 ms.
    static int effectiveInterval(int milliseconds);

private:
    friend void wakeWorkers(int stages);

    struct Worker
    {
        int index = 0;
        int locks = 0;
        int stage = 0;
        int nextStages = 0; // woken after a pass of this worker that moved jobs
        QThread *thread = nullptr;
        QObject *context = nullptr; // lives on `thread`: the woken passes run there
        std::atomic<bool> wakePending{false};
        std::function<PollReport(PollMemory *)> pass;
        PollMemory memory;
        QString lastReported;
    };

    void start(std::function<PollReport(PollMemory *)> pass, int locks, int stage, int nextStages,
               int milliseconds);
    void runFirstPass(Worker *worker);
    void tick(Worker *worker);
    // With the registry's lock held.
    void wake(int stages);
    void workspaceGone();

    QString m_workspace;
    QList<Worker *> m_workers;
    std::atomic<bool> m_stopped{false};
    // The first passes run in start order: each waits for those of the timers before it.
    std::mutex m_firstMutex;
    std::condition_variable m_firstChanged;
    int m_firstPassesDone = 0;
};

} // namespace server
} // namespace talv
