/*
 * Drives the object property panel with a live model and undo stack, and checks both directions:
 * what the panel shows for the selected object, and what an edit writes back and under which undo
 * description. Apart from the check of a panel without a model, a test builds its own fixture and
 * adds an object, which also selects it. Values set before the add exercise loading, and values
 * set on the object afterwards check that the panel follows its changes. Edits then go in through
 * the widgets, and the tests read the object itself, since a box shows a rounded or limited value.
 */
#include "ObjectEditorFixture.h"
#include "PagesTest.h"

#include "pages/BarcodeMenuButton.h"
#include "pages/BarcodeMenuItem.h"
#include "pages/ColorButton.h"
#include "pages/ColorPaletteDialog.h"
#include "pages/ColorPaletteItem.h"
#include "pages/FieldButton.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "widgets/VerticalScrollArea.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>
#include <functional>

using pagestest::EditorFixture;
using quorvel::model::Distance;
using quorvel::model::ModelObject;
using quorvel::model::Settings;
using quorvel::model::Units;

namespace {

// Writes a solid red image of w by h pixels and hands the path back, so that a call can stand
// directly where a file name is wanted. The directory must exist already, because QImage::save()
// does not create it.
QString writePng(const QString &path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path);
    return path;
}

// Builds a style that belongs to no real backend, so a test can combine text rules freely. Only
// the two text flags and the last number vary; the id, name, sample data and remaining flags are
// fixed.
quorvel::barcode::Style customStyle(bool canText, bool textOptional, int preferedN)
{
    return quorvel::barcode::Style(QStringLiteral("test-style"), QString(), QStringLiteral("Test style"),
        canText, textOptional, true, true, QStringLiteral("1234"), true, preferedN);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot ending in _data fills the table for the slot of the same name without that
// ending, so the two have to be renamed together, or QFETCH finds no data.
class TestObjectEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The units are a process-wide setting that
    // some tests switch to inches or points and do not put back, so without this reset the
    // millimetre values expected by later tests would depend on the order of the run.
    void init() { Settings::setUnits(Units::mm()); }

    // Structure and loading
    void panelWithoutModel();
    void pagesByKind_data();
    void pagesByKind();
    void multipleSelectionClearsPanel();
    void summaryOfBox();
    void lockedAndHiddenStates();
    void unitSwitchReformatsControls();
    void rangesFollowLabelSize();
    void lineLengthAndAngle_data();
    void lineLengthAndAngle();
    void imageFileNameShown();
    void barcodeLoadingAppliesStyleRules();
    void textPageLoading();
    void shadowOpacityShown();
    void destroyedObjectDisablesNotebook();
    void fieldButtonsFollowSource();

    // Edits
    void typingIsOneUndoStep();
    void aspectLockedResize_data();
    void aspectLockedResize();
    void lineKeepsItsAngleWhileTyped();
    void wheelScrollsPastUnfocusedBoxes();
    void lineFromLengthAndAngle();
    void barcodeStyleChoice();
    void insertFieldIntoText();
    void browseImage();
    void resetImageSize();
    void shadowOpacityStored();
    void partnerEditKeepsUnshownValues();
    void colourChoiceWritesObject();
};

// Creates the editor directly instead of through the fixture, so it has never been given a model.
// Equal minimum and maximum widths mean that the panel has a fixed width of 400, which the scroll
// area test also builds on.
void TestObjectEditor::panelWithoutModel()
{
    quorvel::ObjectEditor editor;
    QVERIFY(!editor.isEnabled());
    QCOMPARE(editor.minimumWidth(), 400);
    QCOMPARE(editor.maximumWidth(), 400);
    QCOMPARE(editor.form()->notebook->count(), 0);
    QCOMPARE(editor.form()->titleLabel->text(), QStringLiteral("Object properties"));
    QCOMPARE(editor.selectionSummaryLabel()->text(),
        QStringLiteral("<b>No object selected</b><br/>Select one object to edit its properties."));
    QCOMPARE(editor.selectionSummaryLabel()->toolTip(),
        QStringLiteral("No object selected\nSelect one object to edit its properties."));
    QCOMPARE(editor.form()->textInsertFieldButton->text(), QStringLiteral("Insert substitution field"));
    QCOMPARE(editor.form()->imageFieldButton->text(), QStringLiteral("Use substitution field"));
}

void TestObjectEditor::pagesByKind_data()
{
    // The rows carry factories instead of objects, so each object is created inside the running
    // test, next to the fixture that receives it. Values in a row must follow the order of these
    // columns.
    QTest::addColumn<std::function<ModelObject *()>>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("rectSize");
    QTest::addColumn<bool>("originalSize");
    QTest::addColumn<bool>("lineSize");

    // Box, ellipse and line share this tab list and differ only in the groups shown inside the
    // pages.
    const QStringList shape { "line/fill", "position/size", "shadow", "white" };
    QTest::newRow("box") << std::function<ModelObject *()>([] { return new quorvel::model::ModelBoxObject; })
                         << "Box object properties" << shape << true << true << false << false;
    QTest::newRow("ellipse") << std::function<ModelObject *()>(
        [] { return new quorvel::model::ModelEllipseObject; })
                             << "Ellipse object properties" << shape << true << true << false << false;
    QTest::newRow("image") << std::function<ModelObject *()>([] {
        return new quorvel::model::ModelImageObject;
    }) << "Image object properties"
                           << QStringList { "image", "position/size", "shadow", "white" } << true << true
                           << true << false;
    QTest::newRow("line") << std::function<ModelObject *()>(
        [] { return new quorvel::model::ModelLineObject; })
                          << "Line object properties" << shape << false << false << false << true;
    QTest::newRow("text") << std::function<ModelObject *()>([] {
        return new quorvel::model::ModelTextObject;
    }) << "Text object properties"
                          << QStringList { "text", "position/size", "shadow", "white" } << true << true
                          << false << false;
    // The only kind in the table without a shadow tab.
    QTest::newRow("barcode") << std::function<ModelObject *()>([] {
        return new quorvel::model::ModelBarcodeObject;
    }) << "Barcode object properties"
                             << QStringList { "barcode", "position/size", "white" } << true << true << false
                             << false;
}

