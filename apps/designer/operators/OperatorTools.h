#pragma once

class QMainWindow;

// The Tools-menu commands of the operator tools. Each asks the permission gate first (with
// the main window as parent) and, when allowed, runs its modal dialog over the main window;
// it returns when the dialog closes.
namespace quorvel::operators {

// "manage-users"
void runUsersRolesTool(QMainWindow *mainWindow);
// "production"
void runEcommerceConnectorsTool(QMainWindow *mainWindow);
// "manage-inventory"
void runMediaInventoryTool(QMainWindow *mainWindow);

// Not gated: hands the workstation to any enabled user of the store. There are no passwords, so
// a gate here would protect nothing and, after a hand-over to an operator who may not manage
// users, lock the shop out. The choice goes into the store and the setting and is audited
// ("operator-switched", details "from" and "to").
void runSwitchOperatorTool(QMainWindow *mainWindow);

} // namespace quorvel::operators
