/*
 * Builds label documents in memory, runs them through the hosted prepress validator and compares
 * the report with exact expected codes, messages, details and summary values. The host is created
 * once in initTestCase and shared by the test functions, which reach it through validate. Most
 * checks are table driven: a _data function lists the rows, and the function of the same name
 * builds a document from the current row. Codes and lines are compared as whole ordered lists, so
 * an extra, lost or reordered issue fails a test. Sizes in the tables are millimetres.
 */
#include "HostedPlugin.h"
#include "ValidationTestKit.h"

#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"

#include <talv/plugins/IValidationPlugin.h>

#include <QtTest>

using namespace validationtest;
using talv::plugins::IValidationPlugin;
using talv::plugins::ValidationReport;
using talv::plugins::testing::HostedPlugin;
using talv::plugins::testing::RecordingLogger;

namespace {

// Zone widths in millimetres. The rows fill this by position, so Zones { 2, 3, 2 } means bleed 2,
// margin 3 and safety 2; reordering the fields would silently change the tables. setPrepressZones
// is called in the same order.
struct Zones
{
    double bleed;
    double margin;
    double safety;
};

// A document without prepress zones, whatever the settings hold.
std::unique_ptr<quorvel::model::Model> bareDocument(double wMm, double hMm)
{
    auto model = document(rectSheet(wMm, hMm));
    model->setPrepressZones(mm(0), mm(0), mm(0));
    return model;
}

} // namespace

// Lets Zones travel in the QVariant that addColumn, newRow and QFETCH use. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace and before the first use of the
// column type.
Q_DECLARE_METATYPE(Zones)

class PrepressValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void geometryOfATurnedDesign_data();
    void geometryOfATurnedDesign();
    void linesAndTurnedObjects_data();
    void linesAndTurnedObjects();
    void outlinesOfEveryKind_data();
    void outlinesOfEveryKind();
    void detailsOfTheZoneIssues();
    void visibilityAndWhiteInk();
    void imageResolution_data();
    void imageResolution();
    void emptyDocumentAndSummary();
    void labelWithoutSize();
    void documentWithoutFrame();

private:
    // Without options the map is empty, so the validator works with its default image minimum of
    // 200 dpi.
    ValidationReport validate(const quorvel::model::Model &model, const QVariantMap &options = QVariantMap())
    {
        return m_host->plugin->validateDocument(model, options);
    }
    // One box of the row's objectMm and zones on a 50 x 30 mm label, its codes the row's.
    void checkBoxOnLabel(bool turned);

    // One plugin and one logger serve the whole run. The logger's lines pile up across the tests,
    // and emptyDocumentAndSummary compares the full list, so a message logged by an earlier
    // validation would fail there.
    std::unique_ptr<HostedPlugin<IValidationPlugin, RecordingLogger>> m_host;
};

// QtTest runs this before the first test function and skips the rest if it fails, which is why the
// tests can use m_host->plugin without checking it again.
void PrepressValidationTest::initTestCase()
{
    // The documents read their default prepress zones from the settings; keep the user's away.
    QStandardPaths::setTestModeEnabled(true);
    m_host = std::make_unique<HostedPlugin<IValidationPlugin, RecordingLogger>>(
        QStringLiteral("com.talv.plugins.validation.prepress"));
    // Must come before the plugin is dereferenced: on a failed load it stops here and shows the
    // loader's error text.
    QVERIFY2(m_host->plugin, qPrintable(m_host->entry.error));
    QCOMPARE(m_host->plugin->validationDomain(), QString("prepress"));
}

