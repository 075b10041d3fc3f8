/*
 * Checks the parts that barcode types share: the type registry, the build states and module layout
 * of 2D symbols, the dispatch of primitives, and painting through Qt. A small encoder with a known
 * diagonal grid stands in for a real symbology, so box counts and positions can be worked out by
 * hand. Layout and dispatch are checked on recorded calls, while the painting tests draw into an
 * image and look at single pixels or areas.
 */
#include "RecordingRenderer.h"

#include "brekode/Barcode2dBase.h"
#include "brekode/Factory.h"
#include "brekode/QtRenderer.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace brekode;

namespace {

// A 2D encoder whose grid is given by the test: data "bad" fails to encode.
class FixedGrid : public Barcode2dBase
{
public:
    explicit FixedGrid(int n)
        : mN(n)
    { }

protected:
    // Gives two separate ways to fail: "invalid" is refused here, while "bad" passes and fails
    // later in encode().
    bool validate(const std::string &raw) override { return raw != "invalid"; }
    bool encode(const std::string &cooked, Matrix<bool> &matrix) override
    {
        if (cooked == "bad")
            return false;
        matrix.resize(mN, mN);
        // One dark module per row and column, so a grid of n gives n boxes and box i lies at
        // column i, row i.
        for (int i = 0; i < mN; ++i)
            matrix.set(i, i, true); // diagonal
        return true;
    }

private:
    int mN;
};

// The creator hands over a new object that the caller must delete; the tests put it into a
// unique_ptr. Its size of 3 differs from createOther()'s 5, so the width of a built symbol tells
// which creator ran.
Barcode *createFixed()
{
    return new FixedGrid(3);
}

Barcode *createOther()
{
    return new FixedGrid(5);
}

} // namespace

class TestFramework : public QObject
{
    Q_OBJECT

private slots:
    void factoryBuiltIns()
    {
        const std::list<std::string> expected = { "code39", "code39ext", "upc-a", "ean-13", "postnet",
            "postnet-5", "postnet-9", "postnet-11", "cepnet", "onecode", "datamatrix" };
        const std::list<std::string> types = Factory::getSupportedTypes();
        // Must come before std::equal, which reads as many entries from types as expected holds.
        // Further types may follow the built-in ones, so just the beginning of the list is
        // compared.
        QVERIFY(types.size() >= expected.size());
        QVERIFY(std::equal(expected.begin(), expected.end(), types.begin()));
        for (const std::string &id : expected) {
            std::unique_ptr<Barcode> barcode(Factory::createBarcode(id));
            QVERIFY2(barcode, id.c_str());
        }
        // Type ids are case-sensitive, and asking for an unknown id gives null rather than some
        // default barcode.
        QVERIFY(!Factory::isTypeSupported("Code39"));
        QCOMPARE(Factory::createBarcode("zint::code128"), nullptr);
    }

    void factoryReplacesCreatorAndListsTwice()
    {
        // Registering an id again replaces its creator but still adds a second entry to the list
        // of types. The registration outlives this test function, since nothing here removes it.
        Factory::registerType("test-grid", &createFixed);
        Factory::registerType("test-grid", &createOther);
        std::unique_ptr<Barcode> barcode(Factory::createBarcode("test-grid"));
        barcode->setQuietZone(false);
        barcode->build("x", 0, 0);
        // 5 modules give 5.625 points; the first creator's 3 modules would give 3.375.
        QCOMPARE(barcode->width(), 5 * 1.125); // the second creator
        const std::list<std::string> types = Factory::getSupportedTypes();
        QCOMPARE(std::count(types.begin(), types.end(), "test-grid"), 2);
    }

