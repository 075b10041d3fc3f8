#pragma once

#include "IPlugin.h"
#include "ImportResult.h"
#include "ImportSettings.h"

#include <QStringList>

#define TALV_IIMPORTPLUGIN_IID "com.talv.plugins.IImportPlugin/1.0"

namespace talv {
namespace plugins {

// Kind "import": turns a file into artwork assets.
class IImportPlugin : public IPlugin
{
public:
    virtual QStringList supportedFormats() const = 0;
    virtual ImportResult importFile(const QString &path, const ImportSettings &settings) = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IImportPlugin, TALV_IIMPORTPLUGIN_IID)
