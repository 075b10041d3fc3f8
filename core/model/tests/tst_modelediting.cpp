// The document's operations on its selection: selecting, stacking order, grouping,
// duplicating, alignment, centring, distribution, transforms and property setters.
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelLineObject.h"
#include "model/Settings.h"
#include "templates/FrameRect.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace quorvel::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Boxes without a line, so that extents are exactly the rectangles.
ModelBoxObject *box(const QRectF &r)
{
    // The two colours matter little here: the line is invisible at width 0, and the fill is there
    // so that canSelectionFill() and the fill setter have something to act on.
    return new ModelBoxObject(pt(r.x()), pt(r.y()), pt(r.width()), pt(r.height()), false, pt(0),
        ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::green)));
}

// A document of named boxes, A at the bottom.
struct Doc
{
    Model model;
    // Maps each object made by add() to its letter. A copy made by the model has no entry, so
    // order() and selection() would show it as a null character, and a removed object leaves its
    // key behind.
    QHash<ModelObject *, QChar> names;

    // The default rectangle serves tests in which geometry plays no part, so those boxes lie
    // exactly on top of each other.
    ModelObject *add(QChar name, const QRectF &r = QRectF(0, 0, 10, 10))
    {
        ModelObject *object = box(r);
        names.insert(object, name);
        model.addObject(object);
        return object;
    }
    // Searches the hash by value, which works because the letters are unique within a document. A
    // letter that was never added gives a null pointer.
    ModelObject *object(QChar name) const { return names.key(name); }
    QString order() const
    {
        // Walks the model's list from bottom to top, so "ACBD" means that A is lowest and D is on
        // top.
        QString s;
        for (ModelObject *o : model.objectList())
            s += names.value(o);
        return s;
    }
    void select(const QString &selected)
    {
        // Sets the flag on the objects directly, not through the model's selection methods. The
        // model sends no selectionChanged for this, so tests can arrange a selection without
        // disturbing the counts of their spies.
        for (ModelObject *o : model.objectList())
            o->select(selected.contains(names.value(o)));
    }
    QString selection() const
    {
        QString s;
        for (ModelObject *o : model.getSelection())
            s += names.value(o);
        return s;
    }
};

using Operation = std::function<void(Model &)>;

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() ahead of
// them. A slot whose name ends in _data fills the table for the slot of the same name, which then
// runs once for each row.
class TestModelEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selection();
    void selectRegion();
    void stackingOrder_data();
    void stackingOrder();
    void grouping();
    void duplicateAndDelete();
    void alignment_data();
    void alignment();
    void operationsThatNeedEnoughObjects_data();
    void operationsThatNeedEnoughObjects();
    void centring();
    void transformsAndMoves();
    void propertySetters();
    void editsOfManyObjectsSignalOnce_data();
    void editsOfManyObjectsSignalOnce();
    void changeBatches();

private:
    // Lives as long as the test object and is removed with it, so settings written during the run
    // disappear afterwards.
    QTemporaryDir mHome;
};

void TestModelEditing::initTestCase()
{
    // Where XDG_CONFIG_HOME is honoured, this keeps the run away from the user's own
    // configuration. It has to come before a test builds a Model, in case settings are read along
    // the way.
    qputenv("XDG_CONFIG_HOME", mHome.filePath("config").toLocal8Bit());
    QCoreApplication::setOrganizationName("TALV");
    QCoreApplication::setApplicationName("talv-model-editing-test");
}

