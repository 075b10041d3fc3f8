#include "RipTestSupport.h"

#include <QFileInfo>
#include <QThread>

using talv::plugins::RipJob;
using talv::plugins::RipResult;
using namespace riptest;

// The valid shapes of a RIP program on the two roads that start one: it works on its payload
// in place, its output is the job file, it writes late, or it exits with 0 and leaves a child
// that would write after it. The run's outcome and the files left are judged, never its words.
class RipEngineShapesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void shapes_data();
    void shapes();
    void programOptionsOnlyWhereTheyStartAProgram_data();
    void programOptionsOnlyWhereTheyStartAProgram();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pdf;
};

namespace {

const QByteArray kPayload = "%PDF-1.4\n%%EOF\n";

// What the expected output is: a file of its own, the payload or the job file.
enum class Output { Own, Payload, JobFile };

// An executable script in the folder.
QString script(const QString &path, const QByteArray &body)
{
    if (!writeBytes(path, "#!/bin/sh\n" + body)
        || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return path;
}

// The hidden files a run leaves beside its output ("earlier-run" copies and the like).
QStringList hiddenFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression("^\\."));
}

} // namespace

Q_DECLARE_METATYPE(Output)

void RipEngineShapesTest::init()
{
    clearEnvironment();
    m_dir = std::make_unique<QTemporaryDir>();
    m_pdf = m_dir->filePath(QStringLiteral("jobs/L-7.pdf"));
    QVERIFY(writeBytes(m_pdf, kPayload));
}

void RipEngineShapesTest::shapes_data()
{
    QTest::addColumn<QString>("engineType"); // "" for the generic road, "korvax"
    QTest::addColumn<Output>("output");
    QTest::addColumn<QByteArray>("body"); // $OUT is the output, $IN the file it reads
    QTest::addColumn<QString>("error"); // empty for a success; %1 is the program
    QTest::addColumn<QByteArray>("left"); // the output's bytes afterwards

    // The engine reads $IN, and fails (4, 5) when it cannot.
    const QByteArray reads = "test -f \"$IN\" || exit 4\n";
    for (const char *road : { "", "korvax" }) {
        const QString engine = QString::fromLatin1(road);
        const QByteArray name = *road ? QByteArray("korvax ") : QByteArray("generic ");
        const QString missing = *road ? QStringLiteral("Korvax output PCL file was not created.")
                                      : QStringLiteral("Expected RIP output file was not created.");
        const QString failed = *road ? QStringLiteral("Korvax render failed: %1 exited with code 3.")
                                     : QStringLiteral("External RIP engine failed: %1 exited with code 3.");
        QTest::newRow(QByteArray(name + "writes in place").constData())
            << engine << Output::Payload << reads + "printf ' ripped' >> \"$OUT\"\n" << QString()
            << kPayload + " ripped";
        QTest::newRow(QByteArray(name + "writes the job file").constData())
            << engine << Output::JobFile << reads + "test -f \"$OUT\" || exit 5\nprintf '{\"ripped\":1}' > \"$OUT\"\n"
            << QString() << QByteArray("{\"ripped\":1}");
        QTest::newRow(QByteArray(name + "writes late").constData())
            << engine << Output::Own << reads + "sleep 0.5\nprintf NEW > \"$OUT\"\n" << QString() << QByteArray("NEW");
        // A child that writes after the engine has ended is no output of the run; an earlier
        // output stays, and nothing writes over it afterwards.
        QTest::newRow(QByteArray(name + "exits 0 with a child").constData())
            << engine << Output::Own << reads + "( sleep 0.5; printf LATE > \"$OUT\" ) &\nexit 0\n" << missing
            << QByteArray("EARLIER");
        QTest::newRow(QByteArray(name + "in place, without writing").constData()) << engine << Output::Payload << reads << missing << kPayload;
        // A run that fails after it changed its payload gives the payload back as it was.
        QTest::newRow(QByteArray(name + "in place, then fails").constData())
            << engine << Output::Payload << reads + "printf BROKEN > \"$OUT\"\nexit 3\n" << failed << kPayload;
        QTest::newRow(QByteArray(name + "in place, child writes later").constData())
            << engine << Output::Payload << reads + "( sleep 0.5; printf LATE >> \"$OUT\" ) &\nexit 0\n" << missing
            << kPayload;
    }
}

