#pragma once

#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QStringList>

#include <memory>

// Keeps what a plug-in logs as "INFO text", "WARN text" and "ERROR text" lines.
class RecordingLogger : public talv::plugins::ILogger
{
public:
    void info(const QString &message) override { lines.append(QStringLiteral("INFO ") + message); }
    void warning(const QString &message) override { lines.append(QStringLiteral("WARN ") + message); }
    void error(const QString &message) override { lines.append(QStringLiteral("ERROR ") + message); }

    QStringList lines;
};

// A plug-in as the designer gets it: found in the build tree's plug-in folder and loaded by the
// real plug-in host with a main-window context, then cast to the interface the host asks for.
template<class Interface> struct HostedPlugin
{
    explicit HostedPlugin(const QString &pluginId, bool withLogger = true)
        : context(withLogger ? &logger : nullptr)
        , manager(std::make_unique<talv::plugins::PluginManager>(&context))
    {
        QList<talv::plugins::PluginManager::PluginInfo> entries
            = manager->scanDirectory(QDir(QStringLiteral(TALV_PLUGINS_DIR)));
        for (talv::plugins::PluginManager::PluginInfo &candidate : entries) {
            if (candidate.manifest.id != pluginId)
                continue;
            entry = candidate;
            if (manager->loadPlugin(entry))
                plugin = talv::plugins::pluginInterface<Interface>(entry.instance);
        }
    }

    RecordingLogger logger;
    quorvel::MainWindowPluginContext context;
    std::unique_ptr<talv::plugins::PluginManager> manager;
    talv::plugins::PluginManager::PluginInfo entry;
    Interface *plugin = nullptr;
};
