#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// A printer model's default profile (IPrinterProfilePlugin::defaultProfile()).
struct PrinterProfile
{
    QString id;
    QString name;
    QString model;
    // Default resolution in dots per inch.
    int dpi = 600;
    // Default colour mode, such as "CMYK" or "CMYK+W".
    QString colorMode;
    QVariantMap options;
};

} // namespace plugins
} // namespace talv
