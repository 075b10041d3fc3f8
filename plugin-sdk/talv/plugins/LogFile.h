#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talv {
namespace plugins {

// Appends one line (a line feed is added; several lines may be given, joined by line feeds) to
// a log of lines that several programs append to: the job log, the audit trail. Under the log's lock, the look at its last byte and the write
// are one step: a line that another writer left unfinished (cut off by a full disk or a kill)
// gets its end first, so that it cannot swallow this one, and two writers never split each
// other's lines. Only a regular file (or none, which is made) is written. False with the reason
// when the line is not whole in the log; *opened then tells whether the log could be opened.
inline bool appendLogLine(
    const QString &path, const QByteArray &line, QString *reason = nullptr, bool *opened = nullptr)
{
    if (opened)
        *opened = false;
    const auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
#ifdef Q_OS_UNIX
    const int fd = ::open(
        QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(qt_error_string(errno));
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
    if (opened)
        *opened = true;
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        return fail(qt_error_string(error));
    }
    QByteArray bytes;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n')
        bytes += '\n';
    bytes += line;
    bytes += '\n';
    qsizetype written = 0;
    int error = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += n;
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    if (written != bytes.size())
        return fail(qt_error_string(error));
    return true;
#else
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (opened)
        *opened = true;
    const QByteArray bytes = line + '\n';
    if (file.write(bytes) != bytes.size())
        return fail(file.errorString());
    return true;
#endif
}

} // namespace plugins
} // namespace talv
