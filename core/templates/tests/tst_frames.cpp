/*
 * Checks the label shapes: their outline, clip and margin paths, their sizes, and how they are
 * compared, described, copied and printed. Frames are built from plain point or millimetre values,
 * and their paths are compared with hand-made ones or probed with points just inside and just
 * outside an edge. Template takes part where a frame is copied along with a whole document and
 * where a paper size is described. The tests build their own frames and share no objects; the one
 * that changes the default locale puts it back at its end.
 */
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FramePath.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/MarkupCircle.h"
#include "templates/MarkupMargin.h"
#include "templates/Template.h"

#include <QDebug>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using namespace quorvel::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Built with the same Qt call and an absolute radius, so that it can be compared element by
// element with a frame's path. With a radius of 0 Qt adds a plain rectangle.
QPainterPath roundedRect(const QRectF &r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius, Qt::AbsoluteSize);
    return path;
}

// Compares position and size with a small tolerance, because bounding rectangles of curves and
// values converted from millimetres carry rounding errors.
bool sameRect(const QRectF &a, const QRectF &b, double tol = 1e-4)
{
    return std::fabs(a.left() - b.left()) < tol && std::fabs(a.top() - b.top()) < tol
        && std::fabs(a.width() - b.width()) < tol && std::fabs(a.height() - b.height()) < tol;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// A macro and not a function, so that a failure is reported at the line of the caller. An argument
// may be evaluated twice, so pass expressions without side effects.
#define VERIFY_RECT(actual, expected)                                                                        \
    QVERIFY2(sameRect(actual, expected), qPrintable(rectText(actual) + QStringLiteral(" != ") + rectText(expected)))

// A point at distance d from c, at the given angle in degrees.
QPointF polar(QPointF c, double d, double degrees)
{
    // The C++ functions take radians. As y grows downwards in Qt, positive angles turn clockwise
    // on the page.
    const double a = qDegreesToRadians(degrees);
    return c + QPointF(d * std::cos(a), d * std::sin(a));
}

using FrameMaker = std::function<Frame *()>;

// The data a path points to: a QPainterPath is one pointer to data its copies share.
quintptr pathData(const QPainterPath &path)
{
    // Stops the build if QPainterPath is ever more than one pointer, as the bytes copied below
    // would then not identify its data.
    static_assert(sizeof(QPainterPath) == sizeof(quintptr));
    quintptr data = 0;
    // Copies the bytes of the object itself. No non-const member is called, so reading the pointer
    // does not make the path detach from its copies.
    std::memcpy(&data, static_cast<const void *>(&path), sizeof data);
    return data;
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void rectPaths();
    void rectMarginRadius_data();
    void rectMarginRadius();
    void roundAndEllipsePaths();
    void cdFullDisc();
    void cdCutByBox();
    void cdWasteAndMargin();
    void pathFrame();
    void continuousFrame();
    void onlyContinuousAcceptsHeight();
    void similarity();
    void sizeDescription_data();
    void sizeDescription();
    void sizesFollowTheInterfaceLocale();
    void cloneIsDeep();
    void copiesShareNoPathData_data();
    void copiesShareNoPathData();
    void debugText();
};

void TestFrames::rectPaths()
{
    // The arguments are width, height, corner radius, horizontal waste, vertical waste and id.
    const FrameRect frame(pt(144), pt(72), pt(6), pt(9), pt(4), QStringLiteral("0"));
    QCOMPARE(frame.w(), pt(144));
    QCOMPARE(frame.h(), pt(72));
    QCOMPARE(frame.path(), roundedRect(QRectF(0, 0, 144, 72), 6));
    // The waste is added on both sides: 144 + 2 * 9 = 162 wide and 72 + 2 * 4 = 80 high, starting
    // at (-9, -4). The corner radius stays 6.
    QCOMPARE(frame.clipPath(), roundedRect(QRectF(-9, -4, 162, 80), 6));
    QCOMPARE(frame.path().fillRule(), Qt::OddEvenFill);

    // Rounded corners leave the very corner out; a zero radius keeps it.
    QVERIFY(!frame.path().contains(QPointF(0.5, 0.5)));
    QVERIFY(frame.path().contains(QPointF(72, 36)));
    // Without radius and waste the corner point is inside and the clip equals the outline.
    const FrameRect sharp(pt(144), pt(72), pt(0), pt(0), pt(0), QStringLiteral("0"));
    QVERIFY(sharp.path().contains(QPointF(0.5, 0.5)));
    QCOMPARE(sharp.clipPath(), sharp.path());
}

// The expected radius is the frame's radius less the smaller of the two margins, but at least 0.
void TestFrames::rectMarginRadius_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("radius");

    // The smaller margin is 4, so 6 - 4 = 2 is left of the radius.
    QTest::newRow("smaller margin decides") << 6.0 << 9.0 << 4.0 << 2.0;
    QTest::newRow("either order") << 6.0 << 4.0 << 9.0 << 2.0;
    // 6 - 9 would be negative, so the margin gets sharp corners.
    QTest::newRow("clamped at 0") << 6.0 << 9.0 << 9.0 << 0.0;
    QTest::newRow("small margins") << 6.0 << 2.0 << 2.0 << 4.0;
    QTest::newRow("sharp corners stay sharp") << 0.0 << 3.0 << 3.0 << 0.0;
}

