/*
 * Tests how plug-in managers load, share and release plug-ins, using real libraries built as
 * fixtures. A test installs fixture folders into a fresh temporary directory, scans it into a list
 * of entries and has a manager load them, which writes state, error and instance back into the
 * entries. The evidence comes from two sides: the fixtures append their initialize, shutdown and
 * destroyed events to one log file named by an environment variable, and a logger collects the
 * lines that plug-ins send through their context. Managers in one process share a library's single
 * object, so many checks turn on which manager goes last.
 */
#include "FixtureTree.h"
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include "merge/PluginDataSource.h"

#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IValidationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QJsonDocument>
#include <QLibrary>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using quorvel::MainWindowExportLogger;
using quorvel::MainWindowPluginContext;
using talv::plugins::IDataSourcePlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginManager;
using State = PluginManager::State;

namespace {

// Must equal the id in the manifest of the "datasource" fixture, since it is used both to look the
// plug-in up and to build the expected event and log texts.
const QString kDataSourceId = QStringLiteral("com.talv.plugins.data-source.fixture");

// Keeps the order of the entries, so comparing its result with a literal list checks the scan or
// load order as well as which plug-ins are there.
QStringList ids(const QList<PluginManager::PluginInfo> &entries)
{
    QStringList result;
    for (const PluginManager::PluginInfo &entry : entries)
        result.append(entry.manifest.id);
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, with init() and cleanup()
// around each of them and around each data row. A slot named like a test with _data added supplies
// that test's rows.
class TestPluginLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fixtureIsARealQtPlugin();
    void fixtureAnswersMetacasts_data();
    void fixtureAnswersMetacasts();
    void loadsInDependencyOrderAndShutsDownInLoadOrder();
    void loadPluginRefusesWhatItCannotLoad();
    void unresolvedSymbolEndsLoadFailed();
    void sharedLibraryLivesUntilTheLastManager();
    void temporaryManagerLeavesNoDanglingContext();
    void managersGoInAnyOrder();
    void outsideUnloadLeavesNoCallToAGoneObject();
    void aThrowEndsThatCallOnly_data();
    void aThrowEndsThatCallOnly();
    void loadJournalNamesThePluginWhoseCodeRuns();

private:
    // Joins the logged events with '|' so that one string comparison covers which events happened,
    // how often and in what order. The file is read anew on each call, so a test can compare it at
    // several points.
    QString events() const
    {
        return fixtures::events(m_log.filePath(QStringLiteral("events.log"))).join(QLatin1Char('|'));
    }

    // Lives as long as the test object, so the event log keeps one path for the whole run. Files
    // in it outlast a test unless they are removed, as init() does with events.log.
    QTemporaryDir m_log;
    // Replaced before each test, which deletes the previous directory, so a scan finds only the
    // folders that the current test installed.
    std::unique_ptr<QTemporaryDir> m_plugins;
};

void TestPluginLoading::init()
{
    // A failed check in init() makes Qt Test skip the test function, so no test runs without its
    // directories.
    QVERIFY(m_log.isValid());
    // The result is ignored on purpose: before the first event is written there is no file to
    // remove.
    QFile::remove(m_log.filePath(QStringLiteral("events.log")));
    // The fixtures run inside this process and learn the log path from its environment. The
    // variable has to be set before a plug-in is loaded, or its first events would not reach the
    // file that events() reads.
    qputenv("TALV_FIXTURE_LOG", QFile::encodeName(m_log.filePath(QStringLiteral("events.log"))));
    m_plugins = std::make_unique<QTemporaryDir>();
    QVERIFY(m_plugins->isValid());
}

void TestPluginLoading::cleanup()
{
    qunsetenv("TALV_FIXTURE_LOG");
}

// Checks the built library from outside, first its exported symbols and then its embedded
// metadata, without running any plug-in code.
void TestPluginLoading::fixtureIsARealQtPlugin()
{
    const QString library = fixtures::library(QStringLiteral("datasource"));
    QProcess nm;
    // Lists only dynamic symbols that the library itself defines, so a mere reference to one of
    // the entry points cannot satisfy the checks below.
    nm.start(QStringLiteral("nm"), { QStringLiteral("-D"), QStringLiteral("--defined-only"), library });
    QVERIFY(nm.waitForFinished(30000));
    QCOMPARE(nm.exitCode(), 0);
    const QString symbols = QString::fromLocal8Bit(nm.readAllStandardOutput());
    // 'T' marks a global symbol in the code section. The line break at the end of the pattern
    // keeps a longer name that merely begins with this one from matching.
    QVERIFY2(symbols.contains(QRegularExpression(QStringLiteral("\\sT qt_plugin_query_metadata_v2\\n"))),
        qPrintable(symbols));
    QVERIFY2(symbols.contains(QRegularExpression(QStringLiteral("\\sT qt_plugin_instance\\n"))),
        qPrintable(symbols));

    // The metadata block carries the IPlugin id and, as its metadata, the plugin.json beside it.
    QPluginLoader loader(library);
    const QJsonObject metaData = loader.metaData();
    QCOMPARE(metaData.value(QLatin1String("IID")).toString(), QStringLiteral("com.talv.plugins.IPlugin/1.0"));
    QCOMPARE(metaData.value(QLatin1String("className")).toString(), QStringLiteral("FixturePlugin"));
    // Compares the whole object, so a library built with an outdated plugin.json fails here even
    // if its id is still right.
    QCOMPARE(metaData.value(QLatin1String("MetaData")).toObject(),
        fixtures::manifest(QStringLiteral("datasource")));
    // metaData() reads the block from the file without loading the library. This is what lets a
    // plug-in be inspected before any of its code runs.
    QVERIFY(!loader.isLoaded());
}

// Each row pairs a lookup key with whether the fixture must answer it. Keys come in two forms, the
// versioned interface id and the C++ class name. "datasource" implements one kind of plug-in on
// top of the base interface, while "tool" implements the base alone and so must refuse a kind it
// does not have.
void TestPluginLoading::fixtureAnswersMetacasts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("answers");
    QTest::newRow("base id") << "datasource" << QByteArray("com.talv.plugins.IPlugin/1.0") << true;
    QTest::newRow("kind id") << "datasource" << QByteArray("com.talv.plugins.IDataSourcePlugin/1.0") << true;
    QTest::newRow("kind class") << "datasource" << QByteArray("talv::plugins::IDataSourcePlugin") << true;
    QTest::newRow("wrong kind") << "datasource" << QByteArray("com.talv.plugins.IExportPlugin/1.0") << false;
    QTest::newRow("base only, base id") << "tool" << QByteArray("com.talv.plugins.IPlugin/1.0") << true;
    QTest::newRow("base only, class") << "tool" << QByteArray("talv::plugins::IPlugin") << true;
    QTest::newRow("base only, a kind")
        << "tool" << QByteArray("com.talv.plugins.IValidationPlugin/1.0") << false;
}

