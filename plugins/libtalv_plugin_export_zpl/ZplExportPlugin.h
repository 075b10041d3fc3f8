#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

#include <QImage>
#include <QString>

// Writes a label document as a ZPL II command file for Zebra and other ZPL printers: each page
// becomes one label holding one graphic field of compressed hexadecimal dot rows.
class ZplExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    ZplExportPlugin();

    QStringList supportedFormats() const override;
    // Writes ZPL whatever format word the settings carry.
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

    // One label from ^XA to ^XZ, each line ended by a line feed. The second argument does not
    // change the text.
    static QString pageToZpl(const QImage &page, int dpi = 0);
    // The rows of the page, each as the repeat mark ":" when it equals the row above, else as
    // its hexadecimal text with runs of one digit replaced by their count letters.
    static QString encodeGfa(const QImage &page);
};
