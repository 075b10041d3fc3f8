#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// A destination listed by IPrintBackendPlugin::availableDestinations().
struct PrintBackendDestination
{
    // The name the print system knows; passed back as PrintJob::printerName.
    QString name;
    QString displayName;
    QString description;
    bool isDefault = false;
    // Details by key, such as "deviceUri" and "backend".
    QVariantMap properties;
};

} // namespace plugins
} // namespace talv