// Asks the root object directly through qt_metacast(), the function qobject_cast relies on for
// interfaces, so that both key forms can be tried as plain strings. The pointer from qobject_cast
// serves as the reference for the answers.
void TestPluginLoading::fixtureAnswersMetacasts()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, key);
    QFETCH(bool, answers);
    QPluginLoader loader(fixtures::library(fixture));
    QObject *object = loader.instance();
    QVERIFY2(object, qPrintable(loader.errorString()));
    IPlugin *plugin = qobject_cast<IPlugin *>(object);
    QVERIFY(plugin);
    void *answer = object->qt_metacast(key.constData());
    QCOMPARE(answer != nullptr, answers);
    if (answers) // one interface sub-object, whatever the key
        QCOMPARE(answer, static_cast<void *>(plugin));
    // Every call gives the same root object while the library stays loaded.
    QCOMPARE(QPluginLoader(fixtures::library(fixture)).instance(), object);
    loader.unload();
}

// Covers a whole manager life with six folders: three that depend on each other in the reverse of
// folder order, one that fails to initialise, one whose library lacks the interface, and one that
// depends on the failing plug-in. The first three must load, the others must each end with their
// own state and message, and none of the failures may stop the rest.
void TestPluginLoading::loadsInDependencyOrderAndShutsDownInLoadOrder()
{
    // Listed calibration, profile, RIP (by folder name); each needs the one after it.
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("a_calibration"), QStringLiteral("calibration")));
    QVERIFY(fixtures::install(root, QStringLiteral("b_profile"), QStringLiteral("profile")));
    QVERIFY(fixtures::install(root, QStringLiteral("c_rip"), QStringLiteral("rip")));
    QVERIFY(fixtures::install(root, QStringLiteral("d_failinit"), QStringLiteral("failinit")));
    QVERIFY(fixtures::install(root, QStringLiteral("e_noiplugin"), QStringLiteral("noiplugin")));
    // Needs the RIP and the plug-in that fails to initialise.
    QJsonObject needsFailing = fixtures::manifest(QStringLiteral("tool"));
    // insert() replaces the dependency list in the copied manifest. The installed folder thus
    // holds the ordinary "tool" library with a manifest that asks for two other plug-ins.
    needsFailing.insert(QStringLiteral("dependencies"),
        QJsonArray {
            QJsonObject { { QStringLiteral("id"), QStringLiteral("com.talv.plugins.rip.external") } },
            QJsonObject { { QStringLiteral("id"), QStringLiteral("com.talv.plugins.tool.failinit") } } });
    QVERIFY(fixtures::install(root, QStringLiteral("f_needs_failing"), QStringLiteral("tool"), needsFailing));

    // The order of declaration matters: the context points to the logger and the manager to the
    // context, and plug-ins still log while the manager shuts them down. Locals are destroyed in
    // reverse, so each object outlives the one that uses it, even when a failed check returns
    // early.
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    // Held by pointer so that the test can destroy the manager at a chosen moment and still
    // inspect the logger afterwards.
    auto manager = std::make_unique<PluginManager>(&context);
    QList<PluginManager::PluginInfo> entries = manager->scanDirectory(QDir(root));
    QCOMPARE(ids(entries),
        (QStringList { "com.talv.plugins.tool.calibration", "com.talv.plugins.printer-profile.fixture",
            "com.talv.plugins.rip.external", "com.talv.plugins.tool.failinit",
            "com.talv.plugins.tool.noiplugin", "com.talv.plugins.tool.fixture" }));
    // Scanning leaves even the two faulty plug-ins as Discovered, because their faults show only
    // once the library is loaded and initialised.
    for (const PluginManager::PluginInfo &entry : std::as_const(entries))
        QCOMPARE(entry.state, State::Discovered);

    // Updates the entries in place and leaves them in folder order, so the indexes below still
    // mean a to f. The load order is visible only through loadedPlugins(): the RIP is entry 2 but
    // comes first there.
    manager->loadPlugins(entries);
    QCOMPARE(ids(manager->loadedPlugins()),
        (QStringList { "com.talv.plugins.rip.external", "com.talv.plugins.printer-profile.fixture",
            "com.talv.plugins.tool.calibration" }));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(entries.at(i).state, State::Loaded);
    QCOMPARE(entries.at(3).state, State::LoadFailed);
    QCOMPARE(entries.at(3).error, QStringLiteral("Plugin initialization failed."));
    QCOMPARE(entries.at(4).state, State::LoadFailed);
    QCOMPARE(entries.at(4).error, QStringLiteral("Loaded library does not implement TALV IPlugin."));
    QCOMPARE(entries.at(5).state, State::MissingDependency);
    // The message lists both declared dependencies, so the RIP is named beside the plug-in that
    // failed although entry 2 did load.
    QCOMPARE(entries.at(5).error,
        QStringLiteral("Plugin dependencies are not loaded: com.talv.plugins.rip.external, "
                       "com.talv.plugins.tool.failinit."));
    // An entry carries an instance exactly when it is Loaded; a caller may test either one.
    for (const PluginManager::PluginInfo &entry : std::as_const(entries))
        QCOMPARE(entry.instance != nullptr, entry.state == State::Loaded);
    QCOMPARE(manager->loadedPlugin(QStringLiteral("com.talv.plugins.rip.external")), entries.at(2).instance);
    QVERIFY(!manager->loadedPlugin(QStringLiteral("com.talv.plugins.tool.failinit")));

    // The plug-in that failed to initialise is unloaded at once, without a shutdown.
    QCOMPARE(events(),
        QStringLiteral("initialize com.talv.plugins.rip.external|"
                       "initialize com.talv.plugins.tool.failinit|"
                       "destroyed com.talv.plugins.tool.failinit|"
                       "initialize com.talv.plugins.printer-profile.fixture|"
                       "initialize com.talv.plugins.tool.calibration"));
    QCOMPARE(logger.lines().size(), 4);
    QCOMPARE(logger.lines().at(0), QStringLiteral("INFO  com.talv.plugins.rip.external initialized."));

    // Every plug-in is shut down, in load order, before any library is unloaded.
    QFile::remove(m_log.filePath(QStringLiteral("events.log")));
    // Destroying the manager does the shutdown. The log was emptied just before, so the comparison
    // below sees only the events of this step.
    manager.reset();
    QCOMPARE(events(),
        QStringLiteral("shutdown com.talv.plugins.rip.external|"
                       "shutdown com.talv.plugins.printer-profile.fixture|"
                       "shutdown com.talv.plugins.tool.calibration|"
                       "destroyed com.talv.plugins.rip.external|"
                       "destroyed com.talv.plugins.printer-profile.fixture|"
                       "destroyed com.talv.plugins.tool.calibration"));
    QCOMPARE(logger.lines().last(), QStringLiteral("INFO  com.talv.plugins.tool.calibration shut down."));
}

