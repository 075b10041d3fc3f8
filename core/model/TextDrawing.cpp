#include "model/TextDrawing.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <cmath>
#include <numeric>
#include <vector>

namespace quorvel::model {

namespace {

// The raster engine draws glyphs up to this many pixels high from its glyph cache, glyph by
// glyph, and fills larger ones as paths; smaller text is left to the layout. Either side of it a
// glyph run draws as the layout would, so the exact point where Qt changes over does not matter.
constexpr double kPathGlyphPixels = 64.0;

// Above this many glyphs in a run, finding the groups would cost more than it saves.
constexpr int kMaxGroupedGlyphs = 1024;

// Outlines kept for one text (a few kilobytes each).
constexpr int kMaxKeptGlyphs = 2048;

// Device coordinates beyond which glyph boxes are not made (whole pixels fit an int far beyond).
constexpr double kFarPixels = 1e8;

bool drawsPathGlyphs(const QPainter &painter, const QTextLayout &layout)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform transform = painter.combinedTransform();
    if (transform.type() >= QTransform::TxProject)
        return false;
    const double pixels = layout.font().pixelSize() * std::sqrt(std::abs(transform.determinant()));
    return pixels > kPathGlyphPixels;
}

struct Group
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
};

// A glyph position as the painter hands it to the font engine: 26.6 fixed point, cut toward 0
// (a position past what that holds is left as it is).
double enginePosition(double value)
{
    if (!(std::abs(value) < 1 << 24))
        return value;
    return int(value * 64.0) / 64.0;
}

} // namespace

const GlyphBoxes::Glyph &GlyphBoxes::glyph(const QRawFont &font, quint32 glyph)
{
    // One text asks for one family, weight and slant: the face, its style and size tell its fonts
    // apart.
    const QString key = font.familyName() + QLatin1Char('\n') + font.styleName() + QLatin1Char('\n')
        + QString::number(font.pixelSize(), 'g', 17) + QLatin1Char('\n') + QString::number(font.weight())
        + QLatin1Char('\n') + QString::number(int(font.style())) + QLatin1Char('\n') + QString::number(glyph);
    const auto found = mGlyphs.constFind(key);
    if (found != mGlyphs.constEnd())
        return found.value();
    Glyph result;
    result.outline = font.pathForGlyph(glyph);
    result.box = result.outline.isEmpty() ? QRectF() : result.outline.controlPointRect();
    if (mGlyphs.size() >= kMaxKeptGlyphs)
        mGlyphs.clear();
    return mGlyphs.insert(key, result).value();
}

QRectF GlyphBoxes::box(const QRawFont &font, quint32 glyph)
{
    return this->glyph(font, glyph).box;
}

QPainterPath GlyphBoxes::outline(const QRawFont &font, quint32 glyph)
{
    return this->glyph(font, glyph).outline;
}

