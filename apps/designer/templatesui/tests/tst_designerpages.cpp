/*
 * Drives the template designer wizard page by page and checks defaults, ranges, the proposed grids
 * and the files it saves. Most tests use walkTo, which fills in each page and presses Next until
 * the target page; field names, page ids and child object names tie the tests to the wizard. The
 * tests share one process, one temporary home folder and one database, so a template saved by one
 * test is still known to the next, and the saving tests use names of their own. Modal boxes are
 * answered by timers that are started before the call that opens the box.
 */
#include "TemplateFixtures.h"

#include "templatesui/SelectProductDialog.h"
#include "templatesui/SimplePreview.h"
#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplatePicker.h"
#include "templatesui/TemplatePickerItem.h"

#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FrameRect.h"
#include "templates/XmlTemplateParser.h"
#include "templates/XmlTemplateVidavav.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace quorvel;
using namespace quorvel::model;

namespace {

// The tight default suits values that should agree apart from floating-point noise. Callers pass
// 0.01 or 0.001 where a spin box has rounded to its two or three decimals.
bool near(double a, double b, double tolerance = 1e-6)
{
    return qAbs(a - b) <= tolerance;
}

template<class T>
T *child(TemplateDesigner &designer, int pageId, const char *name)
{
    T *found = designer.page(pageId)->findChild<T *>(QString::fromLatin1(name));
    // A test macro could not be used here, as it returns without a value. Ending the program names
    // the missing widget, where a null pointer would crash the caller.
    if (!found)
        qFatal("no child %s on page %d", name, pageId);
    return found;
}

QDoubleSpinBox *length(TemplateDesigner &designer, int pageId, const char *name)
{
    return child<QDoubleSpinBox>(designer, pageId, name);
}

QSpinBox *count(TemplateDesigner &designer, int pageId, const char *name)
{
    return child<QSpinBox>(designer, pageId, name);
}

// A new design walked with Next from the start to the page, on the given page size (and free
// size for "Other") and shape.
struct Walk
{
    QString pageSize = QStringLiteral("A4");
    // In display units. A width of zero leaves the size boxes as the paper choice set them; a
    // width above zero makes walkTo write both.
    double w = 0;
    double h = 0;
    QString shape = QStringLiteral("shape.rect");
    bool twoLayouts = false;
    // Sets size fields on the size page before leaving it.
    QVariantMap sizes;
};

// Goes on from the current page, so a test can stop at one page, set fields and walk further with
// another Walk. A page that refuses Next keeps its id; the guard then ends the loop after 20
// rounds and the comparison below fails, where the loop would otherwise run for ever.
void walkTo(TemplateDesigner &designer, int target, const Walk &walk = Walk())
{
    // A visible wizard has already been started, by an earlier walk or by copying a product, and
    // the intro page must not be answered again.
    if (!designer.isVisible()) {
        designer.show();
        designer.page(TemplateDesigner::IntroPageId)->findChild<QAbstractButton *>(QStringLiteral("newButton"))->click();
    }
    for (int guard = 0; designer.currentId() != target && guard < 20; ++guard) {
        switch (designer.currentId()) {
        case TemplateDesigner::NamePageId:
            // Filled in only when empty, so that a name set by the test or brought along by a
            // copied product is kept.
            if (designer.field(QStringLiteral("name.brand")).toString().isEmpty()) {
                designer.setField(QStringLiteral("name.brand"), QStringLiteral("Walk"));
                designer.setField(QStringLiteral("name.part"), QStringLiteral("1"));
            }
            break;
        case TemplateDesigner::PageSizePageId:
            designer.setField(QStringLiteral("pageSize.pageSize"), walk.pageSize);
            // Set after the paper, because choosing a paper writes its own size into these boxes.
            if (walk.w > 0) {
                designer.setField(QStringLiteral("pageSize.w"), walk.w);
                designer.setField(QStringLiteral("pageSize.h"), walk.h);
            }
            break;
        case TemplateDesigner::ShapePageId:
            designer.setField(walk.shape, true);
            break;
        case TemplateDesigner::RectPageId:
        case TemplateDesigner::RoundPageId:
        case TemplateDesigner::EllipsePageId:
        case TemplateDesigner::CdPageId:
            // The map runs in key order, not in the order written in the test, so "rect.h" is set
            // before "rect.w". The continuous page takes nothing from here; its tests set their
            // fields after the walk.
            for (auto it = walk.sizes.cbegin(); it != walk.sizes.cend(); ++it)
                designer.setField(it.key(), it.value());
            break;
        case TemplateDesigner::NLayoutsPageId:
            designer.setField(walk.twoLayouts ? QStringLiteral("nLayouts.two") : QStringLiteral("nLayouts.one"), true);
            break;
        default:
            break;
        }
        designer.next();
    }
    QCOMPARE(designer.currentId(), target);
}

// Answers the next message box and keeps its texts.
struct MessageBoxAnswer
{
    // The timer fires inside the box's own event loop, so the object has to be created just before
    // the call that opens the box. It must also outlive that call, since the callback writes to
    // its members. It answers one box; tests check "asked" afterwards, as it stays false when no
    // box came up.
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Copied before the click, which closes the box.
            title = box->windowTitle();
            text = box->text();
            informative = box->informativeText();
            defaultButton = box->standardButton(box->defaultButton());
            asked = true;
            box->button(button)->click();
        });
    }
    bool asked = false;
    QString title;
    QString text;
    QString informative;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Designs a rectangle on a free page size with one layout, typing into every length box of
