#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IPrintBackendPlugin.h>

// Prints to Epson ColorWorks label printers through their driver, with the same lpstat and lp
// commands as the CUPS backend. It lists only destinations that look like ColorWorks printers
// and passes the driver's media, quality and finishing options on unchecked. Printing is not
// limited to the listed destinations.
class EpsonColorWorksPrintBackendPlugin
    : public talv::plugins::ProductionPlugin<talv::plugins::IPrintBackendPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    EpsonColorWorksPrintBackendPlugin();

    QList<talv::plugins::PrintBackendDestination> availableDestinations() override;
    talv::plugins::PrintResult printFile(const talv::plugins::PrintJob &job) override;

    QString defaultPrinterName() const;
    QStringList lpOptionsFromJob(const talv::plugins::PrintJob &job, QString *refused = nullptr) const;

    // Whether the name, status line or device URI carries a ColorWorks word, in any case.
    static bool looksLikeEpsonColorWorks(const talv::plugins::PrintBackendDestination &destination);
};
