#include "model/ImageReading.h"

#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>

#include <algorithm>
#include <mutex>

namespace quorvel::model {

namespace {

// Enough of the start of the data to tell SVG from a raster image.
constexpr qint64 HeadBytes = 256;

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

ImageContent rasterContent(const ImageRead &read)
{
    ImageContent content;
    content.image = read.image;
    content.tooLarge = read.tooLarge;
    return content;
}

ImageContent svgTooLarge()
{
    ImageContent content;
    content.isSvg = true;
    content.svgTooLarge = true;
    return content;
}

ImageContent svgContent(const QByteArray &bytes)
{
    ImageContent content;
    content.isSvg = true;
    content.svg = drawableSvg(bytes, &content.svgReference, &content.svgTooLarge);
    return content;
}

} // namespace

ImageRead readImage(QIODevice *device)
{
    raiseQtLimit();
    ImageRead result;
    if (talv::plugins::isSvgData(device->peek(HeadBytes))) {
        result.svg = true;
        return result;
    }
    // The format is told by the data only: a name's suffix would hand the bytes to the reader
    // of that format, Qt's SVG reader among them.
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format == "svg" || format == "svgz") {
        result.svg = true;
        return result;
    }
    if (format.isEmpty())
        return result;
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

ImageRead readImage(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return ImageRead();
    return readImage(&buffer);
}

QByteArray drawableSvg(const QByteArray &svg, talv::plugins::SvgReference *reference, bool *tooLarge)
{
    if (svg.isEmpty())
        return QByteArray();
    const talv::plugins::SvgCheck check = talv::plugins::svgCheck(svg, SvgLimitBytes);
    if (reference)
        *reference = check.reference;
    if (tooLarge)
        *tooLarge = check.text == talv::plugins::SvgText::TooLarge;
    if (!check.drawable())
        return QByteArray();
    return QSvgRenderer(check.document).isValid() ? check.document : QByteArray();
}

ImageContent readImageContent(QIODevice *device)
{
    if (!talv::plugins::isSvgData(device->peek(HeadBytes)))
        return rasterContent(readImage(device));
    // The stated size is checked first, then what was read: a file may grow meanwhile.
    if (device->size() > SvgLimitBytes)
        return svgTooLarge();
    const QByteArray bytes = device->read(SvgLimitBytes + 1);
    return bytes.size() > SvgLimitBytes ? svgTooLarge() : svgContent(bytes);
}

ImageContent readImageContent(const QByteArray &data)
{
    if (!talv::plugins::isSvgData(data.left(HeadBytes)))
        return rasterContent(readImage(data));
    return data.size() > SvgLimitBytes ? svgTooLarge() : svgContent(data);
}

} // namespace quorvel::model
