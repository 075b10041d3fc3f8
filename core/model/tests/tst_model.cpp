// The label document: construction and names, template and size, zones, objects, group
// names, merge source and variables, drawing, and snapshots, with the signals each emits.
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "merge/Record.h"
#include "merge/TextKinds.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelLineObject.h"
#include "model/Settings.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameRect.h"

#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel::model;
using quorvel::merge::Merge;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// Builds a template with a single rectangular frame of w by h points and one layout holding one
// label. Tests choose unequal sides so that a swap of width and height shows.
Template labelTemplate(double w, double h)
{
    Template tmplate("Test", "T-100", "test labels", "other", pt(300), pt(400), pt(0));
    FrameRect frame(pt(w), pt(h), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(1, 1, pt(10), pt(10), pt(0), pt(0)));
    tmplate.addFrame(frame);
    return tmplate;
}

// Returns a bare pointer that the caller must hand to a model, which then owns it. The black
// outline and green fill matter to the drawing test, which looks for the fill colour.
ModelBoxObject *box(double x, double y, double w = 10, double h = 10)
{
    return new ModelBoxObject(
        pt(x), pt(y), pt(w), pt(h), false, pt(1), ColorNode(QColor(Qt::black)), ColorNode(QColor(Qt::green)));
}

// Every signal of the document, by name, in the order they came.
class SignalLog : public QObject
{
public:
    // Connects through a table of member pointers, which works because the listed signals all take
    // no arguments. Each lambda copies its name, since the loop variable is gone by the time a
    // signal arrives. Using this as the context object ends the connections when the log is
    // destroyed, so a log may go before its model.
    explicit SignalLog(Model *model)
    {
        struct Entry
        {
            void (Model::*signal)();
            const char *name;
        };
        static const Entry kSignals[] = {
            { &Model::changed, "changed" },
            { &Model::nameChanged, "nameChanged" },
            { &Model::sizeChanged, "sizeChanged" },
            { &Model::selectionChanged, "selectionChanged" },
            { &Model::modifiedChanged, "modifiedChanged" },
            { &Model::variablesChanged, "variablesChanged" },
            { &Model::mergeChanged, "mergeChanged" },
            { &Model::mergeSourceChanged, "mergeSourceChanged" },
            { &Model::mergeSelectionChanged, "mergeSelectionChanged" },
        };
        for (const Entry &entry : kSignals) {
            const QString name = QString::fromLatin1(entry.name);
            connect(model, entry.signal, this, [this, name] { names.append(name); });
        }
    }
    // Returns the log and starts a new one.
    QStringList take() { return std::exchange(names, QStringList()); }

    // Grows with each signal until take() empties it, so a test must take the log after setup
    // steps whose signals it does not want to compare.
    QStringList names;
};

// What one content change emits, in this order. Two changes in a row give the pair twice, written
// as a sum of two lists.
const QStringList kContentChange = { "modifiedChanged", "changed" };

} // namespace

// Qt Test runs the private slots in the order they are declared, and the order matters here:
// newDocument needs settings that are not yet initialized and expects the first untitled numbers,
// while prepressZonesFromSettings initializes the settings for the tests after it.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newDocument();
    void prepressZonesFromSettings();
    void templateAndSize();
    void prepressZones();
    void groupDisplayNames();
    void objectsBelongToTheDocument();
    void reorder_data();
    void reorder();
    void hitTesting();
    void drawSkipsHiddenObjects();
    void mergeAndVariableSignals();
    void snapshots();

private:
    // Holds the settings written during the run; the directory is removed together with the test
    // object.
    QTemporaryDir mHome;
};

void TestModel::initTestCase()
{
    QVERIFY(mHome.isValid());
    // Must come before the first use of the settings, so that on Unix Qt resolves the
    // configuration directory to the temporary one and the user's own settings stay untouched.
    qputenv("XDG_CONFIG_HOME", mHome.filePath("config").toLocal8Bit());
    QCoreApplication::setOrganizationName("TALV");
    QCoreApplication::setApplicationName("talv-model-test");
    // Done once here, ahead of the call to createMerge in mergeAndVariableSignals.
    quorvel::merge::Factory::init();
}

