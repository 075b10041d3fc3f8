// The SVG export: one drawing per page of the run, the drawing's set-up (title, description, view
// box, size and resolution), the options, the failures, and the files drawn again by rsvg-convert.
#include "ExportTestSupport.h"

#include "model/Model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using exporttest::HostedExporter;

namespace {

const QString svgId = QStringLiteral("com.talv.plugins.export.svg");

// Two labels of 72 x 72 pt side by side, each with its left half red.
std::unique_ptr<quorvel::model::Model> pairSheet()
{
    // The sheet is two labels wide and one high, 144 x 72 pt in all. The second label begins at 72
    // pt, and its red half ends at 108.
    auto model = exporttest::sheet(2, 1, 72, 72, 144, 72);
    exporttest::addBox(model.get(), 0, 0, 36, 72, QColor(255, 0, 0));
    return model;
}

// Texts as they stand in the file, units included. They stay empty when the file cannot be opened
// or lacks the element, so a comparison with them fails.
struct Drawing
{
    QString title, description, viewBox, width, height;
};

// Walks the root and its direct children: it enters the svg element, reads a title or description
// to its end, and skips the other children with everything in them. A title nested in a group is
// therefore not picked up.
Drawing readDrawing(const QString &path)
{
    Drawing drawing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return drawing;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("svg")) {
            drawing.viewBox = xml.attributes().value("viewBox").toString();
            drawing.width = xml.attributes().value("width").toString();
            drawing.height = xml.attributes().value("height").toString();
            // Going on without reading to the end of svg makes the next call step to its first
            // child; skipping here would lose the title and description.
            continue;
        }
        if (xml.name() == QLatin1String("title"))
            drawing.title = xml.readElementText();
        else if (xml.name() == QLatin1String("desc"))
            drawing.description = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return drawing;
}

// The file drawn by librsvg at one pixel per point.
QImage drawn(const QString &svg, int width, int height)
{
    // A missing tool gives a null image, by which the caller knows to skip its pixel checks.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        return QImage();
    const QByteArray png = exporttest::run(rsvg,
        { QStringLiteral("-w"), QString::number(width), QStringLiteral("-h"), QString::number(height), svg });
    // Converted so that the transparency of a pixel can be read whatever format the PNG had.
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// The margins allow for small differences in drawing. Opacity is checked as well, so a faint red
// edge does not count.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 50 && qBlue(pixel) < 50 && qAlpha(pixel) > 200;
}

} // namespace

// Exports through the plug-in host and reads the files back. The folder is shared by several
// tests, each writing to a subfolder or file name of its own; the tests of failures use a folder
// of their own, because they compare its complete contents.
class SvgExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    void everyPageHasItsDrawing_data();
    void everyPageHasItsDrawing();
    void copiesBelowTwoAreOne();
    void drawingSetUp_data();
    void drawingSetUp();
    void failures();
    void labelThatCannotBeOutputWritesNothing();
    void worksWithoutLogger();

private:
    QTemporaryDir m_dir;
};

void SvgExportTest::everyPageHasItsDrawing_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("leftRed"); // of the last page
    QTest::addColumn<bool>("rightRed");
    QTest::addColumn<bool>("outline");

    // A single copy fills the first place, so the right half of the sheet stays empty.
    QTest::newRow("one copy") << QVariantMap() << 1 << true << false << false;
    // Places are counted from 0: starting at 1 leaves the first place empty and puts the label in
    // the second.
    QTest::newRow("start at the second") << QVariantMap { { "startItem", 1 } } << 1 << false << true << false;
    // Five copies need three pages: three drawings, the last holding the fifth label alone.
    QTest::newRow("five copies") << QVariantMap { { "nCopies", 5 } } << 3 << true << false << false;
    // Two labels fill one sheet, so there is still one file.
    QTest::newRow("copies as digits") << QVariantMap { { "nCopies", "2" } } << 1 << true << true << false;
    QTest::newRow("outlines") << QVariantMap { { "printOutlines", true } } << 1 << true << false << true;
}

