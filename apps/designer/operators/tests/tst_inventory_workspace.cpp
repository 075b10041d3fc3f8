/*
 * Exercises the applying of inventory movement files to roll records, working on real JSON files
 * in a temporary folder. A typical test writes a roll, drops a movement into a queue folder, calls
 * applyInventoryMovementFile and then reads back the roll, the archive in movements/done and the
 * alerts. The outcome alone is not enough: the tests also check which files stayed, moved or
 * changed, because a movement must be subtracted exactly once even when an apply stops halfway.
 * The tests share one workspace path, which is renewed before each test and data row, so none
 * depends on files another left behind.
 */
#include "operators/InventoryWorkspace.h"

#include "OperatorsTestSupport.h"

using namespace quorvel::operators;

namespace {

// Text that does not parse gives a null document and so an empty object, not an error. A typo in a
// literal passed here therefore behaves like "{}", which several rows expect to count as 0.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Qt Test runs the private slots as tests and calls init() before each of them, once per data row
// where a function with the suffix _data supplies rows. Helpers therefore stay outside the slots
// section, or they would be run as tests too.
class TestInventoryWorkspace : public QObject
{
    Q_OBJECT

private:
    // Owned by this class through a plain pointer. Destroying a QTemporaryDir removes its whole
    // tree, so replacing it is what clears the files of the previous test.
    QTemporaryDir *m_temp = nullptr;
    // A subfolder of the temporary folder rather than the folder itself, which leaves room beside
    // it for a second workspace, as workspaceTree() needs.
    QString m_workspace;

    // Resolves below the inventory folder only; the logs folder lies beside it and cannot be named
    // this way without "..".
    QString path(const QString &relative) const { return m_workspace + "/inventory/" + relative; }

    // Extra is pasted in as raw JSON after the threshold, so it must begin with a comma, as in `,
    // "custom": true`. It is filled in last, which keeps percent signs in it from being taken as
    // placeholders. The numbers go through QString::arg with its default of six significant
    // digits, so a longer value would be rounded in the file. A failing QVERIFY here leaves only
    // this helper; the calling test runs on with the failure recorded.
    void writeRoll(
        const QString &id, double remaining, double threshold, const QByteArray &extra = QByteArray())
    {
        QVERIFY(writeText(path("rolls/" + id + ".json"),
            QString(R"({"rollId": "%1", "remainingMm": %2, "reorderThresholdMm": %3 %4})")
                .arg(id)
                .arg(remaining)
                .arg(threshold)
                .arg(QString::fromUtf8(extra))
                .toUtf8()));
    }

    // Returns the path so that a test can apply the file and later ask whether it still exists. An
    // existing file of that name is overwritten. The write is not checked here, since QVERIFY
    // returns without a value and cannot be used in a function that returns one.
    QString writeMovement(
        const QString &fileName, const QByteArray &content, const QString &queue = "incoming")
    {
        const QString file = path("movements/" + queue + "/" + fileName);
        writeText(file, content);
        return file;
    }

    // Lists the folder anew on each call, so a test sees the alerts as they are after the latest
    // apply.
    QStringList alerts() const { return QDir(path("alerts")).entryList(QDir::Files); }

private slots:
    // If the QVERIFY at the end fails, Qt Test does not run the test function, so no test body
    // starts without its folders.
    void init()
    {
        // On the first run the pointer is null and the delete does nothing; later it removes the
        // previous test's files before a new folder is made.
        delete m_temp;
        m_temp = new QTemporaryDir;
        m_workspace = m_temp->path() + "/ws";
        QVERIFY(ensureInventoryWorkspace(m_workspace));
    }
    // Removes the folder of the last test, which no further init() comes to delete.
    void cleanupTestCase() { delete m_temp; }

    void workspaceTree()
    {
        // The folder name doubles as the failure message, since the loop would otherwise not tell
        // which one is absent.
        for (const char *folder : { "inventory/media", "inventory/rolls", "inventory/movements/incoming",
                 "inventory/movements/done", "inventory/movements/error", "inventory/alerts", "logs" })
            QVERIFY2(QDir(m_workspace).exists(folder), folder);
        // A second call on a finished tree must succeed too, and blanks around the path must not
        // make it fail.
        QVERIFY(ensureInventoryWorkspace(" " + m_workspace + " "));
        QCOMPARE(inventoryDatabasePath(m_workspace), m_workspace + "/inventory/inventory.sqlite");

        // An ordinary file takes the place where the movements folder belongs, so creating that
        // folder has to fail.
        QVERIFY(writeText(m_temp->path() + "/blocked/inventory/movements", "a file"));
        QVERIFY(!ensureInventoryWorkspace(m_temp->path() + "/blocked"));
        // The rolls folder exists while the alerts folder does not: creation goes in a fixed
        // order, stops at the first failure and leaves the folders made so far in place.
        QVERIFY(QDir(m_temp->path()).exists("blocked/inventory/rolls"));
        QVERIFY(!QDir(m_temp->path()).exists("blocked/inventory/alerts"));
    }

