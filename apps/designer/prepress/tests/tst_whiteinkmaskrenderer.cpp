// The generated white-ink plate: which objects take part, knock-outs in list order, density,
// spread and choke, and the square-window morphology against a plain reference.
#include "PrepressTestDocuments.h"

#include "prepress/WhiteInkMaskRenderer.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace quorvel::model;
using namespace prepresstest;

// Lets the settings travel through a QVariant, which the data table's column and QFETCH need. The
// macro has to stand outside every namespace.
Q_DECLARE_METATYPE(quorvel::model::WhiteInkSettings)

namespace {

// The morphology as written out: every pixel scans its whole clipped window.
QImage reference(const QImage &in, int radius, bool max)
{
    QImage out(in.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            // The start value is the one any pixel can beat or equal: 0 when looking for the
            // largest, 255 for the smallest.
            int best = max ? 0 : 255;
            // Clipping the window means that pixels beyond the border count neither as ink nor as
            // blank. With radius 3, row 1 scans rows 0 to 4.
            for (int yy = qMax(0, y - radius); yy <= qMin(in.height() - 1, y + radius); ++yy) {
                for (int xx = qMax(0, x - radius); xx <= qMin(in.width() - 1, x + radius); ++xx)
                    best = max ? qMax(best, gray(in, xx, yy)) : qMin(best, gray(in, xx, yy));
            }
            out.scanLine(y)[x] = uchar(best);
        }
    }
    return out;
}

QImage randomMask(int w, int h, quint32 seed)
{
    // The fixed seed gives the same noise on every run, so a failing row can be repeated.
    QRandomGenerator random(seed);
    QImage image(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.scanLine(y)[x] = uchar(random.bounded(256));
    }
    return image;
}

// A 1 x 1 inch box at (1 in, 1 in): 300 x 300 pixels at 300 dpi from pixel (300, 300).
ModelBoxObject *inchBox(Model &model, const WhiteInkSettings &settings)
{
    // Box coordinates are in points, 72 to the inch.
    ModelBoxObject *box = addBox(model, 72, 72, 72, 72);
    box->setWhiteInkSettings(settings);
    return box;
}

} // namespace

class WhiteInkMaskRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndDegenerateRequests();
    void rolesAndDensity_data();
    void rolesAndDensity();
    void knockOutFollowsListOrder();
    void spreadAndChoke_data();
    void spreadAndChoke();
    void morphologyMatchesReference_data();
    void morphologyMatchesReference();
    void sheetMaskHoldsEveryLabel();
    void sheetMaskOfATurnedDocument();
    void printedLabelMask_data();
    void printedLabelMask();
};

void WhiteInkMaskRendererTest::sizesAndDegenerateRequests()
{
    auto model = document();
    addBox(*model, 0, 0, 10, 10);
    const QImage empty = WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(10, 5), 300);
    // The box has been given no white role, so the mask has its full size but stays blank. 10 mm
    // at 300 dpi are 118.1 pixels and 5 mm are 59.06, rounded to 118 x 59.
    QCOMPARE(empty.size(), QSize(118, 59));
    QCOMPARE(empty.format(), QImage::Format_Grayscale8);
    QCOMPARE(maxGray(empty), 0);
    // 0.01 mm at 72 dpi is about 0.03 pixels; a positive size still yields at least one pixel
    // rather than a null image.
    QCOMPARE(WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(0.01, 0.01), 72).size(), QSize(1, 1));

    QVERIFY(WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(10, 5), 0).isNull());
    QVERIFY(WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(0, 5), 300).isNull());
    QVERIFY(WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(10, -5), 300).isNull());
}

