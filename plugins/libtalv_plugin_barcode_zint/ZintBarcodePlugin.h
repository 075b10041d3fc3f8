#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IBarcodePlugin.h>

// Checks barcode requests (data, symbology, resolution, GS1 element strings, EAN/UPC check
// digits) and renders valid ones through zint into an RGB image.
class ZintBarcodePlugin : public talv::plugins::PluginFrame<talv::plugins::IBarcodePlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    ZintBarcodePlugin();

    QStringList supportedSymbologies() const override;
    // A null image when the request does not validate or zint refuses it (logged).
    QImage renderBarcode(const talv::plugins::BarcodeRequest &request) override;
    // Overwrites result; returns its verdict.
    bool validate(const talv::plugins::BarcodeRequest &request,
        talv::plugins::BarcodeValidationResult &result) override;

    // Trimmed, upper case, "-" as "_": "gs1-qr-code " gives "GS1_QR_CODE".
    static QString normalizedSymbology(const QString &symbology);
    // The zint symbology of a name in any of its spellings; 0 when unsupported.
    static int symbologyCode(const QString &symbology);
    static bool isGs1Symbology(const QString &symbology);
    // zint's GS1 input mode for a GS1 symbology, else its Unicode mode.
    static int inputMode(const QString &symbology);
};
