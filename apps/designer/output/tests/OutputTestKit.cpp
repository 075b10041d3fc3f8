#include "OutputTestKit.h"

#include "PrepressTestDocuments.h"

#include "model/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

namespace outputtest {

void isolateUserData()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    // One name per test program, so that programs running side by side keep apart.
    QCoreApplication::setApplicationName(
        QStringLiteral("talv-quillmark-") + QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QSettings().clear();
}

QStringList pluginFolders()
{
    return { QStringLiteral(TALV_PLUGINS_DIR) };
}

QString copyPlugins(const QString &root, const QStringList &plugins)
{
    const QString folder = QDir(root).filePath(QStringLiteral("plugins"));
    for (const QString &plugin : plugins) {
        const QDir source(QDir(QStringLiteral(TALV_PLUGINS_DIR)).filePath(plugin));
        const QString target = QDir(folder).filePath(plugin);
        QDir().mkpath(target);
        for (const QString &file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), QDir(target).filePath(file));
    }
    return folder;
}

Window::Window()
    : model(prepresstest::document())
    , folders(pluginFolders())
{
    window.statusBar();
}

quorvel::OutputCommandContext Window::context()
{
    quorvel::OutputCommandContext context;
    context.model = model.get();
    context.undoRedoModel = undoRedoModel;
    context.parent = &window;
    context.statusBar = window.statusBar();
    context.pluginFolders = folders;
    context.ui = &ui;
    if (useGate) {
        context.requirePermission = [this](QWidget *, const QString &permission, const QString &label) {
            permissionAsks.append(permission + QLatin1Char('|') + label);
            return !refused.contains(permission);
        };
    }
    return context;
}

QString Window::status() const
{
    return const_cast<QMainWindow &>(window).statusBar()->currentMessage();
}

} // namespace outputtest
