/*
 * Checks encoders end to end: a symbol is built from bytes, painted to an image in a temporary
 * directory and decoded by an outside reader, whose output must match. symbols() covers QR and
 * linear types with zbarimg, while nulByteIsEncoded() compares raw bytes through zxing-cpp, with
 * zbarimg as a second reader for some formats. Backends::init() has to run before either of them,
 * because they ask the factory for types that belong to the registry.
 */
#include "../../brekode/tests/ScanSupport.h"

#include "barcode/Backends.h"
#include "brekode/Factory.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Symbols of the zint and libqrencode backends, painted through QtRenderer into PNG files and
// read back by zbarimg.
class TestScan : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Shared by both tests and raised before use, so no two images in the directory get the same
    // number.
    int mCount = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // A missing reader is a failure and not a skip, so a run cannot pass without having
        // decoded anything.
        if (!scan::haveTool(QStringLiteral("zbarimg")))
            QFAIL("zbarimg (zbar-tools) is needed: scripts/install-deps.sh");
        quorvel::barcode::Backends::init();
    }

    void symbols_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("check");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("expected");

        QTest::newRow("qr") << "qrencode::qrcode" << QByteArray("1234567890AB") << false << 80.0 << 80.0
                            << "QR-Code:1234567890AB";
        QTest::newRow("qr utf-8") << "qrencode::qrcode"
                                  << QByteArray("Etikett \xc3\xa4\xc3\xb6\xc3\xbc \xe2\x82\xac") << false
                                  << 120.0 << 120.0 << QString::fromUtf8("raw:Etikett äöü €");
        // The address has 24 characters, so with the 300 added the symbol holds 324 bytes.
        QTest::newRow("qr long") << "qrencode::qrcode"
                                 << QByteArray("https://example.com/lot/").append(QByteArray(300, 'x'))
                                 << false << 200.0 << 200.0
                                 << QString("QR-Code:https://example.com/lot/") + QString(300, 'x');
        QTest::newRow("code 128") << "zint::code128" << QByteArray("Label-0042 ab") << false << 200.0 << 50.0
                                  << "CODE-128:Label-0042 ab";
        QTest::newRow("code 128 digits")
            << "zint::code128" << QByteArray("0000000000") << false << 150.0 << 50.0 << "CODE-128:0000000000";
        QTest::newRow("interleaved 2 of 5")
            << "zint::i25" << QByteArray("12345678") << false << 150.0 << 50.0 << "I2/5:12345678";
        // Weights 3 and 1 alternate from the left: 3+2+9+4+15+6+21 = 60, so the check digit is 0
        // and the reader returns eight digits, the even number this code needs.
        QTest::newRow("interleaved 2 of 5 check")
            << "zint::i25" << QByteArray("1234567") << true << 150.0 << 50.0 << "I2/5:12345670";
        QTest::newRow("codabar") << "zint::cbr" << QByteArray("A40156B") << false << 150.0 << 50.0
                                 << "Codabar:A40156B";
        // The input is 13 digits; the symbol adds the prefix 01 and the check digit, 1 here
        // because the weighted sum is 109.
        QTest::newRow("gs1 databar") << "zint::rss14" << QByteArray("1234567890123") << false << 150.0 << 60.0
                                     << "DataBar:0112345678901231";
        // The brackets mark the application identifier in the input and are not encoded, so the
        // reader returns 01 and the 14 digits joined.
        QTest::newRow("gs1-128 raster path") << "zint::gs1-128" << QByteArray("[01]12345678901231") << false
                                             << 250.0 << 60.0 << "CODE-128:0112345678901231";
    }

    void symbols()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, check);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, expected);

        std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode(type.toStdString()));
        QVERIFY(barcode);
        // Options are set before build(), since they take effect at the next build.
        barcode->setShowText(true);
        barcode->setChecksum(check);
        barcode->setQuietZone(true);
        barcode->build(data.toStdString(), width, height);
        QVERIFY(barcode->isDataValid());

        const QString path = mDir.filePath(QStringLiteral("symbol-%1.png").arg(++mCount));
        QVERIFY(scan::renderPng(*barcode, path, 4));
        // zbar guesses the character set of QR bytes; "raw:" rows read the bytes as they are.
        if (expected.startsWith(QLatin1String("raw:")))
            QCOMPARE(scan::zbar(path, { QStringLiteral("--raw"), QStringLiteral("-Sqrcode.binary") }),
                QStringList { expected.mid(4) });
        else
            QCOMPARE(scan::zbar(path, { QStringLiteral("-Scodabar.enable") }), QStringList { expected });
    }

    // A NUL byte is data like any other: the symbol holds all of it, or the data is refused.
    void nulByteIsEncoded_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");

        QTest::newRow("libqrencode") << "qrencode::qrcode" << "QRCode";
        QTest::newRow("zint qr") << "zint::qr" << "QRCode";
        QTest::newRow("zint code 128") << "zint::code128" << "Code128";
        QTest::newRow("zint data matrix") << "zint::dmtx" << "DataMatrix";
        QTest::newRow("built-in data matrix") << "datamatrix" << "DataMatrix";
    }

    void nulByteIsEncoded()
    {
        QFETCH(QString, type);
        QFETCH(QString, format);
        // Checked here and not in initTestCase(), so that symbols() can still run without
        // zxing-cpp.
        if (!scan::haveZxing())
            QFAIL("zxing-cpp for the system Python is needed: scripts/install-deps.sh");

        // The explicit length keeps the NUL: without it the array would end at the first zero byte
        // and hold just "AB".
        const QByteArray data("AB\0CD", 5);
        std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode(type.toStdString()));
        QVERIFY(barcode);
        barcode->setQuietZone(true);
        barcode->build(data.toStdString(), 150, 80);
        QVERIFY(barcode->isDataValid());

        const QString path = mDir.filePath(QStringLiteral("nul-%1.png").arg(++mCount));
        QVERIFY(scan::renderPng(*barcode, path, 4));
        // Comparing whole lists also demands that exactly one symbol is found, with all five bytes
        // in it.
        QCOMPARE(scan::zxing(path, format), QList<QByteArray> { data });
        // zbarimg does not read Data Matrix, so those rows rest on zxing-cpp alone.
        if (format != QLatin1String("DataMatrix")) {
            const scan::Result zbar = scan::run(QStringLiteral("zbarimg"),
                { QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sqrcode.binary"), path });
            // zbarimg ends the symbol's output with a newline, so six bytes are expected for five
            // of data.
            QCOMPARE(zbar.out, data + '\n');
        }
    }
};

// Drawing text with Qt needs fonts and so a GUI application, which a QCoreApplication would not
// provide.
QTEST_MAIN(TestScan)
#include "tst_scan.moc"
