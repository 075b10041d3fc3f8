// Spot colours of a document, their keys and file-name forms, and the coverage masks drawn
// from the objects that carry them.
#include "PrepressTestDocuments.h"

#include "prepress/PrepressRaster_p.h"
#include "prepress/SeparationRenderer.h"

#include "model/ModelTextObject.h"
#include "templates/FrameCd.h"
#include "templates/FrameEllipse.h"
#include "templates/Frame.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace quorvel::model;
using namespace prepresstest;

// Qt Test runs the private slots in the order of declaration, and a slot with a _data partner once
// per row of it. Most cases render the default 50 x 30 mm label at 72 dpi, where one label point
// is one pixel, so box coordinates can be read as mask coordinates.
class SeparationRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void rasterSize_data();
    void rasterSize();
    void degenerateRequestsGiveNothing();
    void spotKeyIgnoresCaseAndBlanks();
    void collectKeepsFirstUseInObjectAndNodeOrder();
    void shadowOnlySpotDrawsTheWholeObject();
    void outlineSpotCoversTheFill();
    void tint_data();
    void tint();
    void hiddenObjectsAndRepeatedRequests();
    void safeFilePart_data();
    void safeFilePart();
    void sheetSeparationsHoldEveryLabel();
    void printedLabelSeparationsOfATurnedDocument();
    void labelAreaIsTheShapesCoverage_data();
    void labelAreaIsTheShapesCoverage();
};

void SeparationRendererTest::rasterSize_data()
{
    QTest::addColumn<QSizeF>("sizeMm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pixels");
    // 10 mm are 118.11 pixels at 300 dpi and 5 mm are 59.06; both round to the nearest whole
    // pixel.
    QTest::newRow("10x5 mm at 300") << QSizeF(10, 5) << 300 << QSize(118, 59);
    // 0.01 mm is about 0.03 pixel, which would round to 0; a positive size keeps at least one
    // pixel.
    QTest::newRow("tiny area is one pixel") << QSizeF(0.01, 0.01) << 72 << QSize(1, 1);
    QTest::newRow("50x30 mm at 300") << QSizeF(50, 30) << 300 << QSize(591, 354);
    // The width is built to be 10.5 pixels at 72 dpi, to pin the rounding of an exact half.
    QTest::newRow("half rounds up") << QSizeF(25.4 * 10.5 / 72, 25.4) << 72 << QSize(11, 72);
}

void SeparationRendererTest::rasterSize()
{
    QFETCH(QSizeF, sizeMm);
    QFETCH(int, dpi);
    QFETCH(QSize, pixels);
    auto model = document();
    // At 1000 pt the box is larger than each requested area, so even the one-pixel mask must
    // report coverage.
    addBox(*model, 0, 0, 1000, 1000, spotNode(spot("PANTONE", "185 C")));
    const QList<SpotSeparation> separations = SeparationRenderer::renderSpotSeparations(
        *model, SeparationRenderer::collectSpotColors(*model), sizeMm, dpi);
    QCOMPARE(separations.size(), 1);
    QCOMPARE(separations[0].mask.size(), pixels);
    QCOMPARE(separations[0].mask.format(), QImage::Format_Grayscale8);
    QVERIFY(separations[0].hasCoverage);
}

// Covers, in turn, a resolution of 0, a width of 0, a negative height, a width that is not a
// number and an empty list of spots. Each expects an empty list and not a separation with a null
// mask. The first check on the spots makes sure that the document itself has something to draw.
void SeparationRendererTest::degenerateRequestsGiveNothing()
{
    auto model = document();
    addBox(*model, 0, 0, 100, 100, spotNode(spot("PANTONE", "185 C")));
    const QList<SpotColor> spots = SeparationRenderer::collectSpotColors(*model);
    QCOMPARE(spots.size(), 1);
    QVERIFY(SeparationRenderer::renderSpotSeparations(*model, spots, QSizeF(10, 10), 0).isEmpty());
    QVERIFY(SeparationRenderer::renderSpotSeparations(*model, spots, QSizeF(0, 10), 300).isEmpty());
    QVERIFY(SeparationRenderer::renderSpotSeparations(*model, spots, QSizeF(10, -1), 300).isEmpty());
    QVERIFY(SeparationRenderer::renderSpotSeparations(*model, spots, QSizeF(qQNaN(), 10), 300).isEmpty());
    QVERIFY(SeparationRenderer::renderSpotSeparations(*model, {}, QSizeF(10, 10), 300).isEmpty());

    auto plain = document();
    addBox(*plain, 0, 0, 100, 100);
    QVERIFY(SeparationRenderer::collectSpotColors(*plain).isEmpty());
}

