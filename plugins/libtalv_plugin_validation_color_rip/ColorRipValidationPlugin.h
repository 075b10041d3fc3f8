#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IValidationPlugin.h>

// Audits a label document before RIP output: whether the colour engine is there, whether the
// source and destination ICC profiles open and a test colour converts through them, which spot
// colours the document uses and whether each yields a separation mask, how the objects'
// white-ink and underprint roles combine, and which output workflows the destination profile
// serves. Only reads the document.
class ColorRipValidationPlugin : public talv::plugins::PluginFrame<talv::plugins::IValidationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    ColorRipValidationPlugin();

    QString validationDomain() const override;
    // Reads "sourceIccPath", "destinationIccPath", "renderingIntent", "blackPointCompensation"
    // and "previewDpi" (the resolution of the separation masks, default 96).
    talv::plugins::ValidationReport validateDocument(
        const quorvel::model::Model &model, const QVariantMap &options) override;
};
