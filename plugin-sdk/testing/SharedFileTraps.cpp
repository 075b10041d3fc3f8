#include "SharedFileTraps.h"

#include <QDir>
#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talv::testing {

QList<SharedFileTrap> makeSharedFileTraps(const QString &root, const QString &fileName, qint64 limit,
                                         const QByteArray &valid, bool oneFolder)
{
    QList<SharedFileTrap> traps;
    const auto pathOf = [&](const QString &kind) {
        if (oneFolder)
            return QDir(root).filePath(kind.isEmpty() ? fileName : kind + QLatin1Char('-') + fileName);
        const QString folder = QDir(root).filePath(kind.isEmpty() ? QStringLiteral("valid") : kind);
        QDir().mkpath(folder);
        return QDir(folder).filePath(fileName);
    };
    QDir().mkpath(root);

    SharedFileTrap fifo { QStringLiteral("FIFO"), pathOf(QStringLiteral("fifo")) };
    ::mkfifo(QFile::encodeName(fifo.path).constData(), 0644);
    traps.append(fifo);

    SharedFileTrap device { QStringLiteral("device link"), pathOf(QStringLiteral("device")) };
    QFile::link(QStringLiteral("/dev/zero"), device.path);
    traps.append(device);

    SharedFileTrap folder { QStringLiteral("folder"), pathOf(QStringLiteral("folder")) };
    QDir().mkpath(folder.path);
    traps.append(folder);

    SharedFileTrap large { QStringLiteral("too large"), pathOf(QStringLiteral("large")) };
    {
        QFile file(large.path);
        // Sparse: no disk space for a file past the limit.
        if (file.open(QIODevice::WriteOnly))
            file.resize(limit + 1);
    }
    traps.append(large);

    SharedFileTrap good { QStringLiteral("valid"), pathOf(QString()), true };
    {
        QFile file(good.path);
        if (file.open(QIODevice::WriteOnly))
            file.write(valid);
    }
    traps.append(good);
    return traps;
}

QStringList trapFifos(const QList<SharedFileTrap> &traps)
{
    QStringList fifos;
    for (const SharedFileTrap &trap : traps) {
        if (trap.kind == QLatin1String("FIFO"))
            fifos.append(trap.path);
    }
    return fifos;
}

FifoWatchdog::FifoWatchdog(const QStringList &fifos, int limitMs)
    : mFifos(fifos)
{
    mThread = std::thread([this, limitMs] {
        std::unique_lock<std::mutex> lock(mMutex);
        if (mWake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return mDone; }))
            return;
        // Too long: whoever reads a FIFO gets a byte and the end of it.
        while (!mDone) {
            for (const QString &fifo : mFifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    mReleased = true;
                    if (::write(fd, "x", 1) < 0) {
                        // The reader went meanwhile.
                    }
                    ::close(fd);
                }
            }
            mWake.wait_for(lock, std::chrono::milliseconds(100), [this] { return mDone; });
        }
    });
}

FifoWatchdog::~FifoWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDone = true;
    }
    mWake.notify_all();
    mThread.join();
}

} // namespace talv::testing
