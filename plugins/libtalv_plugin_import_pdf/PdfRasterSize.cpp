#include "PdfRasterSize.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Halves away from zero, never below one pixel; stays a double so that absurd page sizes from
// a hostile file cannot overflow an integer.
double pixelSide(double value)
{
    return std::max(1.0, std::round(value));
}

// Sides up to 2^31 multiply exactly in 64 bits; beyond that the product is certainly over any
// budget that an image could satisfy, and double precision decides it.
bool exceedsBudget(double width, double height, qint64 maxPixels)
{
    constexpr double exactSide = 2147483648.0;
    if (width <= exactSide && height <= exactSide)
        return qint64(width) * qint64(height) > maxPixels;
    return width * height > double(maxPixels);
}

} // namespace

PdfRasterSize pdfRasterSize(const QSizeF &pageSizePt, int dpi, qint64 maxPixels)
{
    PdfRasterSize result;
    double width = pixelSide(pageSizePt.width() * dpi / 72.0);
    double height = pixelSide(pageSizePt.height() * dpi / 72.0);
    if (exceedsBudget(width, height, maxPixels)) {
        result.downscaled = true;
        double scale = 0.0;
        if (maxPixels > 0) {
            const double product = width * height;
            // Split the root where the product itself would overflow.
            scale = std::isfinite(product)
                ? std::sqrt(double(maxPixels) / product)
                : std::sqrt(double(maxPixels)) / std::sqrt(width) / std::sqrt(height);
        }
        width = pixelSide(width * scale);
        height = pixelSide(height * scale);
    }
    if (width > double(INT_MAX) || height > double(INT_MAX) || !std::isfinite(width)
        || !std::isfinite(height))
        result.pixels = QSize();
    else
        result.pixels = QSize(int(width), int(height));
    return result;
}
