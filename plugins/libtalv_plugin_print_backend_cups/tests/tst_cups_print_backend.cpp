#include "PrintBackendTestSupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>

using talv::plugins::IPlugin;
using talv::plugins::PluginManager;
using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;
using namespace printtest;

namespace {

const char *const pluginId = "com.talv.plugins.print-backend.cups";

QStringList names(const QList<PrintBackendDestination> &destinations)
{
    QStringList list;
    for (const PrintBackendDestination &d : destinations)
        list.append(d.name);
    return list;
}

} // namespace

// The CUPS backend against a private scheduler with three file queues.
class CupsPrintBackendTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsThroughTheHost();
    void destinationsWithoutDefault();
    void destinationsWithDefault();
    void printsToAQueue();
    void optionValuesStayWhole();
    void jobArguments_data();
    void jobArguments();
    void lpRefusesTheJob();
    void missingInput();
    void noScheduler();
    void commandsMissing();
    void oddLp_data();
    void oddLp();

private:
    PrintJob job(const QString &printer, const QVariantMap &options = {}, int copies = 1) const;

    std::unique_ptr<CupsSandbox> m_cups;
    QString m_cupsError;
    QTemporaryDir m_dir;
    QString m_pdf;
};

void CupsPrintBackendTest::initTestCase()
{
    m_pdf = m_dir.filePath(QStringLiteral("label.pdf"));
    QVERIFY(writeBytes(m_pdf, pdfBytes("cups backend")));
    // The backend's commands reach this scheduler, and no other.
    m_cups = startPrivateCups({ "Zebra", "label", "Office" }, &m_cupsError);
}

PrintJob CupsPrintBackendTest::job(const QString &printer, const QVariantMap &options, int copies) const
{
    PrintJob job;
    job.jobId = QStringLiteral("talv-1700000000000");
    job.filePath = m_pdf;
    job.format = QStringLiteral("PDF");
    job.printerName = printer;
    job.copies = copies;
    job.options = options;
    return job;
}

void CupsPrintBackendTest::loadsThroughTheHost()
{
    HostedBackend hosted(pluginId);
    QVERIFY2(hosted.entry.state == PluginManager::Loaded, qPrintable(hosted.entry.error));
    QVERIFY(hosted.backend);
    IPlugin *plugin = hosted.entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(pluginId));
    QCOMPARE(plugin->name(), QStringLiteral("CUPS Print Backend"));
    QCOMPARE(plugin->type(), QStringLiteral("print-backend"));
    QCOMPARE(plugin->capabilities(),
        (QStringList { "cups", "lp", "lpstat", "ipp", "pdf", "tiff", "png", "direct-print", "nanopi" }));
    QObject *object = dynamic_cast<QObject *>(plugin);
    QCOMPARE(object->qt_metacast("CupsPrintBackendPlugin"), static_cast<void *>(object));
    QCOMPARE(object->qt_metacast(TALV_IPRINTBACKENDPLUGIN_IID), static_cast<void *>(hosted.backend));

    QFile source(QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_print_backend_cups/plugin.json"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QPluginLoader loader(hosted.entry.libraryPath);
    QCOMPARE(loader.metaData().value(QLatin1String("MetaData")).toObject(),
        QJsonDocument::fromJson(source.readAll()).object());
    hosted.manager.reset();
    QCOMPARE(hosted.logger.lines(),
        (QStringList { "INFO  CUPS print backend initialized.", "INFO  CUPS print backend shut down." }));
}

void CupsPrintBackendTest::destinationsWithoutDefault()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    const QList<PrintBackendDestination> list = hosted.backend->availableDestinations();
    // By character code: upper case first.
    QCOMPARE(names(list), (QStringList { "Office", "Zebra", "label" }));
    for (const PrintBackendDestination &d : list) {
        QCOMPARE(d.displayName, d.name);
        QVERIFY2(d.description.startsWith(QStringLiteral("printer ") + d.name + QLatin1Char(' ')),
            qPrintable(d.description));
        // lpstat shows a file: device by its path.
        QCOMPARE(d.properties, (QVariantMap { { "deviceUri", m_cups->outputPath(d.name) } }));
        QVERIFY(!d.isDefault);
    }
    QCOMPARE(hosted.logger.lines().size(), 1); // only the shell's line
}

