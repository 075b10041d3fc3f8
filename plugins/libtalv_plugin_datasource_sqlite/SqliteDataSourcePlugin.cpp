#include "SqliteDataSourcePlugin.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using talv::plugins::DataSourceConfig;

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.sqlite",
    "SQLite Data Source",
    "data-source",
    "sqlite variable-data sql-query read-only table limit",
    "SQLite data source plugin initialized.",
    "SQLite data source plugin shut down.",
};

} // namespace

SqliteDataSourcePlugin::SqliteDataSourcePlugin()
    : DataSourcePlugin(identity)
{ }

QString SqliteDataSourcePlugin::queryText(const DataSourceConfig &config) const
{
    const QString query = textOption(config, "query").trimmed();
    if (!query.isEmpty())
        return query;
    QString text = QStringLiteral("SELECT * FROM %1")
                       .arg(escapedIdentifier(textOption(config, "table", QStringLiteral("labels"))));
    const int limit = intOption(config, "limit", 0);
    if (limit >= 1)
        text += QStringLiteral(" LIMIT %1").arg(limit);
    return text;
}

bool SqliteDataSourcePlugin::isReadOnlyQuery(const QString &text)
{
    const QString lower = text.trimmed().toLower();
    return lower.startsWith(QLatin1String("select")) || lower.startsWith(QLatin1String("with"));
}

QString SqliteDataSourcePlugin::escapedIdentifier(const QString &name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool SqliteDataSourcePlugin::open(const DataSourceConfig &config)
{
    clearStore();

    if (flagOption(config, "requireExisting", true) && !QFileInfo::exists(config.source)) {
        log().error(QStringLiteral("SQLite data source file does not exist: ") + config.source);
        return false;
    }
    const QString text = queryText(config);
    const bool allowWrites = flagOption(config, "allowWriteQueries", false);
    if (!allowWrites && !isReadOnlyQuery(text)) {
        log().error(QStringLiteral(
            "SQLite data source query must be SELECT or WITH unless allowWriteQueries is true."));
        return false;
    }

    const QString connectionName
        = QStringLiteral("talv_sqlite_datasource_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(config.source);
        // The text test alone lets "WITH ... DELETE" through; the engine enforces read-only.
        if (!allowWrites)
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!database.open()) {
            log().error(QStringLiteral("Could not open SQLite data source: ") + database.lastError().text());
        } else {
            QSqlQuery query(database);
            if (!query.exec(text)) {
                log().error(QStringLiteral("Could not query SQLite data source: ") + query.lastError().text());
            } else {
                const QSqlRecord columns = query.record();
                if (columns.isEmpty()) {
                    log().error(QStringLiteral("SQLite data source query returned no columns."));
                } else {
                    // By position, the first column of an exact name winning, so that names
                    // differing only in letter case each keep their own column.
                    QList<int> positions;
                    for (int i = 0; i < columns.count(); ++i) {
                        const QString name = columns.fieldName(i);
                        positions.append(int(fieldNames.indexOf(name)) < 0 ? i : -1);
                        fieldNames.append(name);
                    }
                    while (query.next()) {
                        QVariantMap record;
                        for (int i = 0; i < positions.size(); ++i) {
                            if (positions.at(i) >= 0)
                                record.insert(fieldNames.at(i), query.value(i));
                        }
                        recordList.append(record);
                    }
                    // A row that fails to step ends the loop like the last one; never report
                    // the rows before it as the whole result.
                    if (query.lastError().isValid())
                        log().error(QStringLiteral("Could not query SQLite data source: ")
                            + query.lastError().text());
                    else
                        ok = true;
                }
            }
            query.finish();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName);

    if (!ok)
        clearStore();
    return ok;
}
