#pragma once

#include "DataSourcePlugin.h"

// Reads merge records from a JSON file: a top-level array of objects, an array of objects under
// the "recordsKey" member of a top-level object, or a single object that is the one record.
class JsonDataSourcePlugin : public talv::plugins::DataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    JsonDataSourcePlugin();

    bool open(const talv::plugins::DataSourceConfig &config) override;
};
