#pragma once

#include <QString>

namespace quorvel {

// The designer's per-user data folder, organisation "TALV", application "talv-quillmark": the
// platform's writable data folder joined with "TALV/talv-quillmark" (on macOS the home folder's
// "Library/Application Support/TALV/talv-quillmark", on Linux "~/.local/share/TALV/
// talv-quillmark"), or the home folder's ".talv-quillmark" when the platform gives none. Every
// designer tool finds its user data below it, whatever names the running application carries.
QString designerDataFolder();

// A path below designerDataFolder(), joined with "/"; creates nothing.
QString designerDataPath(const QString &relativePath);

// The workspace that the automation dialog, the queue audit and the hot folder manager start
// from: designerDataPath("labelserver"). Creates nothing.
QString defaultLabelServerWorkspace();

} // namespace quorvel
