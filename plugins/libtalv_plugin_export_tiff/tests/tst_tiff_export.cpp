// TIFF and PNG pages: format words and resolutions, colour and alpha kept, one file per page
// and its name, soft proofing, the PNG fallback and failures of single pages, read back with
// Qt's image readers and tiffinfo.
#include "../TiffExportPlugin.h"
#include "ExportTestSupport.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/LabelRun.h"
#include "model/Model.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using exporttest::HostedExporter;

namespace {

const QString tiffId = QStringLiteral("com.talv.plugins.export.tiff");
// Used by softProof() alone, which skips its CMYK half where the profile is not installed; the
// half without a profile has been checked by then.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// 2 x 1 inches, the left half of the label red.
std::unique_ptr<quorvel::model::Model> halfRed()
{
    // Lengths are in points, 72 to the inch, so an export at 72 dpi has one pixel per point: 144 x
    // 72 pixels, red for x below 72 and background from there on. The pixel checks below rely on
    // this.
    auto model = exporttest::singleLabel(144, 72);
    exporttest::addBox(model.get(), 0, 0, 72, 72, QColor(255, 0, 0));
    return model;
}

// Asks Qt's reader what the file holds; the result is empty when it cannot read the file, so
// leftover text such as "old" does not pass as an image.
QByteArray imageFormat(const QString &path)
{
    return QImageReader(path).format();
}

// Folders are listed along with files, so a folder standing in a page's place shows up in the
// comparisons. A folder that does not exist also gives an empty list, which is why failures()
// checks isDir() first.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each test exports through the hosted plugin and then checks three things: the result, the log
// lines and what is on disk. Tests that only need fresh output share m_dir, each under its own
// subfolder; tests that plant old or blocking files use a temporary folder of their own, so their
// folder listings can be exact.
class TiffExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { exporttest::initCore(); }
    // Qt Test calls a "_data" slot first and then runs the slot of the same name once per row.
    void formatsAndResolution_data();
    void formatsAndResolution();
    void colourAndAlphaAreKept();
    void onePagePerFile();
    void pageOutputPath_data();
    void pageOutputPath();
    void softProof();
    void failures();
    void failedPageWritesNoPage();
    void refusedRunWritesNoPage();
    void labelThatCannotBeOutputFailsItsPage();

private:
    // Removed with its content when the test object goes. The subfolders are not made here:
    // exportDocument() has to create them.
    QTemporaryDir m_dir;
};

void TiffExportTest::formatsAndResolution_data()
{
    // The first two columns go into the export settings, the other three are expected in the file.
    // dotsPerMetre is dpi * 39.3701 rounded to the nearest whole number.
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("settingsDpi");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dotsPerMetre");

    QTest::newRow("TIFF") << "TIFF" << 300 << QByteArray("tiff") << 300 << 11811;
    // The word is matched after upper-casing, and a resolution in the writer table replaces the
    // 300 of the settings.
    QTest::newRow("tiff_1200 wins over the settings")
        << "tiff_1200" << 300 << QByteArray("tiff") << 1200 << 47244;
    QTest::newRow("TIFF_600") << "TIFF_600" << 0 << QByteArray("tiff") << 600 << 23622;
    // The table gives PNG a dpi of 0, which leaves the settings' value in force.
    QTest::newRow("png") << "png" << 300 << QByteArray("png") << 300 << 11811;
    // Anything below 1 dpi counts as not set and becomes 600; the next row does the same with a
    // negative number.
    QTest::newRow("PNG without dpi") << "PNG" << 0 << QByteArray("png") << 600 << 23622;
    QTest::newRow("PNG negative dpi") << "PNG" << -3 << QByteArray("png") << 600 << 23622;
    // A word missing from the table is no error: the writer stays TIFF and the settings' dpi
    // holds.
    QTest::newRow("other word") << "JPEG" << 203 << QByteArray("tiff") << 203 << 7992;
    // The row that shows the rounding: 72 * 39.3701 is 2834.65, which cutting off would turn into
    // 2834.
    QTest::newRow("no word") << "" << 72 << QByteArray("tiff") << 72 << 2835;
}

