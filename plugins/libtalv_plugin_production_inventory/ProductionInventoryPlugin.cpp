/*
 * Estimates how much roll length a recorded movement uses up and, when the record gives a starting
 * length, how much is left. One shared workspace object holds the folder layout, file pattern and
 * error texts, so preparing, listing and reading work from the same description. Processing has
 * two stages: the record is read and checked with its errors collected, and metadata is filled in
 * only once no error remains. Outcomes travel in the caller's AutomationResult; these methods
 * store nothing in the plugin object.
 */
#include "ProductionInventoryPlugin.h"

#include "ProductionRecordWorkspace.h"

#include <talv/plugins/AutomationJobRules.h>

using talv::plugins::AutomationJob;
using talv::plugins::automationJobIntValue;
using talv::plugins::automationJobTextValue;
using talv::plugins::AutomationResult;
using talv::plugins::ProductionRecordWorkspace;
using talv::plugins::recordNumber;

namespace {

// Shared by the folder list and pendingJobs, so the folder that gets created is also the one that
// gets listed.
const QString incomingMovements = QStringLiteral("inventory/movements/incoming");

const ProductionRecordWorkspace &workspace()
{
    // Built on the first call and constant afterwards. Folders are created in this order and
    // creation stops at the first failure, so a blocked "inventory/alerts" leaves "logs"
    // uncreated.
    static const ProductionRecordWorkspace instance(
        { QStringLiteral("inventory/media"), QStringLiteral("inventory/rolls"), incomingMovements,
            QStringLiteral("inventory/movements/done"), QStringLiteral("inventory/movements/error"),
            QStringLiteral("inventory/alerts"), QStringLiteral("logs") },
        QStringLiteral("*.movement.json"),
        { QStringLiteral("Could not create inventory workspace."),
            QStringLiteral("Could not create inventory folder '%1'."),
            QStringLiteral("inventoryFoldersReady"), QStringLiteral("Could not open inventory file '%1'."),
            QStringLiteral("Inventory file '%1' is not a JSON object.") });
    return instance;
}

} // namespace

ProductionInventoryPlugin::ProductionInventoryPlugin()
    : ProductionPlugin("com.talv.plugins.production.inventory")
{ }

QString ProductionInventoryPlugin::automationType() const
{
    return QStringLiteral("production-inventory");
}

bool ProductionInventoryPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return workspace().prepare(workspacePath, result);
}

QList<AutomationJob> ProductionInventoryPlugin::pendingJobs(const QString &workspacePath) const
{
    return workspace().list(
        workspacePath, incomingMovements, QStringLiteral("inventoryQueue"), QStringLiteral("incoming"));
}

bool ProductionInventoryPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    // The caller may pass in a used result; old errors would make the check after the read fail.
    result = AutomationResult();
    const QJsonObject movement = workspace().read(job.inputPath, result);
    // A record holding {} is read; the checks below name everything it lacks.
    if (!result.errors.isEmpty())
        return false;

    // A missing key yields an undefined value, which the conversions below turn into an empty text
    // or the given default.
    const auto value = [&movement](const char *key) { return movement.value(QLatin1String(key)); };
    const QString movementId = automationJobTextValue(value("movementId"));
    const QString rollId = automationJobTextValue(value("rollId"));
    // The default of 0 fails the check below, so a missing quantity, the text "5" or the fraction
    // 2.5 is rejected rather than converted.
    const int quantity = automationJobIntValue(value("quantity"), 0);
    const double labelLengthMm = recordNumber(value("labelLengthMm"), 0);

    if (automationJobTextValue(value("format")) != QLatin1String("TALV_INVENTORY_MOVEMENT"))
        result.errors.append(QStringLiteral("Inventory movement format must be TALV_INVENTORY_MOVEMENT."));
    // Trimming serves the check only; the identifier is reported with its spaces as stored.
    if (movementId.trimmed().isEmpty())
        result.errors.append(QStringLiteral("movementId is required."));
    if (rollId.trimmed().isEmpty())
        result.errors.append(QStringLiteral("rollId is required."));
    if (quantity < 1)
        result.errors.append(QStringLiteral("quantity must be greater than zero."));
    if (!(labelLengthMm > 0))
        result.errors.append(QStringLiteral("labelLengthMm must be greater than zero."));
    // A consumption only ever uses up roll length: negative parts would make a roll grow.
    for (const char *key : { "gapMm", "setupWasteMm", "calibrationWasteMm" }) {
        // A missing part counts as 0 and passes, so these three fields are optional.
        if (recordNumber(value(key), 0) < 0)
            result.errors.append(QStringLiteral("%1 must not be negative.").arg(QLatin1String(key)));
    }
    if (!result.errors.isEmpty())
        return false;

    // For 100 labels of 50 mm with a 3 mm gap, 200 mm setup and 100 mm calibration waste: 100 * 53
    // + 300 = 5600 mm.
    const double consumedLengthMm = quantity * (labelLengthMm + recordNumber(value("gapMm"), 0))
        + recordNumber(value("setupWasteMm"), 0) + recordNumber(value("calibrationWasteMm"), 0);
    // -1 marks a value as not given; a negative number in the record has the same effect.
    const double remainingBeforeMm = recordNumber(value("remainingBeforeMm"), -1);
    const double reorderThresholdMm = recordNumber(value("reorderThresholdMm"), -1);

    result.success = true;
    result.processingPath = job.inputPath;
    QVariantMap &metadata = result.metadata;
    metadata.insert(QStringLiteral("movementId"), movementId);
    metadata.insert(QStringLiteral("rollId"), rollId);
    metadata.insert(QStringLiteral("quantity"), quantity);
    metadata.insert(QStringLiteral("consumedLengthMm"), consumedLengthMm);
    metadata.insert(QStringLiteral("processedAt"), ProductionRecordWorkspace::processedAt());
    if (remainingBeforeMm >= 0) {
        // Not clamped: a job longer than the roll shows as a negative remainder.
        const double remainingAfterMm = remainingBeforeMm - consumedLengthMm;
        metadata.insert(QStringLiteral("remainingAfterMm"), remainingAfterMm);
        // Reaching the threshold is enough: 10000 - 5600 = 4400 alerts at 4400 but not at 4399.5.
        // The key is inserted only for an alert, so readers must treat its absence as false.
        if (reorderThresholdMm >= 0 && remainingAfterMm <= reorderThresholdMm) {
            result.warnings.append(QStringLiteral("Roll stock is below reorder threshold."));
            metadata.insert(QStringLiteral("reorderAlert"), true);
        }
    }
    return true;
}
