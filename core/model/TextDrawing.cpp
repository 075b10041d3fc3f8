#include "model/TextDrawing.h"

#include <QGlyphRun>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>
#include <numeric>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel::model {

namespace {

// The raster engine draws glyphs up to this many pixels high from its glyph cache, glyph by
// glyph, and fills larger ones as paths; smaller text is left to the layout. Either side of it a
// glyph run draws as the layout would, so the exact point where Qt changes over does not matter.
constexpr double kPathGlyphPixels = 64.0;

// Above this many glyphs in a run, finding the groups would cost more than it saves.
constexpr int kMaxGroupedGlyphs = 1024;

// Outlines kept for one text (a few kilobytes each), in each of at most so many fonts.
constexpr int kMaxKeptGlyphs = 2048;
constexpr int kMaxKeptFaces = 16;

// Device coordinates beyond which glyph boxes are not made (whole pixels fit an int far beyond).
constexpr double kFarPixels = 1e8;

// Kept coverage: a glyph larger than this many pixels is filled; past this many bytes the kept
// glyphs are let go.
constexpr qint64 kMaxKeptGlyphPixels = 1 << 20;
constexpr qint64 kMaxKeptCoverageBytes = qint64(64) << 20;

// Kept glyphs sit at this many steps of a pixel across and down (a power of two, at most 16).
constexpr int kSteps = 16;
constexpr int kStepBits = 4;
// A position is taken to its nearest step a little past the half: positions that fall on the
// half exactly go the same way whatever whole pixels they are moved by.
constexpr double kStepBias = 1.0 / (1 << 20);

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
    QRect pixels; // every pixel its glyphs' outlines reach (null: none)
};

// A glyph position as the painter hands it to the font engine: 26.6 fixed point, cut toward 0
// (a position past what that holds is left as it is).
double enginePosition(double value)
{
    if (!(std::abs(value) < 1 << 24))
        return value;
    return int(value * 64.0) / 64.0;
}

// One text asks for one family, weight and slant: the face, its style and size tell its fonts
// apart.
QString faceKey(const QRawFont &font)
{
    return font.familyName() + QLatin1Char('\n') + font.styleName() + QLatin1Char('\n')
        + QString::number(font.pixelSize(), 'g', 17) + QLatin1Char('\n') + QString::number(font.weight())
        + QLatin1Char('\n') + QString::number(int(font.style()));
}

// The whole pixel and the steps past it of a kept glyph's position along one axis.
void stepPosition(double value, int *whole, int *steps)
{
    const qint64 count = qint64(std::floor(value * kSteps + 0.5 + kStepBias));
    const qint64 pixel = count >= 0 ? count / kSteps : -((-count + kSteps - 1) / kSteps);
    *whole = int(pixel);
    *steps = int(count - pixel * kSteps);
}

// Glyph coverage kept for masks, shared by every thread: the same glyphs at the same steps come
// from every label of a run, whichever worker draws it. Each kept glyph is made
// from its key alone, so what a drawing gets never depends on what was drawn before.
class CoverageCache
{
public:
    struct Glyph
    {
        // Black, its alpha the coverage (null without ink), at `offset` from the whole pixel of
        // the glyph's kept position.
        QImage image;
        QPoint offset;
        bool tooLarge = false;
    };

    static CoverageCache &instance()
    {
        static CoverageCache cache;
        return cache;
    }

    // An id for a font (by its process key) drawn by one linear part of the painter's transform;
    // -1 once ids ran out.
    int face(const QString &fontKey, const QTransform &linear)
    {
        const QString key = fontKey + QLatin1Char('\n') + QString::number(linear.m11(), 'g', 17)
            + QLatin1Char(' ') + QString::number(linear.m12(), 'g', 17) + QLatin1Char(' ')
            + QString::number(linear.m21(), 'g', 17) + QLatin1Char(' ') + QString::number(linear.m22(), 'g', 17);
        const QMutexLocker locker(&mFacesLock);
        const auto found = mFaces.constFind(key);
        if (found != mFaces.constEnd())
            return found.value();
        if (mNextFace >= kFaceIds)
            return -1;
        // Ids are never given twice: a face let go may still be drawn by another thread.
        if (mFaces.size() >= kMaxCoverageFaces) {
            mFaces.clear();
            mLinear.clear();
        }
        const int id = mNextFace++;
        mFaces.insert(key, id);
        mLinear.insert(id, linear);
        return id;
    }

