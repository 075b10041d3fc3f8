/*
 * Runs the ink coverage plugin through a plugin host on small label documents and compares its
 * findings as lines of text. The labels are sized so that boxes end on pixel edges, which lets the
 * expected percentages be worked out by hand. One host, loaded in initTestCase, serves all the
 * tests, and each validation goes through the validate helper, which also checks what the findings
 * have in common. Several tests pick lines by position, so they depend on the order in which the
 * plugin appends its findings.
 */
#include "HostedPlugin.h"
#include "ValidationTestKit.h"

#include "model/ColorManagement.h"

#include <talv/plugins/IValidationPlugin.h>

#include <QtTest>

using namespace validationtest;
using talv::plugins::IValidationPlugin;
using talv::plugins::ValidationReport;
using talv::plugins::testing::HostedPlugin;
using talv::plugins::testing::RecordingLogger;

namespace {

// This profile has to be installed on the test machine; initTestCase fails with the path when it
// is absent.
const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/ps_cmyk.icc");
// An expected line holds the severity (0 info, 1 warning, 2 error), the code, the object index and
// the description.
const QString noDestination
    = QStringLiteral("1 color-conversion-fallback -1: No destination CMYK ICC profile was provided.");
const QString noSpot
    = QStringLiteral("0 coverage-no-spot -1: No spot/Pantone separation is active in this document.");

// The numbers are rounded to two decimals as the plugin does it, so computed inks can be passed in
// unrounded.
QString average(double c, double m, double y, double k, double tac, int dpi = 96)
{
    return QStringLiteral(
        "0 coverage-cmyk-average -1: C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.")
        .arg(QString::number(c, 'f', 2), QString::number(m, 'f', 2), QString::number(y, 'f', 2),
            QString::number(k, 'f', 2), QString::number(tac, 'f', 2), QString::number(dpi));
}

QString tacMax(int severity, double max, const QString &warning = "280", const QString &error = "340")
{
    return QStringLiteral(
        "%1 coverage-tac-max -1: Maximum total area coverage is %2%. Warning threshold=%3%, error "
        "threshold=%4%.")
        .arg(QString::number(severity), QString::number(max, 'f', 2), warning, error);
}

QString whiteCoverage(const QString &percent)
{
    return QStringLiteral("0 coverage-white -1: Average white/underprint coverage is %1%.").arg(percent);
}

// A one-inch square label, 96 x 96 pixels at the default resolution, with a box over its left
// half (48 pixels, no partly covered column).
std::unique_ptr<quorvel::model::Model> halfCovered(const quorvel::model::ColorNode &fill)
{
    // The sheet is given in millimetres and the box in points: 25.4 mm are 72 points, so a width
    // of 36 is half the label, 36 * 96 / 72 = 48 pixels.
    auto model = document(rectSheet(25.4, 25.4));
    addBox(*model, 0, 0, 36, 72, fill);
    return model;
}

} // namespace

class InkCoverageValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        // Turns the warnings of validate into failures. It stands in init because Qt Test forgets
        // such patterns after each test function.
        QTest::failOnWarning(QRegularExpression("carries an object or details|summary is not empty"));
    }
    void whitePageWithoutProfile();
    void blackHalfPage();
    void thresholds_data();
    void thresholds();
    void auditResolution_data();
    void auditResolution();
    void profileConversion();
    void whitePlateAndSpots();
    void whitePlateAndSpotsOfATurnedDesign();
    void documentsWithoutAPage();
    void resolutionTooLargeForAnImage();

private:
    // Problems are raised as warnings since QVERIFY cannot be used in a function that returns a
    // value; init makes them fail the test.
    ValidationReport validate(const quorvel::model::Model &model, const QVariantMap &options = QVariantMap())
    {
        const ValidationReport report = m_host->plugin->validateDocument(model, options);
        // Every finding is about the document, and the summary stays empty.
        for (const talv::plugins::ValidationIssue &issue : report.issues) {
            if (issue.objectIndex != -1 || !issue.details.isEmpty())
                qWarning("issue %s carries an object or details", qPrintable(issue.code));
        }
        if (!report.summary.isEmpty())
            qWarning("the summary is not empty");
        return report;
    }

    // Shared by all the tests, so the lines in its logger add up over the run.
    std::unique_ptr<HostedPlugin<IValidationPlugin, RecordingLogger>> m_host;
};

