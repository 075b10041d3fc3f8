#include "SheetPlates.h"

#include "PrepressRaster_p.h"
#include "PrintedSheets.h"
#include "SeparationRenderer.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/TextDrawing.h"
#include "model/WhiteInkSettings.h"
#include "templates/Frame.h"

#include <QPainterPath>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel::model {

namespace {

// An image of zeros (no ink, transparent) on memory the system hands out zeroed: the pages of
// it that are never written are never touched, and a page-sized plate is mostly blank (it is
// cleared and written to a file only where it took ink). Null when it cannot be held.
QImage zeroedImage(const QSize &size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerLine = ((qint64(size.width()) * depth + 31) / 32) * 4;
    const qint64 bytes = bytesPerLine * size.height();
    if (size.isEmpty() || bytes <= 0 || bytes > qint64(std::numeric_limits<qsizetype>::max() / 2))
        return QImage();
    void *data = std::calloc(size_t(bytes), 1);
    if (!data)
        return QImage();
    return QImage(static_cast<uchar *>(data), size.width(), size.height(), qsizetype(bytesPerLine), format,
        [](void *memory) { std::free(memory); }, data);
}

// Whether any of the sixteen pixels from `row` took ink, read as two words.
bool anyInk16(const uchar *row)
{
    quint64 a;
    quint64 b;
    std::memcpy(&a, row, 8);
    std::memcpy(&b, row + 8, 8);
    return (a | b) != 0;
}

// The first and last pixel of a layer row that took ink, read sixteen pixels at a time from
// either end; false for a row without ink.
bool inkedSpan(const uchar *row, int width, int *first, int *last)
{
    int left = 0;
    while (left + 16 <= width && !anyInk16(row + left))
        left += 16;
    while (left < width && !row[left])
        ++left;
    if (left >= width)
        return false;
    int right = width - 1;
    while (right - 16 >= left && !anyInk16(row + right - 15))
        right -= 16;
    while (!row[right])
        --right;
    *first = left;
    *last = right;
    return true;
}

// Coverage laid into a plate's row as the highest value so far (or over a blank row), no higher
// than the label shapes let it (`cap`; null where they cover it all); nonzero when any value laid
// in is. Sixteen bytes at a time, the last sixteen again where the count is not a multiple
// (laying the same in twice changes nothing).
uchar layInCoverage(const uchar *in, const uchar *cap, uchar *out, int count, bool blank)
{
    int x = 0;
    uchar any = 0;
#if defined(__SSE2__)
    if (count >= 16) {
        __m128i seen = _mm_setzero_si128();
        const auto lay = [&](int at) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at));
            if (cap)
                v = _mm_min_epu8(v, _mm_loadu_si128(reinterpret_cast<const __m128i *>(cap + at)));
            seen = _mm_or_si128(seen, v);
            if (!blank)
                v = _mm_max_epu8(v, _mm_loadu_si128(reinterpret_cast<const __m128i *>(out + at)));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), v);
        };
        for (; x + 16 <= count; x += 16)
            lay(x);
        if (x < count)
            lay(count - 16);
        return uchar(_mm_movemask_epi8(_mm_cmpeq_epi8(seen, _mm_setzero_si128())) != 0xffff);
    }
#endif
    for (; x < count; ++x) {
        const uchar v = cap ? qMin(in[x], cap[x]) : in[x];
        any |= v;
        out[x] = blank ? v : qMax(out[x], v);
    }
    return any;
}

// Whether the label shapes cover every pixel of `rect` fully.
bool coversFully(const QImage &area, const QRect &rect)
{
    const QRect inside = rect.intersected(area.rect());
    if (inside != rect)
        return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const uchar *row = area.constScanLine(y) + rect.left();
        for (int x = 0; x < rect.width(); ++x) {
            if (row[x] != 255)
                return false;
        }
    }
    return true;
}

// The same through a tint's table of plate values by coverage.
uchar layInTinted(const uchar *in, const uchar *cap, uchar *out, int count, const uchar *tint, bool blank)
{
    uchar any = 0;
    // Between the strokes of a text: no coverage lays in nothing (where the tint of none is 0).
    const bool skipBlank = tint[0] == 0;
    for (int x = 0; x < count; ++x) {
        if (skipBlank) {
            quint64 word = 0;
            while (x + 8 <= count && (std::memcpy(&word, in + x, sizeof word), word == 0))
                x += 8;
            if (x >= count)
                break;
        }
        const uchar v = cap ? qMin(tint[in[x]], cap[x]) : tint[in[x]];
        any |= v;
        out[x] = blank ? v : qMax(out[x], v);
    }
    return any;
}

