#pragma once

#include "pluginhost/PluginManifest.h"

#include <QString>

namespace quorvel {

// A plug-in's name as the user reads it: its manifest name in the interface language (the
// shipped plug-ins' names are in the catalogues), else its id.
QString pluginDisplayName(const talv::plugins::PluginManifest &manifest);

} // namespace quorvel
