/*
 * Exercises the CLI automation plug-in through the real plug-in host instead of constructing its
 * class directly. Each test loads its own HostedCli, calls the automation interface and compares
 * the returned AutomationResult or job list in full. The processJob() test is driven by a table of
 * fixture files, where an empty expected error stands for success. Tests that need to create or
 * change files do so in a temporary folder, so the fixtures stay as they are.
 */
#include "HostedProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::IAutomationPlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginManager;

namespace {

const char *const pluginId = "com.talv.plugins.automation.cli";

QString fixture(const char *name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + QLatin1String(name);
}

// The CLI plug-in as the designer gets it: discovered in the plug-in folder of the build tree
// and loaded by the real host.
struct HostedCli : talv::plugins::testing::HostedAutomationPlugin
{
    explicit HostedCli(bool withLogger = true)
        : HostedAutomationPlugin(pluginId, withLogger)
    { }
};

// Fills the result with leftovers, success included. A call that forgets to clear it would then
// let an old path, message or metadata key show up in the comparisons.
AutomationResult staleResult()
{
    AutomationResult result;
    result.success = true;
    result.processingPath = QStringLiteral("/stale");
    result.warnings = QStringList { QStringLiteral("stale warning") };
    result.errors = QStringList { QStringLiteral("stale error") };
    result.metadata.insert(QStringLiteral("stale"), true);
    return result;
}

} // namespace

class CliAutomationTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsThroughTheHost();
    void logsOnlyWithALogger();
    void prepareWorkspace();
    void pendingJobs();
    void processJob_data();
    void processJob();
    void validJobIsLeftUntouched();
};

void CliAutomationTest::loadsThroughTheHost()
{
    HostedCli cli;
    // The host's own error text is printed on failure, which says why loading was refused.
    QVERIFY2(cli.entry.state == PluginManager::Loaded, qPrintable(cli.entry.error));
    // QVERIFY returns from the test on failure, so the pointer is not dereferenced below when the
    // interface is absent.
    QVERIFY(cli.automation);

    IPlugin *plugin = cli.entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(pluginId));
    QCOMPARE(plugin->name(), QStringLiteral("CLI Automation"));
    QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->type(), QStringLiteral("automation"));
    // The list comparison is sensitive to order, so reordering the plug-in's capabilities fails
    // here too.
    QCOMPARE(plugin->capabilities(), (QStringList { "cli", "job-json", "automation-job", "print-command" }));
    QCOMPARE(cli.automation->automationType(), QStringLiteral("cli"));

    // The interface is looked up by class name and by interface id, and the expected pointer is
    // passed along. With multiple inheritance the interface may have a different address from the
    // QObject, so a cast has to adjust it.
    talv::plugins::testing::verifyFrameCasts(plugin, "CliAutomationPlugin",
        "talv::plugins::IAutomationPlugin", TALV_IAUTOMATIONPLUGIN_IID, cli.automation);

    // The metadata block compiled into the library is the plugin.json of the source folder,
    // and the copy beside the library is that file too.
    talv::plugins::testing::verifyCompiledManifest(cli.entry,
        talv::plugins::testing::sourceManifest(QStringLiteral("libtalv_plugin_automation_cli")),
        "CliAutomationPlugin");
    QCOMPARE(QFileInfo(cli.entry.libraryPath).fileName(), QStringLiteral("libtalv_plugin_automation_cli.so"));
}