// every page the whole millimetres it holds, the decimal mark (a "k" is the keypad's key) and
// "5"; saves it under the part name and returns the file, or the boxes that refused the typing.
QByteArray designByTyping(const QString &part, const QString &mark, QStringList *typed, QStringList *refused)
{
    TemplateDesigner designer;
    designer.show();
    designer.page(TemplateDesigner::IntroPageId)->findChild<QAbstractButton *>(QStringLiteral("newButton"))->click();
    for (int guard = 0; designer.currentId() != TemplateDesigner::ApplyPageId && guard < 20; ++guard) {
        const int id = designer.currentId();
        if (id == TemplateDesigner::NamePageId) {
            designer.setField(QStringLiteral("name.brand"), QStringLiteral("Marks"));
            designer.setField(QStringLiteral("name.part"), part);
        } else if (id == TemplateDesigner::PageSizePageId) {
            // "Other" leaves the width and height boxes open, so these are typed into as well; a
            // named paper would close them.
            designer.page(id)->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))->setCurrentText(QStringLiteral("Other"));
        } else if (id == TemplateDesigner::ShapePageId) {
            designer.setField(QStringLiteral("shape.rect"), true);
        } else if (id == TemplateDesigner::NLayoutsPageId) {
            designer.setField(QStringLiteral("nLayouts.one"), true);
        }
        for (QDoubleSpinBox *box : designer.page(id)->findChildren<QDoubleSpinBox *>()) {
            // Passes over closed boxes, such as the roll width, which is open only for "Roll".
            if (!box->isVisible() || !box->isEnabled())
                continue;
            // A box holding 88.9 gets "88.5" typed over it and must then hold 88.5. A box whose
            // maximum leaves no room for the added half is skipped, since it could not accept the
            // text.
            const double whole = std::floor(box->value());
            if (whole + 0.5 > box->maximum())
                continue;
            typed->append(QStringLiteral("%1/%2").arg(id).arg(box->objectName()));
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::number(int(whole)));
            if (mark == QLatin1String("k"))
                QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
            else
                QTest::keyClicks(box, mark);
            QTest::keyClicks(box, QStringLiteral("5"));
            // Leaving the box makes it take over and tidy up the typed text. The comparison may be
            // exact because a half has an exact binary value.
            QTest::keyClick(box, Qt::Key_Tab);
            if (box->value() != whole + 0.5)
                refused->append(typed->last() + QLatin1Char('=') + box->text());
        }
        designer.next();
    }
    // The wizard got stuck on a page. The empty result makes the calling test fail.
    if (designer.currentId() != TemplateDesigner::ApplyPageId)
        return QByteArray();
    designer.button(QWizard::FinishButton)->click();
    QFile file(Db::userTemplateFileName(QStringLiteral("Marks"), part));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDesignerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void introPage();
    void namePage_data();
    void namePage();
    void pageSizePageDefaults();
    void pageSizeSwitches();
    void pageSizeUnits_data();
    void pageSizeUnits();
    void shapeSurvivesBackAndNext();

    void rectanglePageOnUsLetter();
    void roundAndCdPagesOnA4();
    void smallPageCapsTheDefaults();
    void revisitLowersValuesWithoutNewDefaults();
    void copiedProductKeepsItsSizes();
    void continuousCompleteness_data();
    void continuousCompleteness();
    void continuousStartsInTheDisplayUnit();
    void longestTapeIsReadBack_data();
    void longestTapeIsReadBack();
    void continuousBackRestoresTheStart();

    void oneLayoutProposal();
    void itemsWiderThanThePage();
    void twoLayoutProposal_data();
    void twoLayoutProposal();
    void layoutRevisitNarrowsRanges();
    void copiedGridIsKept();

    void saveNewTemplate();
    void lengthsTypedInEveryLanguage_data();
    void lengthsTypedInEveryLanguage();
    void replaceExistingTemplate();
    void replaceTemplateOfASharedFile();
    void pairsThatMeetInAFileOrAName();
    void refusedSaves_data();
    void refusedSaves();

private:
    // Holds the home, settings and data folders of the whole run. As a member it lives as long as
    // the test object, so files saved in one test can be read in a later one.
    QTemporaryDir mRoot;
};

void TestDesignerPages::initTestCase()
{
    QVERIFY(mRoot.isValid());
    fixtures::isolate(mRoot, QStringLiteral("tst-designerpages"));
    fixtures::registerDatabase();
}

// Runs before each test function and each data row. The settings outlive a test, so one that
// switched to inches would otherwise change the numbers the next one expects.
void TestDesignerPages::init()
{
    Settings::setUnits(Units::mm());
    Settings::setPreferedPageSizeFamily(Settings::ISO);
    Settings::setTemplatePickerMode(QListView::IconMode);
}

void TestDesignerPages::introPage()
{
    TemplateDesigner designer;
    designer.show();
    QWizardPage *intro = designer.page(TemplateDesigner::IntroPageId);
    QCOMPARE(intro->title(), QStringLiteral("Welcome"));
    // Nothing is chosen yet, so there is no way forward by Next. The click on the button below
    // both chooses and moves on to the name page.
    QVERIFY(!intro->isComplete());
    QVERIFY(!designer.button(QWizard::NextButton)->isEnabled());
    intro->findChild<QAbstractButton *>(QStringLiteral("newButton"))->click();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::NamePageId));
    QVERIFY(!designer.isBasedOnCopy());
}

// A match with a built-in product is exact, letter case included, and is the one case that shows
// the warning. A missing brand or part leaves the page incomplete without a warning, while blanks
// count as a brand. The name of a user template passes, because saving can replace such a template
// after a question.
void TestDesignerPages::namePage_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("complete");
    QTest::newRow("no part") << QStringLiteral("Acme") << QString() << false << false;
    QTest::newRow("no brand") << QString() << QStringLiteral("1234") << false << false;
    QTest::newRow("built-in product") << QStringLiteral("Acme") << QStringLiteral("1234") << true << false;
    QTest::newRow("one character off") << QStringLiteral("Acme") << QStringLiteral("1235") << false << true;
    QTest::newRow("other letter case") << QStringLiteral("acme") << QStringLiteral("1234") << false << true;
    QTest::newRow("blank brand counts") << QStringLiteral("  ") << QStringLiteral("7") << false << true;
    QTest::newRow("user template") << QStringLiteral("Mine") << QStringLiteral("U-1") << false << true;
}

void TestDesignerPages::namePage()
{
    QFETCH(QString, brand);
    QFETCH(QString, part);
    QFETCH(bool, warning);
    QFETCH(bool, complete);

    // This function runs once per data row, but the user template may be registered only the first
    // time.
    if (!Db::isUserTemplateKnown(QStringLiteral("Mine"), QStringLiteral("U-1"))) {
        Template mine(QStringLiteral("Mine"), QStringLiteral("U-1"), QString(), QStringLiteral("A4"),
            Distance::mm(210), Distance::mm(297), Distance());
        Db::registerUserTemplate(mine);
    }

    TemplateDesigner designer;
    walkTo(designer, TemplateDesigner::NamePageId);
    // Created after the walk, so that it counts only the signals caused by the two texts set
    // below.
    QSignalSpy spy(designer.page(TemplateDesigner::NamePageId), &QWizardPage::completeChanged);
    child<QLineEdit>(designer, TemplateDesigner::NamePageId, "brandEntry")->setText(brand);
    child<QLineEdit>(designer, TemplateDesigner::NamePageId, "partEntry")->setText(part);
    QVERIFY(spy.count() >= 1);

    const QString shown = child<QLabel>(designer, TemplateDesigner::NamePageId, "warningLabel")->text();
    QCOMPARE(shown,
        warning ? QStringLiteral(
                      "<b style='color:red'>Brand and part number match an existing built-in product template!</b>")
                : QString());
    QCOMPARE(designer.page(TemplateDesigner::NamePageId)->isComplete(), complete);
    QCOMPARE(designer.button(QWizard::NextButton)->isEnabled(), complete);
    // The field holds the text as typed: the row with two blanks expects two blanks back.
    QCOMPARE(designer.field(QStringLiteral("name.brand")).toString(), brand);

    if (warning) {
        // One character changed clears the warning and completes the page.
        child<QLineEdit>(designer, TemplateDesigner::NamePageId, "partEntry")->setText(part + QStringLiteral("X"));
        QVERIFY(child<QLabel>(designer, TemplateDesigner::NamePageId, "warningLabel")->text().isEmpty());
        QVERIFY(designer.button(QWizard::NextButton)->isEnabled());
    }
}

