/*
 * Drives the template designer wizard without a user: fields are set by name, pages are walked
 * with next() and back(), and the outcome is read from the fields or from the Template that
 * buildTemplate() returns. Copying is tested the other way round, from a fixture product into the
 * fields. The products come from the database that initTestCase() fills, which has to happen
 * before a test looks one up. Units and other preferences are global, so init() puts them back
 * before a test runs. Printing goes through a subclass that answers the print dialog itself, and
 * the resulting PDF is rendered and inspected.
 */
#include "TemplateFixtures.h"

#include "templatesui/SelectProductDialog.h"
#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplatePicker.h"
#include "templatesui/TemplatePickerItem.h"

#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/MarkupMargin.h"
#include "templates/XmlTemplateVidavav.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::model;

namespace {

// Runs the test sheet's print dialog without showing it: checks its options and either prints
// to a PDF file or cancels.
class TestDesigner : public TemplateDesigner
{
public:
    // Used only when accept is true, and has to be set before printTestSheet() is called, since
    // the dialog hook reads it during that call.
    QString pdfPath;
    bool accept = true;
    // Lets a test tell a dialog that was asked for exactly once from one that was skipped or
    // repeated.
    int dialogRuns = 0;
    // Copied while the hook runs, so that a test can check the options after the call without
    // holding on to the dialog.
    QAbstractPrintDialog::PrintDialogOptions options;

protected:
    int execPrintDialog(QPrintDialog *dialog) override
    {
        ++dialogRuns;
        options = dialog->options();
        // The count and the options are recorded before this exit, so a cancelled run can be
        // checked in the same way as an accepted one.
        if (!accept)
            return QDialog::Rejected;
        // Sending the output to a PDF file before accepting keeps the job away from a real
        // printer.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdfPath);
        return QDialog::Accepted;
    }
};

// Turns a template into the bytes of its file, so that two templates can be compared in everything
// the writer puts out. A failed write gives an empty array; two failures would therefore compare
// equal, and a caller has to check that the result is not empty.
QByteArray serialised(const Template &t, const QString &path)
{
    if (!XmlTemplateVidavav().writeTemplate(t, path))
        return QByteArray();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Looks the button up by its object name among the children of the introduction page. An unknown
// name gives null, and the callers click the result directly, so the names passed here must follow
// the page's object names.
QAbstractButton *introButton(TemplateDesigner &designer, const char *name)
{
    return designer.page(TemplateDesigner::IntroPageId)->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// Compares by absolute difference, bound included, so the tolerance is in the unit of the values
// passed. The default suits field values; comparisons in points after a round trip through the
// fields pass 1e-3 instead.
bool near(double a, double b, double tolerance = 1e-6)
{
    return qAbs(a - b) <= tolerance;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name without that ending, which then runs once per row.
class TestTemplateDesigner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void construction();
    void flow_data();
    void flow();
    void copiedPathProductLeadsToThePathPage();
    void itemSize_data();
    void itemSize();
    void buildRectangle();
    void buildContinuous();
    void buildTwoLayouts();
    void buildingChangesNothing();
    void pageSizeEntriesOfTheirOwn();

    void loadRectangle();
    void loadThreeLayouts();
    void copiedProductKeepsAllItsLayouts_data();
    void copiedProductKeepsAllItsLayouts();
    void loadCdAndMargins();
    void loadKeepsLargeValues();
    void loadUnknownPaper();

    void printTestSheet();
    void cancelledTestSheetPrintsNothing();
    void failedTestSheetIsReported();

private:
    // Receives the files that the tests write and is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir mRoot;
};

// The first two layouts of fixtures::tripleLayout, as a product of their own.
const QString doubleLayout = QStringLiteral("Mono Double-2");

// Runs once before the tests. A failed check in here makes Qt Test skip all of them, which is
// right because they depend on the registered products.
void TestTemplateDesigner::initTestCase()
{
    QVERIFY(mRoot.isValid());
    fixtures::isolate(mRoot, QStringLiteral("tst-templatedesigner"));
    fixtures::registerDatabase();
    // Kept in a named variable because its frame is read through a pointer further down.
    const model::Template triple = fixtures::tmplate(fixtures::tripleLayout);
    const auto *frame = dynamic_cast<const model::FrameRect *>(triple.frame());
    QVERIFY(frame);
    // Apart from the name and the description, the values are taken over from the three-layout
    // product, so the two products differ for the copy test only in their number of layouts.
    model::Template two(QStringLiteral("Mono"), QStringLiteral("Double-2"), QStringLiteral("Two grids"),
        triple.paperId(), triple.pageWidth(), triple.pageHeight(), triple.rollWidth());
    model::FrameRect twoFrame(
        frame->w(), frame->h(), frame->r(), frame->xWaste(), frame->yWaste(), frame->id());
    // Taking the layouts by index needs a source with at least two of them, in the order in which
    // the two-layout page shows them.
    twoFrame.addLayout(frame->layouts().at(0));
    twoFrame.addLayout(frame->layouts().at(1));
    two.addFrame(twoFrame);
    // The database is asked for this product by its full name, brand and part joined by a space.
    // The doubleLayout constant must therefore stay in step with the brand and part given above.
    model::Db::registerTemplate(two);
}

// Runs before each test function and each data row. Several tests switch to inches or points, and
// without this reset the next test would read its millimetre values in the wrong unit.
void TestTemplateDesigner::init()
{
    Settings::setUnits(Units::mm());
    Settings::setPreferedPageSizeFamily(Settings::ISO);
    Settings::setTemplatePickerMode(QListView::IconMode);
}

void TestTemplateDesigner::construction()
{
    TemplateDesigner designer;
    QCOMPARE(designer.windowTitle(), QStringLiteral("Product Template Designer"));
    QCOMPARE(designer.wizardStyle(), QWizard::ModernStyle);
    QVERIFY(designer.testOption(QWizard::NoBackButtonOnStartPage));
    // With independent pages off, QWizard resets the fields of a page that is left with Back. The
    // copy test relies on this when it expects an empty part name after going back.
    QVERIFY(!designer.testOption(QWizard::IndependentPages));
    // The ids in flow_data() run from 0 to 13. A page added to the wizard changes this count and
    // probably some of those paths as well.
    QCOMPARE(designer.pageIds().size(), 14);
    QVERIFY(!designer.isBasedOnCopy());
    QVERIFY(!designer.pathFlag());
    // The pages' illustrations come with the library.
    QVERIFY(!designer.page(TemplateDesigner::IntroPageId)->pixmap(QWizard::WatermarkPixmap).isNull());
    QCOMPARE(designer.page(TemplateDesigner::ApplyPageId)->buttonText(QWizard::FinishButton), QStringLiteral("Save"));
}

// Describes one walk through the wizard per row: what is chosen on the way, and the ids of the
// pages expected from the introduction to the final page.
void TestTemplateDesigner::flow_data()
{
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("twoLayouts");
    // Includes both ends, so a row starts with 0 and finishes with 13, the id of the apply page.
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("A4 rectangle, one layout") << QStringLiteral("A4") << QStringLiteral("shape.rect") << false
                                              << QList<int> { 0, 1, 2, 3, 4, 10, 11, 13 };
    // Differs from the row above only in the number of layouts, which shows as page 12 in place of
    // page 11.
    QTest::newRow("A4 rectangle, two layouts") << QStringLiteral("A4") << QStringLiteral("shape.rect") << true
                                               << QList<int> { 0, 1, 2, 3, 4, 10, 12, 13 };
    // The two-layout flag is set although the path goes straight from 5 to 11. A roll is not asked
    // for the number of layouts, so the flag must have no effect here.
    QTest::newRow("roll of round labels") << QStringLiteral("Roll") << QStringLiteral("shape.round") << true
                                          << QList<int> { 0, 1, 2, 3, 5, 11, 13 };
    QTest::newRow("ellipse") << QStringLiteral("US Letter") << QStringLiteral("shape.ellipse") << false
                             << QList<int> { 0, 1, 2, 3, 6, 10, 11, 13 };
    QTest::newRow("CD") << QStringLiteral("Other") << QStringLiteral("shape.cd") << false
                        << QList<int> { 0, 1, 2, 3, 7, 10, 11, 13 };
    // Ends right after the shape's own page: a continuous label has a single layout of one label,
    // as buildContinuous() checks, so there is nothing to ask about layouts.
    QTest::newRow("continuous") << QStringLiteral("A4") << QStringLiteral("shape.continuous") << false
                                << QList<int> { 0, 1, 2, 3, 9, 13 };
}

// Walks the wizard as a user would, filling in only what the row decides, and compares the pages
// seen with the expected path.
void TestTemplateDesigner::flow()
{
    QFETCH(QString, pageSize);
    QFETCH(QString, shape);
    QFETCH(bool, twoLayouts);
    QFETCH(QList<int>, path);

    TemplateDesigner designer;
    // QWizard enters its start page when it is first shown; before that there is no current page.
    // The visibility check on the Finish button at the end needs a shown window too.
    designer.show();
    QCOMPARE(designer.currentId(), 0);
    // The introduction page is left by its own buttons and not by Next.
    QVERIFY(!designer.button(QWizard::NextButton)->isEnabled());
    introButton(designer, "newButton")->click();

    // The click above has already left page 0, so it is entered by hand. The loop notes a page
    // before leaving it, and the apply page, where the loop stops, is added afterwards.
    QList<int> visited { 0 };
    while (designer.currentId() != TemplateDesigner::ApplyPageId) {
        const int id = designer.currentId();
        visited << id;
        if (id == TemplateDesigner::NamePageId) {
            designer.setField(QStringLiteral("name.brand"), QStringLiteral("Flow"));
            designer.setField(QStringLiteral("name.part"), QStringLiteral("1"));
        } else if (id == TemplateDesigner::PageSizePageId) {
            designer.setField(QStringLiteral("pageSize.pageSize"), pageSize);
            // Reading the value back makes an entry that the page does not accept fail here,
            // instead of sending the walk on with another page size.
            QCOMPARE(designer.field(QStringLiteral("pageSize.pageSize")).toString(), pageSize);
            // These two entries have no fixed dimensions of their own, so the walk supplies some;
            // for A4 and US Letter the entry is enough.
            if (pageSize == QLatin1String("Other") || pageSize == QLatin1String("Roll")) {
                designer.setField(QStringLiteral("pageSize.w"), 200.0);
                designer.setField(QStringLiteral("pageSize.h"), 300.0);
            }
        } else if (id == TemplateDesigner::ShapePageId) {
            designer.setField(shape, true);
        } else if (id == TemplateDesigner::NLayoutsPageId) {
            // Either field is set to true rather than one of them to false, as the two are
            // alternatives and choosing one clears the other.
            designer.setField(twoLayouts ? QStringLiteral("nLayouts.two") : QStringLiteral("nLayouts.one"), true);
        }
        QVERIFY2(designer.button(QWizard::NextButton)->isEnabled(), qPrintable(QString::number(id)));
        designer.next();
        // QWizard stays where it is when a page refuses to be left. Without this check the loop
        // would repeat on the same page; the message names the page id.
        QVERIFY2(designer.currentId() != id, qPrintable(QString::number(id)));
        // With 14 pages a walk cannot properly reach 20 entries, so this ends a walk that goes
        // round in circles.
        QVERIFY(visited.size() < 20);
    }
    visited << designer.currentId();
    QCOMPARE(visited, path);
    // For QWizard, -1 means that no page follows, which is what makes the apply page the last one.
    QCOMPARE(designer.nextId(), -1);
    QVERIFY(designer.button(QWizard::FinishButton)->isVisible());
}

// Goes through the introduction page several times with one designer, because the path flag and
// the loaded values must be right after an earlier choice as well as in a fresh wizard.
void TestTemplateDesigner::copiedPathProductLeadsToThePathPage()
{
    TemplateDesigner designer;
    designer.show();
    // The answer is arranged before the click, because the click has already asked for the product
    // and changed the page by the time it returns.
    fixtures::chooseProductWhenAsked(fixtures::acmePath);
    introButton(designer, "copyButton")->click();
    // QCOMPARE wants the same type on both sides, hence the conversion of the page id to int.
    QCOMPARE(designer.currentId(), int(TemplateDesigner::PathPageId));
    QVERIFY(designer.pathFlag());
    // Nothing was loaded and Next never comes.
    QVERIFY(!designer.isBasedOnCopy());
    QVERIFY(designer.field(QStringLiteral("name.brand")).toString().isEmpty());
    QVERIFY(!designer.button(QWizard::NextButton)->isEnabled());
    QVERIFY(!designer.page(TemplateDesigner::PathPageId)->isComplete());

    // Back and New starts a new design.
    designer.back();
    // One step back is enough: the path page was entered directly from the introduction, without
    // the name page in between.
    QCOMPARE(designer.currentId(), 0);
    introButton(designer, "newButton")->click();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::NamePageId));
    // New has to clear the flag that the earlier copy set, otherwise the new design would still
    // count as a path product.
    QVERIFY(!designer.pathFlag());
    designer.back();
    fixtures::chooseProductWhenAsked(fixtures::acmePath);
    introButton(designer, "copyButton")->click();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::PathPageId));

    // Back, and a copy of another product, clears the path flag and loads it.
    designer.back();
    QCOMPARE(designer.currentId(), 0);
    fixtures::chooseProductWhenAsked(fixtures::monoRound);
    introButton(designer, "copyButton")->click();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::NamePageId));
    QVERIFY(!designer.pathFlag());
    // Only a copy that really loaded a product counts, which is why this was false after the path
    // product and is true now.
    QVERIFY(designer.isBasedOnCopy());
    QCOMPARE(designer.field(QStringLiteral("name.part")).toString(), QStringLiteral("Round-40 (Copy)"));

    // A cancelled copy stays on the introduction page and changes nothing. (Going Back from the
    // name page has reset the names.)
    designer.back();
    QVERIFY(designer.field(QStringLiteral("name.part")).toString().isEmpty());
    fixtures::chooseProductWhenAsked(QString());
    introButton(designer, "copyButton")->click();
    QCOMPARE(designer.currentId(), 0);
    // These values come from the earlier round copy. Back has reset only the name page that was
    // left, so the shape and the 20 mm radius are still there after the cancelled choice.
    QVERIFY(designer.field(QStringLiteral("shape.round")).toBool());
    QVERIFY(near(designer.field(QStringLiteral("round.r")).toDouble(), 20));
}

