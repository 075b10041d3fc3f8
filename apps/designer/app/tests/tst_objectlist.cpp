// The object list of the Edit page: rows, groups, filters, summary, selection in both
// directions, and the list's own commands.

#include "TestSupport.h"

#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "format/XmlLabelParser.h"
#include "model/ModelTextObject.h"
#include "model/WhiteInkSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <functional>

using namespace quorvel;
using model::ModelObject;

namespace {

// Reads the object list as the user sees it and sets it beside the document. list() and summary()
// settle the window first, and the other row readers go through list(), so a rebuild still pending
// from an earlier edit has run before anything is compared. Row pointers last only until the next
// rebuild, which replaces the items, so the tests look a row up again after each change.
struct Fixture : testsupport::WindowFixture
{
    using WindowFixture::WindowFixture;
    QListWidget *list() const
    {
        settle();
        return window.objectList();
    }
    // Gives the first line of each item only; the second line of an object row holds position and
    // size. Headers and the notice shown in place of objects count as rows too: three objects
    // under two headers give five entries.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text().section(QLatin1Char('\n'), 0, 0);
        return texts;
    }
    QString summary() const
    {
        settle();
        return window.objectListStatusLabel()->text();
    }
    // Returns null when the object has no row, because a filter dropped it or its group is
    // collapsed. The validity check matters because a row without an id reads as 0 through
    // toInt(), and 0 is a real object id ("Image #0").
    QListWidgetItem *rowOf(const ModelObject *o) const
    {
        for (int i = 0; i < list()->count(); ++i) {
            if (list()->item(i)->data(Qt::UserRole).toInt() == o->id()
                && list()->item(i)->data(Qt::UserRole).isValid())
                return list()->item(i);
        }
        return nullptr;
    }
    QListWidgetItem *headerOf(int groupId) const
    {
        for (int i = 0; i < list()->count(); ++i) {
            QListWidgetItem *item = list()->item(i);
            if (window.objectListItemIsGroupHeader(item) && window.objectListItemGroupId(item) == groupId)
                return item;
        }
        return nullptr;
    }
    // One flag for each object in document order, read from the model and not from the rows, so it
    // also covers objects that the list filters out. { false, true, true } means that the second
    // and third objects are selected.
    QList<bool> selection() const
    {
        QList<bool> flags;
        for (ModelObject *o : model->objectList())
            flags << o->isSelected();
        return flags;
    }
};

// The two flags are independent: the first gives a row its W and puts it in the white count, the
// second gives it X and puts it in the exclusion count. The other settings keep their defaults.
model::WhiteInkSettings white(bool printWhite, bool exclude)
{
    model::WhiteInkSettings settings;
    settings.printWhite = printWhite;
    settings.excludeUnderprint = exclude;
    return settings;
}

} // namespace

// The tests work in both directions: some change the document and read the rows, others act on the
// list and read the document. Each builds its own windows, so none depends on what an earlier one
// left behind. Where a click or double-click is meant, they often emit the list's signal directly,
// which reaches the connected slots without a shown window.
class TestObjectList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyDocument();
    void rowTextAndToolTip();
    void placeholderTextIsNotReadAsPlaceholders();
    void groupsAndHeaders();
    void collapsingAGroup();
    void textFilter();
    void whiteAndHiddenFilters();
    void selectedButFiltered();
    void rowColours();
    void groupedIcon();
    void listSelectionSelectsWholeGroups();
    void rebuildKeepsTheDocumentSelection();
    void shownSelectionTools();
    void visibilityAndLockKeys();
    void groupMenu();
    void ungroupedHeaderMenu();
    void renameGroup();
    void reorderByDrag();
    void contextMenuOnUnselectedRow();
    void namesStayAfterUndoAndReopening();
    void rebuiltOncePerEdit_data();
    void rebuiltOncePerEdit();
};

void TestObjectList::initTestCase()
{
    // The unit is a global setting, and the expected labels and tool tips spell out millimetres,
    // so it is fixed once before the first test runs.
    model::Settings::setUnits(model::Units::mm());
}

void TestObjectList::emptyDocument()
{
    Fixture f(0);
    // With no objects the list still holds one row, the notice, so an item count of 1 does not
    // mean that there is an object. The list is disabled, but the filter field stays usable.
    QCOMPARE(f.rows(), QStringList { QStringLiteral("No objects in this label") });
    QVERIFY(!f.list()->isEnabled());
    QCOMPARE(f.summary(), QStringLiteral("0 shown / 0 objects / 0 selected / 0 white"));
    QCOMPARE(f.list()->toolTip(), QStringLiteral("No objects in this label"));
    QVERIFY(f.window.objectFilterEdit()->isEnabled());
    QVERIFY(!f.window.objectClearFiltersButton()->isEnabled());
    QCOMPARE(f.window.objectSelectShownButton()->toolTip(), QStringLiteral("No shown objects to select"));
}

