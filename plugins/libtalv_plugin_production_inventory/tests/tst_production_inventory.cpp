/*
 * Tests the inventory plugin through its hosted interface, with real files in a workspace that
 * each test sets up for itself. Folder preparation and queue listing have a test each, while
 * record processing is table-driven: each row gives the file's bytes and the expected errors,
 * metadata and alert. A single runner writes the file, processes it and compares the outcome, then
 * confirms that the file was left untouched. An empty error list in a row is what marks it as an
 * expected success.
 */
#include "AutomationWorkspace.h"
#include "HostedProductionPlugin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::staleAutomationResult;

namespace {

const char *const pluginId = "com.talv.plugins.production.inventory";

using Workspace = talv::plugins::testing::AutomationWorkspace;

// The fields follow a trailing comma, so they must be non-empty and must not end in a comma
// themselves, or the record is no longer valid JSON.
QByteArray movement(const QByteArray &fields)
{
    return R"({"format": "TALV_INVENTORY_MOVEMENT", "movementId": "m-1", "rollId": "roll-7", )" + fields
        + "}";
}

// Consumes 100 * (50 + 3) + 200 + 100 = 5600 mm, the figure behind the remainders expected below.
// Rows that extend it start their addition with a comma.
const QByteArray job100
    = R"("quantity": 100, "labelLengthMm": 50, "gapMm": 3, "setupWasteMm": 200, "calibrationWasteMm": 100)";

} // namespace

class ProductionInventoryTest : public QObject
{
    Q_OBJECT

private slots:
    void shell();
    void prepareWorkspace();
    void pendingJobs();
    // Qt Test calls this before processJob and then runs processJob once per row; the pairing
    // rests on the "_data" suffix.
    void processJob_data();
    void processJob();
};

void ProductionInventoryTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

void ProductionInventoryTest::prepareWorkspace()
{
    HostedAutomationPlugin inventory(pluginId);
    QVERIFY(inventory.automation);
    Workspace ws;

    // The result comes from a helper instead of being fresh. The exact comparisons below pass only
    // if nothing it held shows through.
    AutomationResult result = staleAutomationResult();
    const QString path = ws.folder("shop");
    QVERIFY(inventory->prepareWorkspace(path, result));
    QVERIFY(result.success && result.errors.isEmpty() && result.warnings.isEmpty());
    // Compares the whole map, so an additional metadata entry would fail here too.
    QCOMPARE(result.metadata, (QVariantMap { { "workspace", path }, { "inventoryFoldersReady", true } }));
    for (const char *folder : { "inventory/media", "inventory/rolls", "inventory/movements/incoming",
             "inventory/movements/done", "inventory/movements/error", "inventory/alerts", "logs" })
        QVERIFY2(QFileInfo(path + "/" + folder).isDir(), folder);
    QVERIFY(inventory->prepareWorkspace(path, result)); // again: the folders are there

    // A regular file takes the place of the sixth folder in the plugin's list, so that folder
    // cannot be created.
    ws.put("blocked/inventory/alerts", "a file in the way");
    QVERIFY(!inventory->prepareWorkspace(ws.folder("blocked"), result));
    QCOMPARE(result.errors, QStringList { "Could not create inventory folder 'inventory/alerts'." });
    // The same result object has just reported a success, so this also shows that a failure clears
    // the earlier metadata and flag.
    QVERIFY(result.metadata.isEmpty() && !result.success);
    // Folders listed before the blocked one are created and stay; "logs" comes after it and is
    // never reached.
    QVERIFY(QFileInfo(ws.folder("blocked/inventory/movements/error")).isDir());
    QVERIFY(!QFileInfo::exists(ws.folder("blocked/logs")));

    // An empty path and a path beneath a regular file both fail on the workspace itself, so the
    // message names no inventory folder.
    for (const QString &unusable : { QString(), ws.folder("blocked/inventory/alerts/ws") }) {
        QVERIFY(!inventory->prepareWorkspace(unusable, result));
        QCOMPARE(result.errors, QStringList { "Could not create inventory workspace." });
    }
}

