#include "LabelMeasure.h"

#include "templates/Frame.h"

namespace talv {
namespace plugins {

QSizeF labelSizeMm(const quorvel::model::Frame &frame)
{
    return QSizeF(toMm(frame.w()), toMm(frame.h()));
}

} // namespace plugins
} // namespace talv