void SvgExportTest::everyPageHasItsDrawing()
{
    QFETCH(QVariantMap, options);
    QFETCH(int, pages);
    QFETCH(bool, leftRed);
    QFETCH(bool, rightRed);
    QFETCH(bool, outline);

    auto model = pairSheet();
    // Each row gets a folder of its own, since the list of files in it is compared in full.
    const QString folder = m_dir.filePath(QStringLiteral("pages/%1").arg(QTest::currentDataTag()));
    const QString path = folder + QStringLiteral("/run.svg");
    HostedExporter hosted(svgId);
    QVERIFY(hosted.exporter);
    // Neither the word "PDF" nor a dpi of 0 keeps the plug-in from writing SVG. The folder does
    // not exist yet, so the export has to make it.
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("PDF", 0, options), path));
    QStringList files;
    QStringList lines;
    for (int page = 1; page <= pages; ++page) {
        // A run of one page keeps the given name. With three pages "run.svg" itself is not
        // written, and the names run from "run_0001.svg" to "run_0003.svg".
        files.append(pages == 1 ? QStringLiteral("run.svg") : QStringLiteral("run_%1.svg").arg(page, 4, 10, QLatin1Char('0')));
        lines.append("INFO  SVG export written: " + folder + QLatin1Char('/') + files.last());
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), files);
    // One line per file, in page order, and nothing else.
    QCOMPARE(hosted.exportLines(), lines);

    const QImage image = drawn(folder + QLatin1Char('/') + files.last(), 144, 72);
    // File names and log lines have been checked by now, so a machine without the tool loses the
    // pixel checks alone.
    if (image.isNull())
        QSKIP("rsvg-convert (Debian package librsvg2-bin) is not available.");
    // Pixel 10 lies in the red half of the first label and pixel 82 ten points into the second,
    // both at half height.
    QCOMPARE(isRed(image.pixel(10, 36)), leftRed);
    QCOMPARE(isRed(image.pixel(82, 36)), rightRed);
    // Full transparency here means that the drawing has no white background behind the labels.
    QCOMPARE(qAlpha(image.pixel(54, 36)), 0); // inside the first label, right of its box
    // The top edge of the first label, right of its box.
    QCOMPARE(qAlpha(image.pixel(54, 0)) > 0, outline);
}

void SvgExportTest::copiesBelowTwoAreOne()
{
    auto model = pairSheet();
    HostedExporter hosted(svgId);
    QVERIFY(hosted.exporter);
    QByteArray reference;
    // No option, one, none and a negative number of copies must all give the same run of one
    // label.
    const QList<QVariantMap> runs { {}, { { "nCopies", 1 } }, { { "nCopies", 0 } }, { { "nCopies", -3 } } };
    for (int i = 0; i < runs.size(); ++i) {
        const QString path = m_dir.filePath(QStringLiteral("copies/%1.svg").arg(i));
        QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("SVG", 72, runs[i]), path));
        const QByteArray file = exporttest::readAll(path);
        // The run without options sets the reference, and the others must match it byte for byte.
        if (i == 0)
            reference = file;
        QCOMPARE(file, reference);
    }
    // Guards the comparisons above, which would also hold if all the files were empty.
    QVERIFY(!reference.isEmpty());
}

void SvgExportTest::drawingSetUp_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("resolution");

    // A document without a file name takes the program's name as its title, and a dpi below 1
    // means 72.
    QTest::newRow("never saved, dpi 0") << QString() << 0 << "TALV Quillmark" << 72.0;
    QTest::newRow("saved, dpi -1") << "/shop/jobs/label.talv" << -1 << "label" << 72.0;
    // The last suffix alone is removed, so the point inside "run.b" stays.
    QTest::newRow("two points, dpi 300") << "/shop/jobs/run.b.talv" << 300 << "run.b" << 300.0;
}

void SvgExportTest::drawingSetUp()
{
    QFETCH(QString, fileName);
    QFETCH(int, dpi);
    QFETCH(QString, title);
    QFETCH(double, resolution);

    // A size with fractions shows the difference between the view box, which keeps 283.46 x 425.2,
    // and the physical size, which comes from 283 x 425.
    auto model = exporttest::singleLabel(283.46, 425.2);
    model->setFileName(fileName);
    const QString path = m_dir.filePath(QStringLiteral("setup/%1.svg").arg(QTest::currentDataTag()));
    HostedExporter hosted(svgId);
    QVERIFY(hosted.exporter);
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("SVG", dpi), path));

    const Drawing drawing = readDrawing(path);
    QCOMPARE(drawing.title, title);
    QCOMPARE(drawing.description, QStringLiteral("Generated by TALV Quillmark"));
    QCOMPARE(drawing.viewBox, QStringLiteral("0 0 283.46 425.2"));
    // The physical size is the whole-point size at the resolution.
    QVERIFY(drawing.width.endsWith("mm") && drawing.height.endsWith("mm"));
    // Turns millimetres back into dots. The same 283 are 99.84 mm wide at 72 dpi and 23.96 mm at
    // 300, so the resolution changes the physical size but not the view box.
    QCOMPARE(qRound(drawing.width.chopped(2).toDouble() * resolution / 25.4), 283);
    QCOMPARE(qRound(drawing.height.chopped(2).toDouble() * resolution / 25.4), 425);
    QVERIFY(qAbs(drawing.width.chopped(2).toDouble() - 283 * 25.4 / resolution) < 0.001);
}

