/*
 * Runs talv-label-batch on whole label projects and judges each run by its exit code, its error
 * lines, the files it leaves and the content of its PDF. Each test gets a fresh, empty work folder
 * from init(), and many end by listing that folder, so projects a test writes for itself often lie
 * in a second temporary folder. The batch process object and a private CUPS scheduler with three
 * queues are set up once and shared; tests that print are skipped when the scheduler could not
 * start. Rendered pages are read back as text, as decoded barcodes, as stroke widths or as pixels.
 */
#include "BatchProcess.h"
#include "PdfTools.h"
#include "model/tests/GreyPng.h"
#include "print/tests/BarRuns.h"
#include "print/tests/CupsSandbox.h"
#include "print/tests/PdfStrokes.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// The sample is read straight from the source tree, so a change to the example project or its CSV
// file changes what the tests below must expect: 20 records, two pages and the texts they look
// for.
const QString SAMPLE = QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv");
const QString SAMPLE_CSV = QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.csv");

// Takes a QString, so callers may pass a plain literal or a QStringLiteral; the first is converted
// on the way in.
QString fixture(const QString &name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + name;
}

// The tracking numbers of the sample's CSV file, in file order.
QStringList sampleTrackingNumbers()
{
    QFile f(SAMPLE_CSV);
    // An unreadable file gives an empty list rather than a failure here; the caller notices it by
    // comparing the number of entries with 20.
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList numbers;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line holds the column names and is left out.
    for (const QString &line : lines.mid(1)) {
        // Takes what follows the last comma. The tracking number must therefore stay the last
        // column, and commas inside earlier fields do no harm.
        numbers << line.section(QLatin1Char(','), -1);
    }
    return numbers;
}

QStringList entries(const QString &dir)
{
    // Hidden files are listed as well, so a temporary file left under a dotted name is noticed.
    // Sorting by name lets callers compare the result with a fixed list.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

using barruns::barRuns;
using barruns::code128Modules;

} // namespace

// Real runs of talv-label-batch on label projects, checked with the PDF tools.
class TestBatchProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and before each row of a data-driven one.
    void init();

    void sampleRendersToPdf();
    void sampleLogoWithALinkPrintsAsTheSample();
    void standardOutputIsThePdfAlone();
    void counts_data();
    void counts();
    void definitionsShowInOutput();
    void readsProjectAndMergeFromStandardInput();
    void spoolsPayloadAndSidecar();
    void emptySpoolFolderFailsAfterRendering();
    void failuresLeaveNoOutput_data();
    void failuresLeaveNoOutput();
    void userPluginsLoadOnlyWhenTheProjectNamesThem();
    void failedRenderKeepsOlderOutput();
    void emptyRunKeepsOlderOutput();
    void strokesHaveTheirDesignedWidths();
    void fieldImagesThatCannotPrintFailTheRun();
    void namedImagesThatCannotPrintFailTheRun();
    void errorLinesKeepNamesHoldingMarkers();
    void fontsNotInstalledAreNamed();
    void cutCompressedProjectIsRefused_data();
    void cutCompressedProjectIsRefused();
    void printsToNamedAndDefaultPrinter();
    void noDefaultPrinterIsAnError();
    void barcodesOnThePrintersDots_data();
    void barcodesOnThePrintersDots();
    void templateLengthsPastAnyPaper_data();
    void templateLengthsPastAnyPaper();
    void labelProblemsNameRecordAndObject();

private:
    // Shared by the tests, so a variable put into its environment stays for the later runs. Tests
    // that need other settings make a BatchProcess of their own.
    BatchProcess mBatch;
    std::unique_ptr<QTemporaryDir> mWork;
    // Null when the private scheduler or one of its queues could not be set up; the printing tests
    // check this before they use it, and show mCupsError as the reason for skipping.
    std::unique_ptr<CupsSandbox> mCups;
    QString mCupsError;
};

// The PDF tools are required, the scheduler is not. Without it only the tests that print are
// skipped, wholly or in part, and the others still run.
void TestBatchProject::initTestCase()
{
    QString missing;
    QVERIFY2(PdfTools::available(&missing), qPrintable(missing + QStringLiteral(" is not installed")));
    mCups = std::make_unique<CupsSandbox>();
    // The chain stops at the first step that fails, with its reason in mCupsError. The three
    // queues differ in what the tests need: the first is the default printer, the second has no
    // resolution options, and the third offers 203 and 300 dpi.
    if (!mCups->start(&mCupsError)
        || !mCups->addFileQueue(QStringLiteral("talv_batch_default"), nullptr, &mCupsError, true)
        || !mCups->addFileQueue(QStringLiteral("talv_batch_named"), nullptr, &mCupsError)
        || !mCups->addFileQueue(QStringLiteral("talv_batch_thermal"), nullptr, &mCupsError, false,
            CupsSandbox::resolutionOptions({ QStringLiteral("203dpi"), QStringLiteral("300dpi") }))) {
        // Drops a sandbox that is only partly set up, so that a non-null pointer means that the
        // queues are all there.
        mCups.reset();
    } else {
        // Points the batch runs at the private scheduler's socket, so that their jobs go to its
        // queues and not to the printers of the machine.
        mBatch.environment().insert(QStringLiteral("CUPS_SERVER"), mCups->socketPath());
    }
}

void TestBatchProject::init()
{
    // Assigning the new folder destroys the old one together with its files, so nothing from an
    // earlier test or row can satisfy a later check.
    mWork = std::make_unique<QTemporaryDir>();
    QVERIFY(mWork->isValid());
}

// The reference run: counts, page size, merged text and barcodes of the sample are compared with
// the project and its CSV file. Other tests build on it, such as definitionsShowInOutput(), which
// replaces the batch text found here.
void TestBatchProject::sampleRendersToPdf()
{
    const BatchRun r
        = mBatch.run({ QStringLiteral("-o"), QStringLiteral("out.pdf"), SAMPLE }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.errorLines().isEmpty());
    // With a file as output nothing may go to standard output; the progress lines belong on
    // standard error.
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(QStringLiteral("Printing 20 items on 2 pages.")), qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("Output = \"out.pdf\"")));
    // An exact list, so a temporary file left beside the output fails the test.
    QCOMPARE(entries(mWork->path()), QStringList { QStringLiteral("out.pdf") });

    const QString pdf = mWork->filePath(QStringLiteral("out.pdf"));
    const QMap<QString, QString> info = PdfTools::info(pdf);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    // The template's A4 page, 210 x 297 mm (595.3 x 841.9 pt); PDF page boxes come in whole points.
    static const QRegularExpression pageSize(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch size = pageSize.match(info.value(QStringLiteral("Page size")));
    QVERIFY2(size.hasMatch(), qPrintable(info.value(QStringLiteral("Page size"))));
    // 210 mm are 210 * 72 / 25.4 = 595.28 pt. The margin of one point allows for a page box
    // rounded to a whole number.
    QVERIFY(qAbs(size.captured(1).toDouble() - 210 * 72 / 25.4) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - 297 * 72 / 25.4) < 1);

    const QString text = PdfTools::text(pdf);
    for (const char *merged : { "Ada Brennan", "Unit 4, Harbour Park", "SO14 3TG Southampton",
             "Viktor Wenning", "CV1 4FR Coventry" }) {
        QVERIFY2(text.contains(QString::fromUtf8(merged)), merged);
    }
    // One sender line and one batch line on each of the 20 labels; a label missing or drawn twice
    // changes the count.
    QCOMPARE(text.count(QStringLiteral("Quillmark Supply Co.")), 20);
    QCOMPARE(text.count(QStringLiteral("Batch 2026-12")), 20);

    // The place of a barcode on the page does not matter here, so both lists are sorted before
    // they are compared. Duplicates still count, because the lists and not sets are compared.
    QStringList decoded = PdfTools::barcodes(pdf);
    decoded.sort();
    QStringList expected;
    for (const QString &number : sampleTrackingNumbers()) {
        // The decoder puts the symbology before the data, so the comparison also proves that the
        // code is a Code 128.
        expected << QStringLiteral("CODE-128:") + number;
        // The barcode's own human-readable text.
        QVERIFY2(text.contains(number), qPrintable(number));
    }
    expected.sort();
    // Guards against a CSV file that could not be read or has changed: the expected list must hold
    // the 20 records before it is worth comparing.
    QCOMPARE(expected.size(), 20);
    QCOMPARE(decoded, expected);
}

