#pragma once

#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// The correction ICalibrationPlugin::applyMeasurement() computed.
struct CalibrationResult
{
    bool success = false;
    double offsetXMm = 0.0;
    double offsetYMm = 0.0;
    // Scales are factors: 1.0 changes nothing.
    double scaleX = 1.0;
    double scaleY = 1.0;
    double whiteSpreadMm = 0.0;
    QStringList warnings;
    QStringList errors;
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