    // Separates "empty" from "not valid": a new object or empty data is both, while data that
    // fails to build is not empty but still invalid, with no size and nothing to draw.
    void buildStates()
    {
        FixedGrid grid(21);
        QVERIFY(grid.quietZone());
        QVERIFY(grid.isEmpty());
        QVERIFY(!grid.isDataValid());

        grid.build("", 10, 10);
        QVERIFY(grid.isEmpty());
        QVERIFY(!grid.isDataValid());
        QCOMPARE(grid.width(), 0.0);
        QCOMPARE(record(grid).primitiveCount(), std::size_t(0));

        grid.build("ok", 10, 10);
        QVERIFY(!grid.isEmpty());
        QVERIFY(grid.isDataValid());
        QCOMPARE(record(grid).primitiveCount(), std::size_t(21));

        // A failed build after a good one leaves nothing of the earlier drawing.
        for (const char *bad : { "invalid", "bad" }) {
            // The good build is repeated in each round so that there is a drawing and a size to
            // clear before the failing one.
            grid.build("ok", 10, 10);
            grid.build(bad, 10, 10);
            QVERIFY(!grid.isEmpty());
            QVERIFY(!grid.isDataValid());
            QCOMPARE(grid.width(), 0.0);
            QCOMPARE(grid.height(), 0.0);
            QCOMPARE(record(grid).primitiveCount(), std::size_t(0));
        }
    }

    void moduleDrawing_data()
    {
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<double>("reqW");
        QTest::addColumn<double>("reqH");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("module");

        // The quiet zone adds one module on each side, so 21 + 2 = 23 modules of at least 1.125
        // points need 25.875. A 10 x 10 box is smaller, and the symbol keeps that minimum.
        QTest::newRow("small box keeps minimum") << true << 10.0 << 10.0 << 25.875 << 1.125;
        // The shorter side decides: 60 / 23 gives modules of about 2.609 points, and the symbol
        // stays square.
        QTest::newRow("scaled to the short side") << true << 100.0 << 60.0 << 60.0 << 1.125 * 60 / 25.875;
        // The width of 100 would allow a larger symbol, but the height of 20 is under 25.875, so
        // both sides fall back to the minimum.
        QTest::newRow("one side too small") << true << 100.0 << 20.0 << 25.875 << 1.125;
        QTest::newRow("no quiet zone") << false << 0.0 << 0.0 << 23.625 << 1.125;
    }

    void moduleDrawing()
    {
        QFETCH(bool, quiet);
        QFETCH(double, reqW);
        QFETCH(double, reqH);
        QFETCH(double, size);
        QFETCH(double, module);

        FixedGrid grid(21);
        grid.setQuietZone(quiet);
        grid.build("ok", reqW, reqH);
        QVERIFY(qAbs(grid.width() - size) < 1e-9);
        QVERIFY(qAbs(grid.height() - size) < 1e-9);

        const auto boxes = record(grid).of(DrawCall::Box);
        QCOMPARE(boxes.size(), std::size_t(21));
        // The reported size includes the quiet zone, but the zone itself draws nothing; it merely
        // shifts the first box by one module in both directions.
        const double start = quiet ? module : 0;
        for (int i = 0; i < 21; ++i) {
            QVERIFY(qAbs(boxes[i].x - (start + i * module)) < 1e-9);
            QVERIFY(qAbs(boxes[i].y - (start + i * module)) < 1e-9);
            QVERIFY(qAbs(boxes[i].a - module) < 1e-9);
        }
    }

    void renderDispatchesInOrder()
    {
        // The null entry must be passed over without a call, which leaves five primitives plus
        // begin and end: seven calls.
        std::list<DrawingPrimitive *> primitives = {
            new DrawingPrimitiveLine(1, 2, 3, 4),
            nullptr,
            new DrawingPrimitiveBox(5, 6, 7, 8),
            new DrawingPrimitiveText(9, 10, 11, "t", HAlign::Right),
            new DrawingPrimitiveRing(12, 13, 14, 15),
            new DrawingPrimitiveHexagon(16, 17, 18),
        };
        RecordingRenderer r;
        r.render(40, 50, primitives);
        for (DrawingPrimitive *p : primitives)
            delete p;

        QCOMPARE(r.calls.size(), std::size_t(7));
        const DrawCall::Kind kinds[] = { DrawCall::Begin, DrawCall::Line, DrawCall::Box, DrawCall::Text,
            DrawCall::Ring, DrawCall::Hexagon, DrawCall::End };
        for (int i = 0; i < 7; ++i)
            QCOMPARE(r.calls[i].kind, kinds[i]);
        QCOMPARE(r.calls[0].a, 40.0);
        QCOMPARE(r.calls[0].b, 50.0);
        QCOMPARE(r.calls[3].text, std::string("t"));
        QCOMPARE(r.calls[3].halign, HAlign::Right);
        QCOMPARE(r.calls[4].b, 15.0);
        QCOMPARE(r.calls[5].a, 18.0);
    }

