// Snapping to the grid, guides and objects, the snap indicators, and the user guides.

#include "EditorTestKit.h"

#include "templates/FrameRound.h"

#include <QImage>

using namespace editortest;

namespace {

// A canvas at 100 %, where the snap distance is 8 / scale points.
struct SnapCanvas : Canvas
{
    explicit SnapCanvas(double w = 300, double h = 200)
        : Canvas(rectFrame(w, h))
    {
        editor->zoom1To1();
        QCoreApplication::processEvents();
    }
};

bool indicatorColumn(const QImage &image, int x, int y)
{
    for (int px = x - 1; px <= x + 1; ++px) {
        // Green-teal over white, also when spread over two pixels.
        const QRgb c = image.pixel(px, y);
        if (qGreen(c) - qRed(c) > 40 && qBlue(c) - qRed(c) > 20 && qGreen(c) > qBlue(c))
            return true;
    }
    return false;
}

} // namespace

class TestLabelEditorSnapping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        isolateSettings(mHome);
    }
    void init() { resetGrid(); }

    // A 10-point grid from the top-left corner, at a snap distance of at least 5 points.
    void gridAndGuides_data()
    {
        QTest::addColumn<QList<double>>("guides");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("snapped");
        QTest::newRow("down to the grid") << QList<double> {} << 14.0 << 10.0;
        QTest::newRow("halves away from zero") << QList<double> {} << 15.0 << 20.0;
        QTest::newRow("up to the grid") << QList<double> {} << 26.0 << 30.0;
        QTest::newRow("nearer guide wins") << QList<double> { 13 } << 12.0 << 13.0;
        QTest::newRow("tie goes to the grid") << QList<double> { 12 } << 11.0 << 10.0;
        QTest::newRow("nearest of two guides") << QList<double> { 32, 34 } << 33.6 << 34.0;
    }

    void gridAndGuides()
    {
        QFETCH(QList<double>, guides);
        QFETCH(double, x);
        QFETCH(double, snapped);
        SnapCanvas canvas;
        QVERIFY(canvas.snapPoints() >= 5);
        for (double guide : guides) {
            canvas.editor->addVerticalGuide(pt(guide));
            canvas.editor->addHorizontalGuide(pt(guide));
        }
        QCOMPARE(canvas.editor->snapX(pt(x)), pt(snapped));
        QCOMPARE(canvas.editor->snapY(pt(x)), pt(snapped));
    }

    void snappingSwitches()
    {
        SnapCanvas canvas;
        canvas.editor->addVerticalGuide(pt(13));
        canvas.editor->setSnapToGuides(false);
        QCOMPARE(canvas.editor->snapX(pt(12)), pt(10));
        canvas.editor->setSnapToGrid(false);
        QCOMPARE(canvas.editor->snapX(pt(12)), pt(12));
        canvas.editor->setSnapToGuides(true);
        QCOMPARE(canvas.editor->snapX(pt(12)), pt(13));

        // A grid without spacing snaps nothing; guides still do.
        canvas.editor->setSnapToGrid(true);
        Settings::setGridSpacing(pt(0));
        QCOMPARE(canvas.editor->snapX(pt(24)), pt(24));
        QCOMPARE(canvas.editor->snapX(pt(15)), pt(13));

        // Everything off: a drag moves by exactly the pointer's motion and shows nothing.
        resetGrid();
        canvas.editor->setSnapToGrid(false);
        canvas.editor->setSnapToGuides(false);
        canvas.editor->setSnapToObjects(false);
        addBox(canvas.model.get(), 100, 50, 40, 40);
        ModelObject *moved = addBox(canvas.model.get(), 20, 50, 30, 30);
        canvas.press(30, 60);
        canvas.moveTo(77, 61);
        QCOMPARE(moved->x0(), pt(67));
        QCOMPARE(moved->y0(), pt(51));
        canvas.editor->setGridVisible(false);
        const QImage image = [&] {
            QImage i(canvas.editor->size(), QImage::Format_ARGB32);
            canvas.editor->render(&i);
            return i;
        }();
        QVERIFY(!indicatorColumn(image, canvas.pixel(100, 150).x(), canvas.pixel(100, 150).y()));
        canvas.release(77, 61);
    }

    // Round labels centre the grid: a line runs through the centre.
    void centredGrid()
    {
        Settings::setGridSpacing(pt(30));
        Canvas canvas(quorvel::model::FrameRound(pt(50), pt(0), QStringLiteral("0")));
        canvas.editor->zoom1To1();
        QCOMPARE(canvas.editor->snapX(pt(48)), pt(50));
        QCOMPARE(canvas.editor->snapX(pt(23)), pt(20));
        QCOMPARE(canvas.editor->snapY(pt(81)), pt(80));
    }

    void moveSnapsToAnEdgeAndShowsIt()
    {
        SnapCanvas canvas;
        canvas.editor->setSnapToGrid(false);
        canvas.editor->setGridVisible(false);
        addBox(canvas.model.get(), 100, 120, 40, 40);
        ModelObject *moved = addBox(canvas.model.get(), 20, 20, 30, 30);
        // Its right edge comes 3 points short of the other box's left edge.
        canvas.press(30, 30);
        canvas.moveTo(77, 30);
        QCOMPARE(moved->x0(), pt(70));
        QCOMPARE(moved->y0(), pt(20));

        QImage image(canvas.editor->size(), QImage::Format_ARGB32);
        canvas.editor->render(&image);
        const QPoint at = canvas.pixel(100, 100);
        QVERIFY(indicatorColumn(image, at.x(), at.y()));

        // The indicator belongs to the markup layer: hidden with markups and guides.
        canvas.editor->setMarkupVisible(false);
        canvas.editor->setGuidesVisible(false);
        canvas.editor->render(&image);
        QVERIFY(!indicatorColumn(image, at.x(), at.y()));
        canvas.release(77, 30);
        QCOMPARE(canvas.undo->undoDescription(), QString("Move"));
    }

    void moveSnapsIntoTheMiddleOfAGap()
    {
        SnapCanvas canvas(300, 200);
        canvas.editor->setSnapToGrid(false);
        // Facing edges 40 points apart (20 and 60); a 10-point selection fits 15 from each.
        addBox(canvas.model.get(), 0, 10, 20, 20)->setLineWidth(pt(0));
        addBox(canvas.model.get(), 60, 10, 20, 20)->setLineWidth(pt(0));
        ModelObject *moved = addBox(canvas.model.get(), 150, 100, 10, 10);
        canvas.press(155, 105);
        canvas.moveTo(38, 105);
        QCOMPARE(moved->x0(), pt(35));
        canvas.release(38, 105);

        // Object snapping off: no gap snapping either.
        canvas.undo->undo();
        canvas.editor->setSnapToObjects(false);
        moved = canvas.model->objectList().last();
        canvas.press(155, 105);
        canvas.moveTo(38, 105);
        QCOMPARE(moved->x0(), pt(33));
        canvas.release(38, 105);
    }

    void snapCoordinateToObjects()
    {
        SnapCanvas canvas;
        ModelObject *other = addBox(canvas.model.get(), 100, 50, 40, 40);
        ModelObject *self = addBox(canvas.model.get(), 10, 10, 10, 10);
        QVERIFY(canvas.snapPoints() < 7);
        Distance target;
        // The coordinate 143 is 3 points from the other box's right edge.
        QCOMPARE(
            canvas.editor->snapCoordinateToObjects(pt(50), { pt(143) }, { self }, true, &target), pt(47));
        QCOMPARE(target, pt(140));
        // The label's centre is a target too.
        QCOMPARE(canvas.editor->snapCoordinateToObjects(pt(0), { pt(148) }, {}, true, &target), pt(2));
        QCOMPARE(target, pt(150));
        // Hidden objects and excluded ones are no targets.
        other->setVisible(false);
        QCOMPARE(canvas.editor->snapCoordinateToObjects(pt(50), { pt(143) }, {}, true, nullptr), pt(50));
        QCOMPARE(canvas.editor->snapCoordinateToObjects(pt(50), {}, {}, true, nullptr), pt(50));
    }

    void resizeSnapsTheHandleAxes()
    {
        SnapCanvas canvas;
        canvas.editor->setSnapToGrid(false);
        addBox(canvas.model.get(), 200, 20, 40, 40)->setLineWidth(pt(0));
        ModelObject *box = addBox(canvas.model.get(), 50, 100, 100, 50);
        canvas.model->selectObject(box);
        // Right edge handle to 3 points short of the other box's left edge; y plays no part.
        canvas.press(150, 125);
        canvas.moveTo(197, 58);
        canvas.release(197, 58);
        QCOMPARE(box->w(), pt(150));
        QCOMPARE(box->h(), pt(50));
        // Bottom edge handle towards the label's bottom edge.
        canvas.press(125, 150);
        canvas.moveTo(253, 197);
        canvas.release(253, 197);
        QCOMPARE(box->w(), pt(150));
        QCOMPARE(box->h(), pt(100));
    }

    void addedGuidesAreClampedAndSorted()
    {
        SnapCanvas canvas(100, 80);
        canvas.editor->addVerticalGuide(pt(60));
        canvas.editor->addVerticalGuide(pt(-5));
        canvas.editor->addVerticalGuide(pt(60));
        canvas.editor->addHorizontalGuide(pt(500));
        QCOMPARE(canvas.editor->verticalGuides(), (QList<Distance> { pt(0), pt(60), pt(60) }));
        QCOMPARE(canvas.editor->horizontalGuides(), QList<Distance> { pt(80) });
        QCOMPARE(canvas.editor->verticalGuideIndexAt(pt(58)), 1);
        QCOMPARE(canvas.editor->verticalGuideIndexAt(pt(30)), -1);
        canvas.editor->clearGuides();
        QVERIFY(canvas.editor->verticalGuides().isEmpty());
        QVERIFY(canvas.editor->horizontalGuides().isEmpty());
    }

    void guidesAreClampedWhenADocumentIsAttached()
    {
        Canvas canvas(rectFrame(100, 80), false);
        canvas.editor->addVerticalGuide(pt(150));
        canvas.editor->addHorizontalGuide(pt(-20));
        QCOMPARE(canvas.editor->verticalGuides(), QList<Distance> { pt(150) });
        canvas.editor->setModel(canvas.model.get(), canvas.undo.get());
        QCOMPARE(canvas.editor->verticalGuides(), QList<Distance> { pt(100) });
        QCOMPARE(canvas.editor->horizontalGuides(), QList<Distance> { pt(0) });
        // Detaching keeps them.
        canvas.editor->setModel(nullptr, nullptr);
        QCOMPARE(canvas.editor->verticalGuides(), QList<Distance> { pt(100) });
    }

    void draggingGuides()
    {
        SnapCanvas canvas(200, 100);
        ModelObject *box = addBox(canvas.model.get(), 40, 20, 40, 40);
        canvas.editor->addVerticalGuide(pt(60));
        canvas.editor->addVerticalGuide(pt(150));
        canvas.editor->addHorizontalGuide(pt(90));

        // A guide over an object takes the press; the object stays put.
        canvas.press(61, 40);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::SplitHCursor);
        canvas.moveTo(-20, 40);
        QCOMPARE(canvas.editor->verticalGuides().first(), pt(-20));
        canvas.release(-20, 40);
        QCOMPARE(canvas.editor->verticalGuides(), QList<Distance> { pt(150) });
        QCOMPARE(box->x0(), pt(40));
        QVERIFY(!box->isSelected());
        QCOMPARE(canvas.editor->cursor().shape(), Qt::ArrowCursor);

        // Released exactly on the right edge: it stays there.
        canvas.drag(150, 10, 200, 10);
        QCOMPARE(canvas.editor->verticalGuides(), QList<Distance> { pt(200) });

        // Horizontal guides off the bottom go away.
        canvas.press(120, 90);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::SplitVCursor);
        canvas.moveTo(120, 130);
        canvas.release(120, 130);
        QVERIFY(canvas.editor->horizontalGuides().isEmpty());

        // Hidden guides cannot be grabbed: the press selects the object instead.
        canvas.editor->addVerticalGuide(pt(60));
        canvas.editor->setGuidesVisible(false);
        canvas.click(60, 40);
        QVERIFY(canvas.model->objectList().first()->isSelected());
        QCOMPARE(canvas.editor->verticalGuides(), (QList<Distance> { pt(60), pt(200) }));
    }

    void guideDragOutOfRangeIsIgnored()
    {
        SnapCanvas canvas(200, 100);
        canvas.editor->addVerticalGuide(pt(60));
        canvas.editor->beginGuideDrag(true, 5);
        canvas.editor->updateGuideDrag(pt(10), pt(10));
        canvas.editor->endGuideDrag(pt(-10), pt(10));
        QCOMPARE(canvas.editor->verticalGuides(), QList<Distance> { pt(60) });
    }

private:
    QTemporaryDir mHome;
};

QTEST_MAIN(TestLabelEditorSnapping)
#include "tst_labeleditorsnapping.moc"