void InkCoverageValidationTest::initTestCase()
{
    // Test mode redirects the standard writable locations away from the user's own, and has to be
    // on before the host is created.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFile::exists(cmykProfile), qPrintable(cmykProfile));
    m_host = std::make_unique<HostedPlugin<IValidationPlugin, RecordingLogger>>(
        QStringLiteral("com.talv.plugins.validation.ink-coverage"));
    // Without a plugin the later tests would call through a null pointer. The host's entry tells
    // why loading failed.
    QVERIFY2(m_host->plugin, qPrintable(m_host->entry.error));
    QCOMPARE(m_host->plugin->validationDomain(), QString("ink-coverage"));
}

void InkCoverageValidationTest::whitePageWithoutProfile()
{
    auto model = document(rectSheet(100, 150));
    // The plugin looks up no "mode" key itself, although the whole map is also handed to
    // LabelRun::fromOptions.
    const ValidationReport report = validate(*model, { { "mode", "CMYK+W" } });
    QCOMPARE(lines(report),
        (QStringList { average(0, 0, 0, 0, 0), tacMax(0, 0), noDestination, whiteCoverage("0.00"), noSpot }));
    QCOMPARE(report.issues.first().title, QString("Average CMYK coverage"));
    // The start message stands alone in the log, so the validation just made has logged nothing.
    QCOMPARE(m_host->logger.lines, QStringList { "INFO Ink coverage audit plugin initialized." });
}

void InkCoverageValidationTest::blackHalfPage()
{
    auto model = halfCovered(color(Qt::black));
    // Without a destination profile black becomes K alone: the covered half has a total of 100,
    // the white half 0, so the average is 50 and the maximum 100.
    QCOMPARE(lines(validate(*model)),
        (QStringList {
            average(0, 0, 0, 50, 50), tacMax(0, 100), noDestination, whiteCoverage("0.00"), noSpot }));
}

void InkCoverageValidationTest::thresholds_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("expected");

    // A grey of 115 falls back to K = 1 - 115/255, a TAC of 54.90.
    QTest::newRow("between the thresholds")
        << QColor(115, 115, 115) << QVariantMap { { "tacWarning", 50 }, { "tacError", 60 } }
        << tacMax(1, 54.90196, "50", "60");
    // The threshold is given as text and still read as a number. A maximum equal to it is already
    // a warning.
    QTest::newRow("at the warning threshold")
        << QColor(Qt::black) << QVariantMap { { "tacWarning", "100" } } << tacMax(1, 100, "100", "340");
    // The maximum passes both thresholds here, and the error wins.
    QTest::newRow("at the error threshold")
        << QColor(Qt::black) << QVariantMap { { "tacWarning", 50 }, { "tacError", 100 } }
        << tacMax(2, 100, "50", "100");
    // 100 is below 100.4, so the result stays a warning although the message shows both numbers as
    // 100.
    QTest::newRow("below an error threshold shown rounded")
        << QColor(Qt::black) << QVariantMap { { "tacWarning", 50 }, { "tacError", 100.4 } }
        << tacMax(1, 100, "50", "100");
    // Text that is no number gives a threshold of 0 and not the default of 340. Even a white page,
    // with a maximum of 0, reaches it.
    QTest::newRow("error threshold not a number")
        << QColor(Qt::white) << QVariantMap { { "tacError", "high" } } << tacMax(2, 0, "280", "0");
    // Keys are matched with their case, so both entries are ignored and the defaults of 280 and
    // 340 apply to the maximum of 100.
    QTest::newRow("keys in another case")
        << QColor(Qt::black) << QVariantMap { { "TacWarning", 10 }, { "tacerror", 10 } } << tacMax(0, 100);
}

