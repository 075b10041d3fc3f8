// The CMYK plate proof plug-in through the designer's plug-in host: plates read back for known
// colours with and without a real CMYK profile, the manifest, formats and resolutions, the
// first label position only, and a plate that cannot be written.
#include "HostedExporter.h"
#include "PrepressTestDocuments.h"
#include "PrintedRaster.h"

#include "model/ColorManagement.h"

#include <QImageReader>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace prepresstest;
using quorvel::model::Model;
using talv::plugins::ExportSettings;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.export.cmyk-plates");
// An absolute path to the profile that Ghostscript installs, so iccConversion() needs that package
// on the machine running the test.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
// Kept in C, M, Y, K order, because readPlates() fills its members by index.
const char *const plateFiles[4] = { "plate-c", "plate-m", "plate-y", "plate-k" };

// The defaults leave the resolution to the plug-in: dpi 0 and no "dpi" option end at 300.
ExportSettings settingsWith(const QString &format, const QVariantMap &options = {}, int dpi = 0)
{
    ExportSettings settings;
    settings.format = format;
    settings.dpi = dpi;
    settings.options = options;
    return settings;
}

// A 100 x 50 mm label with 1-inch squares in black, red and mid grey along the top; the rest
// stays paper white.
std::unique_ptr<Model> swatches()
{
    auto model = document(rectSheet(100, 50));
    // The squares are 72 points wide and so start at 0, 72 and 144 points. In pixels the red one
    // spans 300 to 599 at 300 dpi, 72 to 143 at 72 dpi and 36 to 71 at 36 dpi; the sample points
    // in the tests follow from this.
    addBox(*model, 0, 0, 72, 72, color(Qt::black));
    addBox(*model, 72, 0, 72, 72, color(QColor(255, 0, 0)));
    addBox(*model, 144, 0, 72, 72, color(QColor(128, 128, 128)));
    return model;
}

// Holds the four plates of one export so that a test can compare a pixel's inks as one list. The
// row parameter of at() is called yy because y is already the yellow plate.
struct Plates
{
    QImage c, m, y, k;
    // The four plate values at a pixel, C M Y K.
    QList<int> at(int x, int yy) const
    {
        return { gray(c, x, yy), gray(m, x, yy), gray(y, x, yy), gray(k, x, yy) };
    }
};

// Every plate is brought to 8-bit gray on loading, so this cannot tell how the file was stored; a
// test that cares has to open the file itself. An unreadable file gives a null image, which a size
// comparison reveals.
Plates readPlates(const QString &folder, const QString &extension = QStringLiteral("png"))
{
    auto load = [&](int i) {
        return QImage(folder + QLatin1Char('/') + QLatin1String(plateFiles[i]) + QLatin1Char('.') + extension)
            .convertToFormat(QImage::Format_Grayscale8);
    };
    return { load(0), load(1), load(2), load(3) };
}

// Works out the expected byte separately from the plug-in's own rounding. Adding 0.5 and cutting
// off agrees with rounding half away from zero as long as the fraction is not negative.
int ink(double fraction)
{
    return qBound(0, int(fraction * 255 + 0.5), 255);
}

} // namespace

// Exports small labels through the hosted plug-in and reads the files back from a temporary
// folder. Qt Test calls init() before each test function and each data row, so folder, host and
// collected log lines start anew every time.
class CmykPlatesExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void plainConversion();
    void iccConversion();
    void formats_data();
    void formats();
    void resolution_data();
    void resolution();
    void firstLabelPositionOnly();
    void failures();
    void turnedDocumentRegistersWithThePrint_data();
    void turnedDocumentRegistersWithThePrint();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HostedExporter> host;
};

void CmykPlatesExportTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    host = std::make_unique<HostedExporter>(pluginId);
    // A plug-in that fails to load ends the test here with the host's own error text, before
    // anything uses the exporter.
    QVERIFY2(host->exporter, qPrintable(host->entry.error));
    // Drops what was logged while loading, so that later comparisons see only the lines of the
    // export.
    host->takeLines();
}

