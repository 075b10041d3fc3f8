/*
 * Builds sheet media records and reads more of them from JSON files in a few folders. The loader
 * goes through folders, files and entries in order, and the first entry to use an id keeps it, so
 * earlier folders override later ones. An entry must apply to the model and have an id and a name;
 * its other keys travel along as properties, with page formats and feed sources filled from the
 * caller's defaults when absent. The outermost function only works out this process's folders and
 * passes them on, which lets the reading run on any folder list.
 */
#include "OkiSheetMedia_p.h"

#include <talv/plugins/RegularFile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStandardPaths>

using talv::plugins::MediaProfile;

namespace oki {

namespace {

// An entry that lists this name applies to whichever model is asked for, not just to the model of
// that name.
const QLatin1String wildcardModel("OKI CMYK Sheet");

// An empty list means every model. That covers a missing "models" key and also an array without
// usable strings, since stringListFromJson() turns both into an empty list.
bool appliesToModel(const QStringList &models, const QString &model)
{
    if (models.isEmpty())
        return true;
    return models.contains(model, Qt::CaseInsensitive) || models.contains(wildcardModel, Qt::CaseInsensitive);
}

QJsonArray entriesOfFile(const QByteArray &content)
{
    // Broken JSON counts as one empty object, which the id rule then skips.
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (document.isArray())
        return document.array();
    return QJsonArray { document.object() };
}

} // namespace

MediaProfile sheetMedia(const QString &id, const QString &name, const QString &material,
    const QStringList &pageFormats, const QStringList &feedSources, const QVariantMap &properties)
{
    MediaProfile media;
    media.id = id;
    media.name = name;
    media.material = material;
    media.sensing = QStringLiteral("none");
    // The given properties go in first so that the inserts below win: a file entry with
    // "sheetFed": false still comes out as true.
    media.properties = properties;
    media.properties.insert(QStringLiteral("pageFormats"), pageFormats);
    media.properties.insert(QStringLiteral("feedSources"), feedSources);
    media.properties.insert(QStringLiteral("sheetFed"), true);
    media.properties.insert(QStringLiteral("whiteChannel"), false);
    media.properties.insert(QStringLiteral("customOkiMediaType"), true);
    return media;
}

QStringList stringListFromJson(const QJsonValue &value)
{
    QStringList list;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array) {
            // toString() gives an empty string for a number or an object, so such elements drop
            // out and the rest stay: [" A4 ", 5, ""] becomes { "A4" }.
            const QString text = element.toString().trimmed();
            if (element.isString() && !text.isEmpty())
                list.append(text);
        }
    } else if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (!text.isEmpty())
            list.append(text);
    }
    return list;
}

QString resolvedJsonFilePath(const QJsonObject &entry, const QString &key, const QFileInfo &jsonFile)
{
    const QString path = entry.value(key).toString().trimmed();
    if (path.isEmpty())
        return QString();
    // The base is the JSON file's folder, not the working directory: "icc/a.icc" in
    // /data/oki-media/shop.json gives /data/oki-media/icc/a.icc.
    if (QDir::isRelativePath(path))
        return jsonFile.absolutePath() + QLatin1Char('/') + path;
    return QFileInfo(path).absoluteFilePath();
}

QStringList sheetMediaSearchFolders(const QString &appDataFolder, const QString &applicationFolder)
{
    QStringList folders;
    // With an empty folder the path would become "/oki-media", at the root of the file system.
    if (!appDataFolder.isEmpty())
        folders.append(appDataFolder + QStringLiteral("/oki-media"));
    if (applicationFolder.isEmpty())
        return folders;
    folders.append(applicationFolder + QStringLiteral("/OKI Media Profiles"));
    const QString beside = QStringLiteral("/../OKI Media Profiles");
    if (QDir(applicationFolder).dirName() == QLatin1String("MacOS")) {
        // <bundle>.app/Contents/MacOS: the folder beside the bundle, not inside it.
        folders.append(QDir::cleanPath(applicationFolder + QStringLiteral("/../..")) + beside);
    } else {
        folders.append(applicationFolder + beside);
    }
    return folders;
}

