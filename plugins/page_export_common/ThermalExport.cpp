#include "ThermalExport.h"

#include "PageExport.h"
#include "PageExportOptions.h"
#include "PluginLog.h"
#include "RunRasters.h"

#include "model/ColorManagement.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QSaveFile>

#include <vector>

namespace talv {
namespace plugins {

namespace {

constexpr int defaultDpi = 203;
constexpr double pointsPerMm = 72.0 / 25.4;

} // namespace

ThermalExport::Options ThermalExport::readOptions(const ExportSettings &settings)
{
    Options options;
    const QVariantMap &map = settings.options;
    options.dpi
        = PageExportOptions::toInt(map, QStringLiteral("dpi"), settings.dpi >= 1 ? settings.dpi : defaultDpi);
    if (options.dpi < 1)
        options.dpi = defaultDpi;
    options.nCopies = PageExportOptions::toInt(map, QStringLiteral("nCopies"), 1);
    if (options.nCopies < 2)
        options.nCopies = 1;
    options.startItem = PageExportOptions::toInt(map, QStringLiteral("startItem"), 0);
    options.colorManagement = PageExportOptions::colorManagement(map);
    options.softProof = PageExportOptions::isSoftProofOn(options.colorManagement);
    return options;
}

bool ThermalExport::run(const quorvel::model::Model &model, const ExportSettings &settings,
    const QString &outputPath, const Language &language, const PageEncoder &encoder, const PluginLog &log)
{
    const QString prefix = language.word + QStringLiteral(" export");

    if (!PageExport::ensureOutputFolder(outputPath)) {
        log.error(prefix + QStringLiteral(": cannot create output directory."));
        return false;
    }

    const Options options = readOptions(settings);

    quorvel::model::PageRenderer renderer(&model);
    // Copies, start position, collation and groups as the batch renderer takes them.
    quorvel::model::LabelRun::fromOptions(settings.options).applyTo(renderer);
    // The printer prints whole dots: so must every barcode module.
    renderer.setDotGrid(options.dpi);

    const QRectF pageRect = renderer.pageRect();
    if (!(pageRect.width() > 0) || !(pageRect.height() > 0)) {
        log.error(prefix + QStringLiteral(": label has no page geometry."));
        return false;
    }
    const int nPages = renderer.nPages();
    // Nothing to print writes nothing: an older command file stays as it was.
    if (PageExport::isEmptyRun(renderer)) {
        const QStringList problems
            = PageExport::problemLines(PageExport::problemsOfEmptyRun(renderer), prefix);
        for (const QString &line : problems)
            log.error(line);
        log.error(problems.isEmpty()
                ? PageExport::nothingToPrintLine(prefix, outputPath)
                : prefix + QStringLiteral(": nothing was written to %1.").arg(outputPath));
        return false;
    }

    QSaveFile file(outputPath);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (language.textMode)
        mode |= QIODevice::Text;
    if (!file.open(mode)) {
        log.error(prefix + QStringLiteral(": cannot open output file: %1").arg(outputPath));
        return false;
    }

    const QSize size = PageExport::rasterSize(pageRect, options.dpi);
    Page page;
    page.dpi = options.dpi;
    page.widthMm = pageRect.width() / pointsPerMm;
    page.heightMm = pageRect.height() / pointsPerMm;

    // What a worker made of each page, until the file takes it in page order.
    struct Encoded
    {
        bool held = true;
        QList<quorvel::model::OutputProblem> problems;
        QStringList iccMessages;
        QByteArray bytes;
    };
    std::vector<Encoded> encoded(static_cast<size_t>(nPages));
    RunRasters::Settings run;
    run.options = settings.options;
    run.dpi = options.dpi;
    run.progress = settings.progress;
    const auto step = [&](int index, QImage &raster, const QList<quorvel::model::OutputProblem> &problems) {
        Encoded &out = encoded[size_t(index)];
        out.held = !raster.isNull();
        out.problems = problems;
        // A page of a run that cannot come out as designed is not encoded at all.
        if (!out.held || !problems.isEmpty())
            return;
        if (options.softProof)
            raster = quorvel::model::ColorManagement::applyIccPreviewTransform(
                raster, options.colorManagement, &out.iccMessages);
        Page numbered = page;
        numbered.index = index;
        out.bytes = encoder(raster, numbered);
    };

    // After the first label that cannot come out as designed nothing more is written, but the
    // remaining pages are still painted so that every such label is reported in one go.
    QList<quorvel::model::OutputProblem> problems;
    bool runProblemSeen = false;
    bool writeFailed = false;
    bool tooLarge = false;
    const auto take = [&](int index) {
        Encoded out = std::move(encoded[size_t(index)]);
        if (!out.held) {
            tooLarge = true;
            return false;
        }
        for (const quorvel::model::OutputProblem &problem : std::as_const(out.problems)) {
            // The source's own problem comes with every page; it is told once.
            if (problem.page < 0 && runProblemSeen)
                continue;
            runProblemSeen = runProblemSeen || problem.page < 0;
            problems.append(problem);
        }
        if (!problems.isEmpty() || writeFailed)
            return true;
        for (const QString &message : std::as_const(out.iccMessages))
            log.info(prefix + QStringLiteral(" ICC: ") + message);
        if (file.write(out.bytes) != out.bytes.size()) {
            log.error(prefix
                + QStringLiteral(": cannot write output file: %1 (%2)").arg(outputPath, file.errorString()));
            writeFailed = true;
            return false;
        }
        return true;
    };
    bool cancelled = false;
    RunRasters::paint(model, run, nPages, size, step, take, &cancelled);

    if (tooLarge) {
        log.error(prefix
            + QStringLiteral(": cannot hold a page of %1 dots in memory.")
                  .arg(PageExport::rasterSizeText(pageRect, options.dpi)));
        file.cancelWriting();
        return false;
    }
    if (writeFailed) {
        file.cancelWriting();
        return false;
    }
    if (cancelled) {
        log.error(PageExport::cancelledLine(prefix, outputPath));
        file.cancelWriting();
        return false;
    }
    if (!problems.isEmpty()) {
        for (const QString &line : PageExport::problemLines(problems, prefix))
            log.error(line);
        log.error(prefix + QStringLiteral(": nothing was written to %1.").arg(outputPath));
        file.cancelWriting();
        return false;
    }
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    if (!file.flush() || !file.commit()) {
        log.error(prefix
            + QStringLiteral(": cannot write output file: %1 (%2)").arg(outputPath, file.errorString()));
        file.cancelWriting();
        return false;
    }

    log.info(prefix
        + QStringLiteral(" written (%1 page(s), %2 dpi): %3").arg(nPages).arg(options.dpi).arg(outputPath));
    return true;
}

} // namespace plugins
} // namespace talv
