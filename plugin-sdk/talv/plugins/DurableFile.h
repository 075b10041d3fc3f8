#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>

#include <talv/plugins/RegularFile.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Files whose writing is answered ("queued", "done", a state change) must be there after a
// power loss once the answer is out: written whole under another name, synced, put in place
// by one rename or link, and their folder synced, all before the answer.
//
// The temporary siblings of a target are "<prefix><name>.<10 letters or digits>.tmp" (prefix
// "." for hidden ones) and are locked (flock) by their writer while it lives; one that no one
// holds is a leftover of a killed run and is removed by the next run.

namespace talv {
namespace plugins {

namespace durable_detail {

inline void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

#ifdef Q_OS_UNIX
inline QString errnoText(int error)
{
    return qt_error_string(error);
}

inline bool writeAll(int fd, const QByteArray &data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

inline int lockExclusive(int fd, bool wait)
{
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (locked != 0 && errno == EINTR);
    return locked;
}

inline bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
#endif

inline QString randomPart()
{
    return QString::number(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 36)
        .rightJustified(10, QLatin1Char('0'));
}

} // namespace durable_detail

// The folder part of a path, absolute.
inline QString durableFolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Syncs a folder, so that the names made, moved or removed in it survive a power loss.
inline bool syncFolder(const QString &folder, QString *reason = nullptr)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        durable_detail::setReason(reason, durable_detail::errnoText(errno));
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    // A file system that cannot sync folders (EINVAL) keeps its names as it keeps its data.
    if (!synced && error != EINVAL) {
        durable_detail::setReason(reason, durable_detail::errnoText(error));
        return false;
    }
    return true;
#else
    Q_UNUSED(folder);
    Q_UNUSED(reason);
    return true;
#endif
}

// Syncs the data of a file written by someone else (a printer engine, a copy), by its name.
inline bool syncFile(const QString &path, QString *reason = nullptr)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        durable_detail::setReason(reason, durable_detail::errnoText(errno));
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced) {
        durable_detail::setReason(reason, durable_detail::errnoText(error));
        return false;
    }
    return true;
#else
    Q_UNUSED(path);
    Q_UNUSED(reason);
    return true;
#endif
}

// Renames a file over `to`, then syncs the folders of both names: the move, once answered,
// neither comes undone nor leaves the file under both names after a power loss.
inline bool renameDurably(const QString &from, const QString &to, QString *reason = nullptr)
{
#ifdef Q_OS_UNIX
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        durable_detail::setReason(reason, durable_detail::errnoText(errno));
        return false;
    }
#else
    QFile::remove(to);
    if (!QFile::rename(from, to)) {
        durable_detail::setReason(reason, QStringLiteral("could not rename"));
        return false;
    }
#endif
    const QString toFolder = durableFolderOf(to);
    const QString fromFolder = durableFolderOf(from);
    return syncFolder(toFolder, reason) && (fromFolder == toFolder || syncFolder(fromFolder, reason));
}

// Syncs a whole file written under a temporary name, renames it over `path` and syncs the
// folder: what the file writers of other libraries (a PDF engine) leave, made durable.
inline bool commitFileDurably(const QString &temporary, const QString &path, QString *reason = nullptr)
{
    return syncFile(temporary, reason) && renameDurably(temporary, path, reason);
}

// Syncs what a writer may have left in memory of a file about to move; a file this process
// cannot open for reading, or one that is not a regular file, is moved as it is.
inline bool syncFileToMove(const QString &path, QString *reason = nullptr)
{
#ifdef Q_OS_UNIX
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat status;
        const bool synced = ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!synced) {
            durable_detail::setReason(reason, durable_detail::errnoText(error));
            return false;
        }
    }
#else
    Q_UNUSED(path);
    Q_UNUSED(reason);
#endif
    return true;
}

