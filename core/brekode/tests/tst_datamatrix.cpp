#include "RecordingRenderer.h"
#include "ScanSupport.h"

#include "brekode/Factory.h"

#include <QTemporaryDir>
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

    // Symbols of several sizes, one and two data regions across, drawn into a requested box:
    // the size the data needs, square modules on one grid, the symbol as large as the box
    // allows (or its minimum when a side of the box is short), and dmtxread reads it back
    // from the drawing.
    void sizedIntoABox_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QSizeF>("box"); // requested, in points
        QTest::addColumn<int>("size"); // modules per side, without the quiet zone
        QTest::addColumn<double>("side"); // the drawing's side, in points

        QTest::newRow("16x16, height limits")
            << QByteArray("DATAMATRIX16") << true << QSizeF(60, 40) << 16 << 40.0; // 12 codewords
        QTest::newRow("32x32, width limits") << QByteArray("Quorvel labels ").repeated(4) + "\xe9" << false
                                             << QSizeF(40, 90) << 32 << 40.0; // 60 + 2 codewords
        QTest::newRow("36x36, 2x2 regions, square box") << QByteArray("abcdefghij").repeated(8) << true
                                                        << QSizeF(100, 100) << 36 << 100.0; // 80 codewords
        QTest::newRow("64x64, 4x4 regions, two blocks")
            << QByteArray("Lot 0042-1977/").repeated(25) << false << QSizeF(150, 200) << 64
            << 150.0; // 25 x 10 codewords
        QTest::newRow("32x32, box too short: minimum size")
            << QByteArray(62, 'Z') << true << QSizeF(100, 30) << 32 << 34 * 1.125;
    }

    void sizedIntoABox()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, quiet);
        QFETCH(QSizeF, box);
        QFETCH(int, size);
        QFETCH(double, side);
        if (!scan::haveTool(QStringLiteral("dmtxread")))
            QFAIL("dmtxread (dmtx-utils) is needed: scripts/install-deps.sh");

        auto barcode = dataMatrix(data.toStdString(), quiet, box.width(), box.height());
        QVERIFY(barcode->isDataValid());
        QCOMPARE(barcode->width(), side);
        QCOMPARE(barcode->height(), side);

        // Every module is the same square, on the grid that starts one module in when there is
        // a quiet zone; the finder's solid left column and bottom row span all the modules.
        const int n = size + (quiet ? 2 : 0);
        const double module = side / n;
        const int start = quiet ? 1 : 0;
        bool dark[144][144] = {};
        for (const DrawCall &b : record(*barcode).of(DrawCall::Box)) {
            QVERIFY(qAbs(b.a - module) < 1e-9 && qAbs(b.b - module) < 1e-9);
            const int col = qRound(b.x / module) - start, row = qRound(b.y / module) - start;
            QVERIFY(qAbs((col + start) * module - b.x) < 1e-9 && qAbs((row + start) * module - b.y) < 1e-9);
            QVERIFY(col >= 0 && col < size && row >= 0 && row < size);
            dark[row][col] = true;
        }
        for (int i = 0; i < size; ++i)
            QVERIFY(dark[i][0] && dark[size - 1][i]);

        QTemporaryDir dir;
        const QString png = dir.filePath("symbol.png");
        QVERIFY(scan::renderPng(*barcode, png, 3));
        QCOMPARE(scan::dmtx(png), data);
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