void CupsPrintBackendTest::destinationsWithDefault()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    QString error;
    QCOMPARE(m_cups->runClient(QStringLiteral("lpadmin"), { "-d", "label" }, &error), 0);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    QStringList defaults;
    for (const PrintBackendDestination &d : hosted.backend->availableDestinations()) {
        if (d.isDefault)
            defaults.append(d.name);
    }
    QCOMPARE(defaults, QStringList { "label" });
}

void CupsPrintBackendTest::printsToAQueue()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("  Zebra "),
        { { "media", "Custom.62x100mm" },
            { "lpOptions", QVariantMap { { "PageSize", "w176h283" }, { "Collate", true } } } },
        2));
    QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
    QVERIFY2(QRegularExpression(QStringLiteral("^Zebra-\\d+$")).match(result.requestId).hasMatch(),
        qPrintable(result.requestId));
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());
    QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("cups"));
    QVERIFY(result.metadata.value("stdout").toString().startsWith("request id is " + result.requestId));
    QCOMPARE(result.metadata.value("stderr").toString(), QString());
    QCOMPARE(result.metadata.size(), 3);

    QVERIFY(m_cups->waitForOutput(QStringLiteral("Zebra")).startsWith(pdfBytes("cups backend")));
    const QByteArray attributes = m_cups->jobControlData(result.requestId);
    QCOMPARE(ippValue(attributes, "job-name"), QByteArray("label"));
    QCOMPARE(ippInteger(attributes, "copies"), 2);
    QCOMPARE(ippValue(attributes, "media"), QByteArray("Custom.62x100mm"));
    QVERIFY(QFileInfo::exists(m_pdf)); // the caller's file stays
}

void CupsPrintBackendTest::optionValuesStayWhole()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    // A value with a blank would be read by lp as two options; it must stay one.
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("Office"),
        { { "lpOptions", QVariantMap { { "media", "Custom.62x100mm job-hold-until=indefinite" } } } }));
    QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
    const QByteArray attributes = m_cups->jobControlData(result.requestId);
    QCOMPARE(ippValue(attributes, "media"), QByteArray("Custom.62x100mm job-hold-until=indefinite"));
    QVERIFY(ippValue(attributes, "job-hold-until") != "indefinite");
    QVERIFY(m_cups->waitForOutput(QStringLiteral("Office")).startsWith(pdfBytes("cups backend")));
}

void CupsPrintBackendTest::jobArguments_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QByteArray>("jobName");
    QTest::addColumn<int>("jobCopies");

    // Without a printer the scheduler's default (label, set above) prints.
    QTest::newRow("default destination") << "" << QVariantMap() << 0 << "label" << QByteArray("label") << 1;
    QTest::newRow("negative copies") << "Office" << QVariantMap { { "title", "Run 12" } } << -3 << "Office"
                                     << QByteArray("Run 12") << 1;
    // An empty title gives no "-t": lp then names the job after the file.
    QTest::newRow("empty title") << "Office" << QVariantMap { { "title", "" } } << 1 << "Office"
                                 << QByteArray("label.pdf") << 1;
}

void CupsPrintBackendTest::jobArguments()
{
    QFETCH(QString, printer);
    QFETCH(QVariantMap, options);
    QFETCH(int, copies);
    QFETCH(QString, queue);
    QFETCH(QByteArray, jobName);
    QFETCH(int, jobCopies);

    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    const PrintResult result = hosted.backend->printFile(job(printer, options, copies));
    QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
    QVERIFY2(result.requestId.startsWith(queue + QLatin1Char('-')), qPrintable(result.requestId));
    const QByteArray attributes = m_cups->jobControlData(result.requestId);
    QCOMPARE(ippValue(attributes, "job-name"), jobName);
    QCOMPARE(ippInteger(attributes, "copies"), jobCopies);
}

void CupsPrintBackendTest::lpRefusesTheJob()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("NoSuchQueue")));
    QVERIFY(!result.success);
    QVERIFY(result.requestId.isEmpty());
    QCOMPARE(result.errors.size(), 1);
    QVERIFY(!result.errors.constFirst().isEmpty());
    QCOMPARE(result.errors.constFirst(), result.metadata.value("stderr").toString());
    QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("cups"));
}

