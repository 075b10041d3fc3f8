#pragma once

#include "PluginDependency.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// A parsed plugin.json. Missing or non-string values read as empty texts.
struct PluginManifest
{
    QString id;
    QString name;
    QString version;
    QString type;
    QString vendor;
    QString description;
    QString license;
    QString apiVersion;
    QStringList platforms;
    QStringList capabilities;
    // In file order.
    QList<PluginDependency> dependencies;
    // Platform word to library file name, from "binary".
    QMap<QString, QString> binaries;
};

} // namespace plugins
} // namespace talv
