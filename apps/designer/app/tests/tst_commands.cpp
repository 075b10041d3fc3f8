// The Edit, View and Objects commands: the permission gate, one undo step each, and what they do
// to the document and the canvas.

#include "TestSupport.h"

#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QToolBar>

using namespace quorvel;
using model::Distance;
using model::ModelObject;

namespace {

// Inherits the constructors of WindowFixture, so `Fixture f(2)` gives a test a window whose
// document holds two objects. The helpers reach the undo history and the actions through that
// window, so commands run as they would from a menu.
struct Fixture : testsupport::WindowFixture
{
    using WindowFixture::WindowFixture;
    UndoRedoModel *undo() const { return window.undoRedoModel(); }
    void run(MainWindow::ActionId id) const { window.action(id)->trigger(); }
    // Lists the flags in object list order, so one comparison checks each object and the object
    // count as well.
    QList<bool> visible() const
    {
        QList<bool> flags;
        for (ModelObject *o : model->objectList())
            flags << o->isVisible();
        return flags;
    }
};

// Fills and accepts the next modal dialog, while the returned script lives.
[[nodiscard]] std::unique_ptr<testsupport::ModalScript> acceptDialog(
    const std::function<void(QWidget *)> &fill)
{
    // The lambda holds its own copy of `fill`, so a temporary passed by the caller may be gone by
    // the time the dialog opens.
    return testsupport::answerModals({ [fill](QWidget *modal) {
        fill(modal);
        // The slot is called by name because the modal is known here only as a QWidget. A QCOMPARE
        // that fails inside `fill` returns from `fill` alone, so the dialog is still accepted and
        // closed.
        QMetaObject::invokeMethod(modal, "accept");
    } });
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init() before each one, and before
// each data row. The tests build their own windows, but the clipboard and model::Settings are
// shared by the whole process, so a test that changes a setting can affect those after it.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedWithoutDesign_data();
    void refusedWithoutDesign();
    void allowedWithoutDesign();
    void editClipboard();
    void contextPasteAtThePoint();
    void hideUnselected();
    void showAllWithoutSelection();
    void lockUnselected();
    void toggleLock();
    void centerBoth();
    void groupAndSelectGroup();
    void createModeCheckpoint();
    void guidesAtTheContextPoint();
    void viewToggles();
    void prepressZones();
    void prepressZonesWithoutDocument();
    void softProof_data();
    void softProof();
};

void TestCommands::init()
{
    // The clipboard outlives each test's window. Without this, a paste could pick up objects
    // copied by an earlier test.
    QApplication::clipboard()->clear();
}

void TestCommands::refusedWithoutDesign_data()
{
    // The action id travels as an int, which needs no metatype registration, and is cast back to
    // ActionId in the test.
    QTest::addColumn<int>("action");
    // The label is the command name expected in the refusal message. It need not match the undo
    // description: this table has "Center Both", while centerBoth() expects the step to be called
    // "Center".
    QTest::addColumn<QString>("label");
    QTest::newRow("undo") << int(MainWindow::EditUndo) << QStringLiteral("Undo");
    QTest::newRow("cut") << int(MainWindow::ContextCut) << QStringLiteral("Cut");
    QTest::newRow("paste") << int(MainWindow::ContextPaste) << QStringLiteral("Paste");
    QTest::newRow("duplicate") << int(MainWindow::ContextDuplicate) << QStringLiteral("Duplicate");
    QTest::newRow("hide") << int(MainWindow::ObjectsHideSelection) << QStringLiteral("Hide Selection");
    QTest::newRow("center both") << int(MainWindow::ObjectsCenter) << QStringLiteral("Center Both");
    QTest::newRow("lock") << int(MainWindow::ObjectsToggleLock) << QStringLiteral("Lock Selection");
    QTest::newRow("create text") << int(MainWindow::ObjectsCreateText) << QStringLiteral("Create Text");
    QTest::newRow("clear guides") << int(MainWindow::ViewClearGuides) << QStringLiteral("Clear guides");
    QTest::newRow("prepress zones") << int(MainWindow::ViewConfigurePrepressZones)
                                    << QStringLiteral("Configure Prepress Zones");
}

void TestCommands::refusedWithoutDesign()
{
    QFETCH(int, action);
    QFETCH(QString, label);
    Fixture f(2);
    // Cut, duplicate, hide and lock work on a selection, so one must exist; otherwise they could
    // do nothing for a reason other than the permission.
    f.model->selectAll();
    // Gives the undo row something to undo, and leaves a known name on top of the history for the
    // last check.
    QVERIFY(f.undo()->checkpoint(QStringLiteral("Earlier")));
    // Every permission except design is granted, so a refusal can only come from design. The
    // operator is set after the document and checkpoint are prepared.
    testsupport::Operator tester(testsupport::allPermissionsBut({ QStringLiteral("design") }));
    f.object(0)->setVisible(true);
    auto *data = new QMimeData();
    data->setText(QStringLiteral("text"));
    // Gives the paste row content to refuse. The clipboard takes ownership of the mime data, so it
    // must not be deleted here.
    QApplication::clipboard()->setMimeData(data);
    // The action may be disabled for this operator; the refusal must come from the command.
    QAction *command = f.window.action(MainWindow::ActionId(action));
    // Qt can ignore trigger() on a disabled action; the command would then never run and no
    // message would appear.
    command->setEnabled(true);
    command->trigger();
    // The whole list is compared, so a command that reported its refusal twice would fail too. For
    // the cut row, %1 becomes "Cut".
    QCOMPARE(tester.messages,
        QStringList {
            QStringLiteral("Permission required|The active operator 'tester' is not allowed to use %1.\n"
                           "Required permission: design")
                .arg(label) });
    // Together these three checks cover the rows: the count catches cut, paste and duplicate, the
    // flags catch hide, and the description catches an undo or any command that recorded a step
    // before being refused.
    QCOMPARE(f.model->objectList().size(), 2);
    QCOMPARE(f.visible(), QList<bool>({ true, true }));
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Earlier"));
}

void TestCommands::allowedWithoutDesign()
{
    // An operator with no permissions at all, so a command that passes here needs none.
    testsupport::Operator tester({});
    Fixture f(2);
    f.run(MainWindow::EditSelectAll);
    QVERIFY(f.object(0)->isSelected() && f.object(1)->isSelected());
    f.run(MainWindow::EditCopy);
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(model::Model::MIME_TYPE));
    // The group ids are set directly on the objects, so the test does not depend on a grouping
    // command being allowed. Only object 1 is selected, and object 0 can become selected only
    // through the shared id 2.
    f.object(1)->setGroupId(2);
    f.model->selectObjects({ f.object(1) });
    f.object(0)->setGroupId(2);
    f.run(MainWindow::ObjectsSelectCurrentGroup);
    QVERIFY(f.object(0)->isSelected());
    f.run(MainWindow::EditUnSelectAll);
    QVERIFY(f.model->isSelectionEmpty());
    f.run(MainWindow::ObjectsArrowMode);
    // Checked once at the end: none of the five commands above may have reported a refusal.
    QVERIFY(tester.messages.isEmpty());
}

