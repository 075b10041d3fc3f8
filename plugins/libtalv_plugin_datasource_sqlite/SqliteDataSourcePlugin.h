#pragma once

#include "DataSourcePlugin.h"

// Reads merge records from an SQLite database file with one query: every result column is a
// field, every row a record. By default the whole table "labels", on a read-only connection.
class SqliteDataSourcePlugin : public talv::plugins::DataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    SqliteDataSourcePlugin();

    bool open(const talv::plugins::DataSourceConfig &config) override;
    // The "query" option, or a SELECT of the whole "table" with an optional LIMIT.
    QString queryText(const talv::plugins::DataSourceConfig &config) const;
    // True when the text starts with "select" or "with" (any letter case).
    static bool isReadOnlyQuery(const QString &text);
    // The name between double quotes, its own double quotes doubled.
    static QString escapedIdentifier(const QString &name);
};
