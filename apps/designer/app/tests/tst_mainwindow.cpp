// Main window construction, documents, title, window settings, actions, menus and tool bars.

#include "TestSupport.h"

#include "editor/LabelEditor.h"
#include "editor/RulerWidget.h"
#include "editor/UndoRedoModel.h"
#include "format/XmlLabelVidavav.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

using namespace quorvel;

namespace {

// Flattens a menu into one list so a single QCOMPARE checks order, grouping and wording. A
// separator becomes "|", and a submenu gives only its title because its entries are not followed.
// Mnemonic ampersands stay in, so moving one counts as a difference.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Finds a submenu by its exact title, ampersand included, and returns nullptr when there is none.
// The menu() test comes first because a plain action may carry the same text: the View menu holds
// a checkable "Guides" as well as a "Guides" submenu, and only the latter may match.
QMenu *subMenu(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Stores a value under the group the window reads. The tests call it before constructing the
// window, so that the value is in place when the window takes up its settings.
void writeWindowSetting(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(QStringLiteral("MainWindow/") + key, value);
}

} // namespace

// Qt Test runs each private slot as a test in declaration order, with two exceptions: init() runs
// before every test, and closePrompt_data() only supplies rows. Each test builds its own window,
// so the only state that could pass from one to another is what lies in QSettings.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyWindow();
    void documentAndTitle();
    void removingTheDocument();
    void pageButtons();
    void recentFileActions();
    void actionTable();
    void menuBar();
    void contextMenus();
    void toolBars();
    void quickAccessFollowsToolBar();
    void recentActionOpensItsPath();
    void rulersFollowTheCanvas();
    void windowSettingsRead();
    void windowSettingsWritten();
    void canvasFocusMode();
    void objectToolsToggle();
    void closePrompt_data();
    void closePrompt();
    void contextMenusDeletedWithWindow();
};

// Removing a group name drops all the keys below it. Without this, one test's values would shape
// the next window: windowSettingsWritten, for example, leaves showGrid at false. It also runs
// before each data row of closePrompt.
void TestMainWindow::init()
{
    QSettings().remove(QStringLiteral("MainWindow"));
    QSettings().remove(QStringLiteral("Recent"));
}

