// The white plate proof plug-in through the designer's plug-in host: the plate read back, its
// manifest with the role counts, formats and resolutions, and what each failure leaves.
#include "HostedExporter.h"
#include "PrepressTestDocuments.h"
#include "PrintedRaster.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace prepresstest;
using quorvel::model::Model;
using talv::plugins::ExportSettings;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.export.white-plate");

// A dpi of 0 stands for a record without a resolution, for which the export takes 300.
ExportSettings settingsWith(const QString &format, const QVariantMap &options = {}, int dpi = 0)
{
    ExportSettings settings;
    settings.format = format;
    settings.dpi = dpi;
    settings.options = options;
    return settings;
}

} // namespace

// Every test exports through the hosted plug-in and checks three things where they apply: the
// result, the log lines, and the files left in the folder.
class WhitePlateExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void plateAndManifest();
    void formats_data();
    void formats();
    void resolution_data();
    void resolution();
    void emptyPlateStillSucceeds();
    void failures();
    void reExportReplacesThePairOrNothing();
    void turnedDocumentRegistersWithThePrint();

private:
    // Replaced in init, so no test sees files or log lines of another.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HostedExporter> host;
};

// Qt Test calls this before every test function and before each data row as well, which lets all
// rows of resolution() write the same plate.png.
void WhitePlateExportTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    host = std::make_unique<HostedExporter>(pluginId);
    QVERIFY2(host->exporter, qPrintable(host->entry.error));
    // Drops whatever loading the plug-in logged; the tests compare the complete list of lines
    // after an export.
    host->takeLines();
}

// Three boxes cover the roles: one prints white, one knocks white out, and one is a hidden mask.
// Positions are in points, and at 300 dpi 72 pt are 300 pixels.
void WhitePlateExportTest::plateAndManifest()
{
    auto model = document();
    // Covers pixels 300 to 450 across and 0 to 150 down.
    addBox(*model, 72, 0, 36, 36)->setWhiteInkSettings(white(true));
    // CMYK off, underprint and exclusion together: counted under all three, and it knocks out.
    quorvel::model::WhiteInkSettings both = white(false, false, true, true);
    both.printCmyk = false;
    // Starts at 90 pt, pixel 375, and so overlaps the right half of the first box.
    addBox(*model, 90, 0, 36, 36)->setWhiteInkSettings(both);
    quorvel::model::ModelBoxObject *hiddenMask = addBox(*model, 0, 40, 20, 20);
    hiddenMask->setWhiteInkSettings(white(false, true));
    // Hiding the object must not take its white from the plate or from the counts.
    hiddenMask->setVisible(false);

    // The folder "out" does not exist yet, so the export has to create it.
    const QString out = dir->filePath(QStringLiteral("out/label.png"));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QStringLiteral("WHITE_PLATE_PNG")), out));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("INFO  White plate proof written (300 dpi): ") + out });
    // Exactly two names, so no temporary file of the staging is left in view.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out"))).entryList(QDir::Files),
        QStringList({ "label.png", "label.white-manifest.json" }));

    const QImage plate(out);
    QCOMPARE(plate.format(), QImage::Format_Grayscale8);
    // 50 mm at 300 dpi is 590.6 pixels and 30 mm is 354.3, rounded to 591 x 354.
    QCOMPARE(plate.size(), QSize(591, 354));
    // 300 dots per inch divided by 0.0254 m is 11811 dots per metre.
    QCOMPARE(plate.dotsPerMeterX(), 11811);
    QCOMPARE(plate.dotsPerMeterY(), 11811);
    // Pixel 320 lies in the first box alone, 400 lies in the overlap that the second box knocks
    // out, and (40, 200) lies in the hidden mask, which spans about 0 to 83 across and 167 to 250
    // down.
    QCOMPARE(gray(plate, 320, 50), 255);
    QCOMPARE(gray(plate, 400, 50), 0);
    QCOMPARE(gray(plate, 40, 200), 255);

    // The whole object is compared, so a key added to the manifest must be added here too.
    // whiteObjects is 2, for the white box and the hidden mask; the knock-out box neither prints
    // white nor masks.
    QCOMPARE(readJsonObject(dir->filePath(QStringLiteral("out/label.white-manifest.json"))),
        QJsonObject(
            { { "dpi", 300 }, { "format", "WHITE_PLATE_PNG" }, { "hasPixels", true }, { "heightMm", 30 },
                { "heightPx", 354 }, { "maskFile", "label.png" }, { "maskFormat", "PNG_GRAYSCALE_8" },
                { "white",
                    QJsonObject({ { "cmykDisabledObjects", 1 }, { "exclusionObjects", 1 },
                        { "underprintObjects", 1 }, { "whiteObjects", 2 } }) },
                { "widthMm", 50 }, { "widthPx", 591 } }));
}

