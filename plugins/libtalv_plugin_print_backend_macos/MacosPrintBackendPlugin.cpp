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
    if (!lpprint::readDestinationList({ QStringLiteral("-p") }, &output)) {
        log().warning(QStringLiteral("macOS print backend: lpstat -p returned no printer list."));
        return {};
    }
    return lpprint::parseStatusLines(output, defaultName);
}

PrintResult MacosPrintBackendPlugin::printFile(const PrintJob &job)
{
    return lpprint::printWithLp(
        job, lpprint::untrimmedOptionMap(job.options.value(QStringLiteral("lpOptions"))), QString());
}

QString MacosPrintBackendPlugin::defaultPrinterName() const
{
    return lpprint::defaultDestination();
}