// Gives the outer size and the waste expected for a shape's fields, in the display unit, which
// init() has set to millimetres.
void TestTemplateDesigner::itemSize_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QList<double>>("expected"); // width, height, x waste, y waste

    QTest::newRow("rectangle") << QStringLiteral("shape.rect")
                               << QVariantMap { { "rect.w", 50.0 }, { "rect.h", 30.0 }, { "rect.xWaste", 1.0 },
                                      { "rect.yWaste", 2.0 } }
                               << QList<double> { 50, 30, 1, 2 };
    // Waste counts twice for a round label.
    QTest::newRow("round") << QStringLiteral("shape.round")
                           << QVariantMap { { "round.r", 10.0 }, { "round.waste", 1.0 } }
                           << QList<double> { 20, 20, 2, 2 };
    // Unlike the round label, the ellipse has its waste counted once: 1.5 gives 1.5 in both
    // directions.
    QTest::newRow("ellipse") << QStringLiteral("shape.ellipse")
                             << QVariantMap { { "ellipse.w", 40.0 }, { "ellipse.h", 25.0 }, { "ellipse.waste", 1.5 } }
                             << QList<double> { 40, 25, 1.5, 1.5 };
    // A clip of 0 means no clipping, so both sides are the full diameter, 2 x 58 = 116.
    QTest::newRow("CD not clipped") << QStringLiteral("shape.cd")
                                    << QVariantMap { { "cd.r1", 58.0 }, { "cd.xClip", 0.0 }, { "cd.yClip", 0.0 },
                                           { "cd.waste", 1.0 } }
                                    << QList<double> { 116, 116, 1, 1 };
    // The clip of 110 replaces the width alone and the height stays at 116. The waste is not set
    // in this row, so the expected 0 is the field's starting value.
    QTest::newRow("CD clipped across") << QStringLiteral("shape.cd")
                                       << QVariantMap { { "cd.r1", 58.0 }, { "cd.xClip", 110.0 }, { "cd.yClip", 0.0 } }
                                       << QList<double> { 110, 116, 0, 0 };
    QTest::newRow("CD clipped down") << QStringLiteral("shape.cd")
                                     << QVariantMap { { "cd.r1", 58.0 }, { "cd.xClip", 0.0 }, { "cd.yClip", 60.0 } }
                                     << QList<double> { 116, 60, 0, 0 };
}

