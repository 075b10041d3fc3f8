#pragma once

#include "PrepressExportPlugin.h"

// Prints the document's sheets as a vector PDF through Qt's PDF engine and, when a destination
// ICC profile is given, appends it as an OutputIntent. The file appears at the output path only
// once it is complete; a failed export leaves an older file there as it was.
class PdfExportPlugin : public talv::plugins::PrepressExportPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    PdfExportPlugin();

    // Reads "nCopies", "startItem", "collate" and "group" (the run, as the batch renderer takes
    // it), "printOutlines", "printCropMarks", "sourceIccPath" and "destinationIccPath".
    bool exportLabels(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;
};
