#include "RipTestSupport.h"

#include <QFileInfo>
#include <QThread>

using talv::plugins::RipJob;
using talv::plugins::RipResult;
using namespace riptest;

// The default road: any RIP executable, run with the job file as its only argument.
class RipGenericEngineTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds this slot by its name and calls it before each test function, and again before
    // each data row.
    void init();
    void runsTheEngine();
    // QtTest pairs a slot with its "_data" twin by name: the twin fills the table, then the test
    // runs once per row.
    void engineChoice_data();
    void engineChoice();
    void engineFailures_data();
    void engineFailures();
    void engineThatCannotStart();
    void timeoutsRefused_data();
    void timeoutsRefused();
    void expectedOutput();
    void failedRunLeavesNothing();

private:
    // Returned by value, so a test can still change its job, as the time-out test does with the
    // calibration.
    RipJob job(const QVariantMap &calibration) const;
    std::unique_ptr<QTemporaryDir> m_dir; // fresh for every test: old outputs would count
    QString m_pdf;
};

void RipGenericEngineTest::init()
{
    clearEnvironment();
    m_dir = std::make_unique<QTemporaryDir>();
    m_pdf = m_dir->filePath(QStringLiteral("jobs/L-7.pdf"));
    // Written without execute permission, which lets engineChoice() also use it as an engine that
    // may not be run.
    QVERIFY(writeBytes(m_pdf, "%PDF-1.4\n%%EOF\n"));
}

RipJob RipGenericEngineTest::job(const QVariantMap &calibration) const
{
    RipJob job;
    job.jobId = QStringLiteral("L-7");
    job.inputPath = m_pdf;
    // The folder does not exist yet after init(). The job file is expected in it as
    // "<jobId>.job.json", here L-7.job.json.
    job.outputDir = m_dir->filePath(QStringLiteral("rip/out"));
    job.printerModel = QStringLiteral("OKI Pro9542");
    job.calibration = calibration;
    return job;
}

void RipGenericEngineTest::runsTheEngine()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));
    qputenv("STANDIN_RIP_ENGINE_STDOUT", "ripped 1 page\n");
    qputenv("STANDIN_RIP_ENGINE_STDERR", "note: default screening\n");
    const QString tif = m_dir->filePath(QStringLiteral("rip/out/L-7.tif"));

    // Starts from a result full of old values: the checks below pass only if processJob() clears
    // them, the "stale" metadata key and both message lists included.
    RipResult result = staleResult();
    QVERIFY2(hosted.rip->processJob(job({ { "expectedOutputPath", tif } }), result),
        qPrintable(result.errors.join('\n')));
    QVERIFY(result.success);
    QCOMPARE(result.outputPath, tif);
    QVERIFY(QFileInfo::exists(tif));
    const QString jobJson = m_dir->filePath(QStringLiteral("rip/out/L-7.job.json"));
    QCOMPARE(standins.calls(), (QList<QStringList> { { "rip-engine", jobJson } }));
    // Compares the whole map, so an additional key fails the test as well as a missing one.
    QCOMPARE(result.metadata,
        (QVariantMap { { "jobJson", jobJson }, { "stdout", "ripped 1 page\n" },
            { "stderr", "note: default screening\n" } }));
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());

    // Without an expected output any clean exit succeeds, and the job file is the output.
    QVERIFY(hosted.rip->processJob(job({}), result));
    // The same result object still held the .tif path from the first run, so this also shows that
    // the path is set anew.
    QCOMPARE(result.outputPath, jobJson);
    QVERIFY(!result.metadata.contains(QStringLiteral("engineType")));
}

void RipGenericEngineTest::engineChoice_data()
{
    QTest::addColumn<QString>("environment"); // "engine", "plain file", "" for unset
    QTest::addColumn<QVariantMap>("calibration");
    QTest::addColumn<bool>("runs");

    QTest::newRow("environment") << "engine" << QVariantMap() << true;
    QTest::newRow("nothing configured") << "" << QVariantMap() << false;
    QTest::newRow("not executable") << "plain file" << QVariantMap() << false;
    // A dry run neither looks for an engine nor runs one.
    QTest::newRow("dry run") << "" << QVariantMap { { "dryRun", "yes" } } << false;
}

void RipGenericEngineTest::engineChoice()
{
    QFETCH(QString, environment);
    QFETCH(QVariantMap, calibration);
    QFETCH(bool, runs);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    // For "" neither branch applies, and the variable stays unset as init() left it.
    if (environment == QLatin1String("engine"))
        qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));
    else if (environment == QLatin1String("plain file"))
        qputenv("TALV_RIP_ENGINE", QFile::encodeName(m_pdf));

    RipResult result;
    const bool ok = hosted.rip->processJob(job(calibration), result);
    const bool dryRun = calibration.contains("dryRun");
    // A dry run succeeds although nothing runs: its row has runs = false, so ok must be true while
    // the log stays empty.
    QCOMPARE(ok, runs || dryRun);
    QCOMPARE(standins.calls().size(), runs ? 1 : 0);
    if (dryRun)
        QCOMPARE(result.warnings, QStringList { "RIP dry run completed without invoking an engine." });
    else if (!runs)
        QCOMPARE(result.errors, QStringList { "External RIP engine is not configured or executable." });
}

