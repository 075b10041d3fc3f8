#pragma once

#include "merge/Record.h"
#include "model/Variables.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <memory>

namespace quorvel::model {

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

// What every object is drawn with: a private copy of the document's variables and an empty
// record, so merge fields resolve from the variables or their own defaults.
class DrawingContext
{
public:
    explicit DrawingContext(const Model &model);

    // The object alone, antialiased, at dpi / 72 pixels per point, onto a transparent layer.
    QImage drawLayer(const ModelObject &object, const QSize &size, int dpi) const;

private:
    std::unique_ptr<Variables> mVariables;
    merge::Record mRecord;
};

} // namespace prepress
} // namespace quorvel::model
