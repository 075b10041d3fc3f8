#include "TiffExportPlugin.h"

#include "PageExport.h"
#include "PageExportOptions.h"
#include "PngFile.h"
#include "RunRasters.h"
#include "TiffFile.h"

#include "model/ColorManagement.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"
#include "prepress/StagedFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <vector>

using talv::plugins::PageExport;
using talv::plugins::PageExportOptions;

namespace {

const talv::plugins::PluginIdentity identity = { "com.talv.plugins.export.tiff", "TIFF Export", "export",
    "tiff png raster high-dpi", "TIFF export plugin initialized.", "TIFF export plugin shut down." };

constexpr int defaultDpi = 600;

struct WriterChoice
{
    const char *format; // upper-cased format word
    const char *writer;
    int dpi; // 0: the settings' dpi
};

const WriterChoice writerChoices[] = {
    { "TIFF_600", "TIFF", 600 },
    { "TIFF_1200", "TIFF", 1200 },
    { "PNG", "PNG", 0 },
};

// The bytes of one page in the writer's format: PNG and TIFF through the fast page encoders,
// a page in a format they do not take through Qt's writer (TIFF with LZW). False with the
// writer's error text.
bool encodeImage(const QImage &image, const QByteArray &format, QByteArray *bytes, QString *error)
{
    if (format == "TIFF") {
        *bytes = talv::plugins::encodeTiff(image);
        if (!bytes->isEmpty())
            return true;
    }
    if (format == "PNG") {
        *bytes = talv::plugins::encodePng(image);
        if (bytes->isEmpty())
            *error = QStringLiteral("the page could not be encoded as PNG");
        return !bytes->isEmpty();
    }
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    if (format == "TIFF")
        writer.setCompression(1); // LZW
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    return true;
}

} // namespace

TiffExportPlugin::TiffExportPlugin()
    : PluginFrame(identity)
{ }

QStringList TiffExportPlugin::supportedFormats() const
{
    return { QStringLiteral("TIFF"), QStringLiteral("TIFF_600"), QStringLiteral("TIFF_1200"),
        QStringLiteral("PNG") };
}

