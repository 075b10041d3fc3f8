#pragma once

#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRect>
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
    struct Glyph
    {
        QPainterPath outline;
        QRectF box;
    };
    // The kept glyphs of one font (its face, style and size).
    struct Face
    {
        QHash<quint32, Glyph> glyphs;
        // What tells the font apart beyond one document (its names and its file's header), made
        // when first asked for.
        QString processKey;
    };

    Face &face(const QRawFont &font);
    // The outline as the font engine adds it to a path at the origin (empty without one), and its
    // box (null without an outline).
    const Glyph &glyph(Face &face, const QRawFont &font, quint32 glyph);
    const QString &processKey(Face &face, const QRawFont &font);
    void clear() { mFaces.clear(); }

private:
    QHash<QString, Face> mFaces;
};

// Takes, for a drawing for coverage alone, the kept coverage of glyphs in place of the painter's
// device: a caller that only reads the coverage (a plate) lays it in itself. `at` is the top-left
// pixel of `coverage` (Alpha8) on the device.
class CoverageSink
{
public:
    virtual ~CoverageSink() = default;
    virtual void lay(const QImage &coverage, const QPoint &at) = 0;
    // The painter drew onto its device itself, within `pixels` (null: anywhere).
    virtual void painted(const QRect &pixels) = 0;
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
// With `coverageOnly`, for a drawing of which only the coverage (alpha) counts, a mask's, each
// group of glyphs is laid in from coverage kept for the process at sixteenths of a pixel's
// positions: a merge run draws the same few glyphs at a few positions again and again, and laying
// in kept coverage costs a small part of a fill. A glyph then lies within a 32nd of a pixel of
// where the fill would put it, and its coverage is the same whatever the label, sheet, thread or
// what was drawn before. Only where the painter holds a solid opaque pen, paints over at full
// opacity and only moves, scales or turns; the painter's clip holds. With a `sink` as well (and
// no clip), the kept coverage goes to the sink, and the sink learns where the painter drew.
bool drawTextLayout(QPainter *painter, const QTextLayout &layout, GlyphBoxes *boxes, bool coverageOnly = false,
    CoverageSink *sink = nullptr);

} // namespace quorvel::model
