// The separation proof plug-in through the designer's plug-in host: proof images read back,
// file names and numbering, the manifest, formats and resolutions, where the files go, and
// failures that still write what they can.
#include "HostedExporter.h"
#include "PrepressTestDocuments.h"
#include "PrintedRaster.h"

#include <QImageReader>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace prepresstest;
using quorvel::model::Model;
using talv::plugins::ExportSettings;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.export.separations");

// The default dpi of 0 makes the plug-in fall back to 300 unless a "dpi" option is given.
ExportSettings settingsWith(const QString &format, const QVariantMap &options = {}, int dpi = 0)
{
    ExportSettings settings;
    settings.format = format;
    settings.dpi = dpi;
    settings.options = options;
    return settings;
}

// On a 50 x 30 mm label: a PANTONE box (tint 50, overprint), a Gold box of no library, and a
// spot colour at tint 0 that covers nothing.
std::unique_ptr<Model> spotLabel(double wMm = 50, double hMm = 30)
{
    // Boxes are placed in points: 36 pt is half an inch, or 150 pixels at 300 dpi. Collecting
    // finds three colours, but two plates are rendered, and the tests rely on that difference.
    auto model = document(rectSheet(wMm, hMm));
    addBox(*model, 0, 0, 36, 36, spotNode(spot("PANTONE", "PANTONE 185 C", 50, QColor(200, 16, 46), true)));
    addBox(*model, 72, 0, 36, 36, spotNode(spot("", "Gold", 100, QColor(212, 175, 55))));
    addBox(*model, 0, 40, 20, 20, spotNode(spot("HKS", "Zero", 0)));
    return model;
}

// A failing QVERIFY leaves this helper alone: the test is marked as failed, but its calling
// function goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

// Drives the plug-in through its host and checks what lands on disk and in the log. init gives
// every test function, and every data row, a new folder and a newly loaded plug-in, so no test
// sees the files or log lines of another.
class SeparationsExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void proofsAndManifest();
    void formats_data();
    void formats();
    void resolution_data();
    void resolution();
    void numberingPastTwoDigits();
    void outputFolder();
    void labelsWithoutSeparations();
    void writeFailuresLeaveTheOldSet();
    void turnedDocumentRegistersWithThePrint();

private:
    // Held by pointer so that init can replace them; replacing the folder object also deletes the
    // old folder with its contents.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HostedExporter> host;
};

void SeparationsExportTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    host = std::make_unique<HostedExporter>(pluginId);
    QVERIFY2(host->exporter, qPrintable(host->entry.error));
    // Drops what was logged while loading, so that a test can compare the complete list of lines
    // its own export writes.
    host->takeLines();
}

void SeparationsExportTest::proofsAndManifest()
{
    auto model = spotLabel();
    const QString out = dir->filePath(QStringLiteral("proofs"));
    // The folder has to exist first: a path that does not exist and has no slash at its end is
    // taken for a file name, and the plates would go to its parent.
    QVERIFY(QDir().mkpath(out));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QStringLiteral("SEPARATIONS_PNG")), out));
    // Two plates, not three, because the colour at tint 0 covers nothing.
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("INFO  Separations export written: 2 plate(s), 300 dpi, ")
            + QDir(out).absolutePath() });
    QCOMPARE(QDir(out).entryList(QDir::Files),
        QStringList({ "01_pantone-pantone-185-c.png", "02_spot-gold.png", "separations-manifest.json" }));

    QImage pantone(out + QStringLiteral("/01_pantone-pantone-185-c.png"));
    QCOMPARE(pantone.format(), QImage::Format_Grayscale8);
    // 50 mm at 300 dpi is 590.55 pixels and 30 mm is 354.33, each rounded to the nearest whole
    // pixel.
    QCOMPARE(pantone.size(), QSize(591, 354));
    // 300 x 39.3701 is 11811.03 dots per metre, stored as a whole number.
    QCOMPARE(pantone.dotsPerMeterX(), 11811);
    QCOMPARE(pantone.dotsPerMeterY(), 11811);
    QCOMPARE(inkedRect(pantone), QRect(0, 0, 150, 150));
    // Tint 50 is half of 255, 127.5, rounded up: plates hold the amount of ink, so a higher value
    // means more ink.
    QCOMPARE(gray(pantone, 75, 75), 128);
    QImage gold(out + QStringLiteral("/02_spot-gold.png"));
    // The box starts at 72 pt, one inch, and so at pixel 300.
    QCOMPARE(inkedRect(gold), QRect(300, 0, 150, 150));
    QCOMPARE(gray(gold, 375, 75), 255);

    const QJsonObject manifest = readJsonObject(out + QStringLiteral("/separations-manifest.json"));
    QCOMPARE(manifest.value("format").toString(), QStringLiteral("SEPARATIONS_PNG"));
    QCOMPARE(manifest.value("dpi").toInt(), 300);
    QCOMPARE(manifest.value("widthMm").toDouble(), 50.0);
    QCOMPARE(manifest.value("heightMm").toDouble(), 30.0);
    // Counts the colours found in the document, including the one without a plate.
    QCOMPARE(manifest.value("spotCount").toInt(), 3);
    const QJsonArray plates = manifest.value("plates").toArray();
    QCOMPARE(plates.size(), 2);
    // The object is compared as a whole, so a key added to or dropped from a plate's entry must be
    // changed here too. The colour #c8102e is the 200, 16, 46 given in spotLabel.
    QCOMPARE(plates[0].toObject(),
        QJsonObject({ { "alternateColor", "#c8102e" }, { "file", "01_pantone-pantone-185-c.png" },
            { "hasPixels", true }, { "heightPx", 354 }, { "library", "PANTONE" }, { "name", "PANTONE 185 C" },
            { "overprint", true }, { "tintPercent", 50 }, { "widthPx", 591 } }));
    // A colour without a library is listed under the same "Spot" that begins its file name.
    QCOMPARE(plates[1].toObject().value("library").toString(), QStringLiteral("Spot"));
    QCOMPARE(plates[1].toObject().value("alternateColor").toString(), QStringLiteral("#d4af37"));
}