void TestModel::newDocument()
{
    // The zone sizes checked below are the built-in ones, used while there are no settings.
    // Initializing them earlier would make those checks depend on stored values.
    QVERIFY(!Settings::isInitialized());
    Model first;
    QVERIFY(first.isModified());
    QVERIFY(first.fileName().isEmpty());
    QVERIFY(first.objectList().isEmpty());
    QVERIFY(dynamic_cast<quorvel::merge::None *>(first.merge()));
    QCOMPARE(first.prepressBleed(), Distance::mm(2));
    QCOMPARE(first.prepressMargin(), Distance::mm(3));
    QCOMPARE(first.prepressSafety(), Distance::mm(2));
    // Without a template there is no frame, and the width is zero rather than an error.
    QCOMPARE(first.w(), Distance());
    QVERIFY(!first.frame());
    QCOMPARE(first.dirPath(), QDir::currentPath());

    // Numbers are handed out in the order documents first ask, once each.
    Model second;
    // The number is fixed at the first call: first asks and gets 1, second gets 2, and asking
    // first again still gives 1 instead of using up 3.
    QCOMPARE(first.shortName(), QString("Untitled1"));
    QCOMPARE(second.shortName(), QString("Untitled2"));
    QCOMPARE(first.shortName(), QString("Untitled1"));

    SignalLog log(&second);
    // Only the last suffix is dropped for the short name, so label.old.ext becomes label.old.
    // Setting the same name again is silent, and naming a document does not clear its modified
    // flag.
    second.setFileName("/x/y/label.old.ext");
    QCOMPARE(log.take(), QStringList { "nameChanged" });
    second.setFileName("/x/y/label.old.ext");
    QVERIFY(log.take().isEmpty());
    QCOMPARE(second.shortName(), QString("label.old"));
    QCOMPARE(second.dirPath(), QString("/x/y"));
    QVERIFY(second.isModified());

    // The flag setters emit, but are not content changes.
    second.clearModified();
    second.setModified();
    QCOMPARE(log.take(), (QStringList { "modifiedChanged", "modifiedChanged" }));
}

void TestModel::prepressZonesFromSettings()
{
    Settings::init();
    // The values 1, 4 and 5 mm all differ from the built-in 2, 3 and 2 mm, so a model that ignored
    // the settings would fail each comparison.
    Settings::setPrepressBleed(Distance::mm(1));
    Settings::setPrepressMargin(Distance::mm(4));
    Settings::setPrepressSafety(Distance::mm(5));
    Model model;
    QCOMPARE(model.prepressBleed(), Settings::prepressBleed());
    QCOMPARE(model.prepressMargin(), Settings::prepressMargin());
    QCOMPARE(model.prepressSafety(), Settings::prepressSafety());
}

void TestModel::templateAndSize()
{
    Model model;
    SignalLog log(&model);
    model.setTmplate(labelTemplate(100, 50));
    QCOMPARE(log.take(), (QStringList { "modifiedChanged", "changed", "sizeChanged" }));
    // Setting a template also puts it at the front of the recent list, as brand and part joined by
    // a space. The call to value(0) yields an empty string on an empty list, so a missing entry
    // fails the comparison instead of crashing.
    QCOMPARE(Settings::recentTemplateList().value(0), QString("Test T-100"));
    model.setTmplate(labelTemplate(100, 50)); // no equality test
    QCOMPARE(log.take().size(), 3);
    QCOMPARE(model.w(), pt(100));
    QCOMPARE(model.h(), pt(50));

    // Rotation swaps the reported size, 100 by 50 becoming 50 by 100, and so emits sizeChanged
    // too. Setting the value it already has emits nothing.
    model.setRotate(true);
    QCOMPARE(log.take(), (QStringList { "modifiedChanged", "changed", "sizeChanged" }));
    QCOMPARE(model.w(), pt(50));
    QCOMPARE(model.h(), pt(100));
    model.setRotate(true);
    QVERIFY(log.take().isEmpty());

    // A fixed frame refuses a new height; a tape takes it.
    model.setH(pt(80));
    QVERIFY(log.take().isEmpty());
    // Asks the frame and not the model: the model is still rotated, so its h() would give the
    // frame's width of 100.
    QCOMPARE(model.frame()->h(), pt(50));

    Template tape("Test", "TAPE", "tape", "roll", pt(100), pt(0), pt(100));
    tape.addFrame(FrameContinuous(pt(90), pt(10), pt(500), pt(40), "0"));
    // Turned back so that h() below reads the frame's own height again. The signals of this call
    // and of the template change are thrown away before the height is set.
    model.setRotate(false);
    model.setTmplate(tape);
    log.take();
    model.setH(pt(120));
    QCOMPARE(log.take(), (QStringList { "modifiedChanged", "changed", "sizeChanged" }));
    QCOMPARE(model.h(), pt(120));
}