void TestMainWindow::emptyWindow()
{
    MainWindow window;
    QVERIFY(window.isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmark Vidavav"));
    QCOMPARE(window.pageStack()->currentIndex(), int(MainWindow::WelcomePage));
    QCOMPARE(window.pageStack()->count(), int(MainWindow::PageCount));
    QVERIFY(window.pageButton(MainWindow::WelcomePage)->isChecked());
    QVERIFY(window.pageBarAction(MainWindow::WelcomePage)->isVisible());
    // Counts on EditPage following WelcomePage and on the page values being contiguous up to
    // PageCount. A page added to the enum is covered without a change here.
    for (int page = MainWindow::EditPage; page < MainWindow::PageCount; ++page)
        QVERIFY(!window.pageBarAction(MainWindow::Page(page))->isVisible());
    // With no document the list is not empty: it holds one placeholder row, and the list is
    // disabled so that the row cannot be picked as if it were an object.
    QCOMPARE(window.objectList()->count(), 1);
    QCOMPARE(window.objectList()->item(0)->text(), QStringLiteral("No label open"));
    QVERIFY(!window.objectList()->isEnabled());
    // The length fits a UUID written without braces: 32 hex digits and 4 hyphens make 36
    // characters, where QUuid's default form with braces has 38.
    QVERIFY(window.autoSaveId().size() == 36 && !window.autoSaveId().startsWith(QLatin1Char('{')));
    QCOMPARE(window.windowIcon().isNull(), false);
}

void TestMainWindow::documentAndTitle()
{
    MainWindow window;
    model::Model *document = testsupport::makeModel(2);
    // Marked before the window gets the document, so the first title must read the state that is
    // already there and not wait for a change signal.
    document->setModified();
    window.setModel(document);
    QCOMPARE(window.model(), document);
    QVERIFY(window.undoRedoModel());
    // Nothing here asks for a page: setModel() itself moves from Welcome to Edit and swaps the
    // visible page buttons.
    QCOMPARE(window.pageStack()->currentIndex(), int(MainWindow::EditPage));
    QVERIFY(window.pageButton(MainWindow::EditPage)->isChecked());
    QVERIFY(!window.pageBarAction(MainWindow::WelcomePage)->isVisible());
    QVERIFY(window.pageBarAction(MainWindow::PrintPage)->isVisible());
    const QString name = document->shortName();
    QCOMPARE(window.windowTitle(), name + QStringLiteral(" (modified) — Quillmark Vidavav"));
    // No window method is called between these changes and the checks, so the title has to follow
    // the document's own notifications.
    document->clearModified();
    QCOMPARE(window.windowTitle(), name + QStringLiteral(" — Quillmark Vidavav"));
    // The title uses the file's base name: "/tmp/Shop labels.talv" gives "Shop labels", without
    // folder or suffix. Only the name is set, and no file has to exist.
    document->setFileName(QStringLiteral("/tmp/Shop labels.talv"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Shop labels — Quillmark Vidavav"));
    // The application's name stands once, at the end, where the platform finds it and adds no
    // second one.
    QVERIFY(window.windowTitle().endsWith(QGuiApplication::applicationDisplayName()));
    // The endsWith() check would also pass for a title that carries the name twice, so the
    // occurrences are counted as well.
    QCOMPARE(window.windowTitle().count(QGuiApplication::applicationDisplayName()), 1);
}

void TestMainWindow::removingTheDocument()
{
    MainWindow window;
    // A QPointer turns null when its object is destroyed. The window takes ownership in
    // setModel(), so this is how the test sees the deletion without touching a dangling pointer.
    QPointer<model::Model> document = testsupport::makeModel(1);
    window.setModel(document);
    QPointer<UndoRedoModel> undo = window.undoRedoModel();
    // Passing nullptr is how a document is removed. The document and its undo model must both be
    // gone when the call returns, as the test runs no event loop in which a deferred deletion
    // could happen.
    window.setModel(nullptr);
    QVERIFY(document.isNull());
    QVERIFY(undo.isNull());
    QVERIFY(window.isEmpty());
    // The stack stays where it was.
    QCOMPARE(window.pageStack()->currentIndex(), int(MainWindow::EditPage));
    QCOMPARE(window.objectList()->item(0)->text(), QStringLiteral("No label open"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmark Vidavav"));
}

void TestMainWindow::pageButtons()
{
    MainWindow window;
    window.setModel(testsupport::makeModel(1));
    // setModel() has already brought up the Edit page, so its own action starts out disabled.
    QVERIFY(!window.action(MainWindow::FileShowEditorPage)->isEnabled());
    QVERIFY(window.action(MainWindow::FileShowPrintPage)->isEnabled());
    // Edit stands last because it is the page shown at the start. Going to it proves a switch only
    // after another page has been up, and its action is enabled again by then.
    const struct
    {
        MainWindow::ActionId action;
        MainWindow::Page page;
    } pages[] = { { MainWindow::FileShowPropertiesPage, MainWindow::PropertiesPage },
        { MainWindow::FileShowMergePage, MainWindow::MergePage },
        { MainWindow::FileShowVariablesPage, MainWindow::VariablesPage },
        { MainWindow::FileShowPrintPage, MainWindow::PrintPage },
        { MainWindow::FileShowEditorPage, MainWindow::EditPage } };
    for (const auto &entry : pages) {
        window.action(entry.action)->trigger();
        QCOMPARE(window.pageStack()->currentIndex(), int(entry.page));
        QVERIFY(window.pageButton(entry.page)->isChecked());
        // The page being shown has its action disabled, the others enabled.
        QVERIFY(!window.action(entry.action)->isEnabled());
        // Merge is sampled on every pass: it is disabled on the second pass, when it is the page
        // shown, and enabled on the other four.
        QCOMPARE(
            window.action(MainWindow::FileShowMergePage)->isEnabled(), entry.page != MainWindow::MergePage);
    }
    // Off the Edit page the edit commands rest.
    window.action(MainWindow::FileShowPropertiesPage)->trigger();
    QVERIFY(!window.action(MainWindow::EditSelectAll)->isEnabled());
    QVERIFY(!window.action(MainWindow::ViewZoomIn)->isEnabled());
    // Without a document the page commands do nothing.
    MainWindow empty;
    // Calls the slot directly instead of triggering the action, so the check reaches the slot's
    // own handling of a missing document, whatever the action's enabled state.
    empty.fileShowMergePage();
    QCOMPARE(empty.pageStack()->currentIndex(), int(MainWindow::WelcomePage));
    // Shortcuts of the page actions.
    QCOMPARE(
        window.action(MainWindow::FileShowEditorPage)->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    QCOMPARE(
        window.action(MainWindow::FileShowVariablesPage)->shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    QCOMPARE(window.action(MainWindow::FileShowPrintPage)->shortcut(), QKeySequence(QKeySequence::Print));
}

void TestMainWindow::recentFileActions()
{
    {
        MainWindow window;
        // init() has cleared the stored list, so this window shows the empty case. The five
        // actions exist from the start and are hidden while unused; the menu is disabled as there
        // is nothing in it to choose.
        QCOMPARE(window.recentFileActions().size(), 5);
        for (QAction *action : window.recentFileActions()) {
            QVERIFY(!action->isVisible());
            QVERIFY(action->text().isEmpty());
        }
        QCOMPARE(window.openRecentMenu()->actions().size(), 5);
        QVERIFY(!window.openRecentMenu()->isEnabled());
    }
    QStringList paths;
    // Seven paths for five actions, so the last two must be left out. arg() replaces both "%1"
    // marks: i = 3 gives "/labels/folder3/project.v3.talv".
    for (int i = 0; i < 7; ++i)
        paths << QStringLiteral("/labels/folder%1/project.v%1.talv").arg(i);
    // Stored before the second window is constructed, because that window is checked straight away
    // and nothing tells it to reload the list.
    QSettings().setValue(QStringLiteral("Recent/files"), paths);
    MainWindow window;
    QVERIFY(window.openRecentMenu()->isEnabled());
    for (int i = 0; i < 5; ++i) {
        QAction *action = window.recentFileActions().at(i);
        QVERIFY(action->isVisible());
        // Only the last suffix goes: "project.v3.talv" is shown as "project.v3". The shown text
        // has lost the folder, so the full path travels in the action's data.
        QCOMPARE(action->text(), QStringLiteral("project.v%1").arg(i));
        QCOMPARE(action->data().toString(), paths.at(i));
    }
}

void TestMainWindow::actionTable()
{
    MainWindow window;
    // One expected action. The strings are UTF-8 literals compared exactly, and an empty
    // QKeySequence means the action must have no shortcut.
    struct Row
    {
        MainWindow::ActionId id;
        const char *text;
        QKeySequence shortcut;
        const char *statusTip;
    };
    // A sample of the actions, not the full set. Where a row uses a standard key such as
    // QKeySequence::New, the expected binding comes from the platform, so the row holds wherever
    // the tests run.
    const Row rows[] = {
        { MainWindow::FileNew, "&New...", QKeySequence(QKeySequence::New), "Create a new label project" },
        { MainWindow::FileSaveAs, "Save &As...", QKeySequence(QKeySequence::SaveAs),
            "Save current label project to a different name" },
        { MainWindow::FileExit, "E&xit", QKeySequence(QKeySequence::Quit), "Exit quorvel" },
        { MainWindow::EditDuplicate, "D&uplicate", QKeySequence(QStringLiteral("Ctrl+D")),
            "Duplicate the selected objects" },
        { MainWindow::EditUnSelectAll, "Un-select All", QKeySequence(QStringLiteral("Ctrl+Shift+A")),
            "Remove all selections" },
        { MainWindow::ViewFileToolBar, "Quick Access", QKeySequence(),
            "Change visibility of the \"Quick Access\" toolbar in current window" },
        { MainWindow::ViewCanvasFocusMode, "Canvas Focus Mode", QKeySequence(QStringLiteral("F9")),
            "Maximize the label canvas by hiding editor chrome" },
        { MainWindow::ObjectsOrderForward, "Move Forward", QKeySequence(QStringLiteral("Ctrl+]")),
            "Move selection one level forward" },
        { MainWindow::ObjectsOrderBackward, "Move Backward", QKeySequence(QStringLiteral("Ctrl+[")),
            "Move selection one level backward" },
        { MainWindow::ObjectsToggleLock, "Lock Selection", QKeySequence(QStringLiteral("Ctrl+L")),
            "Lock the selected objects" },
        { MainWindow::ToolsUsersRoles, "&Users && Roles...", QKeySequence(),
            "Manage local production operators, roles, permissions and audit identity" },
        { MainWindow::HelpContents, "&User Manual...", QKeySequence(QKeySequence::HelpContents),
            "Open Quillmark Vidavav manual" },
        { MainWindow::HelpAbout, "&About...", QKeySequence(), "About Quorvel" },
    };
    for (const Row &row : rows) {
        QAction *action = window.action(row.id);
        QCOMPARE(action->text(), QString::fromUtf8(row.text));
        QCOMPARE(action->shortcut(), row.shortcut);
        QCOMPARE(action->statusTip(), QString::fromUtf8(row.statusTip));
        QCOMPARE(action->parent(), &window);
    }
    // Only the View toggles are checkable.
    for (int id = 0; id < MainWindow::ActionCount; ++id) {
        // This leans on the order of the ActionId enum. A new View toggle has to lie between
        // ViewFileToolBar and ViewCanvasFocusMode, and a plain command placed in that range must
        // be excluded here, as the two Configure actions are.
        const bool viewToggle = id >= MainWindow::ViewFileToolBar && id <= MainWindow::ViewCanvasFocusMode
            && id != MainWindow::ViewConfigurePrepressZones && id != MainWindow::ViewConfigureSoftProof;
        QCOMPARE(window.action(MainWindow::ActionId(id))->isCheckable(), viewToggle);
    }
    QVERIFY(!window.action(MainWindow::ViewCanvasFocusMode)->isChecked());
    // The Barcode tool alone has a tool tip of its own.
    QCOMPARE(
        window.action(MainWindow::ObjectsCreateBarcode)->toolTip(), QStringLiteral("Create barcode object"));
    // Nothing sets this tool tip: when an action has none, Qt derives it from the action's text.
    QCOMPARE(window.action(MainWindow::ObjectsCreateText)->toolTip(), QStringLiteral("Text"));
    // Context-menu copies bind no key twice.
    for (int id = MainWindow::ContextCut; id <= MainWindow::ContextDelete; ++id)
        QVERIFY(window.action(MainWindow::ActionId(id))->shortcut().isEmpty());
    // The copy repeats the text, while the key stays on EditPaste alone. Two enabled actions with
    // the same key in one window would make the shortcut ambiguous, and Qt would then trigger
    // neither.
    QCOMPARE(window.action(MainWindow::ContextPaste)->text(), window.action(MainWindow::EditPaste)->text());
    QCOMPARE(window.action(MainWindow::EditPaste)->shortcut(), QKeySequence(QKeySequence::Paste));
}

void TestMainWindow::menuBar()
{
    MainWindow window;
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    // The checks below reach menus by position, from at(0) for File to at(5) for Help, so this
    // comparison also guards those indexes.
    QCOMPARE(titles, QStringList({ "&File", "&Edit", "&View", "&Objects", "&Tools", "&Help" }));
    const QMenu *file = window.menuBar()->actions().at(0)->menu();
    QCOMPARE(entryTexts(file),
        QStringList({ "&New...", "&Open...", "Open Recent", "&Save", "Save &As...", "Recovery &Copies...",
            "|", "&Import", "|", "&Export", "|", "Print via macOS/CUPS &Backend...", "|", "Edi&t",
            "P&roperties", "&Merge", "&Variables", "&Print", "|", "Product Template &Designer...", "|",
            "C&lose", "E&xit" }));
    // actions() includes separators, so the 14 counts all entries of the submenu, not just the
    // commands.
    QCOMPARE(subMenu(file, QStringLiteral("&Export"))->actions().size(), 14);
    QCOMPARE(entryTexts(window.menuBar()->actions().at(1)->menu()),
        QStringList({ "Undo", "Redo", "|", "Cut", "&Copy", "&Paste", "D&uplicate", "&Delete", "|",
            "Select &All", "Un-select All", "|", "Preferences" }));
    const QMenu *view = window.menuBar()->actions().at(2)->menu();
    // A checkable "Guides" and a submenu of the same name.
    QCOMPARE(entryTexts(view),
        QStringList({ "Toolbars", "|", "Grid", "Markup", "Guides", "Prepress Zones", "Soft Proof Preview",
            "Object Tools Panel", "Canvas Focus Mode", "Guides", "|", "Configure Soft Proof...", "|",
            "Zoom &In", "Zoom &Out", "Zoom &1 to 1", "Zoom to &Fit" }));
    const QMenu *objects = window.menuBar()->actions().at(3)->menu();
    QCOMPARE(entryTexts(objects),
        QStringList({ "Select Mode", "&Create", "|", "&Order", "Hide Selection", "Show Selection",
            "Hide Unselected", "Show All Objects", "Lock Unselected", "Unlock All Objects", "|",
            "Group Selection", "Ungroup Selection", "Select Group", "Lock Selection", "&Rotate/Flip",
            "&Alignment", "&Distribute", "Center" }));
    QCOMPARE(entryTexts(subMenu(objects, QStringLiteral("&Alignment"))),
        QStringList({ "Align Left", "Align Center", "Align Right", "|", "Align Top", "Align Middle",
            "Align Bottom" }));
    const QMenu *tools = window.menuBar()->actions().at(4)->menu();
    // Separators count here too. Adding or removing one changes the total and may shift the
    // Barcode Assistant away from index 5.
    QCOMPARE(tools->actions().size(), 21);
    QCOMPARE(tools->actions().at(5)->text(), QStringLiteral("Barcode &Assistant..."));
    QCOMPARE(tools->actions().last()->text(), QStringLiteral("Plugin &Manager..."));
    QCOMPARE(entryTexts(window.menuBar()->actions().at(5)->menu()),
        QStringList({ "&User Manual...", "&Report Bug...", "&About..." }));
}

void TestMainWindow::contextMenus()
{
    MainWindow window;
    // Delete has its mnemonic on L here, whereas the Edit menu has it on D; in this menu
    // &Distribute already uses D. Counted from zero with separators, Paste is entry 24, the index
    // used in the next check.
    QCOMPARE(entryTexts(window.selectionContextMenu()),
        QStringList({ "&Order", "Hide Selection", "Show Selection", "Hide Unselected", "Show All Objects",
            "Lock Unselected", "Unlock All Objects", "|", "Group Selection", "Ungroup Selection",
            "Select Group", "Lock Selection", "|", "Add Vertical Guide", "Add Horizontal Guide",
            "Clear Guides", "|", "&Rotate/Flip", "&Alignment", "&Distribute", "Center", "|", "Cut", "&Copy",
            "&Paste", "D&uplicate", "De&lete", "|", "Un-select All" }));
    // The selection menu's clipboard entries are the copies, without shortcuts.
    QCOMPARE(window.selectionContextMenu()->actions().at(24), window.action(MainWindow::ContextPaste));
    QCOMPARE(entryTexts(window.groupContextMenu()),
        QStringList({ "Select Group", "|", "Rename Group", "Reset Group Name", "|", "Hide Group",
            "Show Group", "|", "Lock Group", "Unlock Group", "|", "Un-select All" }));
    // Pointers are compared, not texts: this is the same ContextPaste action that sits in the
    // selection menu, so one change of its enabled state reaches both menus.
    QCOMPARE(window.emptyCanvasContextMenu()->actions(),
        QList<QAction *>({ window.action(MainWindow::ContextPaste) }));
    // The submenus of the selection menu are its own, with the same entries.
    const QMenu *align = subMenu(window.selectionContextMenu(), QStringLiteral("&Alignment"));
    const QMenu *objects = window.menuBar()->actions().at(3)->menu();
    // The null test comes first because a failed lookup would also differ from the menu bar's
    // submenu and pass the comparison.
    QVERIFY(align && align != subMenu(objects, QStringLiteral("&Alignment")));
    QCOMPARE(entryTexts(align), entryTexts(subMenu(objects, QStringLiteral("&Alignment"))));
    // Only the QMenu is separate. Its entries are the same QAction objects as in the menu bar, so
    // text and enabled state cannot drift apart.
    QCOMPARE(align->actions().first(), window.action(MainWindow::ObjectsAlignLeft));
}

void TestMainWindow::toolBars()
{
    MainWindow window;
    QCOMPARE(window.fileToolBar()->windowTitle(), QStringLiteral("Quick Access Toolbar"));
    QCOMPARE(window.fileToolBar()->actions(),
        QList<QAction *>({ window.action(MainWindow::FileNew), window.action(MainWindow::FileOpen),
            window.action(MainWindow::FileSave) }));
    QToolBar *editor = window.editorToolBar();
    QCOMPARE(editor->windowTitle(), QStringLiteral("&Editor"));
    // Not one of the window's tool bars.
    QVERIFY(!window.findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly).contains(editor));
    QVERIFY(editor->actions().last()->isSeparator());
    // The count includes separators. Entry 11 is EditPaste, the action with the shortcut, not the
    // context-menu copy.
    QCOMPARE(editor->actions().size(), 19);
    QCOMPARE(editor->actions().at(11), window.action(MainWindow::EditPaste));
    QCOMPARE(window.zoomLabel()->text(), QStringLiteral(" 999% "));
    QVERIFY(window.zoomLabel()->minimumSize().width() > 0);
}

void TestMainWindow::quickAccessFollowsToolBar()
{
    MainWindow window;
    // The window has to be on screen for this test: isVisible() is true only when the parents are
    // shown as well, so the last check could not pass in a window that was never shown.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *toggle = window.action(MainWindow::ViewFileToolBar);
    QVERIFY(toggle->isChecked());
    // Hidden by other means (the tool bar area's own menu does this): the toggle follows.
    window.fileToolBar()->hide();
    QVERIFY(!toggle->isChecked());
    // The other direction, from toggle to tool bar. setChecked() emits toggled() but not
    // triggered(), so the bar has to react to toggled().
    toggle->setChecked(true);
    QVERIFY(window.fileToolBar()->isVisible());
}

void TestMainWindow::recentActionOpensItsPath()
{
    QTemporaryDir folder;
    // This document is never handed to a window, so the test owns it and frees it.
    std::unique_ptr<model::Model> document(testsupport::makeModel(2));
    const QString path = folder.filePath(QStringLiteral("deep/name.with.dots.talv"));
    // Made before writing, so that the test does not depend on writeFile() creating missing
    // folders.
    QDir(folder.path()).mkpath(QStringLiteral("deep"));
    QVERIFY(model::XmlLabelVidavav::writeFile(document.get(), path));
    QSettings().setValue(QStringLiteral("Recent/files"), QStringList { path });
    MainWindow window;
    QAction *recent = window.recentFileActions().first();
    // With several dots only the last suffix is cut. The text alone could not lead back to the
    // file, so triggering the action has to use the stored path.
    QCOMPARE(recent->text(), QStringLiteral("name.with.dots"));
    recent->trigger();
    QVERIFY(window.model());
    // The document was written with two objects, so finding two shows that the file was read into
    // this very window, which was empty before.
    QCOMPARE(window.model()->objectList().size(), 2);
}

void TestMainWindow::rulersFollowTheCanvas()
{
    MainWindow window;
    window.setModel(testsupport::makeModel(1));
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LabelEditor *editor = window.labelEditor();
    // Four steps of zoom make the label wider than the canvas area of a 1000 by 700 window, which
    // gives the horizontal scroll bar the range needed below.
    for (int i = 0; i < 4; ++i)
        window.action(MainWindow::ViewZoomIn)->trigger();
    QCOMPARE(window.horizontalRuler()->scale(), editor->scale());
    QCOMPARE(window.verticalRuler()->scale(), editor->scale());
    QCOMPARE(window.horizontalRuler()->labelOriginPixels(), editor->labelX0Pixels());
    QCOMPARE(window.verticalRuler()->labelOriginPixels(), editor->labelY0Pixels());
    QScrollBar *bar = window.canvasScrollArea()->horizontalScrollBar();
    // setValue() clamps to the maximum without a word. If the range were shorter than 10, the
    // ruler comparison would fail for a reason unrelated to the ruler.
    QVERIFY(bar->maximum() > 10);
    bar->setValue(10);
    QCOMPARE(window.horizontalRuler()->scrollValue(), 10);
    // The tool bar area's menu lists the Quick Access tool bar, not the editor's.
    std::unique_ptr<QMenu> popup(window.createPopupMenu());
    // The entries carry the tool bars' window titles, hence "Quick Access Toolbar" here, whereas
    // the View action is called "Quick Access".
    QStringList entries;
    for (QAction *action : popup->actions())
        entries << action->text();
    QVERIFY(entries.contains(QStringLiteral("Quick Access Toolbar")));
    QVERIFY(!entries.contains(QStringLiteral("&Editor")));
}

void TestMainWindow::windowSettingsRead()
{
    // Written before the window exists, with values that depart from the defaults: object tools
    // are normally shown and prepress zones normally off. Equal values would not prove that
    // anything was read.
    writeWindowSetting(QStringLiteral("showEditorToolBar"), false);
    writeWindowSetting(QStringLiteral("showObjectTools"), false);
    writeWindowSetting(QStringLiteral("showPrepressZones"), true);
    MainWindow window;
    QVERIFY(!window.action(MainWindow::ViewEditorToolBar)->isChecked());
    // isHidden() is used since the window is never shown. isVisible() would be false for every
    // child, whereas isHidden() tells whether this one was hidden explicitly.
    QVERIFY(window.editorToolBar()->isHidden());
    QVERIFY(!window.action(MainWindow::ViewObjectToolsPanel)->isChecked());
    QVERIFY(window.objectToolsPanel()->isHidden());
    QCOMPARE(window.objectToolsToggleButton()->text(), QStringLiteral("<"));
    QVERIFY(window.action(MainWindow::ViewPrepressZones)->isChecked());
    // No value was stored for these two, so they show the default, which is on.
    QVERIFY(window.action(MainWindow::ViewFileToolBar)->isChecked());
    QVERIFY(window.action(MainWindow::ViewGrid)->isChecked());
}

void TestMainWindow::windowSettingsWritten()
{
    {
        MainWindow window;
        window.action(MainWindow::ViewGrid)->setChecked(false);
        window.action(MainWindow::ViewSnapToObjects)->setChecked(false);
        window.action(MainWindow::ViewFileToolBar)->setChecked(false);
        // Closing is what saves the settings. With no document there is nothing to ask about, so
        // close() succeeds at once.
        QVERIFY(window.close());
    }
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    // All 11 settings are written, not just the three that were changed, and init() had emptied
    // the group beforehand. A new window setting changes this number.
    QCOMPARE(settings.childKeys().size(), 11);
    QCOMPARE(settings.value(QStringLiteral("showGrid")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("snapToObjects")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("showFileToolBar")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("showMarkup")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("showPrepressZones")).toBool(), false);
}

void TestMainWindow::canvasFocusMode()
{
    MainWindow window;
    // One bar is switched off beforehand, so that leaving focus mode can be told apart from simply
    // showing everything.
    window.action(MainWindow::ViewEditorToolBar)->setChecked(false);
    QAction *focus = window.action(MainWindow::ViewCanvasFocusMode);
    focus->trigger();
    QVERIFY(window.fileToolBar()->isHidden());
    QVERIFY(window.pagesBar()->isHidden());
    QVERIFY(window.editorToolBar()->isHidden());
    QVERIFY(window.objectToolsPanel()->isHidden());

    // While it is on, the settings keep what was shown before.
    window.writeSettings();
    QSettings settings;
    // All the bars are hidden at this point, yet true is stored for those shown earlier. Saving
    // the momentary state would make a window closed in focus mode come back without its bars.
    QCOMPARE(settings.value(QStringLiteral("MainWindow/showFileToolBar")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("MainWindow/showEditorToolBar")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("MainWindow/showObjectTools")).toBool(), true);

    focus->trigger();
    QVERIFY(!window.fileToolBar()->isHidden());
    QVERIFY(!window.pagesBar()->isHidden());
    QVERIFY(window.editorToolBar()->isHidden()); // hidden before, hidden again
    QVERIFY(!window.objectToolsPanel()->isHidden());
    // The View toggles must agree with the restored bars, or the next click on one would appear to
    // do nothing.
    QVERIFY(window.action(MainWindow::ViewFileToolBar)->isChecked());
    QVERIFY(!window.action(MainWindow::ViewEditorToolBar)->isChecked());
}

void TestMainWindow::objectToolsToggle()
{
    MainWindow window;
    QAction *panelAction = window.action(MainWindow::ViewObjectToolsPanel);
    // Connected before the click, so that it would catch a toggled() sent while the button's
    // change is passed on to the action.
    QSignalSpy toggled(panelAction, &QAction::toggled);
    QTest::mouseClick(window.objectToolsToggleButton(), Qt::LeftButton);
    QVERIFY(window.objectToolsPanel()->isHidden());
    QCOMPARE(window.objectToolsToggleButton()->text(), QStringLiteral("<"));
    QCOMPARE(window.objectToolsToggleButton()->toolTip(), QStringLiteral("Show object tools"));
    QVERIFY(!panelAction->isChecked());
    // The action was unchecked without emitting toggled(). The button has already hidden the
    // panel, so a signal here would run the same change a second time.
    QCOMPARE(toggled.count(), 0); // no call back
    // The opposite route: the action shows the panel, and the button's text and tool tip have to
    // follow.
    panelAction->trigger();
    QVERIFY(!window.objectToolsPanel()->isHidden());
    QCOMPARE(window.objectToolsToggleButton()->text(), QStringLiteral(">"));
    QCOMPARE(window.objectToolsToggleButton()->toolTip(), QStringLiteral("Hide object tools"));
}

// Each row names the button to press and the result close() must then give. The button is passed
// as an int, a type QVariant knows without registration, and is cast back in closePrompt().
void TestMainWindow::closePrompt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestMainWindow::closePrompt()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    document->setModified();
    window.setModel(document);
    window.show();
    QString text;
    // Set up before close(), because the message box runs modally inside that call and the test
    // gets no turn until it is answered. A failing QVERIFY in the lambda leaves only the lambda,
    // not the test function.
    const auto script = testsupport::answerModals({ [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Copied out because the box is not available once close() has returned. The later
        // comparison also proves that the prompt came up, since the text would otherwise still be
        // empty.
        text = box->text();
        QCOMPARE(box->windowTitle(), QStringLiteral("Save project?"));
        // Save must be the default, so that pressing Enter keeps the work. The cast is needed
        // because QCOMPARE wants both sides to have the same type.
        QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Save));
        box->button(QMessageBox::StandardButton(answer))->click();
    } });
    QCOMPARE(window.close(), closed);
    QCOMPARE(text,
        QStringLiteral(
            "<b>Save changes to project \"%1\" before closing?</b><p>Your changes will be lost if you "
            "don't save them.</p>")
            .arg(document->shortName()));
    // Closing an unmodified document asks nothing.
    if (!closed) {
        // Only the cancel row gets here, with the window still open and the document still
        // modified. Clearing the mark must be enough to let it close; the script holds one answer,
        // which has been used.
        document->clearModified();
        QVERIFY(window.close());
    }
}

void TestMainWindow::contextMenusDeletedWithWindow()
{
    // Declared outside the inner block so that the pointers outlive the window and can be examined
    // afterwards.
    QPointer<QMenu> selection, group, empty;
    {
        MainWindow window;
        selection = window.selectionContextMenu();
        group = window.groupContextMenu();
        empty = window.emptyCanvasContextMenu();
        // Without a parent, Qt's ownership tree does not free the menus, so the window has to
        // delete them itself.
        QVERIFY(!selection->parent());
    }
    QVERIFY(selection.isNull() && group.isNull() && empty.isNull());
}

// The test class is declared in a .cpp, so the moc output has to be included here, after the
// class. Without it the class has no meta-object code and the program does not link.
DESIGNER_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
