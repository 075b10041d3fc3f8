#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Filled by IRipPlugin::processJob().
struct RipResult
{
    bool success = false;
    QString outputPath;
    // Path of an engine log, for engines that write one apart from their output.
    QString logPath;
    QStringList warnings;
    QStringList errors;
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
