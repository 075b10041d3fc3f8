/*
 * Loads the external RIP plugin through the plugin host and checks the work a job gets before an
 * engine is started: identity, capability lists, input checks, the job JSON and the choice of
 * road. init() gives each run a cleared environment and a new PDF, and a HostedRip then gives
 * access to the plugin. pdfJob() builds a valid job, which the tests steer through its calibration
 * map. Jobs that are to succeed set dryRun there, so no engine has to exist. The two _data methods
 * supply the rows for refusals() and roads().
 */
#include "RipTestSupport.h"

#include <QFileInfo>
#include <QPluginLoader>

using talv::plugins::IPlugin;
using talv::plugins::PluginManager;
using talv::plugins::RipCapabilities;
using talv::plugins::RipJob;
using talv::plugins::RipResult;
using namespace riptest;

// The bridge's own part of a job: its checks, the job file and the choice of road.
class RipJobFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadsThroughTheHost();
    void capabilities();
    void availability();
    void refusals_data();
    void refusals();
    void outputFolder();
    void jobFile();
    void roads_data();
    void roads();

private:
    RipJob pdfJob(const QString &outputDir) const;
    std::unique_ptr<QTemporaryDir> m_dir; // fresh for every test: old outputs would count
    // Path of the PDF written by init(). The word "PDF" in the refusals table is replaced by it,
    // and availability() uses it as a file that exists but cannot be run.
    QString m_pdf;
};

// Qt Test calls this before each test function and before each row of a table. availability()
// changes environment variables for the whole process and does not restore them, so the clearing
// has to happen here.
void RipJobFileTest::init()
{
    clearEnvironment();
    // The new folder is created before the old one is dropped, and dropping the old QTemporaryDir
    // deletes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    m_pdf = m_dir->filePath(QStringLiteral("jobs/L-7.pdf"));
    // The jobs folder does not exist yet, so writeBytes() has to create it. When this check fails,
    // Qt Test does not run the test function itself.
    QVERIFY(writeBytes(m_pdf, "%PDF-1.4\n%%EOF\n"));
}

// Leaves the calibration empty, so the format comes from the .pdf suffix and the job takes the
// generic road. The id L-7 names the job file: L-7.job.json in outputDir.
RipJob RipJobFileTest::pdfJob(const QString &outputDir) const
{
    RipJob job;
    job.jobId = QStringLiteral("L-7");
    job.inputPath = m_pdf;
    job.outputDir = outputDir;
    job.printerModel = QStringLiteral("OKI Pro1050");
    return job;
}

// Follows one plugin from loading to shutdown. The state is checked before hosted.rip is used, so
// a failed load shows the host's own error text.
void RipJobFileTest::loadsThroughTheHost()
{
    HostedRip hosted;
    QVERIFY2(hosted.entry.state == PluginManager::Loaded, qPrintable(hosted.entry.error));
    QVERIFY(hosted.rip);
    IPlugin *plugin = hosted.entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(pluginId()));
    QCOMPARE(plugin->name(), QStringLiteral("External RIP Bridge"));
    QCOMPARE(plugin->type(), QStringLiteral("rip"));
    QCOMPARE(plugin->capabilities(),
        (QStringList { "external-rip", "korvax-cli", "korvax-hotfolder", "job-json", "cmyk", "white-channel",
            "pcl-output" }));
    // The pointers are compared as plain addresses, because with several base classes each
    // interface can lie at a different offset in the object. The class name has to give the object
    // itself, which holds while QObject is the first base, as moc requires. The interface name and
    // the IID have to give the address the host works with.
    QObject *object = dynamic_cast<QObject *>(plugin);
    QCOMPARE(object->qt_metacast("ExternalRipPlugin"), static_cast<void *>(object));
    QCOMPARE(object->qt_metacast("talv::plugins::IRipPlugin"), static_cast<void *>(hosted.rip));
    QCOMPARE(object->qt_metacast(TALV_IRIPPLUGIN_IID), static_cast<void *>(hosted.rip));

    const QJsonObject source
        = readJsonObject(QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_rip_external/plugin.json"));
    // The loader reads the metadata built into the library, and the "MetaData" entry holds the
    // plugin's own JSON. Comparing whole objects means that a library built from a different
    // plugin.json fails here.
    QPluginLoader loader(hosted.entry.libraryPath);
    QCOMPARE(loader.metaData().value(QLatin1String("MetaData")).toObject(), source);

    // A job logs nothing; only the shell's two lines reach the host.
    RipResult result;
    RipJob job = pdfJob(m_dir->filePath(QStringLiteral("out")));
    job.calibration.insert(QStringLiteral("dryRun"), true);
    QVERIFY(hosted.rip->processJob(job, result));
    // The shutdown line is logged when the manager goes away, so this has to come before the lines
    // are compared. The plugin pointers taken above are not used after this point.
    hosted.manager.reset();
    QCOMPARE(hosted.logger.lines(),
        (QStringList { "INFO  External RIP bridge plugin initialized.",
            "INFO  External RIP bridge plugin shut down." }));
}