void ProductionInventoryTest::pendingJobs()
{
    HostedAutomationPlugin inventory(pluginId);
    QVERIFY(inventory.automation);
    Workspace ws;
    // Listing before any movement file has been put in place yields an empty list.
    QVERIFY(inventory->pendingJobs(ws.dir.path()).isEmpty());

    // Fixed times make the order predictable. Files a and b share one time, and b is written
    // first, so only the name can put a ahead of it.
    const QDateTime earlier = QDateTime::currentDateTimeUtc().addSecs(-600);
    ws.put("inventory/movements/incoming/b.movement.json", "{}", earlier);
    ws.put("inventory/movements/incoming/a.movement.json", "{}", earlier);
    // Sixty seconds newer than the other two, so it comes first. The capitals show that the
    // pattern ignores case, and the inner dot shows that only the last extension is dropped from
    // the job id.
    ws.put("inventory/movements/incoming/batch.7.MOVEMENT.JSON", "{}", earlier.addSecs(60));
    // Ends in the right suffix but starts with a dot, and must not be listed.
    ws.put("inventory/movements/incoming/.c.movement.json", "{}");
    // Lacks the ".movement" part of the pattern.
    ws.put("inventory/movements/incoming/roll.json", "{}");
    // Matches the pattern but lies in a folder that is not listed.
    ws.put("inventory/movements/done/d.movement.json", "{}");

    const QList<AutomationJob> jobs = inventory->pendingJobs(ws.dir.path());
    QStringList ids;
    for (const AutomationJob &job : jobs)
        ids.append(job.jobId);
    QCOMPARE(ids, (QStringList { "batch.7.MOVEMENT", "a.movement", "b.movement" }));
    QCOMPARE(jobs.constFirst().inputPath, ws.folder("inventory/movements/incoming/batch.7.MOVEMENT.JSON"));
    // The job's folder is the workspace root, not the queue folder that holds the file.
    QCOMPARE(jobs.constFirst().folder, ws.dir.path());
    QCOMPARE(jobs.constFirst().metadata, (QVariantMap { { "inventoryQueue", "incoming" } }));
}

