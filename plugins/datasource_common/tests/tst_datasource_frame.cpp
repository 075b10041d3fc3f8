/*
 * Tests the data-source base class through a small source that takes its records from the options
 * instead of a file. withRecords() packs lists of key names into a configuration,
 * ProbeDataSource::open() unpacks them into appendRecord(), and the tests then read the store
 * back. Log lines go through Context to Logger, which collects them for comparison. The source is
 * created directly, without a plug-in host, so initialize() and shutdown() are called only where
 * logging is tested.
 */
#include "DataSourcePlugin.h"

#include <talv/plugins/ILogger.h>
#include <talv/plugins/PluginContext.h>

#include <QtTest>

using talv::plugins::DataSourceConfig;
using talv::plugins::PluginIdentity;
using talv::plugins::DataSourcePlugin;

namespace {

// The strings are matched by position. The fourth is split at the space into the capabilities
// "probe" and "variable-data", and the last two are the lines logged by initialize() and
// shutdown().
const PluginIdentity probeIdentity = {
    "com.talv.plugins.datasource.probe",
    "Probe Data Source",
    "data-source",
    "probe variable-data",
    "Probe data source plugin initialized.",
    "Probe data source plugin shut down.",
};

// Puts the level in front of each message, so comparing one list checks level, wording and order
// together.
class Logger : public talv::plugins::ILogger
{
public:
    void info(const QString &message) override { lines.append(QStringLiteral("INFO ") + message); }
    void warning(const QString &message) override { lines.append(QStringLiteral("WARN ") + message); }
    void error(const QString &message) override { lines.append(QStringLiteral("ERROR ") + message); }
    QStringList lines;
};

class Context : public talv::plugins::PluginContext
{
public:
    explicit Context(talv::plugins::ILogger *logger)
        : m_logger(logger)
    { }
    talv::plugins::ILogger *logger() override { return m_logger; }

private:
    // Not owned, so it must outlive the context. It may be null, which stands for a context
    // without a logger.
    talv::plugins::ILogger *m_logger;
};

// Appends the maps of the option "records" one by one; fails (after appending) when the
// option "fail" is set, as a source that stops part-way does.
class ProbeDataSource : public DataSourcePlugin
{
    Q_OBJECT

public:
    ProbeDataSource()
        : DataSourcePlugin(probeIdentity)
    { }

    bool open(const DataSourceConfig &config) override
    {
        // Has to come first: without it a second open would add to the records and fields of the
        // one before.
        clearStore();
        for (const QVariant &record : config.options.value(QStringLiteral("records")).toList())
            appendRecord(record.toMap());
        if (config.options.value(QStringLiteral("fail")).toBool()) {
            // The records are in the store by now and stay there; the failure shows only in the
            // return value and the log.
            log().error(QStringLiteral("Probe failed."));
            return false;
        }
        return true;
    }
};

// Gives each name its upper-case form as value, so "sku" holds "SKU". A test can thus rebuild the
// record it expects from the names alone.
QVariantMap keys(const QStringList &names)
{
    QVariantMap record;
    for (const QString &name : names)
        record.insert(name, name.toUpper());
    return record;
}

// The "fail" option is put in only when wanted; an absent one reads as an invalid variant and so
// as false.
DataSourceConfig withRecords(const QList<QStringList> &keyLists, bool fail = false)
{
    QVariantList records;
    for (const QStringList &names : keyLists)
        records.append(keys(names));
    DataSourceConfig config;
    config.options.insert(QStringLiteral("records"), records);
    if (fail)
        config.options.insert(QStringLiteral("fail"), true);
    return config;
}

} // namespace

class DataSourceFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldUnionInFirstSeenOrder_data();
    void fieldUnionInFirstSeenOrder();
    void storeReadsAndReopens();
    void options_data();
    void options();
    void logsOnlyThroughALogger();
    void casts();
};

