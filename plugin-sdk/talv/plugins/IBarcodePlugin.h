#pragma once

#include "BarcodeRequest.h"
#include "BarcodeValidationResult.h"
#include "IPlugin.h"

#include <QImage>
#include <QStringList>

#define TALV_IBARCODEPLUGIN_IID "com.talv.plugins.IBarcodePlugin/1.0"

namespace talv {
namespace plugins {

// Kind "barcode": renders and checks barcodes.
class IBarcodePlugin : public IPlugin
{
public:
    virtual QStringList supportedSymbologies() const = 0;
    // A null image on failure.
    virtual QImage renderBarcode(const BarcodeRequest &request) = 0;
    // True when the request is valid; the details go into result.
    virtual bool validate(const BarcodeRequest &request, BarcodeValidationResult &result) = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IBarcodePlugin, TALV_IBARCODEPLUGIN_IID)
