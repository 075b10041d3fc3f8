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

} // namespace quorvel::operators