void WhiteInkMaskRendererTest::rolesAndDensity_data()
{
    QTest::addColumn<WhiteInkSettings>("settings");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("value");
    QTest::newRow("no role") << white(false) << false << 0;
    QTest::newRow("print white") << white(true) << false << 255;
    QTest::newRow("mask") << white(false, true) << false << 255;
    QTest::newRow("underprint") << white(false, false, true) << false << 255;
    QTest::newRow("exclusion alone") << white(false, false, false, true) << false << 0;
    // With both roles set the exclusion wins: had the underprint added its white, the value would
    // be 255.
    QTest::newRow("underprint and exclusion knock out") << white(false, false, true, true) << false << 0;
    QTest::newRow("density 80") << white(true, false, false, false, 80) << false << 204;
    // Half of 255 is 127.5, which becomes 128; 80 percent in the row above is exactly 204.
    // Densities outside 0 to 100 act as the nearer limit.
    QTest::newRow("density 50 rounds up") << white(true, false, false, false, 50) << false << 128;
    QTest::newRow("density 150 is full") << white(true, false, false, false, 150) << false << 255;
    QTest::newRow("density -10 adds nothing") << white(true, false, false, false, -10) << false << 0;
    QTest::newRow("hidden objects count") << white(true) << true << 255;
    // Neither switching CMYK off nor setting a density makes an object take part; only a white
    // role does.
    WhiteInkSettings cmykOnly = white(false);
    cmykOnly.printCmyk = false;
    cmykOnly.density = 50;
    QTest::newRow("cmyk flag and density alone") << cmykOnly << false << 0;
}

void WhiteInkMaskRendererTest::rolesAndDensity()
{
    QFETCH(WhiteInkSettings, settings);
    QFETCH(bool, hidden);
    QFETCH(int, value);
    auto model = document();
    ModelBoxObject *box = addBox(*model, 10, 10, 20, 20);
    box->setWhiteInkSettings(settings);
    box->setVisible(!hidden);
    // At 72 dpi a point is a pixel, so the box's coordinates in points are also its pixel
    // rectangle.
    const QImage mask = WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(50, 30), 72);
    QCOMPARE(gray(mask, 20, 20), value);
    QCOMPARE(maxGray(mask), value);
    // For an expected 0 there is no inked rectangle to compare; the maximum above has already
    // shown the whole mask blank.
    if (value)
        QCOMPARE(inkedRect(mask), QRect(10, 10, 20, 20));
}

void WhiteInkMaskRendererTest::knockOutFollowsListOrder()
{
    // An adding box from 10 to 40 and a knocking-out box from 30 to 60, in both orders.
    for (bool knockOutOnTop : { true, false }) {
        auto model = document();
        ModelBoxObject *adding = addBox(*model, 10, 10, 30, 20);
        ModelBoxObject *knockOut = addBox(*model, 30, 10, 30, 20);
        adding->setWhiteInkSettings(white(true));
        knockOut->setWhiteInkSettings(white(false, false, false, true));
        // New objects go on top, so the knock-out starts above the adding box. Lowering it makes
        // it run first, on a still blank mask, where it has nothing to clear.
        if (!knockOutOnTop) {
            model->selectObject(knockOut);
            model->lowerSelectionToBottom();
        }
        // A later object adds white again over what was cleared.
        ModelBoxObject *late = addBox(*model, 50, 10, 5, 5);
        late->setWhiteInkSettings(white(false, false, true));

        const QImage mask = WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(50, 30), 72);
        QCOMPARE(gray(mask, 20, 20), 255);
        // Column 35 lies in the overlap, the only place where the order of the two boxes shows.
        // Column 45 is covered by the knock-out alone and is 0 either way.
        QCOMPARE(gray(mask, 35, 20), knockOutOnTop ? 0 : 255);
        QCOMPARE(gray(mask, 45, 20), 0);
        QCOMPARE(gray(mask, 52, 12), 255);
    }
}

