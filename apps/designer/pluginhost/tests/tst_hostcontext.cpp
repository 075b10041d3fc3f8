/*
 * Checks the path a log line takes: a plug-in reports through the context, the context hands it
 * the logger, and the logger stores formatted text that the test reads back. The first two tests
 * use the logger and context alone; the last loads real fixture plug-ins through a PluginManager
 * and follows their lines from start-up to shut-down.
 */
#include "FixtureTree.h"
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QTemporaryDir>
#include <QtTest>

using quorvel::MainWindowExportLogger;
using quorvel::MainWindowPluginContext;

class TestHostContext : public QObject
{
    Q_OBJECT

private slots:
    void loggerLines();
    void contextHandsOutItsLogger();
    void commandCollectsEveryPluginsLines();
};

void TestHostContext::loggerLines()
{
    MainWindowExportLogger logger;
    talv::plugins::ILogger &asInterface = logger;
    QVERIFY(logger.lines().isEmpty());
    asInterface.info(QStringLiteral("Ready."));
    asInterface.warning(QStringLiteral("Low DPI"));
    // An empty message still gives a line, the bare prefix "ERROR " with its trailing space.
    asInterface.error(QString());
    asInterface.error(QStringLiteral("  kept as given "));
    QCOMPARE(logger.lines(),
        (QStringList { QStringLiteral("INFO  Ready."), QStringLiteral("WARN  Low DPI"),
            QStringLiteral("ERROR "), QStringLiteral("ERROR   kept as given ") }));
}

void TestHostContext::contextHandsOutItsLogger()
{
    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    talv::plugins::PluginContext &asInterface = context;
    QCOMPARE(asInterface.logger(), static_cast<talv::plugins::ILogger *>(&logger));
    MainWindowPluginContext empty(nullptr);
    QCOMPARE(empty.logger(), nullptr);
}

// A command's logger holds the initialisation line of every plug-in its manager loaded, then
// what the called plug-in reported, then the shut-down lines.
void TestHostContext::commandCollectsEveryPluginsLines()
{
    QTemporaryDir dir;
    // The folder names sort as datasource, rip, tool, which is the order of the initialisation
    // lines expected below.
    for (const QString &name :
        { QStringLiteral("datasource"), QStringLiteral("rip"), QStringLiteral("tool") })
        QVERIFY(fixtures::install(dir.path(), name, name));

    MainWindowExportLogger logger;
    MainWindowPluginContext context(&logger);
    {
        // The inner block destroys the manager while the context and logger are still alive,
        // because shutting down writes more lines to them.
        talv::plugins::PluginManager manager(&context);
        QList<talv::plugins::PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(dir.path()));
        manager.loadPlugins(entries);
        auto *source = talv::plugins::pluginInterface<talv::plugins::IDataSourcePlugin>(
            manager.loadedPlugin(QStringLiteral("com.talv.plugins.data-source.fixture")));
        // QVERIFY leaves the test on a null pointer, so the call to open() below never
        // dereferences one.
        QVERIFY(source);
        QVERIFY(!source->open(talv::plugins::DataSourceConfig { QStringLiteral("orders.csv"), {} }));
        QCOMPARE(logger.lines(),
            (QStringList { QStringLiteral("INFO  com.talv.plugins.data-source.fixture initialized."),
                QStringLiteral("INFO  com.talv.plugins.rip.external initialized."),
                QStringLiteral("INFO  com.talv.plugins.tool.fixture initialized."),
                QStringLiteral("ERROR Could not open 'orders.csv'.") }));
    }
    // Three initialisation lines, one error and three shut-down lines make 7, so index 4 is the
    // first shut-down line.
    QCOMPARE(logger.lines().size(), 7);
    QCOMPARE(logger.lines().at(4), QStringLiteral("INFO  com.talv.plugins.data-source.fixture shut down."));
}

QTEST_GUILESS_MAIN(TestHostContext)
#include "tst_hostcontext.moc"
