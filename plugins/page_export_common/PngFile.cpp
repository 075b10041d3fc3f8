#include "PngFile.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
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

// A raw deflate stream whose output grows as it is fed; every flush ends on a byte.
class Deflater
{
public:
    Deflater() { mOk = deflateInit2(&mStream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater() { deflateEnd(&mStream); }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    bool feed(const uchar *data, size_t size, int flush, QByteArray *out)
    {
        mStream.next_in = const_cast<Bytef *>(data);
        mStream.avail_in = uInt(size);
        do {
            const qsizetype before = out->size();
            const uLong room = deflateBound(&mStream, uLong(size)) + 64;
            out->resize(before + qsizetype(room));
            mStream.next_out = reinterpret_cast<Bytef *>(out->data() + before);
            mStream.avail_out = uInt(room);
            const int result = deflate(&mStream, flush);
            out->resize(before + qsizetype(room - mStream.avail_out));
            if (result == Z_STREAM_ERROR)
                return false;
        } while (mStream.avail_out == 0 || mStream.avail_in > 0);
        return true;
    }
    bool ok() const { return mOk; }

private:
    z_stream mStream {};
    bool mOk = false;
};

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
    const size_t rowBytes = size_t(width) * (grey ? 1 : 4);

    QByteArray header;
    appendBigEndian(&header, quint32(width));
    appendBigEndian(&header, quint32(height));
    header.append(char(8)); // bits per sample
    header.append(char(grey ? 0 : 6)); // grey, or RGB with alpha
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering: each row says how it is filtered
    header.append(char(0)); // not interlaced

    // A row the same as the one above is filtered "Up" into zeros. Runs of such rows, the empty
    // margins and gaps of a page, are written from blocks deflated once, after a full flush: a
    // block that follows a flush depends on nothing before it, so it is the same wherever it goes.
    std::vector<uchar> repeated(rowBytes + 1, 0);
    repeated[0] = 2; // filter type Up
    constexpr int kRun = 64;
    QByteArray oneRepeat;
    QByteArray runOfRepeats;
    {
        Deflater one;
        Deflater run;
        if (!one.ok() || !run.ok() || !one.feed(repeated.data(), repeated.size(), Z_FULL_FLUSH, &oneRepeat))
            return QByteArray();
        for (int i = 0; i < kRun; ++i) {
            if (!run.feed(repeated.data(), repeated.size(), i + 1 == kRun ? Z_FULL_FLUSH : Z_NO_FLUSH, &runOfRepeats))
                return QByteArray();
        }
    }
    const uLong repeatedAdler = adler32(adler32(0L, Z_NULL, 0), repeated.data(), uInt(repeated.size()));

    QByteArray compressed("\x78\x01", 2); // zlib, fastest
    uLong adler = adler32(0L, Z_NULL, 0);
    Deflater stream;
    if (!stream.ok())
        return QByteArray();
    std::vector<uchar> row(rowBytes + 1);
    std::vector<uchar> previous;
    bool flushed = true; // the stream ends on a byte, with nothing pending
    int repeats = 0;
    const auto writeRepeats = [&]() {
        for (; repeats >= kRun; repeats -= kRun)
            compressed.append(runOfRepeats);
        for (; repeats > 0; --repeats)
            compressed.append(oneRepeat);
    };
    for (int y = 0; y < height; ++y) {
        const uchar *line = image.constScanLine(y);
        if (!previous.empty() && std::memcmp(previous.data(), line, rowBytes) == 0) {
            if (!flushed && !stream.feed(nullptr, 0, Z_FULL_FLUSH, &compressed))
                return QByteArray();
            flushed = true;
            ++repeats;
            adler = adler32_combine(adler, repeatedAdler, z_off_t(repeated.size()));
            continue;
        }
        writeRepeats();
        previous.assign(line, line + rowBytes);
        row[0] = 0; // filter type None
        if (grey) {
            std::copy_n(line, rowBytes, row.begin() + 1);
        } else {
            const QRgb *in = reinterpret_cast<const QRgb *>(line);
            uchar *out = row.data() + 1;
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = in[x];
                const quint32 rgba = (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
                qToLittleEndian(rgba, out + 4 * x);
            }
        }
        adler = adler32(adler, row.data(), uInt(row.size()));
        if (!stream.feed(row.data(), row.size(), Z_NO_FLUSH, &compressed))
            return QByteArray();
        flushed = false;
    }
    if (!flushed && !stream.feed(nullptr, 0, Z_FULL_FLUSH, &compressed))
        return QByteArray();
    writeRepeats();
    // The last block: empty, stored, final.
    compressed.append("\x01\x00\x00\xff\xff", 5);
    appendBigEndian(&compressed, quint32(adler));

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
