#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// What IDataSourcePlugin::open() is given.
struct DataSourceConfig
{
    // A file path, an address or a database name, as the merge source holds it.
    QString source;
    QVariantMap options;
};

} // namespace plugins
} // namespace talv
