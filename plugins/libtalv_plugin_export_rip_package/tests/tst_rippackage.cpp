// The RIP package plug-in through the designer's plug-in host: the files of a package and its
// job file against a golden copy, payload names and formats, re-export in place, white and
// spot masks read back, ICC profile copies, and what each failure leaves behind.
#include "HostedExporter.h"
#include "PrepressTestDocuments.h"
#include "PrintedRaster.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/LabelRun.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"
#include "templates/Frame.h"

#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace prepresstest;
using quorvel::model::Model;
using talv::plugins::ExportSettings;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.export.rip-package");
const QString ghostscriptIcc = QStringLiteral("/usr/share/color/icc/ghostscript/");

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

ExportSettings settingsWith(const QVariantMap &options, int dpi = 300, QSizeF sizeMm = QSizeF(50, 30))
{
    ExportSettings settings;
    settings.format = QStringLiteral("JOB_JSON");
    settings.dpi = dpi;
    settings.pageSizeMm = sizeMm;
    settings.options = options;
    return settings;
}

QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A white box at 1 x 1 inch, a PANTONE 185 C box (tint 50) and a box outlined in "Gold" of no
// library, on a 50 x 30 mm label.
std::unique_ptr<Model> pressLabel()
{
    auto model = document();
    addBox(*model, 72, 0, 36, 36)->setWhiteInkSettings(white(true));
    addBox(*model, 0, 0, 36, 36, spotNode(spot("PANTONE", "185 C", 50, QColor(200, 16, 46), true)));
    quorvel::model::ModelBoxObject *gold = addBox(*model, 0, 40, 20, 20, color(Qt::white));
    gold->setLineWidth(pt(2));
    gold->setLineColorNode(spotNode(spot("", "Gold", 100, QColor(212, 175, 55))));
    return model;
}

// 255 where the test holds for a pixel, else 0.
template<class Test> QImage pick(const QImage &image, Test test)
{
    QImage out(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            out.scanLine(y)[x] = test(image.pixel(x, y)) ? 255 : 0;
    }
    return out;
}

// Six 30 x 20 mm labels 4 mm apart, the first at (10 mm, 20 mm), with corners of the radius,
// merged with the records of a CSV file (column "name") written beside it.
std::unique_ptr<Model> mergedSheet(const QString &csvPath, const QByteArray &records, double radiusMm = 0)
{
    writeFile(csvPath, "name\n" + records);
    auto model = document(offsetSheet(30, 20, 3, 2, 4, 10, 20, radiusMm));
    quorvel::merge::Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csvPath);
    model->setMerge(source);
    return model;
}

// n record names, "R01" ..., a line each.
QByteArray recordNames(int n)
{
    QByteArray names;
    for (int i = 1; i <= n; ++i)
        names += QByteArray("R") + QByteArray::number(i).rightJustified(2, '0') + '\n';
    return names;
}

QSizeF pageSizeMm(const Model &model)
{
    return QSizeF(model.tmplate()->pageWidth().pt() / 2.83464566929,
        model.tmplate()->pageHeight().pt() / 2.83464566929);
}

// The payload as the designer renders it for a package: what talv-label-batch prints without
// options, each merge record once, or one full sheet without merge data.
QString renderPayload(const Model &model, const QString &path)
{
    HostedExporter pdf(QStringLiteral("com.talv.plugins.export.pdf"));
    if (!pdf.exporter)
        return QString();
    ExportSettings payloadSettings;
    payloadSettings.format = QStringLiteral("PDF");
    payloadSettings.dpi = 600;
    payloadSettings.options = quorvel::model::LabelRun::forDocument(model).toOptions();
    return pdf.exporter->exportDocument(model, payloadSettings, path) ? path : QString();
}

QRect setRect(const QImage &picked, const QRect &within)
{
    return inkedRect(picked.copy(within)).translated(within.topLeft());
}

} // namespace

class RipPackageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void packageMatchesGolden();
    void payloadNames_data();
    void payloadNames();
    void reExportInPlace();
    void whiteMaskOnlyWhenUsed();
    void spotColorsAndSeparations();
    void iccProfiles();
    void existingFilesNeedTheCallersWord();
    void failuresLeaveTheFolderAsItWas();
    void sheetRegistersWithPayload_data();
    void sheetRegistersWithPayload();
    void masksRegisterWithEveryPayloadSheet();
    void everySheetHasItsPlates_data();
    void everySheetHasItsPlates();
    void spotPlatesAreEachObjectDrawnAlone_data();
    void spotPlatesAreEachObjectDrawnAlone();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HostedExporter> host;
    QString payload;
};

void RipPackageTest::initTestCase()
{
    quorvel::merge::Factory::init();
}

void RipPackageTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    host = std::make_unique<HostedExporter>(pluginId);
    QVERIFY2(host->exporter, qPrintable(host->entry.error));
    host->takeLines();
    payload = dir->filePath(QStringLiteral("render/x.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(payload).path()));
    writeFile(payload, "%PDF-1.4 payload bytes\n");
}

void RipPackageTest::packageMatchesGolden()
{
    const QString rgb = dir->filePath(QStringLiteral("icc/Source RGB.icc"));
    QVERIFY(QDir().mkpath(QFileInfo(rgb).path()));
    QVERIFY(QFile::copy(ghostscriptIcc + QStringLiteral("default_rgb.icc"), rgb));
    auto model = pressLabel();
    QVariantMap color { { "sourceIccPath", rgb },
        { "destinationIccPath", QString(ghostscriptIcc + QStringLiteral("default_cmyk.icc")) },
        { "renderingIntent", "perceptual" }, { "spotSeparationMode", "caller" },
        { "spotColors", QVariantList { QVariantMap { { "library", "pantone " }, { "name", "185 c" } } } } };
    const QVariantMap options { { "inputPath", payload }, { "color", color },
        { "printer", QVariantMap { { "model", "OKI Pro1050" }, { "dpi", 600 } } },
        { "media", QVariantMap { { "id", "clear-film" }, { "widthMm", 101.6 } } },
        { "white", QVariantMap { { "mode", "underprint" }, { "maskPath", "stale.png" } } },
        { "screening", QVariantMap { { "lpi", 150 } } }, { "calibration", "not a map" },
        { "operator", "ann" }, { "copies", 3 } };
    const QString out = dir->filePath(QStringLiteral("out/label.job.json"));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(options), out));
    QCOMPARE(host->takeLines(), QStringList());

    const QString package = dir->filePath(QStringLiteral("out"));
    QCOMPARE(filesIn(package),
        QStringList({ "label.job.json", "label.pdf", "label.spot.gold.png", "label.spot.pantone-185-c.png",
            "label.white.png", "profiles/Source RGB.icc", "profiles/default_cmyk.icc" }));
    QCOMPARE(readBytes(package + QStringLiteral("/label.pdf")), readBytes(payload));
    QCOMPARE(readBytes(package + QStringLiteral("/profiles/Source RGB.icc")), readBytes(rgb));

    const QImage whiteMask(package + QStringLiteral("/label.white.png"));
    QCOMPARE(whiteMask.size(), QSize(591, 354));
    QCOMPARE(whiteMask.format(), QImage::Format_Grayscale8);
    QCOMPARE(inkedRect(whiteMask), QRect(300, 0, 150, 150));
    const QImage pantone(package + QStringLiteral("/label.spot.pantone-185-c.png"));
    QCOMPARE(pantone.format(), QImage::Format_Grayscale8);
    QCOMPARE(inkedRect(pantone), QRect(0, 0, 150, 150));
    QCOMPARE(gray(pantone, 75, 75), 128);

    // The job file as written, with the test's own folder and the objects' ids put back.
    QString job = QString::fromUtf8(readBytes(out));
    for (int i = 0; i < model->objectList().size(); ++i) {
        const QString id = QStringLiteral("\"id\": %1,").arg(model->objectList()[i]->id());
        QVERIFY2(job.contains(id), qPrintable(id));
        job.replace(id, QStringLiteral("\"id\": @ID%1@,").arg(i));
    }
    job.replace(package, QStringLiteral("@PACKAGE@"));
    const QString golden = QString::fromUtf8(readBytes(QStringLiteral(TALV_TEST_DATA_DIR "/label.job.json")));
    QCOMPARE(job, golden);
}

void RipPackageTest::payloadNames_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("input"); // in render/, created unless "missing"
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("copy"); // empty: the export fails
    QTest::addColumn<QString>("error");
    QTest::newRow("plain json") << "job.json"
                                << "x.pdf" << QString() << "job.pdf" << QString();
    QTest::newRow("only the job suffix") << ".job.json"
                                         << "x.pdf" << QString() << "input.pdf" << QString();
    QTest::newRow("format word wins") << "label.job.json"
                                      << "x.pdf"
                                      << "png"
                                      << "label.png" << QString();
    QTest::newRow("tiff") << "label.job.json"
                          << "x.TIFF" << QString() << "label.tiff" << QString();
    QTest::newRow("no suffix means PDF") << "label.job.json"
                                         << "payload" << QString() << "label.pdf" << QString();
    QTest::newRow("tif is not a format")
        << "label.job.json"
        << "x.tif" << QString() << QString() << "ERROR Unsupported RIP package payload format 'TIF'.";
    QTest::newRow("missing payload") << "label.job.json"
                                     << "missing" << QString() << QString()
                                     << "ERROR Could not copy RIP package payload: @IN@ is not a file";
    QTest::newRow("job named like its payload")
        << "label.pdf"
        << "x.pdf" << QString() << QString()
        << "ERROR RIP package job file cannot replace its own payload: @OUT@";
}

void RipPackageTest::payloadNames()
{
    QFETCH(QString, output);
    QFETCH(QString, input);
    QFETCH(QString, format);
    QFETCH(QString, copy);
    QFETCH(QString, error);
    const QString inputPath = dir->filePath(QStringLiteral("render/") + input);
    if (input != QLatin1String("missing"))
        writeFile(inputPath, "payload");
    QVariantMap options { { "inputPath", inputPath } };
    if (!format.isEmpty())
        options.insert(QStringLiteral("inputFormat"), format);
    auto model = document();
    const QString out = dir->filePath(QStringLiteral("pkg/") + output);
    const bool ok = host->exporter->exportDocument(*model, settingsWith(options), out);
    QCOMPARE(ok, !copy.isEmpty());
    if (ok) {
        QCOMPARE(host->takeLines(), QStringList());
        QStringList expected { copy, output };
        expected.sort();
        QCOMPARE(filesIn(dir->filePath(QStringLiteral("pkg"))), expected);
        const QJsonObject job = readJsonObject(out);
        QCOMPARE(job.value("inputPath").toString(), copy);
        QCOMPARE(job.value("inputFormat").toString(), QFileInfo(copy).suffix().toUpper());
        QCOMPARE(job.value("jobId").toString(), QFileInfo(copy).completeBaseName());
    } else {
        QCOMPARE(host->takeLines(),
            QStringList { QString(error)
                              .replace(QStringLiteral("@OUT@"), out)
                              .replace(QStringLiteral("@IN@"), inputPath) });
        QCOMPARE(filesIn(dir->filePath(QStringLiteral("pkg"))), QStringList());
    }

    // Without a payload at all.
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith({}), out));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR RIP package payload inputPath is required.") });
}

void RipPackageTest::reExportInPlace()
{
    auto model = document();
    const QString package = dir->filePath(QStringLiteral("pkg"));
    QVERIFY(QDir().mkpath(package));
    const QString own = package + QStringLiteral("/label.pdf");
    writeFile(own, "already here");
    QVERIFY(host->exporter->exportDocument(
        *model, settingsWith({ { "inputPath", own } }), package + QStringLiteral("/label.job.json")));
    QCOMPARE(readBytes(own), QByteArray("already here"));

    // The same file reached through a linked folder is not removed either.
    const QString link = dir->filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(package, link));
    QVERIFY(host->exporter->exportDocument(*model,
        settingsWith({ { "inputPath", QString(link + QStringLiteral("/label.pdf")) } }),
        package + QStringLiteral("/label.job.json")));
    QCOMPARE(readBytes(own), QByteArray("already here"));

    // An empty payload in place fails, and says so.
    writeFile(own, QByteArray());
    QVERIFY(!host->exporter->exportDocument(
        *model, settingsWith({ { "inputPath", own } }), package + QStringLiteral("/label.job.json")));
    QCOMPARE(host->takeLines(), QStringList { "ERROR RIP package payload is missing or empty: " + own });
    // So does an empty payload to copy.
    const QString empty = dir->filePath(QStringLiteral("render/empty.pdf"));
    writeFile(empty, QByteArray());
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith({ { "inputPath", empty } }),
        dir->filePath(QStringLiteral("fresh/label.job.json"))));
    QCOMPARE(host->takeLines(), QStringList { "ERROR RIP package payload is empty: " + empty });
    QCOMPARE(filesIn(dir->filePath(QStringLiteral("fresh"))), QStringList());
}

