/*
 * Checks the CSV-to-job conversion at two levels. The table-driven tests pass text straight to
 * parseCsv and buildAutomationJobJson and need no plug-in or files. The others host the plug-in by
 * its id, put files into a temporary workspace, and follow a job from pendingJobs through
 * processJob, comparing the result's errors, paths and metadata with what then lies in the
 * "incoming", "processing", "done" and "error" folders. Exact comparisons of errors and folder
 * listings are deliberate: a second message or a leftover file fails the test.
 */
#include "../CsvWatchJob.h"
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
using talv::plugins::csvwatch::buildAutomationJobJson;
using talv::plugins::csvwatch::parseCsv;
using talv::plugins::testing::HostedAutomationPlugin;
using talv::plugins::testing::readJsonObject;
using talv::plugins::testing::staleAutomationResult;

using Rows = QList<QStringList>;

namespace {

// Must equal the id that the plug-in's constructor passes to its base class.
const char *const pluginId = "com.talv.plugins.automation.watch_csv";

// A fixture's text; its template under "projects/" is named by its path in the test data, so
// that the job finds it from the done folder.
QByteArray fixture(const char *name)
{
    // TALV_TEST_DATA_DIR has to be defined as a string literal, because it is joined to its
    // neighbours at compile time here and in the expected values.
    QFile file(QStringLiteral(TALV_TEST_DATA_DIR "/") + QLatin1String(name));
    // QVERIFY returns without a value and so does not suit a function that returns bytes; qFatal
    // ends the whole run instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    // Only a "projects/" directly after a line feed is rewritten, so a fixture's template must be
    // the unquoted first cell of its row. The directory is inserted unquoted too, so a comma in
    // its path would split the cell.
    return file.readAll().replace("\nprojects/", "\n" TALV_TEST_DATA_DIR "/projects/");
}

// Text that does not parse gives an empty object, not an error. An expectation for build() must
// therefore be valid JSON, or no member values are compared.
QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

using Workspace = talv::plugins::testing::AutomationWorkspace;

} // namespace

class CsvWatchTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data by name: parse_data fills the table, then parse runs once
    // for each row of it. The same holds for build_data and build.
    void parse_data();
    void parse();
    void build_data();
    void build();
    void shell();
    void prepareAndList();
    void convertsADrop();
    void namesAfterTheArrivingFile();
    void refusedFileGoesToError();
    void textThatIsNotValidGoesToError();
    void jobTheRendererRefusesGoesToError();
    void archiveMoveFailureLeavesTheFileClaimed();
    void unwritableJobFilesTheCsvUnderError();
};

void CsvWatchTest::parse_data()
{
    // Column names and types must match the QFETCH lines in parse(), which look them up by name at
    // run time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");

    // The CR branch skips the LF after it, so the pair ends one row, not two. After the last pair
    // both the cell and the row are empty, and the flush after the loop adds nothing.
    QTest::newRow("CR LF lines") << QString("a,b\r\n1,2\r\n") << Rows { { "a", "b" }, { "1", "2" } };
    QTest::newRow("LF lines") << QString("a,b\n1,2\n") << Rows { { "a", "b" }, { "1", "2" } };
    // Here the flush after the loop supplies the row: "b" is still pending when the text ends.
    QTest::newRow("no final line feed") << QString("a,b") << Rows { { "a", "b" } };
    QTest::newRow("quoted comma") << QString("\"x,y\",z") << Rows { { "x,y", "z" } };
    // After "hi" come three quotes: the first two stand for one quote in the cell, and the third
    // closes it.
    QTest::newRow("doubled quote") << QString("\"say \"\"hi\"\"\",b") << Rows { { "say \"hi\"", "b" } };
    QTest::newRow("quoted line feed") << QString("\"a\nb\",c\nd") << Rows { { "a\nb", "c" }, { "d" } };
    // An empty line is a row with one empty cell, not a row without cells, and it still counts as
    // a data row when the job is built.
    QTest::newRow("empty line between") << QString("a\n\nb\n") << Rows { { "a" }, { "" }, { "b" } };
    QTest::newRow("empty text") << QString() << Rows {};
    QTest::newRow("only a line feed") << QString("\n") << Rows { { "" } };
    // The comma ends "a" and the line feed ends the empty cell after it, so a trailing comma gives
    // one more cell.
    QTest::newRow("trailing comma") << QString("a,\n") << Rows { { "a", "" } };
    QTest::newRow("carriage return inside quotes") << QString("\"a\rb\",c") << Rows { { "a\rb", "c" } };
    // The second CR is followed by another CR, not by an LF, so nothing is skipped and the third
    // CR ends an empty row of its own.
    QTest::newRow("carriage return alone ends a line")
        << QString("a\rb,c\r\r") << Rows { { "a" }, { "b", "c" }, { "" } };
    // A quote only switches quoting on or off and never ends a cell: "ab", then the quoted "c,d",
    // then "e" collect into one cell.
    QTest::newRow("pieces join") << QString("ab\"c,d\"e,f") << Rows { { "abc,de", "f" } };
    QTest::newRow("cells not trimmed") << QString(" a , b ") << Rows { { " a ", " b " } };
    // Without a closing quote, the rest of the text, line feed and comma included, belongs to the
    // open cell. The parser reports no error for it.
    QTest::newRow("unclosed quote") << QString("a,\"b\nc,d") << Rows { { "a", "b\nc,d" } };
}

