#include "OdbcDataSourcePlugin.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using talv::plugins::DataSourceConfig;

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.odbc",
    "ODBC / SQL Data Source",
    "data-source",
    "odbc sql sql-server mysql postgresql sqlite variable-data query",
    "ODBC/SQL data source plugin initialized.",
    "ODBC/SQL data source plugin shut down.",
};

} // namespace

OdbcDataSourcePlugin::OdbcDataSourcePlugin()
    : DataSourcePlugin(identity)
{ }

bool OdbcDataSourcePlugin::runQuery(const QSqlDatabase &database, const QString &text)
{
    // The query is released when this returns, before the caller closes the connection: some
    // drivers refuse to disconnect while a statement handle is still allocated.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(text)) {
        log().error(QStringLiteral("Query failed: %1").arg(query.lastError().text()));
        return false;
    }
    const QSqlRecord columns = query.record();
    for (int i = 0; i < columns.count(); ++i)
        fieldNames.append(columns.fieldName(i));
    while (query.next()) {
        QVariantMap record;
        // By position: a repeated name keeps its later column.
        for (int i = 0; i < fieldNames.size(); ++i)
            record.insert(fieldNames.at(i), query.value(i));
        recordList.append(record);
    }
    // A row that fails to step ends the loop like the last one; never report the rows before
    // it as the whole result.
    if (query.lastError().isValid()) {
        log().error(QStringLiteral("Query failed: %1").arg(query.lastError().text()));
        clearStore();
        return false;
    }
    return true;
}

bool OdbcDataSourcePlugin::open(const DataSourceConfig &config)
{
    clearStore();

    const QString driver = textOption(config, "driver", QStringLiteral("QODBC")).toUpper();
    const QString text = textOption(config, "query").trimmed();
    if (text.isEmpty()) {
        log().error(QStringLiteral("No SQL query specified. Set options[\"query\"] to a SELECT statement."));
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        log().error(QStringLiteral("Qt SQL driver '%1' is not available on this platform. Available drivers: %2")
                     .arg(driver, QSqlDatabase::drivers().join(QLatin1String(", "))));
        return false;
    }

    const QString connectionName
        = QStringLiteral("talv_odbc_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(driver, connectionName);
        const QString connectionString = textOption(config, "connectionString").trimmed();
        if (!connectionString.isEmpty()) {
            database.setDatabaseName(connectionString);
        } else {
            if (!config.source.isEmpty())
                database.setDatabaseName(config.source);
            const QString host = textOption(config, "host");
            if (!host.isEmpty())
                database.setHostName(host);
            const int port = intOption(config, "port", 0);
            if (port >= 1)
                database.setPort(port);
            const QString user = textOption(config, "username");
            if (!user.isEmpty())
                database.setUserName(user);
            const QString password = textOption(config, "password");
            if (!password.isEmpty())
                database.setPassword(password);
        }

        if (!database.open()) {
            log().error(QStringLiteral("Connection failed (%1): %2").arg(driver, database.lastError().text()));
        } else {
            log().info(QStringLiteral("Connected via %1.").arg(driver));
            ok = runQuery(database, text);
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);

    if (ok) {
        log().info(QStringLiteral("Loaded %1 record(s), %2 field(s).")
                    .arg(QString::number(recordList.size()), QString::number(fieldNames.size())));
    }
    return ok;
}
