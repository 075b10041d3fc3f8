#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;
class QRawFont;
class QTextLayout;

namespace quorvel::model {

// The outlines of glyphs and their boxes, in the font's pixels around the glyph's origin, kept
// for the fonts of one text: reading a glyph's outline (the font's hinting runs for each) costs
// about as much as filling it.
class GlyphBoxes
{
public:
    // A null rectangle for a glyph without an outline.
    QRectF box(const QRawFont &font, quint32 glyph);
    // The outline as the font engine adds it to a path at the origin; empty without one.
    QPainterPath outline(const QRawFont &font, quint32 glyph);
    void clear() { mGlyphs.clear(); }

private:
    struct Glyph
    {
        QPainterPath outline;
        QRectF box;
    };
    const Glyph &glyph(const QRawFont &font, quint32 glyph);
    QHash<QString, Glyph> mGlyphs;
};

// Draws a laid-out text exactly as QTextLayout::draw() does. Where the raster engine would fill
// a line's glyphs as one path (glyphs larger than its glyph cache takes), the glyphs of each run
// are filled in groups whose pixels cannot touch, one group after the other: where two groups
// share no pixel, the coverage of each pixel is the same as from one fill of their union, and the
// rasteriser no longer walks a whole line's outline for every band of it. Each group is filled as
// the engine fills it, from the outlines kept in `boxes` rather than read (and hinted) from the
// font again at every drawing; with a pen other than a solid colour, or without antialiasing, the
// engine reads them itself. Text with lines along it (underline, overline, strike-out), a device
// other than a raster image or a projecting transform is drawn by QTextLayout::draw() itself.
// Returns true when drawn in groups.
bool drawTextLayout(QPainter *painter, const QTextLayout &layout, GlyphBoxes *boxes);

} // namespace quorvel::model
