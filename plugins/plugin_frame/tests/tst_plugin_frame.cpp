// The shared plug-in shell: identity, lifecycle lines under the logging guard, and the cast by
// interface name and id, for a kind interface and for a plug-in of the base interface alone.
#include "PluginFrame.h"

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"

#include <talv/plugins/IExportPlugin.h>

#include <QtTest>

using talv::plugins::IExportPlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginFrame;
using talv::plugins::PluginIdentity;

namespace {

// The two blanks after "probe" matter: capabilityList() skips empty parts, so identity() expects
// three words and no empty one between them.
const PluginIdentity exportIdentity
    = { "com.talv.plugins.export.probe", "Probe Export", "export", "probe  raster icc-preview-transform",
          "Probe export plugin initialized.", "Probe export plugin shut down." };
// The two null lines stand for a plug-in that logs neither at initialize() nor at shutdown().
const PluginIdentity libraryIdentity
    = { "com.talv.plugins.library.probe", "Probe Library", "library", "", nullptr, nullptr };

} // namespace

// A plug-in of a kind interface with just enough of its own to be created. say() and hasContext()
// let the tests reach the frame's log and context.
class ProbeExportPlugin : public PluginFrame<IExportPlugin>
{
    Q_OBJECT

public:
    ProbeExportPlugin()
        : PluginFrame(exportIdentity)
    { }

    QStringList supportedFormats() const override { return { QStringLiteral("PROBE") }; }
    bool exportDocument(
        const quorvel::model::Model &, const talv::plugins::ExportSettings &, const QString &) override
    {
        // Only satisfies the interface; no test here exports anything.
        return false;
    }
    // A line of the plug-in's own work.
    void say() const { log().error(QStringLiteral("probe line")); }
    bool hasContext() const { return context() != nullptr; }
};

// Framed on the base interface alone, so it adds nothing but its identity.
class ProbeLibraryPlugin : public PluginFrame<IPlugin>
{
    Q_OBJECT

public:
    ProbeLibraryPlugin()
        : PluginFrame(libraryIdentity)
    { }
};

// Drives the frame directly, without the plug-in host: each test makes its own probe on the stack
// and passes it a context by hand, so no state carries over between tests.
class PluginFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void lifecycleLines();
    void guardDropsLinesWithoutLogger();
    void castsByInterfaceNameAndId_data();
    void castsByInterfaceNameAndId();
    void baseOnlyPluginAnswersTheBaseName();
};