// Rows for an unturned 50 x 30 mm label. A distance of 0 switches a zone off, and touching an edge
// exactly still counts as inside.
void PrepressValidationTest::geometry_data()
{
    QTest::addColumn<QRectF>("objectMm");
    QTest::addColumn<Zones>("zones");
    QTest::addColumn<QStringList>("codes");

    const Zones none { 0, 0, 0 };
    const Zones zones { 2, 3, 2 };
    QTest::newRow("edges on the label's edges") << QRectF(0, 0, 50, 30) << none << QStringList();
    // The box starts at x = -1 mm, within the 2 mm bleed, and is reported all the same: bleed
    // changes the issue's details, not whether it is raised.
    QTest::newRow("1 mm beyond the left edge")
        << QRectF(-1, 5, 10, 10) << Zones { 2, 0, 0 } << QStringList { "object-outside-label" };
    // 2.5 mm is less than the margin of 3 but not less than the safety distance of 2, so just the
    // margin issue appears.
    QTest::newRow("2.5 mm from the left edge")
        << QRectF(2.5, 5, 10, 10) << zones << QStringList { "object-inside-margin-zone" };
    // 1 mm is below both the margin of 3 and the safety distance of 2, so both issues are
    // expected, margin first.
    QTest::newRow("1 mm from the left edge") << QRectF(
        1, 5, 10, 10) << zones << QStringList { "object-inside-margin-zone", "object-outside-safety-zone" };
    // The bottom lies at 25 + 5.5 = 30.5 mm on a label 30 mm high.
    QTest::newRow("beyond the bottom edge")
        << QRectF(10, 25, 10, 5.5) << none << QStringList { "object-outside-label" };
    // A box without height is of no size, but it lies inside the label all the same.
    QTest::newRow("flat box, no zones")
        << QRectF(5, 5, 20, 0) << none << QStringList { "object-invalid-size" };
    // The flat box is 5 mm from the nearest edges, well clear of the 1 mm zones, so its missing
    // height must not bring in zone issues.
    QTest::newRow("flat box with zones")
        << QRectF(5, 5, 20, 0) << Zones { 0, 1, 1 } << QStringList { "object-invalid-size" };
    // Drawn from (20, 20) back to (10, 10), the box still covers an area inside the label; the
    // negative size alone is reported.
    QTest::newRow("negative size inside the label")
        << QRectF(20, 20, -10, -10) << none << QStringList { "object-invalid-size" };
}

void PrepressValidationTest::geometry()
{
    checkBoxOnLabel(false);
}

// Rows whose result depends on swapping the label's sides. They use the design's own coordinates,
// x up to 30 mm and y up to 50 mm.
void PrepressValidationTest::geometryOfATurnedDesign_data()
{
    QTest::addColumn<QRectF>("objectMm");
    QTest::addColumn<Zones>("zones");
    QTest::addColumn<QStringList>("codes");

    // Turned on the 50 x 30 mm label, the design is 30 mm wide and 50 mm high.
    const Zones none { 0, 0, 0 };
    QTest::newRow("the whole design") << QRectF(0, 0, 30, 50) << none << QStringList();
    // Ends at 28 mm across and 48 mm down, which fits 30 x 50 but would lie below a label that was
    // still taken as 30 mm high.
    QTest::newRow("near the design's long edge") << QRectF(20, 40, 8, 8) << none << QStringList();
    // The right side is at 25 + 10 = 35 mm, past the turned width of 30 although it would fit the
    // unturned 50.
    QTest::newRow("past the design's right edge")
        << QRectF(25, 5, 10, 10) << none << QStringList { "object-outside-label" };
    const QStringList zoneCodes { "object-inside-margin-zone", "object-outside-safety-zone" };
    // The bottom is at 44 + 5 = 49 mm, 1 mm short of the design's 50 mm, and so nearer than both
    // the 3 mm margin and the 2 mm safety distance.
    QTest::newRow("1 mm from the design's bottom edge")
        << QRectF(10, 44, 5, 5) << Zones { 2, 3, 2 } << zoneCodes;
}

void PrepressValidationTest::geometryOfATurnedDesign()
{
    checkBoxOnLabel(true);
}

