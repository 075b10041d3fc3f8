/*
 * Runs the hot-folder plug-in through its hosted interface against throw-away workspaces on disk
 * and checks what it reports and which files end up where. A typical test puts files into a
 * workspace, lists them with pendingJobs(), hands one to processJob(), then compares the result,
 * the folders and the log records. The two table-driven tests take their rows from the matching
 * "_data" slots, where an empty error text stands for an accepted job. Results are often
 * pre-filled with leftovers, so a check also fails if the plug-in forgets to reset them. Order
 * matters within a test, because a processed file leaves its source folder and its name affects
 * the names given to later ones.
 */
#include "AutomationWorkspace.h"
#include "HostedProductionPlugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::IAutomationPlugin;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::readJsonObject;
using talv::plugins::testing::staleAutomationResult;

namespace {

const char *const pluginId = "com.talv.plugins.automation.hotfolder";

// A fixture's text; a template under "projects/" is named by its path in the test data, so that
// the job finds it from whichever folder it is judged in.
QByteArray fixture(const QString &name)
{
    // The data folder macro must expand to a string literal, since it is joined to its neighbour
    // at compile time here and in the replacement below.
    QFile file(QStringLiteral(TALV_TEST_DATA_DIR "/") + name);
    // The function returns a value, so QVERIFY with its bare return cannot be used; qFatal ends
    // the run instead of letting a test go on with empty data.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    // The opening quote is part of the match, so only a JSON string that begins with projects/ is
    // changed: "projects/jam-jar.talv" becomes the data folder followed by /projects/jam-jar.talv.
    // Without this a relative template would be looked for beside the job in the temporary
    // workspace.
    return file.readAll().replace("\"projects/", "\"" TALV_TEST_DATA_DIR "/projects/");
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A hot folder workspace in a temporary folder.
struct Workspace : talv::plugins::testing::AutomationWorkspace
{
    // Only the path is fixed at this point; pendingJobs() relies on the workspace folder not
    // existing until a test puts a file into it.
    Workspace()
        : AutomationWorkspace(QStringLiteral("shop"))
    { }

    // Parses the files in the order files() lists them, so a record's index here matches its
    // name's index in files("logs").
    QList<QJsonObject> logRecords() const
    {
        QList<QJsonObject> records;
        for (const QString &name : files(QStringLiteral("logs")))
            records.append(readJsonObject(folder(QStringLiteral("logs/")) + name));
        return records;
    }

    // Builds by hand the same kind of job that pendingJobs() returns, for tests that need to skip
    // the listing or to alter a field such as the folder before processing. The file itself is not
    // touched or checked.
    AutomationJob job(
        const QString &inputPath, const QString &sourceFolder = QStringLiteral("incoming")) const
    {
        AutomationJob job;
        // completeBaseName() cuts only the last suffix, so "a.talvjob" gives "a" and a name with
        // two dots keeps its first part up to the last dot.
        job.jobId = QFileInfo(inputPath).completeBaseName();
        job.inputPath = inputPath;
        job.folder = path;
        // The two flags follow from the source folder: both are false for "incoming", and one is
        // true for "retry" or "reprint".
        job.metadata = { { QStringLiteral("sourceFolder"), sourceFolder },
            { QStringLiteral("retry"), sourceFolder == QLatin1String("retry") },
            { QStringLiteral("reprint"), sourceFolder == QLatin1String("reprint") } };
        return job;
    }
};

// Compares only the expected entries, so extra metadata passes unnoticed; tests that care about
// absence check it separately. A failing QVERIFY2 returns from this helper, not from the caller:
// the test is marked as failed but its later lines still run.
void expectMetadata(const QVariantMap &actual, const QVariantMap &expected)
{
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QVERIFY2(actual.value(it.key()) == it.value(),
            qPrintable(it.key() + QStringLiteral(": ") + actual.value(it.key()).toString()));
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in "_data"
// is not a test of its own: it fills the table for the slot it is named after, which then runs
// once per row.
class HotfolderAutomationTest : public QObject
{
    Q_OBJECT

private slots:
    void shell();
    void prepareWorkspace();
    void pendingJobs();
    void validateJobJson_data();
    void validateJobJson();
    void processJob_data();
    void processJob();
    void claimsUnderAFreeName();
    void failuresBeforeTheClaim();
    void productionLogRecord();
    void reprintQueue();
    void reprintStaysInsideTheWorkspace();
    void moveAcrossFileSystems();
};

void HotfolderAutomationTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

void HotfolderAutomationTest::prepareWorkspace()
{
    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    Workspace ws;

    // The result starts with leftovers from an imagined earlier call, so the empty metadata and
    // the false success flag below show that even an early refusal resets it.
    AutomationResult result = staleAutomationResult();
    QVERIFY(!hotfolder->prepareWorkspace(QString(), result));
    QCOMPARE(result.errors, QStringList { "Hot folder workspace path is required." });
    QVERIFY(result.metadata.isEmpty() && !result.success);

    const QVariantMap expected { { "incomingDir", ws.folder("incoming") },
        { "processingDir", ws.folder("processing") }, { "doneDir", ws.folder("done") },
        { "errorDir", ws.folder("error") }, { "retryDir", ws.folder("retry") },
        { "reprintDir", ws.folder("reprint") }, { "logsDir", ws.folder("logs") } };
    // The second round meets folders that already exist, which must count as success with the same
    // metadata and no warning, as the call can be repeated on a live workspace.
    for (int round = 0; round < 2; ++round) {
        result = staleAutomationResult();
        QVERIFY(hotfolder->prepareWorkspace(ws.path, result));
        QVERIFY(result.success && result.errors.isEmpty() && result.warnings.isEmpty());
        QVERIFY(result.processingPath.isEmpty() && result.archivePath.isEmpty());
        QCOMPARE(result.metadata, expected);
    }
    // A trailing separator gives the same single-separator paths.
    QVERIFY(hotfolder->prepareWorkspace(ws.path + QLatin1Char('/'), result));
    QCOMPARE(result.metadata, expected);

    // The first folder that cannot be made is named by its relative name; earlier ones stay.
    Workspace blocked;
    // A plain file takes the name "retry", so that folder cannot be made. "error" exists
    // afterwards because it comes earlier in the order, while "reprint" comes later and is not
    // attempted.
    blocked.put(QString(), QStringLiteral("retry"), "not a folder");
    QVERIFY(!hotfolder->prepareWorkspace(blocked.path, result));
    QCOMPARE(result.errors, QStringList { "Could not create hot folder 'retry'." });
    // The metadata is all or nothing: although some folders were made, none of their paths is
    // reported.
    QVERIFY(result.metadata.isEmpty());
    QVERIFY(QFileInfo(blocked.folder("error")).isDir());
    QVERIFY(!QFileInfo::exists(blocked.folder("reprint")));

    // With a plain file as the parent, not even the workspace itself can be made, so the error
    // names "incoming", the first folder tried.
    const QString underFile = blocked.folder("retry") + QStringLiteral("/ws");
    QVERIFY(!hotfolder->prepareWorkspace(underFile, result));
    QCOMPARE(result.errors, QStringList { "Could not create hot folder 'incoming'." });
}

void HotfolderAutomationTest::pendingJobs()
{
    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    Workspace ws;
    QVERIFY(hotfolder->pendingJobs(ws.path).isEmpty()); // nothing there yet, nothing created
    QVERIFY(!QFileInfo::exists(ws.path));

    // These names probe the filter and the sort: both suffixes count in any letter case, while
    // ".txt" and hidden files are passed over. "B.json" differs from "b.json" by case alone, so
    // the workspace needs a case-sensitive file system.
    ws.put("incoming", "b.json", "{}");
    ws.put("incoming", "a.talvjob", "{}");
    ws.put("incoming", "B.json", "{}");
    ws.put("incoming", "c.JSON", "{}");
    ws.put("incoming", "job.TALVJOB", "{}");
    ws.put("incoming", "job.txt", "{}");
    ws.put("incoming", ".job.json", "{}");
    // In a workspace shared with the REST and webhook intakes their files are theirs; a name
    // only this plug-in lists is its own, whatever it holds.
    ws.put("incoming", "evt.json", R"({"format": "TALV_WEBHOOK_EVENT"})");
    ws.put("incoming", "req.api.json", R"({"format": "TALV_REST_API_REQUEST"})");
    // It holds the same content as "req.api.json", yet it is listed, since the foreign format
    // matters only for names the other intakes would pick up as well.
    ws.put("incoming", "req.talvjob", R"({"format": "TALV_REST_API_REQUEST"})");
    // A folder with a matching suffix must not be taken for a job.
    QDir().mkpath(ws.folder("incoming/folder.json"));
    ws.put("retry", "a.json", "{}");
    ws.put("reprint", "0.json", "{}");
    // Files in "done" and "processing" are finished or already claimed; listing them would process
    // them twice.
    ws.put("done", "old.json", "{}");
    ws.put("processing", "busy.json", "{}");

    const QList<AutomationJob> jobs = hotfolder->pendingJobs(ws.path);
    QStringList names;
    for (const AutomationJob &job : jobs)
        names.append(QFileInfo(job.inputPath).fileName());
    // Upper case sorts before lower case, so "B.json" leads. The sort is per folder: "0.json"
    // would come first in one overall sort, but it stands last because "reprint" is read last.
    QCOMPARE(names,
        (QStringList { "B.json", "a.talvjob", "b.json", "c.JSON", "job.TALVJOB", "req.talvjob", "a.json", "0.json" }));

    // The fixed indexes 1, 6 and 7 are in range because the name comparison above returns from the
    // test on any mismatch.
    const AutomationJob &first = jobs.at(1);
    QCOMPARE(first.jobId, QStringLiteral("a"));
    QCOMPARE(first.inputPath, ws.folder("incoming/a.talvjob"));
    QCOMPARE(first.folder, ws.path);
    QCOMPARE(first.metadata,
        (QVariantMap { { "sourceFolder", "incoming" }, { "retry", false }, { "reprint", false } }));
    QCOMPARE(jobs.at(6).metadata,
        (QVariantMap { { "sourceFolder", "retry" }, { "retry", true }, { "reprint", false } }));
    QCOMPARE(jobs.at(7).metadata,
        (QVariantMap { { "sourceFolder", "reprint" }, { "retry", false }, { "reprint", true } }));
}

// Each row gives a record, the single error expected for it, and which metadata must and must not
// be there. The "absent" column pins down how far the checks got: facts of a refused record must
// not be written as if it had been accepted.
void HotfolderAutomationTest::validateJobJson_data()
{
    QTest::addColumn<QByteArray>("record"); // "$PAYLOAD" stands for a 1024-byte payload file
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariantMap>("metadata"); // entries the result must hold
    QTest::addColumn<QStringList>("absent"); // keys it must not hold

    // A sidecar that is valid except for the SIZE mark, where each row inserts its own last
    // members. The payload path is a mark too, as the real path is known only once the test has
    // its workspace.
    const QByteArray sidecar
        = R"({"format": "TALV_FILE_PRINT_JOB", "schemaVersion": "1.0", "jobId": "talv-17",
        "backendId": "com.talv.print.file", "printerId": "press-1", "outputPath": "/shop/rendered/a.pdf",
        "payloadReady": true, "payloadPath": "$PAYLOAD", "payloadFileName": "a.pdf", SIZE})";
    // replace() changes the array in place, so it works on a copy and leaves the template whole
    // for the next row.
    const auto withSize = [&](const char *size) { return QByteArray(sidecar).replace("SIZE", size); };

    QTest::newRow("no format") << QByteArray(R"({"schemaVersion": "1.0"})")
                               << QString("Hot folder job format is required.") << QVariantMap()
                               << QStringList { "format", "schemaVersion" };
    // The format is recorded even when it is unsupported, so the log shows what was dropped in; a
    // missing schemaVersion is recorded as empty text.
    QTest::newRow("format of another kind")
        << QByteArray(R"({"format": "TALV_RIP_JOB"})")
        << QString("Unsupported hot folder job format 'TALV_RIP_JOB'.")
        << QVariantMap { { "format", "TALV_RIP_JOB" }, { "schemaVersion", "" } } << QStringList();
    QTest::newRow("automation job") << fixture("label-run.json") << QString()
                                    << QVariantMap { { "template", TALV_TEST_DATA_DIR "/projects/jam-jar.talv" },
                                           { "recordCount", qint64(2) },
                                           { "outputRoute", "official-driver" } }
                                    << QStringList();
    // The format is known and recorded before the job's own contract refuses it, but the job id is
    // not.
    QTest::newRow("automation job refused by the contract")
        << fixture("no-template.json") << QString("automation job template is required.")
        << QVariantMap { { "format", "TALV_AUTOMATION_JOB" } } << QStringList { "automationJobId" };

    // The sidecar holds no "dpi", and the expected 0 shows that a missing number is reported as
    // zero and does not cause a refusal.
    QTest::newRow("sidecar") << withSize(R"("payloadSizeBytes": 1024, "copies": 3)") << QString()
                             << QVariantMap { { "filePrintJobId", "talv-17" },
                                    { "backendId", "com.talv.print.file" }, { "printerId", "press-1" },
                                    { "outputPath", "/shop/rendered/a.pdf" }, { "payloadFileName", "a.pdf" },
                                    { "payloadSizeBytes", qint64(1024) }, { "payloadReady", true },
                                    { "copies", 3 }, { "dpi", 0 } }
                             << QStringList();
    // A size written as a string of digits is accepted and still reported as a number.
    QTest::newRow("sidecar size as digits")
        << withSize(R"("payloadSizeBytes": "1024")") << QString()
        << QVariantMap { { "payloadSizeBytes", qint64(1024) } } << QStringList();
    // The stated size must match to the byte: 1023 against a file of 1024 bytes is refused, which
    // is how a payload cut short would be noticed.
    QTest::newRow("sidecar size off by one")
        << withSize(R"("payloadSizeBytes": 1023)")
        << QString("File print job payloadSizeBytes does not match payload file.") << QVariantMap()
        << QStringList { "filePrintJobId" };
    QTest::newRow("sidecar without size")
        << withSize(R"("copies": 1)") << QString("File print job payloadSizeBytes is required.")
        << QVariantMap() << QStringList();
    // Unlike the size, the ready flag has no text form: the string "true" is not the JSON value
    // true, and the payload counts as not ready.
    QTest::newRow("sidecar ready as text")
        << withSize(R"("payloadSizeBytes": 1024)")
               .replace("\"payloadReady\": true", "\"payloadReady\": \"true\"")
        << QString("File print job payload must be marked ready.") << QVariantMap() << QStringList();
    // The replacement leaves an empty printerId, which is treated like a missing one.
    QTest::newRow("sidecar without printer")
        << withSize(R"("payloadSizeBytes": 1024)").replace("press-1", "")
        << QString("File print job printerId is required.") << QVariantMap() << QStringList();
    // The path exists but is a directory, so a bare existence test would not be enough here.
    QTest::newRow("sidecar payload is a folder")
        << withSize(R"("payloadSizeBytes": 1024)").replace("$PAYLOAD", "$FOLDER")
        << QString("File print job payload does not exist.") << QVariantMap() << QStringList();

    // Both arguments are raw JSON text, so a row can pass a quantity of the wrong type, such as a
    // quoted "12". The declared return type makes the joined text a QByteArray of its own in any
    // build, including one where the plus operator gives a lazy expression.
    const auto ticket = [](const char *quantity, const char *document) -> QByteArray {
        return QByteArray(
                   R"({"format": "TALV_PRODUCTION_TICKET", "jobId": "t-1", "production": {"quantity": )")
            + quantity + R"(, "targetPrinter": "press-1", "route": "official-driver"}, "document": )"
            + document + "}";
    };
    QTest::newRow("ticket") << fixture("ticket.json") << QString()
                            << QVariantMap { { "productionTicketJobId", "ticket-0042" },
                                   { "targetPrinter", "Epson ColorWorks C6000A" },
                                   { "route", "official-driver" }, { "quantity", 250 },
                                   { "documentName", "jam-jar" }, { "operatorFormFieldCount", qint64(2) },
                                   { "runtimeVariableFields", QStringList { "batch", "shift" } } }
                            << QStringList();
    // The limit is inclusive: 5000 passes and the next row's 5001 is refused.
    QTest::newRow("ticket at the short-run limit") << ticket("5000", R"({"name": "jar"})") << QString()
                                                   << QVariantMap { { "quantity", 5000 } } << QStringList();
    QTest::newRow("ticket over the short-run limit")
        << ticket("5001", R"({"name": "jar"})")
        << QString("Production ticket quantity exceeds the short-run limit.") << QVariantMap()
        << QStringList { "quantity" };
    // Zero, a negative number and a number written as text share one message: anything but a
    // positive JSON number counts as no quantity.
    QTest::newRow("ticket quantity zero")
        << ticket("0", R"({"name": "jar"})") << QString("Production ticket quantity is required.")
        << QVariantMap() << QStringList();
    QTest::newRow("ticket quantity negative")
        << ticket("-4", R"({"name": "jar"})") << QString("Production ticket quantity is required.")
        << QVariantMap() << QStringList();
    QTest::newRow("ticket quantity as text")
        << ticket("\"12\"", R"({"name": "jar"})") << QString("Production ticket quantity is required.")
        << QVariantMap() << QStringList();
    // A name of blanks does not identify a document, so the file path does it instead. The
    // metadata still reports the name untouched, as two spaces.
    QTest::newRow("ticket named by its file")
        << ticket("10", R"({"name": "  ", "file": "/shop/jar.talv"})") << QString()
        << QVariantMap { { "documentName", "  " } } << QStringList();
    QTest::newRow("ticket without document")
        << ticket("10", R"({"name": " ", "file": ""})")
        << QString("Production ticket document identity is required.") << QVariantMap() << QStringList();
    // A run the designer found blocked is never taken, whatever else the ticket holds.
    QTest::newRow("ticket of a blocked run")
        << QByteArray(ticket("10", R"({"name": "jar"})"))
               .replace("\"jobId\"",
                   R"("readiness": {"status": "blocked", "canQueueRenderJob": false, "blockingIssues":
                   ["BAT proof P1 exists but is not approved.", "Label width 80.00 mm exceeds selected media width 50.00 mm."]}, "jobId")")
        << QString("Production ticket readiness is blocked: BAT proof P1 exists but is not approved. Label width "
                   "80.00 mm exceeds selected media width 50.00 mm.")
        << QVariantMap() << QStringList { "productionTicketJobId" };
    // The status is empty here, so canQueueRenderJob being false is enough to block the run. With
    // no blocking issues the message ends after "blocked", where the row above has a colon and the
    // issues joined by spaces.
    QTest::newRow("ticket that cannot queue a render job")
        << QByteArray(ticket("10", R"({"name": "jar"})"))
               .replace("\"jobId\"", R"("readiness": {"status": "", "canQueueRenderJob": false}, "jobId")")
        << QString("Production ticket readiness is blocked.") << QVariantMap()
        << QStringList { "productionTicketJobId" };
    // The readiness block is spliced in before "jobId", a key that occurs once in the ticket text,
    // so the result remains one valid object. An empty issue list together with a true flag lets
    // the run through.
    QTest::newRow("ticket of a queueable run")
        << QByteArray(ticket("10", R"({"name": "jar"})"))
               .replace("\"jobId\"",
                   R"("readiness": {"status": "queueable", "canQueueRenderJob": true, "blockingIssues": []}, "jobId")")
        << QString() << QVariantMap { { "quantity", 10 } } << QStringList();
    // The required field has no value. The message speaks of an automation job because a ticket's
    // operator form is held to the same rule as a job's.
    QTest::newRow("ticket with a refused operator form")
        << QByteArray(ticket("10", R"({"name": "jar"})"))
               .replace("\"jobId\"",
                   R"("operatorForm": {"fields": [{"name": "batch", "required": true}]}, "jobId")")
        << QString("Automation job operatorForm field 'batch' is required.") << QVariantMap()
        << QStringList { "productionTicketJobId" };