void TestFrames::rectMarginRadius()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, radius);

    const FrameRect frame(pt(144), pt(72), pt(r), pt(0), pt(0), QStringLiteral("0"));
    // The rectangle shrinks by each margin on its own axis, while one radius serves both
    // directions. For x = 9 and y = 4 it measures 126 by 64.
    QCOMPARE(frame.marginPath(pt(x), pt(y)), roundedRect(QRectF(x, y, 144 - 2 * x, 72 - 2 * y), radius));
}

void TestFrames::roundAndEllipsePaths()
{
    // Radius 36 and waste 9, so the label is 72 across and the clip has radius 45.
    const FrameRound round(pt(36), pt(9), QStringLiteral("0"));
    QCOMPARE(round.w(), pt(72));
    QCOMPARE(round.h(), pt(72));
    VERIFY_RECT(round.path().boundingRect(), QRectF(0, 0, 72, 72));
    // The clip is the circle of diameter 90 around the same centre.
    VERIFY_RECT(round.clipPath().boundingRect(), QRectF(-9, -9, 90, 90));
    // The two points lie half a point on either side of the clip's radius of 45. They are taken at
    // 45 degrees, where a square with the same bounding box would contain both.
    QVERIFY(round.clipPath().contains(polar(QPointF(36, 36), 44.5, 45)));
    QVERIFY(!round.clipPath().contains(polar(QPointF(36, 36), 45.5, 45)));
    QVERIFY(!round.path().contains(polar(QPointF(36, 36), 37, 45)));
    // Only the horizontal margin counts.
    VERIFY_RECT(round.marginPath(pt(9), pt(20)).boundingRect(), QRectF(9, 9, 54, 54));

    // A waste of 3 on every side makes the clip 144 + 6 = 150 by 72 + 6 = 78.
    const FrameEllipse ellipse(pt(144), pt(72), pt(3), QStringLiteral("0"));
    VERIFY_RECT(ellipse.path().boundingRect(), QRectF(0, 0, 144, 72));
    VERIFY_RECT(ellipse.clipPath().boundingRect(), QRectF(-3, -3, 150, 78));
    // Inside the bounding box but outside the curve, which tells an ellipse from a rectangle.
    QVERIFY(!ellipse.path().contains(QPointF(2, 2)));
    // x = 4, y = 10 insets by 4 on all four sides.
    QPainterPath inset;
    // The smaller margin, 4, counts in both directions: 144 - 8 = 136 and 72 - 8 = 64.
    inset.addEllipse(4, 4, 136, 64);
    QCOMPARE(ellipse.marginPath(pt(4), pt(10)), inset);
}

