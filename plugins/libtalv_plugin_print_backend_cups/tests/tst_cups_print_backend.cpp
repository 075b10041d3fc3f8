/*
 * Loads the print backend through the plug-in host and checks what it lists, prints, refuses and
 * logs. Tests that need real queues use the scheduler started in initTestCase; tests for odd,
 * missing or unwanted runs of lp put a shell script or an empty folder on PATH instead. Each test
 * function loads its own backend, but they share the scheduler and the PDF, so what one does to
 * the scheduler is seen by those after it. Qt Test runs the slots in the order they are declared,
 * and that order matters here.
 */
#include "PrintBackendTestSupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>

using talv::plugins::IPlugin;
using talv::plugins::PluginManager;
using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;
using namespace printtest;

namespace {

// Both the id the host is asked to load and the id the loaded plug-in must report.
const char *const pluginId = "com.talv.plugins.print-backend.cups";

// Keeps the order of the list, so comparing the result checks the sorting as well as the names.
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
    // Must stay ahead of destinationsWithDefault, which gives the scheduler a default that is not
    // taken back.
    void destinationsWithoutDefault();
    void destinationsWithDefault();
    void printsToAQueue();
    void inAGermanShop();
    void optionValuesStayWhole();
    void jobArguments_data();
    // Its "default destination" row needs the default set by destinationsWithDefault, so it has to
    // run later.
    void jobArguments();
    void lpRefusesTheJob();
    void missingInput();
    void noScheduler();
    void commandsMissing();
    void oddLp_data();
    void oddLp();
    void refusedBeforeLp_data();
    void refusedBeforeLp();

private:
    // Builds a job for the shared PDF; tests that need another input file change filePath
    // afterwards.
    PrintJob job(const QString &printer, const QVariantMap &options = {}, int copies = 1) const;

    // Null when the scheduler could not start; the tests that use it must then skip before they
    // touch it.
    std::unique_ptr<CupsSandbox> m_cups;
    // The reason the scheduler did not start, shown in the skip message.
    QString m_cupsError;
    QTemporaryDir m_dir;
    // Path of the PDF. Its file name counts: a job without a title is expected to be named
    // "label", one with an empty title "label.pdf".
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
    // Passed on as given, also when 0 or negative: bringing it into range is left to the backend,
    // and jobArguments checks that.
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
    // IPlugin gives no way to its QObject side, so this casts across the complete object at run
    // time.
    QObject *object = dynamic_cast<QObject *>(plugin);
    // Asked for the class name, qt_metacast must give the object itself. Asked for the interface
    // id, it must give the interface part, whose address may differ from the object's under
    // multiple inheritance; qobject_cast to the interface relies on this.
    QCOMPARE(object->qt_metacast("CupsPrintBackendPlugin"), static_cast<void *>(object));
    QCOMPARE(object->qt_metacast(TALV_IPRINTBACKENDPLUGIN_IID), static_cast<void *>(hosted.backend));

    QFile source(QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_print_backend_cups/plugin.json"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The metadata built into the library must match plugin.json in the source tree. Both are
    // compared as JSON objects, so key order and spacing do not matter, while a stale build or a
    // changed value does.
    QPluginLoader loader(hosted.entry.libraryPath);
    QCOMPARE(loader.metaData().value(QLatin1String("MetaData")).toObject(),
        QJsonDocument::fromJson(source.readAll()).object());
    // Ends the plug-in so that its shutdown line is logged; the logger belongs to hosted and can
    // still be read. Nothing below may use plugin, object or hosted.backend.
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
        // The blank after the name makes sure the whole name was matched: "printer label " would
        // not fit a queue called label2.
        QVERIFY2(d.description.startsWith(QStringLiteral("printer ") + d.name + QLatin1Char(' ')),
            qPrintable(d.description));
        // lpstat shows a file: device by its path.
        QCOMPARE(d.properties, (QVariantMap { { "deviceUri", m_cups->outputPath(d.name) } }));
        // The queues were added without naming a default, and no earlier test has set one.
        QVERIFY(!d.isDefault);
    }
    QCOMPARE(hosted.logger.lines().size(), 1); // only the shell's line
}

