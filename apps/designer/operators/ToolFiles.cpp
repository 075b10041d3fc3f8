#include "operators/ToolFiles.h"

#include <talv/plugins/UserDataPaths.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace quorvel::operators {

QString isoTimestampUtc()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QString utcStamp(const QString &format)
{
    return QDateTime::currentDateTimeUtc().toString(format);
}

QByteArray indentedJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return QDir().mkpath(info.absolutePath()) && replaceFileContent(info.absoluteFilePath(), bytes);
}

bool replaceFileContent(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeIndentedJsonFile(const QString &path, const QJsonObject &object)
{
    return writeWholeFile(path, indentedJson(object));
}

QJsonObject loadJsonObjectFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? document.object() : QJsonObject();
}

QDir workspaceDirFromField(const QString &fieldText)
{
    const QString text = fieldText.trimmed();
    if (text.isEmpty())
        return QDir(QDir::currentPath());
    return QDir(QDir::current().absoluteFilePath(text));
}

QString appDataSubFolder(const QString &subPath)
{
    return talv::plugins::userDataPath(subPath);
}

QString defaultWorkspacePath()
{
    return appDataSubFolder(QStringLiteral("labelserver"));
}

QFileInfoList listRecordFiles(const QDir &folder, const QStringList &patterns, FileOrder order)
{
    QFileInfoList files
        = folder.entryInfoList(patterns, QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Name);
    if (order == FileOrder::NewestFirst) {
        std::stable_sort(files.begin(), files.end(),
            [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    }
    return files;
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

int jsonInt(const QJsonValue &value)
{
    return value.isDouble() ? value.toInt(0) : 0;
}

} // namespace quorvel::operators
