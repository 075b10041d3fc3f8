#pragma once

#include "PrepressExportPlugin.h"

// Writes one grayscale proof image per spot colour that covers the label (0 = no ink, 255 =
// full ink), numbered in the order the colours are first used, and "separations-manifest.json"
// into the output folder.
class SeparationsExportPlugin : public talv::plugins::PrepressExportPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    SeparationsExportPlugin();

    bool exportLabels(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;
};