void TestTemplateDesigner::itemSize()
{
    QFETCH(QString, shape);
    QFETCH(QVariantMap, fields);
    QFETCH(QList<double>, expected);

    // The wizard is not shown: its fields can be set and read as soon as it is constructed,
    // without visiting the pages.
    TemplateDesigner designer;
    designer.setField(shape, true);
    // The map hands out its fields in key order, not in the order in which the row lists them.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        designer.setField(it.key(), it.value());
    // QCOMPARE compares doubles relative to their size, so an expected waste of 0 has to be met
    // exactly.
    QCOMPARE(designer.itemWidth(), expected[0]);
    QCOMPARE(designer.itemHeight(), expected[1]);
    QCOMPARE(designer.itemXWaste(), expected[2]);
    QCOMPARE(designer.itemYWaste(), expected[3]);
}

// Leaves the shape alone, since the rectangle is the one chosen from the start, and follows each
// field into the built template.
void TestTemplateDesigner::buildRectangle()
{
    TemplateDesigner designer;
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Maker"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("R-1"));
    designer.setField(QStringLiteral("name.description"), QStringLiteral("Jar labels"));
    designer.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("A4"));
    const QVariantMap fields { { "rect.w", 50.0 }, { "rect.h", 30.0 }, { "rect.r", 3.0 }, { "rect.xWaste", 1.0 },
        { "rect.yWaste", 2.0 }, { "rect.xMargin", 4.0 }, { "rect.yMargin", 5.0 }, { "oneLayout.nx", 3 },
        { "oneLayout.ny", 8 }, { "oneLayout.x0", 10.0 }, { "oneLayout.y0", 12.0 }, { "oneLayout.dx", 60.0 },
        { "oneLayout.dy", 35.0 } };
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        designer.setField(it.key(), it.value());

    const Template t = designer.buildTemplate();
    QCOMPARE(t.name(), QStringLiteral("Maker R-1"));
    QCOMPARE(t.description(), QStringLiteral("Jar labels"));
    QCOMPARE(t.paperId(), QStringLiteral("A4"));
    QVERIFY(t.isSizeIso());
    QVERIFY(t.isUserDefined());
    // No page width was entered; the 210 mm come from choosing A4.
    QVERIFY(near(t.pageWidth().mm(), 210, 1e-9));
    QVERIFY(t.categories().isEmpty());

    // The cast checks the shape as well: a frame of another type gives null and ends the test at
    // the next line.
    const auto *frame = dynamic_cast<const FrameRect *>(t.frame());
    QVERIFY(frame);
    QCOMPARE(frame->id(), QStringLiteral("0"));
    QVERIFY(near(frame->w().mm(), 50) && near(frame->h().mm(), 30) && near(frame->r().mm(), 3));
    QVERIFY(near(frame->xWaste().mm(), 1) && near(frame->yWaste().mm(), 2));
    QCOMPARE(frame->markups().size(), 1);
    const auto *margin = dynamic_cast<const MarkupMargin *>(frame->markups().first());
    QVERIFY(margin);
    QVERIFY(near(margin->xSize().mm(), 4) && near(margin->ySize().mm(), 5));
    QCOMPARE(frame->layouts().size(), 1);
    const Layout layout = frame->layouts().first();
    QCOMPARE(layout.nx(), 3);
    QCOMPARE(layout.ny(), 8);
    QVERIFY(near(layout.x0().mm(), 10) && near(layout.y0().mm(), 12));
    QVERIFY(near(layout.dx().mm(), 60) && near(layout.dy().mm(), 35));
    // One layout of 3 columns and 8 rows: 3 x 8 = 24 labels.
    QCOMPARE(frame->nLabels(), 24);

    // The display unit decides what the numbers mean.
    Settings::setUnits(Units::in());
    // The field still holds 50, but the same number is now read as inches. The frame is used
    // within the same expression as the temporary template it belongs to. The changed unit is put
    // back by init().
    QVERIFY(near(dynamic_cast<const FrameRect *>(designer.buildTemplate().frame())->w().in(), 50));
}

