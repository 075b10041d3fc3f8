#include "editor/UndoRedoModel.h"

#include "model/Model.h"
#include "model/ModelBoxObject.h"

#include <QSignalSpy>
#include <QTest>

using quorvel::UndoRedoModel;
using quorvel::model::Distance;
using quorvel::model::Model;
using quorvel::model::ModelBoxObject;
using quorvel::model::ModelObject;

class TestUndoRedoModel : public QObject
{
    Q_OBJECT

private:
    // A document with one box at x = 10; its untitled number is fixed so snapshots agree.
    static Model *newDocument()
    {
        auto *model = new Model();
        model->shortName();
        auto *box = new ModelBoxObject();
        box->setPosition(Distance::pt(10), Distance::pt(20));
        box->setSize(Distance::pt(30), Distance::pt(40));
        model->addObject(box);
        return model;
    }
    static double firstX(const Model &model) { return model.objectList().first()->x0().pt(); }
    static void moveFirstTo(Model &model, double x)
    {
        ModelObject *object = model.objectList().first();
        object->setPosition(Distance::pt(x), object->y0());
    }
    // Undoes every step and returns how many there were.
    static int undoAll(UndoRedoModel &undo)
    {
        int steps = 0;
        while (undo.canUndo()) {
            undo.undo();
            ++steps;
        }
        return steps;
    }

private slots:
    void startsEmpty()
    {
        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        QVERIFY(!undo.canUndo());
        QVERIFY(!undo.canRedo());
        QVERIFY(undo.undoDescription().isEmpty());
        QVERIFY(undo.redoDescription().isEmpty());

        // Called on an empty stack: the document stays as it is and nothing is announced.
        QSignalSpy spy(&undo, &UndoRedoModel::changed);
        QSignalSpy modelSpy(model.data(), &Model::changed);
        undo.undo();
        undo.redo();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(modelSpy.count(), 0);
        QCOMPARE(firstX(*model), 10.0);
    }

    // The gate is asked for every step (merged ones too), for undo and for redo, with the edit's
    // name; a refusal records nothing and leaves the document as it is.
    void editGateDecidesEveryStep()
    {
        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        bool open = true;
        QStringList asked;
        undo.setEditGate([&](const QString &label) {
            asked << label;
            return open;
        });
        QVERIFY(undo.checkpoint("Move"));
        moveFirstTo(*model, 20);
        QVERIFY(undo.checkpoint("Move"));
        moveFirstTo(*model, 30);
        QVERIFY(undo.checkpoint("Unlock Selection", "Lock Selection"));
        QCOMPARE(asked, QStringList({ "Move", "Move", "Lock Selection" }));

        open = false;
        QSignalSpy spy(&undo, &UndoRedoModel::changed);
        QVERIFY(!undo.checkpoint("Delete"));
        QVERIFY(!undo.mayEdit("Delete"));
        QVERIFY(!undo.undo());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(undo.undoDescription(), QString("Unlock Selection"));
        QCOMPARE(firstX(*model), 30.0);
        QCOMPARE(asked.mid(3), QStringList({ "Delete", "Delete", "Undo" }));

        open = true;
        QVERIFY(undo.undo());
        QCOMPARE(firstX(*model), 30.0);
        QVERIFY(undo.undo());
        QCOMPARE(firstX(*model), 10.0);
        open = false;
        QVERIFY(!undo.redo());
        QCOMPARE(firstX(*model), 10.0);
        QCOMPARE(asked.last(), QString("Redo"));
    }

    void firstCheckpointIsStoredEvenWithEmptyDescription()
    {
        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        QSignalSpy spy(&undo, &UndoRedoModel::changed);
        QVERIFY(undo.checkpoint(QString()));
        QCOMPARE(spy.count(), 1);
        QVERIFY(undo.canUndo());
        QVERIFY(undo.undoDescription().isEmpty());
    }

