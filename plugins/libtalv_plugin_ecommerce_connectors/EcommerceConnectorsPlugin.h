#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>

// Checks the e-commerce orders that the designer's order tool writes (TALV_ECOMMERCE_ORDER)
// and reports their route, "proof-required" or "production-ready". Opens no connection to a
// shop and only reads; an order stays where it is.
class EcommerceConnectorsPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    EcommerceConnectorsPlugin();

    QString automationType() const override;
    bool prepareWorkspace(const QString &workspacePath, talv::plugins::AutomationResult &result) override;
    // The orders waiting in "ecommerce/incoming", newest first.
    QList<talv::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    // Checks the order file; true when it passes. Every failed check is reported.
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;
};
