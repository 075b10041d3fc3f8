/*
 * Replaces a set of files together: new content is first written to hidden temporaries beside the
 * targets, and commit() then renames them into place one by one, going back to the old files when
 * a step fails. The staging methods share one list of target and temporary pairs, which stage()
 * fills once a temporary is complete. Targets stay untouched until commit(), so replacedTargets()
 * must be asked before it. Temporaries still listed when the object goes are deleted.
 */
#include "StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::model {

namespace {

// The constant false lets a caller report and leave in one statement; error may be null.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Reads errno, so it has to run before any other call that could change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// An open temporary beside the target, kept on disk when the object goes.
bool openTemporary(QTemporaryFile &file, const QString &target, QString *error)
{
    const QFileInfo info(target);
    // In the target's own folder, because rename cannot cross file systems. A target "out/a.png"
    // gets a name like "out/.a.png.k3Fq9Z".
    file.setFileTemplate(info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX")));
    // The file must outlive the QTemporaryFile, so each failure path has to remove it by hand
    // until it is staged.
    file.setAutoRemove(false);
    if (!file.open())
        return fail(error, QStringLiteral("%1: %2").arg(target, file.errorString()));
    return true;
}

// Flushed and closed; on any failure the temporary is removed.
bool finish(QTemporaryFile &file, const QString &target, QString *error)
{
    const bool flushed = file.flush() && file.error() == QFileDevice::NoError;
    // Taken before close(), which resets the error string.
    const QString reason = file.errorString();
    file.close();
    if (!flushed) {
        QFile::remove(file.fileName());
        return fail(error, QStringLiteral("%1: %2").arg(target, reason));
    }
    return true;
}

// A temporary is private to its owner; the placed file gets the target's permissions, or those
// of a newly created file.
void givePermissions(const QString &temporary, const QFileInfo &target)
{
    // A symbolic link is itself replaced by the rename, so it counts as a new file here.
    if (target.exists() && !target.isSymLink()) {
        QFile::setPermissions(temporary, target.permissions());
        return;
    }
    // The mask can only be read by setting it, hence the second call that puts it back. With a
    // mask of 022 the file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(temporary).constData(), 0666 & ~mask);
}

// A hard link to the old file under a fresh hidden name beside it, or a copy where the file
// system has no links; empty, with the reason, when neither can be made.
QString keepOld(const QString &target, QString *reason)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The number is padded to eight hex digits: 0x1a2b for "a.png" gives
        // ".a.png.old-00001a2b".
        const QString name
            = info.dir().filePath(QStringLiteral(".%1.old-%2")
                                      .arg(info.fileName(),
                                          QString::number(QRandomGenerator::global()->generate(), 16)
                                              .rightJustified(8, QLatin1Char('0'))));
        if (::link(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0)
            return name;
        // Only a taken name is worth another try; any other error leads to the copy.
        if (errno == EEXIST)
            continue;
        *reason = systemError();
        // The reason already holds the link's error, and that is what gets reported if the copy
        // fails too.
        if (!QFileInfo::exists(name) && QFile::copy(target, name))
            return name;
        return QString();
    }
    *reason = QStringLiteral("no free name beside it");
    return QString();
}

// QFile::rename refuses an existing destination; rename(2) replaces it.
bool moveOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// Also false when either path is missing, is no regular file or cannot be read, so a doubtful pair
// counts as different.
bool haveSameContent(const QString &path, const QString &other)
{
    const QFileInfo a(path);
    const QFileInfo b(other);
    if (!a.isFile() || !b.isFile() || a.size() != b.size())
        return false;
    QFile first(path);
    QFile second(other);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!first.atEnd()) {
        const QByteArray left = first.read(chunk);
        // An empty read before the end means an error. The second file is asked for exactly as
        // many bytes as the first gave, which keeps both in step.
        if (left.isEmpty() || left != second.read(left.size()))
            return false;
    }
    // Two empty files skip the loop and are equal here.
    return second.atEnd();
}

StagedFiles::~StagedFiles()
{
    for (const Entry &entry : std::as_const(mEntries))
        QFile::remove(entry.temporary);
}

bool StagedFiles::stageData(const QString &target, const QByteArray &data, QString *error)
{
    QTemporaryFile file;
    if (!openTemporary(file, target, error))
        return false;
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(file.fileName());
        return fail(error, QStringLiteral("%1: %2").arg(target, reason));
    }
    // Staged only after a successful flush; finish() has already removed the temporary otherwise.
    return finish(file, target, error) && stage(target, file.fileName());
}

bool StagedFiles::stageImage(const QString &target, const QImage &image, const char *format, int quality,
    int compression, QString *error)
{
    QTemporaryFile file;
    if (!openTemporary(file, target, error))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    // A negative value leaves the format's own default.
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(image)) {
        const QString reason = writer.errorString();
        file.close();
        QFile::remove(file.fileName());
        return fail(error, QStringLiteral("%1: %2").arg(target, reason));
    }
    return finish(file, target, error) && stage(target, file.fileName());
}

