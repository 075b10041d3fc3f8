/*
 * Opens the production queue audit from the main window: asks for permission and a workspace,
 * finds the audit plug-in, runs a first audit and shows its result in a modal dialog. Each step
 * returns early when it fails or is declined, so the dialog only opens on a successful audit. The
 * plug-in belongs to a manager local to the call, so nothing may keep the pointer after the
 * return.
 */
#include "AutomationPrompts.h"
#include "AutomationTools.h"
#include "LabelServerWorkspace.h"
#include "ProductionQueueAuditDialog.h"
#include "QueueAuditDiagnostic.h"
#include "QueueAuditTexts_p.h"

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QCoreApplication>
#include <QDir>

using talv::plugins::AutomationResult;
using talv::plugins::IAutomationPlugin;
using talv::plugins::PluginManager;

namespace quorvel {

void runProductionQueueAudit(
    QWidget *mainWindow, const QStringList &pluginSearchPaths, const PermissionGate &gate)
{
    const QString title = QueueAuditTexts::tr("Production Queue Audit");
    // An unset gate skips the permission check.
    if (gate && !gate(mainWindow, QStringLiteral("production"), title))
        return;
    const QString workspace = chooseAutomationFolder(mainWindow, title, defaultLabelServerWorkspace(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (workspace.isEmpty())
        return;

    // Declared in this order so that the manager goes first, then the context, then the logger.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    PluginManager manager(&context);
    IAutomationPlugin *plugin = nullptr;
    // Kept apart from `plugin` because the interface cast can give null: the search then still
    // ends at the matching id, and the null check below reports it. The first match wins, so the
    // order of the search paths decides.
    bool found = false;
    for (const QString &folder : pluginSearchPaths) {
        QList<PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(folder));
        manager.loadPlugins(entries);
        for (const PluginManager::PluginInfo &info : manager.loadedPlugins()) {
            if (info.manifest.id == QLatin1String("com.talv.plugins.production.queue") && info.instance) {
                plugin = talv::plugins::pluginInterface<IAutomationPlugin>(info.instance);
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    if (!plugin) {
        showAutomationMessage(mainWindow, QMessageBox::Critical, title,
            QueueAuditTexts::tr("The production queue audit plugin is not available."));
        return;
    }

    AutomationResult result;
    QString thrown;
    // An exception may leave `result` half filled, so success is forced to false here; errors
    // gathered before it stay in the list.
    if (!talv::plugins::guardPluginCall([&] { plugin->prepareWorkspace(workspace, result); }, &thrown)) {
        result.success = false;
        result.errors.append(QueueAuditTexts::tr("The plug-in failed: %1").arg(thrown));
    }
    if (!result.success) {
        showAutomationMessage(mainWindow, QMessageBox::Critical, title,
            result.errors.isEmpty() ? QueueAuditTexts::tr("Production queue audit failed.")
                                    : result.errors.join(QLatin1Char('\n')));
        return;
    }

    // Declared after the manager, so the dialog is destroyed before the plug-in it borrows. Both
    // fills come before exec(), so a slow lpstat delays the window's opening.
    ProductionQueueAuditDialog dialog(plugin, workspace, mainWindow);
    dialog.applyQueueAuditResult(result);
    printerSpoolerStatus(dialog.spoolerTable());
    dialog.exec();
}

} // namespace quorvel