void TestTemplateDesigner::buildContinuous()
{
    TemplateDesigner designer;
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Maker"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("T-1"));
    designer.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("A4"));
    designer.setField(QStringLiteral("shape.continuous"), true);
    designer.setField(QStringLiteral("continuous.w"), 50.0);
    designer.setField(QStringLiteral("continuous.rollW"), 54.0);
    designer.setField(QStringLiteral("continuous.hMin"), 20.0);
    designer.setField(QStringLiteral("continuous.hMax"), 500.0);
    designer.setField(QStringLiteral("continuous.hDefault"), 80.0);

    const Template t = designer.buildTemplate();
    // A4 was chosen above, yet the template is a roll: the continuous shape overrides the page
    // size entry.
    QCOMPARE(t.paperId(), QStringLiteral("roll"));
    QVERIFY(t.isRoll());
    // The page takes the label width of 50, while the roll keeps its own width of 54.
    QVERIFY(near(t.pageWidth().mm(), 50));
    QVERIFY(near(t.rollWidth().mm(), 54));
    const auto *frame = dynamic_cast<const FrameContinuous *>(t.frame());
    QVERIFY(frame);
    QVERIFY(near(frame->hMin().mm(), 20) && near(frame->hMax().mm(), 500) && near(frame->hDefault().mm(), 80));
    // The page is as long as the longest label.
    QCOMPARE(dynamic_cast<const FrameContinuous *>(t.frame())->hMax(), Distance(500, Units::mm()));
    QCOMPARE(frame->layouts().size(), 1);
    const Layout layout = frame->layouts().first();
    // A continuous product is one label per page, placed at the corner and without a pitch, so the
    // layout pages have no part in it.
    QCOMPARE(layout.nx(), 1);
    QCOMPARE(layout.ny(), 1);
    QCOMPARE(layout.x0().pt() + layout.y0().pt() + layout.dx().pt() + layout.dy().pt(), 0.0);
    // Unlike first(), value(0) gives null for an empty list, so a missing margin fails the check
    // below instead of reading past the end.
    const auto *margin = dynamic_cast<const MarkupMargin *>(frame->markups().value(0));
    QVERIFY(margin);
    // The test sets no margins; 1.5 and 3 are the values the fields start with.
    QVERIFY(near(margin->xSize().mm(), 1.5) && near(margin->ySize().mm(), 3));
}