// Loads entries one at a time, where the caller is responsible for the order, and checks each
// reason for refusal. The scan lists "profile" before "rip", so taking the first entry first is
// the wrong order on purpose.
void TestPluginLoading::loadPluginRefusesWhatItCannotLoad()
{
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("profile"), QStringLiteral("profile")));
    QVERIFY(fixtures::install(root, QStringLiteral("rip"), QStringLiteral("rip")));
    PluginManager manager(nullptr);
    QList<PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(root));
    QCOMPARE(entries.size(), 2);

    // Loaded one by one, a plug-in whose dependency this manager has not loaded is refused.
    PluginManager::PluginInfo profile = entries.at(0);
    // The call changes only the local copy. entries.at(0) stays Discovered, which is why the test
    // can take it again later and load it once the RIP is there.
    QVERIFY(!manager.loadPlugin(profile));
    QCOMPARE(profile.state, State::MissingDependency);
    QCOMPARE(
        profile.error, QStringLiteral("Plugin dependency 'com.talv.plugins.rip.external' is not loaded."));
    // Only Discovered entries are loaded; others come back untouched.
    QVERIFY(!manager.loadPlugin(profile));
    QCOMPARE(
        profile.error, QStringLiteral("Plugin dependency 'com.talv.plugins.rip.external' is not loaded."));

    // Also a copy. After loading, its state is Loaded, so passing it in a second time below is
    // refused and the manager's count stays at two.
    PluginManager::PluginInfo rip = entries.at(1);
    QVERIFY(manager.loadPlugin(rip));
    QCOMPARE(rip.state, State::Loaded);
    // A dependency loaded by an earlier call of the same manager counts.
    profile = entries.at(0);
    QVERIFY(manager.loadPlugin(profile));
    QVERIFY(!manager.loadPlugin(rip));
    QCOMPARE(manager.loadedPlugins().size(), 2);

    // Without a context the plug-ins still load and log nowhere.
    QCOMPARE(events(),
        QStringLiteral("initialize com.talv.plugins.rip.external|"
                       "initialize com.talv.plugins.printer-profile.fixture"));
    manager.unloadAll();
    QVERIFY(manager.loadedPlugins().isEmpty());
    manager.unloadAll(); // nothing left to do
    // One shutdown for each of the two plug-ins: the second unloadAll() found an empty list and
    // repeated nothing.
    QCOMPARE(events().count(QStringLiteral("shutdown")), 2);
}