// The part of a label's layer where an object can leave ink, the layer's own rectangle when
// it may draw anywhere on the label. A text object (the one kind with text of its own) draws
// only inside its box (its glyphs lie inside it, or they are clipped to it), its shadow inside
// the box moved by the shadow's offset; antialiased edges reach into the pixels either side.
// `toLayer` maps design points to the layer's pixels.
QRect inkBounds(const ModelObject &object, const QTransform &toLayer, const QSize &layer)
{
    const QRect whole(QPoint(0, 0), layer);
    // Asked of the object, not cast: a plug-in and its host each hold the object classes.
    if (!object.canText())
        return whole;
    const Region extent = object.getExtent();
    QRectF design(QPointF(extent.x1().pt(), extent.y1().pt()), QPointF(extent.x2().pt(), extent.y2().pt()));
    if (object.shadow())
        design |= design.translated(object.shadowX().pt(), object.shadowY().pt());
    const QRectF pixels = toLayer.mapRect(design);
    // Far off the layer (or not a number): nothing is gained, the whole layer is read.
    constexpr double far = 1e7;
    if (!(std::abs(pixels.left()) < far && std::abs(pixels.right()) < far && std::abs(pixels.top()) < far
            && std::abs(pixels.bottom()) < far))
        return whole;
    constexpr int edge = 2;
    return QRect(QPoint(int(std::floor(pixels.left())) - edge, int(std::floor(pixels.top())) - edge),
        QPoint(int(std::ceil(pixels.right())) + edge, int(std::ceil(pixels.bottom())) + edge))
        .intersected(whole);
}

} // namespace

SheetPlates::Painter::Painter(const Model &document, const LabelRun &run)
    : mDocument(document)
    , mRenderer(&document)
{
    run.applyTo(mRenderer);
}

SheetPlates::Painter::~Painter() = default;

SheetPlates::SheetPlates(const Model &model, const LabelRun &run, const QSizeF &pageSizeMm, int dpi, bool white,
    const QList<SpotColor> &spots)
    : mPageSize(prepress::rasterSize(pageSizeMm, dpi))
    , mDpi(dpi)
    , mRun(run)
{
    if (!mPageSize.isValid())
        return;
    const QList<ModelObject *> &objects = model.objectList();
    if (white) {
        Ink ink;
        ink.white = true;
        int spread = 0;
        for (const ModelObject *object : objects) {
            if (!object || !prepress::hasWhiteRole(*object))
                continue;
            ink.alike = ink.alike && drawsAlikeOnEveryLabel(*object);
            spread = qMax(spread, prepress::radiusInPixels(object->whiteInkSettings().spread.pt(), dpi));
        }
        ink.marginPx = spread + 1;
        mInks.append(ink);
    }
    for (const SpotColor &spot : spots) {
        Ink ink;
        ink.spot = spot;
        const QString key = SeparationRenderer::spotKey(spot);
        for (int i = 0; i < objects.size(); ++i) {
            const ModelObject *object = objects.at(i);
            if (object && prepress::usesSpotKey(*object, key)) {
                ink.alike = ink.alike && drawsAlikeOnEveryLabel(*object);
                ink.objects.append(i);
            }
        }
        prepress::spotTintTable(spot.tintPercent, ink.tint);
        ink.tintIsIdentity = true;
        for (int value = 0; value < 256; ++value)
            ink.tintIsIdentity = ink.tintIsIdentity && ink.tint[value] == value;
        mInks.append(ink);
    }

    PageRenderer renderer(&model);
    run.applyTo(renderer);
    if (renderer.nItems() > 0) {
        const QList<PageRenderer::Label> labels = renderer.labels(0, renderer.nPages() - 1);
        for (int page = 0; page < renderer.nPages(); ++page)
            mSheets.append(QList<PageRenderer::Label>());
        for (const PageRenderer::Label &label : labels)
            mSheets[label.page].append(label);
    }
    if (const Frame *frame = model.frame(QStringLiteral("0"))) {
        const QRectF shape = frame->clipPath().boundingRect();
        const double scale = dpi / 72.0;
        for (const Point &origin : frame->getOrigins()) {
            mLabelBounds.append(shape.translated(origin.x().pt(), origin.y().pt()));
            mLabelOrigins.append(QPointF(origin.x().pt(), origin.y().pt()));
            mLabelShapes.append(QTransform(scale, 0, 0, scale, origin.x().pt() * scale, origin.y().pt() * scale)
                                    .map(frame->clipPath()));
        }
    }

    // Sheets whose labels sit in the same positions and are all alike have one plate.
    for (const Ink &ink : std::as_const(mInks)) {
        QVector<int> sameAs(mSheets.size());
        QHash<QVector<int>, int> firstWithPositions;
        for (int sheet = 0; sheet < mSheets.size(); ++sheet) {
            sameAs[sheet] = sheet;
            if (!ink.alike)
                continue;
            QVector<int> positions;
            for (const PageRenderer::Label &label : std::as_const(mSheets[sheet]))
                positions.append(label.slot);
            const auto found = firstWithPositions.constFind(positions);
            if (found != firstWithPositions.constEnd())
                sameAs[sheet] = found.value();
            else
                firstWithPositions.insert(positions, sheet);
        }
        mSameAs.append(sameAs);
    }
    mLabelArea = prepress::labelArea(model, mPageSize, dpi);
}

