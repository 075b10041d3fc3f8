// manageActions(): every action's state, recomputed from scratch from the window's state.

#include "MainWindow.h"

#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "operators/PermissionGate.h"
#include "pages/ObjectEditor.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace quorvel {

using model::ModelObject;
using operators::operatorHasPermission;

namespace {

// Indexed by the Permission enum below: string n is the name passed to operatorHasPermission() for
// enumerator n, so Print (2) asks for "print". Add a new permission at the same place in both
// lists; a mismatch still compiles but ties actions to the wrong right.
const char *const kPermissions[] = { "design", "export", "print", "rip-output", "production", "approve-proof",
    "manage-inventory", "configure-hotfolders", "manage-plugins", "manage-users" };

enum Permission {
    Design,
    Export,
    Print,
    RipOutput,
    Production,
    ApproveProof,
    ManageInventory,
    ConfigureHotfolders,
    ManagePlugins,
    ManageUsers,
    // Sizes the allowed array in manageActions() and bounds its loop, so it must stay last.
    PermissionCount
};

} // namespace

// Gathers facts into booleans first, then assigns states from them with no early return, so a
// repeated call leaves nothing stale from the previous one. The actions, page bar actions and
// submenus are dereferenced unchecked and must exist before the first call; the model, undo model,
// both editors and the unselect button may still be null.
void MainWindow::manageActions()
{
    // Facts.
    const bool document = mModel != nullptr;
    // Implies document, so the conditions below that use it need no separate test for a model. A
    // document without this frame can still be saved, but not exported or printed.
    const bool labelFrame = document && mModel->frame(QStringLiteral("0")) != nullptr;
    const int page = currentPage();
    const bool welcomeShown = page == WelcomePage;
    const bool onEdit = page == EditPage;
    const bool undoModel = mUndoRedoModel != nullptr;
    const bool selection = document && !mModel->isSelectionEmpty();
    const bool severalSelected = selection && !mModel->isSelectionAtomic();
    const int count = document ? int(mModel->getSelection().size()) : 0;
    const bool canPaste = document && mModel->canPaste();
    // The guide commands depend on a remembered canvas position, so they stay disabled while there
    // is none.
    const bool contextPoint = mContextPositionValid;
    const bool selLocked = selection && selectionHasLockedObjects();
    const bool selUnlocked = selection && selectionHasUnlockedObjects();
    const bool selHidden = selection && selectionHasHiddenObjects();
    const bool selVisible = selection && selectionHasVisibleObjects();
    bool selGrouped = false;
    bool anyHidden = false, anyLocked = false, anyVisibleUnselected = false, anyUnselectedUnlocked = false;
    if (document) {
        // One pass collects the facts that concern the whole object list. A single selected object
        // with a positive group id is enough for selGrouped; a group id of 0 counts as ungrouped.
        for (const ModelObject *object : mModel->objectList()) {
            if (object->isSelected() && object->groupId() > 0)
                selGrouped = true;
            anyHidden = anyHidden || !object->isVisible();
            anyLocked = anyLocked || object->isLocked();
            anyVisibleUnselected = anyVisibleUnselected || (object->isVisible() && !object->isSelected());
            anyUnselectedUnlocked = anyUnselectedUnlocked || (!object->isSelected() && !object->isLocked());
        }
    }
    // selUnlocked also rules out an empty selection, for which the two negated tests alone would
    // hold. One locked or hidden object among the selected ones makes the whole selection
    // uneditable.
    const bool editable = selUnlocked && !selLocked && !selHidden;
    const bool alignable = severalSelected && !selLocked && !selHidden;
    // Spacing needs something between the two outer objects: with 2 selected the align commands
    // are available and the distribute commands are not, with 3 both are.
    const bool distributable = alignable && count >= 3;
    // A mixed selection does not count: with two locked objects and one unlocked, selUnlocked is
    // true, this is false, and the toggle below offers to lock.
    const bool allLocked = selLocked && !selUnlocked;
    // For commands that change the label and so must be undoable; editView below is the weaker
    // test, for commands that only affect how the label is shown or what is selected.
    const bool editing = undoModel && onEdit;
    const bool editView = document && onEdit;

    // Page bar: the Welcome button alone, or the five document pages.
    for (int p = 0; p < PageCount; ++p) {
        mPageBarActions[p]->setVisible(p == WelcomePage ? welcomeShown : !welcomeShown);
    }

    // Recent files: the first five of the list, most recent first.
    const QStringList recent = model::Settings::recentFileList();
    // The actions are a fixed pool that is refilled, not recreated. With two files in the list,
    // the first two actions get a name and a path and the rest are hidden. The text drops only the
    // last suffix, so "box.v2.ext" shows as "box.v2", while the full path travels in the action's
    // data.
    for (int i = 0; i < mRecentFileActions.size(); ++i) {
        QAction *action = mRecentFileActions.at(i);
        if (i < recent.size()) {
            action->setText(QFileInfo(recent.at(i)).completeBaseName());
            action->setData(recent.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    mOpenRecentMenu->setEnabled(!recent.isEmpty());

    // Each permission is asked once per pass, so the conditions below agree with one another, and
    // another operator's rights show at the next call.
    bool allowed[PermissionCount];
    for (int p = 0; p < PermissionCount; ++p)
        allowed[p] = operatorHasPermission(QLatin1String(kPermissions[p]));

    // Without "design" the document is shown, not changed: the canvas and the property panel are
    // read-only, as the commands that change it are refused.
    if (mLabelEditor)
        mLabelEditor->setReadOnly(!allowed[Design]);
    if (mObjectEditor)
        mObjectEditor->setReadOnly(!allowed[Design]);

    // Both helpers assign true as well as false, so an action disabled by one call comes back when
    // its condition holds again.
    const auto set = [this](ActionId id, bool enabled) { mActions[id]->setEnabled(enabled); };
    const auto setAll = [&set](std::initializer_list<ActionId> ids, bool enabled) {
        for (ActionId id : ids)
            set(id, enabled);
    };

    // File
    set(FileNew, allowed[Design]);
    set(FileOpen, true);
    set(FileSave, document && mModel->isModified() && allowed[Design]);
    set(FileSaveAs, document && allowed[Design]);
    setAll({ FileImportSvg, FileImportPdf }, labelFrame && allowed[Design]);
    setAll({ FileExportPdf, FileExportSvg, FileExportTiff, FileExportEpl, FileExportZpl, FileExportTspl,
               FileExportCpcl, FileExportSbpl, FileExportCutContour },
        labelFrame && allowed[Export]);
    // These exports need two rights together; "export" alone leaves them disabled while the PDF or
    // ZPL export is available.
    setAll({ FileExportRipPackage, FileExportSeparations, FileExportWhitePlate, FileExportCmykPlates },
        labelFrame && allowed[Export] && allowed[RipOutput]);
    set(FilePrintViaBackend, labelFrame && allowed[Print]);
    // Must list the pages in the order of the page enum from EditPage on, since the loop below
    // finds the action at p - EditPage.
    const ActionId pageActions[] = { FileShowEditorPage, FileShowPropertiesPage, FileShowMergePage,
        FileShowVariablesPage, FileShowPrintPage };
    // The page already on show has its own action disabled, so on the Edit page the other page
    // actions remain available.
    for (int p = EditPage; p < PageCount; ++p)
        set(pageActions[p - EditPage], document && !welcomeShown && page != p);
    set(FileTemplateDesigner, allowed[Design]);
    setAll({ FileClose, FileExit }, true);

    // Edit
    const bool canUndo = undoModel && allowed[Design] && mUndoRedoModel->canUndo();
    const bool canRedo = undoModel && allowed[Design] && mUndoRedoModel->canRedo();
    set(EditUndo, canUndo);
    // The description is read only when canUndo holds, which also guarantees a non-null undo
    // model. A description of "Resize" gives "Undo Resize"; otherwise the text falls back to the
    // bare word, so no old description lingers.
    mActions[EditUndo]->setText(canUndo ? tr("Undo %1").arg(mUndoRedoModel->undoDescription()) : tr("Undo"));
    set(EditRedo, canRedo);
    mActions[EditRedo]->setText(canRedo ? tr("Redo %1").arg(mUndoRedoModel->redoDescription()) : tr("Redo"));
    setAll({ EditCut, EditDuplicate, EditDelete }, editing && editable && allowed[Design]);
    set(EditCopy, onEdit && selection);
    set(EditPaste, editing && canPaste && allowed[Design]);
    set(EditSelectAll, editView);
    set(EditUnSelectAll, onEdit && selection);
    set(EditPreferences, true);

    // View
    setAll({ ViewFileToolBar, ViewEditorToolBar }, true);
    // Disabling a switch keeps its check mark, so the chosen view settings are still shown when
    // the Edit page returns.
    setAll({ ViewGrid, ViewMarkup, ViewGuides, ViewPrepressZones, ViewSoftProofPreview }, editView);
    set(ViewConfigurePrepressZones, allowed[Design]);
    set(ViewConfigureSoftProof, true);
    mGuidesMenu->setEnabled(editView);
    setAll({ ViewSnapToGrid, ViewSnapToGuides, ViewSnapToObjects }, editView);
    setAll({ ViewZoomIn, ViewZoomOut, ViewZoom1To1, ViewZoomToFit }, editView);
    setAll({ ViewAddVerticalGuide, ViewAddHorizontalGuide }, onEdit && contextPoint && allowed[Design]);
    set(ViewClearGuides, onEdit && document && allowed[Design]);

    // Objects
    set(ObjectsArrowMode, editView);
    // Unlike the commands on existing objects, creation needs no selection.
    const bool create = onEdit && undoModel && allowed[Design];
    mCreateMenu->setEnabled(create);
    setAll({ ObjectsCreateText, ObjectsCreateBox, ObjectsCreateLine, ObjectsCreateEllipse, ObjectsCreateImage,
               ObjectsCreateBarcode },
        create);
    const bool editEditable = editing && editable && allowed[Design];
    // The submenu is greyed as a whole, and its actions are set as well because the selection's
    // context menu holds the same ones.
    mOrderMenu->setEnabled(editEditable);
    setAll({ ObjectsOrderForward, ObjectsOrderBackward, ObjectsOrderRaise, ObjectsOrderLower }, editEditable);
    set(ObjectsHideSelection, editing && selVisible && allowed[Design]);
    set(ObjectsShowSelection, editing && selHidden && allowed[Design]);
    set(ObjectsHideUnselected, editing && selection && anyVisibleUnselected && allowed[Design]);
    set(ObjectsShowAllObjects, editing && anyHidden && allowed[Design]);
    set(ObjectsLockUnselected, editing && selection && anyUnselectedUnlocked && allowed[Design]);
    set(ObjectsUnlockAllObjects, editing && anyLocked && allowed[Design]);
    set(ObjectsGroupSelection, editing && allowed[Design] && document && mModel->canSelectionGroup());
    set(ObjectsUngroupSelection, editing && selGrouped && allowed[Design]);
    set(ObjectsSelectCurrentGroup, onEdit && undoModel && selGrouped);
    set(ObjectsToggleLock, editing && selection && allowed[Design]);
    // The text names what a click will do, so it must follow the same test as the status tip. With
    // nothing selected it reads "Lock Selection" and the action is disabled.
    mActions[ObjectsToggleLock]->setText(allLocked ? tr("Unlock Selection") : tr("Lock Selection"));
    mActions[ObjectsToggleLock]->setStatusTip(
        allLocked ? tr("Unlock the selected objects") : tr("Lock the selected objects"));
    mXformMenu->setEnabled(editEditable);
    setAll({ ObjectsRotateLeft, ObjectsRotateRight, ObjectsFlipHoriz, ObjectsFlipVert }, editEditable);
    // Uses alignable instead of editable because a single object has nothing to line up with.
    const bool align = editing && alignable && allowed[Design];
    mAlignMenu->setEnabled(align);
    setAll({ ObjectsAlignLeft, ObjectsAlignHCenter, ObjectsAlignRight, ObjectsAlignTop, ObjectsAlignVCenter,
               ObjectsAlignBottom },
        align);
    const bool distribute = editing && distributable && allowed[Design];
    mDistributeMenu->setEnabled(distribute);
    setAll({ ObjectsDistributeHoriz, ObjectsDistributeVert, ObjectsDistributeHorizGaps,
               ObjectsDistributeVertGaps },
        distribute);
    mCenterMenu->setEnabled(editEditable);
    setAll({ ObjectsCenterHoriz, ObjectsCenterVert, ObjectsCenter }, editEditable);

    // Tools and help
    set(ToolsPrinterCalibration, true);
    setAll({ ToolsSeparationPreview, ToolsPrepressValidation, ToolsColorRipAudit, ToolsInkCoverageAudit,
               ToolsBarcodeValidation, ToolsProjectVersionSnapshot },
        labelFrame);
    set(ToolsBarcodeAssistant, labelFrame && undoModel);
    setAll({ ToolsAutomation, ToolsProductionQueueAudit, ToolsEcommerceConnectors, ToolsShortRunAssistant },
        allowed[Production]);
    set(ToolsMediaInventory, allowed[ManageInventory]);
    set(ToolsProofApproval, allowed[ApproveProof]);
    set(ToolsUsersRoles, allowed[ManageUsers]);
    set(ToolsSwitchOperator, true);
    set(ToolsHotfolderManager, allowed[ConfigureHotfolders]);
    set(ToolsProductionJobTicket, labelFrame && allowed[Production]);
    set(ToolsTemplateAssetLibrary, true);
    set(ToolsPluginManager, allowed[ManagePlugins]);
    setAll({ HelpContents, HelpReportBug, HelpAbout }, true);

    // Context-menu copies ask no permission here; the commands ask when they run.
    setAll({ ContextCut, ContextDuplicate, ContextDelete }, onEdit && undoModel && editable);
    set(ContextCopy, onEdit && selection);
    set(ContextPaste, onEdit && undoModel && canPaste);

    // The button re-reads its action's tool tip on every change of the action.
    if (mObjectUnselectAllButton)
        mObjectUnselectAllButton->setToolTip(tr("Clear object selection"));
}

} // namespace quorvel
