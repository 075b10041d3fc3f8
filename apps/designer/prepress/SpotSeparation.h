#pragma once

#include "model/SpotColor.h"

#include <QImage>

namespace quorvel::model {

// One rendered spot colour: the colour as requested and its coverage mask (Grayscale8,
// 0 = no ink, 255 = full ink).
struct SpotSeparation
{
    SpotColor spotColor;
    QImage mask;
    // Some mask pixel is above 0; true in every separation the renderer returns.
    bool hasCoverage = false;
};

} // namespace quorvel::model
