#pragma once

#include "operators/ToolFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QString>

// The media inventory of a workspace: one JSON file per media profile, roll, consumption
// movement and reorder alert under <workspace>/inventory, and the two stock rules. Every
// function takes the workspace field's text and recomputes its paths.
namespace quorvel::operators {

// Inventory listings show hidden records too: earlier versions saved a record of an empty or
// dotted id under a hidden name, and a record that no listing shows is lost to the shop.
constexpr HiddenFiles inventoryHiddenFiles = HiddenFiles::Listed;

// Creates the workspace, then "inventory/media", "inventory/rolls",
// "inventory/movements/incoming", "done", "error", "inventory/alerts" and "logs", stopping at
// the first that fails.
bool ensureInventoryWorkspace(const QString &workspaceField);
// <workspace>/inventory; not created.
QDir inventoryFolder(const QString &workspaceField);
// <workspace>/inventory/inventory.sqlite
QString inventoryDatabasePath(const QString &workspaceField);

// quantity × (labelLengthMm + gapMm) + setupWasteMm + calibrationWasteMm, in millimetres; a
// missing value counts 0 (movementConsumptionProblem() refuses one that is there but unusable).
double movementConsumedLengthMm(const QJsonObject &movement);
// A roll needs reordering when its remaining length is at or below its threshold.
bool isRollLowOnStock(const QJsonObject &roll);

// One file of inventory/rolls. An unreadable roll has no stock figures: it is never shown or
// mirrored as a roll with 0 mm, nor counted as low stock.
using RollStockFile = RecordFileEntry;
// The roll files in name order, hidden ones and ones without read permission included.
QList<RollStockFile> listRollStockFiles(const QString &workspaceField);

// The record's id under `key`, or the file's complete base name when it has none.
QString recordId(const QJsonObject &record, const QString &key, const QFileInfo &file);
// A movement's id: its "movementId" (a number as its text), or the file's complete base name.
QString movementRecordId(const QJsonObject &movement, const QFileInfo &file);
// The name of a movement's archive in movements/done: the id with "/", "\\", "%", control
// characters and a leading dot written as %XX, and ".movement.json"; one name per id.
QString archivedMovementName(const QString &movementId);

// A JSON number's value, 0 for anything else.
double recordNumber(const QJsonObject &record, const QString &key);

// baseId, or baseId with "-1", "-2", ... when a file <id><suffix> is already in the folder: ids
// made from the clock can meet within one tick, and a record never replaces another.
QString freeRecordId(const QDir &folder, const QString &baseId, const QString &suffix);

// What applying one movement file came to.
struct MovementApplyResult
{
    enum Outcome {
        Applied,
        FileNotFound, // no path, or no file there
        NotIncoming, // the file is not in movements/incoming
        MovementUnreadable, // the movement file cannot be read as a JSON object; detail says why
        NoRollId,
        InvalidMovement, // a negative or unusable quantity or length; detail names it
        AlreadyApplied, // this movement id was applied before; detail says where that shows
        RollNotFound, // no roll file of that id
        RollUnreadable, // the roll file cannot be read as a JSON object; detail says why
        RollIncomplete, // the roll file holds no remaining length; detail names the key
        RollNotWritten, // nothing changed
        NotArchived, // the roll was updated, but the movement is not cleanly in done/; detail: the archive
        ArchivedEarlierApply, // an apply whose archive had failed is archived now; nothing subtracted
    };
    Outcome outcome = FileNotFound;
    QString movementId;
    QString rollPath; // the roll file looked at, once the roll id is known
    QString detail; // English reason for the refusals that carry one
    double consumedMm = 0;
    double remainingAfterMm = 0;
    bool alertWanted = false; // the roll was left at or below its threshold
    bool alertWritten = false;
    QString alertPath;
};

// The reason a movement cannot be applied as it stands, or empty: a quantity that is no whole
// number from 0 to 2147483647 (text, a fraction, past the range, negative), a label length,
// gap or waste that is text or negative, or a consumed length that is no finite number. A
// movement never adds length to a roll, and a value it holds is never applied as 0.
QString movementConsumptionProblem(const QJsonObject &movement);

// Subtracts the movement's consumed length from its roll, archives it from
// movements/incoming to movements/done and, when the roll is left low on stock, writes a
// reorder alert. The roll file is the authority for the remaining length and threshold. A
// movement id is applied once: one whose archived file is already in movements/done, or that
// its roll records as applied, is refused and changes nothing. The roll records each apply in
// its "appliedMovements" until the archive is written, so that the same incoming file, left
// behind by an archive that could not be written, is archived later with the figures of its
// apply and not subtracted again.
MovementApplyResult applyInventoryMovementFile(const QString &workspaceField, const QString &movementPath);

} // namespace quorvel::operators
