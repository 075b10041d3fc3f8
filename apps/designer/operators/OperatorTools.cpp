#include "operators/OperatorTools.h"

#include "operators/EcommerceConnectorsDialog.h"
#include "operators/MediaInventoryDialog.h"
#include "operators/OperatorTexts_p.h"
#include "operators/PermissionGate.h"
#include "operators/ToolPrompter.h"
#include "operators/UsersRolesDialog.h"

#include <QJsonObject>
#include <QMainWindow>

namespace quorvel::operators {

void runUsersRolesTool(QMainWindow *mainWindow)
{
    if (!requirePermission(mainWindow, QStringLiteral("manage-users"), OperatorTexts::tr("Users & Roles")))
        return;
    QJsonObject store;
    if (!UsersRolesDialog::prepareStore(mainWindow, &store))
        return;
    UsersRolesDialog dialog(mainWindow, store, mainWindow);
    ToolPrompter::current().runDialog(&dialog);
}

void runEcommerceConnectorsTool(QMainWindow *mainWindow)
{
    if (!requirePermission(
            mainWindow, QStringLiteral("production"), OperatorTexts::tr("E-commerce Connectors")))
        return;
    EcommerceConnectorsDialog dialog(mainWindow, mainWindow);
    ToolPrompter::current().runDialog(&dialog);
}

void runMediaInventoryTool(QMainWindow *mainWindow)
{
    if (!requirePermission(
            mainWindow, QStringLiteral("manage-inventory"), OperatorTexts::tr("Media Inventory")))
        return;
    MediaInventoryDialog dialog(mainWindow, mainWindow);
    ToolPrompter::current().runDialog(&dialog);
}

} // namespace quorvel::operators