void CmykPlatesExportTest::plainConversion()
{
    auto model = swatches();
    const QString out = dir->filePath(QStringLiteral("plates"));
    QVERIFY(QDir().mkpath(out));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QStringLiteral("CMYK_PLATES_PNG")), out));
    QCOMPARE(host->takeLines(),
        QStringList {
            QStringLiteral("INFO  CMYK plates export written (300 dpi): ") + QDir(out).absolutePath() });

    const Plates plates = readPlates(out);
    // 100 mm at 300 dpi is 1181.1 pixels and 50 mm is 590.55, which round to 1181 and 591.
    QCOMPARE(plates.k.size(), QSize(1181, 591));
    // 300 dots per inch divided by 0.0254 metres per inch is 11811.02. This and the next check
    // open the file directly, because readPlates() would hide a wrong stored format.
    QCOMPARE(QImage(out + QStringLiteral("/plate-k.png")).dotsPerMeterX(), 11811);
    QCOMPARE(QImage(out + QStringLiteral("/plate-k.png")).format(), QImage::Format_Grayscale8);
    QCOMPARE(plates.at(150, 150), QList<int>({ 0, 0, 0, 255 })); // black
    QCOMPARE(plates.at(450, 150), QList<int>({ 0, 255, 255, 0 })); // red
    // Without a profile grey goes to black alone: 1 - 128/255 is 127/255, which gives 127 on the
    // plate.
    QCOMPARE(plates.at(750, 150), QList<int>({ 0, 0, 0, 127 })); // grey 128
    // The squares end at x = 900 and y = 300, so this point lies on bare paper.
    QCOMPARE(plates.at(1000, 500), QList<int>({ 0, 0, 0, 0 })); // paper

    const QJsonObject manifest = readJsonObject(out + QStringLiteral("/cmyk-plates-manifest.json"));
    QJsonArray entries;
    for (const char *channel : { "C", "M", "Y", "K" })
        entries.append(QJsonObject({ { "channel", channel },
            { "file", QStringLiteral("plate-%1.png").arg(QString::fromLatin1(channel).toLower()) },
            { "heightPx", 591 }, { "widthPx", 1181 } }));
    // The whole object is compared, so a key added to the manifest has to be added here too. The
    // missing profile appears only as a recorded warning; the log above holds just the success
    // line.
    QCOMPARE(manifest,
        QJsonObject({ { "blackPointCompensation", true }, { "destinationIccPath", "" }, { "dpi", 300 },
            { "engine", "LittleCMS" }, { "engineAvailable", true },
            { "firstConversionWarning", "No destination CMYK ICC profile was provided." },
            { "format", "CMYK_PLATES_PNG" }, { "heightPx", 591 }, { "plates", entries },
            { "renderingIntent", "relative-colorimetric" }, { "sourceIccPath", "" }, { "widthPx", 1181 } }));
}

