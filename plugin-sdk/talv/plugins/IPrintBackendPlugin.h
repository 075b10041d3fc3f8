#pragma once

#include "IPlugin.h"
#include "PrintBackendDestination.h"
#include "PrintJob.h"
#include "PrintResult.h"

#include <QList>

#define TALV_IPRINTBACKENDPLUGIN_IID "com.talv.plugins.IPrintBackendPlugin/1.0"

namespace talv {
namespace plugins {

// Kind "print-backend": lists print destinations and prints a file through them.
class IPrintBackendPlugin : public IPlugin
{
public:
    virtual QList<PrintBackendDestination> availableDestinations() = 0;
    virtual PrintResult printFile(const PrintJob &job) = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IPrintBackendPlugin, TALV_IPRINTBACKENDPLUGIN_IID)
