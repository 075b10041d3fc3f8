#include "PrinterMonitor.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPrinterInfo>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

std::unique_ptr<PrinterMonitor> PrinterMonitor::mInstance;

namespace {

QStringList systemPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

} // namespace

PrinterMonitor *PrinterMonitor::instance()
{
    if (!mInstance) {
        mInstance.reset(new PrinterMonitor(PrinterLister(), 10000));
        // Released while the application is torn down, after waiting for a running poll, so
        // no poll outlives the objects it uses.
        qAddPostRoutine([] { mInstance.reset(); });
    }
    return mInstance.get();
}

PrinterMonitor::PrinterMonitor(const PrinterLister &lister, int intervalMs)
    : mLister(lister ? lister : PrinterLister(systemPrinters))
    , mTimer(new QTimer(this))
{
    mAvailablePrinters = mLister();
    connect(mTimer, &QTimer::timeout, this, &PrinterMonitor::onTimerTimeout);
    mTimer->start(intervalMs);
}

PrinterMonitor::~PrinterMonitor()
{
    mTimer->stop();
    // The poll uses this object; it must finish first.
    mFuture.waitForFinished();
}

QStringList PrinterMonitor::availablePrinters() const
{
    QMutexLocker locker(&mMutex);
    return mAvailablePrinters;
}

bool PrinterMonitor::pollNow()
{
    if (!mFuture.isFinished())
        return false;
    mFuture = QtConcurrent::run([this] { asyncPoll(); });
    return true;
}

void PrinterMonitor::waitForPoll()
{
    mFuture.waitForFinished();
}

void PrinterMonitor::onTimerTimeout()
{
    pollNow();
}

void PrinterMonitor::asyncPoll()
{
    const QStringList printers = mLister();
    // Only a poll writes the list and polls never overlap, so reading it unlocked is safe.
    if (printers == mAvailablePrinters)
        return;
    {
        QMutexLocker locker(&mMutex);
        mAvailablePrinters = printers;
    }
    emit availablePrintersChanged(printers);
}

} // namespace quorvel
