/*
 * Drives the label designer's Properties page against fixture products and checks what it shows
 * and what it writes back to the document. Most tests build a Page, which ties a document, its
 * undo model and the view together, then act on the view's controls and read the result from the
 * document, the undo history and the labels. Controls are found by object name, so renaming one in
 * the form breaks these tests. The settings are shared by the whole run, which is why units and
 * picker mode are reset before every test.
 */
#include "TemplateFixtures.h"

#include "templatesui/PropertiesView.h"
#include "templatesui/SelectProductDialog.h"
#include "templatesui/SimplePreview.h"
#include "templatesui/TemplatePicker.h"
#include "templatesui/TemplatePickerItem.h"

#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace quorvel;
using namespace quorvel::model;

namespace {

// Finds a descendant by class and object name. A missing one ends the whole run through qFatal(),
// so callers use the result without a null check; a widget of the right name but another class
// counts as missing too.
template<class T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// A document on a fixture product with its undo model, shown in a Properties page.
struct Page
{
    explicit Page(const QString &productName, bool rotate = false)
    {
        // The document gets its product and rotation before the view sees it, so the first refresh
        // already shows the final state and the undo history starts empty.
        model.setTmplate(fixtures::tmplate(productName));
        model.setRotate(rotate);
        view.setModel(&model, &undo);
    }

    QString text(const char *name) { return child<QLabel>(&view, name)->text(); }
    QComboBox *orientation() { return child<QComboBox>(&view, "orientationCombo"); }
    QDoubleSpinBox *length() { return child<QDoubleSpinBox>(&view, "lengthSpin"); }
    // A user's choice in the orientation box.
    void chooseOrientation(int index)
    {
        // setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice made by
        // the user, so the signal is sent by hand.
        orientation()->setCurrentIndex(index);
        emit orientation()->activated(index);
    }

    // The order of the three members matters. The undo model takes the address of the document and
    // so comes after it, and destruction runs backwards: the view goes first, while the document
    // and undo model it was given still exist.
    Model model;
    UndoRedoModel undo { &model };
    PropertiesView view;
};

} // namespace

class TestPropertiesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void showsTheProduct();
    void productTextsAreNotMarkup();
    void noDocumentClearsThePage();
    void documentWithoutProduct();
    void orientation_data();
    void orientation();
    void squareLabelHasNoOrientation();
    void continuousLengthIsOneUndoStep();
    void displayUnitRelabelsThePage();
    void similarProducts();
    void changeProduct();
    void cancelledProductChangeChangesNothing();

private:
    // Lives as long as the test object and deletes its folder when destroyed, so nothing of the
    // run stays on disk there.
    QTemporaryDir mRoot;
};

void TestPropertiesView::initTestCase()
{
    QVERIFY(mRoot.isValid());
    // Isolation comes before the database is registered and before any test writes a setting.
    fixtures::isolate(mRoot, QStringLiteral("tst-propertiesview"));
    fixtures::registerDatabase();
}

void TestPropertiesView::init()
{
    // Runs before every test function and every data row. displayUnitRelabelsThePage() leaves the
    // units at inches, and without this reset the millimetre checks of the tests after it would
    // fail.
    Settings::setUnits(Units::mm());
    Settings::setTemplatePickerMode(QListView::IconMode);
}

