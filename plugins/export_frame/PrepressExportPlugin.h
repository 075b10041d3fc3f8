#pragma once

#include "PluginFrame.h"
#include "PrepressExportTable.h"

#include <talv/plugins/IExportPlugin.h>

namespace talv {
namespace plugins {

// The base of a PDF or prepress export plug-in: the shared plug-in frame (identity, capability
// words, the two log lines, the interface cast, guarded logging) and the format words, all from
// the plug-in's row of the table. A plug-in derives from it and implements exportDocument():
//
//   class PdfExportPlugin : public talv::plugins::PrepressExportPlugin
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       PdfExportPlugin() : PrepressExportPlugin("com.talv.plugins.export.pdf") {}
//       bool exportDocument(...) override;
//   };
//
// The cast answers "talv::plugins::IExportPlugin" and the two interface ids, and leaves every
// other name (this class's own included) to QObject, while moc answers the plug-in's class name.
class PrepressExportPlugin : public PluginFrame<IExportPlugin>
{
public:
    QStringList supportedFormats() const override;

    const PrepressExportRow &row() const { return *m_row; }

protected:
    explicit PrepressExportPlugin(const char *pluginId);

private:
    explicit PrepressExportPlugin(const PrepressExportRow &row);

    const PrepressExportRow *m_row;
};

} // namespace plugins
} // namespace talv
