/*
 * Checks a label document for prepress problems without rendering it. The label size and the
 * bleed, margin and safety distances become rectangles in millimetres, and each object's printed
 * extent is tested against them, followed by its size, visibility, spot colours, white ink flags
 * and image resolution. The checks do not exclude one another, so an object can collect several
 * findings. A missing frame ends the validation early; otherwise the distances used and an error
 * flag go into the report's summary.
 */
#include "PrepressValidationPlugin.h"

#include "LabelMeasure.h"
#include "ValidationIssues.h"
#include "ValidationOptions.h"

#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "templates/Frame.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRectF>

#include <cmath>

using namespace talv::plugins;

namespace {

const PluginIdentity identity = {
    "com.talv.plugins.validation.prepress",
    "Prepress Validation",
    "validation",
    "prepress-validation object-bounds image-resolution spot-color-validation white-ink-validation",
    "Prepress validation plugin initialized.",
    "Prepress validation plugin shut down.",
};

// Reports on one colour of an object; role is the word that names this colour in the message. A
// node without a spot colour passes silently, and one spot can draw both findings.
void validateSpotColorNode(
    const quorvel::model::ColorNode &node, const QString &role, int objectId, ValidationReport &report)
{
    if (!node.hasSpotColor())
        return;
    const quorvel::model::SpotColor spot = node.spotColor();
    // A name made of blanks counts as empty.
    if (spot.name.trimmed().isEmpty())
        report.issues.append(validationIssue(SeverityError, QStringLiteral("spot-name-empty"),
            QObject::tr("Spot color without name"),
            QObject::tr("Object %1 uses a spot color on %2, but the spot/Pantone name is empty.")
                .arg(QString::number(objectId), role),
            objectId));
    if (!spot.alternateColor.isValid())
        report.issues.append(validationIssue(SeverityWarning, QStringLiteral("spot-alternate-invalid"),
            QObject::tr("Spot color without fallback"),
            QObject::tr("Object %1 uses spot %2 without a valid alternate display color.")
                .arg(QString::number(objectId), spot.name),
            objectId));
}

QString mmText(double value)
{
    return QString::number(value, 'f', 2);
}

// The document's object may come from another copy of the label core, so kinds are asked by
// class name, which moc answers by text.
bool isLine(const quorvel::model::ModelObject &object)
{
    // inherits follows the whole chain of base classes, so a subclass of the line object counts as
    // a line too.
    return object.inherits("quorvel::model::ModelLineObject");
}

// Where the object prints on the label, in millimetres, one rule for every kind: its figure (the
// segment of a line, the ellipse of an ellipse, the box of any other kind) with the outline the
// object strokes along it (half the line width either side, the pen's square caps at a line's
// ends), turned by the object's matrix, whatever way it was drawn. An outline of a fixed
// transparent colour prints nothing.
QRectF drawnRectMm(const quorvel::model::ModelObject &object)
{
    // Width and height can be negative when the object was drawn leftwards or upwards.
    const double w = object.w().pt();
    const double h = object.h().pt();
    QPainterPath figure;
    if (isLine(object)) {
        // The segment keeps its signs, since the direction decides which diagonal it follows: 10
        // by -5 rises to the right.
        figure.moveTo(0, 0);
        figure.lineTo(w, h);
    } else if (object.inherits("quorvel::model::ModelEllipseObject")) {
        figure.addEllipse(QRectF(0, 0, w, h).normalized());
    } else {
        figure.addRect(QRectF(0, 0, w, h).normalized());
    }
    // The figure starts at the origin, so the matrix turns it about the object's own origin. The
    // position is added afterwards; adding it first would swing the object around the label's
    // corner.
    const QTransform &matrix = object.matrix();
    QRectF onLabel = matrix.map(figure).boundingRect();
    const double lineWidth = object.lineWidth().pt();
    const quorvel::model::ColorNode line = object.lineColorNode();
    // A field or spot colour counts as printing whatever its alpha, because the alpha test applies
    // to fixed colours alone.
    if (lineWidth > 0 && (line.isField() || line.hasSpotColor() || line.color().alpha() != 0)) {
        // The stroker's caps and joins are the pen's defaults, as the objects draw.
        QPainterPathStroker stroker;
        // The width is the full line width, half of it on either side. A line from 0 to 10 points
        // with a width of 2 covers -1 to 11 along its length, caps included, and -1 to 1 across.
        stroker.setWidth(lineWidth);
        stroker.setCapStyle(Qt::SquareCap);
        // The stroke is built before the matrix is applied, so the outline and its caps turn with
        // the figure.
        const QRectF stroke = matrix.map(stroker.createStroke(figure)).boundingRect();
        // A line's segment alone has no area: only its stroke prints.
        onLabel = isLine(object) ? stroke : onLabel.united(stroke);
    }
    onLabel.translate(object.x0().pt(), object.y0().pt());
    // Everything so far is in points; the label rectangles of the caller are in millimetres.
    return QRectF(onLabel.x() / pointsPerMm, onLabel.y() / pointsPerMm, onLabel.width() / pointsPerMm,
        onLabel.height() / pointsPerMm);
}

// Edges on the edges count as inside, and a flat rectangle (a hairline) is inside when its edges
// are; an area of no width or height holds nothing.
bool holds(const QRectF &area, const QRectF &rect)
{
    const QRectF outer = area.normalized();
    const QRectF inner = rect.normalized();
    // Also refuses a NaN side. A label without area therefore holds no object, and each one is
    // reported as outside.
    if (!(outer.width() > 0) || !(outer.height() > 0))
        return false;
    // Compared edge by edge because QRectF::contains rejects a rectangle without width or height,
    // which would report hairlines as outside.
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top()
        && inner.bottom() <= outer.bottom();
}

} // namespace

