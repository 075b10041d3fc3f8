/*
 * Opens small database files through HostedDataSource and compares the fields, records and log
 * lines that come back with expected ones. The setup writes shop.sqlite once for the tests that
 * only read; tests that write, damage or create a database use files of their own in the same
 * temporary directory. Those files are prepared, and their rows counted afterwards, on a separate
 * named connection that is closed before the plug-in's next open. Refused queries and broken files
 * must give an ERROR line, and several tests also check that no plug-in connection stays
 * registered.
 */
#include "HostedDataSource.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const pluginId = "com.talv.plugins.datasource.sqlite";

// Runs statements on a database file through a connection of the test's own.
bool run(const QString &path, const QStringList &statements, QVariant *firstValue = nullptr)
{
    const QString name = QStringLiteral("test_setup");
    // Stays true for an empty statement list as long as the file opens.
    bool ok = true;
    {
        // The inner block destroys db and its queries before removeDatabase is called. Qt warns
        // that a connection is still in use if one of them outlives its removal, and the fixed
        // name could then clash with the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            // The first failure ends the run. There is no surrounding transaction, so statements
            // already executed stay in the file.
            if (!ok || !query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
                break;
            }
            // With several statements that return rows, the last one wins, since each overwrites
            // the value with the first column of its first row.
            if (firstValue && query.next())
                *firstValue = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// A failed query gives -1, so a dropped table cannot be mistaken for an empty one, which gives 0.
// The table name goes into the SQL unquoted and must be a plain identifier.
int countRows(const QString &path, const QString &table)
{
    QVariant count;
    return run(path, { QStringLiteral("SELECT COUNT(*) FROM ") + table }, &count) ? count.toInt() : -1;
}

QStringList pluginConnections()
{
    // Qt keeps connection names in one registry for the whole process, so connections added inside
    // the plug-in are visible here. The prefix filter leaves out the test's own.
    QStringList names = QSqlDatabase::connectionNames();
    names.removeIf(
        [](const QString &name) { return !name.startsWith(QLatin1String("talv_sqlite_datasource_")); });
    return names;
}

} // namespace

class SqliteDataSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void valuesAsTheDriverDeliversThem();
    void tableNamesNeverBecomeSql();
    void readOnlyUnlessWritesAllowed();
    void failures_data();
    void failures();
    void missingFileWithoutRequireExisting();
    void corruptPagesFailInsteadOfCuttingTheResult();

private:
    // Deletes the directory and the databases in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_db;
};

void SqliteDataSourceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_db = m_dir.filePath(QStringLiteral("shop.sqlite"));
    // In SQL a doubled quote inside a quoted name stands for one, so "odd""name" creates the table
    // odd"name. The table empty has columns but no rows, and column n of kinds has no declared
    // type.
    QVERIFY(run(m_db,
        { "CREATE TABLE labels (sku TEXT, name TEXT, qty INTEGER)",
            "INSERT INTO labels VALUES ('A1', 'Bolt', 10), ('A2', 'Nut', 20), ('A3', 'Washer', 30)",
            "CREATE TABLE \"odd\"\"name\" (k TEXT)", "INSERT INTO \"odd\"\"name\" VALUES ('quoted')",
            "CREATE TABLE empty (a TEXT, b TEXT)",
            "CREATE TABLE kinds (i INTEGER, r REAL, t TEXT, b BLOB, n)",
            "INSERT INTO kinds VALUES (7, 2.5, ' padded ', x'00ff', NULL)" }));
}

