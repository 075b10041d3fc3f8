// The PDF export plug-in through the designer's plug-in host: real PDFs read back with poppler
// and qpdf, copies, outlines, the OutputIntent with a real CMYK profile, the log lines, and
// failures that leave an older file as it was.
#include "HostedExporter.h"
#include "PrepressTestDocuments.h"
#include "print/tests/PdfStrokes.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/LabelRun.h"
#include "model/ModelLineObject.h"
#include "templates/Db.h"

#include <QProcess>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace prepresstest;
using quorvel::model::Model;
using talv::plugins::ExportSettings;

namespace {

// The id by which HostedExporter picks the plug-in under test.
const QString pluginId = QStringLiteral("com.talv.plugins.export.pdf");
// Needs the Ghostscript colour profiles installed at this path; tests that embed a profile export
// with it and compare against its bytes.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// A sheet of 2 x 2 labels of 60 x 30 mm, each saying "LBL".
std::unique_ptr<Model> labelSheet()
{
    // The text is added once to the label design, so each printed label contributes exactly one
    // "LBL" for labelCount() to find.
    auto model = document(rectSheet(60, 30, 2, 2, 5, 10));
    addText(*model, 10, 10, QStringLiteral("LBL"));
    return model;
}

ExportSettings settingsWith(const QVariantMap &options)
{
    ExportSettings settings;
    settings.format = QStringLiteral("PDF");
    settings.options = options;
    return settings;
}

// Runs pdfinfo and returns the text after "key:" on its own line, trimmed, or an empty string when
// no line has that key. The colon is part of the pattern, so a key does not match a longer one
// that starts the same way.
QString pdfinfoValue(const QString &path, const QString &key)
{
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), { path }));
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// Counts labels by the text pdftotext extracts from all pages, so it only works for documents
// whose labels carry "LBL" once.
int labelCount(const QString &path)
{
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }))
        .count(QStringLiteral("LBL"));
}

bool qpdfChecks(const QString &path, QByteArray *report = nullptr)
{
    // Starts at -1, so the check does not pass by default; qpdf returns 0 only when it has neither
    // errors nor warnings to report.
    int exitCode = -1;
    QByteArray errors;
    const QByteArray out
        = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), path }, &exitCode, &errors);
    if (report)
        *report = out + errors;
    return exitCode == 0;
}

// The object is a number, or "trailer" for the trailer dictionary. With rawStream the result is
// the stream's bytes as stored, without any filter undone; otherwise it is the object, for a
// stream its dictionary.
QByteArray qpdfObject(const QString &path, const QString &object, bool rawStream = false)
{
    QStringList arguments { QStringLiteral("--show-object=") + object };
    if (rawStream)
        arguments << QStringLiteral("--raw-stream-data");
    arguments << path;
    return runTool(QStringLiteral("qpdf"), arguments);
}

// "/Key 12 0 R" in a dictionary printed by qpdf: the object number.
QString reference(const QByteArray &dictionary, const QString &key)
{
    // The optional bracket lets the same pattern read the first element of an array:
    // "/OutputIntents [ 13 0 R ]" gives "13". Only generation 0 matches, and a missing key gives
    // an empty string.
    const QRegularExpression pattern(QStringLiteral("/%1 \\[?\\s*(\\d+) 0 R").arg(key));
    return pattern.match(QString::fromLatin1(dictionary)).captured(1);
}

// Pixels darker than mid grey on page 1 at 36 dpi.
int darkPixels(const QString &pdf, const QString &prefix)
{
    // With -singlefile pdftoppm writes exactly prefix.png, without a page number in the name,
    // which is the name loaded next.
    runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-singlefile"),
            QStringLiteral("-png"), pdf, prefix });
    const QImage image(prefix + QStringLiteral(".png"));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}

// A box whose output always has a problem, as bad barcode data would.
class BrokenBox : public quorvel::model::ModelBoxObject
{
public:
    QString outputProblem(const quorvel::merge::Record &, const quorvel::model::Variables &) const override
    {
        return QStringLiteral("Invalid barcode data");
    }
};

} // namespace

