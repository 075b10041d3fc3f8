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

// Hands the workstation to another enabled user of the store. Without "manage-users" it offers
// only the operator who handed over to the current one (so a hand-over to someone with fewer
// rights is not one-way) and users who hold no permission the current operator lacks; any other
// switch asks the gate for "manage-users". Each switch is saved in the store and the setting
// and audited ("operator-switched", details "from", "to" and "handedOverBy", the operators who
// handed over in turn up to the new one); a switch that cannot be audited is taken back.
void runSwitchOperatorTool(QMainWindow *mainWindow);

} // namespace quorvel::operators
