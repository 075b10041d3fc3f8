/*
 * Loads the colour audit through the plugin host and compares its reports, as text lines, with
 * exact expected lists. One hosted plugin is created before the tests and shared by them, while
 * each test builds its own document. Whole lists are compared where possible, so an extra, missing
 * or reordered issue fails as surely as a wrong text. Expected texts are written out here instead
 * of being taken from the plugin, and two tables of cases cover destination profiles and mask
 * resolutions.
 */
#include "HostedPlugin.h"
#include "ValidationTestKit.h"

#include "model/ColorManagement.h"

#include <talv/plugins/IValidationPlugin.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace validationtest;
using talv::plugins::IValidationPlugin;
using talv::plugins::ValidationReport;
using talv::plugins::testing::HostedPlugin;
using talv::plugins::testing::RecordingLogger;

namespace {

// An installed CMYK profile the tests depend on; without it the setup fails and no test runs.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/ps_cmyk.icc");

// Each expected line reads severity, code, object id, message. Severity is 0 for info, 1 for
// warning and 2 for error, and an id of -1 means the issue belongs to no object.
const QString engine = QStringLiteral(
    "0 color-engine -1: LittleCMS is available for ICC profile validation and RGB to CMYK conversion.");
const QString sourceNotSet = QStringLiteral("0 source-icc-not-set -1: No source ICC profile was selected; "
                                            "the audit assumes the document source colors are "
                                            "sRGB.");
const QString destinationNotSet = QStringLiteral(
    "0 destination-icc-not-set -1: No destination CMYK ICC profile was selected; RIP package output "
    "will carry metadata but cannot prove the target press profile.");
const QString noSpots = QStringLiteral("0 spot-count -1: No spot/Pantone color is used by this document.");
const QString coverageMissing = QStringLiteral(
    "1 icc-workflow-coverage-missing-destination -1: No destination ICC is set. PDF OutputIntent, canvas "
    "soft-proof, TIFF/PNG transforms and industrial bitmap export transforms will stay in unmanaged/fallback "
    "mode.");
// The workflow names appear here joined by ", " in table order, so reordering the plugin's table
// breaks this text as well as the list below.
const QString coverageReady = QStringLiteral(
    "0 icc-workflow-coverage-ready -1: Destination ICC is set. The same output profile can be used by: RIP "
    "package "
    "CMYK/spot/white metadata, TIFF/PNG raster export, PDF OutputIntent, Canvas soft-proof preview, "
    "ZPL/EPL/TSPL/CPCL/SBPL bitmap thresholding.");
const QStringList workflows { "RIP package CMYK/spot/white metadata", "TIFF/PNG raster export",
    "PDF OutputIntent", "Canvas soft-proof preview", "ZPL/EPL/TSPL/CPCL/SBPL bitmap thresholding" };

// Builds the summary line that stands after the per-object issues. The numbers are filled in one
// call after another, which works because a number cannot contain a placeholder of its own.
QString whiteSummary(int white, int underprint, int exclude)
{
    return QStringLiteral(
        "0 white-summary -1: %1 object(s) contribute to white, %2 generate underprint, %3 exclude "
        "underprint.")
        .arg(white)
        .arg(underprint)
        .arg(exclude);
}

QString deviceN(int spots)
{
    return QStringLiteral(
        "0 pdf-devicen-spot-vector-pending -1: The document uses %1 spot color(s). Raster spot "
        "separations and RIP package masks are available, but PDF DeviceN/vector spot output "
        "remains optional work.")
        .arg(spots);
}

// The single ready flag fills all four output entries, mirroring the rule that they change
// together. The paths are expected exactly as they were passed, so blanks stay blanks.
QVariantMap coverageDetails(
    const QString &source, const QString &destination, const QString &intent, bool bpc, bool ready)
{
    return QVariantMap { { "sourceIccPath", source }, { "destinationIccPath", destination },
        { "renderingIntent", intent }, { "blackPointCompensation", bpc }, { "coveredWorkflows", workflows },
        { "pdfOutputIntent", ready }, { "canvasSoftProof", ready }, { "rasterTiffPngTransform", ready },
        { "industrialBitmapTransform", ready } };
}

// One spot colour on the fill of a box and, written differently, on the line of another; a
// second spot colour only at a tint of 0.
std::unique_ptr<quorvel::model::Model> spotDocument(int *tintZeroId)
{
    // The label is given in millimetres and the boxes in points: 50 x 30 mm is about 142 x 85
    // points, so the three boxes lie on it.
    auto model = document(rectSheet(50, 30));
    addBox(*model, 2, 2, 40, 20, spotNode(spot("PANTONE", "185 C")));
    auto *outlined = addBox(*model, 50, 30, 20, 20, color(Qt::white));
    outlined->setLineWidth(pt(2));
    // Same spot as on the first box, but with blanks and in lower case. The document therefore has
    // three spot uses and two distinct spots, and reports show the spelling of the first box.
    outlined->setLineColorNode(spotNode(spot(" pantone ", "185 c ")));
    // Has no library, so messages call it "Spot Varnish". Its tint of 0 makes it a declared spot
    // without pixels; the id is handed back because the tint warning names the object.
    auto *faint = addBox(*model, 60, 10, 20, 20, spotNode(spot("", "Varnish", 0)));
    *tintZeroId = faint->id();
    return model;
}

} // namespace

class ColorRipValidationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase before the tests, and a slot whose name ends in _data supplies the
    // rows for the slot named without that ending.
    void initTestCase();
    void emptyOptionsOnAnEmptyLabel();
    void profileAndSpotsReadyForRip();
    void destinationProblems_data();
    void destinationProblems();
    void sourceThatIsNoProfile();
    void documentWithoutFrame();
    void whiteInkRoles();
    void masksNeedAResolution_data();
    void masksNeedAResolution();
    void spotsOfATurnedDesign();

private:
    ValidationReport validate(const quorvel::model::Model &model, const QVariantMap &options = QVariantMap())
    {
        return m_host->plugin->validateDocument(model, options);
    }

    // Shared by the tests. The logger inside it also collects across them, so a check of its lines
    // sees what was logged since the plugin was loaded.
    std::unique_ptr<HostedPlugin<IValidationPlugin, RecordingLogger>> m_host;
};

void ColorRipValidationTest::initTestCase()
{
    // Redirects the standard user locations to test ones, and has to come before the plugin is
    // loaded so that loading it already sees them.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFile::exists(cmykProfile), qPrintable(cmykProfile));
    m_host = std::make_unique<HostedPlugin<IValidationPlugin, RecordingLogger>>(
        QStringLiteral("com.talv.plugins.validation.color-rip"));
    // Loading errors are kept in the host's entry; checking the pointer here reports that text
    // instead of letting the next line go through a null plugin.
    QVERIFY2(m_host->plugin, qPrintable(m_host->entry.error));
    QCOMPARE(m_host->plugin->validationDomain(), QString("color-rip"));
}

void ColorRipValidationTest::emptyOptionsOnAnEmptyLabel()
{
    auto model = document(rectSheet(50, 30));
    // The designer's own keys are not options of this audit.
    const ValidationReport report
        = validate(*model, { { "mode", "CMYK+W" }, { "DestinationIccPath", cmykProfile } });
    // Six lines and nothing else: with no spots there is no mask, and with no destination there is
    // no conversion line. The CMYK path under the wrongly cased key has no effect.
    QCOMPARE(lines(report),
        (QStringList {
            engine, sourceNotSet, destinationNotSet, noSpots, whiteSummary(0, 0, 0), coverageMissing }));
    // Coverage is the last issue here because the note on spot vector output needs both a ready
    // profile and at least one spot.
    QCOMPARE(report.issues.last().details, coverageDetails("", "", "relative-colorimetric", true, false));
    const QVariantMap summary { { "sourceIccPath", "" }, { "destinationIccPath", "" },
        { "renderingIntent", "relative-colorimetric" }, { "blackPointCompensation", true },
        { "iccWorkflowCoverageReady", false }, { "iccCoveredWorkflows", workflows } };
    QCOMPARE(report.summary, summary);
    QCOMPARE(report.issues.first().title, QString("Color management engine"));
    // The audit has already run at this point, so this also shows that validating writes nothing
    // to the log.
    QCOMPARE(m_host->logger.lines, QStringList { "INFO Color/RIP audit plugin initialized." });
}

