#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/ICalibrationPlugin.h>

// Calibration of three OKI colour printers: the targets to print (position, CMYK density and,
// on the white models, white density) and the correction that the operator's measurements of a
// printed target give. Stateless; model names are exact and case-sensitive.
class CalibrationOkiPlugin : public talv::plugins::ProductionPlugin<talv::plugins::ICalibrationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CalibrationOkiPlugin();

    QStringList supportedPrinterModels() const override;
    // Empty for a model outside the supported list.
    QList<talv::plugins::CalibrationTarget> targets(const QString &model) const override;
    // Offsets reversed, scales inverted (a zero scale gives 1), white spread as measured.
    talv::plugins::CalibrationResult applyMeasurement(
        const talv::plugins::CalibrationMeasurement &measurement) const override;
};