void DataSourceFrameTest::fieldUnionInFirstSeenOrder_data()
{
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QStringList>("fields");

    // The first record is a map and yields a, b whatever order the names were given in. Of the
    // second, a is known already and only c is added.
    QTest::newRow("later keys join in ascending order")
        << QList<QStringList> { { "b", "a" }, { "c", "a" } } << QStringList { "a", "b", "c" };
    QTest::newRow("first record first")
        << QList<QStringList> { { "x" }, { "a" } } << QStringList { "x", "a" };
    // The first record gives name, sku. The second adds price behind them, as name is already
    // listed, so the whole list is not sorted again.
    QTest::newRow("sku and name, then price and name") << QList<QStringList> { { "sku", "name" },
        { "price", "name" } } << QStringList { "name", "sku", "price" };
    // Sorting happens within a record only: the first gives B, a and the second adds A, b behind
    // them.
    QTest::newRow("capitals sort first, case-sensitive")
        << QList<QStringList> { { "a", "B" }, { "b", "A" } } << QStringList { "B", "a", "A", "b" };
    QTest::newRow("empty record adds no field") << QList<QStringList> { {}, { "k" } } << QStringList { "k" };
}

void DataSourceFrameTest::fieldUnionInFirstSeenOrder()
{
    QFETCH(QList<QStringList>, records);
    QFETCH(QStringList, fields);
    ProbeDataSource source;
    QVERIFY(source.open(withRecords(records)));
    QCOMPARE(source.fields(), fields);
    QCOMPARE(source.recordCount(), records.size());
    // Each record is expected with its own keys alone; the fields that other records bring are not
    // filled in.
    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(source.record(i), keys(records.at(i)));
}

void DataSourceFrameTest::storeReadsAndReopens()
{
    ProbeDataSource source;
    // A source that was never opened answers as an empty store.
    QCOMPARE(source.recordCount(), 0);
    QVERIFY(source.fields().isEmpty() && source.records().isEmpty());
    QVERIFY(source.record(0).isEmpty());

    QVERIFY(source.open(withRecords({ { "sku" }, { "sku", "name" } })));
    QCOMPARE(source.recordCount(), 2);
    // The nearest indexes outside on either side, -1 and 2 for two records, give an empty map.
    QVERIFY(source.record(-1).isEmpty());
    QVERIFY(source.record(source.recordCount()).isEmpty());
    QCOMPARE(source.record(1), keys({ "sku", "name" }));

    // Copies handed out before a later open keep what they held.
    const QStringList oldFields = source.fields();
    const QList<QVariantMap> oldRecords = source.records();

    // A failing open starts from an empty store and keeps only what it added itself.
    QVERIFY(!source.open(withRecords({ { "qty" } }, true)));
    QCOMPARE(source.fields(), QStringList { "qty" });
    QCOMPARE(source.recordCount(), 1);
    // Fails without adding anything, so the "qty" record of the call before must be gone.
    QVERIFY(!source.open(withRecords({}, true)));
    QVERIFY(source.fields().isEmpty());
    QCOMPARE(source.recordCount(), 0);

    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(oldFields, (QStringList { "sku", "name" }));
    QCOMPARE(oldRecords.size(), 2);
}

// Each row is read three times from the same key "opt", as text, as flag and as number, so it
// shows how one stored value converts to each type.
void DataSourceFrameTest::options_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("number");

    // Defaults: text "dflt", flag true, number 7.
    QTest::newRow("absent") << QVariantMap {} << "dflt" << true << 7;
    QTest::newRow("other letter case is absent")
        << QVariantMap { { "Opt", "x" }, { "OPT", 0 } } << "dflt" << true << 7;
    // The key is present, so its null value is converted and the defaults do not apply.
    QTest::newRow("null value is not the default")
        << QVariantMap { { "opt", QVariant() } } << "" << false << 0;
    QTest::newRow("empty text") << QVariantMap { { "opt", "" } } << "" << false << 0;
    QTest::newRow("zero digit") << QVariantMap { { "opt", "0" } } << "0" << false << 0;
    // QVariant takes a text as false when it is empty, "0" or "false" in any letter case, and as
    // true otherwise.
    QTest::newRow("FALSE word") << QVariantMap { { "opt", "FALSE" } } << "FALSE" << false << 0;
    // True by that rule, although the word says no. As a number it cannot be parsed and gives 0,
    // not the default 7.
    QTest::newRow("other word is true") << QVariantMap { { "opt", "no" } } << "no" << true << 0;
    QTest::newRow("number text") << QVariantMap { { "opt", "12" } } << "12" << true << 12;
    QTest::newRow("number") << QVariantMap { { "opt", 3 } } << "3" << true << 3;
    QTest::newRow("zero") << QVariantMap { { "opt", 0 } } << "0" << false << 0;
    QTest::newRow("flag") << QVariantMap { { "opt", false } } << "false" << false << 0;
    // A list of two values converts to none of the three types, so each read gives that type's
    // empty value.
    QTest::newRow("list gives empty text")
        << QVariantMap { { "opt", QVariantList { 1, 2 } } } << "" << false << 0;
}

