// One set of records, every road: a project with its records in a CSV file, the same records
// as an automation job rendered by talv-label-batch, and that job submitted to a real
// talv-label-server over REST and rendered by it. Large integers, decimals and strings that
// look like numbers must come out of every road as the job's JSON writes them: the text read
// back with pdftotext, the barcodes with zbarimg and zxing-cpp. A second set goes through
// every merge kind that reads a file (the core CSV kind, the CSV and JSON plug-ins, standard
// input, UTF-16 and CR line ends) and through the job roads: numbers print as written, numbers
// under %d print their value, and a file that is not UTF-8 is refused the same way on each.
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QtTest>

using namespace talv::server::test;

namespace {

// What one external program gave back. exitCode stays -1 when the program did not start or did not
// end in time, so a caller that tests for 0 sees that as a failure too.
struct Tool
{
    int exitCode = -1;
    QByteArray out;
};

// Runs the program to its end, waiting at most two minutes for it once started, and keeps its
// standard output only. Callers that read just `out` get empty text when the run failed, which
// then shows up as a missing or empty label in their comparison.
Tool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Tool tool;
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return tool;
    tool.exitCode = process.exitCode();
    tool.out = process.readAllStandardOutput();
    return tool;
}

// "<code>|<note>" of each page, as pdftotext reads the label text.
QStringList pageTexts(const QString &pdf)
{
    QStringList labels;
    // The \s+ parts also match line breaks, so it does not matter whether pdftotext puts caption
    // and value on one line. A value ends at the first white space, so the records used with this
    // label must have none in code or note.
    static const QRegularExpression label(QStringLiteral("CODE\\s+(\\S+)\\s+NOTE\\s+(\\S+)\\s+END"));
    const QString text = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
    // pdftotext ends each page with a form feed, so the last piece is empty and matches nothing. A
    // page without the expected text adds no entry, and the shorter list then fails the comparison
    // with the expected one.
    for (const QString &page : text.split(QLatin1Char('\f'))) {
        const QRegularExpressionMatch m = label.match(page);
        if (m.hasMatch())
            labels << m.captured(1) + QLatin1Char('|') + m.captured(2);
    }
    return labels;
}

// The Code 128 data of each page, by zbarimg and by zxing-cpp.
void pageCodes(const QString &pdf, const QString &folder, QStringList *zbar, QStringList *zxing)
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    // Writes one PNG per page with this prefix. pdftoppm pads the page numbers to equal width, so
    // the listing by name below is in page order and the results can be compared with the records
    // by position.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, prefix});
    QStringList pages = QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &page : pages) {
        const QString png = QDir(folder).filePath(page);
        const QString z = QString::fromUtf8(runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).out).trimmed();
        // zbarimg prints the symbol type before a colon, as in "CODE-128:007"; everything after
        // the first colon is the data. A page with no symbol read adds an empty string, so the
        // list keeps one entry per page.
        zbar->append(z.section(QLatin1Char(':'), 1));
        // One symbol per page: read_barcode, as the multi-symbol search of some zxing-cpp
        // versions aborts on a page of one linear symbol.
        static const char script[] = "import sys, zxingcpp\n"
                                     "from PIL import Image\n"
                                     "r = zxingcpp.read_barcode(Image.open(sys.argv[1]),\n"
                                     "    formats=zxingcpp.barcode_formats_from_str('Code128'))\n"
                                     "print('-', r.text if r else '')\n";
        const QString x = QString::fromUtf8(
            runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), png}).out)
                              .trimmed();
        // The script prints a dash before the data: "- 007" gives "007". With nothing read the
        // line is trimmed to "-", which has no second section, and an empty entry holds the page's
        // place.
        zxing->append(x.section(QLatin1Char(' '), 1));
        QFile::remove(png);
    }
}

} // namespace

// Three tests that Qt Test runs as private slots. Two compare printed output between the roads,
// one with text and barcodes and one with text over many file kinds; the third checks that bad
// input ends with the expected reason and no PDF. Each is skipped when missingBatchRenderer()
// gives a reason.
class TestRestSameLabels : public QObject
{
    Q_OBJECT

private slots:
    void threeRoadsOneSetOfLabels();
    void writtenNumbersOnEveryRoad();
    // Qt Test finds this by the _data suffix and runs it before refusedOnEveryRoad(), which is
    // then called once for each row; the two names must be changed together.
    void refusedOnEveryRoad_data();
    void refusedOnEveryRoad();
};

