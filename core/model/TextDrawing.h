#pragma once

#include <QHash>
#include <QRectF>
#include <QString>

class QPainter;
class QRawFont;
class QTextLayout;

namespace quorvel::model {

// The outline boxes of glyphs, in the font's pixels around the glyph's origin, kept for the
// fonts of one text: reading a glyph's outline costs about as much as filling it.
class GlyphBoxes
{
public:
    // A null rectangle for a glyph without an outline.
    QRectF box(const QRawFont &font, quint32 glyph);
    void clear() { mBoxes.clear(); }

private:
    QHash<QString, QRectF> mBoxes;
};

// Draws a laid-out text exactly as QTextLayout::draw() does. Where the raster engine would fill
// a line's glyphs as one path (glyphs larger than its glyph cache takes), the glyphs of each run
// are filled in groups whose pixels cannot touch, one group after the other: where two groups
// share no pixel, the coverage of each pixel is the same as from one fill of their union, and the
// rasteriser no longer walks a whole line's outline for every band of it. Text with lines along
// it (underline, overline, strike-out), a device other than a raster image or a projecting
// transform is drawn by QTextLayout::draw() itself. Returns true when drawn in groups.
bool drawTextLayout(QPainter *painter, const QTextLayout &layout, GlyphBoxes *boxes);

} // namespace quorvel::model