// One running sequence in which each step relies on the one before. The object count goes 2, 1
// after Cut, 2 after Paste, 3 after Duplicate, 2 after Delete, and 3 again after Undo.
void TestCommands::editClipboard()
{
    Fixture f(2);
    f.model->selectObjects({ f.object(0) });
    // Read before the cut, because the object leaves the document with it.
    const Distance x = f.object(0)->x0();
    f.run(MainWindow::EditCut);
    QCOMPARE(f.model->objectList().size(), 1);
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Cut"));
    // The menu's Paste keeps the copied position.
    f.run(MainWindow::EditPaste);
    QCOMPARE(f.model->objectList().size(), 2);
    // Pasted objects are appended, so the newest one is last in the list.
    QCOMPARE(f.model->objectList().last()->x0(), x);
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Paste"));
    f.run(MainWindow::EditDuplicate);
    QCOMPARE(f.model->objectList().size(), 3);
    f.run(MainWindow::EditDelete);
    // Dropping from 3 to 2 shows that exactly one object, not the original as well, was selected
    // after Duplicate.
    QCOMPARE(f.model->objectList().size(), 2);
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Delete"));
    f.run(MainWindow::EditUndo);
    // One undo takes back the deletion only; the duplicate stays.
    QCOMPARE(f.model->objectList().size(), 3);
}