// The key is the trimmed, lower-cased library and name joined by a line feed. Tint, alternate
// colour and overprint stay out of it, so uses of one ink that differ in these share a separation.
void SeparationRendererTest::spotKeyIgnoresCaseAndBlanks()
{
    QCOMPARE(SeparationRenderer::spotKey(spot(" PANTONE\t", " 185 C ")), QStringLiteral("pantone\n185 c"));
    QCOMPARE(SeparationRenderer::spotKey(spot("pantone ", "185 c", 40, Qt::green, true)),
        SeparationRenderer::spotKey(spot("PANTONE", "185 C")));
    // Joined by a blank, both pairs would read "a b c"; the line feed keeps library and name
    // apart.
    QVERIFY(SeparationRenderer::spotKey(spot("A", "B C")) != SeparationRenderer::spotKey(spot("A B", "C")));
}

// Walks two boxes that name one ink in different spellings: outline 43 K, fill 185 C, then outline
// Gold, fill 185 C again. The second 185 C is dropped as a duplicate, so three spots remain, and
// the kept one has the spelling, tint and alternate colour of its first use.
void SeparationRendererTest::collectKeepsFirstUseInObjectAndNodeOrder()
{
    auto model = document();
    ModelBoxObject *first
        = addBox(*model, 0, 0, 10, 10, spotNode(spot("PANTONE", "185 C", 80, QColor(1, 2, 3))));
    // Within one object the outline comes before the fill.
    first->setLineColorNode(spotNode(spot("HKS", "43 K")));
    ModelBoxObject *second
        = addBox(*model, 20, 0, 10, 10, spotNode(spot("pantone ", "185 c", 30, QColor(9, 9, 9))));
    second->setLineColorNode(spotNode(spot("User", "Gold")));

    const QList<SpotColor> spots = SeparationRenderer::collectSpotColors(*model);
    QCOMPARE(spots.size(), 3);
    QCOMPARE(spots[0].name, QStringLiteral("43 K"));
    QCOMPARE(spots[1].library, QStringLiteral("PANTONE"));
    QCOMPARE(spots[1].name, QStringLiteral("185 C"));
    QCOMPARE(spots[1].tintPercent, 80.0);
    QCOMPARE(spots[1].alternateColor, QColor(1, 2, 3));
    QCOMPARE(spots[2].name, QStringLiteral("Gold"));

    // Both objects carry the one separation.
    const QList<SpotSeparation> separations
        = SeparationRenderer::renderSpotSeparations(*model, { spots[1] }, QSizeF(50, 30), 72);
    QCOMPARE(separations.size(), 1);
    QCOMPARE(separations[0].spotColor.tintPercent, 80.0);
    // 80 percent of 255 is 204. The second box asks for 30 percent itself, but the tint of the
    // requested spot applies to both.
    QCOMPARE(gray(separations[0].mask, 5, 5), 204);
    QCOMPARE(gray(separations[0].mask, 25, 5), 204);
    // The boxes span 0 to 10 and 20 to 30, so x = 15 lies in the gap between them.
    QCOMPARE(gray(separations[0].mask, 15, 5), 0);
}

// An object joins a separation as a whole as soon as one of its colour nodes carries the spot,
// here the shadow's. The blue fill has no spot and is still drawn at full coverage.
void SeparationRendererTest::shadowOnlySpotDrawsTheWholeObject()
{
    auto model = document();
    ModelBoxObject *box = addBox(*model, 10, 10, 20, 10, color(Qt::blue));
    box->setShadow(true);
    box->setShadowX(pt(5));
    box->setShadowY(pt(5));
    box->setShadowOpacity(1.0);
    box->setShadowColorNode(spotNode(spot("Spot", "Varnish")));
    addBox(*model, 60, 10, 20, 10, color(Qt::red));

    const QList<SpotColor> spots = SeparationRenderer::collectSpotColors(*model);
    QCOMPARE(spots.size(), 1);
    QCOMPARE(spots[0].name, QStringLiteral("Varnish"));
    const QList<SpotSeparation> separations
        = SeparationRenderer::renderSpotSeparations(*model, spots, QSizeF(50, 30), 72);
    // The box spans (10, 10) to (30, 20) and its shadow, moved by 5 each way, (15, 15) to (35,
    // 25); together they are 25 x 15 pixels.
    QCOMPARE(separations.size(), 1);
    // The box itself and its shadow; the other box is not drawn.
    QCOMPARE(inkedRect(separations[0].mask), QRect(10, 10, 25, 15));
    QCOMPARE(gray(separations[0].mask, 12, 12), 255);
    // This point is inside the red box, which has no spot and must leave no ink.
    QCOMPARE(gray(separations[0].mask, 70, 15), 0);
}