void TestFrames::cdFullDisc()
{
    const Distance r1 = Distance::mm(58.5);
    const Distance r2 = Distance::mm(20);
    // The arguments are outer radius, hole radius, box width, box height, waste and id. A width or
    // height of zero means the full diameter, here 2 * 58.5 = 117 mm.
    const FrameCd cd(r1, r2, Distance(), Distance(), Distance(), QStringLiteral("0"));
    QCOMPARE(cd.w(), Distance::mm(117));
    QCOMPARE(cd.h(), Distance::mm(117));
    VERIFY_RECT(cd.path().boundingRect(), QRectF(0, 0, Distance::mm(117).pt(), Distance::mm(117).pt()));

    // Odd-even: the hole is not part of the label, the ring is.
    const QPointF c(r1.pt(), r1.pt());
    QCOMPARE(cd.path().fillRule(), Qt::OddEvenFill);
    QVERIFY(!cd.path().contains(c));
    // This point and the next three lie half a millimetre to either side of the hole's edge at 20
    // mm and of the outer edge at 58.5 mm.
    QVERIFY(!cd.path().contains(polar(c, Distance::mm(19.5).pt(), 30)));
    QVERIFY(cd.path().contains(polar(c, Distance::mm(20.5).pt(), 30)));
    QVERIFY(cd.path().contains(polar(c, Distance::mm(58).pt(), 200)));
    QVERIFY(!cd.path().contains(polar(c, Distance::mm(59).pt(), 200)));
    QCOMPARE(cd.clipPath(), cd.path());
}

// A box lower than the disc: 100 mm against a diameter of 117 mm. The frame takes the size of the
// box, and the disc is centred in it.
void TestFrames::cdCutByBox()
{
    const Distance r1 = Distance::mm(58.5);
    const FrameCd cd(r1, Distance::mm(20), Distance::mm(117), Distance::mm(100), Distance(), QStringLiteral("0"));
    QCOMPARE(cd.w(), Distance::mm(117));
    QCOMPARE(cd.h(), Distance::mm(100));

    // The centre is at (58.5 mm, 50 mm) and the disc is cut flat at the top and bottom edges.
    const QPointF c(Distance::mm(58.5).pt(), Distance::mm(50).pt());
    VERIFY_RECT(cd.path().boundingRect(), QRectF(0, 0, Distance::mm(117).pt(), Distance::mm(100).pt()));
    QVERIFY(!cd.path().contains(c));
    // The uncut disc would reach from -8.5 mm to 108.5 mm on this vertical line. Points just
    // inside the box belong to the label, and the one just above it does not, which shows the cut.
    QVERIFY(cd.path().contains(QPointF(c.x(), Distance::mm(0.5).pt())));
    QVERIFY(cd.path().contains(QPointF(c.x(), Distance::mm(99.5).pt())));
    QVERIFY(!cd.path().contains(QPointF(c.x(), Distance::mm(-0.5).pt())));
    // Beside the flats the disc stays round.
    QVERIFY(!cd.path().contains(QPointF(Distance::mm(1).pt(), Distance::mm(1).pt())));
}

// Outer radius 166.5, hole radius 60 and waste 9, in points, so the edges can be worked out by
// hand.
void TestFrames::cdWasteAndMargin()
{
    const Distance r1 = pt(166.5);
    const Distance r2 = pt(60);
    const FrameCd cd(r1, r2, Distance(), Distance(), pt(9), QStringLiteral("0"));
    const QPointF c(166.5, 166.5);

    // The clip disc grows by the waste and its hole shrinks by it, around the same centre.
    VERIFY_RECT(cd.clipPath().boundingRect(), QRectF(-9, -9, 351, 351));
    // The clip's outer radius is 166.5 + 9 = 175.5 and its hole has radius 60 - 9 = 51; the four
    // distances 175, 176, 52 and 50 lie close to these edges.
    QVERIFY(cd.clipPath().contains(polar(c, 175, 10)));
    QVERIFY(!cd.clipPath().contains(polar(c, 176, 10)));
    QVERIFY(cd.clipPath().contains(polar(c, 52, 10)));
    QVERIFY(!cd.clipPath().contains(polar(c, 50, 10)));
    // At distance 52 the clip is filled but the label itself still has its hole.
    QVERIFY(!cd.path().contains(polar(c, 52, 10)));

    // The margin shrinks the disc and grows the hole by x; y is not used.
    const QPainterPath margin = cd.marginPath(pt(9), pt(30));
    // The disc shrinks to 166.5 - 9 = 157.5, which gives a box of 315, and the hole grows to 69.
    // Had y = 30 counted, the box would be smaller.
    VERIFY_RECT(margin.boundingRect(), QRectF(9, 9, 315, 315));
    QVERIFY(margin.contains(polar(c, 70, 100)));
    QVERIFY(!margin.contains(polar(c, 68, 100)));
    // The same point belongs to the label itself, so it was the margin that widened the hole.
    QVERIFY(cd.path().contains(polar(c, 68, 100)));
    QVERIFY(!margin.contains(polar(c, 158, 100)));
}

