/*
 * Runs the ODBC data source against a small SQLite database, reached through a private driver
 * manager setup, and compares fields, records and log lines. The setup step builds the database
 * and the two configuration files and points the environment at them, and every later test depends
 * on it. Table-driven tests then cover queries that work, opens that fail and statements refused
 * before any connection is made. After each of these the plug-in must have left no named
 * connection behind in Qt's process-wide list.
 */
#include "HostedDataSource.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

const char *const pluginId = "com.talv.plugins.datasource.odbc";
// Goes into the generated odbcinst.ini as the driver's library; on a machine that keeps it
// elsewhere the setup step fails.
const char *const odbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

// True only if every byte was accepted: write() returns the number written, or -1 on an error, and
// either a short count or -1 differs from the size.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Connections the plug-in has open or has not removed. Its open() names each one "talv_odbc_" plus
// a new UUID, so filtering by that prefix leaves out connections made by the test itself.
QStringList pluginConnections()
{
    QStringList names = QSqlDatabase::connectionNames();
    names.removeIf([](const QString &name) { return !name.startsWith(QLatin1String("talv_odbc_")); });
    return names;
}

} // namespace

class OdbcDataSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void failures_data();
    void failures();
    void refusesStatementsThatWrite_data();
    void refusesStatementsThatWrite();

private:
    QTemporaryDir m_dir;
    QString m_db;
};

// The order matters: the database path must be known before odbc.ini is written, and the
// environment must be set before the first ODBC connection looks up a driver or data source name.
void OdbcDataSourceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(QLatin1String(odbcDriver)), "the SQLite ODBC driver (libsqliteodbc) is needed");
    // The driver opens the ODBC installer library to read its settings at every connection and
    // closes it again, which strands what that library cached (a leak inside the two system
    // libraries). Kept loaded here, the cache stays the library's own and is reused.
    QVERIFY(dlopen("libodbcinst.so.2", RTLD_NOW));

    m_db = m_dir.filePath(QStringLiteral("shop.sqlite"));
    {
        // The handle and the query live in this inner block so that both are destroyed before
        // removeDatabase() below; Qt warns and leaves the connection unusable if it is removed
        // while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(m_db);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE labels (sku TEXT, name TEXT, qty INTEGER)"));
        QVERIFY(query.exec("INSERT INTO labels VALUES ('A1', 'Bolt', 10), ('A2', 'Nut', 20)"));
        // A table with columns but no rows, for the case where the fields must be known although
        // no record is read.
        QVERIFY(query.exec("CREATE TABLE empty (a TEXT, b TEXT)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));

    // A private driver manager setup: this test's driver and data source names only.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("odbcinst.ini")),
        QByteArray("[TalvSQLite3]\nDescription=SQLite 3 for tests\nDriver=") + odbcDriver + "\n"));
    // TalvShop leads to the driver entry TalvSQLite3 written above; the section name there and the
    // Driver value here must stay the same.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("odbc.ini")),
        "[TalvShop]\nDriver=TalvSQLite3\nDatabase=" + m_db.toUtf8() + "\n"));
    // ODBCSYSINI names the directory that holds odbcinst.ini, while ODBCINI names the odbc.ini
    // file itself.
    qputenv("ODBCSYSINI", m_dir.path().toUtf8());
    qputenv("ODBCINI", m_dir.filePath(QStringLiteral("odbc.ini")).toUtf8());
}