// Shared by geometry and geometryOfATurnedDesign. QFETCH reads the row of whichever test function
// is running, so both tables must declare the same three columns with these names and types. A
// failed QCOMPARE returns from this helper only, so the callers do nothing after it.
void PrepressValidationTest::checkBoxOnLabel(bool turned)
{
    QFETCH(QRectF, objectMm);
    QFETCH(Zones, zones);
    QFETCH(QStringList, codes);

    auto model = document(rectSheet(50, 30));
    model->setRotate(turned);
    model->setPrepressZones(mm(zones.bleed), mm(zones.margin), mm(zones.safety));
    // The box starts as a 1 x 1 placeholder because addBox takes plain numbers in points; the
    // row's real geometry follows in millimetres.
    auto *box = addBox(*model, 0, 0, 1, 1);
    box->setPosition(mm(objectMm.x()), mm(objectMm.y()));
    box->setSize(mm(objectMm.width()), mm(objectMm.height()));
    const ValidationReport report = validate(*model);
    // QFETCH has declared a local variable named codes that hides the helper function, hence the
    // full qualification.
    QCOMPARE(validationtest::codes(report), codes);
    // Ties each issue to the box. An issue about the document as a whole carries -1 and would fail
    // here.
    for (const talv::plugins::ValidationIssue &issue : report.issues)
        QCOMPARE(issue.objectIndex, box->id());
}

// Lines follow other size rules than boxes: no height, a negative direction or a stroke width of 0
// are all valid, and just a line without length is of invalid size.
void PrepressValidationTest::linesAndTurnedObjects_data()
{
    QTest::addColumn<QLineF>("lineMm"); // from p1 to p2
    QTest::addColumn<double>("widthMm"); // below 0: a turned box instead of a line
    QTest::addColumn<Zones>("zones");
    QTest::addColumn<QStringList>("codes");

    const Zones none { 0, 0, 0 };
    QTest::newRow("horizontal rule") << QLineF(5, 10, 25, 10) << 0.5 << none << QStringList();
    // Runs from (25, 15) to (5, 5), so its extents are -20 and -10 mm. For a box that would be an
    // invalid size.
    QTest::newRow("drawn up and left") << QLineF(25, 15, 5, 5) << 0.5 << none << QStringList();
    QTest::newRow("vertical rule") << QLineF(40, 2, 40, 28) << 0.3 << none << QStringList();
    QTest::newRow("hairline") << QLineF(5, 10, 45, 10) << 0.0 << none << QStringList();
    // The ends are 5 mm from the nearest edges and the stroke adds only 0.1 mm to each side, so
    // the 3 mm margin and the 2 mm safety distance both stay free.
    QTest::newRow("rule inside the zones")
        << QLineF(45, 25, 5, 5) << 0.2 << Zones { 1, 3, 2 } << QStringList();
    // The stroke is what prints: half its width beside the line, and square caps past its ends.
    QTest::newRow("stroke over the top edge")
        << QLineF(5, 0.2, 25, 0.2) << 1.0 << Zones { 1, 0, 0 } << QStringList { "object-outside-label" };
    // The line ends exactly on the right edge at 50 mm; its square cap adds half the width, up to
    // 50.5 mm.
    QTest::newRow("cap past the right edge")
        << QLineF(30, 10, 50, 10) << 1.0 << none << QStringList { "object-outside-label" };
    // Expects no issue: half the stroke and the slanted cap reach up to about 1.36 mm from the top
    // edge, which is still clear of the 1 mm margin.
    QTest::newRow("stroke in the margin")
        << QLineF(25, 15, 5, 1.5) << 0.2 << Zones { 0, 1, 0 } << QStringList();
    // The end point at 1.2 mm is clear of the 1 mm margin, but half the 0.5 mm stroke and the cap
    // bring the ink up to about 0.85 mm.
    QTest::newRow("cap in the margin")
        << QLineF(25, 15, 5, 1.2) << 0.5 << Zones { 0, 1, 0 } << QStringList { "object-inside-margin-zone" };
    QTest::newRow("no length") << QLineF(10, 10, 10, 10) << 0.5 << none
                               << QStringList { "object-invalid-size" };
    // The empty line is a filler; the width of -1 makes the test build its fixed turned box.
    QTest::newRow("turned box inside the label") << QLineF() << -1.0 << none << QStringList();
}