void TestCommands::contextPasteAtThePoint()
{
    Fixture f(1);
    f.model->selectAll();
    const Distance x = f.object(0)->x0();
    f.run(MainWindow::EditCopy);
    // The canvas picks its menu by the selection, so it must be empty for the empty-canvas menu to
    // open.
    f.model->unselectAll();
    f.window.onContextMenuActivate(model::Point(Distance::pt(40), Distance::pt(30)));
    QVERIFY(f.window.emptyCanvasContextMenu()->isVisible());
    f.window.emptyCanvasContextMenu()->hide();
    // Hiding the menu must not clear the remembered point, since the paste that follows still
    // needs it.
    QVERIFY(f.window.contextPositionValid());
    f.run(MainWindow::ContextPaste);
    QCOMPARE(f.model->objectList().size(), 2);
    // The point is added to the copied position instead of replacing it: an object copied at 10 pt
    // lands at 50 pt, not at 40.
    QCOMPARE(f.model->objectList().last()->x0(), x + Distance::pt(40));
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Paste"));
    // With a selection the canvas opens the selection menu.
    f.window.onContextMenuActivate(model::Point(Distance::pt(1), Distance::pt(1)));
    QVERIFY(f.window.selectionContextMenu()->isVisible());
    f.window.selectionContextMenu()->hide();
    // Called without a sending action, it pastes as the menu's Paste does.
    f.window.editContextPaste();
    // The point (1, 1) was set just before, yet the result is x and not x + 1 pt. The point counts
    // only when the context menu's action is the sender.
    QCOMPARE(f.model->objectList().last()->x0(), x);
}

void TestCommands::hideUnselected()
{
    Fixture f(5);
    // Objects 1 and 3 are locked to show that a lock does not protect an object from being hidden.
    f.object(1)->setLocked(true);
    f.object(3)->setLocked(true);
    f.model->selectObjects({ f.object(0) });
    f.run(MainWindow::ObjectsHideUnselected);
    QCOMPARE(f.visible(), QList<bool>({ true, false, false, false, false }));
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Hide Unselected"));
    f.run(MainWindow::EditUndo);
    // A single undo brings back all four hidden objects, so the command records one step for the
    // whole change, not one per object.
    QCOMPARE(f.visible(), QList<bool>({ true, true, true, true, true }));
    // Needs a selection: nothing recorded without one.
    f.model->unselectAll();
    // Called directly, so the command's own selection check is tested even if the action is
    // disabled. The earlier step has been undone, so finding its name on top again would mean a
    // new one was recorded.
    f.window.objectsHideUnselected();
    QVERIFY(!f.undo()->canUndo() || f.undo()->undoDescription() != QStringLiteral("Hide Unselected"));
}

void TestCommands::showAllWithoutSelection()
{
    // No selection is made here: the command must reach the whole document. Object 1 stays
    // visible, so the command must set the flag rather than flip it.
    Fixture f(3);
    f.object(0)->setVisible(false);
    f.object(2)->setVisible(false);
    f.run(MainWindow::ObjectsShowAllObjects);
    QCOMPARE(f.visible(), QList<bool>({ true, true, true }));
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Show All Objects"));
}

void TestCommands::lockUnselected()
{
    Fixture f(3);
    // Already locked beforehand, so a command that toggled instead of locking would unlock it and
    // fail.
    f.object(2)->setLocked(true);
    f.model->selectObjects({ f.object(0) });
    f.run(MainWindow::ObjectsLockUnselected);
    QVERIFY(!f.object(0)->isLocked() && f.object(1)->isLocked() && f.object(2)->isLocked());
    // Only object 0 is selected at this point, so unlocking objects 1 and 2 shows that the
    // selection is ignored.
    f.run(MainWindow::ObjectsUnlockAllObjects);
    QVERIFY(!f.object(1)->isLocked() && !f.object(2)->isLocked());
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Unlock All Objects"));
}

// The direction depends on the selection: when all of it is locked the command unlocks, and a
// mixed selection is locked as a whole. The undo description names the direction taken.
void TestCommands::toggleLock()
{
    Fixture f(2);
    f.object(0)->setLocked(true);
    f.object(1)->setLocked(true);
    f.model->selectAll();
    f.run(MainWindow::ObjectsToggleLock);
    QVERIFY(!f.object(0)->isLocked() && !f.object(1)->isLocked());
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Unlock Selection"));
    // Object 0 locked and object 1 unlocked makes the mixed case. Flipping each object separately
    // would leave object 0 unlocked.
    f.object(0)->setLocked(true);
    f.run(MainWindow::ObjectsToggleLock);
    QVERIFY(f.object(0)->isLocked() && f.object(1)->isLocked());
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Lock Selection"));
}