    // The request itself lies in "incoming", whose own reprint flag is false; an accepted request
    // sets the flag to true.
    QTest::newRow("reprint") << QByteArray(
        R"({"format": "TALV_REPRINT_JOB", "jobId": "r-9", "archivePath": "$PAYLOAD"})")
                             << QString() << QVariantMap { { "reprintJobId", "r-9" }, { "reprint", true } }
                             << QStringList();
    // A relative path is resolved against the current directory, which the test sets to "done" for
    // this reason. The missing jobId is reported as empty text.
    QTest::newRow("reprint by a relative path")
        << QByteArray(R"({"format": "TALV_REPRINT_JOB", "archivePath": "$RELATIVE"})") << QString()
        << QVariantMap { { "reprintJobId", "" } } << QStringList();
    // A number in place of a path is treated as if no path were given, not turned into the text
    // "7".
    QTest::newRow("reprint without archive")
        << QByteArray(R"({"format": "TALV_REPRINT_JOB", "archivePath": 7})")
        << QString("Reprint job archivePath is required.") << QVariantMap()
        << QStringList { "originalArchivePath" };
    QTest::newRow("reprint of a missing archive")
        << QByteArray(R"({"format": "TALV_REPRINT_JOB", "archivePath": "/nowhere/a.json"})")
        << QString("Reprint job archivePath does not exist.") << QVariantMap()
        << QStringList { "originalArchivePath" };
}

