#pragma once

#include "templates/Distance.h"

#include <QSizeF>

namespace quorvel::model {
class Model;
}

namespace talv {
namespace plugins {

// The label core's factor, 72 / 25.4 as the core writes it.
constexpr double pointsPerMm = 2.83464566929;

inline double toMm(quorvel::model::Distance distance)
{
    return distance.pt() / pointsPerMm;
}

// The design's width and height in millimetres, the edges its objects are placed against: the
// label frame's, exchanged for a rotated document, whose design lies turned on the label.
QSizeF designSizeMm(const quorvel::model::Model &model);

} // namespace plugins
} // namespace talv