void TestTemplateDesigner::buildTwoLayouts()
{
    TemplateDesigner designer;
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Maker"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("2"));
    designer.setField(QStringLiteral("shape.round"), true);
    designer.setField(QStringLiteral("round.r"), 10.0);
    // This choice decides that the twoLayout fields are used; the oneLayout fields keep their
    // starting values and must not show up in the template.
    designer.setField(QStringLiteral("nLayouts.two"), true);
    const QVariantMap fields { { "twoLayout.nx1", 4 }, { "twoLayout.ny1", 6 }, { "twoLayout.x01", 5.0 },
        { "twoLayout.y01", 5.0 }, { "twoLayout.dx1", 22.0 }, { "twoLayout.dy1", 40.0 }, { "twoLayout.nx2", 3 },
        { "twoLayout.ny2", 5 }, { "twoLayout.x02", 16.0 }, { "twoLayout.y02", 25.0 }, { "twoLayout.dx2", 22.0 },
        { "twoLayout.dy2", 40.0 } };
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        designer.setField(it.key(), it.value());

    const Template t = designer.buildTemplate();
    QVERIFY(dynamic_cast<const FrameRound *>(t.frame()));
    const QList<Layout> layouts = t.frame()->layouts();
    QCOMPARE(layouts.size(), 2);
    QCOMPARE(layouts[0].nx(), 4);
    QCOMPARE(layouts[1].nx(), 3);
    QVERIFY(near(layouts[1].x0().mm(), 16));
    // The layouts add up: 4 x 6 = 24 and 3 x 5 = 15, which makes the 39 in the description below.
    QCOMPARE(t.frame()->nLabels(), 24 + 15);
    QCOMPARE(t.frame()->layoutDescription(), QStringLiteral("39 per sheet"));
}

// Building must be free of side effects, because the test sheet and the final page can ask for the
// template more than once. Both the repeated result and the fields behind it are compared.
void TestTemplateDesigner::buildingChangesNothing()
{
    TemplateDesigner designer;
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Maker"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("Same"));
    designer.setField(QStringLiteral("shape.ellipse"), true);
    designer.setField(QStringLiteral("ellipse.w"), 40.0);
    designer.setField(QStringLiteral("ellipse.h"), 20.0);
    designer.setField(QStringLiteral("oneLayout.nx"), 2);
    // Taken from the designer rather than from the values set above, so that a field the test did
    // not touch, such as the page size, is covered too.
    QVariantMap before;
    const QStringList names { QStringLiteral("name.part"), QStringLiteral("ellipse.w"), QStringLiteral("oneLayout.nx"),
        QStringLiteral("pageSize.pageSize"), QStringLiteral("shape.ellipse") };
    for (const QString &name : names)
        before.insert(name, designer.field(name));

    const QByteArray first = serialised(designer.buildTemplate(), mRoot.filePath(QStringLiteral("first.template")));
    const QByteArray second = serialised(designer.buildTemplate(), mRoot.filePath(QStringLiteral("second.template")));
    // Needed because serialised() gives an empty array on failure, and two empty arrays would pass
    // the comparison below.
    QVERIFY(!first.isEmpty());
    QCOMPARE(first, second);
    for (const QString &name : names)
        QCOMPARE(designer.field(name), before.value(name));
}

void TestTemplateDesigner::pageSizeEntriesOfTheirOwn()
{
    // The free-size and roll entries give the paper ids of their own meaning.
    TemplateDesigner designer;
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Maker"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("P"));
    designer.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("Other"));
    designer.setField(QStringLiteral("pageSize.w"), 100.0);
    designer.setField(QStringLiteral("pageSize.h"), 150.0);
    Template t = designer.buildTemplate();
    QCOMPARE(t.paperId(), QStringLiteral("other"));
    QCOMPARE(t.paperDescription(Units::mm()), QStringLiteral("100 x 150 mm"));

    designer.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("Roll"));
    designer.setField(QStringLiteral("pageSize.rollW"), 110.0);
    t = designer.buildTemplate();
    QCOMPARE(t.paperId(), QStringLiteral("roll"));
    QVERIFY(t.isRoll());
    QVERIFY(near(t.rollWidth().mm(), 110));

    // And back when a product is copied.
    designer.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("A4"));
    // With A4 selected just before, the entry Other can only come from loading the product.
    designer.loadFromTemplate(fixtures::tmplate(fixtures::customCard));
    QCOMPARE(designer.field(QStringLiteral("pageSize.pageSize")).toString(), QStringLiteral("Other"));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.w")).toDouble(), 100));
    designer.loadFromTemplate(fixtures::tmplate(fixtures::rollerTape));
    QCOMPARE(designer.field(QStringLiteral("pageSize.pageSize")).toString(), QStringLiteral("Roll"));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.rollW")).toDouble(), 62));
}

