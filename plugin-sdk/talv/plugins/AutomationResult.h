#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Filled by IAutomationPlugin::prepareWorkspace() and processJob().
struct AutomationResult
{
    bool success = false;
    // Where the job file was moved for processing.
    QString processingPath;
    // Where the job file ended (done or error folder).
    QString archivePath;
    QStringList warnings;
    QStringList errors;
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
