#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

#include <QtGlobal>

// What the listings keep from one request to the next is held against the identity of the
// file it was read from: its device, inode, size and the modification and change times in
// nanoseconds. A file whose identity is unchanged is not read again, except while its times
// are too recent to tell a later write apart: a file system stamps times from a coarse clock
// (or in whole seconds), so a same-size rewrite in place within one tick would keep every field.

namespace talv {
namespace server {

struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }

    qint64 modifiedMs() const;
};

// The identity of the file at `path` (links followed), or of an open file; false when it
// cannot be read.
bool fileIdentity(const QString &path, FileIdentity *identity);
bool fileIdentity(int descriptor, FileIdentity *identity);
// Of the entry `nativeName` of the open folder `folder` (links followed), when it is a
// regular file.
bool regularFileIdentity(int folder, const QByteArray &nativeName, FileIdentity *identity);
// True when the entry of the open folder may be read by this process.
bool readableEntry(int folder, const QByteArray &nativeName);

// The wall clock in nanoseconds since the epoch, as file times count.
qint64 wallClockNs();

// True when a file read at `readNs` (taken before the read) with this identity can be trusted
// to show any later change in its identity.
bool identitySettled(const FileIdentity &identity, qint64 readNs);

// One file of a folder that counts as a job there.
struct JobFileEntry
{
    QString name;
    QByteArray nativeName;
    FileIdentity identity;
};

// True for a file known to be readable with this identity (a change of its mode, owner or
// access list changes its identity).
using KnownReadable = std::function<bool(const QString &name, const FileIdentity &identity)>;

// The readable, non-hidden regular files (links followed) of a folder whose names count as
// jobs in that queue (`isJobFileName`), sorted by name in UTF-16 code units; a folder that
// cannot be opened has none.
QList<JobFileEntry> jobFilesInFolder(
    const QString &folder, bool printSpool, const KnownReadable &knownReadable = KnownReadable());

// What one count of a folder keeps for the next: a sorted key (of name and inode) of each plain
// file it counted, at most kMostKeys of them.
struct FolderCountMemory
{
    static constexpr size_t kMostKeys = 65536;
    std::vector<quint64> counted;
    qint64 checkedNs = 0; // when every entry was last looked at in full
};

// The number of entries `jobFilesInFolder` would list. A plain file counted before under the same
// name and inode is taken as it was, without looking at it again, for up to a second after a
// count that looked at every entry (a file made unreadable in place counts that long); so a
// folder of many kept jobs costs about one directory read. A folder of more files than the
// memory keeps, or a count without `memory`, looks at every entry.
int jobFileCountInFolder(const QString &folder, bool printSpool, FolderCountMemory *memory = nullptr);

// Keeping what was read between calls; on by default. Off, every listing reads every file and
// the whole log, and leaves what was kept as it was.
void setWorkspaceCaching(bool enabled);
bool workspaceCaching();

} // namespace server
} // namespace talv
