#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IPlugin.h>

// Marks the template and asset library package: it identifies itself, logs its two lines and
// answers its capabilities. The catalogue beside it ("catalog.json", named by the manifest's
// "catalog" key) belongs to the designer's library tool; this class never opens it.
class TemplateAssetLibraryPlugin : public talv::plugins::PluginFrame<talv::plugins::IPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    TemplateAssetLibraryPlugin();
};