SheetPlates::~SheetPlates() = default;

bool SheetPlates::isValid() const
{
    return mPageSize.isValid() && !mLabelArea.isNull();
}

bool SheetPlates::isWhite(int ink) const
{
    return mInks.at(ink).white;
}

SpotColor SheetPlates::spotColor(int ink) const
{
    return mInks.at(ink).spot;
}

int SheetPlates::sameAs(int ink, int sheet) const
{
    return mSameAs.at(ink).at(sheet);
}

std::unique_ptr<SheetPlates::Painter> SheetPlates::painter(const Model &document) const
{
    return std::make_unique<Painter>(document, mRun);
}

SheetPlates::LabelPlate SheetPlates::labelPlate(Painter &painter, int ink, const PageRenderer::Label &label) const
{
    const Ink &which = mInks.at(ink);
    const quint64 key = (quint64(quint32(ink)) << 32) | quint32(label.slot);
    if (which.alike) {
        const auto cached = painter.mAlike.constFind(key);
        if (cached != painter.mAlike.constEnd())
            return cached.value();
    }
    LabelPlate result;
    if (label.slot < 0 || label.slot >= mLabelBounds.size())
        return result;
    const QRect box = labelBox(which, label);
    const prepress::RunLabelDrawing drawing(painter.mRenderer, label, box.topLeft());
    bool covered = false;
    result.plate = which.white ? prepress::whitePlate(painter.mDocument, box.size(), mDpi, drawing)
                               : prepress::spotPlate(painter.mDocument, which.spot, box.size(), mDpi, drawing, &covered);
    result.box = box;
    if (which.alike && !result.plate.isNull())
        painter.mAlike.insert(key, result);
    return result;
}

QRect SheetPlates::labelBox(const Ink &ink, const PageRenderer::Label &label) const
{
    // The label's shape on the sheet's pixels, widened by the ink's spread.
    const double scale = mDpi / 72.0;
    const QRectF bounds = mLabelBounds.at(label.slot);
    const int margin = ink.marginPx;
    return QRect(QPoint(int(std::floor(bounds.left() * scale)) - margin,
                     int(std::floor(bounds.top() * scale)) - margin),
        QPoint(int(std::ceil(bounds.right() * scale)) + margin - 1,
            int(std::ceil(bounds.bottom() * scale)) + margin - 1));
}

