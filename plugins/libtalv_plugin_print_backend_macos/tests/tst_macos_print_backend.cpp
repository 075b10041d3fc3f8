/*
 * Tests the macOS backend on Linux, where the host refuses to load it. One test checks that
 * refusal; the others load the built library directly with QPluginLoader and play the host's part,
 * calling initialize() and shutdown() with a logger that records its lines. Listing and printing
 * run against a private CUPS scheduler with two queues, and failures against fake lp and lpstat
 * scripts.
 */
#include "PrintBackendTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>

using talv::plugins::IPlugin;
using talv::plugins::IPrintBackendPlugin;
using talv::plugins::PluginManager;
using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;
using namespace printtest;

namespace {

const char *const pluginId = "com.talv.plugins.print-backend.macos";
const char *const folder = TALV_PLUGINS_DIR "/libtalv_plugin_print_backend_macos";

// Keeps the level and the text in one list, so a test can check severity and order with a single
// comparison.
class Logger : public talv::plugins::ILogger
{
public:
    void info(const QString &line) override { lines.append(QStringLiteral("INFO  ") + line); }
    void warning(const QString &line) override { lines.append(QStringLiteral("WARN  ") + line); }
    void error(const QString &line) override { lines.append(QStringLiteral("ERROR ") + line); }
    QStringList lines;
};

class Context : public talv::plugins::PluginContext
{
public:
    talv::plugins::ILogger *logger() override { return &log; }
    Logger log;
};

// The built library, loaded as the host would load it on macOS.
struct LoadedAdapter
{
    // If the library fails to load, object, backend and plugin stay null and nothing is
    // initialised. Tests therefore check backend before they use it, and errorString() of the
    // loader gives the cause.
    LoadedAdapter()
        : loader(QStringLiteral("%1/libtalv_plugin_print_backend_macos.so").arg(QLatin1String(folder)))
    {
        object = loader.instance();
        backend = qobject_cast<IPrintBackendPlugin *>(object);
        plugin = backend;
        if (plugin)
            plugin->initialize(&context);
    }
    // Runs before any member is destroyed, so the context's logger still takes the shutdown line.
    // shutdown() has to come before unload(), as the plug-in's code may be gone after it.
    ~LoadedAdapter()
    {
        if (plugin)
            plugin->shutdown();
        loader.unload();
    }

    Context context;
    QPluginLoader loader;
    QObject *object = nullptr;
    IPlugin *plugin = nullptr;
    IPrintBackendPlugin *backend = nullptr;
};

} // namespace

// The macOS adapter: status lines only, in their order, and only "lpOptions" as options.
class MacosPrintBackendTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostLeavesItUnloaded();
    void loadsAsALibrary();
    void destinations();
    void prints();
    void failures();

private:
    std::unique_ptr<CupsSandbox> m_cups;
    QString m_cupsError;
    QTemporaryDir m_dir;
    QString m_pdf;
};

void MacosPrintBackendTest::initTestCase()
{
    m_pdf = m_dir.filePath(QStringLiteral("label.pdf"));
    QVERIFY(writeBytes(m_pdf, pdfBytes("macos adapter")));
    // The last argument makes "label" the default queue, which the listing and the job without a
    // printer name rely on.
    m_cups = startPrivateCups({ "Zebra", "label" }, &m_cupsError, QStringLiteral("label"));
}

void MacosPrintBackendTest::hostLeavesItUnloaded()
{
    HostedBackend hosted(pluginId);
    // The host still knows the plug-in by its manifest, but makes no instance and logs nothing.
    // The expected text names linux, so the test fits a Linux host.
    QCOMPARE(hosted.entry.manifest.id, QLatin1String(pluginId));
    QCOMPARE(hosted.entry.state, PluginManager::Incompatible);
    QCOMPARE(hosted.entry.error, QStringLiteral("Plugin does not support platform 'linux'."));
    QVERIFY(!hosted.entry.instance);
    QVERIFY(!hosted.backend);
    QVERIFY(hosted.logger.lines().isEmpty());
}

