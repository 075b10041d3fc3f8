#pragma once

#include <QObject>

class QSocketNotifier;

namespace talv {
namespace server {

// Turns SIGTERM and SIGINT into a request to stop. The signal handler only sets a flag and
// wakes the event loop; long work (a render, a dispatch pass) polls the flag between steps,
// and the run stops its timers and writes its final state once the loop is free again.
class ShutdownSignals : public QObject
{
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

    static bool isStopRequested();
    // The signal that asked to stop (0 when none), and its name ("SIGTERM", "SIGINT").
    static int stopSignal();
    static QString stopSignalName();

signals:
    void stopRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace server
} // namespace talv
