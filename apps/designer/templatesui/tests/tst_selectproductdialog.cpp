/*
 * Drives the product selection dialog against the fixture database and checks which products it
 * lists, which filters it remembers and what it hands back. Most tests open a dialog, work its
 * controls by object name and read the visible rows through shownNames(). Filters and recent
 * products live in the settings, which outlast a dialog, so several tests open a second one to see
 * what was restored. For the same reason those settings are put back to a known state before every
 * test.
 */
#include "TemplateFixtures.h"

#include "templatesui/SelectProductDialog.h"
#include "templatesui/SimplePreview.h"
#include "templatesui/TemplatePicker.h"
#include "templatesui/TemplatePickerItem.h"

#include "model/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::model;

namespace {

// Looks up a widget by class and object name and aborts the run if there is none, so the tests can
// chain calls on the result directly.
template<class T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Lists the products the user can see, in row order. The picker keeps all its rows and hides those
// a filter rejects, so the hidden ones must be skipped. The cast to TemplatePickerItem is
// unchecked and relies on the picker holding no other kind of item.
QStringList shownNames(SelectProductDialog &dialog)
{
    auto *picker = child<TemplatePicker>(&dialog, "templatePicker");
    auto *itemModel = qobject_cast<QStandardItemModel *>(picker->model());
    QStringList out;
    for (int row = 0; row < itemModel->rowCount(); ++row) {
        if (!picker->isRowHidden(row))
            out << static_cast<TemplatePickerItem *>(itemModel->item(row))->tmplate().name();
    }
    return out;
}

// Selects a product as a click on its row would, replacing any earlier selection. It does not look
// at whether the row is hidden, so a test that filters first has to make sure the product is still
// shown.
void select(SelectProductDialog &dialog, const QString &name)
{
    auto *picker = child<TemplatePicker>(&dialog, "templatePicker");
    auto *itemModel = qobject_cast<QStandardItemModel *>(picker->model());
    for (int row = 0; row < itemModel->rowCount(); ++row) {
        if (static_cast<TemplatePickerItem *>(itemModel->item(row))->tmplate().name() == name) {
            picker->selectionModel()->select(itemModel->index(row, 0), QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    qFatal("no template %s", qPrintable(name));
}

// Finds a category by its visible text. The search stays inside the category container, so the
// paper size check boxes cannot be matched by mistake.
QCheckBox *categoryCheck(SelectProductDialog &dialog, const QString &text)
{
    const QList<QCheckBox *> checks = child<QWidget>(&dialog, "categoriesCheckContainer")->findChildren<QCheckBox *>();
    for (QCheckBox *check : checks) {
        if (check->text() == text)
            return check;
    }
    // qFatal() does not return, so the function needs no return value for an unknown category.
    qFatal("no category %s", qPrintable(text));
}

} // namespace

class TestSelectProductDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void opensOnSearchWithoutRecentProducts();
    void recentTabShowsRecentProducts();
    void paperSizeFiltersAreStored();
    void categoryFilters();
    void searchTextIsNotStored();
    void viewModeButtonOffersTheOtherMode();
    void detailsOfTheSelectedProduct();
    void onlySelectYieldsATemplate_data();
    void onlySelectYieldsATemplate();

private:
    QTemporaryDir mRoot;
};

void TestSelectProductDialog::initTestCase()
{
    QVERIFY(mRoot.isValid());
    fixtures::isolate(mRoot, QStringLiteral("tst-selectproductdialog"));
    fixtures::registerDatabase();
}

// The dialog writes its filters to the settings as they are clicked, so without this reset a test
// would start with the filters left by the one before it. Everything is switched on and the recent
// list is emptied.
void TestSelectProductDialog::init()
{
    // The qualified call names the remove() of the QSettings base class directly. Dropping the key
    // altogether makes the recent list empty, which opensOnSearchWithoutRecentProducts() depends
    // on.
    Settings::instance()->QSettings::remove(QStringLiteral("Recent/templates"));
    Settings::setSearchIsoPaperSizes(true);
    Settings::setSearchUsPaperSizes(true);
    Settings::setSearchOtherPaperSizes(true);
    Settings::setSearchAllCategories(true);
    Settings::setSearchCategoryList({});
    Settings::setTemplatePickerMode(QListView::IconMode);
}

void TestSelectProductDialog::opensOnSearchWithoutRecentProducts()
{
    SelectProductDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Product — Quillmark Vidavav"));
    QCOMPARE(child<QTabWidget>(&dialog, "modeNotebook")->currentIndex(), 0);
    // The number of products that show with no filter in the way. Other tests use the same 12 to
    // tell that filters are gone, so it changes with the fixture database.
    QCOMPARE(shownNames(dialog).size(), 12);
    QVERIFY(!child<QWidget>(&dialog, "productInfoWidget")->isVisibleTo(&dialog));
    QVERIFY(!child<QPushButton>(&dialog, "selectButton")->isEnabled());
    // Building the dialog must not show it; that is left to show() or exec().
    QVERIFY(!dialog.isVisible());
    // One check box per category, in database order, inside a disabled container.
    const QList<QCheckBox *> checks = child<QWidget>(&dialog, "categoriesCheckContainer")->findChildren<QCheckBox *>();
    QCOMPARE(checks.size(), 3);
    QCOMPARE(checks[0]->text(), QStringLiteral("Labels"));
    QVERIFY(!child<QWidget>(&dialog, "categoriesCheckContainer")->isEnabled());
}

void TestSelectProductDialog::recentTabShowsRecentProducts()
{
    Settings::addToRecentTemplateList(fixtures::monoRound);
    // A recent name that the database does not know. It must be passed over silently, so three
    // recent names give two rows.
    Settings::addToRecentTemplateList(QStringLiteral("Vanished 1"));
    Settings::addToRecentTemplateList(fixtures::acmeCd);
    {
        // The block destroys this dialog before the settings are changed below, so the next one
        // starts from the new list alone.
        SelectProductDialog dialog;
        QCOMPARE(child<QTabWidget>(&dialog, "modeNotebook")->currentIndex(), 1);
        // Database order, not the order of the recent list.
        QCOMPARE(shownNames(dialog), (QStringList { fixtures::acmeCd, fixtures::monoRound }));

        // The search tab applies its own filter again.
        child<QTabWidget>(&dialog, "modeNotebook")->setCurrentIndex(0);
        QCOMPARE(shownNames(dialog).size(), 12);
        // Back and forth between the tabs gives 2, 12 and 2 rows again: each tab applies its own
        // filter and leaves nothing behind for the other.
        child<QTabWidget>(&dialog, "modeNotebook")->setCurrentIndex(1);
        QCOMPARE(shownNames(dialog).size(), 2);
    }

    Settings::instance()->setValue(QStringLiteral("Recent/templates"), QStringList { QStringLiteral("Gone 1") });
    SelectProductDialog dialog;
    // The recent tab is chosen because the list has an entry, not because a product matches it.
    // Here it opens on an empty page.
    QCOMPARE(child<QTabWidget>(&dialog, "modeNotebook")->currentIndex(), 1);
    QVERIFY(shownNames(dialog).isEmpty());
}

void TestSelectProductDialog::paperSizeFiltersAreStored()
{
    {
        SelectProductDialog dialog;
        dialog.show();
        child<QCheckBox>(&dialog, "pageSizeIsoCheck")->click();
        // Without the ISO sizes 4 of the 12 products remain: two on US paper and two on other
        // sizes. Switching those two groups off as well leaves none.
        QCOMPARE(shownNames(dialog), (QStringList { fixtures::acmeRect, fixtures::acmeRectTwin, fixtures::customCard,
                                         fixtures::rollerTape }));
        QVERIFY(!Settings::searchIsoPaperSizes());
        child<QCheckBox>(&dialog, "pageSizeUsCheck")->click();
        child<QCheckBox>(&dialog, "pageSizeOtherCheck")->click();
        QVERIFY(shownNames(dialog).isEmpty());
        QVERIFY(!Settings::searchUsPaperSizes());
        QVERIFY(!Settings::searchOtherPaperSizes());
        // Leaves the three boxes in a mixed state, with US alone checked. If all were equal, the
        // second dialog could not show that each box is restored from its own setting.
        child<QCheckBox>(&dialog, "pageSizeUsCheck")->click();
    }
    SelectProductDialog again;
    QVERIFY(!child<QCheckBox>(&again, "pageSizeIsoCheck")->isChecked());
    QVERIFY(child<QCheckBox>(&again, "pageSizeUsCheck")->isChecked());
    QVERIFY(!child<QCheckBox>(&again, "pageSizeOtherCheck")->isChecked());
    QCOMPARE(shownNames(again), (QStringList { fixtures::acmeRect, fixtures::acmeRectTwin }));
}

void TestSelectProductDialog::categoryFilters()
{
    {
        SelectProductDialog dialog;
        dialog.show();
        child<QRadioButton>(&dialog, "selectedCategoriesRadio")->click();
        QVERIFY(child<QWidget>(&dialog, "categoriesCheckContainer")->isEnabled());
        // Selected categories with none checked means no products, not all of them. The stored
        // list is empty here because init() cleared it.
        QVERIFY(shownNames(dialog).isEmpty());
        QVERIFY(!Settings::searchAllCategories());

        categoryCheck(dialog, QStringLiteral("Round labels"))->click();
        QCOMPARE(shownNames(dialog), QStringList { fixtures::monoRound });
        // The settings keep the category's id, not the text on its check box.
        QCOMPARE(Settings::searchCategoryList(), QStringList { QStringLiteral("round") });

        // Text and size filters apply together with the category.
        categoryCheck(dialog, QStringLiteral("CD/DVD labels"))->click();
        child<QLineEdit>(&dialog, "searchEntry")->setText(QStringLiteral("acme"));
        // Checked categories widen the list and the other filters narrow it. Round and CD labels
        // together would admit both kinds, and the search text then leaves the Acme one.
        QCOMPARE(shownNames(dialog), QStringList { fixtures::acmeCd });
        QCOMPARE(Settings::searchCategoryList(), (QStringList { QStringLiteral("round"), QStringLiteral("media") }));
    }

    // Restored at the next opening; an id without a check box is dropped at the first click.
    Settings::setSearchCategoryList({ QStringLiteral("gone"), QStringLiteral("media") });
    SelectProductDialog dialog;
    dialog.show();
    QVERIFY(child<QRadioButton>(&dialog, "selectedCategoriesRadio")->isChecked());
    QVERIFY(categoryCheck(dialog, QStringLiteral("CD/DVD labels"))->isChecked());
    QVERIFY(!categoryCheck(dialog, QStringLiteral("Round labels"))->isChecked());
    QCOMPARE(shownNames(dialog), QStringList { fixtures::acmeCd });
    categoryCheck(dialog, QStringLiteral("Labels"))->click();
    // The stored list is rebuilt from the checked boxes in their own order. That is why label
    // comes before media although it was clicked later, and why gone has disappeared.
    QCOMPARE(Settings::searchCategoryList(), (QStringList { QStringLiteral("label"), QStringLiteral("media") }));

    child<QRadioButton>(&dialog, "allCategoriesRadio")->click();
    QVERIFY(!child<QWidget>(&dialog, "categoriesCheckContainer")->isEnabled());
    // All categories brings back the full list although two boxes are still checked: while it is
    // chosen, the boxes have no say.
    QCOMPARE(shownNames(dialog).size(), 12);
    QVERIFY(Settings::searchAllCategories());
}

void TestSelectProductDialog::searchTextIsNotStored()
{
    {
        SelectProductDialog dialog;
        auto *entry = child<QLineEdit>(&dialog, "searchEntry");
        entry->setText(QStringLiteral("r"));
        // Kept for comparison only, so the test does not depend on how many fixture products match
        // a single letter.
        const int afterR = shownNames(dialog).size();
        entry->setText(QStringLiteral("ro"));
        QVERIFY(shownNames(dialog).size() < afterR);
        // Typing on narrows the list at once, with no button to press: three products match ro,
        // and just one of them matches roller.
        QCOMPARE(shownNames(dialog), (QStringList { fixtures::monoRound, fixtures::pointsRound, fixtures::rollerTape }));
        entry->setText(QStringLiteral("roller"));
        QCOMPARE(shownNames(dialog), QStringList { fixtures::rollerTape });
    }
    SelectProductDialog dialog;
    // The first dialog was closed with roller in the entry. Unlike the size and category filters,
    // that text must not come back.
    QVERIFY(child<QLineEdit>(&dialog, "searchEntry")->text().isEmpty());
    QCOMPARE(shownNames(dialog).size(), 12);
}

void TestSelectProductDialog::viewModeButtonOffersTheOtherMode()
{
    SelectProductDialog dialog;
    auto *button = child<QPushButton>(&dialog, "viewModeButton");
    auto *picker = child<TemplatePicker>(&dialog, "templatePicker");
    QCOMPARE(picker->mode(), QListView::IconMode);
    QCOMPARE(button->toolTip(), QStringLiteral("List View"));

    // The first click switches to the list and keeps the list icon; the second goes back.
    button->click();
    QCOMPARE(picker->mode(), QListView::ListMode);
    QCOMPARE(button->toolTip(), QStringLiteral("List View"));
    button->click();
    QCOMPARE(picker->mode(), QListView::IconMode);
    QCOMPARE(button->toolTip(), QStringLiteral("Grid View"));

    // Set before the dialog is built, which shows that the button takes its first state from the
    // stored mode and not from a fixed default.
    Settings::setTemplatePickerMode(QListView::ListMode);
    SelectProductDialog listDialog;
    QCOMPARE(child<QPushButton>(&listDialog, "viewModeButton")->toolTip(), QStringLiteral("Grid View"));
}

void TestSelectProductDialog::detailsOfTheSelectedProduct()
{
    SelectProductDialog dialog;
    auto *info = child<QWidget>(&dialog, "productInfoWidget");

    select(dialog, fixtures::acmeRect);
    QVERIFY(info->isVisibleTo(&dialog));
    QVERIFY(child<QPushButton>(&dialog, "selectButton")->isEnabled());
    QCOMPARE(child<QLabel>(&dialog, "vendorLabel")->text(), QStringLiteral("<a href='https://acme.example.com'>Acme</a>"));
    QCOMPARE(child<QLabel>(&dialog, "partLabel")->text(), QStringLiteral("<a href='https://acme.example.com/1234'>1234</a>"));
    QCOMPARE(child<QLabel>(&dialog, "descriptionLabel")->text(), QStringLiteral("Address labels"));
    QCOMPARE(child<QLabel>(&dialog, "pageSizeLabel")->text(), QStringLiteral("US Letter"));
    // A separate copy of the product supplies the expected label size, so the check does not rely
    // on the dialog's own data.
    const Template t = fixtures::tmplate(fixtures::acmeRect);
    QCOMPARE(child<QLabel>(&dialog, "labelSizeLabel")->text(), t.frame()->sizeDescription(Units::mm()));
    QCOMPARE(child<QLabel>(&dialog, "layoutLabel")->text(), QStringLiteral("3 x 10 (30 per sheet)"));
    QCOMPARE(child<SimplePreview>(&dialog, "preview")->tmplate().name(), fixtures::acmeRect);

    // A vendor without an address and a product without one are plain text.
    select(dialog, fixtures::monoRect);
    // Unlike the Acme labels above there is no address to link to, so the bare name must appear
    // without an anchor around it.
    QCOMPARE(child<QLabel>(&dialog, "vendorLabel")->text(), QStringLiteral("Mono"));
    QCOMPARE(child<QLabel>(&dialog, "partLabel")->text(), QStringLiteral("A4-21"));
    select(dialog, fixtures::acmeRectTwin);
    QCOMPARE(child<QLabel>(&dialog, "partLabel")->text(), QStringLiteral("1234S"));
    // A brand that is no vendor of the database.
    select(dialog, fixtures::customCard);
    QCOMPARE(child<QLabel>(&dialog, "vendorLabel")->text(), QStringLiteral("Custom"));
    QCOMPARE(child<QLabel>(&dialog, "pageSizeLabel")->text(), QStringLiteral("100 x 150 mm"));

    // Filtering the selection away hides the details again.
    child<QLineEdit>(&dialog, "searchEntry")->setText(QStringLiteral("nothing like it"));
    // A hidden row must not stay selected, or the user could confirm a product that is no longer
    // in the list.
    QVERIFY(!info->isVisibleTo(&dialog));
    QVERIFY(!child<QPushButton>(&dialog, "selectButton")->isEnabled());
}

void TestSelectProductDialog::onlySelectYieldsATemplate_data()
{
    // Names the way the dialog is ended; the lambda in the test turns it into the matching action.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yields");
    QTest::newRow("select") << QStringLiteral("select") << true;
    QTest::newRow("cancel") << QStringLiteral("cancel") << false;
    QTest::newRow("close box") << QStringLiteral("close") << false;
    QTest::newRow("escape") << QStringLiteral("escape") << false;
}

void TestSelectProductDialog::onlySelectYieldsATemplate()
{
    QFETCH(QString, how);
    QFETCH(bool, yields);

    SelectProductDialog dialog;
    // exec() blocks until the dialog ends, so the user's part is queued beforehand. A timer of
    // zero fires once the dialog's event loop runs, and the captured references stay valid because
    // this function is still waiting in exec().
    QTimer::singleShot(0, &dialog, [&] {
        // A product is selected in every row, so for cancel, close and escape the null result
        // comes from the way out and not from a missing selection.
        select(dialog, fixtures::monoRound);
        if (how == QLatin1String("select"))
            child<QPushButton>(&dialog, "selectButton")->click();
        else if (how == QLatin1String("cancel"))
            child<QPushButton>(&dialog, "cancelButton")->click();
        else if (how == QLatin1String("close"))
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.exec();
    QVERIFY(!dialog.isVisible());
    // Checked for all four ways out. The name is compared only after a real selection, since the
    // other three leave a null template.
    QCOMPARE(dialog.tmplate().isNull(), !yields);
    if (yields)
        QCOMPARE(dialog.tmplate().name(), fixtures::monoRound);
}

QTEST_MAIN(TestSelectProductDialog)
#include "tst_selectproductdialog.moc"