void CupsPrintBackendTest::destinationsWithDefault()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    QString error;
    // Changes the shared scheduler for the rest of the run, not just for this test.
    QCOMPARE(m_cups->runClient(QStringLiteral("lpadmin"), { "-d", "label" }, &error), 0);
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    // Gathers the names of the marked destinations instead of looking for label alone, so a second
    // default fails the test just as a missing one does.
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
    // The blanks around the printer name must be taken off: the job is expected in the queue
    // Zebra.
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("  Zebra "),
        { { "media", "Custom.62x100mm" },
            { "lpOptions", QVariantMap { { "PageSize", "w176h283" }, { "Collate", true } } } },
        2));
    QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
    // A request id is the queue name, a hyphen and the job number, such as "Zebra-1". The number
    // depends on the jobs sent before, so just its form is checked.
    QVERIFY2(QRegularExpression(QStringLiteral("^Zebra-\\d+$")).match(result.requestId).hasMatch(),
        qPrintable(result.requestId));
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());
    QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("cups"));
    QVERIFY(result.metadata.value("stdout").toString().startsWith("request id is " + result.requestId));
    QCOMPARE(result.metadata.value("stderr").toString(), QString());
    // Holds backend, stdout and stderr, and nothing else.
    QCOMPARE(result.metadata.size(), 3);

    // Compares the start of the output, so whatever follows the first copy of the file does not
    // matter.
    QVERIFY(m_cups->waitForOutput(QStringLiteral("Zebra")).startsWith(pdfBytes("cups backend")));
    // The attributes stored by the scheduler show what really arrived, whatever the backend claims
    // to have sent. With no title given, the job is named after the file without its suffix.
    const QByteArray attributes = m_cups->jobControlData(result.requestId);
    QCOMPARE(ippValue(attributes, "job-name"), QByteArray("label"));
    // An IPP integer is four bytes, most significant first: 00 00 00 02 reads as 2. A missing
    // attribute would read as -1.
    QCOMPARE(ippInteger(attributes, "copies"), 2);
    QCOMPARE(ippValue(attributes, "media"), QByteArray("Custom.62x100mm"));
    QVERIFY(QFileInfo::exists(m_pdf)); // the caller's file stays
}

// The print system words its status lines and replies in the shop's language; the backend reads
// them all the same: every queue is listed and a job gets its request id.
void CupsPrintBackendTest::inAGermanShop()
{
    TALV_REQUIRE_PRIVATE_CUPS(m_cups, m_cupsError);
    // LC_ALL outranks LANG and the other locale variables. Both are put back when the function
    // ends, also when it skips, so later tests see the usual language.
    ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
    ScopedEnvironment language("LANG", "de_DE.UTF-8");
    // Asks lpstat directly, in the same environment the backend's commands inherit. If its lines
    // still start with "printer ", no translation is in use and the checks below would pass
    // without proving anything, so the test skips.
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), { QStringLiteral("-p") });
    QVERIFY(lpstat.waitForFinished(10000));
    const QByteArray said = lpstat.readAllStandardOutput();
    if (said.startsWith("printer "))
        QSKIP("the print system has no German messages here");

    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    const QList<PrintBackendDestination> list = hosted.backend->availableDestinations();
    QCOMPARE(names(list), (QStringList { "Office", "Zebra", "label" }));
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("Zebra")));
    QVERIFY2(result.success, qPrintable(result.errors.join('\n')));
    // On a mismatch the message shows what lp printed, since the wording of its reply is what this
    // test is about.
    QVERIFY2(QRegularExpression(QStringLiteral("^Zebra-\\d+$")).match(result.requestId).hasMatch(),
        qPrintable(result.metadata.value("stdout").toString()));
    QVERIFY(m_cups->waitForOutput(QStringLiteral("Zebra")).startsWith(pdfBytes("cups backend")));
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
    // The blank and the text behind it must still be part of the media value. Had lp split it,
    // media would be "Custom.62x100mm" and the rest an option of its own.
    QCOMPARE(ippValue(attributes, "media"), QByteArray("Custom.62x100mm job-hold-until=indefinite"));
    // A job held without end would never print, so the output awaited below confirms the same
    // thing from the other side.
    QVERIFY(ippValue(attributes, "job-hold-until") != "indefinite");
    QVERIFY(m_cups->waitForOutput(QStringLiteral("Office")).startsWith(pdfBytes("cups backend")));
}