void TestModelEditing::selection()
{
    Doc doc;
    doc.add('A');
    doc.add('B')->setVisible(false);
    doc.add('C');
    // Both spies start after the objects were added and B was hidden, so they count just the
    // selection calls below.
    QSignalSpy selectionChanged(&doc.model, &Model::selectionChanged);
    QSignalSpy changed(&doc.model, &Model::changed);

    // B is hidden and selected at this point, so selectAll() has to clear its flag as well as set
    // those of A and C.
    doc.select("B");
    doc.model.selectAll(); // hidden objects drop out
    QCOMPARE(doc.selection(), QString("AC"));
    QVERIFY(!doc.model.isSelectionAtomic() && doc.model.canSelectionGroup());
    doc.model.selectObjects({});
    QVERIFY(doc.model.isSelectionEmpty());
    doc.model.selectObject(doc.object('C'));
    QVERIFY(doc.model.isSelectionAtomic());
    QCOMPARE(doc.model.getFirstSelectedObject(), doc.object('C'));
    QVERIFY(
        doc.model.canSelectionFill() && doc.model.canSelectionLineWidth() && !doc.model.canSelectionText());
    doc.model.unselectObject(doc.object('C'));
    // An empty selection has no first object, and the capability queries answer false for it.
    QCOMPARE(doc.model.getFirstSelectedObject(), nullptr);
    QVERIFY(!doc.model.canSelectionFill());

    // This box is never added to the model. selectObjects() must skip it and leave its flag alone,
    // while still taking A from the same list.
    ModelBoxObject stranger;
    doc.model.selectObjects({ doc.object('A'), &stranger });
    QCOMPARE(doc.selection(), QString("A"));
    QVERIFY(!stranger.isSelected());
    doc.model.unselectAll();
    // Six model calls give one signal each: selectAll, selectObjects twice, selectObject,
    // unselectObject and unselectAll. The direct doc.select("B") adds none.
    QCOMPARE(selectionChanged.count(), 6);
    QCOMPARE(changed.count(), 0); // the selection is not content

    // Selecting the current group takes every member, by the first selected object's group.
    doc.object('A')->setGroupId(4);
    doc.object('C')->setGroupId(4);
    // C is the one object selected, so its group 4 decides, and A joins through the same id.
    doc.select("C");
    doc.model.selectCurrentGroup();
    QCOMPARE(doc.selection(), QString("AC"));
    doc.select("");
    selectionChanged.clear();
    // With nothing selected there is no group to follow, so the call stays silent.
    doc.model.selectCurrentGroup();
    QCOMPARE(selectionChanged.count(), 0);
}

void TestModelEditing::selectRegion()
{
    Doc doc;
    // A covers 10 to 30 in both directions and the region covers 10 to 50 by 10 to 30, so A shares
    // the left, top and bottom edges. Such contact counts as inside, whereas B, reaching from 40
    // to 60, is not fully contained.
    doc.add('A', QRectF(10, 10, 20, 20)); // touches the region's edges
    doc.add('B', QRectF(40, 10, 20, 20)); // crosses its right edge
    doc.add('C', QRectF(100, 100, 5, 5)); // outside, already selected
    // D lies well inside the region, so hiding it is the sole reason for it to be left out.
    doc.add('D', QRectF(12, 12, 5, 5))->setVisible(false);
    // C is selected beforehand to show that a region adds to the selection instead of replacing
    // it.
    doc.object('C')->select();

    QSignalSpy spy(&doc.model, &Model::selectionChanged);
    doc.model.selectRegion(Region(pt(50), pt(30), pt(10), pt(10))); // dragged bottom right to top left
    QCOMPARE(doc.selection(), QString("AC"));
    // One region gives one signal, however many objects it covers.
    QCOMPARE(spy.count(), 1);

    // Starts again from C alone and gives the same region from top left to bottom right; the
    // direction of the drag must not alter the result.
    doc.select("C");
    doc.model.selectRegion(Region(pt(10), pt(10), pt(50), pt(30)));
    QCOMPARE(doc.selection(), QString("AC"));
}

