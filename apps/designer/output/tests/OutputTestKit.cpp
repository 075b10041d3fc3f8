#include "OutputTestKit.h"

#include "PrepressTestDocuments.h"

#include "model/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

namespace outputtest {

void isolateUserData()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-quillmark-output-test"));
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QSettings().clear();
}

QStringList pluginFolders()
{
    return { QStringLiteral(TALV_PLUGINS_DIR) };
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