void WhitePlateExportTest::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("maskFormat");
    // The file is called .png yet must hold a TIFF: the format word decides, not the suffix. The
    // next row has it the other way round.
    QTest::newRow("tiff in lower case") << "white_plate_tiff"
                                        << "proof.png" << QByteArray("tiff") << "WHITE_PLATE_TIFF"
                                        << "TIFF_GRAYSCALE_8";
    QTest::newRow("a bare TIFF is PNG") << "TIFF"
                                        << "proof.tif" << QByteArray("png") << "WHITE_PLATE_PNG"
                                        << "PNG_GRAYSCALE_8";
    // Two dots in the name check that the manifest keeps "proof.white" and loses only ".png".
    QTest::newRow("empty is PNG") << ""
                                  << "proof.white.png" << QByteArray("png") << "WHITE_PLATE_PNG"
                                  << "PNG_GRAYSCALE_8";
}

void WhitePlateExportTest::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, written);
    QFETCH(QString, word);
    QFETCH(QString, maskFormat);
    auto model = document();
    // White at 50 percent is 127.5 of 255 and is expected as 128, which shows that the plate
    // carries levels and not just on and off. At 72 dpi a point is a pixel, so (10, 10) is inside
    // the box.
    addBox(*model, 0, 0, 36, 36)->setWhiteInkSettings(white(true, false, false, false, 50));
    const QString out = dir->filePath(fileName);
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(format, { { "dpi", 72 } }), out));
    QImageReader reader(out);
    // Without this the reader would go by the suffix, which contradicts the content in two of the
    // rows.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), written);
    // Converted first, so the comparison does not depend on the pixel format the reader returns.
    QCOMPARE(gray(reader.read().convertToFormat(QImage::Format_Grayscale8), 10, 10), 128);
    const QString manifestPath
        = dir->filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".white-manifest.json"));
    const QJsonObject manifest = readJsonObject(manifestPath);
    QCOMPARE(manifest.value("format").toString(), word);
    QCOMPARE(manifest.value("maskFormat").toString(), maskFormat);
    QCOMPARE(manifest.value("maskFile").toString(), fileName);
    // Needs the tiffinfo tool, for the TIFF row only; the compression is not visible in the
    // decoded pixels.
    if (written == "tiff") {
        const QByteArray info = runTool(QStringLiteral("tiffinfo"), { out });
        QVERIFY2(info.contains("Compression Scheme: LZW"), info.constData());
    }
}

void WhitePlateExportTest::resolution_data()
{
    // A QVariant, because a row may leave the option out, give a number or give text.
    QTest::addColumn<QVariant>("option");
    QTest::addColumn<int>("recordDpi");
    QTest::addColumn<int>("dpi");
    QTest::newRow("record 0, no option") << QVariant() << 0 << 300;
    QTest::newRow("record 600, no option") << QVariant() << 600 << 600;
    QTest::newRow("option wins") << QVariant(150) << 600 << 150;
    QTest::newRow("option 0 is 1") << QVariant(0) << 600 << 1;
    QTest::newRow("option -3 is 1") << QVariant(-3) << 600 << 1;
    // The text converts to 0 and is raised to 1; the 600 of the record is not used once the option
    // is present.
    QTest::newRow("option that is no number") << QVariant(QStringLiteral("high")) << 600 << 1;
}

void WhitePlateExportTest::resolution()
{
    QFETCH(QVariant, option);
    QFETCH(int, recordDpi);
    QFETCH(int, dpi);
    auto model = document();
    QVariantMap options;
    // An invalid variant means the option is absent, so the key is not inserted at all.
    if (option.isValid())
        options.insert(QStringLiteral("dpi"), option);
    const QString out = dir->filePath(QStringLiteral("plate.png"));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), options, recordDpi), out));
    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("plate.white-manifest.json")));
    QCOMPARE(manifest.value("dpi").toInt(), dpi);
    // Rounds half up and keeps at least one pixel. At 150 dpi the label is 295 x 177 pixels, and
    // at 1 dpi still 2 x 1.
    const QSize expected(qMax(1, int(50 * dpi / 25.4 + 0.5)), qMax(1, int(30 * dpi / 25.4 + 0.5)));
    QCOMPARE(QImage(out).size(), expected);
    // The manifest must state the size of the image file, not one computed separately.
    QCOMPARE(QSize(manifest.value("widthPx").toInt(), manifest.value("heightPx").toInt()), expected);
}