void TestModelEditing::stackingOrder_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");
    // Tells whether the row expects both a changed signal and the modified flag; the two are
    // checked against the same value.
    QTest::addColumn<bool>("emits");

    const Operation raise = [](Model &m) { m.raiseSelection(); };
    const Operation lower = [](Model &m) { m.lowerSelection(); };
    const Operation toTop = [](Model &m) { m.raiseSelectionToTop(); };
    const Operation toBottom = [](Model &m) { m.lowerSelectionToBottom(); };

    // From A, B, C, D bottom to top.
    QTest::newRow("raise B, D") << raise << "BD"
                                << "ACBD" << true;
    // B steps below A and D steps below C, so ABCD becomes BADC.
    QTest::newRow("lower B, D") << lower << "BD"
                                << "BADC" << true;
    // Taking B and D out leaves A and C, and the pair goes on top in its old order: ACBD. For this
    // selection a single raise happens to give the same order.
    QTest::newRow("to top B, D") << toTop << "BD"
                                 << "ACBD" << true;
    // The selected objects keep their own order at the bottom, as at the top.
    QTest::newRow("to bottom B, D") << toBottom << "BD"
                                    << "BDAC" << true;
    // Both objects pass D and B stays below C. Swapping upwards from the bottom one by one would
    // make B and C trade places with each other instead of passing D.
    QTest::newRow("raise a run") << raise << "BC"
                                 << "ADBC" << true;
    // D has nothing above it, so nothing moves and the document must not become modified.
    QTest::newRow("raise the top") << raise << "D"
                                   << "ABCD" << false;
    // A is at the bottom already and B may not slip below it, since both are selected. The order
    // stays and no change is reported.
    QTest::newRow("lower the bottom") << lower << "AB"
                                      << "ABCD" << false;
    // The order cannot change here, yet the move to the top reports a change, unlike a raise that
    // finds nothing to pass.
    QTest::newRow("to top, nothing selected") << toTop << ""
                                              << "ABCD" << true;
    QTest::newRow("to bottom, nothing selected") << toBottom << ""
                                                 << "ABCD" << true;
}

void TestModelEditing::stackingOrder()
{
    QFETCH(Operation, operation);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    QFETCH(bool, emits);

    Doc doc;
    for (QChar name : QString("ABCD"))
        doc.add(name);
    doc.select(selected);
    // Building the document counts as editing, so the flag is cleared to let isModified() speak
    // for the operation alone. The spy is attached afterwards for the same reason.
    doc.model.clearModified();
    QSignalSpy changed(&doc.model, &Model::changed);
    operation(doc.model);
    QCOMPARE(doc.order(), expected);
    QCOMPARE(changed.count(), emits ? 1 : 0);
    QCOMPARE(doc.model.isModified(), emits);
}

void TestModelEditing::grouping()
{
    Doc doc;
    // The ids are chosen with a gap: 4 is in use by one object, 2 by a pair, and D has no group
    // set.
    doc.add('A')->setGroupId(4);
    doc.add('B')->setGroupId(2);
    doc.add('C')->setGroupId(2);
    doc.add('D');
    doc.model.setGroupDisplayName(2, "Pair");
    doc.model.setGroupDisplayName(4, "Single");

    doc.select("B");
    doc.model.clearModified();
    // B alone is not enough to form a group, even though it already belongs to group 2.
    doc.model.groupSelection(); // one object: nothing
    QVERIFY(!doc.model.isModified());

    doc.select("BC");
    QSignalSpy changed(&doc.model, &Model::changed);
    doc.model.groupSelection();
    // The new id is one above the highest in use, 4 + 1 = 5. The pair gets it even though both
    // members shared group 2 before.
    QCOMPARE(doc.object('B')->groupId(), 5);
    QCOMPARE(doc.object('C')->groupId(), 5);
    QVERIFY(doc.model.groupDisplayName(2).isEmpty()); // no member left
    // Group 4 still has A as a member, so its name survives the clean-up that removed "Pair".
    QCOMPARE(doc.model.groupDisplayName(4), QString("Single"));
    QCOMPARE(doc.selection(), QString("BC"));
    // Left as a lower bound here; the "group" row of editsOfManyObjectsSignalOnce() pins the count
    // to exactly one.
    QVERIFY(changed.count() >= 1);

    doc.select("A");
    // A was the last member of group 4, so its id goes back to 0 and the name "Single" goes with
    // it, leaving no names at all.
    doc.model.ungroupSelection();
    QCOMPARE(doc.object('A')->groupId(), 0);
    QVERIFY(doc.model.groupDisplayNames().isEmpty());

    doc.select("");
    doc.model.clearModified();
    // Ungrouping an empty selection leaves the document unmodified, unlike deleting one in
    // duplicateAndDelete().
    doc.model.ungroupSelection();
    QVERIFY(!doc.model.isModified());
}

