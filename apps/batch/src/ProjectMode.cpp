/*
 * Runs one project from its options to finished output. The cheap checks come first, then the
 * project is read, the printer or output file is chosen, and the merge source is set and checked;
 * only then are the counts held against the labels per sheet and the pages rendered. Errors are
 * reported where they are found and end the run with -1. An output file is rendered under a
 * temporary name that OutputFile discards on an early return, and spooling comes last because it
 * needs the finished file.
 */
#include "ProjectMode.h"

#include "OutputFile.h"
#include "RenderOutput.h"
#include "SpoolStep.h"

#include "format/XmlLabelParser.h"
#include "merge/Merge.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"
#include "model/Variables.h"
#include "print/PrinterResolution.h"
#include "templates/Frame.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QPrinter>
#include <QPrinterInfo>

#include <limits>
#include <memory>

namespace talv::batch {

namespace {

// As an upper limit this also means "no limit worth naming" to readCountOption(), which then words
// its message with the minimum alone.
constexpr int MAX_COUNT = std::numeric_limits<int>::max();

void reportFileError(const QString &what, const QString &fileName)
{
    // One QDebug object collects the whole message and emits it when it is destroyed; quoting is
    // off for the text and on again for the file name.
    QDebug line = qWarning();
    line.noquote() << QStringLiteral("Error:") << what;
    line.quote() << fileName;
}

// A merge source that names records it could not read would print nothing, or old data. A
// copy of standard input is called so in the message.
bool checkMergeSource(const quorvel::merge::Merge *merge, const QString &standardInputCopy = QString())
{
    // A project without a merge source passes the check.
    if (!merge || merge->lastError().isEmpty()) {
        return true;
    }
    QString message = merge->lastError();
    if (!standardInputCopy.isEmpty())
        message.replace(standardInputCopy, QStringLiteral("standard input"));
    qWarning() << "Error: could not read merge source:" << message;
    return false;
}

// Plug-in kinds read their source by its path and take only regular files, so standard input
// is read into a temporary file first and every kind reads that: "--input -" gives the same
// records whatever the project's kind.
bool copyStandardInput(QTemporaryFile &copy)
{
    QFile input;
    // The copy is opened only if standard input was, so input.isOpen() tells which of the two
    // failed.
    if (!input.open(stdin, QIODevice::ReadOnly) || !copy.open()) {
        qWarning() << "Error: could not read the merge source from standard input:"
                   << (input.isOpen() ? copy.errorString() : input.errorString());
        return false;
    }
    QByteArray block;
    for (;;) {
        block = input.read(64 * 1024);
        // An empty block means the end of the data or a failed read; input.error() tells them
        // apart after the loop.
        if (block.isEmpty())
            break;
        if (copy.write(block) != block.size()) {
            qWarning() << "Error: could not keep the merge source read from standard input:" << copy.errorString();
            return false;
        }
    }
    // The flush brings out write errors still held back by buffering, such as a full disk, before
    // the copy is used.
    if (input.error() != QFileDevice::NoError || !copy.flush()) {
        qWarning() << "Error: could not read the merge source from standard input:"
                   << (input.error() != QFileDevice::NoError ? input.errorString() : copy.errorString());
        return false;
    }
    // Closing keeps the temporary file and its name; it goes with remove() or with the
    // QTemporaryFile object.
    copy.close();
    return true;
}

} // namespace

// Parses the text into *value, or prints why not and returns false. With the range 1 to 30,
// "--first 31" gives: Error: --first must be a whole number from 1 to 30, not "31".
bool readCountOption(const char *option, const QString &text, int minimum, int maximum, int *value)
{
    if (parseWholeNumber(text, minimum, maximum, value)) {
        return true;
    }
    const QString range = maximum == MAX_COUNT ? QStringLiteral("of at least %1").arg(minimum)
                                               : QStringLiteral("from %1 to %2").arg(minimum).arg(maximum);
    QDebug line = qWarning();
    line.noquote() << QStringLiteral("Error: --%1 must be a whole number %2, not")
                          .arg(QString::fromLatin1(option), range);
    line.quote() << text;
    return false;
}

int runProjectMode(const BatchOptions &options, const QMap<QString, QString> &definitions)
{
    if (options.positional.size() > 1) {
        qWarning() << "Error: batch mode supports only one quorvel project file.";
        return -1;
    }
    if (options.positional.isEmpty()) {
        qWarning() << "Error: missing quorvel project file.";
        return -1;
    }
    int sheets = 1;
    int copies = 1;
    int first = 1;
    // This pass needs no project, so a malformed number fails before any file is read. The limits
    // that depend on the labels per sheet are applied further down.
    if ((options.sheetsSet && !readCountOption("sheets", options.sheets, 1, MAX_COUNT, &sheets))
        || (options.copiesSet && !readCountOption("copies", options.copies, 1, MAX_COUNT, &copies))
        || (options.firstSet && !readCountOption("first", options.first, 1, MAX_COUNT, &first))) {
        return -1;
    }

    qDebug() << "Batch mode.";
    const QString fileName = inputFileName(options.positional.first());
    qDebug() << "Project file =" << fileName;
    std::unique_ptr<quorvel::model::Model> model(quorvel::model::XmlLabelParser::readFile(fileName));
    if (!model) {
        return -1; // the reader has said why
    }
    warnFontSubstitutions(*model);
    model->variables()->setVariables(definitions);

    const quorvel::model::Frame *frame = model->frame(QStringLiteral("0"));
    if (!frame) {
        qWarning() << "Error: the project's template has no label frame:" << fileName;
        return -1;
    }
    const int labelsPerSheet = frame->nLabels();

    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    // Stays null when a printer is used, and printAndCommit() is then passed that null.
    std::unique_ptr<OutputFile> output;
    // A named printer takes precedence over --output. A spool folder without --output uses the
    // default output name.
    if (options.printerSet) {
        qDebug() << "Printer =" << options.printer;
        // Qt would quietly fall back to a file of no name for a printer it does not know.
        if (!QPrinterInfo::availablePrinterNames().contains(options.printer)) {
            qWarning() << "Error: printer is not available:" << options.printer;
            return -1;
        }
        printer.setPrinterName(options.printer);
    } else if (options.outputSet || options.spoolDirSet) {
        const QString outputName = outputFileName(options.output);
        qDebug() << "Output =" << outputName;
        output = std::make_unique<OutputFile>(outputName);
        QString reason;
        if (!output->check(&reason)) {
            reportFileError(reason, outputName);
            return -1;
        }
        // The format is set explicitly because the temporary name does not end in ".pdf", from
        // which Qt would otherwise tell it.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output->writePath());
    } else {
        const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
        qDebug() << "Batch mode.  printer =" << defaultPrinter;
        if (defaultPrinter.isEmpty()) {
            qWarning()
                << "Error: no default printer is available; name one with --printer or write a file with "
                   "--output.";
            return -1;
        }
    }

    QTemporaryFile standardInput(QDir::temp().filePath(QStringLiteral("talv-stdin-XXXXXX")));
    QString standardInputCopy;
    if (options.inputSet) {
        const QString source = inputFileName(options.input);
        qDebug() << "Merge source =" << source;
        // Compares the resolved name, not the raw option, with what "-" stands for.
        if (source == inputFileName(QStringLiteral("-"))) {
            if (!copyStandardInput(standardInput)) {
                return -1;
            }
            // The name is kept after the file is gone, so that checkMergeSource() can replace it
            // in an error text with "standard input".
            standardInputCopy = standardInput.fileName();
            model->merge()->setSource(standardInputCopy);
            // Read whole: a run killed from here on leaves no copy of the records behind.
            standardInput.remove();
        } else {
            model->merge()->setSource(source);
        }
    }
    // Runs without --input too, since the project may name a merge source of its own.
    if (!checkMergeSource(model->merge(), standardInputCopy)) {
        return -1;
    }

    // The first position must lie on the sheet where it counts; the label count must stay
    // countable.
    const bool mergeFields = quorvel::model::LabelRun::hasMergeFields(*model);
    // Reads the number again under a tighter limit: with 30 labels per sheet, 31 is refused. This
    // happens even when --first was not given, so options.first must hold a valid number then as
    // well. qMax keeps the range from being empty for a frame without labels.
    if ((mergeFields || (!options.sheetsSet && options.copiesSet))
        && !readCountOption("first", options.first, 1, qMax(1, labelsPerSheet), &first)) {
        return -1;
    }
    // Keeps sheets times labels per sheet within an int: with 30 labels, at most 71582788 sheets
    // are accepted. The test for more than zero labels also guards the division.
    if (!mergeFields && options.sheetsSet && labelsPerSheet > 0
        && !readCountOption("sheets", options.sheets, 1, MAX_COUNT / labelsPerSheet, &sheets)) {
        return -1;
    }
    quorvel::model::LabelRunRequest request;
    // The "given" flags let the run tell a count that was asked for from the default of 1.
    request.sheetsGiven = options.sheetsSet;
    request.sheets = sheets;
    request.copiesGiven = options.copiesSet;
    request.copies = copies;
    request.first = first;
    request.collate = options.collate;
    request.group = options.group;

    // The renderer gets a bare pointer, so model must stay alive until printing is done.
    quorvel::model::PageRenderer renderer(model.get());
    quorvel::model::LabelRun::forDocument(*model, request).applyTo(renderer);
    renderer.setPrintOutlines(options.outlines);
    renderer.setPrintCropMarks(options.cropMarks);
    renderer.setPrintReverse(options.reverse);
    // A printer that prints whole dots of a known size gets its barcodes on them; a PDF file
    // keeps exact widths.
    renderer.setDotGrid(talv::print::printerDotsPerInch(&printer));

    reportCounts(renderer);
    if (!printAndCommit(renderer, printer, output.get())) {
        return -1;
    }

    // Here output is not null: checkOptions() refuses --file-spool-dir together with --printer, so
    // the output file branch was taken. The final name is passed, since commit() has renamed the
    // temporary one away.
    if (options.spoolDirSet
        && !spoolRenderedOutput(
            options.spoolDir, output->outputName(), printer.resolution(), {}, SpoolMode::Project)) {
        return -1;
    }
    return 0;
}

} // namespace talv::batch
