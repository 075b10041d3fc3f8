// The fast TIFF writer of the page exporters against Qt's TIFF writer (libtiff) on the same
// image: the same tags (the strips aside: eight rows each), the same pixels read back by Qt's
// reader, and no difference by libtiff's tiffcmp and tiffinfo's decoding. The images have odd
// widths, noise that fills the LZW table many times, runs of one value longer than the table
// can hold, and strips that repeat the one before.
#include "TiffFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Bands of noise (in `noise` of every `period` rows) over a white page with black bars: the
// page of a label run in miniature.
QImage page(QImage::Format format, int width, int height, int period, int noise)
{
    QImage image(width, height, format);
    image.fill(Qt::white);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        if (y % period < noise) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, format == QImage::Format_Grayscale8 ? random.bounded(256) : random.generate());
        } else if (y % period < noise + 3) {
            for (int x = width / 3; x < width / 2; ++x)
                image.setPixel(x, y, format == QImage::Format_Grayscale8 ? 0 : qRgba(0, 0, 0, 255));
        }
    }
    return image;
}

QByteArray qtTiff(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "TIFF");
    writer.setQuality(100);
    writer.setCompression(1);
    return writer.write(image) ? bytes : QByteArray();
}

// Every tag of the first directory of a little-endian TIFF with its values as text, the strip
// offsets and byte counts by their number only.
QMap<int, QString> tags(const QByteArray &tiff)
{
    QMap<int, QString> result;
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(tiff.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(tiff.constData() + at); };
    if (tiff.size() < 8 || !tiff.startsWith("II*"))
        return result;
    const quint32 directory = u32(4);
    for (int i = 0; i < u16(directory); ++i) {
        const qsizetype entry = directory + 2 + 12 * i;
        const int tag = u16(entry);
        const int type = u16(entry + 2);
        const quint32 count = u32(entry + 4);
        const int size = type == 3 ? 2 : type == 5 ? 8 : 4;
        const qsizetype at = count * size <= 4 ? entry + 8 : qsizetype(u32(entry + 8));
        QStringList values;
        for (quint32 k = 0; k < count && (tag != 273 && tag != 279); ++k) {
            const qsizetype value = at + k * size;
            values << (type == 3 ? QString::number(u16(value))
                    : type == 5  ? QString::number(double(u32(value)) / u32(value + 4))
                                 : QString::number(u32(value)));
        }
        result.insert(tag, QStringLiteral("type %1, %2 value(s): %3").arg(type).arg(count).arg(values.join(' ')));
    }
    return result;
}

QImage read(const QByteArray &tiff)
{
    QBuffer buffer;
    buffer.setData(tiff);
    QImageReader reader(&buffer, "tiff");
    return reader.read();
}

} // namespace

class TiffFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QImageWriter::supportedImageFormats().contains("tiff"))
            QSKIP("Qt's TIFF image-format plug-in (qt6-image-formats-plugins) is not installed.");
    }

    void sameAsQtsWriter_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("dotsPerMetre");
        QTest::newRow("RGBA, odd width") << page(QImage::Format_ARGB32, 37, 60, 9, 2) << 11811;
        QTest::newRow("RGBA, wide, long runs")
            << page(QImage::Format_ARGB32, 3001, 720, 100, 6) << 23622;
        QTest::newRow("RGB") << page(QImage::Format_RGB32, 101, 33, 10, 3) << 10000;
        QTest::newRow("grey, wide") << page(QImage::Format_Grayscale8, 20001, 450, 50, 4) << 7992;
        QImage dot(1, 1, QImage::Format_ARGB32);
        dot.fill(qRgba(10, 20, 30, 0));
        QTest::newRow("one transparent pixel") << dot << 2835;
        QImage white(2480, 300, QImage::Format_ARGB32);
        white.fill(Qt::white);
        QTest::newRow("white rows only") << white << 11811;
    }

    void sameAsQtsWriter()
    {
        QFETCH(QImage, image);
        QFETCH(int, dotsPerMetre);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        const QByteArray ours = talv::plugins::encodeTiff(image);
        const QByteArray qts = qtTiff(image);
        QVERIFY(!ours.isEmpty());
        QVERIFY(!qts.isEmpty());

        QMap<int, QString> expected = tags(qts);
        QVERIFY(expected.contains(259));
        QMap<int, QString> written = tags(ours);
        const int rows = std::min(8, image.height());
        QCOMPARE(written.take(278), QStringLiteral("type 3, 1 value(s): %1").arg(rows));
        const int strips = (image.height() + rows - 1) / rows;
        QCOMPARE(written.value(273), QStringLiteral("type 4, %1 value(s): ").arg(strips));
        QCOMPARE(written.value(279), QStringLiteral("type 4, %1 value(s): ").arg(strips));
        expected.remove(278);
        expected.remove(273);
        expected.remove(279);
        written.remove(273);
        written.remove(279);
        QCOMPARE(written, expected);

        const QImage readBack = read(ours);
        QVERIFY(!readBack.isNull());
        QCOMPARE(readBack.dotsPerMeterX(), read(qts).dotsPerMeterX());
        QCOMPARE(readBack.format(), read(qts).format());
        QCOMPARE(readBack, read(qts));

        // Qt's reader premultiplies the alpha; tiffcmp compares the samples as stored.
        const QString tiffcmp = QStandardPaths::findExecutable(QStringLiteral("tiffcmp"));
        if (tiffcmp.isEmpty())
            QSKIP("tiffcmp (Debian package libtiff-tools) is not available.");
        QTemporaryDir dir;
        QFile a(dir.filePath("ours.tiff"));
        QFile b(dir.filePath("qts.tiff"));
        QVERIFY(a.open(QIODevice::WriteOnly) && a.write(ours) == ours.size());
        QVERIFY(b.open(QIODevice::WriteOnly) && b.write(qts) == qts.size());
        a.close();
        b.close();
        QProcess compare;
        compare.setProcessChannelMode(QProcess::MergedChannels);
        compare.start(tiffcmp, { a.fileName(), b.fileName() });
        QVERIFY(compare.waitForFinished(60000));
        QVERIFY2(compare.exitStatus() == QProcess::NormalExit && compare.exitCode() == 0,
            compare.readAll().constData());
        // Every strip decodes to its full size.
        QProcess info;
        info.setProcessChannelMode(QProcess::MergedChannels);
        info.start(QStandardPaths::findExecutable(QStringLiteral("tiffinfo")), { "-D", a.fileName() });
        QVERIFY(info.waitForFinished(60000));
        const QByteArray decoded = info.readAll();
        QVERIFY2(info.exitCode() == 0 && !decoded.contains("rror") && !decoded.contains("arning"),
            decoded.constData());
    }

    // Formats Qt writes its own way (1-bit pages, palettes, premultiplied alpha) are left to it.
    void otherFormatsAreLeftToQt()
    {
        for (const QImage::Format format :
            { QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_ARGB32_Premultiplied }) {
            QImage image(9, 4, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QVERIFY(talv::plugins::encodeTiff(image.convertToFormat(format)).isEmpty());
        }
        QVERIFY(talv::plugins::encodeTiff(QImage()).isEmpty());
    }
};

QTEST_MAIN(TiffFileTest)
#include "tst_tiff_file.moc"