void TestModel::prepressZones()
{
    Model model;
    SignalLog log(&model);
    // Negative sizes are raised to zero. The comparison with the stored value comes after that: -1
    // is stored as 0, so the later call with -5 also arrives at 0, finds nothing changed and stays
    // silent.
    model.setPrepressZones(pt(-1), pt(0), pt(0));
    QCOMPARE(model.prepressBleed(), pt(0));
    QCOMPARE(model.prepressMargin(), pt(0));
    QCOMPARE(model.prepressSafety(), pt(0));
    QCOMPARE(log.take(), kContentChange);
    model.setPrepressZones(pt(-5), pt(0), pt(0));
    QVERIFY(log.take().isEmpty());
}

void TestModel::groupDisplayNames()
{
    Model model;
    auto *member = box(0, 0);
    member->setGroupId(3);
    model.addObject(member);
    model.addObject(box(20, 0));
    SignalLog log(&model);

    // The name is trimmed before it is compared and stored, which is why "Front" without the
    // spaces counts as no change just below.
    model.setGroupDisplayName(3, "  Front  ");
    QCOMPARE(model.groupDisplayName(3), QString("Front"));
    QCOMPARE(log.take(), kContentChange);
    model.setGroupDisplayName(3, "Front");
    QVERIFY(log.take().isEmpty());
    // Group ids of zero and below cannot carry a name; setting or clearing one is ignored without
    // a signal.
    model.setGroupDisplayName(0, "None");
    model.setGroupDisplayName(-2, "None");
    model.clearGroupDisplayName(0);
    QVERIFY(log.take().isEmpty());
    QVERIFY(model.groupDisplayName(0).isEmpty());

    // A name that is blank after trimming removes the entry instead of storing an empty string, so
    // the explicit clear that follows finds nothing to do.
    model.setGroupDisplayName(3, "   ");
    QVERIFY(model.groupDisplayNames().isEmpty());
    QCOMPARE(log.take(), kContentChange);
    model.clearGroupDisplayName(3);
    QVERIFY(log.take().isEmpty());

    // A name may wait for its group; it goes when the group's last object goes.
    model.setGroupDisplayName(3, "Front");
    model.setGroupDisplayName(7, "Later");
    // Deleting the object drops the names of groups left without members, not just that of its own
    // group: 7 never had an object, and its waiting name goes too.
    model.deleteObject(member);
    QVERIFY(model.groupDisplayName(3).isEmpty());
    QVERIFY(model.groupDisplayName(7).isEmpty());
}

