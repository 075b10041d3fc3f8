#include "LabelServerWorkspace.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvel {

QString designerDataFolder()
{
    // Built from the generic location rather than AppDataLocation, so that it does not depend
    // on the organisation and application names the running program happens to carry.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QDir::homePath() + QLatin1String("/.talv-quillmark");
    return base + QLatin1String("/TALV/talv-quillmark");
}

QString designerDataPath(const QString &relativePath)
{
    return designerDataFolder() + QLatin1Char('/') + relativePath;
}

QString defaultLabelServerWorkspace()
{
    return designerDataPath(QStringLiteral("labelserver"));
}

} // namespace quorvel