// A library that calls a function nobody defines is refused when it is loaded, with the loader's
// message, instead of ending the process at its first call; the plug-ins beside it still load.
void TestPluginLoading::unresolvedSymbolEndsLoadFailed()
{
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("a_unresolved"), QStringLiteral("unresolved")));
    QVERIFY(fixtures::install(root, QStringLiteral("b_tool"), QStringLiteral("tool")));
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    PluginManager manager(&context);
    QList<PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(root));
    QCOMPARE(entries.size(), 2);
    // The missing function does not show during the scan, since only loading the library makes the
    // dynamic loader resolve its symbols.
    QCOMPARE(entries.at(0).state, State::Discovered);

    manager.loadPlugins(entries);
    QCOMPARE(entries.at(0).state, State::LoadFailed);
    QVERIFY(!entries.at(0).instance);
    // The message has to name the file as well as the symbol, so that a user with several plug-ins
    // can tell which library is at fault.
    QVERIFY2(entries.at(0).error.contains(entries.at(0).libraryPath), qPrintable(entries.at(0).error));
    // "undefined symbol:" is the wording of the system's dynamic loader, passed on in the entry's
    // error, so this check is tied to platforms whose loader says it that way.
    QVERIFY2(entries.at(0).error.contains(
                 QLatin1String("undefined symbol: talv_fixture_function_defined_nowhere")),
        qPrintable(entries.at(0).error));
    QCOMPARE(entries.at(1).state, State::Loaded);
    QCOMPARE(ids(manager.loadedPlugins()), QStringList { QStringLiteral("com.talv.plugins.tool.fixture") });
    // No event from the refused library: it failed before any object of it was initialised.
    QCOMPARE(events(), QStringLiteral("initialize com.talv.plugins.tool.fixture"));

    // Asked again by another manager, the library is refused the same way.
    PluginManager again(nullptr);
    QList<PluginManager::PluginInfo> second = again.scanDirectory(QDir(root));
    // Uses operator[] because loadPlugin() writes the outcome into the entry, and at() would give
    // only a const reference.
    QVERIFY(!again.loadPlugin(second[0]));
    QCOMPARE(second.at(0).state, State::LoadFailed);
    QCOMPARE(second.at(0).error, entries.at(0).error);
}