// Runs one table row from the incoming file to its final folder, so the validation is judged by
// what processJob() reports and by where the file ends up.
void HotfolderAutomationTest::validateJobJson()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, error);
    QFETCH(QVariantMap, metadata);
    QFETCH(QStringList, absent);

    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    // The payload doubles as the archived job a reprint names, so it lies in "done".
    Workspace ws;
    // The 1024 bytes are the size that the sidecar rows state; change one and the other must
    // follow.
    const QString payload = ws.put("done", "a.pdf", QByteArray(1024, 'x'));
    record.replace("$PAYLOAD", payload.toUtf8()).replace("$FOLDER", ws.folder("done").toUtf8());
    record.replace("$RELATIVE", "a.pdf");

    // Through the interface, as the designer reaches it: the record in an incoming file.
    const QString input = ws.put("incoming", "record.json", record);
    // The current directory belongs to the whole process. It is put back before the first check,
    // because a failing check returns at once and would leave later tests in a temporary folder
    // that is about to be deleted.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(ws.folder("done"));
    AutomationResult result;
    const bool ok = hotfolder->processJob(ws.job(input), result);
    QDir::setCurrent(previous);

    QCOMPARE(ok, error.isEmpty());
    // Exactly one error is expected for a refusal, so a validator that goes on after its first
    // finding would fail here.
    QCOMPARE(result.errors, error.isEmpty() ? QStringList() : QStringList { error });
    expectMetadata(result.metadata, metadata);
    for (const QString &key : absent)
        QVERIFY2(!result.metadata.contains(key), qPrintable(key));
    // These paths depend on the temporary workspace, so they cannot stand in the table and are
    // compared here.
    if (record.contains("TALV_FILE_PRINT_JOB") && ok)
        QCOMPARE(result.metadata.value("payloadPath").toString(), payload);
    // For the relative row this also shows that "a.pdf" is reported as the full path, which stays
    // valid whatever the current directory is later.
    if (record.contains("TALV_REPRINT_JOB") && ok)
        QCOMPARE(result.metadata.value("originalArchivePath").toString(), payload);
    // "done" also holds the payload, so the check looks for the record among the files and does
    // not compare the whole list.
    QVERIFY(ws.files(ok ? "done" : "error").contains("record.json"));
}