void TestFrames::pathFrame()
{
    // The triangle spans 10 to 110 across and 20 to 70 down, away from the origin on purpose:
    // width and height must come from its extent, not from its largest coordinates.
    QPainterPath triangle;
    triangle.moveTo(10, 70);
    triangle.lineTo(60, 20);
    triangle.lineTo(110, 70);
    triangle.closeSubpath();

    const FramePath frame(triangle, pt(3), pt(4), Units::mm(), QStringLiteral("0"));
    QCOMPARE(frame.w(), pt(100));
    QCOMPARE(frame.h(), pt(50));
    // Not moved to the origin.
    QCOMPARE(frame.path(), triangle);
    // The bounding box of the path grown by the waste: 10 - 3 = 7, 20 - 4 = 16, 100 + 6 = 106 and
    // 50 + 8 = 58.
    QCOMPARE(frame.clipPath().boundingRect(), QRectF(7, 16, 106, 58));
    // This point is far outside the triangle but inside the box, so the clip is a rectangle and
    // does not follow the outline.
    QVERIFY(frame.clipPath().contains(QPointF(8, 17)));
    // A margin does not change a path frame: the outline itself is returned.
    QCOMPARE(frame.marginPath(pt(9), pt(9)), triangle);
    // The units are kept as given, although all the lengths here are in points.
    QCOMPARE(frame.originalUnits(), Units::mm());
    QCOMPARE(frame.xWaste(), pt(3));
    QCOMPARE(frame.yWaste(), pt(4));
}

void TestFrames::continuousFrame()
{
    // The arguments are width, smallest height, largest height, default height and id. The frame
    // starts at its default height.
    FrameContinuous frame(pt(144), pt(36), pt(720), pt(72), QStringLiteral("0"));
    QCOMPARE(frame.h(), pt(72));
    QCOMPARE(frame.hMin(), pt(36));
    QCOMPARE(frame.hMax(), pt(720));
    QCOMPARE(frame.hDefault(), pt(72));
    QCOMPARE(frame.path().boundingRect(), QRectF(0, 0, 144, 72));

    // Accepting a new height has to rebuild the outline as well, not just the stored number; the
    // clip and the margin path must follow it.
    QVERIFY(frame.setH(pt(300)));
    QCOMPARE(frame.h(), pt(300));
    QCOMPARE(frame.path().boundingRect(), QRectF(0, 0, 144, 300));
    QCOMPARE(frame.clipPath(), frame.path());
    // Both margins count here: 144 - 18 = 126 and 300 - 8 = 292.
    QCOMPARE(frame.marginPath(pt(9), pt(4)).boundingRect(), QRectF(9, 4, 126, 292));

    // Not clamped to hMin .. hMax.
    QVERIFY(frame.setH(pt(1000)));
    QCOMPARE(frame.h(), pt(1000));
    // The default is left alone when the current height changes.
    QCOMPARE(frame.hDefault(), pt(72));

    // clone() hands ownership to the caller. The copy takes the current height of 1000, not the
    // default of 72, and changing it afterwards leaves the source as it was.
    const std::unique_ptr<Frame> copy(frame.clone());
    QCOMPARE(copy->h(), pt(1000));
    QCOMPARE(copy->path(), frame.path());
    QVERIFY(copy->setH(pt(50)));
    QCOMPARE(frame.h(), pt(1000));
}

