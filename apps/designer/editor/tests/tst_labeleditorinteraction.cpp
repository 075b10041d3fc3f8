// The canvas under the mouse and the keyboard: creating, selecting, moving, resizing, panning,
// keys, drops, context requests and cursors.

#include "EditorTestKit.h"

#include "barcode/Backends.h"
#include "editor/Cursors.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

using namespace editortest;

namespace {

// Gives the selection a fixed type, which QCOMPARE needs to match the lists written out in the
// tests.
QList<ModelObject *> selection(Model *model)
{
    return model->getSelection();
}

// A canvas at 100 % with every snapping aid off, so that positions are the pointer's.
struct PlainCanvas : Canvas
{
    // zoom1To1() also ends the fitting, so the scale no longer follows the window. The events are
    // processed at the end so that the new layout is in place before a test computes pixel
    // positions.
    explicit PlainCanvas(double w = 400, double h = 300)
        : Canvas(rectFrame(w, h))
    {
        editor->zoom1To1();
        editor->setSnapToGrid(false);
        editor->setSnapToGuides(false);
        editor->setSnapToObjects(false);
        QCoreApplication::processEvents();
    }
};

} // namespace

// Sends mouse, key and drop events to the editor and then checks the model, the selection, the
// undo stack and the cursor. Most tests start from a PlainCanvas, where the numbers in a drag are
// the numbers expected in the object. After an undo the model holds copies, so a test must fetch
// its objects again before it looks at them.
class TestLabelEditorInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        isolateSettings(mHome);
        // The barcode row below creates a barcode object, so the backends are set up before any
        // test runs.
        quorvel::barcode::Backends::init();
    }
    // Puts the grid back before each test and data row; the arrow key test changes it, and the
    // creation test relies on the 10-point grid.
    void init() { resetGrid(); }

    void clickInCreateModeMakesDefaultObject_data()
    {
        // Holds the editor's creation constant, which also indexes the two arrays in the test
        // function.
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        // A barcode sizes itself to its symbol; the canvas asks for 72 x 36.
        QTest::newRow("box") << int(LabelEditor::CreateBox) << 72.0 << 72.0;
        QTest::newRow("ellipse") << int(LabelEditor::CreateEllipse) << 72.0 << 72.0;
        QTest::newRow("image") << int(LabelEditor::CreateImage) << 72.0 << 72.0;
        QTest::newRow("text") << int(LabelEditor::CreateText) << 72.0 << 36.0;
        QTest::newRow("barcode") << int(LabelEditor::CreateBarcode) << 72.0 << 36.0;
        // A clicked line is horizontal: 72 points wide with no height.
        QTest::newRow("line") << int(LabelEditor::CreateLine) << 72.0 << 0.0;
    }

    void clickInCreateModeMakesDefaultObject()
    {
        QFETCH(int, kind);
        QFETCH(double, w);
        QFETCH(double, h);
        // A plain Canvas and not a PlainCanvas, because snapping to the grid is part of what is
        // tested.
        Canvas canvas(rectFrame(400, 300));
        canvas.editor->zoom1To1();
        QCoreApplication::processEvents();
        LabelEditor *editor = canvas.editor;
        using Mode = void (LabelEditor::*)();
        // Indexed by kind, so the order must be that of the creation constants: box, ellipse,
        // line, image, text, barcode. The same holds for types below.
        const Mode modes[] = { &LabelEditor::createBoxMode, &LabelEditor::createEllipseMode,
            &LabelEditor::createLineMode, &LabelEditor::createImageMode, &LabelEditor::createTextMode,
            &LabelEditor::createBarcodeMode };
        // Taken out first: GCC 12's undefined-behaviour checks read an unset copy of the index
        // when a member function is called straight from an array element.
        const Mode mode = modes[kind];
        (editor->*mode)();
        // A picture cursor shows that the creation mode is on; it must be the arrow again once the
        // object exists.
        QCOMPARE(editor->cursor().shape(), Qt::BitmapCursor);

        // The click point snaps to the 10-point grid; a little jitter still counts as a click.
        canvas.press(52, 69);
        canvas.moveTo(54, 70);
        canvas.release(54, 70);
        QCOMPARE(canvas.model->objectList().size(), 1);
        ModelObject *object = canvas.model->objectList().first();
        const char *types[] = { "quorvel::model::ModelBoxObject", "quorvel::model::ModelEllipseObject",
            "quorvel::model::ModelLineObject", "quorvel::model::ModelImageObject",
            "quorvel::model::ModelTextObject", "quorvel::model::ModelBarcodeObject" };
        // QCOMPARE compares C strings by their text, so the names need not share an address.
        QCOMPARE(object->metaObject()->className(), types[kind]);
        QCOMPARE(object->x0(), pt(50));
        QCOMPARE(object->y0(), pt(70));
        // The barcode is left out because its final size follows from its symbol and not from the
        // row's numbers.
        if (kind != LabelEditor::CreateBarcode) {
            QCOMPARE(object->w(), pt(w));
            QCOMPARE(object->h(), pt(h));
        }
        QVERIFY(object->isSelected());
        QCOMPARE(editor->cursor().shape(), Qt::ArrowCursor);
        // The main window takes the checkpoint for a new object, not the canvas.
        QVERIFY(!canvas.undo->canUndo());

        // Back in the arrow mode: the next click on empty label makes nothing.
        canvas.click(300, 250);
        // Still one object: a creation mode is good for a single object.
        QCOMPARE(canvas.model->objectList().size(), 1);
    }

    void createDragTowardsTheTopLeft()
    {
        PlainCanvas canvas;
        canvas.editor->createBoxMode();
        canvas.drag(100, 80, 60, 50);
        // New objects are added at the end. The box is normalised: its origin is the smaller
        // corner (60, 50) and its size 100 - 60 by 80 - 50.
        ModelObject *box = canvas.model->objectList().last();
        QCOMPARE(box->x0(), pt(60));
        QCOMPARE(box->y0(), pt(50));
        QCOMPARE(box->w(), pt(40));
        QCOMPARE(box->h(), pt(30));

        // A line has a direction, so the same drag keeps its start at (100, 80) and records the
        // way to the end as a negative size.
        canvas.editor->createLineMode();
        canvas.drag(100, 80, 60, 50);
        ModelObject *line = canvas.model->objectList().last();
        QCOMPARE(line->x0(), pt(100));
        QCOMPARE(line->y0(), pt(80));
        QCOMPARE(line->w(), pt(-40));
        QCOMPARE(line->h(), pt(-30));
    }

    void rubberBand_data()
    {
        QTest::addColumn<bool>("control");
        QTest::addColumn<QStringList>("selected");
        // The lists are in alphabetical order because the test sorts what it finds.
        QTest::newRow("clears first") << false << QStringList { "b", "partner" };
        QTest::newRow("adds with Control") << true << QStringList { "a", "b", "partner" };
    }

    void rubberBand()
    {
        QFETCH(bool, control);
        QFETCH(QStringList, selected);
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        // Names instead of pointers make a failed comparison readable and its order independent of
        // the model.
        QHash<ModelObject *, QString> names;
        names.insert(addBox(model, 10, 10, 20, 20), "a");
        ModelObject *b = addBox(model, 100, 100, 20, 20);
        names.insert(b, "b");
        ModelObject *partner = addBox(model, 300, 200, 20, 20);
        names.insert(partner, "partner");
        ModelObject *locked = addBox(model, 130, 100, 10, 10);
        locked->setLocked(true);
        names.insert(locked, "locked");
        model->selectObjects({ b, partner });
        model->groupSelection();
        // Selects a alone. It lies outside the band, so whether it is still selected afterwards
        // tells clearing from adding.
        model->selectObjects({ model->objectList().first() });

        // The band holds b and the locked box; b's group partner lies outside it.
        canvas.drag(90, 90, 150, 130, control ? Qt::ControlModifier : Qt::NoModifier);
        QStringList got;
        for (ModelObject *object : selection(model))
            got << names.value(object);
        got.sort();
        QCOMPARE(got, selected);
    }

    void clickSelectsWholeGroups()
    {
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        ModelObject *a = addBox(model, 50, 50, 20, 20);
        ModelObject *b = addBox(model, 150, 50, 20, 20);
        ModelObject *c = addBox(model, 250, 50, 20, 20);
        model->selectObjects({ a, b });
        model->groupSelection();
        model->unselectAll();

        // One click on a takes b along.
        canvas.click(60, 60);
        QCOMPARE(selection(model), (QList<ModelObject *> { a, b }));
        // Control toggles the group as a whole: a click on one selected member removes both.
        canvas.click(60, 60, Qt::ControlModifier);
        QVERIFY(selection(model).isEmpty());
        canvas.click(260, 60);
        QCOMPARE(selection(model), QList<ModelObject *> { c });
        canvas.click(60, 60, Qt::ControlModifier);
        // The list follows the order of the objects in the model, so c comes last although it was
        // selected first.
        QCOMPARE(selection(model), (QList<ModelObject *> { a, b, c }));
    }

    void dragMovesInOneUndoStep()
    {
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        ModelObject *box = addBox(model, 50, 50, 40, 40);
        // The press is at (60, 60) inside the box, not at its origin. The box moves by the
        // pointer's way of (30, 20), from (50, 50) to (80, 70).
        canvas.drag(60, 60, 90, 80);
        QCOMPARE(box->x0(), pt(80));
        QCOMPARE(box->y0(), pt(70));
        QCOMPARE(canvas.undo->undoDescription(), QString("Move"));

        // A second drag of the same selection joins the same step.
        canvas.drag(90, 80, 100, 80);
        QCOMPARE(box->x0(), pt(90));
        QCOMPARE(undoSteps(canvas.undo.get()), 1);
        // One undo takes back both drags. It also replaces the objects, so box is not used any
        // more and the position is read through the model.
        canvas.undo->undo();
        QCOMPARE(model->objectList().first()->x0(), pt(50));
        QCOMPARE(model->objectList().first()->y0(), pt(50));
    }

    void clickWithoutMotionRecordsNothing()
    {
        PlainCanvas canvas;
        ModelObject *box = addBox(canvas.model.get(), 50, 50, 40, 40);
        // Setting up the box may have marked the model as modified; clearing that leaves the flag
        // to the click alone.
        canvas.model->clearModified();
        canvas.press(60, 60);
        // A move event without any distance must not count as a drag.
        canvas.moveTo(60, 60);
        canvas.release(60, 60);
        QVERIFY(box->isSelected());
        QVERIFY(!canvas.undo->canUndo());
        QVERIFY(!canvas.model->isModified());
    }

    // Nothing is drawn where a hidden object lies: a click there reaches what lies below, or
    // nothing, and a drag moves no hidden object, whether it is selected or not.
    void hiddenObjectsAreNeverPicked()
    {
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        ModelObject *below = addBox(model, 50, 50, 40, 40);
        ModelObject *hidden = addBox(model, 60, 60, 40, 40);
        hidden->setVisible(false);
        // (80, 80) lies in both boxes, and the hidden one was added later, so it would be hit
        // first if it were visible.
        canvas.click(80, 80);
        QCOMPARE(selection(model), QList<ModelObject *> { below });
        // (95, 95) is inside the hidden box, which spans 60 to 100, but outside the lower one,
        // which ends at 90.
        canvas.click(95, 95);
        QVERIFY(selection(model).isEmpty());
        canvas.drag(95, 95, 150, 150);
        QCOMPARE(hidden->x0(), pt(60));
        QVERIFY(!canvas.undo->canUndo());

        // Selected from the object list, a hidden object still offers no handle to drag.
        model->selectObject(hidden);
        // (100, 100) is the hidden box's bottom-right corner, where a visible selected box would
        // have a resize handle.
        canvas.drag(100, 100, 150, 150);
        QCOMPARE(hidden->w(), pt(40));
        QCOMPARE(hidden->x0(), pt(60));
    }

    void lockedObjectInSelectionStopsTheDrag()
    {
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        ModelObject *locked = addBox(model, 50, 50, 40, 40);
        ModelObject *free = addBox(model, 150, 50, 40, 40);
        model->selectObjects({ locked, free });
        // Locking leaves the object selected, which gives a selection with one movable and one
        // fixed member.
        locked->setLocked(true);
        // The press is on the free box, and still nothing moves: a selection goes as a whole or
        // not at all.
        canvas.drag(160, 60, 200, 100);
        QCOMPARE(free->x0(), pt(150));
        QCOMPARE(locked->x0(), pt(50));
        QVERIFY(!canvas.undo->canUndo());

        // Keys refuse the same selection.
        canvas.key(Qt::Key_Right);
        canvas.key(Qt::Key_Delete);
        QCOMPARE(free->x0(), pt(150));
        QCOMPARE(model->objectList().size(), 2);
        QVERIFY(!canvas.undo->canUndo());
    }

    void altOnTheBadgeDuplicatesTheGroup()
    {
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        ModelObject *a = addBox(model, 50, 100, 20, 20);
        addBox(model, 150, 100, 20, 20);
        model->selectAll();
        model->groupSelection();
        // Selecting one member is enough to show the badge; the copy below still takes in the
        // whole group.
        model->selectObjects({ a });

        const QRectF badge = canvas.editor->activeGroupBadgeRect(a->groupId());
        const QPointF centre = badge.center();
        // The press alone makes the copies, before any movement. The centre is rounded because its
        // coordinates need not be whole.
        canvas.press(std::round(centre.x()), std::round(centre.y()), Qt::AltModifier);
        QCOMPARE(model->objectList().size(), 4);
        canvas.moveTo(std::round(centre.x()) + 20, std::round(centre.y()));
        canvas.release(std::round(centre.x()) + 20, std::round(centre.y()));

        const QList<ModelObject *> objects = model->objectList();
        QCOMPARE(objects.at(0)->x0(), pt(50));
        // Copies follow the originals in the list. They start 10 points right and down of them and
        // then take part in the drag: 50 + 10 + 20 = 80 across and 100 + 10 = 110 down.
        QCOMPARE(objects.at(2)->x0(), pt(80));
        QCOMPARE(objects.at(2)->y0(), pt(110));
        QCOMPARE(objects.at(3)->x0(), pt(180));
        QCOMPARE(selection(model), (QList<ModelObject *> { objects.at(2), objects.at(3) }));
        // Duplicating and moving are two steps: the first undo takes back the drag, the second one
        // the copies.
        canvas.undo->undo();
        QCOMPARE(canvas.undo->undoDescription(), QString("Duplicate"));
        canvas.undo->undo();
        QCOMPARE(model->objectList().size(), 2);
    }

    void pressOnTheBadgeDragsTheWholeGroup()
    {
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        ModelObject *a = addBox(model, 50, 100, 20, 20);
        ModelObject *b = addBox(model, 150, 100, 20, 20);
        // With b hidden the badge is placed from a alone, but the drag must still reach b.
        b->setVisible(false);
        model->selectObjects({ a, b });
        model->groupSelection();
        model->selectObjects({ a });
        const QPointF centre = canvas.editor->activeGroupBadgeRect(a->groupId()).center();
        // The drag is purely vertical, so both members go from 100 to 130.
        canvas.drag(std::round(centre.x()), std::round(centre.y()), std::round(centre.x()),
            std::round(centre.y()) + 30);
        // Hidden members belong to the group and move with it.
        QCOMPARE(selection(model), (QList<ModelObject *> { a, b }));
        QCOMPARE(a->y0(), pt(130));
        QCOMPARE(b->y0(), pt(130));
    }

    void resize_data()
    {
        // Handles are numbered clockwise from 1 at the top-left corner, so odd numbers are corners
        // and even ones edges.
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("lockAspect");
        QTest::addColumn<bool>("control");
        // The position and size expected after the drag. In the first row the pointer passes the
        // fixed corner at (150, 100), and the box shrinks to nothing there instead of turning
        // over.
        QTest::addColumn<QRectF>("result");
        // A 100 x 50 box at (50, 50).
        QTest::newRow("top-left past the far corner")
            << 1 << QPointF(200, 150) << false << false << QRectF(150, 100, 0, 0);
        // The far corner (150, 100) stays, so the size is 150 - 70 by 100 - 60.
        QTest::newRow("top-left inwards") << 1 << QPointF(70, 60) << false << false << QRectF(70, 60, 80, 40);
        QTest::newRow("right edge") << 4 << QPointF(180, 90) << false << false << QRectF(50, 50, 130, 50);
        // An edge handle changes one dimension: the height becomes 130 - 50 = 80, and the
        // pointer's x of 10 has no effect.
        QTest::newRow("bottom edge ignores x")
            << 6 << QPointF(10, 130) << false << false << QRectF(50, 50, 100, 80);
        QTest::newRow("bottom-right free")
            << 5 << QPointF(250, 110) << false << false << QRectF(50, 50, 200, 60);
        // The pointer asks for 200 x 60, but the box is 2 to 1. The height is the tighter limit,
        // so the width follows it to 120.
        QTest::newRow("Control keeps the ratio")
            << 5 << QPointF(250, 110) << false << true << QRectF(50, 50, 120, 60);
        QTest::newRow("locked ratio keeps it")
            << 5 << QPointF(250, 110) << true << false << QRectF(50, 50, 120, 60);
        // Control reverses the object's own setting, so here the box takes the free size again.
        QTest::newRow("Control frees a locked ratio")
            << 5 << QPointF(250, 110) << true << true << QRectF(50, 50, 200, 60);
        // The right edge stays at 150, so moving the left one to 20 makes the width 130.
        QTest::newRow("left edge keeps the right")
            << 8 << QPointF(20, 0) << false << false << QRectF(20, 50, 130, 50);
    }

    void resize()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, to);
        QFETCH(bool, lockAspect);
        QFETCH(bool, control);
        QFETCH(QRectF, result);
        PlainCanvas canvas;
        ModelObject *box = addBox(canvas.model.get(), 50, 50, 100, 50);
        box->setLockAspectRatio(lockAspect);
        canvas.model->selectObject(box);

        // The positions of the handles on the 100 x 50 box. The empty entry at index 0 lets the
        // handle number serve as the index.
        const QPointF handles[] = { {}, { 50, 50 }, { 100, 50 }, { 150, 50 }, { 150, 75 }, { 150, 100 },
            { 100, 100 }, { 50, 100 }, { 50, 75 } };
        const QPointF from = handles[handle];
        // If no handle were found here, the press would move or select instead, and the sizes
        // below would fail for a confusing reason.
        QVERIFY(!canvas.editor->unlockedHandleAt(pt(from.x()), pt(from.y())).isNull());
        // Control is passed with the press alone; the moves and the release that follow do not
        // name it.
        canvas.press(from.x(), from.y(), control ? Qt::ControlModifier : Qt::NoModifier);
        // A stop halfway shows that the size comes from the final position and does not add up
        // over several moves, and that two moves still make one undo step.
        canvas.moveTo((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        canvas.moveTo(to.x(), to.y());
        canvas.release(to.x(), to.y());
        QCOMPARE(QRectF(box->x0().pt(), box->y0().pt(), box->w().pt(), box->h().pt()), result);
        QCOMPARE(canvas.undo->undoDescription(), QString("Resize"));
        QCOMPARE(undoSteps(canvas.undo.get()), 1);
    }

    // The opposite corner stays where it is on the label, also for a turned object.
    void resizeRotatedObject()
    {
        PlainCanvas canvas;
        ModelObject *box = addBox(canvas.model.get(), 150, 50, 100, 50);
        // Turning by 90 degrees clockwise takes an offset (x, y) in the object to (-y, x) on the
        // label, which the numbers in this test follow.
        box->rotate(90);
        canvas.model->selectObject(box);
        // Turned clockwise about its origin: the object's bottom-right corner (100, 50) lies at
        // (150 - 50, 50 + 100) on the label, its top-left corner at (150, 50).
        QVERIFY(!canvas.editor->unlockedHandleAt(pt(100), pt(150)).isNull());
        // Seen from the origin (150, 50) the new point is (-60, 120) on the label. Turned back,
        // that is 120 along the width and 60 along the height.
        canvas.drag(100, 150, 90, 170);
        QCOMPARE(box->x0(), pt(150));
        QCOMPARE(box->y0(), pt(50));
        QCOMPARE(box->w(), pt(120));
        QCOMPARE(box->h(), pt(60));

        // The top-left handle: the far corner stays at (90, 170).
        canvas.drag(150, 50, 140, 60);
        // matrix() holds the rotation without the position, so the object's origin is added to get
        // label coordinates. The new size is 110 x 50, which the rotation maps to (-50, 110), and
        // from (140, 60) this gives (90, 170).
        const QPointF far = box->matrix().map(QPointF(box->w().pt(), box->h().pt()));
        QCOMPARE(box->x0().pt() + far.x(), 90.0);
        QCOMPARE(box->y0().pt() + far.y(), 170.0);
    }

    void lineEndsFollowThePointer()
    {
        PlainCanvas canvas;
        auto *line = new quorvel::model::ModelLineObject();
        line->setPosition(pt(50), pt(50));
        line->setSize(pt(100), pt(0));
        // The line is handed to the model here, and the test does not delete it.
        canvas.model->addObject(line);
        canvas.model->selectObject(line);
        // The other end stays at (150, 50). From the new start (70, 90) that is 80 across and 40
        // up, hence the negative height.
        canvas.drag(50, 50, 70, 90);
        QCOMPARE(line->x0(), pt(70));
        QCOMPARE(line->y0(), pt(90));
        QCOMPARE(line->w(), pt(80));
        QCOMPARE(line->h(), pt(-40));
        // This time the start stays at (70, 90), so the size is 200 - 70 by 100 - 90.
        canvas.drag(150, 50, 200, 100);
        QCOMPARE(line->w(), pt(130));
        QCOMPARE(line->h(), pt(10));
    }

    // With two objects selected, handles are not used: the press selects and moves.
    void handlesNeedASingleSelection()
    {
        PlainCanvas canvas;
        ModelObject *a = addBox(canvas.model.get(), 50, 50, 100, 50);
        ModelObject *b = addBox(canvas.model.get(), 200, 50, 50, 50);
        canvas.model->selectAll();
        // (150, 100) is the bottom-right corner of a. With a alone selected this drag would resize
        // it; here both boxes move by 10 points.
        canvas.drag(150, 100, 160, 110);
        QCOMPARE(a->w(), pt(100));
        QCOMPARE(a->x0(), pt(60));
        QCOMPARE(b->x0(), pt(210));
    }

    void arrowKeysNudgeByTheMinorGridStep()
    {
        // 20 points in 4 subdivisions give a nudge of 5.
        Settings::setGridSpacing(pt(20));
        Settings::setGridSubdivisionCount(4);
        PlainCanvas canvas;
        ModelObject *box = addBox(canvas.model.get(), 50, 50, 40, 40);
        canvas.model->selectObject(box);
        // Two steps right and one left leave 50 + 5 = 55; one down and two up leave 50 - 5 = 45.
        canvas.key(Qt::Key_Right);
        canvas.key(Qt::Key_Right);
        canvas.key(Qt::Key_Down);
        canvas.key(Qt::Key_Left);
        canvas.key(Qt::Key_Up);
        canvas.key(Qt::Key_Up);
        QCOMPARE(box->x0(), pt(55));
        QCOMPARE(box->y0(), pt(45));
        QCOMPARE(undoSteps(canvas.undo.get()), 1);
        // Undo and redo put copies of the objects in place.
        box = canvas.model->objectList().first();

        // Never below one editing step of the display unit.
        Settings::setGridSpacing(pt(0.001));
        canvas.key(Qt::Key_Right);
        QVERIFY(std::fabs(box->x0().pt() - 55.01) < 1e-9);

        // Nothing while a drag is under way.
        canvas.press(60, 50);
        canvas.key(Qt::Key_Right);
        canvas.release(60, 50);
        QVERIFY(std::fabs(box->x0().pt() - 55.01) < 1e-9);
    }

    void deleteKey()
    {
        PlainCanvas canvas;
        ModelObject *box = addBox(canvas.model.get(), 50, 50, 40, 40);
        addBox(canvas.model.get(), 150, 50, 40, 40);
        // An empty selection records no step.
        canvas.key(Qt::Key_Delete);
        QVERIFY(!canvas.undo->canUndo());
        canvas.model->selectObject(box);
        // The pointer in box must not be used from here on, as its object has left the model.
        canvas.key(Qt::Key_Delete);
        QCOMPARE(canvas.model->objectList().size(), 1);
        QCOMPARE(canvas.undo->undoDescription(), QString("Delete"));
        canvas.undo->undo();
        QCOMPARE(canvas.model->objectList().size(), 2);
    }

    void dropTextAtTheExactPoint()
    {
        PlainCanvas canvas;
        QMimeData data;
        data.setText("Dropped");
        // The fractions are deliberate: a drop position rounded to whole pixels on the way would
        // fail the comparisons below.
        const QPointF pos(canvas.editor->labelX0Pixels() + 100.3, canvas.editor->labelY0Pixels() + 70.6);

        // The enter event takes whole pixels, while the drop event below keeps the fractional
        // position.
        QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.editor, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.editor, &drop);
        QVERIFY(drop.isAccepted());

        QCOMPARE(canvas.model->objectList().size(), 1);
        ModelObject *text = canvas.model->objectList().first();
        QCOMPARE(text->text(), QString("Dropped"));
        // The widget offset divided by the scale: at 96 dpi and 100 % the 100.3 pixels are 75.225
        // points. The drop does not snap, even to a whole point.
        QVERIFY(std::fabs(text->x0().pt() - 100.3 / canvas.editor->scale()) < 1e-9);
        QVERIFY(std::fabs(text->y0().pt() - 70.6 / canvas.editor->scale()) < 1e-9);
        QCOMPARE(canvas.undo->undoDescription(), QString("Drop"));
        QCOMPARE(undoSteps(canvas.undo.get()), 1);

        // Data the canvas cannot use is refused.
        QMimeData other;
        other.setData("application/x-unknown", "x");
        QDragEnterEvent refused(pos.toPoint(), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.editor, &refused);
        QVERIFY(!refused.isAccepted());
    }

    void dropWithoutUndoModelIsRefused()
    {
        PlainCanvas canvas;
        // Attaches the same model again without an undo model. A drop could then not be recorded
        // as a step, so it must be refused and add nothing.
        canvas.editor->setModel(canvas.model.get(), nullptr);
        QMimeData data;
        data.setText("Dropped");
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.editor, &drop);
        QVERIFY(!drop.isAccepted());
        QVERIFY(canvas.model->objectList().isEmpty());
    }

    void rightPressAsksForTheContextMenu()
    {
        PlainCanvas canvas;
        Model *model = canvas.model.get();
        ModelObject *a = addBox(model, 50, 50, 20, 20);
        ModelObject *b = addBox(model, 150, 50, 20, 20);
        ModelObject *loose = addBox(model, 250, 50, 20, 20);
        model->selectObjects({ a, b });
        model->groupSelection();
        // Starts from one member only, to see the right press on the other one widen the selection
        // to the group.
        model->selectObjects({ a });

        QSignalSpy spy(canvas.editor, &LabelEditor::contextMenuActivate);
        canvas.press(160, 60, Qt::NoModifier, Qt::RightButton);
        canvas.release(160, 60);
        QCOMPARE(spy.count(), 1);
        // The signal carries the position in label coordinates, not in widget pixels.
        QCOMPARE(spy.at(0).at(0).value<Point>(), Point(pt(160), pt(60)));
        QCOMPARE(selection(model), (QList<ModelObject *> { a, b }));

        // An ungrouped object under the pointer keeps the selection as it is.
        canvas.press(260, 60, Qt::NoModifier, Qt::RightButton);
        canvas.release(260, 60);
        QCOMPARE(spy.count(), 2);
        // The signal is sent all the same, so the menu is then about the selected a and b and not
        // about the box under the pointer.
        QVERIFY(!loose->isSelected());
    }

    void pointerSignals()
    {
        PlainCanvas canvas;
        QSignalSpy moved(canvas.editor, &LabelEditor::pointerMoved);
        QSignalSpy exited(canvas.editor, &LabelEditor::pointerExited);
        // No button is held: the position must be reported while merely hovering.
        canvas.moveTo(33, 44);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).value<Point>(), Point(pt(33), pt(44)));
        // Sent by hand, since no real pointer leaves the widget during the test.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(canvas.editor, &leave);
        QCOMPARE(exited.count(), 1);
    }

    void middleButtonPans()
    {
        // Much larger than the window at 100 %, so both scroll bars have room to move in either
        // direction.
        PlainCanvas canvas(1500, 1200);
        QScrollBar *hbar = canvas.area.horizontalScrollBar();
        QScrollBar *vbar = canvas.area.verticalScrollBar();
        hbar->setValue(300);
        vbar->setValue(300);
        const QCursor before = canvas.editor->cursor();
        // The hand is followed in viewport coordinates; the same spot has a different widget
        // position as soon as the canvas scrolls.
        const QPoint start = canvas.editor->mapFrom(canvas.area.viewport(), QPoint(400, 300));
        canvas.mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, start);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::ClosedHandCursor);

        // The pointer moves 10 pixels left and 5 up in each of three steps, over the moving canvas.
        QSignalSpy moved(canvas.editor, &LabelEditor::pointerMoved);
        // The widget position is computed anew in each step because the previous one has moved the
        // canvas. A pan measured against the widget itself would see its own scrolling as motion.
        for (int step = 1; step <= 3; ++step) {
            const QPoint inViewport(400 - 10 * step, 300 - 5 * step);
            canvas.mouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton,
                canvas.editor->mapFrom(canvas.area.viewport(), inViewport));
        }
        // The content follows the pointer, so the bars go the opposite way: 30 pixels to the left
        // add 30 and 15 up add 15.
        QCOMPARE(hbar->value(), 330);
        QCOMPARE(vbar->value(), 315);
        // The label point under the pointer does not change while panning, and no position is
        // reported.
        QCOMPARE(moved.count(), 0);
        canvas.mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton,
            canvas.editor->mapFrom(canvas.area.viewport(), QPoint(370, 285)));
        QCOMPARE(canvas.editor->cursor().shape(), before.shape());
    }

    void hoverCursors()
    {
        PlainCanvas canvas;
        ModelObject *box = addBox(canvas.model.get(), 100, 100, 60, 40);
        canvas.editor->addVerticalGuide(pt(300));
        canvas.moveTo(20, 20);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::ArrowCursor);
        canvas.moveTo(130, 120);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::BitmapCursor);
        // The hot spot tells this cursor from the creation cursors, which have theirs at (7, 7).
        QCOMPARE(canvas.editor->cursor().hotSpot(), QPoint(15, 15));
        // One point beside the guide is still close enough to take hold of it.
        canvas.moveTo(301, 50);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::SplitHCursor);
        canvas.model->selectObject(box);
        // This is the bottom-right corner of the selected box, so the picture cursor comes from
        // its resize handle.
        canvas.moveTo(160, 140);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::BitmapCursor);
        box->setLocked(true);
        // Still inside the box and beside its corner, but a locked object offers neither moving
        // nor resizing, so the arrow is shown.
        canvas.moveTo(159, 139);
        QCOMPARE(canvas.editor->cursor().shape(), Qt::ArrowCursor);
    }

    void cursorsLoadTheirPictures()
    {
        // Pairs each cursor with the point of its picture that marks the pointer position: near
        // the middle for the crosshair and the move cursor, further up and left for the creation
        // cursors.
        const QList<QPair<QCursor, QPoint>> cursors {
            { quorvel::Cursors::Crosshair(), QPoint(15, 15) },
            { quorvel::Cursors::Move(), QPoint(15, 15) },
            { quorvel::Cursors::Box(), QPoint(7, 7) },
            { quorvel::Cursors::Ellipse(), QPoint(7, 7) },
            { quorvel::Cursors::Line(), QPoint(7, 7) },
            { quorvel::Cursors::Image(), QPoint(7, 7) },
            { quorvel::Cursors::Text(), QPoint(7, 7) },
            { quorvel::Cursors::Barcode(), QPoint(7, 7) },
        };
        for (const auto &[cursor, hotSpot] : cursors) {
            // A picture that failed to load would give an empty pixmap, and its size would fail
            // here.
            QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
            QCOMPARE(cursor.hotSpot(), hotSpot);
            // Black on white on transparent: the hot spot's surroundings are not empty.
            const QImage image = cursor.pixmap().toImage();
            // The corner must be transparent; an opaque one would mean that the picture lost its
            // alpha and shows as a solid square.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
    }

private:
    // Holds the isolated settings for as long as the tests run and is deleted with the test
    // object.
    QTemporaryDir mHome;
};

QTEST_MAIN(TestLabelEditorInteraction)
#include "tst_labeleditorinteraction.moc"