void TestModelEditing::duplicateAndDelete()
{
    Doc doc;
    ModelObject *a = doc.add('A', QRectF(20, 30, 10, 10));
    doc.add('B');
    a->setGroupId(3);
    doc.select("A");
    // The copy is shifted by 10 pt to the right and down, so the source at (20, 30) gives a copy
    // at (30, 40).
    doc.model.duplicateSelection();
    QCOMPARE(doc.model.objectList().size(), 3);
    // Copies are appended to the list, so the new object is on top of the stack.
    ModelObject *copy = doc.model.objectList().last();
    QCOMPARE(copy->x0(), pt(30));
    QCOMPARE(copy->y0(), pt(40));
    // The copy joins the group of its source rather than getting a new id.
    QCOMPARE(copy->groupId(), 3);
    QVERIFY(copy->isSelected());
    QVERIFY(!a->isSelected());
    // The selection moves from the source to the copy, so a following move or duplicate acts on
    // the copy.
    QCOMPARE(doc.model.getSelection(), QList<ModelObject *> { copy });

    doc.select("");
    QSignalSpy selection(&doc.model, &Model::selectionChanged);
    QSignalSpy changed(&doc.model, &Model::changed);
    // Without a selection no object is added and the content is unchanged, but selectionChanged is
    // still sent.
    doc.model.duplicateSelection();
    QCOMPARE(selection.count(), 1);
    QCOMPARE(changed.count(), 0);

    // Deleting nothing is still reported as a change.
    doc.model.clearModified();
    doc.model.deleteSelection();
    QVERIFY(doc.model.isModified());
    QCOMPARE(changed.count(), 1);
    // One signal comes from the empty duplicate above and one from the empty delete.
    QCOMPARE(selection.count(), 2);

    // Both flags are set directly, so the selection now holds an object from each end of the list,
    // with B between them.
    copy->select();
    a->select();
    doc.model.deleteSelection();
    // The letter of A is still in the name table, but order() looks up just the objects in the
    // list. A surviving copy would show up as an extra character and fail the comparison.
    QCOMPARE(doc.order(), QString("B"));
}

