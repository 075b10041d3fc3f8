/*
 * Builds the ordered lists of folders to scan for plug-ins from the program's own folder and the
 * per-user data folder. Both list functions first test whether the program runs inside an
 * application bundle, add the bundle's folders if so, then the folders relative to the program,
 * and last the user folder. A process-wide flag takes the user folder out of the main window's
 * list only, so it must be set before that list is asked for.
 */
#include "PluginFolders.h"

#include <talv/plugins/UserDataPaths.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvel {

namespace {

// Path arithmetic only: the folders need not exist.
QString parentOf(const QString &path)
{
    return QDir::cleanPath(path + QStringLiteral("/.."));
}

QString nameOf(const QString &path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

// The bundle folder (NAME.app) when the program runs from NAME.app/Contents/MacOS.
bool bundleFolder(const QString &applicationDir, QString *bundle)
{
    // For "/Apps/Foo.app/Contents/MacOS", contents is "/Apps/Foo.app/Contents" and the bundle
    // "/Apps/Foo.app"; bundle is written only on success.
    const QString contents = parentOf(applicationDir);
    if (nameOf(applicationDir) != QLatin1String("MacOS") || nameOf(contents) != QLatin1String("Contents"))
        return false;
    *bundle = parentOf(contents);
    return true;
}

// The bundle's own folders and the "<base name> Plugins" folder beside it, created when missing.
void addBundleFolders(const QString &bundle, QStringList *paths)
{
    paths->append(bundle + QStringLiteral("/Contents/Resources/share/talv-quillmark/plugins"));
    paths->append(bundle + QStringLiteral("/Contents/PlugIns"));
    // "/Apps/Foo.app" gives "/Apps/Foo Plugins". Only the last suffix is cut, so "Foo 1.2.app"
    // gives "Foo 1.2 Plugins".
    const QString beside = parentOf(bundle) + QLatin1Char('/') + QFileInfo(bundle).completeBaseName()
        + QStringLiteral(" Plugins");
    QDir().mkpath(beside);
    paths->append(beside);
}

bool &skipUserPlugins()
{
    static bool skip = false;
    return skip;
}

QStringList withoutDuplicates(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths) {
        // Compares cleaned text, so "/a/b/../c" and "/a/c" count as one; the first occurrence
        // keeps its place in the scan order.
        const QString clean = QDir::cleanPath(path);
        if (!result.contains(clean))
            result.append(clean);
    }
    return result;
}

} // namespace

QStringList mainWindowPluginSearchPaths()
{
    // An empty data folder is how the skip flag reaches the overload, which then adds no user
    // folder.
    return mainWindowPluginSearchPaths(QCoreApplication::applicationDirPath(),
        userPluginsSkipped() ? QString() : talv::plugins::userDataFolder());
}

QStringList mainWindowPluginSearchPaths(const QString &applicationDir, const QString &appDataDir)
{
    QStringList paths;
    QString bundle;
    if (bundleFolder(applicationDir, &bundle))
        addBundleFolders(bundle, &paths);
    const QString parent = parentOf(applicationDir);
    paths.append(parent + QStringLiteral("/plugins"));
    paths.append(parent + QStringLiteral("/lib/talv-quillmark/plugins"));
    if (!appDataDir.isEmpty())
        paths.append(QDir(appDataDir).filePath(QStringLiteral("plugins")));
    return withoutDuplicates(paths);
}

QStringList pluginManagerSearchPaths(const QString &applicationDir, const QString &userPluginsDir)
{
    QStringList paths;
    QString bundle;
    if (bundleFolder(applicationDir, &bundle))
        addBundleFolders(bundle, &paths);
    const QString parent = parentOf(applicationDir);
    // Inside a bundle this path would be "Contents/plugins", which differs only in case from the
    // "Contents/PlugIns" already added.
    if (nameOf(parent) != QLatin1String("Contents"))
        paths.append(parent + QStringLiteral("/plugins"));
    paths.append(parent + QStringLiteral("/lib/talv-quillmark/plugins"));
    QDir().mkpath(userPluginsDir);
    paths.append(userPluginsDir);
    return withoutDuplicates(paths);
}

QString userPluginsFolder()
{
    return talv::plugins::userDataPath(QStringLiteral("plugins"));
}

void setUserPluginsSkipped(bool skipped)
{
    skipUserPlugins() = skipped;
}

bool userPluginsSkipped()
{
    return skipUserPlugins();
}

} // namespace quorvel
