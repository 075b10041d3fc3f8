#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

#include <QByteArray>
#include <QImage>

// Writes a label document as a CPCL command file for Zebra mobile and other CPCL printers: each
// page becomes one label holding one expanded graphic (EG) of hexadecimal dot rows.
class CpclExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CpclExportPlugin();

    QStringList supportedFormats() const override;
    // Writes CPCL whatever format word the settings carry. Besides the common options it reads
    // "tone" (0, held to 0..200) and "speed" (4, held to 1..5).
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

    // One label from its "! 0" header to "PRINT", each line ended by CR LF; quantity 1.
    static QByteArray pageToCpcl(const QImage &page, int dpi, int tone, int speed);
    // The dot rows as upper-case hexadecimal text, two digits per byte, without separators.
    static QByteArray encodeBitmapHex(const QImage &page);
};
