#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// One job for IRipPlugin::processJob(); every field goes into the RIP job file by its name.
struct RipJob
{
    QString jobId;
    // The rendered input file.
    QString inputPath;
    // Folder for the engine's output.
    QString outputDir;
    QString printerModel;
    QVariantMap printer;
    QVariantMap media;
    QVariantMap color;
    QVariantMap white;
    QVariantMap screening;
    QVariantMap calibration;
};

} // namespace plugins
} // namespace talv