void TestObjectList::rowTextAndToolTip()
{
    Fixture f(0);
    using model::Distance;
    auto *text = new model::ModelTextObject(Distance::mm(10), Distance::mm(5.5), Distance::mm(40),
        Distance::mm(12), false, QStringLiteral("Hello"), QStringLiteral("Sans"), 10, QFont::Normal, false,
        false, model::ColorNode(), Qt::AlignLeft, Qt::AlignTop, QTextOption::WordWrap, 1.0, false,
        QTransform(), false, Distance(), Distance(), 0.5, model::ColorNode());
    // The two boxes go in first so that the text is the third object. Its index 2 is printed as
    // "3.", because the label functions take a zero-based index.
    f.model->addObject(testsupport::makeBox());
    f.model->addObject(testsupport::makeBox());
    f.model->addObject(text);
    text->setLocked(true);
    text->setGroupId(2);
    model::WhiteInkSettings settings = white(true, false);
    // 72.5 lies halfway between two whole numbers and shows as 73% in the tool tip, so this pins
    // the rounding as well as the value. Choke is left alone and shows as 0.00.
    settings.density = 72.5;
    settings.spread = Distance::mm(0.25);
    text->setWhiteInkSettings(settings);
    f.model->setGroupDisplayName(2, QStringLiteral("Front"));

    const QString label = f.window.objectListLabel(text, 2);
    // The first line holds number, type, id and then the optional marks in a fixed order: white,
    // lock, group. The id is read from the object, since it need not follow from the position.
    QCOMPARE(label,
        QStringLiteral("3. Text #%1 W [locked] [Front (G2)]\nPos 10.00, 5.50 | Size 40.00 x 12.00 mm")
            .arg(text->id()));
    const QString tip = f.window.objectListToolTip(text, 2);
    QCOMPARE(tip,
        label
            + QStringLiteral("\nVisibility: visible\nLock: locked\nGroup: Front (G2)\nGroup color: %1\n"
                             "White: CMYK, spot white, 73% density, spread 0.25, choke 0.00 mm\n"
                             "White role: contributes to white separation")
                  .arg(MainWindow::objectListGroupColor(2).name().toUpper()));
    // An exclusion alone.
    ModelObject *box = f.object(0);
    // With only the exclusion set the mark is X instead of W, and with no lock or group the line
    // ends right after it.
    box->setWhiteInkSettings(white(false, true));
    QVERIFY(f.window.objectListLabel(box, 0).startsWith(QStringLiteral("1. Box #%1 X\n").arg(box->id())));
    QVERIFY(
        f.window.objectListToolTip(box, 0).endsWith(QStringLiteral("White role: cuts generated underprint")));
    QVERIFY(f.window.objectListToolTip(box, 0).contains(QStringLiteral("Group: none\nGroup color: n/a")));
    // The group colour and name rules.
    QCOMPARE(MainWindow::objectListGroupColor(0), QColor(QStringLiteral("#c7d0d9")));
    QCOMPARE(MainWindow::objectListGroupColor(7).hue(), 28);
    // A group without a display name falls back to "Group" and its number. Id 0 stands for no
    // group at all and has its own name and fixed colour.
    QCOMPARE(f.window.objectListGroupDisplayName(3), QStringLiteral("Group 3"));
    QCOMPARE(f.window.objectListGroupDisplayName(0), QStringLiteral("Ungrouped"));
}

void TestObjectList::placeholderTextIsNotReadAsPlaceholders()
{
    Fixture f(1);
    f.object(0)->setGroupId(4);
    // A name typed by the user may hold text that QString::arg() takes for place markers. If the
    // label were filled by one arg() call after another with the name put in early, a later value
    // would land inside the name.
    f.model->setGroupDisplayName(4, QStringLiteral("Promo %2 %11"));
    const QString label = f.window.objectListLabel(f.object(0), 0);
    // The single arg() call here fills only the lowest-numbered marker, which is %1. The %2 and
    // %11 stay as they are, since %11 is read as marker eleven and not as %1 followed by a 1.
    QVERIFY2(label.startsWith(QStringLiteral("1. Box #%1 [Promo %2 %11 (G4)]\n").arg(f.object(0)->id())),
        qPrintable(label));
    QVERIFY(label.endsWith(QStringLiteral(" mm")));
}