void TestModel::objectsBelongToTheDocument()
{
    // A QPointer turns null when its object is destroyed, which lets the test see deletions by the
    // model without touching freed memory.
    QPointer<ModelObject> kept;
    QPointer<ModelObject> removed;
    {
        Model model;
        SignalLog log(&model);
        kept = box(0, 0);
        removed = box(20, 0);
        model.addObject(kept);
        model.addObject(removed);
        // The model becomes the QObject parent, so the objects die with it at the end of this
        // block.
        QCOMPARE(kept->parent(), &model);
        QCOMPARE(model.objectList(), (QList<ModelObject *> { kept, removed }));
        QCOMPARE(log.take(), kContentChange + kContentChange);

        // Object changes and moves are content changes of the document.
        model.clearModified();
        log.take();
        // Two separate changes give two full pairs: modifiedChanged is emitted again by the second
        // one although the flag is already set.
        kept->setPositionRelative(pt(1), pt(0));
        kept->setLineWidth(pt(2));
        QVERIFY(model.isModified());
        QCOMPARE(log.take(), kContentChange + kContentChange);

        // Selecting an object directly and then deleting it while selected adds no
        // selectionChanged to the log; only the pair for the deletion is expected.
        removed->select();
        model.deleteObject(removed);
        QVERIFY(removed.isNull());
        QCOMPARE(log.take(), kContentChange);
        QCOMPARE(model.objectList().size(), 1);
    }
    QVERIFY(kept.isNull());
}

void TestModel::reorder_data()
{
    QTest::addColumn<QList<int>>("order"); // indexes into the objects A, B, C; -1 an unknown id
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("emits");

    // Each entry is the old index of the object that goes to that place: 2, 0, 1 puts C first,
    // then A, then B.
    QTest::newRow("new order") << QList<int> { 2, 0, 1 } << "CAB" << true;
    QTest::newRow("same order") << QList<int> { 0, 1, 2 } << "ABC" << false;
    QTest::newRow("one missing") << QList<int> { 2, 0 } << "ABC" << false;
    QTest::newRow("one too many") << QList<int> { 2, 0, 1, 1 } << "ABC" << false;
    QTest::newRow("unknown id") << QList<int> { 2, 0, -1 } << "ABC" << false;
    // Has the right length and only known ids, yet would lose B and hold C twice, so checking the
    // count and the ids is not enough. A refused order leaves the list as it was and emits
    // nothing.
    QTest::newRow("one named twice") << QList<int> { 2, 2, 0 } << "ABC" << false;
}

void TestModel::reorder()
{
    QFETCH(QList<int>, order);
    QFETCH(QString, expected);
    QFETCH(bool, emits);

    Model model;
    // Keyed by pointer, since reordering moves the same objects about; reading the letters back in
    // list order gives the result as a string.
    QHash<ModelObject *, QChar> names;
    for (QChar name : QString("ABC")) {
        ModelObject *object = box(0, 0);
        names.insert(object, name);
        model.addObject(object);
    }
    // Indexes are turned into ids before anything moves. An index of -1 becomes 999999, an id that
    // none of the three objects is expected to have.
    QList<int> ids;
    for (int index : order)
        ids.append(index < 0 ? 999999 : model.objectList().at(index)->id());

    SignalLog log(&model);
    model.reorderObjects(ids);
    QString result;
    for (ModelObject *object : model.objectList())
        result += names.value(object);
    QCOMPARE(result, expected);
    QCOMPARE(log.take(), emits ? kContentChange : QStringList());
}

void TestModel::hitTesting()
{
    Model model;
    // The squares overlap along the diagonal: lower spans 0 to 20, upper 10 to 30 and hidden 15 to
    // 35 on both axes.
    auto *lower = box(0, 0, 20, 20);
    auto *upper = box(10, 10, 20, 20);
    auto *hidden = box(15, 15, 20, 20);
    model.addObject(lower);
    model.addObject(upper);
    model.addObject(hidden);
    hidden->setVisible(false);

    // The point (15, 15) lies in both visible boxes, and the one added later wins. At (5, 5) there
    // is only lower, and (33, 33) is inside the hidden box alone, so nothing is found.
    QCOMPARE(model.objectAt(1, pt(15), pt(15)), upper);
    QCOMPARE(model.objectAt(1, pt(5), pt(5)), lower);
    QCOMPARE(model.objectAt(1, pt(33), pt(33)), nullptr);

    // A miss returns a handle whose isNull() is true, not a null pointer, so the result can be
    // called directly.
    QVERIFY(model.handleAt(1, pt(20), pt(20))->isNull()); // nothing selected
    lower->select();
    upper->select();
    hidden->select();
    // Only lower's bottom-right corner lies at (20, 20).
    Handle *handle = model.handleAt(1, pt(20), pt(20));
    QCOMPARE(handle->owner(), lower);
    QCOMPARE(handle->location(), Handle::BottomRight);
    // Upper's bottom-right; the hidden object's top-left at (15, 15) is never found.
    QCOMPARE(model.handleAt(1, pt(30), pt(30))->owner(), upper);
    // The hidden box is selected and has its bottom-right corner exactly here, so only its
    // visibility keeps the handle from being found.
    QVERIFY(model.handleAt(1, pt(35), pt(35))->isNull());
}

