#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <talv/plugins/SvgDocument.h>

class QIODevice;

namespace quorvel::model {

// The most a decoded raster image may take. Qt's own default (128 MiB) would leave a large
// label image, such as a full-colour 600 dpi sheet, out of the print; above this bound an
// image is refused and the refusal reported.
constexpr int ImageDecodeLimitMiB = 1024;

// The most an SVG image may hold, read or inflated. The drawing is kept whole in the label and
// parsed on every draw; a file above this is refused before it is read.
constexpr int SvgFileLimitMiB = 64;
constexpr qint64 SvgLimitBytes = qint64(SvgFileLimitMiB) * 1024 * 1024;

struct ImageRead
{
    QImage image; // null when it cannot be read
    QSize tooLarge; // the image's size when it is refused for taking more than the bound
    bool svg = false; // the data is SVG, which is never read as a raster image
};

// Reads a raster image, its format found from the data alone, with the bound above. SVG data
// (compressed or not) is never handed to Qt's image reader, whose SVG reader would open what
// the drawing names: it gives a null image with svg set.
ImageRead readImage(QIODevice *device);
ImageRead readImage(const QByteArray &data);

// The document of SVG bytes that Qt SVG may draw, inflated when compressed; empty for bytes
// that are no drawable SVG. *reference (when given) is what the drawing refers to outside
// itself, *tooLarge whether it inflates beyond SvgFileLimitMiB. Every SVG of every road is drawn
// only through this.
QByteArray drawableSvg(const QByteArray &svg, talv::plugins::SvgReference *reference = nullptr,
    bool *tooLarge = nullptr);

// What image bytes hold, decided by their content whatever name they came under: an SVG
// (plain or gzip-compressed) that may be drawn, or a raster image.
struct ImageContent
{
    QImage image; // a raster image
    QByteArray svg; // or the drawable SVG document
    bool isSvg = false; // the bytes are SVG, whether they may be drawn or not
    QSize tooLarge; // the size of a raster image refused for its size
    bool svgTooLarge = false; // an SVG above SvgFileLimitMiB, read or inflated
    talv::plugins::SvgReference svgReference; // what an SVG refused for it refers to

    bool isNull() const { return image.isNull() && svg.isEmpty(); }
};

// The one reading of image bytes, for every road: files of any name, merge-field files,
// pastes, drops and embedded data.
ImageContent readImageContent(QIODevice *device);
ImageContent readImageContent(const QByteArray &data);

} // namespace quorvel::model
