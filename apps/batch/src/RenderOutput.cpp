#include "RenderOutput.h"

#include "OutputFile.h"

#include "model/FontSubstitution.h"
#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QDebug>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

namespace talv::batch {

void warnFontSubstitutions(const quorvel::model::Model &model)
{
    for (const quorvel::model::FontSubstitution &substitution : quorvel::model::fontSubstitutions(model))
        qWarning().noquote() << "Warning:" << quorvel::model::describeFontSubstitution(substitution);
}

void reportCounts(const quorvel::model::PageRenderer &renderer)
{
    const int nItems = renderer.nItems();
    const int nPages = renderer.nPages();
    if (nPages == 1 && nItems == 1) {
        qDebug() << "Printing 1 item on 1 page.";
    } else if (nPages == 1) {
        qDebug() << "Printing" << nItems << "items on 1 page.";
    } else {
        qDebug() << "Printing" << nItems << "items on" << nPages << "pages.";
    }
}

namespace {

bool reportProblems(const quorvel::model::PageRenderer &renderer)
{
    const QList<quorvel::model::OutputProblem> problems = renderer.problems();
    for (const quorvel::model::OutputProblem &problem : problems) {
        const QString place = quorvel::model::outputProblemPlace(problem);
        if (!place.isEmpty()) {
            QDebug line = qWarning();
            line.noquote() << QStringLiteral("Error: %1:").arg(place);
            line.quote() << problem.message;
        } else {
            qWarning() << "Error:" << problem.message;
        }
    }
    return problems.isEmpty();
}

// A job handed to a printer cannot be called back: paint every page once where nothing is
// printed, so that labels that cannot come out as designed stop the run before it starts.
bool preflight(const quorvel::model::PageRenderer &renderer)
{
    for (int page = 0; page < renderer.nPages(); ++page) {
        QPicture picture;
        QPainter painter(&picture);
        renderer.printPage(&painter, page);
    }
    return reportProblems(renderer);
}

} // namespace

bool printAndCommit(const quorvel::model::PageRenderer &renderer, QPrinter &printer, OutputFile *output)
{
    // A run without labels (a merge without records) would replace the file with a blank page,
    // or feed one through the printer.
    if (renderer.nItems() < 1 || renderer.nPages() < 1) {
        QDebug line = qWarning();
        line.noquote() << QStringLiteral("Error: nothing to print, the run has no labels;");
        if (output) {
            line.quote() << output->outputName();
            line.noquote() << QStringLiteral("was not written");
        } else {
            line.noquote() << QStringLiteral("nothing was sent to printer");
            line.quote() << printer.printerName();
        }
        return false;
    }
    if (!output && !preflight(renderer)) {
        return false;
    }
    QString printError;
    // A file is painted on the machine's cores, in parts joined in page order; a printer takes
    // its pages from one painter.
    const int threads = output ? quorvel::model::PageRenderer::pdfThreadsFor(renderer.nPages()) : 1;
    bool good = threads > 1 ? renderer.printPdf(output->writePath(), threads, &printError)
                            : renderer.print(&printer, &printError);
    if (!good) {
        // The printer wrote to the hidden temporary sibling; the user knows the output's name.
        if (output && !output->isDirect())
            printError.replace(output->writePath(), output->outputName());
        qWarning().noquote() << "Error: could not print:" << printError;
    } else if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        qWarning() << "Error: the printer reported an error.";
        good = false;
    }
    if (!reportProblems(renderer)) {
        good = false;
    }
    if (!output) {
        return good;
    }
    if (!good) {
        output->discard();
        return false;
    }
    QString reason;
    if (!output->commit(&reason)) {
        QDebug line = qWarning();
        line.noquote() << QStringLiteral("Error:") << reason;
        line.quote() << output->outputName();
        return false;
    }
    return true;
}

} // namespace talv::batch