void TestCommands::centerBoth()
{
    Fixture f(1);
    f.model->selectAll();
    f.run(MainWindow::ObjectsCenter);
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Center"));
    // The object's middle must lie at 100 pt, so an object 30 pt wide would start at 85. QCOMPARE
    // compares doubles with a small tolerance, which absorbs rounding in the division.
    QCOMPARE(f.object(0)->x0().pt() + f.object(0)->w().pt() / 2, 100.0);
}

void TestCommands::groupAndSelectGroup()
{
    Fixture f(3);
    // Objects 0 and 2 are not neighbours, so the group has to work across the object between them.
    f.model->selectObjects({ f.object(0), f.object(2) });
    f.run(MainWindow::ObjectsGroupSelection);
    // Group id 0 means "in no group", as the check after ungrouping shows, so a real group has a
    // positive id.
    QVERIFY(f.object(0)->groupId() > 0);
    QCOMPARE(f.object(0)->groupId(), f.object(2)->groupId());
    // Grouping also changes the object list panel: its first row is now a group header and not an
    // object, so rows there do not map one to one to objects.
    QVERIFY(f.window.objectListItemIsGroupHeader(f.window.objectList()->item(0)));
    // Narrows the selection to one member, so that object 0 can only be selected again through the
    // group.
    f.model->selectObjects({ f.object(2) });
    f.run(MainWindow::ObjectsSelectCurrentGroup);
    QVERIFY(f.object(0)->isSelected());
    f.run(MainWindow::ObjectsUngroupSelection);
    QCOMPARE(f.object(0)->groupId(), 0);
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Ungroup Selection"));
}

// The step is recorded on entering create mode, before anything is drawn. Leaving the mode without
// drawing, and then undoing that step, must both keep the object count at 1.
void TestCommands::createModeCheckpoint()
{
    Fixture f(1);
    f.run(MainWindow::ObjectsCreateText);
    QCOMPARE(f.undo()->undoDescription(), QStringLiteral("Create Text"));
    QCOMPARE(f.window.labelEditor()->cursor().shape() == Qt::ArrowCursor, false);
    f.run(MainWindow::ObjectsArrowMode);
    QCOMPARE(f.model->objectList().size(), 1);
    f.run(MainWindow::EditUndo);
    QCOMPARE(f.model->objectList().size(), 1);
}

void TestCommands::guidesAtTheContextPoint()
{
    Fixture f(1);
    LabelEditor *editor = f.window.labelEditor();
    // Before any canvas context menu: nothing.
    f.window.viewAddVerticalGuide();
    // The command was called with no remembered point. It must do nothing rather than place a
    // guide at a default position.
    QVERIFY(editor->verticalGuides().isEmpty());
    f.window.onContextMenuActivate(model::Point(Distance::pt(33), Distance::pt(44)));
    f.window.emptyCanvasContextMenu()->hide();
    f.run(MainWindow::ViewAddVerticalGuide);
    f.run(MainWindow::ViewAddHorizontalGuide);
    // A vertical guide takes the x of the point, 33, and a horizontal one its y, 44. Different
    // values make a swap of the two visible.
    QCOMPARE(editor->verticalGuides(), QList<Distance>({ Distance::pt(33) }));
    QCOMPARE(editor->horizontalGuides(), QList<Distance>({ Distance::pt(44) }));
    // Guides are not content.
    QVERIFY(!f.model->isModified());
    // The object list's menu forgets the point.
    f.window.onObjectListContextMenuRequested(QPoint(1, 1));
    // Which of the two menus opened depends on the selection, so both are hidden.
    f.window.emptyCanvasContextMenu()->hide();
    f.window.selectionContextMenu()->hide();
    QVERIFY(!f.window.contextPositionValid());
    f.window.viewAddVerticalGuide();
    // Still one guide: with the point forgotten, the direct call adds nothing.
    QCOMPARE(editor->verticalGuides().size(), 1);
    f.run(MainWindow::ViewClearGuides);
    QVERIFY(editor->verticalGuides().isEmpty() && editor->horizontalGuides().isEmpty());
}

