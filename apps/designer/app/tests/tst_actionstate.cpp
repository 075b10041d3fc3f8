// manageActions(): which commands are open for the window's document, page, selection, undo
// history, clipboard and the active operator's permissions.

#include "TestSupport.h"

#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "pages/ObjectEditor.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QSet>

using namespace quorvel;
using model::ModelObject;
using A = MainWindow::ActionId;

namespace {

// Asks each id from 0 up to ActionCount, so action() must have an action for each of them. Tests
// compare the whole set: a command that is wrongly open fails them just like one that is wrongly
// closed.
QSet<int> enabledActions(const MainWindow &window)
{
    QSet<int> ids;
    for (int id = 0; id < MainWindow::ActionCount; ++id) {
        if (window.action(A(id))->isEnabled())
            ids.insert(id);
    }
    return ids;
}

// Index 3 is the fourth menu of the menu bar, so a menu inserted before it shifts the lookup. The
// title is compared with the raw action text, including the "&" of the shortcut letter. Callers
// use the result without a null check, so the title must match exactly.
QMenu *objectsSubMenu(const MainWindow &window, const QString &title)
{
    const QMenu *objects = window.menuBar()->actions().at(3)->menu();
    for (QAction *action : objects->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

struct Fixture : testsupport::WindowFixture
{
    using WindowFixture::WindowFixture;
    bool on(A id) const { return window.action(id)->isEnabled(); }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before each one. A
// slot whose name ends in _data is not a test but supplies the rows for the slot of the same name.
class TestActionState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowWithoutDocument();
    void lockedSelection();
    void mixedLockSelection();
    void alignAndDistributeCounts();
    void hiddenObjectInSelection();
    void groupSelectionIgnoresLocks();
    void selectGroupAndUngroup();
    void undoRedoTexts();
    void offTheEditPage();
    void operatorWithoutDesign();
    void withoutDesignTheLabelIsShownNotChanged_data();
    void withoutDesignTheLabelIsShownNotChanged();
    void toolPermissions();
    void damagedUsersStoreDisablesEveryGatedCommand();
    void pasteFollowsTheClipboard();
    void zoomLimits();
    void documentTools();
};

void TestActionState::init()
{
    // The paste commands depend on the clipboard, which outlives a single test. Text left there by
    // pasteFollowsTheClipboard() would otherwise open them in later tests.
    QApplication::clipboard()->clear();
}

void TestActionState::windowWithoutDocument()
{
    MainWindow window;
    // The six group-row actions are the object list's to set; manageActions leaves them alone.
    QSet<int> enabled = enabledActions(window);
    for (A id : { MainWindow::ObjectListHideGroup, MainWindow::ObjectListShowGroup,
             MainWindow::ObjectListRenameGroup, MainWindow::ObjectListResetGroupName,
             MainWindow::ObjectListLockGroup, MainWindow::ObjectListUnlockGroup })
        enabled.remove(id);
    // This is the full list for a window with no model and no operator set up.
    // damagedUsersStoreDisablesEveryGatedCommand() compares against a shorter one, so a new
    // command that works without a document may belong in both.
    QSet<int> expected = { MainWindow::FileNew, MainWindow::FileOpen, MainWindow::FileRecoveryCopies,
        MainWindow::FileTemplateDesigner, MainWindow::FileClose, MainWindow::FileExit,
        MainWindow::EditPreferences, MainWindow::ViewFileToolBar, MainWindow::ViewEditorToolBar,
        MainWindow::ViewObjectToolsPanel, MainWindow::ViewCanvasFocusMode,
        MainWindow::ViewConfigurePrepressZones, MainWindow::ViewConfigureSoftProof,
        MainWindow::ToolsPrinterCalibration, MainWindow::ToolsAutomation,
        MainWindow::ToolsProductionQueueAudit, MainWindow::ToolsMediaInventory,
        MainWindow::ToolsEcommerceConnectors, MainWindow::ToolsUsersRoles, MainWindow::ToolsSwitchOperator,
        MainWindow::ToolsHotfolderManager,
        MainWindow::ToolsPluginManager, MainWindow::ToolsTemplateAssetLibrary, MainWindow::ToolsProofApproval,
        MainWindow::ToolsShortRunAssistant, MainWindow::HelpContents, MainWindow::HelpReportBug,
        MainWindow::HelpAbout };
    QCOMPARE(enabled, expected);
    // With nothing to undo the text carries no description; undoRedoTexts() covers the longer
    // form.
    QCOMPARE(window.action(MainWindow::EditUndo)->text(), QStringLiteral("Undo"));
    QVERIFY(!window.openRecentMenu()->isEnabled());
    QVERIFY(!objectsSubMenu(window, QStringLiteral("&Create"))->isEnabled());
}

// The locked object is the whole selection, so the toggle offers to unlock. The second object
// stays unselected and unlocked, which gives Lock Unselected something to act on. Copy stays open
// because it leaves the object unchanged.
void TestActionState::lockedSelection()
{
    Fixture f(2);
    f.object(0)->setLocked(true);
    // Selecting comes after locking, and manageActions() isn't called by hand: the actions have to
    // follow the model's changes by themselves.
    f.model->selectObjects({ f.object(0) });
    for (A id : { MainWindow::EditCut, MainWindow::EditDuplicate, MainWindow::EditDelete,
             MainWindow::ObjectsOrderForward, MainWindow::ObjectsRotateLeft, MainWindow::ObjectsCenter,
             MainWindow::ContextCut })
        QVERIFY2(!f.on(id), qPrintable(f.window.action(id)->text()));
    QVERIFY(!objectsSubMenu(f.window, QStringLiteral("&Order"))->isEnabled());
    QVERIFY(!objectsSubMenu(f.window, QStringLiteral("Center"))->isEnabled());
    QVERIFY(f.on(MainWindow::EditCopy));
    QCOMPARE(f.window.action(MainWindow::ObjectsToggleLock)->text(), QStringLiteral("Unlock Selection"));
    QCOMPARE(f.window.action(MainWindow::ObjectsToggleLock)->statusTip(),
        QStringLiteral("Unlock the selected objects"));
    QVERIFY(f.on(MainWindow::ObjectsToggleLock));
    QVERIFY(f.on(MainWindow::ObjectsUnlockAllObjects));
    QVERIFY(f.on(MainWindow::ObjectsLockUnselected));
}

// One locked object among two is enough to close alignment, yet the toggle still reads "Lock
// Selection"; "Unlock Selection" is for a selection that is locked throughout. Distribution would
// be closed here by the count as well, since it wants three objects.
void TestActionState::mixedLockSelection()
{
    Fixture f(2);
    f.object(0)->setLocked(true);
    f.model->selectAll();
    QCOMPARE(f.window.action(MainWindow::ObjectsToggleLock)->text(), QStringLiteral("Lock Selection"));
    QCOMPARE(f.window.action(MainWindow::ObjectsToggleLock)->statusTip(),
        QStringLiteral("Lock the selected objects"));
    QVERIFY(!f.on(MainWindow::ObjectsAlignLeft));
    QVERIFY(!objectsSubMenu(f.window, QStringLiteral("&Alignment"))->isEnabled());
    QVERIFY(!f.on(MainWindow::ObjectsDistributeHoriz));
}

// Alignment opens at two selected objects and distribution at three, and each submenu follows its
// commands. The fixture has exactly three objects, so selectAll() both reaches the second limit
// and leaves nothing unselected.
void TestActionState::alignAndDistributeCounts()
{
    Fixture f(3);
    f.model->selectObjects({ f.object(0), f.object(1) });
    QVERIFY(f.on(MainWindow::ObjectsAlignLeft));
    QVERIFY(objectsSubMenu(f.window, QStringLiteral("&Alignment"))->isEnabled());
    QVERIFY(!f.on(MainWindow::ObjectsDistributeHoriz));
    QVERIFY(!objectsSubMenu(f.window, QStringLiteral("&Distribute"))->isEnabled());
    f.model->selectAll();
    QVERIFY(f.on(MainWindow::ObjectsAlignLeft));
    QVERIFY(f.on(MainWindow::ObjectsDistributeVertGaps));
    QVERIFY(objectsSubMenu(f.window, QStringLiteral("&Distribute"))->isEnabled());
    // Nothing unselected: Hide Unselected and Lock Unselected have nothing to act on.
    QVERIFY(!f.on(MainWindow::ObjectsHideUnselected));
    QVERIFY(!f.on(MainWindow::ObjectsLockUnselected));
}

// Three objects are selected so that the counts for alignment and distribution are met and the
// hidden one is the reason they are closed. The selection mixes visible and hidden objects, so
// Show Selection and Hide Selection are both open.
void TestActionState::hiddenObjectInSelection()
{
    Fixture f(3);
    f.object(1)->setVisible(false);
    f.model->selectObjects({ f.object(0), f.object(1), f.object(2) });
    for (A id : { MainWindow::EditCut, MainWindow::EditDuplicate, MainWindow::EditDelete,
             MainWindow::ObjectsOrderRaise, MainWindow::ObjectsFlipHoriz, MainWindow::ObjectsAlignTop,
             MainWindow::ObjectsDistributeVert, MainWindow::ObjectsCenterVert })
        QVERIFY2(!f.on(id), qPrintable(f.window.action(id)->text()));
    QVERIFY(f.on(MainWindow::ObjectsShowSelection));
    QVERIFY(f.on(MainWindow::ObjectsHideSelection));
    QVERIFY(f.on(MainWindow::ObjectsShowAllObjects));
}

// One object is locked and the other hidden, and grouping is still open; what it needs is a second
// object.
void TestActionState::groupSelectionIgnoresLocks()
{
    Fixture f(2);
    f.object(0)->setLocked(true);
    f.object(1)->setVisible(false);
    f.model->selectAll();
    // Names both objects outright, so the check doesn't depend on how selectAll() treats the
    // hidden one.
    f.model->selectObjects({ f.object(0), f.object(1) });
    QVERIFY(f.on(MainWindow::ObjectsGroupSelection));
    // Relies on selectObjects() replacing the selection, not adding to it: one object is left, too
    // few to group.
    f.model->selectObjects({ f.object(0) });
    QVERIFY(!f.on(MainWindow::ObjectsGroupSelection));
}

void TestActionState::selectGroupAndUngroup()
{
    Fixture f(2);
    f.model->selectObjects({ f.object(0) });
    QVERIFY(!f.on(MainWindow::ObjectsSelectCurrentGroup));
    QVERIFY(!f.on(MainWindow::ObjectsUngroupSelection));
    f.object(0)->setGroupId(3);
    // The group id changes after the selection was made, so the actions are refreshed by hand
    // before they are read. Object 0 is the sole member of group 3, which is enough for both
    // commands.
    f.window.manageActions();
    QVERIFY(f.on(MainWindow::ObjectsSelectCurrentGroup));
    QVERIFY(f.on(MainWindow::ObjectsUngroupSelection));
}

// Drives one Hide Group through undo and redo by way of the window's actions. The description
// moves from the Undo text to the Redo text, and the side with nothing left falls back to its
// plain word and closes.
void TestActionState::undoRedoTexts()
{
    Fixture f(2);
    f.object(0)->setGroupId(2);
    f.object(1)->setGroupId(2);
    // The object list is rebuilt from the event loop, so the header row for group 2 exists only
    // after this call. Taking item 0 earlier would miss it.
    f.settle();
    QListWidgetItem *header = f.window.objectList()->item(0);
    QVERIFY(f.window.objectListItemIsGroupHeader(header));
    // Stands in for a mouse click on the header; the group command that follows acts on the group
    // chosen here.
    emit f.window.objectList()->itemClicked(header);
    f.window.action(MainWindow::ObjectListHideGroup)->trigger();
    QVERIFY(!f.object(0)->isVisible());
    QVERIFY(f.on(MainWindow::EditUndo));
    QCOMPARE(f.window.action(MainWindow::EditUndo)->text(), QStringLiteral("Undo Hide Group"));
    QVERIFY(!f.on(MainWindow::EditRedo));
    f.window.action(MainWindow::EditUndo)->trigger();
    QVERIFY(f.model->objectList().at(0)->isVisible());
    QCOMPARE(f.window.action(MainWindow::EditUndo)->text(), QStringLiteral("Undo"));
    QVERIFY(!f.on(MainWindow::EditUndo));
    QCOMPARE(f.window.action(MainWindow::EditRedo)->text(), QStringLiteral("Redo Hide Group"));
    f.window.action(MainWindow::EditRedo)->trigger();
    QVERIFY(!f.model->objectList().at(0)->isVisible());
}

void TestActionState::offTheEditPage()
{
    Fixture f(2);
    f.model->selectAll();
    // Records a step named "Move" without moving anything, which gives Undo a text to show on the
    // other page.
    QVERIFY(f.window.undoRedoModel()->checkpoint(QStringLiteral("Move")));
    f.window.action(MainWindow::FileShowPropertiesPage)->trigger();
    QVERIFY(f.on(MainWindow::EditUndo));
    QCOMPARE(f.window.action(MainWindow::EditUndo)->text(), QStringLiteral("Undo Move"));
    // Both objects are still selected, so the alignment and selection commands are closed here by
    // the page and not by an empty selection.
    for (A id : { MainWindow::EditCut, MainWindow::EditCopy, MainWindow::EditPaste, MainWindow::EditSelectAll,
             MainWindow::ObjectsHideSelection, MainWindow::ObjectsAlignLeft, MainWindow::ViewZoomIn,
             MainWindow::ViewGrid, MainWindow::ContextCopy })
        QVERIFY2(!f.on(id), qPrintable(f.window.action(id)->text()));
}

void TestActionState::operatorWithoutDesign()
{
    // Comes before the fixture so that the window is built with this operator already active.
    // Locals are destroyed in reverse order, so the window also goes before the operator store is
    // removed.
    testsupport::Operator tester(testsupport::allPermissionsBut({ QStringLiteral("design") }));
    Fixture f(2);
    // Save needs a modified document; with this set, the missing permission is what closes it.
    f.model->setModified();
    f.model->selectObjects({ f.object(0) });
    for (A id : { MainWindow::FileNew, MainWindow::FileSave, MainWindow::FileSaveAs, MainWindow::EditCut,
             MainWindow::EditDelete, MainWindow::ObjectsHideSelection, MainWindow::ViewConfigurePrepressZones,
             MainWindow::FileTemplateDesigner, MainWindow::FileImportSvg, MainWindow::FileImportPdf })
        QVERIFY2(!f.on(id), qPrintable(f.window.action(id)->text()));
    // Exports ask for "export", not "design".
    QVERIFY(f.on(MainWindow::FileExportPdf));
    // The context-menu copies ask no permission here, only when they run.
    QVERIFY(f.on(MainWindow::ContextCut));
    QVERIFY(f.on(MainWindow::ContextDelete));
    QVERIFY(f.on(MainWindow::EditCopy));
    // The command is open, so trigger() reaches its handler, and the refusal happens there. It
    // must leave both objects in place, record one message in the form "title|text" and add no
    // undo step.
    f.window.action(MainWindow::ContextDelete)->trigger();
    QCOMPARE(f.model->objectList().size(), 2);
    QCOMPARE(tester.messages,
        QStringList { QStringLiteral("Permission required|The active operator 'tester' is not allowed to use "
                                     "Delete.\nRequired permission: design") });
    QVERIFY(!f.window.undoRedoModel()->canUndo());
}

// The roads into the document beside the commands: a drag on the canvas, a key on it, the
// property panel and the close prompt's Save. Without "design" none of them changes the label.
void TestActionState::withoutDesignTheLabelIsShownNotChanged_data()
{
    // Both rows run the same steps, and the checks compare against the flag itself. The second row
    // shows that the simulated drag and keys do work when the permission is there.
    QTest::addColumn<bool>("design");
    QTest::newRow("without design") << false;
    QTest::newRow("with design") << true;
}

void TestActionState::withoutDesignTheLabelIsShownNotChanged()
{
    QFETCH(bool, design);
    testsupport::Operator tester(design ? operators::allPermissionNames()
                                        : testsupport::allPermissionsBut({ QStringLiteral("design") }));
    Fixture f(0);
    auto *box = new model::ModelBoxObject();
    box->setPosition(model::Distance::pt(20), model::Distance::pt(20));
    box->setSize(model::Distance::pt(40), model::Distance::pt(20));
    f.model->addObject(box);
    f.model->clearModified();
    f.window.resize(1366, 768);
    // The drag is aimed with the editor's origin and scale, so the window is sized, shown and
    // exposed before any position is computed.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    LabelEditor *editor = f.window.labelEditor();
    const double x0 = box->x0().pt();
    // Turns label points into editor pixels: with an origin at 50 and a scale of 2, point 30 lands
    // at 50 + 30 * 2 = 110.
    const auto pixel = [editor](double x, double y) {
        return QPointF(editor->labelX0Pixels() + x * editor->scale(), editor->labelY0Pixels() + y * editor->scale());
    };
    // sendEvent() delivers at once, so the result can be checked right after the call. The last
    // argument is the set of buttons still held, which is why the release passes NoButton.
    const auto mouse = [editor](QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, editor->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &event);
    };
    // The box starts at (20, 20) and measures 40 by 20, so the press lands inside it at (30, 30).
    // The release is at (90, 30), 60 points to the right on the same height.
    const QPointF from = pixel(x0 + 10, box->y0().pt() + 10);
    const QPointF to = pixel(x0 + 70, box->y0().pt() + 10);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    // The click still selects: the operator sees the object's properties.
    QVERIFY(box->isSelected());
    // Asks whether the box moved, not how far, so the check doesn't depend on the exact distance
    // of the drag.
    QCOMPARE(box->x0().pt() != x0, design);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &right);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &del);
    // With the permission the Delete key takes the box out of the model, so the box pointer is not
    // used from here on.
    QCOMPARE(f.model->objectList().size(), design ? 0 : 1);
    // The flag was cleared before the drag. Without the permission it has to come through the drag
    // and both keys still clear.
    QCOMPARE(f.model->isModified(), design);
    auto *properties = f.window.objectEditor()->findChild<QTabWidget *>(QStringLiteral("notebook"));
    QVERIFY(properties);
    // Traced by row: with the permission the label is empty by now, and without it the first
    // operand is false, so the panel is expected to be disabled both times.
    QCOMPARE(properties->isEnabled(), design && !f.model->objectList().isEmpty());

