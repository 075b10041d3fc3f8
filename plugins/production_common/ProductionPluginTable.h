#pragma once

#include "PluginIdentity.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// A task interface by the two names under which the cast answers it.
struct ProductionTaskInterface
{
    const char *className; // "talv::plugins::IAutomationPlugin"
    const char *id; // "com.talv.plugins.IAutomationPlugin/1.0"
};

// What the host sees of one production plug-in before any task operation runs.
struct ProductionPluginRow
{
    // Library folder and base name, such as "libtalv_plugin_automation_cli".
    const char *deliverable;
    const char *className;
    const char *id;
    const char *name;
    const char *type;
    const ProductionTaskInterface *taskInterface;
    // Empty for interfaces without an automation type.
    const char *automationType;
    // Words of capabilities(), separated by single blanks, in their order.
    const char *capabilities;
    // Information lines logged after initialize() and at shutdown().
    const char *initializedLine;
    const char *shutdownLine;

    QStringList capabilityList() const { return identity().capabilityList(); }
    // What the plug-in frame answers from.
    PluginIdentity identity() const
    {
        return { id, name, type, capabilities, initializedLine, shutdownLine };
    }
};

// Every production plug-in shares this version.
constexpr const char *productionPluginVersion = pluginFrameVersion;

// All rows, in the order of the plug-in catalogue.
QList<ProductionPluginRow> productionPluginRows();

// The row of a plug-in by its id, or null when no plug-in has that id.
const ProductionPluginRow *findProductionPluginRow(const QString &id);

// The row of a built plug-in. A plug-in without a row is a build mistake: it asserts, warns
// and answers from an empty row, so it stays harmless and visible.
const ProductionPluginRow &productionPluginRow(const char *pluginId);

} // namespace plugins
} // namespace talv
