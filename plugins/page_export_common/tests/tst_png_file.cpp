// The fast PNG writer of the page exporters, read back by Qt's PNG reader (libpng) and by
// zlib's inflate: every pixel as it was, grey and RGBA with alpha, rows repeated, runs of every
// length around the longest match, counts that make deep codes, rows too wide for a match to
// reach the row above, the chunks' checksums and the resolution.
#include "PngFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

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

// Row y: runs of two values, of lengths 1, 2, 3, ... (grey: around 258, the longest match).
QImage runsOfEveryLength(QImage::Format format, int width, int height)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        int length = 1 + y;
        int left = length;
        bool dark = false;
        for (int x = 0; x < width; ++x) {
            if (left-- == 0) {
                dark = !dark;
                left = ++length - 1;
            }
            const int level = dark ? 20 + y : 235;
            image.setPixel(x, y, format == QImage::Format_Grayscale8 ? uint(level) : qRgba(level, 255 - level, 9, 200));
        }
    }
    return image;
}

// What the IDAT chunks hold inflated by zlib, each chunk's CRC checked; empty on a fault.
QByteArray inflatedImageData(const QByteArray &png, QString *fault)
{
    QByteArray data;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray typed = png.mid(at + 4, qsizetype(length) + 4);
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        if (crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())) != crc) {
            *fault = QStringLiteral("CRC of %1").arg(QString::fromLatin1(typed.left(4)));
            return QByteArray();
        }
        if (typed.startsWith("IDAT"))
            data += typed.mid(4);
        at += 12 + qsizetype(length);
    }
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    QByteArray out(1 << 16, Qt::Uninitialized);
    QByteArray inflated;
    stream.next_in = reinterpret_cast<Bytef *>(data.data());
    stream.avail_in = uInt(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        result = inflate(&stream, Z_NO_FLUSH);
        inflated.append(out.constData(), out.size() - qsizetype(stream.avail_out));
    }
    if (result != Z_STREAM_END || stream.avail_in != 0)
        *fault = QStringLiteral("inflate: %1 (%2 bytes left)").arg(QString::fromLatin1(stream.msg ? stream.msg : "not at the end")).arg(stream.avail_in);
    inflateEnd(&stream);
    return inflated;
}


// A mostly blank plate: rectangles of noise, of runs and of one repeated glyph-like patch (which
// the writer finds again a little further on) on a 0 background, some at the image's edges.
QImage inkedPlate(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    QRandomGenerator random(seed);
    QImage patch(9, 7, QImage::Format_Grayscale8);
    for (int y = 0; y < patch.height(); ++y) {
        for (int x = 0; x < patch.width(); ++x)
            patch.setPixel(x, y, (x * y) % 3 ? uint(random.bounded(1, 256)) : 0u);
    }
    for (int i = 0; i < 12; ++i) {
        const int w = 1 + random.bounded(qMin(width, 60));
        const int h = 1 + random.bounded(qMin(height, 12));
        // The first rectangles touch the corners, the others fall anywhere.
        const int left = i == 0 ? 0 : i == 1 ? width - w : random.bounded(width - w + 1);
        const int top = i == 0 ? 0 : i == 1 ? height - h : random.bounded(height - h + 1);
        for (int y = top; y < top + h; ++y) {
            for (int x = left; x < left + w; ++x) {
                const uint value = i % 3 == 0 ? uint(random.bounded(256)) : i % 3 == 1 ? uint(x / 5 % 2 ? 255 : 0)
                                                                                        : patch.pixelIndex(x % 9, y % 7);
                image.setPixel(x, y, value);
            }
        }
    }
    return image;
}

// Per row, the columns from its first to its last pixel other than 0, widened by `slack` on both
// sides (so a span may hold zeros, and reach past the image).
std::vector<talv::plugins::PngRowSpan> inkSpans(const QImage &image, int slack)
{
    std::vector<talv::plugins::PngRowSpan> spans(size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (!row[x])
                continue;
            if (spans[size_t(y)].first > spans[size_t(y)].last)
                spans[size_t(y)].first = x - slack;
            spans[size_t(y)].last = x + slack;
        }
    }
    return spans;
}

} // namespace

class PngFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Counts as the Fibonacci numbers make a Huffman code as deep as it has symbols: the
    // lengths must still fit deflate's limit and form a complete prefix code.
    void deepCodesAreFlattened()
    {
        std::vector<quint32> counts(286, 0);
        quint32 a = 1;
        quint32 b = 1;
        for (size_t i = 0; i < 25; ++i) {
            counts[i * 11] = a;
            const quint32 next = a + b;
            a = b;
            b = next;
        }
        for (const int limit : { 15, 7 }) {
            std::vector<uchar> lengths(counts.size(), 0);
            talv::plugins::deflateCodeLengths(counts.data(), int(counts.size()), limit, lengths.data());
            double kraft = 0;
            for (size_t i = 0; i < counts.size(); ++i) {
                QCOMPARE(lengths[i] > 0, counts[i] > 0);
                QVERIFY(lengths[i] <= limit);
                if (lengths[i] > 0)
                    kraft += std::ldexp(1.0, -lengths[i]);
            }
            QCOMPARE(kraft, 1.0);
        }
    }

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
        QTest::newRow("grey, runs of every length") << runsOfEveryLength(QImage::Format_Grayscale8, 2000, 300);
        QTest::newRow("RGBA, runs of every length") << runsOfEveryLength(QImage::Format_ARGB32, 1500, 90);
        QImage noise = banded(QImage::Format_ARGB32, 1500, { 5, 0, 7 });
        QTest::newRow("RGBA noise, many blocks") << noise;
        QTest::newRow("RGBA wider than a match reaches")
            << banded(QImage::Format_ARGB32, 8200, { 3, 2 });
        QTest::newRow("grey wider than a match reaches")
            << banded(QImage::Format_Grayscale8, 32768, { 2, 3 });
        QTest::newRow("RGBA widest a match reaches")
            << banded(QImage::Format_ARGB32, 8191, { 3, 2 });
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

        // The image data as zlib inflates it, each row unfiltered as the PNG format says.
        QString fault;
        const QByteArray inflated = inflatedImageData(png, &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QImage samples = grey ? image : image.convertToFormat(QImage::Format_RGBA8888);
        const int pixelBytes = grey ? 1 : 4;
        const qsizetype rowBytes = qsizetype(samples.width()) * pixelBytes;
        QCOMPARE(inflated.size(), (rowBytes + 1) * samples.height());
        std::vector<uchar> above(size_t(rowBytes), 0);
        std::vector<uchar> row(size_t(rowBytes), 0);
        for (int y = 0; y < samples.height(); ++y) {
            const uchar *in = reinterpret_cast<const uchar *>(inflated.constData()) + (rowBytes + 1) * y;
            const int filter = in[0];
            QVERIFY2(filter <= 4, qPrintable(QStringLiteral("row %1: filter %2").arg(y).arg(filter)));
            for (qsizetype i = 0; i < rowBytes; ++i) {
                const int a = i >= pixelBytes ? row[size_t(i - pixelBytes)] : 0;
                const int b = above[size_t(i)];
                const int c = i >= pixelBytes ? above[size_t(i - pixelBytes)] : 0;
                const int p = a + b - c;
                const int paeth = std::abs(p - a) <= std::abs(p - b) && std::abs(p - a) <= std::abs(p - c)
                    ? a
                    : std::abs(p - b) <= std::abs(p - c) ? b : c;
                const int predicted[5] = { 0, a, b, (a + b) / 2, paeth };
                row[size_t(i)] = uchar(in[1 + i] + predicted[filter]);
            }
            QVERIFY2(std::memcmp(row.data(), samples.constScanLine(y), size_t(rowBytes)) == 0,
                qPrintable(QStringLiteral("row %1").arg(y)));
            above = row;
        }
    }

    // A plate written from the columns each row may hold ink in: the same bytes as the whole
    // image gives, whatever the spans, as long as the image is 0 outside them.
    void blankOutsideSpansGivesTheSameFile_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("slack");
        QTest::addColumn<bool>("wholeRows"); // every row's span is the whole row
        QTest::addColumn<int>("spanCount"); // spans given, -1 for one per row
        QImage blank(700, 90, QImage::Format_Grayscale8);
        blank.fill(0);
        QTest::newRow("blank, no spans") << blank << 0 << false << -1;
        QTest::newRow("blank, whole rows") << blank << 0 << true << -1;
        for (const quint32 seed : { 1u, 2u, 3u }) {
            const QImage plate = inkedPlate(400 + int(seed) * 37, 150, seed);
            QTest::addRow("ink %u, tight spans", seed) << plate << 0 << false << -1;
            QTest::addRow("ink %u, spans 3 wider", seed) << plate << 3 << false << -1;
            QTest::addRow("ink %u, spans past the edges", seed) << plate << 1000 << false << -1;
        }
        QTest::newRow("ink, too few spans") << inkedPlate(300, 60, 4) << 0 << false << 59;
        QTest::newRow("wider than a match reaches") << inkedPlate(33000, 20, 5) << 2 << false << -1;
        QImage row(5000, 1, QImage::Format_Grayscale8);
        row.fill(0);
        row.setPixel(4999, 0, 7);
        QTest::newRow("one row, ink in the last column") << row << 0 << false << -1;
    }

    void blankOutsideSpansGivesTheSameFile()
    {
        QFETCH(QImage, image);
        QFETCH(int, slack);
        QFETCH(bool, wholeRows);
        QFETCH(int, spanCount);
        image.setDotsPerMeterX(23622);
        image.setDotsPerMeterY(23622);
        std::vector<talv::plugins::PngRowSpan> spans = inkSpans(image, slack);
        if (wholeRows)
            std::fill(spans.begin(), spans.end(), talv::plugins::PngRowSpan { 0, image.width() - 1 });
        if (spanCount >= 0)
            spans.resize(size_t(spanCount));
        const QByteArray png = talv::plugins::encodePng(image, spans);
        QCOMPARE(png, talv::plugins::encodePng(image));
        QImage read;
        QVERIFY(read.loadFromData(png, "png"));
        QCOMPARE(read, image);
        QString fault;
        QCOMPARE(inflatedImageData(png, &fault).size(), qsizetype(image.width() + 1) * image.height());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(PngFileTest)
#include "tst_png_file.moc"
