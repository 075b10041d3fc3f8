/*
 * Loads the built data-source plug-ins and checks them from outside: their answers, manifests, log
 * lines, casts and the way they open files. The expectedPlugins table drives the first three
 * tests, whose rows carry just an index into it; the other tests bring their own inputs in a
 * temporary folder. Except for the test that works with QPluginLoader directly, they reach the
 * plug-in through a HostedDataSource, which holds the manager, the plug-in's entry, the source
 * interface and the recording logger. Those tests verify the source pointer first, because a
 * failed QVERIFY returns before the pointer is used.
 */
#include "HostedDataSource.h"

#include "merge/PluginDataSource.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using talv::plugins::IDataSourcePlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginManager;

using talv::plugins::testing::sourceManifest;
using talv::plugins::testing::standardManifest;
using talv::plugins::testing::verifyCompiledManifest;
using talv::plugins::testing::verifyFrameCasts;

namespace {

// What each data-source plug-in must answer and carry in its manifest.
struct Expected
{
    // Serves as the folder name, the base name of the .so inside it and the name of the test row.
    const char *folder;
    const char *className;
    const char *id;
    const char *name;
    const char *type;
    const char *description;
    const char *license;
    // Space-separated lists, split by words(). The manifest's list and the one the running plug-in
    // answers are kept apart because they may differ: the CSV manifest names three capabilities,
    // the loaded plug-in six.
    const char *manifestCapabilities;
    const char *capabilities;
    bool hasDependencies;
    // A null line means that the plug-in logs nothing at that point, as in the Excel row.
    const char *initializedLine;
    const char *shutdownLine;
};

// Strings are compared exactly, so differences between rows, such as "datasource" against
// "data-source" or the two spellings of the GPL licence, are part of what is checked. The JSON row
// has to stay at index 1, where entryPointKeepsOneInstance() picks it up.
const Expected expectedPlugins[] = {
    { "libtalv_plugin_datasource_csv", "CsvDataSourcePlugin", "com.talv.plugins.datasource.csv",
        "CSV Data Source", "data-source", "CSV data source plugin for variable label data.",
        "GPL-3.0-or-later", "csv variable-data header-row",
        "csv variable-data header-row custom-delimiter comments trim-fields", false,
        "CSV data source plugin initialized.", "CSV data source plugin shut down." },
    { "libtalv_plugin_datasource_json", "JsonDataSourcePlugin", "com.talv.plugins.datasource.json",
        "JSON Data Source", "data-source", "JSON data source plugin for variable label data.",
        "GPL-3.0-or-later", "json variable-data records-array",
        "json variable-data records-array single-object records-key", false,
        "JSON data source plugin initialized.", "JSON data source plugin shut down." },
    { "libtalv_plugin_datasource_rest", "RestDataSourcePlugin", "com.talv.plugins.datasource.rest",
        "REST Data Source", "data-source",
        "REST/HTTP JSON data source plugin for ERP, WMS and web API variable data.", "GPLv3",
        "rest http https json variable-data records-key headers post-json",
        "rest http https json variable-data records-key headers post-json", true,
        "REST data source plugin initialized.", "REST data source plugin shut down." },
    { "libtalv_plugin_datasource_xml", "XmlDataSourcePlugin", "com.talv.plugins.datasource.xml",
        "XML Data Source", "data-source",
        "XML data source plugin for variable label data from ERP, WMS and legacy systems.", "GPLv3",
        "xml variable-data record-element attributes child-elements",
        "xml variable-data record-element attributes child-elements", true,
        "XML data source plugin initialized.", "XML data source plugin shut down." },
    { "libtalv_plugin_datasource_excel", "ExcelDataSourcePlugin", "com.talv.plugins.datasource.excel",
        "Excel Data Source", "datasource",
        "Reads records from Microsoft Excel .xlsx files for variable data printing.", "GPLv3",
        "xlsx excel tabular datasource", "xlsx excel tabular", true, nullptr, nullptr },
    { "libtalv_plugin_datasource_sqlite", "SqliteDataSourcePlugin", "com.talv.plugins.datasource.sqlite",
        "SQLite Data Source", "data-source", "SQLite data source plugin for variable label data.",
        "GPL-3.0-or-later", "sqlite variable-data sql-query",
        "sqlite variable-data sql-query read-only table limit", false,
        "SQLite data source plugin initialized.", "SQLite data source plugin shut down." },
    { "libtalv_plugin_datasource_odbc", "OdbcDataSourcePlugin", "com.talv.plugins.datasource.odbc",
        "ODBC / SQL Data Source", "data-source",
        "Connects to any ODBC-compatible database (SQL Server, MySQL, PostgreSQL, SQLite, Oracle, etc.) and "
        "executes a SQL SELECT query to provide variable merge data.",
        "Proprietary", "odbc sql sql-server mysql postgresql sqlite variable-data query",
        "odbc sql sql-server mysql postgresql sqlite variable-data query", true,
        "ODBC/SQL data source plugin initialized.", "ODBC/SQL data source plugin shut down." },
};

// Keeps the order of the words, which matters because QStringList comparison is ordered: "xlsx
// excel tabular" gives three entries in that sequence. Doubled spaces add no empty entry, and an
// empty text gives an empty list.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Shared by the three table-driven tests. Passing the index instead of the struct means that
// Expected needs no metatype; the test looks the row up again with expectedPlugins[row].
void addRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(expectedPlugins)); ++i)
        QTest::newRow(expectedPlugins[i].folder) << i;
}

} // namespace