void RipGenericEngineTest::engineFailures_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariantMap>("calibration");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariantMap>("metadata"); // besides "jobJson", "stdout" and "stderr"

    QTest::newRow("exit 3") << QByteArray("EXIT") << QByteArray("3") << QVariantMap()
                            << "External RIP engine failed: %1 exited with code 3."
                            << QVariantMap { { "exitCode", 3 } };
    QTest::newRow("crash") << QByteArray("CRASH") << QByteArray("1") << QVariantMap()
                           << "External RIP engine failed: %1 killed by signal 6."
                           << QVariantMap { { "exitSignal", 6 } };
    // The engine would sleep 30 s against a limit of 300 ms, so only the time-out can end it
    // early.
    QTest::newRow("hang") << QByteArray("SLEEP_MS") << QByteArray("30000")
                          << QVariantMap { { "engineTimeoutMs", 300 } } << "External RIP engine timed out."
                          << QVariantMap { { "timeoutMs", 300 } };
}

void RipGenericEngineTest::engineFailures()
{
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, value);
    QFETCH(QVariantMap, calibration);
    QFETCH(QString, error);
    QFETCH(QVariantMap, metadata);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));
    qputenv(QByteArray("STANDIN_RIP_ENGINE_" + setting).constData(), value);
    qputenv("STANDIN_RIP_ENGINE_STDOUT", "partial output");

    RipResult result;
    QVERIFY(!hosted.rip->processJob(job(calibration), result));
    QVERIFY(!result.success);
    // A failed run still reports the job file as its output path.
    QCOMPARE(result.outputPath, m_dir->filePath(QStringLiteral("rip/out/L-7.job.json")));
    QCOMPARE(
        result.errors, QStringList { error.contains("%1") ? error.arg(standins.path("rip-engine")) : error });
    for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
        QCOMPARE(result.metadata.value(it.key()), it.value());
    // One key for the way it ended plus "jobJson", "stdout" and "stderr" makes 4. A time-out that
    // also recorded an exit code or signal would give 5 and fail here.
    QCOMPARE(result.metadata.size(), metadata.size() + 3);
    // The hung engine was killed before it printed; the others' output is kept.
    QCOMPARE(result.metadata.value(QStringLiteral("stdout")).toString(),
        setting == "SLEEP_MS" ? QString() : QStringLiteral("partial output"));
}

void RipGenericEngineTest::engineThatCannotStart()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    // Executable, but its interpreter is missing: it never runs, which is no time-out.
    const QString engine = m_dir->filePath(QStringLiteral("bin/rip"));
    // The file exists, yet starting it fails with "No such file or directory", because the system
    // reports the missing interpreter that way.
    QVERIFY(writeBytes(engine, "#!/no/such/interpreter\n"));
    QVERIFY(QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(engine));

    RipResult result;
    QVERIFY(!hosted.rip->processJob(job({ { "engineTimeoutMs", 60000 } }), result));
    QCOMPARE(result.errors,
        QStringList {
            "External RIP engine failed: could not start " + engine + ": No such file or directory." });
    QVERIFY(!result.metadata.contains(QStringLiteral("timeoutMs")));
}

void RipGenericEngineTest::timeoutsRefused_data()
{
    // A QVariant column lets numbers and text share one table, as they may in a job's calibration.
    QTest::addColumn<QVariant>("timeout");
    // 0 and what is no number once waited five minutes, a negative value too.
    QTest::newRow("zero") << QVariant(0);
    QTest::newRow("negative") << QVariant(-5);
    QTest::newRow("not a number") << QVariant("abc");
    // One more than the upper limit: 24 * 60 * 60 * 1000 = 86400000.
    QTest::newRow("over a day") << QVariant(86400001);
}

void RipGenericEngineTest::timeoutsRefused()
{
    QFETCH(QVariant, timeout);
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));

    RipResult result;
    QVERIFY(!hosted.rip->processJob(job({ { "engineTimeoutMs", timeout } }), result));
    QCOMPARE(result.errors,
        QStringList {
            QStringLiteral("Option 'engineTimeoutMs' must be a whole number of milliseconds from 1 to "
                           "86400000, not '%1'.")
                .arg(timeout.toString()) });
    // The option is refused before the engine starts, so not even a log entry exists.
    QVERIFY(standins.calls().isEmpty());
}

