#pragma once

#include "PluginFrame.h"
#include "ProductionPluginTable.h"

#include <QtGlobal>

namespace talv {
namespace plugins {

// The base of a production plug-in: the shared plug-in frame (identity, capability words, the
// two log lines, the interface cast, guarded logging) made from the plug-in's row of the
// catalogue. A plug-in derives from it with its task interface and implements only the task
// operations:
//
//   class CliAutomationPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       CliAutomationPlugin() : ProductionPlugin("com.talv.plugins.automation.cli") {}
//       ...
//   };
//
// The cast answers the task interface by class name and id and the plug-in interface by its
// id, and deliberately not "talv::plugins::IPlugin". A task interface that overloads
// capabilities() (printer profiles) needs `using ProductionPlugin::capabilities;` in the
// plug-in class.
template<class Task> class ProductionPlugin : public PluginFrame<Task>
{
public:
    using PluginFrame<Task>::capabilities;

    // The row this plug-in answers from; never null.
    const ProductionPluginRow &row() const { return *m_row; }

protected:
    explicit ProductionPlugin(const char *pluginId)
        : ProductionPlugin(productionPluginRow(pluginId))
    { }

private:
    explicit ProductionPlugin(const ProductionPluginRow &row)
        : PluginFrame<Task>(row.identity())
        , m_row(&row)
    {
        Q_ASSERT(!row.taskInterface || qstrcmp(row.taskInterface->id, qobject_interface_iid<Task *>()) == 0);
    }

    const ProductionPluginRow *m_row;
};

} // namespace plugins
} // namespace talv