void PrepressValidationTest::linesAndTurnedObjects()
{
    QFETCH(QLineF, lineMm);
    QFETCH(double, widthMm);
    QFETCH(Zones, zones);
    QFETCH(QStringList, codes);

    auto model = document(rectSheet(50, 30));
    model->setPrepressZones(mm(zones.bleed), mm(zones.margin), mm(zones.safety));
    quorvel::model::ModelObject *object = nullptr;
    if (widthMm < 0) {
        // 20 x 10 mm at (45 mm, 5 mm), turned clockwise: it runs down and to the left of its origin.
        object = addBox(*model, mm(45).pt(), mm(5).pt(), mm(20).pt(), mm(10).pt());
        // Turned, the box covers x from 35 to 45 mm and y from 5 to 25 mm. Unturned it would reach
        // x = 65 mm on a 50 mm label, so the row fails if the check ignores rotation.
        object->rotate(90);
    } else {
        // The line takes a start point and signed extents, not a second point, so dx and dy keep
        // the direction in which the row draws it.
        object = new quorvel::model::ModelLineObject(mm(lineMm.x1()), mm(lineMm.y1()), mm(lineMm.dx()),
            mm(lineMm.dy()), mm(widthMm), color(Qt::black));
        model->addObject(object);
    }
    const ValidationReport report = validate(*model);
    QCOMPARE(validationtest::codes(report), codes);
    for (const talv::plugins::ValidationIssue &issue : report.issues)
        QCOMPARE(issue.objectIndex, object->id());
}

// Each row sets an object's rectangle and its outline width; the printed area is the rectangle
// grown by half that width on each side. withinBleed is compared only in rows that expect
// object-outside-label and is a filler in the others.
void PrepressValidationTest::outlinesOfEveryKind_data()
{
    QTest::addColumn<QString>("kind"); // "box", "ellipse" or "text"
    QTest::addColumn<QRectF>("objectMm");
    QTest::addColumn<double>("outlineMm");
    QTest::addColumn<QString>("outline"); // "black", "clear" or "field"
    QTest::addColumn<Zones>("zones");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("withinBleed");

    const Zones none { 0, 0, 0 };
    const QStringList outside { "object-outside-label" };
    const QRectF whole(0, 0, 50, 30);
    // The outline is stroked on the object's edge: half of it lies outside the object.
    QTest::newRow("box outline 2 mm past the edges")
        << "box" << whole << 4.0 << "black" << none << outside << false;
    // Half of 4 mm is 2 mm, so the ink runs from 2 - 2 = 0 to 2 + 46 + 2 = 50 mm across and from 0
    // to 30 mm down: exactly the label.
    QTest::newRow("box outline on the edges")
        << "box" << QRectF(2, 2, 46, 26) << 4.0 << "black" << none << QStringList() << false;
    // The ink starts at 0.2 - 0.5 = -0.3 mm. That is off the label but inside the 1 mm bleed,
    // hence the true in the last column.
    QTest::newRow("box outline within the bleed")
        << "box" << QRectF(0.2, 5, 20, 10) << 1.0 << "black" << Zones { 1, 0, 0 } << outside << true;
    // The box itself keeps the 3 mm margin exactly; its outline comes 0.5 mm closer, to 2.5 mm.
    QTest::newRow("box outline in the margin")
        << "box" << QRectF(3, 3, 44, 24) << 1.0 << "black" << Zones { 0, 3, 0 }
        << QStringList { "object-inside-margin-zone" } << false;
    QTest::newRow("ellipse outline past the edge")
        << "ellipse" << QRectF(0, 5, 50, 20) << 1.0 << "black" << none << outside << false;
    // Starting at 0.5 mm with a 0.5 mm half stroke puts the ink at 0 on the left and at 50 mm on
    // the right, touching both edges.
    QTest::newRow("ellipse outline on the edges")
        << "ellipse" << QRectF(0.5, 5, 49, 20) << 1.0 << "black" << none << QStringList() << false;
    // What does not print does not count; a colour from a field may print.
    QTest::newRow("transparent outline")
        << "box" << whole << 4.0 << "clear" << none << QStringList() << false;
    QTest::newRow("outline coloured by a field")
        << "box" << whole << 4.0 << "field" << none << outside << false;
    QTest::newRow("text on the edges") << "text" << whole << 0.0 << "black" << none << QStringList() << false;
}

