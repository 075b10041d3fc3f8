// A preloaded library for tests (LD_PRELOAD) that writes, one line each, the calls that decide
// whether a written file survives a power loss, in the order they are made, to the file named
// by TALV_SYNC_LOG: syncs (of a file or a folder), renames and links (with the file they leave
// at the new name) and writes to sockets (the start of an answer). Each line is
//   <pid> <call> <device>:<inode> <kind f|d|s|-> <path or first bytes, escaped>
// Nothing is recorded while TALV_SYNC_LOG is not set.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

// Holds -1 while nothing is to be recorded; the recording helpers test it before they look
// anything up.
static int logFd = -1;
static ssize_t (*realWrite)(int, const void *, size_t);
static ssize_t (*realWritev)(int, const struct iovec *, int);
static ssize_t (*realSend)(int, const void *, size_t, int);
static ssize_t (*realSendto)(int, const void *, size_t, int, const struct sockaddr *, socklen_t);
static ssize_t (*realSendmsg)(int, const struct msghdr *, int);
static int (*realFsync)(int);
static int (*realFdatasync)(int);
static int (*realRename)(const char *, const char *);
static int (*realRenameat)(int, const char *, int, const char *);
static int (*realRenameat2)(int, const char *, int, const char *, unsigned int);
static int (*realLink)(const char *, const char *);
static int (*realLinkat)(int, const char *, int, const char *, int);

// Stays zero until setUp has begun, which makes the repeated calls from the wrappers cheap.
static int ready;

// Runs when the library is loaded and again at the head of each wrapper, because another library's
// constructor may call a wrapped function before this constructor has had its turn, while the real
// pointers are still null.
__attribute__((constructor)) static void setUp(void)
{
    if (ready)
        return;
    // Set before the lookups so that a nested call to setUp returns instead of starting over.
    ready = 1;
    // RTLD_NEXT finds the definition that follows this library in the search order, the one the
    // program would have used without the preload. A default lookup could find the wrapper itself,
    // which would then call itself without end.
    realWrite = dlsym(RTLD_NEXT, "write");
    realWritev = dlsym(RTLD_NEXT, "writev");
    realSend = dlsym(RTLD_NEXT, "send");
    realSendto = dlsym(RTLD_NEXT, "sendto");
    realSendmsg = dlsym(RTLD_NEXT, "sendmsg");
    realFsync = dlsym(RTLD_NEXT, "fsync");
    realFdatasync = dlsym(RTLD_NEXT, "fdatasync");
    realRename = dlsym(RTLD_NEXT, "rename");
    realRenameat = dlsym(RTLD_NEXT, "renameat");
    realRenameat2 = dlsym(RTLD_NEXT, "renameat2");
    realLink = dlsym(RTLD_NEXT, "link");
    realLinkat = dlsym(RTLD_NEXT, "linkat");
    const char *path = getenv("TALV_SYNC_LOG");
    if (path && *path) {
        // O_APPEND puts each write at the current end, so several processes can share one log.
        // O_CLOEXEC keeps the descriptor out of programs started by exec.
        logFd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        // Kept away from the numbers a program expects to be its own (0, 1, 2).
        if (logFd >= 0 && logFd < 10) {
            // Takes the lowest free number from 100 up, so a log opened as 3 usually becomes 100.
            // If no number is free the result is -1, which turns recording off.
            const int moved = fcntl(logFd, F_DUPFD_CLOEXEC, 100);
            close(logFd);
            logFd = moved;
        }
    }
}

// Turns spaces, control bytes, bytes from 127 up and the backslash into \xNN, so the text stays
// one word on one line: "a b" becomes "a\x20b".
static void escapeInto(char *out, size_t size, const char *text, size_t length)
{
    size_t at = 0;
    // An escape takes four bytes and snprintf adds a null, so the loop stops while five bytes
    // still fit; longer text is cut.
    for (size_t i = 0; i < length && at + 5 < size; ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (c > ' ' && c < 127 && c != '\\')
            out[at++] = (char)c;
        else
            at += (size_t)snprintf(out + at, size - at, "\\x%02x", c);
    }
    out[at] = '\0';
}

static void record(const char *call, const struct stat *status, const char *text, size_t length)
{
    if (logFd < 0)
        return;
    // Restored at the end so that the log write leaves no trace in the errno the program sees.
    const int saved = errno;
    char escaped[PATH_MAX * 2];
    escapeInto(escaped, sizeof escaped, text, length);
    char kind = '-';
    unsigned long long device = 0, inode = 0;
    if (status) {
        // 'f' also covers whatever is neither folder nor socket, such as a pipe or a symbolic
        // link.
        kind = S_ISDIR(status->st_mode) ? 'd' : S_ISSOCK(status->st_mode) ? 's' : 'f';
        device = (unsigned long long)status->st_dev;
        inode = (unsigned long long)status->st_ino;
    }
    // The extra 128 bytes hold the pid, the call, two numbers of up to 20 digits each, the kind
    // and the separators.
    char line[PATH_MAX * 2 + 128];
    // Built whole and handed over in one write, so that lines of different processes are not
    // interleaved piece by piece.
    const int size = snprintf(
        line, sizeof line, "%ld %s %llu:%llu %c %s\n", (long)getpid(), call, device, inode, kind, escaped);
    // snprintf returns the length it wanted, which can exceed the buffer, so the count is capped
    // at the bytes really there, without the null.
    if (size > 0)
        realWrite(logFd, line, (size_t)size < sizeof line ? (size_t)size : sizeof line - 1);
    errno = saved;
}

