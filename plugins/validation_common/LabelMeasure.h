#pragma once

#include "templates/Distance.h"

#include <QSizeF>

namespace quorvel::model {
class Frame;
}

namespace talv {
namespace plugins {

// The label core's factor, 72 / 25.4 as the core writes it.
constexpr double pointsPerMm = 2.83464566929;

inline double toMm(quorvel::model::Distance distance)
{
    return distance.pt() / pointsPerMm;
}

// The label frame's width and height in millimetres, as the frame holds them: the document's
// rotation is not applied.
QSizeF labelSizeMm(const quorvel::model::Frame &frame);

} // namespace plugins
} // namespace talv
