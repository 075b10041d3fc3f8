/*
 * Paints barcodes into PNG files and compares what external scanners read with the data that went
 * in, which checks encoding and drawing together. paint() builds a symbol and writes the file, and
 * the slots pass its path to zbar for linear codes and to dmtxread or zxing-cpp for Data Matrix.
 * initTestCase() must find these tools first. The text size test renders images itself, because it
 * needs the same symbol at two device resolutions.
 */
#include "ScanSupport.h"

#include "brekode/Factory.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace brekode;

// Built-in symbols painted through QtRenderer into PNG files and read back by real scanners.
class TestScan : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    // Numbers the files, so that several symbols of one type don't overwrite each other:
    // code39-1.png, then code39-2.png.
    int mCount = 0;

    // Returns the path of the PNG, or an empty string if the data is invalid or the file can't be
    // written. Callers must check for that, since QVERIFY can't be used in a function that returns
    // a value. width is optional and receives the width in points, quiet zone included; it stays
    // untouched for invalid data.
    QString paint(const char *type, const QByteArray &data, bool text, bool check, double pxPerPt,
        double *width = nullptr)
    {
        std::unique_ptr<Barcode> barcode(Factory::createBarcode(type));
        barcode->setShowText(text);
        barcode->setChecksum(check);
        barcode->setQuietZone(true);
        barcode->build(data.toStdString(), 0, 0);
        if (!barcode->isDataValid())
            return QString();
        if (width)
            *width = barcode->width();
        const QString path
            = mDir.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(type)).arg(++mCount));
        return scan::renderPng(*barcode, path, pxPerPt) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // A failure in initTestCase() makes Qt Test skip the other slots, so a missing tool gives
        // one clear message instead of a failure in every scan.
        if (!scan::haveTool(QStringLiteral("zbarimg")) || !scan::haveTool(QStringLiteral("dmtxread"))
            || !scan::haveZxing())
            QFAIL("zbarimg (zbar-tools), dmtxread (dmtx-utils) and zxing-cpp (python3-zxing-cpp, "
                  "python3-pil) are needed: scripts/install-deps.sh");
    }

    // A printer paints in points through a scaled painter; the text under the bars must keep its
    // size in points, not grow by the device's resolution and cover the bars.
    void textSizeIndependentOfDeviceResolution_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("code39") << "code39" << QByteArray("1234567890");
        QTest::newRow("upc-a") << "upc-a" << QByteArray("12345678901");
    }

    void textSizeIndependentOfDeviceResolution()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        std::unique_ptr<Barcode> barcode(Factory::createBarcode(type.toStdString()));
        barcode->setShowText(true);
        barcode->build(data.toStdString(), 0, 0);
        QVERIFY(barcode->isDataValid());
        // The scale is the same for both images, about 8.33 pixels per point, and only the
        // resolution reported by the device differs. Text sized by that resolution would be 600 /
        // 72, again about 8.33 times, larger in the second image.
        const double pxPerPt = 600.0 / 72.0;
        const QImage at72 = scan::renderImage(*barcode, pxPerPt, 40, 72);
        const QImage at600 = scan::renderImage(*barcode, pxPerPt, 40, 600);
        QCOMPARE(at600.size(), at72.size());
        // Compares the raw pixel buffers, so a single differing pixel fails. The sizes are
        // compared first to give a clearer message.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(at600.constBits()), at600.sizeInBytes()),
            QByteArray(reinterpret_cast<const char *>(at72.constBits()), at72.sizeInBytes()));
        const QString path = mDir.filePath(QStringLiteral("%1-600dpi.png").arg(type));
        QVERIFY(at600.save(path, "PNG"));
        // Equal images could still both have text across the bars, so one of them must also be
        // readable.
        QVERIFY(!scan::zbar(path).isEmpty());
    }

    void linear_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("expected");

        QTest::newRow("code39") << "code39" << QByteArray("1234567890") << true << false
                                << "CODE-39:1234567890";
        // The scanner doesn't know that the last character is a check character and returns the W
        // as data.
        QTest::newRow("code39 check")
            << "code39" << QByteArray("code39") << true << true << "CODE-39:CODE39W";
        QTest::newRow("code39 symbols")
            << "code39" << QByteArray("A-. $/+%Z") << false << false << "CODE-39:A-. $/+%Z";
        QTest::newRow("upc-a") << "upc-a" << QByteArray("12345678901") << true << false
                               << "UPC-A:123456789012";
        QTest::newRow("upc-a zeros") << "upc-a" << QByteArray("03600029145") << false << false
                                     << "UPC-A:036000291452";
        QTest::newRow("ean-13") << "ean-13" << QByteArray("123456789012") << true << false
                                << "EAN-13:1234567890128";
        // The first digit has no bars of its own; it shows only in the parity pattern of the left
        // six digits, so this row tests another pattern than the 1 above.
        QTest::newRow("ean-13 parity 9")
            << "ean-13" << QByteArray("978014300723") << true << false << "EAN-13:9780143007234";
        QTest::newRow("ean-13 spaces")
            << "ean-13" << QByteArray("4 006381 33393") << false << false << "EAN-13:4006381333931";
    }

    void linear()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, text);
        QFETCH(bool, check);
        QFETCH(QString, expected);

        const QString path = paint(type.toLatin1().constData(), data, text, check, 4);
        QVERIFY(!path.isEmpty());
        // Without this option zbar reports UPC-A as EAN-13 with a leading zero. Comparing whole
        // lists also fails if a second symbol is found.
        QCOMPARE(scan::zbar(path, { QStringLiteral("-Supca.enable") }), QStringList { expected });
    }

    // zbar leaves Full ASCII pairs as they are, so the pairs show the expansion.
    void code39FullAscii()
    {
        const QString path = paint("code39ext", QByteArray("a_B!"), true, false, 4);
        QVERIFY(!path.isEmpty());
        QCOMPARE(scan::zbar(path), QStringList { QStringLiteral("CODE-39:+A%OB/A") });
    }

    // One input per size family and block layout, up to 144x144, with bytes of 128 and above.
    void dataMatrix_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("size");

        QTest::newRow("10x10") << QByteArray("123456") << 10;
        QTest::newRow("14x14 default") << QByteArray("1234567890AB") << 14;
        QTest::newRow("18x18 high bytes") << QByteArray("caf\xc3\xa9 \x80\xff\xa0") << 18;
        QTest::newRow("26x26") << QByteArray("Data Matrix ECC 200, ASCII only: 40 chars") << 26;
        QTest::newRow("32x32 2x2 regions") << QByteArray(61, 'x') << 32;
        QTest::newRow("52x52 two blocks") << QByteArray(200, 'q') << 52;
        QTest::newRow("64x64 4x4 regions") << QByteArray("0123456789").repeated(50) << 64;
        QTest::newRow("72x72 four blocks") << QByteArray("Label shop ").repeated(33) << 72;
        // In ASCII encoding a byte of 128 or above takes two codewords, so these 400 bytes need
        // 800. A pair of digits takes only one.
        QTest::newRow("104x104 six blocks") << QByteArray("\xe9\xe8").repeated(200) << 104;
        QTest::newRow("120x120 6x6 regions") << QByteArray("ABC123xyz").repeated(110) << 120;
        QTest::newRow("144x144 digits") << QByteArray("31415926535897932384").repeated(155) + "314159" << 144;
        QTest::newRow("144x144 text")
            << QByteArray("The quick brown fox jumps over the lazy dog. ").repeated(34) << 144;
    }

    void dataMatrix()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, size);
        double width = 0;
        // A module is 1.125 pt wide, so this scale gives exactly 3 pixels per module and edges
        // fall on whole pixels.
        const QString path = paint("datamatrix", data, false, false, 3 / 1.125, &width);
        QVERIFY(!path.isEmpty());
        // The quiet zone is one module on each side: 10x10 gives 12 modules, or 13.5 pt.
        QCOMPARE(qRound(width / 1.125), size + 2); // with the quiet zone
        // dmtxread reads 144x144 in its own encoder's layout, not the standard's; zxing-cpp
        // reads the standard symbol.
        if (size == 144)
            QCOMPARE(scan::zxing(path, QStringLiteral("DataMatrix")), QList<QByteArray> { data });
        else
            QCOMPARE(scan::dmtx(path), data);
    }

    // The scanner's codeword dump ("d:" data, "p:" randomised pads): 23 data codewords in a 22x22
    // symbol, then the first pad 129, and at position 28 the randomised pad that reaches 254.
    void dataMatrixPadCodewords()
    {
        const QString path = paint("datamatrix", QByteArray(23, 'A'), false, false, 3 / 1.125);
        QVERIFY(!path.isEmpty());
        const scan::Result r = scan::run(QStringLiteral("dmtxread"), { QStringLiteral("-c"), path });
        QStringList data;
        for (const QString &line : QString::fromLatin1(r.out).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("d:")) || line.startsWith(QLatin1String("p:")))
                data << line.mid(2);
        }
        // 23 data codewords and 7 pads fill the symbol.
        QCOMPARE(data.size(), 30);
        // ASCII encoding stores a character as its code plus one, so A, 65, is dumped as 066.
        QCOMPARE(data.mid(0, 23), QStringList(23, QStringLiteral("066")));
        QCOMPARE(data[23], QStringLiteral("129"));
        // At position 28 the pad is 129 + (149 * 28) % 253 + 1 = 129 + 125 = 254. Only sums above
        // 254 are reduced by 254, so this one must stay; reducing it would give 0.
        QCOMPARE(data[27], QStringLiteral("254"));
    }
};

QTEST_MAIN(TestScan)
#include "tst_scan.moc"
