/*
 * Checks how frames turn their layouts into label counts, descriptions and ordered origins, and
 * how markups turn into painter paths. Frames are built directly in points, given layouts or
 * markups, and compared with coordinates worked out by hand. No database or paper is involved, and
 * each test builds its own objects, so the tests can run in any order. Small helpers turn values
 * and point lists into text, which makes a failed comparison readable.
 */
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FramePath.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/Layout.h"
#include "templates/MarkupCircle.h"
#include "templates/MarkupEllipse.h"
#include "templates/MarkupLine.h"
#include "templates/MarkupMargin.h"
#include "templates/MarkupRect.h"

#include <QDebug>
#include <QtTest>

#include <memory>

using namespace quorvel::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

Point at(double x, double y)
{
    return Point(pt(x), pt(y));
}

// Writes to a string through a temporary QDebug, which is destroyed at the end of the statement,
// so the text is complete before the return. With nospace() the result has no trailing blank to
// account for.
template<typename T>
QString debugText(const T &value)
{
    QString out;
    QDebug(&out).nospace() << value;
    return out;
}

// Comparing text shows the whole list when a test fails. The default number format keeps six
// significant digits, so tiny rounding errors in the sums do not matter, but the order of the
// points does.
QString pointsText(const QList<Point> &points)
{
    QStringList parts;
    for (const Point &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x().pt()).arg(p.y().pt());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT

private slots:
    void noLayout();
    void singleLayoutOrigins();
    void layoutsMergeByPosition();
    void countsBelowOne();
    void layoutSimilarity_data();
    void layoutSimilarity();
    void layoutDebug();
    void marginPerFrameKind();
    void fixedMarkups();
    void markupsAreCopied();
    void markupDebug();
};

void TestLayouts::noLayout()
{
    // A new frame starts with no layout at all, so its count is 0 and its description is empty,
    // not a 1 x 1 grid.
    const FrameRect frame(pt(144), pt(72), pt(0), pt(0), pt(0), QStringLiteral("0"));
    QCOMPARE(frame.nLabels(), 0);
    QCOMPARE(frame.layoutDescription(), QString());
    QVERIFY(frame.getOrigins().isEmpty());
    QVERIFY(frame.layouts().isEmpty());
    QVERIFY(frame.markups().isEmpty());
}

void TestLayouts::singleLayoutOrigins()
{
    FrameRect frame(pt(90), pt(60), pt(0), pt(0), pt(0), QStringLiteral("0"));
    frame.addLayout(Layout(2, 3, pt(9), pt(36), pt(100), pt(72)));
    QCOMPARE(frame.nLabels(), 6);
    QCOMPARE(frame.layoutDescription(), QStringLiteral("2 x 3 (6 per sheet)"));
    // Origins run row by row, left to right: the second column is at 9 + 100 = 109 and the rows
    // are at 36, 108 and 180.
    const QList<Point> expected { at(9, 36), at(109, 36), at(9, 108), at(109, 108), at(9, 180), at(109, 180) };
    QCOMPARE(pointsText(frame.getOrigins()), pointsText(expected));
}