void CupsPrintBackendTest::jobArguments_data()
{
    // The first three columns go into the job; queue, jobName and jobCopies are what the scheduler
    // must have recorded. Zero copies and -3 copies both become 1.
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QByteArray>("jobName");
    QTest::addColumn<int>("jobCopies");

    // Without a printer the scheduler's default (label, set above) prints.
    QTest::newRow("default destination") << "" << QVariantMap() << 0 << "label" << QByteArray("label") << 1;
    // Also shows that a title is used as the job name, blank included.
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
    // The part before the hyphen tells which queue took the job. With no printer given it must be
    // "label-", from the scheduler's default.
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
    // A real lp turns this job down because the queue does not exist, so the backend has to report
    // a failure of the command and not one of its own checks.
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("NoSuchQueue")));
    QVERIFY(!result.success);
    QVERIFY(result.requestId.isEmpty());
    QCOMPARE(result.errors.size(), 1);
    QVERIFY(!result.errors.constFirst().isEmpty());
    // Compared with the captured stderr and not with a fixed text, as the wording belongs to lp.
    QCOMPARE(result.errors.constFirst(), result.metadata.value("stderr").toString());
    QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("cups"));
}

void CupsPrintBackendTest::missingInput()
{
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    FakeCommands fakes;
    // In the script $0 is its own path, so running it would leave lp.ran beside it. That file
    // being absent at the end shows that lp was not started.
    fakes.write(QStringLiteral("lp"), "touch \"$0.ran\"");
    ScopedEnvironment path("PATH", fakes.searchPathFirst());
    // A file that is not there, a folder and an empty path are turned down with the same message.
    // The loop's path hides the environment guard of the same name, which stays in force until the
    // function ends.
    for (const QString &path : { m_dir.filePath(QStringLiteral("missing.pdf")), m_dir.path(), QString() }) {
        PrintJob missing = job(QStringLiteral("Office"));
        missing.filePath = path;
        const PrintResult result = hosted.backend->printFile(missing);
        QVERIFY(!result.success);
        QCOMPARE(result.errors, QStringList { QStringLiteral("Input file does not exist: ") + path });
        // Metadata describes a run of lp, and here there was none.
        QVERIFY(result.metadata.isEmpty());
    }
    QVERIFY(!QFileInfo::exists(fakes.folder() + QStringLiteral("/lp.ran")));
}

void CupsPrintBackendTest::noScheduler()
{
    // Points the commands at a socket that does not exist. The guard puts the earlier value back,
    // so the tests after this one reach the private scheduler again.
    ScopedEnvironment server(
        "CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-such.sock"))));
    {
        // The inner block unloads this backend before the second one is loaded below.
        HostedBackend hosted(pluginId);
        QVERIFY(hosted.backend);
        QVERIFY(hosted.backend->availableDestinations().isEmpty());
        // With lpstat's own reason.
        const QStringList lines = hosted.logger.lines().mid(1);
        // The line logged at start was cut off by mid(1); the failed listing must add exactly one
        // warning.
        QCOMPARE(lines.size(), 1);
        // Checks just the beginning: what follows "lpstat: " is lpstat's own wording.
        QVERIFY2(lines.constFirst().startsWith(
                     QLatin1String("WARN  CUPS print backend: lpstat returned no printer list. (lpstat "
                                   "exited with code 1: lpstat: ")),
            qPrintable(lines.constFirst()));
    }
    // The same failure with withLogger false: having no one to warn must not keep the backend from
    // returning an empty list.
    HostedBackend silent(pluginId, false);
    QVERIFY(silent.backend);
    QVERIFY(silent.backend->availableDestinations().isEmpty());
}