namespace {

// The printed text of each page of record-texts.talv, white space made single.
QStringList recordTexts(const QString &pdf)
{
    QStringList labels;
    // The lazy match stops at the first " END", so each label is a match of its own even though
    // the whole document is searched at once. The dot must match line breaks too, as pdftotext may
    // spread a label over several lines; simplified() then joins them with single blanks.
    static const QRegularExpression label(QStringLiteral("(P .*? END)"), QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }).out);
    for (auto it = label.globalMatch(text); it.hasNext();)
        labels << it.next().captured(1).simplified();
    return labels;
}

// The records of the road table: JSON numbers as a data file and an automation job write them.
const char kJsonRecords[] = R"([
 {"price": 19.90, "big": 1e21, "ean": 4006381.0, "half": 0.50, "qty": 5.0, "wide": 9007199254740993, "name": "Café Müller"},
 {"price": 0.5, "big": 12, "ean": 4006381333931, "half": 7, "qty": 1e3, "wide": -9223372036854775807, "name": "Грёза"}
])";
// Holds the values of kJsonRecords with the same spelling, and so does kXmlRecords below. The
// three must be changed together with kPrinted, as every kind is compared with that one list.
const char kCsvRecords[] = "price,big,ean,half,qty,wide,name\n"
                           "19.90,1e21,4006381.0,0.50,5.0,9007199254740993,Café Müller\n"
                           "0.5,12,4006381333931,7,1e3,-9223372036854775807,Грёза\n";
const char kXmlRecords[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<records>\n"
                           "<record><price>19.90</price><big>1e21</big><ean>4006381.0</ean><half>0.50</half><qty>5.0</qty>"
                           "<wide>9007199254740993</wide><name>Café Müller</name></record>\n"
                           "<record><price>0.5</price><big>12</big><ean>4006381333931</ean><half>7</half><qty>1e3</qty>"
                           "<wide>-9223372036854775807</wide><name>Грёза</name></record>\n</records>\n";
// Expected text of both records. D and Z both print qty as a whole number, Z filled with zeros to
// five places: 5.0 gives 5 and 00005, 1e3 gives 1000 and 01000. The other numbers keep their
// spelling, such as 19.90 and 1e21. 9007199254740993 is 2^53 + 1, which a double cannot hold, so a
// detour through one would change its last digit.
const QStringList kPrinted = {
    QString::fromUtf8("P 19.90 B 1e21 E 4006381.0 H 0.50 D 5 Z 00005 W 9007199254740993 N Café Müller END"),
    QString::fromUtf8("P 0.5 B 12 E 4006381333931 H 7 D 1000 Z 01000 W -9223372036854775807 N Грёза END"),
};

// Values for the type attribute of the project's Merge element, as recordTextsProject() writes
// them.
const char kJsonKind[] = "plugin:com.talv.plugins.datasource.json";
const char kCsvPluginKind[] = "plugin:com.talv.plugins.datasource.csv";
const char kCsvKind[] = "Text/Comma/Line1Keys";
const char kXmlKind[] = "plugin:com.talv.plugins.datasource.xml";

// record-texts.talv reading its records by kind from source, written into the folder.
QString recordTextsProject(const QTemporaryDir &dir, const QString &name, const char *kind, const QString &source)
{
    QFile fixture(testDataPath(QStringLiteral("record-texts.talv")));
    if (!fixture.open(QIODevice::ReadOnly))
        return QString();
    QByteArray project = fixture.readAll();
    const QByteArray merge = "<Merge type=\"" + QByteArray(kind) + "\" src=\"" + source.toUtf8() + "\"/>";
    // The search text must equal the fixture's Merge element byte for byte. If the element is
    // respelled in record-texts.talv, nothing is replaced and the project goes on reading its old
    // source, with no error here.
    project.replace(R"(<Merge type="Text/Comma/Line1Keys" src="records.csv"/>)", merge);
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(project) != project.size())
        return QString();
    return file.fileName();
}

// Outcome of one talv-label-batch run. When it does not start or does not end in time, exitCode is
// -1 and err is empty.
struct Batch
{
    int exitCode = -1;
    QString err;
};

