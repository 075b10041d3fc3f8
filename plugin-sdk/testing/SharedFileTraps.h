#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Files that a reader of a shared folder meets where others write: a FIFO, a link to a
// device, a folder, a file past the reader's limit and a valid file beside them, made under
// names the test chooses; and a watchdog that unblocks a reader stuck on a FIFO after a
// generous time, so that a test fails instead of hanging.

namespace talv::testing {

struct SharedFileTrap
{
    QString kind; // "FIFO", "device link", "folder", "too large", "valid"
    QString path;
    bool valid = false;
};

// The kinds, in the order the tests go through them.
QStringList sharedFileTrapKinds();

// Makes the file of one kind at `path` (its folder made first): a FIFO, a link to /dev/zero, a
// folder, a sparse file of `limit` + 1 bytes, or `valid` as a plain file. False when it could not.
bool makeSharedFileTrap(const QString &kind, const QString &path, qint64 limit, const QByteArray &valid);

// Makes `fileName` of every kind, each in a folder of its own below `root` (root/fifo/<fileName>,
// ...), or, with `oneFolder`, all in `root` as "<kind>-<fileName>" with the valid one as
// `fileName`.
QList<SharedFileTrap> makeSharedFileTraps(
    const QString &root, const QString &fileName, qint64 limit, const QByteArray &valid, bool oneFolder);

// The rows of a table test over every kind: a column "kind" and a column `reasonColumn` holding
// what the reader says of the file (empty for the valid one, which is read), for a reader that
// takes at most `limit` bytes.
void addSharedFileTrapRows(const char *reasonColumn, qint64 limit);

// The FIFOs of a list of traps.
QStringList trapFifos(const QList<SharedFileTrap> &traps);

// Watches a piece of a test for as long as it lives: past `limitMs`, each FIFO that is open
// for reading gets one byte and its end, which frees the reader, and released() is true.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QStringList &fifos, int limitMs = 20000);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    bool released() const { return mReleased; }

private:
    QStringList mFifos;
    std::atomic<bool> mReleased { false };
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mDone = false;
    std::thread mThread;
};

} // namespace talv::testing
