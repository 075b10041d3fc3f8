#pragma once

#include "PluginFrame.h"

#include <talv/plugins/DataSourceConfig.h>
#include <talv/plugins/IDataSourcePlugin.h>

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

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

// The base of a data-source plug-in: the shared plug-in frame (identity, casts, context and log
// lines) and the record store that open() fills and the four read operations answer from until
// the next open(). A plug-in derives from it and implements open() only:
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
// The identity's type is "data-source", or "datasource" for the spreadsheet source.
class DataSourcePlugin : public PluginFrame<IDataSourcePlugin>
{
public:
    QStringList fields() const override;
    int recordCount() const override;
    // An empty map for an index outside the store.
    QVariantMap record(int index) const override;
    QList<QVariantMap> records() const override;

    // Option reading: the key must match exactly; an absent key gives the fallback, a present
    // one its value converted by QVariant (a null value reads as empty text, false or 0).
    static QString textOption(
        const DataSourceConfig &config, const char *key, const QString &fallback = QString());
    static bool flagOption(const DataSourceConfig &config, const char *key, bool fallback);
    static int intOption(const DataSourceConfig &config, const char *key, int fallback);
    static QVariantMap mapOption(const DataSourceConfig &config, const char *key);
    static QByteArray bytesOption(const DataSourceConfig &config, const char *key);

    // Short rows are filled with empty values up to the widest row or the header, so a few bytes
    // per row can stand for a whole row of them: beyond a small allowance, text of this many
    // bytes may make at most 16 values per byte.
    static qint64 cellsAllowedFor(qint64 bytes);

protected:
    explicit DataSourcePlugin(const PluginIdentity &identity);

    // Empties the field list, then the record list.
    void clearStore();
    // Adds the record's keys that the field list lacks, in the map's ascending order, then the
    // record itself.
    void appendRecord(const QVariantMap &record);
    // Appends a record for each of the rows from firstRow on, holding every name of names once
    // with the cell of its right-most column (empty past the row's end). An empty row shares
    // one empty record and a row equal to the one before shares that row's record.
    void appendRowRecords(const QStringList &names, const QList<QStringList> &rows, qsizetype firstRow = 0);

    // The JSON document rules: a top-level array of objects, an array under the "recordsKey"
    // member of a top-level object, or (with "allowSingleObject") the object itself as one
    // record. Appends through appendRecord(); at the first failure logs one line and returns
    // false, keeping the records appended before a bad array element. Numbers are kept as the
    // text writes them; a nested array or object is held as its compact JSON text.
    bool appendJsonRecords(
        const QByteArray &payload, const DataSourceConfig &config, const JsonRecordMessages &messages);

    QStringList fieldNames;
    QList<QVariantMap> recordList;
};

} // namespace plugins
} // namespace talv