void RipPackageTest::whiteMaskOnlyWhenUsed()
{
    const QString out = dir->filePath(QStringLiteral("pkg/label.job.json"));
    const QString mask = dir->filePath(QStringLiteral("pkg/label.white.png"));

    // No white-ink object: no mask and no mask reference.
    auto plain = document();
    addBox(*plain, 0, 0, 10, 10);
    QVERIFY(host->exporter->exportDocument(*plain,
        settingsWith({ { "inputPath", payload }, { "white", QVariantMap { { "mode", "none" } } } }), out));
    QVERIFY(!QFile::exists(mask));
    QCOMPARE(readJsonObject(out).value("white").toObject(), QJsonObject({ { "mode", "none" } }));

    // An exclusion alone still asks for a mask, all zero (the job file is replaced on the word).
    auto excluding = document();
    addBox(*excluding, 0, 0, 10, 10)->setWhiteInkSettings(white(false, false, false, true));
    QVERIFY(host->exporter->exportDocument(
        *excluding, settingsWith({ { "inputPath", payload }, { "replaceExisting", true } }), out));
    QCOMPARE(maxGray(QImage(mask)), 0);
    QCOMPARE(QImage(mask).size(), QSize(591, 354));
    QCOMPARE(readJsonObject(out).value("white").toObject(),
        QJsonObject({ { "maskFormat", "PNG_GRAYSCALE_8" }, { "maskPath", "label.white.png" },
            { "sheetMasks", QJsonArray { "label.white.png" } } }));

    // Density alone makes an object active in the job file, but asks for no mask.
    auto density = document();
    quorvel::model::WhiteInkSettings settings = white(false);
    settings.density = 80;
    addBox(*density, 72, 0, 10, 10)->setWhiteInkSettings(settings);
    const QString other = dir->filePath(QStringLiteral("other/label.job.json"));
    QVERIFY(host->exporter->exportDocument(*density, settingsWith({ { "inputPath", payload } }), other));
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("other/label.white.png"))));
    const QJsonObject entry
        = readJsonObject(other).value("objects").toObject().value("whiteInk").toArray()[0].toObject();
    QCOMPARE(entry.value("active").toBool(), true);
    QCOMPARE(entry.value("boundsMm").toObject().value("xMm").toDouble(), 25.400000000011996);

    // Without a resolution there are no masks: a white-ink document fails, others go through.
    QVERIFY(!host->exporter->exportDocument(*excluding, settingsWith({ { "inputPath", payload } }, 0),
        dir->filePath(QStringLiteral("zero/label.job.json"))));
    QCOMPARE(
        host->takeLines(), QStringList { QStringLiteral("ERROR Could not write RIP package white mask.") });
    QCOMPARE(filesIn(dir->filePath(QStringLiteral("zero"))), QStringList());
    auto spotted = document();
    addBox(*spotted, 0, 0, 10, 10, spotNode(spot("PANTONE", "185 C")));
    QVERIFY(host->exporter->exportDocument(*spotted, settingsWith({ { "inputPath", payload } }, 0),
        dir->filePath(QStringLiteral("zero/label.job.json"))));
    QCOMPARE(filesIn(dir->filePath(QStringLiteral("zero"))), QStringList({ "label.job.json", "label.pdf" }));
    const QJsonObject job = readJsonObject(dir->filePath(QStringLiteral("zero/label.job.json")));
    QCOMPARE(job.value("dpi").toInt(-1), 0);
    QCOMPARE(job.value("color").toObject().value("spotSeparations").toArray(), QJsonArray());
    QCOMPARE(job.value("color").toObject().value("spotColors").toArray().size(), 1);
}

void RipPackageTest::spotColorsAndSeparations()
{
    auto model = document();
    // Two spot colours whose safe names are the same, and one that draws nothing.
    addBox(*model, 0, 0, 10, 10, spotNode(spot("A-B", "C")));
    addBox(*model, 20, 0, 10, 10, spotNode(spot("A", "B-C")));
    addBox(*model, 40, 0, 10, 10, spotNode(spot("PANTONE", "Clear"), QColor(0, 0, 0, 0)));
    addBox(*model, 60, 0, 10, 10, spotNode(spot("", "Gold")));
    const QVariantMap color { { "pantone", QVariantMap { { "own", true } } },
        { "spotColors",
            QVariantList { QVariantMap { { "library", "" }, { "name", "Gold" } }, "odd entry" } } };
    const QString out = dir->filePath(QStringLiteral("pkg/label.job.json"));
    QVERIFY(host->exporter->exportDocument(
        *model, settingsWith({ { "inputPath", payload }, { "color", color } }), out));

    QCOMPARE(filesIn(dir->filePath(QStringLiteral("pkg"))),
        QStringList({ "label.job.json", "label.pdf", "label.spot.a-b-c-2.png", "label.spot.a-b-c.png",
            "label.spot.gold.png" }));
    const QJsonObject job = readJsonObject(out).value("color").toObject();
    QCOMPARE(job.value("pantone").toObject(), QJsonObject({ { "own", true } }));
    const QJsonArray separations = job.value("spotSeparations").toArray();
    QCOMPARE(separations.size(), 3);
    QCOMPARE(separations[0].toObject().value("maskPath").toString(), QStringLiteral("label.spot.a-b-c.png"));
    QCOMPARE(
        separations[1].toObject().value("maskPath").toString(), QStringLiteral("label.spot.a-b-c-2.png"));
    QCOMPARE(separations[2].toObject().value("library").toString(), QString());
    QCOMPARE(
        inkedRect(QImage(dir->filePath(QStringLiteral("pkg/label.spot.a-b-c-2.png")))), QRect(83, 0, 42, 42));

    // The caller's entries first; a document colour with no library is "User" and does not
    // match the caller's entry without library; the colour that draws nothing is listed too.
    const QJsonArray spots = job.value("spotColors").toArray();
    QCOMPARE(spots.size(), 6);
    QCOMPARE(spots[1].toString(), QStringLiteral("odd entry"));
    QCOMPARE(spots[4].toObject().value("name").toString(), QStringLiteral("Clear"));
    QCOMPARE(spots[5].toObject(),
        QJsonObject({ { "alternateColor", "#C8102E" }, { "alternateColorSpace", "sRGB" },
            { "library", "User" }, { "name", "Gold" }, { "overprint", false }, { "tintPercent", 100 } }));
}

