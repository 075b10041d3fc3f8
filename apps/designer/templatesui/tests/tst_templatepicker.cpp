/*
 * Checks how a TemplatePicker fills, filters, selects and switches between icon and list display,
 * using the templates that the fixtures register in Db. initTestCase() prepares that database
 * once, and init() puts the stored mode back to icons before a test runs, because a new picker
 * starts in the mode held by Settings. shownNames() and selectRow() reach through the view to its
 * QStandardItemModel. Filtered rows stay in that model and are hidden in the view, so the tests
 * read row visibility, selection, item text and stored settings rather than the row count.
 */
#include "TemplateFixtures.h"

#include "templatesui/TemplatePicker.h"
#include "templatesui/TemplatePickerItem.h"

#include "model/Settings.h"
#include "templates/Db.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::model;

namespace {

// Reads the filter's result from the view: a row counts as shown when it is not hidden. Names come
// back in row order, duplicates included. The static_cast relies on the model holding nothing but
// TemplatePickerItem objects.
QStringList shownNames(const TemplatePicker &picker)
{
    QStringList out;
    auto *itemModel = qobject_cast<QStandardItemModel *>(picker.model());
    for (int row = 0; row < itemModel->rowCount(); ++row) {
        if (!picker.isRowHidden(row))
            out << static_cast<TemplatePickerItem *>(itemModel->item(row))->tmplate().name();
    }
    return out;
}

// Names in database order, which serves as the reference both for an unfiltered picker and for the
// order check in nameFilterIsExact().
QStringList allNames()
{
    QStringList out;
    for (const Template &t : Db::templates())
        out << t.name();
    return out;
}

// Selects through the selection model, so the picker reacts as it would to a change made by the
// user. If a name occurs twice the first row wins, and hidden rows are not skipped, so callers
// pick a name that the current filter shows.
void selectRow(TemplatePicker &picker, const QString &name)
{
    auto *itemModel = qobject_cast<QStandardItemModel *>(picker.model());
    for (int row = 0; row < itemModel->rowCount(); ++row) {
        if (static_cast<TemplatePickerItem *>(itemModel->item(row))->tmplate().name() == name) {
            // ClearAndSelect drops the earlier selection first, which keeps the selection at one
            // row whatever was selected before.
            picker.selectionModel()->select(itemModel->index(row, 0), QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    // QFAIL marks the test as failed but returns from this helper alone; the calling test
    // continues with its next statement.
    QFAIL(qPrintable(name));
}

} // namespace

class TestTemplatePicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void searchFilter_data();
    void searchFilter();
    void nameFilterIsExact();
    void filteringOutTheSelectionDeselects();
    void modeSwitchKeepsSelectionAndChangesText();
    void modeIsTheStoredPreference();
    void unknownModeOnlyWarns();
    void setTemplatesAppends();

private:
    // A member rather than a local of initTestCase(), because QTemporaryDir deletes its directory
    // on destruction and the tests run after that method has returned.
    QTemporaryDir mRoot;
};

void TestTemplatePicker::initTestCase()
{
    QVERIFY(mRoot.isValid());
    fixtures::isolate(mRoot, QStringLiteral("tst-templatepicker"));
    fixtures::registerDatabase();
}

void TestTemplatePicker::init()
{
    // Tests store other modes through setMode() or Settings, and the stored mode outlives a
    // picker. Without this reset the result of a test would depend on the one before it.
    Settings::setTemplatePickerMode(QListView::IconMode);
    // The pattern matches any warning and lasts for the current test function, so it is set here
    // and not in initTestCase(). A test that expects a warning has to announce it with
    // QTest::ignoreMessage() first.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestTemplatePicker::searchFilter_data()
{
    // The first six columns follow the argument order of applyFilter(), the last holds the names
    // that should remain visible, in any order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("iso");
    QTest::addColumn<bool>("us");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("anyCategory");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("expected");

    using namespace fixtures;
    // The database is already registered at this point, because Qt Test runs initTestCase() before
    // it asks for a test's data rows.
    const QStringList all = allNames();
    const QStringList none;
    QTest::newRow("everything") << QString() << true << true << true << true << none << all;
    // The three size switches each admit a class of papers. With all of them off no row is left,
    // and the next row shows that a text cannot bring one back.
    QTest::newRow("no size class") << QString() << false << false << false << true << none << none;
    QTest::newRow("no size class, with text") << QStringLiteral("acme") << false << false << false << true << none
                                              << none;
    // With anyCategory off, an empty category list means "none chosen" and hides everything; it
    // does not stand for "no restriction".
    QTest::newRow("no category chosen") << QString() << true << true << true << false << none << none;
    // Name (brand and part) or description, any letter case.
    QTest::newRow("brand") << QStringLiteral("ROLLER") << true << true << true << true << none
                           << QStringList { rollerTape };
    // A fragment from the middle of a name is enough: "cd-1" is found inside "Acme CD-117".
    QTest::newRow("part") << QStringLiteral("cd-1") << true << true << true << true << none
                          << QStringList { acmeCd };
    QTest::newRow("description") << QStringLiteral("greeting") << true << true << true << true << none
                                 << QStringList { customCard };
    // Category names and paper names are not searched.
    QTest::newRow("category name") << QStringLiteral("Round labels") << true << true << true << true << none
                                   << none;
    QTest::newRow("paper name") << QStringLiteral("US Letter") << true << true << true << true << none << none;
    QTest::newRow("US only") << QString() << false << true << false << true << none
                             << QStringList { acmeRect, acmeRectTwin };
    // "other" and "roll" are no papers of the database: other sizes.
    QTest::newRow("other only") << QString() << false << false << true << true << none
                                << QStringList { customCard, rollerTape };
    QTest::newRow("category") << QString() << true << true << true << false << QStringList { QStringLiteral("label") }
                              << QStringList { acmeRect, acmeRectTwin, monoRect, rollerTape };
    // Combines the conditions, which narrow the list together: a row needs the letter, the ISO
    // size class and a fitting category to stay visible.
    QTest::newRow("categories, size and text")
        << QStringLiteral("E") << true << false << false << false
        << QStringList { QStringLiteral("round"), QStringLiteral("media") } << QStringList { acmeCd, monoRound };
    // Unlike the search text, category ids respect letter case: "label" finds four templates
    // above, "Label" finds none.
    QTest::newRow("category ids are exact") << QString() << true << true << true << false
                                            << QStringList { QStringLiteral("Label") } << none;
}

void TestTemplatePicker::searchFilter()
{
    QFETCH(QString, text);
    QFETCH(bool, iso);
    QFETCH(bool, us);
    QFETCH(bool, other);
    QFETCH(bool, anyCategory);
    QFETCH(QStringList, categories);
    QFETCH(QStringList, expected);

    TemplatePicker picker;
    picker.setTemplates(Db::templates());
    picker.applyFilter(text, iso, us, other, anyCategory, categories);
    QStringList shown = shownNames(picker);
    // Both lists are sorted because the expected names are written by hand in no particular order;
    // row order is covered by nameFilterIsExact().
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
}

void TestTemplatePicker::nameFilterIsExact()
{
    TemplatePicker picker;
    picker.setTemplates(Db::templates());
    // Letter case and a trailing blank matter; the picker's order holds, not the list's.
    picker.applyFilter(QStringList { fixtures::monoRound, QStringLiteral("acme 1234"), QStringLiteral("Acme CD-117 "),
        fixtures::acmeCd, QStringLiteral("Nobody 1") });
    const QStringList shown = shownNames(picker);
    // Must come first: a failed QCOMPARE leaves the test, so shown[0] and shown[1] below are not
    // read from a shorter list.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(allNames().indexOf(shown[0]) < allNames().indexOf(shown[1]), true);
    QVERIFY(shown.contains(fixtures::acmeCd) && shown.contains(fixtures::monoRound));

    // An empty name list hides every row, whereas an empty search text in the other overload
    // restricts nothing.
    picker.applyFilter(QStringList());
    QVERIFY(shownNames(picker).isEmpty());
}

void TestTemplatePicker::filteringOutTheSelectionDeselects()
{
    TemplatePicker picker;
    picker.setTemplates(Db::templates());
    // Created after setTemplates(), so the counts below start at zero and cover selection changes
    // alone.
    QSignalSpy spy(&picker, &TemplatePicker::templateSelectionChanged);
    QVERIFY(picker.selectedTemplate().isNull());

    selectRow(picker, fixtures::monoRound);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(picker.selectedTemplate().name(), fixtures::monoRound);

    // A filter that keeps the row keeps the selection.
    picker.applyFilter(QStringLiteral("round"), true, true, true, true, {});
    // The signal count stays at 1 in the next check too: a filter that leaves the selected row
    // visible must not report a change.
    QCOMPARE(picker.selectedTemplate().name(), fixtures::monoRound);
    QCOMPARE(spy.count(), 1);

    picker.applyFilter(QStringLiteral("acme"), true, true, true, true, {});
    // Hiding the selected row counts as one change: the signal goes from 1 to 2 and the selected
    // template becomes null.
    QCOMPARE(spy.count(), 2);
    QVERIFY(picker.selectedTemplate().isNull());

    // The "acme" filter is still active, so this row is visible when selected. The second half
    // covers the overload that takes names, which must deselect as well.
    selectRow(picker, fixtures::acmeCd);
    picker.applyFilter(QStringList { fixtures::monoRect });
    QVERIFY(picker.selectedTemplate().isNull());
}

void TestTemplatePicker::modeSwitchKeepsSelectionAndChangesText()
{
    TemplatePicker picker;
    picker.resize(300, 200);
    picker.setTemplates(Db::templates());
    selectRow(picker, fixtures::monoRect);
    auto *itemModel = qobject_cast<QStandardItemModel *>(picker.model());
    // The row number is kept and reused after the mode changes, which works because a switch
    // rewrites the items' text without moving rows.
    const int row = picker.selectionModel()->selectedIndexes().first().row();
    QCOMPARE(itemModel->item(row)->text(), fixtures::monoRect);
    QCOMPARE(picker.viewMode(), QListView::IconMode);
    QCOMPARE(picker.spacing(), 24);

    picker.setMode(QListView::ListMode);
    QCOMPARE(picker.viewMode(), QListView::ListMode);
    QCOMPARE(picker.spacing(), 8);
    QCOMPARE(picker.selectedTemplate().name(), fixtures::monoRect);
    const Template t = fixtures::tmplate(fixtures::monoRect);
    // List text has four parts joined by <br/>: the bold name, the category, the size and the
    // layout. The expected size and layout come from the frame itself, and the check that follows
    // pins the layout wording on its own.
    QCOMPARE(itemModel->item(row)->text(),
        QStringLiteral("<b>Mono A4-21</b><br/>Shipping labels<br/>") + t.frame()->sizeDescription(Units::mm())
            + QStringLiteral("<br/>") + t.frame()->layoutDescription());
    QCOMPARE(t.frame()->layoutDescription(), QStringLiteral("3 x 7 (21 per sheet)"));
    // The selected row is scrolled into the middle of the view.
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Polled with QTRY_VERIFY because scrolling may happen only once the event loop has laid out
    // the shown view. The row's centre has to lie inside the viewport, so a row cut off at an edge
    // can still pass.
    QTRY_VERIFY(picker.viewport()->rect().contains(picker.visualRect(picker.selectionModel()->selectedIndexes().first()).center()));

    // The list delegate sizes a row from its rich text, several lines high.
    const QModelIndex index = itemModel->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(&picker);
    option.rect = QRect(0, 0, 400, 100);
    const QSize hint = picker.itemDelegate()->sizeHint(option, index);
    // The text has four lines, so a height of more than three font lines shows that the markup was
    // laid out and not measured as one plain line.
    QVERIFY2(hint.height() > 3 * picker.fontMetrics().height(), qPrintable(QString::number(hint.height())));

    picker.setMode(QListView::IconMode);
    QCOMPARE(itemModel->item(row)->text(), fixtures::monoRect);
    QCOMPARE(picker.selectedTemplate().name(), fixtures::monoRect);
}

void TestTemplatePicker::modeIsTheStoredPreference()
{
    // The spy starts before the first write, so the stored change made on the next line is counted
    // as well.
    QSignalSpy settingsSpy(Settings::instance(), &Settings::changed);
    Settings::setTemplatePickerMode(QListView::ListMode);
    {
        TemplatePicker picker;
        QCOMPARE(picker.viewMode(), QListView::ListMode);
        QCOMPARE(picker.mode(), QListView::ListMode);
        // Rows added later take the stored mode.
        picker.setTemplates({ fixtures::tmplate(fixtures::acmeRect) });
        auto *itemModel = qobject_cast<QStandardItemModel *>(picker.model());
        QVERIFY(itemModel->item(0)->text().startsWith(QStringLiteral("<b>Acme 1234</b><br/>")));
        // The flags are compared as a whole, so an item that became editable or draggable would
        // fail here.
        QCOMPARE(itemModel->item(0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // value(0) yields an invalid QSize for an icon without any pixmap, so a missing icon fails
        // the comparison instead of reading past the list.
        QCOMPARE(itemModel->item(0)->icon().availableSizes().value(0), QSize(80, 80));

        picker.setMode(QListView::IconMode);
        QCOMPARE(Settings::instance()->value(QStringLiteral("TemplatePicker/viewMode")).toString(), QStringLiteral("icon"));
    }
    TemplatePicker second;
    QCOMPARE(second.viewMode(), QListView::IconMode);
    // Construction writes the mode back through the settings.
    QVERIFY(settingsSpy.count() >= 3);
}

void TestTemplatePicker::unknownModeOnlyWarns()
{
    TemplatePicker picker;
    // One template, hence one item warning: an ignoreMessage() call covers a single message, and a
    // second row would need a second call.
    picker.setTemplates({ fixtures::tmplate(fixtures::acmeRect) });
    QAbstractItemDelegate *delegate = picker.itemDelegate();
    // Both messages have to arrive, one from the row and one from the picker. An announced message
    // that stays away fails the test, as would an unannounced one because of init().
    QTest::ignoreMessage(QtWarningMsg, "TemplatePickerItem: unknown mode!");
    QTest::ignoreMessage(QtWarningMsg, "TemplatePicker: unknown mode!");
    // ListMode is 0 and IconMode is 1, so 7 matches neither mode. The delegate and the row's text
    // must stay as they were.
    picker.setMode(static_cast<QListView::ViewMode>(7));
    QCOMPARE(picker.itemDelegate(), delegate);
    QCOMPARE(qobject_cast<QStandardItemModel *>(picker.model())->item(0)->text(), fixtures::acmeRect);
    QCOMPARE(picker.mode(), QListView::ListMode);
}

void TestTemplatePicker::setTemplatesAppends()
{
    TemplatePicker picker;
    const QList<Template> list = { fixtures::tmplate(fixtures::monoRect), fixtures::tmplate(fixtures::acmeRect) };
    picker.setTemplates(list);
    // A second call adds its rows after the existing ones without removing duplicates: two
    // templates given twice make four rows.
    picker.setTemplates(list);
    // The parentheses around the list are needed because the macro would otherwise split it at the
    // commas between the braces.
    QCOMPARE(shownNames(picker),
        (QStringList { fixtures::monoRect, fixtures::acmeRect, fixtures::monoRect, fixtures::acmeRect }));
}

QTEST_MAIN(TestTemplatePicker)
#include "tst_templatepicker.moc"
