#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IImportPlugin.h>

// Turns one SVG file into one vector image asset: the file's bytes unchanged, the artwork's
// size in millimetres (one user unit counts as one point) and a transparent raster preview of
// at most 1024 x 1024 pixels. The import settings are not read; every outcome is in the
// returned result and nothing is logged while importing.
class SvgImportPlugin : public talv::plugins::PluginFrame<talv::plugins::IImportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    SvgImportPlugin();

    QStringList supportedFormats() const override;
    talv::plugins::ImportResult importFile(
        const QString &path, const talv::plugins::ImportSettings &settings) override;

    // Larger files are refused before they are read.
    static constexpr qint64 maximumFileSize = 64 * 1024 * 1024;
};
