#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// One file handed to IPrintBackendPlugin::printFile().
struct PrintJob
{
    QString jobId;
    QString filePath;
    // Format word of the file, such as "PDF".
    QString format;
    // Destination name; empty for the print system's default.
    QString printerName;
    int copies = 1;
    // Back-end options by key, such as "title", "lpOptions" and "timeoutMs".
    QVariantMap options;
};

} // namespace plugins
} // namespace talv