void CsvWatchTest::parse()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QCOMPARE(parseCsv(text), rows);
}

// An empty "error" means the build must succeed. "job" then lists just the members a row cares
// about; build() checks the full set of keys itself.
void CsvWatchTest::build_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QJsonObject>("job");

    QTest::newRow("header only") << QString("_template,_printer,sku\n")
                                 << QString(
                                        "CSV watch input requires a header row and at least one data row.")
                                 << QJsonObject();
    // "quantity" is copies of each record: a file without "_quantity" prints each row once.
    QTest::newRow("first template and printer, records in file order")
        << QString("_template,_printer,_quantity,sku,name\nL1,P1,,A,Apple\n,,,B,Banana\n") << QString()
        << object(R"({"format": "TALV_AUTOMATION_JOB", "schemaVersion": "1.0", "jobId": "orders",
                      "template": "L1", "printer": "P1", "quantity": 1, "outputRoute": "talv-rip",
                      "data": [{"name": "Apple", "sku": "A"}, {"name": "Banana", "sku": "B"}],
                      "rip": {"whiteMode": "", "screening": ""}})");
    // The job's quantity is not the number of rows: three records still give 1.
    QTest::newRow("no quantity column, three rows") << QString("_template,_printer,sku\nL,P,a\n,,b\n,,c\n")
                                                    << QString() << object(R"({"quantity": 1})");
    QTest::newRow("one quantity for every row")
        << QString("_template,_printer,_quantity,sku\nL,P,4,a\n,,4,b\n") << QString() << object(R"({"quantity": 4})");
    // The cell is stripped and "+4" reads as 4. The blank cell on the next row adds no distinct
    // value, so 4 stays the only one and applies to both records.
    QTest::newRow("a quantity on the first row only")
        << QString("_template,_printer,_quantity,sku\nL,P, +4 ,a\n,,,b\n") << QString() << object(R"({"quantity": 4})");
    // The distinct values are 2 and 3, so each record carries its own count and the job's quantity
    // falls back to 1. The count is written from the parsed number, which turns "03" into "3".
    QTest::newRow("quantities that differ are each row's copies")
        << QString("_template,_printer,_quantity,sku\nL,P,2,a\n,,03,b\n,,2,c\n") << QString()
        << object(R"({"quantity": 1, "quantityField": "_quantity",
                      "data": [{"_quantity": "2", "sku": "a"}, {"_quantity": "3", "sku": "b"}, {"_quantity": "2", "sku": "c"}]})");
    // A spreadsheet's number column writes 4 as 4.00: the count the renderer reads from it.
    QTest::newRow("a quantity as a spreadsheet writes numbers")
        << QString("_template,_printer,_quantity,sku\r\nL,P,4.00,a\r\n,,4,b\r\n") << QString() << object(R"({"quantity": 4})");
    QTest::newRow("quantities that differ, written with a fraction part")
        << QString("_template,_printer,_quantity,sku\nL,P,2.0,a\n,,3.00,b\n") << QString()
        << object(R"({"quantity": 1, "quantityField": "_quantity",
                      "data": [{"_quantity": "2", "sku": "a"}, {"_quantity": "3", "sku": "b"}]})");
    // The row counts are 2, 0, 3, 0. Indexes 1 and 3 are reported as rows 3 and 5, because the
    // header is row 1 and the first data row is row 2.
    QTest::newRow("quantities that differ with rows that give none")
        << QString("_template,_printer,_quantity,sku\nL,P,2,a\n,,,b\n,,3,c\n,,,d\n")
        << QString("CSV watch _quantity differs between rows, so every row needs its own; rows 3, 5 give none.")
        << QJsonObject();
    // The message quotes the cell as given. The refusal comes inside the row loop, before the
    // checks for template, printer and data columns.
    QTest::newRow("a quantity that is no count")
        << QString("_template,_printer,_quantity,sku\nL,P,4,a\n,,3.5,b\n")
        << QString("CSV watch _quantity '3.5' on row 3 is not a whole number of at least 1.") << QJsonObject();
    QTest::newRow("a quantity of zero")
        << QString("_template,_printer,_quantity,sku\nL,P,0,a\n")
        << QString("CSV watch _quantity '0' on row 2 is not a whole number of at least 1.") << QJsonObject();
    // The value exceeds 2147483647, the largest 32-bit int, and must be refused, not wrapped to
    // some other count.
    QTest::newRow("a quantity beyond 32 bits")
        << QString("_template,_printer,_quantity,sku\nL,P,99999999999,a\n")
        << QString("CSV watch _quantity '99999999999' on row 2 is not a whole number of at least 1.") << QJsonObject();
    // Each column keeps its own last non-empty cell: the route comes from the third row and "fm"
    // replaces "am", while the white mode's later cells are empty or blank and leave "underprint"
    // standing.
    QTest::newRow("last route, white mode and screening")
        << QString("_template,_printer,_outputRoute,_whiteMode,_screening,sku\n"
                   "L,P,official-driver,underprint,am,a\n,,,,,b\n,,korvax-hotfolder, ,fm,c\n")
        << QString()
        << object(
               R"({"outputRoute": "korvax-hotfolder", "rip": {"whiteMode": "underprint", "screening": "fm"}})");
    // The blank line becomes a record of empty strings. In the last row "z" falls under
    // "_template", where "L" has already been taken, and the cells the row lacks read as empty.
    QTest::newRow("blank line and short row")
        << QString("_template,_printer,sku,name\nL,P,a,Apple\n\nz\n") << QString()
        << object(R"({"quantity": 1, "data": [{"name": "Apple", "sku": "a"}, {"name": "", "sku": ""},
                      {"name": "", "sku": ""}]})");
    // Control columns are looked up by exact text, but data names are compared after stripping. "
    // _quantity " is thus neither: its 8 is ignored and it does not become data. Both "sku"
    // headers strip to one key, so 2 overwrites 1, and the column with the empty name is dropped
    // along with "x".
    QTest::newRow("stripped data columns, the later duplicate wins")
        << QString(" sku ,_template,_printer, _quantity ,sku,\"\"\n 1 ,L,P,8, 2 ,x\n") << QString()
        << object(R"({"quantity": 1, "data": [{"sku": "2"}]})");
    QTest::newRow("template column with a blank")
        << QString(" _template,_printer,sku\nL,P,a\n") << QString("CSV watch _template column is required.")
        << QJsonObject();
    QTest::newRow("no printer column") << QString("_template,printer\nL,P\n")
                                       << QString("CSV watch _printer column is required.") << QJsonObject();
    // A blank cell strips to empty. Values are checked only after all rows are read, since a later
    // row may still supply the template.
    QTest::newRow("no template value") << QString("_template,_printer,sku\n ,P,a\n")
                                       << QString("CSV watch _template value is required.") << QJsonObject();
    QTest::newRow("no printer value") << QString("_template,_printer,sku\nL,,a\n")
                                      << QString("CSV watch _printer value is required.") << QJsonObject();
    // A valid quantity does not make up for missing data columns; that check comes before the
    // quantity is settled.
    QTest::newRow("control columns only, quantity given")
        << QString("_template,_printer,_quantity\nL,P,3\n") << QString("CSV watch data columns are required.")
        << QJsonObject();
    QTest::newRow("control columns only")
        << QString("_template,_printer\nL,P\n") << QString("CSV watch data columns are required.")
        << QJsonObject();
}

