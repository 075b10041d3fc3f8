/*
 * Looks at the workspace lock from outside, without keeping it. serverLockInfo collects two
 * separate signs, the holder named in the file and the native lock on it, and holderRunsHere
 * weighs them: a held lock counts by itself, a name only while its process exists on this machine.
 */
#include "ServerLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talv::process {

bool ServerLockInfo::holderRunsHere() const
{
    if (held)
        return true;
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means it does, under
    // another user. The pid must be positive because kill() takes 0 and negative numbers for
    // process groups.
    return named && onThisHost && pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

QString serverLockPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("server.lock"));
}

ServerLockInfo serverLockInfo(const QString &workspace)
{
    ServerLockInfo info;
    info.path = serverLockPath(workspace);
    const QFileInfo file(info.path);
    info.present = file.exists();
    if (!info.present)
        return info;
    const QDateTime written = file.lastModified();
    if (written.isValid())
        info.ageMs = qMax<qint64>(0, written.msecsTo(QDateTime::currentDateTime()));
    info.named = QLockFile(info.path).getLockInfo(&info.pid, &info.host, &info.program);
    info.onThisHost = info.named && info.host == QSysInfo::machineHostName();
    // Qt's lock holds the file locked natively for as long as its holder runs.
    const int fd = ::open(QFile::encodeName(info.path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            info.held = errno == EWOULDBLOCK;
        else
            ::flock(fd, LOCK_UN);
        ::close(fd);
    }
    return info;
}

QString lockAgeText(qint64 ageMs)
{
    const qint64 seconds = qMax<qint64>(0, ageMs) / 1000;
    // Each unit starts at two of its kind: 119 s gives "119 seconds", 120 s gives "2 minutes",
    // 7200 s gives "2 hours".
    if (seconds < 120)
        return QStringLiteral("%1 seconds").arg(seconds);
    if (seconds < 7200)
        return QStringLiteral("%1 minutes").arg(seconds / 60);
    if (seconds < 2 * 86400)
        return QStringLiteral("%1 hours").arg(seconds / 3600);
    return QStringLiteral("%1 days").arg(seconds / 86400);
}

} // namespace talv::process