void TiffExportTest::formatsAndResolution()
{
    QFETCH(QString, format);
    QFETCH(int, settingsDpi);
    QFETCH(QByteArray, written);
    QFETCH(int, dpi);
    QFETCH(int, dotsPerMetre);

    auto model = halfRed();
    // No suffix: the one page goes exactly to the path.
    const QString path = m_dir.filePath(QStringLiteral("formats/%1").arg(QTest::currentDataTag()));
    // exportLines() adds up over all exports of one host, so each row takes a new one and can
    // expect exactly its own lines.
    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);
    // The options' "dpi" is not this exporter's.
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings(format, settingsDpi, { { "dpi", 150 } }), path));
    // The log counts pages from 0, while file names count from 1. The TIFF rows need Qt's TIFF
    // writer: without it exportDocument() logs a fallback line and adds ".png" to the path, and
    // this comparison fails.
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  TIFF export page 0 written: " + path });

    QCOMPARE(imageFormat(path), written);
    const QImage image(path);
    // The label is 2 x 1 inches, so 203 dpi gives 406 x 203 pixels.
    QCOMPARE(image.size(), QSize(qRound(2.0 * dpi), dpi));
    QCOMPARE(image.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(image.dotsPerMeterY(), dotsPerMetre);

    if (written == "tiff") {
        const QByteArray info = exporttest::run(QStringLiteral("tiffinfo"), { path });
        // A null result stands for a missing tool and skips the rest of this row; the checks above
        // have already run.
        if (info.isNull())
            QSKIP("tiffinfo (Debian package libtiff-tools) is not available.");
        QVERIFY2(info.contains("Compression Scheme: LZW"), info.constData());
        // Four samples are red, green, blue and alpha: the alpha channel is written even on a
        // white background.
        QVERIFY2(info.contains("Samples/Pixel: 4"), info.constData());
        // One arg() call fills both "%1" markers, giving "Resolution: 600, 600 pixels/inch".
        if (dpi == 600 || dpi == 1200)
            QVERIFY2(info.contains(QString("Resolution: %1, %1 pixels/inch").arg(dpi).toLatin1()),
                info.constData());
    }
}

void TiffExportTest::colourAndAlphaAreKept()
{
    auto model = halfRed();
    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);

    const QString opaque = m_dir.filePath("colour/opaque.tif");
    QVERIFY(hosted.exporter->exportDocument(*model, exporttest::settings("TIFF", 72), opaque));
    QImage image(opaque);
    // At one pixel per point, x = 10 lies in the red box and x = 110 in the empty right half.
    QCOMPARE(image.pixel(10, 10), qRgba(255, 0, 0, 255));
    QCOMPARE(image.pixel(110, 10), qRgba(255, 255, 255, 255));
    QVERIFY(image.hasAlphaChannel());

    const QString clear = m_dir.filePath("colour/clear.tif");
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings("TIFF", 72, { { "whiteBackground", false } }), clear));
    image = QImage(clear);
    // With the white background off, the empty half must stay fully transparent while the box
    // keeps its full opacity.
    QCOMPARE(qAlpha(image.pixel(110, 10)), 0);
    QCOMPARE(image.pixel(10, 10), qRgba(255, 0, 0, 255));

    // Outlines and crop marks are this exporter's to draw.
    const QString outlined = m_dir.filePath("colour/outlined.png");
    QVERIFY(hosted.exporter->exportDocument(*model,
        exporttest::settings("PNG", 72, { { "printOutlines", true }, { "whiteBackground", false } }),
        outlined));
    image = QImage(outlined);
    // Column 143 is the last of 144, on the label's right edge. The background is transparent, so
    // any alpha there comes from the outline; x = 110 lies clear of both outline and box.
    QVERIFY(qAlpha(image.pixel(143, 36)) > 0);
    QCOMPARE(qAlpha(image.pixel(110, 36)), 0);
}

void TiffExportTest::onePagePerFile()
{
    auto model = halfRed();
    const QString folder = m_dir.filePath("pages/new/folder");
    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings("TIFF", 72, { { "nCopies", 3 } }), folder + "/a.tiff"));
    // Three copies of a one-label page make three pages, so each name gets its number; the folders
    // are created on the way.
    QCOMPARE(filesIn(folder), (QStringList { "a_0001.tiff", "a_0002.tiff", "a_0003.tiff" }));
    QCOMPARE(hosted.exportLines(),
        (QStringList { "INFO  TIFF export page 0 written: " + folder + "/a_0001.tiff",
            "INFO  TIFF export page 1 written: " + folder + "/a_0002.tiff",
            "INFO  TIFF export page 2 written: " + folder + "/a_0003.tiff" }));
    for (const QString &name : filesIn(folder))
        QCOMPARE(QImage(folder + "/" + name).pixel(10, 10), qRgb(255, 0, 0));

    // No copies or fewer than none is one copy, written to the path itself; an old file there is
    // replaced.
    const QString single = m_dir.filePath("pages/single.png");
    for (const int copies : { 0, -5 }) {
        // Planted anew on each turn, so the second count cannot pass on the PNG left by the first.
        QFile old(single);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QVERIFY(hosted.exporter->exportDocument(
            *model, exporttest::settings("PNG", 72, { { "nCopies", copies } }), single));
        QCOMPARE(imageFormat(single), QByteArray("png"));
    }
    // "new" comes from the first export. No "single_0001.png" may appear, since a single page
    // takes the path as given.
    QCOMPARE(filesIn(m_dir.filePath("pages")), (QStringList { "new", "single.png" }));
}