void ColorRipValidationTest::profileAndSpotsReadyForRip()
{
    int faintId = 0;
    auto model = spotDocument(&faintId);
    // The switch and the resolution are given as text on purpose: "false" must be read as off, and
    // "96" as a number.
    const QVariantMap options { { "destinationIccPath", cmykProfile }, { "renderingIntent", "perceptual" },
        { "blackPointCompensation", "false" }, { "previewDpi", "96" } };
    const ValidationReport report = validate(*model, options);

    // The plug-in's conversion is the core's, with the options as given.
    quorvel::model::ColorManagementOptions cm;
    // The source path stays empty, as in the options above; a different source would change the
    // expected numbers.
    cm.destinationIccPath = cmykProfile;
    cm.renderingIntent = "perceptual";
    cm.blackPointCompensation = false;
    QString error;
    const quorvel::model::CmykColor red
        = quorvel::model::ColorManagement::convertRgbToCmyk(Qt::red, cm, &error);
    QVERIFY(error.isEmpty());
    // Not the plain formula's pure magenta and yellow: the profile was used.
    QVERIFY(red.magenta < 0.999 || red.yellow < 0.999 || red.cyan > 0.001 || red.black > 0.001);
    // The expected figures are computed and rounded to three decimals as the plugin does it, so
    // the test holds whatever numbers the installed profile yields.
    const QString conversion
        = QStringLiteral("0 icc-transform-ok -1: Sample red converted to CMYK C=%1 M=%2 Y=%3 "
                         "K=%4 using intent perceptual, BPC=off.")
              .arg(QString::number(red.cyan, 'f', 3), QString::number(red.magenta, 'f', 3),
                  QString::number(red.yellow, 'f', 3), QString::number(red.black, 'f', 3));
    const QString faint = QString::number(faintId);
    // The order follows the audit's steps: both mask results come before the tint warning, which
    // is only found during the object scan. Two spots are counted from three uses, and the final
    // note counts Varnish too although it has no mask.
    QCOMPARE(lines(report),
        (QStringList { engine, sourceNotSet, "0 destination-icc-valid -1: ps_cmyk.icc: " + cmykProfile,
            conversion, "0 spot-count -1: 2 unique spot/Pantone color(s) are used by this document.",
            // 50 x 30 mm at 96 dpi.
            "0 spot-mask-ok -1: PANTONE 185 C renders a 189x113 grayscale mask for RIP output.",
            "1 spot-mask-empty -1: Spot Varnish is declared but produces no pixels in the current document.",
            "1 spot-tint-zero " + faint + ": Object " + faint
                + " uses spot Varnish on fill with a tint of 0%; it will not contribute to the spot "
                  "separation.",
            whiteSummary(0, 0, 0), coverageReady, deviceN(2) }));
    QCOMPARE(issue(report, "icc-workflow-coverage-ready").details,
        coverageDetails("", cmykProfile, "perceptual", false, true));
    const QVariantMap spotDetails = issue(report, "pdf-devicen-spot-vector-pending").details;
    QCOMPARE(spotDetails, (QVariantMap { { "spotCount", qint64(2) }, { "deviceNVectorPdfReady", false } }));
    // QVariant equality converts between number types, so the comparison above would accept a
    // plain int; the stored type needs its own check.
    QCOMPARE(spotDetails.value("spotCount").userType(), int(QMetaType::LongLong));
    QCOMPARE(report.summary.value("iccWorkflowCoverageReady"), QVariant(true));
    QCOMPARE(report.summary.value("renderingIntent"), QVariant("perceptual"));
    QCOMPARE(report.summary.value("blackPointCompensation"), QVariant(false));
}

void ColorRipValidationTest::destinationProblems_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("profileLines");
    QTest::addColumn<QString>("coverage");

    // Builds the warning around the given reason. The return type is spelled out so that the
    // concatenation ends as a QString even where Qt's string builder is enabled.
    const auto unusable = [](const QString &reason) -> QString {
        return "1 icc-workflow-coverage-unusable-destination -1: The destination ICC profile cannot be used: "
            + reason
            + " PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and industrial bitmap export "
              "transforms will stay in unmanaged/fallback mode.";
    };
    // Blanks name no profile: nothing is valid, nothing is converted.
    QTest::newRow("blanks") << "   " << QStringList { destinationNotSet } << coverageMissing;
    // The conversion is still attempted and fails with its own text, yet the coverage line must
    // quote the first reason, the missing file.
    QTest::newRow("missing file")
        << "/nonexistent/press.icc"
        << QStringList { "2 destination-icc-invalid -1: /nonexistent/press.icc: ICC profile file does not "
                         "exist.",
               "2 icc-transform-failed -1: LittleCMS could not open the ICC transform profiles." }
        << unusable("ICC profile file does not exist.");
    const QString rgb = QStringLiteral("/usr/share/color/icc/ghostscript/default_rgb.icc");
    // The profile opens, so the message comes from the check of its class and colour space and not
    // from a failed read.
    const QString notCmyk
        = QStringLiteral("The profile is not a CMYK output profile (class \"mntr\", colour space \"RGB\").");
    // Shows that opening is not enough: the kind check rejects the profile, the transform then
    // fails as well, and coverage repeats the kind check's reason.
    QTest::newRow("RGB display profile")
        << rgb
        << QStringList { "2 destination-icc-invalid -1: " + rgb + ": " + notCmyk,
               "2 icc-transform-failed -1: LittleCMS could not create the RGB to CMYK transform." }
        << unusable(notCmyk);
}