void SvgExportTest::failures()
{
    // A separate folder, because its whole contents are compared after the three failures.
    QTemporaryDir dir;
    HostedExporter hosted(svgId);
    QVERIFY(hosted.exporter);

    // A page without width is refused before a file is made.
    auto flat = exporttest::singleLabel(0, 72);
    QVERIFY(
        !hosted.exporter->exportDocument(*flat, exporttest::settings("SVG", 72), dir.filePath("flat.svg")));
    QVERIFY(!QFileInfo::exists(dir.filePath("flat.svg")));

    // An ordinary file stands where the next export needs a folder, so the folder cannot be made.
    QFile occupied(dir.filePath("occupied"));
    QVERIFY(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    auto model = pairSheet();
    QVERIFY(!hosted.exporter->exportDocument(
        *model, exporttest::settings("SVG", 72), dir.filePath("occupied/a.svg")));

    // Here the output path itself is taken by a folder, so the drawing can be made but not put in
    // place.
    QVERIFY(QDir(dir.path()).mkdir("taken.svg"));
    QVERIFY(
        !hosted.exporter->exportDocument(*model, exporttest::settings("SVG", 72), dir.filePath("taken.svg")));

    // The three exports ran through one host, so their errors stand in the order of the calls.
    const QStringList lines = hosted.exportLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.mid(0, 2),
        (QStringList { "ERROR SVG export has no valid page size.", "ERROR Could not create SVG export directory." }));
    // The beginning alone is compared, which leaves the wording of the cause open.
    QVERIFY2(lines[2].startsWith("ERROR SVG export produced no output: " + dir.filePath("taken.svg")),
        qPrintable(lines[2]));
    // What the test itself put there is all that remains; none of the failed exports adds an
    // entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        (QStringList { "occupied", "taken.svg" }));

    // A folder that is missing is made.
    const QString nested = dir.filePath("new/folder/a.svg");
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("SVG", 72), nested));
    QVERIFY(QFileInfo(nested).size() > 0);
}

void SvgExportTest::labelThatCannotBeOutputWritesNothing()
{
    QTemporaryDir dir;
    auto model = exporttest::singleLabel(144, 72);
    // EAN-13 encodes digits, so this text makes the label impossible to output.
    exporttest::addBarcode(
        model.get(), QStringLiteral("ean-13"), QStringLiteral("NOT-A-NUMBER"), 10, 10, 100, 40);
    const QString path = dir.filePath("bad.svg");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Recognisable contents show later that the earlier file was neither replaced nor emptied.
    old.write("previous run");
    old.close();

    HostedExporter hosted(svgId);
    QVERIFY(hosted.exporter);
    QVERIFY(!hosted.exporter->exportDocument(*model, exporttest::settings("SVG", 72), path));
    const QStringList lines = hosted.exportLines();
    // Two lines belong together: the first names the object, page and label at fault, the second
    // says that the run as a whole wrote nothing.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("ERROR SVG export: Object 1 (barcode #0), page 1, label 1: "),
        qPrintable(lines[0]));
    QCOMPARE(lines[1], "ERROR SVG export: nothing was written to " + path + ".");
    QCOMPARE(exporttest::readAll(path), QByteArray("previous run"));
    // The old file is the only one in the folder, so no partial drawing was left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "bad.svg" });
}

void SvgExportTest::worksWithoutLogger()
{
    auto model = pairSheet();
    // The second argument leaves the plug-in without a logger; the export must work all the same
    // and its messages go nowhere.
    HostedExporter silent(svgId, false);
    QVERIFY(silent.exporter);
    const QString path = m_dir.filePath("silent.svg");
    QVERIFY(silent.exporter->exportDocument(*model, exporttest::settings("SVG", 72), path));
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(silent.lines().isEmpty());
}

QTEST_MAIN(SvgExportTest)
#include "tst_svg_export.moc"