// Checks visibility with isVisibleTo() the page rather than isVisible(), because a page that is
// not the current tab is hidden and would make its groups look hidden too. Each row gets a new
// panel, so no group state carries over from another kind.
void TestObjectEditor::pagesByKind()
{
    QFETCH(std::function<ModelObject *()>, make);
    QFETCH(QString, title);
    QFETCH(QStringList, tabs);
    QFETCH(bool, fill);
    QFETCH(bool, rectSize);
    QFETCH(bool, originalSize);
    QFETCH(bool, lineSize);

    EditorFixture f;
    f.editor.show();
    f.add(make());
    QCOMPARE(f.tabs(), tabs);
    QCOMPARE(f.ui()->titleLabel->text(), title);
    QVERIFY(f.editor.isEnabled());
    QVERIFY(f.ui()->notebook->isEnabled());
    // The fill group is left as it was for kinds without an opinion; a new panel shows it.
    QCOMPARE(f.ui()->fillFrame->isVisibleTo(f.ui()->lineFillPage), fill);
    QCOMPARE(f.ui()->sizeRectFrame->isVisibleTo(f.ui()->posSizePage), rectSize);
    QCOMPARE(f.ui()->sizeOriginalSizeGroup->isVisibleTo(f.ui()->posSizePage), originalSize);
    QCOMPARE(f.ui()->sizeLineFrame->isVisibleTo(f.ui()->posSizePage), lineSize);
}

void TestObjectEditor::multipleSelectionClearsPanel()
{
    EditorFixture f;
    auto *a = f.add(new quorvel::model::ModelBoxObject);
    auto *b = new quorvel::model::ModelTextObject;
    // Goes straight to the model instead of through f.add(), so that the test decides on the
    // selection itself.
    f.model.addObject(b);
    f.model.selectObjects({ a, b });
    QCOMPARE(f.ui()->notebook->count(), 0);
    QVERIFY(!f.editor.isEnabled());
    QCOMPARE(f.ui()->titleLabel->text(), QStringLiteral("Object properties"));
    QVERIFY(f.editor.selectionSummaryLabel()->text().startsWith(QLatin1String("<b>No object selected</b>")));

    // Going back from two objects to one must bring the pages back, not just enable the panel.
    f.model.selectObjects({ b });
    QCOMPARE(f.tabs().first(), QStringLiteral("text"));
    QVERIFY(f.editor.isEnabled());
}

// The summary exists twice, as rich text in the label and as plain lines in the tool tip, so a
// change of wording has to be made in both. The first half covers loading, the second a change to
// an object that is already selected.
void TestObjectEditor::summaryOfBox()
{
    EditorFixture f;
    auto *box = new quorvel::model::ModelBoxObject;
    box->setPosition(Distance::mm(10), Distance::mm(5));
    box->setSize(Distance::mm(20), Distance::mm(10));
    f.add(box);
    const QString id = QString::number(box->id());
    QCOMPARE(f.editor.selectionSummaryLabel()->text(),
        QStringLiteral(
            "<b>Box #%1</b><br/>Visibility: visible<br/>State: editable<br/>X 10.00, Y 5.00 | W 20.00 x "
            "10.00 mm<br/>White: CMYK, 100% density, spread 0.00, choke 0.00 mm")
            .arg(id));
    QCOMPARE(f.editor.selectionSummaryLabel()->toolTip(),
        QStringLiteral(
            "Box #%1\nVisibility: visible\nState: editable\nX 10.00, Y 5.00 | W 20.00 x 10.00 mm\nWhite: "
            "CMYK, 100% density, spread 0.00, choke 0.00 mm")
            .arg(id));

    // Roles in order, CMYK off first.
    quorvel::model::WhiteInkSettings white;
    white.printCmyk = false;
    white.printWhite = white.underprint = white.excludeUnderprint = true;
    // Half a percent has to round up: 80.5 becomes 81%. Formatting that rounds halves to even
    // would give 80.
    white.density = 80.5;
    box->setWhiteInkSettings(white);
    QVERIFY(f.editor.selectionSummaryLabel()->text().endsWith(QLatin1String(
        "White: CMYK off, spot white, underprint, exclusion, 81% density, spread 0.00, choke 0.00 mm")));
}

// An object can be hidden and locked at once. The summary then names both states, while the tool
// tip gives only the hidden one. Showing the object uncovers the locked message, and the notebook
// is enabled only once neither state is left.
void TestObjectEditor::lockedAndHiddenStates()
{
    EditorFixture f;
    auto *box = new quorvel::model::ModelBoxObject;
    box->setVisible(false);
    box->setLocked(true);
    f.add(box);
    QVERIFY(!f.ui()->notebook->isEnabled());
    QVERIFY(f.ui()->notebook->toolTip().startsWith(QLatin1String("This object is hidden.")));
    QVERIFY(f.editor.selectionSummaryLabel()->text().contains(
        QLatin1String("Visibility: hidden<br/>State: locked")));

    box->setVisible(true);
    QCOMPARE(f.ui()->notebook->toolTip(),
        QStringLiteral("This object is locked. Unlock it from the Objects menu or the object list to edit "
                       "its properties."));
    box->setLocked(false);
    QVERIFY(f.ui()->notebook->isEnabled());
    QVERIFY(f.ui()->notebook->toolTip().isEmpty());
}

