#pragma once

#include "model/ColorManagementOptions.h"

#include <talv/plugins/ExportSettings.h>

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

namespace quorvel::model {
class Model;
}

namespace talv {
namespace plugins {

class PluginLog;

// The one export flow of the thermal-printer languages. Each page that the core's page
// renderer lays out (copies and start position from the options) is painted into an opaque
// white raster at the printer's resolution, optionally soft-proofed through ICC profiles, and
// handed to the language's page encoder; all pages go into one output file, in order. Pages are
// painted and encoded on the machine's cores (RunRasters); the progress of the settings, when
// given, hears of every page and can cancel the export, which then writes nothing.
//
// The file is written beside its target and replaces it only when every page was written and
// no label came out other than designed (a barcode that cannot be encoded, unreadable merge
// data): a failed export never leaves a half-written or misleading command file behind, and
// an older file at the path survives it.
class ThermalExport
{
public:
    // The options every thermal exporter reads.
    struct Options
    {
        int dpi = 203;
        int nCopies = 1;
        int startItem = 0;
        quorvel::model::ColorManagementOptions colorManagement;
        bool softProof = false;
    };

    // What a page encoder knows besides the raster.
    struct Page
    {
        int index = 0; // the page of the run, from 0
        int dpi = 203;
        // The template's page, not the rounded dot counts.
        double widthMm = 0;
        double heightMm = 0;
    };

    struct Language
    {
        // The word that starts every message: "ZPL", "EPL", ...
        QString word;
        // Open the file in text mode (line ends of the platform).
        bool textMode = false;
    };

    // Runs on the export's worker threads, several pages at a time: it must keep no state of
    // its own (or lock it). The file takes its results in page order.
    using PageEncoder = std::function<QByteArray(const QImage &raster, const Page &page)>;

    ThermalExport() = delete;

    // "dpi" (default the settings' dpi when 1 or more, else 203; below 1 becomes 203),
    // "nCopies" (1; below 2 becomes 1), "startItem" (0) and the four ICC keys; a run also reads
    // "collate" and "group" (LabelRun).
    static Options readOptions(const ExportSettings &settings);

    static bool run(const quorvel::model::Model &model, const ExportSettings &settings,
        const QString &outputPath, const Language &language, const PageEncoder &encoder,
        const PluginLog &log);
};

} // namespace plugins
} // namespace talv