void OdbcDataSourceTest::reads_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<QVariantMap>>("records");
    QTest::addColumn<QString>("driver");

    // The blanks in front and the newline at the end are deliberate: open() trims the query before
    // it checks the first word.
    const QString select = QStringLiteral("  SELECT sku, name, qty FROM labels ORDER BY sku\n");
    const QStringList columns { "sku", "name", "qty" };
    const QList<QVariantMap> rows { { { "sku", "A1" }, { "name", "Bolt" }, { "qty", 10 } },
        { { "sku", "A2" }, { "name", "Nut" }, { "qty", 20 } } };
    // Uses m_db, which is already set because Qt Test calls the data functions after
    // initTestCase().
    const QString connection = QStringLiteral("DRIVER={TalvSQLite3};Database=") + m_db;

    QTest::newRow("connection string without a data source name")
        << "" << QVariantMap { { "query", select }, { "connectionString", connection } } << columns << rows
        << "QODBC";
    QTest::newRow("data source name as the source")
        << "TalvShop" << QVariantMap { { "query", select } } << columns << rows << "QODBC";
    // Each of the other settings would break the connection if it were used. open() reads source,
    // host, port and user only when the trimmed connection string is empty, and the blanks around
    // TalvShop show that trimming.
    QTest::newRow("connection string overrides everything else")
        << "NoSuchDsn"
        << QVariantMap { { "query", select }, { "connectionString", QStringLiteral("  TalvShop ") },
               { "host", "db.invalid" }, { "port", 1433 }, { "username", "nobody" }, { "password", "wrong" } }
        << columns << rows << "QODBC";
    QTest::newRow("blank connection string counts as none")
        << "TalvShop" << QVariantMap { { "query", select }, { "connectionString", "   " } } << columns << rows
        << "QODBC";
    // The driver name is put in upper case before it is looked up, and for this driver the source
    // is the path of the database file.
    QTest::newRow("another Qt driver, named in lower case")
        << m_db << QVariantMap { { "query", select }, { "driver", "qsqlite" } } << columns << rows
        << "QSQLITE";
    // Field names come from the result's column description, not from its rows, so an empty result
    // still has both.
    QTest::newRow("no rows") << "TalvShop" << QVariantMap { { "query", "SELECT a, b FROM empty" } }
                             << QStringList { "a", "b" } << QList<QVariantMap> {} << "QODBC";
    // Both columns are listed as fields, but a record is a map: the name, inserted second under
    // the same key, replaces the sku. Row one therefore holds Bolt and not A1.
    QTest::newRow("same name twice keeps the later column")
        << "TalvShop" << QVariantMap { { "query", "SELECT sku, name AS sku FROM labels ORDER BY qty" } }
        << QStringList { "sku", "sku" } << QList<QVariantMap> { { { "sku", "Bolt" } }, { { "sku", "Nut" } } }
        << "QODBC";
    // The check skips the quoted text, reading the doubled quote in it as part of the text, then
    // the name "drop" and the comment up to the newline. The semicolon ends the statement, and
    // nothing follows it once the query is trimmed.
    QTest::newRow("semicolon at the end, quoted texts holding keywords and semicolons")
        << "TalvShop"
        << QVariantMap { { "query",
               "select sku, 'delete; it''s' AS \"drop\" FROM labels -- update\nWHERE qty > 0 ORDER BY sku ; "
               " " } }
        << QStringList { "sku", "drop" }
        << QList<QVariantMap> { { { "sku", "A1" }, { "drop", "delete; it's" } },
               { { "sku", "A2" }, { "drop", "delete; it's" } } }
        << "QODBC";
    // Only A2, with a quantity of 20, is above 15.
    QTest::newRow("WITH ... SELECT")
        << "TalvShop"
        << QVariantMap { { "query",
               "WITH big AS (SELECT sku FROM labels WHERE qty > 15) SELECT sku FROM big" } }
        << QStringList { "sku" } << QList<QVariantMap> { { { "sku", "A2" } } } << "QODBC";
    // REPLACE is not among the refused words, since it is also an ordinary text function. Nut has
    // no "o", so the value comes back unchanged.
    QTest::newRow("functions that share a name with a writing statement")
        << "TalvShop"
        << QVariantMap { { "query", "SELECT replace(name, 'o', '0') AS n FROM labels WHERE qty = 20" } }
        << QStringList { "n" } << QList<QVariantMap> { { { "n", "Nut" } } } << "QODBC";
}

void OdbcDataSourceTest::reads()
{
    QFETCH(QString, source);
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, fields);
    QFETCH(QList<QVariantMap>, records);
    QFETCH(QString, driver);

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(host.open(source, options), qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->fields(), fields);
    QCOMPARE(host.source->records(), records);
    // Exactly two lines in this order. The field count is that of the list, so a repeated column
    // name counts twice.
    QCOMPARE(host.logger.lines,
        (QStringList { QStringLiteral("INFO Connected via %1.").arg(driver),
            QStringLiteral("INFO Loaded %1 record(s), %2 field(s).")
                .arg(records.size())
                .arg(fields.size()) }));
    QVERIFY(pluginConnections().isEmpty());
}

void OdbcDataSourceTest::failures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("lines");

    const QString noQuery
        = QStringLiteral("ERROR No SQL query specified. Set options[\"query\"] to a SELECT statement.");
    // The missing query is reported before the driver name is looked at, so the unknown driver
    // never shows in the log.
    QTest::newRow("no query, even with a driver that does not exist")
        << "TalvShop" << QVariantMap { { "driver", "QNOSUCH" } } << QStringList { noQuery };
    QTest::newRow("blank query") << "TalvShop" << QVariantMap { { "query", " \n " } }
                                 << QStringList { noQuery };
    // The name is put in upper case but keeps its blank, so no driver matches it. The quotes in
    // the message make the blank visible.
    QTest::newRow("driver name with blanks is not trimmed")
        << m_db << QVariantMap { { "query", "SELECT 1" }, { "driver", " QSQLITE" } }
        << QStringList { QStringLiteral("ERROR Qt SQL driver ' QSQLITE' is not available on this platform. "
                                        "Available drivers: ")
               + QSqlDatabase::drivers().join(QLatin1String(", ")) };
    // The password is there for failures() to search for: it must not turn up in any logged line,
    // including the text that comes from the driver.
    QTest::newRow("unknown data source name")
        << "NoSuchDsn"
        << QVariantMap { { "query", "SELECT 1" }, { "username", "clerk" }, { "password", "hunter2-secret" } }
        << QStringList { QStringLiteral("ERROR Connection failed (QODBC): ") };
    // The statement passes the text check and the connection succeeds, so the information line
    // comes before the error.
    QTest::newRow("query that does not run")
        << "TalvShop" << QVariantMap { { "query", "SELECT * FROM nope" } }
        << QStringList { QStringLiteral("INFO Connected via QODBC."),
               QStringLiteral("ERROR Query failed: ") };
}