// A spot colour's label that differs from label to label, laid straight into the sheet: each
// object drawn on a layer kept for the painter, its coverage tinted, held to the label shapes
// and laid in as the highest value so far, the layer's inked rows cleared again. The same
// pixels as a label plate of spotPlate laid in, without a plate and fresh layers per label.
bool SheetPlates::laySpotLabel(Painter &painter, const Ink &ink, const PageRenderer::Label &label, QImage *plate,
    uchar *any) const
{
    if (label.slot < 0 || label.slot >= mLabelBounds.size())
        return true;
    const QRect box = labelBox(ink, label);
    QImage &layer = painter.mLayers[(quint64(quint32(box.width())) << 32) | quint32(box.height())];
    if (layer.isNull()) {
        layer = zeroedImage(box.size(), QImage::Format_Alpha8);
        if (layer.isNull())
            return false;
    }
    const prepress::RunLabelDrawing drawing(painter.mRenderer, label, box.topLeft());
    const QRect area = box.intersected(QRect(QPoint(0, 0), mPageSize));
    // A design point prints at the label's origin plus the design transform of it.
    const double scale = mDpi / 72.0;
    const QPointF origin = mLabelOrigins.at(label.slot);
    const QTransform toLayer = PageRenderer::designTransform(painter.mDocument, painter.mRenderer.printReverse())
        * QTransform::fromTranslate(origin.x(), origin.y())
        * QTransform(scale, 0, 0, scale, -box.left(), -box.top());
    const QList<ModelObject *> &objects = painter.mDocument.objectList();
    // Lays layer row y's columns first..last into the plate, `pixels` holding the row from layer
    // column `column`: tinted, held to the label shapes, as the highest value so far.
    uchar *const plateBits = plate->bits();
    const qsizetype plateLine = plate->bytesPerLine();
    const uchar *const capBits = mLabelArea.constBits();
    const qsizetype capLine = mLabelArea.bytesPerLine();
    // Whether the label shapes cover all the object's reach (its rows then need no cap).
    bool capFull = false;
    const auto layIn = [&](const uchar *pixels, int column, int y, int first, int last) {
        const int sheetY = box.top() + y;
        const int from = qMax(box.left() + first, area.left());
        const int to = qMin(box.left() + last, area.right());
        if (sheetY < area.top() || sheetY > area.bottom() || from > to)
            return;
        const uchar *in = pixels + (from - box.left() - column);
        const uchar *cap = capFull ? nullptr : capBits + sheetY * capLine + from;
        uchar *out = plateBits + sheetY * plateLine + from;
        const int count = to - from + 1;
        // Where the plate's row took nothing yet it holds 0: written without reading it, so that
        // a page of a fresh plate is never first read as the system's zero page.
        const Painter::Written &written = painter.mWritten[size_t(sheetY)];
        const bool blank = written.first > written.last || written.last < from || written.first > to;
        *any |= ink.tintIsIdentity ? layInCoverage(in, cap, out, count, blank)
                                   : layInTinted(in, cap, out, count, ink.tint, blank);
        noteWritten(painter, sheetY, from, to);
    };
    // A text's kept glyph coverage goes straight into the plate rather than through the layer:
    // the same pixels, as its glyphs' pixels never meet and the layer starts clear. What the
    // painter draws itself stays on the layer, which is read where it drew.
    class PlateSink : public CoverageSink
    {
    public:
        PlateSink(const QRect &bounds, const decltype(layIn) &layIn)
            : mBounds(bounds)
            , mLayIn(layIn)
        { }
        void lay(const QImage &coverage, const QPoint &at) override
        {
            const QRect onLayer = QRect(at, coverage.size()).intersected(mBounds);
            if (onLayer.isEmpty())
                return;
            const uchar *bits = coverage.constBits();
            const qsizetype line = coverage.bytesPerLine();
            // A kept glyph holds its ink one pixel in from its edges: its rows are laid in whole.
            for (int y = onLayer.top(); y <= onLayer.bottom(); ++y) {
                const uchar *row = bits + (y - at.y()) * line + (onLayer.left() - at.x());
                mLayIn(row, onLayer.left(), y, onLayer.left(), onLayer.right());
            }
        }
        void painted(const QRect &pixels) override
        {
            if (pixels.isNull())
                anywhere = true;
            else
                drawn |= pixels;
        }
        bool anywhere = false;
        QRect drawn;

    private:
        QRect mBounds;
        const decltype(layIn) &mLayIn;
    };
    for (const int index : ink.objects) {
        const ModelObject *object = objects.value(index);
        if (!object)
            continue;
        // Rows and columns where the object cannot draw are not read: most of a label's layer is
        // far from a text.
        const QRect reach = inkBounds(*object, toLayer, box.size());
        // Within the shape's pixels of full coverage (two pixels in from its edge) the label's clip
        // changes no pixel of an object that sets no clip of its own, and clipping every fill to a
        // curved shape costs the rasteriser.
        const bool inside = !painter.mClipsItself.contains(index)
            && mLabelShapes.at(label.slot).contains(QRectF(reach.translated(box.topLeft())).adjusted(-2, -2, 2, 2));
        if (inside) {
            // Known per position and reach: the shapes are the same on every sheet.
            const QRect onSheet = reach.translated(box.topLeft());
            const auto key = std::make_tuple(label.slot, onSheet.left(), onSheet.top(), onSheet.right(), onSheet.bottom());
            auto known = painter.mCoveredFully.find(key);
            if (known == painter.mCoveredFully.end())
                known = painter.mCoveredFully.emplace(key, coversFully(mLabelArea, onSheet)).first;
            capFull = known->second;
        } else {
            capFull = false;
        }
        // A shadow is drawn under the text on the same layer, where their coverage meets.
        // Where the cap is not read, nothing is laid in past the reach.
        PlateSink sink(capFull ? reach : QRect(QPoint(0, 0), box.size()), layIn);
        CoverageSink *straight = object->canText() && !object->shadow() ? &sink : nullptr;
        if (!straight)
            sink.anywhere = true;
        painter.mRenderer.setClipToLabel(!inside);
        drawing.drawOnto(*object, &layer, mDpi, straight);
        painter.mRenderer.setClipToLabel(true);
        if (inside && object->lastDrawingClipped()) {
            // A clip of its own meets the label's at its edges: drawn again within the label's.
            // (A text that clips itself laid nothing straight into the plate.)
            for (int y = reach.top(); y <= reach.bottom(); ++y)
                std::memset(layer.scanLine(y) + reach.left(), 0, size_t(reach.width()));
            sink.anywhere = true;
            drawing.drawOnto(*object, &layer, mDpi);
            painter.mClipsItself.insert(index);
        }
        const QRect scan = sink.anywhere ? reach : sink.drawn.intersected(reach);
        for (int y = scan.top(); y <= scan.bottom(); ++y) {
            // Most rows hold no ink, and text only part of the rest: only the inked span of a
            // row is laid in and cleared.
            const uchar *row = layer.constScanLine(y);
            int first = 0;
            int last = 0;
            if (!inkedSpan(row + scan.left(), scan.width(), &first, &last))
                continue;
            first += scan.left();
            last += scan.left();
            layIn(row, 0, y, first, last);
            std::memset(layer.scanLine(y) + first, 0, size_t(last - first + 1));
        }
    }
    return true;
}

