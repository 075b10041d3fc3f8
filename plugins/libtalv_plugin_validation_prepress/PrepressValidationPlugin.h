#pragma once

#include "PluginFrame.h"

#include <talv/plugins/IValidationPlugin.h>

// Checks a label document for common prepress problems: the label frame and its size, objects
// of invalid size, outside the label or in its bleed, margin and safety zones, hidden objects,
// spot colours without a name or fallback, white-ink roles that print nothing or contradict each
// other, and images below a minimum effective resolution. Only reads the document.
class PrepressValidationPlugin : public talv::plugins::PluginFrame<talv::plugins::IValidationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    PrepressValidationPlugin();

    QString validationDomain() const override;
    // Reads "minImageDpi" (default 200; 0 or less switches the image check off).
    talv::plugins::ValidationReport validateDocument(
        const quorvel::model::Model &model, const QVariantMap &options) override;
};
