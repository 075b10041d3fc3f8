#pragma once

#include <talv/plugins/ExportSettings.h>

#include <QList>
#include <QPointF>
#include <QString>

namespace talv {
namespace cutcontour {

// One cut or mark stroke in sheet millimetres: origin at the page's top-left corner, x to the
// right, y down.
struct CutPath
{
    QList<QPointF> points;
    // "cut" for contours, "registration-mark" for the marks.
    QString name = QStringLiteral("cut");
    // Every writer but the JSON one returns to the first vertex after the last.
    bool closed = true;
};

// The writers take the paths in cutting order and never reorder them; paths without vertices
// are skipped (the JSON file writes them as empty arrays). Each file is written whole through a
// temporary sibling: false, with nothing left behind and an older file kept, when it cannot be.

// Plotter units per millimetre, y flipped to point up from the page's bottom edge.
bool writeHpglCut(
    const QList<CutPath> &paths, const QString &outputPath, double pageHeightMm, double unitsPerMm);
bool writeGcodeCut(
    const QList<CutPath> &paths, const QString &outputPath, double feedRate, double safeZ, double cutZ);
// Unfilled magenta strokes 0.1 mm wide in a group with the stroke name as its id.
bool writeSvgCutline(const QList<CutPath> &paths, const QString &outputPath, double pageWidthMm,
    double pageHeightMm, const QString &strokeName);
// TALV_CUT_CONTOUR: the paths' vertices, the page size, the device hint and every export option.
bool writeCutJson(const QList<CutPath> &paths, const QString &outputPath, double pageWidthMm,
    double pageHeightMm, const QString &deviceHint, const talv::plugins::ExportSettings &settings);

} // namespace cutcontour
} // namespace talv