// A link inside embedded artwork is never followed by drawing it, so it stops nothing: the
// sample whose logo is wrapped in one (to a web page, or to a pipe that would block a reader)
// prints exactly as the sample does.
void TestBatchProject::sampleLogoWithALinkPrintsAsTheSample()
{
    QFile sample(SAMPLE);
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const QByteArray original = sample.readAll();
    const QString pipe = mWork->filePath(QStringLiteral("pipe"));
    // Opening a named pipe for reading blocks until something opens it for writing, and nothing
    // here does. A program that followed the link would hang instead of quietly passing.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The changed projects are written into the work folder, and the sample looks for its CSV file
    // beside the project.
    QVERIFY(QFile::copy(SAMPLE_CSV, mWork->filePath(QStringLiteral("shipping-labels.csv"))));

    // Writes the project, renders it and returns its first page as an image, or a null image when
    // a step fails. The checking macros of Qt Test return without a value and so cannot be used
    // inside this lambda; callers test the image for null.
    const auto firstPage = [this](const QString &name, const QByteArray &project) {
        QFile file(mWork->filePath(name + QStringLiteral(".talv")));
        if (!file.open(QIODevice::WriteOnly) || file.write(project) != project.size())
            return QImage();
        // Closing writes out what is still buffered, before the other process reads the file.
        file.close();
        const BatchRun r = mBatch.run({ QStringLiteral("-o"), name + QStringLiteral(".pdf"), file.fileName() }, {},
            mWork->path(), 60000);
        if (r.exitCode != 0) {
            qWarning().noquote() << name << r.err;
            return QImage();
        }
        // With -singlefile, pdftoppm draws one page and adds no page number, which is why the
        // image can be loaded under exactly this name.
        PdfTools::run(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                mWork->filePath(name + QStringLiteral(".pdf")), mWork->filePath(name) });
        return QImage(mWork->filePath(name + QStringLiteral(".png")));
    };
    // Wraps one path of the embedded logo in a link to href and returns the changed project, or an
    // empty array when the path is not found.
    const auto linked = [&original](const QByteArray &href) {
        QByteArray project = original;
        const qsizetype path = project.indexOf("<path d=\"M38 38");
        // When no "/>" follows, indexOf() gives -1 and end becomes 1, which the test for less than
        // 2 below catches.
        const qsizetype end = project.indexOf("/>", path) + 2;
        if (path < 0 || end < 2)
            return QByteArray();
        // The closing tag goes in first: inserting at the later place leaves the earlier offset
        // valid.
        project.insert(end, "</a>");
        project.insert(path, "<a xlink:href=\"" + href + "\">");
        // The xlink prefix must be declared or the artwork is no longer well-formed. This comes
        // last because the svg tag lies before the path, and a longer tag would shift both
        // offsets.
        project.replace("<svg xmlns=\"http://www.w3.org/2000/svg\"",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
        return project;
    };

    const QImage expected = firstPage(QStringLiteral("sample"), original);
    // The sample must have rendered first; otherwise there is nothing to compare the linked pages
    // with.
    QVERIFY(!expected.isNull());
    for (const QByteArray &href : { QByteArray("https://www.example.com/"), QFile::encodeName(pipe) }) {
        const QByteArray project = linked(href);
        // Proves that the link really went in, since linked() returns an empty array when the
        // sample's logo no longer has the expected path.
        QVERIFY(project.contains("<a xlink:href"));
        const QImage page = firstPage(QStringLiteral("linked"), project);
        QVERIFY2(!page.isNull(), href.constData());
        // Compares pixel by pixel; both pages come from the same program and the same rasteriser
        // at 72 dpi, so no tolerance is needed.
        QVERIFY2(page == expected, href.constData());
    }
}

void TestBatchProject::standardOutputIsThePdfAlone()
{
    const BatchRun r
        = mBatch.run({ QStringLiteral("--output"), QStringLiteral("-"), SAMPLE }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.out.startsWith("%PDF-"));
    // Checking both ends shows that no message was printed before or after the document. trimmed()
    // allows for the line break that may follow the end marker.
    QVERIFY(r.out.trimmed().endsWith("%%EOF"));
    QVERIFY(r.err.contains(QStringLiteral("Output = \"/dev/stdout\"")));
    // Checked before the test saves its own copy below, which would otherwise show up in the
    // listing.
    QVERIFY(entries(mWork->path()).isEmpty());
    const QString saved = mWork->filePath(QStringLiteral("saved.pdf"));
    QFile f(saved);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(r.out);
    f.close();
    QCOMPARE(PdfTools::pages(saved), 2);
    QCOMPARE(PdfTools::text(saved).count(QStringLiteral("Quillmark Supply Co.")), 20);
}

// Each row gives the line the program must print, the number of pages, and how often a label's
// text must occur. The plain project has ten labels to a sheet, so its rows follow from that: four
// copies from position 9 take 9 and 10, then 1 and 2 of a second sheet.
void TestBatchProject::counts_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("label"); // the text each label shows once
    QTest::addColumn<int>("labels");

    const QString plain = QStringLiteral("plain.talv");
    const QString records = QStringLiteral("records.talv");
    QTest::newRow("no merge, no options: one full sheet")
        << plain << QStringList() << "Printing 10 items on 1 page." << 1 << "Plain label" << 10;
    QTest::newRow("no merge, first ignored without copies")
        << plain << QStringList { "--first", "7" } << "Printing 10 items on 1 page." << 1 << "Plain label"
        << 10;
    QTest::newRow("three sheets of ten") << plain << QStringList { "--sheets", "3" }
                                         << "Printing 30 items on 3 pages." << 3 << "Plain label" << 30;
    // Two sheets of ten make 20 labels. Five copies or a start at position 4 would give other
    // numbers, so the row shows that both are ignored beside --sheets.
    QTest::newRow("sheets win over copies") << plain << QStringList { "-s", "2", "-c", "5", "-f", "4" }
                                            << "Printing 20 items on 2 pages." << 2 << "Plain label" << 20;
    QTest::newRow("one copy") << plain << QStringList { "--copies", "1" } << "Printing 1 item on 1 page." << 1
                              << "Plain label" << 1;
    QTest::newRow("copies from a later position")
        << plain << QStringList { "-c", "4", "-f", "9" } << "Printing 4 items on 2 pages." << 2
        << "Plain label" << 4;
    // The text "Item R0" is common to records R01 to R07, so its count is the number of labels
    // whichever record each one shows.
    QTest::newRow("plug-in merge source: one label per record")
        << QStringLiteral("plugin-csv-merge.talv") << QStringList() << "Printing 7 items on 1 page." << 1
        << "Item R0" << 7;
    QTest::newRow("plug-in merge source: copies per record")
        << QStringLiteral("plugin-csv-merge.talv") << QStringList { "-c", "2" } << "Printing 14 items on 2 pages."
        << 2 << "Item R0" << 14;
    QTest::newRow("merge: one label per record")
        << records << QStringList() << "Printing 7 items on 1 page." << 1 << "Item R0" << 7;
    QTest::newRow("merge: copies per record, sheets ignored")
        << records << QStringList { "--copies", "2", "--sheets", "9" } << "Printing 14 items on 2 pages." << 2
        << "Item R0" << 14;
    // 14 labels from position 8 need a third page, while the same 14 from position 1 fit on two,
    // as the row above shows.
    QTest::newRow("merge: first position") << records << QStringList { "-c", "2", "-f", "8", "--collate" }
                                           << "Printing 14 items on 3 pages." << 3 << "Item R0" << 14;
    // Each collated set of seven is a group. Both start at position 8 of a fresh page and run over
    // onto a second one, which makes two pages a group and four in all.
    QTest::newRow("merge: each group on a new page")
        << records << QStringList { "-c", "2", "-f", "8", "--collate", "--group" }
        << "Printing 14 items on 4 pages." << 4 << "Item R0" << 14;
}

