#pragma once

#include "PluginFrame.h"
#include "PrepressExportTable.h"

#include <talv/plugins/IExportPlugin.h>

namespace talv {
namespace plugins {

// The base of a PDF or prepress export plug-in: the shared plug-in frame (identity, capability
// words, the two log lines, the interface cast, guarded logging) and the format words, all from
// the plug-in's row of the table, and the refusal of a run on which a label cannot come out as
// designed. A plug-in derives from it and implements exportLabels(), which the frame calls only
// for a run whose labels all come out:
//
//   class PdfExportPlugin : public talv::plugins::PrepressExportPlugin
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       PdfExportPlugin() : PrepressExportPlugin("com.talv.plugins.export.pdf") {}
//       bool exportLabels(...) override;
//   };
//
// The cast answers "talv::plugins::IExportPlugin" and the two interface ids, and leaves every
// other name (this class's own included) to QObject, while moc answers the plug-in's class name.
class PrepressExportPlugin : public PluginFrame<IExportPlugin>
{
public:
    QStringList supportedFormats() const override;
    // Logs every label of the run (the options' LabelRun) that cannot come out as designed, one
    // line each, and writes nothing when there is one; else exportLabels().
    bool exportDocument(const quorvel::model::Model &model, const ExportSettings &settings,
        const QString &outputPath) final;

    const PrepressExportRow &row() const { return *m_row; }

protected:
    explicit PrepressExportPlugin(const char *pluginId);

    virtual bool exportLabels(
        const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
        = 0;

private:
    explicit PrepressExportPlugin(const PrepressExportRow &row);

    const PrepressExportRow *m_row;
};

} // namespace plugins
} // namespace talv
