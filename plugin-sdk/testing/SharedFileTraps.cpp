/*
 * Builds file system entries that a careful reader must refuse, one valid file to compare with,
 * and a background thread that frees a reader blocked on a FIFO. The kind strings tie the parts
 * together: the maker branches on them, the table rows carry them to the test, and the FIFO filter
 * selects by them. A test makes the traps first, hands the FIFO paths to the watchdog, and runs
 * its reader while the watchdog lives.
 */
#include "SharedFileTraps.h"

#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talv::testing {

QStringList sharedFileTrapKinds()
{
    return { QStringLiteral("FIFO"), QStringLiteral("device link"), QStringLiteral("folder"),
        QStringLiteral("too large"), QStringLiteral("valid") };
}

bool makeSharedFileTrap(const QString &kind, const QString &path, qint64 limit, const QByteArray &valid)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // mkfifo and link fail on a path that already exists, so these two kinds need a fresh path,
    // while a folder or plain file can be made again.
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (kind == QLatin1String("device link"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    // Every other kind ends here as a plain file, and an unknown kind gets the valid content.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Sparse: no disk space for a file past the limit.
    if (kind == QLatin1String("too large"))
        return file.write(valid.left(1)) >= 0 && file.resize(limit + 1);
    return file.write(valid) == valid.size();
}

QList<SharedFileTrap> makeSharedFileTraps(
    const QString &root, const QString &fileName, qint64 limit, const QByteArray &valid, bool oneFolder)
{
    // Runs parallel to sharedFileTrapKinds() by index, so a new kind there needs its entry here at
    // the same place.
    static const char *const folders[] = { "fifo", "device", "folder", "large", "valid" };
    QList<SharedFileTrap> traps;
    const QStringList kinds = sharedFileTrapKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        const QString part = QString::fromLatin1(folders[i]);
        const bool good = kinds.at(i) == QLatin1String("valid");
        // For "job.json" the "too large" kind becomes large/job.json, or large-job.json in one
        // folder, where the valid file keeps the plain name.
        const QString path = oneFolder
            ? QDir(root).filePath(good ? fileName : part + QLatin1Char('-') + fileName)
            : QDir(root).filePath(part + QLatin1Char('/') + fileName);
        makeSharedFileTrap(kinds.at(i), path, limit, valid);
        traps.append({ kinds.at(i), path, good });
    }
    return traps;
}

void addSharedFileTrapRows(const char *reasonColumn, qint64 limit)
{
    // The values in this column, unlike the row names, must equal the kind strings, since
    // makeSharedFileTrap() compares them.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>(reasonColumn);
    QTest::newRow("FIFO") << QStringLiteral("FIFO") << QStringLiteral("not a regular file but a FIFO");
    QTest::newRow("link to a device") << QStringLiteral("device link")
                                      << QStringLiteral("not a regular file but a device");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("not a regular file but a folder");
    QTest::newRow("past the limit") << QStringLiteral("too large")
                                    << QStringLiteral("larger than %1 bytes").arg(limit);
    QTest::newRow("valid") << QStringLiteral("valid") << QString();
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
    // Started in the body, when the mutex, the condition and the flags already exist.
    mThread = std::thread([this, limitMs] {
        std::unique_lock<std::mutex> lock(mMutex);
        if (mWake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return mDone; }))
            return;
        // Too long: whoever reads a FIFO gets a byte and the end of it.
        while (!mDone) {
            for (const QString &fifo : mFifos) {
                // With O_NONBLOCK, opening for writing fails at once when nobody has the FIFO open
                // for reading, so the thread cannot hang here itself and mReleased is set only
                // when a reader was there.
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    mReleased = true;
                    if (::write(fd, "x", 1) < 0) {
                        // The reader went meanwhile.
                    }
                    ::close(fd);
                }
            }
            // Repeats because a freed reader may go on to the next FIFO. The wait gives up the
            // lock, which lets the destructor set mDone.
            mWake.wait_for(lock, std::chrono::milliseconds(100), [this] { return mDone; });
        }
    });
}

FifoWatchdog::~FifoWatchdog()
{
    {
        // Set under the lock so that the thread cannot miss the wake-up between testing mDone and
        // going to sleep. The join then keeps the members alive until the thread has finished with
        // them.
        std::lock_guard<std::mutex> lock(mMutex);
        mDone = true;
    }
    mWake.notify_all();
    mThread.join();
}

} // namespace talv::testing
