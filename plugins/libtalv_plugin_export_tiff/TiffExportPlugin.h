#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

#include <QImage>
#include <QString>

// Writes every page of a label document as a full-colour image at print resolution, as TIFF
// (LZW) or PNG, one file per page, for RIP input. Colour and alpha are kept.
class TiffExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    TiffExportPlugin();

    QStringList supportedFormats() const override;
    // The format word, upper-cased, picks the writer and resolution: "TIFF_600" and "TIFF_1200"
    // write TIFF at that dpi, "PNG" writes PNG and anything else TIFF, both at the settings' dpi
    // (600 below 1). Reads "nCopies", "startItem", "collate", "group", "printOutlines",
    // "printCropMarks", "whiteBackground" and the ICC keys. The pages are painted on the
    // machine's cores; every page file is staged before the first takes its place, and they
    // are put in place together only when every label came out and every page was written:
    // otherwise nothing is written and older files stay. True when every page was written.
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

    // The path itself for a single page; otherwise "<base>_<n>.<suffix>" in the same folder,
    // n counted from 1 and padded to four digits; a path without suffix gets "png" for the PNG
    // writer, else "tiff".
    QString pageOutputPath(const QString &outputPath, int pageIndex, int pageCount,
        const QString &format = QStringLiteral("TIFF")) const;

private:
    // Where a page of that path goes with the writer: PNG data never under a TIFF name, and a
    // TIFF page written as PNG (no TIFF writer) under the ".png" name beside it.
    static QString pageTarget(const QString &path, const QByteArray &writer, bool fallBack);
};
