#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talv {
namespace plugins {

// Opens the path for reading when it names a regular file, and nothing else: a FIFO or a
// device named by a project, a merge location or a paste (/dev/zero, a pipe without writer)
// would be read for ever or block the open. The test is made on the opened descriptor, so a
// file swapped in between cannot slip through. On failure *reason, when given, says why.
inline bool openRegularFile(const QString &path, QFile &file, QString *reason = nullptr)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    const int fd = native.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = qt_error_string(native.isEmpty() ? ENOENT : errno);
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = QStringLiteral("not a regular file");
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
#else
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        if (reason)
            *reason = QStringLiteral("not a regular file");
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
#endif
}

// Reads a whole regular file of at most maxBytes into *bytes. A larger file is refused before
// anything is read, and a file that grew meanwhile after maxBytes: the size the file system
// states is checked, not trusted. On failure *reason, when given, says why.
inline bool readRegularFile(
    const QString &path, qint64 maxBytes, QByteArray *bytes, QString *reason = nullptr)
{
    QFile file;
    if (!openRegularFile(path, file, reason))
        return false;
    const auto tooLarge = [&] {
        if (reason)
            *reason = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        return false;
    };
    if (file.size() > maxBytes)
        return tooLarge();
    QByteArray data = file.read(file.size() + 1);
    while (data.size() <= maxBytes && !file.atEnd() && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(qMin<qint64>(1 << 20, maxBytes + 1 - data.size()));
        if (more.isEmpty())
            break;
        data += more;
    }
    if (file.error() != QFileDevice::NoError) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    if (data.size() > maxBytes)
        return tooLarge();
    if (bytes)
        *bytes = std::move(data);
    return true;
}

} // namespace plugins
} // namespace talv
