#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// What a printer model can do (IPrinterProfilePlugin::capabilities(model)).
struct PrinterCapabilities
{
    QString model;
    // "roll-label" or "sheet-fed".
    QString printerKind;
    // Dots per inch.
    QList<int> resolutions;
    QStringList colorModes;
    bool whiteChannel = false;
    // Such as "underprint", "overprint", "spotWhite".
    QStringList whiteModes;
    double maxWidthMm = 0.0;
    double maxLabelLengthMm = 0.0;
    // Such as "gap", "black-mark", "continuous".
    QStringList mediaSensing;
    bool rollFed = false;
    QVariantMap extra;
};

} // namespace plugins
} // namespace talv
