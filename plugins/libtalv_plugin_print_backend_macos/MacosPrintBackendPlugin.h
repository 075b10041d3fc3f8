#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IPrintBackendPlugin.h>

// Direct printing for macOS through lpstat and lp: destinations from the status lines alone, in
// the order printed, and only the job's "lpOptions" map as "-o" options, values passed as given.
class MacosPrintBackendPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IPrintBackendPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    MacosPrintBackendPlugin();

    QList<talv::plugins::PrintBackendDestination> availableDestinations() override;
    talv::plugins::PrintResult printFile(const talv::plugins::PrintJob &job) override;

    QString defaultPrinterName() const;
};