void TestBatchProject::counts()
{
    QFETCH(QString, project);
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    QFETCH(int, pages);
    QFETCH(QString, label);
    QFETCH(int, labels);

    // The options under test come first, then the output and the project, so the rows need to name
    // neither.
    const BatchRun r
        = mBatch.run(args + QStringList { QStringLiteral("-o"), QStringLiteral("out.pdf"), fixture(project) },
            {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains(line), qPrintable(r.err));
    const QString pdf = mWork->filePath(QStringLiteral("out.pdf"));
    QCOMPARE(PdfTools::pages(pdf), pages);
    // Compares the announced number with what is really in the PDF: the printed line alone could
    // be right while labels are missing.
    QCOMPARE(PdfTools::text(pdf).count(label), labels);
}

void TestBatchProject::definitionsShowInOutput()
{
    // The same variable is defined twice; the last definition holds, and the first must not appear
    // anywhere.
    BatchRun r
        = mBatch.run({ "-D", "note=first", "-D", "note=second", "-o", "plain.pdf", fixture("plain.talv") },
            {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QString plain = PdfTools::text(mWork->filePath(QStringLiteral("plain.pdf")));
    QCOMPARE(plain.count(QStringLiteral("Plain label second")), 10);
    QVERIFY(!plain.contains(QStringLiteral("first")));

    // Here the variable has a value in the project already, the "2026-12" that
    // sampleRendersToPdf() finds. The definition on the command line replaces it on each of the 20
    // labels.
    r = mBatch.run({ "--define", "batch=2027-01", "-o", "sample.pdf", SAMPLE }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QString sample = PdfTools::text(mWork->filePath(QStringLiteral("sample.pdf")));
    QCOMPARE(sample.count(QStringLiteral("Batch 2027-01")), 20);
    QVERIFY(!sample.contains(QStringLiteral("2026-12")));
}

void TestBatchProject::readsProjectAndMergeFromStandardInput()
{
    QFile project(fixture(QStringLiteral("plain.talv")));
    QVERIFY(project.open(QIODevice::ReadOnly));
    // "-" in the place of the project means standard input, and the second argument of run() is
    // what the program finds there. The three copies keep the count apart from the ten of a full
    // sheet.
    BatchRun r = mBatch.run({ "-o", "stdin.pdf", "-c", "3", "-" }, project.readAll(), mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("Project file = \"/dev/stdin\"")));
    QCOMPARE(
        PdfTools::text(mWork->filePath(QStringLiteral("stdin.pdf"))).count(QStringLiteral("Plain label")), 3);

    // The data given on standard input replaces the project's own merge file: two records are
    // counted, and none of the names from R01 on may show.
    r = mBatch.run({ "-o", "merge.pdf", "--input", "-", fixture("records.talv") }, "sku\nS-alpha\nS-beta\n",
        mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("Merge source = \"/dev/stdin\"")));
    QVERIFY(r.err.contains(QStringLiteral("Printing 2 items on 1 page.")));
    const QString text = PdfTools::text(mWork->filePath(QStringLiteral("merge.pdf")));
    QVERIFY(text.contains(QStringLiteral("Item S-alpha")) && text.contains(QStringLiteral("Item S-beta")));
    QVERIFY(!text.contains(QStringLiteral("Item R0")));
}

// A spooled run leaves a copy of the output and a JSON description beside it. The test ties the
// two together by name, size and path, and the copy to the output byte by byte.
void TestBatchProject::spoolsPayloadAndSidecar()
{
    // Neither folder of this path exists yet, so the run has to create both.
    const QString spool = mWork->filePath(QStringLiteral("print-spool/incoming"));
    const BatchRun r = mBatch.run({ "--file-spool-dir", spool, "-o", "out.pdf", SAMPLE }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    const QStringList files = entries(spool);
    QCOMPARE(files.size(), 2);
    const QString payloadName = files.value(0);
    // The listing is sorted and the shorter name comes first, so entry 0 is the payload and entry
    // 1 its description, which carries the payload's full name plus an ending.
    QCOMPARE(files.value(1), payloadName + QStringLiteral(".job.json"));
    QVERIFY(payloadName.endsWith(QStringLiteral(".pdf")));
    const QString payload = spool + QLatin1Char('/') + payloadName;
    QVERIFY2(r.err.contains(QStringLiteral("Spooled output = \"%1\"").arg(payload)), qPrintable(r.err));

    QFile out(mWork->filePath(QStringLiteral("out.pdf")));
    QFile copy(payload);
    QVERIFY(out.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), out.readAll());

    QFile sidecarFile(payload + QStringLiteral(".job.json"));
    QVERIFY(sidecarFile.open(QIODevice::ReadOnly));
    const QJsonObject job = QJsonDocument::fromJson(sidecarFile.readAll()).object();
    // keys() returns the names sorted, so this fixed list is in alphabetical order. A key added to
    // or dropped from the description fails here and has to be a deliberate change.
    QCOMPARE(job.keys(),
        (QStringList { "backendId", "colorMode", "copies", "dpi", "format", "jobId", "mediaId", "options",
            "outputPath", "payloadFileName", "payloadPath", "payloadReady", "payloadSizeBytes", "printerId",
            "schemaVersion", "sourcePath" }));
    QCOMPARE(job.value("format").toString(), QStringLiteral("TALV_FILE_PRINT_JOB"));
    // The job's id is the payload's name without the four characters of ".pdf".
    QCOMPARE(job.value("jobId").toString(), payloadName.chopped(4));
    // toInteger() reads a 64-bit number, the type of the file size it is compared with.
    QCOMPARE(job.value("payloadSizeBytes").toInteger(), QFileInfo(payload).size());
    QCOMPARE(job.value("payloadPath").toString(), payload);
    QCOMPARE(job.value("sourcePath").toString(), QStringLiteral("out.pdf"));
    QCOMPARE(job.value("printerId").toString(), QStringLiteral("file-spool"));
    QCOMPARE(job.value("copies").toInt(), 1);
    QCOMPARE(job.value("dpi").toInt(), 1200);
    QCOMPARE(job.value("options").toObject(), QJsonObject());
    QCOMPARE(entries(mWork->path()), (QStringList { "out.pdf", "print-spool" }));

    // Only a spool folder: the output keeps its default name.
    const BatchRun defaults = mBatch.run({ "--file-spool-dir", spool, SAMPLE }, {}, mWork->path());
    QVERIFY2(defaults.exitCode == 0, qPrintable(defaults.err));
    QVERIFY(defaults.err.contains(QStringLiteral("Output = \"output.pdf\"")));
    QVERIFY(QFileInfo::exists(mWork->filePath(QStringLiteral("output.pdf"))));
    // The second job adds a payload and a description of its own to the same folder, 2 + 2 files,
    // so it has overwritten nothing.
    QCOMPARE(entries(spool).size(), 4);
}

void TestBatchProject::emptySpoolFolderFailsAfterRendering()
{
    const BatchRun r
        = mBatch.run({ "--file-spool-dir", "", "-o", "out.pdf", fixture("plain.talv") }, {}, mWork->path());
    // The empty folder name is passed on as given and refused only at the hand-over, after the PDF
    // has been written.
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        QStringList {
            QStringLiteral("Error: could not spool rendered output: \"Print backend is not configured.\"") });
    // The rendered file stays; only the hand-over failed.
    QCOMPARE(PdfTools::pages(mWork->filePath(QStringLiteral("out.pdf"))), 1);
}

// Each row must end with exit code 255 and an empty work folder. Relative names are resolved in
// that folder, so "." stands for the work folder itself.
void TestBatchProject::failuresLeaveNoOutput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error"); // a text the first "Error:" line holds

    QTest::newRow("output folder missing")
        << QStringList { "-o", "no/such/folder/out.pdf", fixture("plain.talv") } << "no/such/folder/out.pdf";
    // Also as root: nothing can be created in /proc.
    QTest::newRow("output folder not writable")
        << QStringList { "-o", "/proc/talv-out.pdf", fixture("plain.talv") } << "could not create a temporary file beside output file: \"/proc/talv-out.pdf\"";
    QTest::newRow("output is a folder") << QStringList { "-o", ".", fixture("plain.talv") } << "\".\"";
    QTest::newRow("invalid barcode data") << QStringList { "-o", "out.pdf", fixture("bad-barcode.talv") }
                                          << "Error: Object 1 (barcode #0), page 1, label 1: \"";
    QTest::newRow("merge file missing")
        << QStringList { "-o", "out.pdf", fixture("missing-merge.talv") } << "no-such-records.csv";
    QTest::newRow("merge input missing") << QStringList { "-o", "out.pdf", "-i", "nothing-here.csv",
        fixture("records.talv") } << "nothing-here.csv";
    // The plain sheet holds ten labels, so 11 is the first position outside it, and the message
    // gives the range of this template.
    QTest::newRow("first beyond the sheet") << QStringList { "-o", "out.pdf", "-c", "2", "-f", "11",
        fixture("plain.talv") } << "Error: --first must be a whole number from 1 to 10, not \"11\"";
    // The limit comes from ten labels a sheet: 2147483647 / 10 = 214748364, the largest number of
    // sheets whose labels can still be counted in a 32-bit int.
    QTest::newRow("sheets beyond what can be counted")
        << QStringList { "-o", "out.pdf", "-s", "2147483647", fixture("plain.talv") }
        << "Error: --sheets must be a whole number from 1 to 214748364, not \"2147483647\"";
    QTest::newRow("unknown printer") << QStringList { "-p", "no_such_queue", fixture("plain.talv") }
                                     << "\"no_such_queue\"";
    // A kind that no loaded plug-in and no built-in kind reads is not printed as "no merge data".
    const QString missingPlugin = QStringLiteral("kind \\\"plugin:com.example.datasource.sql\\\"");
    QTest::newRow("plug-in kind not loaded")
        << QStringList { "-o", "out.pdf", "-c", "3", fixture("plugin-merge.talv") } << missingPlugin;
    // A file given with --input does not help when nothing can read the project's kind of merge,
    // so the same error is expected.
    QTest::newRow("plug-in kind not loaded, input given")
        << QStringList { "-o", "out.pdf", "-i", fixture("records.csv"), fixture("plugin-merge.talv") }
        << missingPlugin;
    QTest::newRow("unknown kind") << QStringList { "-o", "out.pdf", fixture("unknown-kind-merge.talv") }
                                  << QStringLiteral("kind \\\"Text/Comma/NoSuchKeys\\\"");
    // The empty text means that the wording is not checked, only the exit code and the empty
    // folder.
    QTest::newRow("unreadable project")
        << QStringList { "-o", "out.pdf", fixture("does-not-exist.talv") } << QString();
}