    // The glyph kept for its key, made from the outline when it is not; false when it is not kept
    // (too large, or its face was let go): it is then filled.
    bool glyph(int face, quint32 glyph, const QPoint &steps, const std::function<QPainterPath()> &outline,
        Glyph *result)
    {
        const quint64 key = (quint64(quint32(face)) << (32 + 2 * kStepBits)) | (quint64(glyph) << (2 * kStepBits))
            | quint64(steps.x() << kStepBits) | quint64(steps.y());
        Shard &shard = mShards[size_t((key ^ (key >> 29)) * 0x9e3779b97f4a7c15ull >> 60)];
        return kept(shard, &Shard::glyphs, key, face, steps, outline, result);
    }

    // The same for glyphs whose pixels meet, kept as one: `key` holds the face, the steps and
    // each glyph with its place from the first in 64ths of the layout's unit.
    bool group(int face, const QByteArray &key, const QPoint &steps, const std::function<QPainterPath()> &outline,
        Glyph *result)
    {
        Shard &shard = mShards[size_t(qHash(key) & (mShards.size() - 1))];
        return kept(shard, &Shard::groups, key, face, steps, outline, result);
    }

private:
    static constexpr int kFaceIds = 1 << (32 - 2 * kStepBits);
    static constexpr int kMaxCoverageFaces = 4096;

    struct Shard
    {
        QMutex lock;
        QHash<quint64, Glyph> glyphs;
        QHash<QByteArray, Glyph> groups;
        qint64 bytes = 0;
    };

    template<typename Key>
    bool kept(Shard &shard, QHash<Key, Glyph> Shard::*table, const Key &key, int face, const QPoint &steps,
        const std::function<QPainterPath()> &outline, Glyph *result)
    {
        {
            const QMutexLocker locker(&shard.lock);
            const auto found = (shard.*table).constFind(key);
            if (found != (shard.*table).constEnd()) {
                *result = found.value();
                return !result->tooLarge;
            }
        }
        QTransform linear;
        {
            const QMutexLocker locker(&mFacesLock);
            const auto found = mLinear.constFind(face);
            if (found == mLinear.constEnd())
                return false;
            linear = found.value();
        }
        Glyph made = make(
            outline(), linear * QTransform::fromTranslate(steps.x() / double(kSteps), steps.y() / double(kSteps)));
        const QMutexLocker locker(&shard.lock);
        if (shard.bytes > kMaxKeptCoverageBytes / qint64(mShards.size())) {
            shard.glyphs.clear();
            shard.groups.clear();
            shard.bytes = 0;
        }
        shard.bytes += made.image.sizeInBytes() + (std::is_same_v<Key, QByteArray> ? 64 : 0);
        *result = (shard.*table).insert(key, made).value();
        return !result->tooLarge;
    }

    static Glyph make(const QPainterPath &outline, const QTransform &place)
    {
        Glyph result;
        if (outline.isEmpty())
            return result;
        const QRectF device = place.mapRect(outline.controlPointRect());
        if (!(std::abs(device.left()) < kFarPixels && std::abs(device.right()) < kFarPixels
                && std::abs(device.top()) < kFarPixels && std::abs(device.bottom()) < kFarPixels)) {
            result.tooLarge = true;
            return result;
        }
        const QRect pixels(QPoint(int(std::floor(device.left())) - 1, int(std::floor(device.top())) - 1),
            QPoint(int(std::ceil(device.right())) + 1, int(std::ceil(device.bottom())) + 1));
        if (qint64(pixels.width()) * pixels.height() > kMaxKeptGlyphPixels) {
            result.tooLarge = true;
            return result;
        }
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            result.tooLarge = true;
            return result;
        }
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(place * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        QPainterPath path = outline;
        path.setFillRule(Qt::WindingFill);
        painter.fillPath(path, Qt::black);
        painter.end();
        result.image = image.convertToFormat(QImage::Format_Alpha8);
        result.offset = pixels.topLeft();
        return result;
    }

    QMutex mFacesLock;
    QHash<QString, int> mFaces;
    QHash<int, QTransform> mLinear;
    int mNextFace = 0;
    std::array<Shard, 16> mShards;
};

// The key of glyphs kept as one: their face, the steps of the first one's place, and each glyph
// with its place from the first in 64ths of the layout's unit; false where places are not
// whole 64ths (too far out for the font engine's fixed point).
bool groupKey(int face, const QPoint &steps, const QList<quint32> &glyphs, const QList<QPointF> &positions,
    const QPointF &first, QByteArray *key)
{
    key->resize(qsizetype(8 + glyphs.size() * 12));
    char *out = key->data();
    const auto put = [&out](quint32 value) {
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
    };
    put(quint32(face));
    put(quint32(steps.x() << kStepBits) | quint32(steps.y()));
    for (qsizetype j = 0; j < glyphs.size(); ++j) {
        const double dx = (enginePosition(positions.at(j).x()) - first.x()) * 64.0;
        const double dy = (enginePosition(positions.at(j).y()) - first.y()) * 64.0;
        if (!(std::abs(dx) < 1 << 30 && std::abs(dy) < 1 << 30) || dx != std::floor(dx) || dy != std::floor(dy))
            return false;
        put(glyphs.at(j));
        put(quint32(qint32(dx)));
        put(quint32(qint32(dy)));
    }
    return true;
}