void CliAutomationTest::logsOnlyWithALogger()
{
    {
        // The inner scope destroys this plug-in before the second one is loaded without a logger.
        HostedCli cli;
        QCOMPARE(cli.entry.state, PluginManager::Loaded);
        QCOMPARE(
            cli.logger.lines(), QStringList { QStringLiteral("INFO  CLI automation plugin initialized.") });

        // The task operations never log.
        AutomationResult result;
        cli.automation->prepareWorkspace(QString(), result);
        cli.automation->pendingJobs(fixture("run-12.json"));
        // value(0) yields a default job when the list is empty, so a failing pendingJobs() does
        // not turn into an out-of-range access here.
        cli.automation->processJob(cli.automation->pendingJobs(fixture("run-12.json")).value(0), result);
        // Still the single line from initialization, after one call to each of the task
        // operations.
        QCOMPARE(cli.logger.lines().size(), 1);

        // Destroying the manager shuts the plug-in down, which adds the second line. The logger is
        // a separate member and can still be read afterwards, but cli.automation must not be used
        // any more.
        cli.manager.reset();
        QCOMPARE(cli.logger.lines(),
            (QStringList { QStringLiteral("INFO  CLI automation plugin initialized."),
                QStringLiteral("INFO  CLI automation plugin shut down.") }));
    }
    // The logger object exists but is not handed to the context, so both initialization and
    // shutdown have to cope without one and leave its list empty.
    HostedCli silent(false);
    QCOMPARE(silent.entry.state, PluginManager::Loaded);
    silent.manager.reset();
    QVERIFY(silent.logger.lines().isEmpty());
}

void CliAutomationTest::prepareWorkspace()
{
    HostedCli cli;
    QVERIFY(cli.automation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Starts from leftovers to show that even the empty-path shortcut clears the result before it
    // succeeds.
    AutomationResult result = staleResult();
    QVERIFY(cli.automation->prepareWorkspace(QString(), result));
    QVERIFY(result.success);
    QVERIFY(result.metadata.isEmpty() && result.errors.isEmpty() && result.warnings.isEmpty());
    QVERIFY(result.processingPath.isEmpty());

    // None of these folders exists yet and the path holds a "..", so this covers creating several
    // levels at once. The reported path must be the cleaned one, ending in shop/cli/queue.
    const QString missing = dir.filePath(QStringLiteral("shop/cli/../cli/queue"));
    QVERIFY(cli.automation->prepareWorkspace(missing, result));
    QVERIFY(result.success);
    QVERIFY(QFileInfo(missing).isDir());
    QCOMPARE(result.metadata.value(QStringLiteral("workspacePath")).toString(),
        QDir(dir.filePath(QStringLiteral("shop/cli/queue"))).absolutePath());

    // Relative paths are reported absolute.
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process. It is restored before the outcome is
    // checked, because a failing QVERIFY would leave the function early and the later tests would
    // run in the wrong folder.
    QDir::setCurrent(dir.path());
    const bool relativeOk = cli.automation->prepareWorkspace(QStringLiteral("shop"), result);
    QDir::setCurrent(previous);
    QVERIFY(relativeOk);
    QCOMPARE(result.metadata.value(QStringLiteral("workspacePath")).toString(),
        QDir(dir.filePath("shop")).absolutePath());

    // A regular file takes the place of the folder, so creating the workspace has to fail.
    const QString file = dir.filePath(QStringLiteral("occupied"));
    QVERIFY(QFile(fixture("run-12.json")).copy(file));
    QVERIFY(!cli.automation->prepareWorkspace(file, result));
    QVERIFY(!result.success);
    QCOMPARE(result.errors, QStringList { QStringLiteral("CLI automation workspace could not be created.") });
    // The same result object held a workspacePath from the call before, so an empty map shows that
    // the failing call cleared it as well.
    QVERIFY(result.metadata.isEmpty());
}

void CliAutomationTest::pendingJobs()
{
    HostedCli cli;
    QVERIFY(cli.automation);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("run-12.json"));
    // A second dot in the name tells the last suffix apart from everything after the first dot:
    // the id must be "shift.b", not "shift".
    const QString dotted = dir.filePath(QStringLiteral("shift.b.json"));
    QVERIFY(QFile(fixture("run-12.json")).copy(file));
    QVERIFY(QFile(fixture("run-12.json")).copy(dotted));

    const QList<AutomationJob> jobs = cli.automation->pendingJobs(file);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.constFirst().jobId, QStringLiteral("run-12"));
    QCOMPARE(jobs.constFirst().inputPath, QFileInfo(file).absoluteFilePath());
    QCOMPARE(jobs.constFirst().folder, QFileInfo(file).absolutePath());
    // The whole map is compared, so an additional metadata key would fail here.
    QCOMPARE(
        jobs.constFirst().metadata, (QVariantMap { { QStringLiteral("source"), QStringLiteral("cli") } }));
    QCOMPARE(cli.automation->pendingJobs(dotted).value(0).jobId, QStringLiteral("shift.b"));

    // A folder, a missing file and an empty path each give an empty list, not a job that fails
    // later.
    QVERIFY(cli.automation->pendingJobs(dir.path()).isEmpty());
    QVERIFY(cli.automation->pendingJobs(dir.filePath(QStringLiteral("absent.json"))).isEmpty());
    QVERIFY(cli.automation->pendingJobs(QString()).isEmpty());
}

