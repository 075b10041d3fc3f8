#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IExportPlugin.h>

#include <QByteArray>
#include <QImage>

// Writes a label document as an EPL2 command file for Zebra, Eltron and other EPL printers:
// each page becomes one form holding one graphic write of raw binary dot rows.
class EplExportPlugin : public talv::plugins::PluginFrame<talv::plugins::IExportPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    EplExportPlugin();

    QStringList supportedFormats() const override;
    // Writes EPL whatever format word the settings carry.
    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

    // One form from "N" to "P<copies>"; copies below 1 print once.
    static QByteArray pageToEpl(const QImage &page, int copies);
    // The dot rows as raw bytes, (width + 7) / 8 per row, without separators.
    static QByteArray encodeBitmapRows(const QImage &page);
};
