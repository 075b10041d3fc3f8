#pragma once

#include "DataSourcePlugin.h"

class QSqlDatabase;

// Reads merge records with one SQL text through any installed Qt SQL driver (ODBC by default):
// every result column is a field, every row a record. The connection settings go to the driver
// unchanged; the password goes into no log line. Only a single SELECT or WITH ... SELECT
// statement is run, on a connection opened read-only where the driver allows it.
class OdbcDataSourcePlugin : public talv::plugins::DataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    OdbcDataSourcePlugin();

    bool open(const talv::plugins::DataSourceConfig &config) override;

    // Empty when text is a single SELECT or WITH ... SELECT statement (a closing semicolon
    // allowed) that uses no word that writes, locks or runs code outside quotes, read under
    // each SQL dialect's quoting and comment rules; otherwise why it is refused.
    static QString queryRefusal(const QString &text);

private:
    // Runs text on the open connection and fills the store; false (logged) when it fails.
    bool runQuery(const QSqlDatabase &database, const QString &text);
};
