#pragma once

#include <QString>

namespace talv {
namespace plugins {

// One "dependencies" element of a plugin.json.
struct PluginDependency
{
    QString id;
    // Lowest acceptable version; empty accepts any.
    QString minVersion;
};

} // namespace plugins
} // namespace talv
