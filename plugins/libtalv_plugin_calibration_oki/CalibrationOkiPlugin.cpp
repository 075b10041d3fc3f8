/*
 * Offers the calibration targets that suit a printer model and turns the operator's measurements
 * into a correction. Constant tables hold the models and the target texts, and targets() filters
 * them by whether the model prints white. applyMeasurement() tests the model against the same list
 * but does not look the target up in the table. Nothing is kept between calls, so the two can be
 * used in any order.
 */
#include "CalibrationOkiPlugin.h"

using talv::plugins::CalibrationMeasurement;
using talv::plugins::CalibrationResult;
using talv::plugins::CalibrationTarget;

namespace {

const char *const supportedModels[] = { "OKI Pro330", "OKI Pro1050", "OKI PLAVI ES9542R" };
// Each name here must also be in supportedModels, since targets() turns other models away before
// it looks at this list.
const char *const whiteModels[] = { "OKI Pro1050", "OKI PLAVI ES9542R" };

struct TargetRow
{
    const char *id;
    const char *name;
    const char *category;
    bool whiteOnly; // offered on the white models only
    const char *instruction;
    const char *measurement;
};

// The order of the rows is the order in which targets() returns them.
const TargetRow targetRows[] = {
    { "position-crosshair", "Position crosshair target", "position", false,
        "Print this target and measure the X/Y distance between the expected and printed center lines.",
        "Enter the measured X/Y offset in millimeters." },
    { "density-cmyk-ramp", "CMYK density ramp", "density", false,
        "Print the CMYK ramp and compare the 10% steps for smooth density progression.",
        "Enter scale corrections if the printed ramp length differs from the expected ramp." },
    { "density-white-ramp", "White density ramp", "white", true,
        "Print on transparent or dark media and inspect white opacity across the ramp.",
        "Enter white spread/choke in millimeters after comparing the printed white edge." },
};

// N is deduced from the array, so a name added to a table needs no count changed elsewhere.
template<size_t N> QStringList list(const char *const (&names)[N])
{
    QStringList result;
    for (const char *name : names)
        result.append(QLatin1String(name));
    return result;
}

CalibrationTarget target(const QString &id, const QString &name, const QString &category,
    const QStringList &models, const QString &instruction, const QString &measurement)
{
    CalibrationTarget t;
    t.id = id;
    t.name = name;
    t.category = category;
    t.supportedModels = models;
    t.options.insert(QStringLiteral("instruction"), instruction);
    t.options.insert(QStringLiteral("measurement"), measurement);
    return t;
}

// A correction factor for a measured scale; a scale of 0 (not measured) changes nothing.
double inverse(double measured)
{
    // Only an exact zero is special. 0.5 gives 2, and a negative scale keeps its sign: -2 gives
    // -0.5.
    return measured == 0.0 ? 1.0 : 1.0 / measured;
}

} // namespace

CalibrationOkiPlugin::CalibrationOkiPlugin()
    : ProductionPlugin("com.talv.plugins.calibration.oki")
{ }

QStringList CalibrationOkiPlugin::supportedPrinterModels() const
{
    return list(supportedModels);
}

QList<CalibrationTarget> CalibrationOkiPlugin::targets(const QString &model) const
{
    if (!supportedPrinterModels().contains(model))
        return {};
    const bool white = list(whiteModels).contains(model);
    QList<CalibrationTarget> targets;
    for (const TargetRow &row : targetRows) {
        // The Pro330 is the one supported model that skips a row, and so gets two targets instead
        // of three.
        if (row.whiteOnly && !white)
            continue;
        // The models come from the row and not from the request: a target shared by all printers
        // names all three, whichever was asked for.
        targets.append(target(QLatin1String(row.id), QLatin1String(row.name), QLatin1String(row.category),
            row.whiteOnly ? list(whiteModels) : list(supportedModels), QString::fromUtf8(row.instruction),
            QString::fromUtf8(row.measurement)));
    }
    return targets;
}

CalibrationResult CalibrationOkiPlugin::applyMeasurement(const CalibrationMeasurement &measurement) const
{
    CalibrationResult result;
    // Tested before the target id, so a request with both wrong reports just the model.
    if (!supportedPrinterModels().contains(measurement.printerModel)) {
        result.errors.append(QStringLiteral("Unsupported OKI printer model."));
        return result;
    }
    // Any non-empty id will do: the designer stores the correction under it.
    if (measurement.targetId.isEmpty()) {
        result.errors.append(QStringLiteral("Calibration target is required."));
        return result;
    }
    result.success = true;
    // The correction counters the error: a print 0.4 mm off in X gets -0.4.
    result.offsetXMm = -measurement.measuredOffsetXMm;
    result.offsetYMm = -measurement.measuredOffsetYMm;
    result.scaleX = inverse(measurement.measuredScaleX);
    result.scaleY = inverse(measurement.measuredScaleY);
    result.whiteSpreadMm = measurement.whiteSpreadMm;
    // Holds the corrected values, not the measured ones, together with the target and media they
    // belong to.
    result.metadata = QVariantMap { { QStringLiteral("calibrationTargetId"), measurement.targetId },
        { QStringLiteral("mediaId"), measurement.mediaId }, { QStringLiteral("offsetXMm"), result.offsetXMm },
        { QStringLiteral("offsetYMm"), result.offsetYMm }, { QStringLiteral("scaleX"), result.scaleX },
        { QStringLiteral("scaleY"), result.scaleY },
        { QStringLiteral("whiteSpreadMm"), result.whiteSpreadMm } };
    return result;
}
