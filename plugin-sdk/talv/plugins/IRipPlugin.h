#pragma once

#include "IPlugin.h"
#include "RipCapabilities.h"
#include "RipJob.h"
#include "RipResult.h"

#define TALV_IRIPPLUGIN_IID "com.talv.plugins.IRipPlugin/1.0"

namespace talv {
namespace plugins {

// Kind "rip": hands jobs to an external RIP engine.
class IRipPlugin : public IPlugin
{
public:
    virtual QString ripEngineName() const = 0;
    virtual bool isRipAvailable() const = 0;
    virtual RipCapabilities ripCapabilities() const = 0;
    virtual bool processJob(const RipJob &job, RipResult &result) = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IRipPlugin, TALV_IRIPPLUGIN_IID)
