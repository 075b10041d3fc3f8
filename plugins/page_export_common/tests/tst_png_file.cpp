// The fast PNG writer of the page exporters, read back by Qt's PNG reader (libpng): every pixel
// as it was, grey and RGBA with alpha, rows repeated in runs shorter and longer than the blocks
// it writes them from, and the resolution.
#include "PngFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Rows of noise between bands of repeated rows (blank, then one pattern, of the given heights).
QImage banded(QImage::Format format, int width, const QList<int> &bands)
{
    int height = 0;
    for (int band : bands)
        height += band + 3;
    QImage image(width, height, format);
    QRandomGenerator random(42);
    int y = 0;
    for (int i = 0; i < bands.size(); ++i) {
        for (int k = 0; k < 3; ++k, ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, format == QImage::Format_Grayscale8 ? random.bounded(256) : random.generate());
        }
        const uint fill = i % 2 ? 0u : (format == QImage::Format_Grayscale8 ? 0u : qRgba(255, 255, 255, 255));
        for (int k = 0; k < bands.at(i); ++k, ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, format == QImage::Format_Grayscale8 && i % 2 ? (x * 7) % 256 : fill);
        }
    }
    return image;
}

} // namespace

class PngFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readBackAsWritten_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("grey, runs around the block size")
            << banded(QImage::Format_Grayscale8, 37, { 0, 1, 63, 64, 65, 130 });
        QTest::newRow("RGBA with alpha, runs around the block size")
            << banded(QImage::Format_ARGB32, 23, { 2, 64, 129, 1 });
        QImage tiny(1, 1, QImage::Format_ARGB32);
        tiny.fill(qRgba(10, 20, 30, 40));
        QTest::newRow("one pixel") << tiny;
        QImage blank(300, 500, QImage::Format_Grayscale8);
        blank.fill(0);
        QTest::newRow("all rows alike") << blank;
        QImage premultiplied(5, 4, QImage::Format_ARGB32_Premultiplied);
        premultiplied.fill(qRgba(0, 0, 128, 128));
        QTest::newRow("premultiplied") << premultiplied;
    }

    void readBackAsWritten()
    {
        QFETCH(QImage, image);
        image.setDotsPerMeterX(23622);
        image.setDotsPerMeterY(11811);
        const QByteArray png = talv::plugins::encodePng(image);
        QVERIFY(png.startsWith("\x89PNG"));
        QBuffer buffer;
        buffer.setData(png);
        QImageReader reader(&buffer, "png");
        QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(read.dotsPerMeterX(), 23622);
        QCOMPARE(read.dotsPerMeterY(), 11811);
        const bool grey = image.format() == QImage::Format_Grayscale8;
        QCOMPARE(read.format(), grey ? QImage::Format_Grayscale8 : QImage::Format_ARGB32);
        QCOMPARE(read, grey ? image : image.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(PngFileTest)
#include "tst_png_file.moc"
