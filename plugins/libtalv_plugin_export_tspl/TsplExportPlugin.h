#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

#include <QByteArray>
#include <QImage>

// Writes a label document as a TSPL/TSPL2 command file for TSC and other TSPL printers: each
// page repeats the size, gap, density, speed and direction set-up before one BITMAP command of
// raw binary dot rows.
class TsplExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    TsplExportPlugin();

    QStringList supportedFormats() const override;
    // Writes TSPL whatever format word the settings carry. Besides the common options it reads
    // "density" (8, held to 0..15), "speed" (4, held to 1..12) and "gapMm" (3).
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

    // One label, each line ended by CR LF. Density and speed are written as given; a gap below
    // 0 or not a finite number is written as 0.00, copies below 1 print once.
    static QByteArray pageToTspl(const QImage &page, double widthMm, double heightMm, double gapMm,
        int copies, int density, int speed);
    // The dot rows as raw bytes, (width + 7) / 8 per row, without separators.
    static QByteArray encodeBitmapRows(const QImage &page);
};