void CmykPlatesExportTest::iccConversion()
{
    auto model = swatches();
    // At 72 dpi one pixel is one point, so the box positions in swatches() can be read directly as
    // pixels.
    const QVariantMap options { { "destinationIccPath", cmykProfile }, { "renderingIntent", "Perceptual" },
        { "blackPointCompensation", false }, { "dpi", 72 } };
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), options), dir->path()));
    const Plates plates = readPlates(dir->path());

    // The expected inks come from the same colour management with the same options. This shows
    // that the options reach the conversion and that the inks land on the right plates, not that
    // the profile's own numbers are correct.
    quorvel::model::ColorManagementOptions conversion;
    conversion.destinationIccPath = cmykProfile;
    conversion.renderingIntent = QStringLiteral("Perceptual");
    conversion.blackPointCompensation = false;
    for (const QColor &swatch : { QColor(255, 0, 0), QColor(128, 128, 128) }) {
        const quorvel::model::CmykColor managed
            = quorvel::model::ColorManagement::convertRgbToCmyk(swatch, conversion, nullptr);
        // Red has no green part and is sampled at x = 100, inside 72 to 143; the grey has 128 and
        // is sampled at x = 170, inside 144 to 215.
        const int x = swatch.green() ? 170 : 100;
        QCOMPARE(plates.at(x, 30),
            QList<int>({ ink(managed.cyan), ink(managed.magenta), ink(managed.yellow), ink(managed.black) }));
    }
    // The profile builds grey from all four inks, unlike the plain formula's black alone.
    QVERIFY2(plates.at(170, 30) != QList<int>({ 0, 0, 0, 127 }),
        qPrintable(QString::number(plates.at(170, 30)[0])));

    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("cmyk-plates-manifest.json")));
    // A usable profile leaves no warning, in contrast to plainConversion().
    QCOMPARE(manifest.value("firstConversionWarning").toString(), QString());
    QCOMPARE(manifest.value("renderingIntent").toString(), QStringLiteral("Perceptual"));
    QCOMPARE(manifest.value("blackPointCompensation").toBool(), false);
    QCOMPARE(manifest.value("destinationIccPath").toString(), cmykProfile);

    // A profile that cannot be used is refused, naming it: no plates from the uncalibrated
    // formula, and the plates before stay as they were.
    host->takeLines();
    QVERIFY(!host->exporter->exportDocument(*model,
        settingsWith(QString(), { { "destinationIccPath", "/nowhere/press.icc" }, { "dpi", 72 } }),
        dir->path()));
    QCOMPARE(host->takeLines(),
        (QStringList { "ERROR CMYK plates export: The destination ICC profile /nowhere/press.icc cannot be used: "
                       "it is no file.",
            "ERROR CMYK plates export: nothing was written to " + dir->path() + "." }));
    // The manifest still names the profile of the first export, so the refused one has not
    // replaced it.
    QCOMPARE(readJsonObject(dir->filePath(QStringLiteral("cmyk-plates-manifest.json")))
                 .value("destinationIccPath")
                 .toString(),
        cmykProfile);
}

void CmykPlatesExportTest::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("extension");
    QTest::newRow("tiff in lower case") << "cmyk_plates_tiff"
                                        << "CMYK_PLATES_TIFF"
                                        << "tif";
    // "TIFF" alone is not the plug-in's TIFF word, so it falls back to PNG, and the manifest has
    // to say so.
    QTest::newRow("another word is PNG") << "TIFF"
                                         << "CMYK_PLATES_PNG"
                                         << "png";
}

void CmykPlatesExportTest::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, word);
    QFETCH(QString, extension);
    auto model = swatches();
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(format, { { "dpi", 36 } }), dir->path()));
    QStringList expected { QStringLiteral("cmyk-plates-manifest.json") };
    for (const char *file : plateFiles)
        expected << QLatin1String(file) + QLatin1Char('.') + extension;
    // entryList() returns names in sorted order, so the expected list is sorted before the two are
    // compared. As the match is exact, an additional visible file in the folder fails the test.
    expected.sort();
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), expected);
    // At 36 dpi a pixel covers two points, so (50, 15) is the point (100, 30) inside the red
    // square.
    QCOMPARE(readPlates(dir->path(), extension).at(50, 15), QList<int>({ 0, 255, 255, 0 }));
    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("cmyk-plates-manifest.json")));
    QCOMPARE(manifest.value("format").toString(), word);
    QCOMPARE(manifest.value("plates").toArray()[3].toObject().value("file").toString(),
        QStringLiteral("plate-k.") + extension);
    if (extension == QLatin1String("tif")) {
        // Qt does not report the compression of a loaded image, so the external tiffinfo tool has
        // to be installed for this row.
        const QByteArray info
            = runTool(QStringLiteral("tiffinfo"), { dir->filePath(QStringLiteral("plate-k.tif")) });
        QVERIFY2(info.contains("Compression Scheme: LZW"), info.constData());
    }
}