void CliAutomationTest::processJob_data()
{
    QTest::addColumn<QString>("inputPath");
    // Empty means that the job must be accepted; otherwise this is the one error expected, word
    // for word.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariantMap>("metadata"); // entries the result must hold

    // An empty map makes processJob() check the exact number of metadata entries instead of
    // looking up named ones.
    const QVariantMap noFormat; // checked below: only parse failures and reading faults
    const QString notJson = QStringLiteral("automation job JSON is invalid (%1); write the job as one JSON object.");
    QTest::newRow("valid job") << fixture("run-12.json") << QString()
                               << QVariantMap { { "jobId", "run-12" },
                                      { "automationJobId", "9d3e6c1a-52b4-4f0e-8a77-0c1f2e3d4b5a" },
                                      { "printer", "OKI Pro1050" },
                                      { "runtimeVariableFields", QStringList { "shift" } },
                                      { "outputRoute", "official-driver" } };
    // The job is refused, yet its format and schema version stay in the metadata, so a caller can
    // tell what kind of record it was.
    QTest::newRow("another record kind")
        << fixture("print-job.json")
        << QStringLiteral("Unsupported CLI automation job format 'TALV_FILE_PRINT_JOB'.")
        << QVariantMap { { "format", "TALV_FILE_PRINT_JOB" }, { "schemaVersion", "1.0" } };
    // The renderer's own verdict, defaults and all.
    QTest::newRow("no quantity is one copy")
        << fixture("no-quantity.json") << QString() << QVariantMap { { "quantity", 1 }, { "recordCount", qint64(1) } };
    // The error names the template below the test data folder, which shows that a relative
    // template is resolved from the job file's folder and not from the current directory.
    QTest::newRow("template that does not exist")
        << fixture("gone-template.json")
        << QStringLiteral("automation job template '" TALV_TEST_DATA_DIR "/projects/gone.talv' does not exist.")
        << QVariantMap { { "format", "TALV_AUTOMATION_JOB" }, { "schemaVersion", "1.0" } };
    // The number has 24 digits, while 64 bits hold at most 20. The message repeats every digit,
    // which a value already parsed into a double could not provide.
    QTest::newRow("number beyond 64 bits")
        << fixture("huge-number.json")
        << QStringLiteral("automation job number 123456789012345678901234 does not fit 64 bits; write it as a string.")
        << QVariantMap { { "format", "TALV_AUTOMATION_JOB" } };
    // The renderer's words for a job file that is not one JSON object.
    QTest::newRow("broken JSON") << fixture("truncated.json") << notJson.arg("unterminated object at byte 46")
                                 << noFormat;
    QTest::newRow("JSON array") << fixture("array.json") << notJson.arg("an array, not an object") << noFormat;
    QTest::newRow("missing file") << fixture("absent.json")
                                  << QStringLiteral("Could not read CLI automation job file.") << noFormat;
    // The path exists but is no regular file, so it gets the same message as a missing one.
    QTest::newRow("folder") << QStringLiteral(TALV_TEST_DATA_DIR)
                            << QStringLiteral("Could not read CLI automation job file.") << noFormat;
    // Refused before reading is tried, hence a message of its own.
    QTest::newRow("no path") << QString() << QStringLiteral("CLI automation job input path is required.")
                             << noFormat;
}