// Runs the batch program inside the temporary folder. A null standardInput means that nothing is
// written to it, while an empty but non-null array counts as given input.
Batch runBatch(const QTemporaryDir &dir, const QStringList &arguments, const QByteArray &standardInput = QByteArray())
{
    QProcess batch;
    batch.setWorkingDirectory(dir.path());
    batch.start(batchProgram(), arguments);
    Batch result;
    if (!batch.waitForStarted())
        return result;
    if (!standardInput.isNull())
        batch.write(standardInput);
    // Closed in every case, so that a program reading standard input comes to its end instead of
    // waiting until the time limit. Data still queued is written first.
    batch.closeWriteChannel();
    if (!batch.waitForFinished(120000))
        return result;
    // exitCode() means nothing after a crash, so a crash is reported as -1.
    result.exitCode = batch.exitStatus() == QProcess::NormalExit ? batch.exitCode() : -1;
    result.err = QString::fromUtf8(batch.readAllStandardError());
    return result;
}

// Opening for writing empties an existing file, so a name can be used again, as job.json is for
// each form of the job. True only when all bytes were accepted.
bool writeInto(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray automationJob(const QString &templatePath, const QByteArray &data)
{
    // The data is pasted in as text rather than built with QJsonDocument, which would write 19.90
    // back as 19.9 and lose the spelling under test. The template path is not escaped either, so
    // it must hold no quote or backslash.
    return R"({"format": "TALV_AUTOMATION_JOB", "jobId": "written-numbers", "printer": "P1", "quantity": 1,
        "template": ")" + templatePath.toUtf8() + R"(", "data": )" + data + "}";
}

// The text as Windows programs save it: a UTF-8 byte-order mark and CR LF line ends.
QByteArray windowsText(QByteArray utf8)
{
    // Works on its own copy of the bytes. The input must have plain LF line ends, as a CR LF
    // already there would become CR CR LF.
    return "\xEF\xBB\xBF" + utf8.replace("\n", "\r\n");
}

QByteArray utf16(const QByteArray &utf8)
{
    // The encoder writes no byte-order mark unless asked to. The refusal text checked in
    // refusedOnEveryRoad_data() names the mark as the condition for UTF-16 files.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

} // namespace