void MacosPrintBackendTest::loadsAsALibrary()
{
    // Declared outside the block because the log dies with the adapter; it takes a copy before
    // that.
    QStringList lines;
    {
        LoadedAdapter adapter;
        QVERIFY2(adapter.backend, qPrintable(adapter.loader.errorString()));
        QCOMPARE(adapter.plugin->id(), QLatin1String(pluginId));
        QCOMPARE(adapter.plugin->name(), QStringLiteral("macOS Print Backend Adapter"));
        QCOMPARE(adapter.plugin->type(), QStringLiteral("print-backend"));
        // Seven words, while the metadata lists eight.
        QCOMPARE(adapter.plugin->capabilities(),
            (QStringList { "macos", "cups", "lp", "pdf", "tiff", "png", "direct-print" }));
        QCOMPARE(adapter.object->qt_metacast("MacosPrintBackendPlugin"), static_cast<void *>(adapter.object));
        QCOMPARE(
            adapter.object->qt_metacast(TALV_IPRINTBACKENDPLUGIN_IID), static_cast<void *>(adapter.backend));

        QFile source(
            QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_print_backend_macos/plugin.json"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QJsonObject manifest = QJsonDocument::fromJson(source.readAll()).object();
        QCOMPARE(adapter.loader.metaData().value(QLatin1String("MetaData")).toObject(), manifest);
        QCOMPARE(manifest.value("capabilities").toArray().size(), 8);
        // Called by hand so that the shutdown line is in the log before it is copied. Clearing
        // plugin below stops the destructor from shutting down a second time.
        adapter.plugin->shutdown();
        lines = adapter.context.log.lines;
        adapter.plugin = nullptr;
    }
    QCOMPARE(lines,
        (QStringList { "INFO  macOS print backend initialized.", "INFO  macOS print backend shut down." }));
}

void MacosPrintBackendTest::destinations()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    LoadedAdapter adapter;
    QVERIFY(adapter.backend);
    const QList<PrintBackendDestination> list = adapter.backend->availableDestinations();
    QStringList names;
    for (const PrintBackendDestination &d : list) {
        names.append(d.name);
        QCOMPARE(d.displayName, d.name);
        // The blank after the name keeps a longer name with the same start from passing.
        QVERIFY(d.description.startsWith(QStringLiteral("printer ") + d.name + QLatin1Char(' ')));
        QVERIFY(d.properties.isEmpty());
        QCOMPARE(d.isDefault, d.name == QLatin1String("label"));
    }
    QCOMPARE(names.size(), 2);
    QVERIFY(names.contains("Zebra") && names.contains("label"));
}

void MacosPrintBackendTest::prints()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    LoadedAdapter adapter;
    QVERIFY(adapter.backend);
    // No printer is named, so the job goes to the default queue and its request id starts with
    // "label-".
    PrintJob job;
    job.filePath = m_pdf;
    job.copies = 3;
    // Only "lpOptions" counts here; the values go untrimmed.
    job.options
        = QVariantMap { { "media", "A6" }, { "lpOptions", QVariantMap { { "media", "Custom.62x100mm" } } } };
    const PrintResult result = adapter.backend->printFile(job);
    QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
    QVERIFY(result.requestId.startsWith(QStringLiteral("label-")));
    // QMap returns its keys sorted, and comparing the full list also proves that there is no
    // "backend" entry.
    QCOMPARE(QStringList(result.metadata.keys()), (QStringList { "stderr", "stdout" }));
    QVERIFY(m_cups->waitForOutput(QStringLiteral("label")).startsWith(pdfBytes("macos adapter")));
    const QByteArray attributes = m_cups->jobControlData(result.requestId);
    QCOMPARE(ippValue(attributes, "media"), QByteArray("Custom.62x100mm"));
    QCOMPARE(ippInteger(attributes, "copies"), 3);
    QCOMPARE(ippValue(attributes, "job-name"), QByteArray("label"));
}

void MacosPrintBackendTest::failures()
{
    LoadedAdapter adapter;
    QVERIFY(adapter.backend);
    FakeCommands fakes;
    fakes.write(QStringLiteral("lpstat"), "exit 1");
    fakes.write(QStringLiteral("lp"), "echo 'lp: unsupported option' >&2; exit 1");
    ScopedEnvironment path("PATH", fakes.searchPathFirst());
    QVERIFY(adapter.backend->availableDestinations().isEmpty());
    QCOMPARE(adapter.context.log.lines.constLast(),
        QStringLiteral("WARN  macOS print backend: lpstat -p returned no printer list. "
                       "(lpstat exited with code 1)"));

    PrintJob job;
    job.filePath = m_pdf;
    PrintResult result = adapter.backend->printFile(job);
    QCOMPARE(result.errors, QStringList { "lp: unsupported option" });
    QVERIFY(!result.metadata.contains("backend"));

    // Values go untrimmed, so a line break at the end is refused with the rest; lp never runs.
    fakes.write(QStringLiteral("lp"), "touch \"$0.ran\"");
    job.options = QVariantMap { { "lpOptions", QVariantMap { { "media", "A6\n" } } } };
    result = adapter.backend->printFile(job);
    QCOMPARE(
        result.errors, QStringList { "lp option 'media' is refused: its value holds a control character." });
    // Replaces the options, so the refused media value no longer decides the result. A time-out of
    // -1, even as text, is out of range and is refused rather than raised to 1.
    job.options = QVariantMap { { "timeoutMs", "-1" } };
    result = adapter.backend->printFile(job);
    QCOMPARE(result.errors,
        QStringList {
            "Option 'timeoutMs' must be a whole number of milliseconds from 1 to 86400000, not '-1'." });
    // One check covers both refusals above, as the script would have left lp.ran behind in either
    // case.
    QVERIFY(!QFileInfo::exists(fakes.folder() + QStringLiteral("/lp.ran")));
    // A folder exists but is no file, and gets the same message as a path that does not exist. The
    // options are cleared first so that the bad time-out cannot answer instead.
    job.options.clear();
    job.filePath = m_dir.path();
    result = adapter.backend->printFile(job);
    QCOMPARE(result.errors, QStringList { QStringLiteral("Input file does not exist: ") + m_dir.path() });
}

QTEST_GUILESS_MAIN(MacosPrintBackendTest)
#include "tst_macos_print_backend.moc"
