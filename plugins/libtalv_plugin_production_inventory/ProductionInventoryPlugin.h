#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>

// Checks the roll-consumption movements that the designer's media inventory tool writes
// (TALV_INVENTORY_MOVEMENT): estimates the roll length a job consumes, projects what remains
// and raises a reorder alert. Only reads; a movement stays where it is.
class ProductionInventoryPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    ProductionInventoryPlugin();

    QString automationType() const override;
    bool prepareWorkspace(const QString &workspacePath, talv::plugins::AutomationResult &result) override;
    // The movements waiting in "inventory/movements/incoming", newest first.
    QList<talv::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    // Checks the movement file; true when it passes. Every failed check is reported.
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;
};
