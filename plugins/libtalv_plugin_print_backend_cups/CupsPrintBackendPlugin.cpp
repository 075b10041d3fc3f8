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
    const QString defaultName = defaultPrinterName();
    QString output;
    if (!lpprint::readDestinationList({ QStringLiteral("-p"), QStringLiteral("-v") }, &output)) {
        log().warning(QStringLiteral("CUPS print backend: lpstat returned no printer list."));
        return {};
    }
    return lpprint::parseDestinations(output, defaultName);
}

PrintResult CupsPrintBackendPlugin::printFile(const PrintJob &job)
{
    return lpprint::printWithLp(job, lpOptionsFromJob(job), QStringLiteral("cups"));
}

QString CupsPrintBackendPlugin::defaultPrinterName() const
{
    return lpprint::defaultDestination();
}

QStringList CupsPrintBackendPlugin::lpOptionsFromJob(const PrintJob &job) const
{
    return lpprint::optionArguments(job.options,
        { QStringLiteral("media"), QStringLiteral("sides"), QStringLiteral("orientation-requested"),
            QStringLiteral("print-color-mode") },
        { QStringLiteral("lpOptions") });
}