// A box without white settings leaves the plate fully black. The export still succeeds and writes
// both files.
void WhitePlateExportTest::emptyPlateStillSucceeds()
{
    auto model = document();
    addBox(*model, 0, 0, 36, 36);
    const QString out = dir->filePath(QStringLiteral("plate.png"));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString()), out));
    QCOMPARE(maxGray(QImage(out)), 0);
    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("plate.white-manifest.json")));
    // The fallback is the opposite of the expected value, so a missing key fails the test; -1 does
    // the same in the next check.
    QCOMPARE(manifest.value("hasPixels").toBool(true), false);
    QCOMPARE(manifest.value("white").toObject().value("whiteObjects").toInt(-1), 0);
}

// Goes through the failures in separate folders or under separate names, so that what one leaves
// behind cannot hide the next. takeLines is called after each, which keeps the expected log to one
// line.
void WhitePlateExportTest::failures()
{
    auto model = document();
    addBox(*model, 0, 0, 36, 36)->setWhiteInkSettings(white(true));

    // A model without any label set up has no frame "0".
    Model bare;
    QVERIFY(!host->exporter->exportDocument(
        bare, settingsWith(QString()), dir->filePath(QStringLiteral("a/p.png"))));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR White plate export: document has no valid label frame.") });
    // The frame is checked before the output folder is made, so "a" must not appear.
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("a"))));

    // A label of zero height has a frame but gives a null mask. The folder "b" is already made by
    // then, hence the check for files instead of for the folder.
    auto flat = document(rectSheet(50, 0));
    QVERIFY(!host->exporter->exportDocument(
        *flat, settingsWith(QString()), dir->filePath(QStringLiteral("b/p.png"))));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR White plate export: white mask rendering failed.") });
    QCOMPARE(QDir(dir->filePath(QStringLiteral("b"))).entryList(QDir::Files), QStringList());

    // The image's place is taken by a folder: no manifest either.
    const QString taken = dir->filePath(QStringLiteral("taken.png"));
    QVERIFY(QDir().mkpath(taken));
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith(QString()), taken));
    const QStringList lines = host->takeLines();
    QCOMPARE(lines.size(), 1);
    // Only the start is compared, since the reason after the colon comes from the staging.
    QVERIFY2(lines[0].startsWith(QStringLiteral("ERROR White plate export: failed to write ") + taken + ": "),
        qPrintable(lines[0]));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("taken.white-manifest.json"))));

    // The manifest's place is taken: the image is not written either.
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("ok.white-manifest.json"))));
    const QString ok = dir->filePath(QStringLiteral("ok.png"));
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith(QString()), ok));
    // ok.chopped(4) removes ".png", so the reason names the manifest while the message names the
    // image. That pairing comes from the commit: a manifest that could not be staged would be
    // logged as "could not write white manifest JSON".
    QCOMPARE(host->takeLines(),
        QStringList { "ERROR White plate export: failed to write " + ok + ": " + ok.chopped(4)
            + ".white-manifest.json: a folder is in the way" });
    QVERIFY(!QFileInfo::exists(ok));

    // A folder that cannot be made.
    const QString file = dir->filePath(QStringLiteral("file"));
    // A plain file where a parent folder is needed stops the folder from being made, whatever
    // rights the test runs with.
    QFile blocker(file);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(
        !host->exporter->exportDocument(*model, settingsWith(QString()), file + QStringLiteral("/x/p.png")));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR White plate export: cannot create output directory.") });
}

