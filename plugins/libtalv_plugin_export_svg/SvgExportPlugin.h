#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

// Writes every page of a label document's run as a vector SVG file, one user unit per point of
// the template's page: a run of one page to the output path, a longer one as one file per page
// named as the TIFF export names its pages ("<base>_0001.svg", ...).
class SvgExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    SvgExportPlugin();

    QStringList supportedFormats() const override;
    // Reads "nCopies", "startItem", "collate", "group", "printOutlines" and "printCropMarks";
    // the settings' dpi (72 below 1) is the drawing's resolution. The files are put in place
    // together, and only when every label of the run came out. True when they were.
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;
};
