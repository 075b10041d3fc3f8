#include "RecordingRenderer.h"

#include "brekode/Factory.h"

#include <QtTest>

#include <memory>

using namespace brekode;

namespace {

std::unique_ptr<Barcode> dataMatrix(const std::string &data, bool quiet = false, double w = 0, double h = 0)
{
    std::unique_ptr<Barcode> barcode(Factory::createBarcode("datamatrix"));
    barcode->setQuietZone(quiet);
    barcode->build(data, w, h);
    return barcode;
}

// Modules per side of the symbol built for the data (no quiet zone, smallest size).
int modules(const std::string &data)
{
    auto barcode = dataMatrix(data);
    return barcode->isDataValid() ? qRound(barcode->width() / 1.125) : 0;
}

} // namespace

class TestDataMatrix : public QObject
{
    Q_OBJECT

private slots:
    void symbolSize_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("size");

        QTest::newRow("default digits, 7 codewords") << QByteArray("1234567890AB") << 14;
        QTest::newRow("3 codewords") << QByteArray("123456") << 10;
        QTest::newRow("4 codewords") << QByteArray("1234567") << 12;
        QTest::newRow("odd digit before a letter") << QByteArray("1A2B3C") << 14; // 6 codewords
        QTest::newRow("digit pairs around letters") << QByteArray("12AB3") << 12; // 12, A, B, 3
        QTest::newRow("byte 128 and up costs two") << QByteArray("\xe9\xe9") << 12;
        QTest::newRow("one high byte") << QByteArray("\x80") << 10;
        QTest::newRow("1558 codewords") << QByteArray(3116, '7') << 144;
        QTest::newRow("1559 codewords") << QByteArray(3117, '7') << 0;
        QTest::newRow("1559 with high bytes") << QByteArray(779, '\xff') + "AB" << 0;
    }

    void symbolSize()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, size);
        QCOMPARE(modules(data.toStdString()), size);
    }

    // Every size is chosen exactly at its capacity, and one codeword more takes the next size.
    void everySize()
    {
        const int sizes[] = { 10, 12, 14, 16, 18, 20, 22, 24, 26, 32, 36, 40, 44, 48, 52, 64, 72, 80, 88, 96,
            104, 120, 132, 144 };
        const int capacity[] = { 3, 5, 8, 12, 18, 22, 30, 36, 44, 62, 86, 114, 144, 174, 204, 280, 368, 456,
            576, 696, 816, 1050, 1304, 1558 };
        for (int i = 0; i < 24; ++i) {
            const std::string full(2 * capacity[i], '5');
            QCOMPARE(modules(full), sizes[i]);
            QCOMPARE(modules(full + "55"), i + 1 < 24 ? sizes[i + 1] : 0);
        }
    }

    void invalidDataHasNoSize()
    {
        auto barcode = dataMatrix(std::string(3117, '1'), true, 100, 100);
        QVERIFY(!barcode->isEmpty());
        QVERIFY(!barcode->isDataValid());
        QCOMPARE(barcode->width(), 0.0);
        QCOMPARE(barcode->height(), 0.0);
        QCOMPARE(record(*barcode).primitiveCount(), std::size_t(0));
    }

    // Finder pattern of a 10x10 symbol: solid left column and bottom row, alternating top row
    // (dark first) and right column (light first); only the quiet-zone flag changes the drawing.
    void finderPatternAndFlags()
    {
        auto barcode = dataMatrix("123456");
        bool dark[10][10] = {};
        for (const DrawCall &box : record(*barcode).of(DrawCall::Box))
            dark[qRound(box.y / 1.125)][qRound(box.x / 1.125)] = true;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(dark[i][0]);
            QVERIFY(dark[9][i]);
            QCOMPARE(dark[0][i], i % 2 == 0);
            QCOMPARE(dark[i][9], i % 2 == 1 || i == 9);
        }

        std::unique_ptr<Barcode> flagged(Factory::createBarcode("datamatrix"));
        flagged->setShowText(true);
        flagged->setChecksum(false);
        flagged->setQuietZone(false);
        flagged->build("123456", 0, 0);
        QCOMPARE(record(*flagged).primitiveCount(), record(*barcode).primitiveCount());

        auto quiet = dataMatrix("123456", true, 0, 0);
        QCOMPARE(quiet->width(), 12 * 1.125);
        QCOMPARE(record(*quiet).of(DrawCall::Box).front().x, 1.125);
    }
};

QTEST_MAIN(TestDataMatrix)
#include "tst_datamatrix.moc"
