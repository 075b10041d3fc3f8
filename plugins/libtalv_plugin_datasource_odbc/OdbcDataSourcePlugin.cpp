#include "OdbcDataSourcePlugin.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <dlfcn.h>

using talv::plugins::DataSourceConfig;

namespace {

// Drivers (the SQLite ODBC driver among them) open the ODBC installer library to read their
// settings at every connection and close it again, which strands what that library cached: a
// little lost at each connection of a long run. Held open once here, its cache stays its own.
void keepOdbcInstallerLoaded()
{
    static void *const installer = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_GLOBAL);
    (void)installer;
}

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.odbc",
    "ODBC / SQL Data Source",
    "data-source",
    "odbc sql sql-server mysql postgresql sqlite variable-data query",
    "ODBC/SQL data source plugin initialized.",
    "ODBC/SQL data source plugin shut down.",
};

// How far SQL dialects differ where a check of the text could be fooled: a text passes only when
// it reads as one reading statement under every combination.
struct SqlDialect
{
    bool backslashEscapes; // '\'' inside quotes (MySQL, PostgreSQL E'...')
    bool nestedComments; // /* /* */ */ (PostgreSQL, SQL Server)
    bool hashComments; // # to the end of the line (MySQL)
};

// Words that write, lock, run code or make tables; no reading statement needs one outside
// quotes.
const char *const writingWords[] = { "INSERT", "UPDATE", "DELETE", "MERGE", "UPSERT", "INTO", "DROP", "ALTER",
    "CREATE", "TRUNCATE", "GRANT", "REVOKE", "EXEC", "EXECUTE", "CALL", "COPY", "ATTACH", "DETACH", "PRAGMA",
    "VACUUM", "LOCK" };

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Empty when the text reads as a single SELECT or WITH ... SELECT statement under the dialect,
// otherwise why not.
QString refusalUnder(const QString &text, const SqlDialect &dialect)
{
    const QString unclosed = QStringLiteral("a quoted text, name or comment in it is never closed");
    const qsizetype n = text.size();
    auto at = [&](qsizetype i) { return i < n ? text.at(i) : QChar(); };
    bool ended = false;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if ((c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-'))
            || (dialect.hashComments && c == QLatin1Char('#'))) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            int depth = 1;
            i += 2;
            while (i < n && depth > 0) {
                if (dialect.nestedComments && text.at(i) == QLatin1Char('/')
                    && at(i + 1) == QLatin1Char('*')) {
                    ++depth;
                    i += 2;
                } else if (text.at(i) == QLatin1Char('*') && at(i + 1) == QLatin1Char('/')) {
                    --depth;
                    i += 2;
                } else {
                    ++i;
                }
            }
            if (depth > 0)
                return unclosed;
        } else if (ended) {
            return QStringLiteral("it holds more than one statement");
        } else if (c == QLatin1Char(';')) {
            ended = true;
            ++i;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')
            || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            bool closed = false;
            for (++i; i < n && !closed;) {
                const QChar q = text.at(i);
                if (dialect.backslashEscapes && q == QLatin1Char('\\') && close != QLatin1Char(']')) {
                    i += 2;
                } else if (q == close && at(i + 1) == close) {
                    i += 2;
                } else {
                    closed = q == close;
                    ++i;
                }
            }
            if (!closed)
                return unclosed;
        } else if (c == QLatin1Char('$')
            && (at(i + 1) == QLatin1Char('$') || at(i + 1).isLetter() || at(i + 1) == QLatin1Char('_'))) {
            return QStringLiteral("it holds dollar-quoted text");
        } else if (isWordCharacter(c)) {
            const qsizetype start = i;
            while (i < n && isWordCharacter(text.at(i)))
                ++i;
            const QString word = text.mid(start, i - start).toUpper();
            for (const char *writing : writingWords) {
                if (word == QLatin1String(writing))
                    return QStringLiteral("it uses %1").arg(word);
            }
        } else {
            ++i;
        }
    }
    return QString();
}

} // namespace

QString OdbcDataSourcePlugin::queryRefusal(const QString &text)
{
    // The first word: no comment or parenthesis may come before it.
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && isWordCharacter(trimmed.at(end)))
        ++end;
    const QString first = trimmed.left(end).toUpper();
    if (first != QLatin1String("SELECT") && first != QLatin1String("WITH"))
        return QStringLiteral("it does not begin with SELECT or WITH");
    for (int variant = 0; variant < 8; ++variant) {
        const SqlDialect dialect { (variant & 1) != 0, (variant & 2) != 0, (variant & 4) != 0 };
        const QString reason = refusalUnder(trimmed, dialect);
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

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
    const QString refusal = queryRefusal(text);
    if (!refusal.isEmpty()) {
        log().error(QStringLiteral(
            "Query refused: %1; the data source runs a single SELECT or WITH ... SELECT statement only.")
                        .arg(refusal));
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
        // The text check above is the first guard; where the driver can, the connection itself
        // refuses writes as well.
        if (driver == QLatin1String("QODBC")) {
            keepOdbcInstallerLoaded();
            database.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
        }
        else if (driver == QLatin1String("QSQLITE"))
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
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