// The source is opened first, so an unreadable one leaves no temporary behind.
bool StagedFiles::stageCopy(const QString &target, const QString &source, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(source, in.errorString()));
    QTemporaryFile file;
    if (!openTemporary(file, target, error))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray data = in.read(chunk);
        // An empty read alone may just be the end of the source; only with an error set is it a
        // failure.
        const bool readFailed = data.isEmpty() && in.error() != QFileDevice::NoError;
        if (readFailed || file.write(data) != data.size()) {
            const QString reason = readFailed ? QStringLiteral("%1: %2").arg(source, in.errorString())
                                              : QStringLiteral("%1: %2").arg(target, file.errorString());
            file.close();
            QFile::remove(file.fileName());
            return fail(error, reason);
        }
        if (data.isEmpty())
            break;
    }
    return finish(file, target, error) && stage(target, file.fileName());
}

// Keeps one entry per target, compared as plain text: staging it again deletes the earlier
// temporary and keeps its place in the order.
bool StagedFiles::stage(const QString &target, const QString &temporary)
{
    for (Entry &entry : mEntries) {
        if (entry.target == target) {
            QFile::remove(entry.temporary);
            entry.temporary = temporary;
            return true;
        }
    }
    mEntries.append(Entry { target, temporary });
    return true;
}

// Takes over the written file itself: commit() renames it away, and discard(), a failed commit()
// or the destructor deletes it. It must lie on the target's file system for the rename to work.
bool StagedFiles::stageMove(const QString &target, const QString &written, QString *error)
{
    if (!QFileInfo(written).isFile())
        return fail(error, QStringLiteral("%1: not a file").arg(written));
    return stage(target, written);
}

void StagedFiles::discard(const QString &target)
{
    for (qsizetype i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].target == target) {
            QFile::remove(mEntries[i].temporary);
            mEntries.removeAt(i);
            return;
        }
    }
}

QStringList StagedFiles::targets() const
{
    QStringList list;
    for (const Entry &entry : mEntries)
        list.append(entry.target);
    return list;
}

QStringList StagedFiles::replacedTargets() const
{
    QStringList list;
    for (const Entry &entry : mEntries) {
        const QFileInfo info(entry.target);
        // exists() follows links and is false for a dangling one, hence the separate link test.
        if ((info.exists() || info.isSymLink()) && !haveSameContent(entry.target, entry.temporary))
            list.append(entry.target);
    }
    return list;
}

bool StagedFiles::commit(QString *error)
{
    struct Placed
    {
        QString target;
        QString old; // empty: the target is new
    };
    QList<Placed> placed;
    // Works backwards through the targets already replaced: if A and B are placed and C fails, B
    // goes back first, then A. Afterwards nothing is staged, so another attempt has to stage
    // everything again.
    const auto undo = [this, &placed]() {
        for (qsizetype i = placed.size() - 1; i >= 0; --i) {
            if (placed[i].old.isEmpty())
                QFile::remove(placed[i].target);
            else
                moveOver(placed[i].old, placed[i].target);
        }
        for (const Entry &entry : std::as_const(mEntries))
            QFile::remove(entry.temporary);
        mEntries.clear();
    };

    // undo() empties the list, so each entry is worked on as a copy.
    const QList<Entry> entries = mEntries;
    for (const Entry &entry : entries) {
        const QFileInfo info(entry.target);
        QString old;
        if (info.exists() || info.isSymLink()) {
            // A link to a folder may pass, since the rename replaces the link and not the folder.
            if (info.isDir() && !info.isSymLink()) {
                undo();
                return fail(error, QStringLiteral("%1: a folder is in the way").arg(entry.target));
            }
            QString reason;
            old = keepOld(entry.target, &reason);
            if (old.isEmpty()) {
                undo();
                return fail(
                    error, QStringLiteral("%1: the old file cannot be kept: %2").arg(entry.target, reason));
            }
        }
        // Done before the rename, so the target does not appear with the temporary's private
        // permissions.
        givePermissions(entry.temporary, info);
        // rename(2) replaces the target in one step: a reader sees the old file or the new one.
        if (!moveOver(entry.temporary, entry.target)) {
            const QString reason = systemError();
            // This entry is not in the placed list yet, so undo() would not find its kept old
            // file.
            if (!old.isEmpty())
                QFile::remove(old);
            undo();
            return fail(error, QStringLiteral("%1: %2").arg(entry.target, reason));
        }
        placed.append(Placed { entry.target, old });
    }
    // The old files go only after the last rename, as any earlier failure still needs them.
    for (const Placed &done : std::as_const(placed)) {
        if (!done.old.isEmpty())
            QFile::remove(done.old);
    }
    mEntries.clear();
    return true;
}

} // namespace quorvel::model
