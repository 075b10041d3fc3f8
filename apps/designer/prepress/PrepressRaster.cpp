#include "PrepressRaster_p.h"
#include "PrintedSheets.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"
#include "templates/Frame.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvel::model::prepress {

namespace {

QImage transparentLayer(const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    if (!layer.isNull())
        layer.fill(Qt::transparent);
    return layer;
}

} // namespace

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

LayerPainter::~LayerPainter() = default;

DrawingContext::DrawingContext(const Model &model, const QTransform &design)
    : mVariables(std::make_unique<Variables>(*model.constVariables()))
    , mDesign(design)
{ }

DrawingContext::~DrawingContext() = default;

QImage DrawingContext::drawLayer(const ModelObject &object, const QSize &size, int dpi) const
{
    QImage layer = transparentLayer(size);
    if (layer.isNull())
        return layer;
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(dpi / 72.0, dpi / 72.0);
    painter.setTransform(mDesign, true);
    object.draw(&painter, false, mRecord, *mVariables);
    painter.end();
    return layer;
}

SheetDrawing::SheetDrawing(const Model &model, int page)
    : mModel(model)
    , mRenderer(std::make_unique<PageRenderer>(&model))
    , mPage(page)
{
    // The sheets of the designer's payload: what talv-label-batch prints without options.
    LabelRun::forDocument(model).applyTo(*mRenderer);
}

SheetDrawing::~SheetDrawing() = default;

int SheetDrawing::pageCount() const
{
    return mRenderer->nPages();
}

QImage SheetDrawing::drawLayer(const ModelObject &object, const QSize &size, int dpi) const
{
    QImage layer = transparentLayer(size);
    if (layer.isNull())
        return layer;
    const ModelObject *wanted = &object;
    mRenderer->setObjectFilter([wanted](const ModelObject &candidate) { return &candidate == wanted; });
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(dpi / 72.0, dpi / 72.0);
    mRenderer->printPage(&painter, mPage);
    painter.end();
    mRenderer->setObjectFilter({});
    return layer;
}

QImage SheetDrawing::labelArea(const QSize &size, int dpi) const
{
    QImage area(size, QImage::Format_Grayscale8);
    if (area.isNull())
        return area;
    area.fill(0);
    const Frame *frame = mModel.frame(QStringLiteral("0"));
    if (!frame)
        return area;
    QImage layer = transparentLayer(size);
    if (layer.isNull())
        return QImage();
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(dpi / 72.0, dpi / 72.0);
    const QPainterPath shape = frame->clipPath();
    const QList<Point> origins = frame->getOrigins();
    for (const Point &origin : origins)
        painter.fillPath(shape.translated(origin.x().pt(), origin.y().pt()), Qt::black);
    painter.end();
    for (int y = 0; y < size.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        uchar *out = area.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            out[x] = uchar(qAlpha(in[x]));
    }
    return area;
}

void limitTo(QImage *mask, const QImage &limit)
{
    for (int y = 0; y < mask->height(); ++y) {
        const uchar *cap = limit.constScanLine(y);
        uchar *out = mask->scanLine(y);
        for (int x = 0; x < mask->width(); ++x)
            out[x] = qMin(out[x], cap[x]);
    }
}

} // namespace quorvel::model::prepress

namespace quorvel::model {

int printedSheetCount(const Model &model)
{
    return prepress::SheetDrawing(model).pageCount();
}

QSizeF printedLabelSizeMm(const Model &model)
{
    const Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame)
        return QSizeF(0, 0);
    return QSizeF(frame->w().pt() / prepress::pointsPerMm, frame->h().pt() / prepress::pointsPerMm);
}

} // namespace quorvel::model