void CmykPlatesExportTest::resolution_data()
{
    QTest::addColumn<QVariant>("option");
    QTest::addColumn<int>("recordDpi");
    QTest::addColumn<int>("dpi");
    // The record asks for 150 in both of these rows, so a result of 300 proves that a bad option
    // does not fall back to the record.
    QTest::newRow("option 0 is 300") << QVariant(0) << 150 << 300;
    QTest::newRow("negative option is 300") << QVariant(-5) << 150 << 300;
    // An invalid variant means that the option is left out of the map altogether.
    QTest::newRow("record 150") << QVariant() << 150 << 150;
    // The option is given as text here, and has to be read as the number 72.
    QTest::newRow("option wins") << QVariant(QStringLiteral("72")) << 150 << 72;
}

void CmykPlatesExportTest::resolution()
{
    QFETCH(QVariant, option);
    QFETCH(int, recordDpi);
    QFETCH(int, dpi);
    auto model = document(rectSheet(100, 50));
    QVariantMap options;
    if (option.isValid())
        options.insert(QStringLiteral("dpi"), option);
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), options, recordDpi), dir->path()));
    const QJsonObject manifest = readJsonObject(dir->filePath(QStringLiteral("cmyk-plates-manifest.json")));
    QCOMPARE(manifest.value("dpi").toInt(), dpi);
    // Worked out from millimetres, while the plug-in starts from points: at 72 dpi, 283.46 by
    // 141.73 becomes 283 by 142.
    const QSize expected(int(100 * dpi / 25.4 + 0.5), int(50 * dpi / 25.4 + 0.5));
    QCOMPARE(QSize(manifest.value("widthPx").toInt(), manifest.value("heightPx").toInt()), expected);
    QCOMPARE(QImage(dir->filePath(QStringLiteral("plate-c.png"))).size(), expected);
}

void CmykPlatesExportTest::firstLabelPositionOnly()
{
    // Four 40 x 20 mm labels, 10 mm margins and gaps; the label is black all over.
    auto model = document(rectSheet(40, 20, 2, 2, 10, 10));
    // The factor is 72 / 25.4, the points in one millimetre, so the box fills the label exactly.
    addBox(*model, 0, 0, 40 * 2.83464566929, 20 * 2.83464566929, color(Qt::black));
    // 254 dpi is 10 pixels per millimetre, which turns the sheet's measures into round pixel
    // numbers.
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 254 } }), dir->path()));
    const Plates plates = readPlates(dir->path());
    // Across, 10 + 40 + 10 + 40 + 10 mm is 110 mm or 1100 pixels; down, 10 + 20 + 10 + 20 + 10 mm
    // is 70 mm or 700 pixels. The plate covers the whole sheet although one label is inked.
    QCOMPARE(plates.k.size(), QSize(1100, 700));
    // The first label begins after the 10 mm margins and measures 400 by 200 pixels. Ink from a
    // second position would widen this rectangle.
    QCOMPARE(inkedRect(plates.k), QRect(100, 100, 400, 200));
    // Pure black uses the black plate alone, so the cyan plate has no inked area.
    QCOMPARE(inkedRect(plates.c), QRect());
}