// Qt Test pairs a slot with its data function through the "_data" suffix, so both must be renamed
// together. The class has no fields: each test builds its own host or loader and leaves nothing
// here for the next one.
class DataSourcePluginsTest : public QObject
{
    Q_OBJECT

private slots:
    void identityAndManifest_data() { addRows(); }
    void identityAndManifest();
    void lifecycleLines_data() { addRows(); }
    void lifecycleLines();
    void casts_data() { addRows(); }
    void casts();
    void entryPointKeepsOneInstance();
    void designerMergeRoad_data();
    void designerMergeRoad();
    void refusesDevicesAndPipes_data();
    void refusesDevicesAndPipes();
};

void DataSourcePluginsTest::identityAndManifest()
{
    QFETCH(int, row);
    const Expected &expected = expectedPlugins[row];
    HostedDataSource host(QLatin1String(expected.id));
    // The state is checked before entry.instance is touched, and the manager's own error text
    // becomes the failure message.
    QVERIFY2(host.entry.state == PluginManager::Loaded, qPrintable(host.entry.error));
    QVERIFY(host.source);

    IPlugin *plugin = host.entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(expected.id));
    QCOMPARE(plugin->name(), QLatin1String(expected.name));
    QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->type(), QLatin1String(expected.type));
    QCOMPARE(plugin->capabilities(), words(expected.capabilities));

    // Builds the complete manifest expected for this row, so a missing, extra or changed key fails
    // the comparison below, not just a wrong value.
    const QJsonObject manifest = sourceManifest(QLatin1String(expected.folder));
    QJsonObject wanted
        = standardManifest(expected.folder, expected.id, expected.name, expected.type, expected.description,
            expected.license, words(expected.manifestCapabilities), expected.hasDependencies);
    // An "options" block is accepted for the ODBC plug-in alone; in another manifest the id
    // comparison fails. The block is copied into the expected object as it stands, so the final
    // comparison covers the remaining keys and says nothing about the options themselves.
    if (manifest.contains(QLatin1String("options"))) {
        QCOMPARE(plugin->id(), QStringLiteral("com.talv.plugins.datasource.odbc"));
        wanted.insert(QStringLiteral("options"), manifest.value(QLatin1String("options")));
    }
    QCOMPARE(manifest, wanted);

    // The copy beside the library and the block compiled into it are that same file.
    verifyCompiledManifest(host.entry, manifest, expected.className);
}

