#include "PrepressRaster_p.h"

#include "model/Model.h"
#include "model/ModelObject.h"

#include <QPainter>

namespace quorvel::model::prepress {

QSize rasterSize(const QSizeF &sizeMm, int dpi)
{
    // Written so that NaN sizes count as degenerate too.
    if (!(sizeMm.width() > 0) || !(sizeMm.height() > 0) || dpi < 1)
        return QSize();
    const double w = sizeMm.width() * dpi / 25.4;
    const double h = sizeMm.height() * dpi / 25.4;
    // A size past what an image can hold is as unusable as a degenerate one.
    constexpr double limit = 1 << 20;
    if (!(w < limit) || !(h < limit))
        return QSize();
    return QSize(qMax<long long>(1, roundHalfAway(w)), qMax<long long>(1, roundHalfAway(h)));
}

DrawingContext::DrawingContext(const Model &model)
    : mVariables(std::make_unique<Variables>(*model.constVariables()))
{ }

QImage DrawingContext::drawLayer(const ModelObject &object, const QSize &size, int dpi) const
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return layer;
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(dpi / 72.0, dpi / 72.0);
    object.draw(&painter, false, mRecord, *mVariables);
    painter.end();
    return layer;
}

} // namespace quorvel::model::prepress
