/*
 * Loads the plug-ins for one run of the automation dialog and keeps them on the stack of this
 * call, so they live until the dialog has closed.
 */
#include "AutomationDialog.h"
#include "AutomationPrompts.h"
#include "AutomationTools.h"

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <QCoreApplication>
#include <QDir>

using talv::plugins::PluginManager;

namespace quorvel {

void runAutomationTool(QWidget *mainWindow, const QStringList &pluginSearchPaths, const PermissionGate &gate)
{
    // Uses the dialog's translation context, so the gate and the messages show the same title as
    // the window.
    const QString title = QCoreApplication::translate("quorvel::AutomationDialog", "Automation");
    if (gate && !gate(mainWindow, QStringLiteral("production"), title))
        return;

    // Declared in this order so that the manager goes first, then the context, then the logger.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    PluginManager manager(&context);
    // Folders are loaded in the order given, into one manager.
    for (const QString &folder : pluginSearchPaths) {
        QList<PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(folder));
        manager.loadPlugins(entries);
    }

    bool any = false;
    for (const PluginManager::PluginInfo &info : manager.loadedPlugins())
        any = any || (info.manifest.type == QLatin1String("automation") && info.instance);
    // Tested before the dialog is built, with the same condition by which the dialog fills its
    // chooser.
    if (!any) {
        showAutomationMessage(mainWindow, QMessageBox::Critical, title,
            QCoreApplication::translate("quorvel::AutomationDialog", "No automation plugins are available."));
        return;
    }
    AutomationDialog dialog(&manager, mainWindow);
    dialog.exec();
}

} // namespace quorvel