// Rectangles are listed in stacking order and the results are compared by position alone. The gap
// rows share out the free length: (60 - 30) / 2 = 15 for the first, and (50 - 90) / 2 = -20 for
// the overlapping one, which puts its middle object at 30 - 20 = 10.
void TestModelEditing::alignment_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QList<QRectF>>("before");
    QTest::addColumn<QList<QRectF>>("after");

    // The objects differ in width and in both coordinates, so aligning one edge cannot pass by
    // chance as aligning another. They span x from 10 to 70 and y from 0 to 30.
    const QList<QRectF> row = { { 10, 0, 10, 10 }, { 40, 5, 30, 10 }, { 25, 20, 5, 10 } };
    // The smallest left edge, 10, is the target, and the y values must stay as they were.
    QTest::newRow("left") << Operation([](Model &m) { m.alignSelectionLeft(); }) << row
                          << QList<QRectF> { { 10, 0, 10, 10 }, { 10, 5, 30, 10 }, { 10, 20, 5, 10 } };
    // Right edges meet at the largest right edge (70).
    QTest::newRow("right") << Operation([](Model &m) { m.alignSelectionRight(); }) << row
                           << QList<QRectF> { { 60, 0, 10, 10 }, { 40, 5, 30, 10 }, { 65, 20, 5, 10 } };
    // The smallest top edge, 0, is the target; this time x must stay.
    QTest::newRow("top") << Operation([](Model &m) { m.alignSelectionTop(); }) << row
                         << QList<QRectF> { { 10, 0, 10, 10 }, { 40, 0, 30, 10 }, { 25, 0, 5, 10 } };
    // Bottom edges meet at the largest bottom edge (30).
    QTest::newRow("bottom") << Operation([](Model &m) { m.alignSelectionBottom(); }) << row
                            << QList<QRectF> { { 10, 20, 10, 10 }, { 40, 20, 30, 10 }, { 25, 20, 5, 10 } };

    // Centres 0, 10 and 50 (mean 20): the object nearest the mean stays.
    const QList<QRectF> centres = { { -5, 0, 10, 10 }, { 5, 0, 10, 10 }, { 45, 0, 10, 10 } };
    // The distances to the mean are 20, 10 and 30, so the second object is the reference. The
    // others move to its centre 10, which means x = 5 at a width of 10, not to the mean itself.
    QTest::newRow("h centre") << Operation([](Model &m) { m.alignSelectionHCenter(); }) << centres
                              << QList<QRectF> { { 5, 0, 10, 10 }, { 5, 0, 10, 10 }, { 5, 0, 10, 10 } };
    // Centres 0 and 20, equally far from the mean: the lower object in the list wins.
    QTest::newRow("h centre tie") << Operation([](Model &m) { m.alignSelectionHCenter(); })
                                  << QList<QRectF> { { -5, 0, 10, 10 }, { 15, 0, 10, 10 } }
                                  << QList<QRectF> { { -5, 0, 10, 10 }, { -5, 0, 10, 10 } };
    // The same numbers on the other axis: the object with centre 10 stays and the rest take its y
    // of 5.
    QTest::newRow("v centre") << Operation([](Model &m) { m.alignSelectionVCenter(); })
                              << QList<QRectF> { { 0, -5, 10, 10 }, { 0, 5, 10, 10 }, { 0, 45, 10, 10 } }
                              << QList<QRectF> { { 0, 5, 10, 10 }, { 0, 5, 10, 10 }, { 0, 5, 10, 10 } };

    // Centres 0, 5 and 100: the middle one goes to 50.
    QTest::newRow("distribute h") << Operation([](Model &m) { m.distributeSelectionHoriz(); })
                                  << QList<QRectF> { { 95, 0, 10, 10 }, { -5, 0, 10, 10 }, { 0, 0, 10, 10 } }
                                  << QList<QRectF> { { 95, 0, 10, 10 }, { -5, 0, 10, 10 },
                                         { 45, 0, 10, 10 } };
    // Centres 0, 5 and 100 again, now in list order. The outer two stay and the middle one goes to
    // centre 50, so its top is at 45.
    QTest::newRow("distribute v") << Operation([](Model &m) { m.distributeSelectionVert(); })
                                  << QList<QRectF> { { 0, -5, 10, 10 }, { 0, 0, 10, 10 }, { 0, 95, 10, 10 } }
                                  << QList<QRectF> { { 0, -5, 10, 10 }, { 0, 45, 10, 10 },
                                         { 0, 95, 10, 10 } };
    // Extents 0-10, 12-22 and 50-60: two gaps of 15.
    QTest::newRow("gaps h") << Operation([](Model &m) { m.distributeSelectionHorizGaps(); })
                            << QList<QRectF> { { 0, 0, 10, 10 }, { 50, 0, 10, 10 }, { 12, 0, 10, 10 } }
                            << QList<QRectF> { { 0, 0, 10, 10 }, { 50, 0, 10, 10 }, { 25, 0, 10, 10 } };
    // Wider than their span: the gaps go negative and the objects overlap evenly.
    QTest::newRow("gaps v overlap") << Operation([](Model &m) { m.distributeSelectionVertGaps(); })
                                    << QList<QRectF> { { 0, 0, 10, 30 }, { 0, 5, 10, 30 }, { 0, 20, 10, 30 } }
                                    << QList<QRectF> { { 0, 0, 10, 30 }, { 0, 10, 10, 30 },
                                           { 0, 20, 10, 30 } };
}

