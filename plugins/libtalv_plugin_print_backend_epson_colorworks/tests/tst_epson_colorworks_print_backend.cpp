/*
 * Tests the Epson backend at three levels: its filter and option builder called directly, the
 * built plug-in loaded through the host, and real jobs sent to a private CUPS scheduler.
 * initTestCase() writes one PDF and sets up four queues that later tests share, so the tests that
 * look at the default printer set it themselves. Where a failure has to be forced, fake lp and
 * lpstat scripts are put first in PATH.
 */
#include "EpsonColorWorksPrintBackendPlugin.h"
#include "PrintBackendTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>

using talv::plugins::IPlugin;
using talv::plugins::PluginManager;
using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;
using namespace printtest;

// Lets QTest carry the type in a QVariant as a data column; it has to stand at global scope,
// before addColumn() and QFETCH use it.
Q_DECLARE_METATYPE(PrintBackendDestination)

namespace {

const char *const pluginId = "com.talv.plugins.print-backend.epson-colorworks";

QStringList names(const QList<PrintBackendDestination> &destinations)
{
    QStringList list;
    for (const PrintBackendDestination &d : destinations)
        list.append(d.name);
    return list;
}

// Builds a filter input whose display name and "make" both say Epson. A filter that read either of
// them would accept rows expected to be rejected.
PrintBackendDestination destination(const QString &name, const QString &description, const QString &uri)
{
    PrintBackendDestination d;
    d.name = name;
    d.displayName = QStringLiteral("EPSON shown name, not looked at");
    d.description = description;
    // A null uri leaves the property out altogether, so the rows without one also cover a
    // destination that has no device URI.
    if (!uri.isNull())
        d.properties.insert(QStringLiteral("deviceUri"), uri);
    d.properties.insert(QStringLiteral("make"), QStringLiteral("epson"));
    return d;
}

} // namespace

// The Epson ColorWorks driver backend: its filter and options, and a private scheduler with
// queues that do and do not look like ColorWorks printers.
class EpsonColorWorksPrintBackendTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsThroughTheHost();
    void filter_data();
    void filter();
    void options();
    void destinations();
    void defaultOutsideTheFilter();
    void prints();
    void failures();

private:
    // Null when no private scheduler with all its queues could be set up; m_cupsError then holds
    // the reason.
    std::unique_ptr<CupsSandbox> m_cups;
    QString m_cupsError;
    QTemporaryDir m_dir;
    QString m_pdf;
};

void EpsonColorWorksPrintBackendTest::initTestCase()
{
    m_pdf = m_dir.filePath(QStringLiteral("label.pdf"));
    QVERIFY(writeBytes(m_pdf, pdfBytes("epson backend")));
    // Label1 is the queue the filter must drop. The other two match by name, one through "C6000"
    // in capitals and one through "c6000" in lower case.
    m_cups = startPrivateCups({ "CW-C6000Ae", "Label1", "lookalike-c6000" }, &m_cupsError);
    if (!m_cups)
        return;
    // A network queue known as an Epson by its device URI alone.
    QString output;
    if (m_cups->runClient(QStringLiteral("lpadmin"),
            { "-p", "Shipping", "-v", "socket://EPSON-label.example:9100", "-m", "raw" }, &output)
        != 0) {
        // Without this queue the expected lists would be wrong, so the whole scheduler is given up
        // and the tests that need it get the lpadmin output as the reason.
        m_cupsError = output;
        m_cups.reset();
    }
}

void EpsonColorWorksPrintBackendTest::loadsThroughTheHost()
{
    HostedBackend hosted(pluginId);
    QVERIFY2(hosted.entry.state == PluginManager::Loaded, qPrintable(hosted.entry.error));
    QVERIFY(hosted.backend);
    IPlugin *plugin = hosted.entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(pluginId));
    QCOMPARE(plugin->name(), QStringLiteral("Epson ColorWorks Driver Backend"));
    QCOMPARE(plugin->capabilities(),
        (QStringList { "epson", "epson-colorworks", "official-driver", "cups", "lp", "pdf", "tiff", "png",
            "media-options", "cut-options" }));
    QObject *object = dynamic_cast<QObject *>(plugin);
    QCOMPARE(object->qt_metacast("EpsonColorWorksPrintBackendPlugin"), static_cast<void *>(object));
    // The object and its interface base may sit at different addresses, so each cast is compared
    // with the pointer of its own type.
    QCOMPARE(object->qt_metacast("talv::plugins::IPrintBackendPlugin"), static_cast<void *>(hosted.backend));
    QFile source(
        QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_print_backend_epson_colorworks/plugin.json"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Reads the JSON built into the library, without creating an instance, and compares it with
    // the source file. A library built from an older plugin.json fails here.
    QPluginLoader loader(hosted.entry.libraryPath);
    QCOMPARE(loader.metaData().value(QLatin1String("MetaData")).toObject(),
        QJsonDocument::fromJson(source.readAll()).object());
    // Destroying the manager shuts the plug-in down, which writes the second log line. The plugin,
    // object and backend pointers must not be used after this.
    hosted.manager.reset();
    QCOMPARE(hosted.logger.lines(),
        (QStringList { "INFO  Epson ColorWorks driver backend initialized.",
            "INFO  Epson ColorWorks driver backend shut down." }));
}