// One bounds rule for every kind: what prints, the outline included, must lie on the label.
void PrepressValidationTest::outlinesOfEveryKind()
{
    QFETCH(QString, kind);
    QFETCH(QRectF, objectMm);
    QFETCH(double, outlineMm);
    QFETCH(QString, outline);
    QFETCH(Zones, zones);
    QFETCH(QStringList, codes);
    QFETCH(bool, withinBleed);

    auto model = document(rectSheet(50, 30));
    model->setPrepressZones(mm(zones.bleed), mm(zones.margin), mm(zones.safety));
    // The clear outline is 4 mm wide like the black one and differs only in its alpha of 0, so the
    // rows compare colour alone.
    const quorvel::model::ColorNode line = outline == QLatin1String("field")
        ? quorvel::model::ColorNode(true, QColor(Qt::black), QStringLiteral("ink"))
        : color(outline == QLatin1String("clear") ? QColor(0, 0, 0, 0) : QColor(Qt::black));
    const quorvel::model::Distance x = mm(objectMm.x()), y = mm(objectMm.y());
    const quorvel::model::Distance w = mm(objectMm.width()), h = mm(objectMm.height());
    quorvel::model::ModelObject *object = nullptr;
    if (kind == QLatin1String("box"))
        object = new quorvel::model::ModelBoxObject(x, y, w, h, false, mm(outlineMm), line, color(Qt::white));
    else if (kind == QLatin1String("ellipse"))
        object = new quorvel::model::ModelEllipseObject(
            x, y, w, h, false, mm(outlineMm), line, color(Qt::white));
    else
        object = addText(*model, 0, 0, QStringLiteral("Edge to edge"));
    // addText has already put the text into the model, so only the box and the ellipse are added
    // here; adding the text again would enter it twice.
    if (kind != QLatin1String("text"))
        model->addObject(object);
    // Needed for the text, which was created at 0, 0 without the row's size. For the other kinds
    // this repeats the constructor's values.
    object->setPosition(x, y);
    object->setSize(w, h);
    const ValidationReport report = validate(*model);
    QCOMPARE(validationtest::codes(report), codes);
    // The details can be read only when the issue was raised, so rows without that code skip the
    // comparison.
    if (codes.contains(QStringLiteral("object-outside-label")))
        QCOMPARE(issue(report, "object-outside-label").details.value("withinBleed"), QVariant(withinBleed));
}

// The box spans -1 to 9 mm across, so it breaks all three rules at once. This pins the order of
// the issues, their wording with two decimals, and the values in their details.
void PrepressValidationTest::detailsOfTheZoneIssues()
{
    auto model = document(rectSheet(50, 30));
    model->setPrepressZones(mm(2), mm(3), mm(2.5));
    auto *box = addBox(*model, 0, 0, 1, 1);
    box->setPosition(mm(-1), mm(5));
    box->setSize(mm(10), mm(10));
    const QString id = QString::number(box->id());
    ValidationReport report = validate(*model);
    QCOMPARE(lines(report),
        (QStringList {
            "1 object-outside-label " + id + ": Object " + id + " extends outside the label frame.",
            "0 object-inside-margin-zone " + id + ": Object " + id
                + " is closer than 3.00 mm to the label edge.",
            "1 object-outside-safety-zone " + id + ": Object " + id
                + " is outside the document safety zone of 2.50 mm." }));
    QCOMPARE(issue(report, "object-outside-label").details.value("withinBleed"), QVariant(true));
    QCOMPARE(issue(report, "object-outside-label").details.value("bleedMm").toDouble(), 2.0);
    // Compares the whole map, so a further key in the details fails as well as a wrong distance.
    QCOMPARE(issue(report, "object-inside-margin-zone").details, (QVariantMap { { "marginMm", coreMm(3) } }));
    QCOMPARE(
        issue(report, "object-outside-safety-zone").details, (QVariantMap { { "safetyMm", coreMm(2.5) } }));

    // The box sticks out 1 mm, more than the bleed of 0.5, so withinBleed turns false. With margin
    // and safety at 0 those issues vanish, though the box is still over the edge.
    model->setPrepressZones(mm(0.5), mm(0), mm(0));
    report = validate(*model);
    QCOMPARE(validationtest::codes(report), QStringList { "object-outside-label" });
    QCOMPARE(report.issues.first().details.value("withinBleed"), QVariant(false));
}