// String lists compare in order, so moving an entry fails the test just as removing one does.
// Change the plugin's lists and these together.
void RipJobFileTest::capabilities()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    QCOMPARE(hosted.rip->ripEngineName(), QStringLiteral("TALV RIP Engine"));
    const RipCapabilities caps = hosted.rip->ripCapabilities();
    QCOMPARE(caps.engineName, QStringLiteral("TALV RIP Engine"));
    QCOMPARE(caps.inputFormats, (QStringList { "PDF", "TIFF", "PNG" }));
    QCOMPARE(caps.outputFormats, (QStringList { "PCL", "TIFF", "PDF", "JOB_JSON" }));
    QCOMPARE(
        caps.colorModes, (QStringList { "CMYK", "CMYK+W", "CMYK+Clear", "White", "K+White", "CMYW", "CMY" }));
    QCOMPARE(caps.screeningMethods,
        (QStringList { "external", "engine-default", "Serpentine", "Floyd", "EvenTone", "HybridEvenTone",
            "FMSoft", "AMRound", "AMLine", "AMRoundCMYKW" }));
    QVERIFY(caps.whiteChannel);
    // A map is sorted by its keys, so here only the names and values count, not the order in which
    // they were inserted.
    QCOMPARE(caps.extra,
        (QVariantMap { { "enginePathEnv", "TALV_RIP_ENGINE" }, { "korvaxRenderEnv", "TALV_KORVAX_RENDER" },
            { "korvaxPclInfoEnv", "TALV_KORVAX_PCL_INFO" },
            { "korvaxHotfolderMode", "copy payload and job JSON to a mounted NanoPi incoming folder" } }));
}

// The same plugin object is asked again after each change of the environment, so isRipAvailable()
// has to read the variable at every call and may not remember an earlier answer.
void RipJobFileTest::availability()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    // The Korvax programs do not make a RIP available, even on the search path.
    qputenv("TALV_KORVAX_RENDER", QFile::encodeName(standins.path("korvax-render")));
    SearchPath path(standins.folder());
    QVERIFY(!hosted.rip->isRipAvailable());

    // The variable has to name a file that exists and can be executed. The two values after this
    // one each break one of these conditions.
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));
    QVERIFY(hosted.rip->isRipAvailable());
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(m_pdf)); // not executable
    QVERIFY(!hosted.rip->isRipAvailable());
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(m_dir->filePath(QStringLiteral("none"))));
    QVERIFY(!hosted.rip->isRipAvailable());
}

