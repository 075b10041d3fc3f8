#pragma once

#include <QByteArray>
#include <QImage>

namespace quorvel::model {

// Decodes the raw GdkPixbuf pixdata streams that version-3 projects embed: a header of six
// big-endian signed 32-bit fields (magic "GdkP", length, pixel type, rowstride, width, height)
// followed by the rows. Only the lowest byte of the pixel type counts: 1 RGB, 2 RGBA.
class Pixdata
{
public:
    enum Error {
        NoError,
        BadMagic,
        BadSize, // negative, larger than the stream holds, or more than MaxPixels
        UnknownType,
        NegativePadding, // rowstride shorter than a row of pixels
    };

    // Beyond what a label image needs; keeps a hostile header from allocating gigabytes.
    static constexpr qint64 MaxPixels = qint64(1) << 26;
    static constexpr int HeaderSize = 24;

    Pixdata() = delete;

    // A width or height of 0 gives a null image without error.
    static QImage decode(const QByteArray &stream, Error *error);
};

} // namespace quorvel::model
