#pragma once

#include "model/OutputProblem.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QVariantMap>

#include <functional>

namespace quorvel::model {
class Model;
}

namespace talv {
namespace plugins {

class ExportProgress;

// The page rasters of a run, painted on the machine's cores (ParallelPages): each worker paints
// with a page renderer of its own over its own copy of the document, set up as the exporter's
// renderer (the run of the options as LabelRun reads it, the dot grid at the raster's
// resolution, outlines and crop marks), into a raster it fills afresh for every page, and hands
// that raster to the exporter's page step on the same thread. The pages are the ones a single
// renderer paints, pixel for pixel: threads change only when they are made.
class RunRasters
{
public:
    struct Settings
    {
        QVariantMap options; // the run: "nCopies", "startItem", "collate", "group"
        int dpi = 300; // pixels per inch, and the renderer's dot grid
        bool printOutlines = false;
        bool printCropMarks = false;
        QColor background = Qt::white;
        int dotsPerMetre = 0; // recorded in each raster when above 0
        ExportProgress *progress = nullptr; // advanced once per page taken
    };

    // On a worker thread: the page index, its raster (ARGB32, the exporter's to change or replace;
    // null when a page of that size cannot be held in memory), and the problems of the page's
    // labels, with those of the whole run (an unreadable source). What it makes of the page
    // (bytes, a file) it keeps where take() finds it.
    using PageStep = std::function<void(int page, QImage &raster, const QList<quorvel::model::OutputProblem> &problems)>;
    // On the calling thread, pages in order; false stops the run.
    using Take = std::function<bool(int page)>;

    // False when take() stopped the run or the progress was cancelled (*cancelled then true).
    static bool paint(const quorvel::model::Model &model, const Settings &settings, int pageCount,
        const QSize &rasterSize, const PageStep &step, const Take &take, bool *cancelled = nullptr);
};

} // namespace plugins
} // namespace talv