void TestPropertiesView::showsTheProduct()
{
    Page page(fixtures::acmeRect);
    QVERIFY(page.view.isEnabled());
    QCOMPARE(page.text("titleLabel"), QStringLiteral("<span style='font-size:18pt;'>Properties</span>"));
    QCOMPARE(page.text("vendorLabel"), QStringLiteral("<a href='https://acme.example.com'>Acme</a>"));
    QCOMPARE(page.text("partLabel"), QStringLiteral("<a href='https://acme.example.com/1234'>1234</a>"));
    QCOMPARE(page.text("descriptionLabel"), QStringLiteral("Address labels"));
    QCOMPARE(page.text("pageSizeLabel"), QStringLiteral("US Letter"));
    // The expected text is computed from the document's own frame, so this checks that the label
    // shows that description in the current unit, not how the description is worded.
    QCOMPARE(page.text("labelSizeLabel"), page.model.frame()->sizeDescription(Units::mm()));
    QCOMPARE(page.text("layoutLabel"), QStringLiteral("3 x 10 (30 per sheet)"));
    // The view is never shown, so isVisible() would be false for everything in it. isVisibleTo()
    // asks whether the box would appear if the view did.
    QVERIFY(!child<QGroupBox>(&page.view, "parametersGroupBox")->isVisibleTo(&page.view));

    auto *preview = child<SimplePreview>(&page.view, "preview");
    QCOMPARE(preview->tmplate().name(), fixtures::acmeRect);
    QVERIFY(preview->showArrow());
    QVERIFY(!preview->rotate());

    // A brand that is no vendor of the database and a product without an address are plain.
    Page plain(fixtures::customCard);
    QCOMPARE(plain.text("vendorLabel"), QStringLiteral("Custom"));
    QCOMPARE(plain.text("partLabel"), QStringLiteral("Card-1"));
}

// Names and addresses of a template file are shown as they are written.
void TestPropertiesView::productTextsAreNotMarkup()
{
    Template tmplate = fixtures::tmplate(fixtures::monoRect);
    // Paper and frame are borrowed from a normal fixture product, so the texts are the only
    // unusual part of this template.
    Template odd(QStringLiteral("Fish & <Chips>"), QStringLiteral("P<1>"), QStringLiteral("<b>plain</b>"),
        tmplate.paperId(), tmplate.pageWidth(), tmplate.pageHeight(), tmplate.rollWidth());
    odd.addFrame(*tmplate.frame(QStringLiteral("0")));
    odd.setProductUrl(QStringLiteral("https://example.com/?a=1&b='2'"));

    Model model;
    model.setTmplate(odd);
    UndoRedoModel undo { &model };
    PropertiesView view;
    view.setModel(&model, &undo);

    auto *vendor = child<QLabel>(&view, "vendorLabel");
    QCOMPARE(vendor->text(), QStringLiteral("Fish & <Chips>"));
    // The format is checked as well as the text. With QLabel's automatic detection a text such as
    // the description below would be drawn in bold and lose its tags, while text() would still
    // return it unchanged.
    QCOMPARE(vendor->textFormat(), Qt::PlainText);
    auto *description = child<QLabel>(&view, "descriptionLabel");
    QCOMPARE(description->text(), QStringLiteral("<b>plain</b>"));
    QCOMPARE(description->textFormat(), Qt::PlainText);
    auto *part = child<QLabel>(&view, "partLabel");
    QCOMPARE(part->textFormat(), Qt::RichText);
    // The part label has to be rich text to carry a link, so its contents are escaped instead: &
    // becomes &amp;, P<1> becomes P&lt;1&gt;, and the single quotes of the address become &#39;,
    // since a bare one would end the href early.
    QCOMPARE(part->text(), QStringLiteral("<a href='https://example.com/?a=1&amp;b=&#39;2&#39;'>P&lt;1&gt;</a>"));
}

