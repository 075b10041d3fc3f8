#pragma once

#include "model/PageRenderer.h"

#include <QImage>
#include <QSizeF>

namespace quorvel::model {

class Model;

// The generated white-ink plate of a document. Stateless; the document is only read.
class WhiteInkMaskRenderer
{
public:
    WhiteInkMaskRenderer() = delete;

    // Grayscale8 mask of an area of sizeMm from the label's top-left corner at dpi (0 = no
    // white, 255 = full white). In list order, each object with a white role (white, mask,
    // underprint, exclusion) is drawn alone; its coverage is spread, then choked, and then
    // either knocks the mask out (exclusion) or raises it by its density. Null for a size of
    // 0 or less or dpi below 1.
    static QImage renderLabelMask(const Model &model, const QSizeF &sizeMm, int dpi);
    // The same for one label of a run (PageRenderer::labels()): its record and variables.
    static QImage renderLabelMask(
        const Model &model, const QSizeF &sizeMm, int dpi, const PageRenderer::Label &label);

    // The same plate of one label as it prints: an area of printedLabelSizeMm() (PrintedSheets.h)
    // from the label's top-left corner, the design laid on it as the page renderer lays it
    // (turned for a rotated document, not mirrored), so that the plate registers with the printed
    // label. Not clipped to the label's shape. Null without a label frame, for a frame of 0 or
    // less or dpi below 1.
    static QImage renderPrintedLabelMask(const Model &model, int dpi);

    // The same plate for one printed sheet (0 = the first, of printedSheetCount()): an area of
    // pageSizeMm from the page's top-left corner in which every label position holds its label's
    // plate exactly where the page renderer prints that label (placed, clipped to the label
    // shape, turned with the document, counters and merge records advanced per label). Nothing
    // lies outside the label shapes. Null as above.
    static QImage renderSheetMask(const Model &model, const QSizeF &pageSizeMm, int dpi, int page = 0);

    // The largest (dilate) or smallest (erode) value within Chebyshev distance radius of each
    // pixel, the window clipped at the border. A radius below 1 returns the image unchanged.
    static QImage dilate(const QImage &mask, int radius);
    static QImage erode(const QImage &mask, int radius);
};

} // namespace quorvel::model