// Two managers with separate contexts load the same library. The object is initialised for the
// first and shut down with the second, and the lines in the two loggers show which context it was
// using at each point.
void TestPluginLoading::sharedLibraryLivesUntilTheLastManager()
{
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("datasource"), QStringLiteral("datasource")));

    MainWindowExportLogger firstLogger;
    MainWindowPluginContext firstContext(&firstLogger);
    MainWindowExportLogger secondLogger;
    MainWindowPluginContext secondContext(&secondLogger);
    auto first = std::make_unique<PluginManager>(&firstContext);
    auto second = std::make_unique<PluginManager>(&secondContext);

    QList<PluginManager::PluginInfo> firstEntries = first->scanDirectory(QDir(root));
    first->loadPlugins(firstEntries);
    QList<PluginManager::PluginInfo> secondEntries = second->scanDirectory(QDir(root));
    second->loadPlugins(secondEntries);
    QCOMPARE(secondEntries.at(0).state, State::Loaded);
    // One object for the library, initialised once.
    QCOMPARE(secondEntries.at(0).instance, firstEntries.at(0).instance);
    QCOMPARE(events(), QStringLiteral("initialize ") + kDataSourceId);
    // The single initialize() ran while the first manager loaded the plug-in, so this line is in
    // the first logger and the second gets none of its own.
    QCOMPARE(firstLogger.lines(),
        QStringList { QStringLiteral("INFO  ") + kDataSourceId + QStringLiteral(" initialized.") });

    // The second manager still holds the library, so the first one's end adds neither a shutdown
    // nor a destroyed event.
    first.reset();
    QCOMPARE(events(), QStringLiteral("initialize ") + kDataSourceId);
    IDataSourcePlugin *source
        = talv::plugins::pluginInterface<IDataSourcePlugin>(second->loadedPlugin(kDataSourceId));
    QVERIFY(source);
    // Asking for a kind that the plug-in does not implement gives null rather than a wrongly typed
    // pointer.
    QCOMPARE(
        talv::plugins::pluginInterface<talv::plugins::IExportPlugin>(second->loadedPlugin(kDataSourceId)),
        nullptr);
    QCOMPARE(source->fields(), QStringList { QStringLiteral("name") });
    QVERIFY(!source->open(talv::plugins::DataSourceConfig { QStringLiteral("/absent.csv"), {} }));
    // The exact list also proves that loading through the second manager did not initialise the
    // object again, as that would have left a line here.
    QCOMPARE(secondLogger.lines(),
        (QStringList {
            QStringLiteral("INFO  fields listed"), QStringLiteral("ERROR Could not open '/absent.csv'.") }));

    second.reset();
    // arg() replaces each occurrence of %1, so one id fills in all three events.
    QCOMPARE(events(), QStringLiteral("initialize %1|shutdown %1|destroyed %1").arg(kDataSourceId));
    QCOMPARE(secondLogger.lines().last(),
        QStringLiteral("INFO  ") + kDataSourceId + QStringLiteral(" shut down."));
    // Still only the initialize line: after its manager had gone, the first logger received
    // nothing more, not even the shutdown message.
    QCOMPARE(firstLogger.lines().size(), 1);
}

// The usual case: the main window's manager holds a plug-in while a command's manager, with a
// context and logger of its own, comes and goes.
void TestPluginLoading::temporaryManagerLeavesNoDanglingContext()
{
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("datasource"), QStringLiteral("datasource")));

    MainWindowExportLogger windowLogger;
    MainWindowPluginContext windowContext(&windowLogger);
    PluginManager window(&windowContext);
    QList<PluginManager::PluginInfo> entries = window.scanDirectory(QDir(root));
    window.loadPlugins(entries);
    // Fetched once and used before, during and after the command manager's life. That is valid
    // because the window's manager holds the library throughout, so the object never changes.
    IDataSourcePlugin *source
        = talv::plugins::pluginInterface<IDataSourcePlugin>(window.loadedPlugin(kDataSourceId));
    QVERIFY(source);

    {
        // Owned by pointers so that they can be destroyed by hand in the order manager, context,
        // logger, each before the object it depends on.
        auto commandLogger = std::make_unique<MainWindowExportLogger>();
        auto commandContext = std::make_unique<MainWindowPluginContext>(commandLogger.get());
        auto command = std::make_unique<PluginManager>(commandContext.get());
        QList<PluginManager::PluginInfo> commandEntries = command->scanDirectory(QDir(root));
        command->loadPlugins(commandEntries);
        // The pointer came from the window's manager, yet the line lands in the command's logger:
        // the shared object logs through the context of the newest manager that holds it.
        source->fields();
        QCOMPARE(commandLogger->lines(), QStringList { QStringLiteral("INFO  fields listed") });
        command.reset();
        QCOMPARE(commandLogger->lines().size(), 1); // no shutdown line: the window still holds it
        commandContext.reset();
        commandLogger.reset();
    }

    // The plug-in's messages go back to the window's logger, not to the logger just destroyed.
    source->fields();
    QCOMPARE(windowLogger.lines().last(), QStringLiteral("INFO  fields listed"));
    QVERIFY(!events().contains(QLatin1String("shutdown")));
}