// The same rule for an outline: the yellow fill has no spot, yet the centre of the box is expected
// at 255.
void SeparationRendererTest::outlineSpotCoversTheFill()
{
    auto model = document();
    ModelBoxObject *box = addBox(*model, 10, 10, 40, 40, color(Qt::yellow));
    box->setLineWidth(pt(2));
    box->setLineColorNode(spotNode(spot("PANTONE", "Warm Red")));
    const QList<SpotSeparation> separations = SeparationRenderer::renderSpotSeparations(
        *model, SeparationRenderer::collectSpotColors(*model), QSizeF(50, 30), 72);
    QCOMPARE(separations.size(), 1);
    QCOMPARE(gray(separations[0].mask, 30, 30), 255);
    // The 2 pt line is centred on the edge, so it reaches 1 pt beyond the box on each side: 9 to
    // 51, which is 42 pixels.
    QCOMPARE(inkedRect(separations[0].mask), QRect(9, 9, 42, 42));
}

void SeparationRendererTest::tint_data()
{
    QTest::addColumn<double>("tint");
    QTest::addColumn<int>("value"); // -1: no separation
    QTest::newRow("full") << 100.0 << 255;
    // Half of 255 is 127.5, which becomes 128.
    QTest::newRow("half rounds up") << 50.0 << 128;
    QTest::newRow("above 100 counts as 100") << 130.0 << 255;
    // A tint that lays down no ink yields no separation at all, rather than a black mask. The
    // negative and not-a-number rows expect the same.
    QTest::newRow("zero") << 0.0 << -1;
    QTest::newRow("negative") << -20.0 << -1;
    QTest::newRow("not a number") << qQNaN() << -1;
}

void SeparationRendererTest::tint()
{
    QFETCH(double, tint);
    QFETCH(int, value);
    auto model = document();
    addBox(*model, 0, 0, 20, 20, spotNode(spot("PANTONE", "185 C", tint)));
    const QList<SpotSeparation> separations = SeparationRenderer::renderSpotSeparations(
        *model, SeparationRenderer::collectSpotColors(*model), QSizeF(50, 30), 72);
    if (value < 0) {
        QVERIFY(separations.isEmpty());
        return;
    }
    QCOMPARE(separations.size(), 1);
    QCOMPARE(gray(separations[0].mask, 10, 10), value);
    // The highest value must equal the tint's, so no pixel of the mask may be darker in ink than
    // the sample inside the box.
    QCOMPARE(maxGray(separations[0].mask), value);
}

// Visibility does not matter here: the hidden box is collected and drawn like a visible one. The
// second box carries a spot but its fill is fully transparent, so it is collected as a spot and
// gives no separation.
void SeparationRendererTest::hiddenObjectsAndRepeatedRequests()
{
    auto model = document();
    ModelBoxObject *box = addBox(*model, 0, 0, 10, 10, spotNode(spot("PANTONE", "185 C")));
    box->setVisible(false);
    // A spot colour whose artwork draws nothing gives no separation.
    addBox(*model, 20, 0, 10, 10, spotNode(spot("PANTONE", "Clear"), QColor(0, 0, 0, 0)));

    const QList<SpotColor> spots = SeparationRenderer::collectSpotColors(*model);
    QCOMPARE(spots.size(), 2);
    const QList<SpotSeparation> separations = SeparationRenderer::renderSpotSeparations(
        *model, { spots[0], spots[1], spots[0] }, QSizeF(50, 30), 72);
    // Three requests give two results: the transparent spot is left out, and the spot asked for
    // twice comes back twice, in request order. Results therefore cannot be matched to requests by
    // index.
    QCOMPARE(separations.size(), 2);
    QCOMPARE(separations[0].spotColor.name, QStringLiteral("185 C"));
    QCOMPARE(separations[1].spotColor.name, QStringLiteral("185 C"));
    QCOMPARE(gray(separations[0].mask, 5, 5), 255);
}

