#include "HelloWorldPlugin.h"

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.helloworld",
    "HelloWorld Plugin",
    "1.0.0",
    "tool",
    "diagnostic example",
    "HelloWorld plugin initialized.",
    "HelloWorld plugin shut down.",
};

} // namespace

HelloWorldPlugin::HelloWorldPlugin()
    : PluginShell(identity)
{ }
