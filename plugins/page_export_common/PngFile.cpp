#include "PngFile.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace talv {
namespace plugins {

namespace {

void appendBigEndian(QByteArray *out, quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    out->append(bytes, 4);
}

void appendChunk(QByteArray *out, const char *type, const QByteArray &data)
{
    appendBigEndian(out, quint32(data.size()));
    const qsizetype start = out->size();
    out->append(type, 4);
    out->append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(out->constData() + start),
        uInt(out->size() - start));
    appendBigEndian(out, quint32(crc));
}

} // namespace

QByteArray encodePng(const QImage &source)
{
    if (source.isNull())
        return QByteArray();
    const bool grey = source.format() == QImage::Format_Grayscale8;
    const QImage image = grey || source.format() == QImage::Format_ARGB32
        ? source
        : source.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return QByteArray();
    const int width = image.width();
    const int height = image.height();
    const int channels = grey ? 1 : 4;

    QByteArray header;
    appendBigEndian(&header, quint32(width));
    appendBigEndian(&header, quint32(height));
    header.append(char(8)); // bits per sample
    header.append(char(grey ? 0 : 6)); // grey, or RGB with alpha
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering (each row says None)
    header.append(char(0)); // not interlaced

    z_stream stream {};
    if (deflateInit(&stream, 1) != Z_OK)
        return QByteArray();
    QByteArray compressed;
    compressed.resize(qsizetype(deflateBound(&stream, uLong(qsizetype(width * channels + 1) * height))));
    stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_out = uInt(compressed.size());

    std::vector<uchar> row(size_t(width) * size_t(channels) + 1);
    bool failed = false;
    for (int y = 0; y < height && !failed; ++y) {
        row[0] = 0; // filter type None
        if (grey) {
            std::copy_n(image.constScanLine(y), width, row.begin() + 1);
        } else {
            const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            uchar *out = row.data() + 1;
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = in[x];
                *out++ = uchar(qRed(pixel));
                *out++ = uchar(qGreen(pixel));
                *out++ = uchar(qBlue(pixel));
                *out++ = uchar(qAlpha(pixel));
            }
        }
        stream.next_in = row.data();
        stream.avail_in = uInt(row.size());
        const bool last = y + 1 == height;
        const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        failed = last ? result != Z_STREAM_END : result != Z_OK;
    }
    if (!failed && height == 0)
        failed = deflate(&stream, Z_FINISH) != Z_STREAM_END;
    const uLong produced = stream.total_out;
    deflateEnd(&stream);
    if (failed)
        return QByteArray();
    compressed.truncate(qsizetype(produced));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(&png, "IHDR", header);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray physical;
        appendBigEndian(&physical, quint32(image.dotsPerMeterX()));
        appendBigEndian(&physical, quint32(image.dotsPerMeterY()));
        physical.append(char(1)); // per metre
        appendChunk(&png, "pHYs", physical);
    }
    appendChunk(&png, "IDAT", compressed);
    appendChunk(&png, "IEND", QByteArray());
    return png;
}

} // namespace plugins
} // namespace talv
