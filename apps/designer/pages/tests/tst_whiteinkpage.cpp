/*
 * Tests the white ink page of the object editor with a single box object. Each test adds the box
 * through an EditorFixture, looks up the page's widgets with WhitePage, changes them and compares
 * the status text, the settings stored in the box or the undo stack. The white output, mask and
 * underprint boxes decide whether the object contributes white ink and so whether density, spread
 * and choke can be edited. The unit setting is global and is put back before every test.
 */
#include "ObjectEditorFixture.h"
#include "PagesTest.h"

#include "model/ModelBoxObject.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

using pagestest::EditorFixture;
using quorvel::model::Distance;
using quorvel::model::Settings;
using quorvel::model::Units;
using quorvel::model::WhiteInkSettings;

namespace {

// Looks up the page's widgets by object name. It owns none of them, and a pointer is null if no
// child has that name, so the names here must match those given in the editor.
struct WhitePage
{
    explicit WhitePage(const quorvel::ObjectEditor &editor)
    {
        cmyk = editor.findChild<QCheckBox *>(QStringLiteral("whitePrintCmykCheck"));
        white = editor.findChild<QCheckBox *>(QStringLiteral("whitePrintWhiteCheck"));
        mask = editor.findChild<QCheckBox *>(QStringLiteral("whiteMaskCheck"));
        underprint = editor.findChild<QCheckBox *>(QStringLiteral("whiteUnderprintCheck"));
        exclude = editor.findChild<QCheckBox *>(QStringLiteral("whiteExcludeCheck"));
        density = editor.findChild<QSpinBox *>(QStringLiteral("whiteDensitySpin"));
        spread = editor.findChild<QDoubleSpinBox *>(QStringLiteral("whiteSpreadSpin"));
        choke = editor.findChild<QDoubleSpinBox *>(QStringLiteral("whiteChokeSpin"));
        status = editor.findChild<QLabel *>(QStringLiteral("whiteStatusLabel"));
    }
    QCheckBox *cmyk, *white, *mask, *underprint, *exclude;
    QSpinBox *density;
    QDoubleSpinBox *spread, *choke;
    QLabel *status;
};

} // namespace

class TestWhiteInkPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function. inchesFormat() changes the global unit, and
    // the texts expected elsewhere contain millimetres, so without this reset the outcome would
    // depend on the order of the tests.
    void init() { Settings::setUnits(Units::mm()); }
    void newObjectDefaults();
    void exclusionOnly();
    void contributionStatus();
    void cmykOffSuffix();
    void oneUndoStepPerRun();
    void inchesFormat();
    void unshownValuesSurviveOtherEdits();
};

void TestWhiteInkPage::newObjectDefaults()
{
    EditorFixture f;
    f.add(new quorvel::model::ModelBoxObject);
    WhitePage w(f.editor);
    QVERIFY(w.status);
    QCOMPARE(f.ui()->notebook->tabText(f.ui()->notebook->indexOf(f.editor.whiteInkPage())),
        QStringLiteral("white"));
    QVERIFY(w.cmyk->isChecked());
    QCOMPARE(w.density->value(), 100);
    QCOMPARE(w.spread->value(), 0.0);
    // The casts give the list one element type, since the loop needs a common base for QSpinBox
    // and QDoubleSpinBox.
    for (QWidget *value : { static_cast<QWidget *>(w.density), static_cast<QWidget *>(w.spread),
             static_cast<QWidget *>(w.choke) }) {
        QVERIFY(!value->isEnabled());
        QVERIFY(value->toolTip().startsWith(
            QLatin1String("Enable white output, white mask, or underprint to edit")));
    }
    QCOMPARE(w.status->text(), QStringLiteral("This object does not add white ink."));
    QCOMPARE(w.status->toolTip(), w.status->text());
}

void TestWhiteInkPage::exclusionOnly()
{
    EditorFixture f;
    auto *box = f.add(new quorvel::model::ModelBoxObject);
    WhitePage w(f.editor);
    // Excluding underprint removes white and adds none, so it must not unlock the density field,
    // though the setting itself is stored in the box.
    w.exclude->setChecked(true);
    QVERIFY(!w.density->isEnabled());
    QCOMPARE(w.status->text(),
        QStringLiteral("This object only cuts generated underprint; it does not add white ink."));
    QVERIFY(box->whiteInkSettings().excludeUnderprint);
    // The check boxes are never disabled.
    QVERIFY(w.cmyk->isEnabled() && w.white->isEnabled() && w.mask->isEnabled());
}