void CmykPlatesExportTest::failures()
{
    auto model = swatches();
    // A plate whose place is taken fails the whole set: no other plate and no manifest.
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("plate-m.png"))));
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith(QString(), { { "dpi", 36 } }), dir->path()));
    QCOMPARE(host->takeLines(),
        QStringList { "ERROR CMYK plates export: failed to write "
            + dir->filePath(QStringLiteral("plate-m.png")) + ": a folder is in the way" });
    // The cyan plate is staged before magenta fails, so this also checks that it leaves nothing
    // behind. Hidden files are listed as well, to catch a leftover under a temporary name; the
    // blocking folder is not a file and does not count.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A document without a page.
    Model bare;
    QVERIFY(!host->exporter->exportDocument(
        bare, settingsWith(QString()), dir->filePath(QStringLiteral("bare"))));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR CMYK plates export: label has no page geometry.") });
    // The plug-in makes the output folder before it looks at the page, so only the absence of
    // files is checked, not of the folder.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("bare"))).entryList(QDir::Files), QStringList());

    // An output folder that cannot be made.
    QFile blocker(dir->filePath(QStringLiteral("file")));
    // A plain file stands where a parent folder would be needed, so the path below it cannot be
    // created.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!host->exporter->exportDocument(
        *model, settingsWith(QString()), dir->filePath(QStringLiteral("file/x/y"))));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR CMYK plates export: cannot create output directory.") });
}

void CmykPlatesExportTest::turnedDocumentRegistersWithThePrint_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::newRow("PNG") << QString() << "png";
    QTest::newRow("TIFF") << "CMYK_PLATES_TIFF"
                          << "tif";
}

void CmykPlatesExportTest::turnedDocumentRegistersWithThePrint()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    // A 50 x 30 mm label, the page itself, with the design turned on it (30 mm wide, 50 mm
    // high): a red box beyond the label's own height and a blue one near the design's origin.
    auto model = document();
    model->setRotate(true);
    addBox(*model, mm(2).pt(), mm(3).pt(), mm(6).pt(), mm(9).pt(), color(Qt::blue));
    // This box reaches from 38 to 48 mm down the design, while the page is only 30 mm high. It
    // would fall outside the plate if the turn were ignored.
    addBox(*model, mm(20).pt(), mm(38).pt(), mm(8).pt(), mm(10).pt(), color(Qt::red));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(format, { { "dpi", 300 } }), dir->path()));
    const Plates plates = readPlates(dir->path(), extension);
    // The plates keep the page's own direction: 50 mm is 590.55 pixels wide and 30 mm is 354.33
    // high.
    QCOMPARE(plates.m.size(), QSize(591, 354));

    QString error;
    // The print is made at the same 300 dpi as the plates, because the two are compared pixel by
    // pixel.
    const QImage printed = printedSheet(*model, 1, 300, dir->filePath(QStringLiteral("print")), &error);
    QVERIFY2(!printed.isNull(), qPrintable(error));
    // Without a profile blue is cyan and magenta, red magenta and yellow.
    const QImage inked = pickPixels(printed, [](QRgb c) { return qGray(c) < 128; });
    const QImage redInk
        = pickPixels(printed, [](QRgb c) { return qRed(c) > 128 && qGreen(c) < 128 && qBlue(c) < 128; });
    // Both boxes need magenta, so this plate is matched against all dark areas of the print;
    // yellow belongs to the red box alone and is matched against the red areas.
    const QImage magenta = pickPixels(plates.m, [](QRgb c) { return qGray(c) > 127; });
    const QImage yellow = pickPixels(plates.y, [](QRgb c) { return qGray(c) > 127; });
    // Along the page the boxes run from 3 to 48 mm, which is 45 mm or 531.5 pixels; 529 allows for
    // the edges. Without this check, two empty images would pass the comparisons below.
    QVERIFY2(inkedRect(inked).width() >= 529, qPrintable(QString::number(inkedRect(inked).width())));
    // Each pair is compared in both directions, so that ink lacking in the plate counts as well as
    // ink the print does not have.
    QCOMPARE(strayPixels(inked, magenta), 0);
    QCOMPARE(strayPixels(magenta, inked), 0);
    QCOMPARE(strayPixels(redInk, yellow), 0);
    QCOMPARE(strayPixels(yellow, redInk), 0);
}

// Labels are painted here, so the test runs with a full application object and not only a core
// one.
QTEST_MAIN(CmykPlatesExportTest)
#include "tst_cmykplatesexport.moc"