void TestLayouts::layoutsMergeByPosition()
{
    FrameRound frame(pt(20), pt(0), QStringLiteral("0"));
    frame.addLayout(Layout(3, 10, pt(0), pt(0), pt(100), pt(100)));
    QCOMPARE(frame.layoutDescription(), QStringLiteral("3 x 10 (30 per sheet)"));

    // A second grid whose rows fall between the first's: one list, top to bottom over both.
    FrameRound two(pt(20), pt(0), QStringLiteral("0"));
    two.addLayout(Layout(2, 2, pt(0), pt(0), pt(100), pt(100)));
    two.addLayout(Layout(2, 2, pt(50), pt(50), pt(100), pt(100)));
    QCOMPARE(two.nLabels(), 8);
    // With more than one layout there is no single grid to name, so only the total of 4 + 4 is
    // given.
    QCOMPARE(two.layoutDescription(), QStringLiteral("8 per sheet"));
    QCOMPARE(two.layouts().size(), 2);
    // The rows alternate between the grids: y = 0 and 100 come from the first, 50 and 150 from the
    // second.
    const QList<Point> expected { at(0, 0),    at(100, 0),   at(50, 50),  at(150, 50),
                                  at(0, 100),  at(100, 100), at(50, 150), at(150, 150) };
    QCOMPARE(pointsText(two.getOrigins()), pointsText(expected));

    // Rows are sorted by exact y: a row 0.1 pt higher comes first even when it lies to the right.
    FrameRound skew(pt(20), pt(0), QStringLiteral("0"));
    skew.addLayout(Layout(1, 1, pt(0), pt(10), pt(0), pt(0)));
    skew.addLayout(Layout(1, 1, pt(300), pt(9.9), pt(0), pt(0)));
    QCOMPARE(pointsText(skew.getOrigins()), pointsText({ at(300, 9.9), at(0, 10) }));
}

void TestLayouts::countsBelowOne()
{
    // A grid with a count below 1 holds no labels; two negative counts never make a positive one.
    FrameRect frame(pt(10), pt(10), pt(0), pt(0), pt(0), QStringLiteral("0"));
    frame.addLayout(Layout(0, 5, pt(0), pt(0), pt(10), pt(10)));
    // Multiplying the counts blindly would give 6 labels here.
    frame.addLayout(Layout(-2, -3, pt(0), pt(0), pt(10), pt(10)));
    frame.addLayout(Layout(1, 2, pt(0), pt(0), pt(10), pt(10)));
    QCOMPARE(frame.nLabels(), 2);
    // The two empty grids still count as layouts, so the short form without "1 x 2" is expected
    // although only one grid holds labels.
    QCOMPARE(frame.layoutDescription(), QStringLiteral("2 per sheet"));
    QCOMPARE(pointsText(frame.getOrigins()), pointsText({ at(0, 0), at(0, 10) }));
}

void TestLayouts::layoutSimilarity_data()
{
    QTest::addColumn<Layout>("a");
    QTest::addColumn<Layout>("b");
    QTest::addColumn<bool>("similar");

    // Each row below changes one value of this layout, apart from the swapped counts, so a failure
    // points at a single field.
    const Layout base(3, 10, pt(13.5), pt(36), pt(200), pt(72));
    QTest::newRow("same") << base << base << true;
    QTest::newRow("x0 0.4 apart") << base << Layout(3, 10, pt(13.9), pt(36), pt(200), pt(72)) << true;
    // The tolerance is strict: a difference of 0.4 or 0.49 passes, exactly 0.5 does not.
    QTest::newRow("x0 0.5 apart is excluded") << base << Layout(3, 10, pt(14.0), pt(36), pt(200), pt(72)) << false;
    QTest::newRow("y0 0.5 apart") << base << Layout(3, 10, pt(13.5), pt(35.5), pt(200), pt(72)) << false;
    QTest::newRow("dx 0.5 apart") << base << Layout(3, 10, pt(13.5), pt(36), pt(200.5), pt(72)) << false;
    QTest::newRow("dy 0.49 apart") << base << Layout(3, 10, pt(13.5), pt(36), pt(200), pt(72.49)) << true;
    // Both grids hold 30 labels, but columns and rows are compared separately, not as a product.
    QTest::newRow("counts swapped") << base << Layout(10, 3, pt(13.5), pt(36), pt(200), pt(72)) << false;
}

void TestLayouts::layoutSimilarity()
{
    QFETCH(Layout, a);
    QFETCH(Layout, b);
    QFETCH(bool, similar);
    QCOMPARE(a.isSimilarTo(b), similar);
    // Similarity of two layouts must not depend on which one is asked.
    QCOMPARE(b.isSimilarTo(a), similar);
}