    // The close prompt offers Save only where Save is allowed.
    f.model->setModified();
    QStringList offered;
    // Set up before isOkToClose(), which waits in the prompt until the handler answers it. The
    // handler notes the button texts and clicks Cancel, and that makes isOkToClose() return false.
    // The script must stay alive until then, because its timer goes with it.
    const auto script = testsupport::answerModals({ [&offered](QWidget *modal) {
        auto *prompt = qobject_cast<QMessageBox *>(modal);
        QVERIFY(prompt);
        for (QAbstractButton *button : prompt->buttons())
            offered.append(button->text());
        prompt->button(QMessageBox::Cancel)->click();
    } });
    QVERIFY(!f.window.isOkToClose());
    // contains() on a string list matches whole entries, so a button with a longer text that
    // includes "Save" wouldn't count.
    QCOMPARE(offered.contains(QStringLiteral("Save")), design);
    QVERIFY(offered.contains(QStringLiteral("Cancel")));
    f.model->clearModified();
}

// Takes away three permissions and checks that each closes its own commands while others stay
// open. Printing through a backend, for one, does not depend on "export".
void TestActionState::toolPermissions()
{
    testsupport::Operator tester(testsupport::allPermissionsBut(
        { QStringLiteral("manage-plugins"), QStringLiteral("export"), QStringLiteral("manage-users") }));
    Fixture f(1);
    QVERIFY(f.on(MainWindow::ToolsAutomation));
    QVERIFY(f.on(MainWindow::ToolsProductionQueueAudit));
    QVERIFY(!f.on(MainWindow::ToolsPluginManager));
    QVERIFY(!f.on(MainWindow::ToolsUsersRoles));
    QVERIFY(!f.on(MainWindow::FileExportPdf));
    QVERIFY(!f.on(MainWindow::FileExportRipPackage));
    QVERIFY(f.on(MainWindow::FilePrintViaBackend));
    QVERIFY(f.on(MainWindow::ToolsPrepressValidation));
    // The tools ask the gate again when they run.
    f.window.toolsUsersRoles();
    QCOMPARE(tester.messages.size(), 1);
    QVERIFY(tester.messages.last().contains(QStringLiteral("Required permission: manage-users")));
    // Without this the count of 1 below would include the first refusal.
    tester.messages.clear();
    // The Plugin Manager command asks the gate again when it runs.
    f.window.toolsPluginManager();
    QCOMPARE(tester.messages.size(), 1);
    QVERIFY(tester.messages.first().contains(
        QStringLiteral("Plugin Manager.\nRequired permission: manage-plugins")));
}

