/*
 * Drives a run through two callbacks: one paints a page into its worker's raster and calls the
 * step, the other passes finished pages to `take` and then reports progress. Renderers and rasters
 * are picked by worker number, while the problem list is local to each page. Nothing painted is
 * returned here, so the step must store its result by page before `take` asks for it.
 */
#include "RunRasters.h"

#include "PageExport.h"
#include "ParallelPages.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <talv/plugins/ExportProgress.h>

#include <vector>

namespace talv {
namespace plugins {

bool RunRasters::paint(const quorvel::model::Model &model, const Settings &settings, int pageCount,
    const QSize &rasterSize, const PageStep &step, const Take &take, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    if (settings.progress && !settings.progress->advance(0, pageCount)) {
        if (cancelled)
            *cancelled = true;
        return false;
    }
    const int threads = ParallelPages::threadsFor(pageCount);
    WorkerDocuments documents(model, threads, [&settings](quorvel::model::PageRenderer &renderer) {
        quorvel::model::LabelRun::fromOptions(settings.options).applyTo(renderer);
        renderer.setPrintOutlines(settings.printOutlines);
        renderer.setPrintCropMarks(settings.printCropMarks);
        renderer.setDotGrid(settings.dpi);
    });
    // One raster per worker, filled afresh for each page: a new page-sized image costs more in
    // fresh memory than in painting.
    std::vector<QImage> rasters(static_cast<size_t>(threads));
    // Page points to pixels at 72 points per inch: 300 dpi gives about 4.17 pixels a point.
    const double scale = settings.dpi / 72.0;

    const auto work = [&](int worker, int page) {
        QImage &raster = rasters[size_t(worker)];
        // Checked for every page, since the step may have left an image of another size or format
        // in this slot.
        if (raster.size() != rasterSize || raster.format() != QImage::Format_ARGB32)
            raster = QImage(rasterSize, QImage::Format_ARGB32);
        QList<quorvel::model::OutputProblem> problems;
        if (!raster.isNull()) {
            if (settings.dotsPerMetre > 0) {
                raster.setDotsPerMeterX(settings.dotsPerMetre);
                raster.setDotsPerMeterY(settings.dotsPerMetre);
            }
            raster.fill(settings.background);
            const quorvel::model::PageRenderer &renderer = documents.renderer(worker);
            PageExport::paintPage(renderer, page, &raster, scale);
            const QList<quorvel::model::OutputProblem> all = renderer.problems();
            for (const quorvel::model::OutputProblem &problem : all) {
                if (problem.page == page || problem.page < 0)
                    problems.append(problem);
            }
        }
        // Called even for a null raster, with no problems listed, so that the step can record the
        // failure.
        step(page, raster, problems);
    };
    bool stoppedByCancel = false;
    const bool completed = ParallelPages::run(
        pageCount, threads, work,
        [&](int page) {
            // A refusal here leaves `stoppedByCancel` false, which lets the caller tell its own
            // stop from a cancelled progress.
            if (!take(page))
                return false;
            if (settings.progress && !settings.progress->advance(page + 1, pageCount)) {
                stoppedByCancel = true;
                return false;
            }
            return true;
        },
        [&](int worker) {
            rasters[size_t(worker)] = QImage();
            documents.release(worker);
        });
    if (cancelled)
        *cancelled = stoppedByCancel;
    return completed;
}

} // namespace plugins
} // namespace talv