void TestFrames::onlyContinuousAcceptsHeight()
{
    QPainterPath square;
    square.addRect(0, 0, 50, 50);
    std::unique_ptr<Frame> frames[] = {
        std::make_unique<FrameRect>(pt(144), pt(72), pt(6), pt(0), pt(0), QStringLiteral("0")),
        std::make_unique<FrameRound>(pt(36), pt(0), QStringLiteral("0")),
        std::make_unique<FrameEllipse>(pt(100), pt(50), pt(0), QStringLiteral("0")),
        std::make_unique<FrameCd>(pt(166.5), pt(60), pt(0), pt(0), pt(0), QStringLiteral("0")),
        std::make_unique<FramePath>(square, pt(0), pt(0), Units::pt(), QStringLiteral("0")),
    };
    // A refused height must also leave the frame untouched, so height and outline are recorded
    // before the call and compared after it.
    for (const auto &frame : frames) {
        const Distance h = frame->h();
        const QPainterPath path = frame->path();
        QVERIFY(!frame->setH(pt(300)));
        QCOMPARE(frame->h(), h);
        QCOMPARE(frame->path(), path);
    }
}

void TestFrames::similarity()
{
    QPainterPath triangle;
    triangle.moveTo(0, 50);
    triangle.lineTo(50, 0);
    triangle.lineTo(100, 50);
    triangle.closeSubpath();
    // One more line makes the path unequal to the first triangle.
    QPainterPath otherTriangle = triangle;
    otherTriangle.lineTo(0, 60);

    // This and the following helpers return a function that builds the frame later. They capture
    // by value, because their arguments are gone by the time it is called.
    const auto rect = [](double w, double h, double r = 6, double waste = 0) -> FrameMaker {
        return [=] { return new FrameRect(pt(w), pt(h), pt(r), pt(waste), pt(waste), QStringLiteral("0")); };
    };
    const auto round = [](double r, double waste = 0) -> FrameMaker {
        return [=] { return new FrameRound(pt(r), pt(waste), QStringLiteral("0")); };
    };
    const auto ellipse = [](double w, double h) -> FrameMaker {
        return [=] { return new FrameEllipse(pt(w), pt(h), pt(0), QStringLiteral("0")); };
    };
    const auto cd = [](double r1, double r2, double w, double h, double waste = 0) -> FrameMaker {
        return [=] { return new FrameCd(pt(r1), pt(r2), pt(w), pt(h), pt(waste), QStringLiteral("0")); };
    };
    // Smallest and largest height are the same for all such frames; the second argument is the
    // default height, and so the current one.
    const auto continuous = [](double w, double h) -> FrameMaker {
        return [=] { return new FrameContinuous(pt(w), pt(36), pt(720), pt(h), QStringLiteral("0")); };
    };
    const auto path = [](const QPainterPath &p, double waste = 0) -> FrameMaker {
        return [=] { return new FramePath(p, pt(waste), pt(waste), Units::pt(), QStringLiteral("0")); };
    };

    // Width, height and radii may differ by up to 0.5 pt, that value included; waste does not
    // count. Two discs with radius 166.5 both report a width of 333, yet a stored box width of 0
    // does not match a stored 333. Frames of different kinds are never similar here, even with
    // equal sizes.
    const struct
    {
        const char *name;
        FrameMaker a;
        FrameMaker b;
        bool similar;
    } cases[] = {
        { "rect, tolerance includes 0.5", rect(144, 72), rect(144.5, 71.5), true },
        { "rect, 0.6 apart", rect(144, 72), rect(144.6, 72), false },
        { "rect, radius and waste ignored", rect(144, 72, 6, 0), rect(144, 72, 0, 9), true },
        { "rect against ellipse of the same size", rect(144, 72), ellipse(144, 72), false },
        { "round, 0.5 apart", round(36), round(36.5), true },
        { "round, 0.6 apart", round(36), round(36.6), false },
        { "round, waste ignored", round(36, 0), round(36, 9), true },
        { "round against ellipse of the same size", round(36), ellipse(72, 72), false },
        { "ellipse, within tolerance", ellipse(100, 50), ellipse(100.5, 49.5), true },
        { "ellipse, height apart", ellipse(100, 50), ellipse(100, 50.6), false },
        { "cd, same", cd(166.5, 60, 0, 0), cd(166.5, 60, 0, 0, 9), true },
        { "cd, stored box compared, not w()", cd(166.5, 60, 0, 0), cd(166.5, 60, 333, 0), false },
        { "cd, hole apart", cd(166.5, 60, 0, 0), cd(166.5, 60.6, 0, 0), false },
        { "cd, outer within tolerance", cd(166.5, 60, 333, 300), cd(167, 60, 333.5, 299.5), true },
        { "cd against round", cd(36, 10, 0, 0), round(36), false },
        { "continuous, heights ignored", continuous(144, 72), continuous(144.4, 300), true },
        { "continuous, width apart", continuous(144, 72), continuous(144.6, 72), false },
        { "continuous against rect", continuous(144, 72), rect(144, 72), false },
        { "path, equal paths, waste ignored", path(triangle, 0), path(triangle, 5), true },
        { "path, other path", path(triangle), path(otherTriangle), false },
        { "path against rect", path(triangle), rect(100, 50, 0), false },
    };
    for (const auto &c : cases) {
        const std::unique_ptr<Frame> a(c.a());
        const std::unique_ptr<Frame> b(c.b());
        // Tested in both directions, as the answer must not depend on which frame is asked. The
        // name of the case is the message on failure.
        QVERIFY2(a->isSimilarTo(*b) == c.similar, c.name);
        QVERIFY2(b->isSimilarTo(*a) == c.similar, c.name);
        QVERIFY2(a->isSimilarTo(*a), c.name);
    }
}

