/*
 * Asks lpstat for the printers and their device URIs, tags them with the backend name and keeps
 * those whose text carries a ColorWorks word. A print job takes a separate path: its options
 * become lp arguments first, and these go to lp together with the reason for a refusal, if there
 * is one. Neither path depends on the other, and no state is kept between calls.
 */
#include "EpsonColorWorksPrintBackendPlugin.h"

#include "LpPrintSystem.h"

using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;

namespace {

const char *const backendName = "epson-colorworks-driver";

// Plain substrings: "c6000" also matches inside "cw-c6000ae".
const char *const colorWorksWords[]
    = { "epson", "colorworks", "c3500", "c4000", "d3800", "c6000", "c6500", "c7500" };

} // namespace

EpsonColorWorksPrintBackendPlugin::EpsonColorWorksPrintBackendPlugin()
    : ProductionPlugin("com.talv.plugins.print-backend.epson-colorworks")
{ }

QList<PrintBackendDestination> EpsonColorWorksPrintBackendPlugin::availableDestinations()
{
    const QString defaultName = defaultPrinterName();
    QString output;
    QString failure;
    if (!lpprint::readDestinationList({ QStringLiteral("-p"), QStringLiteral("-v") }, &output, &failure)) {
        log().warning(
            lpprint::listWarning(QStringLiteral("Epson backend: lpstat returned no printer list."), failure));
        return {};
    }
    QList<PrintBackendDestination> kept;
    const QList<PrintBackendDestination> all = lpprint::parseDestinations(output, defaultName);
    // Taken by value so that the tag can be added to the copy. The tag itself holds "epson", which
    // does not affect the filter, as that reads the name, description and device URI and no other
    // property.
    for (PrintBackendDestination destination : all) {
        destination.properties.insert(QStringLiteral("backend"), QLatin1String(backendName));
        if (looksLikeEpsonColorWorks(destination))
            kept.append(destination);
    }
    return kept;
}

PrintResult EpsonColorWorksPrintBackendPlugin::printFile(const PrintJob &job)
{
    QString refused;
    const QStringList options = lpOptionsFromJob(job, &refused);
    return lpprint::printWithLp(job, options, refused, QLatin1String(backendName));
}

QString EpsonColorWorksPrintBackendPlugin::defaultPrinterName() const
{
    return lpprint::defaultDestination();
}

QStringList EpsonColorWorksPrintBackendPlugin::lpOptionsFromJob(const PrintJob &job, QString *refused) const
{
    return lpprint::optionArguments(job.options,
        { QStringLiteral("media"), QStringLiteral("print-quality"), QStringLiteral("print-color-mode"),
            QStringLiteral("media-source"), QStringLiteral("finishings"),
            QStringLiteral("orientation-requested") },
        { QStringLiteral("epsonOptions"), QStringLiteral("lpOptions") }, refused);
}

bool EpsonColorWorksPrintBackendPlugin::looksLikeEpsonColorWorks(const PrintBackendDestination &destination)
{
    // The three-argument arg() fills all places in one pass, so a "%2" inside a printer name stays
    // as it is. Lower-casing the whole text is what lets the lower-case words match in any case:
    // "CW-C6000Ae" becomes "cw-c6000ae" and matches "c6000".
    const QString text = QStringLiteral("%1 %2 %3")
                             .arg(destination.name, destination.description,
                                 destination.properties.value(QStringLiteral("deviceUri")).toString())
                             .toLower();
    for (const char *word : colorWorksWords) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}