void TestPropertiesView::noDocumentClearsThePage()
{
    PropertiesView fresh;
    // A view that was never given a document still has the placeholder texts of its form. Clearing
    // is the work of setModel(), not of the constructor.
    QCOMPARE(child<QLabel>(&fresh, "vendorLabel")->text(), QStringLiteral("TextLabel"));
    QCOMPARE(child<QDoubleSpinBox>(&fresh, "lengthSpin")->suffix(), QStringLiteral(" in"));

    Page page(fixtures::rollerTape);
    // The tape shows the parameters box and fills the labels, so the checks below see a real
    // change and not a state the page had from the start.
    QVERIFY(child<QGroupBox>(&page.view, "parametersGroupBox")->isVisibleTo(&page.view));

    // A document without an undo model is no document for this page.
    page.view.setModel(&page.model, nullptr);
    QVERIFY(!page.view.isEnabled());
    for (const char *name : { "vendorLabel", "partLabel", "descriptionLabel", "pageSizeLabel", "labelSizeLabel",
             "layoutLabel" })
        QVERIFY2(page.text(name).isEmpty(), name);
    QVERIFY(child<SimplePreview>(&page.view, "preview")->tmplate().isNull());
    QVERIFY(!child<SimplePreview>(&page.view, "preview")->showArrow());
    QVERIFY(!child<QGroupBox>(&page.view, "parametersGroupBox")->isVisibleTo(&page.view));
    QVERIFY(!child<QGroupBox>(&page.view, "similarProductsGroupBox")->isVisibleTo(&page.view));
    QVERIFY(child<QWidget>(&page.view, "similarProductsNullBox")->isVisibleTo(&page.view));
    QVERIFY(!child<QGroupBox>(&page.view, "orientationGroupBox")->isEnabled());

    // A cleared page no longer follows the document.
    page.model.setTmplate(fixtures::tmplate(fixtures::monoRect));
    QVERIFY(page.text("vendorLabel").isEmpty());

    // The page survives its document: a deleted document is never touched again.
    auto other = std::make_unique<Model>();
    other->setTmplate(fixtures::tmplate(fixtures::customCard));
    UndoRedoModel otherUndo(other.get());
    page.view.setModel(other.get(), &otherUndo);
    QCOMPARE(page.text("vendorLabel"), QStringLiteral("Custom"));
    other.reset();
    page.view.setModel(&page.model, &page.undo);
    // The vendor is Mono and no longer that of the tape, because the first document was given
    // another product while the page was cleared. Attaching it again has to read its current
    // state.
    QCOMPARE(page.text("vendorLabel"), QStringLiteral("Mono"));
}

void TestPropertiesView::documentWithoutProduct()
{
    // Turns any warning during this test into a failure, such as Qt's complaint about connecting a
    // null object. It holds for this test function only.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    Model model;
    UndoRedoModel undo(&model);
    PropertiesView view;
    view.setModel(&model, &undo);
    // A document with an undo model enables the page even when it has no product yet; just the
    // parts that need a product stay empty or disabled.
    QVERIFY(view.isEnabled());
    QVERIFY(child<QLabel>(&view, "layoutLabel")->text().isEmpty());
    QVERIFY(!child<QGroupBox>(&view, "orientationGroupBox")->isEnabled());
    QVERIFY(child<QWidget>(&view, "similarProductsNullBox")->isVisibleTo(&view));
}

void TestPropertiesView::orientation_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("shownIndex");
    // True in both rows: each product starts unrotated, so picking the orientation not shown
    // always means rotating, whichever index that is.
    QTest::addColumn<bool>("rotatedAfterChoice");
    // Wider than high: horizontal unless rotated. Higher than wide: the other way round.
    QTest::newRow("wide label") << fixtures::monoRect << 0 << true;
    QTest::newRow("tall label") << fixtures::customCard << 1 << true;
}

void TestPropertiesView::orientation()
{
    QFETCH(QString, product);
    QFETCH(int, shownIndex);
    QFETCH(bool, rotatedAfterChoice);

    Page page(product);
    QVERIFY(child<QGroupBox>(&page.view, "orientationGroupBox")->isEnabled());
    QCOMPARE(page.orientation()->currentIndex(), shownIndex);
    QCOMPARE(page.orientation()->itemText(0), QStringLiteral("Horizontal orientation"));
    QCOMPARE(page.orientation()->itemText(1), QStringLiteral("Vertical orientation"));

    // Choosing the shown orientation again changes nothing.
    page.chooseOrientation(shownIndex);
    // The box emits activated() even when the index stays the same, so the page has to compare
    // before it takes an undo step. Otherwise the user would get a step that undoes nothing.
    QVERIFY(!page.undo.canUndo());
    QVERIFY(!page.model.rotate());

    // The box has the indexes 0 and 1, so 1 - shownIndex is the other one: 1 for the wide label, 0
    // for the tall one.
    page.chooseOrientation(1 - shownIndex);
    QCOMPARE(page.model.rotate(), rotatedAfterChoice);
    QCOMPARE(page.undo.undoDescription(), QStringLiteral("Product Rotate"));
    QVERIFY(child<SimplePreview>(&page.view, "preview")->rotate());
    QCOMPARE(page.orientation()->currentIndex(), 1 - shownIndex);

    // The same choice a second time must add no step. The single undo() below therefore returns to
    // the unrotated start and leaves the history empty.
    page.chooseOrientation(1 - shownIndex);
    page.undo.undo();
    QVERIFY(!page.model.rotate());
    QVERIFY(!page.undo.canUndo());
    // The refresh after undo shows the restored orientation.
    QCOMPARE(page.orientation()->currentIndex(), shownIndex);

    // A rotated document opens on the other orientation.
    Page rotated(product, true);
    QCOMPARE(rotated.orientation()->currentIndex(), 1 - shownIndex);
}

