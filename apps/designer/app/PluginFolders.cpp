#include "PluginFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel {

namespace {

// The bundle folder (NAME.app) when the program runs from NAME.app/Contents/MacOS.
bool bundleFolder(const QDir &applicationDir, QDir *bundle)
{
    QDir contents = applicationDir;
    if (applicationDir.dirName() != QLatin1String("MacOS") || !contents.cdUp()
        || contents.dirName() != QLatin1String("Contents"))
        return false;
    QDir app = contents;
    if (!app.cdUp())
        return false;
    *bundle = app;
    return true;
}

// The bundle's own folders and the "<base name> Plugins" folder beside it, created when missing.
void addBundleFolders(const QDir &bundle, QStringList *paths)
{
    paths->append(bundle.filePath(QStringLiteral("Contents/Resources/share/talv-quillmark/plugins")));
    paths->append(bundle.filePath(QStringLiteral("Contents/PlugIns")));
    QDir outside = bundle;
    outside.cdUp();
    const QString besideName = QFileInfo(bundle.absolutePath()).completeBaseName() + QStringLiteral(" Plugins");
    outside.mkpath(besideName);
    paths->append(outside.filePath(besideName));
}

QStringList withoutDuplicates(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths) {
        const QString clean = QDir::cleanPath(path);
        if (!result.contains(clean))
            result.append(clean);
    }
    return result;
}

} // namespace

QStringList mainWindowPluginSearchPaths()
{
    return mainWindowPluginSearchPaths(QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QStringList mainWindowPluginSearchPaths(const QString &applicationDir, const QString &appDataDir)
{
    const QDir appDir(applicationDir);
    QStringList paths;
    QDir bundle;
    if (bundleFolder(appDir, &bundle))
        addBundleFolders(bundle, &paths);
    QDir parent = appDir;
    parent.cdUp();
    paths.append(parent.filePath(QStringLiteral("plugins")));
    paths.append(parent.filePath(QStringLiteral("lib/talv-quillmark/plugins")));
    if (!appDataDir.isEmpty())
        paths.append(QDir(appDataDir).filePath(QStringLiteral("plugins")));
    return withoutDuplicates(paths);
}

QStringList pluginManagerSearchPaths(const QString &applicationDir, const QString &userPluginsDir)
{
    const QDir appDir(applicationDir);
    QStringList paths;
    QDir bundle;
    if (bundleFolder(appDir, &bundle))
        addBundleFolders(bundle, &paths);
    QDir parent = appDir;
    parent.cdUp();
    if (parent.dirName() != QLatin1String("Contents"))
        paths.append(parent.filePath(QStringLiteral("plugins")));
    paths.append(parent.filePath(QStringLiteral("lib/talv-quillmark/plugins")));
    QDir().mkpath(userPluginsDir);
    paths.append(userPluginsDir);
    return withoutDuplicates(paths);
}

QString userPluginsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("plugins"));
}

} // namespace quorvel
