#pragma once

#include "CalibrationMeasurement.h"
#include "CalibrationResult.h"
#include "CalibrationTarget.h"
#include "IPlugin.h"

#include <QList>
#include <QStringList>

#define TALV_ICALIBRATIONPLUGIN_IID "com.talv.plugins.ICalibrationPlugin/1.0"

namespace talv {
namespace plugins {

// Kind "tool" (printer calibration): targets to print and the correction a measurement gives.
class ICalibrationPlugin : public IPlugin
{
public:
    virtual QStringList supportedPrinterModels() const = 0;
    virtual QList<CalibrationTarget> targets(const QString &model) const = 0;
    virtual CalibrationResult applyMeasurement(const CalibrationMeasurement &measurement) const = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::ICalibrationPlugin, TALV_ICALIBRATIONPLUGIN_IID)
