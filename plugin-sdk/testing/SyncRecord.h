#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

// The tests' side of the sync recorder (SyncRecorder.c): the environment that makes a child
// record its syncs, renames, links and answers, the record read back, and the check that a file
// was put in place for good before an answer.

namespace talv::testing {

struct SyncEvent
{
    qint64 pid = 0;
    QByteArray call; // "fsync", "rename", "link", "send", or a test's own "mark"
    QByteArray identity; // "<device>:<inode>" of the file synced or placed
    char kind = '-'; // 'f' file, 'd' folder, 's' socket
    QString text; // the path, or the first bytes sent (escaped), or the mark
};

// The preloaded library, or an empty text where it was not built.
QString syncRecorderLibrary();

// `base` with what makes a child (and its children) record into `logPath`.
QProcessEnvironment syncRecordingEnvironment(const QProcessEnvironment &base, const QString &logPath);

QList<SyncEvent> readSyncLog(const QString &logPath);

// Appends a "mark" line (what a test program answers, in its own words) to the log that the
// process records into (TALV_SYNC_LOG), in order with what the library records.
void markSyncLog(const QString &text);

// "<device>:<inode>" of a path now (links not followed), or empty.
QByteArray fileIdentity(const QString &path);

// The index of the first event at or after `from` of that call whose text starts with `start`,
// or -1.
qsizetype findSyncEvent(
    const QList<SyncEvent> &events, const QByteArray &call, const QString &start, qsizetype from = 0);

// Empty when, before the event at `before` (all events when -1), the file now at `path` was
// synced, then placed at `path` by a rename or a link, and then the folder of `path` synced;
// else what is missing, for the test's message.
QString durablePlacementProblem(const QList<SyncEvent> &events, const QString &path, qsizetype before = -1);

// The events as text, for a failure message.
QString syncLogText(const QList<SyncEvent> &events);

} // namespace talv::testing