// Objects are added in the order of the rows, so index i in the model's list matches entry i of
// both tables. An operation that also restacked the objects would fail here.
void TestModelEditing::alignment()
{
    QFETCH(Operation, operation);
    QFETCH(QList<QRectF>, before);
    QFETCH(QList<QRectF>, after);

    Model model;
    for (const QRectF &r : before) {
        ModelObject *object = box(r);
        object->select();
        model.addObject(object);
    }
    // If this box were counted, right edges would meet at 201 instead of 70, for example.
    model.addObject(box(QRectF(200, 200, 1, 1))); // unselected: never moves
    model.clearModified();
    QSignalSpy changed(&model, &Model::changed);

    operation(model);
    // Runs over the expected rectangles and so stops before the extra box, which is the last in
    // the list.
    for (int i = 0; i < after.size(); ++i) {
        const QRectF got = model.objectList().at(i)->getExtent().rect();
        // Positions come out of floating point sums and means, hence the small tolerance instead
        // of an exact comparison.
        QVERIFY2(qAbs(got.x() - after[i].x()) < 1e-9 && qAbs(got.y() - after[i].y()) < 1e-9,
            qPrintable(QString("object %1 at %2, %3").arg(i).arg(got.x()).arg(got.y())));
    }
    QCOMPARE(model.objectList().last()->x0(), pt(200));
    QVERIFY(model.isModified());
    QVERIFY(changed.count() >= 1);
}

void TestModelEditing::operationsThatNeedEnoughObjects_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("selected");

    // A single object is its own reference, so there is nothing to align it with.
    QTest::newRow("align left, one") << Operation([](Model &m) { m.alignSelectionLeft(); }) << 1;
    QTest::newRow("align bottom, one") << Operation([](Model &m) { m.alignSelectionBottom(); }) << 1;
    // No centres means no mean to compute, so the empty selection has to be turned away first.
    QTest::newRow("h centre, none") << Operation([](Model &m) { m.alignSelectionHCenter(); }) << 0;
    // The two outermost objects stay in place when distributing, so with two there is none left
    // between them to move.
    QTest::newRow("distribute, two") << Operation([](Model &m) { m.distributeSelectionHoriz(); }) << 2;
    QTest::newRow("gaps, two") << Operation([](Model &m) { m.distributeSelectionVertGaps(); }) << 2;
}

void TestModelEditing::operationsThatNeedEnoughObjects()
{
    QFETCH(Operation, operation);
    QFETCH(int, selected);
    Model model;
    for (int i = 0; i < 3; ++i) {
        // The boxes are staggered by 20 pt across and 7 pt down, so they share no left or top edge
        // and aligning them would really move something.
        ModelObject *object = box(QRectF(i * 20, i * 7, 10, 10));
        // Selects the first objects up to the row's count and leaves the rest unselected.
        object->select(i < selected);
        model.addObject(object);
    }
    model.clearModified();
    QSignalSpy changed(&model, &Model::changed);
    operation(model);
    // Too small a selection must leave no trace at all: no signal, no modified flag and no
    // movement.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model.isModified());
    QCOMPARE(model.objectList().at(1)->x0(), pt(20));
}

void TestModelEditing::centring()
{
    Model model;
    // Centring needs a label size, which comes from the template's frame. The frame is 100 x 60
    // pt, so the target centre is (50, 30).
    Template tmplate("Test", "C", "", "other", pt(300), pt(300), pt(0));
    FrameRect frame(pt(100), pt(60), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(1, 1, pt(0), pt(0), pt(0), pt(0)));
    tmplate.addFrame(frame);
    model.setTmplate(tmplate);

    // Different widths make the horizontal results differ, while the equal heights give both
    // objects the same y.
    ModelObject *a = box(QRectF(10, 10, 20, 10));
    ModelObject *b = box(QRectF(70, 40, 10, 10));
    a->select();
    b->select();
    model.addObject(a);
    model.addObject(b);

    // Each object is centred by itself, not the selection as a whole.
    model.centerSelectionHoriz();
    // (100 - 20) / 2 = 40 for the wide box and (100 - 10) / 2 = 45 for the narrow one. Centring
    // the pair as a block would have kept their distance of 60 pt.
    QCOMPARE(a->x0(), pt(40));
    QCOMPARE(b->x0(), pt(45));
    QCOMPARE(a->y0(), pt(10));
    model.centerSelectionVert();
    // (60 - 10) / 2 = 25 for both, since both are 10 pt high.
    QCOMPARE(a->y0(), pt(25));
    QCOMPARE(b->y0(), pt(25));

    // The extent counts, so a turned object is centred by what it covers.
    a->setMatrix(QTransform().rotate(90));
    // Turned about its origin (40, 25), the box covers x 30 to 40 and y 25 to 45, with its centre
    // at (35, 35). It has to move by (15, -5), so its origin does not end up where an upright box
    // would have it.
    model.centerSelection();
    const QRectF e = a->getExtent().rect();
    QCOMPARE(e.center(), QPointF(50, 30));
}

