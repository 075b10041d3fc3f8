#pragma once

#include <talv/plugins/DataSourceConfig.h>
#include <talv/plugins/IDataSourcePlugin.h>

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

class PluginContext;

// What the host sees of one data-source plug-in before it opens anything.
struct DataSourceIdentity
{
    const char *id;
    const char *name;
    // "data-source", or "datasource" for the spreadsheet source.
    const char *type;
    // Words of capabilities(), separated by single blanks, in their order.
    const char *capabilities;
    // Information lines of initialize() and shutdown(); null for a plug-in that logs neither.
    const char *initializedLine;
    const char *shutdownLine;
};

// The messages of the JSON document rules, which the file and the HTTP source word differently.
struct JsonRecordMessages
{
    // Followed by the parser's description.
    const char *parseFailed;
    const char *notArrayOrObject;
    // %1: the records key.
    const char *keyNotArray;
    const char *keyMissing;
    // %1: the 1-based position of the element.
    const char *recordNotObject;
};

// The shell of a data-source plug-in: identity, casts, context and log lines, and the record
// store that open() fills and the four read operations answer from until the next open().
// A plug-in derives from it and implements open() only:
//
//   class CsvDataSourcePlugin : public talv::plugins::DataSourcePlugin
//   {
//       Q_OBJECT
//       Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
//   public:
//       CsvDataSourcePlugin();
//       bool open(const talv::plugins::DataSourceConfig &config) override;
//   };
//
// No Q_INTERFACES: qt_metacast() below answers the interface by class name and id and the base
// interface by its id only, never by the name "talv::plugins::IPlugin".
class DataSourcePlugin : public QObject, public IDataSourcePlugin
{
public:
    QString id() const override;
    QString name() const override;
    QString version() const override;
    QString type() const override;
    // Always true; the context may be null or have no logger.
    bool initialize(PluginContext *context) override;
    void shutdown() override;
    QStringList capabilities() const override;

    QStringList fields() const override;
    int recordCount() const override;
    // An empty map for an index outside the store.
    QVariantMap record(int index) const override;
    QList<QVariantMap> records() const override;

    void *qt_metacast(const char *className) override;

    // Option reading: the key must match exactly; an absent key gives the fallback, a present
    // one its value converted by QVariant (a null value reads as empty text, false or 0).
    static QString textOption(
        const DataSourceConfig &config, const char *key, const QString &fallback = QString());
    static bool flagOption(const DataSourceConfig &config, const char *key, bool fallback);
    static int intOption(const DataSourceConfig &config, const char *key, int fallback);
    static QVariantMap mapOption(const DataSourceConfig &config, const char *key);
    static QByteArray bytesOption(const DataSourceConfig &config, const char *key);

protected:
    explicit DataSourcePlugin(const DataSourceIdentity &identity);

    // Empties the field list, then the record list.
    void clearStore();
    // Adds the record's keys that the field list lacks, in the map's ascending order, then the
    // record itself.
    void appendRecord(const QVariantMap &record);
    // Lines go to the context's logger only while there is a context with a logger.
    void logInfo(const QString &message) const;
    void logError(const QString &message) const;

    // The JSON document rules: a top-level array of objects, an array under the "recordsKey"
    // member of a top-level object, or (with "allowSingleObject") the object itself as one
    // record. Appends through appendRecord(); at the first failure logs one line and returns
    // false, keeping the records appended before a bad array element.
    bool appendJsonRecords(
        const QByteArray &payload, const DataSourceConfig &config, const JsonRecordMessages &messages);
    bool appendRecordValue(const QJsonValue &value, int index, const JsonRecordMessages &messages);

    // Null before initialize() and after shutdown(); never owned.
    PluginContext *context = nullptr;
    QStringList fieldNames;
    QList<QVariantMap> recordList;

private:
    const DataSourceIdentity &m_identity;
};

} // namespace plugins
} // namespace talv
