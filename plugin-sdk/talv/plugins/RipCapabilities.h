#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// What a RIP engine accepts and produces (IRipPlugin::ripCapabilities()).
struct RipCapabilities
{
    QString engineName;
    // Such as "PDF", "TIFF", "PNG".
    QStringList inputFormats;
    // Such as "PCL", "TIFF", "PDF", "JOB_JSON".
    QStringList outputFormats;
    // Such as "CMYK", "CMYK+W", "CMYK+Clear".
    QStringList colorModes;
    QStringList screeningMethods;
    bool whiteChannel = false;
    // Further facts, such as the environment variables the engine reads.
    QVariantMap extra;
};

} // namespace plugins
} // namespace talv
