#pragma once

#include "PrepressExportPlugin.h"

// Cut lines for a finishing machine: the label shape at every position of the sheet, or the
// boxes of the visible objects, moved by the offset and half the blade kerf, thinned, with
// optional registration crosses, ordered nearest-first, and written as HPGL, G-code, an SVG
// cutline or TALV_CUT_CONTOUR JSON.
class CutContourExportPlugin : public talv::plugins::PrepressExportPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CutContourExportPlugin();

    bool exportLabels(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;
};
