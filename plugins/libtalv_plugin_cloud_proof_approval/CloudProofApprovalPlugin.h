#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>

// Lists the open customer proofs (drafts, then proofs sent to the customer) that the designer's
// proof approval tool keeps (TALV_PROOF_APPROVAL) and checks one record at a time. Only reads:
// it moves no proof, checks no expiry and changes no status.
class CloudProofApprovalPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IAutomationPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CloudProofApprovalPlugin();

    QString automationType() const override;
    bool prepareWorkspace(const QString &workspacePath, talv::plugins::AutomationResult &result) override;
    // "proofs/draft", then "proofs/sent", each newest first.
    QList<talv::plugins::AutomationJob> pendingJobs(const QString &workspacePath) const override;
    // Checks the proof file; true when it passes. Every failed check is reported.
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;
};