void CsvWatchTest::build()
{
    QFETCH(QString, csv);
    QFETCH(QString, error);
    QFETCH(QJsonObject, job);

    // A marker member shows whether a refused build left the caller's object alone, as
    // CsvWatchJob.h promises.
    QJsonObject built { { "untouched", true } };
    AutomationResult result;
    const bool ok = buildAutomationJobJson(parseCsv(csv), QStringLiteral("orders"), built, result);
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(result.errors, ok ? QStringList() : QStringList { error });
    if (!ok) {
        QCOMPARE(built, QJsonObject({ { "untouched", true } }));
        return;
    }
    // QJsonObject lists its keys in sorted order, so this list must be sorted too. Comparing the
    // whole list also catches a "quantityField" where none is expected.
    QStringList keys { "data", "format", "jobId", "outputRoute", "printer", "quantity", "rip", "schemaVersion",
        "template" };
    // Index 6 lies between "quantity" (5) and "rip" (6 before the insertion), which keeps the list
    // sorted.
    if (job.contains("quantityField"))
        keys.insert(6, "quantityField");
    QCOMPARE(QStringList(built.keys()), keys);
    // Walks the expected members only, so a table row may leave out the ones it does not concern.
    for (auto it = job.constBegin(); it != job.constEnd(); ++it)
        QVERIFY2(built.value(it.key()) == it.value(),
            qPrintable(it.key() + ": " + QJsonDocument(built).toJson(QJsonDocument::Compact)));
}

