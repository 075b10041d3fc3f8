#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace talv {
namespace plugins {

// The per-user data folder that the designer, its plug-ins, the batch renderer and the label
// server share (on macOS "Library/Application Support/TALV/talv-quillmark"). It is built from
// the generic data location, not from AppDataLocation, so that every program and plug-in finds
// the same folder whatever application name the running process carries.
inline QString userDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QDir::homePath() + QStringLiteral("/.talv-quillmark");
    return base + QStringLiteral("/TALV/talv-quillmark");
}

// A path below the shared user data folder, e.g. userDataPath("labelserver").
inline QString userDataPath(const QString &subPath)
{
    return userDataFolder() + QLatin1Char('/') + subPath;
}

} // namespace plugins
} // namespace talv