// Three managers over the same two libraries, destroyed in each of the six orders: while any
// manager is left, the plug-ins it took work and log to a live logger; each plug-in is shut down
// and destroyed once, after the last manager has gone.
void TestPluginLoading::managersGoInAnyOrder()
{
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("datasource"), QStringLiteral("datasource")));
    QVERIFY(fixtures::install(root, QStringLiteral("tool"), QStringLiteral("tool")));
    const QString toolId = QStringLiteral("com.talv.plugins.tool.fixture");

    // next_permutation() visits all six orders only when it starts from the sorted one; after {2,
    // 1, 0} it returns false and the loop ends.
    std::vector<int> order { 0, 1, 2 };
    do {
        // Each round loads and unloads everything anew, so it needs an empty log for the exact
        // comparisons below.
        QFile::remove(m_log.filePath(QStringLiteral("events.log")));
        MainWindowExportLogger loggers[3];
        std::unique_ptr<MainWindowPluginContext> contexts[3];
        std::unique_ptr<PluginManager> managers[3];
        // Managers load in index order, which makes a higher index a newer manager. The expected
        // log lines further down rely on this.
        for (int i = 0; i < 3; ++i) {
            contexts[i] = std::make_unique<MainWindowPluginContext>(&loggers[i]);
            managers[i] = std::make_unique<PluginManager>(contexts[i].get());
            QList<PluginManager::PluginInfo> entries = managers[i]->scanDirectory(QDir(root));
            managers[i]->loadPlugins(entries);
            QCOMPARE(managers[i]->loadedPlugins().size(), 2);
        }
        const QString initialized = QStringLiteral("initialize %1|initialize %2").arg(kDataSourceId, toolId);
        // Three managers loaded two plug-ins each, yet there are two initialize events and not
        // six.
        QCOMPARE(events(), initialized);

        for (int step = 0; step < 3; ++step) {
            managers[order[step]].reset();
            // The context goes straight after its manager, so a plug-in that still kept a pointer
            // to it would be caught using a destroyed object in the calls that follow.
            contexts[order[step]].reset();
            for (int i = 0; i < 3; ++i) {
                if (!managers[i])
                    continue;
                // Looked up again through each remaining manager, to show that its own records
                // stay usable and not merely that some old pointer still works.
                IDataSourcePlugin *source = talv::plugins::pluginInterface<IDataSourcePlugin>(
                    managers[i]->loadedPlugin(kDataSourceId));
                QVERIFY(source);
                QCOMPARE(source->fields(), QStringList { QStringLiteral("name") });
                QCOMPARE(managers[i]->loadedPlugin(toolId)->id(), toolId);
            }
            // After steps 0 and 1 a manager is left, so nothing may have been shut down. Step 2
            // removes the last one, and its events are compared after the loop.
            if (step < 2)
                QCOMPARE(events(), initialized);
        }
        QCOMPARE(events(),
            initialized
                + QStringLiteral("|shutdown %1|shutdown %2|destroyed %1|destroyed %2")
                      .arg(kDataSourceId, toolId));
        // The plug-ins logged to the newest manager that still held them, and never after.
        QStringList expected[3];
        // Manager 0 was the first to load, whatever the order of destruction, so both initialize
        // lines belong to its logger.
        expected[0] = { QStringLiteral("INFO  ") + kDataSourceId + QStringLiteral(" initialized."),
            QStringLiteral("INFO  ") + toolId + QStringLiteral(" initialized.") };
        // Rebuilds where the fields() lines went. With order {1, 2, 0}, step 0 leaves managers 0
        // and 2, and their two calls both log to 2. Step 1 leaves only 0, whose one call logs to
        // 0. Logger 1 stays empty.
        for (int step = 0; step < 2; ++step) {
            // The list stays in ascending order as items are removed, so its last element is the
            // newest manager still alive.
            QList<int> left { 0, 1, 2 };
            for (int gone = 0; gone <= step; ++gone)
                left.removeOne(order[gone]);
            for (int call = 0; call < left.size(); ++call)
                expected[left.constLast()].append(QStringLiteral("INFO  fields listed"));
        }
        const int last = order[2];
        // Shutdown runs while the last manager is being destroyed, so these lines go to its
        // logger. In the order {1, 2, 0}, logger 0 ends with five lines: two initialize, one from
        // fields() and two shutdown.
        expected[last].append({ QStringLiteral("INFO  ") + kDataSourceId + QStringLiteral(" shut down."),
            QStringLiteral("INFO  ") + toolId + QStringLiteral(" shut down.") });
        for (int i = 0; i < 3; ++i)
            QCOMPARE(loggers[i].lines(), expected[i]);
    } while (std::next_permutation(order.begin(), order.end()));
}

// Qt counts a QLibrary's unload of a plug-in library, but not its load of a library that a plug-in
// loader already holds, so such a pair deletes the plug-in's object under the manager. The manager
// then hands out and calls no gone object, and the next load starts a fresh, working object that
// both managers share until the last of them goes.
void TestPluginLoading::outsideUnloadLeavesNoCallToAGoneObject()
{
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("datasource"), QStringLiteral("datasource")));
    // No context is needed here, since the events file alone shows what happens to the object.
    auto first = std::make_unique<PluginManager>(nullptr);
    QList<PluginManager::PluginInfo> entries = first->scanDirectory(QDir(root));
    first->loadPlugins(entries);
    QCOMPARE(entries.at(0).state, State::Loaded);

    QLibrary library(entries.at(0).libraryPath);
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    library.unload();
    // The object was destroyed without a shutdown, because the unload went past the manager and
    // left it no chance to call one.
    QCOMPARE(events(), QStringLiteral("initialize %1|destroyed %1").arg(kDataSourceId));
    QVERIFY(!first->loadedPlugin(kDataSourceId));
    // The manager keeps its record of the plug-in but reports a null instance, so a caller that
    // walks loadedPlugins() has to check the pointer.
    QVERIFY(!first->loadedPlugins().at(0).instance);

    PluginManager second(nullptr);
    QList<PluginManager::PluginInfo> again = second.scanDirectory(QDir(root));
    second.loadPlugins(again);
    QCOMPARE(again.at(0).state, State::Loaded);
    // The first manager did not load again, yet it now hands out the new object, so its lookup
    // follows the library's current object and not a pointer saved at load time.
    QCOMPARE(first->loadedPlugin(kDataSourceId), again.at(0).instance);
    QCOMPARE(first->loadedPlugins().at(0).instance, again.at(0).instance);
    first.reset();
    IDataSourcePlugin *source
        = talv::plugins::pluginInterface<IDataSourcePlugin>(second.loadedPlugin(kDataSourceId));
    QVERIFY(source);
    QCOMPARE(source->fields(), QStringList { QStringLiteral("name") });
    second.unloadAll();
    // The first pair of events belongs to the object lost to the outside unload, and the last
    // three to its replacement, which is shut down once although two managers had held it.
    QCOMPARE(events(),
        QStringLiteral("initialize %1|destroyed %1|initialize %1|shutdown %1|destroyed %1")
            .arg(kDataSourceId));
}