void TestObjectList::groupsAndHeaders()
{
    Fixture f(3);
    f.object(1)->setGroupId(3);
    f.object(2)->setGroupId(3);
    // Five rows are two headers and three objects. As soon as one object is grouped, the ungrouped
    // ones get a header as well, object rows are indented by two blanks, and the numbers keep
    // counting through the document instead of starting again in each group.
    QCOMPARE(f.rows().size(), 5);
    QCOMPARE(f.rows().at(0), QStringLiteral("Ungrouped"));
    QVERIFY(f.rows().at(1).startsWith(QStringLiteral("  1. Box")));
    QCOMPARE(f.rows().at(2), QStringLiteral("▾ Group 3"));
    QVERIFY(f.rows().at(3).startsWith(QStringLiteral("  2. Box")));
    QVERIFY(f.rows().at(4).startsWith(QStringLiteral("  3. Box")));
    // The "Ungrouped" section is not counted as a group, so two headers give a count of 1.
    QVERIFY(f.summary().contains(QStringLiteral(" / 1 groups shown")));
    QVERIFY(f.summary().endsWith(QStringLiteral(" / reorder locked while grouped")));
    QCOMPARE(f.list()->dragDropMode(), QAbstractItemView::NoDragDrop);
    // A header must stay enabled to take clicks and double-clicks, but it may not be selected or
    // dragged, because it stands for no object of its own.
    QListWidgetItem *header = f.headerOf(3);
    QVERIFY(!(header->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(header->flags() & Qt::ItemIsDragEnabled));
    QVERIFY(header->flags() & Qt::ItemIsEnabled);
    QCOMPARE(header->toolTip().split(QLatin1Char('\n')).first(), QStringLiteral("2 object(s) in this group"));
    QVERIFY(header->toolTip().endsWith(QStringLiteral("Double-click to collapse")));
    QCOMPARE(header->sizeHint(), QSize(0, 28));
    QVERIFY(!f.list()->item(0)->data(Qt::UserRole + 2).isValid());
    // No groups: plain rows, dragging on.
    f.object(1)->setGroupId(0);
    f.object(2)->setGroupId(0);
    QVERIFY(f.rows().at(0).startsWith(QStringLiteral("1. Box")));
    QCOMPARE(f.list()->dragDropMode(), QAbstractItemView::InternalMove);
}

void TestObjectList::collapsingAGroup()
{
    Fixture f(3);
    f.object(0)->setGroupId(3);
    f.object(1)->setGroupId(3);
    // A double-click on a header does two things: it folds or unfolds the group and it selects the
    // members. That is why the folded rows turn up in the summary as selected but hidden.
    emit f.list()->itemDoubleClicked(f.headerOf(3));
    QVERIFY(f.window.collapsedObjectGroups().contains(3));
    QCOMPARE(f.headerOf(3)->text(), QStringLiteral("▸ Group 3"));
    QVERIFY(!f.rowOf(f.object(0)) && !f.rowOf(f.object(1)));
    // The group is selected, and its rows are counted as selected but hidden.
    QVERIFY(f.object(0)->isSelected() && f.object(1)->isSelected() && !f.object(2)->isSelected());
    QVERIFY(f.summary().contains(QStringLiteral(" / 2 selected hidden")));
    // The header remains the current one although folding rebuilt the list, so group commands
    // still know their group.
    QCOMPARE(f.window.currentObjectListHeaderGroupId(), 3);
    emit f.list()->itemDoubleClicked(f.headerOf(3));
    QVERIFY(f.rowOf(f.object(0)) && f.rowOf(f.object(1)));
    QCOMPARE(f.headerOf(3)->text(), QStringLiteral("▾ Group 3"));
}

void TestObjectList::textFilter()
{
    Fixture f(2);
    // The mixed case shows that the filter ignores case. Dragging is switched off as soon as a
    // filter is active, even though both rows still match, because with rows missing a drop would
    // not name a clear place in the document.
    f.window.objectFilterEdit()->setText(QStringLiteral("bOx"));
    QCOMPARE(f.rows().size(), 2);
    QCOMPARE(f.list()->dragDropMode(), QAbstractItemView::NoDragDrop);
    QVERIFY(f.window.objectClearFiltersButton()->isEnabled());
    f.window.objectFilterEdit()->setText(QStringLiteral("Barcode"));
    QCOMPARE(f.rows(), QStringList { QStringLiteral("No objects match the current filters") });
    QCOMPARE(f.summary(),
        QStringLiteral("0 shown / 2 objects / 0 selected / 0 white / no filter matches / reorder locked "
                       "while filtered"));
    // Blanks only filter nothing.
    f.window.objectFilterEdit()->setText(QStringLiteral("   "));
    // Blanks are trimmed before the filter is judged, so they count as no filter: every row is
    // back and there is nothing to clear.
    QCOMPARE(f.rows().size(), 2);
    QVERIFY(!f.window.objectClearFiltersButton()->isEnabled());
    // The tool tip is searched too.
    f.window.objectFilterEdit()->setText(QStringLiteral("editable"));
    // "editable" is in no row label, so the two matches can only come from the tool tips.
    QCOMPARE(f.rows().size(), 2);
    f.window.objectFilterEdit()->setText(QStringLiteral("x"));
    QTest::mouseClick(f.window.objectClearFiltersButton(), Qt::LeftButton);
    QVERIFY(f.window.objectFilterEdit()->text().isEmpty());
}

void TestObjectList::whiteAndHiddenFilters()
{
    Fixture f(4);
    f.object(0)->setWhiteInkSettings(white(true, false));
    f.object(1)->setWhiteInkSettings(white(false, true));
    f.object(2)->setVisible(false);
    f.window.objectWhiteFilterCheck()->setChecked(true);
    // The filter keeps object 0, which prints white, and object 1, which only cuts the underprint.
    // The white, hidden and exclusion figures in the summary count the whole document: the hidden
    // object has no row here but still gives "1 hidden".
    QCOMPARE(f.rows().size(), 2);
    QCOMPARE(f.summary(),
        QStringLiteral(
            "2 shown / 4 objects / 0 selected / 1 white / 1 hidden / 1 exclusion / white filter includes "
            "underprint exclusions / reorder locked while filtered"));
    // The first filter is switched off before the second goes on, so that the one row found is the
    // work of the hidden filter alone.
    f.window.objectWhiteFilterCheck()->setChecked(false);
    f.window.objectHiddenFilterCheck()->setChecked(true);
    QCOMPARE(f.rows().size(), 1);
    QVERIFY(f.summary().contains(QStringLiteral(" / hidden filter active")));
    // Selecting the shown objects selects exactly the hidden one.
    f.model->selectObjects({ f.object(0) });
    // The command replaces the selection and does not add to it: object 0 is selected but filtered
    // out, and it loses its selection.
    QTest::mouseClick(f.window.objectSelectShownButton(), Qt::LeftButton);
    QCOMPARE(f.selection(), QList<bool>({ false, false, true, false }));
}

void TestObjectList::selectedButFiltered()
{
    Fixture f(2);
    f.model->selectObjects({ f.object(0) });
    f.window.objectHiddenFilterCheck()->setChecked(true);
    // Hiding object 1 gives the filter one row to show, while the selected object 0 is visible and
    // therefore has none. Being filtered out must not deselect it.
    f.object(1)->setVisible(false);
    QVERIFY(f.summary().contains(QStringLiteral(" / 1 selected hidden")));
    QCOMPARE(f.selection(), QList<bool>({ true, false }));
}

void TestObjectList::rowColours()
{
    Fixture f(2);
    f.object(0)->setLocked(true);
    f.object(0)->setVisible(false);
    f.object(1)->setLocked(true);
    // Object 0 is both hidden and locked and takes the colour for hidden, so hidden wins over
    // locked. Object 1, which is only locked, shows the other colour.
    QCOMPARE(f.rowOf(f.object(0))->foreground().color(), QColor(QStringLiteral("#9aa3ab")));
    QCOMPARE(f.rowOf(f.object(1))->foreground().color(), QColor(QStringLiteral("#6b747d")));
    f.object(1)->setGroupId(5);
    QCOMPARE(f.rowOf(f.object(1))->background().color(), MainWindow::objectListGroupColor(5).lighter(192));
    QCOMPARE(f.headerOf(5)->foreground().color(), MainWindow::objectListGroupColor(5).darker(170));
    // Object 0 is still ungrouped, so the first item is now the "Ungrouped" header, which has a
    // fixed background in place of a group colour.
    QCOMPARE(f.list()->item(0)->background().color(), QColor(QStringLiteral("#eef3f8")));
    QCOMPARE(f.rowOf(f.object(0))->sizeHint(), QSize(0, 44));
}

void TestObjectList::groupedIcon()
{
    Fixture f(1);
    f.object(0)->setGroupId(2);
    const QImage image = f.window.objectListIcon(f.object(0)).pixmap(20, 20).toImage();
    // The dot in the top right corner has the group's colour.
    QCOMPARE(image.pixelColor(15, 4).rgb(), MainWindow::objectListGroupColor(2).rgb());
}

void TestObjectList::listSelectionSelectsWholeGroups()
{
    Fixture f(3);
    f.object(1)->setGroupId(2);
    f.object(2)->setGroupId(2);
    // Selecting one row goes to the document, is widened there to the whole group, and comes back
    // to the list, so the row of the other member ends up selected too.
    f.rowOf(f.object(1))->setSelected(true);
    QCOMPARE(f.selection(), QList<bool>({ false, true, true }));
    QVERIFY(f.rowOf(f.object(2))->isSelected());
    // A click on the header does the same and makes it the current row.
    f.model->unselectAll();
    emit f.list()->itemClicked(f.headerOf(2));
    QCOMPARE(f.selection(), QList<bool>({ false, true, true }));
    QCOMPARE(f.window.currentObjectListHeaderGroupId(), 2);
    // The "Ungrouped" header changes nothing.
    emit f.list()->itemClicked(f.list()->item(0));
    QCOMPARE(f.selection(), QList<bool>({ false, true, true }));
}

void TestObjectList::rebuildKeepsTheDocumentSelection()
{
    Fixture f(3);
    f.model->selectObjects({ f.object(2) });
    // A rebuild throws all rows away and with them the list's own selection. That loss must not be
    // passed on as if the user had deselected something; the filter then removes rows in the same
    // way.
    f.window.refreshObjectList();
    f.window.objectFilterEdit()->setText(QStringLiteral("#%1").arg(f.object(0)->id()));
    QCOMPARE(f.selection(), QList<bool>({ false, false, true }));
}

void TestObjectList::shownSelectionTools()
{
    Fixture f(3);
    // A selected and shown, B shown, C selected and filtered out.
    f.object(2)->setVisible(false);
    f.model->selectObjects({ f.object(0), f.object(2) });
    // The word is found in the tool tip line "Visibility: visible", so the hidden third object
    // drops out while remaining selected.
    f.window.objectFilterEdit()->setText(QStringLiteral("visible"));
    QCOMPARE(f.rows().size(), 2);
    QTest::mouseClick(f.window.objectInvertShownButton(), Qt::LeftButton);
    // Inverting and deselecting touch only shown rows: the flags go from true, false to false,
    // true and then to false, false, while the third stays true throughout. Selecting the shown
    // ones replaces everything, so only then does the third turn false.
    QCOMPARE(f.selection(), QList<bool>({ false, true, true }));
    QTest::mouseClick(f.window.objectDeselectShownButton(), Qt::LeftButton);
    QCOMPARE(f.selection(), QList<bool>({ false, false, true }));
    QTest::mouseClick(f.window.objectSelectShownButton(), Qt::LeftButton);
    QCOMPARE(f.selection(), QList<bool>({ true, true, false }));
    QVERIFY(!f.window.objectSelectShownButton()->isEnabled());
    QCOMPARE(f.window.objectSelectShownButton()->toolTip(),
        QStringLiteral("All shown objects are already selected"));
}

void TestObjectList::visibilityAndLockKeys()
{
    Fixture f(3);
    f.object(0)->setGroupId(2);
    f.object(1)->setGroupId(2);
    f.window.show();
    f.list()->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.model->selectObjects({ f.object(0) });
    // The group is now mixed. The key does not flip each member; it picks one state for all: if at
    // least one is visible, all are hidden, otherwise all are shown.
    f.object(1)->setVisible(false);
    // V on one member reaches the whole group: one visible among them, so all are hidden.
    QTest::keyClick(f.list(), Qt::Key_V);
    QVERIFY(!f.object(0)->isVisible() && !f.object(1)->isVisible() && f.object(2)->isVisible());
    QCOMPARE(f.window.undoRedoModel()->undoDescription(), QStringLiteral("Hide Selection"));
    QTest::keyClick(f.list(), Qt::Key_V);
    QVERIFY(f.object(0)->isVisible() && f.object(1)->isVisible());
    QCOMPARE(f.window.undoRedoModel()->undoDescription(), QStringLiteral("Show Selection"));
    // Locking follows the same pattern with a mixed group: as long as one member is unlocked the
    // key locks all, and only a fully locked group is unlocked.
    f.object(0)->setLocked(true);
    QTest::keyClick(f.list(), Qt::Key_L);
    QVERIFY(f.object(0)->isLocked() && f.object(1)->isLocked());
    QCOMPARE(f.window.undoRedoModel()->undoDescription(), QStringLiteral("Lock Selection"));
    QTest::keyClick(f.list(), Qt::Key_L);
    QVERIFY(!f.object(0)->isLocked() && !f.object(1)->isLocked());
    QCOMPARE(f.window.undoRedoModel()->undoDescription(), QStringLiteral("Unlock Selection"));
    // Double-click on an object row toggles its visibility.
    emit f.list()->itemDoubleClicked(f.rowOf(f.object(2)));
    QVERIFY(!f.object(2)->isVisible());
}

void TestObjectList::groupMenu()
{
    Fixture f(3);
    f.object(0)->setGroupId(2);
    f.object(1)->setGroupId(2);
    f.object(0)->setVisible(false);
    f.object(1)->setVisible(false);
    f.model->setGroupDisplayName(2, QStringLiteral("Back"));
    // The slot takes a point in the list's viewport, which is what visualItemRect() gives. The
    // menu is opened without blocking, so the test can look at it and must then hide it itself.
    const QPoint pos = f.list()->visualItemRect(f.headerOf(2)).center();
    f.window.onObjectListContextMenuRequested(pos);
    QVERIFY(f.window.groupContextMenu()->isVisible());
    f.window.groupContextMenu()->hide();
    QCOMPARE(f.selection(), QList<bool>({ true, true, false }));
    // The commands follow the state of the members: both are hidden and unlocked, so only Show and
    // Lock have something to do. Resetting the name is offered because the group has one.
    QVERIFY(!f.window.action(MainWindow::ObjectListHideGroup)->isEnabled());
    QVERIFY(f.window.action(MainWindow::ObjectListShowGroup)->isEnabled());
    QVERIFY(f.window.action(MainWindow::ObjectListLockGroup)->isEnabled());
    QVERIFY(!f.window.action(MainWindow::ObjectListUnlockGroup)->isEnabled());
    QVERIFY(f.window.action(MainWindow::ObjectListResetGroupName)->isEnabled());
    QVERIFY(!f.window.contextPositionValid());

    f.window.action(MainWindow::ObjectListShowGroup)->trigger();
    QVERIFY(f.object(0)->isVisible() && f.object(1)->isVisible());
    QCOMPARE(f.window.undoRedoModel()->undoDescription(), QStringLiteral("Show Group"));
    QCOMPARE(f.window.action(MainWindow::EditUndo)->text(), QStringLiteral("Undo Show Group"));
    // Each use of the menu starts with a right-click on the header.
    f.window.onObjectListContextMenuRequested(f.list()->visualItemRect(f.headerOf(2)).center());
    // Opening the menu again is what brings its actions up to date here: the members are visible
    // now, so Show is disabled.
    f.window.groupContextMenu()->hide();
    QVERIFY(!f.window.action(MainWindow::ObjectListShowGroup)->isEnabled());
    f.window.action(MainWindow::ObjectListResetGroupName)->trigger();
    QVERIFY(f.model->groupDisplayName(2).isEmpty());
    QCOMPARE(f.headerOf(2)->text(), QStringLiteral("▾ Group 2"));
}

void TestObjectList::ungroupedHeaderMenu()
{
    Fixture f(2);
    f.object(1)->setGroupId(2);
    f.model->selectObjects({ f.object(1) });
    // Object 0 is ungrouped and comes first, so item 0 is the "Ungrouped" header. Its menu has no
    // group to act on, and opening it leaves the selection of the other group untouched.
    f.window.onObjectListContextMenuRequested(f.list()->visualItemRect(f.list()->item(0)).center());
    f.window.groupContextMenu()->hide();
    for (MainWindow::ActionId id :
        { MainWindow::ObjectListHideGroup, MainWindow::ObjectListShowGroup, MainWindow::ObjectListLockGroup,
            MainWindow::ObjectListUnlockGroup, MainWindow::ObjectListResetGroupName })
        QVERIFY(!f.window.action(id)->isEnabled());
    QCOMPARE(f.selection(), QList<bool>({ false, true }));
}

void TestObjectList::renameGroup()
{
    Fixture f(2);
    f.object(0)->setGroupId(4);
    emit f.list()->itemClicked(f.headerOf(4));
    // The rename command waits in a modal dialog, so the answer has to be in place before the
    // action is triggered. The dialog is known here only as a QWidget, hence accept is called by
    // name.
    const auto answer = [](const QString &text) {
        return testsupport::answerModals({ [text](QWidget *modal) {
            auto *edit = modal->findChild<QLineEdit *>();
            QVERIFY(edit);
            edit->setText(text);
            QMetaObject::invokeMethod(modal, "accept");
        } });
    };
    // The result is held in a variable so that it lives through the trigger below. The surrounding
    // blanks are trimmed off, and an answer of blanks alone removes the name, which brings back
    // "Group 4".
    auto script = answer(QStringLiteral("  Front  "));
    f.window.action(MainWindow::ObjectListRenameGroup)->trigger();
    QCOMPARE(f.model->groupDisplayName(4), QStringLiteral("Front"));
    QCOMPARE(f.headerOf(4)->text(), QStringLiteral("▾ Front (G4)"));
    emit f.list()->itemClicked(f.headerOf(4));
    script = answer(QStringLiteral("   "));
    f.window.action(MainWindow::ObjectListRenameGroup)->trigger();
    QVERIFY(f.model->groupDisplayName(4).isEmpty());
    QCOMPARE(f.headerOf(4)->text(), QStringLiteral("▾ Group 4"));
}

void TestObjectList::reorderByDrag()
{
    Fixture f(3);
    // The ids are noted before the move, because afterwards object(0) is a different object.
    const int first = f.object(0)->id();
    const int second = f.object(1)->id();
    // The list model moves the first row below the second, as a drop does.
    QVERIFY(f.list()->model()->moveRow(QModelIndex(), 0, QModelIndex(), 2));
    // The document follows the list model's move a little later, through the event loop, so this
    // polls instead of comparing at once. The target 2 above is counted before the move and means
    // in front of the third row, which puts the first object second.
    QTRY_COMPARE(f.object(0)->id(), second);
    QCOMPARE(f.object(1)->id(), first);
    QCOMPARE(f.window.undoRedoModel()->undoDescription(), QStringLiteral("Reorder Objects"));
    QVERIFY(f.rows().at(0).startsWith(QStringLiteral("1. Box #%1").arg(second)));
    QVERIFY(f.rows().at(1).startsWith(QStringLiteral("2. Box #%1").arg(first)));
    QVERIFY(f.model->isModified());
}

void TestObjectList::contextMenuOnUnselectedRow()
{
    Fixture f(3);
    f.object(1)->setGroupId(6);
    f.object(2)->setGroupId(6);
    // A right-click on an unselected row selects it first, with its whole group, since the menu's
    // commands act on the selection.
    f.window.onObjectListContextMenuRequested(f.list()->visualItemRect(f.rowOf(f.object(1))).center());
    QVERIFY(f.window.selectionContextMenu()->isVisible());
    f.window.selectionContextMenu()->hide();
    QCOMPARE(f.selection(), QList<bool>({ false, true, true }));
    QCOMPARE(f.window.action(MainWindow::ContextPaste)->data().value<model::Point>().x().pt(), 0.0);
}

// "Text #1" stays "Text #1": through undo and redo, and when the project is opened again, also
// after other documents were opened in between.
void TestObjectList::namesStayAfterUndoAndReopening()
{
    const QString sample = QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv");
    // These windows have no fixture to settle them, so the queued calls, among them the list's
    // rebuild, are delivered by hand before the rows are read.
    const auto rowsOf = [](const MainWindow &window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QStringList texts;
        for (int i = 0; i < window.objectList()->count(); ++i)
            texts << window.objectList()->item(i)->text().section(QLatin1Char('\n'), 0, 0);
        return texts;
    };
    MainWindow first;
    first.setModel(model::XmlLabelParser::readFile(sample));
    QVERIFY(first.model());
    // The names found on first opening are the measure for everything below. They carry the object
    // ids, which start at 0 in this project.
    const QStringList names = rowsOf(first);
    QCOMPARE(names.value(0), QStringLiteral("1. Image #0"));
    QCOMPARE(names.value(3), QStringLiteral("4. Barcode #3"));

    // Deleting from the middle shows whether the restored object gets back its old place and id,
    // and whether its neighbours keep theirs.
    first.model()->selectObject(first.model()->objectList().at(1));
    first.action(MainWindow::EditDelete)->trigger();
    QCOMPARE(first.model()->objectList().size(), 3);
    first.action(MainWindow::EditUndo)->trigger();
    QCOMPARE(rowsOf(first), names);
    first.action(MainWindow::EditRedo)->trigger();
    first.action(MainWindow::EditUndo)->trigger();
    QCOMPARE(rowsOf(first), names);

    // Five more objects are created before the project is read again. If the ids ran on from one
    // document to the next, the second window would show higher numbers.
    Fixture other(5);
    MainWindow second;
    second.setModel(model::XmlLabelParser::readFile(sample));
    QCOMPARE(rowsOf(second), names);
}

void TestObjectList::rebuiltOncePerEdit_data()
{
    QTest::addColumn<int>("objects");
    QTest::newRow("4 objects") << 4;
    QTest::newRow("120 objects") << 120;
}

// However many objects an edit touches, the list is rebuilt once for it, and then shows the
// document as it is.
void TestObjectList::rebuiltOncePerEdit()
{
    QFETCH(int, objects);
    // Only even indexes are grouped, four to a group: 0, 2, 4 and 6 give group 1, and 8 to 14 give
    // group 2. With 4 objects there is one group of two, with 120 there are fifteen.
    Fixture f(objects);
    // Every second object in a group, so that the rows come under headers and every row of a
    // group is selected with it.
    for (int i = 0; i < objects; i += 2)
        f.object(i)->setGroupId(1 + i / 8);
    int rebuilds = 0;
    // A rebuild empties the list widget, which resets its model, so counting resets counts
    // rebuilds.
    connect(f.list()->model(), &QAbstractItemModel::modelReset, this, [&rebuilds] { ++rebuilds; });
    const auto key = [&f](Qt::Key k) {
        // The key goes straight to the label editor, so neither focus nor a shown window is
        // needed. sendEvent() returns after the event is handled, which is why the event can live
        // on the stack.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(f.window.labelEditor(), &press);
    };
    const auto act = [&f](MainWindow::ActionId id) { f.window.action(id)->trigger(); };
    // The edits form one sequence and their order matters, since each starts from what the one
    // before left. "Select all" gives the later ones their objects. With 4 objects, duplicating
    // makes 8, deleting the selected copies makes 4 again, and undoing that gives 8.
    const struct
    {
        const char *name;
        std::function<void()> edit;
        int rows; // object rows afterwards
    } edits[] = {
        { "select all", [&] { act(MainWindow::EditSelectAll); }, objects },
        { "arrow key", [&] { key(Qt::Key_Right); }, objects },
        { "second arrow key", [&] { key(Qt::Key_Down); }, objects },
        { "hide selection", [&] { act(MainWindow::ObjectsHideSelection); }, objects },
        { "show selection", [&] { act(MainWindow::ObjectsShowSelection); }, objects },
        { "lock", [&] { act(MainWindow::ObjectsToggleLock); }, objects },
        { "unlock", [&] { act(MainWindow::ObjectsToggleLock); }, objects },
        { "align left", [&] { act(MainWindow::ObjectsAlignLeft); }, objects },
        { "group", [&] { act(MainWindow::ObjectsGroupSelection); }, objects },
        { "undo", [&] { act(MainWindow::EditUndo); }, objects },
        { "redo", [&] { act(MainWindow::EditRedo); }, objects },
        { "duplicate", [&] { act(MainWindow::EditDuplicate); }, 2 * objects },
        { "delete", [&] { act(MainWindow::EditDelete); }, objects },
        { "undo delete", [&] { act(MainWindow::EditUndo); }, 2 * objects },
    };
    for (const auto &edit : edits) {
        // Settling before the counter is cleared keeps leftovers of the previous edit out of the
        // count; settling after the edit lets its own rebuild run before the check.
        f.settle();
        rebuilds = 0;
        edit.edit();
        f.settle();
        QVERIFY2(rebuilds == 1, qPrintable(QStringLiteral("%1: %2 rebuilds").arg(edit.name).arg(rebuilds)));
        // This counts object rows without the headers, so it can be compared with the document
        // directly. No filter or folded group is in play, so every object must have its row.
        QCOMPARE(f.window.shownObjectIds().size(), edit.rows);
        QCOMPARE(f.window.shownObjectIds().size(), f.model->objectList().size());
        // The rows show the document's selection.
        int selectedRows = 0;
        for (int i = 0; i < f.list()->count(); ++i)
            selectedRows += f.list()->item(i)->isSelected() ? 1 : 0;
        // Headers cannot be selected, so the selected items are object rows only and their number
        // must equal the document's selection.
        QCOMPARE(selectedRows, f.model->getSelection().size());
    }
}

// The test class is declared in a .cpp file, so its generated moc code has to be included here,
// after the class.
DESIGNER_TEST_MAIN(TestObjectList)
#include "tst_objectlist.moc"
