/*
 * Renders the spot colours of a label into grayscale plates and writes them with a JSON manifest.
 * exportLabels first checks the label frame and the folder, then settles resolution and format,
 * renders the plates in one call, stages them one by one, stages the manifest that lists them, and
 * commits. Nothing takes its final place before the commit, so the order of staging and committing
 * must stay. A failed step logs one error and returns false.
 */
#include "SeparationsExportPlugin.h"

#include "ExportFiles.h"
#include "ExportOptions.h"

#include "prepress/PrintedSheets.h"
#include "prepress/SeparationRenderer.h"
#include "prepress/StagedFiles.h"

#include "model/Model.h"
#include "templates/Frame.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

using namespace talv::plugins;
using quorvel::model::SeparationRenderer;

SeparationsExportPlugin::SeparationsExportPlugin()
    : PrepressExportPlugin("com.talv.plugins.export.separations")
{ }

bool SeparationsExportPlugin::exportLabels(
    const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
{
    // The frame serves as a check alone: a document without frame "0" has no label to render.
    const quorvel::model::Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame) {
        log().error(QStringLiteral("Separations export: document has no valid label frame."));
        return false;
    }
    const QDir folder(proofOutputFolder(outputPath));
    if (!ensureFolder(folder.path())) {
        log().error(QStringLiteral("Separations export: cannot create output directory."));
        return false;
    }

    // The "dpi" option comes first, then the settings' dpi, then 300. The lower bound applies to
    // the result, so an option of 0 or -5 gives 1 dpi even when the settings say 600, whereas
    // settings below 1 give 300.
    const int dpi
        = qMax(1, intOption(settings.options, QStringLiteral("dpi"), settings.dpi >= 1 ? settings.dpi : 300));
    // Case is ignored but the whole word is needed: "separations_tiff" gives TIFF, while "TIFF"
    // alone or an empty format gives PNG. The manifest records the resulting word, not the one
    // passed in.
    const bool tiff = settings.format.toUpper() == QLatin1String("SEPARATIONS_TIFF");
    const QString formatWord = tiff ? QStringLiteral("SEPARATIONS_TIFF") : QStringLiteral("SEPARATIONS_PNG");
    const char *writerFormat = tiff ? "TIFF" : "PNG";
    const QString extension = tiff ? QStringLiteral("tif") : QStringLiteral("png");
    // The plates of the label as it prints, a rotated document's design turned onto it, so that
    // they register with the printed label.
    const QSizeF labelMm = quorvel::model::printedLabelSizeMm(model);

    // Colours found and plates rendered can differ in number: a colour at tint 0 is counted in
    // "spotCount" but gets no plate.
    const QList<quorvel::model::SpotColor> spots = SeparationRenderer::collectSpotColors(model);
    const QList<quorvel::model::SpotSeparation> separations
        = SeparationRenderer::renderPrintedLabelSeparations(model, spots, dpi);

    QJsonObject manifest;
    manifest.insert(QStringLiteral("format"), formatWord);
    manifest.insert(QStringLiteral("dpi"), dpi);
    manifest.insert(QStringLiteral("widthMm"), labelMm.width());
    manifest.insert(QStringLiteral("heightMm"), labelMm.height());
    manifest.insert(QStringLiteral("spotCount"), spots.size());

    // The plates and their manifest are one result: all of them take their places, or none.
    quorvel::model::StagedFiles staged;
    QJsonArray plates;
    for (int i = 0; i < separations.size(); ++i) {
        const quorvel::model::SpotSeparation &separation = separations[i];
        const quorvel::model::SpotColor &spot = separation.spotColor;
        const QString library = spot.library.isEmpty() ? QStringLiteral("Spot") : spot.library;
        // Numbers start at 1 and have at least two digits, so plate 100 becomes "100_". They also
        // keep file names apart when two colours reduce to the same safe text. The last two values
        // go in with one arg call, so a percent sign in a colour's name is not taken for a
        // placeholder.
        const QString fileName
            = QStringLiteral("%1_%2.%3")
                  .arg(i + 1, 2, 10, QLatin1Char('0'))
                  .arg(SeparationRenderer::safeFilePart(library + QLatin1Char('-') + spot.name), extension);
        const QString path = folder.filePath(fileName);

        // The resolution is set on the converted image, the one that is written; 300 dpi becomes
        // 11811 dots per metre.
        QImage image = separation.mask.convertToFormat(QImage::Format_Grayscale8);
        image.setDotsPerMeterX(dotsPerMeter(dpi));
        image.setDotsPerMeterY(dotsPerMeter(dpi));
        QString error;
        // For TIFF the compression value 1 selects LZW; -1 leaves PNG at its default. Returning
        // here drops the plates staged so far without a commit, so an earlier set in the folder
        // stays whole.
        if (!staged.stageImage(path, image, writerFormat, 100, tiff ? 1 : -1, &error)) {
            log().error(QStringLiteral("Separations export: failed to write %1").arg(error));
            return false;
        }

        QJsonObject plate;
        plate.insert(QStringLiteral("alternateColor"), spot.alternateColor.name());
        plate.insert(QStringLiteral("file"), fileName);
        plate.insert(QStringLiteral("hasPixels"), separation.hasCoverage);
        plate.insert(QStringLiteral("heightPx"), image.height());
        plate.insert(QStringLiteral("library"), library);
        plate.insert(QStringLiteral("name"), spot.name);
        plate.insert(QStringLiteral("overprint"), spot.overprint);
        plate.insert(QStringLiteral("tintPercent"), spot.tintPercent);
        plate.insert(QStringLiteral("widthPx"), image.width());
        plates.append(plate);
    }
    manifest.insert(QStringLiteral("plates"), plates);

    QString error;
    // The manifest joins the same staged set, after the loop has filled in its plates, so it
    // cannot appear without them.
    if (!staged.stageData(folder.filePath(QStringLiteral("separations-manifest.json")),
            QJsonDocument(manifest).toJson(QJsonDocument::Indented), &error)) {
        log().error(
            QStringLiteral("Separations export: cannot write separations-manifest.json: %1").arg(error));
        return false;
    }
    if (!staged.commit(&error)) {
        log().error(QStringLiteral("Separations export: failed to write %1").arg(error));
        return false;
    }

    // Having no plates is still a success: the manifest, with an empty plate list, has been
    // committed by now.
    if (separations.isEmpty())
        log().info(QStringLiteral("Separations export: no spot/Pantone separations found."));
    else
        log().info(QStringLiteral("Separations export written: %1 plate(s), %2 dpi, %3")
                       .arg(separations.size())
                       .arg(dpi)
                       .arg(folder.absolutePath()));
    return true;
}
