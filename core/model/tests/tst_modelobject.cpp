// Label object base and the shape kinds: ids and clones, change signals, matrix and extent,
// hit tests, handles and what the shapes paint.
#include "merge/Record.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelLineObject.h"
#include "model/Variables.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace quorvel::model;
using quorvel::merge::Record;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Fully transparent, which the shapes treat as having no line or no fill at all. Tests below use
// it to switch off one or the other.
const QColor kNone = QColor::fromRgba(0);

// Counts the size hook, which text and barcode objects rely on.
class CountingBox : public ModelBoxObject
{
public:
    // Goes up with each call of the hook, so tests can tell a size that was announced from one
    // that was ignored.
    int sizeUpdates = 0;

protected:
    void sizeUpdated() override { ++sizeUpdates; }
};

// Paints the object on white at `scale` pixels per point, label origin at pixel (ox, oy).
QImage render(const ModelObject &object, double scale = 4, QSize size = QSize(400, 400), QPointF offset = {})
{
    // With the defaults the image shows 100 x 100 pt. Filling it with white first gives isWhite()
    // a known background.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Translating before scaling keeps the offset in pixels; the other way round it would be
    // multiplied by the scale.
    painter.translate(offset);
    painter.scale(scale, scale);
    object.draw(&painter, false, Record(), Variables());
    return image;
}

bool isWhite(const QImage &image, int x, int y)
{
    // The comparison is exact, so even a faintly tinted pixel at an antialiased edge counts as
    // painted.
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

} // namespace

// These tests work on single objects without a Model. Sources live on the stack, while clones are
// held by a unique_ptr because the caller owns them.
class TestModelObject : public QObject
{
    Q_OBJECT

private slots:
    void idsAndClones();
    void settersAreSilentOnRepeat_data();
    void settersAreSilentOnRepeat();
    void sizeAlwaysRunsTheHook();
    void aspectPreservingSizes();
    void matrixOperations();
    void extent_data();
    void extent();
    void hitTests_data();
    void hitTests();
    void handles();
    void unknownHandleLocation();
    void neutralBaseProperties();
    void whiteInkComparison();
    void boxPainting();
    void shadowFollowsTheLabelNotTheObject();
    void linePainting();
};

void TestModelObject::idsAndClones()
{
    ModelBoxObject box;
    ModelLineObject line;
    // Ids come from one counter shared by the shape kinds, so two objects made in a row get
    // consecutive numbers.
    QCOMPARE(line.id(), box.id() + 1);

    box.setPosition(pt(5), pt(6));
    box.setSize(pt(30), pt(20));
    box.setGroupId(4);
    box.setLineWidth(pt(3));
    box.setFillColorNode(ColorNode(QString("colour")));
    box.setShadow(true);
    WhiteInkSettings ink;
    ink.underprint = true;
    ink.spread = pt(0.5);
    box.setWhiteInkSettings(ink);
    box.rotate(30);
    // The selected flag is set before cloning because the copy is expected to take it over. The
    // handle lookup further down depends on that too.
    box.select();

    std::unique_ptr<ModelObject> copy(box.clone());
    // Cloning goes through the base interface but must still give an object of the source's own
    // type.
    QVERIFY(dynamic_cast<ModelBoxObject *>(copy.get()));
    // The id is the one thing here that is not copied: the clone draws a fresh one from the
    // counter.
    QVERIFY(copy->id() > line.id());
    QVERIFY(copy->isSelected());
    QCOMPARE(copy->x0(), pt(5));
    QCOMPARE(copy->size(), Size(pt(30), pt(20)));
    QCOMPARE(copy->groupId(), 4);
    QCOMPARE(copy->lineWidth(), pt(3));
    QCOMPARE(copy->fillColorNode(), ColorNode(QString("colour")));
    QVERIFY(copy->shadow());
    QCOMPARE(copy->whiteInkSettings(), ink);
    QCOMPARE(copy->matrix(), box.matrix());

    // The copy's handles belong to the copy: resizing the source must not move them.
    box.setSize(pt(100), pt(100));
    // Drops the 30 degree turn from the copy, so that its bottom right corner is simply (5 + 30, 6
    // + 20) = (35, 26). A handle still tied to the source would now be near (105, 106).
    copy->setMatrix(QTransform());
    const Handle *corner = copy->handleAt(1, pt(35), pt(26));
    QCOMPARE(corner->owner(), copy.get());
    QCOMPARE(corner->location(), Handle::BottomRight);

    // A line's clone keeps its two handles and stays without an outline.
    line.setSize(pt(10), pt(0));
    // Handles are found on selected objects alone, so the line is selected before it is cloned.
    line.select();
    std::unique_ptr<ModelObject> lineCopy(line.clone());
    QCOMPARE(lineCopy->handleAt(1, pt(10), pt(0))->location(), Handle::LineEnd);
    // Without a visible line, a selection outline would be the one thing left to hit near (5, 1).
    // The clone is selected, so a miss shows that lines have no such outline.
    line.setLineColorNode(ColorNode(kNone));
    std::unique_ptr<ModelObject> invisibleLine(line.clone());
    QVERIFY(!invisibleLine->isLocatedAt(1, pt(5), pt(1)));
}