void TiffExportTest::pageOutputPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first of three") << "/out/label.tif" << 0 << 3 << "TIFF"
                                    << "/out/label_0001.tif";
    QTest::newRow("third of three") << "/out/label.tif" << 2 << 3 << "TIFF"
                                    << "/out/label_0003.tif";
    // Only the last suffix is split off; the number goes after "sheet.draft".
    QTest::newRow("two points") << "/out/sheet.draft.png" << 0 << 2 << "PNG"
                                << "/out/sheet.draft_0001.png";
    QTest::newRow("no suffix") << "/out/label" << 1 << 2 << "TIFF"
                               << "/out/label_0002.tiff";
    QTest::newRow("no suffix, PNG") << "/out/label" << 1 << 2 << "PNG"
                                    << "/out/label_0002.png";
    // Four digits are a minimum: index 12344 becomes 12345 and is not cut.
    QTest::newRow("five digits") << "/out/label.tif" << 12344 << 20000 << "TIFF"
                                 << "/out/label_12345.tif";
    QTest::newRow("single page unchanged") << "/out/label" << 0 << 1 << "PNG"
                                           << "/out/label";
    // A count of 0 is treated like a single page and leaves the path alone.
    QTest::newRow("no page") << "/out/label.tif" << 0 << 0 << "TIFF"
                             << "/out/label.tif";
    // A "%2" in the name must not act as a place marker. Built with chained arg() calls, the name
    // would come out as "run0001_0001.tif".
    QTest::newRow("percent in the name") << "/out/run%2.tif" << 0 << 2 << "TIFF"
                                         << "/out/run%2_0001.tif";
}

void TiffExportTest::pageOutputPath()
{
    QFETCH(QString, path);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    // The plugin needs no host here, and the paths are compared as text.
    QCOMPARE(TiffExportPlugin().pageOutputPath(path, index, count, format), expected);
}

void TiffExportTest::softProof()
{
    auto model = exporttest::singleLabel(72, 36);
    exporttest::addBox(model.get(), 0, 0, 36, 36, QColor(0, 160, 230));
    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);

    const QString plain = m_dir.filePath("proof/plain.tif");
    // A profile path of blanks counts as none: no ICC line is logged and the colour comes through
    // unchanged.
    QVERIFY(hosted.exporter->exportDocument(
        *model, exporttest::settings("TIFF", 72, { { "destinationIccPath", "  " } }), plain));
    QCOMPARE(hosted.exportLines(), QStringList { "INFO  TIFF export page 0 written: " + plain });
    QCOMPARE(QImage(plain).pixel(10, 10), qRgb(0, 160, 230));

    if (!QFileInfo::exists(cmykProfile))
        QSKIP("The ghostscript ICC profiles (Debian package libgs-common) are not installed.");
    HostedExporter proofing(tiffId);
    const QString proof = m_dir.filePath("proof/p.tif");
    QVERIFY(proofing.exporter->exportDocument(*model,
        exporttest::settings("TIFF", 72, { { "destinationIccPath", cmykProfile }, { "nCopies", 2 } }),
        proof));
    const QStringList lines = proofing.exportLines();
    // Two copies give two ICC lines and two lines for written pages.
    QCOMPARE(lines.size(), 4);
    const QRegularExpression applied(QStringLiteral("^INFO  TIFF export ICC: Applied ICC CMYK preview "
                                                    "transform using \\d+ unique source color\\(s\\)\\.$"));
    // Each page's transform is told as it is taken; the pages are written when all are done.
    QVERIFY2(applied.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QVERIFY(applied.match(lines[1]).hasMatch());
    QCOMPARE(lines[2], "INFO  TIFF export page 0 written: " + m_dir.filePath("proof/p_0001.tif"));
    // The proofed colour depends on the profile, so the test asks only that it differs from the
    // source colour.
    QVERIFY(QImage(m_dir.filePath("proof/p_0001.tif")).pixel(10, 10) != qRgb(0, 160, 230));
}

