/*
 * Adapts a data-source plug-in to the open, read and close steps of a merge source. create() finds
 * the plug-in in the registry that registerPlugin() fills, so registration must come first. open()
 * fetches fields and records in one guarded call, and readNextRecord() then walks the kept list by
 * mNextIndex, converting values to text.
 */
#include "merge/PluginDataSource.h"

#include <QCoreApplication>
#include <talv/plugins/DataSourceConfig.h>
#include <talv/plugins/DataValueText.h>
#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/PluginErrorCapture.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/RedactedUrl.h>

namespace quorvel::merge {

QMap<QString, talv::plugins::IDataSourcePlugin *> PluginDataSource::sRegistry;

PluginDataSource::PluginDataSource(const QString &id, talv::plugins::IDataSourcePlugin *plugin)
    : mPlugin(plugin)
{
    setId(id);
}

// mNextIndex is not copied, so a clone reads from the first record again, while sharing the
// plug-in pointer and taking over the records already fetched.
PluginDataSource::PluginDataSource(const PluginDataSource *other)
    : Merge(other)
    , mPlugin(other->mPlugin)
    , mFields(other->mFields)
    , mPluginRecords(other->mPluginRecords)
{ }

void PluginDataSource::registerPlugin(const QString &id, talv::plugins::IDataSourcePlugin *plugin)
{
    sRegistry.insert(id, plugin);
}

Merge *PluginDataSource::create(const QString &id)
{
    talv::plugins::IDataSourcePlugin *plugin = sRegistry.value(id);
    return plugin ? new PluginDataSource(id, plugin) : nullptr;
}

Merge *PluginDataSource::clone() const
{
    return new PluginDataSource(this);
}

QStringList PluginDataSource::keys() const
{
    return mFields;
}

QString PluginDataSource::primaryKey() const
{
    // The plug-in's field order decides the key: with fields "id" and "name" it is "id".
    return mFields.isEmpty() ? QString() : mFields.first();
}

void PluginDataSource::open()
{
    // Old results go before anything can fail, so after a failed open() keys() is empty and
    // readNextRecord() ends at once instead of serving the previous read's rows.
    mNextIndex = 0;
    mFields.clear();
    mPluginRecords.clear();
    if (!mPlugin) {
        setError(QCoreApplication::translate(
            "quorvel::merge::Merge", "No data source plug-in is loaded for \"%1\".")
                     .arg(id()));
        return;
    }

    talv::plugins::DataSourceConfig config;
    config.source = source();
    // What the project holds for the kind (a query); each plug-in defaults the rest.
    config.options = options();
    bool opened = false;
    // The id stands in for the name in messages when the plug-in throws before name() has
    // returned.
    QString name = id();
    QStringList fields;
    QList<QVariantMap> records;
    QString thrown;
    // The plug-in says why it failed in its log; that reason goes with the failure.
    talv::plugins::PluginErrorCapture reasons;
    const bool returned = talv::plugins::guardPluginCall(
        [&] {
            name = mPlugin->name();
            opened = mPlugin->open(config);
            if (opened) {
                fields = mPlugin->fields();
                records = mPlugin->records();
            }
        },
        &thrown);
    // The location may be a URL with credentials; the message is shown and logged.
    if (!returned) {
        setError(QCoreApplication::translate(
            "quorvel::merge::Merge", "The data source plug-in \"%1\" failed reading \"%2\": %3")
                     .arg(name, talv::plugins::redactedUrls(source()), talv::plugins::redactedUrls(thrown)));
        return;
    }
    if (!opened) {
        const QString reason = reasons.errors().join(QLatin1Char('\n'));
        if (reason.isEmpty())
            setError(QCoreApplication::translate(
                "quorvel::merge::Merge", "The data source plug-in \"%1\" could not read \"%2\".")
                         .arg(name, talv::plugins::redactedUrls(source())));
        else
            setError(QCoreApplication::translate(
                "quorvel::merge::Merge", "The data source plug-in \"%1\" could not read \"%2\": %3")
                         .arg(name, talv::plugins::redactedUrls(source()), talv::plugins::redactedUrls(reason)));
        return;
    }
    // The members are set only here, so a throw from records() after fields() succeeded leaves
    // both empty, not half filled.
    mFields = fields;
    mPluginRecords = records;
}

void PluginDataSource::close()
{
    // Only the position is reset; keys() and clone() still need the fields and records after
    // closing.
    mNextIndex = 0;
}

Record PluginDataSource::readNextRecord()
{
    // A record without entries would end reading and lose every record after it; skip it.
    while (mNextIndex < mPluginRecords.size()) {
        // The index advances before the check, so a skipped record is passed for good: with entry
        // counts 2, 0, 3 the second call returns the third record.
        const QMap<QString, QVariant> &entries = mPluginRecords.at(mNextIndex++);
        if (entries.isEmpty())
            continue;
        Record record;
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            record.insert(it.key(), talv::plugins::dataValueText(it.value()));
        return record;
    }
    return {};
}

} // namespace quorvel::merge
