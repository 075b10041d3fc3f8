#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IPrinterProfilePlugin.h>

// The Epson ColorWorks colour label printers: ten models, their capabilities, default profiles
// and media presets, all from fixed tables. Model names are exact and case-sensitive; any other
// text gets an empty record or list. Reads no file, setting or environment.
class EpsonColorWorksPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IPrinterProfilePlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    using ProductionPlugin::capabilities;

    EpsonColorWorksPlugin();

    QStringList printerModels() const override;
    talv::plugins::PrinterCapabilities capabilities(const QString &model) const override;
    talv::plugins::PrinterProfile defaultProfile(const QString &model) const override;
    QList<talv::plugins::MediaProfile> mediaProfiles(const QString &model) const override;
};