// Each test makes its own HostedExporter and its own QTemporaryDir, so tests share neither log
// lines nor output files. A slot ending in _data fills the table from which the slot of the same
// name fetches its columns, once per row.
class PdfExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copies_data();
    void copies();
    void runsEqualTheBatchRenderers_data();
    void runsEqualTheBatchRenderers();
    void outputIntentWithARealProfile();
    void iccLogLines_data();
    void iccLogLines();
    void unusableOutputIntentFailsTheExport_data();
    void unusableOutputIntentFailsTheExport();
    void outlinesAndIgnoredSettings();
    void strokesAsDesignedAndAsTheTiffExport();
    void foldersAndFailures();
    void withoutLogger();
};

// Qt Test runs this once before the first test, so the registries are filled before any project is
// read or any merge is created.
void PdfExportTest::initTestCase()
{
    // The projects below name a paper size, a merge source and barcodes.
    quorvel::model::Db::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();
}

void PdfExportTest::copies_data()
{
    QTest::addColumn<int>("nCopies");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("pages");
    // Zero and negative copies must still print one label, the same as asking for one.
    QTest::newRow("zero") << 0 << 1 << 1;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("negative") << -4 << 1 << 1;
    // A sheet holds 2 x 2 = 4 labels, so the fifth one opens a second page.
    QTest::newRow("five over two sheets") << 5 << 5 << 2;
}

// Counts labels and pages for each row, then repeats the export with a start position. The sheet
// is 145 x 85 mm, which is 411.02 x 240.94 pt and rounds to the expected 411 x 241.
void PdfExportTest::copies()
{
    QFETCH(int, nCopies);
    QFETCH(int, labels);
    QFETCH(int, pages);
    QTemporaryDir dir;
    HostedExporter host(pluginId);
    QVERIFY2(host.exporter, qPrintable(host.entry.error));
    auto model = labelSheet();
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(host.exporter->exportDocument(*model, settingsWith({ { "nCopies", nCopies } }), path));
    QCOMPARE(labelCount(path), labels);
    QCOMPARE(pdfinfoValue(path, QStringLiteral("Pages")), QString::number(pages));
    // 2 x 60 + 5 + 2 x 10 mm by 2 x 30 + 5 + 2 x 10 mm, in whole points as Qt's PDF engine
    // writes page boxes.
    QCOMPARE(pdfinfoValue(path, QStringLiteral("Page size")), QStringLiteral("411 x 241 pts"));
    QVERIFY(qpdfChecks(path));

    // The start position moves the first label along the sheet, and "3" reads as a number.
    const QString moved = dir.filePath(QStringLiteral("moved.pdf"));
    // startItem counts from 0: 3 is the last of the four positions, so the first label takes it
    // and the second goes to a new page. The copies are passed as text here to cover that
    // conversion too.
    QVERIFY(host.exporter->exportDocument(
        *model, settingsWith({ { "nCopies", "2" }, { "startItem", 3 } }), moved));
    QCOMPARE(labelCount(moved), 2);
    QCOMPARE(pdfinfoValue(moved, QStringLiteral("Pages")), QStringLiteral("2"));
}

// The same run asked of the plug-in (through LabelRun, as the designer's commands ask) and of
// the batch renderer (its options): the same pages, each with the same labels in the same order.
void PdfExportTest::runsEqualTheBatchRenderers_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("options"); // of talv-label-batch
    // A fixed page count is part of each row, so the test also fails when plug-in and batch
    // renderer agree on a wrong number.
    QTest::addColumn<int>("pages");

    const QString sample = QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv");
    const QString plain = QStringLiteral(TALV_SOURCE_DIR "/apps/batch/tests/data/plain.talv");
    QTest::newRow("sample, no options") << sample << QStringList() << 2;
    QTest::newRow("sample, copies") << sample << QStringList { "--copies", "2" } << 4;
    QTest::newRow("sample, collated") << sample << QStringList { "--copies", "2", "--collate" } << 4;
    QTest::newRow("sample, first position") << sample << QStringList { "--first", "6" } << 3;
    QTest::newRow("sample, groups on new pages")
        << sample << QStringList { "--copies", "3", "--group", "--first", "9" } << 40;
    QTest::newRow("sample, collated groups")
        << sample << QStringList { "--copies", "2", "--collate", "--group", "--first", "4" } << 6;
    QTest::newRow("no merge data, no options") << plain << QStringList() << 1;
    QTest::newRow("no merge data, sheets") << plain << QStringList { "--sheets", "2" } << 2;
    // Uses the short option names, which the loop in the test has to understand as well as the
    // batch program does.
    QTest::newRow("no merge data, copies from a position")
        << plain << QStringList { "-c", "5", "-f", "8" } << 2;
}

