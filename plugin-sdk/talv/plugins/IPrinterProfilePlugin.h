#pragma once

#include "IPlugin.h"
#include "MediaProfile.h"
#include "PrinterCapabilities.h"
#include "PrinterProfile.h"

#include <QList>
#include <QStringList>

#define TALV_IPRINTERPROFILEPLUGIN_IID "com.talv.plugins.IPrinterProfilePlugin/1.0"

namespace talv {
namespace plugins {

// Kind "printer-profile": what the printer models it knows can do, and their media.
class IPrinterProfilePlugin : public IPlugin
{
public:
    // The overload below must not hide the plug-in's own capability words.
    using IPlugin::capabilities;

    virtual QStringList printerModels() const = 0;
    virtual PrinterCapabilities capabilities(const QString &model) const = 0;
    virtual PrinterProfile defaultProfile(const QString &model) const = 0;
    virtual QList<MediaProfile> mediaProfiles(const QString &model) const = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IPrinterProfilePlugin, TALV_IPRINTERPROFILEPLUGIN_IID)