void TestActionState::damagedUsersStoreDisablesEveryGatedCommand()
{
    // A store cut off in the middle: the gate refuses everything that needs a permission, and
    // the window shows those commands disabled rather than offering them.
    QDir().mkpath(operators::usersStoreFolder());
    QFile store(operators::usersStorePath());
    QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text ends inside the value of "role", so it can't be parsed as JSON although an active
    // operator is named in it.
    store.write(R"({"activeOperator": "ann", "users": [{"name": "ann", "role": "adm)");
    // Closing flushes the text to disk before the window is built and reads the store.
    store.close();
    MainWindow window;
    QSet<int> enabled = enabledActions(window);
    for (A id : { MainWindow::ObjectListHideGroup, MainWindow::ObjectListShowGroup,
             MainWindow::ObjectListRenameGroup, MainWindow::ObjectListResetGroupName,
             MainWindow::ObjectListLockGroup, MainWindow::ObjectListUnlockGroup })
        enabled.remove(id);
    // Stands before the comparison because a failing QCOMPARE returns from the test at once, and
    // the damaged store would then stay behind for the tests that follow.
    QFile::remove(operators::usersStorePath());
    // Compared with windowWithoutDocument(), commands such as New, the template designer and Users
    // and Roles are gone. Switch Operator is still open.
    const QSet<int> expected = { MainWindow::FileOpen, MainWindow::FileRecoveryCopies, MainWindow::FileClose,
        MainWindow::FileExit, MainWindow::EditPreferences, MainWindow::ViewFileToolBar,
        MainWindow::ViewEditorToolBar, MainWindow::ViewObjectToolsPanel, MainWindow::ViewCanvasFocusMode,
        MainWindow::ViewConfigureSoftProof, MainWindow::ToolsPrinterCalibration,
        MainWindow::ToolsTemplateAssetLibrary, MainWindow::ToolsSwitchOperator, MainWindow::HelpContents,
        MainWindow::HelpReportBug, MainWindow::HelpAbout };
    QCOMPARE(enabled, expected);
}