void DataSourcePluginsTest::lifecycleLines()
{
    QFETCH(int, row);
    const Expected &expected = expectedPlugins[row];
    // Grows along with the life of the plug-in: after loading it holds "INFO CSV data source
    // plugin initialized." for the CSV row, after shutdown the second line as well. The entire log
    // is compared each time, so an additional line fails too. For Excel the list stays empty
    // throughout.
    QStringList lines;
    if (expected.initializedLine)
        lines << QStringLiteral("INFO ") + QLatin1String(expected.initializedLine);
    {
        HostedDataSource host(QLatin1String(expected.id));
        QVERIFY(host.source);
        QCOMPARE(host.logger.lines, lines);
        // Letting go of the manager is what has to bring the plug-in's shutdown line. The logger
        // is a separate member of the host, so it can still be read afterwards; host.source must
        // not be used from here on.
        host.manager.reset();
        if (expected.shutdownLine)
            lines << QStringLiteral("INFO ") + QLatin1String(expected.shutdownLine);
        QCOMPARE(host.logger.lines, lines);
    }
    // The same life with logging switched off by the second argument. Opening a path that does not
    // exist adds an error path to it, so load, failed open and shutdown must all leave the logger
    // empty.
    HostedDataSource silent(QLatin1String(expected.id), false);
    QVERIFY(silent.source);
    QVERIFY(!silent.open(QStringLiteral("/nonexistent/source")));
    silent.manager.reset();
    QVERIFY(silent.logger.lines.isEmpty());
}

void DataSourcePluginsTest::casts()
{
    QFETCH(int, row);
    const Expected &expected = expectedPlugins[row];
    HostedDataSource host(QLatin1String(expected.id));
    QVERIFY(host.source);
    verifyFrameCasts(host.entry.instance, expected.className, "talv::plugins::IDataSourcePlugin",
        TALV_IDATASOURCEPLUGIN_IID, host.source);
}

