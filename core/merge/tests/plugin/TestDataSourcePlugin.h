#pragma once

#include <talv/plugins/IDataSourcePlugin.h>

#include <QObject>

// Reads {"fields": [...], "records": [{...}, ...]} from the file named by the source.
// Fails on a missing file or a file that is not such an object.
class TestDataSourcePlugin : public QObject, public talv::plugins::IDataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
    Q_INTERFACES(talv::plugins::IPlugin talv::plugins::IDataSourcePlugin)

public:
    QString id() const override { return QStringLiteral("com.talv.plugins.datasource.mergetest"); }
    QString name() const override { return QStringLiteral("Merge test records"); }
    QString version() const override { return QStringLiteral("1.0.0"); }
    QString type() const override { return QStringLiteral("data-source"); }
    bool initialize(talv::plugins::PluginContext*) override { return true; }
    void shutdown() override {}
    QStringList capabilities() const override { return {QStringLiteral("json")}; }

    bool open(const talv::plugins::DataSourceConfig& config) override;
    QStringList fields() const override { return mFields; }
    int recordCount() const override { return int(mRecords.size()); }
    QVariantMap record(int index) const override { return mRecords.value(index); }
    QList<QVariantMap> records() const override { return mRecords; }

private:
    QStringList mFields;
    QList<QVariantMap> mRecords;
};