// The first rows show the order of the checks: id, output folder, input path, format, existence of
// the input. With everything empty only the id is reported; with the id given, the folder is next,
// although the input is missing too.
void RipJobFileTest::refusals_data()
{
    QTest::addColumn<QString>("jobId");
    QTest::addColumn<QString>("inputPath"); // "PDF" stands for an existing PDF
    QTest::addColumn<QString>("outputDir");
    QTest::addColumn<QVariantMap>("calibration");
    QTest::addColumn<QString>("error");

    const QVariantMap none;
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << none << "RIP job id is required.";
    QTest::newRow("no folder, no input") << "L-7"
                                         << ""
                                         << "" << none << "RIP output directory is required.";
    QTest::newRow("no input") << "L-7"
                              << ""
                              << "OUT" << none << "RIP input path is required.";
    // Without an inputFormat option the suffix in upper case is the format. label.tif therefore
    // gives TIF, which is not the accepted name TIFF.
    QTest::newRow("tif suffix") << "L-7"
                                << "/a/label.tif"
                                << "OUT" << none << "Unsupported RIP input format 'TIF'.";
    // The option is compared as written. "pdf" is refused although the same file would pass by its
    // suffix, which is put into upper case first.
    QTest::newRow("lower-case option")
        << "L-7"
        << "PDF"
        << "OUT" << QVariantMap { { "inputFormat", "pdf" } } << "Unsupported RIP input format 'pdf'.";
    QTest::newRow("no suffix") << "L-7"
                               << "/a/label"
                               << "OUT" << none << "Unsupported RIP input format 'UNSPECIFIED'.";
    // An option that is present but empty still counts as given, so the suffix .pdf is not used in
    // its place.
    QTest::newRow("empty option") << "L-7"
                                  << "PDF"
                                  << "OUT" << QVariantMap { { "inputFormat", "" } }
                                  << "Unsupported RIP input format 'UNSPECIFIED'.";
    QTest::newRow("missing input") << "L-7"
                                   << "/no/such/label.pdf"
                                   << "OUT" << none << "RIP input file does not exist.";
    // A dry run skips the search for the input file but not the check of its format.
    QTest::newRow("dry run, bad format")
        << "L-7"
        << "/no/such/label.tif"
        << "OUT" << QVariantMap { { "dryRun", true } } << "Unsupported RIP input format 'TIF'.";
    // The id names the files written into the output folder: it may not lead out of it.
    QTest::newRow("id with folder") << "../L-7"
                                    << "PDF"
                                    << "OUT" << none << "RIP job id '../L-7' is not a plain file name.";
    // This id holds no separator, so a search for slashes alone would let it through.
    QTest::newRow("id dot-dot") << ".."
                                << "PDF"
                                << "OUT" << none << "RIP job id '..' is not a plain file name.";
    // The id has three characters, a, backslash and b. It is refused even on systems where a
    // backslash is an ordinary character in a file name.
    QTest::newRow("id backslash") << "a\\b"
                                  << "PDF"
                                  << "OUT" << none << "RIP job id 'a\\b' is not a plain file name.";
    // Programs come from the RIP configuration alone: a job (or the calibration profile that
    // filled it) that names one for the road it takes is refused before anything is written.
    const QString program = QStringLiteral(
        "RIP job option '%1' is refused: the program comes only from the RIP configuration (%2).");
    QTest::newRow("engine program") << "L-7"
                                    << "PDF"
                                    << "OUT" << QVariantMap { { "enginePath", "/bin/true" } }
                                    << program.arg("enginePath", "TALV_RIP_ENGINE");
    QTest::newRow("renderer program")
        << "L-7"
        << "PDF"
        << "OUT" << QVariantMap { { "engineType", "korvax" }, { "korvaxRenderPath", "/bin/true" } }
        << program.arg("korvaxRenderPath", "TALV_KORVAX_RENDER");
    QTest::newRow("validator program")
        << "L-7"
        << "PDF"
        << "OUT" << QVariantMap { { "engineType", "korvax" }, { "korvaxPclInfoPath", "/bin/true" } }
        << program.arg("korvaxPclInfoPath", "TALV_KORVAX_PCL_INFO");
}

// Runs one row and expects a failure that leaves no trace, neither in the result nor on disk.
void RipJobFileTest::refusals()
{
    QFETCH(QString, jobId);
    QFETCH(QString, inputPath);
    QFETCH(QString, outputDir);
    QFETCH(QVariantMap, calibration);
    QFETCH(QString, error);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    QTemporaryDir out;
    RipJob job;
    job.jobId = jobId;
    // Qt Test builds the table before init() runs for its rows, so the rows cannot hold the paths
    // of this run. The words PDF and OUT are exchanged for them here.
    job.inputPath = inputPath == QLatin1String("PDF") ? m_pdf : inputPath;
    job.outputDir = outputDir == QLatin1String("OUT") ? out.filePath(QStringLiteral("rip")) : outputDir;
    job.calibration = calibration;

    // Whatever staleResult() puts in, the checks below want the warnings, metadata and paths
    // empty. A refusal must therefore clear the result and not just add its error.
    RipResult result = staleResult();
    QVERIFY(!hosted.rip->processJob(job, result));
    QVERIFY(!result.success);
    // Comparing the whole list also shows that the checks stop at the first failure: one error,
    // not one for each bad field.
    QCOMPARE(result.errors, QStringList { error });
    QVERIFY(result.warnings.isEmpty() && result.metadata.isEmpty());
    QVERIFY(result.outputPath.isEmpty() && result.logPath.isEmpty());
    // Nothing was written: not even the output folder.
    QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("rip"))));
}