void RipEngineShapesTest::shapes()
{
    QFETCH(QString, engineType);
    QFETCH(Output, output);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QFETCH(QByteArray, left);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    const bool korvax = !engineType.isEmpty();
    const QString outDir = m_dir->filePath(QStringLiteral("rip/out"));
    const QString jobFile = outDir + QStringLiteral("/L-7.job.json");
    QString target = outDir + (korvax ? QStringLiteral("/L-7.pcl") : QStringLiteral("/L-7.tif"));
    if (output == Output::Payload)
        target = m_pdf;
    else if (output == Output::JobFile)
        target = jobFile;
    if (output == Output::Own)
        QVERIFY(writeBytes(target, "EARLIER"));

    RipJob job;
    job.jobId = QStringLiteral("L-7");
    job.inputPath = m_pdf;
    job.outputDir = outDir;
    job.calibration = QVariantMap { { "expectedOutputPath", target } };
    QString program;
    if (korvax) {
        job.calibration.insert(QStringLiteral("engineType"), engineType);
        // No validation step: the shape of the renderer is what is judged.
        job.calibration.insert(QStringLiteral("korvaxPclInfoPath"), QString());
        // The renderer is given the payload and the PCL path, last.
        program = script(m_dir->filePath(QStringLiteral("bin/korvax-render")),
            "for a; do IN=$OUT; OUT=$a; done\n" + body);
        qputenv("TALV_KORVAX_RENDER", QFile::encodeName(program));
    } else {
        // The engine is given the job file, which names the payload and the output.
        program = script(m_dir->filePath(QStringLiteral("bin/rip-engine")),
            "IN=$(sed -n 's/.*\"inputPath\": \"\\(.*\\)\".*/\\1/p' \"$1\")\n"
            "OUT=$(sed -n 's/.*\"expectedOutputPath\": \"\\(.*\\)\".*/\\1/p' \"$1\")\n"
            "[ \"$OUT\" = \"" + QFile::encodeName(jobFile) + "\" ] && IN=$1\n" + body);
        qputenv("TALV_RIP_ENGINE", QFile::encodeName(program));
    }
    QVERIFY(!program.isEmpty());

    RipResult result;
    const bool ok = hosted.rip->processJob(job, result);
    QCOMPARE(result.errors, error.isEmpty() ? QStringList() : QStringList { error.contains(QLatin1String("%1")) ? error.arg(program) : error });
    QCOMPARE(ok, error.isEmpty());
    if (ok)
        QCOMPARE(result.outputPath, target);
    // Whatever the program left running has ended: nothing changes afterwards.
    QThread::msleep(1000);
    QCOMPARE(readBytes(target), left);
    QCOMPARE(hiddenFiles(outDir), QStringList());
    QCOMPARE(hiddenFiles(QFileInfo(m_pdf).absolutePath()), QStringList());
    // The payload is there for a second run, whatever this one did to it.
    QVERIFY(QFileInfo(m_pdf).isFile());
}

void RipEngineShapesTest::programOptionsOnlyWhereTheyStartAProgram_data()
{
    QTest::addColumn<QVariantMap>("calibration");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("runs"); // programs started

    // An empty validator names none: the render is not validated.
    QTest::newRow("korvax, empty validator")
        << QVariantMap { { "engineType", "korvax" }, { "korvaxPclInfoPath", "" } } << true << QString() << 1;
    QTest::newRow("korvax, validator skipped")
        << QVariantMap { { "engineType", "korvax" }, { "korvaxPclInfoPath", "/bin/false" }, { "skipPclValidation", true } }
        << true << QString() << 1;
    QTest::newRow("korvax, empty renderer")
        << QVariantMap { { "engineType", "korvax" }, { "korvaxRenderPath", "" } } << false
        << QStringLiteral("Korvax render command is not configured.") << 0;
    // The hot-folder road starts no program: whatever program option the job carries.
    QTest::newRow("hot folder, engine path")
        << QVariantMap { { "engineType", "hotfolder" }, { "hotfolderPath", "HOT" }, { "enginePath", "/bin/true" },
               { "korvaxRenderPath", "/bin/true" } }
        << true << QString() << 0;
    // The generic road's engine comes from the configuration; a Korvax option is no part of it.
    QTest::newRow("generic, korvax option")
        << QVariantMap { { "korvaxRenderPath", "/bin/false" } } << true << QString() << 1;
    QTest::newRow("generic, empty engine path")
        << QVariantMap { { "enginePath", "" } } << false
        << QStringLiteral("External RIP engine is not configured or executable.") << 0;
}

void RipEngineShapesTest::programOptionsOnlyWhereTheyStartAProgram()
{
    QFETCH(QVariantMap, calibration);
    QFETCH(bool, succeeds);
    QFETCH(QString, error);
    QFETCH(int, runs);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    qputenv("TALV_KORVAX_RENDER", QFile::encodeName(standins.path("korvax-render")));
    qputenv("TALV_KORVAX_PCL_INFO", QFile::encodeName(standins.path("korvax-pcl-info")));
    qputenv("TALV_RIP_ENGINE", QFile::encodeName(standins.path("rip-engine")));
    if (calibration.value(QStringLiteral("hotfolderPath")) == QLatin1String("HOT"))
        calibration.insert(QStringLiteral("hotfolderPath"), m_dir->filePath(QStringLiteral("nanopi")));

    RipJob job;
    job.jobId = QStringLiteral("L-7");
    job.inputPath = m_pdf;
    job.outputDir = m_dir->filePath(QStringLiteral("rip/out"));
    job.calibration = calibration;
    RipResult result;
    QCOMPARE(hosted.rip->processJob(job, result), succeeds);
    QCOMPARE(result.errors, error.isEmpty() ? QStringList() : QStringList { error });
    QCOMPARE(standins.calls().size(), runs);
}

QTEST_GUILESS_MAIN(RipEngineShapesTest)
#include "tst_rip_engine_shapes.moc"
