/*
 * Passes a fixed identity to the shared plug-in frame; the constructor does nothing else, so
 * changing what the plug-in reports means editing these strings.
 */
#include "TemplateAssetLibraryPlugin.h"

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.library.templates",
    "Template & Asset Library",
    "library",
    "template-library asset-library industry-templates reusable-objects catalog-json",
    "Template & Asset Library plugin initialized.",
    "Template & Asset Library plugin shut down.",
};

} // namespace

TemplateAssetLibraryPlugin::TemplateAssetLibraryPlugin()
    : PluginFrame(identity)
{ }
