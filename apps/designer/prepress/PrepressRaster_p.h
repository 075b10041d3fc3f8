#pragma once

#include "merge/Record.h"
#include "model/PageRenderer.h"
#include "model/SpotColor.h"
#include "model/Variables.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <memory>

namespace quorvel::model {

class CoverageSink;
class Model;
class ModelObject;

namespace prepress {

// Points per millimetre as the label core converts lengths.
constexpr double pointsPerMm = 2.83464566929;

// Half away from zero, as every raster size and mask value here is rounded.
inline long long roundHalfAway(double value)
{
    return value >= 0 ? static_cast<long long>(value + 0.5) : static_cast<long long>(value - 0.5);
}

// The pixel size of sizeMm at dpi, each side at least 1; invalid for a degenerate request.
QSize rasterSize(const QSizeF &sizeMm, int dpi);

// Pixels of a length in points at dpi, rounded, never negative.
int radiusInPixels(double points, int dpi);

// Whether an object takes part in the white plate: white, mask, underprint or exclusion.
bool hasWhiteRole(const ModelObject &object);
// Whether the object carries the spot colour of this key on any of its five colours.
bool usesSpotKey(const ModelObject &object, const QString &key);

// Draws one object alone, antialiased, at dpi / 72 pixels per point, onto a transparent layer;
// where it lands is the kind's.
class LayerPainter
{
public:
    virtual ~LayerPainter();
    virtual QImage drawLayer(const ModelObject &object, const QSize &size, int dpi) const = 0;
};

// One label from its top-left corner, with a private copy of the variables and a record, so
// that merge fields resolve as they do on that label: the first label of the run that prints, or
// an empty record and the document's variables where none is given (fields then resolve from the
// variables or their own defaults). The design is laid on the label through design (in points):
// none draws it as designed, the page renderer's design transform as it prints.
class DrawingContext : public LayerPainter
{
public:
    explicit DrawingContext(const Model &model, const QTransform &design = QTransform());
    DrawingContext(const Model &model, const QTransform &design, const PageRenderer::Label &label);
    ~DrawingContext() override;

    QImage drawLayer(const ModelObject &object, const QSize &size, int dpi) const override;

private:
    std::unique_ptr<Variables> mVariables;
    merge::Record mRecord;
    QTransform mDesign;
};

// One label of a run drawn into a box of its sheet's raster whose top-left corner is the sheet's
// pixel `origin`: the object alone, placed, clipped to the label's shape and turned exactly as
// the page renderer prints that label on the sheet, with the label's record and variables.
// Pixels of a box are the sheet's pixels shifted by whole pixels, so boxes compose the sheet.
class RunLabelDrawing : public LayerPainter
{
public:
    RunLabelDrawing(PageRenderer &renderer, const PageRenderer::Label &label, const QPoint &origin);

    QImage drawLayer(const ModelObject &object, const QSize &size, int dpi) const override;
    // The same drawing onto a layer of the caller's (ARGB32_Premultiplied or Alpha8, transparent
    // where it is to be drawn): a run draws label after label into one image. A text's kept
    // glyph coverage goes to `sink` when one is given (see drawTextLayout).
    void drawOnto(const ModelObject &object, QImage *layer, int dpi, CoverageSink *sink = nullptr) const;

private:
    PageRenderer &mRenderer;
    const PageRenderer::Label &mLabel;
    QPoint mOrigin;
};

// The generated white plate of the document's objects with a white role, each drawn by the
// painter: spread, then choke, then knocked out or raised by its density, in list order.
// Grayscale8; null when an image of that size cannot be held.
QImage whitePlate(const Model &model, const QSize &size, int dpi, const LayerPainter &painter);
// The coverage of one spot colour: every object that carries it, drawn whole, its alpha scaled
// by the tint. hasCoverage tells whether any pixel is above 0.
QImage spotPlate(const Model &model, const SpotColor &spot, const QSize &size, int dpi,
    const LayerPainter &painter, bool *hasCoverage);

// The value of a spot plate for every coverage byte at this tint: what spotPlate lays in.
void spotTintTable(double tintPercent, uchar *table);

// Coverage (0 to 255) of the label shapes of the document's sheet over size at dpi: ink outside
// them is never printed.
QImage labelArea(const Model &model, const QSize &size, int dpi);

} // namespace prepress
} // namespace quorvel::model