void WhiteInkMaskRendererTest::spreadAndChoke_data()
{
    QTest::addColumn<double>("spreadMm");
    QTest::addColumn<double>("chokeMm");
    QTest::addColumn<QRect>("inked");
    // At 300 dpi a millimetre is 11.81 pixels, and each distance is rounded to whole pixels by
    // itself: 1 mm gives 12, 0.05 mm (0.59) gives 1 and 0.04 mm (0.47) gives 0. In the last row a
    // spread of 12 and a choke of 6 leave the box 6 pixels larger on each side.
    const QRect box(300, 300, 300, 300);
    QTest::newRow("none") << 0.0 << 0.0 << box;
    QTest::newRow("spread 1 mm is 12 px") << 1.0 << 0.0 << box.adjusted(-12, -12, 12, 12);
    QTest::newRow("spread 0.05 mm is 1 px") << 0.05 << 0.0 << box.adjusted(-1, -1, 1, 1);
    QTest::newRow("spread 0.04 mm rounds to 0") << 0.04 << 0.0 << box;
    QTest::newRow("negative spread does nothing") << -1.0 << 0.0 << box;
    QTest::newRow("choke 1 mm") << 0.0 << 1.0 << box.adjusted(12, 12, -12, -12);
    QTest::newRow("spread then choke") << 1.0 << 0.5 << box.adjusted(-6, -6, 6, 6);
}

void WhiteInkMaskRendererTest::spreadAndChoke()
{
    QFETCH(double, spreadMm);
    QFETCH(double, chokeMm);
    QFETCH(QRect, inked);
    // The box ends at 50.8 mm in both directions, so the default 50 x 30 mm label could not hold
    // it together with its spread.
    auto model = document(rectSheet(80, 80));
    WhiteInkSettings settings = white(true);
    settings.spread = mm(spreadMm);
    settings.choke = mm(chokeMm);
    inchBox(*model, settings);
    const QImage mask = WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(80, 80), 300);
    QCOMPARE(inkedRect(mask), inked);
    QCOMPARE(gray(mask, inked.center().x(), inked.center().y()), 255);
}

void WhiteInkMaskRendererTest::morphologyMatchesReference_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    // Width and height differ, so swapped axes would show. A width of 23 is also no multiple of
    // four, so the image's rows carry padding bytes that must not be taken for pixels.
    QTest::newRow("radius 1") << QSize(23, 17) << 1;
    QTest::newRow("radius 3") << QSize(23, 17) << 3;
    // Every window covers the whole image here, so each result is uniform: the largest or the
    // smallest value of the input.
    QTest::newRow("radius past the image") << QSize(9, 6) << 40;
    QTest::newRow("one column") << QSize(1, 12) << 2;
    QTest::newRow("one pixel") << QSize(1, 1) << 5;
}

void WhiteInkMaskRendererTest::morphologyMatchesReference()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    const QImage in = randomMask(size.width(), size.height(), quint32(radius * 1000 + size.width()));
    QCOMPARE(WhiteInkMaskRenderer::dilate(in, radius), reference(in, radius, true));
    QCOMPARE(WhiteInkMaskRenderer::erode(in, radius), reference(in, radius, false));
    QCOMPARE(WhiteInkMaskRenderer::dilate(in, 0), in);
    QCOMPARE(WhiteInkMaskRenderer::erode(in, -3), in);

    // A shape touching the border is not eroded from that side.
    QImage edge(10, 10, QImage::Format_Grayscale8);
    edge.fill(0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            edge.scanLine(y)[x] = 255;
    // Columns 0 to 4 are inked. With radius 2, column 2 still sees only columns 0 to 4 and stays,
    // while column 3 sees the blank column 5 and goes. The left, top and bottom sides lie on the
    // border and lose nothing, which leaves 3 x 10.
    QCOMPARE(inkedRect(WhiteInkMaskRenderer::erode(edge, 2)), QRect(0, 0, 3, 10));
}