void DataSourceFrameTest::options()
{
    QFETCH(QVariantMap, options);
    QFETCH(QString, text);
    QFETCH(bool, flag);
    QFETCH(int, number);
    DataSourceConfig config;
    config.options = options;
    // The readers are static, so no source has to be created or opened. The defaults passed here
    // are the ones the rows count on.
    QCOMPARE(DataSourcePlugin::textOption(config, "opt", QStringLiteral("dflt")), text);
    QCOMPARE(DataSourcePlugin::flagOption(config, "opt", true), flag);
    QCOMPARE(DataSourcePlugin::intOption(config, "opt", 7), number);
}

// Takes the source through the states in which it has no logger, then through those with one, and
// compares the complete log at the end.
void DataSourceFrameTest::logsOnlyThroughALogger()
{
    Logger logger;
    Context context(&logger);
    Context silent(nullptr);
    ProbeDataSource source;

    source.shutdown(); // before any initialize
    // A null context is accepted: initialize() succeeds and the failing open then has nowhere to
    // log.
    QVERIFY(source.initialize(nullptr));
    QVERIFY(!source.open(withRecords({}, true)));
    source.shutdown();

    QVERIFY(source.initialize(&silent));
    QVERIFY(!source.open(withRecords({}, true)));
    source.shutdown();
    // Covers everything up to here: the early shutdown, the null context and the context without a
    // logger.
    QVERIFY(logger.lines.isEmpty());

    QVERIFY(source.initialize(&context));
    QVERIFY(source.initialize(&context)); // again: the line again
    QVERIFY(!source.open(withRecords({}, true)));
    source.shutdown();
    source.shutdown();
    QVERIFY(!source.open(withRecords({}, true))); // after shutdown: runs, logs nothing
    // Four lines for six calls: two for the initializations, one for the failed open and one for
    // the first shutdown. The second shutdown and the open after it add nothing.
    QCOMPARE(logger.lines,
        (QStringList { "INFO Probe data source plugin initialized.",
            "INFO Probe data source plugin initialized.", "ERROR Probe failed.",
            "INFO Probe data source plugin shut down." }));

    QCOMPARE(source.id(), QStringLiteral("com.talv.plugins.datasource.probe"));
    // The identity has no entry for a version, so this one comes from the shared frame.
    QCOMPARE(source.version(), QStringLiteral("1.0.0"));
    QCOMPARE(source.capabilities(), (QStringList { "probe", "variable-data" }));
}

void DataSourceFrameTest::casts()
{
    ProbeDataSource source;
    // The object and its interface are different base parts and may lie at different addresses.
    // Each cast below is therefore compared with the pointer of its own type, as a mix-up would
    // hand callers a wrong address.
    QObject *object = &source;
    talv::plugins::IDataSourcePlugin *iface = &source;
    QCOMPARE(object->qt_metacast("ProbeDataSource"), static_cast<void *>(object));
    QCOMPARE(object->qt_metacast("talv::plugins::IDataSourcePlugin"), static_cast<void *>(iface));
    QCOMPARE(object->qt_metacast(TALV_IDATASOURCEPLUGIN_IID), static_cast<void *>(iface));
    // Converted step by step from the data-source interface, so that the compiler applies whatever
    // offset the base has.
    QCOMPARE(object->qt_metacast(TALV_IPLUGIN_IID),
        static_cast<void *>(static_cast<talv::plugins::IPlugin *>(iface)));
    // The base interface answers to its interface identifier but not to its class name.
    QCOMPARE(object->qt_metacast("talv::plugins::IPlugin"), nullptr);
    QCOMPARE(object->qt_metacast("com.talv.plugins.IExportPlugin/1.0"), nullptr);
    QCOMPARE(object->qt_metacast(nullptr), nullptr);
    QCOMPARE(object->qt_metacast("QObject"), static_cast<void *>(object));
    // qobject_cast to an interface asks qt_metacast() for the identifier, so this checks the way
    // in which callers normally get at it.
    QCOMPARE(qobject_cast<talv::plugins::IDataSourcePlugin *>(object), iface);
}

// Nothing here draws or opens a window, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(DataSourceFrameTest)
#include "tst_datasource_frame.moc"
