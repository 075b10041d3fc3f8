#include "SeparationRenderer.h"

#include "PrepressRaster_p.h"
#include "PrintedSheets.h"

#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace quorvel::model {

namespace {

// The five colours an object can carry a spot ink on, in the order spots are collected. Kinds
// without one of them answer the base's default node, which has no spot colour.
QList<ColorNode> objectColorNodes(const ModelObject *object)
{
    return { object->lineColorNode(), object->fillColorNode(), object->textColorNode(), object->bcColorNode(),
        object->shadowColorNode() };
}

bool usesSpotKey(const ModelObject *object, const QString &key)
{
    const QList<ColorNode> nodes = objectColorNodes(object);
    for (const ColorNode &node : nodes) {
        if (node.hasSpotColor() && SeparationRenderer::spotKey(node.spotColor()) == key)
            return true;
    }
    return false;
}

// 0 for a tint of 0 or less or not a number, 1 from 100 up.
double tintFactor(double tintPercent)
{
    if (!(tintPercent > 0))
        return 0;
    return qMin(tintPercent, 100.0) / 100.0;
}

QList<SpotSeparation> renderSeparations(const Model &model, const QList<SpotColor> &spots, const QSize &size,
    int dpi, const prepress::LayerPainter &painter)
{
    QList<SpotSeparation> result;
    for (const SpotColor &spot : spots) {
        const QString key = SeparationRenderer::spotKey(spot);
        const double factor = tintFactor(spot.tintPercent);

        SpotSeparation separation;
        separation.spotColor = spot;
        separation.mask = QImage(size, QImage::Format_Grayscale8);
        if (separation.mask.isNull())
            return {};
        separation.mask.fill(0);

        for (const ModelObject *object : model.objectList()) {
            if (!object || !usesSpotKey(object, key))
                continue;
            const QImage layer = painter.drawLayer(*object, size, dpi);
            if (layer.isNull())
                return {};
            for (int y = 0; y < size.height(); ++y) {
                const QRgb *in = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
                uchar *out = separation.mask.scanLine(y);
                for (int x = 0; x < size.width(); ++x) {
                    const int v = int(prepress::roundHalfAway(factor * qAlpha(in[x])));
                    if (v > out[x]) {
                        out[x] = uchar(v);
                        separation.hasCoverage = true;
                    }
                }
            }
        }
        if (separation.hasCoverage)
            result.append(separation);
    }
    return result;
}

} // namespace

QList<SpotColor> SeparationRenderer::collectSpotColors(const Model &model)
{
    QList<SpotColor> spots;
    QSet<QString> seen;
    for (const ModelObject *object : model.objectList()) {
        if (!object)
            continue;
        const QList<ColorNode> nodes = objectColorNodes(object);
        for (const ColorNode &node : nodes) {
            if (!node.hasSpotColor())
                continue;
            const SpotColor spot = node.spotColor();
            const QString key = spotKey(spot);
            if (!seen.contains(key)) {
                seen.insert(key);
                spots.append(spot);
            }
        }
    }
    return spots;
}

QString SeparationRenderer::spotKey(const SpotColor &spot)
{
    return spot.library.trimmed().toLower() + QLatin1Char('\n') + spot.name.trimmed().toLower();
}

QList<SpotSeparation> SeparationRenderer::renderSpotSeparations(
    const Model &model, const QList<SpotColor> &spots, const QSizeF &sizeMm, int dpi)
{
    const QSize size = prepress::rasterSize(sizeMm, dpi);
    if (spots.isEmpty() || !size.isValid())
        return {};
    return renderSeparations(model, spots, size, dpi, prepress::DrawingContext(model));
}

QList<SpotSeparation> SeparationRenderer::renderPrintedLabelSeparations(
    const Model &model, const QList<SpotColor> &spots, int dpi)
{
    const QSize size = prepress::rasterSize(printedLabelSizeMm(model), dpi);
    if (spots.isEmpty() || !size.isValid())
        return {};
    return renderSeparations(
        model, spots, size, dpi, prepress::DrawingContext(model, PageRenderer::designTransform(model)));
}

QList<SpotSeparation> SeparationRenderer::renderSheetSeparations(
    const Model &model, const QList<SpotColor> &spots, const QSizeF &pageSizeMm, int dpi, int page)
{
    const QSize size = prepress::rasterSize(pageSizeMm, dpi);
    if (spots.isEmpty() || !size.isValid())
        return {};
    // The page renderer clips every label to its shape, so nothing lands outside them.
    return renderSeparations(model, spots, size, dpi, prepress::SheetDrawing(model, page));
}

QString SeparationRenderer::safeFilePart(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^a-z0-9._-]+"));
    static const QRegularExpression hyphens(QStringLiteral("-+"));
    QString part = text.trimmed().toLower();
    part.replace(unsafe, QStringLiteral("-"));
    part.replace(hyphens, QStringLiteral("-"));
    part = part.trimmed();
    while (part.startsWith(QLatin1Char('-')))
        part.remove(0, 1);
    while (part.endsWith(QLatin1Char('-')))
        part.chop(1);
    return part.isEmpty() ? QStringLiteral("spot") : part;
}

} // namespace quorvel::model