void TestDesignerPages::pageSizePageDefaults()
{
    {
        // The wizard is not shown in this test, so the values checked are those present right
        // after construction.
        TemplateDesigner designer;
        auto *combo = child<QComboBox>(designer, TemplateDesigner::PageSizePageId, "pageSizeCombo");
        // Two fixed entries come first, then the two papers of the fixtures. A paper added there
        // changes this count.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(0), QStringLiteral("Other"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Roll"));
        QCOMPARE(combo->itemText(2), QStringLiteral("A4"));
        QCOMPARE(combo->currentText(), QStringLiteral("A4"));
        QVERIFY(near(designer.field(QStringLiteral("pageSize.w")).toDouble(), 210));
        QVERIFY(near(designer.field(QStringLiteral("pageSize.h")).toDouble(), 297));
        QCOMPARE(designer.field(QStringLiteral("pageSize.rollW")).toDouble(), 0.0);
        for (const char *name : { "wSpin", "hSpin", "rollWSpin" })
            QVERIFY2(!length(designer, TemplateDesigner::PageSizePageId, name)->isEnabled(), name);
        // At the start the label is enabled although its box is closed. After a switch from "Roll"
        // to a paper it is disabled, as pageSizeSwitches checks.
        QVERIFY(child<QLabel>(designer, TemplateDesigner::PageSizePageId, "wLabel")->isEnabled());
    }
    // Set before the second wizard is built, since the preferred paper is already chosen after
    // construction. US Letter in millimetres is 8.5 x 25.4 = 215.9 by 11 x 25.4 = 279.4.
    Settings::setPreferedPageSizeFamily(Settings::US);
    TemplateDesigner designer;
    QCOMPARE(designer.field(QStringLiteral("pageSize.pageSize")).toString(), QStringLiteral("US Letter"));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.w")).toDouble(), 215.9));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.h")).toDouble(), 279.4));
}

void TestDesignerPages::pageSizeSwitches()
{
    TemplateDesigner designer;
    const int id = TemplateDesigner::PageSizePageId;
    auto *combo = child<QComboBox>(designer, id, "pageSizeCombo");

    // Roll: all three boxes open, the values kept.
    combo->setCurrentText(QStringLiteral("Roll"));
    for (const char *name : { "wSpin", "hSpin", "rollWSpin", "wLabel", "hLabel", "rollWLabel" })
        QVERIFY2(designer.page(id)->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(near(designer.field(QStringLiteral("pageSize.w")).toDouble(), 210));
    // Given a value so that the switch to a paper can be seen to clear it.
    designer.setField(QStringLiteral("pageSize.rollW"), 80.0);

    // A paper after the roll: its size, no roll width, boxes closed.
    combo->setCurrentText(QStringLiteral("US Letter"));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.w")).toDouble(), 215.9));
    QCOMPARE(designer.field(QStringLiteral("pageSize.rollW")).toDouble(), 0.0);
    for (const char *name : { "wSpin", "hSpin", "rollWSpin", "wLabel", "rollWLabel" })
        QVERIFY2(!designer.page(id)->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);

    // Other: the previous paper's size as the starting free size.
    combo->setCurrentText(QStringLiteral("Other"));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.h")).toDouble(), 279.4));
    QVERIFY(length(designer, id, "wSpin")->isEnabled());
    QVERIFY(!length(designer, id, "rollWSpin")->isEnabled());
}

void TestDesignerPages::pageSizeUnits_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("maximum");
    // The step is one unit of the last decimal shown. The maxima are round numbers in each unit
    // and thus not quite the same length: 1800 mm is about 70.87 in, 5000 pt about 69.44 in and
    // 420 picas exactly 70 in.
    QTest::newRow("inches") << QStringLiteral("in") << QStringLiteral(" inches") << 3 << 0.001 << 70.0;
    QTest::newRow("millimetres") << QStringLiteral("mm") << QStringLiteral(" mm") << 2 << 0.01 << 1800.0;
    QTest::newRow("points") << QStringLiteral("pt") << QStringLiteral(" points") << 2 << 0.01 << 5000.0;
    QTest::newRow("centimetres") << QStringLiteral("cm") << QStringLiteral(" cm") << 3 << 0.001 << 180.0;
    QTest::newRow("picas") << QStringLiteral("pc") << QStringLiteral(" picas") << 2 << 0.01 << 420.0;
}

void TestDesignerPages::pageSizeUnits()
{
    QFETCH(QString, unit);
    QFETCH(QString, suffix);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(double, maximum);
    Settings::setUnits(Units(unit));
    TemplateDesigner designer;
    for (const char *name : { "wSpin", "hSpin", "rollWSpin" }) {
        QDoubleSpinBox *spin = length(designer, TemplateDesigner::PageSizePageId, name);
        QCOMPARE(spin->suffix(), suffix);
        QCOMPARE(spin->decimals(), decimals);
        QCOMPARE(spin->singleStep(), step);
        QCOMPARE(spin->maximum(), maximum);
        QCOMPARE(spin->minimum(), 0.0);
    }
    // The box rounds to its decimals, hence the tolerance: 210 mm is 8.2677 in, which is held as
    // 8.268.
    QVERIFY(near(designer.field(QStringLiteral("pageSize.w")).toDouble(), Distance::mm(210).inUnits(Units(unit)),
        0.01));
}

void TestDesignerPages::shapeSurvivesBackAndNext()
{
    TemplateDesigner designer;
    Walk walk;
    walk.shape = QStringLiteral("shape.ellipse");
    walkTo(designer, TemplateDesigner::EllipsePageId, walk);
    // By default QWizard resets the fields of a page that is left with Back. The two Next calls
    // below set no shape, so they reach the ellipse page only if the choice was kept.
    designer.back();
    designer.back();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::PageSizePageId));
    designer.next();
    designer.next();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::EllipsePageId));
    QVERIFY(designer.field(QStringLiteral("shape.ellipse")).toBool());
}

void TestDesignerPages::rectanglePageOnUsLetter()
{
    Settings::setUnits(Units::in());
    TemplateDesigner designer;
    Walk walk;
    walk.pageSize = QStringLiteral("US Letter");
    walkTo(designer, TemplateDesigner::RectPageId, walk);
    const int id = TemplateDesigner::RectPageId;
    QCOMPARE(designer.page(id)->title(), QStringLiteral("Product Size"));

    // The page sets the limits: width and height may fill it, the corner radius reaches half of
    // its smaller side (8.5 / 2 = 4.25), and waste and margins a quarter (8.5 / 4 = 2.125).
    QCOMPARE(length(designer, id, "wSpin")->maximum(), 8.5);
    QCOMPARE(length(designer, id, "hSpin")->maximum(), 11.0);
    QCOMPARE(length(designer, id, "rSpin")->maximum(), 4.25);
    for (const char *name : { "xWasteSpin", "yWasteSpin", "xMarginSpin", "yMarginSpin" })
        QVERIFY2(near(length(designer, id, name)->maximum(), 2.125, 0.001), name);

    // The defaults of a new rectangle are 3.5 x 2 in with margins of 1/8 in. The millimetre tests
    // see the same sizes as 88.9 x 50.8 and 3.18.
    QCOMPARE(designer.field(QStringLiteral("rect.w")).toDouble(), 3.5);
    QCOMPARE(designer.field(QStringLiteral("rect.h")).toDouble(), 2.0);
    QCOMPARE(designer.field(QStringLiteral("rect.r")).toDouble(), 0.0);
    QCOMPARE(designer.field(QStringLiteral("rect.xWaste")).toDouble(), 0.0);
    QCOMPARE(designer.field(QStringLiteral("rect.xMargin")).toDouble(), 0.125);
    QCOMPARE(designer.field(QStringLiteral("rect.yMargin")).toDouble(), 0.125);
    QCOMPARE(length(designer, id, "wSpin")->suffix(), QStringLiteral(" inches"));
    QCOMPARE(length(designer, id, "wSpin")->decimals(), 3);
}