void SheetPlates::noteWritten(Painter &painter, int y, int first, int last)
{
    Painter::Written &row = painter.mWritten[size_t(y)];
    if (row.first > row.last) {
        row.first = first;
        row.last = last;
        return;
    }
    row.first = qMin(row.first, first);
    row.last = qMax(row.last, last);
}

QImage SheetPlates::render(Painter &painter, int ink, int sheet, bool *hasCoverage) const
{
    if (hasCoverage)
        *hasCoverage = false;
    if (!isValid())
        return QImage();
    // The painter's sheet is used again when the plate it last returned has gone: a fresh
    // page-sized image costs more in new memory than in drawing, and clearing what the last
    // plate wrote less than clearing the page (mostly no ink).
    QImage &plate = painter.mSheet;
    if (plate.size() != mPageSize) {
        plate = zeroedImage(mPageSize, QImage::Format_Grayscale8);
        if (plate.isNull())
            return QImage();
        painter.mWritten.assign(size_t(mPageSize.height()), Painter::Written());
    } else {
        for (int y = 0; y < mPageSize.height(); ++y) {
            Painter::Written &row = painter.mWritten[size_t(y)];
            if (row.first > row.last)
                continue;
            std::memset(plate.scanLine(y) + row.first, 0, size_t(row.last - row.first + 1));
            row = Painter::Written();
        }
    }
    if (painter.mDotsPerMetre > 0) {
        plate.setDotsPerMeterX(painter.mDotsPerMetre);
        plate.setDotsPerMeterY(painter.mDotsPerMetre);
    }
    const QRect page(QPoint(0, 0), mPageSize);
    const Ink &which = mInks.at(ink);
    uchar any = 0;
    for (const PageRenderer::Label &label : mSheets.at(sheet)) {
        if (!which.white && !which.alike) {
            if (!laySpotLabel(painter, which, label, &plate, &any))
                return QImage();
            continue;
        }
        const LabelPlate part = labelPlate(painter, ink, label);
        if (part.plate.isNull()) {
            if (label.slot >= 0 && label.slot < mLabelBounds.size())
                return QImage();
            continue;
        }
        // Laid in as the highest value so far, no higher than the label shapes let it (a spread
        // reaches past the label's edge, where the sheet is never printed).
        const QRect area = part.box.intersected(page);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar *in = part.plate.constScanLine(y - part.box.top()) + (area.left() - part.box.left());
            uchar rowInk = 0;
            for (int x = 0; x < area.width(); ++x)
                rowInk |= in[x];
            if (!rowInk)
                continue;
            const uchar *cap = mLabelArea.constScanLine(y) + area.left();
            uchar *out = plate.scanLine(y) + area.left();
            for (int x = 0; x < area.width(); ++x) {
                const uchar v = qMin(in[x], cap[x]);
                any |= v;
                out[x] = qMax(out[x], v);
            }
            noteWritten(painter, y, area.left(), area.right());
        }
    }
    if (hasCoverage)
        *hasCoverage = any != 0;
    return plate;
}

} // namespace quorvel::model