// A kept glyph's coverage laid over an image of coverage alone, as the raster engine lays one
// coverage over another (the same rounding): a glyph's own pixels, without the engine's passes
// through whole-colour pixels. `at` is the glyph's top-left pixel on the image.
void layOver(QImage *target, const QImage &glyph, const QPoint &at)
{
    const QRect area = QRect(at, glyph.size()).intersected(target->rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *in = glyph.constScanLine(y - at.y()) + (area.left() - at.x());
        uchar *out = target->scanLine(y) + area.left();
        int x = 0;
#if defined(__SSE2__)
        // Eight at a time in 16 bits: out * (255 - a) and the rounding stay below 65,536.
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi16(255);
        const __m128i half = _mm_set1_epi16(0x80);
        for (; x + 8 <= area.width(); x += 8) {
            const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + x)), zero);
            const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(out + x)), zero);
            const __m128i t = _mm_mullo_epi16(d, _mm_sub_epi16(full, a));
            const __m128i r = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(_mm_add_epi16(a, r), zero));
        }
#endif
        for (; x < area.width(); ++x) {
            const uint a = in[x];
            const uint t = uint(out[x]) * (255 - a);
            out[x] = uchar(a + ((t + (t >> 8) + 0x80) >> 8));
        }
    }
}

} // namespace

GlyphBoxes::Face &GlyphBoxes::face(const QRawFont &font)
{
    // A text whose size shrinks to fit each record meets a new size for many of them.
    const QString key = faceKey(font);
    auto found = mFaces.find(key);
    if (found != mFaces.end())
        return found.value();
    if (mFaces.size() >= kMaxKeptFaces)
        mFaces.clear();
    return mFaces.insert(key, Face()).value();
}

const GlyphBoxes::Glyph &GlyphBoxes::glyph(Face &face, const QRawFont &font, quint32 glyph)
{
    const auto found = face.glyphs.constFind(glyph);
    if (found != face.glyphs.constEnd())
        return found.value();
    Glyph result;
    result.outline = font.pathForGlyph(glyph);
    result.box = result.outline.isEmpty() ? QRectF() : result.outline.controlPointRect();
    if (face.glyphs.size() >= kMaxKeptGlyphs)
        face.glyphs.clear();
    return face.glyphs.insert(glyph, result).value();
}

const QString &GlyphBoxes::processKey(Face &face, const QRawFont &font)
{
    // Coverage is kept for the process, beyond one document: the font file's own header (its
    // checksum and dates) tells apart faces that share a name.
    if (face.processKey.isEmpty())
        face.processKey = faceKey(font) + QLatin1Char('\n') + QString::fromLatin1(font.fontTable("head").left(36).toHex());
    return face.processKey;
}