void RipPackageTest::iccProfiles()
{
    auto model = document();
    const QString package = dir->filePath(QStringLiteral("pkg"));
    QVERIFY(QDir().mkpath(package + QStringLiteral("/profiles")));
    const QString inPlace = package + QStringLiteral("/profiles/press.icc");
    QVERIFY(QFile::copy(ghostscriptIcc + QStringLiteral("default_cmyk.icc"), inPlace));
    const QVariantMap color { { "sourceIccPath", "/nowhere/Missing RGB.icc" },
        { "destinationIccPath", inPlace } };
    QVERIFY(
        host->exporter->exportDocument(*model, settingsWith({ { "inputPath", payload }, { "color", color } }),
            package + QStringLiteral("/label.job.json")));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral(
            "WARN  ICC profile was not copied because it does not exist: /nowhere/Missing RGB.icc") });
    const QJsonObject job
        = readJsonObject(package + QStringLiteral("/label.job.json")).value("color").toObject();
    QCOMPARE(job.value("sourceIccPath").toString(), QStringLiteral("Missing RGB.icc"));
    QCOMPARE(job.value("sourceIccFile").toString(), QStringLiteral("Missing RGB.icc"));
    QCOMPARE(job.value("destinationIccPath").toString(), QStringLiteral("profiles/press.icc"));
    QCOMPARE(readBytes(inPlace), readBytes(ghostscriptIcc + QStringLiteral("default_cmyk.icc")));
    // The defaults of a colour map without them.
    QCOMPARE(job.value("colorManagement").toBool(), true);
    QCOMPARE(job.value("outputColorSpace").toString(), QStringLiteral("CMYK+W"));
    QCOMPARE(job.value("renderingIntent").toString(), QStringLiteral("relative-colorimetric"));

    // A profiles folder that cannot be made.
    const QString blocked = dir->filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(blocked));
    writeFile(blocked + QStringLiteral("/profiles"), "a file");
    QVERIFY(host->exporter->exportDocument(*model,
        settingsWith({ { "inputPath", payload },
            { "color",
                QVariantMap { { "destinationIccPath",
                    QString(ghostscriptIcc + QStringLiteral("default_cmyk.icc")) } } } }),
        blocked + QStringLiteral("/label.job.json")));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("WARN  Could not create RIP package profiles directory.") });
    QCOMPARE(readJsonObject(blocked + QStringLiteral("/label.job.json"))
                 .value("color")
                 .toObject()
                 .value("destinationIccPath")
                 .toString(),
        QStringLiteral("default_cmyk.icc"));
}

void RipPackageTest::existingFilesNeedTheCallersWord()
{
    // An unrelated file stands where the package's payload copy would go.
    auto model = pressLabel();
    const QString package = dir->filePath(QStringLiteral("pkg"));
    QVERIFY(QDir().mkpath(package));
    writeFile(package + QStringLiteral("/label.pdf"), "the customer's own PDF");
    const QString out = package + QStringLiteral("/label.job.json");
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith({ { "inputPath", payload } }), out));
    QCOMPARE(host->takeLines(),
        QStringList { "ERROR RIP package export would replace existing files in " + package
            + ": label.pdf. Nothing was written." });
    QCOMPARE(filesIn(package), QStringList { QStringLiteral("label.pdf") });
    QCOMPARE(readBytes(package + QStringLiteral("/label.pdf")), QByteArray("the customer's own PDF"));

    // On the word every file is replaced.
    QVERIFY(host->exporter->exportDocument(
        *model, settingsWith({ { "inputPath", payload }, { "replaceExisting", true } }), out));
    QCOMPARE(host->takeLines(), QStringList());
    QCOMPARE(readBytes(package + QStringLiteral("/label.pdf")), readBytes(payload));
    const QStringList package1 = filesIn(package);
    QCOMPARE(package1,
        QStringList({ "label.job.json", "label.pdf", "label.spot.gold.png", "label.spot.pantone-185-c.png",
            "label.white.png" }));
    QVERIFY(!readJsonObject(out).value("options").toObject().contains("replaceExisting"));

    // A refused package leaves no profiles folder behind either.
    const QString other = dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    writeFile(other + QStringLiteral("/label.pdf"), "someone else's");
    QVERIFY(!host->exporter->exportDocument(*model,
        settingsWith({ { "inputPath", payload },
            { "color",
                QVariantMap { { "destinationIccPath",
                    QString(ghostscriptIcc + QStringLiteral("default_cmyk.icc")) } } } }),
        other + QStringLiteral("/label.job.json")));
    host->takeLines();
    QCOMPARE(QDir(other).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "label.pdf" });

    // The same package again replaces nothing, so it needs no word; a changed one does, and
    // names every file it would change.
    QVERIFY(host->exporter->exportDocument(*model, settingsWith({ { "inputPath", payload } }), out));
    writeFile(payload, "%PDF-1.4 another payload\n");
    model->objectList().first()->setWhiteInkSettings(white(false));
    model->objectList().last()->setWhiteInkSettings(white(true));
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith({ { "inputPath", payload } }), out));
    QCOMPARE(host->takeLines(),
        QStringList { "ERROR RIP package export would replace existing files in " + package
            + ": label.pdf, label.white.png, label.job.json. Nothing was written." });
    QCOMPARE(filesIn(package), package1);
}