void InkCoverageValidationTest::thresholds()
{
    QFETCH(QColor, fill);
    QFETCH(QVariantMap, options);
    QFETCH(QString, expected);

    auto model = halfCovered(color(fill));
    // The maximum is the second finding, after the averages.
    QCOMPARE(lines(validate(*model, options)).at(1), expected);
}

void InkCoverageValidationTest::auditResolution_data()
{
    QTest::addColumn<QVariant>("dpi");
    QTest::addColumn<int>("used");

    // An invalid QVariant marks the row in which the key is left out of the options altogether.
    QTest::newRow("absent") << QVariant() << 96;
    QTest::newRow("0") << QVariant(0) << 96;
    QTest::newRow("-5") << QVariant(-5) << 96;
    QTest::newRow("not a number") << QVariant("fine") << 96;
    // At 300 dpi the label is 300 pixels wide and the box ends at 36 * 300 / 72 = 150.
    QTest::newRow("300 as text") << QVariant("300") << 300;
}

void InkCoverageValidationTest::auditResolution()
{
    QFETCH(QVariant, dpi);
    QFETCH(int, used);

    // The box ends on a pixel edge at each of these resolutions.
    auto model = halfCovered(color(Qt::black));
    QVariantMap options;
    // Leaving the key out is a different case from passing an empty value.
    if (dpi.isValid())
        options.insert("dpi", dpi);
    QCOMPARE(lines(validate(*model, options)).first(), average(0, 0, 0, 50, 50, used));
}

void InkCoverageValidationTest::profileConversion()
{
    auto model = halfCovered(color(Qt::black));
    const QVariantMap options { { "destinationIccPath", cmykProfile }, { "renderingIntent", "perceptual" },
        { "blackPointCompensation", false } };
    // The expected inks are converted here with the same settings as in the options, so the test
    // does not depend on the numbers of one profile.
    quorvel::model::ColorManagementOptions cm;
    cm.destinationIccPath = cmykProfile;
    cm.renderingIntent = "perceptual";
    cm.blackPointCompensation = false;
    QString error;
    const quorvel::model::CmykColor black
        = quorvel::model::ColorManagement::convertRgbToCmyk(Qt::black, cm, &error);
    const quorvel::model::CmykColor white
        = quorvel::model::ColorManagement::convertRgbToCmyk(Qt::white, cm, &error);
    // One error text serves both conversions. If either had fallen back, the expected values would
    // not come from the profile.
    QVERIFY(error.isEmpty());
    const double blackTac = (black.cyan + black.magenta + black.yellow + black.black) * 100;
    const double whiteTac = (white.cyan + white.magenta + white.yellow + white.black) * 100;
    // This press profile builds black from three inks, near 300 %.
    QVERIFY(blackTac > 280 && blackTac < 340);

    const QStringList all = lines(validate(*model, options));
    // Half the pixels are black and half white, so an average in percent is (black + white) / 2 *
    // 100, or the sum times 50.
    QCOMPARE(all.at(0),
        average((black.cyan + white.cyan) * 50, (black.magenta + white.magenta) * 50,
            (black.yellow + white.yellow) * 50, (black.black + white.black) * 50, (blackTac + whiteTac) / 2));
    // The total was checked to lie between the default thresholds, which makes it a warning.
    QCOMPARE(all.at(1), tacMax(1, blackTac));
    // No fallback: every pixel went through the profile.
    QCOMPARE(all.at(2), whiteCoverage("0.00"));

    // A profile that cannot be opened puts the fallback warning third, where the white coverage
    // stood above.
    QCOMPARE(lines(validate(*model, { { "destinationIccPath", "/nonexistent/press.icc" } })).at(2),
        QString("1 color-conversion-fallback -1: LittleCMS could not open the ICC transform profiles."));
}