// Five boxes lie on the same spot inside the label, so only their visibility, ink roles and colour
// can raise issues. The expected lines follow the order in which the boxes were added.
void PrepressValidationTest::visibilityAndWhiteInk()
{
    auto model = bareDocument(50, 30);
    auto *hidden = addBox(*model, 10, 10, 20, 20);
    hidden->setVisible(false);
    auto *silent = addBox(*model, 10, 10, 20, 20);
    quorvel::model::WhiteInkSettings off;
    off.printCmyk = false;
    silent->setWhiteInkSettings(off);
    auto *excludeOnly = addBox(*model, 10, 10, 20, 20);
    // Copied from off, so CMYK stays disabled. excludeOnly has no expected line: excluding
    // underprint already counts as a role, and alone it is no conflict.
    quorvel::model::WhiteInkSettings exclude = off;
    exclude.excludeUnderprint = true;
    excludeOnly->setWhiteInkSettings(exclude);
    auto *conflict = addBox(*model, 10, 10, 20, 20);
    // Now the same settings both generate and exclude underprint, which gives the conflict issue
    // and not the one for an object without a role.
    exclude.underprint = true;
    conflict->setWhiteInkSettings(exclude);
    // A spot colour in force has a name and a fallback, so the spot checks pass it.
    addBox(*model, 10, 10, 20, 20, spotNode(spot("PANTONE", "185 C")));

    const auto n = [](const quorvel::model::ModelObject *object) { return QString::number(object->id()); };
    QCOMPARE(lines(validate(*model)),
        (QStringList {
            "0 object-hidden " + n(hidden) + ": Object " + n(hidden) + " is hidden and will not print.",
            "1 object-not-printing " + n(silent) + ": Object " + n(silent)
                + " has CMYK disabled and no white/underprint role enabled.",
            "1 white-underprint-conflict " + n(conflict) + ": Object " + n(conflict)
                + " both generates and excludes underprint." }));
}

// An empty message means that no issue is expected. The # stands for the object's id, which is not
// known until the test has added the image; %1 takes the minimum.
void PrepressValidationTest::imageResolution_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("message");

    const QString low
        = QStringLiteral("Object # image resolution is about 100 dpi; recommended minimum is %1 dpi.");
    QTest::newRow("default minimum") << QVariantMap() << low.arg(200);
    // Text is accepted as a number, and the message shows 150.4 rounded to 150.
    QTest::newRow("minimum as text") << QVariantMap { { "minImageDpi", "150.4" } } << low.arg(150);
    // The image has exactly 100 dpi in its weaker direction; equal to the minimum is enough.
    QTest::newRow("minimum at the resolution") << QVariantMap { { "minImageDpi", 100 } } << QString();
    QTest::newRow("minimum 0") << QVariantMap { { "minImageDpi", 0 } } << QString();
    // Text that is no number converts to 0, which switches the check off instead of falling back
    // to 200.
    QTest::newRow("minimum not a number") << QVariantMap { { "minImageDpi", "high" } } << QString();
    // Option keys are case sensitive: the misspelt key is ignored, so the default of 200 applies
    // and the image is reported.
    QTest::newRow("key in another case") << QVariantMap { { "minimagedpi", 0 } } << low.arg(200);
}