void TestObjectEditor::unitSwitchReformatsControls()
{
    EditorFixture f;
    f.add(new quorvel::model::ModelBoxObject);
    Settings::setUnits(Units::in());
    // The two white boxes are looked up by object name, as they are not reached through the form
    // like the others. The choke box has to stay last, because spins.last() below relies on it.
    const QList<QDoubleSpinBox *> spins { f.ui()->posXSpin, f.ui()->posYSpin, f.ui()->sizeWSpin,
        f.ui()->sizeHSpin, f.ui()->shadowXSpin, f.ui()->shadowYSpin,
        f.editor.findChild<QDoubleSpinBox *>(QStringLiteral("whiteSpreadSpin")),
        f.editor.findChild<QDoubleSpinBox *>(QStringLiteral("whiteChokeSpin")) };
    for (QDoubleSpinBox *spin : spins) {
        QVERIFY(spin);
        QCOMPARE(spin->decimals(), 3);
        QCOMPARE(spin->singleStep(), 0.001);
        QCOMPARE(spin->suffix(), QStringLiteral(" in"));
    }
    // The millimetre limit of 200 converted: 200 / 25.4 = 7.874016, which the box rounds to its
    // three decimals. Hence the tolerance instead of an exact comparison.
    QVERIFY(qAbs(f.ui()->sizeWSpin->maximum() - 7.874) < 0.001);
    // The white page keeps its own range in any unit.
    QCOMPARE(spins.last()->maximum(), 25.0);
}

void TestObjectEditor::rangesFollowLabelSize()
{
    EditorFixture f;
    f.add(new quorvel::model::ModelBoxObject);
    QCOMPARE(f.ui()->posXSpin->minimum(), -100.0);
    QCOMPARE(f.ui()->posXSpin->maximum(), 200.0);
    QCOMPARE(f.ui()->posYSpin->minimum(), -100.0);
    QCOMPARE(f.ui()->sizeHSpin->minimum(), 0.0);
    QCOMPARE(f.ui()->sizeHSpin->maximum(), 200.0);

    // Swapping the template while the object stays selected must renew the ranges. With 30 and 60
    // the upper limit becomes 120, twice the larger value, and this holds for X as well; twice the
    // smaller would be 60.
    f.model.setTmplate(pagestest::labelTemplate(30, 60));
    QCOMPARE(f.ui()->posXSpin->maximum(), 120.0);
}

// A line is stored as a width and a height that may be negative. (-30, 0) has length 30 and points
// left, so 180 degrees. (0, 20) gives 90 degrees, because y grows downwards and positive angles
// therefore turn clockwise.
void TestObjectEditor::lineLengthAndAngle_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("angle");
    QTest::newRow("right to left") << -30.0 << 0.0 << 30.0 << 180.0;
    QTest::newRow("downwards") << 0.0 << 20.0 << 20.0 << 90.0;
}

void TestObjectEditor::lineLengthAndAngle()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, length);
    QFETCH(double, angle);
    EditorFixture f;
    // Sizes and display both use points, so the expected values are whole numbers that no
    // conversion or rounding disturbs.
    Settings::setUnits(Units::pt());
    auto *line = new quorvel::model::ModelLineObject;
    line->setSize(Distance::pt(w), Distance::pt(h));
    f.add(line);
    QCOMPARE(f.ui()->sizeLineLengthSpin->value(), length);
    QCOMPARE(f.ui()->sizeLineAngleSpin->value(), angle);
    QCOMPARE(f.ui()->sizeLineLengthSpin->suffix(), QStringLiteral(" pt"));
}

// An image below the project's folder is shown relative to that folder, one outside it with its
// full path, and a field as ${name}. Two temporary directories are needed to get a file that is
// really outside.
void TestObjectEditor::imageFileNameShown()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("art"));
    const QString inside = writePng(dir.filePath(QStringLiteral("art/logo.png")), 4, 4);
    QTemporaryDir elsewhere;
    const QString outside = writePng(elsewhere.filePath(QStringLiteral("logo.png")), 4, 4);

    EditorFixture f;
    // The project file is never written; its path alone decides what counts as inside. It has to
    // be set before the first name is shown.
    f.model.setFileName(dir.filePath(QStringLiteral("shop.talv")));
    auto *image = f.add(new quorvel::model::ModelImageObject);
    image->setFilenameNode(quorvel::model::TextNode(false, inside));
    QCOMPARE(f.ui()->imageFilenameLineEdit->text(), QStringLiteral("art/logo.png"));
    image->setFilenameNode(quorvel::model::TextNode(false, outside));
    QCOMPARE(f.ui()->imageFilenameLineEdit->text(), outside);
    image->setFilenameNode(quorvel::model::TextNode(true, QStringLiteral("photo")));
    QCOMPARE(f.ui()->imageFilenameLineEdit->text(), QStringLiteral("${photo}"));
}

