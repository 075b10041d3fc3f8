#include "../../brekode/tests/ScanSupport.h"

#include "barcode/Backends.h"
#include "brekode/BarcodeDataMatrix.h"
#include "brekode/Factory.h"

#include <QTemporaryDir>
#include <QtTest>

#include <zint.h>

#include <memory>

// Every Data Matrix size the system draws, read back by two decoders that share no code with
// it (zxing-cpp and dmtxread); the built-in encoder's module grid against libzint's for the
// same data and size.

namespace {

struct Square
{
    int size;
    int capacity; // data codewords
};

const Square squares[] = { { 10, 3 }, { 12, 5 }, { 14, 8 }, { 16, 12 }, { 18, 18 }, { 20, 22 }, { 22, 30 },
    { 24, 36 }, { 26, 44 }, { 32, 62 }, { 36, 86 }, { 40, 114 }, { 44, 144 }, { 48, 174 }, { 52, 204 },
    { 64, 280 }, { 72, 368 }, { 80, 456 }, { 88, 576 }, { 96, 696 }, { 104, 816 }, { 120, 1050 },
    { 132, 1304 }, { 144, 1558 } };

using Grid = QList<QByteArray>; // one text row per module row, '1' dark

Grid builtInGrid(const QByteArray &data)
{
    brekode::BarcodeDataMatrix encoder;
    brekode::Matrix<bool> matrix;
    Grid grid;
    if (!encoder.encode(data.toStdString(), matrix))
        return grid;
    for (int row = 0; row < matrix.ny(); ++row) {
        QByteArray line;
        for (int col = 0; col < matrix.nx(); ++col)
            line += matrix.at(row, col) ? '1' : '0';
        grid.append(line);
    }
    return grid;
}

// zint's square size number option_2 is 1 for 10x10 up to 24 for 144x144.
Grid zintGrid(const QByteArray &data, int sizeNumber)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_DATAMATRIX;
    symbol->input_mode = DATA_MODE;
    symbol->option_2 = sizeNumber;
    symbol->option_3 = DM_SQUARE;
    Grid grid;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()))
        < ZINT_ERROR) {
        for (int row = 0; row < symbol->rows; ++row) {
            QByteArray line;
            for (int col = 0; col < symbol->width; ++col)
                line += ((symbol->encoded_data[row][col >> 3] >> (col & 7)) & 1) ? '1' : '0';
            grid.append(line);
        }
    }
    ZBarcode_Delete(symbol);
    return grid;
}

QString firstDifference(const Grid &ours, const Grid &theirs)
{
    if (ours.size() != theirs.size())
        return QStringLiteral("%1 rows against %2").arg(ours.size()).arg(theirs.size());
    for (int row = 0; row < ours.size(); ++row) {
        if (ours.at(row) != theirs.at(row))
            return QStringLiteral("row %1:\n  ours %2\n  zint %3")
                .arg(row)
                .arg(QString::fromLatin1(ours.at(row)), QString::fromLatin1(theirs.at(row)));
    }
    return QString();
}

} // namespace