void TestCommands::viewToggles()
{
    Fixture f(1);
    LabelEditor *editor = f.window.labelEditor();
    // Pairs each checkable action with the editor state it controls. The lambdas keep a plain
    // pointer to the editor, so they are valid only while the fixture lives.
    const struct
    {
        MainWindow::ActionId action;
        std::function<bool()> state;
    } toggles[] = {
        { MainWindow::ViewGrid, [editor] { return editor->qridVisible(); } },
        { MainWindow::ViewMarkup, [editor] { return editor->markupVisible(); } },
        { MainWindow::ViewGuides, [editor] { return editor->guidesVisible(); } },
        { MainWindow::ViewPrepressZones, [editor] { return editor->prepressZonesVisible(); } },
        { MainWindow::ViewSnapToGrid, [editor] { return editor->snapToGrid(); } },
        { MainWindow::ViewSnapToGuides, [editor] { return editor->snapToGuides(); } },
        { MainWindow::ViewSnapToObjects, [editor] { return editor->snapToObjects(); } },
    };
    for (const auto &toggle : toggles) {
        QAction *action = f.window.action(toggle.action);
        // Compared before and after the trigger. The first check catches an action that starts out
        // of step with the editor, the second one that is not connected to it.
        QCOMPARE(toggle.state(), action->isChecked());
        action->trigger();
        QCOMPARE(toggle.state(), action->isChecked());
    }
    // This state lives in Settings, not in the editor. setChecked() emits toggled() but not
    // triggered(), so the setting has to follow the toggled signal.
    f.window.action(MainWindow::ViewSoftProofPreview)->setChecked(true);
    QVERIFY(model::Settings::softProofPreviewEnabled());
    // Also leaves the shared setting off for the tests that follow.
    f.window.action(MainWindow::ViewSoftProofPreview)->setChecked(false);
    QVERIFY(!model::Settings::softProofPreviewEnabled());
    f.window.action(MainWindow::ViewEditorToolBar)->setChecked(false);
    // isHidden() reports an explicit hide, whereas isVisible() would also be false if the window
    // itself were not shown.
    QVERIFY(f.window.editorToolBar()->isHidden());
}

void TestCommands::prepressZones()
{
    // Set before the dialog opens, because its suffix, range and entered values follow the current
    // units.
    model::Settings::setUnits(model::Units::mm());
    Fixture f(1);
    const auto fill = acceptDialog([](QWidget *modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("Configure Prepress Zones"));
        auto *bleed = modal->findChild<QDoubleSpinBox *>(QStringLiteral("bleedSpin"));
        QVERIFY(bleed);
        QCOMPARE(bleed->suffix(), QStringLiteral(" mm"));
        QCOMPARE(bleed->maximum(), 50.0);
        QCOMPARE(bleed->decimals(), 2);
        bleed->setValue(1.5);
        // Deliberately above the maximum of 50: the spin box clamps it, so the safety zone is
        // expected to be 50 mm, not 60.
        modal->findChild<QDoubleSpinBox *>(QStringLiteral("safetySpin"))->setValue(60);
    });
    f.run(MainWindow::ViewConfigurePrepressZones);
    QCOMPARE(f.model->prepressBleed().mm(), 1.5);
    QCOMPARE(f.model->prepressSafety().mm(), 50.0);
    // Accepting writes the values twice, to the document and to Settings.
    QCOMPARE(model::Settings::prepressBleed().mm(), 1.5);
    // Not an undo step.
    QVERIFY(!f.undo()->canUndo());
    // In inches the range is 50 inches.
    model::Settings::setUnits(model::Units::in());
    // Starts at 0 so that the check for 50 fails if the dialog never opens.
    double maximum = 0;
    const auto script = testsupport::answerModals({ [&maximum](QWidget *modal) {
        maximum = modal->findChild<QDoubleSpinBox *>(QStringLiteral("marginSpin"))->maximum();
        QMetaObject::invokeMethod(modal, "reject");
    } });
    f.run(MainWindow::ViewConfigurePrepressZones);
    QCOMPARE(maximum, 50.0);
    // The second dialog was rejected, so the bleed keeps its 1.5 mm even though the units changed
    // in between.
    QCOMPARE(f.model->prepressBleed().mm(), 1.5);
    // Units are shared by the whole process, and the next test counts on millimetres.
    model::Settings::setUnits(model::Units::mm());
}

void TestCommands::prepressZonesWithoutDocument()
{
    // A window with no document loaded: the dialog must still open, and Settings is the only place
    // checked for the values. The 4 entered comes back as 4 mm, so the units must be millimetres
    // here.
    MainWindow window;
    const auto fill = acceptDialog([](QWidget *modal) {
        modal->findChild<QDoubleSpinBox *>(QStringLiteral("marginSpin"))->setValue(4);
    });
    window.action(MainWindow::ViewConfigurePrepressZones)->trigger();
    QCOMPARE(model::Settings::prepressMargin().mm(), 4.0);
}