// Generates a main() with a QCoreApplication, so the tests need no display. It can stand before
// the last test bodies because it needs only the class declaration.
QTEST_GUILESS_MAIN(TestPluginLoading)
// A plug-in that throws out of any call the host makes ends that call, with the exception's text
// where the caller reports failures; the plug-in beside it and the host go on.
void TestPluginLoading::aThrowEndsThatCallOnly_data()
{
    // "where" names the call that must throw. Of the three expected texts, an empty one means that
    // nothing is reported at that place, so each row shows a failure surfacing in exactly one of
    // them.
    QTest::addColumn<QByteArray>("where");
    QTest::addColumn<QString>("loadError");
    QTest::addColumn<QString>("mergeError");
    QTest::addColumn<QString>("logLine");
    const QString id = QStringLiteral("com.talv.plugins.data-source.throwing");
    QTest::newRow("initialize") << QByteArray("initialize")
                                << QStringLiteral("Plugin initialization failed: %1 cannot initialize").arg(id)
                                << QString() << QString();
    // A thrown object that is not a std::exception carries no text to show, so the message falls
    // back to a fixed phrase.
    QTest::newRow("initialize, not a std::exception")
        << QByteArray("initialize-other") << QStringLiteral("Plugin initialization failed: unknown exception")
        << QString() << QString();
    QTest::newRow("open") << QByteArray("open") << QString()
                          << QStringLiteral("The data source plug-in \"Fixture\" failed reading \"fixture\": "
                                            "%1 cannot open")
                                 .arg(id)
                          << QString();
    QTest::newRow("records") << QByteArray("records") << QString()
                             << QStringLiteral("The data source plug-in \"Fixture\" failed reading "
                                               "\"fixture\": %1 cannot records")
                                    .arg(id)
                             << QString();
    // Loading and reading succeed in this row. By the time shutdown() throws there is no entry or
    // merge source left to report to, so the failure appears in the log.
    QTest::newRow("shutdown") << QByteArray("shutdown") << QString() << QString()
                              << QStringLiteral("ERROR Plugin '%1' failed to shut down: %1 cannot shutdown").arg(id);
}

// One body serves every row: it loads the throwing plug-in beside a normal one, reads data if the
// load succeeded, destroys the manager and then looks at what was logged.
void TestPluginLoading::aThrowEndsThatCallOnly()
{
    QFETCH(QByteArray, where);
    QFETCH(QString, loadError);
    QFETCH(QString, mergeError);
    QFETCH(QString, logLine);
    qputenv("TALV_FIXTURE_THROW", where);
    // A failed check returns from the function at once, and cleanup() does not clear this
    // variable. The guard does so on each way out, so later tests do not inherit the throw.
    const auto restore = qScopeGuard([] { qunsetenv("TALV_FIXTURE_THROW"); });

    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("a_throwing"), QStringLiteral("throwing")));
    QVERIFY(fixtures::install(root, QStringLiteral("b_tool"), QStringLiteral("tool")));
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    {
        // The inner block ends the manager's life, and with it runs shutdown(), before the logs
        // are read below. The logger and context stay outside because shutdown still writes to
        // them.
        PluginManager manager(&context);
        QList<PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(root));
        QCOMPARE(entries.size(), 2);
        manager.loadPlugins(entries);
        // The throwing plug-in comes first in folder order, so this shows that its failure did not
        // keep the next one from loading.
        QCOMPARE(entries.at(1).state, State::Loaded);
        if (!loadError.isEmpty()) {
            QCOMPARE(entries.at(0).state, State::LoadFailed);
            QCOMPARE(entries.at(0).error, loadError);
            QVERIFY(!entries.at(0).instance);
            QCOMPARE(ids(manager.loadedPlugins()), QStringList { QStringLiteral("com.talv.plugins.tool.fixture") });
        } else {
            QCOMPARE(entries.at(0).state, State::Loaded);
            // The merge source below works on this raw pointer. It is local to this branch and so
            // is gone before the manager unloads the plug-in.
            auto *source = talv::plugins::pluginInterface<IDataSourcePlugin>(entries.at(0).instance);
            QVERIFY(source);
            // The merge source the designer and the batch renderer read plug-in data through.
            quorvel::merge::PluginDataSource merge(QStringLiteral("plugin:throwing"), source);
            merge.setSource(QStringLiteral("fixture"));
            // For the shutdown row the expected text is empty, so reading must succeed and give
            // the fixture's one record. For the open and records rows the exception becomes the
            // error text and no records are offered.
            QCOMPARE(merge.lastError(), mergeError);
            if (mergeError.isEmpty())
                QCOMPARE(merge.recordList().size(), 1);
            else
                QVERIFY(merge.recordList().isEmpty());
        }
    }
    // The tool beside it was shut down all the same; a plug-in that threw out of initialize()
    // gets no shutdown().
    const QString log = events();
    QVERIFY2(log.contains(QLatin1String("shutdown com.talv.plugins.tool.fixture")), qPrintable(log));
    // The two sides must agree: a plug-in that loaded gets a shutdown, one that failed to
    // initialise gets none. In the shutdown row the event is there too, so the call did reach the
    // plug-in before it threw.
    QCOMPARE(log.contains(QLatin1String("shutdown com.talv.plugins.data-source.throwing")), loadError.isEmpty());
    if (!logLine.isEmpty())
        QVERIFY2(logger.lines().contains(logLine), qPrintable(logger.lines().join(QLatin1Char('\n'))));
}

