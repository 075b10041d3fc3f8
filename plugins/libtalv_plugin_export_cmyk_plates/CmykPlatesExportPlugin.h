#pragma once

#include "PrepressExportPlugin.h"

// Renders the first label position of the first sheet, converts every pixel from RGB to CMYK
// through the label core's colour management, and writes the four ink plates as grayscale
// proofs (0 = no ink, 255 = full ink) with "cmyk-plates-manifest.json" into the output folder.
class CmykPlatesExportPlugin : public talv::plugins::PrepressExportPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CmykPlatesExportPlugin();

    bool exportLabels(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;
};
