#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IImportPlugin.h>

// Renders one page of a PDF file with Qt PDF at a chosen resolution, within a pixel budget,
// and hands it back as a PNG image asset with its size in millimetres. Every outcome is in the
// returned result; nothing is logged while importing and nothing is kept between calls.
//
// Options: "pageIndex" (from 0, default 0), "dpi" (default 300, clamped to 72..1200) and
// "maxPixels" (budget for width x height, default 64000000).
class PdfImportPlugin : public talv::plugins::PluginFrame<talv::plugins::IImportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    PdfImportPlugin();

    QStringList supportedFormats() const override;
    talv::plugins::ImportResult importFile(
        const QString &path, const talv::plugins::ImportSettings &settings) override;
};
