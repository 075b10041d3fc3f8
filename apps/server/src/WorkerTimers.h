#pragma once

#include "PollingPasses.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace talv {
namespace server {

// The up to four repeating timers of the long-running modes: hot-folder claim, processing,
// render and dispatch. Each runs its first pass as soon as the event loop starts, in the
// order in which the timers were started, then one pass per interval. A pass that fails is
// reported and recorded, and the server goes on; only a workspace that has gone away ends
// the loop (with the result 1).
class WorkerTimers : public QObject
{
    Q_OBJECT
public:
    explicit WorkerTimers(const QString &workspace, QObject *parent = nullptr);
    ~WorkerTimers() override;

    void startHotFolderTimer(int pollMs, int minAgeMs);
    void startProcessingTimer(int processMs);
    void startRenderTimer(const QString &batchExecutable, int renderMs);
    void startDispatchTimer(int dispatchMs);
    void stopAll();

    // Intervals below 50 ms are raised to 50 ms.
    static int effectiveInterval(int milliseconds);

private:
    struct Worker
    {
        QTimer *timer = nullptr;
        std::function<PollReport(PollMemory *)> pass;
        PollMemory memory;
        QString lastReported;
    };

    void start(std::function<PollReport(PollMemory *)> pass, int milliseconds);
    void tick(Worker *worker);

    QString m_workspace;
    QList<Worker *> m_workers;
    bool m_stopped = false;
};

} // namespace server
} // namespace talv