void TestModelEditing::transformsAndMoves()
{
    Doc doc;
    ModelObject *a = doc.add('A', QRectF(10, 10, 20, 10));
    ModelObject *b = doc.add('B', QRectF(50, 10, 20, 10));
    doc.select("");
    doc.model.clearModified();
    doc.model.rotateSelectionLeft(); // nothing selected: still a change
    QVERIFY(doc.model.isModified());

    doc.select("A");
    doc.model.rotateSelectionRight();
    // The turn is clockwise about the origin (10, 10): the width of 20 now runs down from y = 10
    // and the height of 10 runs left from x = 10 to 0.
    QCOMPARE(a->getExtent().rect(), QRectF(0, 10, 10, 20));
    doc.model.rotateSelectionLeft();
    // Opposite quarter turns must cancel to the exact identity, with no rounding residue left in
    // the matrix.
    QCOMPARE(a->matrix(), QTransform());
    doc.model.flipSelectionHoriz();
    QCOMPARE(a->matrix(), QTransform::fromScale(-1, 1));
    doc.model.flipSelectionVert();
    // The vertical flip is added to the horizontal one instead of replacing it, so both axes are
    // now mirrored.
    QCOMPARE(a->matrix(), QTransform::fromScale(-1, -1));
    // B was never selected and has to come through the turns and flips untouched.
    QCOMPARE(b->matrix(), QTransform());

    QSignalSpy moved(a, &ModelObject::moved);
    // Offsets are relative, and negative y is upwards: (10 + 3, 10 - 4) = (13, 6).
    doc.model.moveSelection(pt(3), pt(-4));
    QCOMPARE(a->x0(), pt(13));
    QCOMPARE(a->y0(), pt(6));
    QCOMPARE(b->x0(), pt(50));
    // A move in both directions is announced once, not once per coordinate.
    QCOMPARE(moved.count(), 1);
}

void TestModelEditing::propertySetters()
{
    Model model;
    ModelObject *shape = box(QRectF(0, 0, 10, 10));
    // The line accepts a width but no fill, so the setters below meet objects that support
    // different properties.
    auto *line = new ModelLineObject(pt(0), pt(0), pt(10), pt(0), pt(1), ColorNode(QColor(Qt::black)));
    ModelObject *unselected = box(QRectF(0, 0, 10, 10));
    model.addObject(shape);
    model.addObject(line);
    model.addObject(unselected);
    shape->select();
    line->select();

    model.setSelectionLineWidth(pt(3));
    model.setSelectionFillColorNode(ColorNode(QColor(Qt::red)));
    model.setSelectionFontSize(20); // no text object: ignored
    // The width reaches both selected kinds, while the unselected box keeps its 0.
    QCOMPARE(shape->lineWidth(), pt(3));
    QCOMPARE(line->lineWidth(), pt(3));
    QCOMPARE(unselected->lineWidth(), pt(0));
    QCOMPARE(shape->fillColorNode(), ColorNode(QColor(Qt::red)));
    // The line ignores the red fill and still reports a fully transparent one.
    QCOMPARE(line->fillColorNode().color().alpha(), 0);

    // Always a change, even when no object took the value.
    model.clearModified();
    QSignalSpy changed(&model, &Model::changed);
    model.setSelectionTextHAlign(Qt::AlignRight);
    QVERIFY(model.isModified());
    QCOMPARE(changed.count(), 1);
}