void ColorRipValidationTest::destinationProblems()
{
    QFETCH(QString, destination);
    QFETCH(QStringList, profileLines);
    QFETCH(QString, coverage);

    int faintId = 0;
    auto model = spotDocument(&faintId);
    const ValidationReport report = validate(*model, { { "destinationIccPath", destination } });
    const QStringList all = lines(report);
    // The two common lines come first, then the row's own: three lines are compared for blanks,
    // four for the other rows. What follows about spots is left to other tests.
    QCOMPARE(all.mid(0, 2 + profileLines.size()), (QStringList { engine, sourceNotSet } + profileLines));
    // A profile that is missing or of the wrong kind is never ready: no workflow flag, no
    // DeviceN note.
    QCOMPARE(all.last(), coverage);
    // The filter matches part of a code, so it catches any code containing "ready", not just the
    // coverage one.
    QCOMPARE(validationtest::codes(report).filter("ready").size(), 0);
    QCOMPARE(validationtest::codes(report).filter("devicen").size(), 0);
    // Takes the second field of the expected line, the code: "1
    // icc-workflow-coverage-missing-destination -1: ..." gives the middle part. Each row thus
    // checks the details of its own coverage issue.
    const QString code = coverage.section(QLatin1Char(' '), 1, 1);
    const QString path = destination;
    // For the row of blanks this expects the three blanks back, not an empty path.
    QCOMPARE(issue(report, code).details,
        coverageDetails(QString(), path, QStringLiteral("relative-colorimetric"), true, false));
    QCOMPARE(report.summary.value("iccWorkflowCoverageReady"), QVariant(false));
    QCOMPARE(report.summary.value("destinationIccPath"), QVariant(destination));
}

void ColorRipValidationTest::sourceThatIsNoProfile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.icc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a profile");
    // Closing flushes the text to disk before the audit opens the file by its path.
    file.close();

    auto model = document(rectSheet(50, 30));
    const ValidationReport report
        = validate(*model, { { "sourceIccPath", path }, { "destinationIccPath", cmykProfile } });
    // Starts after the engine line. The destination is valid on its own, so the failure of the
    // pair comes from the source alone.
    QCOMPARE(lines(report).mid(1, 3),
        (QStringList { "2 source-icc-invalid -1: " + path + ": LittleCMS could not open the ICC profile.",
            "0 destination-icc-valid -1: ps_cmyk.icc: " + cmykProfile,
            "2 icc-transform-failed -1: LittleCMS could not open the ICC transform profiles." }));
    QCOMPARE(issue(report, "source-icc-invalid").title, QString("ICC profile is invalid"));
    // The pair does not convert, so no output can use it.
    QCOMPARE(report.summary.value("iccWorkflowCoverageReady"), QVariant(false));
    QVERIFY(validationtest::codes(report).contains("icc-workflow-coverage-unusable-destination"));
}

// The box carries a spot colour to show that the audit stops before spots are looked at: neither a
// count nor a mask line may appear, and the summary stays empty.
void ColorRipValidationTest::documentWithoutFrame()
{
    quorvel::model::Model model;
    addBox(model, 0, 0, 10, 10, spotNode(spot("PANTONE", "185 C")));
    const ValidationReport report = validate(model);
    QCOMPARE(lines(report),
        (QStringList { engine, sourceNotSet, destinationNotSet,
            "2 missing-frame -1: The document has no valid label frame, so spot/white separations cannot be "
            "rendered." }));
    QVERIFY(report.summary.isEmpty());
}