void PluginFrameTest::identity()
{
    ProbeExportPlugin plugin;
    QCOMPARE(plugin.id(), QStringLiteral("com.talv.plugins.export.probe"));
    QCOMPARE(plugin.name(), QStringLiteral("Probe Export"));
    QCOMPARE(plugin.version(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin.type(), QStringLiteral("export"));
    // Built anew on each call, blanks between words collapsed.
    QCOMPARE(plugin.capabilities(), (QStringList { "probe", "raster", "icc-preview-transform" }));
    QVERIFY(ProbeLibraryPlugin().capabilities().isEmpty());
}

void PluginFrameTest::lifecycleLines()
{
    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context(&logger);
    ProbeExportPlugin plugin;

    // Before any initialize: nothing to log to.
    plugin.shutdown();
    // shutdown() without a context must do no more than return.
    QVERIFY(logger.lines().isEmpty());

    QVERIFY(plugin.initialize(&context));
    QVERIFY(plugin.hasContext());
    QVERIFY(plugin.initialize(&context)); // again: logged again
    plugin.say();
    plugin.shutdown();
    QVERIFY(!plugin.hasContext());
    plugin.shutdown(); // the second time there is no context
    // After shutdown the plug-in's own lines are dropped too, because the log has no context left
    // to go through.
    plugin.say();

    // Six calls that could log leave four lines: two for initialize(), one for say() and one for
    // the first shutdown(). The second shutdown() and the last say() leave none. The blanks are
    // the logger's: two after INFO, one after ERROR.
    QCOMPARE(logger.lines(),
        (QStringList { "INFO  Probe export plugin initialized.", "INFO  Probe export plugin initialized.",
            "ERROR probe line", "INFO  Probe export plugin shut down." }));

    // A plug-in without lifecycle lines stays silent.
    quorvel::MainWindowExportLogger quiet;
    quorvel::MainWindowPluginContext quietContext(&quiet);
    ProbeLibraryPlugin library;
    QVERIFY(library.initialize(&quietContext));
    library.shutdown();
    QVERIFY(quiet.lines().isEmpty());
}

void PluginFrameTest::guardDropsLinesWithoutLogger()
{
    ProbeExportPlugin plugin;
    // A null context is accepted and still answers true; the two calls after it need only return
    // without a crash.
    QVERIFY(plugin.initialize(nullptr));
    QVERIFY(!plugin.hasContext());
    plugin.say();
    plugin.shutdown();

    // The other half of the guard: there is a context, but its logger is null.
    quorvel::MainWindowPluginContext noLogger(nullptr);
    QVERIFY(plugin.initialize(&noLogger));
    QVERIFY(plugin.hasContext());
    plugin.say();
    plugin.shutdown();
    // The context is forgotten even though the shutdown line could not be logged.
    QVERIFY(!plugin.hasContext());
}

void PluginFrameTest::castsByInterfaceNameAndId_data()
{
    QTest::addColumn<QByteArray>("name");
    // A word rather than a pointer, because the plug-in whose addresses are compared is made only
    // in the test itself.
    QTest::addColumn<QString>("answer"); // "object", "interface" or "none"

    QTest::newRow("own class") << QByteArray("ProbeExportPlugin") << "object";
    QTest::newRow("interface class") << QByteArray("talv::plugins::IExportPlugin") << "interface";
    QTest::newRow("interface id") << QByteArray(TALV_IEXPORTPLUGIN_IID) << "interface";
    QTest::newRow("base id") << QByteArray(TALV_IPLUGIN_IID) << "interface";
    // The base interface answers to its id but not to its class name when the plug-in is framed on
    // a kind interface.
    QTest::newRow("base class") << QByteArray("talv::plugins::IPlugin") << "none";
    QTest::newRow("other kind id") << QByteArray("com.talv.plugins.IValidationPlugin/1.0") << "none";
    QTest::newRow("other kind class") << QByteArray("talv::plugins::IValidationPlugin") << "none";
    QTest::newRow("QObject") << QByteArray("QObject") << "object";
}

void PluginFrameTest::castsByInterfaceNameAndId()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, answer);

    ProbeExportPlugin plugin;
    QObject *object = &plugin;
    IExportPlugin *iface = &plugin;
    // The QObject and the interface are separate bases at different addresses, so each void
    // pointer must be made from the pointer of the right type. Casting the plug-in itself to void
    // would not tell the two answers apart.
    void *expected = answer == "object" ? static_cast<void *>(object)
        : answer == "interface"         ? static_cast<void *>(iface)
                                        : nullptr;
    QCOMPARE(object->qt_metacast(name.constData()), expected);
    QCOMPARE(object->qt_metacast(nullptr), nullptr);
}

void PluginFrameTest::baseOnlyPluginAnswersTheBaseName()
{
    ProbeLibraryPlugin plugin;
    QObject *object = &plugin;
    IPlugin *iface = &plugin;
    // Here the class name is answered, unlike in the "base class" row above, because IPlugin is
    // the very interface this plug-in is framed on.
    QCOMPARE(object->qt_metacast("talv::plugins::IPlugin"), static_cast<void *>(iface));
    QCOMPARE(object->qt_metacast(TALV_IPLUGIN_IID), static_cast<void *>(iface));
    QCOMPARE(object->qt_metacast(TALV_IEXPORTPLUGIN_IID), nullptr);
    // qobject_cast to an interface asks qt_metacast() for the interface's id, so this covers the
    // way callers normally use the cast.
    QCOMPARE(qobject_cast<IPlugin *>(object), iface);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(PluginFrameTest)
#include "tst_plugin_frame.moc"