    void consumedLength_data()
    {
        QTest::addColumn<QByteArray>("movement");
        QTest::addColumn<double>("consumed");
        // 100 labels of 50 mm plus a 3 mm gap are 5300 mm; setup and calibration add 350 mm,
        // giving 5650 mm.
        QTest::newRow("all parts") << QByteArray(R"({"quantity": 100, "labelLengthMm": 50, "gapMm": 3,
            "setupWasteMm": 200, "calibrationWasteMm": 150})")
                                   << 5650.0;
        // 2.5 is no whole label count and is taken as 0, so only the 20 mm and 5 mm of waste
        // remain. An apply refuses such a movement instead, as applyRefusals() checks.
        QTest::newRow("fractional quantity counts 0") << QByteArray(
            R"({"quantity": 2.5, "labelLengthMm": 50, "setupWasteMm": 20, "calibrationWasteMm": 5})")
                                                      << 25.0;
        QTest::newRow("quantity as text counts 0")
            << QByteArray(R"({"quantity": "10", "labelLengthMm": 5})") << 0.0;
        QTest::newRow("nothing") << QByteArray("{}") << 0.0;
        // 1 label of -4 mm gives -4 mm. The calculation passes a negative length through; turning
        // it down is left to the check made when a movement is applied.
        QTest::newRow("negative input is not clamped")
            << QByteArray(R"({"quantity": 1, "labelLengthMm": -4})") << -4.0;
    }
    void consumedLength()
    {
        QFETCH(QByteArray, movement);
        QFETCH(double, consumed);
        QCOMPARE(movementConsumedLengthMm(json(movement)), consumed);
    }

    void lowStock_data()
    {
        QTest::addColumn<QByteArray>("roll");
        QTest::addColumn<bool>("low");
        // The threshold itself counts as low, so the comparison is "at or below", not "below".
        QTest::newRow("equal") << QByteArray(R"({"remainingMm": 5000, "reorderThresholdMm": 5000})") << true;
        QTest::newRow("just above") << QByteArray(R"({"remainingMm": 5000.1, "reorderThresholdMm": 5000})")
                                    << false;
        // Both absent values read as 0, and 0 is at or below 0, so an empty roll record is
        // reported as low.
        QTest::newRow("no values") << QByteArray("{}") << true;
    }
    void lowStock()
    {
        QFETCH(QByteArray, roll);
        QFETCH(bool, low);
        QCOMPARE(isRollLowOnStock(json(roll)), low);
    }

    // Follows one movement through everything an apply writes: the roll, the archive and the
    // alert. The three must agree on the amounts, the movement id and the time.
    void applyUpdatesRollArchivesAndAlerts()
    {
        // The additional fields stand for data the apply has no use for; they must still be in the
        // roll after it is rewritten.
        writeRoll("r1", 5000, 2000, R"(, "mediaId": "m", "custom": true)");
        // The roll id is padded with blanks, which must be trimmed before the roll is looked up.
        // The movement also brings its own consumedLengthMm, remainingBeforeMm and
        // reorderThresholdMm with false values; the archive has to show the computed ones instead.
        const QString incoming
            = writeMovement("mv.movement.json", R"({"movementId": "mv-77", "rollId": "  r1 ",
            "quantity": 100, "labelLengthMm": 30, "gapMm": 2, "setupWasteMm": 50, "calibrationWasteMm": 10,
            "consumedLengthMm": 1, "remainingBeforeMm": -1, "reorderThresholdMm": -1, "note": "kept"})");
        const MovementApplyResult result = applyInventoryMovementFile(m_workspace, incoming);
        QCOMPARE(result.outcome, MovementApplyResult::Applied);
        // 100 * (30 + 2) + 50 + 10 = 3260 mm, not the 1 mm the movement claims. The roll then
        // holds 5000 - 3260 = 1740 mm, which is under its threshold of 2000 mm and so calls for an
        // alert.
        QCOMPARE(result.consumedMm, 3260.0);

        const QJsonObject roll = readJsonObject(path("rolls/r1.json"));
        QCOMPARE(roll.value("remainingMm").toDouble(), 1740.0);
        QCOMPARE(roll.value("lastConsumedMm").toDouble(), 3260.0);
        QCOMPARE(roll.value("lastMovementId").toString(), QString("mv-77"));
        QCOMPARE(roll.value("custom"), QJsonValue(true));
        QCOMPARE(roll.value("mediaId").toString(), QString("m"));