// The journal blames a plug-in only for a crash seen inside its own call: while a plug-in loads
// nothing is on disk (a process killed from outside then leaves nothing that blames it), and
// only a record of a crash signal names one. What it disables is the user's, never a marker in
// the shared plug-in folder, and enabling takes it off again.
void TestPluginLoading::loadJournalNamesThePluginWhoseCodeRuns()
{
    const QString root = m_plugins->path();
    QVERIFY(fixtures::install(root, QStringLiteral("tool"), QStringLiteral("tool")));
    const QString journal = m_log.filePath(QStringLiteral("journal/plugin-loading"));
    PluginManager::setLoadJournal(journal);
    const QString list = m_log.filePath(QStringLiteral("disabled-plugins.json"));
    PluginManager::setDisabledListPath(list);
    // Both paths are static settings shared by all managers in the process. They are reset even
    // when a check fails, or later tests would go on using files of this one.
    const auto restore = qScopeGuard([] {
        PluginManager::setLoadJournal(QString());
        PluginManager::setDisabledListPath(QString());
    });

    // Gives the fixture the journal's path so that it can look for the file from inside its own
    // code and record what it saw as an event.
    qputenv("TALV_FIXTURE_JOURNAL", QFile::encodeName(journal));
    {
        PluginManager manager(nullptr);
        QList<PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(root));
        manager.loadPlugins(entries);
        QCOMPARE(entries.at(0).state, State::Loaded);
    }
    qunsetenv("TALV_FIXTURE_JOURNAL");
    // "(none)" is what the plug-in itself found while it was running; the next check shows that no
    // file was left behind afterwards either.
    QVERIFY2(events().contains(QLatin1String("journal (none) com.talv.plugins.tool.fixture")), qPrintable(events()));
    QVERIFY(!QFileInfo::exists(journal));

    // What an outside kill used to leave (folder and id, no crash) names nothing; a crash does.
    const QString folder = QDir(root).filePath(QStringLiteral("tool"));
    QString named;
    QString id;
    // Two lines, folder and id, without a record of a signal: the reader must return false and so
    // blame nobody.
    QVERIFY(fixtures::writeFile(journal, (folder + QStringLiteral("\ncom.talv.plugins.tool.fixture\n")).toUtf8()));
    QVERIFY(!PluginManager::readLoadJournal(journal, &named, &id));
    // The same two lines with a signal line added. This third line alone turns the result to true,
    // and the folder and id are then read from the first two.
    QVERIFY(fixtures::writeFile(journal, (folder + QStringLiteral("\ncom.talv.plugins.tool.fixture\nsignal 6\n")).toUtf8()));
    QVERIFY(PluginManager::readLoadJournal(journal, &named, &id));
    QCOMPARE(named, folder);
    QCOMPARE(id, QStringLiteral("com.talv.plugins.tool.fixture"));

    QString error;
    QVERIFY(PluginManager::disablePluginForUser(folder, id, QStringLiteral("crashed"), error));
    PluginManager manager(nullptr);
    // The entry is still listed, but as Disabled, and since only Discovered entries are loaded, it
    // will not run.
    QCOMPARE(manager.scanDirectory(QDir(root)).at(0).state, State::Disabled);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.disabled")));
    QVERIFY(PluginManager::setPluginDisabled(folder, false, error));
    // The same manager scans again and sees the change, so the disabled state is looked up at each
    // scan and not remembered from the earlier one.
    QCOMPARE(manager.scanDirectory(QDir(root)).at(0).state, State::Discovered);
}

#include "tst_pluginloading.moc"