// Uses one result for three jobs in a row, so each call also has to replace what the call before
// it left there.
void RipJobFileTest::outputFolder()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    QTemporaryDir out;

    // Missing parents are created.
    RipJob job = pdfJob(out.filePath(QStringLiteral("a/b/c")));
    job.calibration.insert(QStringLiteral("dryRun"), true);
    RipResult result;
    QVERIFY(hosted.rip->processJob(job, result));
    QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("a/b/c/L-7.job.json"))));

    // A file in the way.
    QVERIFY(writeBytes(out.filePath(QStringLiteral("blocked")), "x"));
    // "blocked" is a plain file, so no folder can be made below it. This fails for every user,
    // whereas missing write permission would not stop root.
    job.outputDir = out.filePath(QStringLiteral("blocked/rip"));
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "Could not create RIP output directory." });

    // The job file's name taken by a folder: it cannot be written.
    job.outputDir = out.filePath(QStringLiteral("taken"));
    // The output folder itself exists here, so the job passes that step and fails only when its
    // file is to be written.
    QVERIFY(QDir().mkpath(out.filePath(QStringLiteral("taken/L-7.job.json"))));
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors, QStringList { "Could not write RIP job JSON." });
    QVERIFY(result.outputPath.isEmpty() && result.metadata.isEmpty());
}

// Checks the whole job file: its keys, the values taken over from the job, and that nested data
// keeps its types.
void RipJobFileTest::jobFile()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    QTemporaryDir out;
    const QString folder = out.filePath(QStringLiteral("rip/out"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/L-7.job.json");
    // A file that is not JSON already has the job file's name. It has to be replaced, since any of
    // its bytes left over would spoil the parsing below.
    QVERIFY(writeBytes(path, "an old job file that is longer than nothing at all"));

    RipJob job = pdfJob(folder);
    job.inputPath = QStringLiteral("relative/L-7.pdf"); // a dry run does not look for it
    job.white = QVariantMap { { "mode", "underprint" } };
    job.screening = QVariantMap { { "method", "FMSoft" }, { "lpi", 150 } };
    // The two page sizes are lifted from here to the top level of the job file. 100.5 arrives
    // unchanged, while text that is no number becomes 0 and does not stop the job.
    job.calibration = QVariantMap { { "engineType", "korvax" }, { "dryRun", true }, { "pageWidthMm", 100.5 },
        { "pageHeightMm", "not a number" },
        { "nested", QVariantMap { { "b", QVariantList { 1, "two" } } } } };

    RipResult result = staleResult();
    QVERIFY(hosted.rip->processJob(job, result));
    QCOMPARE(result.metadata.value(QStringLiteral("jobJson")).toString(), path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\n    \"calibration\": {")); // indented
    const QJsonObject written = QJsonDocument::fromJson(bytes).object();
    // keys() returns the names sorted, so the expected list is alphabetical. It is also complete:
    // a key added to the job file has to be added here.
    QCOMPARE(written.keys(),
        (QStringList { "calibration", "color", "format", "inputFormat", "inputPath", "jobId", "media",
            "outputDir", "pageHeightMm", "pageWidthMm", "printer", "printerModel", "schemaVersion",
            "screening", "white" }));
    QCOMPARE(written.value("format").toString(), QStringLiteral("TALV_RIP_JOB"));
    QCOMPARE(written.value("schemaVersion").toString(), QStringLiteral("1.0"));
    QCOMPARE(written.value("jobId").toString(), QStringLiteral("L-7"));
    QCOMPARE(written.value("inputFormat").toString(), QStringLiteral("PDF"));
    QCOMPARE(written.value("inputPath").toString(), QStringLiteral("relative/L-7.pdf"));
    QCOMPARE(written.value("outputDir").toString(), folder);
    QCOMPARE(written.value("printerModel").toString(), QStringLiteral("OKI Pro1050"));
    QCOMPARE(written.value("pageWidthMm").toDouble(), 100.5);
    QCOMPARE(written.value("pageHeightMm").toDouble(), 0.0);
    QCOMPARE(written.value("white").toObject(), (QJsonObject { { "mode", "underprint" } }));
    QCOMPARE(written.value("screening").toObject(), (QJsonObject { { "lpi", 150 }, { "method", "FMSoft" } }));
    // Maps the job leaves empty are written as empty objects, so a reader of the file finds the
    // key in any case.
    QVERIFY(written.value("printer").toObject().isEmpty() && written.value("media").isObject());
    const QJsonObject calibration = written.value("calibration").toObject();
    QCOMPARE(calibration.value("dryRun"), QJsonValue(true));
    QCOMPARE(calibration.value("engineType"), QJsonValue("korvax"));
    QCOMPARE(calibration.value("nested").toObject().value("b").toArray(), (QJsonArray { 1, "two" }));

    // A TIFF payload by its option; the file is rewritten, no temporary file is left.
    job.calibration = QVariantMap { { "inputFormat", "TIFF" }, { "dryRun", true } };
    // The input still ends in .pdf, so TIFF shows that the option goes before the suffix. Without
    // an engineType this job takes the generic road, which writes the same job file.
    QVERIFY(hosted.rip->processJob(job, result));
    QCOMPARE(readJsonObject(path).value("inputFormat").toString(), QStringLiteral("TIFF"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "L-7.job.json" });
}

