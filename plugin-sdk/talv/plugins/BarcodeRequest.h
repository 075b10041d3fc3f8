#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// A barcode to render or check (IBarcodePlugin).
struct BarcodeRequest
{
    QString symbology;
    // The data to encode.
    QString value;
    QVariantMap options;
    bool quietZone = false;
    bool showHumanReadable = false;
    // Target resolution in dots per inch.
    int dpi = 0;
};

} // namespace plugins
} // namespace talv
