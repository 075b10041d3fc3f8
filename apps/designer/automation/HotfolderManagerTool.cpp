/*
 * Opens the hot folder dialog modally in three steps: ask the permission gate, load the default
 * workspace's configuration, run the dialog on it.
 */
#include "AutomationPrompts.h"
#include "AutomationTools.h"
#include "HotfolderManagerDialog.h"
#include "LabelServerWorkspace.h"

namespace quorvel {

void runHotfolderManager(QWidget *mainWindow, const PermissionGate &gate)
{
    // An empty gate counts as permission; a refusal returns before the configuration is read.
    if (gate
        && !gate(mainWindow, QStringLiteral("configure-hotfolders"),
            HotfolderManagerDialog::tr("Hotfolder Manager")))
        return;
    // The configuration is read from the default workspace only, once.
    const HotfolderConfiguration configuration
        = readHotfolderConfiguration(HotfolderManagerDialog::defaultWorkspace());
    // A problem only warns; the dialog still opens afterwards.
    if (!configuration.problem.isEmpty())
        showAutomationMessage(mainWindow, QMessageBox::Warning,
            HotfolderManagerDialog::tr("Hotfolder Manager"),
            configuration.problem + QLatin1Char(' ')
                + HotfolderManagerDialog::tr("The fields show the defaults until the file is repaired."));
    HotfolderManagerDialog dialog(configuration.object, mainWindow);
    // Blocks until the dialog closes; its result is ignored.
    dialog.exec();
}

} // namespace quorvel
