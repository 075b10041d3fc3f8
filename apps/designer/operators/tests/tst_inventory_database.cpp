/*
 * Checks that the JSON files of an inventory workspace are mirrored into SQLite tables, and what
 * remains there when files or the database are bad. A typical test writes files below the
 * inventory folder, runs syncInventoryDatabase, and reads the tables back over a separate
 * connection. Errors come back as the return value, while files that could not be read are named
 * in the optional notes. The last two tests cover the mirror as a whole: a failed run changes
 * nothing, and a reader on another thread sees complete runs.
 */
#include "operators/InventoryDatabase.h"
#include "operators/InventoryWorkspace.h"

#include "OperatorsTestSupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <atomic>

using namespace quorvel::operators;

class TestInventoryDatabase : public QObject
{
    Q_OBJECT

private:
    // Owned here: init deletes the previous folder before making the next, and cleanupTestCase
    // deletes the last one. Deleting the object also removes the folder from disk.
    QTemporaryDir *m_temp = nullptr;
    // A subfolder that init names but does not create, so a test starts with no workspace at all.
    QString m_workspace;

    QString path(const QString &relative) const { return m_workspace + "/inventory/" + relative; }

    // Every row of a table as "column=value" texts, ordered by the primary key.
    QList<QVariantMap> rows(const QString &table, const QString &key) const
    {
        // Stays empty when the database cannot be opened or the query fails, so an empty result
        // alone does not prove that the table exists.
        QList<QVariantMap> result;
        {
            // The inner block ends the life of the connection and the query before removeDatabase;
            // Qt warns about a connection that is still in use when it is removed.
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "reader");
            database.setDatabaseName(inventoryDatabasePath(m_workspace));
            if (database.open()) {
                QSqlQuery query(database);
                // Table and column names cannot be bound as SQL parameters, so they are joined
                // into the text; the callers pass fixed words.
                if (query.exec("SELECT * FROM " + table + " ORDER BY " + key)) {
                    while (query.next()) {
                        QVariantMap row;
                        const QSqlRecord record = query.record();
                        for (int i = 0; i < record.count(); ++i)
                            row.insert(record.fieldName(i), record.value(i));
                        result << row;
                    }
                }
            }
        }
        QSqlDatabase::removeDatabase("reader");
        return result;
    }

