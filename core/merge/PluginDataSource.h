#pragma once

#include "merge/Merge.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>

namespace talv::plugins {
class IDataSourcePlugin;
}

namespace quorvel::merge {

// A data-source plug-in seen as a merge source of kind "plugin:<plug-in id>". The plug-in
// is read once per open(); its records are kept here as they came and handed out as text.
class PluginDataSource : public Merge
{
public:
    PluginDataSource(const QString& id, talv::plugins::IDataSourcePlugin* plugin);
    explicit PluginDataSource(const PluginDataSource* other);

    // Replaces an earlier plug-in of that kind id. The plug-in is not owned and must stay
    // loaded for the rest of the process.
    static void registerPlugin(const QString& id, talv::plugins::IDataSourcePlugin* plugin);
    // Null when no plug-in is registered under id.
    static Merge* create(const QString& id);

    Merge* clone() const override;
    QStringList keys() const override;
    QString primaryKey() const override;
    void open() override;
    void close() override;
    Record readNextRecord() override;

private:
    talv::plugins::IDataSourcePlugin* mPlugin;
    int mNextIndex = 0;
    QStringList mFields;
    QList<QMap<QString, QVariant>> mPluginRecords;

    static QMap<QString, talv::plugins::IDataSourcePlugin*> sRegistry;
};

} // namespace quorvel::merge