void TestModel::drawSkipsHiddenObjects()
{
    Model model;
    auto *shown = box(0, 0, 10, 10);
    auto *hidden = box(20, 0, 10, 10);
    model.addObject(shown);
    model.addObject(hidden);
    hidden->setVisible(false);

    // With no scaling set, one point covers one pixel: the shown box fills x from 0 to 10 and the
    // hidden one would fill 20 to 30. The pixels read below lie in the middle of each, away from
    // the outline.
    QImage image(40, 10, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so without this the check for white would prove
    // nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    // A pen colour that neither box uses, so a pen left behind by the drawing code would show.
    painter.setPen(Qt::red);
    model.draw(&painter, false, quorvel::merge::Record(), *model.constVariables());
    QCOMPARE(painter.pen().color(), QColor(Qt::red)); // the painter's state is the caller's
    painter.end();
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(0, 255, 0));
    QCOMPARE(QColor(image.pixel(25, 5)), QColor(Qt::white));
}

void TestModel::mergeAndVariableSignals()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("records.csv");
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One header line with the keys and two records. The file is closed before the merge reads it,
    // so that the buffered text is on disk.
    file.write("sku,name\n1,One\n2,Two\n");
    file.close();

    Model model;
    SignalLog log(&model);
    Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    // A new merge object reports both mergeChanged and mergeSourceChanged. Setting the same
    // pointer again is recognized and emits nothing.
    model.setMerge(source);
    QCOMPARE(
        log.take(), (QStringList { "modifiedChanged", "changed", "mergeChanged", "mergeSourceChanged" }));
    model.setMerge(source);
    QVERIFY(log.take().isEmpty());

    // The call goes to the merge, yet the document emits, because it passes on the signals of the
    // merge it holds. There is no mergeChanged this time, as the object itself stays the same.
    source->setSource(csv);
    QCOMPARE(log.take(), (QStringList { "modifiedChanged", "changed", "mergeSourceChanged" }));

    // Choosing records is not a change of the document.
    model.clearModified();
    log.take();
    // Emits changed, so views can follow the selection, but no modifiedChanged, and the flag
    // cleared above stays clear.
    source->setSelected(0, false);
    QCOMPARE(log.take(), (QStringList { "changed", "mergeSelectionChanged" }));
    QVERIFY(!model.isModified());

    // The variables also report through their document, so an edit made on them directly marks it
    // as modified.
    model.variables()->addVariable(Variable(Variable::Integer, "n", "1", Variable::PerItem, "1"));
    QCOMPARE(log.take(), (QStringList { "modifiedChanged", "changed", "variablesChanged" }));

    // A released source goes with its last holder.
    QPointer<Merge> old(source);
    // The local source pointer does not keep the merge alive and dangles from here on; the
    // QPointer is what may still be asked.
    model.setMerge(new quorvel::merge::None());
    QVERIFY(old.isNull());
}