void TestDesignerPages::roundAndCdPagesOnA4()
{
    {
        TemplateDesigner designer;
        Walk walk;
        walk.shape = QStringLiteral("shape.round");
        walkTo(designer, TemplateDesigner::RoundPageId, walk);
        const int id = TemplateDesigner::RoundPageId;
        // Half and a quarter of the 210 mm page width.
        QCOMPARE(length(designer, id, "rSpin")->maximum(), 105.0);
        QCOMPARE(length(designer, id, "wasteSpin")->maximum(), 52.5);
        // 19.05 mm is 0.75 in. The margin is 1/8 in, or 3.175 mm, rounded to the two decimals of
        // the box.
        QCOMPARE(designer.field(QStringLiteral("round.r")).toDouble(), 19.05);
        QCOMPARE(designer.field(QStringLiteral("round.margin")).toDouble(), 3.18);
    }
    TemplateDesigner designer;
    Walk walk;
    walk.shape = QStringLiteral("shape.cd");
    walkTo(designer, TemplateDesigner::CdPageId, walk);
    const int id = TemplateDesigner::CdPageId;
    // The outer radius may reach half of the page width, the inner radius and the waste a quarter.
    // The defaults equal 2 5/16 in and 13/16 in, that is 58.7375 and 20.6375 mm rounded to two
    // decimals.
    QCOMPARE(length(designer, id, "r1Spin")->maximum(), 105.0);
    QCOMPARE(designer.field(QStringLiteral("cd.r1")).toDouble(), 58.74);
    QCOMPARE(length(designer, id, "r2Spin")->maximum(), 52.5);
    QCOMPARE(designer.field(QStringLiteral("cd.r2")).toDouble(), 20.64);
    QCOMPARE(length(designer, id, "wasteSpin")->maximum(), 52.5);
    // A clip may be as wide as the page's smaller side, so credit-card CDs (86 mm) fit on A4.
    QCOMPARE(length(designer, id, "xClipSpin")->maximum(), 210.0);
    QCOMPARE(length(designer, id, "yClipSpin")->maximum(), 210.0);
    QCOMPARE(designer.field(QStringLiteral("cd.xClip")).toDouble(), 0.0);
    designer.setField(QStringLiteral("cd.xClip"), 86.0);
    QCOMPARE(designer.field(QStringLiteral("cd.xClip")).toDouble(), 86.0);
}

void TestDesignerPages::smallPageCapsTheDefaults()
{
    TemplateDesigner designer;
    Walk walk;
    walk.pageSize = QStringLiteral("Other");
    walk.w = 50;
    walk.h = 30;
    walkTo(designer, TemplateDesigner::RectPageId, walk);
    // The default of 88.9 x 50.8 mm exceeds this page both ways, so the boxes end at their maxima
    // of 50 and 30. The margin may reach 30 / 4 = 7.5 mm, so its default of 3.18 fits unchanged.
    QCOMPARE(designer.field(QStringLiteral("rect.w")).toDouble(), 50.0);
    QCOMPARE(designer.field(QStringLiteral("rect.h")).toDouble(), 30.0);
    QCOMPARE(designer.field(QStringLiteral("rect.xMargin")).toDouble(), 3.18);
}

void TestDesignerPages::revisitLowersValuesWithoutNewDefaults()
{
    TemplateDesigner designer;
    walkTo(designer, TemplateDesigner::RectPageId);
    // The first visit fills in the default width. It is left alone on purpose, so that the smaller
    // page has a value to lower, while the height typed next would still fit.
    QCOMPARE(designer.field(QStringLiteral("rect.w")).toDouble(), 88.9);
    designer.setField(QStringLiteral("rect.h"), 20.0);

    designer.back();
    designer.back();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::PageSizePageId));
    designer.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("Other"));
    designer.setField(QStringLiteral("pageSize.w"), 60.0);
    designer.setField(QStringLiteral("pageSize.h"), 40.0);
    designer.next();
    designer.next();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::RectPageId));
    QCOMPARE(length(designer, TemplateDesigner::RectPageId, "wSpin")->maximum(), 60.0);
    QCOMPARE(designer.field(QStringLiteral("rect.w")).toDouble(), 60.0);
    // The typed height stays: no defaults the second time.
    QCOMPARE(designer.field(QStringLiteral("rect.h")).toDouble(), 20.0);
}

void TestDesignerPages::copiedProductKeepsItsSizes()
{
    TemplateDesigner designer;
    designer.show();
    // Queued before the click, because the copy button opens the chooser and does not return until
    // it is closed.
    fixtures::chooseProductWhenAsked(fixtures::monoRect);
    designer.page(TemplateDesigner::IntroPageId)->findChild<QAbstractButton *>(QStringLiteral("copyButton"))->click();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::NamePageId));
    // A built-in name would leave this page incomplete, so the name that came with the copy is not
    // the product's own.
    QVERIFY(designer.button(QWizard::NextButton)->isEnabled());
    // The walk keeps that name, and its default paper and shape, A4 and rectangle, are those of
    // the product.
    walkTo(designer, TemplateDesigner::RectPageId);
    QCOMPARE(designer.field(QStringLiteral("pageSize.pageSize")).toString(), QStringLiteral("A4"));
    QCOMPARE(designer.field(QStringLiteral("rect.w")).toDouble(), 63.5);
    QCOMPARE(designer.field(QStringLiteral("rect.h")).toDouble(), 38.1);
    QCOMPARE(designer.field(QStringLiteral("rect.r")).toDouble(), 2.0);
    // The product has no margin markup: the boxes keep their 0, not the default.
    QCOMPARE(designer.field(QStringLiteral("rect.xMargin")).toDouble(), 0.0);
}

// The page is incomplete when the largest or the default length lies below the smallest.
void TestDesignerPages::continuousCompleteness_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("hMin");
    QTest::addColumn<double>("hMax");
    QTest::addColumn<double>("hDefault");
    QTest::addColumn<bool>("complete");
    QTest::newRow("starting values") << 62.0 << 25.0 << 1000.0 << 100.0 << true;
    QTest::newRow("largest below smallest") << 62.0 << 25.0 << 20.0 << 100.0 << false;
    QTest::newRow("default below smallest") << 62.0 << 25.0 << 1000.0 << 20.0 << false;
    // A default above the largest length does not hold the page back.
    QTest::newRow("default above largest") << 62.0 << 25.0 << 1000.0 << 2000.0 << true;
}