void SeparationsExportTest::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("extension");
    // The word is matched without regard to case, and the manifest gets it in capitals.
    QTest::newRow("tiff in lower case") << "separations_tiff"
                                        << "SEPARATIONS_TIFF"
                                        << "tif";
    // The full word decides, so the name of the image format by itself does not select TIFF.
    QTest::newRow("a bare TIFF is PNG") << "TIFF"
                                        << "SEPARATIONS_PNG"
                                        << "png";
    QTest::newRow("empty is PNG") << ""
                                  << "SEPARATIONS_PNG"
                                  << "png";
}

void SeparationsExportTest::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, word);
    QFETCH(QString, extension);
    auto model = spotLabel();
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(format, { { "dpi", 72 } }), dir->path()));
    const QString file = dir->filePath(QStringLiteral("01_pantone-pantone-185-c.") + extension);
    QImageReader reader(file);
    QCOMPARE(reader.format(), extension == QLatin1String("tif") ? QByteArray("tiff") : QByteArray("png"));
    const QImage image = reader.read();
    // At 72 dpi 50 mm is 141.7 pixels and 30 mm is 85.04.
    QCOMPARE(image.size(), QSize(142, 85));
    // The file may be read back in another pixel format, so it is converted before its gray value
    // is compared. The tint of 50 has to survive both formats.
    QCOMPARE(gray(image.convertToFormat(QImage::Format_Grayscale8), 10, 10), 128);
    QCOMPARE(
        readJsonObject(dir->filePath(QStringLiteral("separations-manifest.json"))).value("format").toString(),
        word);
    if (extension == QLatin1String("tif")) {
        // The compression cannot be seen from the pixels, so tiffinfo is asked for it.
        const QByteArray info = runTool(QStringLiteral("tiffinfo"), { file });
        QVERIFY2(info.contains("Compression Scheme: LZW"), info.constData());
    }
}

void SeparationsExportTest::resolution_data()
{
    QTest::addColumn<QVariant>("option"); // invalid: no "dpi" option
    QTest::addColumn<int>("recordDpi");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pixels");
    // An option of 0 counts as given: it is raised to 1 and does not fall back to the 600 of the
    // settings. At 1 dpi the label is 1.97 x 1.18 pixels, rounded to 2 x 1.
    QTest::newRow("option 0 is 1 dpi") << QVariant(0) << 600 << 1 << QSize(2, 1);
    QTest::newRow("negative option") << QVariant(-5) << 600 << 1 << QSize(2, 1);
    // Without an option a settings value of 0 leads to 300, not to the lower bound of 1.
    QTest::newRow("no option, record 0") << QVariant() << 0 << 300 << QSize(591, 354);
    // 1181.1 x 708.7 pixels, rounded to the nearest.
    QTest::newRow("no option, record 600") << QVariant() << 600 << 600 << QSize(1181, 709);
    // Digits given as text count as a number and still win over the settings.
    QTest::newRow("option as digits") << QVariant(QStringLiteral("150")) << 600 << 150 << QSize(295, 177);
}

