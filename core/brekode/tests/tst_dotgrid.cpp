#include "brekode/Barcode.h"
#include "brekode/DotGridRenderer.h"
#include "brekode/Factory.h"
#include "brekode/QtRenderer.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace brekode;

namespace {

std::unique_ptr<Barcode> built(const char *type, const char *data, double w, double h)
{
    std::unique_ptr<Barcode> barcode(Factory::createBarcode(type));
    barcode->setShowText(false);
    barcode->setChecksum(false);
    barcode->build(data, w, h);
    return barcode;
}

// The barcode painted on a white image whose pixels are the dots, through `world` (barcode
// points to pixels), antialiased as the exporters paint; with a dot grid or as before.
QImage paint(const Barcode &barcode, const QTransform &world, bool onDots, QSize size = QSize(400, 400))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setWorldTransform(world);
    painter.setPen(Qt::black);
    if (onDots) {
        DotGridRenderer renderer(&painter, QTransform(), barcode.moduleWidth(), barcode.moduleHeight());
        barcode.render(renderer);
    } else {
        QtRenderer renderer(&painter);
        barcode.render(renderer);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// The smallest part of the image that holds every pixel that is not white.
QImage inked(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.constScanLine(y)[x] != 255)
                box |= QRect(x, y, 1, 1);
    return image.copy(box);
}

QList<int> runs(const QImage &image, int y)
{
    QList<int> result;
    const uchar *line = image.constScanLine(y);
    int x = 0;
    while (x < image.width() && line[x] == 255)
        ++x;
    for (; x < image.width(); ++x) {
        if (result.isEmpty() || (line[x] < 128) != (line[x - 1] < 128))
            result.append(0);
        ++result.last();
    }
    if (!result.isEmpty() && line[image.width() - 1] >= 128)
        result.removeLast(); // the white after the last bar
    return result;
}

} // namespace

class TestDotGrid : public QObject
{
    Q_OBJECT

private slots:
    void moduleDots_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("dots");
        // Nearest dot, halves up, never below one.
        QTest::newRow("0.25 mm at 203") << 0.25 << 203 << 2; // 1.998
        QTest::newRow("0.33 mm at 203") << 0.33 << 203 << 3; // 2.637
        QTest::newRow("0.38 mm at 300") << 0.38 << 300 << 4; // 4.488
        QTest::newRow("0.5 mm at 600") << 0.5 << 600 << 12; // 11.81
        QTest::newRow("half a dot") << 25.4 / 400 << 200 << 1; // 0.5
        QTest::newRow("two and a half") << 25.4 * 2.5 / 203 << 203 << 3;
        QTest::newRow("a tenth of a dot") << 0.0125 << 203 << 1;
    }
    void moduleDots()
    {
        QFETCH(double, mm);
        QFETCH(int, dpi);
        QFETCH(int, dots);
        QCOMPARE(DotGridRenderer::moduleDots(mm * 72 / 25.4, dpi / 72.0), dots);
    }

    // Code 39's wide elements are 2.5 narrow ones: every wide bar and space gets the same whole
    // dots, the half rounded up, wherever it falls.
    void wideElementsOfCode39_data()
    {
        QTest::addColumn<int>("narrow");
        QTest::addColumn<int>("wide");
        QTest::newRow("1 dot") << 1 << 3;
        QTest::newRow("2 dots") << 2 << 5;
        QTest::newRow("3 dots") << 3 << 8;
    }
    void wideElementsOfCode39()
    {
        QFETCH(int, narrow);
        QFETCH(int, wide);
        // Built at 0.54 pt per narrow element, painted at a scale that makes it narrow + 0.3
        // dots, from a place between dots.
        std::unique_ptr<Barcode> barcode = built("code39", "TL-2041", 0, 30);
        const double scale = (narrow + 0.3) / barcode->moduleWidth();
        const QImage image
            = paint(*barcode, QTransform::fromScale(scale, scale) * QTransform::fromTranslate(3.4, 2.6), true,
                QSize(int(barcode->width() * scale) + 10, 120));
        const QList<int> row = runs(image, 40);
        QCOMPARE(row.size(), 9 * 10 - 1); // nine characters of five bars and four spaces, gaps between
        for (int run : row)
            QVERIFY2(run == narrow || run == wide, qPrintable(QString::number(run)));
        QCOMPARE(runs(image, 10), row);
    }

    // A 2D symbol turned by quarter turns or mirrored is the same set of whole-dot cells, turned.
    void quarterTurnsAndMirrors_data()
    {
        QTest::addColumn<QTransform>("turn");
        QTest::newRow("none") << QTransform();
        QTest::newRow("90") << QTransform().rotate(90);
        QTest::newRow("180") << QTransform().rotate(180);
        QTest::newRow("270") << QTransform().rotate(270);
        QTest::newRow("mirrored") << QTransform::fromScale(-1, 1);
        QTest::newRow("mirrored 90") << QTransform::fromScale(-1, 1).rotate(90);
    }
    void quarterTurnsAndMirrors()
    {
        QFETCH(QTransform, turn);
        std::unique_ptr<Barcode> barcode = built("datamatrix", "1234567890AB", 40, 40);
        const double scale = 203 / 72.0; // 40 pt over 16 modules: 7.05 dots, 7 when rounded
        const QTransform place = QTransform::fromTranslate(200.3, 199.6);
        const QImage straight = inked(paint(*barcode, QTransform::fromScale(scale, scale) * place, true));
        const QImage turned
            = inked(paint(*barcode, QTransform::fromScale(scale, scale) * turn * place, true));

        QCOMPARE(straight.width(), 14 * 7); // the cells, without the quiet zone
        QCOMPARE(turned, straight.transformed(turn).convertToFormat(QImage::Format_Grayscale8));
        for (int y = 0; y < straight.height(); ++y)
            for (int x = 0; x < straight.width(); ++x)
                QVERIFY(straight.pixel(x, y) == qRgb(0, 0, 0) || straight.pixel(x, y) == qRgb(255, 255, 255));
    }

    // Turned by another angle, or without a module, there is no whole-dot layout: the barcode is
    // drawn exactly as QtRenderer draws it.
    void withoutALayoutItDrawsAsBefore_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QTransform>("world");
        QTest::newRow("turned 30 degrees")
            << "datamatrix" << QTransform::fromTranslate(150, 50).rotate(30).scale(3.1, 3.1);
        QTest::newRow("sheared") << "code39" << QTransform(2.8, 0.3, 0, 2.8, 10, 10);
    }
    void withoutALayoutItDrawsAsBefore()
    {
        QFETCH(QString, type);
        QFETCH(QTransform, world);
        std::unique_ptr<Barcode> barcode = built(type.toLatin1().constData(), "TL-2041", 0, 30);
        QVERIFY(barcode->isDataValid());
        QCOMPARE(paint(*barcode, world, true), paint(*barcode, world, false));
    }
};

QTEST_MAIN(TestDotGrid)
#include "tst_dotgrid.moc"