void TestDesignerPages::continuousCompleteness()
{
    QFETCH(double, w);
    QFETCH(double, hMin);
    QFETCH(double, hMax);
    QFETCH(double, hDefault);
    QFETCH(bool, complete);

    TemplateDesigner designer;
    Walk walk;
    walk.shape = QStringLiteral("shape.continuous");
    walkTo(designer, TemplateDesigner::ContinuousPageId, walk);
    QSignalSpy spy(designer.page(TemplateDesigner::ContinuousPageId), &QWizardPage::completeChanged);
    designer.setField(QStringLiteral("continuous.w"), w);
    designer.setField(QStringLiteral("continuous.hMin"), hMin);
    designer.setField(QStringLiteral("continuous.hMax"), hMax);
    designer.setField(QStringLiteral("continuous.hDefault"), hDefault);
    // Both are checked because QWizard refreshes its Next button only on completeChanged:
    // isComplete could be right while the button still shows the earlier state.
    QCOMPARE(designer.button(QWizard::NextButton)->isEnabled(), complete);
    QCOMPARE(designer.page(TemplateDesigner::ContinuousPageId)->isComplete(), complete);
    if (!complete)
        QVERIFY(spy.count() > 0);
}

void TestDesignerPages::continuousStartsInTheDisplayUnit()
{
    Settings::setUnits(Units::in());
    TemplateDesigner designer;
    const int id = TemplateDesigner::ContinuousPageId;
    // The fixed starting sizes are converted and rounded to three decimals: 62 mm is 2.441 in,
    // 1000 mm is 39.370 in and 1.5 mm is 0.059 in. They are there before the page is visited.
    QCOMPARE(length(designer, id, "contWSpin")->value(), 2.441);
    QCOMPARE(length(designer, id, "contHMaxSpin")->value(), 39.370);
    QCOMPARE(length(designer, id, "contXMarginSpin")->value(), 0.059);
    // 25 mm is below the box's minimum of 1.
    QCOMPARE(length(designer, id, "contHMinSpin")->value(), 1.0);
    QCOMPARE(length(designer, id, "contWSpin")->suffix(), QStringLiteral(" inches"));

    Walk walk;
    walk.shape = QStringLiteral("shape.continuous");
    walkTo(designer, id, walk);
    // No longer than the longest paper, 100 m.
    QCOMPARE(length(designer, id, "contHMaxSpin")->maximum(), 3937.007);
    QCOMPARE(length(designer, id, "contWSpin")->maximum(), 3937.007);
    QCOMPARE(length(designer, id, "contXMarginSpin")->minimum(), 0.0);
    QCOMPARE(length(designer, id, "contWSpin")->singleStep(), 0.001);
}

void TestDesignerPages::longestTapeIsReadBack_data()
{
    QTest::addColumn<int>("unit");
    // One row per unit, since the limit is cut to the box's decimals in each unit separately.
    for (const Units::Enum unit : { Units::PT, Units::IN, Units::MM, Units::CM, Units::PC })
        QTest::newRow(qPrintable(Units(unit).toIdString())) << int(unit);
}

// The longest, widest tape the page takes in any unit is a template the reader takes back:
// one it refuses would be lost from the products once saved.
void TestDesignerPages::longestTapeIsReadBack()
{
    QFETCH(int, unit);
    Settings::setUnits(Units(Units::Enum(unit)));
    // Runs on every way out of the function, also when a check fails and returns early.
    const auto reset = qScopeGuard([] { Settings::setUnits(Units::mm()); });
    TemplateDesigner designer;
    Walk walk;
    walk.shape = QStringLiteral("shape.continuous");
    walkTo(designer, TemplateDesigner::ContinuousPageId, walk);
    const int id = TemplateDesigner::ContinuousPageId;
    // With the largest and the default length both at the upper limit, neither can fall below the
    // smallest, so the page is complete.
    for (const char *name : { "contWSpin", "contRollWSpin", "contHMaxSpin", "contHDefaultSpin" })
        length(designer, id, name)->setValue(length(designer, id, name)->maximum());
    QVERIFY(designer.page(id)->isComplete());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tape.template"));
    QVERIFY(XmlTemplateVidavav().writeTemplate(designer.buildTemplate(), path));
    // Read from a folder of the test's own, apart from the user templates. A template that the
    // reader refuses would give an empty list.
    QCOMPARE(XmlTemplateParser().readFile(path).size(), 1);
}

void TestDesignerPages::continuousBackRestoresTheStart()
{
    TemplateDesigner designer;
    Walk walk;
    walk.shape = QStringLiteral("shape.continuous");
    walkTo(designer, TemplateDesigner::ContinuousPageId, walk);
    designer.setField(QStringLiteral("continuous.w"), 40.0);
    designer.setField(QStringLiteral("continuous.yMargin"), 5.0);
    designer.next();
    // A continuous tape has no grid to lay out, so Next goes straight to the last page. The page
    // width of the template is the tape width.
    QCOMPARE(designer.currentId(), int(TemplateDesigner::ApplyPageId));
    QVERIFY(near(designer.buildTemplate().pageWidth().mm(), 40));
    // The first Back returns to the continuous page and the second one leaves it. On the next
    // visit the starting values are back, 62 for the typed 40 and 3 for the typed 5. The rectangle
    // page differs here: it keeps a typed size that still fits.
    designer.back();
    designer.back();
    designer.next();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::ContinuousPageId));
    QCOMPARE(designer.field(QStringLiteral("continuous.w")).toDouble(), 62.0);
    QCOMPARE(designer.field(QStringLiteral("continuous.yMargin")).toDouble(), 3.0);
}

void TestDesignerPages::oneLayoutProposal()
{
    Settings::setUnits(Units::in());
    TemplateDesigner designer;
    Walk walk;
    walk.pageSize = QStringLiteral("US Letter");
    walk.sizes = { { "rect.w", 2.625 }, { "rect.h", 1.0 } };
    walkTo(designer, TemplateDesigner::OneLayoutPageId, walk);
    const int id = TemplateDesigner::OneLayoutPageId;
    // As many items as fit when they touch: 8.5 / 2.625 = 3.24 gives 3 columns, and 11 / 1 gives
    // 11 rows. These counts are also the maxima.
    QCOMPARE(designer.field(QStringLiteral("oneLayout.nx")).toInt(), 3);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.ny")).toInt(), 11);
    QCOMPARE(count(designer, id, "nxSpin")->maximum(), 3);
    QCOMPARE(count(designer, id, "nySpin")->maximum(), 11);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.dx")).toDouble(), 2.625);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.dy")).toDouble(), 1.0);
    // The grid is centred: three columns take 7.875 in, and half of the remaining 0.625 is 0.3125,
    // which a box with three decimals has to round. Eleven rows fill the height, so y0 is 0.
    QVERIFY(near(designer.field(QStringLiteral("oneLayout.x0")).toDouble(), 0.3125, 0.001));
    QCOMPARE(designer.field(QStringLiteral("oneLayout.y0")).toDouble(), 0.0);
    // The pitch ranges from touching items up to the page width less one item, 5.875 in.
    QCOMPARE(length(designer, id, "dxSpin")->minimum(), 2.625);
    QVERIFY(near(length(designer, id, "dxSpin")->maximum(), 8.5 - 2.625, 0.001));

    // The preview follows every change.
    auto *preview = child<SimplePreview>(designer, id, "preview");
    // First 3 x 11 = 33 labels, then 3 x 4 = 12 after the row count is changed.
    QCOMPARE(preview->tmplate().frame()->nLabels(), 33);
    designer.setField(QStringLiteral("oneLayout.ny"), 4);
    QCOMPARE(preview->tmplate().frame()->nLabels(), 12);
    QVERIFY(!preview->isInteractive());
}