        QVERIFY(!QFile::exists(incoming));
        // The archive is named after the movement id, mv-77, although the dropped file was called
        // mv.movement.json. That is what lets a repeat be recognised under another file name.
        const QJsonObject archived = readJsonObject(path("movements/done/mv-77.movement.json"));
        QCOMPARE(archived.value("status").toString(), QString("applied"));
        QCOMPARE(archived.value("consumedLengthMm").toDouble(), 3260.0);
        QCOMPARE(archived.value("remainingBeforeMm").toDouble(), 5000.0);
        QCOMPARE(archived.value("remainingAfterMm").toDouble(), 1740.0);
        QCOMPARE(archived.value("reorderThresholdMm").toDouble(), 2000.0);
        QCOMPARE(archived.value("note").toString(), QString("kept"));
        // One timestamp is used for the whole apply, so the archive, the roll and the alert can be
        // matched by it. Reading the clock separately for each would make this comparison fail now
        // and then.
        QCOMPARE(archived.value("appliedAt").toString(), roll.value("updatedAt").toString());

        QVERIFY(result.alertWritten);
        QCOMPARE(alerts().size(), 1);
        const QJsonObject alert = readJsonObject(path("alerts/" + alerts().first()));
        // The pattern leaves no room for a counter at the end. None is needed here because the
        // folder held no alert before, so the id was free as it stood.
        QVERIFY(QRegularExpression("^alert-\\d{8}-\\d{6}-\\d{3}$")
                    .match(alert.value("alertId").toString())
                    .hasMatch());
        QCOMPARE(alerts().first(), alert.value("alertId").toString() + ".json");
        QCOMPARE(alert.value("format").toString(), QString("TALV_INVENTORY_ALERT"));
        QCOMPARE(alert.value("rollId").toString(), QString("r1"));
        QCOMPARE(alert.value("movementId").toString(), QString("mv-77"));
        QCOMPARE(alert.value("remainingMm").toDouble(), 1740.0);
        QCOMPARE(alert.value("reorderThresholdMm").toDouble(), 2000.0);
        QCOMPARE(alert.value("message").toString(), QString("Roll stock is below reorder threshold."));
        QCOMPARE(alert.value("createdAt").toString(), roll.value("updatedAt").toString());
    }

    // Each row applies the same 3260 mm to a different roll, so only the starting length and the
    // threshold decide the result.
    void applyEdges_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("alert");
        // 100 labels of 30 mm with a 2 mm gap, 50 mm setup and 10 mm calibration: 3260 mm.
        QTest::newRow("plenty left") << 10000.0 << 2000.0 << 6740.0 << false;
        // 1000 - 3260 would be -2260 mm; the remaining length stops at 0 instead. With a threshold
        // of 0 that is still low, so an alert is written.
        QTest::newRow("more than the roll holds") << 1000.0 << 0.0 << 0.0 << true;
        // 5260 - 3260 = 2000 mm, which meets the threshold exactly and already raises the alert.
        QTest::newRow("exactly the threshold") << 5260.0 << 2000.0 << 2000.0 << true;
        // The roll was below its threshold before the movement. An alert does not depend on this
        // movement being the one that crosses the line.
        QTest::newRow("already below") << 1000.0 << 5000.0 << 0.0 << true;
    }
    void applyEdges()
    {
        QFETCH(double, remaining);
        QFETCH(double, threshold);
        QFETCH(double, after);
        QFETCH(bool, alert);
        writeRoll("r1", remaining, threshold);
        const QString incoming
            = writeMovement("other-name.movement.json", R"({"rollId": "r1", "quantity": 100,
            "labelLengthMm": 30, "gapMm": 2, "setupWasteMm": 50, "calibrationWasteMm": 10})");
        const MovementApplyResult result = applyInventoryMovementFile(m_workspace, incoming);
        QCOMPARE(result.outcome, MovementApplyResult::Applied);
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), after);
        // The recorded consumption stays 3260 mm even in the row where the roll held only 1000 mm:
        // it is what the movement asked for, not what the stock could give.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("lastConsumedMm").toDouble(), 3260.0);
        QCOMPARE(alerts().size(), alert ? 1 : 0);
        // Without a movement id the archive keeps the file's base name.
        QVERIFY(QFile::exists(path("movements/done/other-name.movement.movement.json")));
    }

    void applyRefusals_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QByteArray>("movement");
        // Carried as int so that the enum need not be known to Qt's meta type system to serve as a
        // test column.
        QTest::addColumn<int>("outcome");
        // The roll id is valid and the roll exists, so the queue folder alone is the reason for
        // the refusal. Accepting files from the done folder would subtract archived movements
        // again.
        QTest::newRow("done queue") << "done" << QByteArray(R"({"rollId": "r1"})")
                                    << int(MovementApplyResult::NotIncoming);
        QTest::newRow("error queue") << "error" << QByteArray(R"({"rollId": "r1"})")
                                     << int(MovementApplyResult::NotIncoming);
        // After trimming nothing is left of the id, so this counts as no id and not as an unknown
        // roll.
        QTest::newRow("no roll id") << "incoming" << QByteArray(R"({"rollId": "   "})")
                                    << int(MovementApplyResult::NoRollId);
        QTest::newRow("unknown roll")
            << "incoming" << QByteArray(R"({"rollId": "r9"})") << int(MovementApplyResult::RollNotFound);
        // Joined to the rolls folder without a check, this id would lead back to the existing
        // r1.json. The row makes sure that an id is not followed as a path.
        QTest::newRow("roll outside its folder") << "incoming" << QByteArray(R"({"rollId": "../rolls/r1"})")
                                                 << int(MovementApplyResult::RollNotFound);
        // A roll file that exists but cannot be used says so; it is not "not found".
        QTest::newRow("empty roll file")
            << "incoming" << QByteArray(R"({"rollId": "empty"})") << int(MovementApplyResult::RollIncomplete);
        QTest::newRow("cut-off roll file")
            << "incoming" << QByteArray(R"({"rollId": "cut"})") << int(MovementApplyResult::RollUnreadable);
        QTest::newRow("roll file that is a list")
            << "incoming" << QByteArray(R"({"rollId": "list"})") << int(MovementApplyResult::RollUnreadable);
        // Cut off in the middle of the object. It must be told apart from the next row, whose text
        // is valid JSON that merely names no roll.
        QTest::newRow("unreadable movement") << "incoming" << QByteArray(R"({"rollId": "r1", )")
                                             << int(MovementApplyResult::MovementUnreadable);
        QTest::newRow("movement holding {}")
            << "incoming" << QByteArray("{}") << int(MovementApplyResult::NoRollId);
        // A movement only ever uses up roll length.
        QTest::newRow("negative quantity")
            << "incoming" << QByteArray(R"({"rollId": "r1", "quantity": -1000, "labelLengthMm": 50})")
            << int(MovementApplyResult::InvalidMovement);
        // In the labelLengthMm row the key occurs twice, as 5 and then as -0.5. Qt's parser keeps
        // the last value, so the negative one is tested there as well.
        for (const char *key : { "labelLengthMm", "gapMm", "setupWasteMm", "calibrationWasteMm" })
            QTest::newRow(key)
                << "incoming"
                << QString("{\"rollId\": \"r1\", \"quantity\": 10, \"labelLengthMm\": 5, \"%1\": -0.5}")
                       .arg(key)
                       .toUtf8()
                << int(MovementApplyResult::InvalidMovement);
        // A value that is there but unusable is no 0: the roll would stay as it was while the
        // movement is archived as applied.
        const QByteArray unusable[] = { R"("quantity": 3000000000)", R"("quantity": "5000")",
            R"("quantity": 2500.5)", R"("quantity": true)", R"("quantity": 10, "labelLengthMm": "30")",
            R"("quantity": 10, "labelLengthMm": 5, "gapMm": "2")" };
        // The JSON fragment is also the row name, so a failure shows the offending value directly.
        // The first fragment is past the largest 32-bit int, 2147483647.
        for (const QByteArray &part : unusable)
            QTest::newRow(part.constData()) << "incoming" << QByteArray(R"({"rollId": "r1", )" + part + "}")
                                            << int(MovementApplyResult::InvalidMovement);
        // 1000 * 1e308 exceeds the range of a double and becomes infinity, although each value
        // alone is a valid number. Checking only the single fields would let it through.
        QTest::newRow("endless consumption")
            << "incoming" << QByteArray(R"({"rollId": "r1", "quantity": 1000, "labelLengthMm": 1e308})")
            << int(MovementApplyResult::InvalidMovement);
    }
    // A refusal must leave no trace: the movement stays in its queue, the roll keeps its content,
    // nothing is archived and no alert appears.
    void applyRefusals()
    {
        QFETCH(QString, queue);
        QFETCH(QByteArray, movement);
        QFETCH(int, outcome);
        // All rows find the same four rolls, one usable and three damaged in different ways; the
        // row's movement chooses among them by id.
        writeRoll("r1", 5000, 100);
        QVERIFY(writeText(path("rolls/empty.json"), "{}"));
        QVERIFY(writeText(path("rolls/cut.json"), R"({"rollId": "cut", "remainingMm": 50)"));
        QVERIFY(writeText(path("rolls/list.json"), "[1]"));
        // Parsed and written out again, so the later comparison is about content and not about the
        // layout of the file.
        const QByteArray rollBefore = QJsonDocument(readJsonObject(path("rolls/r1.json"))).toJson();
        const QString file = writeMovement("m.movement.json", movement, queue);
        QCOMPARE(int(applyInventoryMovementFile(m_workspace, file).outcome), outcome);
        QVERIFY(QFile::exists(file));
        QCOMPARE(QJsonDocument(readJsonObject(path("rolls/r1.json"))).toJson(), rollBefore);
        // The row for the done queue puts its own movement into that folder, which is why it is
        // excepted from having to be empty.
        QVERIFY(QDir(path("movements/done")).isEmpty() || queue == "done");
        QVERIFY(alerts().isEmpty());
    }

    // Checks the text that comes with an outcome, since several causes share one outcome and only
    // the detail tells which field or file is to blame.
    void refusalsNameWhatIsWrong()
    {
        writeRoll("r1", 1000, 100);
        QVERIFY(writeText(path("rolls/cut.json"), R"({"rollId": )"));
        // Valid JSON, but without a remaining length. Taking that as 0 would hide the defect
        // behind an empty roll.
        QVERIFY(writeText(path("rolls/bare.json"), R"({"rollId": "bare"})"));
        MovementApplyResult result = applyInventoryMovementFile(m_workspace,
            writeMovement("a.movement.json", R"({"rollId": "cut", "quantity": 1, "labelLengthMm": 1})"));
        QCOMPARE(result.outcome, MovementApplyResult::RollUnreadable);
        QCOMPARE(result.rollPath, path("rolls/cut.json"));
        // Only the beginning is compared, as the rest can carry the parser's own description of
        // the error.
        QVERIFY2(result.detail.startsWith("is not valid JSON"), qPrintable(result.detail));

        result = applyInventoryMovementFile(m_workspace,
            writeMovement("b.movement.json", R"({"rollId": "bare", "quantity": 1, "labelLengthMm": 1})"));
        QCOMPARE(result.outcome, MovementApplyResult::RollIncomplete);
        QCOMPARE(result.detail, QString("\"remainingMm\""));

        result = applyInventoryMovementFile(m_workspace,
            writeMovement("c.movement.json", R"({"rollId": "r1", "quantity": -1000, "labelLengthMm": 50})"));
        QCOMPARE(result.outcome, MovementApplyResult::InvalidMovement);
        QCOMPARE(result.detail, QString("\"quantity\" is negative (-1000)"));
        result = applyInventoryMovementFile(m_workspace,
            writeMovement(
                "d.movement.json", R"({"rollId": "r1", "quantity": 1, "labelLengthMm": 5, "gapMm": -2.5})"));
        // Lengths are reported with their unit, whereas the quantity above is a bare count.
        QCOMPARE(result.detail, QString("\"gapMm\" is negative (-2.5 mm)"));
        const QPair<QByteArray, QString> named[] = {
            { R"("quantity": 3000000000)", "\"quantity\" is past the largest label count (3000000000)" },
            { R"("quantity": "5000")", "\"quantity\" is not a number (\"5000\")" },
            { R"("quantity": 2500.5)", "\"quantity\" is not a whole number of labels (2500.5)" },
            { R"("quantity": 1, "labelLengthMm": "30")", "\"labelLengthMm\" is not a number (\"30\")" },
        };
        // Each of these movements is refused and stays in the queue, so the next round simply
        // overwrites the same file. The value is quoted in the message only when it was text in
        // the JSON.
        for (const auto &[part, detail] : named) {
            result = applyInventoryMovementFile(
                m_workspace, writeMovement("e.movement.json", R"({"rollId": "r1", )" + part + "}"));
            QCOMPARE(result.detail, detail);
        }
        // Whole numbers in range, also written with a fraction part of 0, and none at all.
        for (const QByteArray part : { R"("quantity": 2147483647, "labelLengthMm": 0)", R"("quantity": 2.0)",
                 R"("quantity": 0, "setupWasteMm": 20)", R"("labelLengthMm": 5, "quantity": null)" })
            QCOMPARE(movementConsumptionProblem(json("{" + part + "}")), QString());
        // None of the refused movements that named r1 took anything from it.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 1000.0);
    }

    // A repeat can be recognised in two ways, by the archive in movements/done or by the last
    // movement id kept on the roll. Both are tried here.
    void movementIsAppliedOnce()
    {
        writeRoll("r1", 5000, 2000);
        const QByteArray content = R"({"movementId": "mv-1", "rollId": "r1", "quantity": 100,
            "labelLengthMm": 30, "gapMm": 2, "setupWasteMm": 50, "calibrationWasteMm": 10})";
        const QString incoming = writeMovement("mv-1.movement.json", content);
        QCOMPARE(applyInventoryMovementFile(m_workspace, incoming).outcome, MovementApplyResult::Applied);
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 1740.0);
        QCOMPARE(alerts().size(), 1);

        // The same movement dropped again, under its own or another file name.
        for (const QString &name : { QString("mv-1.movement.json"), QString("copy.movement.json") }) {
            const QString again = writeMovement(name, content);
            const MovementApplyResult result = applyInventoryMovementFile(m_workspace, again);
            QCOMPARE(result.outcome, MovementApplyResult::AlreadyApplied);
            QCOMPARE(result.movementId, QString("mv-1"));
            // The detail leads to the archive that proves the earlier apply, also when the repeat
            // came as copy.movement.json.
            QVERIFY(result.detail.contains(path("movements/done/mv-1.movement.json")));
            QVERIFY(QFile::exists(again));
            QFile::remove(again);
        }
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 1740.0);
        QCOMPARE(alerts().size(), 1);

        // A run that stopped after the roll was written: the roll remembers the movement.
        writeRoll("r2", 5000, 0, R"(, "lastMovementId": "mv-2")");
        const QString half = writeMovement("mv-2.movement.json",
            R"({"movementId": "mv-2", "rollId": "r2", "quantity": 1, "labelLengthMm": 10})");
        const MovementApplyResult result = applyInventoryMovementFile(m_workspace, half);
        QCOMPARE(result.outcome, MovementApplyResult::AlreadyApplied);
        QCOMPARE(result.detail, QString("it is the last movement recorded on roll r2"));
        // Another apply would have left 5000 - 10 = 4990 mm.
        QCOMPARE(readJsonObject(path("rolls/r2.json")).value("remainingMm").toDouble(), 5000.0);
    }

    // Each write of an apply made to fail once by a folder standing where its file goes; then
    // the folder goes and every later action runs: each movement is subtracted exactly once,
    // none is lost, and every outcome says what happened.
    void applyInterruptedBetweenItsWrites_data()
    {
        // An empty path means that nothing is blocked; that row is the undisturbed run to compare
        // with.
        QTest::addColumn<QString>("blocked"); // below the inventory folder
        QTest::addColumn<int>("firstOutcome");
        QTest::addColumn<double>("remainingAfterFirst");
        QTest::addColumn<int>("secondOutcome");
        // The roll is written before the archive, so A is already subtracted, 10000 - 1000 = 9000
        // mm, when the archive fails. The second attempt must then complete the archive and not
        // subtract again.
        QTest::newRow("archive of A") << "movements/done/A.movement.json" << int(MovementApplyResult::NotArchived)
                                      << 9000.0 << int(MovementApplyResult::ArchivedEarlierApply);
        QTest::newRow("nothing") << QString() << int(MovementApplyResult::Applied) << 9000.0
                                 << int(MovementApplyResult::AlreadyApplied);
    }
    void applyInterruptedBetweenItsWrites()
    {
        QFETCH(QString, blocked);
        QFETCH(int, firstOutcome);
        QFETCH(double, remainingAfterFirst);
        QFETCH(int, secondOutcome);
        // The threshold of 9500 mm lies between 10000 and 9000, so A alone already makes an alert
        // due. That is the alert checked after the retry.
        writeRoll("r1", 10000, 9500);
        const QByteArray a = R"({"movementId": "A", "rollId": "r1", "quantity": 1, "labelLengthMm": 1000})";
        const QByteArray b = R"({"movementId": "B", "rollId": "r1", "quantity": 2, "labelLengthMm": 1000})";
        // The folder gets a child so that it is not empty and cannot be cleared away by a plain
        // remove.
        if (!blocked.isEmpty())
            QVERIFY(QDir().mkpath(path(blocked) + "/in-the-way"));
        const QString incomingA = writeMovement("a.movement.json", a);
        MovementApplyResult result = applyInventoryMovementFile(m_workspace, incomingA);
        QCOMPARE(int(result.outcome), firstOutcome);
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), remainingAfterFirst);
        if (result.outcome == MovementApplyResult::NotArchived) {
            QCOMPARE(result.detail, path("movements/done/A.movement.json"));
            QVERIFY(QFile::exists(incomingA));
        }
        if (!blocked.isEmpty())
            QVERIFY(QDir(path(blocked)).removeRecursively());

        // B in between, then A again from the queue it stayed in (or dropped again).
        QCOMPARE(applyInventoryMovementFile(m_workspace, writeMovement("b.movement.json", b)).outcome,
            MovementApplyResult::Applied);
        // 9000 - 2000 = 7000 mm. B also replaces A as the last movement on the roll, so the retry
        // of A cannot rely on that field.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 7000.0);
        // After a failed archive the file still lies in the queue and is used as it is; after a
        // clean apply it was moved away and has to be written again.
        const QString again = QFile::exists(incomingA) ? incomingA : writeMovement("a.movement.json", a);
        result = applyInventoryMovementFile(m_workspace, again);
        QCOMPARE(int(result.outcome), secondOutcome);
        QCOMPARE(result.movementId, QString("A"));
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 7000.0);
        const QJsonObject archivedA = readJsonObject(path("movements/done/A.movement.json"));
        QCOMPARE(archivedA.value("status").toString(), QString("applied"));
        // These are the figures from A's first apply, 10000 and 9000 mm, although the roll is at
        // 7000 mm by now. They have to come from what was recorded then; working them out from the
        // present roll would give false values.
        QCOMPARE(archivedA.value("remainingBeforeMm").toDouble(), 10000.0);
        QCOMPARE(archivedA.value("remainingAfterMm").toDouble(), 9000.0);
        QCOMPARE(archivedA.value("consumedLengthMm").toDouble(), 1000.0);
        if (result.outcome == MovementApplyResult::ArchivedEarlierApply) {
            QVERIFY(!QFile::exists(again));
            // The alert its first apply could not reach is written now.
            QVERIFY(result.alertWritten);
        }
        // Once archived, A is refused whatever file brings it, and the roll's journal lets it go
        // at the next apply.
        QCOMPARE(applyInventoryMovementFile(m_workspace, writeMovement("a2.movement.json", a)).outcome,
            MovementApplyResult::AlreadyApplied);
        // A quantity of 0 consumes nothing but still counts as applied, so it rewrites the roll
        // without changing its length.
        QCOMPARE(applyInventoryMovementFile(m_workspace,
                     writeMovement("c.movement.json", R"({"movementId": "C", "rollId": "r1", "quantity": 0})"))
                     .outcome,
            MovementApplyResult::Applied);
        // A and B both have their archive by now, so their entries are gone and only C is left. An
        // entry has to last until its archive exists, because until then it holds the figures for
        // a retry.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("appliedMovements").toObject().keys(),
            QStringList { "C" });
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 7000.0);
    }

    // With alert-1 and alert-1-1 taken, the next free id is alert-1-2. An id that is free is
    // returned without a counter.
    void freeRecordIds()
    {
        const QDir alertsDir(path("alerts"));
        QCOMPARE(freeRecordId(alertsDir, "alert-1", ".json"), QString("alert-1"));
        QVERIFY(writeText(path("alerts/alert-1.json"), "{}"));
        QVERIFY(writeText(path("alerts/alert-1-1.json"), "{}"));
        QCOMPARE(freeRecordId(alertsDir, "alert-1", ".json"), QString("alert-1-2"));
    }

    void applyMissingFile()
    {
        // An empty path lies in no queue at all, yet the answer is FileNotFound and not
        // NotIncoming.
        QCOMPARE(
            applyInventoryMovementFile(m_workspace, QString()).outcome, MovementApplyResult::FileNotFound);
        QCOMPARE(applyInventoryMovementFile(m_workspace, path("movements/incoming/gone.json")).outcome,
            MovementApplyResult::FileNotFound);
    }

    void rollFilesThatCannotBeReadAreListedWithTheReason()
    {
        writeRoll("a", 5000, 100);
        QVERIFY(writeText(path("rolls/b.json"), "{"));
        QVERIFY(writeText(path("rolls/c.json"), "[5000]"));
        QVERIFY(writeText(path("rolls/d.json"), R"({"rollId": "d"})"));
        // The content of d.json is valid, so the withheld permission is the only reason it can
        // fail.
        QVERIFY(QFile::setPermissions(path("rolls/d.json"), QFileDevice::Permissions()));
        // Asked before the permissions are restored. Some users, such as root, can read the file
        // regardless, and the last check would then mean nothing.
        const bool permissionsEnforced = !QFileInfo(path("rolls/d.json")).isReadable();

        const QList<RollStockFile> rolls = listRollStockFiles(m_workspace);
        QStringList names;
        QStringList problems;
        for (const RollStockFile &roll : rolls) {
            names << roll.file.fileName();
            // Keeps the text before the first colon, which drops any variable detail; a readable
            // roll yields an empty string.
            problems << roll.problem.section(':', 0, 0);
        }
        QCOMPARE(names, QStringList({ "a.json", "b.json", "c.json", "d.json" }));
        // Compares the first three only, because the fourth depends on whether permissions take
        // effect for this user.
        QCOMPARE(problems.mid(0, 3), QStringList({ "", "is not valid JSON", "does not hold a JSON object" }));
        QCOMPARE(rolls.at(0).record.value("remainingMm").toDouble(), 5000.0);
        QVERIFY(rolls.at(1).record.isEmpty() && !rolls.at(1).isReadable());
        // Restored ahead of QSKIP, which returns from the test at once.
        QFile::setPermissions(path("rolls/d.json"), QFile::ReadOwner | QFile::WriteOwner);
        if (!permissionsEnforced)
            QSKIP("permissions are not enforced for this user");
        // A roll without read permission is not left out of the stock.
        QCOMPARE(problems.at(3), QString("cannot be opened"));
    }

    void rollThatCannotBeWrittenLeavesTheMovement()
    {
        writeRoll("r1", 5000, 100);
        const QString incoming
            = writeMovement("m.movement.json", R"({"rollId": "r1", "quantity": 1, "labelLengthMm": 1})");
        // A read-only rolls folder keeps the new roll from being written.
        QVERIFY(QFile::setPermissions(path("rolls"), QFile::ReadOwner | QFile::ExeOwner));
        const bool rootIgnoresPermissions = QFileInfo(path("rolls")).isWritable();
        if (rootIgnoresPermissions) {
            QFile::setPermissions(path("rolls"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permissions are not enforced for this user");
        }
        QCOMPARE(
            applyInventoryMovementFile(m_workspace, incoming).outcome, MovementApplyResult::RollNotWritten);
        // Write permission is needed again before the temporary folder can be removed with its
        // contents.
        QFile::setPermissions(path("rolls"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::exists(incoming));
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 5000.0);
    }

    void archiveThatCannotBeWrittenIsReported()
    {
        writeRoll("r1", 5000, 100);
        const QString incoming = writeMovement(
            "m.movement.json", R"({"movementId": "mv", "rollId": "r1", "quantity": 1, "labelLengthMm": 1})");
        QVERIFY(QDir().mkpath(path("movements/done/mv.movement.json"))); // a folder in the archive's place
        QCOMPARE(applyInventoryMovementFile(m_workspace, incoming).outcome, MovementApplyResult::NotArchived);
        QVERIFY(QFile::exists(incoming));
        // One millimetre is gone although the apply reports NotArchived: the outcome concerns the
        // archive, not the stock.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 4999.0);
        // 4999 mm is far above the threshold of 100 mm, so no alert is due in any case.
        QVERIFY(alerts().isEmpty());
    }

    // Ids that are no file names (those of other systems: "2024/001", 1001) are archived under
    // a name of their own, so that each is applied once, however its file is named, and two
    // movements never share an archive.
    void everyMovementIdIsAppliedOnce_data()
    {
        // Kept as raw JSON so that a row can supply a number or an escaped character as well as
        // plain text.
        QTest::addColumn<QByteArray>("id"); // as JSON
        QTest::addColumn<QString>("archive");
        // Only the first dot is encoded; together with the encoded slashes that is enough to turn
        // the id into a single file name.
        QTest::newRow("separators") << QByteArray(R"("../../escape")") << "%2E.%2F..%2Fescape.movement.json";
        // The JSON escape stands for one backslash, which becomes %5C, while the slash becomes
        // %2F.
        QTest::newRow("date path") << QByteArray(R"("2024/05\\001")") << "2024%2F05%5C001.movement.json";
        QTest::newRow("leading dot") << QByteArray(R"(".m")") << "%2Em.movement.json";
        // The percent sign is encoded itself, as %25. Otherwise this id and the id a/b would both
        // be archived as a%2Fb.
        QTest::newRow("percent") << QByteArray(R"("a%2Fb")") << "a%252Fb.movement.json";
        QTest::newRow("number") << QByteArray("1001") << "1001.movement.json";
        QTest::newRow("plain with blank") << QByteArray(R"("mv 1")") << "mv 1.movement.json";
    }

    void everyMovementIdIsAppliedOnce()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, archive);
        writeRoll("r1", 5000, 100);
        // The id is inserted without quotes, so the caller passes a complete JSON value: 1001 as
        // it is, text with its own quotes.
        const auto movement = [](const QByteArray &movementId) -> QByteArray {
            return R"({"movementId": )" + movementId
                + R"(, "rollId": "r1", "quantity": 1, "labelLengthMm": 10})";
        };
        const QString first = writeMovement("drop.movement.json", movement(id));
        QCOMPARE(applyInventoryMovementFile(m_workspace, first).outcome, MovementApplyResult::Applied);
        QVERIFY(QFile::exists(path("movements/done/") + archive));
        QVERIFY(!QFile::exists(m_workspace + "/escape.movement.json"));

        // Another movement under the same file name is no repeat of the first.
        const QString other = writeMovement("drop.movement.json", movement(R"("other")"));
        QCOMPARE(applyInventoryMovementFile(m_workspace, other).outcome, MovementApplyResult::Applied);
        // Two movements of 10 mm each: 5000 - 20 = 4980 mm.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 4980.0);

        // The first one again, under another file name, once the roll has moved on.
        const QString again = writeMovement("again.movement.json", movement(id));
        const MovementApplyResult result = applyInventoryMovementFile(m_workspace, again);
        // The last movement on the roll is now "other", so the repeat has to be recognised by
        // something else than that field.
        QCOMPARE(result.outcome, MovementApplyResult::AlreadyApplied);
        QVERIFY(QFile::exists(again));
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 4980.0);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it, as done below.
OPERATORS_TEST_MAIN(TestInventoryWorkspace)
#include "tst_inventory_workspace.moc"
