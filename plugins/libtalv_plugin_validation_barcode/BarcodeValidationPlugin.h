#pragma once

#include "PluginFrame.h"

#include <talv/plugins/BarcodeValidationResult.h>
#include <talv/plugins/IValidationPlugin.h>

namespace quorvel::model {
class ModelObject;
}

// Checks every barcode object of a document against business rules: empty data, EAN/UPC
// length and check digit, GS1 element strings and, for GS1 data, the medical UDI, logistics
// SSCC and food batch/date rules. Reads nothing but the document; the options are not read.
class BarcodeValidationPlugin : public talv::plugins::PluginFrame<talv::plugins::IValidationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    BarcodeValidationPlugin();

    QString validationDomain() const override;
    talv::plugins::ValidationReport validateDocument(
        const quorvel::model::Model &model, const QVariantMap &options) override;

private:
    // Appends the issues of one barcode object, each carrying the object's id.
    void validateBarcodeObject(
        const quorvel::model::ModelObject &object, talv::plugins::ValidationReport &report) const;
    // Its errors, then its warnings, then "barcode-valid" when nothing failed.
    static void appendIssues(const QString &objectText, int id, const talv::plugins::BarcodeValidationResult &result,
        talv::plugins::ValidationReport &report);
};
