/*
 * Lays out the inventory folders and applies stock movements to rolls, with JSON files as the only
 * storage. A movement waits in movements/incoming; applying it rewrites the roll with less
 * remaining length, writes the completed movement to movements/done, removes the incoming file
 * and, if the roll is now low, writes an alert. That order matters, because a run can stop between
 * two writes. The archive file and the journal inside the roll record together tell a later call
 * what has been done, so the same movement id is not subtracted twice. The small helpers for ids,
 * names and lengths are shared with the SQLite mirror or support this apply.
 */
#include "operators/InventoryWorkspace.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel::operators {

// Creates the folders that the other functions read and write. mkpath also succeeds for a folder
// that exists, so repeated calls do no harm. It stops at the first failure and leaves the folders
// made so far.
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

// Only builds the path; creating the folder is left to ensureInventoryWorkspace.
QDir inventoryFolder(const QString &workspaceField)
{
    return QDir(workspaceDirFromField(workspaceField).absoluteFilePath(QStringLiteral("inventory")));
}

QString inventoryDatabasePath(const QString &workspaceField)
{
    return inventoryFolder(workspaceField).absoluteFilePath(QStringLiteral("inventory.sqlite"));
}

// Missing, null and non-numeric values all read as 0, so even the text "12" gives 0. Where that
// would falsify stock, the type has to be checked first, as applyInventoryMovementFile does for
// remainingMm.
double recordNumber(const QJsonObject &record, const QString &key)
{
    return record.value(key).toDouble(0);
}

// Falls back to the file name without its last extension: "r1.json" gives "r1", but
// "m1.movement.json" gives "m1.movement". An id that is a string is taken as it is, even when
// empty.
QString recordId(const QJsonObject &record, const QString &key, const QFileInfo &file)
{
    const QJsonValue id = record.value(key);
    return id.isString() ? id.toString() : file.completeBaseName();
}

// Unreadable files are part of the list too, so a caller has to check an entry before relying on
// its record.
QList<RollStockFile> listRollStockFiles(const QString &workspaceField)
{
    return readRecordFiles(QDir(inventoryFolder(workspaceField).filePath(QStringLiteral("rolls"))),
        { QStringLiteral("*.json") }, FileOrder::ByName, inventoryHiddenFiles);
}

// Quantity times label plus gap, with both wastes added once per movement. 100 labels of 50 mm
// with a 3 mm gap, 200 mm setup and 100 mm calibration waste give 100 * 53 + 200 + 100 = 5600 mm.
// Bad values are not rejected here; movementConsumptionProblem does that.
double movementConsumedLengthMm(const QJsonObject &movement)
{
    const double quantity = jsonInt(movement.value(QStringLiteral("quantity")));
    const double perLabel = recordNumber(movement, QStringLiteral("labelLengthMm"))
        + recordNumber(movement, QStringLiteral("gapMm"));
    return std::fma(quantity, perLabel, recordNumber(movement, QStringLiteral("setupWasteMm")))
        + recordNumber(movement, QStringLiteral("calibrationWasteMm"));
}

// Reaching the threshold exactly already counts as low. With both values missing the test is 0 <=
// 0, so such a roll is low as well.
bool isRollLowOnStock(const QJsonObject &roll)
{
    return recordNumber(roll, QStringLiteral("remainingMm"))
        <= recordNumber(roll, QStringLiteral("reorderThresholdMm"));
}

