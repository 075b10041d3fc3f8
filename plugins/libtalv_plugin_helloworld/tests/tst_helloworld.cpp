#include "HostedPlugin.h"

#include <QFileInfo>
#include <QPluginLoader>
#include <QtTest>

using talv::plugins::IPlugin;
using HostedPlugin = talv::plugins::testing::HostedPlugin<>;

namespace {

const QString library
    = QStringLiteral(TALV_PLUGINS_DIR "/libtalv_plugin_helloworld/libtalv_plugin_helloworld.so");

} // namespace

// The sample proves the loader: the host finds and loads it, and its entry point keeps one
// instance while it lives and makes a fresh one, without a context, once it has been deleted.
class HelloWorldTest : public QObject
{
    Q_OBJECT

private slots:
    void hostLoadsIt();
    void entryPoint();
};

void HelloWorldTest::hostLoadsIt()
{
    HostedPlugin hosted(QStringLiteral("com.talv.plugins.helloworld"));
    QVERIFY2(hosted.isLoaded(), qPrintable(hosted.entry.error));
    QCOMPARE(QFileInfo(hosted.entry.libraryPath).canonicalFilePath(), QFileInfo(library).canonicalFilePath());
    QCOMPARE(hosted.entry.instance->capabilities(), (QStringList { "diagnostic", "example" }));
    QCOMPARE(
        hosted.manager->loadedPlugin(QStringLiteral("com.talv.plugins.helloworld")), hosted.entry.instance);
}

void HelloWorldTest::entryPoint()
{
    QVERIFY(QFileInfo::exists(library));
    QPluginLoader loader(library);
    QObject *first = loader.instance();
    QVERIFY2(first, qPrintable(loader.errorString()));
    QCOMPARE(loader.instance(), first);

    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context(&logger);
    IPlugin *plugin = qobject_cast<IPlugin *>(first);
    QVERIFY(plugin);
    QVERIFY(plugin->initialize(&context));
    // The destructor neither shuts down nor logs.
    delete first;
    QCOMPARE(logger.lines(), QStringList { QStringLiteral("INFO  HelloWorld plugin initialized.") });

    QObject *fresh = loader.instance();
    QVERIFY(fresh);
    IPlugin *freshPlugin = qobject_cast<IPlugin *>(fresh);
    QVERIFY(freshPlugin);
    // A fresh object has no context, so its shutdown logs nothing.
    freshPlugin->shutdown();
    QCOMPARE(logger.lines(), QStringList { QStringLiteral("INFO  HelloWorld plugin initialized.") });
    QVERIFY(loader.unload());
}

QTEST_MAIN(HelloWorldTest)
#include "tst_helloworld.moc"
