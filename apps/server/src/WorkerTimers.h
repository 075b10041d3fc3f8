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

// The up to four repeating timers of the long-running modes: hot-folder claim, processing,
// render and dispatch. Each runs on a thread of its own, so that a render or a dispatch never
// holds the REST API or the other workers; two passes over the same jobs never overlap (see
// PassLocks). The first passes run at once, one after the other in the order in which the
// timers were started, then one pass per interval. A pass that fails is reported and
// recorded, and the server goes on; only a workspace that has gone away ends the loop (with
// the result 1).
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
    struct Worker
    {
        int index = 0;
        int locks = 0;
        QThread *thread = nullptr;
        std::function<PollReport(PollMemory *)> pass;
        PollMemory memory;
        QString lastReported;
    };

    void start(std::function<PollReport(PollMemory *)> pass, int locks, int milliseconds);
    void runFirstPass(Worker *worker);
    void tick(Worker *worker);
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
