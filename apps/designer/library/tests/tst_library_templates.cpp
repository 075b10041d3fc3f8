// Library templates: the object builders' fixed look, the in-memory product template of a
// catalogue entry, and the starter content of the six known templates.
#include "LibraryTestKit.h"

#include "library/LibraryObjectBuilders.h"
#include "library/LibraryTemplates.h"

#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "templates/Frame.h"
#include "templates/Template.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

namespace {

// Text that does not parse, or whose top level is not an object, comes back as an empty object. A
// typo in a test's JSON therefore shows up as missing keys, not as a parse error.
QJsonObject entry(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Compares in points with a small tolerance, because a length given in millimetres has been
// through a floating point conversion and need not be bit for bit equal.
bool near(model::Distance d, double mm)
{
    return qAbs(d.pt() - mmPt(mm)) < 1e-6;
}

// Geometry of an object in millimetres, to compare with the layouts' tables.
QString geometry(const model::ModelObject *o)
{
    // Two fixed decimals absorb the same conversion noise and give a readable text on failure: a
    // box at 3 mm, 54 mm wide and 34 mm high prints as "3.00,3.00 54.00x34.00".
    return QStringLiteral("%1,%2 %3x%4")
        .arg(o->x0().mm(), 0, 'f', 2)
        .arg(o->y0().mm(), 0, 'f', 2)
        .arg(o->w().mm(), 0, 'f', 2)
        .arg(o->h().mm(), 0, 'f', 2);
}

// A document made from a library entry, as Create Label makes it.
std::unique_ptr<model::Model> documentFor(const QJsonObject &e)
{
    // The entry must give a template with a frame, since the frame is read below without a check.
    // Entries without a usable page size are tested on libraryTemplateFromEntry() directly.
    const model::Template tmplate = libraryTemplateFromEntry(e);
    auto document = std::make_unique<model::Model>();
    document->setTmplate(tmplate);
    // A portrait frame is turned so that the label is laid out lying down: 100 x 150 gives true,
    // 60 x 40 gives false, and a square frame would stay unrotated.
    document->setRotate(tmplate.frame()->h() > tmplate.frame()->w());
    // Clears whatever the setup above left in the modified flag, so that a later isModified()
    // speaks only of the starter content added after this point.
    document->clearModified();
    return document;
}

} // namespace

// Each test builds its own document, so the tests share only the environment. QtTest runs
// initTestCase() first and then the other slots in the order they are declared.
class LibraryTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textBuilderFixesTheLook();
    void barcodeBuilder();
    void templateFromEntry();
    void templateDefaults();
    void noPageSizeGivesNullTemplate();
    void unknownIdGetsOnlyTheFrame();
    void foodFrontGeometry();
    void rotatedLogisticsLabel();
    void ingredientsLabelCarriesItsEan13();
    // QtTest pairs this with the slot of the same name without "_data": the rows are built first,
    // then the test runs once for each row.
    void layoutsSelectTheirMarkedObject_data();
    void layoutsSelectTheirMarkedObject();

private:
    // Held by the test object so that the environment outlives each single test.
    std::unique_ptr<TestEnvironment> mEnv;
};

void LibraryTemplatesTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

// Passes text, weight, colour, alignment, position and size, and then checks both those and the
// properties that are not parameters of the builder: family, italics, underline, wrapping, line
// spacing, shrinking, shadow and matrix.
void LibraryTemplatesTest::textBuilderFixesTheLook()
{
    auto document = labelDocument(60, 40);
    model::ModelTextObject *first = addLibraryTextObject(document.get(), QStringLiteral("Lot ${LOT}"),
        QFont::DemiBold, model::ColorNode(QColor(1, 2, 3)), Qt::AlignCenter, libraryMm(1), libraryMm(2),
        libraryMm(30), libraryMm(5), 6.5);
    // A second object with other values shows that the builder appends: the object list must hold
    // the two in the order of the calls.
    model::ModelTextObject *second = addLibraryTextObject(document.get(), QStringLiteral("B"), QFont::Normal,
        model::ColorNode(QColor(0, 0, 0)), Qt::AlignLeft, libraryMm(0), libraryMm(0), libraryMm(1),
        libraryMm(1), 7);
    QCOMPARE(document->objectList(), (QList<model::ModelObject *> { first, second }));
    QVERIFY(document->isModified());
    QCOMPARE(first->text(), QStringLiteral("Lot ${LOT}"));
    QCOMPARE(first->fontFamily(), QStringLiteral("Sans"));
    QCOMPARE(first->fontSize(), 6.5);
    QCOMPARE(first->fontWeight(), QFont::DemiBold);
    QVERIFY(!first->fontItalicFlag() && !first->fontUnderlineFlag());
    // Qt::AlignCenter joins the horizontal and the vertical centre flag. The object must return
    // the value whole, as it was passed in, not cut down to its horizontal part.
    QCOMPARE(first->textHAlign(), Qt::Alignment(Qt::AlignCenter));
    // The vertical alignment has no parameter of its own in the call, so the centre is part of the
    // fixed look.
    QCOMPARE(first->textVAlign(), Qt::Alignment(Qt::AlignVCenter));
    QCOMPARE(first->textWrapMode(), QTextOption::WordWrap);
    QCOMPARE(first->textLineSpacing(), 1.0);
    QVERIFY(first->textAutoShrink());
    QVERIFY(!first->lockAspectRatio() && !first->shadow());
    QVERIFY(first->matrix().isIdentity());
    QCOMPARE(first->textColorNode().color(), QColor(1, 2, 3));
    QVERIFY(near(first->x0(), 1) && near(first->h(), 5));
    // Adding an object must not select it. The layouts choose their own selection afterwards, and
    // a builder that selected would add every object to it.
    QVERIFY(!first->isSelected());
}