void TestDesignerPages::itemsWiderThanThePage()
{
    TemplateDesigner designer;
    Walk walk;
    walk.pageSize = QStringLiteral("Other");
    walk.w = 50;
    walk.h = 100;
    walk.sizes = { { "rect.w", 50.0 }, { "rect.h", 20.0 }, { "rect.xWaste", 5.0 } };
    walkTo(designer, TemplateDesigner::OneLayoutPageId, walk);
    const int id = TemplateDesigner::OneLayoutPageId;
    // With 5 mm of waste on both sides an item takes 60 mm of a 50 mm page. One column is still
    // offered, since a grid cannot have none.
    QCOMPARE(count(designer, id, "nxSpin")->maximum(), 1);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.nx")).toInt(), 1);
    // The ranges collapse to their lower ends: the waste and the touching pitch.
    QCOMPARE(designer.field(QStringLiteral("oneLayout.x0")).toDouble(), 5.0);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.dx")).toDouble(), 60.0);
    // The height is not affected: 100 / 20 = 5 rows.
    QCOMPARE(designer.field(QStringLiteral("oneLayout.ny")).toInt(), 5);
}

void TestDesignerPages::twoLayoutProposal_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("itemH");
    QTest::addColumn<int>("rows1");
    QTest::addColumn<int>("rows2");
    // The eleven rows of the single-layout proposal are dealt out in turn: rows 1, 3, 5, 7, 9 and
    // 11 go to the first grid, the five between them to the second.
    QTest::newRow("eleven rows") << QStringLiteral("in") << QStringLiteral("US Letter") << 0.0 << 0.0 << 1.0 << 6 << 5;
    // No even row: the box's minimum of 1 asks for one all the same.
    QTest::newRow("one row") << QStringLiteral("mm") << QStringLiteral("Other") << 100.0 << 30.0 << 20.0 << 1 << 1;
}

void TestDesignerPages::twoLayoutProposal()
{
    QFETCH(QString, unit);
    QFETCH(QString, pageSize);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, itemH);
    QFETCH(int, rows1);
    QFETCH(int, rows2);

    Settings::setUnits(Units(unit));
    TemplateDesigner designer;
    Walk walk;
    walk.pageSize = pageSize;
    walk.w = w;
    walk.h = h;
    walk.twoLayouts = true;
    walk.sizes = { { "rect.w", 2.0 }, { "rect.h", itemH } };
    walkTo(designer, TemplateDesigner::TwoLayoutPageId, walk);
    const auto f = [&](const char *name) { return designer.field(QString::fromLatin1(name)); };
    QCOMPARE(f("twoLayout.ny1").toInt(), rows1);
    QCOMPARE(f("twoLayout.ny2").toInt(), rows2);
    // Both grids must have the same number of columns. The -1 cannot match a column count, so the
    // check also fails if the single-layout proposal is empty.
    QCOMPARE(f("twoLayout.nx1").toInt(), f("oneLayout.nx").toInt() > 0 ? f("twoLayout.nx2").toInt() : -1);
    if (rows1 > 1) {
        // Each grid skips the rows of the other, so its pitch is two item heights and the second
        // grid starts one item height lower. With a single row there is nothing to skip, hence the
        // condition. The tolerance allows for two offsets that were rounded separately.
        QCOMPARE(f("twoLayout.dy1").toDouble(), 2 * itemH);
        QCOMPARE(f("twoLayout.dy2").toDouble(), 2 * itemH);
        QVERIFY(near(f("twoLayout.y02").toDouble(), f("twoLayout.y01").toDouble() + itemH, 0.002));
        QCOMPARE(f("twoLayout.x02").toDouble(), f("twoLayout.x01").toDouble());
    }
    const Template t = designer.buildTemplate();
    QCOMPARE(t.frame()->layouts().size(), 2);
    // The grids add up: four columns of 2 in on US Letter make 4 x (6 + 5) = 44 labels.
    QCOMPARE(t.frame()->nLabels(), f("twoLayout.nx1").toInt() * (rows1 + rows2));
}

void TestDesignerPages::layoutRevisitNarrowsRanges()
{
    TemplateDesigner designer;
    walkTo(designer, TemplateDesigner::OneLayoutPageId);
    // A4 and the default 88.9 x 50.8 mm rectangle.
    QCOMPARE(designer.field(QStringLiteral("oneLayout.nx")).toInt(), 2);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.ny")).toInt(), 5);
    designer.setField(QStringLiteral("oneLayout.y0"), 100.0);

    // Back over the layout count, the rectangle and the shape page to the page size.
    for (int i = 0; i < 4; ++i)
        designer.back();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::PageSizePageId));
    Walk smaller;
    smaller.pageSize = QStringLiteral("Other");
    smaller.w = 100;
    smaller.h = 120;
    // This walk sets no sizes, so the rectangle stays at 88.9 x 50.8 mm. On 100 x 120 mm that
    // leaves 1 column and 2 rows.
    walkTo(designer, TemplateDesigner::OneLayoutPageId, smaller);

    QCOMPARE(count(designer, TemplateDesigner::OneLayoutPageId, "nxSpin")->maximum(), 1);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.nx")).toInt(), 1);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.ny")).toInt(), 2);
    // Moved into the new range, not proposed again.
    QVERIFY(near(designer.field(QStringLiteral("oneLayout.y0")).toDouble(), 120 - 50.8, 0.01));
}

void TestDesignerPages::copiedGridIsKept()
{
    TemplateDesigner designer;
    designer.show();
    fixtures::chooseProductWhenAsked(fixtures::monoRect);
    designer.page(TemplateDesigner::IntroPageId)->findChild<QAbstractButton *>(QStringLiteral("copyButton"))->click();
    walkTo(designer, TemplateDesigner::OneLayoutPageId);
    // The pitch is the telling value: a proposal would make the 63.5 mm labels touch, while the
    // product has 66. The counts and y0 would come out the same either way, as (297 - 7 x 38.1) /
    // 2 is 15.15.
    QCOMPARE(designer.field(QStringLiteral("oneLayout.dx")).toDouble(), 66.0);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.nx")).toInt(), 3);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.ny")).toInt(), 7);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.y0")).toDouble(), 15.15);
}

