#pragma once

#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// What a framed plug-in answers before any of its own operations run. Each plug-in keeps one
// of these as a constant (or makes one from its row of a family table); the texts equal the keys
// of the same name in its plugin.json.
struct PluginIdentity
{
    const char *id; // "com.talv.plugins.export.zpl"
    const char *name; // "ZPL Export"
    const char *type; // "export"
    // Words of capabilities(), separated by single blanks, in their order.
    const char *capabilities;
    // Information lines logged by initialize() and shutdown(); null for a plug-in that logs
    // neither.
    const char *initializedLine;
    const char *shutDownLine;

    QStringList capabilityList() const
    {
        return QString::fromLatin1(capabilities).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
};

// Every framed plug-in has this version.
constexpr const char *pluginFrameVersion = "1.0.0";

} // namespace plugins
} // namespace talv
