#pragma once

#include "prepress/SpotSeparation.h"

#include "model/SpotColor.h"

#include <QList>
#include <QSizeF>
#include <QString>

namespace quorvel::model {

class Model;

// Spot colours of a document and their coverage masks. Stateless; the document is only read.
class SeparationRenderer
{
public:
    SeparationRenderer() = delete;

    // The distinct spot colours of the document, first seen first: objects in list order
    // (hidden ones too), in each the line, fill, text, barcode and shadow colours. A colour
    // keeps the name, library, alternate colour, tint and overprint of its first use.
    static QList<SpotColor> collectSpotColors(const Model &model);

    // Identity of a spot colour: trimmed lower-case library, a line feed, trimmed lower-case
    // name. Case, surrounding blanks, alternate colour, tint and overprint do not count.
    static QString spotKey(const SpotColor &spot);

    // One mask per requested spot colour that covers at least one pixel, in request order. An
    // area of sizeMm from the label's top-left corner at dpi; every object that carries the
    // spot colour on any of its colours is drawn whole, and its alpha, scaled by the tint,
    // raises the mask. Empty for no spots, a size of 0 or less or dpi below 1.
    static QList<SpotSeparation> renderSpotSeparations(
        const Model &model, const QList<SpotColor> &spots, const QSizeF &sizeMm, int dpi);

    // The same masks of one label as it prints: an area of printedLabelSizeMm() (PrintedSheets.h)
    // from the label's top-left corner, the design laid on it as the page renderer lays it
    // (turned for a rotated document, not mirrored), so that the masks register with the printed
    // label. Not clipped to the label's shape. Empty without a label frame and as above.
    static QList<SpotSeparation> renderPrintedLabelSeparations(
        const Model &model, const QList<SpotColor> &spots, int dpi);

    // The same masks for one printed sheet (0 = the first, of printedSheetCount()): an area of
    // pageSizeMm from the page's top-left corner in which every label position holds its label's
    // coverage exactly where the page renderer prints that label (placed, clipped to the label
    // shape, turned with the document, counters and merge records advanced per label). Empty as
    // above.
    static QList<SpotSeparation> renderSheetSeparations(
        const Model &model, const QList<SpotColor> &spots, const QSizeF &pageSizeMm, int dpi, int page = 0);

    // A file-name-safe form: lower case, runs outside [a-z0-9._-] become one "-", no "-" at
    // either end; "spot" when nothing is left.
    static QString safeFilePart(const QString &text);
};

} // namespace quorvel::model