// Covers both outcomes of the builder: a null result for a style the registry does not know, and a
// finished object for a known one.
void LibraryTemplatesTest::barcodeBuilder()
{
    auto document = labelDocument(60, 40);
    // An unknown style must be refused before the document is touched, so the object list stays
    // empty and the modified flag stays clear. Callers have to allow for the null result.
    QVERIFY(!addLibraryBarcodeObject(document.get(), model::ColorNode(), QStringLiteral("zint"),
        QStringLiteral("no-such-style"), QStringLiteral("1"), false, libraryMm(0), libraryMm(0),
        libraryMm(10), libraryMm(10)));
    QVERIFY(document->objectList().isEmpty());
    QVERIFY(!document->isModified());

    model::ModelBarcodeObject *code = addLibraryBarcodeObject(document.get(),
        model::ColorNode(QColor(31, 41, 51)), QStringLiteral("zint"), QStringLiteral("dmtx"),
        QStringLiteral("[01]${GTIN}"), true, libraryMm(5), libraryMm(6), libraryMm(12), libraryMm(12));
    QVERIFY(code);
    QCOMPARE(code->bcStyle().fullId(), QStringLiteral("zint::dmtx"));
    QCOMPARE(code->bcData(), QStringLiteral("[01]${GTIN}"));
    // The call passes a single flag, yet all three come out set, so at least two of them are fixed
    // by the builder and cannot be chosen by a layout.
    QVERIFY(code->bcTextFlag() && code->bcChecksumFlag() && code->bcQuietZoneFlag());
    QVERIFY(!code->lockAspectRatio());
    QCOMPARE(code->bcColorNode().color(), QColor(31, 41, 51));
    QCOMPARE(document->objectList().last(), code);
}

// Follows one complete entry into the template. The id becomes the part and, with "-paper" added,
// the paper id; the name of the entry becomes the description.
void LibraryTemplatesTest::templateFromEntry()
{
    const model::Template t = libraryTemplateFromEntry(
        entry(R"({"id":"food-front-60x40","name":"Food front","pageSizeMm":[60,40]})"));
    QVERIFY(!t.isNull());
    QCOMPARE(t.brand(), QStringLiteral("TALV Library"));
    QCOMPARE(t.part(), QStringLiteral("food-front-60x40"));
    // The template's name is its brand and part joined by a space. It does not use the entry's own
    // "name".
    QCOMPARE(t.name(), QStringLiteral("TALV Library food-front-60x40"));
    QCOMPARE(t.description(), QStringLiteral("Food front"));
    QCOMPARE(t.paperId(), QStringLiteral("food-front-60x40-paper"));
    QVERIFY(!t.isRoll());
    // The roll width is filled with the page width although the template is not a roll.
    QVERIFY(near(t.pageWidth(), 60) && near(t.rollWidth(), 60) && near(t.pageHeight(), 40));
    QCOMPARE(t.categories(), (QStringList { "label", "rectangle-label" }));
    const model::Frame *frame = t.frame();
    QVERIFY(frame);
    QCOMPARE(frame->id(), QStringLiteral("0"));
    QVERIFY(near(frame->w(), 60) && near(frame->h(), 40));
    QCOMPARE(frame->nLabels(), 1);
    // The template exists only in memory, so it must neither count as the user's own nor point to
    // a file.
    QVERIFY(!t.isUserDefined());
    QVERIFY(t.fileName().isEmpty());
}

