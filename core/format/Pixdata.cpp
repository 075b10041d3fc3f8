/*
 * Decodes a serialised GdkPixdata stream of big-endian header fields and raw rows into a QImage.
 * decode() checks magic, signs, pixel type, row padding and size in that order before it copies
 * anything, and reports the first failure through the optional error pointer.
 */
#include "format/Pixdata_p.h"

#include <QtEndian>

#include <cstring>

namespace quorvel::model {

namespace {

constexpr qint32 Magic = 0x47646B50; // "GdkP"

// Fields past the end of a short stream read as 0, as a stream reader would give them.
qint32 field(const QByteArray &stream, int offset)
{
    if (stream.size() < offset + 4)
        return 0;
    return qFromBigEndian<qint32>(stream.constData() + offset);
}

} // namespace

QImage Pixdata::decode(const QByteArray &stream, Error *error)
{
    auto fail = [error](Error e) {
        if (error)
            *error = e;
        return QImage();
    };

    if (field(stream, 0) != Magic)
        return fail(BadMagic);
    const qint32 type = field(stream, 8);
    const qint64 rowstride = field(stream, 12);
    const qint64 width = field(stream, 16);
    const qint64 height = field(stream, 20);
    if (width < 0 || height < 0 || rowstride < 0)
        return fail(BadSize);

    int bytesPerPixel = 0;
    QImage::Format format = QImage::Format_Invalid;
    switch (type & 0xff) {
    case 1:
        bytesPerPixel = 3;
        format = QImage::Format_RGB888;
        break;
    case 2:
        bytesPerPixel = 4;
        format = QImage::Format_RGBA8888;
        break;
    default:
        return fail(UnknownType);
    }
    const qint64 rowBytes = width * bytesPerPixel;
    if (rowstride - rowBytes < 0)
        return fail(NegativePadding);

    // An image without pixels is a success that returns a null QImage, so callers tell it from a
    // failure by the error value. The checks below may still overwrite this.
    if (error)
        *error = NoError;
    if (width == 0 || height == 0)
        return QImage();

    // Every sample must be in the stream (the last row's padding may be left out).
    const qint64 available = qint64(stream.size()) - HeaderSize;
    // For 3 RGB pixels per row, a rowstride of 12 and 2 rows, this is 12 + 9 = 21 bytes. The
    // 64-bit operands keep the product from overflowing.
    const qint64 needed = rowstride * (height - 1) + rowBytes;
    if (width * height > MaxPixels || needed > available)
        return fail(BadSize);

    QImage image(int(width), int(height), format);
    if (image.isNull())
        return fail(BadSize);
    const char *row = stream.constData() + HeaderSize;
    for (int y = 0; y < int(height); ++y, row += rowstride)
        std::memcpy(image.scanLine(y), row, size_t(rowBytes));
    return image;
}

} // namespace quorvel::model
