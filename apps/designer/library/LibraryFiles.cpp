/*
 * Reads and writes the library's files and reports failure through return values instead of
 * messages. Reading goes through one bounded reader, on which the JSON reader builds. Writing
 * either claims a new name and then fills it, or streams into a temporary file that takes the
 * target's place on commit.
 */
#include "library/LibraryFiles.h"
#include "operators/ToolFiles.h"

#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace quorvel::library {

QString isoUtc(const QDateTime &time)
{
    // The Z is quoted literal text, so the time must be converted first: 12:00 at +02:00 becomes
    // 10:00 with Z.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz'Z'"));
}

QString isoUtcNow()
{
    return isoUtc(QDateTime::currentDateTimeUtc());
}

bool readBoundedFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    // The library is a shared folder: the tree's one reader, regular files only, never waiting.
    return talv::plugins::readRegularFile(path, maxBytes, bytes);
}

QJsonObject readJsonObjectFile(const QString &path, qint64 maxBytes, bool *readable)
{
    QByteArray bytes;
    const bool ok = readBoundedFile(path, maxBytes, &bytes);
    if (readable)
        *readable = ok;
    if (!ok)
        return {};
    // A parse error gives a null document, so broken JSON returns {} while *readable stays true.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    return doc.isObject() ? doc.object() : QJsonObject();
}

QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool writeNewFile(const QString &path, const QByteArray &bytes)
{
    {
        QFile claim(path);
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
    }
    if (operators::replaceFileContent(path, bytes))
        return true;
    // Frees the claimed name, so a path that still exists after a failure belongs to another file.
    QFile::remove(path);
    return false;
}

bool copyFileReplacing(const QString &source, const QString &target)
{
    QFile in;
    if (!talv::plugins::openRegularFile(source, in))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(1024 * 1024);
        if (in.error() != QFileDevice::NoError || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A missing file has an empty canonical path; without this test two missing files would count
    // as the same.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace quorvel::library