// Six 30 x 20 mm labels 4 mm apart, the first at (10 mm, 20 mm). At 254 dpi a millimetre is
// 10 pixels, so every edge lies on the pixel grid.
namespace {
constexpr int tenPerMm = 254;
QSizeF sheetSizeMm(const Model &model)
{
    // Page lengths come in points; 72 / 25.4 = 2.83464566929 points make a millimetre.
    return QSizeF(model.tmplate()->pageWidth().pt() / 2.83464566929,
        model.tmplate()->pageHeight().pt() / 2.83464566929);
}
QPoint labelOriginPx(int column, int row)
{
    // The step from label to label is its size plus the gap: 30 + 4 mm across are 340 pixels, 20 +
    // 4 mm down are 240.
    return QPoint(100 + column * 340, 200 + row * 240);
}
} // namespace

void WhiteInkMaskRendererTest::sheetMaskHoldsEveryLabel()
{
    auto model = document(offsetSheet(30, 20, 3, 2, 4, 10, 20));
    addBox(*model, mm(5).pt(), mm(5).pt(), mm(10).pt(), mm(5).pt())->setWhiteInkSettings(white(true));
    // A background at half density whose spread reaches past the label edge.
    WhiteInkSettings background = white(false, false, true, false, 50);
    // 2 mm are 20 pixels, half the gap between labels, so spread that was not clipped would show
    // up outside the labels.
    background.spread = mm(2);
    ModelBoxObject *under = addBox(*model, 0, 0, mm(30).pt(), mm(20).pt());
    under->setWhiteInkSettings(background);
    model->selectObject(under);
    model->lowerSelectionToBottom();

    const QImage sheet = WhiteInkMaskRenderer::renderSheetMask(*model, sheetSizeMm(*model), tenPerMm);
    // Across: 10 + 3 x 30 + 2 x 4 + 10 = 118 mm. Down: 20 + 2 x 20 + 4 + 20 = 84 mm.
    QCOMPARE(sheet.size(), QSize(1180, 840));
    QCOMPARE(sheet.format(), QImage::Format_Grayscale8);
    // Every label holds the label's own plate at its position; nothing lies outside the labels.
    const QImage label = WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(30, 20), tenPerMm);
    QCOMPARE(label.size(), QSize(300, 200));
    QImage outside = sheet;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect place(labelOriginPx(column, row), label.size());
            QCOMPARE(sheet.copy(place), label);
            // Pixel (100, 70) lies in the full-density box, which covers 50 to 150 by 50 to 100.
            // Pixel (1, 1) has only the half-density background, hence 128.
            QCOMPARE(gray(sheet, place.x() + 100, place.y() + 70), 255);
            QCOMPARE(gray(sheet, place.x() + 1, place.y() + 1), 128);
            // Blanks this label in the copy, so that after the loops only margins and gaps remain
            // to be checked. The first write detaches the copy, and the sheet keeps its pixels. At
            // one byte per pixel, columns serve directly as byte offsets.
            for (int y = place.top(); y <= place.bottom(); ++y)
                memset(outside.scanLine(y) + place.x(), 0, size_t(place.width()));
        }
    }
    QCOMPARE(maxGray(outside), 0);

    // The sheet of a round-cornered label: ink stops at the label's shape.
    auto round = document(offsetSheet(30, 20, 3, 2, 4, 10, 20, 5));
    addBox(*round, 0, 0, mm(30).pt(), mm(20).pt())->setWhiteInkSettings(white(true));
    const QImage rounded = WhiteInkMaskRenderer::renderSheetMask(*round, sheetSizeMm(*round), tenPerMm);
    const QPoint corner = labelOriginPx(2, 1);
    // A corner radius of 5 mm is 50 pixels, so the label's first pixel lies outside its rounded
    // shape although the box covers it; the centre keeps full ink.
    QCOMPARE(gray(rounded, corner.x(), corner.y()), 0);
    QCOMPARE(gray(rounded, corner.x() + 150, corner.y() + 100), 255);

    QVERIFY(WhiteInkMaskRenderer::renderSheetMask(*model, sheetSizeMm(*model), 0).isNull());
    QVERIFY(WhiteInkMaskRenderer::renderSheetMask(*model, QSizeF(0, 10), tenPerMm).isNull());
}

