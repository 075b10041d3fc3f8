#pragma once

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QString>

// The media inventory of a workspace: one JSON file per media profile, roll, consumption
// movement and reorder alert under <workspace>/inventory, and the two stock rules. Every
// function takes the workspace field's text and recomputes its paths.
namespace quorvel::operators {

// Creates the workspace, then "inventory/media", "inventory/rolls",
// "inventory/movements/incoming", "done", "error", "inventory/alerts" and "logs", stopping at
// the first that fails.
bool ensureInventoryWorkspace(const QString &workspaceField);
// <workspace>/inventory; not created.
QDir inventoryFolder(const QString &workspaceField);
// <workspace>/inventory/inventory.sqlite
QString inventoryDatabasePath(const QString &workspaceField);

// quantity × (labelLengthMm + gapMm) + setupWasteMm + calibrationWasteMm, in millimetres; a
// missing value counts 0, and so does a quantity that is not a whole number.
double movementConsumedLengthMm(const QJsonObject &movement);
// A roll needs reordering when its remaining length is at or below its threshold.
bool isRollLowOnStock(const QJsonObject &roll);

// The record's id under `key`, or the file's complete base name when it has none.
QString recordId(const QJsonObject &record, const QString &key, const QFileInfo &file);
// A JSON number's value, 0 for anything else.
double recordNumber(const QJsonObject &record, const QString &key);

// What applying one movement file came to.
struct MovementApplyResult
{
    enum Outcome {
        Applied,
        FileNotFound, // no path, or no file there
        NotIncoming, // the file is not in movements/incoming
        NoRollId,
        RollNotFound, // no roll file, or one that reads as an empty object
        RollNotWritten, // nothing changed
        NotArchived, // the roll was updated, but the movement is not cleanly in done/
    };
    Outcome outcome = FileNotFound;
    double consumedMm = 0;
    double remainingAfterMm = 0;
    bool alertWritten = false;
};

// Subtracts the movement's consumed length from its roll, archives it from
// movements/incoming to movements/done and, when the roll is left low on stock, writes a
// reorder alert. The roll file is the authority for the remaining length and threshold.
MovementApplyResult applyInventoryMovementFile(const QString &workspaceField, const QString &movementPath);

} // namespace quorvel::operators
