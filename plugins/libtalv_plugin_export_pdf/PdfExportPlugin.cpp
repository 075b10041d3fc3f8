#include "PdfExportPlugin.h"

#include "PdfOutputIntent.h"

#include "ExportFiles.h"
#include "ExportOptions.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace talv::plugins;

PdfExportPlugin::PdfExportPlugin()
    : PrepressExportPlugin("com.talv.plugins.export.pdf")
{ }

bool PdfExportPlugin::exportLabels(
    const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
{
    const QFileInfo target(outputPath);
    const QString folder = target.absolutePath();
    if (!ensureFolder(folder)) {
        log().error(QStringLiteral("Could not create PDF export directory."));
        return false;
    }

    const QVariantMap &options = settings.options;
    const quorvel::model::LabelRun run = quorvel::model::LabelRun::fromOptions(options);
    const bool printOutlines = boolOption(options, QStringLiteral("printOutlines"), false);
    const bool printCropMarks = boolOption(options, QStringLiteral("printCropMarks"), false);
    const QString sourceIcc = stringOption(options, QStringLiteral("sourceIccPath"));
    const QString destinationIcc = stringOption(options, QStringLiteral("destinationIccPath"));

    quorvel::model::PageRenderer renderer(&model);
    run.applyTo(renderer);
    renderer.setPrintOutlines(printOutlines);
    renderer.setPrintCropMarks(printCropMarks);
    // A run without labels (a merge without records) would replace the file with a blank page.
    if (renderer.nItems() < 1 || renderer.nPages() < 1) {
        log().error(QStringLiteral("PDF export: nothing to print, the run has no labels; %1 was not written.")
                        .arg(outputPath));
        return false;
    }

    // Set only for a job PDF on its way to a printer of known resolution, which prints whole
    // dots; a PDF file keeps exact bar widths.
    renderer.setDotGrid(intOption(options, QStringLiteral("printerDotsPerInch"), 0));

    // Printed beside the target and moved over it once complete.
    QTemporaryFile partial(
        QDir(folder).filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!partial.open()) {
        log().error(QStringLiteral("Could not write PDF export: %1").arg(partial.errorString()));
        return false;
    }
    partial.close();

    {
        // On the machine's cores, as talv-label-batch writes the run: the same pages, in parts
        // joined in page order (one thread prints onto a PDF printer).
        QString printError;
        if (!renderer.printPdf(partial.fileName(), quorvel::model::PageRenderer::pdfThreadsFor(renderer.nPages()),
                &printError)) {
            log().error(QStringLiteral("PDF export failed: %1").arg(printError));
            return false;
        }
    }
    // Labels that cannot come out as designed (bad barcode data, missing images) make the PDF
    // wrong; say which and keep it from the target.
    const QList<quorvel::model::OutputProblem> problems = renderer.problems();
    for (const quorvel::model::OutputProblem &problem : problems)
        log().error(QStringLiteral("PDF export: ") + quorvel::model::outputProblemText(problem));
    if (!problems.isEmpty())
        return false;

    if (QFileInfo(partial.fileName()).size() <= 0) {
        log().error(QStringLiteral("PDF export produced no output."));
        return false;
    }

    // A PDF without the press profile it was asked to carry would be printed for another press.
    QString reason;
    const bool embedded = !destinationIcc.isEmpty()
        && talv::pdfexport::appendPdfOutputIntent(partial.fileName(), destinationIcc, &reason);
    if (!destinationIcc.isEmpty() && !embedded) {
        log().error(QStringLiteral("PDF export: the destination ICC profile %1 cannot be embedded as "
                                   "OutputIntent: %2. Nothing was written to %3.")
                        .arg(destinationIcc, reason, outputPath));
        return false;
    }

    QString moveError;
    if (!replaceFile(partial.fileName(), outputPath, &moveError)) {
        log().error(QStringLiteral("Could not write PDF export: %1: %2").arg(outputPath, moveError));
        return false;
    }
    partial.setAutoRemove(false);

    if (!sourceIcc.isEmpty() || !destinationIcc.isEmpty()) {
        if (embedded) {
            log().info(
                QStringLiteral("PDF export embedded destination ICC OutputIntent: %1").arg(destinationIcc));
        } else {
            log().info(QStringLiteral("PDF export ICC metadata contract: source=%1 destination=not set. "
                                      "OutputIntent was not embedded: no destination ICC profile selected")
                           .arg(sourceIcc.isEmpty() ? QStringLiteral("sRGB/default") : sourceIcc));
        }
    }
    log().info(QStringLiteral("PDF export written: %1").arg(outputPath));
    return true;
}
