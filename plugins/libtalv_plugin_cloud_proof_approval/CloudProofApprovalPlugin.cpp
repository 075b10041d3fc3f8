/*
 * Lists the proof records that wait in two of the workspace's folders and checks one record's JSON
 * on request. Folder creation, listing and reading go through one shared
 * ProductionRecordWorkspace, which also holds the folder names and error texts. The methods keep
 * nothing in the plugin between calls: each gets its path from the caller and answers through its
 * return value or the result passed in.
 */
#include "CloudProofApprovalPlugin.h"

#include "ProductionRecordWorkspace.h"

#include <talv/plugins/AutomationJobRules.h>

using talv::plugins::AutomationJob;
using talv::plugins::automationJobTextValue;
using talv::plugins::AutomationResult;
using talv::plugins::ProductionRecordWorkspace;

namespace {

const QString draftProofs = QStringLiteral("proofs/draft");
const QString sentProofs = QStringLiteral("proofs/sent");

const ProductionRecordWorkspace &workspace()
{
    // Built on the first call and shared from then on. The strings of the last group are told
    // apart by position alone, so their order matters; %1 takes the folder or file at fault.
    static const ProductionRecordWorkspace instance(
        { draftProofs, sentProofs, QStringLiteral("proofs/approved"), QStringLiteral("proofs/rejected"),
            QStringLiteral("proofs/expired"), QStringLiteral("proofs/assets"), QStringLiteral("logs") },
        QStringLiteral("*.proof.json"),
        { QStringLiteral("Could not create proof approval workspace."),
            QStringLiteral("Could not create proof approval folder '%1'."),
            QStringLiteral("proofFoldersReady"), QStringLiteral("Could not open proof file '%1'."),
            QStringLiteral("Proof file '%1' is not a JSON object.") });
    return instance;
}

} // namespace

CloudProofApprovalPlugin::CloudProofApprovalPlugin()
    : ProductionPlugin("com.talv.plugins.cloud.proof-approval")
{ }

QString CloudProofApprovalPlugin::automationType() const
{
    return QStringLiteral("cloud-proof-approval");
}

bool CloudProofApprovalPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return workspace().prepare(workspacePath, result);
}

QList<AutomationJob> CloudProofApprovalPlugin::pendingJobs(const QString &workspacePath) const
{
    QList<AutomationJob> jobs;
    // The folder name doubles as the job's proofQueue value, so renaming a folder also changes
    // what callers read there.
    for (const QString &folder : { draftProofs, sentProofs })
        jobs.append(workspace().list(workspacePath, folder, QStringLiteral("proofQueue"), folder));
    return jobs;
}

bool CloudProofApprovalPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    // Cleared first because the check after the read looks only at result.errors: an error left
    // from an earlier job would fail this one.
    result = AutomationResult();
    const QJsonObject proof = workspace().read(job.inputPath, result);
    // A file that could not be read has its reason; an empty object fails the checks below,
    // each naming what it lacks.
    if (!result.errors.isEmpty())
        return false;

    const auto value = [&proof](const char *key) { return proof.value(QLatin1String(key)); };
    const QString proofId = automationJobTextValue(value("proofId"));
    const QString customerEmail = automationJobTextValue(value("customerEmail"));

    if (automationJobTextValue(value("format")) != QLatin1String("TALV_PROOF_APPROVAL"))
        result.errors.append(QStringLiteral("Proof format must be TALV_PROOF_APPROVAL."));
    // Trimming serves the emptiness test alone. The metadata keeps the text as written, so " P-77
    // " passes and is reported with its blanks.
    if (proofId.trimmed().isEmpty())
        result.errors.append(QStringLiteral("proofId is required."));
    if (customerEmail.trimmed().isEmpty())
        result.errors.append(QStringLiteral("customerEmail is required."));
    if (automationJobTextValue(value("assetPath")).trimmed().isEmpty())
        result.errors.append(QStringLiteral("assetPath is required."));
    if (!result.errors.isEmpty())
        return false;

    const QJsonValue status = value("status");
    result.success = true;
    result.processingPath = job.inputPath;
    result.metadata.insert(QStringLiteral("proofId"), proofId);
    result.metadata.insert(QStringLiteral("customerEmail"), customerEmail);
    // A missing or non-string status, such as 3, counts as draft. A string is passed on unchecked,
    // even "approved" for a file in the sent folder.
    result.metadata.insert(
        QStringLiteral("status"), status.isString() ? status.toString() : QStringLiteral("draft"));
    result.metadata.insert(QStringLiteral("processedAt"), ProductionRecordWorkspace::processedAt());
    return true;
}
