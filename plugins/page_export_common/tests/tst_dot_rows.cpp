// The 1-bit rows of the printer languages: threshold, bit order, row padding, raw and hex.
#include "DotRows.h"
#include "ExportTestSupport.h"

#include <QtTest>

using talv::plugins::DotRows;

class DotRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
};

void DotRowsTest::rows_data()
{
    QTest::addColumn<QStringList>("pixels");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("one white dot") << QStringList { "." } << QByteArray("00");
    QTest::newRow("one black dot") << QStringList { "#" } << QByteArray("80");
    QTest::newRow("127 is a dot, 128 is not") << QStringList { "ab" } << QByteArray("80");
    QTest::newRow("leftmost in bit 7") << QStringList { "#......#" } << QByteArray("81");
    QTest::newRow("10 black: padding bits stay 0") << QStringList { "##########" } << QByteArray("FFC0");
    QTest::newRow("10 white") << QStringList { ".........." } << QByteArray("0000");
    QTest::newRow("rows top to bottom")
        << QStringList { "##........", "........##" } << QByteArray("C00000C0");
    QTest::newRow("grey steps") << QStringList { "0123456789" } << QByteArray("F800");
}

void DotRowsTest::rows()
{
    QFETCH(QStringList, pixels);
    QFETCH(QByteArray, hex);

    const QImage page = exporttest::raster(pixels);
    QCOMPARE(DotRows::hex(page), hex);
    QCOMPARE(DotRows::raw(page), QByteArray::fromHex(hex));
    QCOMPARE(DotRows::raw(page).size(), qsizetype(DotRows::bytesPerRow(page.width())) * page.height());
}

QTEST_GUILESS_MAIN(DotRowsTest)
#include "tst_dot_rows.moc"