void InkCoverageValidationTest::whitePlateAndSpots()
{
    auto model = document(rectSheet(25.4, 25.4));
    // The underprint covers the left half of the 72 x 72 point label, hence 50 % white.
    auto *underprint = addBox(*model, 0, 0, 36, 72, color(Qt::white));
    underprint->setWhiteInkSettings(white(false, false, true));
    addBox(*model, 0, 0, 72, 36, spotNode(spot("PANTONE", "185 C")));
    // A quarter of the label, 36 x 36 of 72 x 72 points. The blank library name has to appear as
    // "Spot".
    addBox(*model, 0, 36, 36, 36, spotNode(spot("  ", "Varnish")));
    // This box covers the whole label, yet its spot, made with 0 as the last argument, must give
    // no line.
    addBox(*model, 0, 0, 72, 72, spotNode(spot("PANTONE", "Unused", 0)));

    const QStringList all = lines(validate(*model));
    // Skips the averages, the maximum and the warning about the absent profile.
    QCOMPARE(all.mid(3),
        (QStringList { whiteCoverage("50.00"),
            "0 coverage-spot -1: PANTONE 185 C average coverage is 50.00%.",
            "0 coverage-spot -1: Spot Varnish average coverage is 25.00%." }));
}

void InkCoverageValidationTest::whitePlateAndSpotsOfATurnedDesign()
{
    // A 2 x 1 inch label with the design turned on it, 1 inch wide and 2 inches high: underprint
    // over the design's lower half, a spot ink over all of it.
    auto model = document(rectSheet(50.8, 25.4));
    // The design is now 72 x 144 points on a label of 144 x 72. Left unturned, the underprint
    // starting at y = 72 would miss the label and the spot would cover just half of it.
    model->setRotate(true);
    addBox(*model, 0, 72, 72, 72, color(Qt::white))->setWhiteInkSettings(white(false, false, true));
    addBox(*model, 0, 0, 72, 144, spotNode(spot("PANTONE", "185 C")));

    QCOMPARE(lines(validate(*model)).mid(3),
        (QStringList {
            whiteCoverage("50.00"), "0 coverage-spot -1: PANTONE 185 C average coverage is 100.00%." }));
}

void InkCoverageValidationTest::documentsWithoutAPage()
{
    // A model without a template has no frame "0", and the audit ends there.
    quorvel::model::Model noTemplate;
    QCOMPARE(lines(validate(noTemplate)),
        QStringList { "2 missing-frame -1: The document has no valid label frame." });

    // With no width the page rectangle is empty, so the audit ends before an image is made.
    auto noPage = document(rectSheet(0, 30));
    QCOMPARE(lines(validate(*noPage)),
        QStringList { "2 invalid-page-geometry -1: The document page rectangle is empty." });

    // A page around a label of no width: the page is measured, the label masks are empty.
    auto noLabel = document(rectSheet(0, 30, 1, 1, 0, 5));
    addBox(*noLabel, 0, 0, 10, 10, spotNode(spot("PANTONE", "185 C")));
    const QStringList all = lines(validate(*noLabel));
    // The spot box is in the document, but with no label area to print on no separation is
    // expected for it.
    QCOMPARE(all.mid(3), (QStringList { whiteCoverage("0.00"), noSpot }));
}

void InkCoverageValidationTest::resolutionTooLargeForAnImage()
{
    auto model = document(rectSheet(25.4, 25.4));
    // 72 points at this resolution give 2000000000 pixels, which still fits an int, so the message
    // shows the size unclamped. The failed allocation must be the single finding.
    const ValidationReport report = validate(*model, { { "dpi", 2000000000 } });
    QCOMPARE(lines(report),
        QStringList {
            "2 audit-image-too-large -1: The 2000000000 x 2000000000 pixel audit image at 2000000000 dpi "
            "could not be allocated." });
}

QTEST_MAIN(InkCoverageValidationTest)
#include "tst_ink_coverage_validation.moc"