void DataSourcePluginsTest::entryPointKeepsOneInstance()
{
    // The entry point is the same code in every data-source library; checked on one.
    const Expected &expected = expectedPlugins[1];
    // Guards the fixed index above: if the table is reordered, the test stops here instead of
    // handing JSON to another plug-in.
    QCOMPARE(expected.id, "com.talv.plugins.datasource.json");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[{\"sku\": \"A1\"}]");
    file.close();

    // Loaded without the plug-in manager, because this test deletes the root object itself and
    // then asks the library for another.
    QPluginLoader loader(QStringLiteral(TALV_PLUGINS_DIR "/") + QLatin1String(expected.folder)
        + QLatin1Char('/') + QLatin1String(expected.folder) + QStringLiteral(".so"));
    QObject *first = loader.instance();
    QVERIFY2(first, qPrintable(loader.errorString()));
    // Repeated calls return the same object as long as it lives.
    QCOMPARE(loader.instance(), first);

    RecordingLogger logger;
    quorvel::MainWindowPluginContext context(&logger);
    auto *source = qobject_cast<IDataSourcePlugin *>(first);
    QVERIFY(source);
    source->initialize(&context);
    talv::plugins::DataSourceConfig config;
    config.source = path;
    QVERIFY(source->open(config));
    QCOMPARE(source->recordCount(), 1);
    // Qt's entry point holds its instance through a guarded pointer, which this delete clears, so
    // the next instance() call builds a new object. Until it is assigned again below, source
    // dangles.
    delete first;

    // A fresh object: empty store and no context.
    QObject *second = loader.instance();
    QVERIFY(second);
    source = qobject_cast<IDataSourcePlugin *>(second);
    // The one record read from one.json went away with the first object, so it was not held in the
    // library's static data.
    QCOMPARE(source->recordCount(), 0);
    // Drops whatever the first object logged. The second one never had initialize() called, so its
    // shutdown() has no context to log through and must cope with that.
    logger.lines.clear();
    source->shutdown();
    QVERIFY(logger.lines.isEmpty());
    QCOMPARE(loader.instance(), second);
    // Unloading deletes the root object as well, which is why second is not deleted by hand.
    loader.unload();
}

void DataSourcePluginsTest::designerMergeRoad_data()
{
    // The rows hold the same two records, A1 Bolt and A2 Nut, in the shape each plug-in
    // understands without options: a header line for CSV, a "records" member for JSON, <record>
    // elements for XML.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("csv") << "com.talv.plugins.datasource.csv"
                         << "stock.csv" << QByteArray("sku,name\nA1,Bolt\nA2,Nut\n");
    QTest::newRow("json") << "com.talv.plugins.datasource.json"
                          << "stock.json"
                          << QByteArray(
                                 R"({"records":[{"sku":"A1","name":"Bolt"},{"sku":"A2","name":"Nut"}]})");
    QTest::newRow("xml") << "com.talv.plugins.datasource.xml"
                         << "stock.xml"
                         << QByteArray("<stock><record><sku>A1</sku><name>Bolt</name></record>"
                                       "<record><sku>A2</sku><name>Nut</name></record></stock>");
}

// The designer registers each data-source plug-in as merge kind "plugin:<id>"; that merge
// source opens it with the location alone, so every option takes its default.
void DataSourcePluginsTest::designerMergeRoad()
{
    QFETCH(QString, id);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    HostedDataSource host(id);
    QVERIFY(host.source);
    const QString kind = QStringLiteral("plugin:") + id;
    quorvel::merge::PluginDataSource::registerPlugin(kind, host.source);
    std::unique_ptr<quorvel::merge::Merge> merge(quorvel::merge::PluginDataSource::create(kind));
    QVERIFY(merge);
    // Setting the location is enough to make the merge read the file; there is no separate open
    // step, so errors are looked at right after it.
    merge->setSource(path);
    QVERIFY2(merge->lastError().isEmpty(), qPrintable(merge->lastError()));
    // Compared as a set, because the order in which a format yields its keys is not part of the
    // check.
    QCOMPARE(QSet<QString>(merge->keys().cbegin(), merge->keys().cend()), (QSet<QString> { "sku", "name" }));
    QCOMPARE(merge->recordList().size(), 2);
    QCOMPARE(merge->recordList().at(1).value(QStringLiteral("name")), QStringLiteral("Nut"));
    // The merge goes first because it works on host.source. The kind is then registered with null,
    // so that it does not keep a pointer to a source that dies with the host at the end of this
    // function.
    merge.reset();
    quorvel::merge::PluginDataSource::registerPlugin(kind, nullptr);
}

// A merge location may name a device or a pipe; the file sources refuse it at once instead of
// reading for ever (/dev/zero) or waiting for a writer (a FIFO).
void DataSourcePluginsTest::refusesDevicesAndPipes_data()
{
    QTest::addColumn<QString>("id");
    // The complete log line, with %1 standing for the path that was refused. Excel words its
    // refusal differently from the other three.
    QTest::addColumn<QString>("line");

    QTest::newRow("csv") << "com.talv.plugins.datasource.csv"
                         << "ERROR Could not open CSV data source: %1";
    QTest::newRow("json") << "com.talv.plugins.datasource.json"
                          << "ERROR Could not open JSON data source: %1";
    QTest::newRow("xml") << "com.talv.plugins.datasource.xml"
                         << "ERROR Could not open XML data source: %1";
    QTest::newRow("excel") << "com.talv.plugins.datasource.excel"
                           << "ERROR Excel datasource: not a regular file: %1";
}

void DataSourcePluginsTest::refusesDevicesAndPipes()
{
    QFETCH(QString, id);
    QFETCH(QString, line);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("records.pipe"));
    // encodeName() gives the path in the file system's encoding, as the C call needs it. Nobody
    // opens the pipe for writing, so a plug-in that simply opened it for reading would block here
    // and hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    HostedDataSource host(id);
    QVERIFY(host.source);
    // Both paths go through one host. After each open the log must hold exactly one line, so for
    // the pipe the line about /dev/zero must be gone again.
    for (const QString &path : { QStringLiteral("/dev/zero"), fifo }) {
        QVERIFY(!host.open(path));
        QCOMPARE(host.logger.lines, QStringList { line.arg(path) });
        QCOMPARE(host.source->recordCount(), 0);
    }
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(DataSourcePluginsTest)
#include "tst_datasource_plugins.moc"