void TestCommands::softProof_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("warning");
    // The %1 is filled in by the test, which looks for a profile at run time. The surrounding
    // spaces must be trimmed before the path is stored. An empty warning column means the dialog's
    // values are accepted.
    QTest::newRow("valid source, no destination") << QStringLiteral("  %1  ") << QString() << QString();
    QTest::newRow("bad destination") << QString() << QStringLiteral("/no/such/profile.icc")
                                     << QStringLiteral("The destination ICC profile /no/such/profile.icc "
                                                       "cannot be used: it is no file.");
    // The soft proof converts to its destination as the exports do: only a CMYK output profile.
    QTest::newRow("RGB destination") << QString() << QStringLiteral("/usr/share/color/icc/sRGB.icc")
                                     << QStringLiteral("The destination ICC profile /usr/share/color/icc/sRGB.icc "
                                                       "cannot be used: it is not a CMYK output profile (its "
                                                       "class is \"mntr\", its colour space \"RGB\").");
}

void TestCommands::softProof()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, warning);
    // A real profile for the source: the one the colour tests ship, or any on the system.
    QString profile;
    // The loop does not stop at the first match, so the last existing candidate is used.
    for (const QString &candidate : { QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc"),
             QStringLiteral("/usr/share/color/icc/colord/sRGB.icc"),
             QStringLiteral("/usr/share/color/icc/sRGB.icc") }) {
        if (QFileInfo::exists(candidate))
            profile = candidate;
    }
    if (source.contains(QStringLiteral("%1"))) {
        if (profile.isEmpty())
            QSKIP("no ICC profile on this machine");
        // arg() replaces only the marker and keeps the spaces around it.
        source = source.arg(profile);
    }
    // A marker value: if it is still there after a refused dialog, nothing was stored.
    model::Settings::setSoftProofSourceIccPath(QStringLiteral("before"));
    // An unknown intent must not reach the dialog as it is; the combo box is expected to fall back
    // to "relative-colorimetric".
    model::Settings::setSoftProofRenderingIntent(QStringLiteral("no-such-intent"));
    MainWindow window;
    QString shownIntent, shownWarning;
    // The handlers answer the modals in order: first the configuration dialog, then the warning
    // box, which comes up only in the rows with a bad destination. They write to locals by
    // reference, so those are declared before the script and outlive it.
    const auto script = testsupport::answerModals({
        [&](QWidget *modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Configure Soft Proof"));
            shownIntent = modal->findChild<QComboBox *>(QStringLiteral("intentCombo"))->currentText();
            modal->findChild<QLineEdit *>(QStringLiteral("sourceIccEdit"))->setText(source);
            modal->findChild<QLineEdit *>(QStringLiteral("destinationIccEdit"))->setText(destination);
            modal->findChild<QCheckBox *>(QStringLiteral("enableCheck"))->setChecked(true);
            QMetaObject::invokeMethod(modal, "accept");
        },
        [&](QWidget *modal) {
            // If some other widget comes up as the second modal, the failure message gives its
            // class name.
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box, modal->metaObject()->className());
            shownWarning = box->text();
            box->accept();
        },
    });
    // Returns only once the dialogs have been answered, so the captured texts can be checked right
    // after it.
    window.action(MainWindow::ViewConfigureSoftProof)->trigger();
    QCOMPARE(shownIntent, QStringLiteral("relative-colorimetric"));
    if (warning.isEmpty()) {
        QVERIFY(shownWarning.isEmpty());
        // Compared with the bare path, which proves the spaces were removed.
        QCOMPARE(model::Settings::softProofSourceIccPath(), profile);
        // Accepting also replaces the unknown intent in Settings with the one the dialog showed.
        QCOMPARE(model::Settings::softProofRenderingIntent(), QStringLiteral("relative-colorimetric"));
        QVERIFY(model::Settings::softProofPreviewEnabled());
        QVERIFY(window.action(MainWindow::ViewSoftProofPreview)->isChecked());
    } else {
        QCOMPARE(shownWarning, warning);
        // Nothing stored.
        QCOMPARE(model::Settings::softProofSourceIccPath(), QStringLiteral("before"));
        // After a refusal the action may be checked only if the setting is on as well; the two
        // must never disagree in that direction.
        QVERIFY(!window.action(MainWindow::ViewSoftProofPreview)->isChecked()
            || model::Settings::softProofPreviewEnabled());
    }
    // Settings persist between rows and tests, so the preview is switched off again.
    model::Settings::setSoftProofPreviewEnabled(false);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// at the end of this same file, or the class will not link.
DESIGNER_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
