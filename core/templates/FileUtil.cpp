#include "templates/FileUtil.h"

#include "templates/Config.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <cstdlib>
#include <initializer_list>

namespace quorvel::model::FileUtil {

namespace {

const char shareName[] = "talv-quillmark";

QDir applicationDir()
{
    return QDir(QCoreApplication::applicationDirPath());
}

// Enters each folder in turn; fails at the first one that does not exist.
bool enter(QDir *dir, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (!dir->cd(QString::fromLatin1(name)))
            return false;
    }
    return true;
}

// NAME.app/Contents/MacOS/program -> NAME.app/Contents/Resources/share/talv-quillmark/<leaf>
bool findInBundle(const char *leaf, QDir *found)
{
    QDir dir = applicationDir();
    if (!dir.cdUp() || !enter(&dir, { "Resources", "share", shareName, leaf }))
        return false;
    *found = dir;
    return true;
}

// prefix/bin/program -> prefix/share/talv-quillmark/<leaf>; the build tree has the same layout.
bool findInstalled(const char *leaf, QDir *found)
{
    QDir dir = applicationDir();
    if (dir.dirName() != QLatin1String("bin"))
        return false;
    if (!dir.cdUp() || !enter(&dir, { "share", shareName, leaf }))
        return false;
    *found = dir;
    return true;
}

// Development builds only: a folder of this machine's source or build tree.
bool findInTree(const char *root, const char *leaf, QDir *found)
{
    if (!Config::SOURCE_TREE_FALLBACK)
        return false;
    const QString rootPath = QString::fromUtf8(root);
    // An empty or relative root would resolve against the current folder.
    if (rootPath.isEmpty() || QDir::isRelativePath(rootPath))
        return false;
    QDir dir(rootPath);
    if (!dir.exists() || !enter(&dir, { leaf }))
        return false;
    *found = dir;
    return true;
}

} // namespace

QDir systemTemplatesDir()
{
    QDir dir;
    if (findInBundle("templates", &dir) || findInstalled("templates", &dir)
        || findInTree(Config::PROJECT_SOURCE_DIR, "templates", &dir))
        return dir;

    // Nothing can run without the template database; end with a clear line and a status the
    // caller can test, instead of aborting with a core dump.
    qCritical("Error: Cannot locate system template directory!");
    std::exit(255);
}

QDir translationsDir()
{
    QDir dir;
    if (findInBundle("translations", &dir) || findInstalled("translations", &dir)
        || findInTree(Config::PROJECT_BUILD_DIR, "translations", &dir))
        return dir;
    if (findInTree(Config::PROJECT_SOURCE_DIR, "translations", &dir)) {
        qWarning().noquote() << "Compiled translations not found; falling back to source translations directory:"
                             << dir.absolutePath();
        return dir;
    }
    qWarning("Cannot locate translations directory; continuing without application translations.");
    return QDir(QStringLiteral("/"));
}

QDir manualUserTemplatesDir()
{
    const QDir home(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    const QString name = QStringLiteral(".talv");
    home.mkpath(name);
    QDir dir = home;
    if (dir.cd(name))
        return dir;
    return home;
}

QDir userTemplatesDir()
{
    // Inside NAME.app/Contents/MacOS the folder is "NAME Templates" beside the bundle, shared by
    // every program of the bundle.
    const QFileInfo appDir(QCoreApplication::applicationDirPath());
    if (appDir.fileName() == QLatin1String("MacOS")) {
        const QFileInfo contents(appDir.path());
        if (contents.fileName() == QLatin1String("Contents") && !QDir(contents.absoluteFilePath()).isRoot()) {
            const QFileInfo bundle(contents.path());
            if (!QDir(bundle.absoluteFilePath()).isRoot()) {
                const QDir parent(bundle.path());
                const QString path = parent.absoluteFilePath(bundle.completeBaseName() + QStringLiteral(" Templates"));
                // A failure shows later, when a user template is written.
                QDir().mkpath(path);
                return QDir(path);
            }
        }
    }

    QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (path.isEmpty() || path.contains(QLatin1String("<APPNAME>"))) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/TALV/talv-quillmark");
    }
    QDir().mkpath(path);
    return QDir(path);
}

QString addExtension(const QString &name, const QString &extension)
{
    if (name.endsWith(extension, Qt::CaseSensitive))
        return name;
    return name + extension;
}

QString makeRelativeIfInDir(const QDir &dir, const QString &fileName)
{
    const QString relative = dir.relativeFilePath(fileName);
    // ".." alone is the folder's parent: outside as well.
    if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String(".."))
        return fileName;
    return relative;
}

} // namespace quorvel::model::FileUtil