QList<MediaProfile> loadSheetMediaFromFolders(const QStringList &folders, const QString &model,
    const QStringList &defaultPageFormats, const QStringList &defaultFeedSources)
{
    QList<MediaProfile> result;
    // Holds the ids of accepted entries only, so an entry skipped for another model or a missing
    // name doesn't block a later one with its id.
    QSet<QString> taken;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        // Name filters match without regard to case; the order is by name, case-sensitive.
        const QFileInfoList files
            = dir.entryInfoList({ QStringLiteral("*.json") }, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &fileInfo : files) {
            // Others fill these folders: only a regular file of a profile's size is read, so that
            // a link to a device or a huge file costs neither the list nor the memory.
            QByteArray content;
            if (!talv::plugins::readRegularFile(
                    fileInfo.filePath(), talv::plugins::kMaxSharedSettingsFileBytes, &content))
                continue;
            const QJsonArray entries = entriesOfFile(content);

            for (const QJsonValue &value : entries) {
                // A value that is no object becomes an empty one; it passes the model test, having
                // no "models", and falls out at the id test.
                const QJsonObject entry = value.toObject();
                if (!appliesToModel(stringListFromJson(entry.value(QLatin1String("models"))), model))
                    continue;
                const QString id = entry.value(QLatin1String("id")).toString().trimmed();
                const QString name = entry.value(QLatin1String("name")).toString().trimmed();
                if (id.isEmpty() || name.isEmpty())
                    continue;
                QStringList pageFormats = stringListFromJson(entry.value(QLatin1String("pageFormats")));
                if (pageFormats.isEmpty())
                    pageFormats = defaultPageFormats;
                QStringList feedSources = stringListFromJson(entry.value(QLatin1String("feedSources")));
                if (feedSources.isEmpty())
                    feedSources = defaultFeedSources;

                // The whole entry is copied, so keys unknown here, such as "mediaType", reach the
                // medium. The inserts that follow must come after it to override what the file
                // says.
                QVariantMap properties = entry.toVariantMap();
                properties.insert(QStringLiteral("externalOkiMediaProfile"), true);
                properties.insert(QStringLiteral("whiteStrategy"), QStringLiteral("none"));
                const QString sourceIcc
                    = resolvedJsonFilePath(entry, QStringLiteral("sourceIccPath"), fileInfo);
                if (!sourceIcc.isEmpty())
                    properties.insert(QStringLiteral("sourceIccPath"), sourceIcc);
                const QString destinationIcc
                    = resolvedJsonFilePath(entry, QStringLiteral("destinationIccPath"), fileInfo);
                if (!destinationIcc.isEmpty()) {
                    properties.insert(QStringLiteral("destinationIccPath"), destinationIcc);
                    properties.insert(QStringLiteral("mediaIccProfile"), destinationIcc);
                }
                const QJsonValue material = entry.value(QLatin1String("material"));

                MediaProfile media = sheetMedia(id, name,
                    material.isString() ? material.toString() : QStringLiteral("custom"), pageFormats,
                    feedSources, properties);
                if (taken.contains(id))
                    continue;
                media.properties.insert(QStringLiteral("sourceFile"), fileInfo.absoluteFilePath());
                result.append(media);
                taken.insert(id);
            }
        }
    }
    return result;
}

QList<MediaProfile> loadExternalSheetMedia(
    const QString &model, const QStringList &defaultPageFormats, const QStringList &defaultFeedSources)
{
    // applicationDirPath() needs an application object. Without one the empty string leaves only
    // the application-data folder to search.
    const QString applicationFolder
        = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return loadSheetMediaFromFolders(
        sheetMediaSearchFolders(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), applicationFolder),
        model, defaultPageFormats, defaultFeedSources);
}

} // namespace oki
