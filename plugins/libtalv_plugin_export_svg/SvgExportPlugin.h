#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

// Writes the first page of a label document as one vector SVG file, one user unit per point of
// the template's page.
class SvgExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    SvgExportPlugin();

    QStringList supportedFormats() const override;
    // Reads "nCopies", "startItem", "collate", "group", "printOutlines" and "printCropMarks";
    // the settings' dpi (72 below 1) is the drawing's resolution. Page 0 only, whatever the
    // copies need. True when a non-empty file is at the path afterwards.
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;
};
