#include "PrepressRaster_p.h"
#include "PrintedSheets.h"
#include "SeparationRenderer.h"
#include "WhiteInkMaskRenderer.h"

#include "model/ColorNode.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"
#include "model/RawText.h"
#include "model/WhiteInkSettings.h"
#include "templates/Frame.h"

#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace quorvel::model::prepress {

namespace {

// A mask reads only its layers' coverage: while it draws an object, the object may lay in its
// text's glyphs from coverage it keeps.
class CoverageOnly
{
public:
    explicit CoverageOnly(const ModelObject &object, CoverageSink *sink = nullptr)
        : mObject(object)
    {
        mObject.setCoverageOnly(true, sink);
    }
    ~CoverageOnly() { mObject.setCoverageOnly(false, nullptr); }
    CoverageOnly(const CoverageOnly &) = delete;
    CoverageOnly &operator=(const CoverageOnly &) = delete;

private:
    const ModelObject &mObject;
};

QImage transparentLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    if (!layer.isNull())
        layer.fill(Qt::transparent);
    return layer;
}

// The five colours an object can carry a spot ink on, in the order spots are collected. Kinds
// without one of them answer the base's default node, which has no spot colour.
QList<ColorNode> colorNodes(const ModelObject &object)
{
    return { object.lineColorNode(), object.fillColorNode(), object.textColorNode(), object.bcColorNode(),
        object.shadowColorNode() };
}

// 0 for a tint of 0 or less or not a number, 1 from 100 up.
double tintFactor(double tintPercent)
{
    if (!(tintPercent > 0))
        return 0;
    return qMin(tintPercent, 100.0) / 100.0;
}

bool hasField(const QString &text)
{
    const RawText raw(text);
    for (const RawText::Token &token : raw.tokens()) {
        if (token.isField)
            return true;
    }
    return false;
}

} // namespace

QSize rasterSize(const QSizeF &sizeMm, int dpi)
{
    // Written so that NaN sizes count as degenerate too.
    if (!(sizeMm.width() > 0) || !(sizeMm.height() > 0) || dpi < 1)
        return QSize();
    const double w = sizeMm.width() * dpi / 25.4;
    const double h = sizeMm.height() * dpi / 25.4;
    // A size past what an image can hold is as unusable as a degenerate one.
    constexpr double limit = 1 << 20;
    if (!(w < limit) || !(h < limit))
        return QSize();
    return QSize(qMax<long long>(1, roundHalfAway(w)), qMax<long long>(1, roundHalfAway(h)));
}

int radiusInPixels(double points, int dpi)
{
    const double mm = points / pointsPerMm;
    return int(qMax<long long>(0, roundHalfAway(mm * dpi / 25.4)));
}

bool hasWhiteRole(const ModelObject &object)
{
    const WhiteInkSettings s = object.whiteInkSettings();
    return s.printWhite || s.mask || s.underprint || s.excludeUnderprint;
}

bool usesSpotKey(const ModelObject &object, const QString &key)
{
    const QList<ColorNode> nodes = colorNodes(object);
    for (const ColorNode &node : nodes) {
        if (node.hasSpotColor() && SeparationRenderer::spotKey(node.spotColor()) == key)
            return true;
    }
    return false;
}

LayerPainter::~LayerPainter() = default;

DrawingContext::DrawingContext(const Model &model, const QTransform &design)
    : mVariables(std::make_unique<Variables>(*model.constVariables()))
    , mDesign(design)
{ }

DrawingContext::DrawingContext(const Model &model, const QTransform &design, const PageRenderer::Label &label)
    : mVariables(std::make_unique<Variables>(*model.constVariables()))
    , mRecord(label.record)
    , mDesign(design)
{
    static_cast<QMap<QString, Variable> &>(*mVariables) = label.variables;
}

DrawingContext::~DrawingContext() = default;

QImage DrawingContext::drawLayer(const ModelObject &object, const QSize &size, int dpi) const
{
    QImage layer = transparentLayer(size);
    if (layer.isNull())
        return layer;
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(dpi / 72.0, dpi / 72.0);
    painter.setTransform(mDesign, true);
    const CoverageOnly coverageOnly(object);
    object.draw(&painter, false, mRecord, *mVariables);
    painter.end();
    return layer;
}

RunLabelDrawing::RunLabelDrawing(PageRenderer &renderer, const PageRenderer::Label &label, const QPoint &origin)
    : mRenderer(renderer)
    , mLabel(label)
    , mOrigin(origin)
{ }