void TestModelObject::settersAreSilentOnRepeat_data()
{
    QTest::addColumn<std::function<void(ModelObject &)>>("set");
    // Position setters send moved and the others send changed; a setter must never send both.
    QTest::addColumn<bool>("isMove");

    using F = std::function<void(ModelObject &)>;
    // The values in this table have to differ from what a fresh object holds, or the first call
    // would already be silent.
    QTest::newRow("x0") << F([](ModelObject &o) { o.setX0(pt(3)); }) << true;
    QTest::newRow("y0") << F([](ModelObject &o) { o.setY0(pt(3)); }) << true;
    // Sets two coordinates at once but is still expected to send a single moved.
    QTest::newRow("position") << F([](ModelObject &o) { o.setPosition(pt(3), pt(4)); }) << true;
    QTest::newRow("w") << F([](ModelObject &o) { o.setW(pt(7)); }) << false;
    QTest::newRow("h") << F([](ModelObject &o) { o.setH(pt(7)); }) << false;
    QTest::newRow("lockAspect") << F([](ModelObject &o) { o.setLockAspectRatio(true); }) << false;
    QTest::newRow("locked") << F([](ModelObject &o) { o.setLocked(true); }) << false;
    QTest::newRow("visible") << F([](ModelObject &o) { o.setVisible(false); }) << false;
    QTest::newRow("group") << F([](ModelObject &o) { o.setGroupId(2); }) << false;
    QTest::newRow("shadow") << F([](ModelObject &o) { o.setShadow(true); }) << false;
    QTest::newRow("shadowX") << F([](ModelObject &o) { o.setShadowX(pt(2)); }) << false;
    QTest::newRow("shadowY") << F([](ModelObject &o) { o.setShadowY(pt(2)); }) << false;
    QTest::newRow("shadowOpacity") << F([](ModelObject &o) { o.setShadowOpacity(0.25); }) << false;
    QTest::newRow("shadowColor") << F([](ModelObject &o) {
        o.setShadowColorNode(ColorNode(QColor(Qt::red)));
    }) << false;
    // Altering the matrix shifts what the object covers, yet it is reported as changed because the
    // position itself stays.
    QTest::newRow("matrix") << F([](ModelObject &o) { o.setMatrix(QTransform::fromScale(2, 1)); }) << false;
    QTest::newRow("lineWidth") << F([](ModelObject &o) { o.setLineWidth(pt(2)); }) << false;
    QTest::newRow("lineColor") << F([](ModelObject &o) { o.setLineColorNode(ColorNode(QColor(Qt::red))); })
                               << false;
    QTest::newRow("fillColor") << F([](ModelObject &o) { o.setFillColorNode(ColorNode(QColor(Qt::red))); })
                               << false;
}

