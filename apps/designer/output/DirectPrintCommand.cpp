/*
 * Prints the current label without the system print dialog. One plug-in renders the document to a
 * PDF in a temporary folder, and a second one submits that file to the printer the user picked.
 * Both plug-ins come from one host, whose logger collects the problems shown when listing printers
 * or rendering fails. The printer is chosen before rendering, because its resolution can change
 * the export options. Plug-in calls that list, render or print run inside guardPluginCall(), so
 * that each failure ends in a message box.
 */
#include "DirectPrintCommand.h"

#include "output/CommandSteps_p.h"
#include "output/OutputCommandContext.h"
#include "output/OutputText_p.h"
#include "output/PluginLookup.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "print/PrinterResolution.h"
#include "templates/Frame.h"

#include <talv/plugins/ExportSettings.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IPrintBackendPlugin.h>
#include <talv/plugins/PrintBackendDestination.h>
#include <talv/plugins/PrintJob.h>
#include <talv/plugins/PrintResult.h>

#include <QDateTime>
#include <QTemporaryDir>

namespace quorvel {

namespace {

QString tr(const char *text)
{
    return MainWindowText::tr(text);
}

} // namespace

// Runs from the permission check to the submitted job. Each early return leaves nothing printed;
// the job is handed over only by printFile() near the end.
void printViaBackendCommand(const OutputCommandContext &context)
{
    if (!context.permits(
            QStringLiteral("print"), tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "direct printing"))))
        return;
    const QString title = tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "macOS/CUPS Print Backend"));
    const model::Frame *frame = steps::labelFrame(context, title,
        tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "No label document is available to print.")));
    if (!frame)
        return;

    // Holds the manager and the logger used by all the plug-in calls below, so it must stay alive
    // as long as pdf and backend are in use.
    CommandPluginHost host;
    talv::plugins::IExportPlugin *pdf = findPdfExportPlugin(&host.manager, context.pluginFolders);
    talv::plugins::IPrintBackendPlugin *backend = findPrintBackendPlugin(
        &host.manager, context.pluginFolders, QStringLiteral("com.talv.plugins.print-backend.cups"));
    // The macOS backend is a fallback: it is looked up only when the CUPS one was not found.
    if (!backend) {
        backend = findPrintBackendPlugin(
            &host.manager, context.pluginFolders, QStringLiteral("com.talv.plugins.print-backend.macos"));
    }
    if (!pdf || !backend) {
        steps::critical(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow",
                "The PDF export plugin or CUPS print backend plugin is not available.")));
        return;
    }

    QList<talv::plugins::PrintBackendDestination> destinations;
    // If the call breaks off, the list stays empty, so the check below covers both a failing
    // plug-in and a system without printers. The logged lines tell them apart and are preferred to
    // the general text.
    talv::plugins::guardPluginCall(host.logger, [&] { destinations = backend->availableDestinations(); });
    if (destinations.isEmpty()) {
        const QStringList problems = loggerProblemLines(host.logger);
        steps::warning(context, title,
            problems.isEmpty() ? tr(
                QT_TRANSLATE_NOOP("quorvel::MainWindow", "No printer is available through CUPS lp/lpstat."))
                               : problems.join(QLatin1Char('\n')));
        return;
    }
    QStringList names;
    // The first printer is preselected unless a destination is marked as default.
    int preselected = 0;
    for (int i = 0; i < destinations.size(); ++i) {
        names.append(destinations.at(i).displayName);
        if (destinations.at(i).isDefault)
            preselected = i;
    }
    bool ok = false;
    const QString printer = context.dialogs().item(context.parent, title,
        tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Printer:")), names, preselected, &ok);
    if (!ok || printer.isEmpty())
        return;
    // The print system knows a destination by its name; the prompt shows display names.
    QString printerName = printer;
    // Goes from the display name back to the destination. A destination without a name of its own
    // is addressed by its display name, as is one the loop does not find.
    for (const talv::plugins::PrintBackendDestination &destination : destinations) {
        if (destination.displayName == printer) {
            printerName = destination.name.isEmpty() ? printer : destination.name;
            break;
        }
    }

    // The folder and the PDF in it are deleted when this function returns, so the backend must
    // have finished with the file by the time printFile() comes back.
    QTemporaryDir workspace;
    if (!workspace.isValid()) {
        steps::critical(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not create a temporary print workspace.")));
        return;
    }
    const QString pdfPath = workspace.filePath(QStringLiteral("talv-print-job.pdf"));
    // The options are first assigned as a whole from the label run and only then extended with the
    // printer's resolution; the other order would lose that entry. The resolution is looked up by
    // the destination's name, not by the text shown in the prompt.
    talv::plugins::ExportSettings settings;
    settings.format = QStringLiteral("PDF");
    settings.dpi = 600;
    // Every record once with merge data, else one full sheet: what the batch renderer prints.
    settings.options = model::LabelRun::forDocument(*context.model).toOptions();
    // A printer of known resolution prints whole dots: its barcodes are drawn on them.
    if (const int dots = talv::print::printerDotsPerInch(printerName); dots > 0)
        settings.options.insert(QStringLiteral("printerDotsPerInch"), dots);
    // Starts as false so that a call that breaks off before its result is assigned counts as a
    // failed rendering.
    bool rendered = false;
    talv::plugins::guardPluginCall(
        host.logger, [&] { rendered = pdf->exportDocument(*context.model, settings, pdfPath); });
    if (!rendered) {
        const QStringList problems = loggerProblemLines(host.logger);
        steps::critical(context, title,
            problems.isEmpty()
                ? tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not render the temporary PDF."))
                : problems.join(QLatin1Char('\n')));
        return;
    }

    talv::plugins::PrintJob job;
    // Built from the clock in milliseconds, so jobs differ unless two are made within the same
    // millisecond.
    job.jobId = QStringLiteral("talv-%1").arg(QDateTime::currentMSecsSinceEpoch());
    job.filePath = pdfPath;
    job.format = QStringLiteral("PDF");
    job.printerName = printerName;
    job.copies = 1;
    // The job title is the document's short name, with the application's name standing in when
    // that is empty.
    const QString shortName = context.model->shortName();
    job.options.insert(
        QStringLiteral("title"), shortName.isEmpty() ? QStringLiteral("TALV Quillmark") : shortName);
    talv::plugins::PrintResult result;
    // This call uses the other form of the guard, which hands back the error text instead of
    // logging it, because the text has to go into the special message below.
    QString thrown;
    if (!talv::plugins::guardPluginCall([&] { result = backend->printFile(job); }, &thrown)) {
        // Whether the job reached the printer is unknown: say so rather than offer a retry.
        result = talv::plugins::PrintResult();
        result.errors.append(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "The print backend plug-in failed while submitting the job; check the printer's queue "
            "before printing again: %1"))
                                 .arg(thrown));
    }
    if (result.success) {
        // The backend may succeed without giving a request id, and the message then names only the
        // printer. Passing both values to one arg() call fills them in together, so a percent sign
        // in the id cannot disturb the second place.
        context.showStatus(result.requestId.isEmpty()
                ? tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Submitted print job to %1")).arg(printer)
                : tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Submitted print job %1 to %2"))
                      .arg(result.requestId, printer));
        return;
    }
    steps::critical(context, title,
        result.errors.isEmpty()
            ? tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "The CUPS print command failed."))
            : result.errors.join(QLatin1Char('\n')));
}

} // namespace quorvel