void TestBatchProject::failuresLeaveNoOutput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const BatchRun r = mBatch.run(args, {}, mWork->path());
    // Checked first, so that a crash is reported as one and not as a wrong exit code.
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, 255);
    QVERIFY(r.out.isEmpty());
    // Looks at the first error line only, since a fault such as bad barcode data can be told once
    // for each label.
    if (!error.isEmpty()) {
        QVERIFY2(!r.errorLines().isEmpty() && r.errorLines().first().contains(error), qPrintable(r.err));
    }
    QVERIFY(!r.err.contains(QStringLiteral("Spooled output")));
    // Neither an output nor a temporary file may remain; no row writes its project here, so the
    // folder must be entirely empty.
    QCOMPARE(entries(mWork->path()), QStringList());
}

// A user data-source plug-in that ends the process in its initialize() touches no run whose
// project does not name its kind. A run that names it and crashes there has it disabled for
// this user at the next run (never with a marker in the plug-in's folder), which then says so
// and fails as for a kind no plug-in reads; --no-user-plugins leaves the folder out altogether.
// The shipped CSV plug-in, named by its project, still reads its records.
void TestBatchProject::userPluginsLoadOnlyWhenTheProjectNamesThem()
{
    // A BatchProcess of its own, with its own home folder and environment: the plug-in, its
    // variables and the list of disabled plug-ins stay away from the runs of the other tests.
    BatchProcess batch;
    const QString userData = batch.home() + QStringLiteral("/data/TALV/talv-quillmark");
    const QString folder = userData + QStringLiteral("/plugins/throwing");
    // The built fixture is copied into the user's plug-in folder below. Without its files the run
    // that must crash would not, and the test would fail there.
    const QString built = QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/pluginhost/libtalv_plugin_fixture_throwing");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &name : QDir(built).entryList(QDir::Files))
        QVERIFY(QFile::copy(built + QLatin1Char('/') + name, folder + QLatin1Char('/') + name));
    // The existence of this log is the sign that the plug-in was loaded, so it must be removed
    // before a new run is judged by it.
    const QString log = batch.home() + QStringLiteral("/fixture.log");
    batch.environment().insert(QStringLiteral("TALV_FIXTURE_THROW"), QStringLiteral("initialize-abort"));
    batch.environment().insert(QStringLiteral("TALV_FIXTURE_LOG"), log);
    // Asks the file system at each call, so the same lambda can be used after each run.
    const auto loaded = [&log] { return QFile::exists(log); };

    // Projects that do not name it.
    BatchRun r = batch.run({ QStringLiteral("-o"), QStringLiteral("out.pdf"), fixture("plain.talv") }, {}, mWork->path());
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(r.err));
    // This project does use a plug-in, but the shipped one, so plug-in support as such is at work
    // while the user's plug-in stays unloaded.
    r = batch.run({ QStringLiteral("-o"), QStringLiteral("csv.pdf"), fixture("plugin-csv-merge.talv") }, {}, mWork->path());
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("Printing 7 items on 1 page.")));
    QVERIFY(!loaded());

    // One that names it: the crash is the plug-in's.
    QFile named(fixture("plugin-merge.talv"));
    QVERIFY(named.open(QIODevice::ReadOnly));
    const QString project = mWork->filePath(QStringLiteral("fixture-merge.talv"));
    QFile written(project);
    QVERIFY(written.open(QIODevice::WriteOnly));
    // Takes a project that names an unknown plug-in kind and puts the fixture's kind in its place;
    // the rest of the project stays as it is.
    written.write(named.readAll().replace("plugin:com.example.datasource.sql", "plugin:com.talv.plugins.data-source.throwing"));
    written.close();
    const QStringList naming { QStringLiteral("-o"), QStringLiteral("fixture.pdf"), project };
    r = batch.run(naming, {}, mWork->path());
    // The crash is wanted here: it is what the next run has to find out about. The log shows that
    // it came after the plug-in was loaded.
    QVERIFY2(r.crashed, qPrintable(r.err));
    QVERIFY(loaded());

    // The next run names and disables it for this user, and fails like any unknown kind.
    QFile::remove(log);
    // The same command again, now expected to end in an orderly way: the plug-in is named in a
    // warning, its kind counts as unknown, and the missing log shows that it was not loaded a
    // second time.
    r = batch.run(naming, {}, mWork->path());
    QVERIFY2(!r.crashed && r.exitCode == 255, qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("Warning: the plugin \"com.talv.plugins.data-source.throwing\" (%1) ended the "
                                           "last run that loaded it and has been disabled").arg(folder)),
        qPrintable(r.err));
    QVERIFY2(r.errorLines().value(0).contains(QStringLiteral("kind \\\"plugin:com.talv.plugins.data-source.throwing\\\"")),
        qPrintable(r.err));
    QVERIFY(!loaded());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.disabled")));
    // The note about the crash lies in the user's data folder and names the plug-in by its folder.
    QFile list(userData + QStringLiteral("/disabled-plugins.json"));
    QVERIFY(list.open(QIODevice::ReadOnly) && list.readAll().contains(QFile::encodeName(folder)));
    list.close();

    // Without user plug-ins it is not even looked at.
    QVERIFY(QFile::remove(list.fileName()));
    // The list of disabled plug-ins has just been removed, so only the option can keep the plug-in
    // from loading and crashing this run as well.
    r = batch.run(QStringList { QStringLiteral("--no-user-plugins") } + naming, {}, mWork->path());
    QVERIFY2(!r.crashed && r.exitCode == 255, qPrintable(r.err));
    QVERIFY(!loaded());
}

void TestBatchProject::failedRenderKeepsOlderOutput()
{
    const QString out = mWork->filePath(QStringLiteral("out.pdf"));
    BatchRun r = mBatch.run({ "-o", "out.pdf", fixture("plain.talv") }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Read at once and kept in memory, to be compared after the second run has had its chance to
    // touch the file.
    const QByteArray good = [&] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Two unreadable or empty files would compare as equal, so the first content must be there.
    QVERIFY(!good.isEmpty());

    const QString spool = mWork->filePath(QStringLiteral("spool"));
    r = mBatch.run(
        { "-o", "out.pdf", "--file-spool-dir", spool, fixture("bad-barcode.talv") }, {}, mWork->path());
    QCOMPARE(r.exitCode, 255);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), good);
    // The spool folder must not exist either: a failed rendering stops before anything is handed
    // over.
    QCOMPARE(entries(mWork->path()), QStringList { QStringLiteral("out.pdf") });
}

// A merge without records has no label to print: yesterday's file stays, no blank page goes to
// a printer, and the run says so instead of reporting success.
void TestBatchProject::emptyRunKeepsOlderOutput()
{
    QFile csv(mWork->filePath(QStringLiteral("empty.csv")));
    // Only the line of column names and no record; write() returns the 4 bytes of "sku" and the
    // line break.
    QVERIFY(csv.open(QIODevice::WriteOnly) && csv.write("sku\n") == 4);
    csv.close();
    QFile older(mWork->filePath(QStringLiteral("out.pdf")));
    // Any content will do, as long as a rendered PDF could not be mistaken for it. The 15 is its
    // length in bytes.
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("yesterday's run") == 15);
    older.close();
    BatchRun r
        = mBatch.run({ "-i", "empty.csv", "-o", "out.pdf", fixture("records.talv") }, {}, mWork->path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        QStringList {
            QStringLiteral("Error: nothing to print, the run has no labels; \"out.pdf\" was not written") });
    // The same QFile is opened again, which works because it was closed after writing.
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("yesterday's run"));
    older.close();
    QCOMPARE(
        entries(mWork->path()), (QStringList { QStringLiteral("empty.csv"), QStringLiteral("out.pdf") }));

    // The file half of the test has already run at this point; only the printer half needs the
    // scheduler.
    if (!mCups)
        QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + mCupsError));
    // Other tests may have printed to this queue already, so the number of jobs is compared before
    // and after rather than with zero.
    const int jobs = mCups->jobIds(QStringLiteral("talv_batch_named")).size();
    r = mBatch.run(
        { "-i", "empty.csv", "--printer", "talv_batch_named", fixture("records.talv") }, {}, mWork->path());
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        QStringList { QStringLiteral("Error: nothing to print, the run has no labels; nothing was sent to "
                                     "printer \"talv_batch_named\"") });
    QCOMPARE(mCups->jobIds(QStringLiteral("talv_batch_named")).size(), jobs);
}