// Takes one option list down two paths. For the plug-in it is turned into a LabelRunRequest, and
// LabelRun converts that into export options; the batch program receives the same list unchanged
// on its command line. Both PDFs are then compared through their extracted text.
void PdfExportTest::runsEqualTheBatchRenderers()
{
    QFETCH(QString, project);
    QFETCH(QStringList, options);
    QFETCH(int, pages);

    quorvel::model::LabelRunRequest request;
    for (int i = 0; i < options.size(); ++i) {
        const QString &option = options.at(i);
        // Options with a value advance i once more to consume it, so a row must put a value after
        // each of them. The Given flags record that the option was present at all, apart from its
        // number.
        if (option == QLatin1String("--copies") || option == QLatin1String("-c")) {
            request.copiesGiven = true;
            request.copies = options.at(++i).toInt();
        } else if (option == QLatin1String("--sheets")) {
            request.sheetsGiven = true;
            request.sheets = options.at(++i).toInt();
        } else if (option == QLatin1String("--first") || option == QLatin1String("-f")) {
            request.first = options.at(++i).toInt();
        } else {
            // The "or" keeps a flag found earlier: in "--collate --group" the second word must not
            // clear what the first one set.
            request.collate = request.collate || option == QLatin1String("--collate");
            request.group = request.group || option == QLatin1String("--group");
        }
    }
    std::unique_ptr<Model> model(quorvel::model::XmlLabelParser::readFile(project));
    QVERIFY(model);
    QTemporaryDir dir;
    HostedExporter host(pluginId);
    QVERIFY2(host.exporter, qPrintable(host.entry.error));
    const QString exported = dir.filePath(QStringLiteral("plugin.pdf"));
    // Goes through LabelRun instead of writing the option map by hand, so the conversion from
    // request to options is tested along with the export.
    QVERIFY(host.exporter->exportDocument(
        *model, settingsWith(quorvel::model::LabelRun::forDocument(*model, request).toOptions()), exported));

    const QString printed = dir.filePath(QStringLiteral("batch.pdf"));
    // The batch program gets empty configuration and data folders, so settings and templates of
    // the user running the test cannot change its output.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess batch;
    batch.setProcessEnvironment(environment);
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
        options + QStringList { QStringLiteral("--output"), printed, project });
    // Waits up to 120000 ms, that is two minutes, before the row fails; the exit code is
    // meaningful only once the process has ended.
    QVERIFY(batch.waitForFinished(120000));
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());

    QCOMPARE(pdfinfoValue(exported, QStringLiteral("Pages")), QString::number(pages));
    QCOMPARE(pdfinfoValue(printed, QStringLiteral("Pages")), QString::number(pages));
    // Page by page, because equal text for the whole document would not show that the page breaks
    // fall between the same labels. With -f and -l set to the same number pdftotext returns that
    // page alone.
    for (int page = 1; page <= pages; ++page) {
        const QStringList range { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page) };
        QCOMPARE(runTool(QStringLiteral("pdftotext"), range + QStringList { exported, QStringLiteral("-") }),
            runTool(QStringLiteral("pdftotext"), range + QStringList { printed, QStringLiteral("-") }));
    }
}