void CupsPrintBackendTest::missingInput()
{
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    FakeCommands fakes;
    fakes.write(QStringLiteral("lp"), "touch \"$0.ran\"");
    ScopedEnvironment path("PATH", fakes.searchPathFirst());
    for (const QString &path : { m_dir.filePath(QStringLiteral("missing.pdf")), m_dir.path(), QString() }) {
        PrintJob missing = job(QStringLiteral("Office"));
        missing.filePath = path;
        const PrintResult result = hosted.backend->printFile(missing);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList { QStringLiteral("Input file does not exist: ") + path });
        QVERIFY(result.metadata.isEmpty());
    }
    QVERIFY(!QFileInfo::exists(fakes.folder() + QStringLiteral("/lp.ran")));
}

void CupsPrintBackendTest::noScheduler()
{
    ScopedEnvironment server(
        "CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-such.sock"))));
    {
        HostedBackend hosted(pluginId);
        QVERIFY(hosted.backend);
        QVERIFY(hosted.backend->availableDestinations().isEmpty());
        QCOMPARE(hosted.logger.lines().mid(1),
            QStringList { "WARN  CUPS print backend: lpstat returned no printer list." });
    }
    HostedBackend silent(pluginId, false);
    QVERIFY(silent.backend);
    QVERIFY(silent.backend->availableDestinations().isEmpty());
}

void CupsPrintBackendTest::commandsMissing()
{
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    QTemporaryDir empty;
    ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
    QVERIFY(hosted.backend->availableDestinations().isEmpty());
    QCOMPARE(hosted.logger.lines().constLast(),
        QStringLiteral("WARN  CUPS print backend: lpstat returned no printer list."));

    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("Office")));
    QVERIFY(!result.success);
    QCOMPARE(result.errors, QStringList { "lp did not finish before timeout." });
    QVERIFY(result.metadata.isEmpty());
}

void CupsPrintBackendTest::oddLp_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("requestId");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("hangs") << QByteArray("exec sleep 30") << QVariantMap { { "timeoutMs", 300 } } << false
                           << "" << QStringList { "lp did not finish before timeout." };
    QTest::newRow("no time at all") << QByteArray("exec sleep 30") << QVariantMap { { "timeoutMs", "soon" } }
                                    << false << "" << QStringList { "lp did not finish before timeout." };
    QTest::newRow("other phrase") << QByteArray("echo 'Request ID is Office-77 (1 file(s))'") << QVariantMap()
                                  << true << "Office-77" << QStringList();
    QTest::newRow("no request id") << QByteArray("echo queued") << QVariantMap() << true << ""
                                   << QStringList();
    QTest::newRow("silent failure") << QByteArray("exit 1") << QVariantMap() << false << ""
                                    << QStringList { "" };
    QTest::newRow("failure on stdout")
        << QByteArray("echo '  printer is out of labels  '; exit 2") << QVariantMap() << false << ""
        << QStringList { "printer is out of labels" };
    QTest::newRow("crash") << QByteArray("echo 'request id is Office-5'; kill -SEGV $$") << QVariantMap()
                           << false << "" << QStringList { "request id is Office-5" };
}

void CupsPrintBackendTest::oddLp()
{
    QFETCH(QByteArray, script);
    QFETCH(QVariantMap, options);
    QFETCH(bool, success);
    QFETCH(QString, requestId);
    QFETCH(QStringList, errors);

    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    FakeCommands fakes;
    fakes.write(QStringLiteral("lp"), script);
    ScopedEnvironment path("PATH", fakes.searchPathFirst());
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("Office"), options));
    QCOMPARE(result.success, success);
    QCOMPARE(result.requestId, requestId);
    QCOMPARE(result.errors, errors);
    const bool timedOut = errors == QStringList { "lp did not finish before timeout." };
    QCOMPARE(result.metadata.isEmpty(), timedOut);
    if (!timedOut)
        QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("cups"));
}

QTEST_GUILESS_MAIN(CupsPrintBackendTest)
#include "tst_cups_print_backend.moc"
