/*
 * Copies the inventory's JSON record files into four SQLite tables inside one transaction. The
 * Table constants describe the columns once, and both the CREATE and the INSERT statements are
 * built from them, so the value lists in mirrorRecords have to follow the same column order.
 * syncInventoryDatabase prepares the folders, opens a connection of its own, creates and empties
 * the tables and then lets mirrorRecords fill them. Statement failures gather in Mirror::errors,
 * and a non-empty list there means a rollback. A file that cannot be read is no such failure: it
 * goes to the notes and the run can still commit.
 */
#include "operators/InventoryDatabase.h"

#include "operators/InventoryWorkspace.h"
#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariantList>

namespace quorvel::operators {

namespace {

// Name and type are pasted into the SQL text as they stand, so they must be valid SQL written in
// this file and not come from a record.
struct Column
{
    const char *name;
    const char *type;
};

// One description drives both statements, which keeps the created columns and the inserted ones in
// step.
struct Table
{
    const char *name;
    // The order counts: values are bound by position, so moving or adding a column here means
    // changing the value lists in mirrorRecords too, the one for unreadable files included.
    QList<Column> columns;

    // Joins name and type pairs, for example "CREATE TABLE IF NOT EXISTS media (media_id TEXT
    // PRIMARY KEY, name TEXT, ...)". A table that already exists keeps its columns, so a column
    // added to the description does not reach an existing database file by itself.
    QString createStatement() const
    {
        QStringList parts;
        for (const Column &column : columns)
            parts << QLatin1String(column.name) + QLatin1Char(' ') + QLatin1String(column.type);
        return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
            .arg(QLatin1String(name), parts.join(QStringLiteral(", ")));
    }