void RipPackageTest::failuresLeaveTheFolderAsItWas()
{
    auto model = pressLabel();
    // The job file's place is taken by a folder: even on the word nothing is written.
    const QString package = dir->filePath(QStringLiteral("pkg"));
    QVERIFY(QDir().mkpath(package + QStringLiteral("/label.job.json")));
    QVERIFY(!host->exporter->exportDocument(*model,
        settingsWith({ { "inputPath", payload }, { "replaceExisting", true } }),
        package + QStringLiteral("/label.job.json")));
    QCOMPARE(host->takeLines(),
        QStringList { "ERROR Could not write RIP package export: " + package
            + "/label.job.json: a folder is in the way" });
    QCOMPARE(filesIn(package), QStringList());
    QVERIFY(QFileInfo(package + QStringLiteral("/label.job.json")).isDir());

    // A spot mask whose place is taken fails the package, and the payload written before it is
    // taken back out.
    const QString spots = dir->filePath(QStringLiteral("spots"));
    QVERIFY(QDir().mkpath(spots + QStringLiteral("/label.spot.gold.png")));
    writeFile(spots + QStringLiteral("/label.pdf"), "older payload");
    QVERIFY(!host->exporter->exportDocument(*model,
        settingsWith({ { "inputPath", payload }, { "replaceExisting", true } }),
        spots + QStringLiteral("/label.job.json")));
    QCOMPARE(host->takeLines(),
        QStringList { "ERROR Could not write RIP package export: " + spots
            + "/label.spot.gold.png: a folder is in the way" });
    QCOMPARE(filesIn(spots), QStringList { QStringLiteral("label.pdf") });
    QCOMPARE(readBytes(spots + QStringLiteral("/label.pdf")), QByteArray("older payload"));

    // A package folder that cannot be made.
    writeFile(dir->filePath(QStringLiteral("file")), "x");
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith({ { "inputPath", payload } }),
        dir->filePath(QStringLiteral("file/label.job.json"))));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("ERROR Could not create RIP package export directory.") });
}

void RipPackageTest::sheetRegistersWithPayload_data()
{
    QTest::addColumn<bool>("turned");
    QTest::newRow("upright") << false;
    QTest::newRow("turned on the labels") << true;
}

