// The 1-bit rows of the printer languages: threshold, bit order, row padding, raw and hex.
#include "DotRows.h"
#include "ExportTestSupport.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using talv::plugins::DotRows;

// Checks the packing of pages into 1-bit rows from two sides. rows() compares small hand-written
// pictures with literal hex, so threshold, bit order and padding can be read off the table.
// colourPagesGiveTheDotsOfTheirGrey() packs a large painted page a second time, dot by dot, and
// expects the same bytes. Both tests compare the raw and the hex output of one image, so the two
// forms cannot drift apart.
class DotRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void colourPagesGiveTheDotsOfTheirGrey_data();
    void colourPagesGiveTheDotsOfTheirGrey();
};

void DotRowsTest::rows_data()
{
    QTest::addColumn<QStringList>("pixels");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("one white dot") << QStringList { "." } << QByteArray("00");
    QTest::newRow("one black dot") << QStringList { "#" } << QByteArray("80");
    // 0x80 is binary 10000000: the first pixel sets its bit and the second leaves its own at 0.
    QTest::newRow("127 is a dot, 128 is not") << QStringList { "ab" } << QByteArray("80");
    QTest::newRow("leftmost in bit 7") << QStringList { "#......#" } << QByteArray("81");
    QTest::newRow("10 black: padding bits stay 0") << QStringList { "##########" } << QByteArray("FFC0");
    QTest::newRow("10 white") << QStringList { ".........." } << QByteArray("0000");
    // Ten dots need two bytes a row, so the first row gives C000 and the second, with its dots in
    // columns 8 and 9, gives 00C0.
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
    // The rows follow each other with no alignment of their own: two rows of 10 dots make 4 bytes.
    QCOMPARE(DotRows::raw(page).size(), qsizetype(DotRows::bytesPerRow(page.width())) * page.height());
}

// Painted text and shapes, antialiased, over noise of every colour and alpha: the dots of a
// colour page are those of the whole page in Qt's grey, also past the batches of pixels that go
// to grey together.
void DotRowsTest::colourPagesGiveTheDotsOfTheirGrey_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::newRow("ARGB32, odd width") << int(QImage::Format_ARGB32) << 333;
    QTest::newRow("RGB32") << int(QImage::Format_RGB32) << 200;
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << 97;
}

void DotRowsTest::colourPagesGiveTheDotsOfTheirGrey()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QImage page(width, 400, QImage::Format(format));
    page.fill(Qt::white);
    QRandomGenerator random(11);
    for (int y = 0; y < 150; ++y) {
        // Every third row keeps its random alpha, the two after it are made opaque.
        for (int x = 0; x < width; ++x)
            page.setPixel(x, y, random.generate() | (y % 3 ? 0xff000000u : 0u));
    }
    QPainter painter(&page);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    for (int line = 0; line < 12; ++line)
        painter.drawText(3, 170 + 18 * line, QStringLiteral("Unit %1, Harbour Park BS4 4DJ").arg(line * 37));
    painter.setBrush(QColor(90, 140, 200));
    painter.drawEllipse(QPointF(width / 2.0, 330), width / 3.0, 40.3);
    // The fractional edges, with antialiasing on, leave blended pixels between black and white.
    painter.fillRect(QRectF(5.5, 380.25, width / 2.0, 9), Qt::black);
    painter.end();

    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    // All bits start at 0 and only dots are set, so the padding is expected to stay 0: 333 dots
    // take 42 bytes, with 3 bits left over.
    QByteArray expected(qsizetype(DotRows::bytesPerRow(width)) * page.height(), '\0');
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // Column 10 falls in byte 1 of its row, under the mask 0x80 >> 2 = 0x20.
            if (grey.constScanLine(y)[x] < 128)
                expected[qsizetype(y) * DotRows::bytesPerRow(width) + x / 8] |= char(0x80 >> (x % 8));
        }
    }
    QCOMPARE(DotRows::raw(page), expected);
    // QByteArray::toHex() writes lower case, while the hex rows are upper case.
    QCOMPARE(DotRows::hex(page), expected.toHex().toUpper());
}

QTEST_MAIN(DotRowsTest)
#include "tst_dot_rows.moc"