void ColorRipValidationTest::whiteInkRoles()
{
    auto model = document(rectSheet(50, 30));
    // Adds a box with the given settings and returns its id as text, for the tests that expect an
    // issue naming it. Boxes are scanned in the order they are added, which fixes the order of the
    // expected warnings.
    const auto withInk = [&](const quorvel::model::WhiteInkSettings &ink) {
        auto *box = addBox(*model, 5, 5, 10, 10);
        box->setWhiteInkSettings(ink);
        return QString::number(box->id());
    };
    withInk(white(true));
    // A mask without printed white: it counts towards white, and its negative choke is enough for
    // the geometry warning.
    quorvel::model::WhiteInkSettings choked = white(false, true);
    choked.choke = mm(-0.5);
    const QString negative = withInk(choked);
    const QString conflict = withInk(white(false, false, true, true));
    // Both distances are negative but the box only excludes underprint, so no geometry warning is
    // expected and only the exclude total rises.
    quorvel::model::WhiteInkSettings excluded = white(false, false, false, true);
    excluded.choke = mm(-0.5);
    excluded.spread = mm(-1);
    withInk(excluded);
    // An underprint whose spread is not a number: comparing it with 0 is false, so it adds to the
    // underprint total without a warning.
    quorvel::model::WhiteInkSettings notANumber = white(false, false, true);
    notANumber.spread = pt(qQNaN());
    withInk(notANumber);

    const QStringList all = lines(validate(*model));
    // Skips the engine, source, destination and spot lines. The totals come from five boxes: white
    // from the first two, underprint from the conflicting and the last one, exclude from the
    // conflicting and the excluding one.
    QCOMPARE(all.mid(4, 3),
        (QStringList { "1 white-negative-geometry " + negative + ": Object " + negative
                + " has negative spread/choke values in a white/underprint role.",
            "1 white-underprint-conflict " + conflict + ": Object " + conflict
                + " both generates and excludes underprint.",
            whiteSummary(2, 2, 2) }));
    // Four lines before, three compared above and the coverage line make 8, so the boxes without
    // an expected warning produced none.
    QCOMPARE(all.size(), 8);
}

void ColorRipValidationTest::masksNeedAResolution_data()
{
    QTest::addColumn<double>("labelWidthMm");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("mask");

    const QString ok
        = QStringLiteral("0 spot-mask-ok -1: Spot 185 C renders a %1 grayscale mask for RIP output.");
    const QString empty = QStringLiteral(
        "1 spot-mask-empty -1: Spot 185 C is declared but produces no pixels in the current document.");
    QTest::newRow("default 96 dpi") << 50.0 << QVariantMap() << ok.arg("189x113");
    // 50 / 25.4 * 300 is 590.6 and 30 / 25.4 * 300 is 354.3, which round to 591 x 354.
    QTest::newRow("300 dpi") << 50.0 << QVariantMap { { "previewDpi", 300 } } << ok.arg("591x354");
    // The key does not match in this spelling, so the default of 96 applies and the mask keeps its
    // 189 x 113 pixels.
    QTest::newRow("key in another case")
        << 50.0 << QVariantMap { { "PreviewDpi", 300 } } << ok.arg("189x113");
    // A resolution of 0, like the width of 0 in the next row, leaves no pixels to render; the
    // audit is expected to warn and carry on.
    QTest::newRow("0 dpi") << 50.0 << QVariantMap { { "previewDpi", 0 } } << empty;
    QTest::newRow("label without width") << 0.0 << QVariantMap() << empty;
}

void ColorRipValidationTest::masksNeedAResolution()
{
    QFETCH(double, labelWidthMm);
    QFETCH(QVariantMap, options);
    QFETCH(QString, mask);

    auto model = document(rectSheet(labelWidthMm, 30));
    addBox(*model, 2, 2, 40, 20, spotNode(spot("", "185 C")));
    const QStringList all = lines(validate(*model, options));
    // Index 4 is the mask line, after engine, source, destination and the spot count at index 3.
    // The count stays 1 even in the rows without a mask, because collecting spots does not depend
    // on rendering.
    QCOMPARE(all.at(4), mask);
    QCOMPARE(
        all.at(3), QString("0 spot-count -1: 1 unique spot/Pantone color(s) are used by this document."));
}

void ColorRipValidationTest::spotsOfATurnedDesign()
{
    // Turned on the 50 x 30 mm label, the design is 30 mm wide and 50 mm high: a spot box near
    // its far corner prints, and its mask is of the label as it prints.
    auto model = document(rectSheet(50, 30));
    model->setRotate(true);
    // The box spans 20 to 28 mm across and 38 to 48 mm down. Read against the unturned label,
    // which is 30 mm high, it would lie outside and the mask would be empty.
    addBox(*model, mm(20).pt(), mm(38).pt(), mm(8).pt(), mm(10).pt(), spotNode(spot("", "185 C")));
    // The size is 189x113 and not 113x189: the mask keeps the label's orientation while the design
    // is turned onto it.
    QCOMPARE(lines(validate(*model)).at(4),
        QString("0 spot-mask-ok -1: Spot 185 C renders a 189x113 grayscale mask for RIP output."));
}

// The test class is defined in this source file, so the generated moc code has to be included
// after it for its slots to be found.
QTEST_MAIN(ColorRipValidationTest)
#include "tst_color_rip_validation.moc"