// Several spellings, in any mix of case, lead to the two Korvax roads. The other values tried here
// fall to the generic road and are not refused.
void RipJobFileTest::roads_data()
{
    QTest::addColumn<QVariantMap>("calibration");
    QTest::addColumn<QString>("road"); // the metadata's "engineType"; empty for the generic road

    QTest::newRow("upper-case korvax") << QVariantMap { { "engineType", "KORVAX" } } << "korvax";
    QTest::newRow("kor-vax") << QVariantMap { { "engineType", "kor-vax" } } << "korvax";
    QTest::newRow("oki-korvax by ripEngine") << QVariantMap { { "ripEngine", "oki-korvax" } } << "korvax";
    QTest::newRow("Hotfolder by ripEngine")
        << QVariantMap { { "ripEngine", "Hotfolder" } } << "korvax-hotfolder";
    QTest::newRow("kor-vax-hotfolder")
        << QVariantMap { { "engineType", "kor-vax-hotfolder" } } << "korvax-hotfolder";
    QTest::newRow("engineType wins") << QVariantMap { { "engineType", "engine" }, { "ripEngine", "korvax" } }
                                     << "";
    // ripEngine is asked only when the engineType key is absent. An empty engineType is present,
    // so "korvax" in ripEngine has no effect.
    QTest::newRow("empty engineType wins")
        << QVariantMap { { "engineType", "" }, { "ripEngine", "korvax" } } << "";
    // The value is not trimmed, so one blank in front is enough to miss the name.
    QTest::newRow("leading blank") << QVariantMap { { "engineType", " korvax" } } << "";
    QTest::newRow("nothing") << QVariantMap() << "";
}

void RipJobFileTest::roads()
{
    QFETCH(QVariantMap, calibration);
    QFETCH(QString, road);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    QTemporaryDir out;
    RipJob job = pdfJob(out.filePath(QStringLiteral("rip")));
    job.calibration = calibration;
    job.calibration.insert(QStringLiteral("dryRun"), true);
    // The hot folder rows need a target. It is set for every row, and the other roads have to
    // accept the job with it too.
    job.calibration.insert(QStringLiteral("hotfolderPath"), out.filePath(QStringLiteral("hot")));

    RipResult result;
    QVERIFY2(hosted.rip->processJob(job, result), qPrintable(result.errors.join('\n')));
    // On the generic road the expected text is empty, which an absent engineType entry gives as
    // well.
    QCOMPARE(result.metadata.value(QStringLiteral("engineType")).toString(), road);
    // Only the generic road is held to this text, because the Korvax road ends a dry run with a
    // warning of its own.
    if (road.isEmpty())
        QCOMPARE(result.warnings, QStringList { "RIP dry run completed without invoking an engine." });
}

// Runs with a QCoreApplication, so no display is needed. The .moc file has to be included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(RipJobFileTest)
#include "tst_rip_job_file.moc"
