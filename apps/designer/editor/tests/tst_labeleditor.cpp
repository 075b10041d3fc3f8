// The canvas as a view: attaching, zoom, painted layers and group highlights.

#include "EditorTestKit.h"

#include "templates/FrameContinuous.h"
#include "templates/FrameRound.h"

#include <QImage>
#include <QSignalSpy>

using namespace editortest;

namespace {

// softProof() runs its last part when this Ghostscript profile is installed and skips it
// otherwise.
const QString kCmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// Paints the widget into an image of its own size, so positions from canvas.pixel() can index the
// result directly.
QImage render(LabelEditor *editor)
{
    QImage image(editor->size(), QImage::Format_ARGB32);
    // Black, not white, so that a pixel the editor leaves unpainted fails isWhite() instead of
    // passing for empty label.
    image.fill(Qt::black);
    editor->render(&image);
    return image;
}

// Demands pure white and ignores alpha, so even a faint tint from a thin or blended line counts as
// something drawn.
bool isWhite(QRgb rgb)
{
    return qRed(rgb) == 255 && qGreen(rgb) == 255 && qBlue(rgb) == 255;
}

// Whether some pixel within one pixel of x on row y is not white: a line passes there.
bool lineNear(const QImage &image, double x, int y)
{
    // A line at a fractional position may land in the column on either side, so x = 55.4 looks at
    // columns 54, 55 and 56. The caller must keep x at least one pixel inside the image.
    const int centre = int(std::lround(x));
    for (int px = centre - 1; px <= centre + 1; ++px) {
        if (!isWhite(image.pixel(px, y)))
            return true;
    }
    return false;
}

// Searches row by row and stops at the first match. An area wholly outside the image gives false,
// so a test that expects a colour to be absent must make sure its area is visible.
bool hasColor(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test)
{
    // Clipping lets callers pass a rectangle that reaches beyond the widget without reading pixels
    // outside the image.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(image.pixel(x, y)))
                return true;
    return false;
}

// Sets a zoom through the wheel: from 100 % by the nearest number of wheel units.
void zoomTo(Canvas &canvas, double zoom)
{
    // The wheel multiplies the current zoom, so starting from 1.0 makes the result depend on delta
    // alone.
    canvas.editor->zoom1To1();
    // 120 wheel units multiply the zoom by 1.12, hence the logarithm to that base. For 1.23 this
    // gives 219 units, and 1.12 to the power 219/120 is about 1.2298. Rounding to a whole unit
    // costs at most about 0.05 %, inside the 0.01 that zoomSteps() allows even at zoom 8.
    const int delta = int(std::lround(120 * std::log(zoom) / std::log(1.12)));
    canvas.wheel(canvas.pixel(10, 10), delta);
}

} // namespace