void TestDesignerPages::saveNewTemplate()
{
    TemplateDesigner designer;
    walkTo(designer, TemplateDesigner::NamePageId);
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Shop"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("New-1"));
    designer.setField(QStringLiteral("name.description"), QStringLiteral("Jam jars"));
    // The brand is set by now, so the walk leaves the name as it is. Paper, shape and sizes are
    // the defaults.
    walkTo(designer, TemplateDesigner::ApplyPageId);
    QCOMPARE(designer.page(TemplateDesigner::ApplyPageId)->title(), QStringLiteral("Save Product Template"));
    QCOMPARE(designer.button(QWizard::FinishButton)->text(), QStringLiteral("Save"));

    const QString path = Db::userTemplateFileName(QStringLiteral("Shop"), QStringLiteral("New-1"));
    // Makes sure that the file found after the click was written by this save.
    QVERIFY(!QFile::exists(path));
    designer.button(QWizard::FinishButton)->click();
    QCOMPARE(designer.result(), int(QDialog::Accepted));
    QVERIFY(!designer.isVisible());

    QVERIFY(QFile::exists(path));
    QVERIFY(Db::isUserTemplateKnown(QStringLiteral("Shop"), QStringLiteral("New-1")));
    const QList<Template> back = XmlTemplateParser().readFile(path);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0].description(), QStringLiteral("Jam jars"));
    // The default rectangle on A4 gives 2 x 5 labels.
    QCOMPARE(back[0].frame()->nLabels(), 10);
    QCOMPARE(Settings::recentTemplateList().value(0), QStringLiteral("Shop New-1"));
}

void TestDesignerPages::lengthsTypedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mark");
    // Seven languages with three marks each make 21 rows.
    for (const char *language : { "en", "fr", "de", "it", "es", "ja", "zh_CN" }) {
        for (const char *mark : { ".", ",", "k" })
            QTest::addRow("%s %s", language, mark) << QString::fromLatin1(language) << QString::fromLatin1(mark);
    }
}

// Every length box of the template designer, typed key by key with either decimal mark or the
// keypad's, in every interface language: each holds what was typed, and the saved product
// template is the one an English user saves.
void TestDesignerPages::lengthsTypedInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, mark);
    // The default locale belongs to the whole process, so it has to be put back on every way out,
    // a failed check included.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    QLocale::setDefault(QLocale::c());
    // The mark goes in as its character code, "fr-44" for French with a comma. Each row thus saves
    // under names of its own and is not asked whether to replace a template.
    const QString part = QStringLiteral("%1-%2").arg(language, QString::number(mark.at(0).unicode()));
    const QString reference = QStringLiteral("en.") + part;
    QStringList englishBoxes;
    QStringList refused;
    // Typed in the C locale with a full stop: the result the other languages are measured against.
    // The prefix keeps its name apart from the part typed below.
    const QByteArray english = designByTyping(reference, QStringLiteral("."), &englishBoxes, &refused);
    QVERIFY(!english.isEmpty());
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char(' '))));
    // The page size, the label's size, corners, waste and margins, and the layout's offsets and steps.
    QVERIFY2(englishBoxes.size() >= 10, qPrintable(englishBoxes.join(QLatin1Char(' '))));

    // Widgets take the default locale when they are created, so it has to be set before the second
    // wizard is built.
    QLocale::setDefault(QLocale(language));
    QStringList boxes;
    const QByteArray typed = designByTyping(part, mark, &boxes, &refused);
    // Equal lists show that the same boxes were typed into, in the same order, and that none was
    // passed over in one language.
    QCOMPARE(boxes, englishBoxes);
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char(' '))));
    // The two files may differ only in the part number, which is exchanged before the comparison.
    // A decimal comma written into the file would show up here.
    QCOMPARE(QString::fromUtf8(typed).replace(part, reference), QString::fromUtf8(english));
}

void TestDesignerPages::replaceExistingTemplate()
{
    const QString brand = QStringLiteral("Shop");
    const QString part = QStringLiteral("Again");
    const QString path = Db::userTemplateFileName(brand, part);
    // Walks in two stages: the name is set on its own page, and the second walk then finds the
    // brand filled in and only adds the width.
    const auto design = [&](TemplateDesigner &designer, double width) {
        walkTo(designer, TemplateDesigner::NamePageId);
        designer.setField(QStringLiteral("name.brand"), brand);
        designer.setField(QStringLiteral("name.part"), part);
        Walk walk;
        walk.sizes = { { "rect.w", width } };
        walkTo(designer, TemplateDesigner::ApplyPageId, walk);
    };
    // Reads the file afresh each time, so it shows what is on the disk and not what the database
    // remembers.
    const auto savedWidth = [&] { return XmlTemplateParser().readFile(path).value(0).frame()->w().mm(); };

    {
        TemplateDesigner first;
        design(first, 40);
        first.button(QWizard::FinishButton)->click();
        QVERIFY(near(savedWidth(), 40, 0.01));
    }

    TemplateDesigner second;
    design(second, 70);
    {
        // Answering No must leave everything as it was: the wizard stays open on its last page and
        // the file keeps the 40 mm. No is also the default button, so a stray Enter does not
        // replace anything.
        MessageBoxAnswer answer(QMessageBox::No);
        second.button(QWizard::FinishButton)->click();
        QVERIFY(answer.asked);
        QCOMPARE(answer.title, QStringLiteral("Save Product Template"));
        QCOMPARE(answer.text, QStringLiteral("User product template (Shop Again) already exists."));
        QCOMPARE(answer.informative, QStringLiteral("Do you want to replace it?"));
        QCOMPARE(answer.defaultButton, QMessageBox::No);
    }
    QVERIFY(second.isVisible());
    QCOMPARE(second.currentId(), int(TemplateDesigner::ApplyPageId));
    QVERIFY(near(savedWidth(), 40, 0.01));

    {
        // A new object is needed, because each one answers a single box.
        MessageBoxAnswer answer(QMessageBox::Yes);
        second.button(QWizard::FinishButton)->click();
        QVERIFY(answer.asked);
    }
    QVERIFY(!second.isVisible());
    QVERIFY(near(savedWidth(), 70, 0.01));
    // The database has to take the new template too, not only the file.
    QVERIFY(near(Db::lookupUserTemplateFromBrandPart(brand, part).frame()->w().mm(), 70));
}