// Follows the references as a PDF reader would: trailer to catalog, catalog to OutputIntent,
// OutputIntent to profile stream. A wrong offset or object number in the update breaks this chain
// or the qpdf check before it.
void PdfExportTest::outputIntentWithARealProfile()
{
    QTemporaryDir dir;
    HostedExporter host(pluginId);
    QVERIFY(host.exporter);
    // Empties the log, so the comparison after the export sees that export's lines alone.
    host.takeLines();
    auto model = labelSheet();
    const QString path = dir.filePath(QStringLiteral("press.pdf"));
    QVERIFY(host.exporter->exportDocument(
        *model, settingsWith({ { "nCopies", 4 }, { "destinationIccPath", cmykProfile } }), path));
    // The exact list also fixes the order: the profile is reported as embedded before the file is
    // reported as written.
    QCOMPARE(host.takeLines(),
        QStringList(
            { QStringLiteral("INFO  PDF export embedded destination ICC OutputIntent: ") + cmykProfile,
                QStringLiteral("INFO  PDF export written: ") + path }));

    QByteArray report;
    QVERIFY2(qpdfChecks(path, &report), report.constData());
    QCOMPARE(labelCount(path), 4);

    const QByteArray trailer = qpdfObject(path, QStringLiteral("trailer"));
    // /Prev shows that qpdf took the trailer of the appended update, which points back to the
    // section Qt wrote.
    QVERIFY2(trailer.contains("/Prev"), trailer.constData());
    const QByteArray catalog = qpdfObject(path, reference(trailer, QStringLiteral("Root")));
    // The new catalog replaces the old one completely, so it must still carry the page tree next
    // to the added entry.
    QVERIFY2(catalog.contains("/Pages"), catalog.constData());
    const QString intentNumber = reference(catalog, QStringLiteral("OutputIntents"));
    QVERIFY2(!intentNumber.isEmpty(), catalog.constData());
    const QByteArray intent = qpdfObject(path, intentNumber);
    QVERIFY(intent.contains("/S /GTS_PDFX"));
    // The identifier is the profile's file name without ".icc".
    QVERIFY(intent.contains("/OutputConditionIdentifier (default_cmyk)"));
    const QString profileNumber = reference(intent, QStringLiteral("DestOutputProfile"));
    const QByteArray stream = qpdfObject(path, profileNumber, true);
    // The profile is stored without a filter, so the raw stream must equal the file byte for byte;
    // a wrong /Length would show here.
    QCOMPARE(stream, readBytes(cmykProfile));
    const QByteArray streamDictionary = qpdfObject(path, profileNumber);
    // 4 is the channel count of the CMYK profile.
    QVERIFY(streamDictionary.contains("/N 4"));
    QVERIFY(streamDictionary.contains("/Alternate /DeviceCMYK"));
}

// In both rows the export must succeed without an OutputIntent; they differ in whether a source
// profile given alone is mentioned in the log.
void PdfExportTest::iccLogLines_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("line"); // empty: no ICC line
    QTest::newRow("neither") << QString() << QString() << QString();
    QTest::newRow("only a source")
        << "/profiles/rgb.icc" << QString()
        << "INFO  PDF export ICC metadata contract: source=/profiles/rgb.icc "
           "destination=not set. OutputIntent was not embedded: no destination ICC "
           "profile selected";
}

// Each reason is the middle part of the single expected log line. The rows go from a file that
// cannot be read, through one that is no profile, to valid profiles of the wrong kind.
void PdfExportTest::unusableOutputIntentFailsTheExport_data()
{
    QTest::addColumn<QString>("profile"); // a path, or "text" for a small text file
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "/nowhere/cmyk.icc"
                             << "could not read destination ICC profile";
    QTest::newRow("text file") << "text"
                               << "destination ICC profile is not valid: The file is not an ICC profile.";
    // A well-formed profile, so it passes the validity check and is refused for its kind: "mntr"
    // is the ICC class for displays, while an output profile is needed.
    QTest::newRow("RGB profile") << "/usr/share/color/icc/ghostscript/default_rgb.icc"
                                 << "destination ICC profile is not a CMYK output profile (its class is "
                                    "\"mntr\", its colour space \"RGB\")";
    // Neither the class nor the colour space fits here: "spac" marks a colour space conversion
    // profile.
    QTest::newRow("Lab profile") << "/usr/share/color/icc/ghostscript/lab.icc"
                                 << "destination ICC profile is not a CMYK output profile (its class is "
                                    "\"spac\", its colour space \"Lab\")";
}