// Runs the same two records through each merge kind and file form, then through the job roads, and
// holds every PDF against kPrinted. New file forms need a file written here and a row in
// `projects`.
void TestRestSameLabels::writtenNumbersOnEveryRoad()
{
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTemporaryDir dir;
    QByteArray crOnly = kCsvRecords;
    crOnly.replace('\n', '\r');
    QVERIFY(writeInto(dir, QStringLiteral("records.json"), kJsonRecords));
    QVERIFY(writeInto(dir, QStringLiteral("records.xml"), kXmlRecords));
    QVERIFY(writeInto(dir, QStringLiteral("records.csv"), kCsvRecords));
    QVERIFY(writeInto(dir, QStringLiteral("records-utf16.csv"), utf16(kCsvRecords)));
    QVERIFY(writeInto(dir, QStringLiteral("records-cr.csv"), crOnly));
    QVERIFY(writeInto(dir, QStringLiteral("records-windows.json"), windowsText(kJsonRecords)));
    QVERIFY(writeInto(dir, QStringLiteral("records-utf16.json"), utf16(kJsonRecords)));
    // This project serves as the job's template further down; the rows of the table each get a
    // project of their own.
    const QString csvProject = recordTextsProject(dir, QStringLiteral("csv.talv"), kCsvKind, QStringLiteral("records.csv"));
    QVERIFY(!csvProject.isEmpty());

    const struct
    {
        const char *road;
        const char *kind;
        const char *file; // the project's source, or "-" to give it on standard input
        // Left null in rows that read a file; the loop adds "-i -" only when it is not null.
        QByteArray input;
    } projects[] = {
        { "JSON plug-in kind", kJsonKind, "records.json", {} },
        { "JSON plug-in kind, byte-order mark and CR LF", kJsonKind, "records-windows.json", {} },
        { "JSON plug-in kind, UTF-16", kJsonKind, "records-utf16.json", {} },
        { "core CSV kind", kCsvKind, "records.csv", {} },
        { "CSV plug-in kind", kCsvPluginKind, "records.csv", {} },
        { "core CSV kind, UTF-16", kCsvKind, "records-utf16.csv", {} },
        { "CSV plug-in kind, UTF-16", kCsvPluginKind, "records-utf16.csv", {} },
        { "core CSV kind, CR line ends", kCsvKind, "records-cr.csv", {} },
        { "CSV plug-in kind, CR line ends", kCsvPluginKind, "records-cr.csv", {} },
        { "XML plug-in kind", kXmlKind, "records.xml", {} },
        { "JSON plug-in kind, standard input", kJsonKind, "-", kJsonRecords },
        { "XML plug-in kind, standard input", kXmlKind, "-", kXmlRecords },
        { "CSV plug-in kind, standard input", kCsvPluginKind, "-", kCsvRecords },
        { "core CSV kind, standard input", kCsvKind, "-", kCsvRecords },
    };
    int n = 0;
    for (const auto &project : projects) {
        // A new name per row, p1, p2 and so on, so that no row can be judged by the PDF of an
        // earlier one.
        const QString name = QStringLiteral("p%1").arg(++n);
        // A project needs some source even when the records come by standard input, so those rows
        // name records.json. For the CSV and XML kinds that file is in another format, so the
        // expected text can only have come from the input.
        const QString path = recordTextsProject(dir, name + QStringLiteral(".talv"), project.kind,
            QLatin1String(project.file) == QLatin1String("-") ? QStringLiteral("records.json") : QLatin1String(project.file));
        QStringList arguments { QStringLiteral("-o"), dir.filePath(name + QStringLiteral(".pdf")) };
        if (!project.input.isNull())
            arguments << QStringLiteral("-i") << QStringLiteral("-");
        const Batch batch = runBatch(dir, arguments << path, project.input);
        // The rows share one test function, so the message must name the road that failed.
        QVERIFY2(batch.exitCode == 0, qPrintable(QLatin1String(project.road) + QLatin1Char('\n') + batch.err));
        QVERIFY2(recordTexts(dir.filePath(name + QStringLiteral(".pdf"))) == kPrinted,
            qPrintable(QLatin1String(project.road) + QLatin1Char('\n')
                + recordTexts(dir.filePath(name + QStringLiteral(".pdf"))).join(QLatin1Char('\n'))));
    }

    // The same records as an automation job, by talv-label-batch and through the server; also
    // as a Windows program writes the job (a byte-order mark, CR LF).
    const QByteArray plainJob = automationJob(csvProject, kJsonRecords);
    // The second form has the mark and CR LF around the whole job, not just its data.
    for (const QByteArray &job : { plainJob, windowsText(plainJob) }) {
        QVERIFY(writeInto(dir, QStringLiteral("job.json"), job));
        const Batch batch = runBatch(dir, { QStringLiteral("--automation-job"), dir.filePath(QStringLiteral("job.json")),
                                              QStringLiteral("-o"), dir.filePath(QStringLiteral("job.pdf")) });
        QVERIFY2(batch.exitCode == 0, qPrintable(batch.err));
        QCOMPARE(recordTexts(dir.filePath(QStringLiteral("job.pdf"))), kPrinted);
        // Removed so that the second round cannot pass on the PDF of the first.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("job.pdf"))));

        // A fresh workspace and server each round: both jobs carry the same jobId, and the checks
        // below count on exactly one claimed job and one rendered file. The server is declared
        // after the workspace, so it is destroyed first.
        TestWorkspace workspace;
        RestServerProcess server;
        QVERIFY(server.start(workspace.path(), { QStringLiteral("--batch-executable"), batchProgram() }));
        const HttpReply submitted = server.post("/automation/jobs", job);
        QVERIFY2(submitted.status == 201, submitted.body.constData());
        // The job has to be claimed between being submitted and being rendered; each step is
        // checked for exactly one job.
        QCOMPARE(server.post("/automation/jobs/claim").json().value("claimedJobs").toArray().size(), 1);
        const HttpReply rendered = server.post("/automation/jobs/render");
        QVERIFY2(rendered.status == 200 && rendered.json().value("renderedJobs").toArray().size() == 1,
            rendered.body.constData());
        const QStringList outputs = workspace.files(QStringLiteral("rendered"));
        QVERIFY2(outputs.size() == 1, qPrintable(outputs.join(QLatin1Char(' '))));
        QCOMPARE(recordTexts(workspace.filePath(QStringLiteral("rendered/") + outputs.first())), kPrinted);
    }
}