namespace {

// The value as it is written in the file, for a message.
QString jsonValueText(const QJsonValue &value)
{
    // A QJsonDocument holds an array or an object but no bare value, so the value is wrapped in an
    // array and the two brackets are cut off again. A string keeps its quotes, which shows the
    // reader that "12" was text.
    const QByteArray array = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

// Returns the first problem found, or an empty string when the consumed length can be used.
// Missing and null values pass. It has to run before movementConsumedLengthMm is trusted with a
// record from the queue.
QString movementConsumptionProblem(const QJsonObject &movement)
{
    // A value that is there but no usable number would count 0 and leave the roll as it was
    // while the movement is archived as applied.
    const QJsonValue quantity = movement.value(QStringLiteral("quantity"));
    if (!quantity.isUndefined() && !quantity.isNull()) {
        if (!quantity.isDouble())
            return QStringLiteral("\"quantity\" is not a number (%1)").arg(jsonValueText(quantity));
        const double count = quantity.toDouble();
        if (count < 0)
            return QStringLiteral("\"quantity\" is negative (%1)").arg(jsonValueText(quantity));
        // Part labels are refused: 2.5 differs from its floor 2, while 3.0 passes as 3.
        if (count != std::floor(count))
            return QStringLiteral("\"quantity\" is not a whole number of labels (%1)").arg(jsonValueText(quantity));
        if (count > std::numeric_limits<int>::max())
            return QStringLiteral("\"quantity\" is past the largest label count (%1)").arg(jsonValueText(quantity));
    }
    for (const char *key : { "labelLengthMm", "gapMm", "setupWasteMm", "calibrationWasteMm" }) {
        const QJsonValue length = movement.value(QLatin1String(key));
        if (!length.isUndefined() && !length.isNull() && !length.isDouble())
            return QStringLiteral("\"%1\" is not a number (%2)").arg(QLatin1String(key), jsonValueText(length));
        const double value = length.toDouble(0);
        if (value < 0)
            return QStringLiteral("\"%1\" is negative (%2 mm)").arg(QLatin1String(key)).arg(value);
    }
    // Values that are fine one by one can still overflow together: a label length and a gap of
    // 1e308 each add up to infinity.
    if (!std::isfinite(movementConsumedLengthMm(movement)))
        return QStringLiteral("the consumed length is not a finite number");
    return QString();
}

// Tries the base id, then "-1", "-2" and so on until no file has the name: with "a.json" and
// "a-1.json" present it returns "a-2". exists() follows links and is false for one whose target is
// gone, so links are tested separately to count such a name as taken.
QString freeRecordId(const QDir &folder, const QString &baseId, const QString &suffix)
{
    QString id = baseId;
    for (int n = 1; QFileInfo::exists(folder.filePath(id + suffix))
         || QFileInfo(folder.filePath(id + suffix)).isSymLink();
         ++n)
        id = baseId + QStringLiteral("-%1").arg(n);
    return id;
}

namespace {

// Kept as it is in an archive name: anything but a separator, "%", a control character and
// a leading dot.
bool keptInArchiveName(QChar c, bool first)
{
    return !(c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%') || c.unicode() < 0x20
        || c.unicode() == 0x7f || (first && c == QLatin1Char('.')));
}

} // namespace

// A numeric id is written with up to 17 significant digits, enough to tell any two doubles apart,
// so 1042 becomes "1042". The apply and the mirror both use this function and therefore agree on
// the id.
QString movementRecordId(const QJsonObject &movement, const QFileInfo &file)
{
    const QJsonValue id = movement.value(QStringLiteral("movementId"));
    // Other systems number their movements.
    if (id.isDouble())
        return QString::number(id.toDouble(), 'g', 17);
    return recordId(movement, QStringLiteral("movementId"), file);
}

// Turns an id into one file name by writing the characters not kept as "%" and hex digits: "A/7"
// becomes "A%2F7.movement.json". "%" is escaped too, so the id "A%2F7" gives
// "A%252F7.movement.json" and does not collide with it. Changing this mapping would hide existing
// archives from the already-applied check.
QString archivedMovementName(const QString &movementId)
{
    QString name;
    for (qsizetype i = 0; i < movementId.size(); ++i) {
        const QChar c = movementId.at(i);
        if (keptInArchiveName(c, i == 0))
            name += c;
        else
            name += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    }
    return name + QStringLiteral(".movement.json");
}

namespace {

// The reorder alert of an apply that left the roll at or below its threshold.
void writeAlertIfLow(MovementApplyResult &result, const QDir &inventory, const QString &rollId,
    const QString &movementId, double threshold, const QString &now)
{
    const double after = result.remainingAfterMm;
    if (after > threshold)
        return;
    // Set before the write, so a caller can tell an alert that was not needed from one that could
    // not be written. A failed alert does not change the outcome of the apply.
    result.alertWanted = true;
    const QDir alerts(inventory.filePath(QStringLiteral("alerts")));
    // The stamp goes down to milliseconds; a further alert with the same stamp gets a numbered
    // suffix.
    const QString alertId
        = freeRecordId(alerts, QStringLiteral("alert-") + utcStamp(QStringLiteral("yyyyMMdd-hhmmss-zzz")),
            QStringLiteral(".json"));
    QJsonObject alert;
    alert.insert(QStringLiteral("format"), QStringLiteral("TALV_INVENTORY_ALERT"));
    alert.insert(QStringLiteral("alertId"), alertId);
    alert.insert(QStringLiteral("rollId"), rollId);
    alert.insert(QStringLiteral("movementId"), movementId);
    alert.insert(QStringLiteral("remainingMm"), after);
    alert.insert(QStringLiteral("reorderThresholdMm"), threshold);
    alert.insert(QStringLiteral("message"), OperatorTexts::tr("Roll stock is below reorder threshold."));
    alert.insert(QStringLiteral("createdAt"), now);
    result.alertPath = alerts.filePath(alertId + QStringLiteral(".json"));
    result.alertWritten = writeIndentedJsonFile(result.alertPath, alert);
}

} // namespace

// Applies one queued movement and reports how far it got in result.outcome. The checks run first
// and return before anything is written. After that there are two ways on: finishing the archive
// of an apply that the roll's journal already records, or a new apply that writes roll, archive
// and alert in that order.
MovementApplyResult applyInventoryMovementFile(const QString &workspaceField, const QString &movementPath)
{
    MovementApplyResult result;
    const QFileInfo movementFile(movementPath);
    if (movementPath.isEmpty() || !movementFile.exists())
        return result;
    // Restricts the call to queued files, so that a record in done or error is not applied by
    // passing its path.
    if (!movementFile.absolutePath().endsWith(QLatin1String("movements/incoming"))) {
        result.outcome = MovementApplyResult::NotIncoming;
        return result;
    }
    RecordFileState state = RecordFileState::Read;
    QJsonObject movement = readRecordFile(movementFile.absoluteFilePath(), &state, &result.detail);
    if (state != RecordFileState::Read) {
        result.outcome = state == RecordFileState::Missing ? MovementApplyResult::FileNotFound
                                                           : MovementApplyResult::MovementUnreadable;
        return result;
    }
    const QString rollId = movement.value(QStringLiteral("rollId")).toString().trimmed();
    if (rollId.isEmpty()) {
        result.outcome = MovementApplyResult::NoRollId;
        return result;
    }
    // Also clears whatever text the read left in detail.
    result.detail = movementConsumptionProblem(movement);
    if (!result.detail.isEmpty()) {
        result.outcome = MovementApplyResult::InvalidMovement;
        return result;
    }
    const QString movementId = movementRecordId(movement, movementFile);
    result.movementId = movementId;
    const QDir inventory = inventoryFolder(workspaceField);
    const QString archivedPath
        = inventory.filePath(QStringLiteral("movements/done/") + archivedMovementName(movementId));
    // First guard against applying twice: an archive under this id settles the matter without
    // opening the roll.
    if (QFileInfo(archivedPath).isFile()) {
        result.outcome = MovementApplyResult::AlreadyApplied;
        result.detail = QStringLiteral("its archived record %1 exists").arg(archivedPath);
        return result;
    }

    // The roll id comes from a file that other programs write: it may only name a file
    // directly in the rolls folder.
    const QString rollPath = inventory.filePath(QStringLiteral("rolls/") + rollId + QStringLiteral(".json"));
    result.rollPath = rollPath;
    QJsonObject roll;
    if (isPlainFileName(rollId))
        roll = readRecordFile(rollPath, &state, &result.detail);
    else
        state = RecordFileState::Missing;
    if (state == RecordFileState::Missing) {
        result.outcome = MovementApplyResult::RollNotFound;
        return result;
    }
    if (state != RecordFileState::Read) {
        result.outcome = MovementApplyResult::RollUnreadable;
        return result;
    }
    // Without this test a missing length would read as 0, and the apply would write that 0 back as
    // the roll's stock.
    if (!roll.value(QStringLiteral("remainingMm")).isDouble()) {
        result.outcome = MovementApplyResult::RollIncomplete;
        result.detail = QStringLiteral("\"remainingMm\"");
        return result;
    }
    // The roll is rewritten before the movement is archived. Its journal keeps each movement
    // whose archive is not yet known to be written, with the figures of that apply: a movement
    // left in the queue by a failed archive is archived from it later, never subtracted again.
    QJsonObject journal = roll.value(QStringLiteral("appliedMovements")).toObject();
    // The journal is asked before lastMovementId. A new apply writes both, so with the order
    // reversed a movement whose archive failed would be refused as already applied and stay in the
    // queue.
    const QJsonObject earlier = journal.value(movementId).toObject();
    if (!earlier.isEmpty()) {
        // The same id under another file name is a second movement file, not the one left behind,
        // so it is refused and not archived in its place.
        if (earlier.value(QStringLiteral("incomingFile")).toString() != movementFile.fileName()) {
            result.outcome = MovementApplyResult::AlreadyApplied;
            result.detail = QStringLiteral("roll %1 records it as applied at %2")
                                .arg(rollId, earlier.value(QStringLiteral("appliedAt")).toString());
            return result;
        }
        // The figures come from the journal and are not computed again, because the roll may have
        // been reduced by other movements since then.
        result.consumedMm = earlier.value(QStringLiteral("consumedMm")).toDouble();
        result.remainingAfterMm = earlier.value(QStringLiteral("remainingAfterMm")).toDouble();
        movement.insert(QStringLiteral("appliedAt"), earlier.value(QStringLiteral("appliedAt")));
        movement.insert(QStringLiteral("consumedLengthMm"), result.consumedMm);
        movement.insert(QStringLiteral("remainingBeforeMm"), earlier.value(QStringLiteral("remainingBeforeMm")));
        movement.insert(QStringLiteral("remainingAfterMm"), result.remainingAfterMm);
        movement.insert(QStringLiteral("reorderThresholdMm"), earlier.value(QStringLiteral("reorderThresholdMm")));
        movement.insert(QStringLiteral("status"), QStringLiteral("applied"));
        // The queue file is removed only after the archive has been written, so the movement is on
        // disk in at least one place.
        if (!writeIndentedJsonFile(archivedPath, movement) || !QFile::remove(movementFile.absoluteFilePath())) {
            result.outcome = MovementApplyResult::NotArchived;
            result.detail = archivedPath;
            return result;
        }
        writeAlertIfLow(result, inventory, rollId, movementId,
            earlier.value(QStringLiteral("reorderThresholdMm")).toDouble(), isoTimestampUtc());
        result.outcome = MovementApplyResult::ArchivedEarlierApply;
        return result;
    }
    // Rolls written before the journal name only their last movement.
    if (roll.value(QStringLiteral("lastMovementId")).toString() == movementId) {
        result.outcome = MovementApplyResult::AlreadyApplied;
        result.detail = QStringLiteral("it is the last movement recorded on roll %1").arg(rollId);
        return result;
    }

    const double consumed = movementConsumedLengthMm(movement);
    const double before = recordNumber(roll, QStringLiteral("remainingMm"));
    const double threshold = recordNumber(roll, QStringLiteral("reorderThresholdMm"));
    const double difference = before - consumed;
    // Stock does not go below zero: 1000 mm left and 1200 mm consumed gives 0, not -200. NaN is
    // handled first because std::max(NaN, 0.0) returns the NaN.
    const double after = std::isnan(difference) ? 0.0 : std::max(difference, 0.0);
    const QString now = isoTimestampUtc();
    result.consumedMm = consumed;
    result.remainingAfterMm = after;

    // Movements whose archive was written need no entry any more: the archive refuses them.
    for (auto it = journal.begin(); it != journal.end();) {
        if (QFileInfo(inventory.filePath(QStringLiteral("movements/done/") + archivedMovementName(it.key())))
                .isFile())
            it = journal.erase(it);
        else
            ++it;
    }
    // Holds what a later call needs to complete the archive without the original calculation. The
    // incoming file name ties the entry to this one queue file.
    journal.insert(movementId,
        QJsonObject { { QStringLiteral("appliedAt"), now }, { QStringLiteral("consumedMm"), consumed },
            { QStringLiteral("remainingBeforeMm"), before }, { QStringLiteral("remainingAfterMm"), after },
            { QStringLiteral("reorderThresholdMm"), threshold },
            { QStringLiteral("incomingFile"), movementFile.fileName() } });
    roll.insert(QStringLiteral("remainingMm"), after);
    roll.insert(QStringLiteral("lastMovementId"), movementId);
    roll.insert(QStringLiteral("lastConsumedMm"), consumed);
    roll.insert(QStringLiteral("updatedAt"), now);
    roll.insert(QStringLiteral("appliedMovements"), journal);
    // The roll comes before the archive on purpose. With an archive in place but the roll not
    // reduced, the next call would stop at the archive check and the length would never be
    // subtracted.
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
    // On failure the roll is already reduced and its journal has the entry. If the archive is
    // missing, the next call for this file takes the journal branch above and subtracts nothing.
    if (!writeIndentedJsonFile(archivedPath, movement) || !QFile::remove(movementFile.absoluteFilePath())) {
        result.outcome = MovementApplyResult::NotArchived;
        result.detail = archivedPath;
        return result;
    }

    writeAlertIfLow(result, inventory, rollId, movementId, threshold, now);
    result.outcome = MovementApplyResult::Applied;
    return result;
}

} // namespace quorvel::operators