void TiffExportTest::failures()
{
    QTemporaryDir dir;
    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);

    // A label of zero width. The output folder is made before the geometry is checked, so it
    // exists afterwards but stays empty.
    auto flat = exporttest::singleLabel(0, 72);
    const QString made = dir.filePath("made/for/nothing.tif");
    QVERIFY(!hosted.exporter->exportDocument(*flat, exporttest::settings("TIFF", 72), made));
    QVERIFY(QFileInfo(dir.filePath("made/for")).isDir());
    QVERIFY(filesIn(dir.filePath("made/for")).isEmpty());

    // A plain file where the output folder should be, so the folder cannot be created.
    QFile occupied(dir.filePath("occupied"));
    QVERIFY(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    auto model = halfRed();
    QVERIFY(!hosted.exporter->exportDocument(
        *model, exporttest::settings("TIFF", 72), dir.filePath("occupied/a.tif")));

    // At this dpi the 2 x 1 inch label needs 2000000000 x 1000000000 pixels. No raster can be
    // held, so the page arrives as a null image and the run stops with the size in its message.
    QVERIFY(!hosted.exporter->exportDocument(
        *model, exporttest::settings("PNG", 1000000000), dir.filePath("huge.png")));

    // Records that cannot be read leave the run without pages, which is no success.
    QVERIFY(QFile::copy(exporttest::fixture("records-2x1.talv"), dir.filePath("records-2x1.talv")));
    // Only the project file was copied, so its records.csv is not beside it. The run then has
    // nothing to print, and the log must name the missing source.
    auto orphan = exporttest::readProject(dir.filePath("records-2x1.talv"));
    QVERIFY(orphan);
    QVERIFY(!hosted.exporter->exportDocument(
        *orphan, exporttest::settings("TIFF", 72), dir.filePath("orphan.tif")));

    QStringList lines = hosted.exportLines();
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.last().startsWith("ERROR TIFF export: ") && lines.last().contains("records.csv"),
        qPrintable(lines.last()));
    // The wording of this line belongs to the merge source and is checked by parts; the exporter's
    // own three are compared exactly, in the order of the exports above.
    lines.removeLast();
    QCOMPARE(lines,
        (QStringList { "ERROR TIFF export: label has no page geometry.",
            "ERROR Could not create TIFF export directory.",
            "ERROR TIFF export: cannot hold a page of 2000000000 x 1000000000 pixels in memory." }));
    QVERIFY(!QFileInfo::exists(dir.filePath("huge.png")));
    QVERIFY(!QFileInfo::exists(dir.filePath("orphan.tif")));
}

// A page that cannot take its place fails the whole export: no page is written and the files
// already there stay as they were, so that a RIP never takes part of a run.
void TiffExportTest::failedPageWritesNoPage()
{
    QTemporaryDir dir;
    auto model = halfRed();
    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);

    // A folder where page 2 should go, and an older page 1.
    QVERIFY(QDir(dir.path()).mkpath("blocked/a_0002.tiff"));
    QFile older(dir.filePath("blocked/a_0001.tiff"));
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older run") == 9);
    older.close();
    QVERIFY(!hosted.exporter->exportDocument(
        *model, exporttest::settings("TIFF", 72, { { "nCopies", 3 } }), dir.filePath("blocked/a.tiff")));
    QCOMPARE(filesIn(dir.filePath("blocked")), (QStringList { "a_0001.tiff", "a_0002.tiff" }));
    QVERIFY(QFileInfo(dir.filePath("blocked/a_0002.tiff")).isDir());
    QCOMPARE(exporttest::readAll(dir.filePath("blocked/a_0001.tiff")), QByteArray("older run"));
    const QStringList lines = hosted.exportLines();
    // One line, whether the folder is met while staging or when the files take their places:
    // exportDocument() logs once and returns.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(
                 "ERROR Could not write raster export: " + dir.filePath("blocked/a_0002.tiff") + ": "),
        qPrintable(lines[0]));

    // PNG pages never go under a TIFF name.
    HostedExporter named(tiffId);
    QVERIFY(named.exporter->exportDocument(
        *model, exporttest::settings("PNG", 72, { { "nCopies", 2 } }), dir.filePath("named/a.tiff")));
    // The numbered names start out as "a_0001.tiff"; pageTarget() swaps the suffix because the
    // data is PNG.
    QCOMPARE(filesIn(dir.filePath("named")), (QStringList { "a_0001.png", "a_0002.png" }));
    QCOMPARE(imageFormat(dir.filePath("named/a_0001.png")), QByteArray("png"));
    // value(1) gives an empty string when the line is missing, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(named.exportLines().value(1),
        "INFO  TIFF export page 1 written: " + dir.filePath("named/a_0002.png"));

    // A PNG that cannot be written has no fallback.
    QVERIFY(QDir(dir.path()).mkpath("png/taken.png"));
    HostedExporter png(tiffId);
    QVERIFY(!png.exporter->exportDocument(
        *model, exporttest::settings("PNG", 72), dir.filePath("png/taken.png")));
    QCOMPARE(png.exportLines().size(), 1);
    QVERIFY(png.exportLines()[0].startsWith("ERROR Could not write raster export: "));
    QCOMPARE(filesIn(dir.filePath("png")), QStringList { "taken.png" });
}

