/*
 * Builds a document window, swaps documents in and out of it, and keeps its title, stored settings
 * and action states in step. The constructor needs its order: actions first, then the bars and
 * pages, then a first state set by hand, then the connections, and the stored settings last.
 * setModel() hands a document to the pages, deletes the previous one and connects the new one's
 * signals, whose slots lead to manageActions(), setTitle() or a scheduled rebuild of the object
 * list. Closing goes through isOkToClose() and then writeSettings(), and the destructor lets go of
 * the document with setModel(nullptr).
 */
#include "MainWindow.h"

#include "File.h"
#include "StartupView.h"

#include "automation/LabelServerManager.h"
#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "merge/Merge.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "operators/PermissionGate.h"
#include "output/PrintView.h"
#include "pages/MergeView.h"
#include "pages/ObjectEditor.h"
#include "pages/VariablesView.h"
#include "templatesui/PropertiesView.h"

#include "widgets/PlainText.h"
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>

namespace quorvel {

namespace {

const char kAppTitle[] = "Quillmark Vidavav";

// The window settings of the group "MainWindow", in the order they are read and written.
struct WindowSetting
{
    // The name in the stored settings: after a rename the user's old value is no longer found, and
    // the default in readSettings() applies.
    const char *key;
    MainWindow::ActionId action;
};

// A row added here is stored and restored as a check state, but it also needs a line at the end of
// readSettings() that applies it, because the check states are set there with signals blocked.
const WindowSetting kWindowSettings[] = {
    { "showFileToolBar", MainWindow::ViewFileToolBar },
    { "showEditorToolBar", MainWindow::ViewEditorToolBar },
    { "showGrid", MainWindow::ViewGrid },
    { "showMarkup", MainWindow::ViewMarkup },
    { "showGuides", MainWindow::ViewGuides },
    { "showPrepressZones", MainWindow::ViewPrepressZones },
    { "showSoftProof", MainWindow::ViewSoftProofPreview },
    { "snapToGrid", MainWindow::ViewSnapToGrid },
    { "snapToGuides", MainWindow::ViewSnapToGuides },
    { "snapToObjects", MainWindow::ViewSnapToObjects },
    { "showObjectTools", MainWindow::ViewObjectToolsPanel },
};

struct PageButton
{
    const char *icon; // a theme name, or a resource path when it starts with ":"
    const char *text;
};

// Indexed by MainWindow::Page, so the rows must keep the order of that enum: row 1 is the Edit
// page. The texts are only marked for translation here; createPageBar() translates them when it
// makes the buttons.
const PageButton kPageButtons[MainWindow::PageCount] = {
    { ":/images/quillmark-creator-logo-48.png", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Welcome") },
    { "quorvel-edit", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Edit") },
    { "quorvel-properties", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Properties") },
    { "quorvel-merge", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Merge") },
    { "quorvel-variables", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Variables") },
    { "quorvel-print", QT_TRANSLATE_NOOP("quorvel::MainWindow", "Print") },
};

} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    mAutoSaveTimer = new QTimer(this);
    mAutoSaveId = QUuid::createUuid().toString(QUuid::WithoutBraces);

    setWindowIcon(QIcon::fromTheme(QStringLiteral("talv-quillmark")));

    setUpPlugins();

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();

    // createPageBar() adds mPages to the stack by index, so each entry must be filled before it is
    // called.
    createWelcomePage();
    mPages[EditPage] = createEditorPage();
    mPages[PropertiesPage] = mPropertiesView = new PropertiesView();
    mPages[MergePage] = mMergeView = new MergeView();
    mPages[VariablesPage] = mVariablesView = new VariablesView();
    mPages[PrintPage] = mPrintView = new PrintView();
    mPrintView->setPermissionGate(&operators::requirePermission);
    connect(mPrintView, &PrintView::statusMessage, this,
        [this](const QString &text, int timeoutMs) { statusBar()->showMessage(text, timeoutMs); });

    createPageBar();
    // The buttons are not connected to changePage() yet, so the button and the stack are set
    // separately and must agree.
    mPageButtons[WelcomePage]->setChecked(true);
    mPageStack->setCurrentIndex(WelcomePage);

    auto *central = new QWidget(this);
    auto *centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(mPagesBar, 0);
    centralLayout->addWidget(mPageStack, 1);
    setCentralWidget(central);

    refreshObjectList();
    manageActions();
    setTitle();

    // A label server started from the designer that ends by itself stops all printing of its
    // workspace: said where the operator looks, whether or not its dialog is open.
    // A start refused because another server holds the workspace is no crash: it names that server.
    connect(LabelServerManager::instance(), &LabelServerManager::endedByItself, this, [this](const QString &) {
        statusBar()->showMessage(LabelServerManager::endMessage(LabelServerManager::instance()->lastEnd()));
    });

    for (int page = EditPage; page < PageCount; ++page)
        connect(mPageButtons[page], &QToolButton::toggled, this, &MainWindow::changePage);
    connect(mObjectList, &QListWidget::itemSelectionChanged, this, &MainWindow::onObjectListSelectionChanged);
    connect(mObjectList, &QListWidget::itemClicked, this, &MainWindow::onObjectListItemClicked);
    connect(mObjectList, &QListWidget::itemDoubleClicked, this, &MainWindow::onObjectListItemDoubleClicked);
    connect(mObjectList, &QListWidget::customContextMenuRequested, this,
        &MainWindow::onObjectListContextMenuRequested);
    // Queued: the list reports each moved row while its drop is still moving the others.
    connect(mObjectList->model(), &QAbstractItemModel::rowsMoved, this, &MainWindow::onObjectListRowsMoved,
        Qt::QueuedConnection);
    connect(mObjectFilterEdit, &QLineEdit::textChanged, this, &MainWindow::onObjectListFilterChanged);
    connect(mObjectWhiteFilterCheck, &QCheckBox::toggled, this, &MainWindow::onObjectListFilterChanged);
    connect(mObjectHiddenFilterCheck, &QCheckBox::toggled, this, &MainWindow::onObjectListFilterChanged);
    connect(mLabelEditor, &LabelEditor::zoomChanged, this, &MainWindow::onZoomChanged);
    connect(model::Settings::instance(), &model::Settings::changed, this, &MainWindow::onSettingsChanged);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::clipboardChanged);

    // In milliseconds: 120000 is two minutes between autosaves.
    mAutoSaveTimer->setInterval(120000);
    connect(mAutoSaveTimer, &QTimer::timeout, this, &MainWindow::onAutoSaveTimeout);
    mAutoSaveTimer->start();

    // Comes after the tool bars and the editor exist, since it applies the stored values to them
    // directly.
    readSettings();

    // The window is the timer's context object, so a window destroyed within the 750 ms is not
    // called back.
    if (recoveryPromptOnOpen())
        QTimer::singleShot(750, this, &MainWindow::promptRecoveryCopiesIfAvailable);
}

MainWindow::~MainWindow()
{
    // Pages are children of the stack and go after this body; they must not meet a deleted
    // document on the way. The recovery copy stays: a window closed with its changes discarded
    // leaves it for the next run.
    mLastAutoSavePath.clear();
    // Runs while the pages still exist, because setModel() hands each of them the null document
    // before it deletes the old one.
    setModel(nullptr);
    delete mContextMenu;
    delete mGroupContextMenu;
    delete mEmptyContextMenu;
}

void MainWindow::createStatusBar()
{
    // QMainWindow makes its status bar on the first call, so this call is what creates it.
    statusBar();
}

void MainWindow::createWelcomePage()
{
    // The window is the parent only for now: the stack becomes the parent when createPageBar()
    // adds the page.
    mWelcomeView = new StartupView(this);
    mPages[WelcomePage] = mWelcomeView;
}

// Fills the stack and the bar in one loop, so that a Page value is at once the stack index and the
// index into mPageButtons and mPageBarActions.
void MainWindow::createPageBar()
{
    mPagesBar = new QToolBar(this);
    mPagesBar->setOrientation(Qt::Vertical);
    mPagesBar->setIconSize(QSize(48, 48));
    mPagesBar->setStyleSheet(QStringLiteral("* { background: #CCCCCC }"));
    mPageButtonGroup = new QButtonGroup(this);
    // Checking one button unchecks the others; currentPage() and changePage() rely on this when
    // they stop at the first checked one.
    mPageButtonGroup->setExclusive(true);
    mPageStack = new QStackedWidget(this);

    for (int page = 0; page < PageCount; ++page) {
        mPageStack->addWidget(mPages[page]);
        const QString icon = QString::fromLatin1(kPageButtons[page].icon);
        auto *button = new QToolButton(mPagesBar);
        button->setIcon(icon.startsWith(QLatin1Char(':')) ? QIcon(icon) : QIcon::fromTheme(icon));
        button->setText(tr(kPageButtons[page].text));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        mPageBarActions[page] = mPagesBar->addWidget(button);
        mPageButtonGroup->addButton(button);
        mPageButtons[page] = button;
    }
}

// Asks the buttons, not the stack. The null test lets it be called before createPageBar() has run;
// it then answers WelcomePage, as it does when no button is checked.
int MainWindow::currentPage() const
{
    for (int page = 0; page < PageCount; ++page) {
        if (mPageButtons[page] && mPageButtons[page]->isChecked())
            return page;
    }
    return WelcomePage;
}

void MainWindow::setModel(model::Model *newModel)
{
    // The editor outlives the document, so without this each new document would add another
    // connection and one click would run the slot several times.
    disconnect(mLabelEditor, &LabelEditor::contextMenuActivate, this, &MainWindow::onContextMenuActivate);
    // Belongs to the outgoing document, so it comes before the swap. The destructor clears
    // mLastAutoSavePath beforehand to keep the copy.
    removeAutoSaveCopy();

    // The pages let go of the old document before it goes, and the undo model, which points at
    // its document, goes before the document.
    UndoRedoModel *oldUndo = mUndoRedoModel;
    model::Model *oldModel = mModel;
    mModel = newModel;
    // The hint goes with the old document. Whoever opens a recovery copy must therefore call
    // setRecoveredName() after setModel(), not before.
    mRecoveredName.clear();
    // Document and undo model are replaced together, so the undo model is null exactly when the
    // window is empty.
    mUndoRedoModel = mModel ? new UndoRedoModel(mModel) : nullptr;
    // Every edit of the document, on whatever road, passes here: without "design" it is refused.
    if (mUndoRedoModel) {
        // Returning true lets the edit go on, false refuses it. The refresh of the actions waits
        // for the event loop, so it does not run in the middle of the refused edit. Capturing the
        // window is sound because the undo model is deleted by setModel(), at the latest from the
        // destructor.
        mUndoRedoModel->setEditGate([this](const QString &actionLabel) {
            if (operators::requirePermission(this, QStringLiteral("design"), actionLabel))
                return true;
            // The operator may have changed since the window last looked: what it offers follows.
            QTimer::singleShot(0, this, &MainWindow::manageActions);
            return false;
        });
    }

    mPropertiesView->setModel(mModel, mUndoRedoModel);
    mLabelEditor->setModel(mModel, mUndoRedoModel);
    mObjectEditor->setModel(mModel, mUndoRedoModel);
    mMergeView->setModel(mModel, mUndoRedoModel);
    mVariablesView->setModel(mModel, mUndoRedoModel);
    mPrintView->setModel(mModel);

    delete oldUndo;
    // A document passed in again is still in use and must survive; only its undo history starts
    // anew.
    if (oldModel != mModel)
        delete oldModel;

    // Rebuilt at once rather than scheduled, so that no rows of the deleted document wait for the
    // event loop.
    refreshObjectList();

    if (mModel) {
        // Checking the button runs changePage() if another page was showing; by now the pages hold
        // the new document.
        mPageButtons[EditPage]->setChecked(true);
        mPageStack->setCurrentIndex(EditPage);
    }

    // Called by hand, because the new document's signals are connected only below, after the pages
    // have taken it.
    manageActions();
    setTitle();

    if (mModel) {
        connect(mLabelEditor, &LabelEditor::contextMenuActivate, this, &MainWindow::onContextMenuActivate);
        connect(mModel, &model::Model::nameChanged, this, &MainWindow::onNameChanged);
        connect(mModel, &model::Model::modifiedChanged, this, &MainWindow::onModifiedChanged);
        connect(mModel, &model::Model::selectionChanged, this, &MainWindow::onSelectionChanged);
        connect(mModel, &model::Model::changed, this, &MainWindow::onLabelChanged);
        connect(mUndoRedoModel, &UndoRedoModel::changed, this, &MainWindow::onUndoRedoChanged);
        tellMergeSourceProblem();
    }
}

// Uses mModel without a test, so it may be called only with a document in place, as setModel()
// does.
void MainWindow::tellMergeSourceProblem()
{
    // Whatever road opened the project (command line, File > Open, a recent file, a recovery
    // copy), a merge source that gave nothing for a reason is said at once, not first at Print.
    const QString reason = mModel->merge()->lastError();
    if (reason.isEmpty())
        return;
    // On the heap because open() returns at once: setModel() finishes while the box is still up,
    // and the box deletes itself when closed.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Merge data cannot be read"),
        tr("The project's merge data cannot be read. Nothing will print from it until the source is "
           "available."),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("mergeSourceProblemBox"));
    box->setInformativeText(reason);
    // The reason names the source's file and what it holds.
    showMessageBoxAsPlainText(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void MainWindow::setTitle()
{
    // The application's name comes last: a platform that names the application in window titles
    // adds it only to titles that do not already end with it.
    QString title = QString::fromLatin1(kAppTitle);
    if (mModel) {
        QString document = mModel->shortName();
        // Once the document has a file name the hint is no longer shown, even if mRecoveredName is
        // still set. A modified document "Untitled" recovered from "Jars" reads "Untitled
        // (recovered from Jars) (modified)", then the dash and the application's name.
        if (!mRecoveredName.isEmpty() && mModel->fileName().isEmpty())
            document += QLatin1Char(' ') + tr("(recovered from %1)").arg(mRecoveredName);
        if (mModel->isModified())
            document += QLatin1Char(' ') + tr("(modified)");
        title = document + QStringLiteral(" — ") + title;
    }
    setWindowTitle(title);
}

void MainWindow::setRecoveredName(const QString &name)
{
    mRecoveredName = name;
    setTitle();
}

// Works in three passes: read every value, set the check states silently, then apply the values to
// the widgets.
void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    bool values[std::size(kWindowSettings)];
    for (size_t i = 0; i < std::size(kWindowSettings); ++i) {
        const WindowSetting &setting = kWindowSettings[i];
        // The default when nothing is stored yet: on, except that the prepress zones start hidden
        // and the soft proof follows the value in model::Settings.
        bool fallback = true;
        if (setting.action == ViewPrepressZones)
            fallback = false;
        else if (setting.action == ViewSoftProofPreview)
            fallback = model::Settings::softProofPreviewEnabled();
        values[i] = settings.value(QLatin1String(setting.key), fallback).toBool();
    }
    settings.endGroup();

    // The check states without their toggles, then every value applied once.
    for (size_t i = 0; i < std::size(kWindowSettings); ++i) {
        QAction *action = mActions[kWindowSettings[i].action];
        const QSignalBlocker blocker(action);
        action->setChecked(values[i]);
    }
    // Applied by hand instead of through toggled, which QAction does not emit when the new check
    // state equals the present one; such a value would never reach its widget.
    const auto checked = [this](ActionId id) { return mActions[id]->isChecked(); };
    mFileToolBar->setVisible(checked(ViewFileToolBar));
    mEditorToolBar->setVisible(checked(ViewEditorToolBar));
    mLabelEditor->setGridVisible(checked(ViewGrid));
    mLabelEditor->setMarkupVisible(checked(ViewMarkup));
    mLabelEditor->setGuidesVisible(checked(ViewGuides));
    mLabelEditor->setPrepressZonesVisible(checked(ViewPrepressZones));
    // Unlike its neighbours this value is not kept by the window's editor but in model::Settings,
    // which the windows share.
    model::Settings::setSoftProofPreviewEnabled(checked(ViewSoftProofPreview));
    mLabelEditor->setSnapToGrid(checked(ViewSnapToGrid));
    mLabelEditor->setSnapToGuides(checked(ViewSnapToGuides));
    mLabelEditor->setSnapToObjects(checked(ViewSnapToObjects));
    setObjectToolsPanelVisible(checked(ViewObjectToolsPanel));
}

// In canvas focus mode the check states of the two tool bars and the object tools are not what
// should be kept, so the values in the mFocus members are stored instead. With the mode on, the
// file tool bar unchecked and mFocusFileToolBar true, true is written and the next window shows
// the bar.
void MainWindow::writeSettings()
{
    const bool focus = mActions[ViewCanvasFocusMode]->isChecked();
    QSettings settings;
    // The group is not specific to one window: with several open, the last one closed decides what
    // the next start reads.
    settings.beginGroup(QStringLiteral("MainWindow"));
    for (const WindowSetting &setting : kWindowSettings) {
        bool value = mActions[setting.action]->isChecked();
        if (focus && setting.action == ViewFileToolBar)
            value = mFocusFileToolBar;
        else if (focus && setting.action == ViewEditorToolBar)
            value = mFocusEditorToolBar;
        else if (focus && setting.action == ViewObjectToolsPanel)
            value = mFocusObjectTools;
        settings.setValue(QLatin1String(setting.key), value);
    }
    settings.endGroup();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (isOkToClose()) {
        // Written only once the close is certain; a cancelled close leaves the stored settings as
        // they were.
        writeSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

// Answers true when there is nothing to lose, when the user discards the changes, or when saving
// succeeded. It does not reset the modified state itself, so asking twice after a discard prompts
// twice.
bool MainWindow::isOkToClose()
{
    if (!mModel || !mModel->isModified())
        return true;

    // Save and Save As are refused to an operator who may not design; so is this road to them.
    if (!operators::operatorHasPermission(QStringLiteral("design"))) {
        QMessageBox refused(QMessageBox::Warning, tr("Close project?"),
            QStringLiteral("<b>") + tr("Close project \"%1\" without saving its changes?").arg(mModel->shortName().toHtmlEscaped())
                + QStringLiteral("</b><p>")
                + tr("The active operator may not design, so the changes cannot be saved.")
                + QStringLiteral("</p>"),
            QMessageBox::Discard | QMessageBox::Cancel, this);
        // Rich text is needed for the bold question, which is why the project's name is escaped:
        // an angle bracket in it would otherwise be read as markup.
        refused.setTextFormat(Qt::RichText);
        // With no Save to offer, Cancel is the default, so that pressing Enter does not throw the
        // changes away.
        refused.setDefaultButton(QMessageBox::Cancel);
        return refused.exec() == QMessageBox::Discard;
    }

    QMessageBox box(QMessageBox::Warning, tr("Save project?"),
        QStringLiteral("<b>") + tr("Save changes to project \"%1\" before closing?").arg(mModel->shortName().toHtmlEscaped())
            + QStringLiteral("</b><p>") + tr("Your changes will be lost if you don't save them.")
            + QStringLiteral("</p>"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        // False when the user cancels the save or the file cannot be written, so the window stays
        // open with its changes.
        return File::save(this);
    case QMessageBox::Discard:
        return true;
    // Cancel, and also Escape, which the message box treats as Cancel.
    default:
        return false;
    }
}

// One click toggles two buttons. Going from Edit to Print, the call for Edit going off returns at
// once, and the call for Print going on shows stack index 5.
void MainWindow::changePage(bool checked)
{
    if (!checked)
        return;
    for (int page = EditPage; page < PageCount; ++page) {
        if (mPageButtons[page]->isChecked()) {
            mPageStack->setCurrentIndex(page);
            break;
        }
    }
    // Which actions are available depends on the page, so this comes after the switch.
    manageActions();
}

void MainWindow::onNameChanged()
{
    setTitle();
}

void MainWindow::onModifiedChanged()
{
    manageActions();
    setTitle();
}

void MainWindow::onSelectionChanged()
{
    // While mObjectListUpdating is set no rebuild is requested, but the actions are still updated,
    // since they depend on the selection.
    if (!mObjectListUpdating)
        scheduleObjectListRefresh();
    manageActions();
}

// Touches only the list; the action states are recomputed by the slots for the selection, the
// modified state and the undo history.
void MainWindow::onLabelChanged()
{
    scheduleObjectListRefresh();
}

void MainWindow::onUndoRedoChanged()
{
    scheduleObjectListRefresh();
    manageActions();
}

void MainWindow::clipboardChanged()
{
    manageActions();
}

void MainWindow::onSettingsChanged()
{
    manageActions();
}

void MainWindow::onBarcodePluginChanged()
{
    // Null until createActions() has run. The constructor calls setUpPlugins() before that, so a
    // call this early must do nothing.
    QAction *barcode = mActions[ObjectsCreateBarcode];
    if (!barcode)
        return;
    barcode->setToolTip(tr("Create barcode object"));
    barcode->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-barcode")));
}

// Without a document it returns early, and the label keeps its last text.
void MainWindow::onZoomChanged()
{
    if (!mModel || !mLabelEditor || !mZoomLabel)
        return;
    // The zoom is a factor, shown as a whole percentage: 1.5 becomes "150%" and 0.333 becomes
    // "33%".
    mZoomLabel->setText(QStringLiteral(" %1% ").arg(QString::number(mLabelEditor->zoom() * 100, 'f', 0)));
    const bool onEdit = currentPage() == EditPage;
    // Each direction is limited on its own: at the largest zoom only Zoom In goes off, and away
    // from the Edit page both do.
    mActions[ViewZoomIn]->setEnabled(onEdit && !mLabelEditor->isZoomMax());
    mActions[ViewZoomOut]->setEnabled(onEdit && !mLabelEditor->isZoomMin());
}

void MainWindow::onContextMenuActivate(const model::Point &point)
{
    if (!mModel)
        return;
    mContextPositionValid = true;
    mContextPosition = point;
    // The point travels as the action's data, so the paste command can read where the menu was
    // opened.
    mActions[ContextPaste]->setData(QVariant::fromValue(point));
    // The guide entries depend on the point just set.
    manageActions();
    QMenu *menu = mModel->isSelectionEmpty() ? mEmptyContextMenu : mContextMenu;
    // popup() returns at once, unlike exec(), so the chosen command runs later from the event
    // loop. The menu opens at the mouse pointer; the point passed in is in the document's
    // coordinates, not the screen's.
    menu->popup(QCursor::pos());
}

} // namespace quorvel