// The image is 50.8 mm, or 2 inches, on each side: 400 / 2 = 200 dpi across and 200 / 2 = 100 dpi
// down. The lower value decides.
void PrepressValidationTest::imageResolution()
{
    QFETCH(QVariantMap, options);
    QFETCH(QString, message);

    auto model = bareDocument(60, 60);
    // 200 dpi across, 100 dpi down.
    auto *image = addImage(*model, QSize(400, 200), 50.8, 50.8);
    const ValidationReport report = validate(*model, options);
    QStringList expected;
    if (!message.isEmpty())
        expected << "1 image-low-resolution " + QString::number(image->id()) + ": "
                + QString(message).replace("#", QString::number(image->id()));
    QCOMPARE(lines(report), expected);
    // The summary holds the minimum as it was read, unrounded (150.4) and also when it switched
    // the check off (0).
    QCOMPARE(report.summary.value("minImageDpi").toDouble(),
        options.contains("minImageDpi") ? options.value("minImageDpi").toDouble() : 200.0);
}

// A document without objects gets a warning and a full summary with hasErrors false. The zones are
// set explicitly so that the summary has known values to show.
void PrepressValidationTest::emptyDocumentAndSummary()
{
    auto model = document(rectSheet(50, 30));
    model->setPrepressZones(mm(2), mm(3), mm(1));
    const ValidationReport report = validate(*model);
    QCOMPARE(lines(report), QStringList { "1 no-objects -1: The document contains no printable objects." });
    const QVariantMap expected {
        { "objectCount", qint64(0) },
        { "minImageDpi", 200.0 },
        { "prepressBleedMm", coreMm(2) },
        { "prepressMarginMm", coreMm(3) },
        { "prepressSafetyMm", coreMm(1) },
        { "hasErrors", false },
    };
    QCOMPARE(report.summary, expected);
    // Comparing QVariants can treat numbers of different integer types as equal, so the type of
    // the count is checked separately.
    QCOMPARE(report.summary.value("objectCount").userType(), int(QMetaType::LongLong));
    // Nothing is logged while validating, and the same document gives the same report.
    QCOMPARE(m_host->logger.lines, QStringList { "INFO Prepress validation plugin initialized." });
    QCOMPARE(lines(validate(*model)), lines(report));
}

// A label of zero width is an error, yet validation goes on: the object is still checked, and
// found outside, and the summary is filled in.
void PrepressValidationTest::labelWithoutSize()
{
    auto model = bareDocument(0, 30);
    auto *box = addBox(*model, 0, 0, 10, 10);
    const QString id = QString::number(box->id());
    const ValidationReport report = validate(*model);
    QCOMPARE(lines(report),
        (QStringList { "2 invalid-label-size -1: The label width or height is zero.",
            "1 object-outside-label " + id + ": Object " + id + " extends outside the label frame." }));
    QCOMPARE(report.summary.value("hasErrors"), QVariant(true));
    QCOMPARE(report.summary.value("objectCount").toLongLong(), qint64(1));
}

// Without a frame there is nothing to measure against, so validation ends with this single error.
// The box gets no issue and the summary stays empty, without even hasErrors; code that reads the
// summary must allow for missing keys.
void PrepressValidationTest::documentWithoutFrame()
{
    quorvel::model::Model model;
    addBox(model, 0, 0, 10, 10);
    const ValidationReport report = validate(model);
    QCOMPARE(lines(report), QStringList { "2 missing-frame -1: The document has no valid label frame." });
    QCOMPARE(report.issues.first().title, QString("Missing label frame"));
    QVERIFY(report.summary.isEmpty());
}

// Supplies main with the Qt application object. The test class is declared in this source file, so
// its moc file has to be included below the class.
QTEST_MAIN(PrepressValidationTest)
#include "tst_prepress_validation.moc"