    // The merging rule: the number of stored steps for a sequence of checkpoints, where "|"
    // stands for a selection change of the document and "u" for an undo.
    void merging_data()
    {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("changedSignals");
        QTest::newRow("same twice") << QStringList { "Move", "Move" } << 1 << 1;
        QTest::newRow("selection between") << QStringList { "Move", "|", "Move" } << 2 << 2;
        QTest::newRow("only the last description counts")
            << QStringList { "Move", "Resize", "Move" } << 3 << 3;
        QTest::newRow("case matters") << QStringList { "Move", "move" } << 2 << 2;
        QTest::newRow("after undo the same description is stored")
            << QStringList { "Move", "Move", "u", "Move" } << 1 << 3;
    }

    void merging()
    {
        QFETCH(QStringList, sequence);
        QFETCH(int, steps);
        QFETCH(int, changedSignals);

        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        QSignalSpy spy(&undo, &UndoRedoModel::changed);
        for (const QString &item : sequence) {
            if (item == "|")
                model->selectObject(model->objectList().first());
            else if (item == "u")
                undo.undo();
            else
                QVERIFY(undo.checkpoint(item));
        }
        QCOMPARE(spy.count(), changedSignals);
        QCOMPARE(undoAll(undo), steps);
    }

    void runOfEditsUndoesToTheStartOfTheRun()
    {
        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        for (double x : { 11.0, 12.0, 13.0 }) {
            QVERIFY(undo.checkpoint("Move"));
            moveFirstTo(*model, x);
        }
        QCOMPARE(undo.undoDescription(), QString("Move"));
        undo.undo();
        QCOMPARE(firstX(*model), 10.0);
        QVERIFY(!undo.canUndo());
        QCOMPARE(undo.redoDescription(), QString("Move"));
    }

    void undoThenRedoGivesBackTheUndoneDocument()
    {
        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        QVERIFY(undo.checkpoint("Move"));
        moveFirstTo(*model, 50);
        QVERIFY(undo.checkpoint("Delete"));
        model->selectAll();
        model->deleteSelection();
        QVERIFY(model->objectList().isEmpty());

        undo.undo();
        QCOMPARE(model->objectList().size(), 1);
        QCOMPARE(firstX(*model), 50.0);
        undo.undo();
        QCOMPARE(firstX(*model), 10.0);
        QCOMPARE(undo.redoDescription(), QString("Move"));

        undo.redo();
        QCOMPARE(firstX(*model), 50.0);
        QCOMPARE(undo.undoDescription(), QString("Move"));
        QCOMPARE(undo.redoDescription(), QString("Delete"));
        undo.redo();
        QVERIFY(model->objectList().isEmpty());
        QVERIFY(!undo.canRedo());
        QCOMPARE(undo.undoDescription(), QString("Delete"));
    }

    void editAfterUndoClearsRedo()
    {
        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        QVERIFY(undo.checkpoint("Move"));
        moveFirstTo(*model, 50);
        QVERIFY(undo.checkpoint("Resize"));
        moveFirstTo(*model, 60);
        undo.undo();
        QVERIFY(undo.canRedo());

        // A new edit after an undo always empties the redo stack.
        QVERIFY(undo.checkpoint("Resize"));
        QVERIFY(!undo.canRedo());
        QCOMPARE(undoAll(undo), 2);
        QCOMPARE(firstX(*model), 10.0);
    }

