#include "JsonDataSourcePlugin.h"

#include <QFile>

#include <talv/plugins/RegularFile.h>

using talv::plugins::DataSourceConfig;

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.json",
    "JSON Data Source",
    "data-source",
    "json variable-data records-array single-object records-key",
    "JSON data source plugin initialized.",
    "JSON data source plugin shut down.",
};

const talv::plugins::JsonRecordMessages messages = {
    "Could not parse JSON data source: ",
    "JSON data source must be an array or object.",
    "JSON data source '%1' must be an array.",
    "JSON data source records array '%1' is missing.",
    "JSON data source record %1 must be an object.",
};

} // namespace

JsonDataSourcePlugin::JsonDataSourcePlugin()
    : DataSourcePlugin(identity)
{ }

bool JsonDataSourcePlugin::open(const DataSourceConfig &config)
{
    clearStore();

    // Binary mode: the parser gets the bytes as they are.
    QFile file;
    // A device or a pipe would be read for ever or block the open: not opened either.
    if (!talv::plugins::openRegularFile(config.source, file)) {
        log().error(QStringLiteral("Could not open JSON data source: ") + config.source);
        return false;
    }
    const QByteArray payload = file.readAll();
    file.close();
    return appendJsonRecords(payload, config, messages);
}