// Exports once without a profile to have an older file, then again over it with the unusable one.
// The second export must fail with one log line and leave the first result byte for byte.
void PdfExportTest::unusableOutputIntentFailsTheExport()
{
    QFETCH(QString, profile);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    if (profile == QLatin1String("text")) {
        // Replaces the marker word by the path of a real file; the fetched value is a local copy,
        // so the table row stays as it is.
        profile = dir.filePath(QStringLiteral("notes.icc"));
        QFile text(profile);
        QVERIFY(text.open(QIODevice::WriteOnly));
        QCOMPARE(text.write("not an ICC profile"), 18);
    }
    HostedExporter host(pluginId);
    QVERIFY(host.exporter);
    auto model = labelSheet();
    const QString path = dir.filePath(QStringLiteral("press.pdf"));
    // Four copies here and two in the failing export, so the two results would differ if the
    // second one reached the path.
    QVERIFY(host.exporter->exportDocument(*model, settingsWith({ { "nCopies", 4 } }), path));
    const QByteArray before = readBytes(path);
    host.takeLines();

    QVERIFY(!host.exporter->exportDocument(
        *model, settingsWith({ { "nCopies", 2 }, { "destinationIccPath", profile } }), path));
    QCOMPARE(host.takeLines(),
        QStringList { "ERROR PDF export: the destination ICC profile " + profile
            + " cannot be embedded as OutputIntent: " + reason + ". Nothing was written to " + path + "." });
    // The earlier PDF is as it was, and no partial file is left beside it.
    QCOMPARE(readBytes(path), before);
    QVERIFY(qpdfChecks(path));
    // Hidden files are listed too, because a temporary sibling may be hidden. The filter leaves
    // out notes.icc, which the test itself may have put there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("press")),
        QStringList { QStringLiteral("press.pdf") });
}

// Passes a profile option only when the row has a path, so an empty column means the key is absent
// from the settings, not present with an empty value.
void PdfExportTest::iccLogLines()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, line);
    QTemporaryDir dir;
    HostedExporter host(pluginId);
    QVERIFY(host.exporter);
    host.takeLines();
    auto model = labelSheet();
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    QVariantMap options;
    if (!source.isEmpty())
        options.insert(QStringLiteral("sourceIccPath"), source);
    if (!destination.isEmpty())
        options.insert(QStringLiteral("destinationIccPath"), destination);
    QVERIFY(host.exporter->exportDocument(*model, settingsWith(options), path));
    QStringList expected;
    if (!line.isEmpty())
        expected << line;
    expected << QStringLiteral("INFO  PDF export written: ") + path;
    QCOMPARE(host.takeLines(), expected);
    QVERIFY(qpdfChecks(path));
    // A byte search is enough, since the update writes its catalog as plain text.
    QVERIFY(!readBytes(path).contains("/OutputIntents"));
}

