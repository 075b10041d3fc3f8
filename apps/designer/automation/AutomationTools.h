#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quorvel {

// The permission gate a tool asks first: true when the active operator may go on; otherwise the
// gate has told the operator and recorded the refusal. The main window passes
// quorvel::requirePermission; an empty gate lets every operator through.
using PermissionGate
    = std::function<bool(QWidget *parent, const QString &permission, const QString &actionLabel)>;

// The main window's commands of the automation tools. Each runs its dialog modally over the
// main window and returns once it has closed; the plug-ins a command loads from the plug-in
// folders (in scan order) stay loaded exactly as long as its dialog.

// Tools > Automation...: gate "production" / "Automation"; loads every plug-in of every folder
// and runs the automation dialog over the automation plug-ins, or says "No automation plugins
// are available.".
void runAutomationTool(QWidget *mainWindow, const QStringList &pluginSearchPaths, const PermissionGate &gate);

// Tools > Production Queue Audit...: gate "production" / "Production Queue Audit"; asks for the
// workspace folder, loads the production queue plug-in and runs the audit view on it.
void runProductionQueueAudit(
    QWidget *mainWindow, const QStringList &pluginSearchPaths, const PermissionGate &gate);

// Tools > Hotfolder Manager...: gate "configure-hotfolders" / "Hotfolder Manager"; runs the hot
// folder manager on the default workspace's configuration. Loads no plug-in.
void runHotfolderManager(QWidget *mainWindow, const PermissionGate &gate);

} // namespace quorvel