void TestModelEditing::editsOfManyObjectsSignalOnce_data()
{
    QTest::addColumn<Operation>("operation");
    // Deleting and duplicating alter which objects are selected and so expect one selection
    // signal; the other operations keep the selection as it is.
    QTest::addColumn<int>("selectionSignals");
    QTest::newRow("move") << Operation([](Model &m) { m.moveSelection(pt(1), pt(2)); }) << 0;
    QTest::newRow("rotate") << Operation([](Model &m) { m.rotateSelectionLeft(); }) << 0;
    QTest::newRow("flip") << Operation([](Model &m) { m.flipSelectionVert(); }) << 0;
    QTest::newRow("align") << Operation([](Model &m) { m.alignSelectionRight(); }) << 0;
    QTest::newRow("centre") << Operation([](Model &m) { m.centerSelection(); }) << 0;
    QTest::newRow("distribute") << Operation([](Model &m) { m.distributeSelectionHorizGaps(); }) << 0;
    QTest::newRow("line width") << Operation([](Model &m) { m.setSelectionLineWidth(pt(2)); }) << 0;
    QTest::newRow("group") << Operation([](Model &m) { m.groupSelection(); }) << 0;
    QTest::newRow("delete") << Operation([](Model &m) { m.deleteSelection(); }) << 1;
    QTest::newRow("duplicate") << Operation([](Model &m) { m.duplicateSelection(); }) << 1;
}

// An edit of many objects is one change of the document: its views rebuild once for it.
void TestModelEditing::editsOfManyObjectsSignalOnce()
{
    QFETCH(Operation, operation);
    QFETCH(int, selectionSignals);
    Doc doc;
    // The remainders scatter the boxes and vary their widths from 5 to 8 pt, so that aligning and
    // distributing have work to do. Box 10, for example, is at (20, 30) and 7 pt wide.
    for (int i = 0; i < 40; ++i)
        doc.add(QChar('a' + i), QRectF(i * 7 % 50, i * 3 % 40, 5 + i % 4, 6));
    doc.model.selectAll();
    // The flag has to be clear before the operation, otherwise there would be no transition for
    // modifiedChanged to report.
    doc.model.clearModified();
    QSignalSpy changed(&doc.model, &Model::changed);
    QSignalSpy modified(&doc.model, &Model::modifiedChanged);
    QSignalSpy selection(&doc.model, &Model::selectionChanged);
    operation(doc.model);
    // Forty objects are affected, so a signal forwarded for each of them would show up here as a
    // much larger count.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(selection.count(), selectionSignals);
    QVERIFY(doc.model.isModified());
}

void TestModelEditing::changeBatches()
{
    Doc doc;
    ModelObject *a = doc.add('A');
    ModelObject *b = doc.add('B');
    doc.model.clearModified();
    QSignalSpy changed(&doc.model, &Model::changed);
    QSignalSpy selection(&doc.model, &Model::selectionChanged);
    {
        // Signals are held back for the lifetime of this object, so the enclosing braces decide
        // when they are sent.
        const Model::ChangeBatch outer(&doc.model);
        {
            // Ending the nested batch must not release anything while the outer one is still open;
            // the zero counts further down check that.
            const Model::ChangeBatch inner(&doc.model);
            a->setVisible(false);
            doc.model.selectObject(b);
        }
        b->setLocked(true);
        // The selection is empty again by the end of the batch. It still counts as changed, since
        // the batch notes that something happened and does not compare the state before and after.
        doc.model.unselectAll();
        // Held back, yet the document knows it changed.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(selection.count(), 0);
        QVERIFY(doc.model.isModified());
    }
    // Hiding A and locking B merge into one changed signal, and selecting and unselecting B into
    // one selectionChanged.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(selection.count(), 1);
    QVERIFY(!a->isVisible() && b->isLocked());
    // A batch without a change says nothing.
    {
        const Model::ChangeBatch idle(&doc.model);
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(selection.count(), 1);
}

// The class has Q_OBJECT and is declared in a .cpp, which is why the matching .moc include has to
// follow it.
QTEST_MAIN(TestModelEditing)
#include "tst_modelediting.moc"