// Moves a file to a name that must be free (an existing file is never replaced: a name taken
// meanwhile fails), for good: the file is synced (what its writer may have left in memory),
// renamed, and both folders are synced; a move whose folders cannot be synced is undone.
inline bool moveFileDurably(const QString &from, const QString &to, QString *reason = nullptr)
{
    if (!syncFileToMove(from, reason))
        return false;
    QFile file(from);
    if (!file.rename(to)) {
        durable_detail::setReason(reason, file.errorString());
        return false;
    }
    const QString toFolder = durableFolderOf(to);
    const QString fromFolder = durableFolderOf(from);
    if (!syncFolder(toFolder, reason) || (fromFolder != toFolder && !syncFolder(fromFolder, reason))) {
        QFile::rename(to, from);
        return false;
    }
    return true;
}

// The pattern of the temporary siblings of a file name (any name when `fileName` is empty).
inline QRegularExpression temporarySiblingPattern(const QString &fileName, bool hidden)
{
    const QString name = fileName.isEmpty() ? QStringLiteral(".+") : QRegularExpression::escape(fileName);
    return QRegularExpression(
        QStringLiteral("^%1%2\\.[0-9a-z]{10}\\.tmp$").arg(hidden ? QStringLiteral("\\.") : QString(), name));
}

// A new temporary sibling of `path`, created here and now under a name no one else has and
// locked for as long as `*fd` is open; a file or link already there is never written through.
// False with the reason when none can be made.
inline bool createTemporarySibling(
    const QString &path, bool hidden, QString *temporary, int *fd, QString *reason = nullptr)
{
#ifdef Q_OS_UNIX
    const QFileInfo info(path);
    int error = EEXIST;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString candidate = info.absolutePath() + QLatin1Char('/')
            + (hidden ? QStringLiteral(".") : QString()) + info.fileName() + QLatin1Char('.')
            + durable_detail::randomPart() + QStringLiteral(".tmp");
        const QByteArray native = QFile::encodeName(candidate);
        const int created
            = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (created < 0) {
            error = errno;
            if (error == EEXIST)
                continue;
            break;
        }
        // A cleaner that took the file in the moment before the lock has removed it: the name
        // then no longer leads to this file, and another is made.
        struct stat own;
        struct stat named;
        if (durable_detail::lockExclusive(created, true) == 0 && ::fstat(created, &own) == 0
            && ::lstat(native.constData(), &named) == 0 && durable_detail::sameFile(own, named)) {
            *temporary = candidate;
            *fd = created;
            return true;
        }
        ::close(created);
    }
    durable_detail::setReason(reason, durable_detail::errnoText(error));
    return false;
#else
    Q_UNUSED(path);
    Q_UNUSED(hidden);
    Q_UNUSED(temporary);
    Q_UNUSED(fd);
    durable_detail::setReason(reason, QStringLiteral("not supported"));
    return false;
#endif
}

// Removes the temporary siblings that killed runs left in `folder`: files of the pattern
// (of `fileName`, or of any name when it is empty) that no living writer holds. Links and
// other kinds of file are left alone. Returns how many were removed.
inline int removeLeftoverTemporaries(const QString &folder, const QString &fileName, bool hidden)
{
    int removed = 0;
#ifdef Q_OS_UNIX
    const QRegularExpression pattern = temporarySiblingPattern(fileName, hidden);
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat own;
        struct stat named;
        // Removed while it is locked here: its writer, were it still making it, finds the name gone.
        if (::fstat(fd, &own) == 0 && S_ISREG(own.st_mode) && durable_detail::lockExclusive(fd, false) == 0
            && ::lstat(native.constData(), &named) == 0 && durable_detail::sameFile(own, named)
            && ::unlink(native.constData()) == 0)
            ++removed;
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
    Q_UNUSED(fileName);
    Q_UNUSED(hidden);
#endif
    return removed;
}

// How writeFileDurably puts the file in place.
enum class DurablePlacement {
    Replace, // over the file of that name, if any, keeping its permissions
    NewName, // only where the name is free; an existing file is never replaced
};

// Whether the write waits for the disk. Unsynced still puts the file in place whole (a reader
// sees the old content or the new, never a part), but a power loss may take it back; only for a
// file that is written again from what is kept elsewhere.
enum class DurableSync {
    Synced,
    Unsynced,
    // The bytes synced, the name not: for a caller that puts several files in place and syncs
    // their folder once, before anything depends on the names.
    DataOnly,
};

