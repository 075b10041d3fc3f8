#pragma once

// Test support: a plug-in as the designer gets it. Include from a test program that links
// talv_plugin_testing.

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/IPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace talv {
namespace plugins {
namespace testing {

// Keeps what a plug-in logs as "INFO text", "WARN text" and "ERROR text" lines, in a list the
// test may clear between calls.
class RecordingLogger : public ILogger
{
public:
    void info(const QString &message) override { lines.append(QStringLiteral("INFO ") + message); }
    void warning(const QString &message) override { lines.append(QStringLiteral("WARN ") + message); }
    void error(const QString &message) override { lines.append(QStringLiteral("ERROR ") + message); }

    QStringList lines;
};

// One plug-in as the designer gets it: discovered in a plug-in folder (by default the build
// tree's), loaded by the real host with a main-window context (with a logger, or none), and cast
// to the interface the test asks for. The plug-ins named in loadedWith are handed to the host in
// the same call, after this one, so that the host itself orders them by their dependencies.
// Destroying the manager shuts them down.
//
// Logger is the main window's (lines "INFO  text") unless the test keeps RecordingLogger's.
template<class Interface = IPlugin, class Logger = quorvel::MainWindowExportLogger> struct HostedPlugin
{
    explicit HostedPlugin(const QString &pluginId, bool withLogger = true,
        const QString &folder = QStringLiteral(TALV_PLUGINS_DIR), const QStringList &loadedWith = {})
        : context(withLogger ? &logger : nullptr)
        , manager(std::make_unique<PluginManager>(&context))
    {
        QList<PluginManager::PluginInfo> wanted;
        QList<PluginManager::PluginInfo> others;
        for (const PluginManager::PluginInfo &candidate : manager->scanDirectory(QDir(folder))) {
            if (candidate.manifest.id == pluginId)
                wanted.append(candidate);
            else if (loadedWith.contains(candidate.manifest.id))
                others.append(candidate);
        }
        wanted += others;
        manager->loadPlugins(wanted);
        for (const PluginManager::PluginInfo &candidate : std::as_const(wanted)) {
            if (candidate.manifest.id == pluginId)
                entry = candidate;
        }
        plugin = pluginInterface<Interface>(entry.instance);
    }

    bool isLoaded() const { return entry.state == PluginManager::Loaded && entry.instance; }
    template<class Other> Other *as() const { return pluginInterface<Other>(entry.instance); }
    Interface *operator->() const { return plugin; }

    Logger logger;
    quorvel::MainWindowPluginContext context;
    std::unique_ptr<PluginManager> manager;
    PluginManager::PluginInfo entry;
    // Null when the plug-in did not load or does not answer the interface.
    Interface *plugin = nullptr;
};

// The object of a JSON file; empty when it cannot be read.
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