// The label has no content here, so whatever is dark on the page comes from the outlines and crop
// marks.
void PdfExportTest::outlinesAndIgnoredSettings()
{
    QTemporaryDir dir;
    HostedExporter host(pluginId);
    QVERIFY(host.exporter);
    auto model = document(rectSheet(60, 30, 2, 2, 5, 10));
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    const QString outlined = dir.filePath(QStringLiteral("outlined.pdf"));
    QVERIFY(host.exporter->exportDocument(*model, settingsWith({ { "nCopies", 4 } }), plain));
    // One switch is given as a bool and the other as the text "true"; the export has to accept
    // both forms.
    QVERIFY(host.exporter->exportDocument(*model,
        settingsWith({ { "nCopies", 4 }, { "printOutlines", true }, { "printCropMarks", "true" } }),
        outlined));
    QCOMPARE(darkPixels(plain, dir.filePath(QStringLiteral("plain"))), 0);
    // At 36 dpi a 60 x 30 mm label is about 85 x 43 pixels, so four outlines run to roughly 1000
    // pixels. The limit of 100 leaves room for thin lines that smoothing makes lighter than mid
    // grey.
    QVERIFY(darkPixels(outlined, dir.filePath(QStringLiteral("outlined"))) > 100);

    // Format word, resolution and page size of the record do not reach the PDF.
    ExportSettings odd = settingsWith({ { "nCopies", 4 } });
    // Each of these values would be visible if it were used: another file type, a resolution of 1
    // dpi and a 10 x 10 mm page. The page must equal the one exported without them.
    odd.format = QStringLiteral("TIFF");
    odd.dpi = 1;
    odd.pageSizeMm = QSizeF(10, 10);
    const QString other = dir.filePath(QStringLiteral("other.pdf"));
    QVERIFY(host.exporter->exportDocument(*model, odd, other));
    QCOMPARE(
        pdfinfoValue(other, QStringLiteral("Page size")), pdfinfoValue(plain, QStringLiteral("Page size")));
    QCOMPARE(pdfinfoValue(other, QStringLiteral("Pages")), QStringLiteral("1"));
}

