#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

#include <QByteArray>
#include <QImage>

// Writes a label document as an SBPL command file for SATO and other SBPL printers: each page
// becomes one job holding one hexadecimal graphic. Commands follow each other directly, each
// introduced by ESC, with no line breaks or blanks anywhere.
class SbplExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    SbplExportPlugin();

    QStringList supportedFormats() const override;
    // Writes SBPL whatever format word the settings carry. Besides the common options it reads
    // "darkness" (3, held to 1..5) and "speed" (4, held to 1..5); the dpi sets only the raster
    // size.
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

    // One job from ESC "A" to ESC "Z"; a quantity below 1 prints once.
    static QByteArray pageToSbpl(const QImage &page, int quantity, int darkness, int speed);
    // The dot rows as upper-case hexadecimal text, two digits per byte, without separators.
    static QByteArray encodeBitmapHex(const QImage &page);
};