void HotfolderAutomationTest::processJob_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("sourceFolder");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("parseError");

    QTest::newRow("job from incoming")
        << QString("label-run.json") << QString("incoming") << QString() << false;
    QTest::newRow("job from retry") << QString("label-run.json") << QString("retry") << QString() << false;
    QTest::newRow("ticket from reprint")
        << QString("ticket.json") << QString("reprint") << QString() << false;
    QTest::newRow("refused job") << QString("no-template.json") << QString("incoming")
                                 << QString("automation job template is required.") << false;
    // The array is well-formed JSON, but a job must be an object, so it gets the same message as
    // broken JSON. The test tells the two apart by the parseError text.
    QTest::newRow("JSON array") << QString("array.json") << QString("incoming")
                                << QString("Hot folder job JSON is invalid.") << true;
    QTest::newRow("cut-short object") << QString("truncated.json") << QString("retry")
                                      << QString("Hot folder job JSON is invalid.") << true;
}

// Follows a file from its source folder through the claim to its final folder, for accepted,
// refused and unreadable jobs alike.
void HotfolderAutomationTest::processJob()
{
    QFETCH(QString, fixtureName);
    QFETCH(QString, sourceFolder);
    QFETCH(QString, error);
    QFETCH(bool, parseError);

    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    Workspace ws;
    ws.put(sourceFolder, QStringLiteral("job.json"), fixture(fixtureName));
    const QList<AutomationJob> jobs = hotfolder->pendingJobs(ws.path);
    QCOMPARE(jobs.size(), 1);

    // Leftovers from an earlier call must not survive; the check for the "stale" key further down
    // depends on this start.
    AutomationResult result = staleAutomationResult();
    const bool ok = hotfolder->processJob(jobs.constFirst(), result);
    const QString endFolder = ok ? QStringLiteral("done") : QStringLiteral("error");

    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(result.success, ok);
    QCOMPARE(result.errors, ok ? QStringList() : QStringList { error });
    QVERIFY(result.warnings.isEmpty());
    // The claimed path is still reported although the file has moved on from "processing", so the
    // log can show both stations.
    QCOMPARE(result.processingPath, ws.folder("processing/job.json"));
    QCOMPARE(result.archivePath, ws.folder(endFolder + "/job.json"));
    QCOMPARE(ws.files(endFolder), QStringList { "job.json" });
    QVERIFY(ws.files(sourceFolder).isEmpty() && ws.files("processing").isEmpty());
    // The archived file must hold the same bytes as the dropped one. If it cannot be opened the
    // lambda gives an empty array, which differs from the fixture and fails the comparison.
    QCOMPARE(fixture(fixtureName), [&] {
        QFile file(result.archivePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());

    expectMetadata(result.metadata,
        { { "jobId", "job" }, { "sourceFolder", sourceFolder }, { "retry", sourceFolder == "retry" },
            { "reprint", sourceFolder == "reprint" }, { "queueStatus", endFolder } });
    // The key appears only for a job filed under "done", because a reprint request is accepted
    // only for an archived job there.
    QCOMPARE(result.metadata.contains("reprintSourcePath"), ok);
    if (ok)
        QCOMPARE(result.metadata.value("reprintSourcePath").toString(), result.archivePath);
    QCOMPARE(result.metadata.contains("parseError"), parseError);
    // For cut-short input the parser's own message is kept, so it must differ from the text Qt
    // gives when no error occurred.
    if (fixtureName == QLatin1String("truncated.json"))
        QVERIFY(result.metadata.value("parseError").toString() != QJsonParseError().errorString());
    if (fixtureName == QLatin1String("array.json")) // parsed well, just not an object
        QCOMPARE(result.metadata.value("parseError").toString(), QJsonParseError().errorString());
    QVERIFY(!result.metadata.contains("stale"));

    // Success and failure both leave exactly one record, with the end folder's name as its status.
    const QList<QJsonObject> records = ws.logRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.constFirst().value("status").toString(), endFolder);
    QCOMPARE(hotfolder.logger.lines().size(), 1); // the task operations never log
}

void HotfolderAutomationTest::claimsUnderAFreeName()
{
    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    Workspace ws;
    // A file of the same name is already claimed, as after an interrupted run. It must be neither
    // replaced nor picked up again.
    ws.put("processing", "job.json", "stuck");
    ws.put("incoming", "job.json", fixture("label-run.json"));

    AutomationResult result;
    QVERIFY(hotfolder->processJob(hotfolder->pendingJobs(ws.path).value(0), result));
    QCOMPARE(result.processingPath, ws.folder("processing/job-1.json"));
    // The archive name follows the claimed name: "done/job.json" was free, yet the file goes to
    // "done/job-1.json", so both paths in the log match.
    QCOMPARE(result.archivePath, ws.folder("done/job-1.json"));
    QCOMPARE(ws.files("processing"), QStringList { "job.json" });

    // Filed under the claimed name, which may carry a counter of its own.
    ws.put("incoming", "job.json", fixture("label-run.json"));
    QVERIFY(hotfolder->processJob(hotfolder->pendingJobs(ws.path).value(0), result));
    // "processing/job-1.json" is free again, since the first job has moved on, so the same claim
    // name is given. In "done" that name is taken and a second counter follows: "job-1-1.json".
    QCOMPARE(result.processingPath, ws.folder("processing/job-1.json"));
    QCOMPARE(result.archivePath, ws.folder("done/job-1-1.json"));
}

// Covers the ways a job can fail while its file is still where it was dropped. Each block has a
// workspace of its own, so the files and log records it counts come from that one case.
void HotfolderAutomationTest::failuresBeforeTheClaim()
{
    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);

    {
        // Listed, then gone: nothing moves, and the record names the job.
        Workspace ws;
        const QString input = ws.put("incoming", "gone.json", fixture("label-run.json"));
        const AutomationJob job = hotfolder->pendingJobs(ws.path).value(0);
        // The file goes after the listing but before the processing, as when someone takes it back
        // out of the folder.
        QVERIFY(QFile::remove(input));
        AutomationResult result = staleAutomationResult();
        QVERIFY(!hotfolder->processJob(job, result));
        QCOMPARE(result.errors, QStringList { "Hot folder job input file does not exist." });
        QVERIFY(result.processingPath.isEmpty() && result.archivePath.isEmpty());
        QVERIFY(result.metadata.isEmpty());
        // The input is checked before the working folders are made, so "processing" does not
        // exist, although "logs" was made for the record.
        QVERIFY(!QFileInfo::exists(ws.folder("processing")));
        const QList<QJsonObject> records = ws.logRecords();
        QCOMPARE(records.size(), 1);
        // The result's metadata is empty this early, so the record's id has to come from the job
        // itself.
        QCOMPARE(records.constFirst().value("jobId").toString(), QStringLiteral("gone"));
        QCOMPARE(records.constFirst().value("status").toString(), QStringLiteral("error"));
        QVERIFY(ws.files("logs").constFirst().startsWith("gone-"));
    }
    {
        // Still held open by a writer that paused half-way: nothing moves (what it wrote next
        // would land wherever the file went); once it has let go, the whole job is taken in.
        Workspace ws;
        const QByteArray whole = fixture("label-run.json");
        // The first half alone is broken JSON. Had it been claimed now, it would be filed under
        // "error" as invalid although nothing is wrong with the job.
        const QString input = ws.put("incoming", "paused.json", whole.left(whole.size() / 2));
        QFile writer(input);
        // The open handle is what marks the file as unfinished. Append mode keeps the first half
        // and places the rest behind it.
        QVERIFY(writer.open(QIODevice::Append));
        AutomationResult result;
        QVERIFY(!hotfolder->processJob(ws.job(input), result));
        QCOMPARE(result.errors,
            QStringList { QStringLiteral("Hot folder job file '%1' is still being written; it stays where it is and "
                                         "can be processed once it is complete.")
                              .arg(input) });
        QVERIFY(QFileInfo::exists(input));
        // Being unfinished is not a verdict on the job: the file stays in "incoming" and out of
        // "error", so the same path can be tried again below.
        QVERIFY(ws.files("processing").isEmpty() && ws.files("error").isEmpty());
        writer.write(whole.mid(whole.size() / 2));
        // Closing flushes the buffered second half and releases the file; before this the content
        // on disk may still be incomplete.
        writer.close();
        QVERIFY2(hotfolder->processJob(ws.job(input), result), qPrintable(result.errors.join('\n')));
        QCOMPARE(ws.files("done"), QStringList { "paused.json" });
    }
    {
        // A workspace that cannot hold folders: nothing moves and no record is written.
        Workspace ws;
        const QString input = ws.put("incoming", "a.json", fixture("label-run.json"));
        const QString blocked = ws.put(QString(), "file", "x");
        AutomationJob job = ws.job(input);
        // The job file lies in a good workspace, but the job names one beneath a plain file, where
        // no folder can be made, not even "logs".
        job.folder = blocked + QStringLiteral("/ws");
        AutomationResult result;
        QVERIFY(!hotfolder->processJob(job, result));
        QCOMPARE(result.errors, QStringList { "Could not create hot folder 'incoming'." });
        QVERIFY(QFileInfo::exists(input));
        // The record is not written to another place instead: the workspace that holds the input
        // gets no "logs" folder either.
        QVERIFY(!QFileInfo::exists(ws.folder("logs")));
    }
    {
        // No input path and no id, but a workspace: a record named after the fixed word.
        Workspace ws;
        // Only the folder is set, which is enough for a record: a failure without an id or an
        // input path still leaves a trace.
        AutomationJob job;
        job.folder = ws.path;
        AutomationResult result;
        QVERIFY(!hotfolder->processJob(job, result));
        QCOMPARE(result.errors, QStringList { "Hot folder job input path is required." });
        const QStringList logs = ws.files("logs");
        QCOMPARE(logs.size(), 1);
        QVERIFY(logs.constFirst().startsWith("hotfolder-job-"));
        const QJsonObject record = ws.logRecords().constFirst();
        QCOMPARE(record.value("success"), QJsonValue(false));
        QCOMPARE(record.value("status").toString(), QStringLiteral("error"));
        QCOMPARE(record.value("errors").toArray(), QJsonArray { "Hot folder job input path is required." });
    }
    {
        // No workspace: no record anywhere.
        Workspace ws;
        const QString input = ws.put("incoming", "a.json", fixture("label-run.json"));
        AutomationJob job = ws.job(input);
        // Without a folder the plug-in must not work one out from the input path; the listing
        // below shows that nothing was created beside "incoming".
        job.folder.clear();
        AutomationResult result;
        QVERIFY(!hotfolder->processJob(job, result));
        QCOMPARE(result.errors, QStringList { "Hot folder workspace path is required." });
        QCOMPARE(
            QDir(ws.path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "incoming" });
    }
}

