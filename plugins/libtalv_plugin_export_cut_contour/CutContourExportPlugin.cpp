/*
 * Builds the cut lines of a label sheet and passes them to the writer for the chosen format. Paths
 * come either from the label frame or from the boxes of visible objects, already in sheet
 * millimetres, so the later steps need not know their source. Registration marks are appended
 * next, then the list is put in cutting order, and the writers keep that order. Geometry is worked
 * out in points and converted to millimetres as each vertex is stored. An empty list ends the
 * export before a writer runs.
 */
#include "CutContourExportPlugin.h"

#include "CutContourFiles.h"

#include "ExportFiles.h"
#include "ExportOptions.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"
#include "templates/Frame.h"

#include <QDir>
#include <QFileInfo>
#include <QLineF>

#include <cmath>

using namespace talv::plugins;
using talv::cutcontour::CutPath;

namespace {

// Contour vertices use the exact factor; page size and margin offset the label core's one.
constexpr double exactPointsPerMm = 72.0 / 25.4;

// A word in the settings wins over the file suffix, which is looked at only when the word is
// blank. Aliases are folded to the names exportLabels tests for. Other words pass through
// unchanged and end in its SVG branch, so "DXF" with a.plt still writes SVG.
QString formatWord(const QString &format, const QString &outputPath)
{
    QString word = format.trimmed().toUpper();
    if (word.isEmpty()) {
        const QString suffix = QFileInfo(outputPath).suffix().toLower();
        if (suffix == QLatin1String("plt") || suffix == QLatin1String("hpgl"))
            word = QStringLiteral("HPGL");
        else if (suffix == QLatin1String("gcode") || suffix == QLatin1String("nc"))
            word = QStringLiteral("GCODE");
        else if (suffix == QLatin1String("json"))
            word = QStringLiteral("CUTJSON");
        else
            word = QStringLiteral("SVG");
    }
    if (word == QLatin1String("PLT"))
        word = QStringLiteral("HPGL");
    else if (word == QLatin1String("G-CODE") || word == QLatin1String("NC"))
        word = QStringLiteral("GCODE");
    return word;
}

// Each visible object with a positive size gives its box grown by the offset, turned with the
// object, on every label position of the sheet, where the page renderer prints that label.
QList<CutPath> objectBoxes(
    const quorvel::model::Model &model, const quorvel::model::Frame &frame, double offsetMm)
{
    QList<CutPath> paths;
    const double o = offsetMm * exactPointsPerMm;
    const QTransform design = quorvel::model::PageRenderer::designTransform(model);
    const QList<quorvel::model::Point> origins = frame.getOrigins();
    for (const quorvel::model::Point &origin : origins) {
        const QPointF labelOrigin(origin.x().pt(), origin.y().pt());
        for (const quorvel::model::ModelObject *object : model.objectList()) {
            // Written as a negated comparison so that a NaN size is skipped along with zero and
            // negative ones; a horizontal line, whose height is 0, therefore gives no box.
            if (!object || !object->isVisible() || !(object->w().pt() > 0) || !(object->h().pt() > 0))
                continue;
            const double w = object->w().pt();
            const double h = object->h().pt();
            const QTransform matrix = object->matrix();
            CutPath path;
            for (const QPointF &corner :
                { QPointF(-o, -o), QPointF(w + o, -o), QPointF(w + o, h + o), QPointF(-o, h + o) }) {
                // The offset is already in the corner, so it grows the box along the object's own
                // axes even when the object is turned. The order matters: the matrix works about
                // the object's origin, x0 and y0 place the result in the design, the design
                // transform turns it as printed, and only then is the label's place on the sheet
                // added.
                const QPointF onLabel = matrix.map(corner) + QPointF(object->x0().pt(), object->y0().pt());
                path.points.append((labelOrigin + design.map(onLabel)) / exactPointsPerMm);
            }
            paths.append(path);
        }
    }
    return paths;
}

// The label outline (inset by a positive offset, grown by a negative one) at every label
// position, flattened and thinned to vertices at least the tolerance apart.
QList<CutPath> frameContours(const quorvel::model::Frame &frame, double offsetMm, double tolerancePt)
{
    QPainterPath outline = frame.path();
    // A sum of offset and half kerf that is zero but for rounding uses the frame's own path.
    if (std::abs(offsetMm) > 1e-12) {
        const auto inset = quorvel::model::Distance::pt(offsetMm * pointsPerMm);
        outline = frame.marginPath(inset, inset);
    }
    QList<CutPath> paths;
    const QList<quorvel::model::Point> origins = frame.getOrigins();
    for (const quorvel::model::Point &origin : origins) {
        // Curves become line segments here, and each subpath becomes a polygon and so a cut of its
        // own.
        const QList<QPolygonF> polygons
            = outline.translated(origin.x().pt(), origin.y().pt()).toSubpathPolygons();
        for (const QPolygonF &polygon : polygons) {
            if (polygon.size() < 2)
                continue;
            CutPath path;
            QPointF kept = polygon.first();
            path.points.append(kept / exactPointsPerMm);
            for (qsizetype i = 1; i < polygon.size(); ++i) {
                // Distance is measured from the last kept vertex, not the previous one, so short
                // steps add up. With a tolerance of 30, vertices at 0, 12, 24 and 36 pt along a
                // line leave 0 and 36. A tolerance of 0 drops nothing, not even a closing vertex
                // equal to the first.
                if (QLineF(kept, polygon[i]).length() < tolerancePt)
                    continue;
                kept = polygon[i];
                path.points.append(kept / exactPointsPerMm);
            }
            // A polygon lying wholly within the tolerance of its first vertex is down to one point
            // and gives no cut.
            if (path.points.size() >= 2)
                paths.append(path);
        }
    }
    return paths;
}

// Four crosses, each a horizontal then a vertical stroke, at the margin from the page corners.
QList<CutPath> registrationMarks(double pageWidthMm, double pageHeightMm, double sizeMm, double marginMm)
{
    QList<CutPath> marks;
    // Half the size goes to each side of the centre: size 6 and margin 8 make the first horizontal
    // stroke run from x 5 to x 11 at y 8.
    const double a = sizeMm * 0.5;
    const QPointF centres[] = { { marginMm, marginMm }, { pageWidthMm - marginMm, marginMm },
        { marginMm, pageHeightMm - marginMm }, { pageWidthMm - marginMm, pageHeightMm - marginMm } };
    for (const QPointF &c : centres) {
        for (const QLineF &stroke :
            { QLineF(c.x() - a, c.y(), c.x() + a, c.y()), QLineF(c.x(), c.y() - a, c.x(), c.y() + a) }) {
            CutPath mark;
            // The name lets nearestFirst tell marks from cuts, and the open flag stops the writers
            // from going back over the stroke.
            mark.name = QStringLiteral("registration-mark");
            mark.closed = false;
            mark.points = { stroke.p1(), stroke.p2() };
            marks.append(mark);
        }
    }
    return marks;
}

// The other strokes first, then the cuts, each next one the one that starts nearest to where
// the last one started; ties keep their order.
QList<CutPath> nearestFirst(const QList<CutPath> &paths)
{
    QList<CutPath> ordered;
    QList<CutPath> cuts;
    for (const CutPath &path : paths) {
        if (path.name == QLatin1String("cut"))
            cuts.append(path);
        else
            ordered.append(path);
    }
    // The search starts at the page's top-left corner; the marks placed ahead do not move it.
    QPointF current(0, 0);
    while (!cuts.isEmpty()) {
        qsizetype best = -1;
        double bestDistance = 0;
        for (qsizetype i = 0; i < cuts.size(); ++i) {
            if (cuts[i].points.isEmpty())
                continue;
            const double distance = QLineF(current, cuts[i].points.first()).length();
            // The strict comparison settles ties by list order: from (10, 10), starts at (30, 10)
            // and (10, 30) are both 20 mm away and the earlier one is taken.
            if (best < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        // Only paths without vertices are left. Taking the first keeps the loop moving towards its
        // end, and the position stays as it was.
        if (best < 0)
            best = 0;
        else
            current = cuts[best].points.first();
        ordered.append(cuts.takeAt(best));
    }
    return ordered;
}

} // namespace

CutContourExportPlugin::CutContourExportPlugin()
    : PrepressExportPlugin("com.talv.plugins.export.cut-contour")
{ }

bool CutContourExportPlugin::exportLabels(
    const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
{
    if (!ensureFolder(QFileInfo(outputPath).dir().path()))
        return false;
    const quorvel::model::Frame *frame = model.frame(QStringLiteral("0"));
    // A model without this frame stops here, before its template is dereferenced for the page
    // size.
    if (!frame)
        return false;

    const QString format = formatWord(settings.format, outputPath);
    const QVariantMap &options = settings.options;
    const double offsetMm = doubleOption(options, QStringLiteral("offsetMm"), 0);
    const double kerfMm = doubleOption(options, QStringLiteral("bladeKerfMm"), 0);
    const double tolerancePt = doubleOption(options, QStringLiteral("simplificationTolerancePt"), 0.05);
    const double pageWidthPt = model.tmplate()->pageWidth().pt();
    const double pageHeightPt = model.tmplate()->pageHeight().pt();
    const QString sourceMode
        = stringOption(options, QStringLiteral("sourceMode"), QStringLiteral("label-frame"));
    // The blade takes half its width on either side of the line, so offset 0.5 and kerf 0.2 give
    // 0.6 mm. The same positive value shrinks a label frame but grows an object box.
    const double effectiveMm = offsetMm + kerfMm * 0.5;

    // The comparison is case-sensitive, and every other word selects the label frame. The
    // tolerance applies to frames alone, as a box has just four vertices.
    QList<CutPath> paths = sourceMode == QLatin1String("visible-object-bounds")
        ? objectBoxes(model, *frame, effectiveMm)
        : frameContours(*frame, effectiveMm, tolerancePt);

    const double pageWidthMm = pageWidthPt / pointsPerMm;
    const double pageHeightMm = pageHeightPt / pointsPerMm;
    // Marks are added before the ordering, which moves them to the front; with ordering off they
    // stay behind the cuts. Being added before the empty check, they are enough for a file by
    // themselves.
    if (boolOption(options, QStringLiteral("includeRegistrationMarks"), false))
        paths += registrationMarks(pageWidthMm, pageHeightMm,
            doubleOption(options, QStringLiteral("registrationMarkSizeMm"), 6),
            doubleOption(options, QStringLiteral("registrationMarkMarginMm"), 8));
    if (boolOption(options, QStringLiteral("optimizeCutOrder"), true))
        paths = nearestFirst(paths);
    if (paths.isEmpty())
        return false;

    bool written = false;
    if (format == QLatin1String("HPGL")) {
        written = talv::cutcontour::writeHpglCut(
            paths, outputPath, pageHeightMm, doubleOption(options, QStringLiteral("hpglUnitsPerMm"), 40));
    } else if (format == QLatin1String("GCODE")) {
        written = talv::cutcontour::writeGcodeCut(paths, outputPath,
            doubleOption(options, QStringLiteral("feedRate"), 1200),
            doubleOption(options, QStringLiteral("safeZ"), 5),
            doubleOption(options, QStringLiteral("cutZ"), -0.2));
    } else if (format == QLatin1String("CUTJSON")) {
        written = talv::cutcontour::writeCutJson(paths, outputPath, pageWidthMm, pageHeightMm,
            stringOption(options, QStringLiteral("deviceHint"), QStringLiteral("generic")), settings);
    } else {
        // Takes every word not matched above, such as SVG, SVG-CUT or an unlisted one.
        written = talv::cutcontour::writeSvgCutline(paths, outputPath, pageWidthMm, pageHeightMm,
            stringOption(options, QStringLiteral("strokeName"), QStringLiteral("CutContour")));
    }
    if (!written)
        return false;
    // The count includes each mark stroke: two labels and four crosses give 2 + 8 = 10 paths.
    // Failed exports return earlier and log nothing here.
    log().info(QStringLiteral("Cut contour export written: %1 (%2 paths)")
                   .arg(outputPath, QString::number(paths.size())));
    return true;
}