// A style that can show text but does not make it optional forces the text on. The object starts
// with the flag off, so the check box must end up ticked and locked and the object corrected,
// without an undo step for something the user did not do.
void TestObjectEditor::barcodeLoadingAppliesStyleRules()
{
    EditorFixture f;
    auto *barcode = new quorvel::model::ModelBarcodeObject;
    barcode->setBcStyle(customStyle(true, false, 0));
    barcode->setBcTextFlag(false);
    f.editor.show();
    f.add(barcode);
    QVERIFY(f.ui()->barcodeShowTextCheck->isChecked());
    QVERIFY(!f.ui()->barcodeShowTextCheck->isEnabled());
    QVERIFY(barcode->bcTextFlag()); // loading turned it on
    QVERIFY(!f.undo.canUndo());
    QVERIFY(!f.ui()->bcFormatDigitsSpin->isVisibleTo(f.ui()->barcodePage));
    QVERIFY(!f.ui()->bcFormatDigitsLabel->isVisibleTo(f.ui()->barcodePage));

    // Adding a second barcode moves the selection to it, so the digits controls that the first
    // style hid have to come back.
    auto *other = new quorvel::model::ModelBarcodeObject;
    other->setBcStyle(quorvel::barcode::Backends::style(QStringLiteral("zint"), QStringLiteral("code128")));
    other->setBcFormatDigits(7);
    other->setBcData(QStringLiteral("ABC"));
    f.add(other);
    QVERIFY(f.ui()->bcFormatDigitsSpin->isVisibleTo(f.ui()->barcodePage));
    QCOMPARE(f.ui()->bcFormatDigitsSpin->value(), 7);
    QCOMPARE(f.ui()->barcodeStyleButton->text(), QStringLiteral("Zint / Code 128"));
    QCOMPARE(f.ui()->barcodeDataEdit->toPlainText(), QStringLiteral("ABC"));
}

// The first object checks that stored attributes reach the right buttons. The second has values
// the page cannot display, and checks that editing something else leaves them alone.
void TestObjectEditor::textPageLoading()
{
    EditorFixture f;
    auto *text = new quorvel::model::ModelTextObject;
    text->setTextWrapMode(QTextOption::NoWrap);
    text->setFontWeight(QFont::Bold);
    text->setTextHAlign(Qt::AlignRight);
    text->setTextVAlign(Qt::AlignBottom);
    text->setText(QStringLiteral("Hello"));
    f.add(text);
    QCOMPARE(f.ui()->textWrapModeCombo->currentText(), QStringLiteral("None"));
    QVERIFY(f.ui()->textFontBoldToggle->isChecked());
    QVERIFY(f.ui()->textHAlignRightToggle->isChecked());
    QVERIFY(f.ui()->textVAlignBottomToggle->isChecked());
    QCOMPARE(f.ui()->textEdit->toPlainText(), QStringLiteral("Hello"));

    auto *plain = new quorvel::model::ModelTextObject;
    plain->setFontWeight(QFont::Normal);
    plain->setTextWrapMode(QTextOption::WrapAnywhere);
    // A vertical value in the horizontal attribute matches no button; loading and writing cope.
    plain->setTextHAlign(Qt::AlignBottom);
    f.add(plain);
    QVERIFY(!f.ui()->textFontBoldToggle->isChecked());
    QCOMPARE(f.ui()->textWrapModeCombo->currentText(), QStringLiteral("Anywhere"));
    QVERIFY(!f.ui()->textHAlignLeftToggle->isChecked() && !f.ui()->textHAlignCenterToggle->isChecked()
        && !f.ui()->textHAlignRightToggle->isChecked());
    plain->setFontFamily(QStringLiteral("No Such Family On This Machine"));
    // Selecting the other object and then this one again loads the text page afresh, now with a
    // font family that is not installed.
    f.model.selectObjects({ text });
    f.model.selectObjects({ plain });
    // An unrelated edit on the same page. If it wrote back what the alignment buttons and the font
    // box show, the odd alignment and the missing family would be replaced here.
    f.ui()->textFontItalicToggle->setChecked(true);
    QCOMPARE(plain->textHAlign(), Qt::Alignment(Qt::AlignBottom));
    QCOMPARE(plain->fontFamily(), QStringLiteral("No Such Family On This Machine"));
    QVERIFY(plain->fontItalicFlag());
}

void TestObjectEditor::shadowOpacityShown()
{
    EditorFixture f;
    auto *box = new quorvel::model::ModelBoxObject;
    // In floating point 0.29 * 100 is 28.999999999999996, so a conversion that cuts off the
    // fraction would show 28. The value has to be rounded.
    box->setShadowOpacity(0.29);
    box->setShadow(true);
    f.add(box);
    QCOMPARE(f.ui()->shadowOpacitySpin->value(), 29);
    QVERIFY(f.ui()->shadowEnableCheck->isChecked());
}

// The panel must let go of an object that is deleted while shown: the summary goes back to the
// empty state and the notebook is disabled. The test does not touch the box pointer after the
// deletion.
void TestObjectEditor::destroyedObjectDisablesNotebook()
{
    EditorFixture f;
    auto *box = f.add(new quorvel::model::ModelBoxObject);
    QVERIFY(f.ui()->notebook->isEnabled());
    f.model.deleteObject(box);
    QVERIFY(!f.ui()->notebook->isEnabled());
    QVERIFY(f.editor.selectionSummaryLabel()->text().startsWith(QLatin1String("<b>No object selected</b>")));
    QCOMPARE(f.ui()->notebook->count(), 4); // the pages stay until the selection changes
}