void EpsonColorWorksPrintBackendTest::filter_data()
{
    QTest::addColumn<PrintBackendDestination>("destination");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("name, any case") << destination("CW-C6000Ae", "", QString()) << true;
    QTest::newRow("word inside a word") << destination("xc7500y", "", QString()) << true;
    QTest::newRow("status line") << destination("Q", "printer Q is idle. ColorWorks bench", QString())
                                 << true;
    QTest::newRow("device URI in capitals") << destination("Q", "", "ipp://EPSON1.local/ipp/print") << true;
    QTest::newRow("d3800") << destination("desk", "", "usb://Maker/CW-D3800?serial=1") << true;
    QTest::newRow("address only") << destination("Label1", "printer Label1 is idle.",
        "socket://10.0.0.9:9100") << false;
    // The display name and other properties take no part.
    QTest::newRow("display name only") << destination("Q", "", QString()) << false;
    QTest::newRow("c5000 is not a word") << destination("c5000", "", QString()) << false;
}

void EpsonColorWorksPrintBackendTest::filter()
{
    QFETCH(PrintBackendDestination, destination);
    QFETCH(bool, accepted);
    QCOMPARE(EpsonColorWorksPrintBackendPlugin::looksLikeEpsonColorWorks(destination), accepted);
}

void EpsonColorWorksPrintBackendTest::options()
{
    EpsonColorWorksPrintBackendPlugin epson;
    PrintJob job;
    // Has a case for each rule: "sides" is not a passed key and vanishes, "fit-to-page" becomes a
    // bare option, " 307 " is trimmed to 307 and the blank value is dropped. QVariantMap sorts its
    // keys with capitals first, which puts EPIJ_Qual and Cut before media within their maps.
    job.options = QVariantMap { { "lpOptions", QVariantMap { { "media", "A6" }, { "Cut", "Page" } } },
        { "epsonOptions", QVariantMap { { "media", "A5" }, { "EPIJ_Qual", " 307 " }, { "blank", " " } } },
        { "finishings", 3 }, { "media-source", "main-roll" }, { "print-color-mode", "color" },
        { "print-quality", "high" }, { "media", "A4" }, { "orientation-requested", "3" },
        { "sides", "two-sided" }, { "fit-to-page", "yes" } };
    // The fixed keys, "fit-to-page", the driver's map, then lpOptions: "media" three times.
    QCOMPARE(epson.lpOptionsFromJob(job),
        (QStringList { "-o", "media=A4", "-o", "print-quality=high", "-o", "print-color-mode=color", "-o",
            "media-source=main-roll", "-o", "finishings=3", "-o", "orientation-requested=3", "-o",
            "fit-to-page", "-o", "EPIJ_Qual=307", "-o", "media=A5", "-o", "Cut=Page", "-o", "media=A6" }));
}

void EpsonColorWorksPrintBackendTest::destinations()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    // The default is a setting of the shared scheduler and outlives this test, so it is set here
    // whatever ran before.
    QCOMPARE(m_cups->runClient(QStringLiteral("lpadmin"), { "-d", "CW-C6000Ae" }), 0);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    const QList<PrintBackendDestination> list = hosted.backend->availableDestinations();
    QCOMPARE(names(list), (QStringList { "CW-C6000Ae", "Shipping", "lookalike-c6000" }));
    for (const PrintBackendDestination &d : list) {
        QCOMPARE(d.properties.value("backend").toString(), QStringLiteral("epson-colorworks-driver"));
        QCOMPARE(d.isDefault, d.name == QLatin1String("CW-C6000Ae"));
        QVERIFY(d.description.startsWith(QStringLiteral("printer ") + d.name));
    }
    QCOMPARE(list.at(1).properties.value("deviceUri").toString(),
        QStringLiteral("socket://EPSON-label.example:9100"));
    // The one line is the start-up message; a successful listing adds no warning.
    QCOMPARE(hosted.logger.lines().size(), 1);
}