void TestFrames::sizeDescription_data()
{
    // Row values are copied into the test table, which a frame held through a shared pointer
    // allows. Units travel as a plain int and are turned back in the test.
    QTest::addColumn<std::shared_ptr<Frame>>("frame");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("expected");

    QPainterPath square;
    square.addRect(10, 10, 100, 50);
    // Written as a pointer to the base class, since a row value must have exactly the type of its
    // column.
    const auto rect = std::shared_ptr<Frame>(
        new FrameRect(Distance::in(2.625), Distance::in(1), pt(0), pt(0), pt(0), QStringLiteral("0")));
    const auto round = std::shared_ptr<Frame>(new FrameRound(Distance::in(0.75), pt(0), QStringLiteral("0")));
    const auto ellipse = std::shared_ptr<Frame>(new FrameEllipse(pt(144), pt(72), pt(0), QStringLiteral("0")));
    const auto cd = std::shared_ptr<Frame>(new FrameCd(pt(166.5), pt(60), pt(0), pt(0), pt(0), QStringLiteral("0")));
    const auto continuous = std::shared_ptr<Frame>(
        new FrameContinuous(pt(144), pt(36), pt(720), pt(72), QStringLiteral("0")));
    const auto path = std::shared_ptr<Frame>(new FramePath(square, pt(0), pt(0), Units::pt(), QStringLiteral("0")));

    // Inches appear as fractions: 2.625 is 2 and 5/8.
    QTest::newRow("rect in inches") << rect << int(Units::IN) << QString::fromUtf8("2⁵/₈ x 1 inches");
    QTest::newRow("rect in mm") << rect << int(Units::MM) << "66.675 x 25.4 mm";
    QTest::newRow("round in inches") << round << int(Units::IN) << QString::fromUtf8("1¹/₂ inches diameter");
    // The diameter is twice the radius: 2 * 0.75 in = 1.5 in = 108 pt.
    QTest::newRow("round in points") << round << int(Units::PT) << "108 points diameter";
    QTest::newRow("ellipse in picas") << ellipse << int(Units::PC) << "12 x 6 picas";
    // The diameter is 333 pt, and 333 / 72 = 4.625 inches. The hole is not mentioned.
    QTest::newRow("cd in inches") << cd << int(Units::IN) << QString::fromUtf8("4⁵/₈ inches diameter");
    // 4.625 in is 117.475 mm, shown rounded to 117.48.
    QTest::newRow("cd in mm") << cd << int(Units::MM) << "117.48 mm diameter";
    QTest::newRow("continuous in inches") << continuous << int(Units::IN) << "2 inches wide";
    // Unlike the other shapes, a continuous label keeps its trailing zeros, and the text names its
    // width alone.
    QTest::newRow("continuous in mm") << continuous << int(Units::MM) << "50.800 mm wide";
    // The size is that of the path's extent, 100 by 50, wherever the path lies.
    QTest::newRow("path in points") << path << int(Units::PT) << "100 x 50 points";
    QTest::newRow("path in cm") << path << int(Units::CM) << "3.5278 x 1.7639 cm";
}