void TestTemplateDesigner::loadRectangle()
{
    // Set before loading, because the fields receive plain numbers in the display unit of that
    // moment.
    Settings::setUnits(Units::in());
    TemplateDesigner designer;
    designer.loadFromTemplate(fixtures::tmplate(fixtures::acmeRect));
    QVERIFY(designer.isBasedOnCopy());

    // Reads the field at the time of the call, so the same helper also serves after the later
    // loads.
    const auto f = [&](const char *name) { return designer.field(QString::fromLatin1(name)); };
    QCOMPARE(f("name.brand").toString(), QStringLiteral("Acme"));
    // The copy gets a part name of its own, so it does not carry the name of the product it came
    // from.
    QCOMPARE(f("name.part").toString(), QStringLiteral("1234 (Copy)"));
    QCOMPARE(f("name.description").toString(), QStringLiteral("Address labels"));
    QCOMPARE(f("pageSize.pageSize").toString(), QStringLiteral("US Letter"));
    QVERIFY(near(f("pageSize.w").toDouble(), 8.5) && near(f("pageSize.h").toDouble(), 11));
    QVERIFY(f("shape.rect").toBool());
    QVERIFY(!f("shape.round").toBool());
    QVERIFY(near(f("rect.w").toDouble(), 2) && near(f("rect.h").toDouble(), 1));
    QCOMPARE(f("rect.r").toDouble(), 0.063); // three decimals in inches
    QCOMPARE(f("oneLayout.nx").toInt(), 3);
    QCOMPARE(f("oneLayout.ny").toInt(), 10);
    // The expected offset is the value as the field holds it, to three decimals. With a tolerance
    // of 1e-6, an unrounded value such as 0.15625 would not pass.
    QVERIFY(near(f("oneLayout.x0").toDouble(), 0.156) && near(f("oneLayout.y0").toDouble(), 0.5));
    QVERIFY(near(f("oneLayout.dx").toDouble(), 2.75) && near(f("oneLayout.dy").toDouble(), 1));
    // The number of layouts keeps its own choice.
    QVERIFY(f("nLayouts.one").toBool());

    // A rectangle copied after a round label is a rectangle again.
    designer.loadFromTemplate(fixtures::tmplate(fixtures::monoRound));
    QVERIFY(f("shape.round").toBool());
    QVERIFY(!f("shape.rect").toBool());
    designer.loadFromTemplate(fixtures::tmplate(fixtures::acmeRect));
    QVERIFY(f("shape.rect").toBool());
    QVERIFY(!f("shape.round").toBool());
}

// The pages offer at most two layouts, so the test checks what becomes of a third one that has no
// fields to show it.
void TestTemplateDesigner::loadThreeLayouts()
{
    TemplateDesigner designer;
    designer.loadFromTemplate(fixtures::tmplate(fixtures::tripleLayout));
    const auto f = [&](const char *name) { return designer.field(QString::fromLatin1(name)); };
    QCOMPARE(f("twoLayout.nx1").toInt(), 2);
    QCOMPARE(f("twoLayout.ny1").toInt(), 3);
    QCOMPARE(f("twoLayout.nx2").toInt(), 4);
    QVERIFY(near(f("twoLayout.y02").toDouble(), 100));
    QVERIFY(near(f("twoLayout.dx2").toDouble(), 25));
    // The single-layout fields are left alone; the copy chooses two layouts and keeps the third.
    QCOMPARE(f("oneLayout.nx").toInt(), 1);
    QVERIFY(f("nLayouts.two").toBool());
    QVERIFY(!f("nLayouts.one").toBool());
    // The third layout reaches the template although no field holds it: the designer carries it
    // along for as long as two layouts are chosen.
    QCOMPARE(designer.buildTemplate().frame()->layouts().size(), 3);
    // Choosing one layout afterwards gives one layout.
    designer.setField(QStringLiteral("nLayouts.one"), true);
    QCOMPARE(designer.buildTemplate().frame()->layouts().size(), 1);
}

// Copied through the introduction page and taken through every page unchanged, a product with
// two or three layouts is built with exactly its layouts.
void TestTemplateDesigner::copiedProductKeepsAllItsLayouts_data()
{
    QTest::addColumn<QString>("product");
    QTest::newRow("two layouts") << doubleLayout;
    QTest::newRow("three layouts") << fixtures::tripleLayout;
}