    // The modified flag says whether the content differs from what was last saved; undo and redo
    // move between contents, they never bring back an old flag.
    void modifiedFollowsTheLastSave()
    {
        QScopedPointer<Model> model(newDocument());
        model->clearModified();
        UndoRedoModel undo(model.data());
        QVERIFY(undo.checkpoint("Move"));
        moveFirstTo(*model, 50);
        QVERIFY(model->isModified());

        QSignalSpy modifiedSpy(model.data(), &Model::modifiedChanged);
        undo.undo();
        QVERIFY(!model->isModified()); // back to the content that was saved
        QVERIFY(modifiedSpy.count() >= 1);
        undo.redo();
        QVERIFY(model->isModified());

        // Saved at 50: undoing to 10 is a change against the file, redoing to 50 is not.
        model->clearModified();
        undo.undo();
        QCOMPARE(firstX(*model), 10.0);
        QVERIFY(model->isModified());
        undo.redo();
        QCOMPARE(firstX(*model), 50.0);
        QVERIFY(!model->isModified());

        // An edit merged into the step before the save leaves no state holding the saved content.
        QVERIFY(undo.checkpoint("Nudge"));
        moveFirstTo(*model, 55);
        model->clearModified();
        moveFirstTo(*model, 60);
        QVERIFY(undo.checkpoint("Nudge"));
        undo.undo();
        QCOMPARE(firstX(*model), 50.0);
        QVERIFY(model->isModified());
        undo.redo();
        QCOMPARE(firstX(*model), 60.0);
        QVERIFY(model->isModified());
    }

    // After Save As, undo keeps the new file name: the next Save goes where the user chose.
    void undoKeepsTheFileName()
    {
        QScopedPointer<Model> model(newDocument());
        model->setFileName(QStringLiteral("/tmp/old.talv"));
        model->clearModified();
        UndoRedoModel undo(model.data());
        QVERIFY(undo.checkpoint("Move"));
        moveFirstTo(*model, 50);
        model->setFileName(QStringLiteral("/tmp/new.talv"));
        model->clearModified();

        QSignalSpy nameSpy(model.data(), &Model::nameChanged);
        undo.undo();
        QCOMPARE(model->fileName(), QStringLiteral("/tmp/new.talv"));
        QCOMPARE(nameSpy.count(), 0);
        QVERIFY(model->isModified());
        undo.redo();
        QCOMPARE(model->fileName(), QStringLiteral("/tmp/new.talv"));
        QVERIFY(!model->isModified());
    }

    // Objects keep their ids through undo and redo, so their names in the object list do too.
    void objectsKeepTheirIds()
    {
        QScopedPointer<Model> model(newDocument());
        auto *second = new ModelBoxObject();
        model->addObject(second);
        const QList<int> ids { model->objectList().at(0)->id(), second->id() };
        QCOMPARE(ids, (QList<int> { 0, 1 }));
        UndoRedoModel undo(model.data());
        QVERIFY(undo.checkpoint("Delete"));
        model->deleteObject(second);
        QVERIFY(undo.checkpoint("Add"));
        model->addObject(new ModelBoxObject());
        QCOMPARE(model->objectList().at(1)->id(), 2); // an id is never given out twice
        undo.undo();
        undo.undo();
        QCOMPARE(model->objectList().at(0)->id(), 0);
        QCOMPARE(model->objectList().at(1)->id(), 1);
        undo.redo();
        undo.redo();
        QCOMPARE(model->objectList().at(1)->id(), 2);
        model->addObject(new ModelBoxObject());
        QCOMPARE(model->objectList().at(2)->id(), 3);
    }

    // The history keeps the newest steps only.
    void historyIsBounded()
    {
        QScopedPointer<Model> model(newDocument());
        UndoRedoModel undo(model.data());
        const int steps = UndoRedoModel::kMaxSteps + 20;
        for (int i = 1; i <= steps; ++i) {
            QVERIFY(undo.checkpoint(QString::number(i)));
            moveFirstTo(*model, 10 + i);
        }
        QCOMPARE(undo.undoCount(), UndoRedoModel::kMaxSteps);
        QCOMPARE(undoAll(undo), UndoRedoModel::kMaxSteps);
        // The oldest step still kept is the 21st: the document as it was before it.
        QCOMPARE(firstX(*model), 10.0 + 20);
        QCOMPARE(undo.redoCount(), UndoRedoModel::kMaxSteps);
    }
};

QTEST_GUILESS_MAIN(TestUndoRedoModel)
#include "tst_undoredomodel.moc"