void TestFrames::sizeDescription()
{
    QFETCH(std::shared_ptr<Frame>, frame);
    QFETCH(int, units);
    QFETCH(QString, expected);
    QCOMPARE(frame->sizeDescription(Units(static_cast<Units::Enum>(units))), expected);
}

// Sizes are for the eye: in French 66,675 x 25,4 mm, with the locale's decimal mark and no group
// separator in a large number.
void TestFrames::sizesFollowTheInterfaceLocale()
{
    // A default-constructed QLocale takes the current default, which is kept here to be restored
    // below, since the setting holds for the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const FrameRect rect(Distance::in(2.625), Distance::in(1), pt(0), pt(0), pt(0), QStringLiteral("0"));
    QCOMPARE(rect.sizeDescription(Units::mm()), QStringLiteral("66,675 x 25,4 mm"));
    const FrameContinuous roll(pt(144), pt(36), pt(720), pt(72), QStringLiteral("0"));
    QCOMPARE(roll.sizeDescription(Units::mm()), QStringLiteral("50,800 mm wide"));
    // A French number would normally be grouped as 1 234,5; the expected text has no separator.
    const FrameRect wide(Distance::mm(1234.5), Distance::mm(10), pt(0), pt(0), pt(0), QStringLiteral("0"));
    QCOMPARE(wide.sizeDescription(Units::mm()), QStringLiteral("1234,5 x 10 mm"));
    // The paper is "other", so it is described by its size: 4 by 6 inches are 101,6 by 152,4 mm.
    const Template custom(QStringLiteral("Acme"), QStringLiteral("card"), QString(), QStringLiteral("other"),
        Distance::in(4), Distance::in(6), Distance());
    QCOMPARE(custom.paperDescription(Units::mm()), QStringLiteral("101,6 x 152,4 mm"));
    QLocale::setDefault(before);
}

void TestFrames::cloneIsDeep()
{
    auto source = std::make_unique<FrameRound>(pt(36), pt(9), QStringLiteral("0"));
    // Three across and four down, hence the 12 labels expected of the copy.
    source->addLayout(Layout(3, 4, pt(9), pt(9), pt(80), pt(80)));
    {
        // This markup is destroyed at the end of the block, so the frame must have stored a copy
        // of its own for the later checks to hold.
        const MarkupMargin margin(pt(4));
        source->addMarkup(margin);
    }
    source->addMarkup(MarkupCircle(pt(36), pt(36), pt(10)));

    const std::unique_ptr<Frame> copy(source->clone());
    // The copy must keep the type of the source, although clone() is called through and returns
    // the base class.
    QVERIFY(dynamic_cast<FrameRound *>(copy.get()));
    QCOMPARE(copy->id(), QStringLiteral("0"));
    QCOMPARE(copy->nLabels(), 12);
    QCOMPARE(copy->layoutDescription(), source->layoutDescription());
    QCOMPARE(copy->getOrigins(), source->getOrigins());
    QCOMPARE(copy->clipPath(), source->clipPath());
    QCOMPARE(copy->markups().size(), 2);
    // Equal markups are not enough: the copy must hold objects of its own, or they would be gone
    // with the source.
    for (int i = 0; i < 2; ++i)
        QVERIFY(copy->markups()[i] != source->markups()[i]);

    // The copy's markups outlive the source and still answer for the copy.
    const QPainterPath expected = source->markups()[0]->path(*source);
    source.reset();
    QCOMPARE(copy->markups()[0]->path(*copy), expected);
    // A circle of radius 10 around (36, 36) covers 26 to 46 in both directions.
    QCOMPARE(copy->markups()[1]->path(*copy).boundingRect(), QRectF(26, 26, 20, 20));
}