void CsvWatchTest::shell()
{
    talv::plugins::testing::verifyHostedShell(pluginId);
}

void CsvWatchTest::prepareAndList()
{
    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    Workspace ws;

    AutomationResult result = staleAutomationResult();
    // The same result object serves all three calls below. Each expected list holds one message,
    // so prepareWorkspace has to clear earlier errors, not add to them.
    QVERIFY(!csv->prepareWorkspace(QString(), result));
    QCOMPARE(result.errors, QStringList { "CSV watch workspace path is required." });
    QVERIFY(csv->prepareWorkspace(ws.folder("drops"), result));
    QCOMPARE(result.metadata.keys(), (QStringList { "doneDir", "errorDir", "incomingDir", "processingDir" }));
    // A plain file stands where a folder would be needed, so nothing can be created below
    // "blocked".
    ws.put(QString(), "blocked", "in the way");
    QVERIFY(!csv->prepareWorkspace(ws.folder("blocked/x"), result));
    QCOMPARE(result.errors, QStringList { "Could not create CSV watch folder 'incoming'." });

    ws.put("drops/incoming", "orders-0412.csv", "x");
    // The upper-case suffix must still match the "*.csv" filter, while the JSON file must not be
    // listed. "B" comes first although it was put there second.
    ws.put("drops/incoming", "B.CSV", "x");
    ws.put("drops/incoming", "orders.json", "{}");
    const QList<AutomationJob> jobs = csv->pendingJobs(ws.folder("drops"));
    QCOMPARE(jobs.size(), 2);
    QCOMPARE(jobs.at(0).jobId, QStringLiteral("B"));
    QCOMPARE(jobs.at(1).jobId, QStringLiteral("orders-0412"));
    QCOMPARE(jobs.at(1).folder, ws.folder("drops"));
    QCOMPARE(jobs.at(1).metadata, (QVariantMap { { "sourceFormat", "csv" } }));
}