bool drawTextLayout(QPainter *painter, const QTextLayout &layout, GlyphBoxes *boxes)
{
    std::vector<QList<QGlyphRun>> lines;
    bool grouped = boxes && drawsPathGlyphs(*painter, layout);
    if (grouped) {
        for (int i = 0; i < layout.lineCount() && grouped; ++i) {
            lines.push_back(layout.lineAt(i).glyphRuns());
            for (const QGlyphRun &run : lines.back()) {
                // Lines along the text are drawn by the layout, not by the glyph runs.
                if (run.underline() || run.overline() || run.strikeOut()
                    || run.glyphIndexes().size() != run.positions().size()
                    || run.glyphIndexes().size() > kMaxGroupedGlyphs) {
                    grouped = false;
                    break;
                }
            }
        }
    }
    if (!grouped) {
        layout.draw(painter, QPointF(0, 0));
        return false;
    }

    const QTransform transform = painter->combinedTransform();
    // The glyph runs to draw, every one part of a run of the layout, in the layout's order.
    std::vector<QGlyphRun> parts;
    std::vector<QRect> pixels;
    std::vector<int> parent;
    const auto root = [&parent](int i) {
        while (parent[size_t(i)] != i) {
            parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
            i = parent[size_t(i)];
        }
        return i;
    };
    for (size_t line = 0; line < lines.size() && grouped; ++line) {
        // Each run is one fill of Qt's: runs stay apart and in their order, only a run's own
        // glyphs are grouped.
        for (const QGlyphRun &run : lines[line]) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            const int count = int(glyphs.size());
            pixels.assign(size_t(count), QRect());
            parent.resize(size_t(count));
            std::iota(parent.begin(), parent.end(), 0);
            for (int j = 0; j < count && grouped; ++j) {
                const QRectF box = boxes->box(font, glyphs.at(j));
                if (box.isNull())
                    continue;
                // Every pixel the outline reaches, and one more all round.
                const QRectF device = transform.mapRect(box.translated(positions.at(j)));
                // Far off any image: the layout draws it, as pixel boxes would not hold it.
                if (!(std::abs(device.left()) < kFarPixels && std::abs(device.right()) < kFarPixels
                        && std::abs(device.top()) < kFarPixels && std::abs(device.bottom()) < kFarPixels)) {
                    grouped = false;
                    break;
                }
                pixels[size_t(j)] = QRect(QPoint(int(std::floor(device.left())) - 1, int(std::floor(device.top())) - 1),
                    QPoint(int(std::ceil(device.right())) + 1, int(std::ceil(device.bottom())) + 1));
            }
            if (!grouped)
                break;
            for (int a = 0; a < count; ++a) {
                if (pixels[size_t(a)].isNull())
                    continue;
                for (int b = a + 1; b < count; ++b) {
                    if (!pixels[size_t(b)].isNull() && pixels[size_t(a)].intersects(pixels[size_t(b)]))
                        parent[size_t(root(b))] = root(a);
                }
            }
            // A glyph without an outline (a space, or one Qt draws from a bitmap) goes alone.
            std::vector<Group> groups;
            QHash<int, int> groupOf;
            for (int j = 0; j < count; ++j) {
                const int key = pixels[size_t(j)].isNull() ? -1 - j : root(j);
                auto found = groupOf.constFind(key);
                if (found == groupOf.constEnd()) {
                    found = groupOf.insert(key, int(groups.size()));
                    groups.emplace_back();
                }
                Group &group = groups[size_t(found.value())];
                group.glyphs.append(glyphs.at(j));
                group.positions.append(positions.at(j));
            }
            for (const Group &group : groups) {
                QGlyphRun part = run;
                part.setGlyphIndexes(group.glyphs);
                part.setPositions(group.positions);
                parts.push_back(part);
            }
        }
    }
    if (!grouped) {
        layout.draw(painter, QPointF(0, 0));
        return false;
    }
    // The raster engine fills a run of large glyphs as one path of their outlines, filled by the
    // pen's brush: made here from the kept outlines, each glyph's moved to its place.
    // Other hints or pens (the engine may turn antialiasing on for text, or fill a gradient in
    // the glyphs' own box) are left to the engine.
    const bool asOnePath = painter->testRenderHint(QPainter::Antialiasing)
        && painter->pen().brush().style() == Qt::SolidPattern;
    for (const QGlyphRun &part : parts) {
        if (!asOnePath) {
            painter->drawGlyphRun(QPointF(0, 0), part);
            continue;
        }
        const QRawFont font = part.rawFont();
        const QList<quint32> glyphs = part.glyphIndexes();
        const QList<QPointF> positions = part.positions();
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (qsizetype j = 0; j < glyphs.size(); ++j) {
            const QPainterPath outline = boxes->outline(font, glyphs.at(j));
            if (!outline.isEmpty())
                path.addPath(outline.translated(
                    enginePosition(positions.at(j).x()), enginePosition(positions.at(j).y())));
        }
        if (!path.isEmpty())
            painter->fillPath(path, painter->pen().brush());
    }
    return true;
}

} // namespace quorvel::model
