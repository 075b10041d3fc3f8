/*
 * Adapts the shared lpprint functions to the print backend interface. Listing runs lpstat twice,
 * once for the default and once for the destinations, and merges the two; printing turns the job's
 * options into arguments and hands them on together with any refusal.
 */
#include "CupsPrintBackendPlugin.h"

#include "LpPrintSystem.h"

using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;

CupsPrintBackendPlugin::CupsPrintBackendPlugin()
    : ProductionPlugin("com.talv.plugins.print-backend.cups")
{ }

QList<PrintBackendDestination> CupsPrintBackendPlugin::availableDestinations()
{
    // When this comes back empty, no destination is marked as default, but the list is still
    // returned.
    const QString defaultName = defaultPrinterName();
    QString output;
    QString failure;
    if (!lpprint::readDestinationList({ QStringLiteral("-p"), QStringLiteral("-v") }, &output, &failure)) {
        log().warning(lpprint::listWarning(
            QStringLiteral("CUPS print backend: lpstat returned no printer list."), failure));
        return {};
    }
    return lpprint::parseDestinations(output, defaultName);
}

PrintResult CupsPrintBackendPlugin::printFile(const PrintJob &job)
{
    QString refused;
    // A refusal does not stop here: printWithLp() turns it into a failed result without running
    // lp.
    const QStringList options = lpOptionsFromJob(job, &refused);
    return lpprint::printWithLp(job, options, refused, QStringLiteral("cups"));
}

QString CupsPrintBackendPlugin::defaultPrinterName() const
{
    return lpprint::defaultDestination();
}

QStringList CupsPrintBackendPlugin::lpOptionsFromJob(const PrintJob &job, QString *refused) const
{
    return lpprint::optionArguments(job.options,
        { QStringLiteral("media"), QStringLiteral("sides"), QStringLiteral("orientation-requested"),
            QStringLiteral("print-color-mode") },
        { QStringLiteral("lpOptions") }, refused);
}
