/*
 * Lists printers from the output of lpstat -p and hands jobs to lp, leaving the parsing, option
 * checks and process handling to the shared lpprint functions. Nothing is kept between calls: the
 * default printer is asked for anew with each listing.
 */
#include "MacosPrintBackendPlugin.h"

#include "LpPrintSystem.h"

using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;

MacosPrintBackendPlugin::MacosPrintBackendPlugin()
    : ProductionPlugin("com.talv.plugins.print-backend.macos")
{ }

QList<PrintBackendDestination> MacosPrintBackendPlugin::availableDestinations()
{
    const QString defaultName = defaultPrinterName();
    QString output;
    QString failure;
    if (!lpprint::readDestinationList({ QStringLiteral("-p") }, &output, &failure)) {
        log().warning(lpprint::listWarning(
            QStringLiteral("macOS print backend: lpstat -p returned no printer list."), failure));
        return {};
    }
    return lpprint::parseStatusLines(output, defaultName);
}

PrintResult MacosPrintBackendPlugin::printFile(const PrintJob &job)
{
    QString refused;
    const QStringList options
        = lpprint::untrimmedOptionMap(job.options.value(QStringLiteral("lpOptions")), &refused);
    // No backend name is given, so the result's metadata has no "backend" entry. A refused option
    // travels along in refused instead of ending the call here.
    return lpprint::printWithLp(job, options, refused, QString());
}

QString MacosPrintBackendPlugin::defaultPrinterName() const
{
    return lpprint::defaultDestination();
}