QImage RunLabelDrawing::drawLayer(const ModelObject &object, const QSize &size, int dpi) const
{
    QImage layer = transparentLayer(size);
    if (layer.isNull())
        return layer;
    drawOnto(object, &layer, dpi);
    return layer;
}

void RunLabelDrawing::drawOnto(const ModelObject &object, QImage *layer, int dpi, CoverageSink *sink) const
{
    const ModelObject *wanted = &object;
    mRenderer.setObjectFilter([wanted](const ModelObject &candidate) { return &candidate == wanted; });
    const CoverageOnly coverageOnly(object, sink);
    QPainter painter(layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The sheet's points to its pixels, moved by whole pixels onto the box.
    const double scale = dpi / 72.0;
    painter.setTransform(QTransform(scale, 0, 0, scale, -mOrigin.x(), -mOrigin.y()));
    mRenderer.printLabel(&painter, mLabel);
    painter.end();
    mRenderer.setObjectFilter({});
}

namespace {

// The coverage (alpha) of a layer as Grayscale8, rows without ink left 0 unvisited.
QImage coverageOf(const QImage &layer)
{
    QImage alpha = layer.convertToFormat(QImage::Format_Alpha8);
    if (alpha.isNull())
        return QImage();
    // The same bytes, read as grey.
    alpha.reinterpretAsFormat(QImage::Format_Grayscale8);
    return alpha;
}

bool rowHasInk(const uchar *row, int width)
{
    // Layers are mostly empty: a row is skipped once it is known to hold no ink.
    uchar any = 0;
    for (int x = 0; x < width; ++x)
        any |= row[x];
    return any != 0;
}

// The value round(factor x v), half away from zero, for every byte v.
void scaleTable(double factor, uchar *table)
{
    for (int v = 0; v < 256; ++v)
        table[v] = uchar(qBound(0LL, roundHalfAway(factor * v), 255LL));
}

} // namespace

void spotTintTable(double tintPercent, uchar *table)
{
    scaleTable(tintFactor(tintPercent), table);
}

QImage whitePlate(const Model &model, const QSize &size, int dpi, const LayerPainter &painter)
{
    QImage mask(size, QImage::Format_Grayscale8);
    if (mask.isNull())
        return QImage();
    mask.fill(0);

    for (const ModelObject *object : model.objectList()) {
        if (!object || !hasWhiteRole(*object))
            continue;
        const WhiteInkSettings s = object->whiteInkSettings();
        const bool knocksOut = s.excludeUnderprint;

        QImage coverage = coverageOf(painter.drawLayer(*object, size, dpi));
        if (coverage.isNull())
            return QImage();
        // Spread before choke, each on this object's coverage alone.
        if (s.spread.pt() > 0)
            coverage = WhiteInkMaskRenderer::dilate(coverage, radiusInPixels(s.spread.pt(), dpi));
        if (s.choke.pt() > 0)
            coverage = WhiteInkMaskRenderer::erode(coverage, radiusInPixels(s.choke.pt(), dpi));
        if (coverage.isNull())
            return QImage();

        const double density = s.density > 100 ? 1.0 : (s.density > 0 ? s.density / 100.0 : 0.0);
        uchar scaled[256];
        scaleTable(density, scaled);
        for (int y = 0; y < size.height(); ++y) {
            const uchar *cov = coverage.constScanLine(y);
            if (!rowHasInk(cov, size.width()))
                continue;
            uchar *out = mask.scanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                if (knocksOut) {
                    if (cov[x] != 0)
                        out[x] = 0;
                } else {
                    out[x] = qMax(out[x], scaled[cov[x]]);
                }
            }
        }
    }
    return mask;
}

QImage spotPlate(const Model &model, const SpotColor &spot, const QSize &size, int dpi,
    const LayerPainter &painter, bool *hasCoverage)
{
    *hasCoverage = false;
    QImage mask(size, QImage::Format_Grayscale8);
    if (mask.isNull())
        return QImage();
    mask.fill(0);
    const QString key = SeparationRenderer::spotKey(spot);
    uchar scaled[256];
    spotTintTable(spot.tintPercent, scaled);
    uchar any = 0;
    for (const ModelObject *object : model.objectList()) {
        if (!object || !usesSpotKey(*object, key))
            continue;
        const QImage coverage = coverageOf(painter.drawLayer(*object, size, dpi));
        if (coverage.isNull())
            return QImage();
        for (int y = 0; y < size.height(); ++y) {
            const uchar *in = coverage.constScanLine(y);
            if (!rowHasInk(in, size.width()))
                continue;
            uchar *out = mask.scanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                const uchar v = scaled[in[x]];
                any |= v;
                out[x] = qMax(out[x], v);
            }
        }
    }
    *hasCoverage = any != 0;
    return mask;
}