void TestFrames::copiesShareNoPathData_data()
{
    // The rows hold functions, so the frame is built inside the test and nothing else refers to
    // its paths.
    QTest::addColumn<FrameMaker>("make");
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(72, 0);
    triangle.lineTo(36, 60);
    triangle.closeSubpath();
    QTest::newRow("rect") << FrameMaker([] { return new FrameRect(pt(144), pt(72), pt(6), pt(3), pt(3), QStringLiteral("0")); });
    QTest::newRow("round") << FrameMaker([] { return new FrameRound(pt(36), pt(2), QStringLiteral("0")); });
    QTest::newRow("ellipse") << FrameMaker([] { return new FrameEllipse(pt(100), pt(60), pt(2), QStringLiteral("0")); });
    QTest::newRow("cd") << FrameMaker([] { return new FrameCd(pt(166), pt(58), pt(0), pt(0), pt(3), QStringLiteral("0")); });
    QTest::newRow("continuous") << FrameMaker([] { return new FrameContinuous(pt(144), pt(36), pt(720), pt(90), QStringLiteral("0")); });
    // Captures the triangle by value, since the local variable is gone when the function is
    // called.
    QTest::newRow("path") << FrameMaker([=] { return new FramePath(triangle, pt(2), pt(2), Units::pt(), QStringLiteral("0")); });
}

// A copy of a document is painted on another thread while the original is painted too (the
// exports' workers, the batch's parts). Qt builds a cache inside a path's shared data when it
// paints or clips with it, so a copy's paths must hold data of their own.
void TestFrames::copiesShareNoPathData()
{
    QFETCH(FrameMaker, make);
    Template original(QStringLiteral("Test"), QStringLiteral("1"), QStringLiteral("test"), QStringLiteral("a4"),
        pt(595), pt(842), Distance());
    {
        // The frame ends with this block, so the template must be holding its own copy when it is
        // duplicated below.
        const std::unique_ptr<Frame> frame(make());
        original.addFrame(*frame);
    }
    // Copying the template is what has to copy the frames along with separate path data.
    const Template copy(original);
    const Frame *mine = original.frame();
    const Frame *theirs = copy.frame();
    QVERIFY(mine && theirs);
    // The shapes must still be equal; separate data with other contents would be no copy.
    QCOMPARE(theirs->path(), mine->path());
    QCOMPARE(theirs->clipPath(), mine->clipPath());
    // Empty paths need not hold any data, so the comparison of pointers below needs paths with
    // elements.
    QVERIFY(mine->path().elementCount() > 0 && mine->clipPath().elementCount() > 0);
    // QPainterPath shares its data when copied plainly, in which case both pointers would be equal
    // and this check would fail.
    QVERIFY2(pathData(theirs->path()) != pathData(mine->path()), "the copy's outline shares the original's data");
    QVERIFY2(pathData(theirs->clipPath()) != pathData(mine->clipPath()), "the copy's clip shares the original's data");
}

void TestFrames::debugText()
{
    FrameRect frame(pt(144), pt(72), pt(6), pt(0), pt(1.5), QStringLiteral("0"));
    // A layout and a markup are added so that both lists in the printed text have an entry. Their
    // order after the id and the sizes is fixed by the expected string.
    frame.addLayout(Layout(3, 10, pt(13.5), pt(36), pt(200), pt(72)));
    frame.addMarkup(MarkupMargin(pt(9)));
    QString out;
    // The temporary QDebug writes to the string and is finished at the end of the statement, so
    // the text is complete when it is compared.
    QDebug(&out).nospace() << frame;
    QCOMPARE(out,
             QStringLiteral("FrameRect{ \"0\",144pt,72pt,6pt,0pt,1.5pt,list{ Layout{ 3,10,13.5pt,36pt,200pt,72pt }, }"
                            "list{ MarkupMargin{ 9pt,9pt }, } }"));

    // Spacing is restored afterwards.
    out.clear();
    // This stream uses automatic spacing. The frame prints itself without spaces between its
    // values, and the blanks before and after the 7 show that it switched spacing back on.
    QDebug(&out) << FrameContinuous(pt(144), pt(36), pt(720), pt(72), QStringLiteral("1")) << 7;
    QCOMPARE(out, QStringLiteral("FrameContinuous{ \"1\",144pt,72pt,36pt,720pt,72pt,list{  }list{  } } 7 "));
}

// Painter paths and frames need no window system, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
