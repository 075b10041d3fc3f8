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
    // "printCropMarks", "whiteBackground" and the ICC keys. True when every page was written.
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

    // The path itself for a single page; otherwise "<base>_<n>.<suffix>" in the same folder,
    // n counted from 1 and padded to four digits; a path without suffix gets "png" for the PNG
    // writer, else "tiff".
    QString pageOutputPath(const QString &outputPath, int pageIndex, int pageCount,
        const QString &format = QStringLiteral("TIFF")) const;
    // Writes one page as "TIFF" or "PNG"; the target is replaced only by a complete file, and a
    // failed write is a failed page. PNG data always goes under a ".png" name: without Qt's TIFF
    // writer a TIFF page is written as PNG beside its TIFF name, and a PNG page named ".tif" or
    // ".tiff" takes ".png" instead. writtenPath receives the file written.
    bool writePage(const QImage &image, const QString &path, const QString &format,
        QString *writtenPath = nullptr) const;
};
