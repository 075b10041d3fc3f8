#include "FileWriters.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talv::process {

namespace {

// The open flags of one descriptor, from /proc/<pid>/fdinfo/<fd>, or -1.
long openFlags(const char *fdinfo)
{
    FILE *file = std::fopen(fdinfo, "re");
    if (!file)
        return -1;
    char line[256];
    long flags = -1;
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, "flags:", 6) == 0) {
            flags = std::strtol(line + 6, nullptr, 8);
            break;
        }
    }
    std::fclose(file);
    return flags;
}

// Whether the process has the file (device and inode) open for writing: false also when its
// descriptors cannot be read.
bool writesTo(long pid, dev_t device, ino_t inode)
{
    char folder[64];
    std::snprintf(folder, sizeof folder, "/proc/%ld/fd", pid);
    DIR *descriptors = ::opendir(folder);
    if (!descriptors)
        return false;
    bool writing = false;
    while (const dirent *entry = ::readdir(descriptors)) {
        if (entry->d_name[0] == '.')
            continue;
        // Room for the folder and the longest name an entry may have.
        char link[sizeof folder + sizeof entry->d_name + 1];
        std::snprintf(link, sizeof link, "%s/%s", folder, entry->d_name);
        struct stat target = {};
        // stat() follows the descriptor to the file it has open, wherever it has been moved.
        if (::stat(link, &target) != 0 || target.st_dev != device || target.st_ino != inode)
            continue;
        char fdinfo[sizeof folder + sizeof entry->d_name + 8];
        std::snprintf(fdinfo, sizeof fdinfo, "/proc/%ld/fdinfo/%s", pid, entry->d_name);
        const long flags = openFlags(fdinfo);
        if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY) {
            writing = true;
            break;
        }
    }
    ::closedir(descriptors);
    return writing;
}

} // namespace

FileWriters fileWriters(const QString &path)
{
#if defined(Q_OS_LINUX)
    struct stat file = {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return FileWriters::Unknown;
    DIR *processes = ::opendir("/proc");
    if (!processes)
        return FileWriters::Unknown;
    bool lookedAtAny = false;
    FileWriters answer = FileWriters::None;
    while (const dirent *entry = ::readdir(processes)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        char folder[64];
        std::snprintf(folder, sizeof folder, "/proc/%ld/fd", pid);
        if (::access(folder, R_OK | X_OK) != 0)
            continue;
        lookedAtAny = true;
        if (writesTo(pid, file.st_dev, file.st_ino)) {
            answer = FileWriters::Writing;
            break;
        }
    }
    ::closedir(processes);
    return lookedAtAny ? answer : FileWriters::Unknown;
#else
    Q_UNUSED(path)
    return FileWriters::Unknown;
#endif
}

} // namespace talv::process