void LibraryTemplatesTest::templateDefaults()
{
    // The id is a number here, which does not count as a text id, so the part falls back to
    // "library-template". With no name in the entry either, the description falls back to the same
    // text.
    const model::Template t = libraryTemplateFromEntry(entry(R"({"id":7,"pageSizeMm":[30,20]})"));
    QCOMPARE(t.part(), QStringLiteral("library-template"));
    QCOMPARE(t.paperId(), QStringLiteral("library-template-paper"));
    QCOMPARE(t.description(), QStringLiteral("library-template"));
}

void LibraryTemplatesTest::noPageSizeGivesNullTemplate()
{
    // One zero side is enough to make the size unusable, even though the other side is 60.
    QVERIFY(libraryTemplateFromEntry(entry(R"({"id":"x","pageSizeMm":[60,0]})")).isNull());
    QVERIFY(libraryTemplateFromEntry(QJsonObject()).isNull());
}

void LibraryTemplatesTest::unknownIdGetsOnlyTheFrame()
{
    // The first entry has no id at all. The second has a known id with a space at its end, which
    // shows that ids are compared exactly and not trimmed.
    for (const char *text :
        { R"({"pageSizeMm":[60,40]})", R"({"id":"food-front-60x40 ","pageSizeMm":[60,40]})" }) {
        const QJsonObject e = entry(text);
        auto document = documentFor(e);
        builtInLibraryTemplates(document.get(), e);
        QCOMPARE(document->objectList().size(), 1);
        auto *frame = qobject_cast<model::ModelBoxObject *>(document->objectList().first());
        QVERIFY(frame);
        // The frame keeps 3 mm from each edge, so a 60 x 40 label leaves 60 - 6 = 54 by 40 - 6 =
        // 34.
        QCOMPARE(geometry(frame), QStringLiteral("3.00,3.00 54.00x34.00"));
        QCOMPARE(frame->lineWidth().pt(), 0.6);
        QCOMPARE(frame->lineColorNode().color(), QColor(190, 204, 218));
        QCOMPARE(frame->fillColorNode().color(), QColor(255, 255, 255));
        QVERIFY(!frame->shadow() && !frame->lockAspectRatio());
        // Only the known layouts mark an object for selection; the bare frame stays unselected.
        QVERIFY(document->getSelection().isEmpty());
        // documentFor() cleared the flag, so it is the added frame that set it again.
        QVERIFY(document->isModified());
    }
}

void LibraryTemplatesTest::foodFrontGeometry()
{
    const QJsonObject e = entry(R"({"id":"food-front-60x40","pageSizeMm":[60,40]})");
    auto document = documentFor(e);
    QVERIFY(!document->rotate());
    // The layout adds to the document it is given and reads the id from the same entry that made
    // the template, so both calls need the same entry.
    builtInLibraryTemplates(document.get(), e);
    const QList<model::ModelObject *> &objects = document->objectList();
    QCOMPARE(objects.size(), 4);
    QCOMPARE(objects.at(1)->text(), QStringLiteral("${BRAND}"));
    QCOMPARE(objects.at(1)->fontWeight(), QFont::DemiBold);
    QCOMPARE(objects.at(1)->textColorNode().color(), QColor(85, 100, 115));
    QCOMPARE(objects.at(2)->text(), QStringLiteral("${PRODUCT_NAME}"));
    QCOMPARE(objects.at(2)->textColorNode().color(), QColor(31, 41, 51));
    QCOMPARE(geometry(objects.at(3)), QStringLiteral("5.00,30.00 50.00x5.00"));
    QCOMPARE(objects.at(3)->textHAlign(), Qt::Alignment(Qt::AlignCenter));
    // The last object is the marked one, and the selection must hold that object alone.
    QCOMPARE(document->getSelection(), QList<model::ModelObject *> { objects.at(3) });
}