void HotfolderAutomationTest::productionLogRecord()
{
    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    Workspace ws;

    // Two files of one name in quick succession: two records, never one overwritten.
    for (int round = 0; round < 2; ++round) {
        // The same name can be dropped again because the first round moved its file out of
        // "incoming".
        ws.put("incoming", "x.json", fixture("label-run.json"));
        AutomationResult result;
        QVERIFY(hotfolder->processJob(hotfolder->pendingJobs(ws.path).value(0), result));
    }
    const QStringList names = ws.files("logs");
    QCOMPARE(names.size(), 2);
    // The name is the job id, then eight digits for the date and nine for the time down to the
    // millisecond. Two records made within one millisecond would share a name, so the later one
    // gets "-1"; the group is optional because usually the stamps differ.
    const QRegularExpression pattern(QStringLiteral("^x-(\\d{8}T\\d{9}Z)(-1)?\\.json$"));
    for (const QString &name : names)
        QVERIFY2(pattern.match(name).hasMatch(), qPrintable(name));

    const QString first = ws.folder("logs/") + names.constFirst();
    QFile file(first);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\n    \"archivePath\"")); // indented, keys in order
    const QJsonObject record = QJsonDocument::fromJson(bytes).object();
    // QJsonObject keeps its keys sorted, so the expected list is alphabetical and not in the order
    // the values are set. A new field in the record has to be added here too.
    QCOMPARE(QStringList(record.keys()),
        (QStringList { "archivePath", "automationType", "errors", "eventId", "inputPath", "jobId", "metadata",
            "processingPath", "status", "success", "timestampUtc", "warnings" }));
    // The event id is the stamp from the file name without the job id or the "-1" counter, so it
    // does not depend on which of the two records sorts first.
    QCOMPARE(record.value("eventId").toString(), pattern.match(names.constFirst()).captured(1));
    QVERIFY(QDateTime::fromString(record.value("timestampUtc").toString(), Qt::ISODateWithMs).isValid());
    // The closing Z marks the time as UTC; without it a reader would take the text for local time.
    QVERIFY(record.value("timestampUtc").toString().endsWith('Z'));
    QCOMPARE(record.value("automationType").toString(), QStringLiteral("hotfolder"));
    // The record keeps the path where the file was dropped, although the file is no longer there.
    QCOMPARE(record.value("inputPath").toString(), ws.folder("incoming/x.json"));
    QCOMPARE(record.value("success"), QJsonValue(true));
    QCOMPARE(record.value("status").toString(), QStringLiteral("done"));
    QCOMPARE(record.value("errors").toArray(), QJsonArray());
    const QJsonObject metadata = record.value("metadata").toObject();
    // Numbers, flags and lists keep their JSON types in the record: 2 is not written as text, and
    // an empty list is an empty array, not null.
    QCOMPARE(metadata.value("quantity"), QJsonValue(2));
    QCOMPARE(metadata.value("retry"), QJsonValue(false));
    QCOMPARE(metadata.value("runtimeVariableFields"), QJsonValue(QJsonArray()));
    QCOMPARE(metadata.value("reprintSourcePath").toString(), record.value("archivePath").toString());
    // Written through a temporary sibling that does not stay behind.
    QCOMPARE(QDir(ws.folder("logs")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Walks through a whole reprint: a job is archived, a request names the archive, a copy is queued,
// and that copy is processed like any other job.
void HotfolderAutomationTest::reprintQueue()
{
    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    Workspace ws;
    ws.put("incoming", "a.json", fixture("label-run.json"));
    AutomationResult archived;
    QVERIFY(hotfolder->processJob(hotfolder->pendingJobs(ws.path).value(0), archived));
    const QString archive = archived.metadata.value("reprintSourcePath").toString();
    QCOMPARE(archive, ws.folder("done/a.json"));

    // Takes the name the copy would get, so the copy has to become "a-1.json" and this file must
    // stay as it is.
    ws.put("reprint", "a.json", "an earlier reprint");
    QJsonObject request { { "format", "TALV_REPRINT_JOB" }, { "jobId", "again-1" },
        { "archivePath", archive } };
    ws.put("incoming", "again.json", json(request));

    const QList<AutomationJob> waiting = hotfolder->pendingJobs(ws.path);
    QCOMPARE(waiting.size(), 2); // the request, then the earlier reprint
    AutomationResult result;
    QVERIFY(hotfolder->processJob(waiting.constFirst(), result));
    // The request is a job too and is filed under "done" with its own name; the copy it caused is
    // reported apart, as queuedReprintPath.
    QCOMPARE(result.archivePath, ws.folder("done/again.json"));
    expectMetadata(result.metadata,
        { { "queueStatus", "done" }, { "reprint", true }, { "reprintJobId", "again-1" },
            { "originalArchivePath", archive }, { "queuedReprintPath", ws.folder("reprint/a-1.json") } });
    // "a.json" is still in "done": the archive is copied, not moved, so it can be reprinted again.
    QCOMPARE(ws.files("done"), (QStringList { "a.json", "again.json" }));
    QCOMPARE(ws.files("reprint"), (QStringList { "a-1.json", "a.json" }));

    // The copy is an ordinary waiting job with the reprint flag, and goes through again.
    const QList<AutomationJob> queued = hotfolder->pendingJobs(ws.path);
    // The hyphen sorts before the dot, so "a-1.json" comes before "a.json" and the first entry is
    // the new copy, not the earlier reprint.
    QCOMPARE(queued.size(), 2);
    QCOMPARE(queued.constFirst().jobId, QStringLiteral("a-1"));
    QCOMPARE(queued.constFirst().metadata.value("reprint"), QVariant(true));
    QVERIFY(hotfolder->processJob(queued.constFirst(), result));
    QCOMPARE(result.archivePath, ws.folder("done/a-1.json"));
    QCOMPARE(result.metadata.value("reprint"), QVariant(true));
}

// A request can name any path, so an archive is accepted only if it really is a file of this
// workspace's "done" folder. Three paths that break this rule in different ways must be refused
// without a copy being made.
void HotfolderAutomationTest::reprintStaysInsideTheWorkspace()
{
    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    Workspace ws;
    // Lies beside the workspace folder, still within the temporary directory, so it is removed
    // with the rest.
    const QString outside = ws.put("../private", "secret.json", R"({"token": "do not copy"})");
    const QString linked = ws.folder("done/linked.json");
    QDir().mkpath(ws.folder("done"));
    // The link's own path is inside "done" but its target is outside. Comparing the path text
    // alone would let it through; the place the link leads to has to be judged.
    QVERIFY(QFile::link(outside, linked));
    // Inside the workspace, but a failed job is not an archived one.
    const QString inError = ws.put("error", "failed.json", fixture("label-run.json"));

    for (const QString &archive : { outside, linked, inError }) {
        const QJsonObject request { { "format", "TALV_REPRINT_JOB" }, { "archivePath", archive } };
        // Each round can use the same file name, since the request before it has already been
        // moved to "error".
        ws.put("incoming", "request.json", json(request));
        AutomationResult result;
        QVERIFY(!hotfolder->processJob(hotfolder->pendingJobs(ws.path).value(0), result));
        // absoluteFilePath() removes redundant ".." steps but does not follow links, so the
        // message names "linked.json" and does not reveal its target.
        QCOMPARE(result.errors,
            QStringList {
                QStringLiteral("Reprint job archivePath '%1' is not an archived job of this hot folder.")
                    .arg(QFileInfo(archive).absoluteFilePath()) });
        QCOMPARE(result.metadata.value("queueStatus").toString(), QStringLiteral("error"));
        QVERIFY(ws.files("reprint").isEmpty());
    }
    // The three refused requests got "request.json", "request-1.json" and "request-2.json" in that
    // order; the list has them sorted, with the hyphen before the dot. "failed.json" is still
    // there, untouched by the refusal.
    QCOMPARE(ws.files("error"),
        (QStringList { "failed.json", "request-1.json", "request-2.json", "request.json" }));
}

void HotfolderAutomationTest::moveAcrossFileSystems()
{
    // "done" on another file system, where a rename cannot reach: the file is copied across
    // and its source removed.
    QTemporaryDir other(QStringLiteral("/dev/shm/talv-hotfolder-XXXXXX"));
    Workspace ws;
    // If both folders are on one device a plain rename would work and the copying would go
    // untested, so the test is skipped instead of passing for nothing. A folder that could not be
    // made, as on a system without /dev/shm, skips it too.
    if (!other.isValid() || QStorageInfo(other.path()).device() == QStorageInfo(ws.dir.path()).device())
        QSKIP("needs a second file system at /dev/shm");
    // The workspace folder has to exist first, because a link cannot be made in a missing folder.
    QDir().mkpath(ws.path);
    // Preparing the workspace must accept a link to a directory as the existing "done" folder and
    // not report it as blocked.
    QVERIFY(QFile::link(other.path(), ws.folder("done")));

    HostedAutomationPlugin hotfolder(pluginId);
    QVERIFY(hotfolder.automation);
    ws.put("incoming", "far.json", fixture("label-run.json"));
    AutomationResult result;
    QVERIFY(hotfolder->processJob(hotfolder->pendingJobs(ws.path).value(0), result));
    // The path is given through the workspace's own "done", not as the place the link leads to, so
    // callers see the same form as in an ordinary workspace.
    QCOMPARE(result.archivePath, ws.folder("done/far.json"));
    QVERIFY(ws.files("processing").isEmpty());
    // Looks at the target directly: the file arrived under its final name, with no second visible
    // file left from the copying.
    QCOMPARE(QDir(other.path()).entryList(QDir::Files), QStringList { "far.json" });
}

// Starts the tests with a core application and no GUI, so no display is needed. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(HotfolderAutomationTest)
#include "tst_hotfolder_automation.moc"
