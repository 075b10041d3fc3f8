#include "TiffExportPlugin.h"

#include "PageExport.h"
#include "PageExportOptions.h"

#include "model/ColorManagement.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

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

// Writes the image through a file beside the target that replaces it only once complete.
// False with the writer's (or the file's) error text.
bool writeImage(
    const QImage &image, const QString &path, const QByteArray &format, bool tuned, QString *error)
{
    QSaveFile file(path);
    QImageWriter writer(&file, format);
    if (tuned) {
        writer.setQuality(100);
        if (format == "TIFF")
            writer.setCompression(1); // LZW
    }
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!writer.write(image)) {
        *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    if (!file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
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
    const double scale = dpi / 72.0;
    const int dotsPerMetre = int(dpi * 39.3701 + 0.5);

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
    bool failed = false;
    bool runProblemReported = false;
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_ARGB32);
        if (image.isNull()) {
            log().error(QStringLiteral("TIFF export: cannot hold a page of %1 pixels in memory.")
                            .arg(PageExport::rasterSizeText(pageRect, dpi)));
            return false;
        }
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(whiteBackground ? QColor(Qt::white) : QColor(Qt::transparent));
        PageExport::paintPage(renderer, i, &image, scale);

        // A label that cannot come out as designed fails its page; the others are still written.
        QList<quorvel::model::OutputProblem> problems = renderer.problems();
        problems.erase(std::remove_if(problems.begin(), problems.end(),
                           [i, runProblemReported](const quorvel::model::OutputProblem &p) {
                               return p.page >= 0 ? p.page != i : runProblemReported;
                           }),
            problems.end());
        if (!problems.isEmpty()) {
            for (const QString &line : PageExport::problemLines(problems, QStringLiteral("TIFF export")))
                log().error(line);
            runProblemReported = true;
            failed = true;
            continue;
        }

        if (softProof) {
            QStringList messages;
            image = quorvel::model::ColorManagement::applyIccPreviewTransform(
                image, colorManagement, &messages);
            for (const QString &message : std::as_const(messages))
                log().info(QStringLiteral("TIFF export ICC: ") + message);
        }

        const QString pagePath = pageOutputPath(outputPath, i, count, writerFormat);
        QString written;
        if (writePage(image, pagePath, writerFormat, &written))
            log().info(QStringLiteral("TIFF export page %1 written: %2").arg(i).arg(written));
        else
            failed = true;
    }
    return !failed;
}

QString TiffExportPlugin::pageOutputPath(
    const QString &outputPath, int pageIndex, int pageCount, const QString &format) const
{
    if (pageCount <= 1)
        return outputPath;
    const QFileInfo info(outputPath);
    QString suffix = info.suffix();
    if (suffix.isEmpty())
        suffix = format == QLatin1String("PNG") ? QStringLiteral("png") : QStringLiteral("tiff");
    // One pass, so that a "%" in the file name stays as it is.
    const QString name = QStringLiteral("%1_%2.%3")
                             .arg(info.completeBaseName(),
                                 QStringLiteral("%1").arg(pageIndex + 1, 4, 10, QLatin1Char('0')), suffix);
    return info.dir().filePath(name);
}

bool TiffExportPlugin::writePage(
    const QImage &image, const QString &path, const QString &format, QString *writtenPath) const
{
    QByteArray writer = format.toUtf8();
    QString target = path;
    // Without Qt's TIFF writer the page goes out as PNG; PNG data never takes a TIFF name.
    if (writer == "TIFF" && !QImageWriter::supportedImageFormats().contains("tiff")) {
        log().info(QStringLiteral("TIFF format unavailable, falling back to PNG."));
        writer = QByteArrayLiteral("PNG");
        const QFileInfo info(path);
        target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
    } else if (writer == "PNG") {
        const QFileInfo info(path);
        const QString suffix = info.suffix().toLower();
        if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
            target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
    }
    QString error;
    if (!writeImage(image, target, writer, true, &error)) {
        log().error(QStringLiteral("Could not write raster export: %1: %2").arg(target, error));
        return false;
    }
    if (writtenPath)
        *writtenPath = target;
    return true;
}
