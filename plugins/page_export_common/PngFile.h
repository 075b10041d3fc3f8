#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

class QImage;

namespace talv {
namespace plugins {

// The PNG bytes of a page-sized raster, made for speed: rows unfiltered and deflated by a coder
// made for pages (runs, rows like the ones above; Qt's writer tries every row filter and takes
// about ten times as long on a page, zlib's fastest level about twice). Grayscale8 images become
// 8-bit grey, every other format 8-bit RGBA (not premultiplied, alpha kept); the image's dots
// per metre go into the pHYs chunk. Empty for a null image.
QByteArray encodePng(const QImage &image);

// The columns of an image row that may hold a pixel other than 0 (first > last: none does).
struct PngRowSpan
{
    int first = 0;
    int last = -1;
};

// The same bytes as encodePng(image) for a Grayscale8 image that is 0 outside the span of each
// of its rows (`spans` holds one per row), without reading those pixels: a mostly blank plate
// costs about its inked area. Other formats are encoded as encodePng(image).
QByteArray encodePng(const QImage &image, const std::vector<PngRowSpan> &spans);

// The code lengths of a Huffman code for these counts as deflate takes them: none longer than
// `limit`, a code for every symbol counted and for at least two. Used by encodePng.
void deflateCodeLengths(const quint32 *counts, int symbols, int limit, uchar *lengths);

} // namespace plugins
} // namespace talv