private slots:
    // Qt Test calls this before each test function, so no test sees the files or the database of
    // the one before.
    void init()
    {
        delete m_temp;
        m_temp = new QTemporaryDir;
        m_workspace = m_temp->path() + "/ws";
    }
    void cleanupTestCase() { delete m_temp; }

    void emptyInventory()
    {
        // The workspace folder does not exist yet: the sync makes what it needs, and having no
        // records is not an error.
        QCOMPARE(syncInventoryDatabase(m_workspace), QStringList());
        QVERIFY(QFile::exists(inventoryDatabasePath(m_workspace)));
        // source_file is a column that the four tables share, so one sort key serves them all.
        for (const QString table : { "media", "rolls", "movements", "alerts" })
            QVERIFY(rows(table, "source_file").isEmpty());
        QVERIFY(!QSqlDatabase::connectionNames().contains("reader"));
        // Qt keeps named connections in a list for the whole process; a name left there would mean
        // that the run did not remove its connection.
        for (const QString &name : QSqlDatabase::connectionNames())
            QVERIFY2(!name.startsWith("talv_inventory_sync_"), qPrintable(name));
    }

    void mirrorsEveryKind()
    {
        QVERIFY(ensureInventoryWorkspace(m_workspace));
        QVERIFY(writeText(path("media/m1.json"), R"({"mediaId": "m1", "name": "PP gloss", "widthMm": 50.5,
            "material": "PP", "supplier": "Acme", "unitCost": 2.5, "updatedAt": "u"})"));
        // The id contains a quote and SQL text. It has to arrive as a plain value, which the check
        // of the second media row confirms.
        QVERIFY(writeText(path("media/evil.json"), "{\"mediaId\": \"x'); DROP TABLE media; --\"}"));
        // The remaining length equals the threshold, and that already counts as "reorder". r2,
        // with 5000.1 against 5000, is still "ok".
        QVERIFY(
            writeText(path("rolls/r1.json"), R"({"rollId": "r1", "mediaId": "m1", "initialLengthMm": 50000,
            "remainingMm": 5000, "reorderThresholdMm": 5000})"));
        // Has no rollId, so the row takes its id from the file name: r2.
        QVERIFY(writeText(path("rolls/r2.json"), R"({"remainingMm": 5000.1, "reorderThresholdMm": 5000})"));
        QVERIFY(writeText(path("rolls/broken.json"), "not json"));
        // Directory listings in Qt leave out dot files on Unix unless they are asked for, so this
        // record is easy to lose.
        QVERIFY(writeText(path("rolls/.hidden.json"), R"({"rollId": "hidden"})"));
        // Gives no consumed length, so it is worked out: 10 labels of 100 + 10 mm make 1100 mm,
        // plus 100 mm of setup waste and 0 of calibration waste, which is 1200 mm.
        QVERIFY(writeText(path("movements/incoming/a.movement.json"), R"({"movementId": "a", "rollId": "r1",
            "quantity": 10, "labelLengthMm": 100, "gapMm": 10, "setupWasteMm": 100, "calibrationWasteMm": 0,
            "remainingBeforeMm": -1, "createdAt": "c"})"));
        // Same movementId as the file in done. If this row survived, the consumed length would be
        // 5 mm and not 7.
        QVERIFY(writeText(path("movements/incoming/b.movement.json"), R"({"movementId": "b", "rollId": " r1",
            "quantity": 1, "labelLengthMm": 5})"));
        // States its consumed length, which is taken as it stands; there is no quantity to work it
        // out from.
        QVERIFY(writeText(path("movements/done/b.movement.json"), R"({"movementId": "b", "rollId": "r1",
            "consumedLengthMm": 7, "status": "applied", "appliedAt": "t", "remainingAfterMm": 4993})"));
        // Has no movementId and names a roll that does not exist: the id comes from the file name,
        // and the cost is 0 for want of a unit cost.
        QVERIFY(writeText(
            path("movements/error/c.json"), R"({"rollId": "nope", "quantity": 1, "labelLengthMm": 3})"));
        QVERIFY(writeText(path("alerts/al.json"), R"({"alertId": "al", "rollId": "r1", "movementId": "b",
            "remainingMm": 1, "reorderThresholdMm": 2, "message": "low", "createdAt": "t"})"));

        // The broken roll is mirrored without stock figures, and the run says so.
        QStringList notes;
        // An unreadable file is not an error of the run: the returned list stays empty and the
        // file is reported in notes.
        QCOMPARE(syncInventoryDatabase(m_workspace, &notes), QStringList());
        QCOMPARE(notes.size(), 1);
        // The JSON parser's own message stands in the middle of the note, so the test compares the
        // beginning and the end.
        QVERIFY2(notes.first().startsWith("Roll stock file " + path("rolls/broken.json")
                     + " could not be read (it is not valid JSON: "),
            qPrintable(notes.first()));
        QVERIFY2(notes.first().endsWith("it is mirrored without its values."), qPrintable(notes.first()));

        const QList<QVariantMap> media = rows("media", "media_id");
        QCOMPARE(media.size(), 2);
        QCOMPARE(media.at(0).value("media_id").toString(), QString("m1"));
        QCOMPARE(media.at(0).value("width_mm").toDouble(), 50.5);
        QCOMPARE(media.at(0).value("unit_cost").toDouble(), 2.5);
        QCOMPARE(media.at(0).value("source_file").toString(), path("media/m1.json"));
        QCOMPARE(media.at(1).value("media_id").toString(), QString("x'); DROP TABLE media; --"));

        const QList<QVariantMap> rolls = rows("rolls", "roll_id");
        // A record that an earlier version saved under a hidden name is mirrored too.
        QCOMPARE(rolls.size(), 4);
        // Sorted by roll_id, the rows are broken, hidden, r1 and r2; the indexes below rely on
        // this order.
        QCOMPARE(rolls.at(0).value("roll_id").toString(), QString("broken"));
        QCOMPARE(rolls.at(0).value("status").toString(), QString("unreadable"));
        QCOMPARE(rolls.at(0).value("source_file").toString(), path("rolls/broken.json"));
        // The figures are NULL because a 0 would look like a roll that is really used up.
        for (const char *figure : { "media_id", "initial_length_mm", "remaining_mm", "reorder_threshold_mm" })
            QVERIFY2(rolls.at(0).value(figure).isNull(), figure);
        QCOMPARE(rolls.at(1).value("roll_id").toString(), QString("hidden"));
        QCOMPARE(rolls.at(1).value("source_file").toString(), path("rolls/.hidden.json"));
        QCOMPARE(rolls.at(2).value("status").toString(), QString("reorder"));
        QCOMPARE(rolls.at(2).value("media_id").toString(), QString("m1"));
        QCOMPARE(rolls.at(3).value("roll_id").toString(), QString("r2"));
        QCOMPARE(rolls.at(3).value("status").toString(), QString("ok"));

        const QList<QVariantMap> movements = rows("movements", "movement_id");
        QCOMPARE(movements.size(), 3);
        const QVariantMap a = movements.at(0);
        QCOMPARE(a.value("queue").toString(), QString("incoming"));
        // The file gives no status, so the name of its queue folder is used.
        QCOMPARE(a.value("status").toString(), QString("incoming"));
        QCOMPARE(a.value("consumed_mm").toDouble(), 1200.0);
        // The cost follows the path from movement to roll to media: 1200 mm is 1.2 m, times the
        // unit cost of 2.5 gives 3.0. The width of 50.5 mm plays no part.
        QCOMPARE(a.value("estimated_cost").toDouble(), 3.0);
        // A negative stock figure is mirrored as it is, not raised to zero.
        QCOMPARE(a.value("remaining_before_mm").toDouble(), -1.0);
        QCOMPARE(a.value("quantity").toInt(), 10);
        QCOMPARE(a.value("created_at").toString(), QString("c"));
        // The archived copy met after the incoming one replaces its row.
        const QVariantMap b = movements.at(1);
        QCOMPARE(b.value("queue").toString(), QString("done"));
        QCOMPARE(b.value("consumed_mm").toDouble(), 7.0);
        QCOMPARE(b.value("status").toString(), QString("applied"));
        QCOMPARE(b.value("remaining_after_mm").toDouble(), 4993.0);
        const QVariantMap c = movements.at(2);
        QCOMPARE(c.value("movement_id").toString(), QString("c"));
        QCOMPARE(c.value("status").toString(), QString("error"));
        QCOMPARE(c.value("estimated_cost").toDouble(), 0.0);

        const QList<QVariantMap> alerts = rows("alerts", "alert_id");
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.at(0).value("message").toString(), QString("low"));
        QCOMPARE(alerts.at(0).value("reorder_threshold_mm").toDouble(), 2.0);

        // A second run rebuilds the same rows; a record whose file has gone disappears.
        QVERIFY(QFile::remove(path("alerts/al.json")));
        QCOMPARE(syncInventoryDatabase(m_workspace), QStringList());
        // Compares each column of each row, so a movement row must not hold anything that changes
        // from run to run, such as the time of the sync.
        QCOMPARE(rows("movements", "movement_id"), movements);
        QVERIFY(rows("alerts", "alert_id").isEmpty());
    }

    // Media, movements and alerts that cannot be read: rows of NULLs (never zeros) named in the notes.
    void unreadableRecordsAreMirroredWithoutValues()
    {
        QVERIFY(ensureInventoryWorkspace(m_workspace));
        // The three files fail in different ways: a value cut off, an array in place of an object,
        // and a lone opening brace.
        QVERIFY(writeText(path("media/m.json"), R"({"mediaId": "m", "unitCost": )"));
        QVERIFY(writeText(path("movements/incoming/mv.movement.json"), "[1]"));
        QVERIFY(writeText(path("alerts/al.json"), "{"));

        QStringList notes;
        QCOMPARE(syncInventoryDatabase(m_workspace, &notes), QStringList());
        QCOMPARE(notes.size(), 3);
        // One entry per kind of record: where its row is found, which id it must have, how the
        // note names it, and which columns must be NULL. The id "mv.movement" shows that just the
        // final .json is taken off the file name.
        const struct
        {
            const char *table;
            const char *key;
            const char *id;
            const char *kind;
            const char *file;
            QStringList nullColumns;
        } cases[] = {
            { "media", "media_id", "m", "Media", "media/m.json", { "name", "width_mm", "unit_cost" } },
            { "movements", "movement_id", "mv.movement", "Stock movement", "movements/incoming/mv.movement.json",
                { "roll_id", "quantity", "label_length_mm", "consumed_mm", "estimated_cost" } },
            { "alerts", "alert_id", "al", "Alert", "alerts/al.json", { "roll_id", "remaining_mm", "message" } },
        };
        for (const auto &expected : cases) {
            const QList<QVariantMap> found = rows(expected.table, expected.key);
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first().value(expected.key).toString(), QString(expected.id));
            QCOMPARE(found.first().value("source_file").toString(), path(expected.file));
            for (const QString &column : expected.nullColumns)
                QVERIFY2(found.first().value(column).isNull(), qPrintable(column));
            // Stops before the reason, which differs between broken JSON and JSON that is not an
            // object.
            const QString note = QString(expected.kind) + " file " + path(expected.file) + " could not be read (it ";
            // Looks for the note anywhere in the list, so the order in which the kinds are read
            // does not matter.
            QVERIFY2(std::any_of(notes.begin(), notes.end(), [&](const QString &n) { return n.startsWith(note); }),
                qPrintable(notes.join('\n')));
        }
        // The file lies in incoming, but "unreadable" takes the place of the queue name as its
        // status.
        QCOMPARE(rows("movements", "movement_id").first().value("status").toString(), QString("unreadable"));
    }

    void folderThatCannotBeMade()
    {
        // A plain file where the inventory folder belongs keeps the folder from being created.
        QVERIFY(writeText(m_workspace + "/inventory", "a file"));
        QCOMPARE(syncInventoryDatabase(m_workspace),
            QStringList { "Could not prepare inventory folders before SQLite sync." });
    }

    void databaseThatCannotBeOpened()
    {
        QVERIFY(ensureInventoryWorkspace(m_workspace));
        // Makes a folder at the path of the database file; SQLite cannot open a folder as a
        // database.
        QVERIFY(QDir().mkpath(inventoryDatabasePath(m_workspace)));
        const QStringList errors = syncInventoryDatabase(m_workspace);
        QVERIFY(!errors.isEmpty());
        // The rest of the message comes from the SQLite driver, so its wording is not compared.
        QVERIFY2(errors.first().startsWith("Could not open inventory SQLite database: "),
            qPrintable(errors.first()));
    }

    void failedRunKeepsThePreviousMirror()
    {
        // A good run first, then a run in which every media insert fails: the errors are all
        // listed, and the mirror keeps the previous run's rows (not emptied, not half-new).
        QVERIFY(ensureInventoryWorkspace(m_workspace));
        QVERIFY(writeText(path("rolls/r1.json"), R"({"rollId": "r1"})"));
        QCOMPARE(syncInventoryDatabase(m_workspace), QStringList());
        {
            // The block lets this connection and its query go out of scope before removeDatabase,
            // as in rows().
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "setup");
            database.setDatabaseName(inventoryDatabasePath(m_workspace));
            QVERIFY(database.open());
            QSqlQuery query(database);
            QVERIFY(query.exec("DROP TABLE media"));
            // The new media table has none of the expected columns, so media inserts fail while
            // the other tables still accept rows.
            QVERIFY(query.exec("CREATE TABLE media (other TEXT)"));
        }
        QSqlDatabase::removeDatabase("setup");
        QVERIFY(writeText(path("media/m1.json"), R"({"mediaId": "m1"})"));
        QVERIFY(writeText(path("media/m2.json"), R"({"mediaId": "m2"})"));
        QVERIFY(writeText(path("rolls/r2.json"), R"({"rollId": "r2"})"));
        const QStringList errors = syncInventoryDatabase(m_workspace);
        // Two failed inserts, for m1 and m2, and the closing line: the run goes on after the first
        // failure in order to list them all.
        QCOMPARE(errors.size(), 3);
        QCOMPARE(errors.last(), QString("The inventory SQLite database was left as it was."));
        const QList<QVariantMap> rolls = rows("rolls", "roll_id");
        // r2.json was on disk for the failed run and its table was sound, yet just r1 is there.
        // The rolls have to be undone together with the media, as in one transaction.
        QCOMPARE(rolls.size(), 1);
        QCOMPARE(rolls.first().value("roll_id").toString(), QString("r1"));
    }

    void readerSeesWholeRuns()
    {
        // While a sync runs, another connection never sees the tables emptied or half-filled.
        QVERIFY(ensureInventoryWorkspace(m_workspace));
        for (int i = 0; i < 200; ++i)
            QVERIFY(writeText(
                path(QString("rolls/r%1.json").arg(i)), QString(R"({"rollId": "r%1"})").arg(i).toUtf8()));
        // Fills the table before the reader starts, so that 200 is the right count from its first
        // query on.
        QCOMPARE(syncInventoryDatabase(m_workspace), QStringList());

        // The three values are shared between two threads without a lock, which is why they are
        // atomic.
        std::atomic<bool> stop { false };
        std::atomic<int> partial { 0 };
        std::atomic<int> reads { 0 };
        QThread *reader = QThread::create([&] {
            {
                // Qt allows a connection to be used just in the thread that created it, so it is
                // opened and removed inside the thread function.
                QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "watcher");
                database.setDatabaseName(inventoryDatabasePath(m_workspace));
                // The reader waits up to 5000 ms for a lock held by the sync before its query
                // fails as busy.
                database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
                if (database.open()) {
                    QSqlQuery query(database);
                    while (!stop) {
                        // A query that fails counts neither as a read nor as a partial result.
                        if (query.exec("SELECT COUNT(*) FROM rolls") && query.next()) {
                            ++reads;
                            if (query.value(0).toInt() != 200)
                                ++partial;
                        }
                        // Ends the SELECT and gives up its read lock; an open statement could keep
                        // the sync from committing.
                        query.finish();
                    }
                }
            }
            QSqlDatabase::removeDatabase("watcher");
        });
        reader->start();
        // The files do not change between the runs, so any count other than 200 must come from a
        // half-done rebuild.
        for (int run = 0; run < 10; ++run)
            QCOMPARE(syncInventoryDatabase(m_workspace), QStringList());
        // The order matters: the flag ends the loop, wait() lets the thread close its connection,
        // and then the object may be deleted. The thread function refers to local variables, so it
        // must be over before this slot returns.
        stop = true;
        reader->wait();
        delete reader;
        // Without at least one successful read, the zero partial results below would prove
        // nothing.
        QVERIFY(reads > 0);
        QCOMPARE(partial.load(), 0);
    }
};

OPERATORS_TEST_MAIN(TestInventoryDatabase)
#include "tst_inventory_database.moc"