// Tests the canvas through what can be observed from outside: zoom and scale values, signals,
// scroll bar positions and the pixels of a rendered image. The test functions build their own
// Canvas, so documents and editors are not shared; the settings are the shared state, which is why
// they are isolated once and the grid is reset before each test.
class TestLabelEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and a failure here keeps them from running, so no
    // test goes on without the temporary directory.
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        isolateSettings(mHome);
    }
    // Runs before every test function and every data row, so the grid that gridLines() sets up for
    // one row does not reach the next.
    void init() { resetGrid(); }

    void attachFitsAndDetachResets()
    {
        // With false the editor starts without a document, which lets the spy below be in place
        // before setModel() is called.
        Canvas canvas(rectFrame(200, 100), false);
        LabelEditor *editor = canvas.editor;
        QSignalSpy zoomSpy(editor, &LabelEditor::zoomChanged);

        editor->setModel(canvas.model.get(), canvas.undo.get());
        QVERIFY(zoomSpy.count() >= 1);
        // The maximum viewport size is the one without scroll bars, so the expected fit does not
        // depend on whether they are showing at the moment.
        const QSize viewport = canvas.area.maximumViewportSize();
        // Sixteen pixels are kept free in each direction, and the tighter direction decides. With
        // a viewport of 816 x 616 at 96 dpi this is min(800 / 200, 600 / 100) = 4 pixels per
        // point, which is zoom 4 x 72 / 96 = 3.
        const double fit = std::min((viewport.width() - 16) / 200.0, (viewport.height() - 16) / 100.0) * 72.0
            / editor->physicalDpiX();
        // A small label in a large window could fit at more than 8, where the zoom is capped.
        QCOMPARE(editor->zoom(), std::min(fit, 8.0));
        // The scale is in pixels per point, so zoom 1.0 shows 72 points as one physical inch.
        QCOMPARE(editor->scale(), editor->physicalDpiX() * editor->zoom() / 72.0);
        // The label is centred in the widget.
        QCOMPARE(editor->labelX0Pixels(), (editor->width() - 200 * editor->scale()) / 2);
        QCOMPARE(editor->labelY0Pixels(), (editor->height() - 100 * editor->scale()) / 2);
        // The minimum size is what makes the scroll area offer scroll bars once the label no
        // longer fits; it includes the same 16 pixels as the fit.
        QCOMPARE(editor->minimumWidth(), int(editor->scale() * 200 + 16));

        // Drops the signals from attaching, so the count below belongs to the detach alone.
        zoomSpy.clear();
        editor->setModel(nullptr, nullptr);
        QCOMPARE(zoomSpy.count(), 1);
        QCOMPARE(editor->zoom(), 1.0);
        QCOMPARE(editor->labelX0Pixels(), 0.0);
        QCOMPARE(editor->minimumSize(), canvas.area.maximumViewportSize());
        // Without a document the zoom commands do nothing.
        editor->zoomIn();
        QCOMPARE(editor->zoom(), 1.0);
        QCOMPARE(zoomSpy.count(), 1);
    }

    void documentDeletedBeforeDetach()
    {
        Canvas canvas(rectFrame(200, 100));
        // Both objects are destroyed while the editor still has them set, with no detach in
        // between.
        canvas.undo.reset();
        canvas.model.reset();
        // Painting and events after the document went away must not touch it.
        render(canvas.editor);
        canvas.click(10, 10);
        // Detaching has to work as well when the old model is already gone.
        canvas.editor->setModel(nullptr, nullptr);
    }

    // Zoom steps from a given zoom: the nearest level, then one level in or out.
    void zoomSteps_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        // At the top level zooming in stays at 8, as zooming out stays at 0.33 in the next row.
        QTest::newRow("8") << 8.0 << 8.0 << 6.0;
        QTest::newRow("0.33") << 0.33 << 0.5 << 0.33;
        // 5.05 lies 0.95 below 6 and 1.05 above 4, so it counts as 6: one level in is 8, one level
        // out is 4.
        QTest::newRow("5.05") << 5.05 << 8.0 << 4.0;
        // 0.33 is nearer than 0.5, so zooming out finds itself at the lowest level already and
        // lands on 0.33.
        QTest::newRow("0.4") << 0.4 << 0.5 << 0.33;
        // The nearest level is 1, at a distance of 0.23 against 0.27 to 1.5, so zooming out skips
        // 1 and gives 0.75.
        QTest::newRow("1.23") << 1.23 << 1.5 << 0.75;
        QTest::newRow("1") << 1.0 << 1.5 << 0.75;
    }

    void zoomSteps()
    {
        QFETCH(double, start);
        QFETCH(double, in);
        QFETCH(double, out);
        Canvas canvas(rectFrame(200, 100));
        zoomTo(canvas, start);
        // The wheel can only come close to the wanted zoom; this makes sure the step really starts
        // near the value named in the row.
        QVERIFY(std::fabs(canvas.editor->zoom() - start) < 0.01);
        canvas.editor->zoomIn();
        QCOMPARE(canvas.editor->zoom(), in);
        // zoomIn() has moved the zoom to a level, so the start value must be set again before the
        // other direction is tried.
        zoomTo(canvas, start);
        canvas.editor->zoomOut();
        QCOMPARE(canvas.editor->zoom(), out);
    }

    void zoomLimitsAndFlags()
    {
        Canvas canvas(rectFrame(200, 100));
        LabelEditor *editor = canvas.editor;
        // Twelve steps are enough to get to the limit from the fitted zoom, and the surplus calls
        // show that stepping at the limit is harmless.
        for (int i = 0; i < 12; ++i)
            editor->zoomIn();
        QVERIFY(editor->isZoomMax());
        QVERIFY(!editor->isZoomMin());
        for (int i = 0; i < 12; ++i)
            editor->zoomOut();
        QCOMPARE(editor->zoom(), 0.33);
        QVERIFY(editor->isZoomMin());
    }

    void zoomToFitStaysInRangeAndFollowsResizes()
    {
        {
            // Fitting 100000 points into the window would need a zoom far below the lowest level,
            // so the fit stops there and the label is left larger than the view.
            Canvas huge(rectFrame(100000, 100000));
            QCOMPARE(huge.editor->zoom(), 0.33);
        }
        {
            Canvas tiny(rectFrame(1, 1));
            QCOMPARE(tiny.editor->zoom(), 8.0);
        }

        Canvas canvas(rectFrame(400, 200));
        const double fitted = canvas.editor->zoom();
        canvas.area.resize(500, 400);
        // The refit follows the resize through the event loop, so this keeps processing events
        // until the zoom drops or the wait times out.
        QTRY_VERIFY(canvas.editor->zoom() < fitted);
        const QSize viewport = canvas.area.maximumViewportSize();
        // Here the width decides: roughly 484 / 400 = 1.21 pixels per point against 384 / 200 =
        // 1.92 for the height. That is far below the cap of 8, so no std::min is needed in the
        // comparison.
        const double fit = std::min((viewport.width() - 16) / 400.0, (viewport.height() - 16) / 200.0) * 72.0
            / canvas.editor->physicalDpiX();
        QCOMPARE(canvas.editor->zoom(), fit);

        // Any other zoom command ends the fitting.
        canvas.editor->zoom1To1();
        canvas.area.resize(700, 500);
        // The zoom is expected not to change, so there is nothing to wait for; processing the
        // pending events gives a wrong refit its chance to happen.
        QCoreApplication::processEvents();
        QCOMPARE(canvas.editor->zoom(), 1.0);
    }

    // The rulers place the label from its offset, so a recentring resize must be announced.
    void recentringAnnouncesTheNewOffset()
    {
        Canvas canvas(rectFrame(100, 50));
        canvas.editor->zoom1To1();
        // Delivers what is still pending from the set-up, so that the spy does not count it.
        QCoreApplication::processEvents();
        QSignalSpy zoomSpy(canvas.editor, &LabelEditor::zoomChanged);
        canvas.area.resize(900, 700);
        // The zoom itself stays at 1.0. zoomChanged also serves as the notice that the label's
        // offset has moved.
        QTRY_VERIFY(zoomSpy.count() >= 1);
        QCOMPARE(canvas.editor->zoom(), 1.0);
        QCOMPARE(canvas.editor->labelX0Pixels(), (canvas.editor->width() - 100 * canvas.editor->scale()) / 2);
    }

    void wheelZoomKeepsThePointUnderThePointer()
    {
        Canvas canvas(rectFrame(300, 300));
        canvas.editor->zoom1To1();
        QCoreApplication::processEvents();
        const QPoint anchor = canvas.pixel(200, 150);
        // Viewport coordinates stay put while the canvas scrolls and grows beneath them, so this
        // is the fixed reference for both zoom steps.
        const QPoint inViewport = canvas.editor->mapTo(canvas.area.viewport(), anchor);

        QSignalSpy zoomSpy(canvas.editor, &LabelEditor::zoomChanged);
        canvas.wheel(anchor, 10 * 120);
        // A moved scroll bar shows that the point was held by scrolling and not merely by the
        // label being centred.
        QVERIFY(canvas.area.horizontalScrollBar()->value() > 0);
        QVERIFY(zoomSpy.count() >= 1);
        QCOMPARE(canvas.editor->zoom(), std::pow(1.12, 10));

        // The same label point is under the same viewport pixel.
        const QPoint nowInWidget = canvas.editor->mapFrom(canvas.area.viewport(), inViewport);
        // Turns the widget pixel back into label points: the pixel minus the label's offset,
        // divided by the scale.
        const double x = nowInWidget.x() / canvas.editor->scale()
            - canvas.editor->labelX0Pixels() / canvas.editor->scale();
        const double y = nowInWidget.y() / canvas.editor->scale()
            - canvas.editor->labelY0Pixels() / canvas.editor->scale();
        // Scroll bars and mouse positions are whole pixels, so the point can be off by a fraction
        // of a point.
        QVERIFY2(
            std::fabs(x - 200) <= 1 && std::fabs(y - 150) <= 1, qPrintable(QString("%1 %2").arg(x).arg(y)));

        // Zooming out shrinks the canvas; the point must stay put all the same.
        canvas.wheel(nowInWidget, -3 * 120);
        // Ten notches in and three out leave seven factors of 1.12.
        QCOMPARE(canvas.editor->zoom(), std::pow(1.12, 7));
        const QPoint afterOut = canvas.editor->mapFrom(canvas.area.viewport(), inViewport);
        const double xOut = (afterOut.x() - canvas.editor->labelX0Pixels()) / canvas.editor->scale();
        const double yOut = (afterOut.y() - canvas.editor->labelY0Pixels()) / canvas.editor->scale();
        QVERIFY2(std::fabs(xOut - 200) <= 1 && std::fabs(yOut - 150) <= 1,
            qPrintable(QString("%1 %2").arg(xOut).arg(yOut)));
        // Late resize and layout events must not shift the point after the wheel handling has
        // placed it.
        QCoreApplication::processEvents();
        QCOMPARE(canvas.editor->mapFrom(canvas.area.viewport(), inViewport), afterOut);

        // Without Control the wheel scrolls instead.
        const double zoom = canvas.editor->zoom();
        canvas.wheel(anchor, 120, Qt::NoModifier);
        QCOMPARE(canvas.editor->zoom(), zoom);
    }

    void wheelAtTheLimitChangesNothing()
    {
        Canvas canvas(rectFrame(300, 200));
        // Brings the zoom to its maximum, so the wheel step below has nowhere to go.
        for (int i = 0; i < 12; ++i)
            canvas.editor->zoomIn();
        QCoreApplication::processEvents();
        // Both positions are away from zero, so a jump back to the start would be noticed as well
        // as a scroll onwards.
        canvas.area.horizontalScrollBar()->setValue(40);
        canvas.area.verticalScrollBar()->setValue(30);
        QSignalSpy zoomSpy(canvas.editor, &LabelEditor::zoomChanged);
        // Widget coordinates include the scrolled part, so x = 40 + 50 = 90 is 50 pixels inside
        // the visible area.
        canvas.wheel(QPoint(canvas.area.horizontalScrollBar()->value() + 50, 60), 120);
        QCOMPARE(zoomSpy.count(), 0);
        QCOMPARE(canvas.area.horizontalScrollBar()->value(), 40);
        QCOMPARE(canvas.area.verticalScrollBar()->value(), 30);
    }

    void sizeChangeRefitsAndClampsGuides()
    {
        quorvel::model::FrameContinuous tape(pt(100), pt(50), pt(1000), pt(200), QStringLiteral("0"));
        Canvas canvas(tape);
        // The guide lies within the 200-point length but beyond the 100 points set below, so it
        // must end up on the new edge and not be dropped.
        canvas.editor->addHorizontalGuide(pt(180));
        const double zoom = canvas.editor->zoom();
        QSignalSpy zoomSpy(canvas.editor, &LabelEditor::zoomChanged);
        canvas.model->setH(pt(100));
        QVERIFY(zoomSpy.count() >= 1);
        QCOMPARE(canvas.editor->horizontalGuides(), QList<Distance> { pt(100) });
        // Still fitted, to the shorter label.
        QVERIFY(canvas.editor->zoom() >= zoom);
    }

    void gridLines_data()
    {
        // The enumerator travels as an int and gridLines() casts it back.
        QTest::addColumn<int>("origin");
        QTest::addColumn<QList<double>>("lines");
        QTest::addColumn<QList<double>>("gaps");
        // 100 points wide, minor step 25.
        QTest::newRow("top-left") << int(Settings::TOP_LEFT) << QList<double> { 25, 50, 75 }
                                  << QList<double> { 12.5, 37.5, 62.5, 87.5 };
        // 110 wide: centred lines at 5 + k × 25, one through the centre (55).
        QTest::newRow("centre") << int(Settings::CENTER) << QList<double> { 5, 30, 55, 80, 105 }
                                << QList<double> { 17.5, 42.5, 67.5, 92.5 };
    }

    void gridLines()
    {
        QFETCH(int, origin);
        QFETCH(QList<double>, lines);
        QFETCH(QList<double>, gaps);
        // 100 points in 4 subdivisions make the minor step of 25 that the rows are built on.
        Settings::setGridSpacing(pt(100));
        Settings::setGridSubdivisionCount(4);
        Settings::setGridOrigin(Settings::GridOrigin(origin));
        // At a width of 100 a centred grid would have the same lines as one from the left edge;
        // 110 moves them by 5 points and tells the two origins apart.
        const double width = origin == Settings::CENTER ? 110 : 100;
        Canvas canvas(rectFrame(width, 200));
        canvas.editor->zoom1To1();
        // Markup and guides could colour the tested row too, so only the grid is left on.
        canvas.editor->setMarkupVisible(false);
        canvas.editor->setGuidesVisible(false);
        QCoreApplication::processEvents();

        const QImage image = render(canvas.editor);
        // For both origins the nearest horizontal grid lines are at 150 and 175, so row 160
        // crosses vertical lines only.
        const int row = canvas.pixel(0, 160).y();
        for (double x : lines)
            QVERIFY2(lineNear(image, canvas.editor->labelX0Pixels() + x * canvas.editor->scale(), row),
                qPrintable(QString::number(x)));
        for (double x : gaps)
            QVERIFY2(isWhite(image.pixel(canvas.pixel(x, 160).x(), row)), qPrintable(QString::number(x)));

        // The same spot must turn white without the grid, which proves that the colour found above
        // came from it.
        canvas.editor->setGridVisible(false);
        const QImage plain = render(canvas.editor);
        QVERIFY(isWhite(plain.pixel(canvas.pixel(lines.at(1), 160).x(), row)));
    }

    // Round labels always get a centred grid, symmetric about the centre.
    void roundLabelGridIsCentred()
    {
        // With the centre at 50 the lines fall at 20, 50 and 80. A grid counted from the left edge
        // would have them at 30, 60 and 90, so the checks below would fail.
        Settings::setGridSpacing(pt(30));
        Canvas canvas(quorvel::model::FrameRound(pt(50), pt(0), QStringLiteral("0")));
        canvas.editor->zoom1To1();
        canvas.editor->setMarkupVisible(false);
        QCoreApplication::processEvents();
        const QImage image = render(canvas.editor);
        // Row 65 is midway between the horizontal lines at 50 and 80, and there the circle still
        // spans from about 2 to 98 points.
        const int row = canvas.pixel(0, 65).y();
        const auto at = [&](double x) { return canvas.editor->labelX0Pixels() + x * canvas.editor->scale(); };
        QVERIFY(lineNear(image, at(50), row));
        QVERIFY(lineNear(image, at(20), row));
        QVERIFY(lineNear(image, at(80), row));
        QVERIFY(isWhite(image.pixel(canvas.pixel(35, 65).x(), row)));
        QVERIFY(isWhite(image.pixel(canvas.pixel(65, 65).x(), row)));
    }

    void prepressZones_data()
    {
        QTest::addColumn<bool>("rectangular");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("rectangle") << true << true;
        QTest::newRow("continuous tape") << false << false;
    }

    void prepressZones()
    {
        QFETCH(bool, rectangular);
        QFETCH(bool, drawn);
        // The two frame types differ, so the frame is held through the base class until the canvas
        // is built from it.
        std::unique_ptr<Frame> frame;
        if (rectangular)
            frame.reset(new quorvel::model::FrameRect(rectFrame(200, 100)));
        else
            frame.reset(
                new quorvel::model::FrameContinuous(pt(200), pt(50), pt(500), pt(100), QStringLiteral("0")));
        Canvas canvas(*frame);
        canvas.editor->setGridVisible(false);
        canvas.model->setPrepressZones(pt(6), pt(10), pt(20));
        canvas.editor->setPrepressZonesVisible(true);
        const QImage image = render(canvas.editor);
        // The margin zone is orange, the bleed zone blue, both outside any object.
        const auto orange
            = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 200 && qBlue(c) < 150; };
        // The two ranges cannot overlap: orange needs a blue part below 150, blue one above it.
        const auto blue = [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 190; };
        // Reaches 12 points beyond the label on every side, to take in zones painted outside its
        // edge.
        const QRect label(canvas.pixel(-12, -12), canvas.pixel(212, 112));
        // For the tape both colours must be missing although the zones are set and switched on.
        QCOMPARE(hasColor(image, label, orange), drawn);
        QCOMPARE(hasColor(image, label, blue), drawn);
    }

    void softProof()
    {
        Canvas canvas(rectFrame(200, 100));
        canvas.editor->setGridVisible(false);
        ModelBoxObject *box = addBox(canvas.model.get(), 20, 20, 100, 50);
        box->setFillColorNode(quorvel::model::ColorNode(QColor(0, 0, 255)));
        box->setLineWidth(pt(0));
        // The centre of the box: 20 + 100 / 2 and 20 + 50 / 2.
        const QPoint inside = canvas.pixel(70, 45);

        const QRgb direct = render(canvas.editor).pixel(inside);
        QCOMPARE(direct, qRgb(0, 0, 255));

        // Enabled without a destination profile: still drawn directly.
        Settings::setSoftProofPreviewEnabled(true);
        QCOMPARE(render(canvas.editor).pixel(inside), direct);

        // The direct drawing has been checked by now; a skip here leaves out just the conversion.
        if (!QFile::exists(kCmykProfile))
            QSKIP("No CMYK profile installed");
        Settings::setSoftProofDestinationIccPath(kCmykProfile);
        const QRgb proofed = render(canvas.editor).pixel(inside);
        QVERIFY2(proofed != direct, qPrintable(QColor(proofed).name()));
        // The exact result depends on the profile and the conversion, so it is only required to
        // stay more blue than red.
        QVERIFY(qBlue(proofed) > qRed(proofed));
    }

    void groupColorsAndNames()
    {
        Canvas canvas(rectFrame(200, 100));
        LabelEditor *editor = canvas.editor;
        QCOMPARE(editor->objectGroupColor(0), QColor("#c7d0d9"));
        QCOMPARE(editor->objectGroupColor(1).hsvHue(), 70);
        QCOMPARE(editor->objectGroupColor(2).hsvHue(), 123);
        QCOMPARE(editor->objectGroupColor(7).hsvSaturation(), 110);
        QCOMPARE(editor->objectGroupColor(7).value(), 214);

        addBox(canvas.model.get(), 0, 0, 10, 10);
        addBox(canvas.model.get(), 20, 0, 10, 10);
        canvas.model->selectAll();
        canvas.model->groupSelection();
        // The model chooses the number, so the expected names are built from what it assigned.
        const int group = canvas.model->objectList().first()->groupId();
        QCOMPARE(editor->objectGroupDisplayName(0), QString("Ungrouped"));
        QCOMPARE(editor->objectGroupDisplayName(group), QString("Group %1").arg(group));
        // The surrounding blanks are trimmed before the number is added.
        canvas.model->setGroupDisplayName(group, "  Front  ");
        QCOMPARE(editor->objectGroupDisplayName(group), QString("Front (G%1)").arg(group));
        // A name is shown as typed: a "%1" in it is no place marker.
        canvas.model->setGroupDisplayName(group, "50%1 off");
        // The expected text is joined piece by piece because arg() would replace the typed "%1"
        // too: for group 3 it would give "503 off (G3)".
        QCOMPARE(
            editor->objectGroupDisplayName(group), QString("50%1 off (G") + QString::number(group) + ")");
    }

    void activeGroupBoundsSkipHiddenMembers()
    {
        Canvas canvas(rectFrame(300, 200));
        LabelEditor *editor = canvas.editor;
        ModelBoxObject *a = addBox(canvas.model.get(), 50, 80, 20, 20);
        ModelBoxObject *b = addBox(canvas.model.get(), 150, 80, 20, 20);
        ModelBoxObject *c = addBox(canvas.model.get(), 200, 150, 20, 20);
        // Without outlines the bounds come from the plain box geometry, which keeps the numbers
        // below exact.
        a->setLineWidth(pt(0));
        b->setLineWidth(pt(0));
        c->setLineWidth(pt(0));
        canvas.model->selectAll();
        canvas.model->groupSelection();
        const int group = a->groupId();
        QVERIFY(editor->activeGroupBounds().isEmpty() == false);

        // Only a selected member makes a group active; hidden members add nothing.
        canvas.model->selectObjects({ a });
        c->setVisible(false);
        // The frame stands 3 pixels off the members at any zoom, so in points the distance shrinks
        // as the scale grows.
        const double grow = 3 / editor->scale();
        const QHash<int, QRectF> bounds = editor->activeGroupBounds();
        QCOMPARE(bounds.size(), 1);
        // a spans 50 to 70 and b 150 to 170, giving 120 x 20 before growing. With the hidden c the
        // box would be 170 x 90.
        QCOMPARE(bounds.value(group), QRectF(50 - grow, 80 - grow, 120 + 2 * grow, 20 + 2 * grow));

        // The badge sits above the box when there is room.
        const QRectF badge = editor->activeGroupBadgeRect(group);
        QVERIFY(badge.bottom() < bounds.value(group).top());
        QCOMPARE(badge.left(), bounds.value(group).left());
        // Group 0 stands for ungrouped objects and has no badge.
        QCOMPARE(editor->activeGroupBadgeRect(0), QRectF(0, 0, 0, 0));

        // With no visible member left the group drops out of the bounds entirely, and the badge
        // rectangle is empty.
        a->setVisible(false);
        b->setVisible(false);
        QVERIFY(editor->activeGroupBounds().isEmpty());
        QCOMPARE(editor->activeGroupBadgeRect(group), QRectF(0, 0, 0, 0));
    }

    void badgeMovesInsideAtTheTopEdge()
    {
        Canvas canvas(rectFrame(300, 200));
        // The boxes touch the label's top edge, which leaves no room for a badge above them.
        ModelBoxObject *a = addBox(canvas.model.get(), 50, 0, 20, 20);
        addBox(canvas.model.get(), 150, 0, 20, 20);
        canvas.model->selectAll();
        canvas.model->groupSelection();
        const QRectF bounds = canvas.editor->activeGroupBounds().value(a->groupId());
        const QRectF badge = canvas.editor->activeGroupBadgeRect(a->groupId());
        // The badge then starts 10 screen pixels below the top of the bounds; at 4 pixels per
        // point that is 2.5 points.
        QVERIFY(std::fabs(badge.top() - (bounds.top() + 10 / canvas.editor->scale())) < 1e-9);
    }

    void groupHighlightIsPainted()
    {
        Canvas canvas(rectFrame(300, 200));
        canvas.editor->setGridVisible(false);
        ModelBoxObject *a = addBox(canvas.model.get(), 50, 80, 20, 20);
        addBox(canvas.model.get(), 150, 80, 20, 20);
        canvas.model->selectAll();
        canvas.model->groupSelection();
        const QColor color = canvas.editor->objectGroupColor(a->groupId());
        // A tolerance of 8 per channel accepts small rounding differences but not a different
        // colour.
        const auto groupColored = [&](QRgb c) {
            return std::abs(qRed(c) - color.red()) < 8 && std::abs(qGreen(c) - color.green()) < 8
                && std::abs(qBlue(c) - color.blue()) < 8;
        };
        // Taken while the group is still active, because the rectangle is needed again after the
        // selection is cleared.
        const QRectF badge = canvas.editor->activeGroupBadgeRect(a->groupId());
        const QRect badgePixels(
            canvas.pixel(badge.left(), badge.top()), canvas.pixel(badge.right(), badge.bottom()));
        QVERIFY(hasColor(render(canvas.editor), badgePixels, groupColored));

        canvas.model->unselectAll();
        QVERIFY(!hasColor(render(canvas.editor), badgePixels, groupColored));
    }

private:
    // A member, so the directory outlives every test and is removed together with the test object.
    QTemporaryDir mHome;
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLabelEditor)
#include "tst_labeleditor.moc"