void CliAutomationTest::processJob()
{
    QFETCH(QString, inputPath);
    QFETCH(QString, error);
    QFETCH(QVariantMap, metadata);

    HostedCli cli;
    QVERIFY(cli.automation);
    AutomationJob job;
    job.jobId = QFileInfo(inputPath).completeBaseName();
    job.inputPath = inputPath;
    // A folder that plays no part shows that processJob() works from inputPath alone.
    job.folder = QStringLiteral("/not/used");

    AutomationResult result = staleResult();
    const bool ok = cli.automation->processJob(job, result);

    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(result.success, ok);
    // Exactly one error on refusal and none on success; the stale one must be gone in both cases.
    QCOMPARE(result.errors, error.isEmpty() ? QStringList() : QStringList { error });
    QVERIFY(result.warnings.isEmpty());
    QCOMPARE(result.processingPath, ok ? inputPath : QString());
    QCOMPARE(result.archivePath, ok ? inputPath : QString());
    // Only the named entries are compared, so the contract check may add further metadata without
    // breaking a row.
    for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
        QCOMPARE(result.metadata.value(it.key()), it.value());
    QVERIFY(!result.metadata.contains(QStringLiteral("stale")));

    // The parseError entry must be there for text that is not a JSON object and absent for every
    // other row, accepted jobs included.
    const bool parseFailure = error.startsWith(QLatin1String("automation job JSON is invalid"));
    QCOMPARE(result.metadata.contains(QStringLiteral("parseError")), parseFailure);
    if (parseFailure)
        QVERIFY(!result.metadata.value(QStringLiteral("parseError")).toString().isEmpty());
    // The plug-in adds jobId after the contract check has passed, so a refused job must not carry
    // it.
    if (!ok)
        QVERIFY(!result.metadata.contains(QStringLiteral("jobId")));
    // Rows without expected metadata must hold exactly parseError, one entry, or nothing at all
    // when the file could not be read.
    if (metadata.isEmpty())
        QCOMPARE(result.metadata.size(), parseFailure ? 1 : 0);
}

void CliAutomationTest::validJobIsLeftUntouched()
{
    HostedCli cli;
    QVERIFY(cli.automation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run-12.json"));
    QVERIFY(QFile(fixture("run-12.json")).copy(path));
    // A relative template is looked up beside the job file, so the copied job needs its projects
    // folder next to it to be accepted.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("projects")));
    QVERIFY(QFile(fixture("projects/bottle-label.talv")).copy(dir.filePath(QStringLiteral("projects/bottle-label.talv"))));
    // A time well in the past makes a rewrite visible: even identical bytes written again would
    // move the modification time to now.
    const QDateTime earlier = QDateTime::fromString(QStringLiteral("2024-03-01T06:30:00Z"), Qt::ISODate);
    {
        // setFileTime() needs an open file; the block closes it again before the bytes are read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();

    const AutomationJob job = cli.automation->pendingJobs(path).value(0);
    // The second round succeeds only if the first left the job file and its template in place.
    for (int round = 0; round < 2; ++round) {
        AutomationResult result;
        QVERIFY(cli.automation->processJob(job, result));
        QCOMPARE(result.metadata.value(QStringLiteral("jobId")).toString(), QStringLiteral("run-12"));
    }

    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), earlier);
    // The listing is sorted by name and must hold just the two copied entries, so a stray log,
    // archive or temporary file would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        (QStringList { QStringLiteral("projects"), QStringLiteral("run-12.json") }));
}

// Runs with a QCoreApplication, so no display is needed. The moc include that follows is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(CliAutomationTest)
#include "tst_cli_automation.moc"