// Where writeFileDurably stopped.
enum class DurableStep {
    Create, // no file could be made in the folder
    Write, // the bytes could not be written or synced (a full disk)
    Place, // the file could not be put in place, or the folder not synced
};

namespace durable_detail {

#ifdef Q_OS_UNIX
// Gives the hidden sibling name `temporary` to a file of this writer, locked: the unnamed file
// `unnamed` when it is open, else a new empty file. A file already under that name is another
// writer's at work (locked: waited for) or a killed one's leftover (removed). The descriptor,
// locked, is in *fd on success; else *error holds why.
inline bool claimTemporary(const QByteArray &temporary, int unnamed, int *fd, int *error)
{
    const QByteArray self = QByteArray("/proc/self/fd/") + QByteArray::number(unnamed);
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (unnamed >= 0) {
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW)
                == 0) {
                *fd = unnamed;
                return true;
            }
        } else {
            const int created
                = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (created >= 0) {
                struct stat own;
                struct stat named;
                // Removed in the moment before the lock by someone who took it for a leftover:
                // the name then leads elsewhere, and it is claimed again.
                if (lockExclusive(created, true) == 0 && ::fstat(created, &own) == 0
                    && ::lstat(temporary.constData(), &named) == 0 && sameFile(own, named)) {
                    *fd = created;
                    return true;
                }
                ::close(created);
                continue;
            }
        }
        if (errno != EEXIST) {
            *error = errno;
            return false;
        }
        const int other = ::open(temporary.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (other < 0)
            continue;
        struct stat own;
        struct stat named;
        if (lockExclusive(other, false) == 0) {
            if (::fstat(other, &own) == 0 && S_ISREG(own.st_mode)
                && ::lstat(temporary.constData(), &named) == 0 && sameFile(own, named))
                ::unlink(temporary.constData());
        } else {
            ::usleep(10000);
        }
        ::close(other);
    }
    *error = EBUSY;
    return false;
}
#endif

} // namespace durable_detail

namespace durable_detail {

// The steps of writeFileDurably() and copyFileDurably(); `fill` writes the content to the
// descriptor it is given and returns false, errno set, when it cannot.
template<typename Fill>
bool writeDurably(const QString &path, Fill fill, QString *reason, DurablePlacement placement,
    bool *nameTaken, DurableStep *failedAt, DurableSync sync = DurableSync::Synced)
{
    if (nameTaken)
        *nameTaken = false;
    const auto stopAt = [failedAt](DurableStep step) {
        if (failedAt)
            *failedAt = step;
    };
#ifdef Q_OS_UNIX
    QFileInfo info(path);
    // A link is written through, as a saved file is: the file it names gets the new content
    // (and a link to nowhere fails where that file cannot be).
    if (placement == DurablePlacement::Replace && info.isSymLink())
        info = QFileInfo(info.exists() ? info.canonicalFilePath() : info.symLinkTarget());
    const QString folder = info.absolutePath();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray temporary = QFile::encodeName(
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".tmp"));

    struct stat existing;
    const bool replacing
        = placement == DurablePlacement::Replace && ::stat(target.constData(), &existing) == 0;
    stopAt(DurableStep::Create);
    if (replacing && S_ISDIR(existing.st_mode)) {
        setReason(reason, errnoText(EISDIR));
        return false;
    }
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0)
        lockExclusive(fd, true);
#endif
    const bool unnamed = fd >= 0;
    bool named = false; // the temporary name is ours
    int error = 0;
    const auto fail = [&](int cause) {
        if (named)
            ::unlink(temporary.constData());
        if (fd >= 0)
            ::close(fd);
        setReason(reason, errnoText(cause));
        return false;
    };
    if (!unnamed) {
        if (!claimTemporary(temporary, -1, &fd, &error))
            return fail(error);
        named = true;
    }
    if (replacing)
        ::fchmod(fd, existing.st_mode & 07777);
    stopAt(DurableStep::Write);
    if (!fill(fd) || (sync != DurableSync::Unsynced && ::fsync(fd) != 0))
        return fail(errno);
    stopAt(DurableStep::Place);

    if (placement == DurablePlacement::NewName) {
        // link(2) never replaces: a name taken meanwhile fails here.
        bool linked = unnamed
            ? ::linkat(AT_FDCWD, QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), AT_FDCWD,
                  target.constData(), AT_SYMLINK_FOLLOW)
                == 0
            : ::link(temporary.constData(), target.constData()) == 0;