void ProductionInventoryTest::processJob_data()
{
    QTest::addColumn<QByteArray>("record"); // null for no file at all
    QTest::addColumn<QStringList>("errors"); // "%1" stands for the file's path
    QTest::addColumn<QVariantMap>("metadata"); // entries the result must hold
    // Metadata keys that must be missing; like the expected metadata, they are looked at only when
    // the row expects success.
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<bool>("alert");

    // A record holding {} fails, naming everything it lacks.
    QTest::newRow("empty object")
        << QByteArray("{}")
        << QStringList { "Inventory movement format must be TALV_INVENTORY_MOVEMENT.",
               "movementId is required.", "rollId is required.", "quantity must be greater than zero.",
               "labelLengthMm must be greater than zero." }
        << QVariantMap() << QStringList() << false;
    // Negative parts would make the roll grow and hide the reorder alert.
    QTest::newRow("negative gap and waste")
        << movement(R"("quantity": 100, "labelLengthMm": 50, "gapMm": -3, "setupWasteMm": -200,
                       "calibrationWasteMm": -0.5, "remainingBeforeMm": 5000, "reorderThresholdMm": 4000)")
        << QStringList { "gapMm must not be negative.", "setupWasteMm must not be negative.",
               "calibrationWasteMm must not be negative." }
        << QVariantMap() << QStringList() << false;
    // The quantity is valid here, so the length is the only error expected.
    QTest::newRow("negative label length") << movement(R"("quantity": 100, "labelLengthMm": -50)")
                                           << QStringList { "labelLengthMm must be greater than zero." }
                                           << QVariantMap() << QStringList() << false;
    // A blank identifier counts as missing just like an empty one. The label length is valid and
    // therefore not named.
    QTest::newRow("every failed check") << QByteArray(
        R"({"format": "TALV_INVENTORY_MOVEMENT", "movementId": " ", "rollId": "", "quantity": 0, "labelLengthMm": 10})")
                                        << QStringList { "movementId is required.", "rollId is required.",
                                               "quantity must be greater than zero." }
                                        << QVariantMap() << QStringList() << false;
    // The format is compared with case, so the lower-case spelling is refused. The missing length
    // falls back to 0 and fails as well.
    QTest::newRow("wrong format, no length")
        << QByteArray(
               R"({"format": "talv_inventory_movement", "movementId": "m", "rollId": "r", "quantity": 1})")
        << QStringList { "Inventory movement format must be TALV_INVENTORY_MOVEMENT.",
               "labelLengthMm must be greater than zero." }
        << QVariantMap() << QStringList() << false;
    // Numbers written as text are not converted; the quantity falls back to 0.
    QTest::newRow("quantity as text")
        << movement(R"("quantity": "5", "labelLengthMm": 10)")
        << QStringList { "quantity must be greater than zero." } << QVariantMap() << QStringList() << false;
    // A fraction is neither rounded nor cut to 2; it falls back to 0.
    QTest::newRow("fractional quantity")
        << movement(R"("quantity": 2.5, "labelLengthMm": 10)")
        << QStringList { "quantity must be greater than zero." } << QVariantMap() << QStringList() << false;
    // Without a starting length there is no remainder, so even a huge threshold raises no alert.
    QTest::newRow("consumption without a roll length")
        << movement(job100 + R"(, "reorderThresholdMm": 999999)") << QStringList()
        << QVariantMap { { "movementId", "m-1" }, { "rollId", "roll-7" }, { "quantity", 100 },
               { "consumedLengthMm", 5600.0 } }
        << QStringList { "remainingAfterMm", "reorderAlert" } << false;
    // 5000 - 5600 = -600: the remainder may go negative, and a threshold of 0 is still a
    // threshold.
    QTest::newRow("roll runs out") << movement(
        job100 + R"(, "remainingBeforeMm": 5000, "reorderThresholdMm": 0)")
                                   << QStringList()
                                   << QVariantMap { { "remainingAfterMm", -600.0 }, { "reorderAlert", true } }
                                   << QStringList() << true;
    // 10000 - 5600 = 4400, equal to the threshold, which already alerts.
    QTest::newRow("exactly at the threshold")
        << movement(job100 + R"(, "remainingBeforeMm": 10000, "reorderThresholdMm": 4400)") << QStringList()
        << QVariantMap { { "remainingAfterMm", 4400.0 }, { "reorderAlert", true } } << QStringList() << true;
    // Half a millimetre above the threshold is enough to stay quiet.
    QTest::newRow("above the threshold")
        << movement(job100 + R"(, "remainingBeforeMm": 10000, "reorderThresholdMm": 4399.5)") << QStringList()
        << QVariantMap { { "remainingAfterMm", 4400.0 } } << QStringList { "reorderAlert" } << false;
    // A threshold of -1 counts as none, so even 100 - 5600 = -5500 raises no alert.
    QTest::newRow("no threshold") << movement(
        job100 + R"(, "remainingBeforeMm": 100, "reorderThresholdMm": -1)")
                                  << QStringList() << QVariantMap { { "remainingAfterMm", -5500.0 } }
                                  << QStringList { "reorderAlert" } << false;
    // Spaces around the identifiers survive into the metadata. The length is 1 * (25.5 + 0.5) =
    // 26, with both wastes left out and counted as 0.
    QTest::newRow("identifiers reported as stored")
        << QByteArray(
               R"({"format": "TALV_INVENTORY_MOVEMENT", "movementId": " m-2 ", "rollId": "r ", "quantity": 1,
                         "labelLengthMm": 25.5, "gapMm": 0.5})")
        << QStringList()
        << QVariantMap { { "movementId", " m-2 " }, { "rollId", "r " }, { "consumedLengthMm", 26.0 } }
        << QStringList() << false;
    // Valid JSON, but the root is an array; the object inside it is not picked up.
    QTest::newRow("not an object") << QByteArray("[{}]")
                                   << QStringList { "Inventory file '%1' is not a JSON object." }
                                   << QVariantMap() << QStringList() << false;
    // A syntax error gives the same message as a root of the wrong type.
    QTest::newRow("cut short") << QByteArray("{\"format\": ")
                               << QStringList { "Inventory file '%1' is not a JSON object." } << QVariantMap()
                               << QStringList() << false;
    // A default QByteArray is null, not merely empty, which tells the runner to write no file.
    QTest::newRow("no file") << QByteArray() << QStringList { "Could not open inventory file '%1'." }
                             << QVariantMap() << QStringList() << false;
}