void SqliteDataSourceTest::reads_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<QVariantMap>>("records");

    // Rows are expected in insertion order. QVariant compares numbers by value, so the int 10 here
    // also matches a 64-bit 10 from the driver.
    const QList<QVariantMap> all { { { "sku", "A1" }, { "name", "Bolt" }, { "qty", 10 } },
        { { "sku", "A2" }, { "name", "Nut" }, { "qty", 20 } },
        { { "sku", "A3" }, { "name", "Washer" }, { "qty", 30 } } };
    const QStringList columns { "sku", "name", "qty" };

    QTest::newRow("the table labels by default") << QVariantMap {} << columns << all;
    QTest::newRow("limit") << QVariantMap { { "limit", 2 } } << columns << all.mid(0, 2);
    QTest::newRow("limit 0 is none") << QVariantMap { { "limit", 0 } } << columns << all;
    QTest::newRow("negative limit is none") << QVariantMap { { "limit", -3 } } << columns << all;
    QTest::newRow("limit that is no number is none") << QVariantMap { { "limit", "two" } } << columns << all;
    // The condition keeps Nut (20) and Washer (30), and the descending order puts Washer first.
    // Had the limit of 1 applied, one row would come back; had the table option applied, the open
    // would fail.
    QTest::newRow("query; table and limit ignored")
        << QVariantMap { { "query", "  select name from labels where qty > 15 order by qty desc " },
               { "table", "missing" }, { "limit", 1 } }
        << QStringList { "name" } << QList<QVariantMap> { { { "name", "Washer" } }, { { "name", "Nut" } } };
    QTest::newRow("WITH query") << QVariantMap {
        { "query", "WITH t AS (SELECT 1 AS one) SELECT one FROM t" }
    } << QStringList { "one" } << QList<QVariantMap> { { { "one", 1 } } };
    QTest::newRow("blank query is no query") << QVariantMap { { "query", " \t\n" } } << columns << all;
    QTest::newRow("table name with a double quote")
        << QVariantMap { { "table", "odd\"name" } } << QStringList { "k" }
        << QList<QVariantMap> { { { "k", "quoted" } } };
    // A result with columns but no rows is a success with zero records, unlike a statement that
    // has no columns.
    QTest::newRow("no rows") << QVariantMap { { "table", "empty" } } << QStringList { "a", "b" }
                             << QList<QVariantMap> {};
    // The first row gives sku = A1, then sku = Bolt, then SKU = 10. The field list keeps the three
    // columns, while the record map holds A1 and 10, because its keys are case-sensitive and the
    // second sku does not replace the first.
    QTest::newRow("same name twice keeps the first; other letter case keeps its own column")
        << QVariantMap { { "query", "SELECT sku, name AS sku, qty AS SKU FROM labels LIMIT 1" } }
        << QStringList { "sku", "sku", "SKU" } << QList<QVariantMap> { { { "sku", "A1" }, { "SKU", 10 } } };
}

void SqliteDataSourceTest::reads()
{
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, fields);
    QFETCH(QList<QVariantMap>, records);

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(host.open(m_db, options), qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->fields(), fields);
    QCOMPARE(host.source->records(), records);
    QVERIFY(host.logger.lines.isEmpty());
    // The source is still alive here, so the connection has to be gone by the time open returns,
    // not just when the plug-in is destroyed.
    QVERIFY(pluginConnections().isEmpty());
}

void SqliteDataSourceTest::valuesAsTheDriverDeliversThem()
{
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(host.open(m_db, { { "table", "kinds" } }));
    const QVariantMap record = host.source->record(0);
    QCOMPARE(record.value("i").toLongLong(), 7);
    QCOMPARE(record.value("r").toDouble(), 2.5);
    QCOMPARE(record.value("t").toString(), QStringLiteral(" padded "));
    // The explicit length is needed because the data starts with a zero byte; without it the
    // expected array would end there and be empty.
    QCOMPARE(record.value("b").toByteArray(), QByteArray("\x00\xff", 2));
    // A missing key also yields a null value, so contains is what proves that an SQL NULL keeps
    // its field.
    QVERIFY(record.contains("n") && record.value("n").isNull());
}

