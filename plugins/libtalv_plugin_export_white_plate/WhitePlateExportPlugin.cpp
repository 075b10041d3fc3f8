/*
 * Renders the white-ink mask of the printed label and writes it as an 8-bit grayscale image
 * together with a JSON manifest. exportLabels checks the frame and the folder, settles resolution
 * and format, renders the mask, then stages the image and the manifest and commits them together.
 * The manifest takes its pixel sizes and its ink flag from the converted mask, so it describes the
 * image actually written, while roleCounts fills its object counts from the model. A failure at
 * any step is logged as one error and returns false.
 */
#include "WhitePlateExportPlugin.h"

#include "ExportFiles.h"
#include "ExportOptions.h"

#include "prepress/PrintedSheets.h"
#include "prepress/StagedFiles.h"
#include "prepress/WhiteInkMaskRenderer.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "templates/Frame.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

using namespace talv::plugins;

namespace {

// Reads one byte per pixel, so the image must already be Format_Grayscale8. The inner loop stops
// at the width because scan lines are padded to 4 bytes: a row of 591 pixels occupies 592. A
// single value above 0 is enough.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x])
                return true;
        }
    }
    return false;
}

// Counts objects by their settings, not by what shows on the plate: a hidden object is included,
// and one object may add to several counts.
QJsonObject roleCounts(const quorvel::model::Model &model)
{
    int cmykDisabled = 0;
    int exclusion = 0;
    int underprint = 0;
    int white = 0;
    for (const quorvel::model::ModelObject *object : model.objectList()) {
        if (!object)
            continue;
        const quorvel::model::WhiteInkSettings &s = object->whiteInkSettings();
        cmykDisabled += !s.printCmyk;
        exclusion += s.excludeUnderprint;
        underprint += s.underprint;
        // An object that both prints white and masks counts once here.
        white += s.printWhite || s.mask;
    }
    QJsonObject counts;
    counts.insert(QStringLiteral("cmykDisabledObjects"), cmykDisabled);
    counts.insert(QStringLiteral("exclusionObjects"), exclusion);
    counts.insert(QStringLiteral("underprintObjects"), underprint);
    counts.insert(QStringLiteral("whiteObjects"), white);
    return counts;
}

} // namespace

WhitePlateExportPlugin::WhitePlateExportPlugin()
    : PrepressExportPlugin("com.talv.plugins.export.white-plate")
{ }

bool WhitePlateExportPlugin::exportLabels(
    const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
{
    // Only its presence matters here. The test comes before the folder is made, so a document
    // without the frame leaves nothing on disk.
    const quorvel::model::Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame) {
        log().error(QStringLiteral("White plate export: document has no valid label frame."));
        return false;
    }
    const QFileInfo target(outputPath);
    const QDir folder = target.dir();
    if (!ensureFolder(folder.path())) {
        log().error(QStringLiteral("White plate export: cannot create output directory."));
        return false;
    }

    // The "dpi" option wins over the record's value, which counts from 1 up; otherwise 300
    // applies. qMax then lifts an option of 0 or -3 to 1 instead of falling back.
    const int dpi
        = qMax(1, intOption(settings.options, QStringLiteral("dpi"), settings.dpi >= 1 ? settings.dpi : 300));
    // Just this word, in any case, selects TIFF; a bare "TIFF" or an empty word gives PNG.
    const bool tiff = settings.format.toUpper() == QLatin1String("WHITE_PLATE_TIFF");
    // The plate of the label as it prints, a rotated document's design turned onto it, so that
    // it registers with the printed label.
    const QSizeF labelMm = quorvel::model::printedLabelSizeMm(model);
    QImage mask = quorvel::model::WhiteInkMaskRenderer::renderPrintedLabelMask(model, dpi);
    if (mask.isNull()) {
        log().error(QStringLiteral("White plate export: white mask rendering failed."));
        return false;
    }
    // Must come before hasInk, which relies on one byte per pixel, and makes the GRAYSCALE_8 in
    // the manifest true.
    mask = mask.convertToFormat(QImage::Format_Grayscale8);
    mask.setDotsPerMeterX(dotsPerMeter(dpi));
    mask.setDotsPerMeterY(dotsPerMeter(dpi));

    // The image and its manifest are one result: both take their places, or neither.
    quorvel::model::StagedFiles staged;
    QString error;
    // The image format is named explicitly, so the suffix of outputPath does not decide it.
    // Compression 1 gives LZW in the TIFF, and -1 leaves the PNG at its default.
    if (!staged.stageImage(outputPath, mask, tiff ? "TIFF" : "PNG", 100, tiff ? 1 : -1, &error)) {
        log().error(QStringLiteral("White plate export: failed to write %1: %2").arg(outputPath, error));
        return false;
    }

    QJsonObject manifest;
    manifest.insert(QStringLiteral("dpi"), dpi);
    manifest.insert(QStringLiteral("format"),
        tiff ? QStringLiteral("WHITE_PLATE_TIFF") : QStringLiteral("WHITE_PLATE_PNG"));
    // An empty plate is no failure; the flag tells a reader that there is nothing to print in
    // white.
    manifest.insert(QStringLiteral("hasPixels"), hasInk(mask));
    manifest.insert(QStringLiteral("heightMm"), labelMm.height());
    manifest.insert(QStringLiteral("heightPx"), mask.height());
    manifest.insert(QStringLiteral("maskFile"), target.fileName());
    manifest.insert(QStringLiteral("maskFormat"),
        tiff ? QStringLiteral("TIFF_GRAYSCALE_8") : QStringLiteral("PNG_GRAYSCALE_8"));
    manifest.insert(QStringLiteral("white"), roleCounts(model));
    manifest.insert(QStringLiteral("widthMm"), labelMm.width());
    manifest.insert(QStringLiteral("widthPx"), mask.width());
    // Only the last suffix is dropped: "proof.white.png" leads to
    // "proof.white.white-manifest.json".
    const QString manifestPath
        = folder.filePath(target.completeBaseName() + QStringLiteral(".white-manifest.json"));
    if (!staged.stageData(manifestPath, QJsonDocument(manifest).toJson(QJsonDocument::Indented), &error)) {
        log().error(QStringLiteral("White plate export: could not write white manifest JSON: %1").arg(error));
        return false;
    }
    // Up to here both files are merely staged. A target that cannot be replaced, such as a folder
    // of that name, may show up only now.
    if (!staged.commit(&error)) {
        log().error(QStringLiteral("White plate export: failed to write %1: %2").arg(outputPath, error));
        return false;
    }

    log().info(QStringLiteral("White plate proof written (%1 dpi): %2").arg(dpi).arg(outputPath));
    return true;
}
