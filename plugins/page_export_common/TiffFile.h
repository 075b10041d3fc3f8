#pragma once

#include <QByteArray>

class QImage;

namespace talv {
namespace plugins {

// The TIFF bytes of a page-sized raster, made for speed, with the tags and the LZW compression
// that Qt's TIFF writer gives the same image: ARGB32 as 8-bit RGBA (alpha not premultiplied),
// RGB32 as 8-bit RGB, Grayscale8 as 8-bit grey; the resolution in pixels per inch, or per
// centimetre where the dots per metre are a whole number of them. The strips are eight rows
// (Qt's are about 4 MB): a strip that repeats the one before is copied, not coded again, and
// runs of one byte value are coded without a table search for each byte. Empty for a null
// image or any other format, which the caller leaves to Qt's writer.
QByteArray encodeTiff(const QImage &image);

} // namespace plugins
} // namespace talv
