#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// A calibration target of ICalibrationPlugin::targets().
struct CalibrationTarget
{
    QString id;
    QString name;
    QString category;
    QStringList supportedModels;
    QVariantMap options;
};

} // namespace plugins
} // namespace talv