QImage labelArea(const Model &model, const QSize &size, int dpi)
{
    // Drawn as coverage alone: the raster engine fills a one-byte Alpha8 image with the alpha it
    // gives an ARGB32 layer, in a quarter of the memory (a page at 600 dpi is 140 MB as ARGB32).
    QImage area(size, QImage::Format_Alpha8);
    if (area.isNull())
        return QImage();
    const Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame) {
        area.fill(0);
        area.reinterpretAsFormat(QImage::Format_Grayscale8);
        return area;
    }
    // A page at 600 dpi is tens of millions of pixels: bands of rows are filled side by side, each
    // through a painter of its own on the same memory, clipped to its rows. The rasteriser gives
    // a pixel the same coverage whatever clip holds it.
    uchar *const bits = area.bits();
    const qsizetype line = area.bytesPerLine();
    const QPainterPath shape = frame->clipPath();
    const QList<Point> origins = frame->getOrigins();
    const double scale = dpi / 72.0;
    const auto fillBand = [&](int top, int bottom) {
        std::memset(bits + top * line, 0, size_t(bottom - top + 1) * size_t(line));
        QImage rows(bits, size.width(), size.height(), line, QImage::Format_Alpha8);
        QPainter painter(&rows);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(QRect(0, top, size.width(), bottom - top + 1));
        painter.scale(scale, scale);
        const QRectF band(0, top / scale, size.width() / scale, (bottom - top + 1) / scale);
        for (const Point &origin : origins) {
            const QPainterPath placed = shape.translated(origin.x().pt(), origin.y().pt());
            // A shape that reaches no row of the band leaves nothing in it.
            if (placed.controlPointRect().adjusted(-1, -1, 1, 1).intersects(band))
                painter.fillPath(placed, Qt::black);
        }
        painter.end();
    };
    constexpr int kRowsPerBand = 256;
    const int bands = qBound(1, qMin(QThread::idealThreadCount(), size.height() / kRowsPerBand), 16);
    const int height = (size.height() + bands - 1) / bands;
    std::vector<std::thread> workers;
    for (int band = 1; band < bands; ++band) {
        const int top = band * height;
        const int bottom = qMin(size.height() - 1, top + height - 1);
        if (top > bottom)
            continue;
        try {
            workers.emplace_back(fillBand, top, bottom);
        } catch (const std::system_error &) {
            // No thread to be had: the band is filled here.
            fillBand(top, bottom);
        }
    }
    fillBand(0, qMin(size.height() - 1, height - 1));
    for (std::thread &worker : workers)
        worker.join();
    // The same bytes, read as grey.
    area.reinterpretAsFormat(QImage::Format_Grayscale8);
    return area;
}

} // namespace quorvel::model::prepress

namespace quorvel::model {

int printedSheetCount(const Model &model)
{
    PageRenderer renderer(&model);
    LabelRun::forDocument(model).applyTo(renderer);
    return renderer.nItems() > 0 ? renderer.nPages() : 0;
}

QSizeF printedLabelSizeMm(const Model &model)
{
    const Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame)
        return QSizeF(0, 0);
    return QSizeF(frame->w().pt() / prepress::pointsPerMm, frame->h().pt() / prepress::pointsPerMm);
}

bool firstPrintedLabel(const Model &model, PageRenderer::Label *label)
{
    PageRenderer renderer(&model);
    LabelRun::forDocument(model).applyTo(renderer);
    if (renderer.nItems() < 1)
        return false;
    // The first label lies on the page of the run's first position.
    for (int page = 0; page < renderer.nPages(); ++page) {
        const QList<PageRenderer::Label> labels = renderer.labels(page, page);
        if (!labels.isEmpty()) {
            *label = labels.first();
            return true;
        }
    }
    return false;
}

bool drawsAlikeOnEveryLabel(const ModelObject &object)
{
    if (prepress::hasField(object.text()) || prepress::hasField(object.bcData())
        || object.filenameNode().isField())
        return false;
    const QList<ColorNode> nodes = prepress::colorNodes(object);
    for (const ColorNode &node : nodes) {
        if (node.isField())
            return false;
    }
    return true;
}

} // namespace quorvel::model
