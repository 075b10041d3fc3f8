// The plug-ins a main window loads when it is built: data-source plug-ins become merge sources
// "plugin:<id>" of the process-wide registry, which never drops a registration, so the managers
// that loaded them are kept until the application ends.

#include "MainWindow.h"

#include "PluginFolders.h"

#include "merge/Factory.h"
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginDisplayName.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/IDataSourcePlugin.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

// A manager with the context and logger it hands out, in the order they must be destroyed.
struct KeptPluginHost
{
    MainWindowExportLogger logger;
    MainWindowPluginContext context { &logger };
    std::unique_ptr<talv::plugins::PluginManager> manager;
};

std::vector<std::unique_ptr<KeptPluginHost>> &keptHosts()
{
    static std::vector<std::unique_ptr<KeptPluginHost>> hosts;
    return hosts;
}

void releaseKeptHosts()
{
    // Newest first: the last window's manager lets go of shared libraries before the first.
    auto &hosts = keptHosts();
    while (!hosts.empty())
        hosts.pop_back();
}

std::optional<QStringList> &folderOverride()
{
    static std::optional<QStringList> folders;
    return folders;
}

} // namespace

void MainWindow::overridePluginFolders(const QStringList &folders)
{
    folderOverride() = folders;
}

void MainWindow::clearPluginFolderOverride()
{
    folderOverride().reset();
}

QStringList MainWindow::pluginFolders()
{
    return folderOverride() ? *folderOverride() : mainWindowPluginSearchPaths();
}

void MainWindow::setUpPlugins()
{
    static bool releaseRegistered = false;
    if (!releaseRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(releaseKeptHosts);
        releaseRegistered = true;
    }

    auto host = std::make_unique<KeptPluginHost>();
    host->manager = std::make_unique<talv::plugins::PluginManager>(&host->context);
    for (const QString &folder : pluginFolders()) {
        QList<talv::plugins::PluginManager::PluginInfo> found = host->manager->scanDirectory(QDir(folder));
        host->manager->loadPlugins(found);
        // Whoever started the designer from a terminal learns which plug-in failed and why.
        for (const talv::plugins::PluginManager::PluginInfo &entry : std::as_const(found)) {
            if (entry.state == talv::plugins::PluginManager::LoadFailed) {
                qWarning().noquote() << QCoreApplication::translate("quorvel::MainWindow",
                    "Plugin %1 in %2 failed to load: %3")
                                            .arg(entry.manifest.id, entry.directory.absolutePath(), entry.error);
            }
        }
    }

    for (const talv::plugins::PluginManager::PluginInfo &entry : host->manager->loadedPlugins()) {
        if (entry.manifest.type != QLatin1String("data-source") || !entry.instance)
            continue;
        merge::Factory::registerDataSourcePlugin(entry.manifest.id, pluginDisplayName(entry.manifest),
            entry.manifest.capabilities, dynamic_cast<QObject *>(entry.instance));
    }
    keptHosts().push_back(std::move(host));
}

} // namespace quorvel