bool TiffExportPlugin::exportDocument(const quorvel::model::Model &model,
    const talv::plugins::ExportSettings &settings, const QString &outputPath)
{
    if (!PageExport::ensureOutputFolder(outputPath)) {
        log().error(QStringLiteral("Could not create TIFF export directory."));
        return false;
    }

    const QString format = settings.format.toUpper();
    QString writerFormat = QStringLiteral("TIFF");
    int dpi = settings.dpi >= 1 ? settings.dpi : defaultDpi;
    for (const WriterChoice &choice : writerChoices) {
        if (format == QLatin1String(choice.format)) {
            writerFormat = QLatin1String(choice.writer);
            if (choice.dpi > 0)
                dpi = choice.dpi;
        }
    }

    const QVariantMap &options = settings.options;
    const bool printOutlines = PageExportOptions::toBool(options, QStringLiteral("printOutlines"), false);
    const bool printCropMarks = PageExportOptions::toBool(options, QStringLiteral("printCropMarks"), false);
    const bool whiteBackground = PageExportOptions::toBool(options, QStringLiteral("whiteBackground"), true);
    const quorvel::model::ColorManagementOptions colorManagement
        = PageExportOptions::colorManagement(options);
    const bool softProof = PageExportOptions::isSoftProofOn(colorManagement);

    quorvel::model::PageRenderer renderer(&model);
    quorvel::model::LabelRun::fromOptions(options).applyTo(renderer);
    renderer.setPrintOutlines(printOutlines);
    renderer.setPrintCropMarks(printCropMarks);
    // One pixel per dot of the RIP or printer that takes the image: barcode modules are whole
    // pixels.
    renderer.setDotGrid(dpi);

    const QRectF pageRect = renderer.pageRect();
    if (!(pageRect.width() > 0) || !(pageRect.height() > 0)) {
        log().error(QStringLiteral("TIFF export: label has no page geometry."));
        return false;
    }
    const QSize size = PageExport::rasterSize(pageRect, dpi);
    const int count = renderer.nPages();
    // Nothing to print writes nothing and says so.
    if (PageExport::isEmptyRun(renderer)) {
        const QStringList lines = PageExport::problemLines(
            PageExport::problemsOfEmptyRun(renderer), QStringLiteral("TIFF export"));
        for (const QString &line : lines)
            log().error(line);
        if (lines.isEmpty())
            log().error(PageExport::nothingToPrintLine(QStringLiteral("TIFF export"), outputPath));
        return false;
    }

    // Without Qt's TIFF writer the pages go out as PNG; PNG data never takes a TIFF name.
    const bool fallBack
        = writerFormat == QLatin1String("TIFF") && !QImageWriter::supportedImageFormats().contains("tiff");
    const QByteArray writer = fallBack ? QByteArrayLiteral("PNG") : writerFormat.toUtf8();

    // What a worker made of each page, until the calling thread stages it.
    struct Encoded
    {
        bool held = true;
        QList<quorvel::model::OutputProblem> problems;
        QStringList iccMessages;
        QByteArray bytes;
        QString error;
    };
    std::vector<Encoded> encoded(static_cast<size_t>(count));
    talv::plugins::RunRasters::Settings run;
    run.options = options;
    run.dpi = dpi;
    run.printOutlines = printOutlines;
    run.printCropMarks = printCropMarks;
    run.background = whiteBackground ? QColor(Qt::white) : QColor(Qt::transparent);
    run.dotsPerMetre = int(dpi * 39.3701 + 0.5);
    run.progress = settings.progress;
    const auto step = [&](int page, QImage &raster, const QList<quorvel::model::OutputProblem> &problems) {
        Encoded &out = encoded[size_t(page)];
        out.held = !raster.isNull();
        out.problems = problems;
        // A run on which a label cannot come out as designed writes no page at all.
        if (!out.held || !problems.isEmpty())
            return;
        if (softProof)
            raster = quorvel::model::ColorManagement::applyIccPreviewTransform(
                raster, colorManagement, &out.iccMessages);
        if (!encodeImage(raster, writer, &out.bytes, &out.error))
            out.bytes.clear();
    };

    // Every page is laid out and checked, and its file staged beside its place, before the
    // first one takes its name: a refused or failed run leaves no page file a RIP could take.
    quorvel::model::StagedFiles staged;
    QStringList written;
    QList<quorvel::model::OutputProblem> problems;
    bool runProblemSeen = false;
    bool failed = false;
    bool tooLarge = false;
    const auto take = [&](int page) {
        Encoded out = std::move(encoded[size_t(page)]);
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
        if (!problems.isEmpty() || failed)
            return true;
        for (const QString &message : std::as_const(out.iccMessages))
            log().info(QStringLiteral("TIFF export ICC: ") + message);
        if (fallBack)
            log().info(QStringLiteral("TIFF format unavailable, falling back to PNG."));
        const QString target
            = pageTarget(pageOutputPath(outputPath, page, count, writerFormat), writer, fallBack);
        QString error = out.error;
        if (!out.bytes.isEmpty() && staged.stageData(target, out.bytes, &error)) {
            written.append(target);
            return true;
        }
        log().error(QStringLiteral("Could not write raster export: %1: %2").arg(target, error));
        failed = true;
        return false;
    };
    bool cancelled = false;
    talv::plugins::RunRasters::paint(model, run, count, size, step, take, &cancelled);

    if (tooLarge) {
        log().error(QStringLiteral("TIFF export: cannot hold a page of %1 pixels in memory.")
                        .arg(PageExport::rasterSizeText(pageRect, dpi)));
        return false;
    }
    if (failed)
        return false;
    if (cancelled) {
        log().error(PageExport::cancelledLine(QStringLiteral("TIFF export"), outputPath));
        return false;
    }
    if (!problems.isEmpty()) {
        for (const QString &line : PageExport::problemLines(problems, QStringLiteral("TIFF export")))
            log().error(line);
        log().error(QStringLiteral("TIFF export: nothing was written to %1.").arg(outputPath));
        return false;
    }
    QString error;
    if (!staged.commit(&error)) {
        log().error(QStringLiteral("Could not write raster export: %1").arg(error));
        return false;
    }
    for (int page = 0; page < written.size(); ++page)
        log().info(QStringLiteral("TIFF export page %1 written: %2").arg(page).arg(written.at(page)));
    return true;
}

QString TiffExportPlugin::pageOutputPath(
    const QString &outputPath, int pageIndex, int pageCount, const QString &format) const
{
    return PageExport::pageFilePath(outputPath, pageIndex, pageCount,
        format == QLatin1String("PNG") ? QStringLiteral("png") : QStringLiteral("tiff"));
}

QString TiffExportPlugin::pageTarget(const QString &path, const QByteArray &writer, bool fallBack)
{
    // PNG data never takes a TIFF name; a TIFF page written as PNG takes ".png" in any case.
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (fallBack
        || (writer == "PNG" && (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))))
        return info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
    return path;
}
