#pragma once

#include "HostedPlugin.h"

#include <talv/plugins/DataSourceConfig.h>
#include <talv/plugins/IDataSourcePlugin.h>

#include <QVariantMap>

using talv::plugins::testing::RecordingLogger;

// A data-source plug-in as the designer gets it: found in the build tree's plug-in folder and
// loaded by the real plug-in host with a main-window context, its lines kept as "INFO text".
struct HostedDataSource
    : talv::plugins::testing::HostedPlugin<talv::plugins::IDataSourcePlugin, RecordingLogger>
{
    explicit HostedDataSource(const QString &pluginId, bool withLogger = true)
        : HostedPlugin(pluginId, withLogger)
        , source(plugin)
    { }

    // Opens with a fresh log; the lines of this call alone are in logger.lines afterwards.
    bool open(const QString &path, const QVariantMap &options = QVariantMap())
    {
        logger.lines.clear();
        talv::plugins::DataSourceConfig config;
        config.source = path;
        config.options = options;
        return source->open(config);
    }

    talv::plugins::IDataSourcePlugin *source;
};
