#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IPrinterProfilePlugin.h>

// The OKI printers: seven Pro series roll-label models, some with a white channel, and three
// CMYK sheet printers. Every answer comes from tables in the code, except the extra sheet media
// that OKI media files in known folders add. An unknown model (names are exact and
// case-sensitive) gets an empty record or list.
class OkiPrinterProfilePlugin : public talv::plugins::ProductionPlugin<talv::plugins::IPrinterProfilePlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    using ProductionPlugin::capabilities;

    OkiPrinterProfilePlugin();

    QStringList printerModels() const override;
    talv::plugins::PrinterCapabilities capabilities(const QString &model) const override;
    talv::plugins::PrinterProfile defaultProfile(const QString &model) const override;
    // For a sheet model the media files are read anew on every call.
    QList<talv::plugins::MediaProfile> mediaProfiles(const QString &model) const override;
};