void CupsPrintBackendTest::commandsMissing()
{
    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    // An empty folder as the whole of PATH means that neither lpstat nor lp can be found. The
    // backend is loaded before PATH changes, so loading does not depend on it.
    QTemporaryDir empty;
    ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
    QVERIFY(hosted.backend->availableDestinations().isEmpty());
    QCOMPARE(hosted.logger.lines().constLast(),
        QStringLiteral("WARN  CUPS print backend: lpstat returned no printer list. "
                       "(could not start lpstat: No such file or directory)"));

    // Not a time-out: lp never ran.
    const PrintResult result = hosted.backend->printFile(job(QStringLiteral("Office")));
    QVERIFY(!result.success);
    QCOMPARE(result.errors, QStringList { "could not start lp: No such file or directory" });
    // A command that could not start has no output to report, so there is no metadata, not even
    // the backend name.
    QVERIFY(result.metadata.isEmpty());
}

void CupsPrintBackendTest::oddLp_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("requestId");
    QTest::addColumn<QStringList>("errors");

    // With exec the sleep takes over the shell's process, so ending that process ends the sleep
    // and leaves no child behind. The 300 ms limit runs out long before the 30 seconds do.
    QTest::newRow("hangs") << QByteArray("exec sleep 30") << QVariantMap { { "timeoutMs", 300 } } << false
                           << "" << QStringList { "lp did not finish before timeout." };
    // The capitals must not matter, and the id ends at the blank before "(1 file(s))".
    QTest::newRow("other phrase") << QByteArray("echo 'Request ID is Office-77 (1 file(s))'") << QVariantMap()
                                  << true << "Office-77" << QStringList();
    // Exit code 0 decides success; a reply without a recognisable id just leaves requestId empty.
    QTest::newRow("no request id") << QByteArray("echo queued") << QVariantMap() << true << ""
                                   << QStringList();
    // A failure always has a reason, also when lp printed none.
    QTest::newRow("silent failure") << QByteArray("exit 1") << QVariantMap() << false << ""
                                    << QStringList { "lp exited with code 1 and gave no reason." };
    // With nothing on stderr, the text on stdout becomes the reason, without the blanks around it.
    QTest::newRow("failure on stdout")
        << QByteArray("echo '  printer is out of labels  '; exit 2") << QVariantMap() << false << ""
        << QStringList { "printer is out of labels" };
    // $$ is the script's own process id, so it kills itself after printing. The id it printed must
    // not count: the job has failed, requestId stays empty and the text is quoted behind the
    // signal number instead.
    QTest::newRow("crash") << QByteArray("echo 'request id is Office-5'; kill -SEGV $$") << QVariantMap()
                           << false << "" << QStringList { "lp killed by signal 11: request id is Office-5" };
    // Nothing was printed, so the message ends after the signal number, without a colon.
    QTest::newRow("silent crash") << QByteArray("kill -TERM $$") << QVariantMap() << false << ""
                                  << QStringList { "lp killed by signal 15" };
    // The largest time-out accepted; one millisecond more is turned down in refusedBeforeLp_data.
    // The call returns when lp ends and does not wait out the day.
    QTest::newRow("longest time-out")
        << QByteArray("echo 'request id is Office-8'") << QVariantMap { { "timeoutMs", 86400000 } } << true
        << "Office-8" << QStringList();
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
    // The time-out row is told apart by its message; it is the one row here expected to come back
    // without metadata.
    const bool timedOut = errors == QStringList { "lp did not finish before timeout." };
    QCOMPARE(result.metadata.isEmpty(), timedOut);
    if (!timedOut)
        QCOMPARE(result.metadata.value("backend").toString(), QStringLiteral("cups"));
}

