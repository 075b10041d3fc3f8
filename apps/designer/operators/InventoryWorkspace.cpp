#include "operators/InventoryWorkspace.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace quorvel::operators {

bool ensureInventoryWorkspace(const QString &workspaceField)
{
    const QDir workspace = workspaceDirFromField(workspaceField);
    if (!workspace.exists() && !QDir().mkpath(workspace.absolutePath()))
        return false;
    static const char *const folders[]
        = { "inventory/media", "inventory/rolls", "inventory/movements/incoming", "inventory/movements/done",
              "inventory/movements/error", "inventory/alerts", "logs" };
    for (const char *folder : folders) {
        if (!workspace.mkpath(QLatin1String(folder)))
            return false;
    }
    return true;
}

QDir inventoryFolder(const QString &workspaceField)
{
    return QDir(workspaceDirFromField(workspaceField).absoluteFilePath(QStringLiteral("inventory")));
}

QString inventoryDatabasePath(const QString &workspaceField)
{
    return inventoryFolder(workspaceField).absoluteFilePath(QStringLiteral("inventory.sqlite"));
}

double recordNumber(const QJsonObject &record, const QString &key)
{
    return record.value(key).toDouble(0);
}

QString recordId(const QJsonObject &record, const QString &key, const QFileInfo &file)
{
    const QJsonValue id = record.value(key);
    return id.isString() ? id.toString() : file.completeBaseName();
}

double movementConsumedLengthMm(const QJsonObject &movement)
{
    const double quantity = jsonInt(movement.value(QStringLiteral("quantity")));
    const double perLabel = recordNumber(movement, QStringLiteral("labelLengthMm"))
        + recordNumber(movement, QStringLiteral("gapMm"));
    return std::fma(quantity, perLabel, recordNumber(movement, QStringLiteral("setupWasteMm")))
        + recordNumber(movement, QStringLiteral("calibrationWasteMm"));
}

bool isRollLowOnStock(const QJsonObject &roll)
{
    return recordNumber(roll, QStringLiteral("remainingMm"))
        <= recordNumber(roll, QStringLiteral("reorderThresholdMm"));
}

MovementApplyResult applyInventoryMovementFile(const QString &workspaceField, const QString &movementPath)
{
    MovementApplyResult result;
    const QFileInfo movementFile(movementPath);
    if (movementPath.isEmpty() || !movementFile.exists())
        return result;
    if (!movementFile.absolutePath().endsWith(QLatin1String("movements/incoming"))) {
        result.outcome = MovementApplyResult::NotIncoming;
        return result;
    }
    QJsonObject movement = loadJsonObjectFromFile(movementFile.absoluteFilePath());
    const QString rollId = movement.value(QStringLiteral("rollId")).toString().trimmed();
    if (rollId.isEmpty()) {
        result.outcome = MovementApplyResult::NoRollId;
        return result;
    }
    // The roll id comes from a file that other programs write: it may only name a file
    // directly in the rolls folder.
    const QDir inventory = inventoryFolder(workspaceField);
    const QString rollPath = inventory.filePath(QStringLiteral("rolls/") + rollId + QStringLiteral(".json"));
    QJsonObject roll = isPlainFileName(rollId) ? loadJsonObjectFromFile(rollPath) : QJsonObject();
    if (roll.isEmpty()) {
        result.outcome = MovementApplyResult::RollNotFound;
        return result;
    }

    const double consumed = movementConsumedLengthMm(movement);
    const double before = recordNumber(roll, QStringLiteral("remainingMm"));
    const double threshold = recordNumber(roll, QStringLiteral("reorderThresholdMm"));
    const double difference = before - consumed;
    const double after = std::isnan(difference) ? 0.0 : std::max(difference, 0.0);
    const QString now = isoTimestampUtc();
    const QString movementId = recordId(movement, QStringLiteral("movementId"), movementFile);
    result.consumedMm = consumed;
    result.remainingAfterMm = after;

    roll.insert(QStringLiteral("remainingMm"), after);
    roll.insert(QStringLiteral("lastMovementId"), movementId);
    roll.insert(QStringLiteral("lastConsumedMm"), consumed);
    roll.insert(QStringLiteral("updatedAt"), now);
    if (!writeIndentedJsonFile(rollPath, roll)) {
        result.outcome = MovementApplyResult::RollNotWritten;
        return result;
    }

    movement.insert(QStringLiteral("appliedAt"), now);
    movement.insert(QStringLiteral("consumedLengthMm"), consumed);
    movement.insert(QStringLiteral("remainingBeforeMm"), before);
    movement.insert(QStringLiteral("remainingAfterMm"), after);
    movement.insert(QStringLiteral("reorderThresholdMm"), threshold);
    movement.insert(QStringLiteral("status"), QStringLiteral("applied"));
    // An id that is no plain name keeps the incoming file's own name in the done queue.
    const bool plainId = !movementId.contains(QLatin1Char('/')) && !movementId.contains(QLatin1Char('\\'));
    const QString archivedName
        = plainId ? movementId + QStringLiteral(".movement.json") : movementFile.fileName();
    const QString archivedPath = inventory.filePath(QStringLiteral("movements/done/") + archivedName);
    if (!writeIndentedJsonFile(archivedPath, movement) || !QFile::remove(movementFile.absoluteFilePath())) {
        result.outcome = MovementApplyResult::NotArchived;
        return result;
    }

    if (after <= threshold) {
        const QString alertId = QStringLiteral("alert-") + utcStamp(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
        QJsonObject alert;
        alert.insert(QStringLiteral("format"), QStringLiteral("TALV_INVENTORY_ALERT"));
        alert.insert(QStringLiteral("alertId"), alertId);
        alert.insert(QStringLiteral("rollId"), rollId);
        alert.insert(QStringLiteral("movementId"), movementId);
        alert.insert(QStringLiteral("remainingMm"), after);
        alert.insert(QStringLiteral("reorderThresholdMm"), threshold);
        alert.insert(QStringLiteral("message"), OperatorTexts::tr("Roll stock is below reorder threshold."));
        alert.insert(QStringLiteral("createdAt"), now);
        result.alertWritten = writeIndentedJsonFile(
            inventory.filePath(QStringLiteral("alerts/") + alertId + QStringLiteral(".json")), alert);
    }
    result.outcome = MovementApplyResult::Applied;
    return result;
}

} // namespace quorvel::operators