void LibraryTemplatesTest::rotatedLogisticsLabel()
{
    const QJsonObject e = entry(R"({"id":"logistics-gs1-100x150","pageSizeMm":[100,150]})");
    auto document = documentFor(e);
    // The frame is 100 wide and 150 high, so documentFor() turns the document.
    QVERIFY(document->rotate());
    builtInLibraryTemplates(document.get(), e);
    const QList<model::ModelObject *> &objects = document->objectList();
    QCOMPARE(objects.size(), 6);
    // The layout works on the turned label of 150 x 100: the frame is 150 - 6 = 144 wide and 100 -
    // 6 = 94 high. Measured on the unturned page it would come out as 94 x 144.
    QCOMPARE(geometry(objects.at(0)), QStringLiteral("3.00,3.00 144.00x94.00"));
    QCOMPARE(objects.at(2)->text(),
        QStringLiteral("${ADDRESS_LINE_1}\n${ADDRESS_LINE_2}\n${POSTAL_CODE} ${CITY}"));
    auto *code = qobject_cast<model::ModelBarcodeObject *>(objects.at(4));
    QVERIFY(code);
    QCOMPARE(code->bcStyle().fullId(), QStringLiteral("zint::gs1-128"));
    QCOMPARE(code->bcData(), QStringLiteral("[00]${SSCC}"));
    QVERIFY(!code->bcTextFlag());
    // The barcode runs from 8 to 142 mm, which leaves 8 mm on both sides of the 150 mm label. It
    // ends at 58 + 20 = 78 mm, 2 mm above the text that starts at 80.
    QCOMPARE(geometry(code), QStringLiteral("8.00,58.00 134.00x20.00"));
    QCOMPARE(geometry(objects.at(5)), QStringLiteral("8.00,80.00 134.00x7.00"));
    QCOMPARE(document->getSelection(), QList<model::ModelObject *> { code });
}

void LibraryTemplatesTest::ingredientsLabelCarriesItsEan13()
{
    // The registry's zint EAN style ("ean") takes the 12 digits and adds the check digit.
    const QJsonObject e = entry(R"({"id":"food-ingredients-80x50","pageSizeMm":[80,50]})");
    auto document = documentFor(e);
    builtInLibraryTemplates(document.get(), e);
    QCOMPARE(document->objectList().size(), 6);
    QCOMPARE(document->objectList().at(4)->text(), QStringLiteral("Lot ${LOT}  Exp ${EXPIRY}"));
    // The cast gives null when the barcode was not added, for example because its style was not
    // found, and the next check then fails cleanly.
    const auto *code = dynamic_cast<const model::ModelBarcodeObject *>(document->objectList().at(5));
    QVERIFY(code);
    QCOMPARE(code->bcStyle().fullId(), QStringLiteral("zint::ean"));
    QCOMPARE(document->getSelection(), QList<model::ModelObject *> { document->objectList().at(5) });
}

void LibraryTemplatesTest::layoutsSelectTheirMarkedObject_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("selectedGeometry");
    // Columns and values must agree in order and type. The plain literals fit the QString columns
    // because QtTest turns a const char pointer into a QString when it is streamed into a row.
    QTest::newRow("warehouse") << "warehouse-bin-60x30" << QSizeF(60, 30) << 4 << 3
                               << "6.00,16.00 48.00x9.00";
    // The marked object is the second of four here, so selecting simply the last object added
    // would fail this row.
    QTest::newRow("medical") << "medical-udi-50x25" << QSizeF(50, 25) << 4 << 1 << "5.00,6.00 12.00x12.00";
    // The selected object is centred across the label: 13 + 64 = 77, which leaves 13 mm of the 90.
    QTest::newRow("white underprint")
        << "oki-white-underprint-90x60" << QSizeF(90, 60) << 4 << 3 << "13.00,22.00 64.00x12.00";
}

void LibraryTemplatesTest::layoutsSelectTheirMarkedObject()
{
    QFETCH(QString, id);
    QFETCH(QSizeF, size);
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(QString, selectedGeometry);
    QJsonObject e;
    e.insert(QStringLiteral("id"), id);
    // The size goes in as a two-number array, width first, which is the form a catalogue entry
    // uses.
    e.insert(QStringLiteral("pageSizeMm"), QJsonArray { size.width(), size.height() });
    auto document = documentFor(e);
    builtInLibraryTemplates(document.get(), e);
    QCOMPARE(document->objectList().size(), count);
    QCOMPARE(document->getSelection(), QList<model::ModelObject *> { document->objectList().at(selected) });
    QCOMPARE(geometry(document->objectList().at(selected)), selectedGeometry);
    // Only this layout has a zone box whose line and colours need checking beyond the selection.
    if (id == QLatin1String("oki-white-underprint-90x60")) {
        const model::ModelObject *zone = document->objectList().at(2);
        QCOMPARE(zone->lineWidth().pt(), 1.2);
        QCOMPARE(zone->lineColorNode().color(), QColor(15, 143, 135));
        QCOMPARE(zone->fillColorNode().color(), QColor(240, 249, 248));
        // In spite of the template's id, its starter objects must leave both white ink settings
        // off.
        for (const model::ModelObject *o : document->objectList())
            QVERIFY(!o->whiteInkSettings().printWhite && !o->whiteInkSettings().underprint);
    }
}

// Supplies main() with the application object. The class is declared in a .cpp file, so the moc
// output has to be included after it or the Q_OBJECT code would not link.
QTEST_MAIN(LibraryTemplatesTest)
#include "tst_library_templates.moc"