void TestTemplateDesigner::copiedProductKeepsAllItsLayouts()
{
    QFETCH(QString, product);
    // The list is copied in the same statement that creates the temporary template.
    const QList<model::Layout> expected = fixtures::tmplate(product).frame()->layouts();
    TemplateDesigner designer;
    designer.show();
    fixtures::chooseProductWhenAsked(product);
    introButton(designer, "copyButton")->click();
    QCOMPARE(designer.currentId(), int(TemplateDesigner::NamePageId));
    QList<int> visited;
    // The limit sits in the condition, so a page that refuses to be left ends the walk after 20
    // rounds instead of hanging the test.
    while (designer.currentId() != TemplateDesigner::ApplyPageId && visited.size() < 20) {
        visited << designer.currentId();
        designer.next();
    }
    // A product with three layouts takes the same way as one with two.
    QVERIFY(visited.contains(TemplateDesigner::TwoLayoutPageId));
    QVERIFY(!visited.contains(TemplateDesigner::OneLayoutPageId));
    const QList<model::Layout> built = designer.buildTemplate().frame()->layouts();
    // Comes before the loop because the loop indexes both lists; on a mismatch QCOMPARE leaves the
    // function here.
    QCOMPARE(built.size(), expected.size());
    for (int i = 0; i < built.size(); ++i) {
        QCOMPARE(built[i].nx(), expected[i].nx());
        QCOMPARE(built[i].ny(), expected[i].ny());
        // Millimetre fields with two decimals could shift a value by up to 0.005 mm, about 0.014
        // pt. The tolerance of 0.001 pt is tighter than that, so a loss of this kind would be
        // noticed.
        QVERIFY(near(built[i].x0().pt(), expected[i].x0().pt(), 1e-3));
        QVERIFY(near(built[i].y0().pt(), expected[i].y0().pt(), 1e-3));
        // The pitch of a single column or row means nothing; the page keeps it within its range.
        if (expected[i].nx() > 1)
            QVERIFY(near(built[i].dx().pt(), expected[i].dx().pt(), 1e-3));
        if (expected[i].ny() > 1)
            QVERIFY(near(built[i].dy().pt(), expected[i].dy().pt(), 1e-3));
    }
}

void TestTemplateDesigner::loadCdAndMargins()
{
    TemplateDesigner designer;
    designer.loadFromTemplate(fixtures::tmplate(fixtures::acmeCd));
    const auto f = [&](const char *name) { return designer.field(QString::fromLatin1(name)).toDouble(); };
    QVERIFY(designer.field(QStringLiteral("shape.cd")).toBool());
    QVERIFY(near(f("cd.r1"), 58.5) && near(f("cd.r2"), 20.5));
    // Not clipped: the clip takes the diameter, which describes the same disc.
    QVERIFY(near(f("cd.xClip"), 117) && near(f("cd.yClip"), 117));
    QVERIFY(near(f("cd.waste"), 1));
    // The margin goes into the fields of all shapes and not only the CD's, so it is still there
    // when the user picks another shape after copying. The field name serves as the message, since
    // the loop has one check for all of them.
    for (const char *name : { "rect.xMargin", "rect.yMargin", "round.margin", "ellipse.margin", "cd.margin",
             "continuous.xMargin", "continuous.yMargin" })
        QVERIFY2(near(f(name), 2), name);

    // 9 pt in millimetres, every margin of every shape.
    designer.loadFromTemplate(fixtures::tmplate(fixtures::acmeRect));
    // 9 x 25.4 / 72 = 3.175, which the fields hold as 3.18, with two decimals in millimetres.
    for (const char *name : { "rect.xMargin", "rect.yMargin", "round.margin", "ellipse.margin", "cd.margin",
             "continuous.xMargin", "continuous.yMargin" })
        QVERIFY2(near(f(name), 3.18), name);
}

// A field limits its value to its range, so loading a product must not be cut down by ranges that
// suit a smaller one. Checked first in a fresh wizard, then after a visit to the pages has
// narrowed the ranges.
void TestTemplateDesigner::loadKeepsLargeValues()
{
    Settings::setUnits(Units::pt());
    TemplateDesigner designer;
    designer.loadFromTemplate(fixtures::tmplate(fixtures::pointsRound));
    QCOMPARE(designer.field(QStringLiteral("round.r")).toDouble(), 121.5);
    QCOMPARE(designer.field(QStringLiteral("oneLayout.dx")).toDouble(), 261.0);

    // Also once a page has set ranges for a smaller page: the next visit sets them anew.
    Settings::setUnits(Units::mm());
    TestDesigner second;
    second.show();
    introButton(second, "newButton")->click();
    second.setField(QStringLiteral("name.brand"), QStringLiteral("Big"));
    second.setField(QStringLiteral("name.part"), QStringLiteral("1"));
    second.next();
    second.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("Other"));
    // A page smaller than the label loaded later, so that the rectangle page sets a range too
    // narrow for it.
    second.setField(QStringLiteral("pageSize.w"), 50.0);
    second.setField(QStringLiteral("pageSize.h"), 50.0);
    second.next();
    second.next();
    QCOMPARE(second.currentId(), int(TemplateDesigner::RectPageId));
    // The test did not set this width: entering the page with a 50 mm sheet has brought it to 50.
    QVERIFY(near(second.field(QStringLiteral("rect.w")).toDouble(), 50));
    // Four steps lead from the rectangle page over shape, page size and name to the introduction.
    second.back();
    second.back();
    second.back();
    second.back();
    QCOMPARE(second.currentId(), 0);
    second.loadFromTemplate(fixtures::tmplate(fixtures::monoRect));
    // If the limit of 50 from the earlier visit still held, the 63.5 of the product would have
    // been cut to it.
    QVERIFY(near(second.field(QStringLiteral("rect.w")).toDouble(), 63.5));
    QVERIFY(near(second.field(QStringLiteral("pageSize.w")).toDouble(), 210));
}

