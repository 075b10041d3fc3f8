#include "BatchPlugins.h"

#include "merge/Factory.h"
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/IPlugin.h>
#include <talv/plugins/UserDataPaths.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

namespace talv::batch {

struct BatchPlugins::Host
{
    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context { &logger };
    talv::plugins::PluginManager manager { &context };
};

BatchPlugins::BatchPlugins()
    : mHost(std::make_unique<Host>())
{
    const QLatin1String dataSource("data-source");
    for (const QString &folder : searchFolders()) {
        QList<talv::plugins::PluginManager::PluginInfo> found = mHost->manager.scanDirectory(QDir(folder));
        // Only what reads merge data: the other plug-ins have no part in a batch render.
        QList<talv::plugins::PluginManager::PluginInfo> sources;
        for (const auto &entry : found) {
            if (entry.manifest.type == dataSource)
                sources.append(entry);
        }
        mHost->manager.loadPlugins(sources);
    }
    for (const auto &entry : mHost->manager.loadedPlugins()) {
        if (entry.manifest.type == dataSource && entry.instance)
            quorvel::merge::Factory::registerDataSourcePlugin(entry.manifest.id, entry.manifest.name,
                entry.manifest.capabilities, dynamic_cast<QObject *>(entry.instance));
    }
}

BatchPlugins::~BatchPlugins() = default;

QStringList BatchPlugins::searchFolders()
{
    const QString parent = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    QStringList folders { parent + QStringLiteral("/plugins"), parent + QStringLiteral("/lib/talv-quillmark/plugins") };
    const QString userData = talv::plugins::userDataFolder();
    if (!userData.isEmpty())
        folders.append(QDir(userData).filePath(QStringLiteral("plugins")));
    folders.removeDuplicates();
    return folders;
}

} // namespace talv::batch