void TestDesignerPages::replaceTemplateOfASharedFile()
{
    // A user folder file with two templates, read as the database reads it at start-up (the
    // templates saved before in this run are refused as duplicates, with a warning each).
    const auto userTemplate = [](const QString &part) {
        Template t(QStringLiteral("Shared"), part, QString(), QStringLiteral("A4"), Distance::mm(210),
            Distance::mm(297), Distance());
        FrameRect frame(Distance::mm(30), Distance::mm(20), Distance(), Distance(), Distance(), QStringLiteral("0"));
        frame.addLayout(Layout(1, 1, Distance(), Distance(), Distance(), Distance()));
        t.addFrame(frame);
        return t;
    };
    // The pair is made up; only the folder of the resulting path is used, and no file of that name
    // is created.
    const QString userDir = QFileInfo(Db::userTemplateFileName(QStringLiteral("x"), QStringLiteral("y"))).absolutePath();
    const QString inUserDir = userDir + QStringLiteral("/shop-templates.xml");
    QVERIFY(XmlTemplateVidavav().writeTemplates({ userTemplate(QStringLiteral("A")), userTemplate(QStringLiteral("B")) },
        inUserDir));
    Db::readUserTemplatesFromDir(QDir(userDir));
    QVERIFY(Db::isUserTemplateKnown(QStringLiteral("Shared"), QStringLiteral("A")));
    const QString ownFile = Db::userTemplateFileName(QStringLiteral("Shared"), QStringLiteral("A"));
    // The template is known, but from the shared file. The question below can therefore not come
    // from a check for the file of its own name.
    QVERIFY(!QFile::exists(ownFile));

    TemplateDesigner designer;
    walkTo(designer, TemplateDesigner::NamePageId);
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Shared"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("A"));
    walkTo(designer, TemplateDesigner::ApplyPageId);
    MessageBoxAnswer answer(QMessageBox::Yes);
    designer.button(QWizard::FinishButton)->click();
    // Asked although no file of that name exists.
    QVERIFY(answer.asked);
    QVERIFY(!designer.isVisible());
    QVERIFY(QFile::exists(ownFile));
    // Saving moves the template out of the shared file and leaves its neighbour there. If "A"
    // stayed in both files, the next reading of the folder would meet it twice.
    const QList<Template> rest = XmlTemplateParser().readFile(inUserDir);
    QCOMPARE(rest.size(), 1);
    QCOMPARE(rest[0].part(), QStringLiteral("B"));
    QCOMPARE(Db::lookupUserTemplateFromBrandPart(QStringLiteral("Shared"), QStringLiteral("A")).fileName(), ownFile);
}

// Brand and part pairs whose file names or joined names met: each is saved in a file of its own
// without a question about another, a pair taking another template's name is refused, and each
// file read again holds the template it was saved for.
void TestDesignerPages::pairsThatMeetInAFileOrAName()
{
    // The message boxes of one save, "text|informative" each; a question is answered No.
    const auto save = [](const QString &brand, const QString &part, double width) {
        TemplateDesigner designer;
        walkTo(designer, TemplateDesigner::NamePageId);
        designer.setField(QStringLiteral("name.brand"), brand);
        designer.setField(QStringLiteral("name.part"), part);
        Walk walk;
        walk.sizes = { { "rect.w", width } };
        walkTo(designer, TemplateDesigner::ApplyPageId, walk);
        QStringList boxes;
        // A repeating timer, not a MessageBoxAnswer, because a save may bring up no box at all or
        // more than one. It is local to the call and stops with it.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&boxes] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // There is no box yet, or it is not on the screen; the next tick looks again.
            if (!box || !box->isVisible())
                return;
            boxes << box->text() + QLatin1Char('|') + box->informativeText();
            // A question has a No button; a report of failure has just Ok.
            box->button(box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok)->click();
        });
        answer.start();
        designer.button(QWizard::FinishButton)->click();
        return boxes.join(QLatin1Char('\n'));
    };
    // The first two pairs both read "A_B_C" when joined by an underscore, and the third would
    // start its file name with a dot. The last one reads the same as the pair refused below, since
    // "Acme Corp" with "X" and "Acme" with "Corp X" both give the name "Acme Corp X".
    const QList<std::tuple<QString, QString, double>> saved
        = { { "A_B", "C", 40 }, { "A", "B_C", 50 }, { ".dot", "1", 60 }, { "Acme Corp", "X", 70 } };
    for (const auto &[brand, part, width] : saved)
        QCOMPARE(save(brand, part, width), QString());
    QCOMPARE(save(QStringLiteral("Acme"), QStringLiteral("Corp X"), 80),
        QStringLiteral(
            "User product template (Acme Corp X) could not be saved.|The name \"Acme Corp X\" is already "
            "taken by the user product template of brand \"Acme Corp\" and part number \"X\". Choose "
            "another brand or part number."));

    QSet<QString> files;
    for (const auto &[brand, part, width] : saved) {
        const QString path = Db::userTemplateFileName(brand, part);
        files.insert(path);
        // A leading dot would make the file hidden on Unix systems.
        QVERIFY2(!QFileInfo(path).fileName().startsWith(QLatin1Char('.')), qPrintable(path));
        const QList<Template> back = XmlTemplateParser().readFile(path);
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].brand(), brand);
        QCOMPARE(back[0].part(), part);
        QVERIFY(near(back[0].frame()->w().mm(), width, 0.01));
        QCOMPARE(Db::lookupUserTemplateFromBrandPart(brand, part).fileName(), path);
    }
    // A set drops duplicates, so equal sizes mean that no two pairs share a file.
    QCOMPARE(files.size(), saved.size());
}

void TestDesignerPages::refusedSaves_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("informative");
    QTest::newRow("slash") << QStringLiteral("Shop") << QStringLiteral("a/b")
                           << QStringLiteral("The brand and part number may not contain \"/\", \"\\\" or \"..\".");
    QTest::newRow("dots") << QStringLiteral("..") << QStringLiteral("up")
                          << QStringLiteral("The brand and part number may not contain \"/\", \"\\\" or \"..\".");
    // The last two rows leave the informative text empty. The test then expects it to contain the
    // path of the file.
    QTest::newRow("folder in the way") << QStringLiteral("Shop") << QStringLiteral("Folder") << QString();
    // The database refuses a built-in name: reported, not taken for a save.
    QTest::newRow("built-in name") << QStringLiteral("Acme") << QStringLiteral("1234") << QString();
}

void TestDesignerPages::refusedSaves()
{
    QFETCH(QString, brand);
    QFETCH(QString, part);
    QFETCH(QString, informative);

    const QString path = Db::userTemplateFileName(brand, part);
    const bool folderInTheWay = part == QLatin1String("Folder");
    // A folder under the very name of the template file makes writing the file fail.
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(path));

    TemplateDesigner designer;
    walkTo(designer, TemplateDesigner::NamePageId);
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Walk"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("Refused"));
    walkTo(designer, TemplateDesigner::ApplyPageId);
    // Set after the name page, which would not let a built-in name pass.
    designer.setField(QStringLiteral("name.brand"), brand);
    designer.setField(QStringLiteral("name.part"), part);

    if (brand == QLatin1String("Acme"))
        QTest::ignoreMessage(QtWarningMsg, "Duplicate template name:  \"Acme 1234\"");
    MessageBoxAnswer answer(QMessageBox::Ok);
    designer.button(QWizard::FinishButton)->click();
    QVERIFY(answer.asked);
    QCOMPARE(answer.text, QStringLiteral("User product template (%1 %2) could not be saved.").arg(brand, part));
    if (!informative.isEmpty())
        QCOMPARE(answer.informative, informative);
    else
        QVERIFY(answer.informative.contains(path));
    // After a refusal the wizard stays on its last page, so the entries are not lost and can be
    // changed.
    QVERIFY(designer.isVisible());
    QCOMPARE(designer.currentId(), int(TemplateDesigner::ApplyPageId));
    QVERIFY(!Db::isUserTemplateKnown(brand, part));
    // A refused save leaves nothing behind: the folder is still a folder, and in the other rows
    // there is no file.
    if (folderInTheWay)
        QVERIFY(QFileInfo(path).isDir());
    else
        QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestDesignerPages)
#include "tst_designerpages.moc"