void RipPackageTest::sheetRegistersWithPayload()
{
    QFETCH(bool, turned);
    // Six 30 x 20 mm labels 4 mm apart, the first at (10 mm, 20 mm): a white-ink object drawn
    // blue and a spot object drawn red on each.
    auto model = document(offsetSheet(30, 20, 3, 2, 4, 10, 20));
    model->setRotate(turned);
    addBox(*model, mm(3).pt(), mm(2).pt(), mm(9).pt(), mm(5).pt(), color(Qt::blue))
        ->setWhiteInkSettings(white(true));
    addBox(*model, mm(14).pt(), mm(4).pt(), mm(4).pt(), mm(11).pt(),
        spotNode(spot("PANTONE", "185 C"), Qt::red));
    const QSizeF pageMm(model->tmplate()->pageWidth().pt() / 2.83464566929,
        model->tmplate()->pageHeight().pt() / 2.83464566929);

    // The payload as the designer renders it, and the package around it.
    HostedExporter pdf(QStringLiteral("com.talv.plugins.export.pdf"));
    QVERIFY2(pdf.exporter, qPrintable(pdf.entry.error));
    ExportSettings payloadSettings;
    payloadSettings.format = QStringLiteral("PDF");
    payloadSettings.dpi = 600;
    payloadSettings.options = { { "nCopies", 6 }, { "startItem", 0 } };
    const QString sheetPdf = dir->filePath(QStringLiteral("render/sheet.pdf"));
    QVERIFY(pdf.exporter->exportDocument(*model, payloadSettings, sheetPdf));
    const QString out = dir->filePath(QStringLiteral("pkg/sheet.job.json"));
    QVERIFY(host->exporter->exportDocument(
        *model, settingsWith({ { "inputPath", sheetPdf } }, 600, pageMm), out));

    int exitCode = 0;
    QByteArray errors;
    const QString raster = dir->filePath(QStringLiteral("payload"));
    runTool(QStringLiteral("pdftoppm"),
        { "-r", "600", "-aa", "no", "-aaVector", "no", "-singlefile", sheetPdf, raster }, &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
    const QImage printed(raster + QStringLiteral(".ppm"));
    QVERIFY(!printed.isNull());
    const QImage blue
        = pick(printed, [](QRgb c) { return qBlue(c) > 128 && qRed(c) < 128 && qGreen(c) < 128; });
    const QImage red
        = pick(printed, [](QRgb c) { return qRed(c) > 128 && qBlue(c) < 128 && qGreen(c) < 128; });

    const QImage whiteMask(dir->filePath(QStringLiteral("pkg/sheet.white.png")));
    const QImage spotMask(dir->filePath(QStringLiteral("pkg/sheet.spot.pantone-185-c.png")));
    // The PDF page is the template page in whole points (a limit of Qt's page sizes): its right
    // and bottom edges may lie up to half a point from the mask's, never its top-left corner.
    const int halfPoint = int(std::ceil(600 / 72.0 / 2));
    QVERIFY2(qAbs(whiteMask.width() - printed.width()) <= halfPoint
            && qAbs(whiteMask.height() - printed.height()) <= halfPoint,
        qPrintable(QStringLiteral("mask %1 x %2, payload %3 x %4")
                       .arg(whiteMask.width())
                       .arg(whiteMask.height())
                       .arg(printed.width())
                       .arg(printed.height())));
    QCOMPARE(spotMask.size(), whiteMask.size());
    const QImage whiteInk = pick(whiteMask, [](QRgb c) { return qGray(c) > 127; });
    const QImage spotInk = pick(spotMask, [](QRgb c) { return qGray(c) > 127; });
    // Six boxes of 9 x 5 mm and of 4 x 11 mm at 600 dpi, each side within a pixel.
    QVERIFY(maxGray(blue) == 255 && maxGray(red) == 255);
    QCOMPARE(strayPixels(blue, whiteInk), 0);
    QCOMPARE(strayPixels(whiteInk, blue), 0);
    QCOMPARE(strayPixels(red, spotInk), 0);
    QCOMPARE(strayPixels(spotInk, red), 0);

    // The object-box cut lines of the same sheet: one box per object on every label, at that
    // label's origin, around what the payload prints there.
    HostedExporter cut(QStringLiteral("com.talv.plugins.export.cut-contour"));
    QVERIFY2(cut.exporter, qPrintable(cut.entry.error));
    ExportSettings cutSettings;
    cutSettings.format = QStringLiteral("CUTJSON");
    cutSettings.options = { { "sourceMode", "visible-object-bounds" }, { "optimizeCutOrder", false } };
    const QString contours = dir->filePath(QStringLiteral("pkg/sheet.cut.json"));
    QVERIFY(cut.exporter->exportDocument(*model, cutSettings, contours));
    const QJsonArray paths = readJsonObject(contours).value("paths").toArray();
    QCOMPARE(paths.size(), 12);
    const QList<quorvel::model::Point> origins = model->frame()->getOrigins();
    const double pxPerMm = 600 / 25.4;
    for (int k = 0; k < paths.size(); ++k) {
        QPolygonF polygon;
        for (const QJsonValue &point : paths[k].toArray())
            polygon << QPointF(point.toArray()[0].toDouble(), point.toArray()[1].toDouble());
        const QRectF box = polygon.boundingRect();
        const quorvel::model::Point &origin = origins[k / 2];
        const QPointF originMm(origin.x().pt() / 2.83464566929, origin.y().pt() / 2.83464566929);
        // Against the label origins: the design box, turned as the labels print it.
        const QRectF design = k % 2 == 0 ? QRectF(3, 2, 9, 5) : QRectF(14, 4, 4, 11);
        const QRectF expected
            = turned ? QRectF(design.top(), 20 - design.right(), design.height(), design.width()) : design;
        QVERIFY2(qAbs(box.left() - originMm.x() - expected.left()) < 1e-6
                && qAbs(box.top() - originMm.y() - expected.top()) < 1e-6
                && qAbs(box.width() - expected.width()) < 1e-6
                && qAbs(box.height() - expected.height()) < 1e-6,
            qPrintable(QStringLiteral("path %1").arg(k)));
        // Against the payload: what it prints inside the label lies on the cut line.
        const QRect labelPx = QRectF(originMm * pxPerMm, QSizeF(30, 20) * pxPerMm).toAlignedRect();
        const QRect printedBox = setRect(k % 2 == 0 ? blue : red, labelPx);
        const QRectF cutPx(box.topLeft() * pxPerMm, box.size() * pxPerMm);
        QVERIFY2(qAbs(printedBox.left() - cutPx.left()) <= 1
                && qAbs(printedBox.right() + 1 - cutPx.right()) <= 1
                && qAbs(printedBox.top() - cutPx.top()) <= 1
                && qAbs(printedBox.bottom() + 1 - cutPx.bottom()) <= 1,
            qPrintable(QStringLiteral("path %1").arg(k)));
    }
}

void RipPackageTest::masksRegisterWithEveryPayloadSheet()
{
    // Eighteen records fill three sheets: a payload of three pages. The white-ink and spot
    // objects are alike on every label, so one mask of each registers with every page.
    auto model = mergedSheet(dir->filePath(QStringLiteral("records.csv")), recordNames(18));
    addBox(*model, mm(3).pt(), mm(2).pt(), mm(9).pt(), mm(5).pt(), color(Qt::blue))
        ->setWhiteInkSettings(white(true));
    addBox(*model, mm(14).pt(), mm(4).pt(), mm(4).pt(), mm(11).pt(),
        spotNode(spot("PANTONE", "185 C"), Qt::red));
    addText(*model, mm(2).pt(), mm(15.5).pt(), QStringLiteral("${name}"));
    const QString sheetPdf = renderPayload(*model, dir->filePath(QStringLiteral("render/merged.pdf")));
    QVERIFY(!sheetPdf.isEmpty());
    const QString out = dir->filePath(QStringLiteral("pkg/merged.job.json"));
    QVERIFY2(host->exporter->exportDocument(
                 *model, settingsWith({ { "inputPath", sheetPdf } }, 600, pageSizeMm(*model)), out),
        qPrintable(host->takeLines().join(QLatin1Char('\n'))));

    int exitCode = 0;
    QByteArray errors;
    const QString raster = dir->filePath(QStringLiteral("merged"));
    runTool(QStringLiteral("pdftoppm"), { "-r", "600", "-aa", "no", "-aaVector", "no", sheetPdf, raster },
        &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
    const QStringList pages
        = QDir(dir->path()).entryList({ QStringLiteral("merged-*.ppm") }, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 3);

    const QImage whiteInk = pick(
        QImage(dir->filePath(QStringLiteral("pkg/merged.white.png"))), [](QRgb c) { return qGray(c) > 127; });
    const QImage spotInk = pick(QImage(dir->filePath(QStringLiteral("pkg/merged.spot.pantone-185-c.png"))),
        [](QRgb c) { return qGray(c) > 127; });
    for (const QString &page : pages) {
        const QImage printed(dir->filePath(page));
        QVERIFY(!printed.isNull());
        const QImage blue
            = pick(printed, [](QRgb c) { return qBlue(c) > 128 && qRed(c) < 128 && qGreen(c) < 128; });
        const QImage red
            = pick(printed, [](QRgb c) { return qRed(c) > 128 && qBlue(c) < 128 && qGreen(c) < 128; });
        QVERIFY2(maxGray(blue) == 255 && maxGray(red) == 255, qPrintable(page));
        QCOMPARE(strayPixels(blue, whiteInk), 0);
        QCOMPARE(strayPixels(whiteInk, blue), 0);
        QCOMPARE(strayPixels(red, spotInk), 0);
        QCOMPARE(strayPixels(spotInk, red), 0);
    }
}

void RipPackageTest::everySheetHasItsPlates_data()
{
    QTest::addColumn<QString>("ink"); // "white text", "spot text" or "white box"
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("plate"); // the ink's file name without ".png"
    // The ink follows the text of each record, so the second sheet's plate is not the first's.
    QTest::newRow("white ink under the record's text") << "white text" << 12 << "merged.white";
    QTest::newRow("spot colour of the record's text") << "spot text" << 12 << "merged.spot.gold";
    // The last sheet holds one label: a full sheet's plate would put ink on five empty places.
    QTest::newRow("a last sheet partly filled") << "white box" << 7 << "merged.white";
}

// A payload of two sheets whose plates differ: each sheet gets its own plate, listed in the job
// file in sheet order, and each registers with its own printed page.
void RipPackageTest::everySheetHasItsPlates()
{
    QFETCH(QString, ink);
    QFETCH(int, records);
    QFETCH(QString, plate);
    auto model = mergedSheet(dir->filePath(QStringLiteral("records.csv")), recordNames(records));
    if (ink == QLatin1String("white box")) {
        addBox(*model, mm(3).pt(), mm(2).pt(), mm(9).pt(), mm(5).pt(), color(Qt::blue))
            ->setWhiteInkSettings(white(true));
    } else {
        quorvel::model::ModelTextObject *name
            = addText(*model, mm(2).pt(), mm(2).pt(), QStringLiteral("${name}"));
        name->setFontSize(24);
        if (ink == QLatin1String("spot text"))
            name->setTextColorNode(spotNode(spot("", "Gold", 100, QColor(212, 175, 55))));
        if (ink == QLatin1String("white text"))
            name->setWhiteInkSettings(white(false, false, true));
    }
    const QString sheetPdf = renderPayload(*model, dir->filePath(QStringLiteral("render/merged.pdf")));
    QVERIFY(!sheetPdf.isEmpty());
    host->takeLines();

    const QString out = dir->filePath(QStringLiteral("pkg/merged.job.json"));
    QVERIFY2(host->exporter->exportDocument(
                 *model, settingsWith({ { "inputPath", sheetPdf } }, 300, pageSizeMm(*model)), out),
        qPrintable(host->takeLines().join(QLatin1Char('\n'))));
    const QJsonObject job = readJsonObject(out);
    QCOMPARE(job.value("sheets").toInt(), 2);
    const QJsonObject entry = ink == QLatin1String("spot text")
        ? job.value("color").toObject().value("spotSeparations").toArray().at(0).toObject()
        : job.value("white").toObject();
    const QStringList files { plate + ".png", plate + ".sheet-0002.png" };
    QCOMPARE(entry.value("maskPath").toString(), files.first());
    QCOMPARE(entry.value("sheetMasks").toArray(), QJsonArray::fromStringList(files));

    int exitCode = 0;
    QByteArray errors;
    const QString raster = dir->filePath(QStringLiteral("two"));
    runTool(QStringLiteral("pdftoppm"), { "-r", "300", "-aa", "no", "-aaVector", "no", sheetPdf, raster },
        &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
    const QStringList pages
        = QDir(dir->path()).entryList({ QStringLiteral("two-*.ppm") }, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 2);
    // The ink's object is the only one on the labels: every printed pixel lies on the plate,
    // and the plate's solid pixels on printed ones (antialiased edges aside, within a pixel).
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QImage plateImage(dir->filePath("pkg/" + files.at(sheet)));
        const QImage touched = pick(plateImage, [](QRgb c) { return qGray(c) > 0; });
        const QImage solid = pick(plateImage, [](QRgb c) { return qGray(c) > 200; });
        const QImage printed = pick(QImage(dir->filePath(pages.at(sheet))), [](QRgb c) { return qGray(c) < 230; });
        QVERIFY2(maxGray(printed) == 255 && maxGray(solid) == 255, qPrintable(files.at(sheet)));
        QCOMPARE(strayPixels(printed, touched), 0);
        QCOMPARE(strayPixels(solid, printed), 0);
    }
}

// A spot colour on two text objects that follow the record, one over the other, on a 6-up sheet
// of 8 labels (the second sheet partly filled): each sheet's plate is, pixel for pixel, the
// highest coverage of either object drawn alone as the page renderer prints each label, at the
// tint. Labels are drawn one after another on shared layers: ink left from one object or label,
// or laid one place off, shows here.
void RipPackageTest::spotPlatesAreEachObjectDrawnAlone_data()
{
    // How the two texts lie (each label's layer is read only where a text can have drawn), and
    // on how many threads the plates are drawn: a thread's glyph edges must not depend on what
    // the export did on it before. Several threads come first: once the same text has been laid
    // out on the calling thread at the plates' sizes, its glyph edges no longer show that.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("threads");
    for (const QByteArray &threads : { QByteArray("2"), QByteArray("5"), QByteArray("1") }) {
        const QByteArray on = ", " + threads + (threads == "1" ? " thread" : " threads");
        QTest::newRow(QByteArray("two texts" + on).constData()) << 0 << threads;
        QTest::newRow(QByteArray("turned texts with shadows" + on).constData()) << 1 << threads;
        QTest::newRow(QByteArray("texts past their boxes" + on).constData()) << 2 << threads;
        QTest::newRow(QByteArray("turned document" + on).constData()) << 3 << threads;
        QTest::newRow(QByteArray("rounded labels" + on).constData()) << 4 << threads;
        QTest::newRow(QByteArray("texts across rounded corners" + on).constData()) << 5 << threads;
    }
}

void RipPackageTest::spotPlatesAreEachObjectDrawnAlone()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, threads);
    // Rounded: the texts well inside the shapes (their fills need no clip), or across the corners.
    const double radius = kind == 4 ? 3 : kind == 5 ? 6 : 0;
    auto model = mergedSheet(dir->filePath(QStringLiteral("records.csv")), recordNames(8), radius);
    const quorvel::model::SpotColor gold = spot("", "Gold", 60, QColor(212, 175, 55));
    quorvel::model::ModelTextObject *name = addText(*model, mm(2).pt(), mm(2).pt(), QStringLiteral("${name}"));
    name->setFontSize(24);
    name->setTextColorNode(spotNode(gold));
    quorvel::model::ModelTextObject *over
        = addText(*model, mm(4).pt(), mm(6).pt(), QStringLiteral("x${name}x"));
    over->setFontSize(18);
    over->setTextColorNode(spotNode(gold));
    if (kind == 1) {
        // Rising to the right, well inside the labels.
        name->setPosition(mm(2), mm(8));
        over->setPosition(mm(4), mm(11));
        for (quorvel::model::ModelTextObject *text : { name, over }) {
            text->rotate(-25);
            text->setShadow(true);
            text->setShadowX(mm(3));
            text->setShadowY(mm(1.5));
            text->setShadowOpacity(0.5);
        }
        name->setShadowColorNode(spotNode(gold));
    } else if (kind == 2) {
        // Glyphs beyond their boxes are clipped to them.
        name->setSize(mm(7), mm(4));
        over->setText(QStringLiteral("${name} ${name} ${name} ${name}"));
        over->setSize(mm(12), mm(3));
    } else if (kind == 3) {
        model->setRotate(true);
        name->setPosition(mm(2), mm(20));
    } else if (kind == 4) {
        // Boxes (and a shadow) inside the shapes, clear of the corners: one text fits its box, the
        // other's lines are clipped to it.
        name->setSize(mm(25), mm(11));
        over->setPosition(mm(4), mm(11));
        over->setSize(mm(22), mm(6));
        over->setShadow(true);
        over->setShadowX(mm(1));
        over->setShadowY(mm(0.8));
        over->setShadowOpacity(0.5);
    } else if (kind == 5) {
        // The top left corner of one text, the bottom right of the other, cut by the shape.
        name->setPosition(mm(0.3), mm(0.2));
        over->setText(QStringLiteral("${name}${name}"));
        over->setPosition(mm(15), mm(13.5));
    }
    const QString payload = renderPayload(*model, dir->filePath(QStringLiteral("render/spots.pdf")));
    QVERIFY(!payload.isEmpty());
    host->takeLines();
    const int dpi = 300;
    const QString out = dir->filePath(QStringLiteral("pkg/spots.job.json"));
    // One thread draws label after label on the same layers, on the thread that draws the
    // expected plates; more threads draw them on the pool's.
    qputenv("TALV_EXPORT_THREADS", threads);
    const bool exported = host->exporter->exportDocument(
        *model, settingsWith({ { "inputPath", payload } }, dpi, pageSizeMm(*model)), out);
    qunsetenv("TALV_EXPORT_THREADS");
    QVERIFY2(exported, qPrintable(host->takeLines().join(QLatin1Char('\n'))));
    const QJsonArray masks = readJsonObject(out)
                                 .value("color")
                                 .toObject()
                                 .value("spotSeparations")
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value("sheetMasks")
                                 .toArray();
    QCOMPARE(masks.size(), 2);

    quorvel::model::PageRenderer renderer(model.get());
    quorvel::model::LabelRun::forDocument(*model).applyTo(renderer);
    const QList<quorvel::model::PageRenderer::Label> labels = renderer.labels(0, renderer.nPages() - 1);
    const QRectF shape = model->frame(QStringLiteral("0"))->clipPath().boundingRect();
    const QList<quorvel::model::Point> origins = model->frame(QStringLiteral("0"))->getOrigins();
    const double scale = dpi / 72.0;
    // The plates hold no more ink than the label shapes cover, antialiased.
    QImage shapes(QSize(int(std::ceil(model->tmplate()->pageWidth().pt() * scale)),
                      int(std::ceil(model->tmplate()->pageHeight().pt() * scale))),
        QImage::Format_ARGB32_Premultiplied);
    shapes.fill(Qt::transparent);
    {
        QPainter painter(&shapes);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(scale, scale);
        for (const quorvel::model::Point &origin : origins) {
            painter.fillPath(model->frame(QStringLiteral("0"))->clipPath().translated(origin.x().pt(), origin.y().pt()),
                Qt::black);
        }
    }
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QImage plate = QImage(dir->filePath("pkg/" + masks.at(sheet).toString()))
                                 .convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!plate.isNull());
        QImage expected(plate.size(), QImage::Format_Grayscale8);
        expected.fill(0);
        for (const quorvel::model::PageRenderer::Label &label : labels) {
            if (label.page != sheet)
                continue;
            // Drawn as the sheet's pixels moved by whole pixels onto a box one pixel wider than
            // the label all round: the rasteriser is not exact under moves by whole pixels.
            const QRectF bounds = shape.translated(origins.at(label.slot).x().pt(), origins.at(label.slot).y().pt());
            const QRect box(QPoint(int(std::floor(bounds.left() * scale)) - 1, int(std::floor(bounds.top() * scale)) - 1),
                QPoint(int(std::ceil(bounds.right() * scale)), int(std::ceil(bounds.bottom() * scale))));
            for (const quorvel::model::ModelObject *object : { static_cast<quorvel::model::ModelObject *>(name),
                     static_cast<quorvel::model::ModelObject *>(over) }) {
                QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
                layer.fill(Qt::transparent);
                renderer.setObjectFilter([object](const quorvel::model::ModelObject &o) { return &o == object; });
                // Drawn for its coverage alone, as masks draw.
                object->setCoverageOnly(true, nullptr);
                QPainter painter(&layer);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setTransform(QTransform(scale, 0, 0, scale, -box.left(), -box.top()));
                renderer.printLabel(&painter, label);
                painter.end();
                object->setCoverageOnly(false, nullptr);
                for (int y = 0; y < box.height(); ++y) {
                    for (int x = 0; x < box.width(); ++x) {
                        const int value = qMin(int(qAlpha(layer.pixel(x, y)) * 60 / 100.0 + 0.5),
                            qAlpha(shapes.pixel(box.left() + x, box.top() + y)));
                        uchar &pixel = expected.scanLine(box.top() + y)[box.left() + x];
                        pixel = uchar(qMax(int(pixel), value));
                    }
                }
            }
        }
        QVERIFY2(maxGray(expected) > 100, "the oracle has ink");
        int differing = 0;
        for (int y = 0; y < plate.height(); ++y) {
            for (int x = 0; x < plate.width(); ++x)
                differing += plate.constScanLine(y)[x] != expected.constScanLine(y)[x];
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("sheet %1: %2 pixels differ").arg(sheet + 1).arg(differing)));
    }
}

QTEST_MAIN(RipPackageTest)
#include "tst_rippackage.moc"