// A run refused on its second sheet (an EAN-13 of letters on label 3) leaves no page file at
// all, not even the first sheet's, and an older first page stays as it was.
void TiffExportTest::refusedRunWritesNoPage()
{
    QTemporaryDir dir;
    QFile csv(dir.filePath("codes.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // EAN-13 takes twelve digits and works out the thirteenth, so the first two records are good
    // and "12AB" is not.
    csv.write("code\n590123412345\n400638133393\n12AB\n");
    csv.close();
    // Two labels to a sheet: records 1 and 2 fill page 1, and record 3 opens page 2.
    auto model = exporttest::sheet(2, 1, 72, 72, 144, 72);
    exporttest::addBarcode(model.get(), QStringLiteral("ean-13"), QStringLiteral("${code}"), 4, 4, 64, 40);
    auto *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csv.fileName());
    model->setMerge(source);
    // The name page 1 of this two-page run would take.
    QFile older(dir.filePath("late_0001.tiff"));
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older run") == 9);
    older.close();

    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);
    // The run over the document's records travels as options, which exportDocument() turns back
    // into a LabelRun.
    QVERIFY(!hosted.exporter->exportDocument(*model,
        exporttest::settings("TIFF", 72, quorvel::model::LabelRun::forDocument(*model).toOptions()),
        dir.filePath("late.tiff")));
    // Page 1 has no problem and may already be staged when page 2 reports one; the export then
    // returns before commit(), so nothing takes its name.
    const QStringList lines = hosted.exportLines();
    QVERIFY2(lines.size() == 2, qPrintable(lines.join('\n')));
    QVERIFY2(lines[0].startsWith("ERROR TIFF export: Record 3, object 1 (barcode #0), page 2, label 3: "),
        qPrintable(lines[0]));
    QCOMPARE(lines[1], "ERROR TIFF export: nothing was written to " + dir.filePath("late.tiff") + ".");
    QCOMPARE(filesIn(dir.path()), (QStringList { "codes.csv", "late_0001.tiff" }));
    QCOMPARE(exporttest::readAll(dir.filePath("late_0001.tiff")), QByteArray("older run"));
}

void TiffExportTest::labelThatCannotBeOutputFailsItsPage()
{
    QTemporaryDir dir;
    auto model = exporttest::singleLabel(144, 72);
    // Fixed text with no records behind it, so the message opens with the object and names no
    // record.
    exporttest::addBarcode(
        model.get(), QStringLiteral("ean-13"), QStringLiteral("NOT-A-NUMBER"), 10, 10, 100, 40);
    // A single page goes to this very path, so the old file is what a careless export would
    // overwrite.
    const QString path = dir.filePath("bad.tif");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous run");
    old.close();

    HostedExporter hosted(tiffId);
    QVERIFY(hosted.exporter);
    QVERIFY(!hosted.exporter->exportDocument(*model, exporttest::settings("TIFF", 72), path));
    QCOMPARE(hosted.exportLines().size(), 2);
    QVERIFY2(
        hosted.exportLines()[0].startsWith("ERROR TIFF export: Object 1 (barcode #0), page 1, label 1: "),
        qPrintable(hosted.exportLines()[0]));
    QCOMPARE(hosted.exportLines()[1], "ERROR TIFF export: nothing was written to " + path + ".");
    QCOMPARE(exporttest::readAll(path), QByteArray("previous run"));
    QCOMPARE(filesIn(dir.path()), QStringList { "bad.tif" });
}

QTEST_MAIN(TiffExportTest)
#include "tst_tiff_export.moc"
