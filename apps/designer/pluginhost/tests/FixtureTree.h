#pragma once

// Builds plug-in folders for the host tests out of the fixture plug-ins of the build tree.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace fixtures {

inline QString root()
{
    return QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/pluginhost");
}

inline QString folderName(const QString &name)
{
    return QLatin1String("libtalv_plugin_fixture_") + name;
}

inline QString libraryName(const QString &name)
{
    return folderName(name) + QLatin1String(".so");
}

inline QString library(const QString &name)
{
    return root() + QLatin1Char('/') + folderName(name) + QLatin1Char('/') + libraryName(name);
}

// The plugin.json the fixture was built with.
inline QJsonObject manifest(const QString &name)
{
    QFile file(root() + QLatin1Char('/') + folderName(name) + QLatin1String("/plugin.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool writeManifest(const QString &folder, const QJsonObject &json)
{
    return QDir().mkpath(folder)
        && writeFile(folder + QLatin1String("/plugin.json"), QJsonDocument(json).toJson());
}

// Places fixture <name> in <parent>/<folder>: a copy of its library under the name its manifest
// gives, and the manifest (the fixture's own unless one is given).
inline bool install(
    const QString &parent, const QString &folder, const QString &name, const QJsonObject &json = {})
{
    const QString target = parent + QLatin1Char('/') + folder;
    return writeManifest(target, json.isEmpty() ? manifest(name) : json)
        && QFile::copy(library(name), target + QLatin1Char('/') + libraryName(name));
}

// The lines the fixtures appended to the log file.
inline QStringList events(const QString &logPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace fixtures
