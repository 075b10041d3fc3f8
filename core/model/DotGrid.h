#pragma once

#include <QTransform>

namespace quorvel::model {

// The dots of an output that prints whole dots (a thermal printer, a raster image, a printer of
// known resolution): barcodes are drawn with every module a whole number of them. dotsToWorld
// maps dot coordinates on the page, dot (0, 0) at its top-left corner, to the painter's world
// coordinates.
struct DotGrid
{
    QTransform dotsToWorld;
};

} // namespace quorvel::model
