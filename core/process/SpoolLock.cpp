#include "SpoolLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talv::process {

namespace {

QString lockPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("print-spool/.spool.lock"));
}

// Taken by every holder on its way in, and kept by an exclusive one while it waits and holds.
QString turnPath(const QString &workspace)
{
    return QDir(workspace).filePath(QStringLiteral("print-spool/.spool.turn"));
}

bool createFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Polls for a lock of `operation` until the deadline; false with errno set (EWOULDBLOCK when it
// stayed taken).
bool lockBefore(int fd, int operation, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (deadline.hasExpired()) {
            errno = EWOULDBLOCK;
            return false;
        }
        QThread::msleep(errno == EINTR ? 0 : 2);
    }
}

} // namespace

SpoolLock::SpoolLock(const QString &workspace, Mode mode, Access access)
    : m_path(lockPath(workspace))
    , m_turnPath(turnPath(workspace))
    , m_mode(mode)
    , m_access(access)
{ }

bool SpoolLock::createLockFile(const QString &workspace)
{
    return createFile(lockPath(workspace)) && createFile(turnPath(workspace));
}

SpoolLock::~SpoolLock()
{
    unlock();
}

bool SpoolLock::lock(int timeoutMs, QString *error)
{
    if (m_fd >= 0)
        return true;
    // No print spool, nothing to keep apart; the folder is not made here (a workspace that has
    // gone must stay gone).
    if (!QFileInfo(QFileInfo(m_path).absolutePath()).isDir())
        return true;
    const int fd = ::open(QFile::encodeName(m_path).constData(),
        O_RDWR | O_CLOEXEC | (m_mode == Mode::Create ? O_CREAT : 0), 0666);
    if (fd < 0 && m_mode == Mode::Open && errno == ENOENT)
        return true;
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("could not open the print-spool lock '%1': %2")
                         .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // A workspace of an older run may lack the turn file; the lock alone then keeps them apart.
    int turn = ::open(QFile::encodeName(m_turnPath).constData(),
        O_RDWR | O_CLOEXEC | (m_mode == Mode::Create ? O_CREAT : 0), 0666);
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const bool shared = m_access == Access::Shared;
    bool locked = turn < 0 || lockBefore(turn, LOCK_EX, deadline);
    locked = locked && lockBefore(fd, shared ? LOCK_SH : LOCK_EX, deadline);
    const int cause = errno;
    if (locked) {
        m_fd = fd;
        // A shared holder lets the next one through at once; an exclusive one keeps the turn.
        if (shared && turn >= 0) {
            ::close(turn);
            turn = -1;
        }
        m_turnFd = turn;
        return true;
    }
    if (turn >= 0)
        ::close(turn);
    ::close(fd);
    if (error) {
        *error = cause == EWOULDBLOCK
            ? QStringLiteral("the print spool is busy: another program holds '%1'.").arg(m_path)
            : QStringLiteral("could not lock the print spool '%1': %2")
                  .arg(m_path, QString::fromLocal8Bit(std::strerror(cause)));
    }
    return false;
}

void SpoolLock::unlock()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    if (m_turnFd >= 0) {
        ::close(m_turnFd);
        m_turnFd = -1;
    }
}

} // namespace talv::process
