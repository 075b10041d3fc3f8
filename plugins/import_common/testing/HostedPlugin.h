#pragma once

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <memory>

namespace talv {
namespace plugins {
namespace testing {

// One plug-in as the designer gets it: discovered in a plug-in folder (by default the build
// tree's) and loaded by the real host. Destroying the manager shuts the plug-in down.
struct HostedPlugin
{
    explicit HostedPlugin(const QString &pluginId, bool withLogger = true,
        const QString &folder = QStringLiteral(TALV_PLUGINS_DIR))
        : context(withLogger ? &logger : nullptr)
        , manager(std::make_unique<PluginManager>(&context))
    {
        QList<PluginManager::PluginInfo> entries = manager->scanDirectory(QDir(folder));
        for (PluginManager::PluginInfo &candidate : entries) {
            if (candidate.manifest.id == pluginId) {
                entry = candidate;
                manager->loadPlugin(entry);
                break;
            }
        }
    }

    bool isLoaded() const { return entry.state == PluginManager::Loaded && entry.instance; }
    template<class Interface> Interface *as() const { return pluginInterface<Interface>(entry.instance); }

    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context;
    std::unique_ptr<PluginManager> manager;
    PluginManager::PluginInfo entry;
};

inline QJsonObject readJsonObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace testing
} // namespace plugins
} // namespace talv
