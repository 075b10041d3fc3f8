#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IPlugin.h>

// Identifies itself, logs its two lines and answers its capabilities; nothing more.
class HelloWorldPlugin : public talv::plugins::PluginFrame<talv::plugins::IPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    HelloWorldPlugin();
};