// Takes the path from the descriptor's link in /proc, so a file opened by a relative name is still
// logged with its absolute path.
static void recordFd(const char *call, int fd)
{
    struct stat status;
    if (logFd < 0 || fstat(fd, &status) != 0)
        return;
    char self[64];
    char path[PATH_MAX];
    snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    // readlink adds no null, which is why the length travels with the path; when it fails, a
    // one-character "?" stands in.
    const ssize_t length = readlink(self, path, sizeof path - 1);
    record(call, &status, length > 0 ? path : "?", length > 0 ? (size_t)length : 1);
}

// The new name as an absolute path, and the file it now names.
static void recordPlaced(const char *call, int folder, const char *name)
{
    if (logFd < 0)
        return;
    char path[PATH_MAX * 2];
    // An absolute name makes the folder argument irrelevant, just as it does for renameat and
    // linkat.
    if (name[0] == '/') {
        snprintf(path, sizeof path, "%s", name);
    } else {
        char base[PATH_MAX] = ".";
        if (folder == AT_FDCWD) {
            if (!getcwd(base, sizeof base))
                return;
        } else {
            char self[64];
            snprintf(self, sizeof self, "/proc/self/fd/%d", folder);
            const ssize_t length = readlink(self, base, sizeof base - 1);
            if (length <= 0)
                return;
            // The read above left one byte free for this null, which readlink does not write.
            base[length] = '\0';
        }
        snprintf(path, sizeof path, "%s/%s", base, name);
    }
    struct stat status;
    // lstat describes the entry itself, so a symbolic link moved into place is logged with its own
    // inode, not its target's. The inode lets a reader pair this line with an earlier sync of the
    // same file.
    if (lstat(path, &status) != 0)
        return;
    record(call, &status, path, strlen(path));
}

// Logs at most the first 24 bytes, and only for sockets; ordinary file writes and empty writes
// leave no line.
static void recordSocketWrite(int fd, const void *data, size_t length)
{
    struct stat status;
    if (logFd < 0 || fd == logFd || fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode) || length == 0)
        return;
    record("send", &status, (const char *)data, length < 24 ? length : 24);
}

// Logged after success only, so a line means the sync had finished by then and a failed one leaves
// none.
int fsync(int fd)
{
    setUp();
    const int result = realFsync(fd);
    if (result == 0)
        recordFd("fsync", fd);
    return result;
}

// Logged under the name "fsync" too, so a reader of the log has one word to look for.
int fdatasync(int fd)
{
    setUp();
    const int result = realFdatasync(fd);
    if (result == 0)
        recordFd("fsync", fd);
    return result;
}

// Recorded afterwards because the new name refers to the moved file only once the rename is done.
int rename(const char *from, const char *to)
{
    setUp();
    const int result = realRename(from, to);
    if (result == 0)
        recordPlaced("rename", AT_FDCWD, to);
    return result;
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    setUp();
    const int result = realRenameat(fromFolder, from, toFolder, to);
    if (result == 0)
        recordPlaced("rename", toFolder, to);
    return result;
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    setUp();
    const int result = realRenameat2(fromFolder, from, toFolder, to, flags);
    if (result == 0)
        recordPlaced("rename", toFolder, to);
    return result;
}

int link(const char *from, const char *to)
{
    setUp();
    const int result = realLink(from, to);
    if (result == 0)
        recordPlaced("link", AT_FDCWD, to);
    return result;
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    setUp();
    const int result = realLinkat(fromFolder, from, toFolder, to, flags);
    if (result == 0)
        recordPlaced("link", toFolder, to);
    return result;
}

// Recorded before the bytes go out, so the line comes ahead of anything the receiver does in
// reply. A write that then fails has its line all the same.
ssize_t write(int fd, const void *data, size_t length)
{
    setUp();
    recordSocketWrite(fd, data, length);
    return realWrite(fd, data, length);
}

// Only the first part is looked at; if that one is empty, nothing is logged even when later parts
// hold data.
ssize_t writev(int fd, const struct iovec *parts, int count)
{
    setUp();
    if (count > 0)
        recordSocketWrite(fd, parts[0].iov_base, parts[0].iov_len);
    return realWritev(fd, parts, count);
}

ssize_t send(int fd, const void *data, size_t length, int flags)
{
    setUp();
    recordSocketWrite(fd, data, length);
    return realSend(fd, data, length, flags);
}

ssize_t sendto(int fd, const void *data, size_t length, int flags, const struct sockaddr *to, socklen_t size)
{
    setUp();
    recordSocketWrite(fd, data, length);
    return realSendto(fd, data, length, flags, to, size);
}

ssize_t sendmsg(int fd, const struct msghdr *message, int flags)
{
    setUp();
    if (message && message->msg_iovlen > 0)
        recordSocketWrite(fd, message->msg_iov[0].iov_base, message->msg_iov[0].iov_len);
    return realSendmsg(fd, message, flags);
}
