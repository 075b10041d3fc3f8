/*
 * Writes export files so that a target is either replaced by a complete file or left alone. The
 * write and copy functions fill a QSaveFile, which collects the data in a temporary file, and
 * finish through commitWritten(); replaceFile() instead moves a file that is already complete over
 * its target. Failures come back as false with the reason in the optional error text, which is not
 * touched on success. Target folders are not created on the way, so ensureFolder() has to come
 * first where one may be missing.
 */
#include "ExportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace talv {
namespace plugins {

// Inches to metres, rounded to the nearest whole number by adding 0.5 before the cut: 96 dpi gives
// 3779.53 and thus 3780. This rounding holds for positive values.
int dotsPerMeter(int dpi)
{
    return int(dpi * 39.3701 + 0.5);
}

bool ensureFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    // Asks a fresh QFileInfo, because info may still hold the state from before the folder was
    // made.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

// An existing folder is returned as it is; otherwise the parent is taken, so "out/label.pdf" gives
// "out" and a bare "label.pdf" gives ".". An empty path also ends at ".". Nothing is created here.
QString proofOutputFolder(const QString &outputPath)
{
    if (!outputPath.isEmpty() && QFileInfo(outputPath).isDir())
        return outputPath;
    const QString parent = QFileInfo(outputPath).path();
    return parent.isEmpty() ? QStringLiteral(".") : parent;
}

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// Puts a fully written file in place. Flushed first: commit() misses a failed flush and would
// keep a cut-off file.
bool commitWritten(QSaveFile &file, QString *error)
{
    if (!file.flush()) {
        // The reason is saved before cancelWriting(), which could change the file's error state.
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, reason);
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    // Catches a short write as well as the -1 of a failed one. Empty data passes and gives an
    // empty file.
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, reason);
    }
    return commitWritten(file, error);
}

bool writeJsonFile(const QString &path, const QJsonObject &object, QString *error)
{
    return writeFileAtomically(path, QJsonDocument(object).toJson(QJsonDocument::Indented), error);
}

bool writeImageFile(const QImage &image, const QString &path, const char *format, int quality,
    int compression, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    // A negative value leaves the format's default compression in place.
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(image)) {
        const QString reason = writer.errorString();
        file.cancelWriting();
        return fail(error, reason);
    }
    return commitWritten(file, error);
}

// The source is opened first, so an unreadable one fails before anything is begun at the
// destination. Copying in pieces of 1 MiB keeps large files out of memory: 2.5 MiB take three
// reads.
bool copyFileAtomically(const QString &source, const QString &destination, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, out.errorString());
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray data = in.read(chunk);
        if (data.isEmpty()) {
            // An empty read without an error is the end of the source, and the copy is committed;
            // with an error the copy is dropped.
            if (in.error() == QFileDevice::NoError)
                break;
            out.cancelWriting();
            return fail(error, in.errorString());
        }
        if (out.write(data) != data.size()) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return fail(error, reason);
        }
    }
    return commitWritten(out, error);
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // A temporary file is private to its owner; the result gets the target's permissions, or
    // those of a newly created file.
    const QFileInfo existing(to);
    QFile::Permissions permissions;
    if (existing.exists()) {
        permissions = existing.permissions();
    } else {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022
        // the mode becomes 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const mode_t mode = 0666 & ~mask;
        const struct
        {
            mode_t bit;
            QFile::Permissions flags;
        } bits[] = {
            { S_IRUSR, QFile::ReadOwner | QFile::ReadUser },
            { S_IWUSR, QFile::WriteOwner | QFile::WriteUser },
            { S_IRGRP, QFile::ReadGroup },
            { S_IWGRP, QFile::WriteGroup },
            { S_IROTH, QFile::ReadOther },
            { S_IWOTH, QFile::WriteOther },
        };
        for (const auto &bit : bits) {
            if (mode & bit.bit)
                permissions |= bit.flags;
        }
    }
    // Done before the rename, so the target never shows up with the temporary file's private
    // permissions.
    QFile::setPermissions(from, permissions);
    // rename(2) replaces the target in one step, so readers see the old file or the new one.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // A failed rename leaves both files where they were, for instance when they lie on different
    // file systems.
    return fail(error, QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace plugins
} // namespace talv