void TestObjectEditor::fieldButtonsFollowSource()
{
    EditorFixture f;
    f.add(new quorvel::model::ModelTextObject);
    QVERIFY(!f.ui()->textInsertFieldButton->isEnabled());
    // Without any field the button is disabled. A variable added while the object is selected must
    // enable it at once, and the image page's button too, although a text object is selected and
    // that page is not shown.
    f.model.variables()->addVariable(quorvel::model::Variable(quorvel::model::Variable::String,
        QStringLiteral("lot"), QString(), quorvel::model::Variable::Never, QStringLiteral("0")));
    QVERIFY(f.ui()->textInsertFieldButton->isEnabled());
    QVERIFY(f.ui()->imageFieldButton->isEnabled());
}

void TestObjectEditor::typingIsOneUndoStep()
{
    EditorFixture f;
    auto *text = new quorvel::model::ModelTextObject;
    text->setText(QStringLiteral("Hi"));
    f.add(text);
    // A loaded text leaves the cursor wherever the editor puts it, so it is moved to the end to
    // make the keys append to "Hi".
    QTextCursor cursor = f.ui()->textEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    f.ui()->textEdit->setTextCursor(cursor);
    QTest::keyClicks(f.ui()->textEdit, QStringLiteral("abc"));
    QCOMPARE(text->text(), QStringLiteral("Hiabc"));
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Text"));

    // The three keys change the object three times but share one undo step: a single undo leads
    // from "Hiabc" back to "Hi" and leaves nothing more to undo.
    f.undo.undo();
    QVERIFY(!f.undo.canUndo());
    // Undo restores a copy, so the object is fetched again from the fixture. The text pointer
    // belongs to the object from before the undo and must not be read from here on.
    QCOMPARE(f.only()->text(), QStringLiteral("Hi"));
    QCOMPARE(f.ui()->textEdit->toPlainText(), QStringLiteral("Hi")); // the panel follows the restored copy
}

// Replaces the box's text key by key, as a user types it, and confirms with Return.
static void typeInto(QDoubleSpinBox *spin, const QString &keys)
{
    // Selecting everything makes the first key replace the old value. The box reports each valid
    // intermediate value, so typing "0.5" first delivers 0, which a single setValue() would never
    // show. Several tests below depend on that.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, keys);
    QTest::keyClick(spin, Qt::Key_Return);
}

// The box starts at 40 x 20 mm, a ratio of 2:1, and the results are in millimetres even when
// inches are typed. Width 60 gives height 30, height 0.8 gives width 1.6, and 0.75 in is 19.05 mm,
// so the height is 9.525. "0.5" and "05" both pass through 0, where a ratio taken from the current
// size would be lost.
void TestObjectEditor::aspectLockedResize_data()
{
    QTest::addColumn<bool>("inches");
    QTest::addColumn<bool>("height");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("wMm");
    QTest::addColumn<double>("hMm");
    QTest::newRow("width 60") << false << false << "60" << 60.0 << 30.0;
    QTest::newRow("width 0.5 passes through 0") << false << false << "0.5" << 0.5 << 0.25;
    QTest::newRow("width 05") << false << false << "05" << 5.0 << 2.5;
    QTest::newRow("height 0.8") << false << true << "0.8" << 1.6 << 0.8;
    QTest::newRow("width 0.75 in") << true << false << "0.75" << 19.05 << 9.525;
}

void TestObjectEditor::aspectLockedResize()
{
    QFETCH(bool, inches);
    QFETCH(bool, height);
    QFETCH(QString, keys);
    QFETCH(double, wMm);
    QFETCH(double, hMm);
    EditorFixture f;
    auto *box = new quorvel::model::ModelBoxObject;
    box->setSize(Distance::mm(40), Distance::mm(20));
    f.add(box);
    if (inches)
        Settings::setUnits(Units::in());
    f.ui()->sizeAspectCheck->setChecked(true);
    // Switching the lock on must only record the choice and not resize the box.
    QVERIFY(qAbs(box->w().mm() - 40) < 1e-9);
    QVERIFY(box->lockAspectRatio());

    typeInto(height ? f.ui()->sizeHSpin : f.ui()->sizeWSpin, keys);
    // The tight tolerance shows that a passing 0 or another intermediate value has left no trace
    // in the result. The message prints the width actually reached.
    QVERIFY2(qAbs(box->w().mm() - wMm) < 1e-6, qPrintable(QString::number(box->w().mm())));
    QVERIFY2(qAbs(box->h().mm() - hMm) < 1e-6, qPrintable(QString::number(box->h().mm())));
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Size"));

    f.ui()->sizeAspectCheck->setChecked(false);
    // With the lock off, the width changes alone and the height stays at hMm. In the first row the
    // box is now 70 x 30.
    typeInto(f.ui()->sizeWSpin, inches ? QStringLiteral("2") : QStringLiteral("70"));
    QVERIFY(qAbs(box->w().mm() - (inches ? 50.8 : 70)) < 1e-6);
    QVERIFY(qAbs(box->h().mm() - hMm) < 1e-3);
    // The new ratio holds once the lock is on again.
    f.ui()->sizeAspectCheck->setChecked(true);
    // The height is first confirmed as 0, a size from which no ratio can be worked out, so the
    // panel has to remember it. In the first row the ratio is 70 / 30, and typing 10 afterwards
    // must give a width of about 23.33.
    typeInto(f.ui()->sizeHSpin, QStringLiteral("0"));
    typeInto(f.ui()->sizeHSpin, inches ? QStringLiteral("0.5") : QStringLiteral("10"));
    QVERIFY(qAbs(box->w().mm() / box->h().mm() - (inches ? 50.8 : 70) / hMm) < 1e-2);
}

