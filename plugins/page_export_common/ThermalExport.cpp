#include "ThermalExport.h"

#include "PageExport.h"
#include "PageExportOptions.h"
#include "PluginLog.h"

#include "model/ColorManagement.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QSaveFile>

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
    const double scale = options.dpi / 72.0;
    Page page;
    page.dpi = options.dpi;
    page.widthMm = pageRect.width() / pointsPerMm;
    page.heightMm = pageRect.height() / pointsPerMm;

    // After the first label that cannot come out as designed nothing more is encoded, but the
    // remaining pages are still painted so that every such label is reported in one go.
    bool labelsGood = true;
    for (int i = 0; i < nPages; ++i) {
        QImage raster(size, QImage::Format_ARGB32);
        if (raster.isNull()) {
            log.error(prefix
                + QStringLiteral(": cannot hold a page of %1 dots in memory.")
                      .arg(PageExport::rasterSizeText(pageRect, options.dpi)));
            file.cancelWriting();
            return false;
        }
        raster.fill(Qt::white);
        PageExport::paintPage(renderer, i, &raster, scale);
        if (!renderer.problems().isEmpty())
            labelsGood = false;
        if (!labelsGood)
            continue;

        if (options.softProof) {
            QStringList messages;
            raster = quorvel::model::ColorManagement::applyIccPreviewTransform(
                raster, options.colorManagement, &messages);
            for (const QString &message : std::as_const(messages))
                log.info(prefix + QStringLiteral(" ICC: ") + message);
        }

        const QByteArray bytes = encoder(raster, page);
        if (file.write(bytes) != bytes.size()) {
            log.error(prefix
                + QStringLiteral(": cannot write output file: %1 (%2)").arg(outputPath, file.errorString()));
            file.cancelWriting();
            return false;
        }
    }

    if (!labelsGood) {
        for (const QString &line : PageExport::problemLines(renderer.problems(), prefix))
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
