#pragma once

#include "DataSourceConfig.h"
#include "IPlugin.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#define TALV_IDATASOURCEPLUGIN_IID "com.talv.plugins.IDataSourcePlugin/1.0"

namespace talv {
namespace plugins {

// Kind "data-source": reads merge records from a file, a database or a service.
class IDataSourcePlugin : public IPlugin
{
public:
    virtual bool open(const DataSourceConfig &config) = 0;
    virtual QStringList fields() const = 0;
    virtual int recordCount() const = 0;
    virtual QVariantMap record(int index) const = 0;
    virtual QList<QVariantMap> records() const = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IDataSourcePlugin, TALV_IDATASOURCEPLUGIN_IID)
