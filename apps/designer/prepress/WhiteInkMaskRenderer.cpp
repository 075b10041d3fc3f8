#include "WhiteInkMaskRenderer.h"

#include "PrepressRaster_p.h"
#include "PrintedSheets.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"
#include "model/WhiteInkSettings.h"

#include <vector>

namespace quorvel::model {

namespace {

// Pixels of a length in points at dpi, rounded, never negative.
int radiusInPixels(double points, int dpi)
{
    const double mm = points / prepress::pointsPerMm;
    return int(qMax<long long>(0, prepress::roundHalfAway(mm * dpi / 25.4)));
}

// Sliding-window extreme over one line of n values, window [i - r, i + r] clipped to the line:
// the square window of the morphology splits into a pass along rows and one along columns,
// each linear in the line length whatever the radius.
template<bool Max>
void extremeLine(
    const uchar *in, qsizetype inStep, uchar *out, qsizetype outStep, int n, int r, std::vector<int> &queue)
{
    queue.resize(size_t(n));
    int head = 0;
    int tail = 0;
    int next = 0;
    for (int i = 0; i < n; ++i) {
        const int last = qMin(n - 1, i + r);
        for (; next <= last; ++next) {
            const uchar v = in[next * inStep];
            while (
                tail > head && (Max ? in[queue[tail - 1] * inStep] <= v : in[queue[tail - 1] * inStep] >= v))
                --tail;
            queue[size_t(tail++)] = next;
        }
        while (queue[size_t(head)] < i - r)
            ++head;
        out[i * outStep] = in[queue[size_t(head)] * inStep];
    }
}

template<bool Max> QImage morphology(const QImage &mask, int radius)
{
    const QImage in = mask.convertToFormat(QImage::Format_Grayscale8);
    if (radius < 1 || in.isNull())
        return in;
    const int w = in.width();
    const int h = in.height();
    QImage rows(w, h, QImage::Format_Grayscale8);
    QImage out(w, h, QImage::Format_Grayscale8);
    if (rows.isNull() || out.isNull())
        return QImage();
    std::vector<int> queue;
    for (int y = 0; y < h; ++y)
        extremeLine<Max>(in.constScanLine(y), 1, rows.scanLine(y), 1, w, radius, queue);
    const qsizetype rowsStride = rows.bytesPerLine();
    const qsizetype outStride = out.bytesPerLine();
    for (int x = 0; x < w; ++x)
        extremeLine<Max>(rows.constBits() + x, rowsStride, out.bits() + x, outStride, h, radius, queue);
    return out;
}

bool hasWhiteRole(const WhiteInkSettings &s)
{
    return s.printWhite || s.mask || s.underprint || s.excludeUnderprint;
}

// The plate of every object with a white role, each drawn by the painter given.
QImage renderMask(const Model &model, const QSize &size, int dpi, const prepress::LayerPainter &painter)
{
    QImage mask(size, QImage::Format_Grayscale8);
    if (mask.isNull())
        return QImage();
    mask.fill(0);

    for (const ModelObject *object : model.objectList()) {
        if (!object)
            continue;
        const WhiteInkSettings s = object->whiteInkSettings();
        if (!hasWhiteRole(s))
            continue;
        const bool knocksOut = s.excludeUnderprint;

        const QImage layer = painter.drawLayer(*object, size, dpi);
        QImage coverage(size, QImage::Format_Grayscale8);
        if (layer.isNull() || coverage.isNull())
            return QImage();
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
            uchar *out = coverage.scanLine(y);
            for (int x = 0; x < size.width(); ++x)
                out[x] = uchar(qAlpha(in[x]));
        }
        // Spread before choke, each on this object's coverage alone.
        if (s.spread.pt() > 0)
            coverage = WhiteInkMaskRenderer::dilate(coverage, radiusInPixels(s.spread.pt(), dpi));
        if (s.choke.pt() > 0)
            coverage = WhiteInkMaskRenderer::erode(coverage, radiusInPixels(s.choke.pt(), dpi));
        if (coverage.isNull())
            return QImage();

        const double density = s.density > 100 ? 1.0 : (s.density > 0 ? s.density / 100.0 : 0.0);
        for (int y = 0; y < size.height(); ++y) {
            const uchar *cov = coverage.constScanLine(y);
            uchar *out = mask.scanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                if (knocksOut) {
                    if (cov[x] != 0)
                        out[x] = 0;
                } else {
                    const int v = int(prepress::roundHalfAway(density * cov[x]));
                    if (v > out[x])
                        out[x] = uchar(v);
                }
            }
        }
    }
    return mask;
}

} // namespace

QImage WhiteInkMaskRenderer::renderLabelMask(const Model &model, const QSizeF &sizeMm, int dpi)
{
    const QSize size = prepress::rasterSize(sizeMm, dpi);
    if (!size.isValid())
        return QImage();
    return renderMask(model, size, dpi, prepress::DrawingContext(model));
}

QImage WhiteInkMaskRenderer::renderPrintedLabelMask(const Model &model, int dpi)
{
    const QSize size = prepress::rasterSize(printedLabelSizeMm(model), dpi);
    if (!size.isValid())
        return QImage();
    return renderMask(
        model, size, dpi, prepress::DrawingContext(model, PageRenderer::designTransform(model)));
}

QImage WhiteInkMaskRenderer::renderSheetMask(const Model &model, const QSizeF &pageSizeMm, int dpi, int page)
{
    const QSize size = prepress::rasterSize(pageSizeMm, dpi);
    if (!size.isValid())
        return QImage();
    const prepress::SheetDrawing sheet(model, page);
    QImage mask = renderMask(model, size, dpi, sheet);
    if (mask.isNull())
        return mask;
    // A spread reaches past the label's edge, where the sheet is never printed.
    const QImage area = sheet.labelArea(size, dpi);
    if (area.isNull())
        return QImage();
    prepress::limitTo(&mask, area);
    return mask;
}

QImage WhiteInkMaskRenderer::dilate(const QImage &mask, int radius)
{
    return morphology<true>(mask, radius);
}

QImage WhiteInkMaskRenderer::erode(const QImage &mask, int radius)
{
    return morphology<false>(mask, radius);
}

} // namespace quorvel::model