// Text is lower-cased, and a run of characters outside the kept set becomes one hyphen. Hyphens at
// the ends are then trimmed, and if nothing is left the part is "spot".
void SeparationRendererTest::safeFilePart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::newRow("spaces") << "PANTONE-185 C"
                            << "pantone-185-c";
    QTest::newRow("kept punctuation") << "A__B..C"
                                      << "a__b..c";
    QTest::newRow("empty") << ""
                           << "spot";
    QTest::newRow("blanks") << "   "
                            << "spot";
    QTest::newRow("hyphens") << "---"
                             << "spot";
    // The blank, slash and blank in the middle collapse into a single hyphen.
    QTest::newRow("ends trimmed") << " -Gold / Silver- "
                                  << "gold-silver";
    // The accented u becomes a hyphen; the blank and the accented O form one more at the end,
    // which is trimmed.
    QTest::newRow("accents are unsafe") << QString::fromUtf8("Grün Ö") << "gr-n";
    // Dots are kept, so the leading pair survives, but the slashes do not and the result is a
    // single path component.
    QTest::newRow("path separators") << "../x/y"
                                     << "..-x-y";
}

void SeparationRendererTest::safeFilePart()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QCOMPARE(SeparationRenderer::safeFilePart(text), part);
}

void SeparationRendererTest::sheetSeparationsHoldEveryLabel()
{
    // Six 30 x 20 mm labels 4 mm apart from (10 mm, 20 mm), at 10 pixels per millimetre.
    auto model = document(offsetSheet(30, 20, 3, 2, 4, 10, 20));
    addBox(*model, mm(20).pt(), mm(10).pt(), mm(8).pt(), mm(4).pt(), spotNode(spot("PANTONE", "185 C", 50)));
    // Converts the page from points back to millimetres, with the factor that mm() multiplies by.
    const QSizeF pageMm(model->tmplate()->pageWidth().pt() / 2.83464566929,
        model->tmplate()->pageHeight().pt() / 2.83464566929);
    const QList<SpotSeparation> separations = SeparationRenderer::renderSheetSeparations(
        *model, SeparationRenderer::collectSpotColors(*model), pageMm, 254);
    QCOMPARE(separations.size(), 1);
    const QImage &mask = separations[0].mask;
    // 254 dpi is 10 pixels per millimetre. The page is 20 + 90 + 8 = 118 mm wide and 40 + 40 + 4 =
    // 84 mm high.
    QCOMPARE(mask.size(), QSize(1180, 840));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Labels repeat every 30 + 4 mm across and 20 + 4 mm down, hence the steps of 340 and
            // 240 pixels. The copy has its own origin, so the box is expected at the same place in
            // each.
            const QRect place(100 + column * 340, 200 + row * 240, 300, 200);
            QCOMPARE(inkedRect(mask.copy(place)), QRect(200, 100, 80, 40));
            QCOMPARE(gray(mask, place.x() + 240, place.y() + 120), 128);
        }
    }
    // Ink starts at 100 + 200 = 300 across and 200 + 100 = 300 down. The last box ends at 100 +
    // 680 + 280 = 1060 and 200 + 240 + 140 = 580, which leaves 760 x 280 pixels and no ink outside
    // the boxes' extent.
    QCOMPARE(inkedRect(mask), QRect(300, 300, 760, 280));
    QVERIFY(SeparationRenderer::renderSheetSeparations(*model, {}, pageMm, 254).isEmpty());
}

void SeparationRendererTest::printedLabelSeparationsOfATurnedDocument()
{
    // A 50 x 30 mm label that is the page, the design turned on it (30 mm wide, 50 mm high): a
    // spot box near the design's far corner, beyond the label's own height, prints at
    // (38 mm, 2 mm) on the label.
    auto model = document();
    model->setRotate(true);
    addBox(*model, mm(20).pt(), mm(38).pt(), mm(8).pt(), mm(10).pt(), spotNode(spot("PANTONE", "185 C")));
    const QList<SpotColor> spots = SeparationRenderer::collectSpotColors(*model);
    const QList<SpotSeparation> printed
        = SeparationRenderer::renderPrintedLabelSeparations(*model, spots, 254);
    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].mask.size(), QSize(500, 300));
    // The quarter turn makes the design's y the label's x, so 38 to 48 mm stay as they are. Its x
    // runs upwards from the bottom edge: 30 - 28 = 2 mm to 30 - 20 = 10 mm. That is 100 x 80
    // pixels from (380, 20).
    QCOMPARE(inkedRect(printed[0].mask), QRect(380, 20, 100, 80));
    const QList<SpotSeparation> sheet
        = SeparationRenderer::renderSheetSeparations(*model, spots, QSizeF(50, 30), 254);
    QCOMPARE(sheet.size(), 1);
    // With a single label that fills the page, label plate and sheet plate must agree in every
    // pixel.
    QCOMPARE(printed[0].mask, sheet[0].mask);

    QVERIFY(SeparationRenderer::renderPrintedLabelSeparations(*model, {}, 254).isEmpty());
    QVERIFY(SeparationRenderer::renderPrintedLabelSeparations(Model(), spots, 254).isEmpty());
}