void WhitePlateExportTest::reExportReplacesThePairOrNothing()
{
    auto model = document();
    addBox(*model, 0, 0, 36, 36)->setWhiteInkSettings(white(true));
    // A name whose manifest just fits the folder while the names of its temporary siblings do
    // not: replacing the manifest fails while the old one is there.
    const QString base = QString(230, QLatin1Char('w'));
    const QString image = dir->filePath(base + QStringLiteral(".png"));
    const QString manifest = dir->filePath(base + QStringLiteral(".white-manifest.json"));
    const QString shortImage = dir->filePath(QStringLiteral("s.png"));
    // The first pair is exported under a short name and then renamed, as a direct export to the
    // long name would meet the same failure.
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 300 } }), shortImage));
    QVERIFY(QFile::rename(shortImage, image));
    QVERIFY(QFile::rename(dir->filePath(QStringLiteral("s.white-manifest.json")), manifest));
    host->takeLines();
    const QByteArray oldImage = readBytes(image);
    const QByteArray oldManifest = readBytes(manifest);

    // The other resolution makes a partial replacement visible: the new plate would be 1181 pixels
    // wide, the old one is 591.
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 600 } }), image));
    const QStringList lines = host->takeLines();
    QCOMPARE(lines.size(), 1);
    // The message must name the manifest as the cause; whether staging or commit noticed it is
    // left open.
    QVERIFY2(lines[0].startsWith("ERROR White plate export: ") && lines[0].contains(manifest + ": "),
        qPrintable(lines[0]));
    QCOMPARE(readBytes(image), oldImage);
    QCOMPARE(readBytes(manifest), oldManifest);
    // Image and manifest still belong together, beyond both being unchanged.
    QCOMPARE(QImage(image).width(), readJsonObject(manifest).value("widthPx").toInt());
    // Hidden files are listed too, so a temporary file left by the failed attempt would raise the
    // count above 2.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // Where both can be written, both are replaced.
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 600 } }), shortImage));
    // 50 mm at 600 dpi is 1181.1 pixels, so both files come from this export and not from the 300
    // dpi one.
    QCOMPARE(QImage(shortImage).width(), 1181);
    QCOMPARE(readJsonObject(dir->filePath(QStringLiteral("s.white-manifest.json"))).value("widthPx").toInt(),
        1181);
}

void WhitePlateExportTest::turnedDocumentRegistersWithThePrint()
{
    // A 50 x 30 mm label, the page itself, with the design turned on it: the design is 30 mm
    // wide and 50 mm high. Two white-ink boxes drawn blue, one near the design's far corner,
    // beyond the label's own height.
    auto model = document();
    model->setRotate(true);
    addBox(*model, mm(2).pt(), mm(3).pt(), mm(6).pt(), mm(9).pt(), color(Qt::blue))
        ->setWhiteInkSettings(white(true));
    // Reaches from 38 to 48 mm down the design. A plate drawn without the turn would lose this
    // box, as the label is only 30 mm high.
    addBox(*model, mm(20).pt(), mm(38).pt(), mm(8).pt(), mm(10).pt(), color(Qt::blue))
        ->setWhiteInkSettings(white(true));

    const QString out = dir->filePath(QStringLiteral("turned.png"));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 300 } }), out));
    const QImage plate(out);
    // The plate has the label's size, 50 x 30 mm, and not the 30 x 50 mm of the design.
    QCOMPARE(plate.size(), QSize(591, 354));
    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("turned.white-manifest.json")));
    QCOMPARE(manifest.value("widthMm").toDouble(), 50.0);
    QCOMPARE(manifest.value("heightMm").toDouble(), 30.0);
    QCOMPARE(QSize(manifest.value("widthPx").toInt(), manifest.value("heightPx").toInt()), plate.size());

    QString error;
    // The print is made at the plate's resolution, so the two pictures can be compared pixel by
    // pixel.
    const QImage printed = printedSheet(*model, 1, 300, dir->path(), &error);
    QVERIFY2(!printed.isNull(), qPrintable(error));
    // White paper is high in all three channels, so the limits on red and green are what leave it
    // out.
    const QImage blue
        = pickPixels(printed, [](QRgb c) { return qBlue(c) > 128 && qRed(c) < 128 && qGreen(c) < 128; });
    const QImage ink = pickPixels(plate, [](QRgb c) { return qGray(c) > 127; });
    // Both boxes print, turned: ink from 3 mm to 48 mm across the label.
    QVERIFY2(inkedRect(blue).width() >= 529, qPrintable(QString::number(inkedRect(blue).width())));
    // Compared in both directions, since printed areas without white and white beside the print
    // are different errors.
    QCOMPARE(strayPixels(blue, ink), 0);
    QCOMPARE(strayPixels(ink, blue), 0);
}

QTEST_MAIN(WhitePlateExportTest)
#include "tst_whiteplateexport.moc"
