#include "DotRows.h"

#include <cstring>

namespace talv {
namespace plugins {

namespace {

const char hexDigits[] = "0123456789ABCDEF";

} // namespace

QImage DotRows::toGrey(const QImage &page)
{
    return page.convertToFormat(QImage::Format_Grayscale8);
}

void DotRows::packRow(const uchar *grey, int width, uchar *out)
{
    const int bytes = bytesPerRow(width);
    std::memset(out, 0, size_t(bytes));
    for (int x = 0; x < width; ++x) {
        if (grey[x] < 128)
            out[x >> 3] |= uchar(0x80u >> (x & 7));
    }
}

QByteArray DotRows::raw(const QImage &page)
{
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
    const QImage grey = toGrey(page);
    const int width = grey.width();
    const int height = grey.height();
    const int stride = bytesPerRow(width);
    QByteArray row(stride, Qt::Uninitialized);
    uchar *packed = reinterpret_cast<uchar *>(row.data());
    QByteArray result(qsizetype(stride) * height * 2, Qt::Uninitialized);
    char *out = result.data();
    for (int y = 0; y < height; ++y) {
        packRow(grey.constScanLine(y), width, packed);
        out = appendHex(packed, stride, out);
    }
    return result;
}

} // namespace plugins
} // namespace talv
