#pragma once

#include <QByteArray>
#include <QImage>

namespace talv {
namespace plugins {

// The 1-bit rows that every thermal-printer language carries. The page is taken in Qt's 8-bit
// grey; a pixel darker than 128 is a printed dot (bit 1). Each row is (width + 7) / 8 bytes,
// leftmost pixel in bit 7, bits past the right edge 0, rows from top to bottom. A page in 32-bit
// colour (the exporters' rasters) is not turned grey as a whole: its white and black pixels, most
// of a label, are decided at once and only the others go through Qt's grey, which gives the
// same dots in a fraction of the time.
class DotRows
{
public:
    DotRows() = delete;

    static int bytesPerRow(int width) { return (width + 7) / 8; }
    static QImage toGrey(const QImage &page);
    // Packs `width` grey pixels into bytesPerRow(width) bytes at `out`.
    static void packRow(const uchar *grey, int width, uchar *out);

    // All rows as raw bytes, exactly bytesPerRow(width) x height of them.
    static QByteArray raw(const QImage &page);
    // All rows as upper-case hexadecimal text, two digits per byte, high half first, without
    // separators.
    static QByteArray hex(const QImage &page);
    // Appends the bytes as upper-case hexadecimal digits at `out`; returns the end.
    static char *appendHex(const uchar *bytes, int count, char *out);
};

} // namespace plugins
} // namespace talv
