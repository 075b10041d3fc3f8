#pragma once

// The body of a data-source plug-in's fuzz target: the first byte picks one of the option sets,
// the rest becomes the file a merge source names, and the plug-in opens it as the designer and
// the batch renderer call it. What callers rely on is checked after each open: the store answers consistently
// and every record holds only listed fields.

#include "FuzzSupport.h"

#include <talv/plugins/DataSourceConfig.h>

#include <QList>
#include <QSet>
#include <QVariantMap>

namespace talv {
namespace fuzz {

template<class Plugin>
void openDataSource(
    Plugin &plugin, const QString &fileName, const QVariantMap &options, const QByteArray &bytes)
{
    talv::plugins::DataSourceConfig config;
    config.options = options;
    config.source = writeScratch(fileName, bytes);
    plugin.open(config);

    const QStringList fields = plugin.fields();
    const QSet<QString> known(fields.begin(), fields.end());
    const QList<QVariantMap> records = plugin.records();
    check(records.size() == plugin.recordCount(), "recordCount() counts records()");
    // Records that share their data (the empty rows of a sheet) are checked once.
    QVariantMap checked;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QVariantMap &record = records.at(i);
        const QVariantMap answered = plugin.record(int(i));
        check(answered.isSharedWith(record) || answered == record, "record(i) is records()[i]");
        if (i > 0 && record.isSharedWith(checked))
            continue;
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            check(known.contains(it.key()), "a record holds only listed fields");
        checked = record;
    }
    check(plugin.record(-1).isEmpty() && plugin.record(int(records.size())).isEmpty(),
        "a record outside the store is empty");
}

template<class Plugin>
void openDataSource(Plugin &plugin, const QString &fileName, const QList<QVariantMap> &optionSets,
    const uint8_t *data, size_t size)
{
    const QVariantMap &options = optionSets.at(takeChoice(data, size, int(optionSets.size())));
    openDataSource(plugin, fileName, options, bytesOf(data, size));
}

} // namespace fuzz
} // namespace talv