void RipGenericEngineTest::expectedOutput()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));
    qputenv("STANDIN_RIP_ENGINE_NO_OUTPUT", "1");
    const QString tif = m_dir->filePath(QStringLiteral("rip/out/L-7.tif"));
    const QDir out(m_dir->filePath(QStringLiteral("rip/out")));
    // Hidden files are listed too, so an earlier output moved aside and forgotten would show up in
    // the comparisons below.
    const auto files = [&] { return out.entryList(QDir::Files | QDir::Hidden | QDir::System); };

    RipResult result;
    QVERIFY(!hosted.rip->processJob(job({ { "expectedOutputPath", tif } }), result));
    QCOMPARE(result.errors, QStringList { "Expected RIP output file was not created." });
    QVERIFY(result.metadata.contains(QStringLiteral("stdout"))
        && result.metadata.contains(QStringLiteral("stderr")));

    // A file left from an earlier run is no output of this one; it stays as it was.
    QVERIFY(writeBytes(tif, "earlier run"));
    QVERIFY(!hosted.rip->processJob(job({ { "expectedOutputPath", tif } }), result));
    QCOMPARE(result.errors, QStringList { "Expected RIP output file was not created." });
    QCOMPARE(readBytes(tif), QByteArray("earlier run"));
    QCOMPARE(files(), (QStringList { "L-7.job.json", "L-7.tif" }));

    // Also when the engine fails.
    qunsetenv("STANDIN_RIP_ENGINE_NO_OUTPUT");
    qputenv("STANDIN_RIP_ENGINE_EXIT", "2");
    QVERIFY(!hosted.rip->processJob(job({ { "expectedOutputPath", tif } }), result));
    QCOMPARE(readBytes(tif), QByteArray("earlier run"));
    QCOMPARE(files(), (QStringList { "L-7.job.json", "L-7.tif" }));

    // A run that writes it replaces it, and leaves nothing else behind.
    qunsetenv("STANDIN_RIP_ENGINE_EXIT");
    QVERIFY2(hosted.rip->processJob(job({ { "expectedOutputPath", tif } }), result),
        qPrintable(result.errors.join('\n')));
    QCOMPARE(result.outputPath, tif);
    QCOMPARE(readBytes(tif), QByteArray("II*"));
    QCOMPARE(files(), (QStringList { "L-7.job.json", "L-7.tif" }));

    // A folder in the output's place is no output file, and is left alone.
    QVERIFY(QFile::remove(tif));
    QVERIFY(QDir().mkpath(tif));
    QVERIFY(!hosted.rip->processJob(job({ { "expectedOutputPath", tif } }), result));
    QCOMPARE(result.errors, QStringList { "RIP output path is a folder: " + tif });
    // Four runs came before: two without output, one that exited with 2 and one that succeeded.
    // The folder is noticed before a fifth starts.
    QVERIFY(standins.calls().size() == 4);
    QVERIFY(QFileInfo(tif).isDir());
}

// An engine that is a wrapper: what it started is ended with it at the time-out and writes
// nothing afterwards; an engine that writes part of its output and fails leaves nothing under
// the output name.
void RipGenericEngineTest::failedRunLeavesNothing()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    const QString tif = m_dir->filePath(QStringLiteral("rip/out/L-7.tif"));
    const QString engine = m_dir->filePath(QStringLiteral("engine.sh"));
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(engine));
    // Read by the shell scripts below. The STANDIN_ prefix matters: clearEnvironment() removes it
    // before the next test even if this one stops early.
    qputenv("STANDIN_OUTPUT", QFile::encodeName(tif));
    const auto script = [&](const QByteArray &body) {
        QVERIFY(writeBytes(engine, "#!/bin/sh\n" + body));
        QVERIFY(QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };

    // The background child would write after 1 s, while the wrapper itself sleeps on. With a limit
    // of 300 ms, both are still running at the time-out.
    script("( sleep 1; echo LATE > \"$STANDIN_OUTPUT\" ) &\nsleep 30\n");
    QVERIFY(writeBytes(tif, "earlier run"));
    RipJob timed = job({ { "expectedOutputPath", tif } });
    timed.calibration.insert("engineTimeoutMs", 300);
    RipResult result;
    QVERIFY(!hosted.rip->processJob(timed, result));
    QCOMPARE(result.errors, QStringList { "External RIP engine timed out." });
    // Waits well past the child's 1 s, so a child that survived the time-out would have written
    // LATE by the time the file is read.
    QThread::msleep(2000);
    QCOMPARE(readBytes(tif), QByteArray("earlier run"));

    // With no earlier file there is nothing to put back, so the partial output must simply be gone
    // after the failed run.
    QVERIFY(QFile::remove(tif));
    script("echo PARTIAL > \"$STANDIN_OUTPUT\"\nexit 1\n");
    QVERIFY(!hosted.rip->processJob(job({ { "expectedOutputPath", tif } }), result));
    QVERIFY2(!QFileInfo::exists(tif), readBytes(tif).constData());
    qunsetenv("STANDIN_OUTPUT");
}

// Creates a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(RipGenericEngineTest)
#include "tst_rip_generic_engine.moc"
