#include "WorkspaceLock.h"

#include "process/ServerLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talv {
namespace server {

namespace {

// A taker creates the lock file, locks it natively and only then writes its name into it. One
// killed before it wrote leaves a file that names no holder, and that no process has locked any
// more: Qt would call it live for ever. For the moment between creating and locking, a live taker
// looks the same, so a file younger than this is looked at again once it is older.
constexpr qint64 kTakingMs = 1000;
constexpr int kLooks = 5;

bool namesHolder(const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString program;
    return QLockFile(path).getLockInfo(&pid, &host, &program);
}

// Removes the lock file `path` when it names no holder and no process has it locked.
void removeLeftover(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int look = 0; look < kLooks; ++look) {
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat opened = {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0) {
            ::close(fd);
            return;
        }
        const qint64 ageMs = QDateTime::currentMSecsSinceEpoch()
                             - (qint64(opened.st_mtim.tv_sec) * 1000 + opened.st_mtim.tv_nsec / 1000000);
        if (ageMs >= 0 && ageMs < kTakingMs) {
            ::close(fd);
            QThread::msleep(static_cast<unsigned long>(kTakingMs - ageMs));
            continue;
        }
        struct stat current = {};
        // Only the file locked here: another server may have put a lock of its own in its place.
        if (!namesHolder(path) && ::stat(name.constData(), &current) == 0 && current.st_dev == opened.st_dev
            && current.st_ino == opened.st_ino)
            ::unlink(name.constData());
        ::close(fd);
        return;
    }
}

} // namespace

QString workspaceLockPath(const QString &workspace)
{
    return talv::process::serverLockPath(workspace);
}

namespace {

QString holderText(const talv::process::ServerLockInfo &info)
{
    const QString age = info.ageMs < 0 ? QStringLiteral("of unknown age") : talv::process::lockAgeText(info.ageMs) + QStringLiteral(" old");
    if (!info.named)
        return QStringLiteral("lock file '%1', %2").arg(info.path, age);
    return QStringLiteral("pid %1 on host '%2', %3; lock file '%4', %5")
        .arg(QString::number(info.pid), info.host, info.program, info.path, age);
}

// Removes the lock file when nobody holds it, and only the file looked at.
bool removeUnheldLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    struct stat opened = {};
    struct stat current = {};
    const bool removed = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0
                         && ::stat(name.constData(), &current) == 0 && current.st_dev == opened.st_dev
                         && current.st_ino == opened.st_ino && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

bool WorkspaceLock::acquire(const QString &workspace, QString *error, TakeOver takeOver)
{
    const QString path = workspaceLockPath(workspace);
    auto lock = std::make_unique<QLockFile>(path);
    // A running server holds its lock for days: only a holder that is gone makes it stale.
    lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError)
            break;
        if (attempt == 0) {
            // Qt takes over the lock of a holder that is gone, but not what one killed while it
            // took the lock, or while it removed a stale one ("<lock>.rmlock"), left behind.
            removeLeftover(path + QStringLiteral(".rmlock"));
            removeLeftover(path);
            continue;
        }
        const talv::process::ServerLockInfo info = talv::process::serverLockInfo(workspace);
        if (attempt == 1 && takeOver == TakeOver::LockOfAnotherHost && info.named && !info.onThisHost
            && !info.holderRunsHere() && removeUnheldLock(path))
            continue;
        if (info.holderRunsHere() || info.onThisHost || !info.named) {
            *error = QStringLiteral("workspace '%1' is in use by another label server (%2); stop it first.")
                         .arg(workspace, holderText(info));
            if (takeOver == TakeOver::LockOfAnotherHost)
                *error += QStringLiteral(" --take-over-lock takes over only the lock of a server on another host "
                                         "that no running process holds.");
        } else {
            *error = QStringLiteral("workspace '%1' is in use by another label server (%2). If no label server "
                                    "runs with this workspace on host '%3' any more (a workspace copied or restored "
                                    "from there), start with --take-over-lock to take the lock over.")
                         .arg(workspace, holderText(info), info.host);
        }
        return false;
    }
    *error = QStringLiteral("could not take the workspace lock '%1'.").arg(path);
    return false;
}

} // namespace server
} // namespace talv