void TestModelObject::settersAreSilentOnRepeat()
{
    QFETCH(std::function<void(ModelObject &)>, set);
    QFETCH(bool, isMove);
    ModelEllipseObject object;
    QSignalSpy moved(&object, &ModelObject::moved);
    QSignalSpy changed(&object, &ModelObject::changed);

    set(object);
    QCOMPARE(moved.count(), isMove ? 1 : 0);
    QCOMPARE(changed.count(), isMove ? 0 : 1);
    set(object);
    // The first call sent one signal in total, so the sum stays at 1 when the repeat is silent.
    QCOMPARE(moved.count() + changed.count(), 1);
}

void TestModelObject::sizeAlwaysRunsTheHook()
{
    CountingBox box;
    QSignalSpy changed(&box, &ModelObject::changed);
    QSignalSpy moved(&box, &ModelObject::moved);
    box.setSize(pt(10), pt(10));
    // The same size again, through the other overload. setSize() does not compare with the old
    // value, so the hook and the signal run a second time.
    box.setSize(Size(pt(10), pt(10)));
    QCOMPARE(box.sizeUpdates, 2);
    QCOMPARE(changed.count(), 2);

    // Unlike setSize(), these calls compare first: the same width, a zero offset and a zero turn
    // neither run the hook nor send a signal.
    box.setW(pt(10));
    box.setPositionRelative(pt(0), pt(0));
    box.rotate(0);
    QCOMPARE(box.sizeUpdates, 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(moved.count(), 0);

    box.setPositionRelative(pt(1), pt(0));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(box.x0(), pt(1));
}

void TestModelObject::aspectPreservingSizes()
{
    CountingBox box;
    box.setSize(pt(20), pt(10)); // ratio 1:2
    // The box is fitted inside the given limits. Width 100 would need height 50, which fits, so
    // the width decides.
    box.setSizeHonorAspect(pt(100), pt(100));
    QCOMPARE(box.size(), Size(pt(100), pt(50)));
    // Here the height decides: 100 wide would need 50 high, more than 20, so the width falls to
    // 40.
    box.setSizeHonorAspect(pt(100), pt(20));
    QCOMPARE(box.size(), Size(pt(40), pt(20)));

    // Remembers the count so far, because the sizes set above have already run the hook.
    const int hooks = box.sizeUpdates;
    box.setSizeHonorAspect(pt(40), pt(20)); // same size: still announced
    QCOMPARE(box.sizeUpdates, hooks + 1);
    box.setWHonorAspect(pt(40)); // same size: silent
    QCOMPARE(box.sizeUpdates, hooks + 1);
    // The ratio comes from the current size of 40 x 20, so a width of 60 gives a height of 30.
    box.setWHonorAspect(pt(60));
    QCOMPARE(box.size(), Size(pt(60), pt(30)));
    // From 60 x 30, a height of 10 gives a width of 20.
    box.setHHonorAspect(pt(10));
    QCOMPARE(box.size(), Size(pt(20), pt(10)));

    // Without a ratio to keep, the sizes are taken as given rather than becoming NaN.
    box.setSize(pt(0), pt(10));
    // A width of 0 leaves no usable ratio, so both values are stored unchanged although they have
    // a ratio of their own.
    box.setSizeHonorAspect(pt(30), pt(40));
    QCOMPARE(box.size(), Size(pt(30), pt(40)));
}

void TestModelObject::matrixOperations()
{
    ModelBoxObject twice;
    twice.rotate(90);
    // Turns add up in the matrix; a second call does not replace the first.
    twice.rotate(90);
    ModelBoxObject once;
    once.rotate(180);
    QVERIFY(qFuzzyCompare(twice.matrix().m11(), once.matrix().m11()));
    // These entries are close to zero, where a relative comparison such as qFuzzyCompare() is of
    // no use, hence the absolute limit.
    QVERIFY(qAbs(twice.matrix().m12() - once.matrix().m12()) < 1e-12);
    QVERIFY(qAbs(twice.matrix().m21() - once.matrix().m21()) < 1e-12);

    ModelBoxObject flipped;
    QSignalSpy changed(&flipped, &ModelObject::changed);
    flipped.flipHoriz();
    QCOMPARE(flipped.matrix(), QTransform::fromScale(-1, 1));
    // A second flip along the same axis restores the identity, which makes flipping its own undo.
    flipped.flipHoriz();
    QCOMPARE(flipped.matrix(), QTransform());
    flipped.flipVert();
    QCOMPARE(flipped.matrix(), QTransform::fromScale(1, -1));
    // Three flips give three signals, including the one that led back to the starting matrix.
    QCOMPARE(changed.count(), 3);

    // Positive angles turn clockwise on a y-down label: the x axis goes to +y.
    ModelBoxObject turned;
    turned.rotate(90);
    const QPointF p = turned.matrix().map(QPointF(1, 0));
    QVERIFY(qAbs(p.x()) < 1e-12 && qAbs(p.y() - 1) < 1e-12);
}

void TestModelObject::extent_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("isLine");
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<QRectF>("expected");

    // Origin (10, 20), size 40 x 30.
    QTest::newRow("upright, no line") << 0.0 << false << 0.0 << QRectF(10, 20, 40, 30);
    // The stroke is centred on the edge, so 2 pt of line add 1 pt on each side: 10 - 1 = 9 and 40
    // + 2 = 42.
    QTest::newRow("upright, 2 pt line") << 0.0 << false << 2.0 << QRectF(9, 19, 42, 32);
    // The turn is about the object's origin (10, 20), not its middle. The height of 30 now reaches
    // left to x = -20 and the width of 40 runs down.
    QTest::newRow("rotated 90") << 90.0 << false << 0.0 << QRectF(10 - 30, 20, 30, 40);
    // Turned the other way, the width runs up from y = 20 to -20 and the height reaches right to x
    // = 40.
    QTest::newRow("rotated -90") << -90.0 << false << 0.0 << QRectF(10, 20 - 40, 30, 40);
    // A line whose vector points up and left still gives an ordered box.
    QTest::newRow("line backwards") << 0.0 << true << 2.0 << QRectF(10 - 40 - 1, 20 - 30 - 1, 42, 32);
}

