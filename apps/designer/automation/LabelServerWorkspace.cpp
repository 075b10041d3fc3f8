/*
 * Finds and reads the hot folder configuration of a label server workspace. The reader hands back
 * a value on each path instead of failing: a missing file leaves the defaults, a file that cannot
 * be used sets present together with a problem text, and a JSON object fills the object field.
 * Callers tell these three outcomes apart by present and problem.
 */
#include "LabelServerWorkspace.h"

#include <talv/plugins/RegularFile.h>
#include <talv/plugins/UserDataPaths.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace quorvel {

QString defaultLabelServerWorkspace()
{
    return talv::plugins::userDataPath(QStringLiteral("labelserver"));
}

QString hotfolderConfigurationPath(const QString &workspace)
{
    // Without this case the slash added below would turn an empty workspace into a path at the
    // file system root; as it stands the path is relative to the current directory.
    if (workspace.isEmpty())
        return QStringLiteral("config/hotfolders.json");
    return workspace + (workspace.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
        + QStringLiteral("config/hotfolders.json");
}

HotfolderConfiguration readHotfolderConfiguration(const QString &workspace)
{
    HotfolderConfiguration configuration;
    const QString path = hotfolderConfigurationPath(workspace);
    const QFileInfo info(path);
    // exists() follows symbolic links, so a dangling link counts as missing there; isSymLink()
    // makes it count as present.
    if (!info.exists() && !info.isSymLink())
        return configuration;
    configuration.present = true;
    QByteArray bytes;
    QString reason;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedSettingsFileBytes, &bytes, &reason)) {
        configuration.problem = QCoreApplication::translate(
            "quorvel::HotfolderManagerDialog", "The hot folder configuration %1 cannot be opened (%2).")
                                    .arg(path, reason);
        return configuration;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        configuration.problem = QCoreApplication::translate("quorvel::HotfolderManagerDialog",
            "The hot folder configuration %1 is not valid JSON (%2 at byte %3).")
                                    .arg(path, parseError.errorString(), QString::number(parseError.offset));
        return configuration;
    }
    // A top-level array parses without an error, so the type needs its own test.
    if (!document.isObject()) {
        configuration.problem = QCoreApplication::translate(
            "quorvel::HotfolderManagerDialog", "The hot folder configuration %1 holds no JSON object.")
                                    .arg(path);
        return configuration;
    }
    configuration.object = document.object();
    return configuration;
}

} // namespace quorvel