void OdbcDataSourceTest::failures()
{
    QFETCH(QString, source);
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, lines);

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    // Fills the store with two records first; otherwise the checks for an empty store at the end
    // would pass even if a failed open cleared nothing.
    QVERIFY(host.open(QStringLiteral("TalvShop"), { { "query", "SELECT sku FROM labels" } }));
    QCOMPARE(host.source->recordCount(), 2);

    QVERIFY(!host.open(source, options));
    QCOMPARE(host.logger.lines.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString &logged = host.logger.lines.at(i);
        QVERIFY2(logged.startsWith(lines.at(i)), qPrintable(logged));
        QVERIFY2(!logged.contains(QLatin1String("hunter2")), qPrintable(logged));
        if (lines.at(i).endsWith(QLatin1String(": ")))
            QVERIFY(logged.size() > lines.at(i).size()); // the driver's text follows
    }
    QVERIFY(host.source->fields().isEmpty());
    QCOMPARE(host.source->recordCount(), 0);
    QVERIFY(pluginConnections().isEmpty());
}

// Merge data is read, never written: anything but one SELECT (or WITH ... SELECT) is refused
// before a connection is made, and the table keeps its rows.
void OdbcDataSourceTest::refusesStatementsThatWrite_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("reason");

    QTest::newRow("DELETE") << "DELETE FROM labels"
                            << "it does not begin with SELECT or WITH";
    // The first word is read from the very start of the trimmed text; here that is a slash, so the
    // word is empty and the query is refused although it only reads.
    QTest::newRow("a comment first") << "/* read */ SELECT sku FROM labels"
                                     << "it does not begin with SELECT or WITH";
    // Anything but blanks and comments after the semicolon is refused before its words are looked
    // at, so the reason is not "it uses DELETE".
    QTest::newRow("a second statement") << "SELECT sku FROM labels; DELETE FROM labels"
                                        << "it holds more than one statement";
    QTest::newRow("WITH ... DELETE") << "WITH x AS (SELECT 1) DELETE FROM labels"
                                     << "it uses DELETE";
    // The word scan takes no notice of parentheses, so a DELETE inside the WITH part is found like
    // any other.
    QTest::newRow("data-modifying WITH") << "WITH gone AS (DELETE FROM labels RETURNING *) SELECT * FROM gone"
                                         << "it uses DELETE";
    QTest::newRow("SELECT INTO makes a table") << "SELECT sku INTO copied FROM labels"
                                               << "it uses INTO";
    QTest::newRow("row locks") << "SELECT sku FROM labels FOR UPDATE"
                               << "it uses UPDATE";
    QTest::newRow("statement hidden by a backslash escape") << "SELECT 'x\\'; DELETE FROM labels; -- '"
                                                            << "it holds more than one statement";
    QTest::newRow("statement hidden by a nested comment") << "SELECT 1 /* /* */ ; DELETE FROM labels; -- */"
                                                          << "it holds more than one statement";
    // If # is an ordinary character, the quote after it opens a text that swallows the DELETE. If
    // # starts a comment, the quote is skipped, and the semicolon on the next line ends the first
    // statement.
    QTest::newRow("statement hidden by a hash comment") << "SELECT 1 #'\n; DELETE FROM labels; -- '"
                                                        << "it holds more than one statement";
    // Refused as soon as $$ is met, without looking for its end, under any dialect.
    QTest::newRow("dollar-quoted text") << "SELECT $$ ' $$; DELETE FROM labels; --'"
                                        << "it holds dollar-quoted text";
    QTest::newRow("quote never closed") << "SELECT 'open FROM labels"
                                        << "a quoted text, name or comment in it is never closed";
}

void OdbcDataSourceTest::refusesStatementsThatWrite()
{
    QFETCH(QString, query);
    QFETCH(QString, reason);

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(!host.open(QStringLiteral("TalvShop"), { { "query", query } }));
    // The refusal must be the only line: a "Connected via" line before it would mean that a
    // connection had been opened first.
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR Query refused: %1; the data source runs a single SELECT or "
                                     "WITH ... SELECT statement only.")
                          .arg(reason) });
    QCOMPARE(host.source->recordCount(), 0);
    QVERIFY(pluginConnections().isEmpty());

    // The same host must still work after a refusal, and two records show that the table kept its
    // rows.
    QVERIFY(host.open(QStringLiteral("TalvShop"), { { "query", "SELECT sku FROM labels" } }));
    QCOMPARE(host.source->recordCount(), 2);
}

QTEST_GUILESS_MAIN(OdbcDataSourceTest)
#include "tst_odbc_datasource.moc"
