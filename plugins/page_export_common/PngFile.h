#pragma once

#include <QByteArray>

class QImage;

namespace talv {
namespace plugins {

// The PNG bytes of a page-sized raster, made for speed: rows unfiltered and deflated at zlib's
// fastest level (Qt's writer tries every row filter and takes about ten times as long on a
// page). Grayscale8 images become 8-bit grey, every other format 8-bit RGBA (not
// premultiplied, alpha kept); the image's dots per metre go into the pHYs chunk. Empty for a
// null image.
QByteArray encodePng(const QImage &image);

} // namespace plugins
} // namespace talv