PrepressValidationPlugin::PrepressValidationPlugin()
    : PluginFrame(identity)
{ }

QString PrepressValidationPlugin::validationDomain() const
{
    return QStringLiteral("prepress");
}

ValidationReport PrepressValidationPlugin::validateDocument(
    const quorvel::model::Model &model, const QVariantMap &options)
{
    ValidationReport report;
    // Applies to the weaker direction of each image, in pixels per inch.
    const double minDpi = validationDoubleOption(options, QStringLiteral("minImageDpi"), 200);

    const quorvel::model::Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame) {
        // This return leaves the summary empty, so a reader of the report cannot count on its keys
        // being there.
        report.issues.append(validationIssue(SeverityError, QStringLiteral("missing-frame"),
            tr("Missing label frame"), tr("The document has no valid label frame.")));
        return report;
    }

    // Objects lie in the design's coordinates; a rotated document's design is turned on the
    // label, and its edges are the label's edges as printed.
    const QSizeF label = designSizeMm(model);
    // The validation goes on after this error, so the objects still get their other checks.
    if (!(label.width() > 0) || !(label.height() > 0))
        report.issues.append(validationIssue(SeverityError, QStringLiteral("invalid-label-size"),
            tr("Invalid label size"), tr("The label width or height is zero.")));

    const double bleed = toMm(model.prepressBleed());
    const double margin = toMm(model.prepressMargin());
    const double safety = toMm(model.prepressSafety());
    const double w = label.width();
    const double h = label.height();
    const QRectF labelRect(0, 0, w, h);
    // On a 100 x 50 mm label a bleed of 3 gives a rectangle from -3, -3 measuring 106 x 56. Margin
    // and safety shrink it instead: a margin of 5 starts at 5, 5 and measures 90 x 40.
    const QRectF bleedRect(-bleed, -bleed, w + 2 * bleed, h + 2 * bleed);
    const QRectF marginRect(margin, margin, w - 2 * margin, h - 2 * margin);
    const QRectF safetyRect(safety, safety, w - 2 * safety, h - 2 * safety);

    const QList<quorvel::model::ModelObject *> &objects = model.objectList();
    if (objects.isEmpty())
        report.issues.append(validationIssue(SeverityWarning, QStringLiteral("no-objects"), tr("Empty label"),
            tr("The document contains no printable objects.")));

    for (const quorvel::model::ModelObject *object : objects) {
        // A null entry is skipped here but still counts in the summary's objectCount.
        if (!object)
            continue;
        const int id = object->id();
        const QString idText = QString::number(id);
        // This is the turned extent with the outline, used for the position checks, while sizeMm
        // below is the object's own unturned size.
        const QRectF rect = drawnRectMm(*object);
        const QSizeF sizeMm(toMm(object->w()), toMm(object->h()));

        // A line's size is its length.
        const bool sized = isLine(*object) ? std::hypot(sizeMm.width(), sizeMm.height()) > 0
                                           : sizeMm.width() > 0 && sizeMm.height() > 0;
        // A horizontal line of 40 by 0 mm is valid because its length is 40. Any other kind needs
        // both sides above zero, so a box with a negative width is reported although drawnRectMm
        // can still place it.
        if (!sized)
            report.issues.append(validationIssue(SeverityError, QStringLiteral("object-invalid-size"),
                tr("Object has invalid size"),
                tr("Object %1 has a zero or negative width/height.").arg(idText), id));
        // The outline counts: a box flush with the label edge and a visible 1 point line reaches
        // half a point beyond it and is reported. withinBleed tells an overhang that stays within
        // the bleed from one that goes past it.
        if (!holds(labelRect, rect))
            report.issues.append(validationIssue(SeverityWarning, QStringLiteral("object-outside-label"),
                tr("Object outside label"), tr("Object %1 extends outside the label frame.").arg(idText), id,
                QVariantMap { { QStringLiteral("withinBleed"), holds(bleedRect, rect) },
                    { QStringLiteral("bleedMm"), bleed } }));
        // A margin of 0 switches the check off. Coming too near the edge is information here,
        // whereas the safety zone below gives a warning.
        if (margin > 0 && !holds(marginRect, rect))
            report.issues.append(validationIssue(SeverityInfo, QStringLiteral("object-inside-margin-zone"),
                tr("Object inside margin zone"),
                tr("Object %1 is closer than %2 mm to the label edge.").arg(idText, mmText(margin)), id,
                QVariantMap { { QStringLiteral("marginMm"), margin } }));
        if (safety > 0 && !holds(safetyRect, rect))
            report.issues.append(validationIssue(SeverityWarning,
                QStringLiteral("object-outside-safety-zone"), tr("Object outside safety zone"),
                tr("Object %1 is outside the document safety zone of %2 mm.").arg(idText, mmText(safety)), id,
                QVariantMap { { QStringLiteral("safetyMm"), safety } }));
        // A hidden object is not skipped; its other findings are reported as well.
        if (!object->isVisible())
            report.issues.append(validationIssue(SeverityInfo, QStringLiteral("object-hidden"),
                tr("Hidden object"), tr("Object %1 is hidden and will not print.").arg(idText), id));

        // Each colour is checked on its own, so the same incomplete spot used for line and fill is
        // reported twice, told apart by the role.
        validateSpotColorNode(object->lineColorNode(), tr("line"), id, report);
        validateSpotColorNode(object->fillColorNode(), tr("fill"), id, report);
        validateSpotColorNode(object->textColorNode(), tr("text"), id, report);
        validateSpotColorNode(object->bcColorNode(), tr("barcode"), id, report);
        validateSpotColorNode(object->shadowColorNode(), tr("shadow"), id, report);

        const quorvel::model::WhiteInkSettings &white = object->whiteInkSettings();
        // One flag of the five is enough to keep this quiet, including mask and excludeUnderprint.
        if (!white.printCmyk && !white.printWhite && !white.mask && !white.underprint
            && !white.excludeUnderprint)
            report.issues.append(validationIssue(SeverityWarning, QStringLiteral("object-not-printing"),
                tr("Object may not print"),
                tr("Object %1 has CMYK disabled and no white/underprint role enabled.").arg(idText), id));
        if (white.underprint && white.excludeUnderprint)
            report.issues.append(validationIssue(SeverityWarning, QStringLiteral("white-underprint-conflict"),
                tr("Conflicting underprint settings"),
                tr("Object %1 both generates and excludes underprint.").arg(idText), id));

        // The image's own size, before any turn.
        if (object->inherits("quorvel::model::ModelImageObject") && !object->image().isNull()
            && sizeMm.width() > 0 && sizeMm.height() > 0) {
            const QImage &image = object->image();
            // Pixels divided by inches: 600 pixels over 50.8 mm are 300 dpi. The size test above
            // keeps both divisors greater than zero.
            const double horizontal = image.width() / (sizeMm.width() / 25.4);
            const double vertical = image.height() / (sizeMm.height() / 25.4);
            // A stretched image is judged by its coarser direction. 600 x 300 pixels on 50.8 x
            // 50.8 mm give 300 and 150, so 150 is compared and falls below the default of 200.
            const double effective = qMin(horizontal, vertical);
            // Compared before rounding, so 199.6 still warns although the message shows it as 200.
            if (effective < minDpi)
                report.issues.append(validationIssue(SeverityWarning, QStringLiteral("image-low-resolution"),
                    tr("Low image resolution"),
                    tr("Object %1 image resolution is about %2 dpi; recommended minimum is %3 dpi.")
                        .arg(idText, QString::number(effective, 'f', 0), QString::number(minDpi, 'f', 0)),
                    id));
        }
    }

    // Worked out after the loop so that findings about the label and about the objects both count.
    // Warnings and information leave it false.
    bool hasErrors = false;
    // qAsConst keeps the loop from detaching the list, which a range-for over a non-const Qt
    // container may do.
    for (const ValidationIssue &issue : qAsConst(report.issues))
        hasErrors = hasErrors || issue.severity == SeverityError;
    // The cast gives the value one fixed integer type in the QVariant, whatever type size()
    // returns.
    report.summary.insert(QStringLiteral("objectCount"), qint64(objects.size()));
    report.summary.insert(QStringLiteral("minImageDpi"), minDpi);
    report.summary.insert(QStringLiteral("prepressBleedMm"), bleed);
    report.summary.insert(QStringLiteral("prepressMarginMm"), margin);
    report.summary.insert(QStringLiteral("prepressSafetyMm"), safety);
    report.summary.insert(QStringLiteral("hasErrors"), hasErrors);
    return report;
}