#ifdef Q_OS_LINUX
        // A file system without hard links may still rename without replacing.
        if (!linked && !unnamed && (errno == EPERM || errno == EOPNOTSUPP)) {
            linked
                = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
                == 0;
            if (linked)
                named = false;
        }
#endif
        if (!linked) {
            error = errno;
            if (error == EEXIST && nameTaken)
                *nameTaken = true;
            return fail(error);
        }
        if (named)
            ::unlink(temporary.constData());
        named = false;
    } else {
        if (unnamed) {
            if (!claimTemporary(temporary, fd, &fd, &error))
                return fail(error);
            named = true;
        }
        if (std::rename(temporary.constData(), target.constData()) != 0)
            return fail(errno);
        named = false;
    }
    ::close(fd);
    if (sync == DurableSync::Synced && !syncFolder(folder, reason)) {
        // Not answered for: a new name goes again, so that a retry makes no second file.
        if (placement == DurablePlacement::NewName)
            ::unlink(target.constData());
        return false;
    }
    return true;
#else
    Q_UNUSED(fill);
    Q_UNUSED(sync);
    stopAt(DurableStep::Place);
    if (placement == DurablePlacement::NewName && QFileInfo::exists(path)) {
        if (nameTaken)
            *nameTaken = true;
        setReason(reason, QStringLiteral("the name is taken"));
        return false;
    }
    setReason(reason, QStringLiteral("not supported"));
    return false;
#endif
}

} // namespace durable_detail

// Writes `data` as the file `path`, for good: into a file without a name (or, where the file
// system has none, the hidden sibling ".<name>.tmp"), synced, then linked or renamed into place
// and the folder synced. A failure or a kill at any point leaves the earlier file as it was;
// a sibling that a killed writer left is removed by the next write of that name. With NewName
// a taken name fails with *nameTaken set, so that the caller can try another.
inline bool writeFileDurably(const QString &path, const QByteArray &data, QString *reason = nullptr,
    DurablePlacement placement = DurablePlacement::Replace, bool *nameTaken = nullptr,
    DurableStep *failedAt = nullptr, DurableSync sync = DurableSync::Synced)
{
#ifdef Q_OS_UNIX
    const auto fill = [&data](int fd) { return durable_detail::writeAll(fd, data); };
#else
    const auto fill = [](int) { return false; };
#endif
    return durable_detail::writeDurably(path, fill, reason, placement, nameTaken, failedAt, sync);
}

// Copies the regular file `source` as `path` in the same way as writeFileDurably() writes.
inline bool copyFileDurably(const QString &source, const QString &path, QString *reason = nullptr,
    DurablePlacement placement = DurablePlacement::Replace, bool *nameTaken = nullptr,
    DurableStep *failedAt = nullptr)
{
    // Only a regular file is copied: a FIFO or a device in its place would block or never end.
    QFile input;
    if (!openRegularFile(source, input, reason)) {
        if (failedAt)
            *failedAt = DurableStep::Create;
        return false;
    }
#ifdef Q_OS_UNIX
    const auto fill = [&input](int fd) {
        QByteArray chunk;
        while (!(chunk = input.read(1 << 20)).isEmpty()) {
            if (!durable_detail::writeAll(fd, chunk))
                return false;
        }
        if (input.error() != QFileDevice::NoError) {
            errno = EIO;
            return false;
        }
        return true;
    };
#else
    const auto fill = [](int) { return false; };
#endif
    return durable_detail::writeDurably(path, fill, reason, placement, nameTaken, failedAt);
}

} // namespace plugins
} // namespace talv