namespace {

Template shapeSheet(const Frame &frame, double wMm, double hMm)
{
    Template tmplate(QStringLiteral("Test"), QStringLiteral("Shape"), QStringLiteral("labels"),
        QStringLiteral("other"), mm(wMm), mm(hMm), pt(0));
    // The frame comes in as const, so the layout goes onto a clone, which the unique_ptr deletes
    // on return.
    std::unique_ptr<Frame> copy(frame.clone());
    copy->addLayout(Layout(2, 1, mm(3.3), mm(2.2), mm(wMm / 2), mm(0)));
    tmplate.addFrame(*copy);
    return tmplate;
}

// The numbers are the "kind" column of the data function below; a new shape needs a case here and
// a row there.
Template areaSheet(int kind)
{
    switch (kind) {
    case 0:
        return offsetSheet(30.3, 20.1, 3, 2, 4.1, 10.2, 20.3);
    case 1:
        return offsetSheet(30.3, 20.1, 3, 2, 4.1, 10.2, 20.3, 1.5);
    case 2:
        // The page comes to 9.3 + 198.2 + 2.5 = 210 mm by 12 + 114 + 2.5 = 128.5 mm.
        return offsetSheet(99.1, 57, 2, 2, 2.5, 4.65, 6, 1.5);
    case 3:
        return shapeSheet(FrameEllipse(mm(33.3), mm(21.7), pt(0), QStringLiteral("0")), 80, 30);
    default:
        return shapeSheet(FrameCd(mm(20), mm(6), mm(0), mm(0), pt(0), QStringLiteral("0")), 90, 45);
    }
}

} // namespace

void SeparationRendererTest::labelAreaIsTheShapesCoverage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("dpi");
    QTest::newRow("square labels, 300 dpi") << 0 << 300;
    QTest::newRow("rounded labels, 600 dpi") << 1 << 600;
    QTest::newRow("rounded labels, 203 dpi") << 2 << 203;
    QTest::newRow("ellipses, 300 dpi") << 3 << 300;
    QTest::newRow("discs with a hole, 254 dpi") << 4 << 254;
}

// Draws the reference independently with QPainter and compares it byte for byte with labelArea(),
// with no tolerance, so a change in how either side antialiases its edges shows up here.
void SeparationRendererTest::labelAreaIsTheShapesCoverage()
{
    // What ink the label shapes let through: the alpha of the shapes filled antialiased, as an
    // ARGB32 layer holds it.
    QFETCH(int, kind);
    QFETCH(int, dpi);
    const Template sheet = areaSheet(kind);
    auto model = document(sheet);
    const Frame *frame = model->frame(QStringLiteral("0"));
    QVERIFY(frame);
    const QSize size = prepress::rasterSize(QSizeF(sheet.pageWidth().pt() / 2.83464566929,
                                                  sheet.pageHeight().pt() / 2.83464566929), dpi);
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content; clearing it makes the alpha outside the shapes 0.
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Frame paths and origins are in points, 72 to the inch; at 300 dpi each point becomes about
    // 4.17 pixels.
    painter.scale(dpi / 72.0, dpi / 72.0);
    for (const Point &origin : frame->getOrigins())
        painter.fillPath(frame->clipPath().translated(origin.x().pt(), origin.y().pt()), Qt::black);
    painter.end();

    const QImage area = prepress::labelArea(*model, size, dpi);
    QCOMPARE(area.size(), size);
    QCOMPARE(area.format(), QImage::Format_Grayscale8);
    int differing = 0;
    int partial = 0;
    for (int y = 0; y < size.height(); ++y) {
        const QRgb *expected = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        const uchar *got = area.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            // Black at full opacity leaves exactly the coverage in the alpha channel, so the two
            // bytes compare directly.
            differing += got[x] != qAlpha(expected[x]);
            partial += got[x] > 0 && got[x] < 255;
        }
    }
    QCOMPARE(differing, 0);
    // Guards the comparison itself: without partly covered pixels it would say nothing about
    // edges.
    QVERIFY2(partial > 0, "the shapes have antialiased edges");
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(SeparationRendererTest)
#include "tst_separationrenderer.moc"