// A line of length 0 has no direction in its width and height, so the panel has to keep the angle
// itself while a length is typed through 0.
void TestObjectEditor::lineKeepsItsAngleWhileTyped()
{
    EditorFixture f;
    auto *line = new quorvel::model::ModelLineObject;
    // 30 mm at 45 degrees: both sides are 30 * 0.7071 = 21.21 mm.
    line->setSize(Distance::mm(30) * M_SQRT1_2, Distance::mm(30) * M_SQRT1_2);
    f.add(line);
    QCOMPARE(f.ui()->sizeLineAngleSpin->value(), 45.0);
    typeInto(f.ui()->sizeLineLengthSpin, QStringLiteral("0.5"));
    QVERIFY(qAbs(line->w().mm() - 0.5 * M_SQRT1_2) < 1e-6);
    QVERIFY(qAbs(line->h().mm() - 0.5 * M_SQRT1_2) < 1e-6);
    QCOMPARE(f.ui()->sizeLineAngleSpin->value(), 45.0);
    // Here the angle is changed while the length is 0, when the object cannot store it. The next
    // length must use it: 20 mm at -30 degrees is 17.32 mm wide and -10 mm high, which is why 10
    // is added to the height below.
    typeInto(f.ui()->sizeLineLengthSpin, QStringLiteral("0"));
    typeInto(f.ui()->sizeLineAngleSpin, QStringLiteral("-30"));
    typeInto(f.ui()->sizeLineLengthSpin, QStringLiteral("20"));
    QVERIFY(qAbs(line->w().mm() - 20 * std::cos(M_PI / 6)) < 1e-6);
    QVERIFY(qAbs(line->h().mm() + 10) < 1e-6);
}

void TestObjectEditor::lineFromLengthAndAngle()
{
    EditorFixture f;
    auto *line = new quorvel::model::ModelLineObject;
    line->setSize(Distance::mm(10), Distance::mm(0));
    f.add(line);
    f.ui()->sizeLineLengthSpin->setValue(50);
    f.ui()->sizeLineAngleSpin->setValue(90);
    // The cosine of 90 degrees is not exactly 0 in floating point, so a tiny width remains and the
    // check needs a tolerance.
    QVERIFY(qAbs(line->w().mm()) < 1e-9);
    QVERIFY(qAbs(line->h().mm() - 50) < 1e-9);

    // A negative angle points upwards, so the height turns negative. At 45 degrees both sides are
    // equally long, about 35.36 mm and -35.36 mm, and their sum is 0.
    f.ui()->sizeLineAngleSpin->setValue(-45);
    QVERIFY(line->h().pt() < 0);
    QVERIFY(qAbs(line->w().pt() + line->h().pt()) < 1e-9);
}

// One notch down over the middle of the widget, as the window system delivers a mouse wheel.
static void wheelDown(QWidget *widget)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    // One notch is 120 units of angle. The negative y value turns the wheel towards the user,
    // which scrolls down or lowers the value of a spin box.
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // Only a spontaneous wheel event goes on to the parents that a widget leaves it to;
    // sendEvent() would clear the flag.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

// A wheel turned over the panel must not change a box that merely lies under the pointer: it
// scrolls the panel, and only a focused box takes the notch. The first part sends notches to the
// enabled spin and combo boxes of three kinds of object, the last part to one box with focus.
void TestObjectEditor::wheelScrollsPastUnfocusedBoxes()
{
    EditorFixture f;
    // As the main window holds the panel: in a scroll area lower than the panel.
    quorvel::VerticalScrollArea area;
    area.setWidget(&f.editor);
    // The scroll area takes ownership of its widget, but the editor is a member of the fixture.
    // The area is destroyed first and would delete the editor, which the fixture would then
    // destroy again. The guard is declared after the area, so it runs before that, also when a
    // failed check leaves the test early.
    const auto release = qScopeGuard([&area] { area.takeWidget(); });
    // Wide enough for the panel's fixed 400, but much lower than its content, so that there is
    // something to scroll.
    area.resize(420, 240);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    for (ModelObject *object : QList<ModelObject *> { new quorvel::model::ModelBoxObject,
             new quorvel::model::ModelTextObject, new quorvel::model::ModelBarcodeObject }) {
        object->setPosition(Distance::mm(10), Distance::mm(4.23));
        object->setSize(Distance::mm(20), Distance::mm(10));
        object->setShadow(true);
        f.add(object);
        // Adding the object modifies the model, so the flag is cleared to make isModified() below
        // speak for the wheel alone.
        f.model.clearModified();
        // Lets the layout requests posted by the page change take effect before positions inside
        // the widgets are used.
        QCoreApplication::processEvents();
        // Fetched anew for each object, and includes the boxes on tabs that are not in front.
        const QList<QWidget *> children = f.editor.findChildren<QWidget *>();
        int boxes = 0;
        for (QWidget *box : children) {
            auto *spin = qobject_cast<QAbstractSpinBox *>(box);
            auto *combo = qobject_cast<QComboBox *>(box);
            if ((!spin && !combo) || !box->isEnabled())
                continue;
            ++boxes;
            const QString before = spin ? spin->text() : combo->currentText();
            for (int notch = 0; notch < 3; ++notch)
                wheelDown(box);
            QCOMPARE(spin ? spin->text() : combo->currentText(), before);
            // The text alone could hide a write that leaves the display unchanged, so the model
            // and the undo stack are checked as well. The message names the box at fault.
            QVERIFY2(!f.model.isModified(), qPrintable(box->objectName()));
            QVERIFY2(!f.undo.canUndo(), qPrintable(box->objectName()));
        }
        // Guards against a loop that passes because it found hardly any boxes to test.
        QVERIFY(boxes > 8);
        QCOMPARE(object->y0().mm(), 4.23);
    }

    // The wheel scrolled the panel instead.
    QVERIFY(area.verticalScrollBar()->maximum() > 0);
    QVERIFY(area.verticalScrollBar()->value() > 0);

    // A box the user works in still takes it.
    area.activateWindow();
    // A widget has keyboard focus only in an active window, so the focus check below would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&area));
    // A widget on a tab in the background cannot receive focus. The page is found by ancestry
    // because its index differs between kinds and the box may be nested deeper in it.
    for (int i = 0; i < f.ui()->notebook->count(); ++i) {
        if (f.ui()->notebook->widget(i)->isAncestorOf(f.ui()->posYSpin))
            f.ui()->notebook->setCurrentIndex(i);
    }
    f.ui()->posYSpin->setFocus();
    QVERIFY(f.ui()->posYSpin->hasFocus());
    wheelDown(f.ui()->posYSpin);
    // The last object in the list is the barcode, added last and still selected. One notch down
    // must lower its Y below 4.23 and count as a user's edit.
    QVERIFY(f.model.objectList().last()->y0().mm() < 4.23);
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Position"));
}