void CsvWatchTest::convertsADrop()
{
    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    Workspace ws;
    ws.put("incoming", "orders.csv", fixture("orders.csv"));

    AutomationResult result = staleAutomationResult();
    // value(0) gives a default-constructed job when the list is empty, so a drop that was not
    // listed shows up as a failed processJob and not as an out-of-range access.
    QVERIFY(csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QVERIFY(result.success && result.errors.isEmpty() && result.warnings.isEmpty());
    // The path the file had while claimed stays in the result, although the file has since moved
    // on to "done".
    QCOMPARE(result.processingPath, ws.folder("processing/orders.csv"));
    QCOMPARE(result.archivePath, ws.folder("done/orders.csv"));
    QCOMPARE(ws.files("done"), (QStringList { "orders.automation.json", "orders.csv" }));
    QVERIFY(ws.files("incoming").isEmpty() && ws.files("processing").isEmpty());

    const QString jobPath = ws.folder("done/orders.automation.json");
    // "jobId" comes from the intake job and "automationJobId" is read back from the generated
    // JSON; both must name the file. The quantity stays 1 beside three records, as it counts
    // copies of each.
    QCOMPARE(result.metadata,
        (QVariantMap { { "format", "TALV_AUTOMATION_JOB" }, { "jobId", "orders" },
            { "generatedAutomationJobPath", jobPath }, { "automationJobId", "orders" },
            { "template", TALV_TEST_DATA_DIR "/projects/preserves.talv" }, { "printer", "OKI Pro1050" }, { "quantity", 1 },
            { "recordCount", qint64(3) }, { "whiteMode", "underprint" }, { "screening", "" },
            { "outputRoute", "official-driver" } }));

    QFile file(jobPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("{\n    \"data\": [\n")); // indented, members in key order
    const QJsonObject job = QJsonDocument::fromJson(bytes).object();
    const QJsonArray records = QJsonDocument::fromJson(R"([{"flavour": "Crème brûlée, burnt", "lot": "L-1"},
        {"flavour": "Gooseberry \"wild\"", "lot": "L-2"}, {"flavour": "Quince", "lot": ""}])")
                                   .array();
    // Also guards the expectation: if its JSON did not parse, the array would be empty.
    QCOMPARE(records.size(), 3);
    QCOMPARE(job.value("data").toArray(), records);
    QCOMPARE(job.value("rip").toObject(), object(R"({"whiteMode": "underprint", "screening": ""})"));

    // The same drop again: the next free names, the same job id.
    ws.put("incoming", "orders.csv", fixture("orders.csv"));
    QVERIFY(csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QCOMPARE(result.archivePath, ws.folder("done/orders-1.csv"));
    // The number goes before the last suffix only, hence "orders.automation-1.json". The job id
    // follows the arriving file name and is not numbered.
    QCOMPARE(result.metadata.value("generatedAutomationJobPath").toString(),
        ws.folder("done/orders.automation-1.json"));
    QCOMPARE(readJsonObject(ws.folder("done/orders.automation-1.json")).value("jobId").toString(),
        QStringLiteral("orders"));
    QCOMPARE(csv.logger.lines().size(), 1); // the task operations never log
}

void CsvWatchTest::namesAfterTheArrivingFile()
{
    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    Workspace ws;
    // A file of the same name already in "processing" forces the claim to take "orders-1.csv".
    ws.put("processing", "orders.csv", "stuck");
    ws.put("incoming", "orders.csv", fixture("orders.csv"));
    AutomationResult result;
    QVERIFY(csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QCOMPARE(result.processingPath, ws.folder("processing/orders-1.csv"));
    // The CSV is archived under its claimed name even though "done" is empty, while the job is
    // named from the input path. The two may therefore differ in their number.
    QCOMPARE(result.archivePath, ws.folder("done/orders-1.csv"));
    QCOMPARE(result.metadata.value("generatedAutomationJobPath").toString(),
        ws.folder("done/orders.automation.json"));
}

void CsvWatchTest::refusedFileGoesToError()
{
    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    Workspace ws;
    ws.put("incoming", "header.csv", "_template,_printer,sku\n");
    AutomationResult result;
    QVERIFY(!csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QCOMPARE(
        result.errors, QStringList { "CSV watch input requires a header row and at least one data row." });
    // archivePath is set on failure as well, and tells where the refused file was filed.
    QCOMPARE(result.archivePath, ws.folder("error/header.csv"));
    QCOMPARE(ws.files("error"), QStringList { "header.csv" });
    QVERIFY(ws.files("done").isEmpty());
    // processJob fills the metadata only after the CSV has reached "done".
    QVERIFY(result.metadata.isEmpty());

    // Nothing is pending any more, so this starts from a default job and gets its paths by hand.
    // It stands for a file that disappears between listing and claiming.
    AutomationJob gone = csv->pendingJobs(ws.dir.path()).value(0);
    gone.inputPath = ws.folder("incoming/gone.csv");
    gone.folder = ws.dir.path();
    QVERIFY(!csv->processJob(gone, result));
    QCOMPARE(result.errors, QStringList { "CSV watch input file does not exist." });
}

// A file from a Latin-1 editor is refused, as the other CSV roads refuse it, instead of
// becoming a job of replacement characters; saved as UTF-16 with a byte-order mark, or as
// UTF-8 with or without one, the same text is the job.
void CsvWatchTest::textThatIsNotValidGoesToError()
{
    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    const QString text = QStringLiteral("_template,_printer,flavour\n" TALV_TEST_DATA_DIR "/projects/preserves.talv,P,Cr\u00e8me br\u00fbl\u00e9e\n");

    Workspace ws;
    ws.put("incoming", "latin.csv", text.toLatin1());
    AutomationResult result;
    QVERIFY(!csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QCOMPARE(result.errors.size(), 1);
    QVERIFY2(result.errors.first().startsWith("Could not read CSV watch input file latin.csv: ")
            && result.errors.first().contains("UTF-8") && result.errors.first().contains("line 2"),
        qPrintable(result.errors.first()));
    QCOMPARE(ws.files("error"), QStringList { "latin.csv" });
    QVERIFY(ws.files("done").isEmpty());

    QByteArray utf16 = "\xFF\xFE";
    // Little-endian order, matching the mark FF FE above: the low byte goes first, so U+00E8
    // becomes E8 00.
    for (const QChar c : text)
        utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
    // The byte-order mark has to be removed in decoding. Left in the text, it would become part of
    // the first header cell, and "_template" would no longer match exactly.
    const QList<QByteArray> valid { text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), utf16 };
    for (const QByteArray &bytes : valid) {
        // A new workspace for each encoding keeps "done" empty, so the job file gets its
        // unnumbered name every time.
        Workspace good;
        good.put("incoming", "good.csv", bytes);
        AutomationResult accepted;
        QVERIFY2(csv->processJob(csv->pendingJobs(good.dir.path()).value(0), accepted),
            qPrintable(accepted.errors.join('\n')));
        const QJsonObject job = readJsonObject(good.folder("done/good.automation.json"));
        const QJsonArray expected { QJsonObject { { "flavour", QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e") } } };
        QCOMPARE(job.value("data").toArray(), expected);
    }
}

// The generated job gets the renderer's own verdict before it is written: one that would fail
// to render is filed under error with the renderer's reason.
void CsvWatchTest::jobTheRendererRefusesGoesToError()
{
    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    Workspace ws;
    // The relative template path is resolved against the folder the job is going to lie in, so the
    // message names a path under "done" although no job has been written there.
    ws.put("incoming", "gone.csv", "_template,_printer,sku\nprojects/gone.talv,P,a\n");
    AutomationResult result;
    QVERIFY(!csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QCOMPARE(result.errors,
        QStringList { "automation job template '" + ws.folder("done/projects/gone.talv") + "' does not exist." });
    QCOMPARE(ws.files("error"), QStringList { "gone.csv" });
    QVERIFY(ws.files("done").isEmpty());
}

void CsvWatchTest::archiveMoveFailureLeavesTheFileClaimed()
{
    Workspace ws;
    // With "done" linked to a folder on another file system, the job can still be written there,
    // but the CSV cannot be renamed into it from "processing".
    QTemporaryDir other(QStringLiteral("/dev/shm/talv-csv-XXXXXX"));
    if (!other.isValid() || QStorageInfo(other.path()).device() == QStorageInfo(ws.dir.path()).device())
        QSKIP("needs a second file system at /dev/shm");
    // The link must exist before processJob runs, because claiming prepares the workspace and
    // would otherwise create a real "done" folder.
    QVERIFY(QFile::link(other.path(), ws.folder("done")));

    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    ws.put("incoming", "orders.csv", fixture("orders.csv"));
    AutomationResult result;
    QVERIFY(!csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QCOMPARE(result.errors.size(), 1);
    QVERIFY(result.errors.constFirst().startsWith("Could not move '"));
    QVERIFY(result.archivePath.isEmpty() && !result.success);
    // The CSV is neither lost nor filed under "error": it waits in "processing" under its claimed
    // name.
    QCOMPARE(ws.files("processing"), QStringList { "orders.csv" });
    // The job was written before the move failed, so an empty folder shows that processJob took it
    // back. QDir::Hidden makes leftovers with a leading dot count too.
    QVERIFY(QDir(other.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // no job file either
}

void CsvWatchTest::unwritableJobFilesTheCsvUnderError()
{
    // A name that fits as a CSV but is too long for the file system once it becomes the job's.
    HostedAutomationPlugin csv(pluginId);
    QVERIFY(csv.automation);
    Workspace ws;
    // The CSV name has 245 + 4 = 249 characters, within the usual limit of 255. The job's name has
    // 245 + 16 = 261 and exceeds it.
    const QString csvName = QString(245, QLatin1Char('o')) + QStringLiteral(".csv");
    // The content is a fixture that converts without error, so the writing of the job is the first
    // step that can fail.
    ws.put("incoming", csvName, fixture("orders.csv"));
    AutomationResult result;
    QVERIFY(!csv->processJob(csv->pendingJobs(ws.dir.path()).value(0), result));
    QCOMPARE(result.errors, QStringList { "Could not write generated automation job JSON." });
    QVERIFY(!result.success);
    // Never a CSV archived as done without its job.
    QVERIFY(ws.files("done").isEmpty());
    QCOMPARE(result.archivePath, ws.folder("error/" + csvName));
    QCOMPARE(ws.files("error"), QStringList { csvName });
    QVERIFY(ws.files("processing").isEmpty());
}

// The guiless main sets up a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CsvWatchTest)
#include "tst_csv_watch.moc"