void SqliteDataSourceTest::tableNamesNeverBecomeSql()
{
    const QString db = m_dir.filePath(QStringLiteral("injection.sqlite"));
    QVERIFY(run(db, { "CREATE TABLE keep (k TEXT)", "INSERT INTO keep VALUES ('x')" }));
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    // Writes are allowed here so that the read-only connection cannot be what saves the table;
    // quoting the name has to do it. The first name tries to close the quotes, the second would
    // work if there were none.
    for (const QString &table :
        { QStringLiteral("keep\"; DROP TABLE keep; --"), QStringLiteral("keep; DELETE FROM keep") }) {
        QVERIFY(!host.open(db, { { "table", table }, { "allowWriteQueries", true } }));
        // The count is 1 in both rounds, so the log is expected to hold just the latest open's
        // lines.
        QCOMPARE(host.logger.lines.size(), 1);
        QVERIFY2(host.logger.lines.first().startsWith(
                     QStringLiteral("ERROR Could not query SQLite data source: no such table")),
            qPrintable(host.logger.lines.first()));
    }
    QVERIFY(!host.open(db, { { "table", "" } }));
    QVERIFY(
        host.logger.lines.first().startsWith(QStringLiteral("ERROR Could not query SQLite data source: ")));
    // A DROP would make this -1 and a DELETE would make it 0.
    QCOMPARE(countRows(db, QStringLiteral("keep")), 1);
}

void SqliteDataSourceTest::readOnlyUnlessWritesAllowed()
{
    const QString db = m_dir.filePath(QStringLiteral("writes.sqlite"));
    QVERIFY(run(db, { "CREATE TABLE labels (k TEXT)", "INSERT INTO labels VALUES ('a'), ('b')" }));
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);

    const QString refused = QStringLiteral(
        "ERROR SQLite data source query must be SELECT or WITH unless allowWriteQueries is true.");
    // The text test looks only at how the query starts, so a leading comment or parenthesis is
    // refused even when the statement merely reads.
    for (const QString &query : { QStringLiteral("DELETE FROM labels"),
             QStringLiteral("-- note\nSELECT * FROM labels"), QStringLiteral("(SELECT 1)") }) {
        QVERIFY(!host.open(db, { { "query", query } }));
        QCOMPARE(host.logger.lines, QStringList { refused });
    }

    // Starting with WITH passes the text test; the read-only connection still refuses the write.
    QVERIFY(
        !host.open(db, { { "query", "WITH doomed AS (SELECT 'a') DELETE FROM labels WHERE k IN doomed" } }));
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(
        host.logger.lines.first().startsWith(QStringLiteral("ERROR Could not query SQLite data source: ")),
        qPrintable(host.logger.lines.first()));
    QCOMPARE(countRows(db, QStringLiteral("labels")), 2);

    // Allowed: the statement runs, and having no columns it still fails.
    QVERIFY(
        !host.open(db, { { "query", "DELETE FROM labels WHERE k = 'a'" }, { "allowWriteQueries", true } }));
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR SQLite data source query returned no columns.") });
    // The failed open does not undo the statement: row a is gone and b remains. A false result
    // therefore does not mean that the file is unchanged.
    QCOMPARE(countRows(db, QStringLiteral("labels")), 1);
    QVERIFY(pluginConnections().isEmpty());
}

void SqliteDataSourceTest::failures_data()
{
    // The source is a file name inside the temporary directory, and line is how the message after
    // "ERROR " starts, with %1 standing for the full path.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("line");

    QTest::newRow("empty source") << "" << QVariantMap {} << "SQLite data source file does not exist: ";
    QTest::newRow("missing file") << "missing.sqlite" << QVariantMap {}
                                  << "SQLite data source file does not exist: %1";
    QTest::newRow("missing table") << "shop.sqlite" << QVariantMap { { "table", "nope" } }
                                   << "Could not query SQLite data source: no such table: nope";
    // SQLite does not read the file's content on opening, so the fault appears with the first
    // query and the message says query, not open.
    QTest::newRow("not a database") << "notes.txt" << QVariantMap {}
                                    << "Could not query SQLite data source: file is not a database";
}

