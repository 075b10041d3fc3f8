#pragma once

#include <talv/plugins/MediaProfile.h>

#include <QFileInfo>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Sheet media of the OKI printer profiles: the builder shared by the built-in presets and the
// entries of OKI media files, and the reader of those files.
namespace oki {

// A sheet preset: no sensing, no sizes, and the sheet keys written over the given properties.
talv::plugins::MediaProfile sheetMedia(const QString &id, const QString &name, const QString &material,
    const QStringList &pageFormats, const QStringList &feedSources, const QVariantMap &properties);

// An array's non-blank strings, or a non-blank single string, all trimmed; else empty.
// A single string is not split at commas.
QStringList stringListFromJson(const QJsonValue &value);

// The entry's path under key, trimmed and made absolute against the JSON file's folder (without
// cleaning "." or ".."); empty when the value is missing, not a string or blank.
QString resolvedJsonFilePath(const QJsonObject &entry, const QString &key, const QFileInfo &jsonFile);

// Where media files are looked for, in order of precedence: "oki-media" in the application data
// (when there is one), "OKI Media Profiles" in the application folder, and "OKI Media Profiles"
// beside the application folder, or beside the bundle when the application folder is a bundle's
// "MacOS" folder.
QStringList sheetMediaSearchFolders(const QString &appDataFolder, const QString &applicationFolder);

// The entries of the "*.json" files in the folders that apply to the model, in folder and name
// order; an id already taken is dropped. Problems with a file are silent: it gives fewer entries.
QList<talv::plugins::MediaProfile> loadSheetMediaFromFolders(const QStringList &folders, const QString &model,
    const QStringList &defaultPageFormats, const QStringList &defaultFeedSources);

// loadSheetMediaFromFolders() over the folders of this process.
QList<talv::plugins::MediaProfile> loadExternalSheetMedia(
    const QString &model, const QStringList &defaultPageFormats, const QStringList &defaultFeedSources);

} // namespace oki