void TestWhiteInkPage::contributionStatus()
{
    EditorFixture f;
    auto *box = f.add(new quorvel::model::ModelBoxObject);
    WhitePage w(f.editor);
    w.white->setChecked(true);
    w.underprint->setChecked(true);
    QVERIFY(w.density->isEnabled());
    QCOMPARE(w.spread->toolTip(), QStringLiteral("Expand generated white around this object"));
    w.density->setValue(80);
    w.spread->setValue(0.5);
    // The choke is set explicitly because the status text quotes it, so the expected text does not
    // rest on the default.
    w.choke->setValue(0);
    QCOMPARE(w.status->text(),
        QStringLiteral("This object contributes to the white separation via white, underprint: "
                       "80% density, spread 0.50 mm, choke 0.00 mm."));
    w.exclude->setChecked(true);
    QVERIFY(w.status->text().endsWith(QLatin1String("choke 0.00 mm. Underprint exclusion is also active.")));

    const WhiteInkSettings &stored = box->whiteInkSettings();
    QVERIFY(stored.printCmyk && stored.printWhite && !stored.mask && stored.underprint
        && stored.excludeUnderprint);
    QCOMPARE(stored.density, 80.0);
    // The spread is stored as a Distance and read back in millimetres, so it is compared with a
    // tolerance instead of exactly.
    QVERIFY(qAbs(stored.spread.mm() - 0.5) < 1e-9);
    QVERIFY(f.editor.selectionSummaryLabel()->text().contains(QLatin1String(
        "White: CMYK, spot white, underprint, exclusion, 80% density, spread 0.50, choke 0.00 mm")));
}

void TestWhiteInkPage::cmykOffSuffix()
{
    EditorFixture f;
    f.add(new quorvel::model::ModelBoxObject);
    WhitePage w(f.editor);
    w.white->setChecked(true);
    w.cmyk->setChecked(false);
    // The CMYK note is added at the end of whichever status applies, first for an object that
    // contributes white and then for one that does not.
    QVERIFY(w.status->text().endsWith(QLatin1String(" CMYK output is disabled.")));
    w.white->setChecked(false);
    QCOMPARE(
        w.status->text(), QStringLiteral("This object does not add white ink. CMYK output is disabled."));
}

void TestWhiteInkPage::oneUndoStepPerRun()
{
    EditorFixture f;
    f.add(new quorvel::model::ModelBoxObject);
    WhitePage w(f.editor);
    // One check box and two density changes follow each other without a break and must merge into
    // one step. A single undo therefore restores the default settings and leaves nothing to undo,
    // which also shows that adding the box put no step on the stack.
    w.white->setChecked(true);
    w.density->setValue(70);
    w.density->setValue(60);
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("White ink"));
    f.undo.undo();
    QVERIFY(!f.undo.canUndo());
    QCOMPARE(f.only()->whiteInkSettings(), WhiteInkSettings());
    // The widgets are looked up afresh, so the check reads the page as it stands after the undo.
    QVERIFY(!WhitePage(f.editor).white->isChecked());
}

void TestWhiteInkPage::inchesFormat()
{
    EditorFixture f;
    f.add(new quorvel::model::ModelBoxObject);
    // The unit changes after the editor has been set up, so the page has to adapt its fields while
    // it is in use.
    Settings::setUnits(Units::in());
    WhitePage w(f.editor);
    QCOMPARE(w.spread->decimals(), 3);
    QCOMPARE(w.choke->singleStep(), 0.001);
    QCOMPARE(w.spread->suffix(), QStringLiteral(" in"));
    // The limit is the number 25 in the current unit, not a converted length: the next test meets
    // the same 25 in millimetres.
    QCOMPARE(w.spread->minimum(), -25.0);
    QCOMPARE(w.spread->maximum(), 25.0);
}

void TestWhiteInkPage::unshownValuesSurviveOtherEdits()
{
    EditorFixture f;
    auto *box = new quorvel::model::ModelBoxObject;
    WhiteInkSettings stored;
    stored.printWhite = true;
    stored.spread = Distance::mm(40); // beyond the page's range in mm
    stored.density = 72.4;
    box->setWhiteInkSettings(stored);
    f.add(box);
    WhitePage w(f.editor);
    // The page can show just an approximation: 40 mm is cut to the limit of 25, and 72.4 becomes
    // 72 in the whole-number field.
    QCOMPARE(w.spread->value(), 25.0);
    QCOMPARE(w.density->value(), 72);

    // Changing the mask must write the mask alone. If the page wrote back all its fields, the
    // stored spread would fall from 40 to 25 and the density from 72.4 to 72.
    w.mask->setChecked(true);
    QCOMPARE(box->whiteInkSettings().spread, Distance::mm(40));
    QCOMPARE(box->whiteInkSettings().density, 72.4);
    QVERIFY(box->whiteInkSettings().mask);

    // Editing the density replaces the exact 72.4, while the spread, which was not touched, keeps
    // its 40 mm.
    w.density->setValue(50);
    QCOMPARE(box->whiteInkSettings().density, 50.0);
    QCOMPARE(box->whiteInkSettings().spread, Distance::mm(40));
}

PAGES_TEST_MAIN(TestWhiteInkPage)
#include "tst_whiteinkpage.moc"
