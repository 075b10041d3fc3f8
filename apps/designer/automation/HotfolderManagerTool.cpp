#include "AutomationPrompts.h"
#include "AutomationTools.h"
#include "HotfolderManagerDialog.h"

namespace quorvel {

void runHotfolderManager(QWidget *mainWindow, const PermissionGate &gate)
{
    if (gate
        && !gate(mainWindow, QStringLiteral("configure-hotfolders"),
            HotfolderManagerDialog::tr("Hotfolder Manager")))
        return;
    // The configuration is read from the default workspace only, once.
    const QString workspace = HotfolderManagerDialog::defaultWorkspace();
    const QString problem = HotfolderManagerDialog::configProblem(workspace);
    if (!problem.isEmpty())
        showAutomationMessage(mainWindow, QMessageBox::Warning,
            HotfolderManagerDialog::tr("Hotfolder Manager"),
            problem + QLatin1Char(' ')
                + HotfolderManagerDialog::tr("The fields show the defaults until the file is repaired."));
    HotfolderManagerDialog dialog(HotfolderManagerDialog::readConfig(workspace), mainWindow);
    dialog.exec();
}

} // namespace quorvel