void CupsPrintBackendTest::refusedBeforeLp_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("error");

    // Takes the refused value at %1 just as the job gave it, so text such as "soon" shows up
    // unchanged.
    const QString range = QStringLiteral(
        "Option 'timeoutMs' must be a whole number of milliseconds from 1 to 86400000, not '%1'.");
    // Each of these once failed at once or waited for ever.
    QTest::newRow("time-out not a number")
        << "Office" << QVariantMap { { "timeoutMs", "soon" } } << range.arg("soon");
    // 0 and -1 lie just below the lowest value allowed, 1. Qt's process calls take -1 to mean no
    // time limit at all.
    QTest::newRow("time-out 0") << "Office" << QVariantMap { { "timeoutMs", 0 } } << range.arg(0);
    QTest::newRow("time-out -1") << "Office" << QVariantMap { { "timeoutMs", -1 } } << range.arg(-1);
    QTest::newRow("time-out over a day")
        << "Office" << QVariantMap { { "timeoutMs", 86400001 } } << range.arg(86400001);

    // A control character could end the option, or the line lp or the scheduler reads it in.
    const QString value = QStringLiteral("lp option '%1' is refused: its value holds a control character.");
    // The line break stands inside the value. One at the very end would be trimmed off and
    // accepted, as optionRule_data in the option tests shows.
    QTest::newRow("line break in a value")
        << "Office" << QVariantMap { { "media", "A4\njob-hold-until=indefinite" } } << value.arg("media");
    // The hex escape ends at '[', which is no hex digit, so the value holds the escape character
    // followed by "[2J". Options from the map go through the same check as the fixed ones.
    QTest::newRow("escape in a map value")
        << "Office" << QVariantMap { { "lpOptions", QVariantMap { { "Resolution", "300dpi\x1b[2J" } } } }
        << value.arg("Resolution");
    QTest::newRow("delete in a value")
        << "Office" << QVariantMap { { "sides", QVariant(QStringLiteral("one-sided") + QChar(0x7f)) } }
        << value.arg("sides");
    // Built with QChar because in a literal "\x85b" the b would be read as another hex digit.
    QTest::newRow("C1 control in a value")
        << "Office"
        << QVariantMap { { "lpOptions",
               QVariantMap { { "x", QVariant(QStringLiteral("a") + QChar(0x85) + "b") } } } }
        << value.arg("x");
    const QString name = QStringLiteral(
        "lp option '%1' is refused: its name may hold no blank, '=', quote, backslash or control character.");
    QTest::newRow("blank in a name") << "Office"
                                     << QVariantMap { { "lpOptions", QVariantMap { { "media x", "A4" } } } }
                                     << name.arg("media x");
    // The hyphen ends the hex escape; without it "\x01dia" would be read as character 0x1d
    // followed by "ia". The message repeats the name as it was given.
    QTest::newRow("control character in a name")
        << "Office" << QVariantMap { { "lpOptions", QVariantMap { { "me\x01-dia", "A4" } } } }
        << name.arg("me\x01-dia");
    // Title and printer name have messages of their own, which do not repeat the refused text.
    QTest::newRow("line break in the title") << "Office" << QVariantMap { { "title", "Run 1\nRun 2" } }
                                             << "lp title is refused: it holds a control character.";
    QTest::newRow("line break in the printer name")
        << "Office\nZebra" << QVariantMap() << "Printer name is refused: it holds a control character.";
}

void CupsPrintBackendTest::refusedBeforeLp()
{
    QFETCH(QString, printer);
    QFETCH(QVariantMap, options);
    QFETCH(QString, error);

    HostedBackend hosted(pluginId);
    QVERIFY(hosted.backend);
    FakeCommands fakes;
    // Were it started, this lp would report a good request id and leave lp.ran behind, so a job
    // that slips through fails the success check as well as the last one.
    fakes.write(QStringLiteral("lp"), "touch \"$0.ran\"; echo 'request id is Office-9'");
    ScopedEnvironment path("PATH", fakes.searchPathFirst());
    const PrintResult result = hosted.backend->printFile(job(printer, options));
    QVERIFY(!result.success);
    QCOMPARE(result.errors, QStringList { error });
    QVERIFY(result.metadata.isEmpty());
    QVERIFY(!QFileInfo::exists(fakes.folder() + QStringLiteral("/lp.ran")));
}

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(CupsPrintBackendTest)
#include "tst_cups_print_backend.moc"