// What no road prints: a file that is not UTF-8 (as a spreadsheet program's plain CSV is) and a
// value that its number format cannot print. Each road refuses with the same reason.
void TestRestSameLabels::refusedOnEveryRoad_data()
{
    QTest::addColumn<QString>("kind"); // empty: an automation job of the JSON records
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // Pieces that must all occur in the batch program's error output, in any order.
    QTest::addColumn<QStringList>("reason");

    const QStringList encoding { QStringLiteral("not valid UTF-8 on line 2"),
        QStringLiteral("Save the file as UTF-8 (or as UTF-16 with a byte-order mark)") };
    // \xE9 and \xFC are é and ü in Windows-1252. In UTF-8, E9 must be followed by continuation
    // bytes, and here a blank comes next. A hex escape takes in every hex digit after it, so mind
    // the letter that follows when changing the name.
    const QByteArray windows1252 = "name,price,big,ean,half,qty,wide\nCaf\xE9 M\xFCller,1,1,1,1,1,1\n";
    QTest::newRow("Windows-1252, core CSV kind") << kCsvKind << "latin.csv" << windows1252 << encoding;
    QTest::newRow("Windows-1252, CSV plug-in kind") << kCsvPluginKind << "latin.csv" << windows1252 << encoding;
    QTest::newRow("Windows-1252, JSON plug-in kind")
        << kJsonKind << "latin.json" << QByteArray("[\n{\"name\": \"Caf\xE9 M\xFCller\"}\n]\n") << encoding;

    // The message must give the value as written, the field and the format. Whole values in other
    // spellings, such as 5.0 and 1e3, do print under %d; 19.90 has a fraction and does not.
    const QStringList fraction { QStringLiteral("19.90"), QStringLiteral("field"), QStringLiteral("qty"),
        QStringLiteral("format %d") };
    const QByteArray json = R"([{"price": 1, "big": 1, "ean": 1, "half": 1, "qty": 19.90, "wide": 1, "name": "x"}])";
    QTest::newRow("fraction under %d, JSON plug-in kind") << kJsonKind << "fraction.json" << json << fraction;
    QTest::newRow("fraction under %d, core CSV kind")
        << kCsvKind << "fraction.csv" << QByteArray("price,big,ean,half,qty,wide,name\n1,1,1,1,19.90,1,x\n")
        << fraction;
    QTest::newRow("fraction under %d, automation job") << QString() << "fraction.json" << json << fraction;
}

void TestRestSameLabels::refusedOnEveryRoad()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, reason);
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTemporaryDir dir;
    QVERIFY(writeInto(dir, file, content));
    Batch batch;
    if (kind.isEmpty()) {
        // The template's own records are good ones, so a refusal can only come from the job's
        // data.
        QVERIFY(writeInto(dir, QStringLiteral("records.csv"), kCsvRecords));
        const QString project = recordTextsProject(dir, QStringLiteral("p.talv"), kCsvKind, QStringLiteral("records.csv"));
        QVERIFY(writeInto(dir, QStringLiteral("job.json"), automationJob(project, content)));
        batch = runBatch(dir, { QStringLiteral("--automation-job"), dir.filePath(QStringLiteral("job.json")),
                                  QStringLiteral("-o"), dir.filePath(QStringLiteral("out.pdf")) });
    } else {
        // The temporary behind qPrintable() lives until the end of this statement, long enough for
        // the call.
        const QString project = recordTextsProject(dir, QStringLiteral("p.talv"), qPrintable(kind), file);
        batch = runBatch(dir, { QStringLiteral("-o"), dir.filePath(QStringLiteral("out.pdf")), project });
    }
    // A batch that never started or ran out of time passes this check with its -1, but its err is
    // empty, so the reasons below fail it.
    QVERIFY2(batch.exitCode != 0, qPrintable(batch.err));
    for (const QString &part : reason)
        QVERIFY2(batch.err.contains(part), qPrintable(batch.err));
    // A refusal must leave no PDF behind, not even a partial one.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
}

