/*
 * Submits an already rendered file to the file print backend and reduces the result to one console
 * line and a bool.
 */
#include "SpoolStep.h"

#include "print/FilePrintBackend.h"
#include "print/PrintBackendManager.h"

#include <QDebug>

namespace talv::batch {

bool spoolRenderedOutput(
    const QString &spoolDir, const QString &outputName, int dpi, const QVariantMap &options, SpoolMode mode)
{
    // An empty folder gives a manager without the file backend, which the manager reports.
    const print::PrintBackendManager manager = print::createPrintBackendManager(spoolDir);
    print::PrintSettings settings;
    settings.dpi = dpi;
    settings.options = options;
    print::PrintResult result;
    if (manager.printFile(print::FilePrintBackend::BACKEND_ID, print::FilePrintBackend::PRINTER_ID,
            outputName, settings, result)) {
        qDebug() << "Spooled output =" << result.outputPath;
        return true;
    }
    // The mode changes only the wording, so the two kinds of run can be told apart in the output.
    // Several backend errors are joined with spaces into one string, which keeps a failure to a
    // single "Error:" entry.
    const char *prefix = mode == SpoolMode::Project ? "Error: could not spool rendered output:"
                                                    : "Error: could not spool rendered automation output:";
    qWarning() << prefix << result.errors.join(QLatin1Char(' '));
    return false;
}

} // namespace talv::batch
