#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

namespace quorvel::model {

// The most a decoded raster image may take. Qt's own default (128 MiB) would leave a large
// label image, such as a full-colour 600 dpi sheet, out of the print; above this bound an
// image is refused and the refusal reported.
constexpr int ImageDecodeLimitMiB = 1024;

// The most an SVG image file may hold. The drawing is kept whole in the label and parsed on
// every draw; a file above this is refused before it is read.
constexpr int SvgFileLimitMiB = 64;

struct ImageRead
{
    QImage image; // null when it cannot be read
    QSize tooLarge; // the image's size when it is refused for taking more than the bound
};

// Reads a raster image of the format (empty: found from the data), with the bound above.
ImageRead readImage(QIODevice *device, const QByteArray &format);
ImageRead readImage(const QByteArray &data, const QByteArray &format);

} // namespace quorvel::model
