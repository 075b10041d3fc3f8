#pragma once

namespace talv {
namespace plugins {

class ILogger;

// What the host hands to IPlugin::initialize(). Never owned by the plug-in.
class PluginContext
{
public:
    virtual ~PluginContext() = default;

    // May be null.
    virtual ILogger *logger() = 0;
};

} // namespace plugins
} // namespace talv
