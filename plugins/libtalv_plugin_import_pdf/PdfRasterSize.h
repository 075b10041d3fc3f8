#pragma once

#include <QSize>
#include <QSizeF>
#include <QtGlobal>

// The pixel size at which a PDF page is rendered.
struct PdfRasterSize
{
    QSize pixels;
    // The page at the asked resolution would have exceeded the pixel budget.
    bool downscaled = false;
};

// Size of a page of pageSizePt points rendered at dpi dots per inch, scaled down to keep
// width x height within maxPixels (a budget of 0 or less leaves 1 x 1). Sides are rounded half
// away from zero and are at least 1; after scaling the product may exceed the budget by a few
// pixels of rounding. A side longer than INT_MAX, which no image can hold, gives an empty size,
// so that the render fails instead of wrapping.
PdfRasterSize pdfRasterSize(const QSizeF &pageSizePt, int dpi, qint64 maxPixels);