void TestObjectEditor::barcodeStyleChoice()
{
    EditorFixture f;
    auto *barcode = f.add(new quorvel::model::ModelBarcodeObject);
    f.ui()->barcodeShowTextCheck->setChecked(false);
    QVERIFY(!barcode->bcTextFlag());

    // Choosing a style goes through the style button's menu.
    auto choose = [&f](const QString &fullId) {
        // The search goes through all descendants of the menu, so items in submenus are found too.
        // Triggering the item follows the same path as a user's choice, and the false result for
        // an unknown id makes the test fail instead of silently choosing nothing.
        for (QAction *action : f.ui()->barcodeStyleButton->menu()->findChildren<QAction *>()) {
            if (auto *item = qobject_cast<quorvel::BarcodeMenuItem *>(action)) {
                if (item->bcStyle().fullId() == fullId) {
                    item->trigger();
                    return true;
                }
            }
        }
        return false;
    };
    QVERIFY(choose(QStringLiteral("zint::code128"))); // text optional: the user's choice stays
    QCOMPARE(barcode->bcStyle().fullId(), QStringLiteral("zint::code128"));
    QVERIFY(f.ui()->barcodeShowTextCheck->isEnabled());
    QVERIFY(!barcode->bcTextFlag());
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Barcode"));

    QVERIFY(choose(QStringLiteral("zint::pharma"))); // cannot show text at all
    QVERIFY(!f.ui()->barcodeShowTextCheck->isEnabled());
    QVERIFY(!f.ui()->barcodeShowTextCheck->isChecked());
    QVERIFY(!barcode->bcTextFlag());
}

// The field comes from a merge source here, not from a variable, and has to be inserted as
// ${price} at the cursor.
void TestObjectEditor::insertFieldIntoText()
{
    QTemporaryDir dir;
    QFile csv(dir.filePath(QStringLiteral("r.csv")));
    csv.open(QIODevice::WriteOnly);
    csv.write("sku,price\nA,1\n");
    // Closing flushes the data to disk before the merge opens the file. The first line holds the
    // keys, so the fields are sku and price.
    csv.close();

    EditorFixture f;
    quorvel::merge::Merge *merge
        = quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
    merge->setSource(csv.fileName());
    f.model.setMerge(merge);
    auto *text = new quorvel::model::ModelTextObject;
    text->setText(QStringLiteral("Price: "));
    f.add(text);
    QTextCursor cursor = f.ui()->textEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    f.ui()->textEdit->setTextCursor(cursor);

    QVERIFY(f.ui()->textInsertFieldButton->isEnabled());
    // The key is read from the action's data and not from its visible text, so the test does not
    // depend on how the menu words its entries.
    for (QAction *action : f.ui()->textInsertFieldButton->menu()->actions()) {
        if (action->data().toString() == QLatin1String("price"))
            action->trigger();
    }
    QCOMPARE(text->text(), QStringLiteral("Price: ${price}"));
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Text"));
}

