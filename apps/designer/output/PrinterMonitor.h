#pragma once

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTimer;

namespace quorvel {

// Keeps the names of the installed printers current for every Print page: the list is read once
// when the monitor is made, then every 10 s on a pool thread; a change is signalled from that
// thread. One per process, created on first use on the GUI thread.
class PrinterMonitor : public QObject
{
    Q_OBJECT

public:
    using PrinterLister = std::function<QStringList()>;

    static PrinterMonitor *instance();
    ~PrinterMonitor() override;

    QStringList availablePrinters() const;

    // A monitor of its own, reading printers through lister (the print system when empty),
    // polling every interval ms. For tests; the pages use instance().
    PrinterMonitor(const PrinterLister &lister, int intervalMs);
    // Starts a poll now unless one is running; false when one was running.
    bool pollNow();
    // Blocks until the running poll, if any, has finished.
    void waitForPoll();

signals:
    void availablePrintersChanged(QList<QString> printers);

private slots:
    void onTimerTimeout();

private:
    void asyncPoll();

    static std::unique_ptr<PrinterMonitor> mInstance;
    PrinterLister mLister;
    QTimer *mTimer;
    QStringList mAvailablePrinters;
    mutable QMutex mMutex;
    QFuture<void> mFuture;
};

} // namespace quorvel
