/*
 * Turns a size in millimetres and a resolution into a pixel size, then has the prepress helpers
 * draw the white plate at that size. The label variants differ in the drawing context they pass:
 * none of the run, a given label, or the first printed label under the design transform. The sheet
 * variant goes through SheetPlates and one of its painters instead. An invalid size gives a null
 * image, while a request that merely prints nothing gives a black one. Dilation and erosion share
 * one template and work on finished masks.
 */
#include "WhiteInkMaskRenderer.h"

#include "PrepressRaster_p.h"
#include "PrintedSheets.h"
#include "SheetPlates.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <vector>

namespace quorvel::model {

namespace {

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
            // An older value that is no better than the new one leaves the window earlier, so it
            // can never be the extreme again.
            while (
                tail > head && (Max ? in[queue[tail - 1] * inStep] <= v : in[queue[tail - 1] * inStep] >= v))
                --tail;
            queue[size_t(tail++)] = next;
        }
        // This cannot run past the tail: index i or a later one has been pushed and is not below i
        // - r.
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
    // Scan lines are padded to four bytes, so a column steps by the stride and not by the width: 8
    // bytes for a width of 5.
    const qsizetype rowsStride = rows.bytesPerLine();
    const qsizetype outStride = out.bytesPerLine();
    for (int x = 0; x < w; ++x)
        extremeLine<Max>(rows.constBits() + x, rowsStride, out.bits() + x, outStride, h, radius, queue);
    return out;
}

} // namespace

QImage WhiteInkMaskRenderer::renderLabelMask(const Model &model, const QSizeF &sizeMm, int dpi)
{
    const QSize size = prepress::rasterSize(sizeMm, dpi);
    if (!size.isValid())
        return QImage();
    return prepress::whitePlate(model, size, dpi, prepress::DrawingContext(model));
}

QImage WhiteInkMaskRenderer::renderLabelMask(
    const Model &model, const QSizeF &sizeMm, int dpi, const PageRenderer::Label &label)
{
    const QSize size = prepress::rasterSize(sizeMm, dpi);
    if (!size.isValid())
        return QImage();
    return prepress::whitePlate(model, size, dpi, prepress::DrawingContext(model, QTransform(), label));
}

QImage WhiteInkMaskRenderer::renderPrintedLabelMask(const Model &model, int dpi)
{
    const QSize size = prepress::rasterSize(printedLabelSizeMm(model), dpi);
    if (!size.isValid())
        return QImage();
    PageRenderer::Label first;
    // An empty run still gets a mask of the label's size, so null keeps meaning an invalid request
    // or a failed allocation.
    if (!firstPrintedLabel(model, &first)) {
        // A run that prints no label prints no white.
        QImage none(size, QImage::Format_Grayscale8);
        if (!none.isNull())
            none.fill(0);
        return none;
    }
    return prepress::whitePlate(
        model, size, dpi, prepress::DrawingContext(model, PageRenderer::designTransform(model), first));
}

QImage WhiteInkMaskRenderer::renderSheetMask(const Model &model, const QSizeF &pageSizeMm, int dpi, int page)
{
    const SheetPlates plates(model, LabelRun::forDocument(model), pageSizeMm, dpi, true, {});
    if (!plates.isValid())
        return QImage();
    // Pages count from 0, so with two sheets page 2 is already outside and comes back black at
    // page size.
    if (page < 0 || page >= plates.sheetCount()) {
        QImage none(plates.pageSize(), QImage::Format_Grayscale8);
        if (!none.isNull())
            none.fill(0);
        return none;
    }
    const std::unique_ptr<SheetPlates::Painter> painter = plates.painter(model);
    return plates.render(*painter, 0, page);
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
