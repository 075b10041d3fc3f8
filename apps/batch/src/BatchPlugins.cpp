/*
 * Finds the data-source plug-ins in the search folders and registers them with the merge factory,
 * one kind per plug-in id. The constructor first deals with a plug-in that the load journal names
 * from the last run, then scans the folders, then registers what it found. When the factory is
 * asked for such a kind, its callback has Host load the plug-in, hands it to PluginDataSource and
 * creates the merge source there. The callbacks point into Host, which owns the plug-in manager,
 * so it has to outlive their use.
 */
#include "BatchPlugins.h"

#include "merge/Factory.h"
#include "merge/PluginDataSource.h"
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/IPlugin.h>
#include <talv/plugins/UserDataPaths.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

namespace talv::batch {

using talv::plugins::PluginManager;

// The order of the first three members matters: context takes the address of logger, and manager
// that of context. They are destroyed in reverse, so manager goes while both still exist.
struct BatchPlugins::Host
{
    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context { &logger };
    PluginManager manager { &context };
    // The data-source plug-ins found, by folder: each with what its folder's scan found, for
    // the plug-ins it depends on.
    struct Found
    {
        PluginManager::PluginInfo entry;
        QList<PluginManager::PluginInfo> folder;
    };
    QList<Found> found;

    // The plug-in of the kind, loaded now if it is not yet; null when it could not be.
    talv::plugins::IDataSourcePlugin *load(const Found &source)
    {
        if (!manager.loadedPlugin(source.entry.manifest.id)) {
            QList<PluginManager::PluginInfo> wanted { source.entry };
            // A dependency found in the same folder goes to the front, so that it stands before
            // the plug-in that needs it: dependencies a and b give the list b, a, source. An id
            // that the folder's scan does not have adds nothing.
            for (const auto &dependency : source.entry.manifest.dependencies) {
                for (const PluginManager::PluginInfo &other : source.folder) {
                    if (other.manifest.id == dependency.id)
                        wanted.prepend(other);
                }
            }
            manager.loadPlugins(wanted);
            // States and errors are read back from the list that loadPlugins() was given, so a
            // dependency that failed gets a warning of its own.
            for (const PluginManager::PluginInfo &entry : std::as_const(wanted)) {
                if (entry.state != PluginManager::Loaded && !entry.error.isEmpty())
                    qWarning().noquote() << QStringLiteral("Warning: plugin %1 (%2) could not be loaded: %3")
                                                .arg(entry.manifest.id, entry.directory.absolutePath(), entry.error);
            }
        }
        // Both casts pass null on: a plug-in that did not load and one without the data-source
        // interface give the caller the same null.
        auto *object = dynamic_cast<QObject *>(manager.loadedPlugin(source.entry.manifest.id));
        return qobject_cast<talv::plugins::IDataSourcePlugin *>(object);
    }
};

namespace {

QString userDataFile(const char *name)
{
    // Without a user data folder the path stays empty; a bare file name would be taken relative to
    // the working directory.
    const QString folder = talv::plugins::userDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(name));
}

// The designer's way out, in the batch renderer too: a plug-in that crashed the last run while
// it loaded is disabled for this user, and the run says so.
void disablePluginThatCrashedTheLastRun(const QString &journal)
{
    QString folder;
    QString id;
    if (!PluginManager::readLoadJournal(journal, &folder, &id)) {
        QFile::remove(journal);
        return;
    }
    // Removed before the attempt to disable, so that one note is acted on once, whether or not the
    // attempt succeeds.
    QFile::remove(journal);
    QString error;
    if (PluginManager::disablePluginForUser(folder, id, QStringLiteral("ended a run while it loaded"), error))
        qWarning().noquote() << QStringLiteral("Warning: the plugin \"%1\" (%2) ended the last run that loaded it and "
                                               "has been disabled; enable it again in the designer's Plugin Manager.")
                                    .arg(id.isEmpty() ? folder : id, folder);
    else
        qWarning().noquote() << QStringLiteral("Warning: the plugin \"%1\" (%2) ended the last run that loaded it, and "
                                               "it could not be disabled: %3 Run with --no-user-plugins, or remove "
                                               "the plugin's folder.")
                                    .arg(id.isEmpty() ? folder : id, folder, error);
}

} // namespace

BatchPlugins::BatchPlugins(UserPlugins userPlugins)
    : mHost(std::make_unique<Host>())
{
    // The list's path is set before anything is disabled or scanned, and the old journal is read
    // and removed before the manager gets the same path for this run's loads.
    PluginManager::setDisabledListPath(userDataFile("disabled-plugins.json"));
    const QString journal = userDataFile("plugin-loading");
    disablePluginThatCrashedTheLastRun(journal);
    PluginManager::setLoadJournal(journal);

    const QLatin1String dataSource("data-source");
    for (const QString &folder : searchFolders(userPlugins)) {
        const QList<PluginManager::PluginInfo> scanned = mHost->manager.scanDirectory(QDir(folder));
        // Only what reads merge data: the other plug-ins have no part in a batch render.
        for (const PluginManager::PluginInfo &entry : scanned) {
            if (entry.manifest.type == dataSource && entry.state == PluginManager::Discovered)
                mHost->found.append(Host::Found { entry, scanned });
        }
    }
    // A kind is known from the manifest alone; its code runs when a project names it.
    for (const Host::Found &source : std::as_const(mHost->found)) {
        const QString kind = QStringLiteral("plugin:%1").arg(source.entry.manifest.id);
        // Folders are scanned in the order of searchFolders(), so a plug-in of the installation
        // wins over one with the same id in the user's folder.
        if (quorvel::merge::Factory::isRegistered(kind))
            continue; // an earlier folder has it
        bool fixed = false;
        // One of these capabilities is enough to register the kind as a source that is not a file.
        for (const char *capability : { "odbc", "sql", "sql-server" })
            fixed = fixed || source.entry.manifest.capabilities.contains(QLatin1String(capability));
        // The callback copies source and kind, which belong to this loop, but keeps a bare pointer
        // to Host, which is valid until this object is destroyed.
        Host *host = mHost.get();
        quorvel::merge::Factory::registerBackend(kind, source.entry.manifest.name,
            fixed ? quorvel::merge::Factory::NonFileSource : quorvel::merge::Factory::FileSource,
            [host, source, kind]() -> quorvel::merge::Merge * {
                talv::plugins::IDataSourcePlugin *plugin = host->load(source);
                if (!plugin)
                    return nullptr;
                quorvel::merge::PluginDataSource::registerPlugin(kind, plugin);
                return quorvel::merge::PluginDataSource::create(kind);
            });
    }
}

// Defined here, where Host is a complete type, because unique_ptr needs that to delete it.
BatchPlugins::~BatchPlugins() = default;

QStringList BatchPlugins::searchFolders(UserPlugins userPlugins)
{
    // For a program in /opt/x/bin this gives /opt/x, and so the folders /opt/x/plugins and
    // /opt/x/lib/talv-quillmark/plugins.
    const QString parent = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    QStringList folders { parent + QStringLiteral("/plugins"), parent + QStringLiteral("/lib/talv-quillmark/plugins") };
    const QString userData = talv::plugins::userDataFolder();
    if (!userData.isEmpty() && userPlugins == UserPlugins::Load)
        folders.append(QDir(userData).filePath(QStringLiteral("plugins")));
    folders.removeDuplicates();
    return folders;
}

} // namespace talv::batch