// The content stream strokes every line at its object's width: the 1 pt box drawn first, the
// 3 pt line, the 0.5 pt ellipse and the 0.25 pt label outline.
void TestBatchProject::strokesHaveTheirDesignedWidths()
{
    // "-l" adds the label outline, the 0.25 in the list below; the other three widths belong to
    // the project's objects.
    const BatchRun r = mBatch.run({ "-l", "-o", "out.pdf", fixture("strokes.talv") }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QString error;
    const QList<double> widths = pdfstrokes::strokeWidths(mWork->filePath(QStringLiteral("out.pdf")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The whole list is compared, so an extra stroke or a width changed by scaling fails as well
    // as a missing one.
    QCOMPARE(widths, (QList<double> { 0.25, 0.5, 1, 3 }));
}

// A field image per record: one in the project's folder prints; one missing and one outside the
// folder each stop the run with a line naming page, label and file, and nothing is written.
void TestBatchProject::fieldImagesThatCannotPrintFailTheRun()
{
    // The project lies in a subfolder of a root of its own, which gives the third record a real
    // place outside the project folder and keeps the work folder empty for the last check.
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("project"));
    const QString project = root.filePath(QStringLiteral("project"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(project + QStringLiteral("/red.png")));
    // This file exists and is a sound image, so the only reason left to refuse it is where it
    // lies.
    QVERIFY(red.save(root.filePath(QStringLiteral("private.png"))));
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // The sheet holds a single label, so record, page and label number agree: the second record is
    // page 2, label 2.
    QVERIFY(write(project + QStringLiteral("/images.talv"),
        "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
        "  <Template brand=\"Test\" part=\"I1\" size=\"Other\" width=\"100pt\" height=\"60pt\" "
        "description=\"x\">\n"
        "    <Label-rectangle id=\"0\" width=\"100pt\" height=\"60pt\" round=\"0pt\" x_waste=\"0pt\" "
        "y_waste=\"0pt\">\n"
        "      <Layout nx=\"1\" ny=\"1\" x0=\"0pt\" y0=\"0pt\" dx=\"100pt\" dy=\"60pt\"/>\n"
        "    </Label-rectangle>\n  </Template>\n"
        "  <Objects id=\"0\" rotate=\"false\">\n"
        "    <Object-image x=\"10pt\" y=\"10pt\" w=\"20pt\" h=\"20pt\" src_field=\"logo\"/>\n"
        "  </Objects>\n"
        "  <Merge type=\"Text/Comma/Line1Keys\" src=\"images.csv\"/>\n  <Data/>\n</Quorvel-document>\n"));
    // The first record's image is good and must bring no error line; the second names a file that
    // is not there, the third climbs out of the folder.
    QVERIFY(write(project + QStringLiteral("/images.csv"), "logo\nred.png\nnone.png\n../private.png\n"));

    const BatchRun r
        = mBatch.run({ "-o", "out.pdf", project + QStringLiteral("/images.talv") }, {}, mWork->path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, 255);
    // The messages show the resolved path. Where the temporary folder is reached through a
    // symbolic link, the path from QTemporaryDir would differ from it.
    const QString canonicalRoot = QFileInfo(root.path()).canonicalFilePath();
    // Both faults are told in one run, so the first bad image does not hide the next. arg() fills
    // each place that holds %1, which is why the root is given once for the two paths of the
    // second line.
    QCOMPARE(r.errorLines(),
        (QStringList { QStringLiteral("Error: Record 2, object 1 (image #0), page 2, label 2: \"Image file "
                                      "\\\"%1/project/none.png\\\" of field "
                                      "\\\"logo\\\" does not exist\"")
                           .arg(canonicalRoot),
            QStringLiteral("Error: Record 3, object 1 (image #0), page 3, label 3: \"Image file "
                           "\\\"%1/private.png\\\" of field \\\"logo\\\" "
                           "is outside the project folder \\\"%1/project\\\"\"")
                .arg(canonicalRoot) }));
    QCOMPARE(entries(mWork->path()), QStringList());
}

// Images named by the project itself: a file that is gone and embedded data above the bound
// fail the run by label; embedded data, even above Qt's own limit, prints.
void TestBatchProject::namedImagesThatCannotPrintFailTheRun()
{
    // Holds the projects, while the output goes to the work folder, so that the listing at the end
    // shows the output alone.
    QTemporaryDir project;
    auto write = [&project](const QString &name, const QByteArray &bytes) {
        QFile file(project.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Puts objects and embedded files into a one-label project. The return type is spelled out so
    // that the joined text is turned into a QByteArray before the temporaries it is made from go
    // away.
    auto document = [](const QByteArray &objects, const QByteArray &files) -> QByteArray {
        return "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
               "  <Template brand=\"Test\" part=\"I2\" size=\"Other\" width=\"100pt\" height=\"60pt\" "
               "description=\"x\">\n"
               "    <Label-rectangle id=\"0\" width=\"100pt\" height=\"60pt\" round=\"0pt\" "
               "x_waste=\"0pt\" y_waste=\"0pt\">\n"
               "      <Layout nx=\"1\" ny=\"1\" x0=\"0pt\" y0=\"0pt\" dx=\"100pt\" dy=\"60pt\"/>\n"
               "    </Label-rectangle>\n  </Template>\n  <Objects id=\"0\" rotate=\"false\">\n"
            + objects + "  </Objects>\n  <Data>\n" + files + "  </Data>\n</Quorvel-document>\n";
    };
    auto image = [](const char *name, const char *x) -> QByteArray {
        return QByteArray("    <Object-image x=\"") + x + "pt\" y=\"10pt\" w=\"20pt\" h=\"20pt\" src=\""
            + name + "\"/>\n";
    };
    // Embeds the bytes under a name; an image object whose src is the same name then draws them
    // without a file on disk.
    auto file = [](const char *name, const QByteArray &png) -> QByteArray {
        return QByteArray("    <File name=\"") + name + "\" mimetype=\"image/png\" encoding=\"base64\">"
            + png.toBase64() + "</File>\n";
    };
    const QByteArray small = imagetest::greyPng(8, 8);
    // At four bytes a pixel, 5800 x 5800 takes 134,560,000 bytes, just above the 134,217,728 of
    // 128 MiB.
    const QByteArray large = imagetest::greyPng(5800, 5800); // above Qt's 128 MiB
    // Even at one byte a pixel, 40000 x 40000 is 1,600,000,000 bytes, well past the 1,073,741,824
    // of 1024 MiB.
    const QByteArray huge = imagetest::greyPng(40000, 40000, false); // above the 1024 MiB bound

    QVERIFY(write(QStringLiteral("good.talv"),
        document(image("small.png", "10") + image("large.png", "40"),
            file("small.png", small) + file("large.png", large))));
    BatchRun r
        = mBatch.run({ "-o", "out.pdf", project.filePath(QStringLiteral("good.talv")) }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The exit code alone would not show a picture silently left out, so the images inside the PDF
    // are listed, with their size in pixels.
    const QByteArray images = PdfTools::run(
        QStringLiteral("pdfimages"), { QStringLiteral("-list"), mWork->filePath(QStringLiteral("out.pdf")) });
    static const QRegularExpression smallImage(QStringLiteral("\\bimage +8 +8 "));
    static const QRegularExpression largeImage(QStringLiteral("\\bimage +5800 +5800 "));
    QVERIFY2(
        QString::fromLatin1(images).contains(smallImage) && QString::fromLatin1(images).contains(largeImage),
        images.constData());
    // The bad run below writes to the same name; with the good file gone, an empty folder proves
    // that it wrote nothing.
    QVERIFY(QFile::remove(mWork->filePath(QStringLiteral("out.pdf"))));

    // One good image and two bad ones: "gone.png" is neither embedded nor on disk, and "huge.png"
    // is embedded but too large. Only objects 2 and 3 may be named.
    QVERIFY(write(QStringLiteral("bad.talv"),
        document(image("small.png", "10") + image("gone.png", "40") + image("huge.png", "70"),
            file("small.png", small) + file("huge.png", huge))));
    r = mBatch.run({ "-o", "out.pdf", project.filePath(QStringLiteral("bad.talv")) }, {}, mWork->path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        (QStringList {
            QStringLiteral(
                "Error: Object 2 (image #1), page 1, label 1: \"Image file \\\"%1\\\" does not exist\"")
                .arg(QFileInfo(project.path()).canonicalFilePath() + QStringLiteral("/gone.png")),
            QStringLiteral("Error: Object 3 (image #2), page 1, label 1: \"Embedded image \\\"huge.png\\\" "
                           "is 40000 x 40000 pixels, "
                           "more than the 1024 MiB an image may take\"") }));
    QCOMPARE(entries(mWork->path()), QStringList());
}

// File names are the user's own: a "%1" or "%2" in them is shown as typed, not filled in.
// A font the project asks for that this machine lacks is drawn with another one: the run says
// which, and still prints.
void TestBatchProject::fontsNotInstalledAreNamed()
{
    const BatchRun r
        = mBatch.run({ "-o", "out.pdf", "-D", "note=x", fixture("missing-font.talv") }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The multiline option lets ^ and $ match at each line of standard error, not only at its two
    // ends. The group catches the substitute, whose name depends on the fonts of the machine.
    static const QRegularExpression named(QStringLiteral(
        "^Warning: The font \"Avenir Next\" is not installed: it is drawn with \"([^\"]+)\"\\.$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = named.match(r.err);
    QVERIFY2(match.hasMatch(), qPrintable(r.err));
    // The substitute must be a real name and another one than the missing font.
    QVERIFY(!match.captured(1).isEmpty() && match.captured(1) != QLatin1String("Avenir Next"));
    // An installed font is not named, and each missing one only once.
    QVERIFY2(!r.err.contains(QStringLiteral("\"DejaVu Sans\" is not installed")), qPrintable(r.err));
    // The font is missing on each label of the sheet, yet the warning comes once for the run.
    QCOMPARE(r.err.count(QStringLiteral("is not installed")), 1);
    QVERIFY(PdfTools::text(mWork->filePath(QStringLiteral("out.pdf"))).contains(QStringLiteral("Plain label x")));
}

void TestBatchProject::errorLinesKeepNamesHoldingMarkers()
{
    QTemporaryDir project;
    auto write = [&project](const QString &name, const QByteArray &bytes) {
        QFile file(project.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QByteArray huge = imagetest::greyPng(40000, 40000, false);
    // The first image lies beside the project as a file, the second is embedded in it, so both
    // forms of the message are tried with marker characters in the name.
    QVERIFY(write(QStringLiteral("50%1 off.png"), huge));
    const QByteArray document
        = "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
          "  <Template brand=\"Test\" part=\"I2\" size=\"Other\" width=\"100pt\" "
          "height=\"60pt\" description=\"x\">\n"
          "    <Label-rectangle id=\"0\" width=\"100pt\" height=\"60pt\" round=\"0pt\" "
          "x_waste=\"0pt\" y_waste=\"0pt\">\n"
          "      <Layout nx=\"1\" ny=\"1\" x0=\"0pt\" y0=\"0pt\" dx=\"100pt\" dy=\"60pt\"/>\n"
          "    </Label-rectangle>\n  </Template>\n  <Objects id=\"0\" rotate=\"false\">\n"
          "    <Object-image x=\"10pt\" y=\"10pt\" w=\"20pt\" h=\"20pt\" src=\"50%1 off.png\"/>\n"
          "    <Object-image x=\"40pt\" y=\"10pt\" w=\"20pt\" h=\"20pt\" src=\"%2%1.png\"/>\n"
          "  </Objects>\n  <Data>\n"
          "    <File name=\"%2%1.png\" mimetype=\"image/png\" encoding=\"base64\">"
        + huge.toBase64() + "</File>\n  </Data>\n</Quorvel-document>\n";
    // The project's own name holds a marker too, so its path passes through the program with one.
    QVERIFY(write(QStringLiteral("%1 sale.talv"), document));

    const BatchRun r = mBatch.run(
        { "-o", "out.pdf", project.filePath(QStringLiteral("%1 sale.talv")) }, {}, mWork->path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, 255);
    const QString tail
        = QStringLiteral("\\\" is 40000 x 40000 pixels, more than the 1024 MiB an image may take\"");
    // The expected lines are joined with + and not with arg(), which would fill the markers in the
    // names and spoil the very text under test.
    QCOMPARE(r.errorLines(),
        (QStringList { QStringLiteral("Error: Object 1 (image #0), page 1, label 1: \"Image file \\\"")
                + QFileInfo(project.path()).canonicalFilePath() + QStringLiteral("/50%1 off.png") + tail,
            QStringLiteral("Error: Object 2 (image #1), page 1, label 1: \"Embedded image \\\"%2%1.png")
                + tail }));
    QCOMPARE(entries(mWork->path()), QStringList());
}

void TestBatchProject::cutCompressedProjectIsRefused_data()
{
    // The number of bytes taken off the end. A gzip file closes with a four-byte checksum and a
    // four-byte length, so 4 removes the length and 8 both, while the compressed data itself stays
    // whole. 0 is the control.
    QTest::addColumn<int>("cut");
    QTest::newRow("whole") << 0;
    QTest::newRow("length cut") << 4;
    QTest::newRow("trailer cut") << 8;
}

// A gzipped project whose end was lost in a copy prints nothing and fails; intact, it prints.
void TestBatchProject::cutCompressedProjectIsRefused()
{
    QFETCH(int, cut);
    QProcess gzip;
    // "-c" writes to standard output and leaves the fixture alone; "-n" keeps its name and time
    // out of the header.
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n"), fixture("plain.talv") });
    QVERIFY(gzip.waitForFinished());
    QByteArray packed = gzip.readAllStandardOutput();
    // The two bytes that open a gzip file, to be sure that there is compressed data to cut.
    QVERIFY(packed.startsWith("\x1f\x8b"));
    packed.chop(cut);
    QTemporaryDir projects;
    const QString project = projects.filePath(QStringLiteral("plain.talv"));
    {
        // The inner block closes the file, and so writes it out, before the program opens it. The
        // name still ends in ".talv", with nothing in it to tell that the content is compressed.
        QFile file(project);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(packed), packed.size());
    }

    const BatchRun r = mBatch.run({ "-o", "out.pdf", project }, {}, mWork->path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    // The intact file must print, or a refusal of the cut ones would prove nothing about the cut.
    if (cut == 0) {
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(entries(mWork->path()), QStringList { QStringLiteral("out.pdf") });
        return;
    }
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        QStringList { QStringLiteral("Error: Compressed file \"%1\" is damaged or incomplete; it is not read")
                          .arg(project) });
    // errorLines() covers the error lines only; this counts in all of standard error, so the
    // damage is not told a second time in another form.
    QCOMPARE(r.err.count(QLatin1String("damaged")), 1);
    QCOMPARE(entries(mWork->path()), QStringList());
}

void TestBatchProject::printsToNamedAndDefaultPrinter()
{
    if (!mCups) {
        QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + mCupsError));
    }
    // "--printer" wins over "--output": the job goes to the queue and no file is written.
    BatchRun r
        = mBatch.run({ "--printer", "talv_batch_named", "-o", "ignored.pdf", SAMPLE }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("Printer = \"talv_batch_named\"")));
    // No "ignored.pdf" and no leftover of the rendering: the printer alone received the document.
    QCOMPARE(entries(mWork->path()), QStringList());
    QByteArray job = mCups->waitForOutput(QStringLiteral("talv_batch_named"));
    QVERIFY2(job.startsWith("%PDF-"), job.left(16).constData());
    // The job's bytes are saved as a file because the PDF tools read from a path.
    QString saved = mWork->filePath(QStringLiteral("named.pdf"));
    QFile named(saved);
    QVERIFY(named.open(QIODevice::WriteOnly));
    named.write(job);
    named.close();
    QCOMPARE(PdfTools::pages(saved), 2);
    QVERIFY(PdfTools::text(saved).contains(QStringLiteral("Ada Brennan")));

    // Labels that cannot come out as designed never reach the printer.
    const int jobs = mCups->jobIds(QStringLiteral("talv_batch_named")).size();
    r = mBatch.run({ "--printer", "talv_batch_named", fixture("bad-barcode.talv") }, {}, mWork->path());
    QCOMPARE(r.exitCode, 255);
    // One line for each of the ten labels on the sheet, and the number of jobs in the queue stays
    // as it was.
    QCOMPARE(r.errorLines().size(), 10);
    QCOMPARE(mCups->jobIds(QStringLiteral("talv_batch_named")).size(), jobs);

    // Neither a printer nor an output is given, so the run falls back to the default printer of
    // the scheduler, which is the first queue from initTestCase().
    r = mBatch.run({ fixture("plain.talv") }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(
        r.err.contains(QStringLiteral("Batch mode.  printer = \"talv_batch_default\"")), qPrintable(r.err));
    job = mCups->waitForOutput(QStringLiteral("talv_batch_default"));
    QVERIFY(job.startsWith("%PDF-"));
    // This file was written by the test itself; without it the folder shows only what the program
    // left.
    QVERIFY(QFile::remove(saved));
    QCOMPARE(entries(mWork->path()), QStringList());
}

void TestBatchProject::noDefaultPrinterIsAnError()
{
    // Its own process object points at a socket that does not exist, so neither the private
    // scheduler nor a printer of the machine can answer. The test therefore runs without the
    // sandbox too.
    BatchProcess noCups;
    noCups.environment().insert(
        QStringLiteral("CUPS_SERVER"), mWork->filePath(QStringLiteral("no-cups.sock")));
    const BatchRun r = noCups.run({ fixture("plain.talv") }, {}, mWork->path());
    QCOMPARE(r.exitCode, 255);
    QVERIFY2(!r.errorLines().isEmpty(), qPrintable(r.err));
    QCOMPARE(entries(mWork->path()), QStringList());
}

// 0.33 mm are 0.33 / 25.4 * 203 = 2.64 dots, which become 3, and 3.90 dots at 300 dpi, which
// become 4. The last two rows have no known resolution and expect the exact width instead.
void TestBatchProject::barcodesOnThePrintersDots_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("queue"); // empty: the job is the PDF file "out.pdf"
    QTest::addColumn<QString>("resolution"); // set for the queue with lpadmin
    QTest::addColumn<bool>("makeDefault");
    QTest::addColumn<int>("dpi"); // the raster the driver makes
    QTest::addColumn<int>("dotsPerModule"); // 0: not whole dots

    QTest::newRow("named printer at 203") << QStringList { "--printer", "talv_batch_thermal" }
                                          << "talv_batch_thermal" << "203dpi" << false << 203 << 3;
    QTest::newRow("named printer set to 300") << QStringList { "--printer", "talv_batch_thermal" }
                                              << "talv_batch_thermal" << "300dpi" << false << 300 << 4;
    QTest::newRow("default printer at 203")
        << QStringList() << "talv_batch_thermal" << "203dpi" << true << 203 << 3;
    QTest::newRow("printer of unknown resolution") << QStringList { "--printer", "talv_batch_named" }
                                                   << "talv_batch_named" << QString() << false << 203 << 0;
    QTest::newRow("PDF file") << QStringList { "-o", "out.pdf" } << QString() << QString() << false << 203 << 0;
}

// A Code 128 of 0.33 mm modules (2.64 dots at 203 dpi, 3.90 at 300) prints every module on
// whole dots of a printer whose resolution is known, 3 and 4 of them; elsewhere it keeps its
// exact width.
void TestBatchProject::barcodesOnThePrintersDots()
{
    if (!mCups) {
        QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + mCupsError));
    }
    QFETCH(QStringList, args);
    QFETCH(QString, queue);
    QFETCH(QString, resolution);
    QFETCH(bool, makeDefault);
    QFETCH(int, dpi);
    QFETCH(int, dotsPerModule);

    // The widths of the bars and spaces in turn, counted in modules; their sum is the width of the
    // symbol without its quiet zones.
    const QList<int> modules = code128Modules("TALV2041");
    QVERIFY(!modules.isEmpty());
    int width = 0;
    for (int run : modules) {
        width += run;
    }
    // Off the dots, so that nothing lands on them by chance; quiet zones of 10 modules a side.
    QTemporaryDir projects;
    const QString project = projects.filePath(QStringLiteral("dots.talv"));
    {
        QFile file(project);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The object is (width + 20) modules of 0.33 mm wide, which gives the symbol its ten free
        // modules on either side. Its left edge at 5.3 mm falls on dot 42.36 at 203 dpi, between
        // two dots.
        file.write(QStringLiteral(
            "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
            "  <Template brand=\"Test\" part=\"D1\" size=\"Other\" width=\"70mm\" height=\"30mm\" "
            "description=\"x\">\n"
            "    <Label-rectangle id=\"0\" width=\"70mm\" height=\"30mm\" round=\"0pt\" x_waste=\"0pt\" "
            "y_waste=\"0pt\">\n"
            "      <Layout nx=\"1\" ny=\"1\" x0=\"0pt\" y0=\"0pt\" dx=\"70mm\" dy=\"30mm\"/>\n"
            "    </Label-rectangle>\n  </Template>\n"
            "  <Objects id=\"0\" rotate=\"false\">\n"
            "    <Object-barcode x=\"5.3mm\" y=\"4.1mm\" w=\"%1mm\" h=\"15mm\" backend=\"zint\" "
            "style=\"code128\" text=\"false\" checksum=\"false\" data=\"TALV2041\"/>\n"
            "  </Objects>\n  <Data/>\n</Quorvel-document>\n")
                       .arg((width + 20) * 0.33)
                       .toUtf8());
    }

    // The setting stays with the queue after the row has ended, so each row for this queue sets
    // the resolution it needs.
    if (!resolution.isEmpty()) {
        QCOMPARE(mCups->runClient(QStringLiteral("lpadmin"),
                     { QStringLiteral("-p"), queue, QStringLiteral("-o"), "Resolution-default=" + resolution }),
            0);
    }
    // Gives the scheduler its usual default printer back when the row ends. A destructor does it
    // because a failed check returns from the function at once, and
    // printsToNamedAndDefaultPrinter() counts on that default.
    struct DefaultPrinter
    {
        CupsSandbox *cups;
        bool changed;
        ~DefaultPrinter()
        {
            if (changed) {
                cups->runClient(QStringLiteral("lpadmin"), { QStringLiteral("-d"), "talv_batch_default" });
            }
        }
    } defaultPrinter { mCups.get(), makeDefault };
    // Comes after the guard above, so the old default returns even when this very step fails.
    if (makeDefault) {
        QCOMPARE(mCups->runClient(QStringLiteral("lpadmin"), { QStringLiteral("-d"), queue }), 0);
    }

    QString pdf = mWork->filePath(QStringLiteral("out.pdf"));
    if (!queue.isEmpty()) {
        // The queue keeps its output in a file; removing the old one makes sure that the job read
        // below is from this run.
        QFile::remove(mCups->outputPath(queue));
    }
    const BatchRun r = mBatch.run(args + QStringList { project }, {}, mWork->path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // For a printer the PDF to measure is the job that reached the queue, not a file the program
    // wrote, so pdf is pointed at a saved copy.
    if (!queue.isEmpty()) {
        const QByteArray job = mCups->waitForOutput(queue);
        QVERIFY2(job.startsWith("%PDF-"), job.left(16).constData());
        pdf = mWork->filePath(QStringLiteral("job.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(job) == job.size());
    }

    int status = -1;
    // Draws the page at the printer's resolution with smoothing switched off, so that one pixel
    // stands for one dot and bar edges are not blurred into grey.
    PdfTools::run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
            QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-gray"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, mWork->filePath(QStringLiteral("page")) },
        &status);
    QCOMPARE(status, 0);
    const QImage page(mWork->filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());

    // Samples the row halfway up the bars: the code starts at 4.1 mm and is 15 mm high. At 203 dpi
    // that is pixel row 93.
    const QList<int> runs = barRuns(page, qRound((4.1 + 7.5) / 25.4 * dpi));
    // Rows without a known resolution give 0; they are compared with the 3 dots a module would get
    // at 203 dpi, to show that no such rounding took place.
    const QList<int> whole = barruns::scaledRuns(modules, std::max(dotsPerModule, 3));
    if (dotsPerModule > 0) {
        QCOMPARE(runs, whole);
    } else {
        QVERIFY(runs != whole);
        // The symbol as a whole must still be as wide as designed, within two dots. For 100
        // modules that is about 264 dots, while whole dots would have made it 300.
        const int span = barruns::runSpan(runs);
        QVERIFY2(qAbs(span - width * 0.33 / 25.4 * dpi) <= 2, qPrintable(QString::number(span)));
    }
}

void TestBatchProject::templateLengthsPastAnyPaper_data()
{
    // Spelled without its first "e" because template is a C++ keyword.
    QTest::addColumn<QString>("tmplate"); // the Template element
    QTest::addColumn<QString>("objectX"); // where the text lies
    QTest::addColumn<QString>("error"); // empty: the project prints
    // Builds the Template element from the attributes of its page, label and layout. arg() with
    // three texts fills them in one pass, so nothing in an inserted text is taken for a marker.
    const auto sheet = [](const QString &page, const QString &label, const QString &layout) {
        return QStringLiteral(
            "<Template brand=\"Test\" part=\"Far\" %1>\n"
            "    <Label-rectangle id=\"0\" %2 round=\"0mm\" x_waste=\"0pt\" y_waste=\"0pt\">\n"
            "      <Layout %3/>\n    </Label-rectangle>\n  </Template>")
            .arg(page, label, layout);
    };
    const QString a4 = QStringLiteral("size=\"A4\"");
    const QString label = QStringLiteral("width=\"50mm\" height=\"30mm\"");
    const QString refused = QStringLiteral("Error: template \"Test Far\": ");
    // What real sheets and rolls hold prints.
    QTest::newRow("a label in the far corner of A3") << sheet(QStringLiteral("size=\"A3\""), label,
        QStringLiteral("nx=\"1\" ny=\"1\" x0=\"240mm\" y0=\"385mm\" dx=\"50mm\" dy=\"30mm\""))
                                                     << QStringLiteral("2mm") << QString();
    // The label ends at 5 + 9990 = 9995 mm, inside the page of 10000 mm and far below the bound of
    // 100000 mm named in the error.
    QTest::newRow("a label 10 m long")
        << sheet(QStringLiteral("size=\"Other\" width=\"100mm\" height=\"10000mm\""),
               QStringLiteral("width=\"90mm\" height=\"9990mm\""),
               QStringLiteral("nx=\"1\" ny=\"1\" x0=\"5mm\" y0=\"5mm\" dx=\"90mm\" dy=\"9990mm\""))
        << QStringLiteral("2mm") << QString();
    // 1e20 inches are 2.54e+21 mm; the message gives the length in millimetres whatever unit the
    // project uses.
    QTest::newRow("layout origin 1e20 in")
        << sheet(a4, label,
               QStringLiteral("nx=\"1\" ny=\"1\" x0=\"1e20in\" y0=\"0mm\" dx=\"50mm\" dy=\"30mm\""))
        << QStringLiteral("2mm") << refused + QStringLiteral("its layout of 1 x 1 labels at x0 2.54e+21 mm");
    QTest::newRow("layout pitch 1e300 mm") << sheet(
        a4, label, QStringLiteral("nx=\"2\" ny=\"1\" x0=\"0mm\" y0=\"0mm\" dx=\"1e300mm\" dy=\"30mm\""))
                                           << QStringLiteral("2mm")
                                           << refused + QStringLiteral("its layout of 2 x 1 labels");
    // No single length is out of range here: the last of the 10000 labels starts at 9999 * 50 =
    // 499950 mm. The reach of the whole layout has to be checked, not only its parts.
    QTest::newRow("many labels of a sane pitch reaching far")
        << sheet(a4, label,
               QStringLiteral("nx=\"10000\" ny=\"1\" x0=\"0mm\" y0=\"0mm\" dx=\"50mm\" dy=\"30mm\""))
        << QStringLiteral("2mm") << refused + QStringLiteral("its layout of 10000 x 1 labels");
    QTest::newRow("label 1e20 in wide")
        << sheet(a4, QStringLiteral("width=\"1e20in\" height=\"30mm\""),
               QStringLiteral("nx=\"1\" ny=\"1\" x0=\"0mm\" y0=\"0mm\" dx=\"50mm\" dy=\"30mm\""))
        << QStringLiteral("2mm") << refused + QStringLiteral("its label of 2.54e+21 mm x 30 mm");
    QTest::newRow("page 1e20 in wide")
        << sheet(QStringLiteral("size=\"Other\" width=\"1e20in\" height=\"40mm\""), label,
               QStringLiteral("nx=\"1\" ny=\"1\" x0=\"0mm\" y0=\"0mm\" dx=\"50mm\" dy=\"30mm\""))
        << QStringLiteral("2mm") << refused + QStringLiteral("its page width of 2.54e+21 mm");
    // The same bound for what is drawn on the label.
    QTest::newRow("object 1e20 in away")
        << sheet(a4, label, QStringLiteral("nx=\"1\" ny=\"1\" x0=\"0mm\" y0=\"0mm\" dx=\"50mm\" dy=\"30mm\""))
        << QStringLiteral("1e20in")
        << QStringLiteral("Error: Object 1 (text #0), page 1, label 1: \"Position or size past any paper "
                          "(2.54e+21 mm from the label's corner)\"");
}

// A template length past any paper made a PDF whose content stream no reader can parse, with
// exit 0. Such a template is refused by name, an object so placed by its label; what real sheets
// and rolls hold still prints.
void TestBatchProject::templateLengthsPastAnyPaper()
{
    QFETCH(QString, tmplate);
    QFETCH(QString, objectX);
    QFETCH(QString, error);
    // Written into the work folder itself, so the listing at the end holds this file and nothing
    // else.
    QFile project(mWork->filePath(QStringLiteral("far.talv")));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write(QStringLiteral(
        "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n  %1\n"
        "  <Objects id=\"0\" rotate=\"false\">\n"
        "    <Object-text x=\"%2\" y=\"2mm\" w=\"40mm\" h=\"20mm\" font_family=\"DejaVu Sans\" "
        "font_size=\"12\"><p>Far away</p></Object-text>\n"
        "  </Objects>\n  <Data/>\n</Quorvel-document>\n")
                      .arg(tmplate, objectX)
                      .toUtf8());
    project.close();
    const BatchRun r = mBatch.run({ "-o", "far.pdf", "far.talv" }, {}, mWork->path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    if (error.isEmpty()) {
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        int status = -1;
        // Exit code 0 alone is not enough for the rows that print: qpdf must also accept the
        // file's structure, and the text must come back out of it.
        const QByteArray check = PdfTools::run(QStringLiteral("qpdf"),
            { QStringLiteral("--check"), mWork->filePath(QStringLiteral("far.pdf")) }, &status);
        QVERIFY2(status == 0, check.constData());
        // simplified() removes the line breaks and the form feed that the text tool adds.
        QCOMPARE(PdfTools::text(mWork->filePath(QStringLiteral("far.pdf"))).simplified(),
            QStringLiteral("Far away"));
        return;
    }
    QCOMPARE(r.exitCode, 255);
    // value(0) gives an empty text when there is no error line, so the check fails with the output
    // shown instead of reading past the list.
    QVERIFY2(r.errorLines().value(0).startsWith(error), qPrintable(r.err));
    // Reads as "if the template is refused, the line ends like this". The row with the distant
    // object has a template in order and an error with another ending.
    QVERIFY2(!error.startsWith(QStringLiteral("Error: template"))
            || r.errorLines().value(0).endsWith(
                QStringLiteral("lies past any paper (at most 100000 mm); the template is refused.")),
        qPrintable(r.err));
    QCOMPARE(entries(mWork->path()), QStringList { QStringLiteral("far.talv") });
}

// With copies and a first position, the label's place in the run names neither the record to
// mend nor the object: the line names both, the object by its place in the object list, kind
// and number as the designer's object list shows them.
void TestBatchProject::labelProblemsNameRecordAndObject()
{
    QFile csv(mWork->filePath(QStringLiteral("parcels.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // The third record has a SKU but no tracking number, so only the second barcode of its labels
    // cannot be drawn.
    csv.write("sku,tracking\nA1,T111\nA2,T222\nA3,\nA4,T444\n");
    csv.close();
    QFile project(mWork->filePath(QStringLiteral("parcels.talv")));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write(
        "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
        "  <Template brand=\"Test\" part=\"P1\" size=\"A4\" description=\"x\">\n"
        "    <Label-rectangle id=\"0\" width=\"80mm\" height=\"40mm\" round=\"0mm\">\n"
        "      <Layout nx=\"2\" ny=\"5\" x0=\"10mm\" y0=\"10mm\" dx=\"90mm\" dy=\"50mm\"/>\n"
        "    </Label-rectangle>\n  </Template>\n  <Objects id=\"0\" rotate=\"false\">\n"
        "    <Object-text x=\"5mm\" y=\"2mm\" w=\"70mm\" h=\"8mm\" font_family=\"DejaVu Sans\" "
        "font_size=\"10\"><p>${sku}</p></Object-text>\n"
        "    <Object-barcode x=\"5mm\" y=\"10mm\" w=\"70mm\" h=\"12mm\" backend=\"zint\" style=\"code128\" "
        "data=\"${sku}\"/>\n"
        "    <Object-barcode x=\"5mm\" y=\"25mm\" w=\"70mm\" h=\"12mm\" backend=\"zint\" style=\"code128\" "
        "data=\"${tracking}\"/>\n"
        "  </Objects>\n  <Merge type=\"Text/Comma/Line1Keys\" src=\"parcels.csv\"/>\n  <Data/>\n"
        "</Quorvel-document>\n");
    project.close();
    // Two copies from position 3 put record 3 on positions 7 and 8 of the sheet, yet the lines say
    // labels 5 and 6: labels are counted within the run, and the skipped positions are left out.
    const BatchRun r
        = mBatch.run({ "-c", "2", "-f", "3", "-o", "out.pdf", "parcels.talv" }, {}, mWork->path());
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, 255);
    // The object has two numbers: 3 is its place in the list counted from one, and #2 the same
    // place counted from zero. Both copies are told, each with its own label.
    QCOMPARE(r.errorLines(),
        (QStringList {
            QStringLiteral("Error: Record 3, object 3 (barcode #2), page 1, label 5: \"No barcode data\""),
            QStringLiteral(
                "Error: Record 3, object 3 (barcode #2), page 1, label 6: \"No barcode data\"") }));
    QCOMPARE(entries(mWork->path()),
        (QStringList { QStringLiteral("parcels.csv"), QStringLiteral("parcels.talv") }));
}

// A QCoreApplication is enough, since QImage loads and compares pictures without a display.
QTEST_GUILESS_MAIN(TestBatchProject)

#include "tst_batchproject.moc"
