/*
 * Shared helpers for exporting a label run as page images: output folder, raster size, painting,
 * file names, message texts and the problems found in a run. Rendering and checking are left to
 * PageRenderer. A run without pages or items counts as empty and is treated separately, both in
 * its message and when problems are collected.
 */
#include "PageExport.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace talv {
namespace plugins {

// mkpath(".") creates the folder itself with any missing parents. A bare file name refers to the
// current folder.
bool PageExport::ensureOutputFolder(const QString &outputPath)
{
    const QDir folder = QFileInfo(outputPath).dir();
    return folder.exists() || folder.mkpath(QStringLiteral("."));
}

// Page sizes are in points, 72 to the inch: 144 points at 203 dpi give 406 dots. Each side is at
// least 1, and the negated comparison also catches NaN.
QSize PageExport::rasterSize(const QRectF &pageRect, int dpi)
{
    const double scale = dpi / 72.0;
    auto side = [scale](double points) {
        const double dots = std::round(scale * points);
        // Beyond int the image cannot exist anyway; keep the number impossible, not wrapped.
        if (!(dots < double(std::numeric_limits<int>::max())))
            return std::numeric_limits<int>::max();
        return std::max(1, int(dots));
    };
    return QSize(side(pageRect.width()), side(pageRect.height()));
}

// Stays in floating point, so a message can show the real size where rasterSize stops at the int
// limit.
QString PageExport::rasterSizeText(const QRectF &pageRect, int dpi)
{
    const double scale = dpi / 72.0;
    auto side = [scale](double points) {
        return QString::number(std::max(1.0, std::round(scale * points)), 'f', 0);
    };
    return side(pageRect.width()) + QStringLiteral(" x ") + side(pageRect.height());
}

// Paints over whatever the image holds, so the caller must fill the background first. The scale
// turns page units into pixels.
void PageExport::paintPage(
    const quorvel::model::PageRenderer &renderer, int page, QImage *image, double scale)
{
    QPainter painter(image);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    renderer.printPage(&painter, page);
    painter.end();
}

bool PageExport::isEmptyRun(const quorvel::model::PageRenderer &renderer)
{
    return renderer.nPages() < 1 || renderer.nItems() < 1;
}

// Both texts go into one arg call, so a "%1" inside the prefix or path is not replaced.
QString PageExport::nothingToPrintLine(const QString &prefix, const QString &outputPath)
{
    return QStringLiteral("%1: nothing to print, the run has no labels; %2 was not written.")
        .arg(prefix, outputPath);
}

QString PageExport::cancelledLine(const QString &prefix, const QString &outputPath)
{
    return QStringLiteral("%1: cancelled; nothing was written to %2.").arg(prefix, outputPath);
}

// For several pages, "out/label.png" with index 0 becomes "out/label_0001.png". A single page
// keeps the path untouched, even without a suffix.
QString PageExport::pageFilePath(
    const QString &outputPath, int pageIndex, int pageCount, const QString &defaultSuffix)
{
    if (pageCount <= 1)
        return outputPath;
    const QFileInfo info(outputPath);
    QString suffix = info.suffix();
    if (suffix.isEmpty())
        suffix = defaultSuffix;
    // One pass, so that a "%" in the file name stays as it is.
    const QString name = QStringLiteral("%1_%2.%3")
                             .arg(info.completeBaseName(),
                                 QStringLiteral("%1").arg(pageIndex + 1, 4, 10, QLatin1Char('0')), suffix);
    return info.dir().filePath(name);
}

// Page 0 is checked although the run is empty, so that the renderer can record why; problems()
// must be read afterwards.
QList<quorvel::model::OutputProblem> PageExport::problemsOfEmptyRun(
    const quorvel::model::PageRenderer &renderer)
{
    renderer.checkPage(0);
    return renderer.problems();
}

QList<quorvel::model::OutputProblem> PageExport::runProblems(
    const quorvel::model::Model &model, const QVariantMap &options)
{
    quorvel::model::PageRenderer renderer(&model);
    // The options decide which labels are in the run, so they are applied before the run is tested
    // for being empty.
    quorvel::model::LabelRun::fromOptions(options).applyTo(renderer);
    if (isEmptyRun(renderer))
        return problemsOfEmptyRun(renderer);
    // Only the checks are wanted, not the pixels: nothing is drawn (drawing every label on the
    // calling thread costs about what the batch costs, and leaves that thread's fonts in a state
    // that draws glyph edges unlike every other thread's).
    for (int page = 0; page < renderer.nPages(); ++page)
        renderer.checkPage(page);
    return renderer.problems();
}

QStringList PageExport::problemLines(
    const QList<quorvel::model::OutputProblem> &problems, const QString &prefix)
{
    QStringList lines;
    for (const quorvel::model::OutputProblem &problem : problems)
        lines.append(prefix + QStringLiteral(": ") + quorvel::model::outputProblemText(problem));
    return lines;
}

} // namespace plugins
} // namespace talv
