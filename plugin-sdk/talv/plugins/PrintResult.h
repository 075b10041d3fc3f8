#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Outcome of IPrintBackendPlugin::printFile(); not the core print backends' result.
struct PrintResult
{
    // The print system accepted the job.
    bool success = false;
    // The print system's request id; empty when unknown.
    QString requestId;
    QStringList warnings;
    QStringList errors;
    // Back-end details by key, such as "stdout", "stderr", "backend" and "timeoutMs".
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