void WhiteInkMaskRendererTest::sheetMaskOfATurnedDocument()
{
    // Turned on its labels the design is 20 mm wide and 30 mm high; its point (x, y) prints at
    // (y, 20 mm - x) from the label's origin.
    auto model = document(offsetSheet(30, 20, 3, 2, 4, 10, 20));
    model->setRotate(true);
    addBox(*model, mm(2).pt(), mm(3).pt(), mm(4).pt(), mm(6).pt())->setWhiteInkSettings(white(true));
    const QImage sheet = WhiteInkMaskRenderer::renderSheetMask(*model, sheetSizeMm(*model), tenPerMm);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect place(labelOriginPx(column, row), QSize(300, 200));
            // The box spans 2 to 6 mm in x and 3 to 9 mm in y. Turned, it prints from 3 to 9 mm
            // across and from 20 - 6 = 14 to 20 - 2 = 18 mm down: 60 x 40 pixels from (30, 140).
            QCOMPARE(inkedRect(sheet.copy(place)), QRect(30, 140, 60, 40));
        }
    }
}

void WhiteInkMaskRendererTest::printedLabelMask_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<QRect>("nearBox");
    QTest::newRow("as designed") << false << QRect(20, 30, 40, 60);
    // Turned, the design is 30 mm wide and 50 mm high; its point (x, y) prints at (y, 30 mm - x).
    QTest::newRow("turned") << true << QRect(30, 240, 60, 40);
}

void WhiteInkMaskRendererTest::printedLabelMask()
{
    QFETCH(bool, turned);
    QFETCH(QRect, nearBox);
    // A 50 x 30 mm label that is the page: the plate of the label as it prints is the sheet's.
    auto model = document();
    model->setRotate(turned);
    addBox(*model, mm(2).pt(), mm(3).pt(), mm(4).pt(), mm(6).pt())->setWhiteInkSettings(white(true));
    // Inside the turned design only, and spread by a millimetre.
    WhiteInkSettings spread = white(false, false, true);
    spread.spread = mm(1);
    // Unturned, this box starts at 38 mm, and even its spread stays below the label's 30 mm of
    // height, so it leaves no ink. Only the turned design has room for it.
    addBox(*model, mm(20).pt(), mm(38).pt(), mm(8).pt(), mm(10).pt())->setWhiteInkSettings(spread);

    const QImage printed = WhiteInkMaskRenderer::renderPrintedLabelMask(*model, tenPerMm);
    QCOMPARE(printed.size(), QSize(500, 300));
    // One rectangular label fills the page, so clipping to its shape removes nothing and both ways
    // of rendering must agree pixel for pixel.
    QCOMPARE(printed, WhiteInkMaskRenderer::renderSheetMask(*model, QSizeF(50, 30), tenPerMm));
    // The left 150 columns hold the near box alone: it ends by column 90, and the far box, where
    // it prints, starts at column 370.
    QCOMPARE(inkedRect(printed.copy(0, 0, 150, 300)), nearBox);
    // The crop starts at column 250, so the rectangle found in it is moved back by 250 to page
    // coordinates.
    if (turned) {
        // The far box, 10 x 8 mm on the label from (38 mm, 2 mm), grown by its spread.
        QCOMPARE(inkedRect(printed.copy(250, 0, 250, 300)).translated(250, 0), QRect(370, 10, 120, 100));
    } else {
        QCOMPARE(printed, WhiteInkMaskRenderer::renderLabelMask(*model, QSizeF(50, 30), tenPerMm));
    }

    QVERIFY(WhiteInkMaskRenderer::renderPrintedLabelMask(*model, 0).isNull());
    // A model without a template has no label frame to take a size from, which gives a null image.
    QVERIFY(WhiteInkMaskRenderer::renderPrintedLabelMask(Model(), tenPerMm).isNull());
}

QTEST_MAIN(WhiteInkMaskRendererTest)
#include "tst_whiteinkmaskrenderer.moc"
