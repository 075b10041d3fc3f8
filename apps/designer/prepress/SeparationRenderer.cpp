/*
 * Finds the distinct spot colours a model's objects carry and renders one coverage mask for each
 * requested colour. Colours are matched by spotKey() throughout, so collecting them and later
 * picking the objects to draw agree on what counts as the same ink. The design and single-label
 * forms differ only in the size and the DrawingContext they pass to a shared loop over
 * spotPlate(); the sheet form goes through SheetPlates instead. Each form leaves out masks without
 * coverage, so results must be matched to requests by spotColor, not by index.
 */
#include "SeparationRenderer.h"

#include "PrepressRaster_p.h"
#include "PrintedSheets.h"
#include "SheetPlates.h"

#include "model/ColorNode.h"
#include "model/LabelRun.h"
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

QList<SpotSeparation> renderSeparations(const Model &model, const QList<SpotColor> &spots, const QSize &size,
    int dpi, const prepress::LayerPainter &painter)
{
    QList<SpotSeparation> result;
    for (const SpotColor &spot : spots) {
        SpotSeparation separation;
        separation.spotColor = spot;
        separation.mask = prepress::spotPlate(model, spot, size, dpi, painter, &separation.hasCoverage);
        // One mask that cannot be held discards those already made: the caller gets an empty list,
        // never a partial one.
        if (separation.mask.isNull())
            return {};
        // Coverage is judged after tinting, so a spot with a tint of 0 is dropped even where
        // objects carry it.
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
    // The separator keeps library "ab" with name "c" apart from library "a" with name "bc".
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
    // A run that prints no label prints no spot ink.
    PageRenderer::Label first;
    // Checked before drawing because the context takes its record and variables from this label.
    if (!firstPrintedLabel(model, &first))
        return {};
    return renderSeparations(
        model, spots, size, dpi, prepress::DrawingContext(model, PageRenderer::designTransform(model), first));
}

QList<SpotSeparation> SeparationRenderer::renderSheetSeparations(
    const Model &model, const QList<SpotColor> &spots, const QSizeF &pageSizeMm, int dpi, int page)
{
    if (spots.isEmpty())
        return {};
    // With white off, the plates hold one ink per requested spot in request order, so ink indexes
    // follow spots.
    const SheetPlates plates(model, LabelRun::forDocument(model), pageSizeMm, dpi, false, spots);
    if (!plates.isValid() || page < 0 || page >= plates.sheetCount())
        return {};
    // One painter serves all inks, so its layers and sheet image are reused. A mask kept in the
    // result shares that image until the next render writes to it and detaches, which leaves the
    // kept pixels unchanged.
    const std::unique_ptr<SheetPlates::Painter> painter = plates.painter(model);
    QList<SpotSeparation> result;
    for (int ink = 0; ink < plates.inkCount(); ++ink) {
        SpotSeparation separation;
        separation.spotColor = plates.spotColor(ink);
        separation.mask = plates.render(*painter, ink, page, &separation.hasCoverage);
        if (separation.mask.isNull())
            return {};
        if (separation.hasCoverage)
            result.append(separation);
    }
    return result;
}

// For example, "Gold -- Matt!" becomes "gold----matt-", then "gold-matt-", then "gold-matt".
QString SeparationRenderer::safeFilePart(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^a-z0-9._-]+"));
    static const QRegularExpression hyphens(QStringLiteral("-+"));
    QString part = text.trimmed().toLower();
    part.replace(unsafe, QStringLiteral("-"));
    // Hyphens already in the text are not replaced above, so they can end up beside inserted ones.
    part.replace(hyphens, QStringLiteral("-"));
    part = part.trimmed();
    while (part.startsWith(QLatin1Char('-')))
        part.remove(0, 1);
    while (part.endsWith(QLatin1Char('-')))
        part.chop(1);
    return part.isEmpty() ? QStringLiteral("spot") : part;
}

} // namespace quorvel::model