void TestTemplateDesigner::loadUnknownPaper()
{
    // Has a paper id that the database does not know and no frame, so one load covers both cases.
    Template odd(QStringLiteral("Odd"), QStringLiteral("1"), QString(), QStringLiteral("B7-odd"), Distance::mm(88),
        Distance::mm(125), Distance());
    TemplateDesigner designer;
    // Chosen beforehand to show that an unknown paper leaves the selected entry as it is, while
    // the width and height are still taken from the template.
    designer.setField(QStringLiteral("pageSize.pageSize"), QStringLiteral("US Letter"));
    // Has to be announced before the load. Qt Test matches the text exactly, including the two
    // spaces, and fails the test if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "Unknown paper ID:  \"B7-odd\"");
    designer.loadFromTemplate(odd);
    QCOMPARE(designer.field(QStringLiteral("pageSize.pageSize")).toString(), QStringLiteral("US Letter"));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.w")).toDouble(), 88));
    QVERIFY(near(designer.field(QStringLiteral("pageSize.h")).toDouble(), 125));
    // A template without a frame leaves the shape as it was.
    QVERIFY(designer.field(QStringLiteral("shape.rect")).toBool());
}

void TestTemplateDesigner::printTestSheet()
{
    Settings::setUnits(Units::in());
    TestDesigner designer;
    designer.pdfPath = mRoot.filePath(QStringLiteral("sheet.pdf"));
    designer.loadFromTemplate(fixtures::tmplate(fixtures::acmeRect));
    // Replaces the name given to the copy, so the recent list below must show the current fields
    // and not the loaded product.
    designer.setField(QStringLiteral("name.part"), QStringLiteral("Sheet"));
    designer.printTestSheet();

    QCOMPARE(designer.dialogRuns, 1);
    // Compared for equality, so an additional option, such as a page range, fails as much as a
    // missing one.
    QCOMPARE(designer.options, QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    QCOMPARE(Settings::recentTemplateList().value(0), QStringLiteral("Acme Sheet"));
    // Printing works on a built template and must leave the fields as they were.
    QCOMPARE(designer.field(QStringLiteral("name.part")).toString(), QStringLiteral("Sheet"));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(designer.pdfPath), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    // US Letter is 8.5 x 11 inches, at 72 points per inch 612 x 792. Up to one point of rounding
    // is allowed.
    QVERIFY(qAbs(pdf.pagePointSize(0).width() - 612) < 1 && qAbs(pdf.pagePointSize(0).height() - 792) < 1);

    // 72 dpi: one pixel per point. Every one of the 30 labels has its outline on the page.
    // Rendered pages are transparent where nothing is drawn: lay them on white.
    QImage page(612, 792, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&page);
        painter.drawImage(0, 0, pdf.render(0, QSize(612, 792)));
    }
    // Building again gives the same positions that were printed, as buildingChangesNothing()
    // shows, so the origins can be used to find the labels on the page.
    const Template t = designer.buildTemplate();
    int outlined = 0;
    for (const Point &origin : t.frame()->getOrigins()) {
        // The labels are 1 inch high, so 36 points down is the middle of the left edge, well away
        // from the rounded corners.
        const int y = int(origin.y().pt() + 36);
        int darkest = 255;
        // Looks at five columns around the edge and keeps the darkest, because the thin line may
        // fall on a neighbouring pixel or be spread over two.
        for (int x = int(origin.x().pt()) - 2; x <= int(origin.x().pt()) + 2; ++x)
            darkest = qMin(darkest, qGray(page.pixel(x, y)));
        // 72 points in is the middle of the 2 inch width. It has to be nearly white, so a filled
        // label or a dark page does not count as an outline.
        const int inside = qGray(page.pixel(int(origin.x().pt() + 72), y));
        if (darkest < 200 && inside > 240)
            ++outlined;
    }
    // 3 columns of 10 rows, as loaded from the product.
    QCOMPARE(outlined, 30);
}

// Cancelling stops the printing but not the entry in the recent list, which is made for a
// cancelled sheet as well.
void TestTemplateDesigner::cancelledTestSheetPrintsNothing()
{
    TestDesigner designer;
    designer.accept = false;
    designer.pdfPath = mRoot.filePath(QStringLiteral("cancelled.pdf"));
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Never"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("Printed"));
    designer.printTestSheet();
    QCOMPARE(designer.dialogRuns, 1);
    QVERIFY(!QFile::exists(designer.pdfPath));
    QCOMPARE(Settings::recentTemplateList().value(0), QStringLiteral("Never Printed"));
}

void TestTemplateDesigner::failedTestSheetIsReported()
{
    TestDesigner designer;
    // The folder does not exist, so the PDF file cannot be created although the dialog is
    // accepted.
    designer.pdfPath = mRoot.filePath(QStringLiteral("no-such-folder/sheet.pdf"));
    designer.setField(QStringLiteral("name.brand"), QStringLiteral("Print"));
    designer.setField(QStringLiteral("name.part"), QStringLiteral("Fails"));
    QString title;
    QString text;
    // Arranged beforehand because the message box blocks printTestSheet() until it is closed; the
    // timer fires in the event loop that the box runs. The captured locals outlive it, as the call
    // returns only afterwards.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Leaves only the lambda on failure. The title then stays empty and the comparison after
        // the call fails too.
        QVERIFY(box);
        // Read before accept(), as the box may no longer exist once the call that opened it goes
        // on.
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    designer.printTestSheet();
    QCOMPARE(title, QStringLiteral("Print test sheet"));
    QVERIFY2(!text.isEmpty(), qPrintable(text));
    QVERIFY(!QFile::exists(designer.pdfPath));
}

// Creates a QApplication for the widgets and runs the class. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestTemplateDesigner)
#include "tst_templatedesigner.moc"