// The file chooser is replaced by a function that records its arguments, because a real dialog
// would block the test.
void TestObjectEditor::browseImage()
{
    QTemporaryDir dir;
    const QString path = writePng(dir.filePath(QStringLiteral("pic.png")), 30, 20);
    EditorFixture f;
    f.model.setFileName(dir.filePath(QStringLiteral("p.talv")));
    auto *image = f.add(new quorvel::model::ModelImageObject);

    QString answer; // cancelled first
    QStringList asked;
    QWidget *askedParent = nullptr;
    // The lambda captures by reference, so assigning answer between clicks changes what the next
    // one returns. The captured variables have to live as long as the button is clicked.
    f.editor.setOpenFileChooser(
        [&](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
            asked = QStringList { caption, start, filter };
            askedParent = parent;
            return answer;
        });
    f.ui()->imageBrowseButton->click();
    // A cancelled dialog must leave no undo step.
    QVERIFY(!f.undo.canUndo());
    QCOMPARE(askedParent, f.editor.window());
    // Canonical paths are compared because the temporary directory may be reached through a
    // symbolic link.
    QCOMPARE(asked.value(0), QStringLiteral("Select image file — Quillmark Vidavav"));
    // The first dialog opens in the project's folder, not where the designer was started.
    QCOMPARE(QDir(asked.value(1)).canonicalPath(), QDir(dir.path()).canonicalPath());
    const QStringList filters = asked.value(2).split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 12);
    QCOMPARE(filters.first(),
        QStringLiteral("Image files (*.png *.jpg *.jpeg *.gif *.bmp *.pbm *.pgm *.ppm *.xbm *.xpm *.svg)"));
    QCOMPARE(filters.last(), QStringLiteral("XPM - X11 Pixmap (*.xpm)"));

    answer = path;
    f.ui()->imageBrowseButton->click();
    // The object stores the chosen path in full as a literal, while the panel shows just
    // "pic.png", because the project lies in the same folder.
    QCOMPARE(image->filenameNode().data(), path);
    QVERIFY(!image->filenameNode().isField());
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Set image"));
    QCOMPARE(f.ui()->imageFilenameLineEdit->text(), QStringLiteral("pic.png"));

    // The image's own file is where the next dialog starts, also when the project names it
    // relative to its folder.
    answer.clear();
    f.ui()->imageBrowseButton->click();
    QCOMPARE(asked.value(1), path);
    // The relative name has to be resolved against the project's folder before it is handed to the
    // dialog. Resolved against the working directory, it would point to a different place.
    image->setFilenameNode(quorvel::model::TextNode(false, QStringLiteral("pic.png")));
    f.ui()->imageBrowseButton->click();
    QCOMPARE(QFileInfo(asked.value(1)).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
}

// One pixel counts as one point, so 300 x 200 pixels are 300 * 25.4 / 72 = 105.83 mm by 70.56 mm.
void TestObjectEditor::resetImageSize()
{
    QTemporaryDir dir;
    EditorFixture f;
    auto *image = f.add(new quorvel::model::ModelImageObject);
    image->setFilenameNode(
        quorvel::model::TextNode(false, writePng(dir.filePath(QStringLiteral("a.png")), 300, 200)));
    // Moves the object away from its original size, so that the reset has something to do.
    image->setSize(Distance::pt(10), Distance::pt(10));
    QVERIFY(
        f.ui()->sizeOriginalSizeLabel->text().startsWith(QLatin1String("Original size:  105.83 x 70.56 mm")));
    f.ui()->sizeResetImageButton->click();
    // The object must get exactly 300 pt. Taken from the rounded 105.83 mm in the box, it would be
    // about 299.99 pt.
    QCOMPARE(image->w().pt(), 300.0);
    QCOMPARE(image->h().pt(), 200.0);
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Reset"));
    QCOMPARE(f.ui()->sizeWSpin->value(), 105.83); // reloaded through the object's change
}

void TestObjectEditor::shadowOpacityStored()
{
    EditorFixture f;
    auto *box = f.add(new quorvel::model::ModelBoxObject);
    f.ui()->shadowOpacitySpin->setValue(45);
    // The box holds whole percent and the object a fraction from 0 to 1, so 45 is stored as 0.45.
    QCOMPARE(box->shadowOpacity(), 0.45);
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Shadow"));
    f.ui()->shadowXSpin->setValue(-3);
    QVERIFY(qAbs(box->shadowX().mm() + 3) < 1e-9);
}

// Position, size and shadow each have several boxes, and an edit in one must not write back what
// its neighbours merely display. The object is given values that its boxes cannot show exactly.
void TestObjectEditor::partnerEditKeepsUnshownValues()
{
    EditorFixture f;
    auto *box = new quorvel::model::ModelBoxObject;
    // Beyond the position range of this label, and finer than the two decimals shown.
    box->setPosition(Distance::mm(500), Distance::mm(5.123456));
    box->setSize(Distance::mm(20.004), Distance::mm(10));
    box->setShadowOpacity(0.295);
    f.add(box);
    // The box stops at its limit of 200 while the object stays at 500. If the edit of Y below took
    // X from its box, the object would jump to 200.
    QCOMPARE(f.ui()->posXSpin->value(), 200.0);

    f.ui()->posYSpin->setValue(7);
    QCOMPARE(box->x0().mm(), Distance::mm(500).mm());
    QVERIFY(qAbs(box->y0().mm() - 7) < 1e-9);

    f.ui()->sizeHSpin->setValue(12);
    // The width box shows 20.00, so writing it back would lose the 0.004 mm.
    QCOMPARE(box->w(), Distance::mm(20.004));

    f.ui()->shadowXSpin->setValue(2);
    // In whole percent 0.295 can only appear as 29 or 30, and either would alter the object if the
    // shadow edit stored it.
    QCOMPARE(box->shadowOpacity(), 0.295);
}

void TestObjectEditor::colourChoiceWritesObject()
{
    EditorFixture f;
    auto *box = f.add(new quorvel::model::ModelBoxObject);
    f.editor.show();
    quorvel::ColorButton *fill = f.ui()->fillColorButton;
    fill->setChecked(true);
    // Clicks the palette item itself instead of setting a colour on the button, so the whole way
    // from the dialog through the button to the object's fill is covered.
    QTest::mouseClick(fill->paletteDialog()->standardItem(9), Qt::LeftButton); // Scarlet Red
    QCOMPARE(box->fillColorNode().color(), QColor(0xcc, 0x00, 0x00));
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Fill"));
}

// Supplies the program's entry point. Since the class with Q_OBJECT is defined in a .cpp file, its
// generated moc code has to be included after it, as done below; otherwise the meta-object is
// missing at link time.
PAGES_TEST_MAIN(TestObjectEditor)
#include "tst_objecteditor.moc"