void TestActionState::pasteFollowsTheClipboard()
{
    Fixture f(1);
    QVERIFY(!f.on(MainWindow::EditPaste));
    QVERIFY(!f.on(MainWindow::ContextPaste));
    auto *data = new QMimeData();
    data->setText(QStringLiteral("pasted text"));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    // The news of a clipboard change can arrive through the event loop, so this check is retried
    // while events are processed. Once it holds, the context-menu copy can be checked directly.
    QTRY_VERIFY(f.on(MainWindow::EditPaste));
    QVERIFY(f.on(MainWindow::ContextPaste));
    f.window.action(MainWindow::EditPaste)->trigger();
    // The plain text became an object of its own beside the existing box, recorded as one step
    // named "Paste".
    QCOMPARE(f.model->objectList().size(), 2);
    QCOMPARE(f.window.undoRedoModel()->undoDescription(), QStringLiteral("Paste"));
}

void TestActionState::zoomLimits()
{
    Fixture f(1);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    LabelEditor *editor = f.window.labelEditor();
    // The limit of 20 steps ends the loop even if the maximum is never reported; the check after
    // it then fails instead of the test hanging.
    for (int i = 0; i < 20 && !editor->isZoomMax(); ++i)
        f.window.action(MainWindow::ViewZoomIn)->trigger();
    QVERIFY(editor->isZoomMax());
    QVERIFY(!f.on(MainWindow::ViewZoomIn));
    QVERIFY(f.on(MainWindow::ViewZoomOut));
    // The label shows the zoom factor as a rounded percentage between spaces: a factor of 1.5
    // reads " 150% ".
    QCOMPARE(f.window.zoomLabel()->text(), QStringLiteral(" %1% ").arg(qRound(editor->zoom() * 100)));
    // The next run of manageActions opens it again, as does zooming out.
    f.window.manageActions();
    QVERIFY(f.on(MainWindow::ViewZoomIn));
    f.window.action(MainWindow::ViewZoomOut)->trigger();
    QVERIFY(f.on(MainWindow::ViewZoomIn));
    f.window.action(MainWindow::ViewZoom1To1)->trigger();
    QCOMPARE(f.window.zoomLabel()->text(), QStringLiteral(" 100% "));
}

void TestActionState::documentTools()
{
    Fixture f(1);
    for (A id : { MainWindow::ToolsBarcodeAssistant, MainWindow::ToolsProductionJobTicket,
             MainWindow::ToolsProjectVersionSnapshot, MainWindow::ToolsSeparationPreview,
             MainWindow::FileImportSvg, MainWindow::FileExportZpl })
        QVERIFY2(f.on(id), qPrintable(f.window.action(id)->text()));
    // Without a label frame they rest.
    model::Model *noFrame = new model::Model();
    noFrame->clearModified();
    f.window.setModel(noFrame);
    for (A id : { MainWindow::ToolsBarcodeAssistant, MainWindow::ToolsProductionJobTicket,
             MainWindow::ToolsProjectVersionSnapshot, MainWindow::FileExportPdf })
        QVERIFY2(!f.on(id), qPrintable(f.window.action(id)->text()));
    QVERIFY(f.on(MainWindow::ToolsTemplateAssetLibrary));
}

// Expands to main(). It sets the temporary folders and the platform in the environment before
// QApplication is created, since Qt reads the platform at that point. The moc include has to
// follow the class because the Q_OBJECT type is defined in this source file.
DESIGNER_TEST_MAIN(TestActionState)
#include "tst_actionstate.moc"
