#pragma once

#include "PrepressExportPlugin.h"

// Writes the generated white-ink plate of the label (0 = no white, 255 = full white) as a
// grayscale PNG or TIFF at the output path, and "<name>.white-manifest.json" beside it. The two
// are one result: both are replaced, or the export fails and an earlier pair stays as it was.
class WhitePlateExportPlugin : public talv::plugins::PrepressExportPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    WhitePlateExportPlugin();

    bool exportLabels(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;
};