void TestLayouts::layoutDebug()
{
    const Layout layout(3, 10, pt(13.5), pt(36), pt(200), pt(72));
    QCOMPARE(debugText(layout), QStringLiteral("Layout{ 3,10,13.5pt,36pt,200pt,72pt }"));
    QString out;
    // Here spacing stays on. The operator must print its own fields without blanks and then
    // restore the stream's setting, or the blanks around the 1 would be missing.
    QDebug(&out) << layout << 1;
    QCOMPARE(out, QStringLiteral("Layout{ 3,10,13.5pt,36pt,200pt,72pt } 1 "));
}

void TestLayouts::marginPerFrameKind()
{
    const MarkupMargin margin(pt(9));
    // The one-argument margin uses its value for both directions.
    QCOMPARE(margin.xSize(), pt(9));
    QCOMPARE(margin.ySize(), pt(9));

    // Rectangles shrink with both sizes and a reduced radius.
    const FrameRect rect(pt(144), pt(72), pt(6), pt(0), pt(0), QStringLiteral("0"));
    QPainterPath expected;
    // A margin of 9 on each side leaves 144 - 18 = 126 by 72 - 18 = 54. The corner radius of 6 is
    // less than the margin, so it ends at 0 and does not go negative.
    expected.addRoundedRect(9, 9, 126, 54, 0, 0, Qt::AbsoluteSize);
    QCOMPARE(margin.path(rect), expected);

    const FrameRound round(pt(36), pt(0), QStringLiteral("0"));
    expected = QPainterPath();
    // The radius of 36 gives a diameter of 72, and 72 - 18 = 54.
    expected.addEllipse(9, 9, 54, 54);
    QCOMPARE(margin.path(round), expected);

    // Ellipses use the horizontal size on all sides.
    const FrameEllipse ellipse(pt(100), pt(50), pt(0), QStringLiteral("0"));
    expected = QPainterPath();
    // Both sides lose 2 x 4, giving 92 by 42. The vertical size of 10 has no effect.
    expected.addEllipse(4, 4, 92, 42);
    QCOMPARE(MarkupMargin(pt(4), pt(10)).path(ellipse), expected);

    // Continuous labels shrink by both sizes at their current height.
    FrameContinuous tape(pt(144), pt(36), pt(720), pt(72), QStringLiteral("0"));
    // The path must follow this height, not the one given at construction: 200 - 2 x 10 = 180 high
    // and 144 - 2 x 4 = 136 wide.
    tape.setH(pt(200));
    QCOMPARE(MarkupMargin(pt(4), pt(10)).path(tape).boundingRect(), QRectF(4, 10, 136, 180));

    const FrameCd cd(pt(166.5), pt(60), pt(0), pt(0), pt(0), QStringLiteral("0"));
    // For a disc the margin leaves the outline to the frame, so both must agree exactly.
    QCOMPARE(margin.path(cd), cd.marginPath(pt(9), pt(9)));

    QPainterPath triangle;
    triangle.moveTo(0, 10);
    triangle.lineTo(10, 0);
    triangle.lineTo(20, 10);
    triangle.closeSubpath();
    const FramePath path(triangle, pt(0), pt(0), Units::pt(), QStringLiteral("0"));
    // A free-form outline is not shrunk: the margin returns the frame's own path whatever its
    // size.
    QCOMPARE(margin.path(path), triangle);
}

