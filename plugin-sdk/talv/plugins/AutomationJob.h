#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// One job waiting in an intake folder, as IAutomationPlugin::pendingJobs() lists it.
struct AutomationJob
{
    QString jobId;
    // Path of the job file.
    QString inputPath;
    // The intake folder the job was found in.
    QString folder;
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