class TestDataMatrixSizes : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    int mCount = 0;

    // The symbol with its quiet zone as a PNG file, one point a pixel.
    QString paint(const brekode::Barcode &barcode)
    {
        const QString path = mDir.filePath(QStringLiteral("symbol-%1.png").arg(++mCount));
        return scan::renderPng(barcode, path, 1) ? path : QString();
    }

    void decodesWithBoth(const QString &path, const QByteArray &data)
    {
        QCOMPARE(scan::zxing(path, QStringLiteral("DataMatrix")), QList<QByteArray> { data });
        QCOMPARE(scan::dmtx(path), data);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        if (!scan::haveTool(QStringLiteral("dmtxread")) || !scan::haveZxing())
            QFAIL("dmtxread (dmtx-utils) and zxing-cpp (python3-zxing-cpp, python3-pil) are needed: "
                  "scripts/install-deps.sh");
        quorvel::barcode::Backends::init();
    }

    // Each size filled to its last codeword, and each size holding one codeword more than the
    // size below it (the most padding it can carry); digits, which both encoders put into
    // ASCII digit pairs.
    void squareGridEqualsZint_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("sizeNumber");
        int previous = 0;
        for (int i = 0; i < 24; ++i) {
            const Square &s = squares[i];
            QTest::addRow("%dx%d full", s.size, s.size) << QByteArray(2 * s.capacity, '3') << i + 1;
            QTest::addRow("%dx%d padded", s.size, s.size) << QByteArray(2 * previous + 1, '8') << i + 1;
            previous = s.capacity;
        }
    }

    void squareGridEqualsZint()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, sizeNumber);
        const Grid ours = builtInGrid(data);
        QCOMPARE(ours.size(), squares[sizeNumber - 1].size);
        const QString difference = firstDifference(ours, zintGrid(data, sizeNumber));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Every square size of the built-in encoder, filled to capacity, with letters and bytes of
    // 128 and above in it.
    //
    // dmtxread (libdmtx 0.7.7) reads 144x144 in its own encoder's layout, whose check codewords
    // start at the first block; it misreads the standard symbol (zint's as well as ours), so
    // that size is read by zxing-cpp alone, and its grid is held against zint's above.
    void everySquareSizeDecodes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("dmtxread");
        for (const Square &s : squares) {
            // "Lot" costs 3 codewords, the upper-shifted byte 2, the digit pairs the rest.
            QByteArray data = s.capacity >= 5 ? QByteArray("\xe9Lot") : QByteArray("\xe9");
            data += QByteArray(2 * (s.capacity - (s.capacity >= 5 ? 5 : 2)), '4');
            QTest::addRow("%dx%d", s.size, s.size) << data << s.size << (s.size != 144);
        }
    }

    void everySquareSizeDecodes()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, size);
        QFETCH(bool, dmtxread);
        QCOMPARE(builtInGrid(data).size(), size);
        std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode("datamatrix"));
        barcode->setQuietZone(true);
        // Four points a module.
        barcode->build(data.toStdString(), 4 * (size + 2), 4 * (size + 2));
        QVERIFY(barcode->isDataValid());
        const QString path = paint(*barcode);
        QVERIFY(!path.isEmpty());
        QCOMPARE(scan::zxing(path, QStringLiteral("DataMatrix")), QList<QByteArray> { data });
        if (dmtxread)
            QCOMPARE(scan::dmtx(path), data);
    }

    // The rectangular sizes that the zint style picks for its data, drawn through the adapter
    // into a square box, which the symbol's own proportions fill across.
    void rectangularSizesDecode_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<double>("ratio"); // width over height
        QTest::newRow("8x32") << QByteArray(20, '1') << 32.0 / 8;
        QTest::newRow("12x26") << QByteArray(32, '2') << 26.0 / 12;
        QTest::newRow("16x36") << QByteArray(64, '5') << 36.0 / 16;
        QTest::newRow("16x48") << QByteArray(98, '6') << 48.0 / 16;
    }

    void rectangularSizesDecode()
    {
        QFETCH(QByteArray, data);
        QFETCH(double, ratio);
        std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode("zint::dmtx"));
        QVERIFY(barcode);
        barcode->setQuietZone(false);
        barcode->build(data.toStdString(), 240, 240);
        QVERIFY(barcode->isDataValid());
        QVERIFY2(qAbs(barcode->width() / barcode->height() - ratio) < 1e-6,
            qPrintable(QStringLiteral("%1 x %2").arg(barcode->width()).arg(barcode->height())));
        const QString path = paint(*barcode);
        QVERIFY(!path.isEmpty());
        decodesWithBoth(path, data);
    }
};

QTEST_MAIN(TestDataMatrixSizes)
#include "tst_datamatrixsizes.moc"