void TestLayouts::fixedMarkups()
{
    const FrameRect rect(pt(144), pt(72), pt(6), pt(0), pt(0), QStringLiteral("0"));
    const FrameRound round(pt(50), pt(0), QStringLiteral("0"));

    const MarkupCircle circle(pt(36), pt(36), pt(10));
    // The first two arguments are the centre, so the box starts at 36 - 10 = 26 and is 20 wide.
    QCOMPARE(circle.path(rect).boundingRect(), QRectF(26, 26, 20, 20));
    // These markups carry absolute positions, so the frame passed in makes no difference, unlike
    // with a margin.
    QCOMPARE(circle.path(round), circle.path(rect));
    QCOMPARE(circle.x0(), pt(36));
    QCOMPARE(circle.r(), pt(10));

    const MarkupLine line(pt(1), pt(2), pt(30), pt(40));
    // An open line is exactly one move and one line element. A third element would mean the path
    // had been closed or extended.
    const QPainterPath linePath = line.path(rect);
    QCOMPARE(linePath.elementCount(), 2);
    QVERIFY(linePath.elementAt(0).isMoveTo());
    QCOMPARE(QPointF(linePath.elementAt(0)), QPointF(1, 2));
    QVERIFY(linePath.elementAt(1).isLineTo());
    QCOMPARE(QPointF(linePath.elementAt(1)), QPointF(30, 40));

    const MarkupRect markupRect(pt(5), pt(6), pt(50), pt(20), pt(4));
    QPainterPath rounded;
    rounded.addRoundedRect(5, 6, 50, 20, 4, 4, Qt::AbsoluteSize);
    QCOMPARE(markupRect.path(rect), rounded);

    const MarkupEllipse ellipse(pt(5), pt(6), pt(50), pt(20));
    QCOMPARE(ellipse.path(round).boundingRect(), QRectF(5, 6, 50, 20));
}

void TestLayouts::markupsAreCopied()
{
    const MarkupRect source(pt(5), pt(6), pt(50), pt(20), pt(4));
    // clone() hands ownership to the caller, hence the unique_ptr.
    const std::unique_ptr<Markup> copy(source.clone());
    const FrameRound round(pt(50), pt(0), QStringLiteral("0"));
    QCOMPARE(copy->path(round), source.path(round));
    // The copy must keep its concrete type. A clone made by a base class alone would lose the size
    // and radius checked below.
    const auto *rect = dynamic_cast<const MarkupRect *>(copy.get());
    QVERIFY(rect);
    QCOMPARE(rect->h(), pt(20));
    QCOMPARE(rect->r(), pt(4));

    // The frame keeps its own clone; the caller's markup may go away.
    FrameRect frame(pt(144), pt(72), pt(6), pt(0), pt(0), QStringLiteral("0"));
    {
        const MarkupLine line(pt(0), pt(0), pt(10), pt(10));
        frame.addMarkup(line);
        // Must be checked while the line still exists, since its address is meaningless after the
        // block.
        QVERIFY(frame.markups().first() != &line);
    }
    // Reading the path after the line is destroyed shows that the frame does not refer to the
    // caller's object.
    QCOMPARE(frame.markups().first()->path(frame).elementCount(), 2);
}

void TestLayouts::markupDebug()
{
    // Both sizes are printed even though only one was given.
    QCOMPARE(debugText(MarkupMargin(pt(9))), QStringLiteral("MarkupMargin{ 9pt,9pt }"));
    QCOMPARE(debugText(MarkupLine(pt(1), pt(2), pt(3), pt(4))), QStringLiteral("MarkupLine{ 1pt,2pt,3pt,4pt }"));
    QCOMPARE(debugText(MarkupRect(pt(1), pt(2), pt(3), pt(4), pt(5))),
             QStringLiteral("MarkupRect{ 1pt,2pt,3pt,4pt,5pt }"));
    QCOMPARE(debugText(MarkupEllipse(pt(1), pt(2), pt(3), pt(4))),
             QStringLiteral("MarkupEllipse{ 1pt,2pt,3pt,4pt }"));
    QCOMPARE(debugText(MarkupCircle(pt(36), pt(36), pt(10))), QStringLiteral("MarkupCircle{ 36pt,36pt,10pt }"));
}

QTEST_GUILESS_MAIN(TestLayouts)
#include "tst_layouts.moc"