void TestModelObject::extent()
{
    QFETCH(double, degrees);
    QFETCH(bool, isLine);
    QFETCH(double, lineWidth);
    QFETCH(QRectF, expected);

    std::unique_ptr<ModelObject> object;
    if (isLine)
        object = std::make_unique<ModelLineObject>(
            pt(10), pt(20), pt(-40), pt(-30), pt(lineWidth), ColorNode(QColor(Qt::black)));
    else
        object = std::make_unique<ModelBoxObject>(pt(10), pt(20), pt(40), pt(30), false, pt(lineWidth),
            ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::green)));
    // Applied to the rows with 0 degrees as well, where it leaves the matrix as it is.
    object->rotate(degrees);
    const QRectF r = object->getExtent().rect();
    // Compared with a tolerance, since the rectangle is the result of mapping through a matrix.
    // The message shows the rectangle that was found.
    QVERIFY2(qAbs(r.left() - expected.left()) < 1e-9 && qAbs(r.top() - expected.top()) < 1e-9
            && qAbs(r.width() - expected.width()) < 1e-9 && qAbs(r.height() - expected.height()) < 1e-9,
        qPrintable(QString("got %1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
}

void TestModelObject::hitTests_data()
{
    QTest::addColumn<bool>("lineVisible");
    QTest::addColumn<bool>("fillVisible");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QPointF>("point"); // on the label, scale 2 px/pt
    QTest::addColumn<bool>("hit");

    // A box at (10, 10), 40 x 20 pt, line 2 pt; at 2 px/pt a device pixel is 0.5 pt.
    QTest::newRow("filled, middle") << true << true << false << QPointF(30, 20) << true;
    // The stroke covers x from 9 to 11, so 9.1 is just within its outer half.
    QTest::newRow("filled, on stroke edge") << true << true << false << QPointF(9.1, 20) << true;
    // A filled box gets no extra margin: 8.5 is a single pixel outside the stroke and already
    // misses.
    QTest::newRow("filled, outside") << true << true << false << QPointF(8.5, 20) << false;
    QTest::newRow("fill only, inside") << false << true << false << QPointF(10.2, 20) << true;
    // With the line invisible its width no longer counts, so the shape ends at x = 10 and 9.5 is
    // outside.
    QTest::newRow("fill only, 1 px outside") << false << true << false << QPointF(9.5, 20) << false;
    QTest::newRow("line only, on stroke") << true << false << false << QPointF(10, 20) << true;
    // Without a fill the stroke is widened by 2 px, which is 1 pt at this scale. It then reaches
    // out to x = 8, so 8.2 hits and 7.6 in the next row does not.
    QTest::newRow("line only, 2 px beyond stroke") << true << false << false << QPointF(8.2, 20) << true;
    QTest::newRow("line only, 3 px beyond stroke") << true << false << false << QPointF(7.6, 20) << false;
    QTest::newRow("line only, middle") << true << false << false << QPointF(30, 20) << false;
    QTest::newRow("invisible, 1 px out, unselected") << false << false << false << QPointF(9.5, 20) << false;
    // Nothing is painted, but a selected box can still be picked along its outline. The row above
    // shows that the same point misses when the box is not selected.
    QTest::newRow("invisible, 1 px out, selected") << false << false << true << QPointF(9.5, 20) << true;
    // The selection outline is a band along the edge and does not make the inside clickable.
    QTest::newRow("invisible, middle, selected") << false << false << true << QPointF(30, 20) << false;
    QTest::newRow("line only, middle, selected") << true << false << true << QPointF(30, 20) << false;
}

void TestModelObject::hitTests()
{
    QFETCH(bool, lineVisible);
    QFETCH(bool, fillVisible);
    QFETCH(bool, selected);
    QFETCH(QPointF, point);
    QFETCH(bool, hit);

    ModelBoxObject box(pt(10), pt(10), pt(40), pt(20), false, pt(2),
        ColorNode(lineVisible ? QColor(Qt::black) : kNone),
        ColorNode(fillVisible ? QColor(Qt::green) : kNone));
    box.select(selected);
    QCOMPARE(box.isLocatedAt(2, pt(point.x()), pt(point.y())), hit);

    // A colour taken from a merge field picks by its fixed colour, whatever a record says.
    ModelEllipseObject fieldFilled(pt(10), pt(10), pt(40), pt(20), false, pt(2),
        ColorNode(lineVisible ? QColor(Qt::black) : kNone),
        ColorNode(true, fillVisible ? QColor(Qt::green) : kNone, "colour"));
    fieldFilled.select(selected);
    // Other points are skipped because an ellipse's edge runs elsewhere than the box's. In the
    // middle the fill alone decides, so the same rows can be used.
    if (point == QPointF(30, 20))
        QCOMPARE(fieldFilled.isLocatedAt(2, pt(30), pt(20)), fillVisible);
}

void TestModelObject::handles()
{
    ModelBoxObject box(pt(10), pt(10), pt(40), pt(20), false, pt(1), ColorNode(QColor(Qt::black)),
        ColorNode(QColor(Qt::green)));
    // Unselected: no handle even exactly on one.
    QVERIFY(box.handleAt(1, pt(50), pt(30))->isNull());
    box.select();
    QCOMPARE(box.handleAt(1, pt(50), pt(30))->location(), Handle::BottomRight);
    // Side handles sit at the middle of their edge: x = 10 + 40 / 2 = 30 for the top and y = 10 +
    // 20 / 2 = 20 for the left.
    QCOMPARE(box.handleAt(1, pt(30), pt(10))->location(), Handle::Top);
    QCOMPARE(box.handleAt(1, pt(10), pt(20))->location(), Handle::Left);
    // A handle is 7 device pixels: at 1 px/pt 3 pt off still hits, 4 pt off misses.
    QCOMPARE(box.handleAt(1, pt(53), pt(33))->location(), Handle::BottomRight);
    QVERIFY(box.handleAt(1, pt(54), pt(30))->isNull());
    // The handle keeps its size in pixels, so at 4 px/pt it reaches 3.5 / 4 = 0.875 pt from its
    // centre and a distance of 3 pt misses.
    QVERIFY(box.handleAt(4, pt(53), pt(33))->isNull());

    // Handles turn with the object: after 90 degrees the bottom-right corner is at (-20, 40).
    box.rotate(90);
    // The corner offset (40, 20) maps to (-20, 40) and is then added to the position (10, 10).
    QCOMPARE(box.handleAt(1, pt(10 - 20), pt(10 + 40))->location(), Handle::BottomRight);

    // Where handles overlap the first in the list wins.
    ModelBoxObject tiny(pt(0), pt(0), pt(1), pt(1), false, pt(0), ColorNode(kNone), ColorNode(kNone));
    tiny.select();
    // At 1 px/pt the 7 px handles of a 1 pt box all cover this point, so the order of the list
    // decides.
    QCOMPARE(tiny.handleAt(1, pt(0.5), pt(0.5))->location(), Handle::TopLeft);
    ModelLineObject dot(pt(5), pt(5), pt(0), pt(0), pt(1), ColorNode(QColor(Qt::black)));
    dot.select();
    QCOMPARE(dot.handleAt(1, pt(5), pt(5))->location(), Handle::LineStart);
    // A line of zero length must stay clickable, or it could not be picked up again.
    QVERIFY(dot.isLocatedAt(1, pt(5), pt(5)));

    // Lines have only their two end handles.
    ModelLineObject line(pt(0), pt(0), pt(72.6), pt(0), pt(1), ColorNode(QColor(Qt::black)));
    line.select();
    QCOMPARE(line.handleAt(1, pt(72.6), pt(0))->location(), Handle::LineEnd);
    // The midpoint lies on the line itself, where a box would have a side handle.
    QVERIFY(line.handleAt(1, pt(36.3), pt(0))->isNull());
}

void TestModelObject::unknownHandleLocation()
{
    ModelBoxObject box;
    box.setSize(pt(10), pt(10));
    // Casts a number that is no known location, to reach the fallback in path().
    const Handle odd(&box, Handle::Location(11));
    // Has to be registered before the call that warns. The test also fails if the expected warning
    // does not appear.
    QTest::ignoreMessage(QtWarningMsg, "Unknown Handle location");
    QVERIFY(odd.path(1).isEmpty());
    QVERIFY(Handle().isNull());
}

void TestModelObject::neutralBaseProperties()
{
    // A line has no text, barcode, image or fill, so it shows what the base class answers for
    // properties a kind does not support.
    ModelLineObject line;
    QSignalSpy changed(&line, &ModelObject::changed);
    QVERIFY(line.bcQuietZoneFlag());
    QCOMPARE(line.fontWeight(), QFont::Normal);
    QCOMPARE(line.textHAlign(), Qt::AlignLeft);
    QCOMPARE(line.textWrapMode(), QTextOption::WordWrap);
    QCOMPARE(line.fillColorNode().color().alpha(), 0);
    QVERIFY(line.image().isNull());
    QVERIFY(line.svg().isEmpty());
    // Setters for unsupported properties must do nothing: no stored value and no signal, as the
    // checks below confirm.
    line.setFontSize(12);
    line.setFillColorNode(ColorNode(QColor(Qt::red)));
    line.setBcData("123");
    QCOMPARE(line.fontSize(), 0.0);
    QCOMPARE(line.fillColorNode().color().alpha(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(line.outputProblem(Record(), Variables()).isEmpty());

    QVERIFY(!line.canFill() && line.canLineColor() && line.canLineWidth() && !line.canText());
    ModelBoxObject box;
    QVERIFY(box.canFill() && box.canLineColor() && box.canLineWidth() && !box.isBarcodeObject());
    // The defaults of a fresh box, which other tests build on when they use the constructor
    // without arguments.
    QCOMPARE(box.fillColorNode(), ColorNode(QColor(0, 255, 0)));
    QCOMPARE(box.lineColorNode(), ColorNode(QColor(0, 0, 0)));
    QCOMPARE(box.lineWidth(), pt(1));
    QCOMPARE(box.shadowX(), pt(1.3));
    QCOMPARE(box.shadowOpacity(), 0.5);
}

void TestModelObject::whiteInkComparison()
{
    const WhiteInkSettings defaults;
    QVERIFY(defaults.printCmyk && !defaults.printWhite && defaults.density == 100.0);
    WhiteInkSettings nudged;
    // The nearest double above 100. Comparison is exact, so even this smallest step makes the
    // settings different.
    nudged.density = std::nextafter(100.0, 200.0);
    QVERIFY(nudged != defaults);

    ModelBoxObject box;
    QSignalSpy changed(&box, &ModelObject::changed);
    // Equal to what the box already holds, so the setter stays silent.
    box.setWhiteInkSettings(defaults);
    QCOMPARE(changed.count(), 0);
    box.setWhiteInkSettings(nudged);
    QCOMPARE(changed.count(), 1);
}

void TestModelObject::boxPainting()
{
    // Line 4 pt: the filled shadow covers the stroke, from (-2, -2) to (w + 2, h + 2), shifted.
    ModelBoxObject box(pt(10), pt(10), pt(20), pt(10), false, pt(4), ColorNode(QColor(Qt::blue)),
        ColorNode(QColor(Qt::yellow)), QTransform(), true, pt(20), pt(30), 1.0, ColorNode(QColor(Qt::red)));
    const QImage image = render(box, 4);
    // Takes label points and converts them to pixels at the scale used for rendering.
    auto at = [&](double x, double y) { return QColor(image.pixel(int(x * 4), int(y * 4))); };
    QCOMPARE(at(20, 15), QColor(Qt::yellow)); // fill
    // The stroke covers x from 8 to 12 around the left edge, so 8.5 is in its outer half.
    QCOMPARE(at(8.5, 15), QColor(Qt::blue)); // outer half of the stroke
    // Shadow silhouette: box at (30, 40), 20 x 10, widened by 2 pt on every side.
    QCOMPARE(at(28.5, 45), QColor(Qt::red));
    // Close to the outer corner at (52, 52), so this also shows that the widened shadow has square
    // corners.
    QCOMPARE(at(51.5, 51.5), QColor(Qt::red));
    // Half a point beyond the outer edge at 52, where the shadow must have ended.
    QVERIFY(isWhite(image, int(52.5 * 4), int(45 * 4)));

    // Without a visible fill the shadow is the outline only.
    box.setFillColorNode(ColorNode(kNone));
    // The stroke of the shadow covers x from 28 to 32, so (30, 45) is red, while (40, 45) is in
    // the middle of the hollow shadow and stays white.
    const QImage outlineOnly = render(box, 4);
    QCOMPARE(QColor(outlineOnly.pixel(int(30 * 4), int(45 * 4))), QColor(Qt::red));
    QVERIFY(isWhite(outlineOnly, int(40 * 4), int(45 * 4)));

    // The ellipse is inscribed: its rectangle's corner stays empty.
    ModelEllipseObject ellipse(
        pt(10), pt(10), pt(40), pt(20), false, pt(0), ColorNode(kNone), ColorNode(QColor(Qt::green)));
    const QImage round = render(ellipse, 4);
    // The bounding rectangle starts at (10, 10), so (11, 11) is inside it but outside the curve.
    QVERIFY(isWhite(round, int(11 * 4), int(11 * 4)));
    QVERIFY(!isWhite(round, int(30 * 4), int(20 * 4)));
}

void TestModelObject::shadowFollowsTheLabelNotTheObject()
{
    // A box turned by 90 degrees: the shadow still moves by (+10, +20) on the label.
    ModelBoxObject box(pt(50), pt(10), pt(20), pt(10), false, pt(0), ColorNode(kNone),
        ColorNode(QColor(Qt::blue)), QTransform(), true, pt(10), pt(20), 1.0, ColorNode(QColor(Qt::red)));
    box.rotate(90);
    // The turned box covers x 40..50, y 10..30; its shadow x 50..60, y 30..50.
    const QImage image = render(box, 4);
    QCOMPARE(QColor(image.pixel(45 * 4, 20 * 4)), QColor(Qt::blue));
    // Had the offset turned with the box, (10, 20) would have become (-20, 10) and the shadow
    // would cover x 20 to 30, leaving this pixel white.
    QCOMPARE(QColor(image.pixel(55 * 4, 40 * 4)), QColor(Qt::red));
    // To the right of the box and above the shadow, so neither may paint here.
    QVERIFY(isWhite(image, 55 * 4, 20 * 4));

    // Opacity replaces the colour's alpha.
    box.setShadowOpacity(0.5);
    const QImage faint = render(box, 4);
    const QColor c(faint.pixel(55 * 4, 40 * 4));
    // Half of opaque red over white keeps red at 255 and leaves green at about 128; the range
    // allows for rounding.
    QVERIFY(c.red() == 255 && c.green() > 100 && c.green() < 150);
}

void TestModelObject::linePainting()
{
    // A line from (0, 0) to (72.6, 0) reaches x = 72.6 pt, where its end handle sits.
    ModelLineObject line(pt(0), pt(10), pt(72.6), pt(0), pt(2), ColorNode(QColor(Qt::black)));
    // At 10 px/pt the line runs along pixel row 100 and ends at x = 726. A cap of half the width
    // adds 10 px, to 736, so 725 is painted and 740 is not.
    const QImage image = render(line, 10, QSize(800, 200));
    QVERIFY(!isWhite(image, 725, 100));
    // Square caps reach half the width beyond the end, no further.
    QVERIFY(isWhite(image, 740, 100));

    // The hover band of a vertical line is 2t wide, t = 2 px / scale + lw / 2.
    ModelLineObject vertical(pt(10), pt(0), pt(0), pt(50), pt(2), ColorNode(QColor(Qt::black)));
    // t = 2 / 1 + 2 / 2 = 3, so the band reaches from x = 7 to 13 and the probes lie 0.1 pt on
    // either side of its limits.
    QVERIFY(vertical.isLocatedAt(1, pt(12.9), pt(25)));
    QVERIFY(vertical.isLocatedAt(1, pt(7.1), pt(25)));
    QVERIFY(!vertical.isLocatedAt(1, pt(13.1), pt(25)));
    // The band is widened sideways but not lengthened, so a point 1 pt beyond the end at y = 50
    // misses.
    QVERIFY(!vertical.isLocatedAt(1, pt(10), pt(51)));
    vertical.setLineColorNode(ColorNode(kNone));
    // A transparent line offers nothing to hover over, so the band disappears altogether.
    QVERIFY(vertical.hoverPath(1).isEmpty());
    // A line never hits through an outline, selected or not.
    vertical.select();
    QVERIFY(!vertical.isLocatedAt(1, pt(10), pt(25)));

    // Shadow of a line is the same segment in the shadow colour.
    ModelLineObject shadowed(pt(0), pt(10), pt(50), pt(0), pt(2), ColorNode(QColor(Qt::black)), QTransform(),
        true, pt(0), pt(10), 1.0, ColorNode(QColor(Qt::red)));
    const QImage withShadow = render(shadowed, 4);
    // Pixel (100, 80) is the label point (25, 20), 10 pt below the line. The line itself is still
    // black at (25, 10).
    QCOMPARE(QColor(withShadow.pixel(100, 80)), QColor(Qt::red));
    QCOMPARE(QColor(withShadow.pixel(100, 40)), QColor(Qt::black));
}

QTEST_MAIN(TestModelObject)
#include "tst_modelobject.moc"
