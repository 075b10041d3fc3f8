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

} // namespace

SpoolLock::SpoolLock(const QString &workspace, Mode mode)
    : m_path(lockPath(workspace))
    , m_mode(mode)
{ }

bool SpoolLock::createLockFile(const QString &workspace)
{
    const int fd = ::open(QFile::encodeName(lockPath(workspace)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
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
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (deadline.hasExpired()) {
            ::close(fd);
            if (error)
                *error = QStringLiteral("the print spool is busy: another program holds '%1'.").arg(m_path);
            return false;
        }
        QThread::msleep(10);
    }
    if (error)
        *error = QStringLiteral("could not lock the print spool '%1': %2")
                     .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return false;
}

void SpoolLock::unlock()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace talv::process
