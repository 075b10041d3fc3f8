#pragma once

#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Filled by IBarcodePlugin::validate(). A failing check sets valid to false and adds its message.
struct BarcodeValidationResult
{
    bool valid = false;
    QStringList warnings;
    QStringList errors;
    // "humanReadable", "machineReadable" and, for GS1 data, "applicationIdentifierCount".
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
