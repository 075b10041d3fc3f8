#pragma once

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talv {
namespace plugins {

// Why a file of a folder that others write into could not be used.
enum class RegularFileFault {
    None,
    Missing, // no such file (or a link that leads nowhere)
    NotRegular, // a folder, FIFO, device or socket: never opened for reading
    TooLarge, // larger than the reader takes
    Unreadable, // no permission, or an error while reading
    NotJson, // read, but not the JSON the reader takes
};

// What a file that is not a regular one is, for messages: "a folder", "a FIFO", ...
inline QString fileKindText(unsigned mode)
{
#ifdef Q_OS_UNIX
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
#else
    Q_UNUSED(mode);
#endif
    return QStringLiteral("another kind of file");
}

// Opens the path for reading when it names a regular file, and nothing else: a FIFO or a
// device named by a project, a merge location or a paste (/dev/zero, a pipe without writer)
// would be read for ever or block the open. The test is made on the opened descriptor, so a
// file swapped in between cannot slip through. On failure *reason, when given, says why
// ("not a regular file but a FIFO", the system's text), and *fault which case it was.
inline bool openRegularFile(
    const QString &path, QFile &file, QString *reason = nullptr, RegularFileFault *fault = nullptr)
{
    const auto failed = [&](RegularFileFault kind, const QString &text) {
        if (reason)
            *reason = text;
        if (fault)
            *fault = kind;
        return false;
    };
    if (fault)
        *fault = RegularFileFault::None;
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    const int fd = native.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = native.isEmpty() ? ENOENT : errno;
        return failed(
            error == ENOENT || error == ENOTDIR ? RegularFileFault::Missing : RegularFileFault::Unreadable,
            qt_error_string(error));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(RegularFileFault::Unreadable, qt_error_string(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return failed(RegularFileFault::NotRegular,
            QStringLiteral("not a regular file but %1").arg(fileKindText(status.st_mode)));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(RegularFileFault::Unreadable, file.errorString());
    }
    return true;
#else
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        return failed(RegularFileFault::NotRegular, QStringLiteral("not a regular file"));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QFileInfo::exists(path) ? RegularFileFault::Unreadable : RegularFileFault::Missing,
            file.errorString());
    return true;
#endif
}

// Reads a whole regular file of at most maxBytes into *bytes. A larger file is refused before
// anything is read, and a file that grew meanwhile after maxBytes: the size the file system
// states is checked, not trusted. On failure *reason, when given, says why, and *fault which
// case it was.
inline bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes,
    QString *reason = nullptr, RegularFileFault *fault = nullptr)
{
    QFile file;
    if (!openRegularFile(path, file, reason, fault))
        return false;
    const auto failed = [&](RegularFileFault kind, const QString &text) {
        if (reason)
            *reason = text;
        if (fault)
            *fault = kind;
        return false;
    };
    const auto tooLarge = [&] {
        return failed(RegularFileFault::TooLarge, QStringLiteral("larger than %1 bytes").arg(maxBytes));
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
    if (file.error() != QFileDevice::NoError)
        return failed(RegularFileFault::Unreadable, file.errorString());
    if (data.size() > maxBytes)
        return tooLarge();
    if (bytes)
        *bytes = std::move(data);
    return true;
}

// The JSON document of a regular file of at most maxBytes, read as readRegularFile() reads it;
// a text that does not parse is fault NotJson, its reason the parser's and the byte offset.
inline bool readJsonRegularFile(const QString &path, qint64 maxBytes, QJsonDocument *document,
    QString *reason = nullptr, RegularFileFault *fault = nullptr)
{
    QByteArray bytes;
    if (!readRegularFile(path, maxBytes, &bytes, reason, fault))
        return false;
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (reason)
            *reason = QStringLiteral("not valid JSON (%1 at byte %2)")
                          .arg(parseError.errorString(), QString::number(parseError.offset));
        if (fault)
            *fault = RegularFileFault::NotJson;
        return false;
    }
    if (document)
        *document = parsed;
    return true;
}

// Bounds for the files of shared folders: a settings, record or profile file that is larger
// is no such file; a job may carry its records; a log grows with the work.
constexpr qint64 kMaxSharedSettingsFileBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxSharedJobFileBytes = 64 * 1024 * 1024;
constexpr qint64 kMaxSharedLogFileBytes = qint64(1024) * 1024 * 1024;
// An ICC profile: device links and large tables stay well below this.
constexpr qint64 kMaxSharedProfileFileBytes = 64 * 1024 * 1024;

} // namespace plugins
} // namespace talv