// Builds the CSV and the job's JSON from one table, makes a PDF on each of the three roads, then
// reads all three in the same way.
void TestRestSameLabels::threeRoadsOneSetOfLabels()
{
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    // Unlike a missing batch renderer, a missing reading tool fails the test instead of skipping
    // it.
    for (const char *tool : {"pdftotext", "pdftoppm", "zbarimg"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    // Uses the same interpreter path as pageCodes(), so a package installed for another Python
    // does not count. If the interpreter itself is absent, runTool() leaves -1.
    QVERIFY2(runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import zxingcpp, PIL")})
                     .exitCode
                 == 0,
             "zxing-cpp is needed (python3-zxing-cpp)");

    // Each record: the JSON text of "code" and "note", and that same text as the labels must show it.
    const struct
    {
        // A JSON token, quotes included where the value is a string: "\"007\"" is the string 007,
        // whose zeros must survive, and codeText is 007 without quotes.
        const char *code;
        const char *note;
        const char *codeText;
        const char *noteText;
    } rows[] = {
        {"4006381333931", "2.5", "4006381333931", "2.5"},
        {"4006381333948", "0.1", "4006381333948", "0.1"},
        {"9007199254740993", "-0.0125", "9007199254740993", "-0.0125"},
        {"1000000", "\"1e3\"", "1000000", "1e3"},
        {"\"007\"", "\"4006381.0\"", "007", "4006381.0"},
        {"-9223372036854775807", "3.14159265358979", "-9223372036854775807", "3.14159265358979"},
    };
    QByteArray data = "[";
    QByteArray csv = "code,note\n";
    QStringList expected;
    QStringList expectedCodes;
    for (const auto &row : rows) {
        // Only the opening bracket is there before the first record, so the size is 1 and no comma
        // is added.
        if (data.size() > 1)
            data += ", ";
        data += QByteArray("{\"code\": ") + row.code + ", \"note\": " + row.note + "}";
        // Written without CSV quoting, so the texts in the table must hold no comma, quote or line
        // break.
        csv += QByteArray(row.codeText) + ',' + row.noteText + '\n';
        // Same "code|note" form as pageTexts() returns.
        expected << QString::fromLatin1(row.codeText) + QLatin1Char('|') + QString::fromLatin1(row.noteText);
        expectedCodes << QString::fromLatin1(row.codeText);
    }
    data += "]";

    QTemporaryDir dir;
    QFile::copy(testDataPath(QStringLiteral("number-label.talv")), dir.filePath(QStringLiteral("number-label.talv")));
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // The project run below is given no other source, so this name has to be the one
    // number-label.talv reads.
    QVERIFY(write(QStringLiteral("number-records.csv"), csv));
    const QByteArray job = R"({"format": "TALV_AUTOMATION_JOB", "jobId": "same-labels", "printer": "P1", "quantity": 1,
        "template": ")" + dir.filePath(QStringLiteral("number-label.talv")).toUtf8()
                           + R"(", "data": )" + data + "}";
    QVERIFY(write(QStringLiteral("job.json"), job));

    QStringList pdfs;
    // Project mode, from the CSV.
    QProcess batch;
    batch.setWorkingDirectory(dir.path());
    batch.start(batchProgram(), {QStringLiteral("-o"), dir.filePath(QStringLiteral("project.pdf")),
                                 dir.filePath(QStringLiteral("number-label.talv"))});
    // The same QProcess is started again for the job, which works only once the first run has
    // ended.
    QVERIFY(batch.waitForFinished(120000));
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    pdfs << dir.filePath(QStringLiteral("project.pdf"));

    // Automation-job mode, from the job's JSON.
    batch.start(batchProgram(), {QStringLiteral("--automation-job"), dir.filePath(QStringLiteral("job.json")),
                                 QStringLiteral("-o"), dir.filePath(QStringLiteral("job.pdf"))});
    QVERIFY(batch.waitForFinished(120000));
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    pdfs << dir.filePath(QStringLiteral("job.pdf"));

    // The job through the server's REST API, rendered by the server.
    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path(), {QStringLiteral("--batch-executable"), batchProgram()}));
    // Validation comes before submission and must not queue anything: the claim below still
    // expects exactly one job.
    QCOMPARE(server.post("/automation/jobs/validate", job).status, 200);
    const HttpReply submitted = server.post("/automation/jobs", job);
    QVERIFY2(submitted.status == 201, submitted.body.constData());
    QCOMPARE(server.post("/automation/jobs/claim").json().value("claimedJobs").toArray().size(), 1);
    const HttpReply rendered = server.post("/automation/jobs/render");
    QVERIFY2(rendered.status == 200 && rendered.json().value("renderedJobs").toArray().size() == 1,
             rendered.body.constData());
    const QStringList outputs = workspace.files(QStringLiteral("rendered"));
    QVERIFY2(outputs.size() == 1, qPrintable(outputs.join(QLatin1Char(' '))));
    pdfs << workspace.filePath(QStringLiteral("rendered/") + outputs.first());

    for (const QString &pdf : pdfs) {
        QCOMPARE(pageTexts(pdf), expected);
        QStringList zbar;
        QStringList zxing;
        // A new folder per PDF, as pageCodes() takes every page*.png it finds there.
        QTemporaryDir pages;
        pageCodes(pdf, pages.path(), &zbar, &zxing);
        // Records, pages and readings are in the same order, so a swapped or unread barcode fails
        // here as much as a wrong digit.
        QCOMPARE(zbar, expectedCodes);
        QCOMPARE(zxing, expectedCodes);
    }
}

// No GUI application is needed, as the rendering and reading are done by other programs.
QTEST_GUILESS_MAIN(TestRestSameLabels)
#include "tst_rest_same_labels.moc"
