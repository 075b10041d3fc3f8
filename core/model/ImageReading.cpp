#include "model/ImageReading.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <mutex>

namespace quorvel::model {

namespace {

// Qt's reader refuses on its own limit too; it is raised once to this one (never lowered), so
// that only the bound checked here applies. All reads pass through here first.
void raiseQtLimit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const int limit = QImageReader::allocationLimit();
        if (limit != 0 && limit < ImageDecodeLimitMiB)
            QImageReader::setAllocationLimit(ImageDecodeLimitMiB);
    });
}

} // namespace

ImageRead readImage(QIODevice *device, const QByteArray &format)
{
    raiseQtLimit();
    ImageRead result;
    QImageReader reader(device, format);
    const QSize size = reader.size();
    if (size.isValid()) {
        // Counted at 32 bits a pixel at least: painting and output convert to that.
        const QImage::Format decoded = reader.imageFormat();
        const qint64 bitsPerPixel
            = decoded == QImage::Format_Invalid ? 32 : qint64(QImage::toPixelFormat(decoded).bitsPerPixel());
        const qint64 bytes = qint64(size.width()) * size.height() * std::max<qint64>(bitsPerPixel, 32) / 8;
        if (bytes > qint64(ImageDecodeLimitMiB) * 1024 * 1024) {
            result.tooLarge = size;
            return result;
        }
    }
    result.image = reader.read();
    return result;
}

ImageRead readImage(const QByteArray &data, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return ImageRead();
    return readImage(&buffer, format);
}

} // namespace quorvel::model