void SeparationsExportTest::resolution()
{
    QFETCH(QVariant, option);
    QFETCH(int, recordDpi);
    QFETCH(int, dpi);
    QFETCH(QSize, pixels);
    auto model = document();
    // The box is far larger than the label, about 142 x 85 pt, so the colour covers it even when
    // the plate is two pixels wide.
    addBox(*model, 0, 0, 1000, 1000, spotNode(spot("PANTONE", "185 C")));
    QVariantMap options;
    // An invalid variant leaves the key out altogether, which is a different case from an option
    // of 0.
    if (option.isValid())
        options.insert(QStringLiteral("dpi"), option);
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), options, recordDpi), dir->path()));
    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("separations-manifest.json")));
    QCOMPARE(manifest.value("dpi").toInt(), dpi);
    const QImage image(dir->filePath(QStringLiteral("01_pantone-185-c.png")));
    QCOMPARE(image.size(), pixels);
    // Rounded to the nearest whole number: 150 dpi is 5905.5 dots per metre and becomes 5906.
    QCOMPARE(image.dotsPerMeterX(), int(dpi * 39.3701 + 0.5));
}

void SeparationsExportTest::numberingPastTwoDigits()
{
    auto model = document(rectSheet(10, 10));
    // The boxes lie on top of each other, yet each colour must keep its own plate: a box drawn
    // later takes nothing away from the ones below.
    for (int i = 1; i <= 100; ++i)
        addBox(*model, 0, 0, 5, 5, spotNode(spot(QStringLiteral("Lib"), QStringLiteral("S%1").arg(i))));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 10 } }), dir->path()));
    const QStringList files = QDir(dir->path()).entryList(QDir::Files);
    // A hundred plates and the manifest.
    QCOMPARE(files.size(), 101);
    QVERIFY(files.contains(QStringLiteral("01_lib-s1.png")));
    // Two digits are the least, not a limit: 10 fits them exactly and 100 takes three.
    QVERIFY(files.contains(QStringLiteral("10_lib-s10.png")));
    QVERIFY(files.contains(QStringLiteral("100_lib-s100.png")));
}

void SeparationsExportTest::outputFolder()
{
    auto model = spotLabel();
    const ExportSettings settings = settingsWith(QString(), { { "dpi", 36 } });

    // An existing file: the proofs go beside it and the file stays as it was.
    const QString existing = dir->filePath(QStringLiteral("chosen.png"));
    writeFile(existing, "keep me");
    QVERIFY(host->exporter->exportDocument(*model, settings, existing));
    QCOMPARE(readBytes(existing), QByteArray("keep me"));
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("02_spot-gold.png"))));

    // A folder that does not exist yet counts as a file name: its parent is made and used.
    const QString notYet = dir->filePath(QStringLiteral("new/deeper"));
    QVERIFY(host->exporter->exportDocument(*model, settings, notYet));
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("new/separations-manifest.json"))));
    QVERIFY(!QFileInfo::exists(notYet));

    // A folder that cannot be made.
    host->takeLines();
    // The path runs through "chosen.png", which is a file, so no folder can be made below it.
    QVERIFY(!host->exporter->exportDocument(*model, settings, existing + QStringLiteral("/sub/x.png")));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR Separations export: cannot create output directory.") });
}

void SeparationsExportTest::labelsWithoutSeparations()
{
    // No label frame at all.
    Model bare;
    // The missing frame is noticed before any folder or file is touched, so the folder is still
    // empty afterwards.
    QVERIFY(!host->exporter->exportDocument(bare, settingsWith(QString()), dir->path()));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR Separations export: document has no valid label frame.") });
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());

    // A frame of no width: a manifest without plates that still counts the spot colours.
    auto flat = spotLabel(0, 30);
    // Succeeds although there is nothing to render: a label without area is reported as one
    // without separations, not as an error.
    QVERIFY(host->exporter->exportDocument(*flat, settingsWith(QString()), dir->path()));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("INFO  Separations export: no spot/Pantone separations found.") });
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files),
        QStringList { QStringLiteral("separations-manifest.json") });
    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("separations-manifest.json")));
    QCOMPARE(manifest.value("plates").toArray(), QJsonArray());
    // The colours are collected from the document, not from the plates, so all three are counted.
    QCOMPARE(manifest.value("spotCount").toInt(), 3);

    // No spot colours.
    auto plain = document();
    addBox(*plain, 0, 0, 10, 10);
    QVERIFY(host->exporter->exportDocument(*plain, settingsWith(QString()), dir->path()));
    // The fallback of -1 tells a missing key from a count that really is 0.
    QCOMPARE(readJsonObject(dir->filePath(QStringLiteral("separations-manifest.json")))
                 .value("spotCount")
                 .toInt(-1),
        0);
}

