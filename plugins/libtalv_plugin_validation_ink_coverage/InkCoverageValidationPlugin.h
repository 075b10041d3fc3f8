#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IValidationPlugin.h>

// Measures the ink a label document needs: the first page painted at an audit resolution and
// converted to CMYK pixel by pixel gives the average inks and the total area coverage (TAC)
// against a warning and an error threshold; the white plate and each active spot separation
// give their average coverage of one label. Only reads the document.
class InkCoverageValidationPlugin : public talv::plugins::PluginFrame<talv::plugins::IValidationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    InkCoverageValidationPlugin();

    QString validationDomain() const override;
    // Reads "dpi" (default 96; below 1 means 96), "tacWarning" (280), "tacError" (340) and the
    // ICC keys "sourceIccPath", "destinationIccPath", "renderingIntent" and
    // "blackPointCompensation".
    talv::plugins::ValidationReport validateDocument(
        const quorvel::model::Model &model, const QVariantMap &options) override;
};