    void qtRendererWithoutPainterDoesNothing()
    {
        FixedGrid grid(3);
        grid.build("ok", 0, 0);
        QtRenderer renderer;
        QCOMPARE(renderer.painter(), nullptr);
        grid.render(renderer); // must not crash
    }

    void qtRendererTextSize()
    {
        // The two results are not in one proportion: 8 gives three quarters of the size, but 0.2
        // gives twice the size.
        QCOMPARE(QtRenderer::textPointSize(0.2), 0.4);
        QCOMPARE(QtRenderer::textPointSize(8), 6.0);
    }

    // Pixels painted at 1 px per point: a filled disc, an outline ring, a box, a bar and a
    // hexagon, in the painter's pen colour, and the painter's state restored afterwards.
    void qtRendererPaints()
    {
        // A line width of 0 makes the first ring a filled disc, while width 1 leaves the second
        // one hollow.
        std::list<DrawingPrimitive *> primitives = {
            new DrawingPrimitiveRing(20, 20, 10, 0),
            new DrawingPrimitiveRing(60, 20, 10, 1),
            new DrawingPrimitiveBox(80, 40, 10, 10),
            new DrawingPrimitiveLine(10, 40, 4, 20),
            new DrawingPrimitiveHexagon(50, 40, 20),
        };
        QImage image(100, 70, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red));
        // A brush unlike the pen shows both that shapes are filled in the pen's colour and that
        // the brush is put back afterwards.
        painter.setBrush(Qt::green);
        QtRenderer renderer(&painter);
        renderer.render(100, 70, primitives);
        QCOMPARE(painter.brush().color(), QColor(Qt::green));
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        painter.end();
        for (DrawingPrimitive *p : primitives)
            delete p;

        const QRgb red = qRgb(255, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        QCOMPARE(image.pixel(20, 20), red); // disc centre filled
        QCOMPARE(image.pixel(60, 20), white); // ring centre empty
        // The centre is at y 20 and the radius is 10, so the top of the outline is at y 10.
        QCOMPARE(image.pixel(60, 10), red); // ring outline
        QCOMPARE(image.pixel(85, 45), red);
        QCOMPARE(image.pixel(12, 50), red); // the bar spans x 10..14
        QCOMPARE(image.pixel(15, 50), white);
        // The hexagon is given by its top centre and height: from (50, 40) with height 20 its
        // middle is (50, 50).
        QCOMPARE(image.pixel(50, 50), red); // hexagon body
        QCOMPARE(image.pixel(43, 41), white); // outside the hexagon's upper-left edge
    }

    void qtRendererTextBaselineAndAlignment()
    {
        // Both texts share the anchor x = 100, so alignment alone decides on which side the ink
        // falls. "WWW" has no descenders, so ink below the baseline would mean a wrong vertical
        // position.
        std::list<DrawingPrimitive *> primitives = {
            new DrawingPrimitiveText(100, 40, 24, "WWW", HAlign::Right),
            new DrawingPrimitiveText(100, 80, 24, "WWW", HAlign::Left),
        };
        QImage image(200, 100, QImage::Format_RGB32);
        // 2835 dots per metre is 72 dpi, which makes one point of font size one pixel.
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QtRenderer renderer(&painter);
        renderer.render(200, 100, primitives);
        painter.end();
        for (DrawingPrimitive *p : primitives)
            delete p;

        // Ranges exclude x1 and y1. The threshold of 128 ignores the faint edge pixels of
        // antialiased glyphs.
        auto inkIn = [&](int x0, int x1, int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        // Right-aligned text ends at x = 100 and sits on the baseline y = 40.
        QVERIFY(inkIn(60, 100, 25, 40));
        // Starts at 101 and, below, at row 42 to leave a little room for rounding at the glyph
        // edges.
        QVERIFY(!inkIn(101, 200, 0, 45));
        QVERIFY(!inkIn(0, 200, 42, 60));
        // Left-aligned text starts at x = 100.
        QVERIFY(inkIn(100, 140, 65, 80));
        QVERIFY(!inkIn(0, 99, 60, 100));
    }
};

// The test class is declared in a source file, so its generated moc code has to be included after
// it.
QTEST_MAIN(TestFramework)
#include "tst_framework.moc"
