/*
 * Serialises finished cut paths as HPGL, G-code, SVG or JSON. Each writer builds its complete
 * output in memory, walking the paths in the order given, and hands it over in a single write at
 * the end. The HPGL, G-code and SVG writers share the same pattern: go to the first vertex without
 * cutting, cut through the rest, and return to the first if the path is closed. Their numbers go
 * through the small formatting helpers, while JSON keeps the plain doubles.
 */
#include "CutContourFiles.h"

#include "ExportFiles.h"

#include <QJsonArray>
#include <QJsonObject>

#include <limits>

namespace talv {
namespace cutcontour {

namespace {

// Fixed point, three decimals, C locale.
QByteArray mm(double value)
{
    return QByteArray::number(value, 'f', 3);
}

// Half away from zero, held to a 32-bit integer.
QByteArray plotterUnit(double value)
{
    // Held first, so the rounded value (which truncates toward zero) stays in range.
    const double limited
        = qBound(double(std::numeric_limits<int>::min()), value, double(std::numeric_limits<int>::max()));
    return QByteArray::number(int(talv::plugins::roundHalfAway(limited)));
}

QByteArray xmlEscaped(const QString &text)
{
    QByteArray out;
    // Going byte by byte is sound for UTF-8: the escaped characters are ASCII, and no byte of a
    // multi-byte sequence has an ASCII value.
    for (char c : text.toUtf8()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool write(const QString &path, const QByteArray &text)
{
    return talv::plugins::writeFileAtomically(path, text);
}

} // namespace

bool writeHpglCut(
    const QList<CutPath> &paths, const QString &outputPath, double pageHeightMm, double unitsPerMm)
{
    auto point = [&](const QPointF &p) -> QByteArray {
        // Subtracting y from the page height makes the flip: on a page 297 mm high at 40 units per
        // mm, y = 10 becomes 40 * 287 = 11480.
        return plotterUnit(unitsPerMm * p.x()) + ',' + plotterUnit(unitsPerMm * (pageHeightMm - p.y()));
    };
    QByteArray text = "IN;\nSP1;\nPA;\n";
    for (const CutPath &path : paths) {
        if (path.points.isEmpty())
            continue;
        const QByteArray first = point(path.points.first());
        // The pen travels raised to the first vertex and is lowered there; the remaining vertices
        // extend the same PD command, so the pen stays down until the closing PU.
        text += "PU" + first + ";\nPD" + first;
        for (qsizetype i = 1; i < path.points.size(); ++i)
            text += ',' + point(path.points[i]);
        if (path.closed)
            text += ',' + first;
        text += ";\nPU;\n";
    }
    text += "SP0;\n";
    return write(outputPath, text);
}

bool writeGcodeCut(
    const QList<CutPath> &paths, const QString &outputPath, double feedRate, double safeZ, double cutZ)
{
    const QByteArray feed = " F" + mm(feedRate) + '\n';
    auto cutTo = [&](const QPointF &p) -> QByteArray { return "G1 X" + mm(p.x()) + " Y" + mm(p.y()) + feed; };
    QByteArray text = "G21 ; millimeters\nG90 ; absolute\n";
    // Sent once before any travel and again after each path, so every sideways G0 move happens at
    // the safe height.
    const QByteArray retract = "G0 Z" + mm(safeZ) + '\n';
    text += retract;
    for (const CutPath &path : paths) {
        if (path.points.isEmpty())
            continue;
        const QPointF &first = path.points.first();
        text += "G0 X" + mm(first.x()) + " Y" + mm(first.y()) + '\n';
        // The tool goes down on the spot, at the feed rate, once it stands over the first vertex.
        text += "G1 Z" + mm(cutZ) + feed;
        // Starts with the first vertex again, where the tool already is, so the first of these
        // moves covers no distance.
        for (const QPointF &p : path.points)
            text += cutTo(p);
        if (path.closed)
            text += cutTo(first);
        text += retract;
    }
    text += "M2\n";
    return write(outputPath, text);
}

bool writeSvgCutline(const QList<CutPath> &paths, const QString &outputPath, double pageWidthMm,
    double pageHeightMm, const QString &strokeName)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox repeats the page size in millimetres, which makes one user unit 1 mm; path
    // coordinates and the stroke width can then be written without conversion.
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + mm(pageWidthMm) + "mm\" height=\""
        + mm(pageHeightMm) + "mm\" viewBox=\"0 0 " + mm(pageWidthMm) + ' ' + mm(pageHeightMm) + "\">\n";
    text += "  <g id=\"" + xmlEscaped(strokeName)
        + "\" fill=\"none\" stroke=\"#ff00ff\" stroke-width=\"0.1\">\n";
    for (const CutPath &path : paths) {
        if (path.points.isEmpty())
            continue;
        text += "    <path d=\"M " + mm(path.points.first().x()) + ' ' + mm(path.points.first().y());
        for (qsizetype i = 1; i < path.points.size(); ++i)
            text += " L " + mm(path.points[i].x()) + ' ' + mm(path.points[i].y());
        if (path.closed)
            text += " Z";
        text += "\"/>\n";
    }
    text += "  </g>\n</svg>\n";
    return write(outputPath, text);
}

bool writeCutJson(const QList<CutPath> &paths, const QString &outputPath, double pageWidthMm,
    double pageHeightMm, const QString &deviceHint, const talv::plugins::ExportSettings &settings)
{
    QJsonArray pathArray;
    for (const CutPath &path : paths) {
        QJsonArray points;
        for (const QPointF &p : path.points)
            points.append(QJsonArray { p.x(), p.y() });
        // Neither the name nor the closed flag is stored, so a registration stroke appears as a
        // plain array of two points. A path without vertices still takes its place as an empty
        // array.
        pathArray.append(points);
    }
    QJsonObject json;
    json.insert(QStringLiteral("deviceHint"), deviceHint);
    json.insert(QStringLiteral("format"), QStringLiteral("TALV_CUT_CONTOUR"));
    // These are the options as the caller gave them: defaults used for absent ones are not filled
    // in, and a number passed as text stays text.
    json.insert(QStringLiteral("options"), QJsonObject::fromVariantMap(settings.options));
    json.insert(QStringLiteral("pageHeightMm"), pageHeightMm);
    json.insert(QStringLiteral("pageWidthMm"), pageWidthMm);
    json.insert(QStringLiteral("paths"), pathArray);
    json.insert(QStringLiteral("units"), QStringLiteral("mm"));
    json.insert(QStringLiteral("version"), 1);
    return talv::plugins::writeJsonFile(outputPath, json);
}

} // namespace cutcontour
} // namespace talv
