#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IPrintBackendPlugin.h>

// Prints through the operating system's print system with its own commands: lpstat lists the
// destinations, lp takes the file as it is (the destination's driver does the rest). Blocks the
// caller while a command runs: up to 5 s per lpstat run, and the job's time-out for lp.
class CupsPrintBackendPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IPrintBackendPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CupsPrintBackendPlugin();

    // Sorted by name; empty, with a logged warning, when lpstat gives no list.
    QList<talv::plugins::PrintBackendDestination> availableDestinations() override;
    talv::plugins::PrintResult printFile(const talv::plugins::PrintJob &job) override;

    QString defaultPrinterName() const;
    // The "-o" arguments of the job's options; the first option refused is described in *refused.
    QStringList lpOptionsFromJob(const talv::plugins::PrintJob &job, QString *refused = nullptr) const;
};