void ProductionInventoryTest::processJob()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, errors);
    QFETCH(QVariantMap, metadata);
    QFETCH(QStringList, absent);
    QFETCH(bool, alert);

    HostedAutomationPlugin inventory(pluginId);
    QVERIFY(inventory.automation);
    Workspace ws;
    const QString path = ws.folder("inventory/movements/incoming/m-1.movement.json");
    // Tests for null, not for emptiness, so a row could still ask for an empty file.
    if (!record.isNull())
        ws.put("inventory/movements/incoming/m-1.movement.json", record);
    AutomationJob job;
    job.jobId = QStringLiteral("m-1.movement");
    job.inputPath = path;
    job.folder = ws.dir.path();

    AutomationResult result = staleAutomationResult();
    const bool ok = inventory->processJob(job, result);
    const bool expectOk = errors.isEmpty();
    QCOMPARE(ok, expectOk);
    QCOMPARE(result.success, ok);
    QStringList expectedErrors;
    // The path is known only at run time, so the rows carry a placeholder. QString::arg complains
    // about a text without one, hence the check.
    for (const QString &error : errors)
        expectedErrors.append(error.contains("%1") ? error.arg(path) : error);
    // Compares order as well as content, so the rows must list errors in the order the plugin
    // checks them.
    QCOMPARE(result.errors, expectedErrors);
    QCOMPARE(
        result.warnings, alert ? QStringList { "Roll stock is below reorder threshold." } : QStringList());
    // The path is reported only on success; a failed job leaves it empty.
    QCOMPARE(result.processingPath, ok ? path : QString());
    QVERIFY(result.archivePath.isEmpty());
    if (!ok) {
        QVERIFY(result.metadata.isEmpty());
    } else {
        // Looks up just the entries the row names; others, such as the varying processedAt, may be
        // present.
        for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
            QVERIFY2(result.metadata.value(it.key()) == it.value(),
                qPrintable(it.key() + ": " + result.metadata.value(it.key()).toString()));
        for (const QString &key : absent)
            QVERIFY2(!result.metadata.contains(key), qPrintable(key));
        const QDateTime processedAt
            = QDateTime::fromString(result.metadata.value("processedAt").toString(), Qt::ISODateWithMs);
        // A time without a zone designator would parse as local time and fail here.
        QVERIFY(processedAt.isValid() && processedAt.timeSpec() == Qt::UTC);
        // Allows ten minutes either way, so a slow run does not fail the test.
        QVERIFY(qAbs(processedAt.secsTo(QDateTime::currentDateTimeUtc())) < 600);
    }
    // The record stays where it is, unchanged.
    if (!record.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), record);
    }
    QCOMPARE(inventory.logger.lines().size(), 1); // the task operations never log
}

// Runs without a GUI application, so no display is needed. The moc include below is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(ProductionInventoryTest)
#include "tst_production_inventory.moc"
