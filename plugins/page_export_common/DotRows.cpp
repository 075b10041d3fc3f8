/*
 * Packs page images into 1-bit printer rows, as raw bytes or as hexadecimal text. raw chooses the
 * route by pixel format: 32-bit pages go through packColourPage, others are turned grey as a whole
 * and packed by packRow. Both use the same threshold of 128 and the same bit order, and hex only
 * spells out what raw returns.
 */
#include "DotRows.h"

#include <QColorSpace>

#include <cstring>
#include <vector>

namespace talv {
namespace plugins {

namespace {

const char hexDigits[] = "0123456789ABCDEF";

// Packs a page of 32-bit pixels into `out` (bytesPerRow x height, zeros). Pure white and pure
// black are the same in every one of these formats; every other pixel is taken to grey by Qt,
// a row of them at a time, so that each dot is the one of the whole page in grey.
void packColourPage(const QImage &page, uchar *out)
{
    const int width = page.width();
    const int height = page.height();
    const qsizetype stride = DotRows::bytesPerRow(width);
    constexpr size_t kBatch = 16384;
    std::vector<QRgb> others;
    std::vector<qsizetype> places; // bit number in `out`: row * stride * 8 + x
    others.reserve(kBatch);
    places.reserve(kBatch);
    // Decides the collected pixels and empties both lists. others and places run in parallel, so
    // they must be filled and cleared together.
    const auto decideOthers = [&]() {
        if (others.empty())
            return;
        // Wraps the vector's memory as an image one pixel high without copying it, so others must
        // not change until the grey copy has been made.
        const QImage batch(reinterpret_cast<const uchar *>(others.data()), int(others.size()), 1,
            qsizetype(others.size()) * 4, page.format());
        QImage colour = batch;
        // Qt's grey depends on the colour space, so the batch has to carry the page's own.
        if (page.colorSpace().isValid())
            colour.setColorSpace(page.colorSpace());
        const QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
        const uchar *levels = grey.constScanLine(0);
        for (size_t i = 0; i < others.size(); ++i) {
            // Place 10, for example, is byte 10 >> 3 = 1 and mask 0x80 >> 2 = 0x20.
            if (levels[i] < 128)
                out[places[i] >> 3] |= uchar(0x80u >> (places[i] & 7));
        }
        others.clear();
        places.clear();
    };
    for (int y = 0; y < height; ++y) {
        const QRgb *pixels = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        uchar *row = out + qsizetype(y) * stride;
        const qsizetype rowBit = qsizetype(y) * stride * 8;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = pixels[x];
            if (pixel == 0xffffffffu)
                continue;
            if (pixel == 0xff000000u) {
                row[x >> 3] |= uchar(0x80u >> (x & 7));
                continue;
            }
            others.push_back(pixel);
            places.push_back(rowBit + x);
        }
        // Tested once per row, so a batch may exceed kBatch by almost a row.
        if (others.size() >= kBatch)
            decideOthers();
    }
    // Handles the remainder that never filled a batch.
    decideOthers();
}

} // namespace

QImage DotRows::toGrey(const QImage &page)
{
    return page.convertToFormat(QImage::Format_Grayscale8);
}

void DotRows::packRow(const uchar *grey, int width, uchar *out)
{
    const int bytes = bytesPerRow(width);
    // Needed because the loop only sets bits, and raw passes in uninitialised memory.
    std::memset(out, 0, size_t(bytes));
    for (int x = 0; x < width; ++x) {
        if (grey[x] < 128)
            out[x >> 3] |= uchar(0x80u >> (x & 7));
    }
}

QByteArray DotRows::raw(const QImage &page)
{
    if (page.format() == QImage::Format_ARGB32 || page.format() == QImage::Format_RGB32
        || page.format() == QImage::Format_ARGB32_Premultiplied) {
        // Zero-filled because packColourPage writes black dots only.
        QByteArray result(qsizetype(bytesPerRow(page.width())) * page.height(), '\0');
        packColourPage(page, reinterpret_cast<uchar *>(result.data()));
        return result;
    }
    const QImage grey = toGrey(page);
    const int width = grey.width();
    const int height = grey.height();
    const int stride = bytesPerRow(width);
    QByteArray result(qsizetype(stride) * height, Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(result.data());
    for (int y = 0; y < height; ++y)
        packRow(grey.constScanLine(y), width, out + qsizetype(y) * stride);
    return result;
}

// Writes 2 x count characters without a terminating zero; the caller provides the room. 0xA5
// becomes "A5".
char *DotRows::appendHex(const uchar *bytes, int count, char *out)
{
    for (int i = 0; i < count; ++i) {
        *out++ = hexDigits[bytes[i] >> 4];
        *out++ = hexDigits[bytes[i] & 0x0f];
    }
    return out;
}

QByteArray DotRows::hex(const QImage &page)
{
    const QByteArray rows = raw(page);
    QByteArray result(rows.size() * 2, Qt::Uninitialized);
    appendHex(reinterpret_cast<const uchar *>(rows.constData()), int(rows.size()), result.data());
    return result;
}

} // namespace plugins
} // namespace talv
