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
    HotfolderManagerDialog dialog(
        HotfolderManagerDialog::readConfig(HotfolderManagerDialog::defaultWorkspace()), mainWindow);
    dialog.exec();
}

} // namespace quorvel
