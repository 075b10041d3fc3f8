#include "FileIdentity.h"

#include "JobFiles.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talv {
namespace server {

namespace {

// Longer than any file system's time stamp granularity (FAT's two seconds) and the coarse
// clock's tick.
constexpr qint64 kSettleNs = 3'000'000'000;

std::atomic<bool> gCaching { true };

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileIdentity identityOf(const struct stat &status)
{
    FileIdentity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedNs = nanoseconds(status.st_mtim);
    identity.changedNs = nanoseconds(status.st_ctim);
    return identity;
}

// The test an entry of a job's name must pass to count as a job, in every listing and count: a
// regular file (links followed) that this process may read. `knownReadable` may vouch for the
// reading of the regular file it is shown, so that the access is not asked again.
bool isJobEntry(int folder, const char *name, struct stat *status,
    const std::function<bool(const struct stat &)> &knownReadable = {})
{
    return ::fstatat(folder, name, status, 0) == 0 && S_ISREG(status->st_mode)
        && ((knownReadable && knownReadable(*status)) || ::faccessat(folder, name, R_OK, 0) == 0);
}

} // namespace

qint64 FileIdentity::modifiedMs() const
{
    // As QFileInfo counts: whole seconds, then the milliseconds of the nanoseconds.
    const qint64 seconds
        = modifiedNs >= 0 ? modifiedNs / 1'000'000'000 : -((-modifiedNs + 999'999'999) / 1'000'000'000);
    const qint64 rest = modifiedNs - seconds * 1'000'000'000;
    return seconds * 1000 + rest / 1'000'000;
}

bool fileIdentity(const QString &path, FileIdentity *identity)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    *identity = identityOf(status);
    return true;
}

bool fileIdentity(int descriptor, FileIdentity *identity)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return false;
    *identity = identityOf(status);
    return true;
}

bool regularFileIdentity(int folder, const QByteArray &nativeName, FileIdentity *identity)
{
    struct stat status;
    if (::fstatat(folder, nativeName.constData(), &status, 0) != 0 || !S_ISREG(status.st_mode))
        return false;
    *identity = identityOf(status);
    return true;
}

bool readableEntry(int folder, const QByteArray &nativeName)
{
    return ::faccessat(folder, nativeName.constData(), R_OK, 0) == 0;
}

qint64 wallClockNs()
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

bool identitySettled(const FileIdentity &identity, qint64 readNs)
{
    // A time after the read (another machine's clock) never settles.
    return identity.modifiedNs < readNs - kSettleNs && identity.changedNs < readNs - kSettleNs;
}

QList<JobFileEntry> jobFilesInFolder(
    const QString &folder, bool printSpool, const KnownReadable &knownReadable)
{
    QList<JobFileEntry> files;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return files;
    const int fd = ::dirfd(dir);
    while (const struct dirent *entry = ::readdir(dir)) {
        if (!isJobFileName(entry->d_name, printSpool))
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        struct stat status;
        if (!isJobEntry(fd, entry->d_name, &status, [&](const struct stat &regular) {
                return knownReadable && knownReadable(name, identityOf(regular));
            }))
            continue;
        files.append(JobFileEntry { name, QByteArray(entry->d_name), identityOf(status) });
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end(),
        [](const JobFileEntry &a, const JobFileEntry &b) { return a.name < b.name; });
    return files;
}

namespace {

// A file's key in a count's memory: its name and inode, mixed.
quint64 countKey(const char *name, quint64 inode)
{
    quint64 hash = 14695981039346656037ull; // FNV-1a
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(name); *c; ++c)
        hash = (hash ^ *c) * 1099511628211ull;
    hash ^= inode + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

} // namespace

int jobFileCountInFolder(const QString &folder, bool printSpool, FolderCountMemory *memory)
{
    constexpr qint64 kTrustNs = 1'000'000'000;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (memory)
            *memory = FolderCountMemory();
        return 0;
    }
    const qint64 now = wallClockNs();
    const bool trusting = memory && now >= memory->checkedNs && now - memory->checkedNs < kTrustNs;
    std::vector<quint64> counted;
    const int fd = ::dirfd(dir);
    int count = 0;
    while (const struct dirent *entry = ::readdir(dir)) {
        if (!isJobFileName(entry->d_name, printSpool))
            continue;
        const quint64 key = countKey(entry->d_name, quint64(entry->d_ino));
        if (trusting && entry->d_type == DT_REG
            && std::binary_search(memory->counted.begin(), memory->counted.end(), key)) {
            counted.push_back(key);
            ++count;
            continue;
        }
        struct stat status;
        if (!isJobEntry(fd, entry->d_name, &status))
            continue;
        ++count;
        // A link is looked at every time: its entry's inode is not its file's.
        if (memory && entry->d_type == DT_REG && status.st_ino == entry->d_ino)
            counted.push_back(key);
    }
    ::closedir(dir);
    if (memory) {
        if (counted.size() > FolderCountMemory::kMostKeys) {
            *memory = FolderCountMemory();
        } else {
            std::sort(counted.begin(), counted.end());
            memory->counted.swap(counted);
            if (!trusting)
                memory->checkedNs = now;
        }
    }
    return count;
}

void setWorkspaceCaching(bool enabled)
{
    gCaching.store(enabled);
}

bool workspaceCaching()
{
    return gCaching.load();
}

} // namespace server
} // namespace talv