void TestPropertiesView::squareLabelHasNoOrientation()
{
    // The document is rotated on purpose: the page must ignore that for a square, stay on index 0
    // and keep the box disabled.
    Page page(fixtures::acmeSquare, true);
    QVERIFY(!child<QGroupBox>(&page.view, "orientationGroupBox")->isEnabled());
    QCOMPARE(page.orientation()->currentIndex(), 0);
}

void TestPropertiesView::continuousLengthIsOneUndoStep()
{
    Page page(fixtures::rollerTape);
    QVERIFY(child<QGroupBox>(&page.view, "parametersGroupBox")->isVisibleTo(&page.view));
    QDoubleSpinBox *length = page.length();
    QCOMPARE(length->suffix(), QStringLiteral(" mm"));
    QCOMPARE(length->decimals(), 2);
    // The step is one unit of the last decimal shown: 0.01 with two decimals for millimetres, and
    // 0.001 with three for inches.
    QCOMPARE(length->singleStep(), 0.01);
    QVERIFY(qAbs(length->minimum() - 25) < 1e-6);
    QVERIFY(qAbs(length->maximum() - 1000) < 1e-6);
    QVERIFY(qAbs(length->value() - 100) < 1e-6);

    QSignalSpy sizeSpy(&page.model, &Model::sizeChanged);
    length->setValue(150.55);
    // Exactly one signal for one edit. The page refreshes its spin box when the document changes,
    // and a refresh that wrote the value back could show up here as a second one.
    QCOMPARE(sizeSpy.count(), 1);
    QVERIFY(qAbs(page.model.h().mm() - 150.55) < 1e-6);
    QCOMPARE(page.undo.undoDescription(), QStringLiteral("Label Length"));
    QCOMPARE(length->value(), 150.55);
    QCOMPARE(page.text("labelSizeLabel"), page.model.frame()->sizeDescription(Units::mm()));
    page.undo.undo();
    QVERIFY(qAbs(page.model.h().mm() - 100) < 1e-6);
    QVERIFY(qAbs(length->value() - 100) < 1e-6);
    QVERIFY(!page.undo.canUndo());

    // Another edit, then the length typed key by key: one step of its own, undone alone.
    QVERIFY(page.undo.checkpoint(QStringLiteral("Move")));
    page.model.setPrepressZones(Distance::mm(1), Distance(), Distance());
    length->setFocus();
    length->selectAll();
    // Typing passes through 3 and 30 on the way to 300, and 30 lies within the range of 25 to
    // 1000, so it could count as a length of its own. Everything typed must still end up in one
    // step.
    QTest::keyClicks(length, QStringLiteral("300"));
    QTest::keyClick(length, Qt::Key_Return);
    QVERIFY(qAbs(page.model.h().mm() - 300) < 1e-6);
    QCOMPARE(page.undo.undoDescription(), QStringLiteral("Label Length"));
    page.undo.undo();
    // One undo leads straight back to 100 mm, not to a half-typed length, while the bleed and the
    // Move step remain.
    QVERIFY(qAbs(page.model.h().mm() - 100) < 1e-6);
    QCOMPARE(page.model.prepressBleed(), Distance::mm(1));
    QCOMPARE(page.undo.undoDescription(), QStringLiteral("Move"));
    page.undo.redo();
    QVERIFY(qAbs(page.model.h().mm() - 300) < 1e-6);
    QVERIFY(qAbs(length->value() - 300) < 1e-6);
}

