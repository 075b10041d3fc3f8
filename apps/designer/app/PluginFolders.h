#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// The folders a main window scans for plug-ins, in order, without duplicates: inside an
// application bundle the bundle's own plug-in folders and a "<bundle name> Plugins" folder beside
// it (created when missing); "plugins" and "lib/talv-quillmark/plugins" beside the program's
// folder; and "plugins" in the per-user data folder when that is known (not created).
QStringList mainWindowPluginSearchPaths();
QStringList mainWindowPluginSearchPaths(const QString &applicationDir, const QString &appDataDir);

// The plug-in manager dialog's list differs: the parent's "plugins" folder only outside a
// bundle, and the user folder always, created when missing.
QStringList pluginManagerSearchPaths(const QString &applicationDir, const QString &userPluginsDir);

// "plugins" in the per-user data folder.
QString userPluginsFolder();

// Set for a run started without user plug-ins: the main window then leaves the user folder out,
// and the plug-in manager dialog lists its plug-ins without loading them, so they can still be
// disabled or deleted.
void setUserPluginsSkipped(bool skipped);
bool userPluginsSkipped();

} // namespace quorvel
