/*
 * Passes its identity to PluginFrame; the last two texts are the log lines for start and stop.
 */
#include "HelloWorldPlugin.h"

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.helloworld",
    "HelloWorld Plugin",
    "tool",
    "diagnostic example",
    "HelloWorld plugin initialized.",
    "HelloWorld plugin shut down.",
};

} // namespace

HelloWorldPlugin::HelloWorldPlugin()
    : PluginFrame(identity)
{ }