    // Writes one "?" per column, so the eight columns of media give eight marks. OR REPLACE lets a
    // second record with the same primary key take the place of the first instead of failing the
    // run.
    QString insertStatement() const
    {
        QStringList names;
        QStringList marks;
        for (const Column &column : columns) {
            names << QLatin1String(column.name);
            marks << QStringLiteral("?");
        }
        return QStringLiteral("INSERT OR REPLACE INTO %1(%2) VALUES(%3)")
            .arg(QLatin1String(name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
};

const Table kMedia = { "media",
    { { "media_id", "TEXT PRIMARY KEY" }, { "name", "TEXT" }, { "width_mm", "REAL" }, { "material", "TEXT" },
        { "supplier", "TEXT" }, { "unit_cost", "REAL" }, { "updated_at", "TEXT" },
        { "source_file", "TEXT" } } };
const Table kRolls = { "rolls",
    { { "roll_id", "TEXT PRIMARY KEY" }, { "media_id", "TEXT" }, { "initial_length_mm", "REAL" },
        { "remaining_mm", "REAL" }, { "reorder_threshold_mm", "REAL" }, { "status", "TEXT" },
        { "updated_at", "TEXT" }, { "source_file", "TEXT" } } };
const Table kMovements = { "movements",
    { { "movement_id", "TEXT PRIMARY KEY" }, { "queue", "TEXT" }, { "roll_id", "TEXT" },
        { "quantity", "INTEGER" }, { "label_length_mm", "REAL" }, { "gap_mm", "REAL" },
        { "setup_waste_mm", "REAL" }, { "calibration_waste_mm", "REAL" }, { "consumed_mm", "REAL" },
        { "remaining_before_mm", "REAL" }, { "remaining_after_mm", "REAL" }, { "estimated_cost", "REAL" },
        { "status", "TEXT" }, { "created_at", "TEXT" }, { "applied_at", "TEXT" },
        { "source_file", "TEXT" } } };
const Table kAlerts = { "alerts",
    { { "alert_id", "TEXT PRIMARY KEY" }, { "roll_id", "TEXT" }, { "movement_id", "TEXT" },
        { "remaining_mm", "REAL" }, { "reorder_threshold_mm", "REAL" }, { "message", "TEXT" },
        { "created_at", "TEXT" }, { "source_file", "TEXT" } } };

QString text(const QJsonObject &record, const char *key)
{
    return record.value(QLatin1String(key)).toString();
}

// A missing or non-numeric value comes back as 0, which is why unreadable files are handled before
// this is used: their values should be NULL, not 0.
double number(const QJsonObject &record, const char *key)
{
    return recordNumber(record, QLatin1String(key));
}

// Runs statements on the open connection and collects their error texts instead of stopping at the
// first, so one run reports all failed statements. The caller decides between commit and rollback
// by looking at errors.
class Mirror
{
public:
    explicit Mirror(QSqlDatabase database)
        : m_database(database)
    { }

    void exec(const QString &statement)
    {
        QSqlQuery query(m_database);
        if (!query.exec(statement))
            errors << query.lastError().text();
    }

    // The values must be in the table's column order. If the statement cannot be prepared, one
    // error is recorded and nothing is bound or run.
    void insert(const Table &table, const QVariantList &values)
    {
        QSqlQuery query(m_database);
        if (!query.prepare(table.insertStatement())) {
            errors << query.lastError().text();
            return;
        }
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        if (!query.exec())
            errors << query.lastError().text();
    }

    QStringList errors;

private:
    QSqlDatabase m_database;
};

// Entries come in file name order, so when two files carry the same id the later name wins in the
// table in a repeatable way.
QList<RecordFileEntry> recordFiles(const QDir &inventory, const QString &folder, const QStringList &patterns)
{
    return readRecordFiles(QDir(inventory.filePath(folder)), patterns, FileOrder::ByName, inventoryHiddenFiles);
}

// A record that cannot be read is mirrored with its id and file only (its status, where the
// table has one, "unreadable") and named in the notes, never as a row of zeros.
QString unreadableNote(const RecordFileEntry &entry, const QString &kind)
{
    return OperatorTexts::tr("%1 file %2 could not be read (it %3); it is mirrored without its values.")
        .arg(kind, entry.file.absoluteFilePath(), entry.problem);
}

// Media are read before rolls and rolls before movements, because the cost of a movement is looked
// up through its roll to the medium of that roll. Changing this order would leave the lookups
// empty and the costs at 0.
void mirrorRecords(Mirror &mirror, const QDir &inventory, QStringList *notes)
{
    // A default-constructed QVariant is bound as SQL NULL, which keeps "not known" apart from a
    // real 0.
    const QVariant none;
    const QStringList json = { QStringLiteral("*.json") };
    QHash<QString, QJsonObject> mediaById;
    for (const RecordFileEntry &entry : recordFiles(inventory, QStringLiteral("media"), json)) {
        const QFileInfo &file = entry.file;
        const QJsonObject &media = entry.record;
        const QString id = recordId(media, QStringLiteral("mediaId"), file);
        if (!entry.isReadable()) {
            mirror.insert(kMedia, { id, none, none, none, none, none, none, file.absoluteFilePath() });
            notes->append(unreadableNote(entry, OperatorTexts::tr("Media")));
            continue;
        }
        // Unreadable media have already been skipped here, so the lookup does not hold them and
        // movements on such media get a cost of 0.
        mediaById.insert(id, media);
        mirror.insert(kMedia,
            { id, text(media, "name"), number(media, "widthMm"), text(media, "material"),
                text(media, "supplier"), number(media, "unitCost"), text(media, "updatedAt"),
                file.absoluteFilePath() });
    }

    QHash<QString, QJsonObject> rollsById;
    for (const RecordFileEntry &entry : recordFiles(inventory, QStringLiteral("rolls"), json)) {
        const QFileInfo &file = entry.file;
        const QJsonObject &roll = entry.record;
        const QString id = recordId(roll, QStringLiteral("rollId"), file);
        if (!entry.isReadable()) {
            mirror.insert(kRolls,
                { id, none, none, none, none, QStringLiteral("unreadable"), none, file.absoluteFilePath() });
            notes->append(unreadableNote(entry, OperatorTexts::tr("Roll stock")));
            continue;
        }
        rollsById.insert(id, roll);
        // The status is worked out from the two lengths and not read from the file, by the same
        // test that other code can ask through isRollLowOnStock.
        mirror.insert(kRolls,
            { id, text(roll, "mediaId"), number(roll, "initialLengthMm"), number(roll, "remainingMm"),
                number(roll, "reorderThresholdMm"),
                isRollLowOnStock(roll) ? QStringLiteral("reorder") : QStringLiteral("ok"),
                text(roll, "updatedAt"), file.absoluteFilePath() });
    }

    const QStringList movementPatterns = { QStringLiteral("*.movement.json"), QStringLiteral("*.json") };
    // The three folders share one table keyed by movement id. If an id turns up in two of them,
    // the folder later in this list replaces the earlier row.
    for (const char *queue : { "incoming", "done", "error" }) {
        const QString queueName = QLatin1String(queue);
        for (const RecordFileEntry &entry :
            recordFiles(inventory, QStringLiteral("movements/") + queueName, movementPatterns)) {
            const QFileInfo &file = entry.file;
            const QJsonObject &movement = entry.record;
            if (!entry.isReadable()) {
                mirror.insert(kMovements,
                    { movementRecordId(movement, file), queueName, none, none, none, none, none, none, none, none,
                        none, none, QStringLiteral("unreadable"), none, none, file.absoluteFilePath() });
                notes->append(unreadableNote(entry, OperatorTexts::tr("Stock movement")));
                continue;
            }
            // An applied movement carries the length that was taken at the time, and that figure
            // is kept. For one without it the length is computed from the quantity and the label
            // measures.
            const QJsonValue stored = movement.value(QStringLiteral("consumedLengthMm"));
            const double consumed
                = stored.isDouble() ? stored.toDouble() : movementConsumedLengthMm(movement);
            const QString rollId = text(movement, "rollId");
            const QString mediaId = rollsById.value(rollId).value(QStringLiteral("mediaId")).toString();
            // A roll that is not in the lookup gives a cost of 0 without searching the media for
            // an empty id.
            const double unitCost
                = rollsById.contains(rollId) ? number(mediaById.value(mediaId), "unitCost") : 0.0;
            // A status written in the file wins. Otherwise the folder decides: "done" becomes
            // "applied", while "incoming" and "error" are used as they are.
            const QJsonValue status = movement.value(QStringLiteral("status"));
            const QString defaultStatus
                = queueName == QLatin1String("done") ? QStringLiteral("applied") : queueName;
            // The unit cost is applied per metre: 5600 mm at 0.5 gives 5600 / 1000 * 0.5 = 2.8.
            mirror.insert(kMovements,
                { movementRecordId(movement, file), queueName, rollId,
                    jsonInt(movement.value(QStringLiteral("quantity"))), number(movement, "labelLengthMm"),
                    number(movement, "gapMm"), number(movement, "setupWasteMm"),
                    number(movement, "calibrationWasteMm"), consumed, number(movement, "remainingBeforeMm"),
                    number(movement, "remainingAfterMm"), unitCost > 0 ? consumed / 1000.0 * unitCost : 0.0,
                    status.isString() ? status.toString() : defaultStatus, text(movement, "createdAt"),
                    text(movement, "appliedAt"), file.absoluteFilePath() });
        }
    }

    for (const RecordFileEntry &entry : recordFiles(inventory, QStringLiteral("alerts"), json)) {
        const QFileInfo &file = entry.file;
        const QJsonObject &alert = entry.record;
        const QString id = recordId(alert, QStringLiteral("alertId"), file);
        if (!entry.isReadable()) {
            mirror.insert(kAlerts, { id, none, none, none, none, none, none, file.absoluteFilePath() });
            notes->append(unreadableNote(entry, OperatorTexts::tr("Alert")));
            continue;
        }
        mirror.insert(kAlerts,
            { id, text(alert, "rollId"), text(alert, "movementId"), number(alert, "remainingMm"),
                number(alert, "reorderThresholdMm"), text(alert, "message"), text(alert, "createdAt"),
                file.absoluteFilePath() });
    }
}

} // namespace

QStringList syncInventoryDatabase(const QString &workspaceField, QStringList *notes)
{
    // Stands in when the caller passes no list, so the code below can append without testing for
    // null.
    QStringList ignoredNotes;
    if (!notes)
        notes = &ignoredNotes;
    notes->clear();
    if (!ensureInventoryWorkspace(workspaceField))
        return { OperatorTexts::tr("Could not prepare inventory folders before SQLite sync.") };

    // A fresh name per run keeps runs apart and leaves no connection behind.
    const QString connection
        = QStringLiteral("talv_inventory_sync_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QStringList errors;
    {
        // The database handle, the Mirror with its copy and their queries all have to be gone
        // before removeDatabase is called, hence the enclosing block.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(inventoryDatabasePath(workspaceField));
        if (!database.open()) {
            errors << OperatorTexts::tr("Could not open inventory SQLite database: %1")
                          .arg(database.lastError().text());
        } else {
            // One transaction: a reader sees the old mirror or the new one, never an emptied or
            // half-filled table, and a run with any failed statement leaves the old one in place.
            if (!database.transaction()) {
                errors << OperatorTexts::tr(
                    "Could not start a transaction on the inventory SQLite database: %1")
                              .arg(database.lastError().text());
            } else {
                Mirror mirror(database);
                // SQLite takes table creation into the transaction as well, so a rollback also
                // undoes tables that this run made.
                for (const Table *table : { &kMedia, &kRolls, &kMovements, &kAlerts })
                    mirror.exec(table->createStatement());
                for (const Table *table : { &kMedia, &kRolls, &kMovements, &kAlerts })
                    mirror.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table->name));
                mirrorRecords(mirror, inventoryFolder(workspaceField), notes);
                errors = mirror.errors;
                if (!errors.isEmpty()) {
                    database.rollback();
                    errors << OperatorTexts::tr("The inventory SQLite database was left as it was.");
                } else if (!database.commit()) {
                    // The error text is fetched before the rollback, since that call can replace
                    // the last error.
                    errors << OperatorTexts::tr("Could not commit the inventory SQLite database: %1")
                                  .arg(database.lastError().text());
                    database.rollback();
                }
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return errors;
}

} // namespace quorvel::operators
