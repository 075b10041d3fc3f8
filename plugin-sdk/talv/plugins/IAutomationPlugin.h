#pragma once

#include "AutomationJob.h"
#include "AutomationResult.h"
#include "IPlugin.h"

#include <QList>

#define TALV_IAUTOMATIONPLUGIN_IID "com.talv.plugins.IAutomationPlugin/1.0"

namespace talv {
namespace plugins {

// Kind "automation": takes jobs from a workspace's intake folders and processes them.
class IAutomationPlugin : public IPlugin
{
public:
    virtual QString automationType() const = 0;
    virtual bool prepareWorkspace(const QString &workspacePath, AutomationResult &result) = 0;
    virtual QList<AutomationJob> pendingJobs(const QString &workspacePath) const = 0;
    virtual bool processJob(const AutomationJob &job, AutomationResult &result) = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IAutomationPlugin, TALV_IAUTOMATIONPLUGIN_IID)