void SeparationsExportTest::writeFailuresLeaveTheOldSet()
{
    // An earlier set of plates and manifest, then a plate whose place is taken by a folder:
    // nothing of the new set is written and the old one stays whole.
    auto model = spotLabel();
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 36 } }), dir->path()));
    const QString gold = dir->filePath(QStringLiteral("02_spot-gold.png"));
    const QString manifest = dir->filePath(QStringLiteral("separations-manifest.json"));
    const QByteArray oldGold = readBytes(gold);
    const QByteArray oldManifest = readBytes(manifest);
    const QString pantone = dir->filePath(QStringLiteral("01_pantone-pantone-185-c.png"));
    // The first plate's file is replaced by a folder of the same name, which the new plate cannot
    // overwrite.
    QVERIFY(QFile::remove(pantone));
    QVERIFY(QDir().mkpath(pantone));
    host->takeLines();

    // The resolution differs from the 36 dpi of the first run, so files of the new set could not
    // pass for the old ones in the comparison below.
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 72 } }), dir->path()));
    QCOMPARE(host->takeLines(),
        QStringList { "ERROR Separations export: failed to write " + pantone + ": a folder is in the way" });
    QCOMPARE(readBytes(gold), oldGold);
    QCOMPARE(readBytes(manifest), oldManifest);
    // Hidden files are listed too, so that staged files left behind would be noticed; the folder
    // in the plate's place is not a file and does not appear.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "02_spot-gold.png", "separations-manifest.json" }));
}

void SeparationsExportTest::turnedDocumentRegistersWithThePrint()
{
    // A 50 x 30 mm label, the page itself, with the design turned on it (30 mm wide, 50 mm
    // high): two boxes of one spot ink drawn red, one beyond the label's own height.
    auto model = document();
    // The design is turned, while the label keeps its 50 x 30 mm; the manifest and the plate must
    // follow the label.
    model->setRotate(true);
    const quorvel::model::ColorNode red = spotNode(spot("PANTONE", "185 C"), Qt::red);
    addBox(*model, mm(2).pt(), mm(3).pt(), mm(6).pt(), mm(9).pt(), red);
    // Along the design's height the two boxes reach from 3 to 48 mm. That is 45 mm, about 531 dots
    // at 300 dpi, and the least width of 529 required below leaves two dots for the edges.
    addBox(*model, mm(20).pt(), mm(38).pt(), mm(8).pt(), mm(10).pt(), red);

    const QString out = dir->filePath(QStringLiteral("proofs"));
    // The slash at the end marks the path as a folder, so it is made and used although it does not
    // exist yet.
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 300 } }), out + "/"));
    const QJsonObject manifest = readJsonObject(out + QStringLiteral("/separations-manifest.json"));
    QCOMPARE(manifest.value("widthMm").toDouble(), 50.0);
    QCOMPARE(manifest.value("heightMm").toDouble(), 30.0);
    const QJsonObject entry = manifest.value("plates").toArray().at(0).toObject();
    const QImage plate(out + QLatin1Char('/') + entry.value("file").toString());
    QCOMPARE(plate.size(), QSize(591, 354));
    QCOMPARE(QSize(entry.value("widthPx").toInt(), entry.value("heightPx").toInt()), plate.size());

    QString error;
    // The printed sheet at the same resolution is the reference: a plate registers when its ink
    // lies where the print shows red.
    const QImage printed = printedSheet(*model, 1, 300, dir->filePath(QStringLiteral("print")), &error);
    QVERIFY2(!printed.isNull(), qPrintable(error));
    const QImage redInk
        = pickPixels(printed, [](QRgb c) { return qRed(c) > 128 && qGreen(c) < 128 && qBlue(c) < 128; });
    // A plate holds ink as light on dark, so pixels above half count as ink, the counterpart of
    // red on the print.
    const QImage ink = pickPixels(plate, [](QRgb c) { return qGray(c) > 127; });
    // Both boxes print, turned: ink from 3 mm to 48 mm across the label.
    QVERIFY2(inkedRect(redInk).width() >= 529, qPrintable(QString::number(inkedRect(redInk).width())));
    // Compared in both directions: one would miss red that the plate lacks, the other plate ink
    // that the print lacks.
    QCOMPARE(strayPixels(redInk, ink), 0);
    QCOMPARE(strayPixels(ink, redInk), 0);
}

QTEST_MAIN(SeparationsExportTest)
#include "tst_separationsexport.moc"
