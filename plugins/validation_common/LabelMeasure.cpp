/*
 * Gives a model's size in millimetres by converting its width and height separately.
 */
#include "LabelMeasure.h"

#include "model/Model.h"

namespace talv {
namespace plugins {

QSizeF designSizeMm(const quorvel::model::Model &model)
{
    return QSizeF(toMm(model.w()), toMm(model.h()));
}

} // namespace plugins
} // namespace talv