// Dark pixels of a Grayscale8 or RGB image along a row (from x0 to x1) or a column.
int inkAcross(const QImage &image, int x0, int x1, int y)
{
    int ink = 0;
    // Both ends are included, and each dark pixel adds 1. The row and both ends must lie inside
    // the image.
    for (int x = x0; x <= x1; ++x)
        ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// The same count down a column, for strokes that run horizontally.
int inkDown(const QImage &image, int x, int y0, int y1)
{
    int ink = 0;
    for (int y = y0; y <= y1; ++y)
        ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// The 1 pt box drawn first on the page (the stroke Qt's PDF engine once drew a tenth of a
// device pixel wide) and a 3 pt line: the content stream's widths, and the page rasterised by
// poppler against the TIFF export of the same document at 300 dpi, stroke by stroke.
void PdfExportTest::strokesAsDesignedAndAsTheTiffExport()
{
    QTemporaryDir dir;
    HostedExporter pdfHost(pluginId);
    QVERIFY2(pdfHost.exporter, qPrintable(pdfHost.entry.error));
    HostedExporter tiffHost(QStringLiteral("com.talv.plugins.export.tiff"));
    QVERIFY2(tiffHost.exporter, qPrintable(tiffHost.entry.error));

    // The label is 40 x 25 mm, about 113 x 71 pt, so both objects below lie well inside it.
    auto model = document(rectSheet(40, 25));
    const quorvel::model::ColorNode black { QColor(Qt::black) };
    // The box spans x 10 to 60 and y 10 to 40 pt. Its fill has alpha 0, so only the 1 pt stroke
    // leaves ink.
    model->addObject(new quorvel::model::ModelBoxObject(
        pt(10), pt(10), pt(50), pt(30), false, pt(1), black, quorvel::model::ColorNode(QColor(0, 0, 0, 0))));
    // With a height of 0 the line is horizontal, at y = 50 pt from x = 10 to 90.
    model->addObject(new quorvel::model::ModelLineObject(pt(10), pt(50), pt(80), pt(0), pt(3), black));

    const QString pdf = dir.filePath(QStringLiteral("strokes.pdf"));
    QVERIFY(pdfHost.exporter->exportDocument(*model, settingsWith({}), pdf));
    QString error;
    // One width per stroke in drawing order, in points: the box comes first because it was added
    // first.
    QCOMPARE(pdfstrokes::strokeWidths(pdf, &error), (QList<double> { 1, 3 }));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    ExportSettings tiff;
    tiff.format = QStringLiteral("TIFF");
    // The same 300 dpi as the pdftoppm call below, so one pixel means the same length in both
    // images and their counts can be compared directly.
    tiff.dpi = 300;
    const QString tiffPath = dir.filePath(QStringLiteral("strokes.tiff"));
    QVERIFY(tiffHost.exporter->exportDocument(*model, tiff, tiffPath));
    runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-singlefile"),
            QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page")) });
    const QImage fromPdf(dir.filePath(QStringLiteral("page.png")));
    const QImage fromTiff(tiffPath);
    // The PDF page is the label in whole points (Qt's page boxes), the TIFF the label itself:
    // they may differ by a pixel at the right and bottom edges, where nothing is drawn.
    QVERIFY(!fromPdf.isNull() && !fromTiff.isNull());
    QVERIFY(qAbs(fromPdf.width() - fromTiff.width()) <= 2 && qAbs(fromPdf.height() - fromTiff.height()) <= 2);

    // Pixels per point: 300 / 72 is about 4.17.
    const double s = 300.0 / 72;
    // Each probe is a 10 pt run centred on one stroke and at right angles to it. The left side
    // lies at x = 10, so the row at y = 25 is read from x = 5 to 15; the line lies at y = 50, so
    // the column at x = 50 is read from y = 45 to 55. No other stroke crosses a probe, so the ink
    // found is the width of that one stroke.
    const struct
    {
        const char *what;
        bool across; // along a row, else down a column
        double at, from, to; // points
        double width; // points
    } strokes[] = {
        { "box, left side", true, 25, 5, 15, 1 },
        { "box, top side", false, 35, 5, 15, 1 },
        { "box, right side", true, 25, 55, 65, 1 },
        { "line", false, 50, 45, 55, 3 },
    };
    for (const auto &stroke : strokes) {
        // For the left side of the box, row 25 pt becomes pixel row 104, and the run starts at
        // pixel 21.
        const int at = qRound(stroke.at * s), from = qRound(stroke.from * s), to = qRound(stroke.to * s);
        const int pdfInk = stroke.across ? inkAcross(fromPdf, from, to, at) : inkDown(fromPdf, at, from, to);
        const int tiffInk
            = stroke.across ? inkAcross(fromTiff, from, to, at) : inkDown(fromTiff, at, from, to);
        const QString seen = QStringLiteral("%1: %2 px in the PDF, %3 px in the TIFF, %4 px designed")
                                 .arg(QLatin1String(stroke.what))
                                 .arg(pdfInk)
                                 .arg(tiffInk)
                                 .arg(stroke.width * s);
        // Compared with each other first, then with the design. A 1 pt stroke is 4.17 px, so 4 or
        // 5 dark pixels pass; a 3 pt stroke is 12.5 px, so 12 or 13 pass.
        QVERIFY2(qAbs(pdfInk - tiffInk) <= 1, qPrintable(seen));
        QVERIFY2(qAbs(pdfInk - stroke.width * s) <= 1, qPrintable(seen));
    }
}

// The cases run in sequence in one folder and build on each other: existing.pdf is the older file
// for two failures, and the folder listings expect exactly the files that earlier cases left. A
// new case that leaves a file behind changes those lists.
void PdfExportTest::foldersAndFailures()
{
    QTemporaryDir dir;
    HostedExporter host(pluginId);
    QVERIFY(host.exporter);
    host.takeLines();
    auto model = labelSheet();

    // A folder chain that does not exist yet is made.
    const QString deep = dir.filePath(QStringLiteral("a/b/c/label.pdf"));
    QVERIFY(host.exporter->exportDocument(*model, settingsWith({}), deep));
    QCOMPARE(labelCount(deep), 1);
    host.takeLines();

    // A folder that cannot be made.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    // An ordinary file takes the name that the export needs for a folder, so creating the folder
    // must fail.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!host.exporter->exportDocument(
        *model, settingsWith({}), dir.filePath(QStringLiteral("file/label.pdf"))));
    QCOMPARE(
        host.takeLines(), QStringList { QStringLiteral("ERROR Could not create PDF export directory.") });

    // A label that cannot come out as designed fails the export, and the older file stays.
    const QString existing = dir.filePath(QStringLiteral("existing.pdf"));
    QVERIFY(host.exporter->exportDocument(*model, settingsWith({}), existing));
    // Taken before the failing exports; both later comparisons use these bytes as the reference.
    const QByteArray before = readBytes(existing);
    host.takeLines();
    // Stays in the model until deleteObject() near the end, so every export of this model in
    // between fails because of it.
    auto *broken = new BrokenBox;
    broken->setSize(pt(10), pt(10));
    model->addObject(broken);
    QVERIFY(!host.exporter->exportDocument(*model, settingsWith({ { "nCopies", 2 } }), existing));
    // The text is object 1, so the box is object 2. Two copies give one line for each affected
    // label, which shows that checking goes on after the first problem.
    QCOMPARE(host.takeLines(),
        QStringList(
            { QStringLiteral("ERROR PDF export: Object 2 (box #%1), page 1, label 1: Invalid barcode data")
                    .arg(broken->id()),
                QStringLiteral("ERROR PDF export: Object 2 (box #%1), page 1, label 2: Invalid barcode data")
                    .arg(broken->id()) }));
    QCOMPARE(readBytes(existing), before);
    // Lists files only, hidden ones included, so the folder "a" from the first case does not
    // appear but a leftover temporary file would.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ QStringLiteral("existing.pdf"), QStringLiteral("file") }));

    // A merge without records has no label to print: the older file stays, and the export says so.
    const QString csv = dir.filePath(QStringLiteral("empty.csv"));
    QFile records(csv);
    // The 4 bytes are the header line alone, so the merge source is readable but has no records.
    QVERIFY(records.open(QIODevice::WriteOnly) && records.write("sku\n") == 4);
    records.close();
    auto unmerged = labelSheet();
    quorvel::merge::Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csv);
    unmerged->setMerge(source);
    QVERIFY(!host.exporter->exportDocument(*unmerged, settingsWith({}), existing));
    QCOMPARE(host.takeLines(),
        QStringList {
            "ERROR PDF export: nothing to print, the run has no labels; " + existing + " was not written." });
    QCOMPARE(readBytes(existing), before);
    // Removed so that the last listing does not have to include it.
    QVERIFY(QFile::remove(csv));

    // A document without a page prints nothing.
    Model bare;
    QVERIFY(!host.exporter->exportDocument(bare, settingsWith({}), dir.filePath(QStringLiteral("bare.pdf"))));
    const QStringList bareLines = host.takeLines();
    // Only the number of lines and their level are fixed here, not the wording.
    QCOMPARE(bareLines.size(), 1);
    QVERIFY2(bareLines[0].startsWith(QStringLiteral("ERROR ")), qPrintable(bareLines[0]));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("bare.pdf"))));

    // A target that is a folder cannot be replaced; nothing is left beside it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    // Without the broken box the document itself can be exported, so the folder at the target path
    // is the only cause of failure left.
    model->deleteObject(broken);
    QVERIFY(
        !host.exporter->exportDocument(*model, settingsWith({}), dir.filePath(QStringLiteral("taken.pdf"))));
    const QStringList lines = host.takeLines();
    QCOMPARE(lines.size(), 1);
    // Only the start is compared; the rest of the message is left open.
    QVERIFY2(lines[0].startsWith(QStringLiteral("ERROR Could not write PDF export: ")), qPrintable(lines[0]));
    // The folder taken.pdf is not in the list because only files are asked for.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ QStringLiteral("existing.pdf"), QStringLiteral("file") }));
}

// Repeats a success that would log and a failure, on a host created with false as its second
// argument; both have to work without a log to write to.
void PdfExportTest::withoutLogger()
{
    QTemporaryDir dir;
    HostedExporter host(pluginId, false);
    QVERIFY(host.exporter);
    auto model = labelSheet();
    const QString path = dir.filePath(QStringLiteral("quiet.pdf"));
    QVERIFY(
        host.exporter->exportDocument(*model, settingsWith({ { "destinationIccPath", cmykProfile } }), path));
    QVERIFY(qpdfChecks(path));
    QVERIFY(readBytes(path).contains("/OutputIntents"));
    // A null output path must make the export return false, even with no place to report why.
    QVERIFY(!host.exporter->exportDocument(*model, settingsWith({}), QString()));
}

QTEST_MAIN(PdfExportTest)
#include "tst_pdfexport.moc"