void TestPropertiesView::displayUnitRelabelsThePage()
{
    // Both pages are built while the unit is millimetres and are never given their document again,
    // so the texts below can change only if the page reacts to the setting.
    Page card(fixtures::customCard);
    Page tape(fixtures::rollerTape);
    QCOMPARE(card.text("pageSizeLabel"), QStringLiteral("100 x 150 mm"));

    Settings::setUnits(Units::in());
    const Template cardTemplate = fixtures::tmplate(fixtures::customCard);
    QCOMPARE(card.text("pageSizeLabel"), cardTemplate.paperDescription(Units::in()));
    QVERIFY(card.text("pageSizeLabel").endsWith(QStringLiteral(" inches")));
    QCOMPARE(card.text("labelSizeLabel"), cardTemplate.frame()->sizeDescription(Units::in()));
    QCOMPARE(tape.length()->suffix(), QStringLiteral(" inches"));
    QCOMPARE(tape.length()->decimals(), 3);
    QCOMPARE(tape.length()->singleStep(), 0.001);
    // 100 mm is about 3.937 inches, and the box rounds to three decimals, so the comparison allows
    // for an error below 0.001.
    QVERIFY(qAbs(tape.length()->value() - 100 / 25.4) < 0.001);
    QVERIFY(qAbs(tape.length()->maximum() - 1000 / 25.4) < 0.001);
}

void TestPropertiesView::similarProducts()
{
    Page twin(fixtures::acmeRect);
    QVERIFY(child<QGroupBox>(&twin.view, "similarProductsGroupBox")->isVisibleTo(&twin.view));
    QVERIFY(!child<QWidget>(&twin.view, "similarProductsNullBox")->isVisibleTo(&twin.view));
    // The list holds the twin alone: the product on the page is not offered as similar to itself.
    QCOMPARE(child<QTextBrowser>(&twin.view, "similarBrowser")->toPlainText().trimmed(), fixtures::acmeRectTwin);

    Page alone(fixtures::monoRect);
    QVERIFY(!child<QGroupBox>(&alone.view, "similarProductsGroupBox")->isVisibleTo(&alone.view));
    QVERIFY(child<QWidget>(&alone.view, "similarProductsNullBox")->isVisibleTo(&alone.view));
}

void TestPropertiesView::changeProduct()
{
    // Starts rotated, so that both keeping and clearing the rotation can be seen.
    Page page(fixtures::monoRect, true);
    auto *button = child<QPushButton>(&page.view, "changeProductButton");
    QCOMPARE(button->text(), QStringLiteral("Change product"));

    // A rectangle keeps the rotation.
    fixtures::chooseProductWhenAsked(fixtures::acmeRect);
    button->click();
    QCOMPARE(page.model.tmplate()->name(), fixtures::acmeRect);
    QVERIFY(page.model.rotate());
    QCOMPARE(page.undo.undoDescription(), QStringLiteral("Change Product"));
    QCOMPARE(page.text("descriptionLabel"), QStringLiteral("Address labels"));
    QCOMPARE(Settings::recentTemplateList().value(0), fixtures::acmeRect);

    // A square one clears it.
    fixtures::chooseProductWhenAsked(fixtures::acmeSquare);
    button->click();
    QCOMPARE(page.model.tmplate()->name(), fixtures::acmeSquare);
    QVERIFY(!page.model.rotate());

    // Two product changes in a row are one undo step, back to the first product and rotation.
    page.undo.undo();
    // The path was the rotated Mono sheet, then the rotated Acme rectangle, then the unrotated
    // square. One undo skips the rectangle and restores product and rotation together.
    QCOMPARE(page.model.tmplate()->name(), fixtures::monoRect);
    QVERIFY(page.model.rotate());
    QCOMPARE(page.text("layoutLabel"), QStringLiteral("3 x 7 (21 per sheet)"));
}

void TestPropertiesView::cancelledProductChangeChangesNothing()
{
    Page page(fixtures::monoRect);
    fixtures::chooseProductWhenAsked(QString());
    child<QPushButton>(&page.view, "changeProductButton")->click();
    QCOMPARE(page.model.tmplate()->name(), fixtures::monoRect);
    // An abandoned choice must not leave a step behind either, or the next undo would appear to do
    // nothing.
    QVERIFY(!page.undo.canUndo());
}

QTEST_MAIN(TestPropertiesView)
#include "tst_propertiesview.moc"
