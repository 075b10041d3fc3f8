#pragma once

#include "ExportSettings.h"
#include "IPlugin.h"

#include <QStringList>

#define TALV_IEXPORTPLUGIN_IID "com.talv.plugins.IExportPlugin/1.0"

namespace quorvel {
namespace model {
class Model;
} // namespace model
} // namespace quorvel

namespace talv {
namespace plugins {

// Kind "export": writes a label document to a file.
class IExportPlugin : public IPlugin
{
public:
    virtual QStringList supportedFormats() const = 0;
    virtual bool exportDocument(
        const quorvel::model::Model &model, const ExportSettings &settings, const QString &outputPath)
        = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IExportPlugin, TALV_IEXPORTPLUGIN_IID)
