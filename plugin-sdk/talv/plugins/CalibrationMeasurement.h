#pragma once

#include <QString>

namespace talv {
namespace plugins {

// What the user measured on a printed calibration target.
struct CalibrationMeasurement
{
    QString printerModel;
    QString mediaId;
    QString targetId;
    double measuredOffsetXMm = 0.0;
    double measuredOffsetYMm = 0.0;
    double measuredScaleX = 0.0;
    double measuredScaleY = 0.0;
    double whiteSpreadMm = 0.0;
};

} // namespace plugins
} // namespace talv