void SqliteDataSourceTest::failures()
{
    QFETCH(QString, source);
    QFETCH(QVariantMap, options);
    QFETCH(QString, line);

    // Written again for each data row, with the same content since WriteOnly truncates. 200
    // repeats of 44 bytes make 8800, well past SQLite's 100-byte header.
    QFile notes(m_dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write(QByteArray("These are not the pages of a database file.\n").repeated(200));
    notes.close();

    const QString path = source.isEmpty() ? QString() : m_dir.filePath(source);
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    // Fills the source first, so the empty fields and records checked below show that a failed
    // open discards the earlier result.
    QVERIFY(host.open(m_db));
    QVERIFY(!host.open(path, options));
    QCOMPARE(host.logger.lines.size(), 1);
    if (line.contains(QLatin1String("%1")))
        line = line.arg(path);
    QVERIFY2(host.logger.lines.first().startsWith(QStringLiteral("ERROR ") + line),
        qPrintable(host.logger.lines.first()));
    // The expected text ends right after the colon, so a prefix match would accept any path behind
    // it; the exact comparison rules that out.
    if (source.isEmpty())
        QCOMPARE(host.logger.lines.first(), QStringLiteral("ERROR ") + line);
    QVERIFY(host.source->fields().isEmpty());
    QCOMPARE(host.source->recordCount(), 0);
    QVERIFY(pluginConnections().isEmpty());
}

void SqliteDataSourceTest::missingFileWithoutRequireExisting()
{
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);

    // Reading must not leave an empty database file behind.
    const QString missing = m_dir.filePath(QStringLiteral("never.sqlite"));
    // Turning requireExisting off skips the existence check, so the failure comes from the driver,
    // which cannot create a file on a read-only connection.
    QVERIFY(!host.open(missing, { { "requireExisting", false } }));
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(
        host.logger.lines.first().startsWith(QStringLiteral("ERROR Could not open SQLite data source: ")),
        qPrintable(host.logger.lines.first()));
    QVERIFY(!QFile::exists(missing));

    // With writes allowed the driver creates it, and the default table is then missing.
    QVERIFY(!host.open(missing, { { "requireExisting", false }, { "allowWriteQueries", true } }));
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral(
            "ERROR Could not query SQLite data source: no such table: labels Unable to execute statement") });
    QVERIFY(QFile::exists(missing));
}

void SqliteDataSourceTest::corruptPagesFailInsteadOfCuttingTheResult()
{
    const QString db = m_dir.filePath(QStringLiteral("damaged.sqlite"));
    // The page size must be set before the first table, because it is fixed once the database has
    // content. With 1024-byte pages about four of the 200-letter rows fit on one, so 400 rows take
    // some 100 pages.
    QStringList statements { "PRAGMA page_size = 1024", "CREATE TABLE labels (k TEXT)" };
    for (int i = 0; i < 400; ++i)
        statements << QStringLiteral("INSERT INTO labels VALUES ('%1')")
                          .arg(QString(200, QLatin1Char('a' + i % 26)));
    QVERIFY(run(db, statements));

    // Scribble over the last pages: the first rows still read, later ones cannot.
    QFile file(db);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    // Ensures that more than 40 pages exist, so overwriting the last 20 leaves the header and
    // schema at the start intact.
    QVERIFY(size > 40 * 1024);
    QVERIFY(file.seek(size - 20 * 1024));
    // Fills exactly the space up to the old end, so the file keeps its length and has bad pages
    // rather than missing ones.
    file.write(QByteArray(20 * 1024, '\x5a'));
    file.close();

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(!host.open(db));
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(
        host.logger.lines.first().startsWith(QStringLiteral("ERROR Could not query SQLite data source: ")),
        qPrintable(host.logger.lines.first()));
    // Rows read before the damage must not be delivered as if they were the whole table.
    QCOMPARE(host.source->recordCount(), 0);
    QVERIFY(host.source->fields().isEmpty());
}

// Creates a QCoreApplication, which Qt needs for loading the SQL driver, and requires no display.
QTEST_GUILESS_MAIN(SqliteDataSourceTest)
#include "tst_sqlite_datasource.moc"
