#pragma once

#include "merge/Record.h"
#include "model/Variables.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <memory>

namespace quorvel::model {

class Model;
class ModelObject;
class PageRenderer;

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

// Draws one object alone, antialiased, at dpi / 72 pixels per point, onto a transparent layer;
// where it lands is the kind's.
class LayerPainter
{
public:
    virtual ~LayerPainter();
    virtual QImage drawLayer(const ModelObject &object, const QSize &size, int dpi) const = 0;
};

// One label from its top-left corner, with a private copy of the document's variables and an
// empty record, so merge fields resolve from the variables or their own defaults. The design is
// laid on the label through design (in points): none draws it as designed, the page renderer's
// design transform as it prints.
class DrawingContext : public LayerPainter
{
public:
    explicit DrawingContext(const Model &model, const QTransform &design = QTransform());
    ~DrawingContext() override;

    QImage drawLayer(const ModelObject &object, const QSize &size, int dpi) const override;

private:
    std::unique_ptr<Variables> mVariables;
    merge::Record mRecord;
    QTransform mDesign;
};

// One printed sheet (0 = the first) from the page's top-left corner: the object on every label
// position, placed, clipped, turned and counted by the page renderer that prints the sheets (every
// label position of each, from the first, the merge records each filling their own), so that the
// layer registers with that printed page.
class SheetDrawing : public LayerPainter
{
public:
    explicit SheetDrawing(const Model &model, int page = 0);
    ~SheetDrawing() override;

    // How many sheets that run prints.
    int pageCount() const;

    QImage drawLayer(const ModelObject &object, const QSize &size, int dpi) const override;
    // Coverage (0 to 255) of the label shapes on the sheet: ink outside them is never printed.
    QImage labelArea(const QSize &size, int dpi) const;

private:
    const Model &mModel;
    std::unique_ptr<PageRenderer> mRenderer;
    int mPage = 0;
};

// Lowers every pixel of mask (Grayscale8) to at most the same pixel of limit (Grayscale8, the
// same size).
void limitTo(QImage *mask, const QImage &limit);

} // namespace prepress
} // namespace quorvel::model
