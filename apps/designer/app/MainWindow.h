#pragma once

#include "templates/Point.h"
#include "templates/Units.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QString>

class QAction;
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace quorvel {

namespace model {
class Model;
class ModelObject;
} // namespace model

class LabelEditor;
class MergeView;
class ObjectEditor;
class PrintView;
class PropertiesView;
class RulerWidget;
class StartupView;
class UndoRedoModel;
class VariablesView;
struct OutputCommandContext;
namespace library {
struct LibraryHost;
}
namespace production {
struct ProductionHost;
}

// One document window of the designer: at most one label document and its undo model, shown
// in six pages (Welcome, Edit, Properties, Merge, Variables, Print) chosen from a vertical page
// bar, with the window's actions, menus, tool bars and the object list of the Edit page.
//
// Every command is one QAction of the window (see ActionId), created once with the window and
// shared by menus, tool bars and context menus; manageActions() recomputes their states from
// the document, the page, the selection, the undo history, the clipboard, the recent files and
// the operator's permissions.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The window's actions, in creation order (context-menu copies last). The recent-file
    // actions are not in this list; see recentFileActions().
    enum ActionId {
        FileNew,
        FileOpen,
        FileSave,
        FileSaveAs,
        FileRecoveryCopies,
        FileImportSvg,
        FileImportPdf,
        FileExportPdf,
        FileExportSvg,
        FileExportRipPackage,
        FileExportTiff,
        FileExportSeparations,
        FileExportWhitePlate,
        FileExportCmykPlates,
        FileExportEpl,
        FileExportZpl,
        FileExportTspl,
        FileExportCpcl,
        FileExportSbpl,
        FileExportCutContour,
        FilePrintViaBackend,
        FileShowEditorPage,
        FileShowPropertiesPage,
        FileShowMergePage,
        FileShowVariablesPage,
        FileShowPrintPage,
        FileTemplateDesigner,
        FileClose,
        FileExit,

        EditUndo,
        EditRedo,
        EditCut,
        EditCopy,
        EditPaste,
        EditDuplicate,
        EditDelete,
        EditSelectAll,
        EditUnSelectAll,
        EditPreferences,

        ViewFileToolBar,
        ViewEditorToolBar,
        ViewGrid,
        ViewMarkup,
        ViewGuides,
        ViewPrepressZones,
        ViewConfigurePrepressZones,
        ViewSoftProofPreview,
        ViewConfigureSoftProof,
        ViewSnapToGrid,
        ViewSnapToGuides,
        ViewSnapToObjects,
        ViewObjectToolsPanel,
        ViewCanvasFocusMode,
        ViewZoomIn,
        ViewZoomOut,
        ViewZoom1To1,
        ViewZoomToFit,
        ViewAddVerticalGuide,
        ViewAddHorizontalGuide,
        ViewClearGuides,

        ObjectsArrowMode,
        ObjectsCreateText,
        ObjectsCreateBox,
        ObjectsCreateLine,
        ObjectsCreateEllipse,
        ObjectsCreateImage,
        ObjectsCreateBarcode,
        ObjectsOrderForward,
        ObjectsOrderBackward,
        ObjectsOrderRaise,
        ObjectsOrderLower,
        ObjectsHideSelection,
        ObjectsShowSelection,
        ObjectListHideGroup,
        ObjectListShowGroup,
        ObjectListRenameGroup,
        ObjectListResetGroupName,
        ObjectsHideUnselected,
        ObjectsShowAllObjects,
        ObjectsLockUnselected,
        ObjectsUnlockAllObjects,
        ObjectsGroupSelection,
        ObjectsUngroupSelection,
        ObjectsSelectCurrentGroup,
        ObjectsToggleLock,
        ObjectListLockGroup,
        ObjectListUnlockGroup,
        ObjectsRotateLeft,
        ObjectsRotateRight,
        ObjectsFlipHoriz,
        ObjectsFlipVert,
        ObjectsAlignLeft,
        ObjectsAlignHCenter,
        ObjectsAlignRight,
        ObjectsAlignTop,
        ObjectsAlignVCenter,
        ObjectsAlignBottom,
        ObjectsDistributeHoriz,
        ObjectsDistributeVert,
        ObjectsDistributeHorizGaps,
        ObjectsDistributeVertGaps,
        ObjectsCenterHoriz,
        ObjectsCenterVert,
        ObjectsCenter,

        ToolsPrinterCalibration,
        ToolsSeparationPreview,
        ToolsPrepressValidation,
        ToolsColorRipAudit,
        ToolsInkCoverageAudit,
        ToolsBarcodeValidation,
        ToolsBarcodeAssistant,
        ToolsAutomation,
        ToolsProductionQueueAudit,
        ToolsMediaInventory,
        ToolsEcommerceConnectors,
        ToolsProofApproval,
        ToolsUsersRoles,
        ToolsSwitchOperator,
        ToolsHotfolderManager,
        ToolsProductionJobTicket,
        ToolsProjectVersionSnapshot,
        ToolsTemplateAssetLibrary,
        ToolsShortRunAssistant,
        ToolsPluginManager,

        HelpContents,
        HelpReportBug,
        HelpAbout,

        ContextCut,
        ContextCopy,
        ContextPaste,
        ContextDuplicate,
        ContextDelete,

        ActionCount
    };

    // Page stack indices.
    enum Page { WelcomePage = 0, EditPage, PropertiesPage, MergePage, VariablesPage, PrintPage, PageCount };

    MainWindow();
    ~MainWindow() override;

    model::Model *model() const { return mModel; }
    UndoRedoModel *undoRedoModel() const { return mUndoRedoModel; }
    bool isEmpty() const { return mModel == nullptr; }
    // Takes ownership of the document (or null) and shows it; the previous one is deleted.
    void setModel(model::Model *model);

    QAction *action(ActionId id) const { return mActions[id]; }
    const QList<QAction *> &recentFileActions() const { return mRecentFileActions; }
    // The page whose button is checked.
    int currentPage() const;

    // Tests run windows without the plug-ins of the installation: an override replaces the
    // folders that every window (and every plug-in command) scans. Clear it to scan the
    // standard folders again.
    static void overridePluginFolders(const QStringList &folders);
    static void clearPluginFolderOverride();
    static QStringList pluginFolders();

    // Recovery copies
    // The autosave folder of the user's data folder; not created.
    static QString autoSaveFolder();
    QString autoSaveDirectoryPath() const;
    QString autoSavePath() const;
    QString lastAutoSavePath() const { return mLastAutoSavePath; }
    // A document opened from a recovery copy is untitled; the name of the project it was copied
    // from is shown as a hint in the title and proposed by Save As until the document is saved.
    QString recoveredName() const { return mRecoveredName; }
    void setRecoveredName(const QString &name);
    QString autoSaveId() const { return mAutoSaveId; }
    // Forgets whether this run has shown the recovery prompt (tests run several "runs").
    static void resetRecoveryPrompt();
    // Whether windows built from now on ask about recovery copies shortly after they open. Tests
    // turn it off and ask directly, so no prompt opens in the middle of another dialog.
    static void setRecoveryPromptOnOpen(bool on);

    // Object list helpers
    bool selectionHasLockedObjects() const;
    bool selectionHasUnlockedObjects() const;
    bool selectionHasHiddenObjects() const;
    bool selectionHasVisibleObjects() const;
    QList<model::ModelObject *> selectedObjects() const;
    bool objectUsesWhiteInk(const model::ModelObject *object) const;
    bool objectContributesWhiteInk(const model::ModelObject *object) const;
    QString objectListLabel(const model::ModelObject *object, int modelIndex) const;
    QString objectListToolTip(const model::ModelObject *object, int modelIndex) const;
    // The same in the given units, with the row text already made: what a rebuild uses, which
    // reads the units setting once for all its rows.
    QString objectListLabel(const model::ModelObject *object, int modelIndex, const model::Units &units) const;
    QString objectListToolTip(const model::ModelObject *object, const QString &label,
        const model::Units &units) const;
    QString objectListGroupDisplayName(int groupId) const;
    static QColor objectListGroupColor(int groupId);
    QIcon objectListIcon(const model::ModelObject *object) const;
    QSet<int> shownObjectIds() const;
    QList<model::ModelObject *> modelObjectsForIds(const QSet<int> &ids) const;
    QList<model::ModelObject *> groupedObjectsFor(model::ModelObject *object) const;
    QList<model::ModelObject *> expandGroupedObjects(const QList<model::ModelObject *> &objects) const;
    bool objectListItemIsGroupHeader(QListWidgetItem *item) const;
    int objectListItemGroupId(QListWidgetItem *item) const;
    QList<model::ModelObject *> objectListGroupObjects(int groupId) const;
    int currentObjectListHeaderGroupId() const;
    QList<model::ModelObject *> objectListTargetObjects(QListWidgetItem *item) const;

    // Widgets that tests and the Welcome page reach.
    QListWidget *objectList() const { return mObjectList; }
    QLineEdit *objectFilterEdit() const { return mObjectFilterEdit; }
    QCheckBox *objectWhiteFilterCheck() const { return mObjectWhiteFilterCheck; }
    QCheckBox *objectHiddenFilterCheck() const { return mObjectHiddenFilterCheck; }
    QLabel *objectListStatusLabel() const { return mObjectListStatusLabel; }
    QToolButton *objectClearFiltersButton() const { return mObjectClearFiltersButton; }
    QToolButton *objectSelectShownButton() const { return mObjectSelectShownButton; }
    QToolButton *objectDeselectShownButton() const { return mObjectDeselectShownButton; }
    QToolButton *objectInvertShownButton() const { return mObjectInvertShownButton; }
    QToolButton *objectToolsToggleButton() const { return mObjectToolsToggleButton; }
    QWidget *objectToolsPanel() const { return mObjectToolsPanel; }
    QToolBar *fileToolBar() const { return mFileToolBar; }
    QToolBar *editorToolBar() const { return mEditorToolBar; }
    QToolBar *pagesBar() const { return mPagesBar; }
    QLabel *zoomLabel() const { return mZoomLabel; }
    QStackedWidget *pageStack() const { return mPageStack; }
    QToolButton *pageButton(Page page) const { return mPageButtons[page]; }
    // The page bar's action for the button: what shows or hides it.
    QAction *pageBarAction(Page page) const { return mPageBarActions[page]; }
    QMenu *selectionContextMenu() const { return mContextMenu; }
    QMenu *groupContextMenu() const { return mGroupContextMenu; }
    QMenu *emptyCanvasContextMenu() const { return mEmptyContextMenu; }
    QMenu *openRecentMenu() const { return mOpenRecentMenu; }
    LabelEditor *labelEditor() const { return mLabelEditor; }
    RulerWidget *horizontalRuler() const { return mHRuler; }
    RulerWidget *verticalRuler() const { return mVRuler; }
    QScrollArea *canvasScrollArea() const { return mScrollArea; }
    ObjectEditor *objectEditor() const { return mObjectEditor; }
    PropertiesView *propertiesView() const { return mPropertiesView; }
    MergeView *mergeView() const { return mMergeView; }
    VariablesView *variablesView() const { return mVariablesView; }
    PrintView *printView() const { return mPrintView; }
    bool contextPositionValid() const { return mContextPositionValid; }
    model::Point contextPosition() const { return mContextPosition; }
    const QSet<int> &collapsedObjectGroups() const { return mCollapsedObjectGroups; }

public slots:
    void manageActions();
    void setTitle();
    // Rebuilds the list now.
    void refreshObjectList();
    // Rebuilds the list once the event loop is free: the document's signals of one edit (the
    // checkpoint, the change, the selection) then cost one rebuild, not one each.
    void scheduleObjectListRefresh();
    void setObjectToolsPanelVisible(bool visible);

    // File
    void fileNew();
    void fileOpen();
    void fileOpenRecent();
    void fileSave();
    void fileSaveAs();
    void fileRecoveryCopies();
    void fileShowEditorPage();
    void fileShowPropertiesPage();
    void fileShowMergePage();
    void fileShowVariablesPage();
    void fileShowPrintPage();
    void fileTemplateDesigner();
    void fileImportSvg();
    void fileImportPdf();
    void fileExportPdf();
    void fileExportSvg();
    void fileExportRipPackage();
    void fileExportTiff();
    void fileExportSeparations();
    void fileExportWhitePlate();
    void fileExportCmykPlates();
    void fileExportEpl();
    void fileExportZpl();
    void fileExportTspl();
    void fileExportCpcl();
    void fileExportSbpl();
    void fileExportCutContour();
    void filePrintViaMacosBackend();
    void fileClose();
    void fileExit();

    // Edit
    void editUndo();
    void editRedo();
    void editCut();
    void editCopy();
    void editPaste();
    void editContextPaste();
    void editDuplicate();
    void editDelete();
    void editSelectAll();
    void editUnSelectAll();
    void editPreferences();

    // View
    void viewFileToolBar(bool on);
    void viewEditorToolBar(bool on);
    void viewGrid(bool on);
    void viewMarkup(bool on);
    void viewGuides(bool on);
    void viewPrepressZones(bool on);
    void viewConfigurePrepressZones();
    void viewSoftProofPreview(bool on);
    void viewConfigureSoftProof();
    void viewObjectToolsPanel(bool on);
    void viewCanvasFocusMode(bool on);
    void viewSnapToGrid(bool on);
    void viewSnapToGuides(bool on);
    void viewSnapToObjects(bool on);
    void viewZoomIn();
    void viewZoomOut();
    void viewZoom1To1();
    void viewZoomToFit();
    void viewAddVerticalGuide();
    void viewAddHorizontalGuide();
    void viewClearGuides();

    // Objects
    void objectsArrowMode();
    void objectsCreateText();
    void objectsCreateBox();
    void objectsCreateLine();
    void objectsCreateEllipse();
    void objectsCreateImage();
    void objectsCreateBarcode();
    void objectsOrderRaise();
    void objectsOrderLower();
    void objectsOrderForward();
    void objectsOrderBackward();
    void objectsHideSelection();
    void objectsShowSelection();
    void objectsHideUnselected();
    void objectsShowAllObjects();
    void objectsLockUnselected();
    void objectsUnlockAllObjects();
    void objectsGroupSelection();
    void objectsUngroupSelection();
    void objectsSelectCurrentGroup();
    void objectsToggleLock();
    void objectsXformRotateLeft();
    void objectsXformRotateRight();
    void objectsXformFlipHoriz();
    void objectsXformFlipVert();
    void objectsAlignLeft();
    void objectsAlignHCenter();
    void objectsAlignRight();
    void objectsAlignTop();
    void objectsAlignVCenter();
    void objectsAlignBottom();
    void objectsDistributeHoriz();
    void objectsDistributeVert();
    void objectsDistributeHorizGaps();
    void objectsDistributeVertGaps();
    void objectsCenterHoriz();
    void objectsCenterVert();
    void objectsCenter();

    // Tools and help
    void toolsPrinterCalibration();
    void toolsSeparationPreview();
    void toolsPrepressValidation();
    void toolsColorRipAudit();
    void toolsInkCoverageAudit();
    void toolsBarcodeValidation();
    void toolsBarcodeAssistant();
    void toolsAutomation();
    void toolsProductionQueueAudit();
    void toolsMediaInventory();
    void toolsEcommerceConnectors();
    void toolsUsersRoles();
    void toolsSwitchOperator();
    void toolsHotfolderManager();
    void toolsProductionJobTicket();
    void toolsProjectVersionSnapshot();
    void toolsTemplateAssetLibrary();
    void toolsShortRunAssistant();
    void toolsProofApproval();
    void toolsPluginManager();
    void helpContents();
    void helpReportBug();
    void helpAbout();

    // Object list
    void onObjectListSelectionChanged();
    void onObjectListItemClicked(QListWidgetItem *item);
    void onObjectListItemDoubleClicked(QListWidgetItem *item);
    void onObjectListFilterChanged();
    void onObjectListClearFilters();
    void onObjectListSelectShown();
    void onObjectListDeselectShown();
    void onObjectListInvertShownSelection();
    void onObjectListToggleVisibility();
    void onObjectListToggleLock();
    void onObjectListContextMenuRequested(const QPoint &pos);
    void onObjectListRowsMoved();
    void onObjectListHideCurrentGroup();
    void onObjectListShowCurrentGroup();
    void onObjectListLockCurrentGroup();
    void onObjectListUnlockCurrentGroup();
    void onObjectListRenameCurrentGroup();
    void onObjectListResetCurrentGroupName();
    void onObjectToolsPanelToggled();

    // Window state
    void changePage(bool checked);
    void onNameChanged();
    void onModifiedChanged();
    void onSelectionChanged();
    void onLabelChanged();
    void onUndoRedoChanged();
    void clipboardChanged();
    void onSettingsChanged();
    void onBarcodePluginChanged();
    void onContextMenuActivate(const model::Point &point);
    void onZoomChanged();
    void onAutoSaveTimeout();
    void promptRecoveryCopiesIfAvailable();

protected:
    void closeEvent(QCloseEvent *event) override;

public:
    bool isOkToClose();
    void writeSettings();
    void readSettings();
    void cleanupAutoSave();

private:
    struct ActionEntry;
    static const ActionEntry kActionTable[ActionCount];
    static bool recoveryPromptOnOpen();

    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createWelcomePage();
    QWidget *createEditorPage();
    QWidget *createObjectToolsPanel();
    void createPageBar();
    void setUpPlugins();
    void tellMergeSourceProblem();

    // The gated edit of the object and edit commands: permission "design", a document, an undo
    // model, optionally a selection, then one checkpoint.
    bool beginEdit(const QString &gateLabel, const QString &checkpoint, bool needsSelection = false);
    void applyObjectListSelection(const QList<model::ModelObject *> &objects);
    // Selects each object for which `keep` holds, given whether the object list shows it (a shown
    // member brings its whole group) and whether it is selected now; does nothing while none is shown.
    void reselectShownObjects(bool (*keep)(bool shown, bool selected));
    void selectObjectListGroup(int groupId);
    void setSelectedObjectsLocked(bool locked);
    void setSelectedObjectsVisible(bool visible);
    void toggleTargetsVisibility(const QList<model::ModelObject *> &targets);
    void toggleTargetsLock(const QList<model::ModelObject *> &targets);
    void runGroupCommand(const QString &checkpoint, bool visibility, bool value);
    void selectGuarded(const QList<model::ModelObject *> &objects);
    // Commands that read the rows (the shown objects, the selected rows) first bring them up
    // to date when a rebuild is still to come.
    void flushObjectListRefresh();
    void removeAutoSaveCopy();
    // What an output command takes from this window.
    OutputCommandContext outputContext();
    production::ProductionHost productionHost();
    library::LibraryHost libraryHost();
    void runCanvasMode(const QString &label, void (LabelEditor::*mode)());

    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;

    QAction *mActions[ActionCount] = {};
    QList<QAction *> mRecentFileActions;

    QMenu *mFileMenu = nullptr;
    QMenu *mOpenRecentMenu = nullptr;
    QMenu *mEditMenu = nullptr;
    QMenu *mViewMenu = nullptr;
    QMenu *mToolBarsMenu = nullptr;
    QMenu *mGuidesMenu = nullptr;
    QMenu *mObjectsMenu = nullptr;
    QMenu *mCreateMenu = nullptr;
    QMenu *mOrderMenu = nullptr;
    QMenu *mXformMenu = nullptr;
    QMenu *mAlignMenu = nullptr;
    QMenu *mDistributeMenu = nullptr;
    QMenu *mCenterMenu = nullptr;
    QMenu *mToolsMenu = nullptr;
    QMenu *mHelpMenu = nullptr;
    QMenu *mContextMenu = nullptr;
    QMenu *mGroupContextMenu = nullptr;
    QMenu *mEmptyContextMenu = nullptr;

    QToolBar *mFileToolBar = nullptr;
    QToolBar *mEditorToolBar = nullptr;
    QLabel *mZoomLabel = nullptr;

    QToolBar *mPagesBar = nullptr;
    QButtonGroup *mPageButtonGroup = nullptr;
    QStackedWidget *mPageStack = nullptr;
    QToolButton *mPageButtons[PageCount] = {};
    QAction *mPageBarActions[PageCount] = {};
    QWidget *mPages[PageCount] = {};
    StartupView *mWelcomeView = nullptr;
    PropertiesView *mPropertiesView = nullptr;
    MergeView *mMergeView = nullptr;
    VariablesView *mVariablesView = nullptr;
    PrintView *mPrintView = nullptr;

    QScrollArea *mScrollArea = nullptr;
    LabelEditor *mLabelEditor = nullptr;
    RulerWidget *mHRuler = nullptr;
    RulerWidget *mVRuler = nullptr;
    ObjectEditor *mObjectEditor = nullptr;

    QWidget *mObjectToolsPanel = nullptr;
    QToolButton *mObjectToolsToggleButton = nullptr;
    QLineEdit *mObjectFilterEdit = nullptr;
    QToolButton *mObjectClearFiltersButton = nullptr;
    QToolButton *mObjectSelectShownButton = nullptr;
    QToolButton *mObjectDeselectShownButton = nullptr;
    QToolButton *mObjectInvertShownButton = nullptr;
    QToolButton *mObjectUnselectAllButton = nullptr;
    QCheckBox *mObjectWhiteFilterCheck = nullptr;
    QCheckBox *mObjectHiddenFilterCheck = nullptr;
    QLabel *mObjectListStatusLabel = nullptr;
    QListWidget *mObjectList = nullptr;

    QTimer *mAutoSaveTimer = nullptr;
    QString mAutoSaveId;
    QString mLastAutoSavePath;
    QString mRecoveredName;

    bool mObjectListUpdating = false;
    bool mObjectListRefreshPending = false;
    bool mFocusFileToolBar = true;
    bool mFocusPagesBar = true;
    bool mFocusEditorToolBar = true;
    bool mFocusObjectTools = true;
    QSet<int> mCollapsedObjectGroups;
    bool mContextPositionValid = false;
    model::Point mContextPosition;
};

} // namespace quorvel