void TestModel::snapshots()
{
    Model model;
    model.setTmplate(labelTemplate(100, 50));
    model.setFileName("/tmp/job.label");
    auto *a = box(1, 2);
    auto *b = new ModelLineObject(pt(5), pt(5), pt(20), pt(0), pt(2), ColorNode(QColor(Qt::blue)));
    a->setGroupId(2);
    // The line is selected and the box is not, so that the restored selection can be told apart
    // from all or nothing.
    b->select();
    model.addObject(a);
    model.addObject(b);
    model.setGroupDisplayName(2, "Pair");
    model.variables()->addVariable(Variable(Variable::Integer, "n", "1", Variable::PerItem, "1"));
    Merge *source = new quorvel::merge::None();
    model.setMerge(source);
    // The snapshot takes over the modified flag, so clearing it first makes both the saved and the
    // restored document count as unmodified.
    model.clearModified();

    // The caller owns the model that save() returns.
    std::unique_ptr<Model> saved(model.save());
    // The merge is shared between document and snapshot, not copied, so the pointers themselves
    // are equal.
    QCOMPARE(saved->merge(), model.merge());
    QCOMPARE(saved->objectList().size(), 2);
    // The snapshot's objects carry the same ids: an undo gives back the same objects.
    QCOMPARE(saved->objectList().at(0)->id(), a->id());
    QCOMPARE(saved->objectList().at(1)->id(), b->id());
    QVERIFY(!saved->isModified());

    // A snapshot's variables are its own.
    saved->variables()->replaceVariable("n", Variable(Variable::Integer, "n", "50", Variable::Never, "0"));
    QCOMPARE(model.constVariables()->value("n").initialValue(), QString("1"));
    // Undoes the trial edit, since restore() below is to bring back the original variable. The
    // edit also marked the snapshot as modified, and restoring would carry that flag over.
    saved->variables()->replaceVariable("n", Variable(Variable::Integer, "n", "1", Variable::PerItem, "1"));
    saved->clearModified();

    // Change everything, then go back.
    model.addObject(box(50, 50));
    a->setPositionRelative(pt(10), pt(0));
    // This destroys the line, so b must not be used again; from here the test reaches objects
    // through the object list.
    model.deleteObject(b);
    model.setRotate(true);
    model.setFileName("/tmp/other.label");
    model.variables()->deleteVariable("n");

    // Created after the edits, so it records only what restore() emits.
    SignalLog log(&model);
    model.restore(saved.get());
    // Restoring reports once for the whole step, not once per object. There is no merge signal,
    // because the document still holds the same source as the snapshot.
    QCOMPARE(log.take(),
        (QStringList { "changed", "selectionChanged", "modifiedChanged", "nameChanged", "sizeChanged",
            "variablesChanged" }));
    QVERIFY(!model.isModified());
    QCOMPARE(model.fileName(), QString("/tmp/job.label"));
    QVERIFY(!model.rotate());
    QCOMPARE(model.merge(), source);
    QCOMPARE(model.groupDisplayName(2), QString("Pair"));
    QVERIFY(model.constVariables()->hasVariable("n"));
    QCOMPARE(model.objectList().size(), 2);
    const ModelObject *boxCopy = model.objectList().at(0);
    const ModelObject *lineCopy = model.objectList().at(1);
    QVERIFY(dynamic_cast<const ModelBoxObject *>(boxCopy));
    // The box was moved from 1 to 11 after the snapshot, so finding it at 1 shows that the saved
    // position came back.
    QCOMPARE(boxCopy->x0(), pt(1));
    QCOMPARE(boxCopy->groupId(), 2);
    QVERIFY(!boxCopy->isSelected());
    QVERIFY(dynamic_cast<const ModelLineObject *>(lineCopy));
    QVERIFY(lineCopy->isSelected());
    QCOMPARE(lineCopy->lineColorNode(), ColorNode(QColor(Qt::blue)));
    QCOMPARE(lineCopy->parent(), &model);

    // The restored objects are connected to the document.
    log.take();
    // Restored objects need the same signal connections as added ones; without them this move
    // would change the label and leave the document unmodified.
    model.objectList().at(0)->setPositionRelative(pt(1), pt(1));
    QCOMPARE(log.take(), kContentChange);

    // Deleting the snapshot leaves the shared source alive.
    saved.reset();
    QCOMPARE(model.merge(), source);

    // Before any short name, a snapshot warns that its untitled number will differ.
    Model untitled;
    // Must be registered before the call that logs the message. Qt Test also fails the test if the
    // message never comes, so this checks the warning as well as silencing it.
    QTest::ignoreMessage(QtDebugMsg,
        "Model::save: Warning: called before mUntitledInstance has been initialized: "
        "untitled names will differ");
    delete untitled.save();
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestModel)
#include "tst_model.moc"
