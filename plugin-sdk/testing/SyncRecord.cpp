/*
 * Prepares the environment in which a child logs its file operations, reads that log back, and
 * judges from the order of events whether a file was placed durably. List order is log order, and
 * the checks rest on it: an index from findSyncEvent() can serve as the end point for
 * durablePlacementProblem(). Files are matched by device and inode, because a file is usually
 * synced under another name than its final one.
 */
#include "SyncRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace talv::testing {

QString syncRecorderLibrary()
{
    const QString path = QStringLiteral(TALV_SYNC_RECORDER);
    return QFileInfo::exists(path) ? path : QString();
}

QProcessEnvironment syncRecordingEnvironment(const QProcessEnvironment &base, const QString &logPath)
{
    QProcessEnvironment environment = base;
    const QString preload = environment.value(QStringLiteral("LD_PRELOAD"));
    // The recorder goes ahead of any library already preloaded, so its versions of the calls are
    // found first.
    environment.insert(QStringLiteral("LD_PRELOAD"),
        preload.isEmpty() ? syncRecorderLibrary() : syncRecorderLibrary() + QLatin1Char(':') + preload);
    environment.insert(QStringLiteral("TALV_SYNC_LOG"), logPath);
    // A sanitized program wants its runtime first; the recorder only passes calls on.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        asan.isEmpty() ? QStringLiteral("verify_asan_link_order=0")
                       : asan + QStringLiteral(":verify_asan_link_order=0"));
    return environment;
}

QList<SyncEvent> readSyncLog(const QString &logPath)
{
    QList<SyncEvent> events;
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Fields are separated by single spaces, and only the last may contain more: "12 rename
        // 5:77 f /tmp/a b" splits into six parts, and the text is rejoined as "/tmp/a b". The
        // empty piece after the final newline has too few parts and is dropped.
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 5)
            continue;
        SyncEvent event;
        event.pid = parts.at(0).toLongLong();
        event.call = parts.at(1);
        event.identity = parts.at(2);
        event.kind = parts.at(3).isEmpty() ? '-' : parts.at(3).at(0);
        event.text = QString::fromUtf8(parts.mid(4).join(' '));
        events.append(event);
    }
    return events;
}

void markSyncLog(const QString &text)
{
    const QString path = qEnvironmentVariable("TALV_SYNC_LOG");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    // Keeps the mark to one line and one field. readSyncLog() does not undo this, so a search for
    // the mark "200 OK" must look for "200\x20OK".
    QString escaped = text;
    escaped.replace(QLatin1Char(' '), QStringLiteral("\\x20"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\x0a"));
    file.write(QByteArray::number(qint64(::getpid())) + " mark 0:0 - " + escaped.toUtf8() + '\n');
}

QByteArray fileIdentity(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QByteArray();
    // Inode numbers are unique only within a device, hence both. The text is compared byte for
    // byte with the identities in the log.
    return QByteArray::number(qulonglong(status.st_dev)) + ':'
        + QByteArray::number(qulonglong(status.st_ino));
}

qsizetype findSyncEvent(
    const QList<SyncEvent> &events, const QByteArray &call, const QString &start, qsizetype from)
{
    // To find the next match, pass the last index plus one.
    for (qsizetype i = qMax<qsizetype>(0, from); i < events.size(); ++i) {
        if (events.at(i).call == call && events.at(i).text.startsWith(start))
            return i;
    }
    return -1;
}

QString durablePlacementProblem(const QList<SyncEvent> &events, const QString &path, qsizetype before)
{
    const qsizetype end = before < 0 ? events.size() : before;
    const QString wanted = QFileInfo(path).absoluteFilePath();
    // Looked up at the time of the check, so the folder must still exist then; an empty identity
    // would match no logged sync.
    const QByteArray folder = fileIdentity(QFileInfo(wanted).absolutePath());
    qsizetype placed = -1;
    for (qsizetype i = 0; i < end; ++i) {
        const SyncEvent &event = events.at(i);
        // No break here: the last placement before the end counts, so syncs belonging to an
        // earlier version of the file prove nothing.
        if ((event.call == "rename" || event.call == "link") && QDir::cleanPath(event.text) == wanted)
            placed = i;
    }
    if (placed < 0)
        return QStringLiteral("%1 was not put in place by a rename or link").arg(wanted);
    // Taken from the placement event, which ties the sync of a temporary name to the final path.
    // With fsync of file 5:77 at 0, its rename at 1, the folder's fsync at 2 and the answer at 3,
    // a call with before = 3 finds nothing missing.
    const QByteArray identity = events.at(placed).identity;
    bool fileSynced = false;
    for (qsizetype i = 0; i < placed && !fileSynced; ++i)
        fileSynced
            = events.at(i).call == "fsync" && events.at(i).kind == 'f' && events.at(i).identity == identity;
    if (!fileSynced)
        return QStringLiteral("%1 was not synced before it was put in place").arg(wanted);
    // Only a folder sync after the placement makes the new name itself durable; an earlier one
    // does not cover it.
    for (qsizetype i = placed + 1; i < end; ++i) {
        if (events.at(i).call == "fsync" && events.at(i).kind == 'd' && events.at(i).identity == folder)
            return QString();
    }
    return QStringLiteral("the folder of %1 was not synced after the file was put in place").arg(wanted);
}

QString syncLogText(const QList<SyncEvent> &events)
{
    QString text;
    // One arg() call with all five values replaces in a single pass, so a "%1" inside a path stays
    // as it is.
    for (const SyncEvent &event : events)
        text += QStringLiteral("%1 %2 %3 %4 %5\n")
                    .arg(QString::number(event.pid), QString::fromLatin1(event.call),
                        QString::fromLatin1(event.identity), QString(QLatin1Char(event.kind)), event.text);
    return text;
}

} // namespace talv::testing