void EpsonColorWorksPrintBackendTest::defaultOutsideTheFilter()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    // Makes a queue the default that the filter drops. The list keeps its three printers and marks
    // none of them, so a caller can get a list without a default.
    QCOMPARE(m_cups->runClient(QStringLiteral("lpadmin"), { "-d", "Label1" }), 0);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    const QList<PrintBackendDestination> list = hosted.backend->availableDestinations();
    QCOMPARE(list.size(), 3);
    for (const PrintBackendDestination &d : list)
        QVERIFY(!d.isDefault);
}

void EpsonColorWorksPrintBackendTest::prints()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    PrintJob job;
    job.filePath = m_pdf;
    // Printing is not limited to the listed destinations.
    job.printerName = QStringLiteral("Label1");
    // The title becomes the job name, and the driver's own key reaches the scheduler under the
    // name given here; both are read back from the job's control data below.
    job.options = QVariantMap { { "media", "Custom.80x50mm" },
        { "epsonOptions", QVariantMap { { "EPIJ_Cut", "2" } } }, { "title", "Batch 4" } };
    const PrintResult result = hosted.backend->printFile(job);
    QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
    QVERIFY(result.requestId.startsWith(QStringLiteral("Label1-")));
    QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("epson-colorworks-driver"));
    QVERIFY(m_cups->waitForOutput(QStringLiteral("Label1")).startsWith(pdfBytes("epson backend")));
    const QByteArray attributes = m_cups->jobControlData(result.requestId);
    QCOMPARE(ippValue(attributes, "job-name"), QByteArray("Batch 4"));
    QCOMPARE(ippValue(attributes, "media"), QByteArray("Custom.80x50mm"));
    QCOMPARE(ippValue(attributes, "EPIJ_Cut"), QByteArray("2"));
}

void EpsonColorWorksPrintBackendTest::failures()
{
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    PrintJob job;
    job.filePath = m_dir.filePath(QStringLiteral("missing.pdf"));
    PrintResult result = hosted.backend->printFile(job);
    QCOMPARE(result.errors, QStringList { QStringLiteral("Input file does not exist: ") + job.filePath });

    // A failing lp still names the backend; a time-out leaves no metadata.
    FakeCommands fakes;
    fakes.write(QStringLiteral("lp"), "echo 'lp: no such driver option' >&2; exit 1");
    fakes.write(QStringLiteral("lpstat"), "exit 1");
    {
        ScopedEnvironment path("PATH", fakes.searchPathFirst());
        job.filePath = m_pdf;
        result = hosted.backend->printFile(job);
        QCOMPARE(result.errors, QStringList { "lp: no such driver option" });
        QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("epson-colorworks-driver"));
        QVERIFY(hosted.backend->availableDestinations().isEmpty());
        QCOMPARE(hosted.logger.lines().constLast(),
            QStringLiteral(
                "WARN  Epson backend: lpstat returned no printer list. (lpstat exited with code 1)"));

        // exec replaces the shell with sleep, so ending the process on time-out leaves no sleeping
        // child behind. The 200 ms limit is far below the 30 seconds, so the time-out comes first.
        fakes.write(QStringLiteral("lp"), "exec sleep 30");
        job.options.insert(QStringLiteral("timeoutMs"), 200);
        result = hosted.backend->printFile(job);
        QCOMPARE(result.errors, QStringList { "lp did not finish before timeout." });
        QVERIFY(result.metadata.isEmpty());

        // The driver options are checked like the others before lp runs.
        fakes.write(QStringLiteral("lp"), "touch \"$0.ran\"");
        // Replaces the whole map, which also drops the 200 ms limit. The two literals join into
        // one value with the line break in its middle, where trimming cannot remove it.
        job.options = QVariantMap { { "epsonOptions",
            QVariantMap { { "EPIJ_Cut",
                "2\r\n"
                "3" } } } };
        result = hosted.backend->printFile(job);
        QCOMPARE(result.errors,
            QStringList { "lp option 'EPIJ_Cut' is refused: its value holds a control character." });
        // The script would leave lp.ran beside itself, so its absence proves that lp was not
        // started.
        QVERIFY(!QFileInfo::exists(fakes.folder() + QStringLiteral("/lp.ran")));
    }
}

QTEST_GUILESS_MAIN(EpsonColorWorksPrintBackendTest)
#include "tst_epson_colorworks_print_backend.moc"