bool drawTextLayout(QPainter *painter, const QTextLayout &layout, GlyphBoxes *boxes, bool coverageOnly,
    CoverageSink *sink)
{
    // The sink takes the kept glyphs only on a device without a clip; anything else the painter
    // draws is told to it.
    if (sink && (!coverageOnly || painter->hasClipping())) {
        sink->painted(QRect());
        sink = nullptr;
    }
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
        if (sink)
            sink->painted(QRect());
        layout.draw(painter, QPointF(0, 0));
        return false;
    }

    const QTransform transform = painter->combinedTransform();
    // The glyph runs to draw, every one part of a run of the layout, in the layout's order.
    std::vector<QGlyphRun> parts;
    std::vector<QRect> partPixels;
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
            GlyphBoxes::Face &face = boxes->face(font);
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            const int count = int(glyphs.size());
            pixels.assign(size_t(count), QRect());
            parent.resize(size_t(count));
            std::iota(parent.begin(), parent.end(), 0);
            for (int j = 0; j < count && grouped; ++j) {
                const QRectF box = boxes->glyph(face, font, glyphs.at(j)).box;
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
                group.pixels |= pixels[size_t(j)];
            }
            for (const Group &group : groups) {
                QGlyphRun part = run;
                part.setGlyphIndexes(group.glyphs);
                part.setPositions(group.positions);
                parts.push_back(part);
                partPixels.push_back(group.pixels);
            }
        }
    }
    if (!grouped) {
        if (sink)
            sink->painted(QRect());
        layout.draw(painter, QPointF(0, 0));
        return false;
    }
    // The raster engine fills a run of large glyphs as one path of their outlines, filled by the
    // pen's brush: made here from the kept outlines, each glyph's moved to its place.
    // Other hints or pens (the engine may turn antialiasing on for text, or fill a gradient in
    // the glyphs' own box) are left to the engine.
    const bool asOnePath = painter->testRenderHint(QPainter::Antialiasing)
        && painter->pen().brush().style() == Qt::SolidPattern;
    // Kept coverage is laid in on the device's own pixels: the painter's clip (kept in them)
    // still holds, its transform is left out for the glyphs and put back after them.
    const bool fromCoverage = coverageOnly && asOnePath && painter->pen().color().alpha() == 255
        && painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver
        && transform.type() <= QTransform::TxRotate && painter->worldTransform() == transform;
    const QTransform linear(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    CoverageCache &cache = CoverageCache::instance();
    // An image of coverage alone without a clip takes the kept glyphs straight.
    QImage *coverageImage = nullptr;
    if (fromCoverage && !painter->hasClipping() && painter->device()
        && painter->device()->devType() == QInternal::Image) {
        QImage *image = static_cast<QImage *>(painter->device());
        if (image->format() == QImage::Format_Alpha8 && image->isDetached())
            coverageImage = image;
    }
    bool onPixels = false;
    int coverageFace = -1;
    QRawFont coverageFont;
    GlyphBoxes::Face *face = nullptr;
    QByteArray key;
    for (size_t i = 0; i < parts.size(); ++i) {
        const QGlyphRun &part = parts[i];
        const QRawFont font = part.rawFont();
        if (!face || !(font == coverageFont)) {
            face = &boxes->face(font);
            coverageFace = fromCoverage ? cache.face(boxes->processKey(*face, font), linear) : -1;
            coverageFont = font;
        }
        if (coverageFace >= 0) {
            const QList<quint32> glyphs = part.glyphIndexes();
            const QList<QPointF> positions = part.positions();
            const QPointF first(enginePosition(positions.constFirst().x()), enginePosition(positions.constFirst().y()));
            const QPointF origin = transform.map(first);
            int x = 0;
            int y = 0;
            QPoint steps;
            stepPosition(origin.x(), &x, &steps.rx());
            stepPosition(origin.y(), &y, &steps.ry());
            CoverageCache::Glyph kept;
            bool found = false;
            if (glyphs.size() == 1) {
                const quint32 glyph = glyphs.constFirst();
                const auto outline = [&]() { return boxes->glyph(*face, font, glyph).outline; };
                found = cache.glyph(coverageFace, glyph, steps, outline, &kept);
            } else if (groupKey(coverageFace, steps, glyphs, positions, first, &key)) {
                // Glyphs whose pixels meet are kept as one, as they are filled as one.
                const auto outline = [&]() {
                    QPainterPath path;
                    path.setFillRule(Qt::WindingFill);
                    for (qsizetype j = 0; j < glyphs.size(); ++j) {
                        const QPainterPath &glyph = boxes->glyph(*face, font, glyphs.at(j)).outline;
                        if (!glyph.isEmpty())
                            path.addPath(glyph.translated(enginePosition(positions.at(j).x()) - first.x(),
                                enginePosition(positions.at(j).y()) - first.y()));
                    }
                    return path;
                };
                found = cache.group(coverageFace, key, steps, outline, &kept);
            }
            if (found) {
                if (kept.image.isNull())
                    continue;
                const QPoint at = QPoint(x, y) + kept.offset;
                if (sink) {
                    sink->lay(kept.image, at);
                } else if (coverageImage) {
                    layOver(coverageImage, kept.image, at);
                } else {
                    if (!onPixels) {
                        painter->setWorldTransform(QTransform());
                        onPixels = true;
                    }
                    painter->drawImage(at, kept.image);
                }
                continue;
            }
        }
        if (onPixels) {
            painter->setWorldTransform(transform);
            onPixels = false;
        }
        if (sink && !partPixels[i].isNull())
            sink->painted(partPixels[i]);
        else if (sink && !asOnePath)
            sink->painted(QRect());
        if (!asOnePath) {
            painter->drawGlyphRun(QPointF(0, 0), part);
            continue;
        }
        const QList<quint32> glyphs = part.glyphIndexes();
        const QList<QPointF> positions = part.positions();
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (qsizetype j = 0; j < glyphs.size(); ++j) {
            const QPainterPath &outline = boxes->glyph(*face, font, glyphs.at(j)).outline;
            if (!outline.isEmpty())
                path.addPath(outline.translated(
                    enginePosition(positions.at(j).x()), enginePosition(positions.at(j).y())));
        }
        if (!path.isEmpty())
            painter->fillPath(path, painter->pen().brush());
    }
    if (onPixels)
        painter->setWorldTransform(transform);
    return true;
}

} // namespace quorvel::model
