/*
 * Checks the road on which the plugin runs a renderer and then a validator: the command lines it
 * builds, the programs it picks, its reports when one of them fails, and the fate of a PCL file
 * that was there before. example() supplies a full job that each test adapts. The argument tests
 * use a dry run and read the commands from the result's metadata. The others start the Standins
 * programs, steer them with STANDIN_ variables and count the calls. The validator runs only after
 * the renderer has ended well and left a file.
 */
#include "RipTestSupport.h"

#include <QFileInfo>

using talv::plugins::RipJob;
using talv::plugins::RipResult;
using namespace riptest;

// The job column of renderArguments_data() and its QFETCH keep a whole RipJob in a QVariant, which
// this declaration allows. It has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(RipJob)

// The Korvax road on this machine: the renderer writes PCL, then the validator checks it.
class RipKorvaxCliTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rendersAndValidates();
    void programsOnTheSearchPath();
    void renderArguments_data();
    void renderArguments();
    void validatorArguments_data();
    void validatorArguments();
    void dryRunAndMask();
    void failures_data();
    void failures();
    void earlierPclIsNoOutput();
    void timeoutsRefused();

private:
    RipJob example() const;
    std::unique_ptr<QTemporaryDir> m_dir; // fresh for every test: old outputs would count
};

// The STANDIN_ variables belong to the process and outlive a test. Without the clearing, an exit
// code set for one row of failures() would also make the next row fail.
void RipKorvaxCliTest::init()
{
    clearEnvironment();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("jobs/L-7.pdf")), "%PDF-1.4\n%%EOF\n"));
}

// The command line follows from these values. "OKI Pro1050" becomes model Pro1050, CMYK+W becomes
// mode CMYKW, 1200 becomes 1200dpi, underprint becomes the order Bottom, and 80 is passed on as
// the density. The input exists, but the folder rip/out does not until a job creates it.
RipJob RipKorvaxCliTest::example() const
{
    RipJob job;
    job.jobId = QStringLiteral("L-7");
    job.inputPath = m_dir->filePath(QStringLiteral("jobs/L-7.pdf"));
    job.outputDir = m_dir->filePath(QStringLiteral("rip/out"));
    job.printerModel = QStringLiteral("OKI Pro1050");
    job.color = QVariantMap { { "mode", "CMYK+W" }, { "dpi", 1200 } };
    job.white = QVariantMap { { "mode", "underprint" }, { "densityPercent", 80 } };
    job.calibration = QVariantMap { { "engineType", "korvax" }, { "printer", "Pro1050-A" } };
    return job;
}

// The complete good run: both programs start, and the whole result is compared.
void RipKorvaxCliTest::rendersAndValidates()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    // Both programs are named by full path, and the metadata has to show these paths as the first
    // word of each command.
    qputenv("TALV_KORVAX_RENDER", QFile::encodeName(standins.path("korvax-render")));
    qputenv("TALV_KORVAX_PCL_INFO", QFile::encodeName(standins.path("korvax-pcl-info")));
    qputenv("STANDIN_KORVAX_RENDER_STDOUT", "1 page\n");
    qputenv("STANDIN_KORVAX_PCL_INFO_STDOUT", "order CMYKW ok\n");

    RipResult result = staleResult();
    QVERIFY2(hosted.rip->processJob(example(), result), qPrintable(result.errors.join('\n')));
    const QString pdf = m_dir->filePath(QStringLiteral("jobs/L-7.pdf"));
    const QString pcl = m_dir->filePath(QStringLiteral("rip/out/L-7.pcl"));
    const QStringList render { "--printer", "Pro1050-A", "--model", "Pro1050", "--mode", "CMYKW",
        "--resolution", "1200dpi", "--extra-mode", "Solid", "--extra-order", "Bottom", "--extra-density",
        "80", pdf, pcl };
    const QStringList validate { "--model", "Pro1050", "--expect-order", "CMYKW", pcl };
    // The order of the list matters: the renderer has to be called before the validator. Both get
    // the final path of the PCL and not a temporary one.
    QCOMPARE(standins.calls(),
        (QList<QStringList> {
            QStringList { "korvax-render" } + render, QStringList { "korvax-pcl-info" } + validate }));

    QVERIFY(result.success);
    QCOMPARE(result.outputPath, pcl);
    QVERIFY(QFileInfo::exists(pcl));
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());
    // The whole map is compared, so an exit code or a time limit reported after a good run would
    // fail here. Output that stayed empty is still listed, as an empty text.
    QCOMPARE(result.metadata,
        (QVariantMap { { "engineType", "korvax" },
            { "renderCommand", QStringList { standins.path("korvax-render") } + render },
            { "validatorCommand", QStringList { standins.path("korvax-pcl-info") } + validate },
            { "jobJson", m_dir->filePath(QStringLiteral("rip/out/L-7.job.json")) }, { "pclOutputPath", pcl },
            { "korvaxMode", "CMYKW" }, { "stdout", "1 page\n" }, { "stderr", "" },
            { "validatorStdout", "order CMYKW ok\n" }, { "validatorStderr", "" } }));
}

// init() has cleared the variables, so the plugin falls back to the bare program names, which the
// system looks up on the search path.
void RipKorvaxCliTest::programsOnTheSearchPath()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    SearchPath path(standins.folder());

    RipJob job = example();
    // Replacing the map also drops the printer that example() names. The default Korvax-Direct
    // appears in its place, as the first call shows.
    job.calibration = QVariantMap { { "engineType", "korvax" } };
    RipResult result;
    QVERIFY2(hosted.rip->processJob(job, result), qPrintable(result.errors.join('\n')));
    const QList<QStringList> calls = standins.calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).mid(0, 3), (QStringList { "korvax-render", "--printer", "Korvax-Direct" }));
    QCOMPARE(calls.at(1).constFirst(), QStringLiteral("korvax-pcl-info"));
    // The metadata keeps the bare name as it was used and not the path where the program was
    // found.
    QCOMPARE(
        result.metadata.value("renderCommand").toStringList().constFirst(), QStringLiteral("korvax-render"));

    // The environment wins over the program name.
    qputenv("TALV_KORVAX_RENDER", "/no/such/render");
    QVERIFY(!hosted.rip->processJob(job, result));
    QCOMPARE(result.errors,
        QStringList { "Korvax render failed: could not start /no/such/render: No such file or directory." });
    // Still the two calls of the first job. When the named renderer cannot start, the one on the
    // search path does not step in, and the validator is not run either.
    QCOMPARE(standins.calls().size(), 2);
}

// Each row pairs a job with the arguments expected between the program name and the two paths. The
// rows start from `plain`, which has no colour or white settings, so an additional argument comes
// from what the row itself adds.
void RipKorvaxCliTest::renderArguments_data()
{
    QTest::addColumn<RipJob>("job");
    QTest::addColumn<QStringList>("arguments"); // between "--mode X" ... and the two paths

    // The model is trimmed, its first word is dropped whatever its case, and the other words are
    // joined: "  oki  Pro 9542 " gives Pro9542.
    RipJob plain = example();
    plain.printerModel = QStringLiteral("  oki  Pro 9542 ");
    plain.color.clear();
    plain.white.clear();
    // A printer that is given but empty stays empty. The default name is used only when the key is
    // absent.
    plain.calibration = QVariantMap { { "engineType", "korvax" }, { "printer", "" } };
    QTest::newRow("plain") << plain
                           << QStringList { "--printer", "", "--model", "Pro9542", "--mode", "CMYK" };

    // The maker is dropped only as a word of its own. With no blank behind it, OKIPro330 is passed
    // on whole.
    RipJob noMaker = plain;
    noMaker.printerModel = QStringLiteral("OKIPro330");
    QTest::newRow("maker without blank")
        << noMaker << QStringList { "--printer", "", "--model", "OKIPro330", "--mode", "CMYK" };
    // Blanks alone leave no model, and then the --model option is left out rather than passed with
    // an empty value.
    RipJob noModel = plain;
    noModel.printerModel = QStringLiteral("   ");
    QTest::newRow("no model token") << noModel << QStringList { "--printer", "", "--mode", "CMYK" };

    // Replaces the colour map but adds to the calibration, because the engineType in there keeps
    // the job on this road.
    const auto withColor = [&](const QVariantMap &color, const QVariantMap &calibration = {}) {
        RipJob job = plain;
        job.color = color;
        for (auto it = calibration.constBegin(); it != calibration.constEnd(); ++it)
            job.calibration.insert(it.key(), it.value());
        return job;
    };
    // Ends with --mode, so each row that uses it has to go on with the mode itself.
    const QStringList head { "--printer", "", "--model", "Pro9542", "--mode" };
    // The value is not rounded to the nearest step: 1199 gives 600dpi, and only 1200, as in
    // example(), gives 1200dpi.
    QTest::newRow("dpi 1199") << withColor({ { "dpi", 1199 } })
                              << head + QStringList { "CMYK", "--resolution", "600dpi" };
    // Zero and negative values do not fail the job; the command just has no --resolution.
    QTest::newRow("dpi 0") << withColor({ { "dpi", 0 } }) << head + QStringList { "CMYK" };
    QTest::newRow("dpi negative") << withColor({ { "dpi", -600 } }) << head + QStringList { "CMYK" };
    QTest::newRow("dpi from calibration")
        << withColor({}, { { "dpi", 600 } }) << head + QStringList { "CMYK", "--resolution", "600dpi" };
    // The colour key is there, so the calibration's is not asked.
    QTest::newRow("dpi not a number")
        << withColor({ { "dpi", "high" } }, { { "dpi", 1200 } }) << head + QStringList { "CMYK" };

    // Shows how texts are looked up in several maps. An empty text does not count as given:
    // destinationIccPath in the colour map and dither in the screening map are passed over for the
    // calibration's values. With dpi above, the mere presence of the key decides. Where both maps
    // hold a text, media goes before calibration for the page size, and calibration before printer
    // for the profile. A false blackPointCompensation is still passed, spelled "False".
    RipJob options = withColor({ { "sourceIccPath", "/icc/src.icc" }, { "destinationIccPath", "" },
                                   { "renderingIntent", "perceptual" }, { "blackPointCompensation", false } },
        { { "destinationIccPath", "/icc/dst.icc" }, { "dither", "Floyd" }, { "profile", "fine" },
            { "pageSize", "calibration size" } });
    options.media = QVariantMap { { "pageSize", "100x150mm" } };
    options.screening = QVariantMap { { "dither", "" } };
    options.printer = QVariantMap { { "profile", "printer profile" } };
    QTest::newRow("valued options") << options
                                    << head
            + QStringList { "CMYK", "--page-size", "100x150mm", "--profile", "fine", "--dither", "Floyd",
                  "--source-icc", "/icc/src.icc", "--destination-icc", "/icc/dst.icc", "--rendering-intent",
                  "perceptual", "--black-point-compensation", "False" };
    // The calibration has no profile here, so the printer's is taken. The lambda is called on the
    // spot to build the changed copy within the row.
    QTest::newRow("profile from printer") << [&] {
        RipJob job = plain;
        job.printer = QVariantMap { { "profile", "printer profile" } };
        return job;
    }() << head + QStringList { "CMYK", "--profile", "printer profile" };

    // Output modes; extra-channel arguments only for modes with W, and for CMYKL.
    const auto withModes
        = [&](const QVariantMap &color, const QVariantMap &white, const QVariantMap &printer = {}) {
              // The three maps are replaced whole, so one given as {} is really empty. The
              // calibration of `plain` stays.
              RipJob job = plain;
              job.color = color;
              job.white = white;
              job.printer = printer;
              return job;
          };
    // "underprint" tells where white would go, not that there is a white channel. The explicit
    // CMYK stands, and no extra-channel argument is added.
    QTest::newRow("CMYK with white map")
        << withModes({ { "mode", "CMYK" } }, { { "mode", "underprint" } }) << head + QStringList { "CMYK" };
    // The density in the white map is ignored, because CMY has no extra channel to apply it to.
    QTest::newRow("CMY") << withModes({ { "mode", "cmy" } }, { { "densityPercent", 50 } })
                         << head + QStringList { "CMY" };
    QTest::newRow("grey") << withModes({ { "mode", "Grey" } }, { { "mode", "spotWhite" } })
                          << head + QStringList { "K1" };
    // Without a plus sign this is not read as a white mode. It falls back to CMYK without an
    // error.
    QTest::newRow("CMYKW written plain")
        << withModes({ { "mode", "CMYK W" } }, {}) << head + QStringList { "CMYK" };
    QTest::newRow("capability White")
        << withModes({ { "mode", "White" } }, {}) << head + QStringList { "CMYK" };
    // Solid and 100 are the defaults when the white map gives neither a mode nor a density. No
    // --extra-order appears, since nothing names one.
    QTest::newRow("clear") << withModes({ { "mode", "cmyk-clear" } },
        {}) << head + QStringList { "CMYKL", "--extra-mode", "Solid", "--extra-density", "100" };
    // Case and the blanks around the plus sign do not matter. "overprint" puts the white on top,
    // the opposite of "underprint" in example().
    QTest::newRow("cmyk + white with blanks")
        << withModes({ { "mode", "cmyk + white" } }, { { "mode", "overprint" } })
        << head
            + QStringList { "CMYKW", "--extra-mode", "Solid", "--extra-order", "Top", "--extra-density",
                  "100" };
    // The printer's mode is used when the colour map has none; the next row shows that its
    // colorMode serves as well.
    QTest::newRow("printer mode") << withModes({}, {}, { { "mode", "CMYW" } })
                                  << head
            + QStringList { "CMYW", "--extra-mode", "Solid", "--extra-density", "100" };
    QTest::newRow("printer colorMode")
        << withModes({}, {}, { { "colorMode", "CMYK+L" } })
        << head + QStringList { "CMYKL", "--extra-mode", "Solid", "--extra-density", "100" };
    // Unlike "underprint", this white mode names an output mode of its own and therefore goes
    // before the CMYK of the colour map.
    QTest::newRow("white only") << withModes({ { "mode", "CMYK" } }, { { "mode", "White-Only" } })
                                << head
            + QStringList { "W", "--extra-mode", "Solid", "--extra-density", "100" };
    // The white map alone sets the output mode here. An extraMode is passed on as written, so
    // "custom" replaces the default Solid.
    QTest::newRow("K plus white") << withModes({}, { { "mode", "k+white" }, { "extraMode", "custom" } })
                                  << head
            + QStringList { "KW", "--extra-mode", "custom", "--extra-density", "100" };
    // The white mode can decide two arguments at once: autoWhite gives the extra mode Tonal and
    // also the order Bottom.
    QTest::newRow("auto white") << withModes({ { "mode", "CMYK+W" } }, { { "mode", "autoWhite" } })
                                << head
            + QStringList { "CMYKW", "--extra-mode", "Tonal", "--extra-order", "Bottom", "--extra-density",
                  "100" };
    // The renderer's word is spelled with "Gray" while the job's has "Grey", so the text cannot
    // simply be passed through. The order is matched without regard to case and written as "Top".
    QTest::newRow("inverted grey copy")
        << withModes({ { "mode", "CMYK+W" } }, { { "mode", "invertedGreyCopy" }, { "order", "TOP" } })
        << head
            + QStringList { "CMYKW", "--extra-mode", "InvertedGrayCopy", "--extra-order", "Top",
                  "--extra-density", "100" };
    // An empty extraOrder is not overridden by "order"; the white mode decides.
    QTest::newRow("empty extraOrder") << withModes(
        { { "mode", "CMYK+W" } }, { { "mode", "spotwhite" }, { "extraOrder", "" }, { "order", "top" } })
                                      << head
            + QStringList { "CMYKW", "--extra-mode", "Solid", "--extra-order", "Bottom", "--extra-density",
                  "100" };
    // A word that is no known order drops the --extra-order argument and does not fail the job.
    // The mode "solid" brings no order of its own to fill in.
    QTest::newRow("unknown order word")
        << withModes({ { "mode", "CMYK+W" } }, { { "mode", "solid" }, { "extraOrder", "sideways" } })
        << head + QStringList { "CMYKW", "--extra-mode", "Solid", "--extra-density", "100" };
    QTest::newRow("auto order") << withModes({ { "mode", "CMYK+W" } }, { { "extraOrder", "Auto" } })
                                << head
            + QStringList { "CMYKW", "--extra-mode", "Solid", "--extra-order", "Auto", "--extra-density",
                  "100" };

    // Fixes the colour mode to CMYK+W, so that the rows below differ only in the density and
    // threshold they find in the white or media map.
    const auto withWhite = [&](const QVariantMap &white, const QVariantMap &media = {}) {
        RipJob job = withModes({ { "mode", "CMYK+W" } }, white);
        job.media = media;
        return job;
    };
    // Ends with --extra-density, so a row goes on with the density value. There is no
    // --extra-order, because these white maps name neither an order nor a mode that implies one.
    const QStringList cmykw = head + QStringList { "CMYKW", "--extra-mode", "Solid", "--extra-density" };
    // Zero is a real threshold and is passed on; only a missing or negative one leaves the
    // argument out.
    QTest::newRow("threshold 0") << withWhite({ { "thresholdPercent", 0 } })
                                 << cmykw + QStringList { "100", "--extra-threshold", "0" };
    // Percent is scaled to the range 0 to 255 and the fraction is cut off: 50 percent is 127.5 and
    // becomes 127.
    QTest::newRow("threshold 50") << withWhite({ { "thresholdPercent", 50 } })
                                  << cmykw + QStringList { "100", "--extra-threshold", "127" };
    QTest::newRow("threshold 100") << withWhite({ { "thresholdPercent", 100 } })
                                   << cmykw + QStringList { "100", "--extra-threshold", "255" };
    // Values above 100 percent are held at 255, the top of the range.
    QTest::newRow("threshold 150") << withWhite({ { "thresholdPercent", 150 } })
                                   << cmykw + QStringList { "100", "--extra-threshold", "255" };
    QTest::newRow("threshold -1") << withWhite({ { "thresholdPercent", -1 } })
                                  << cmykw + QStringList { "100" };
    // The density stays in percent and has no such upper limit, so 250 reaches the renderer
    // unchanged.
    QTest::newRow("density 250") << withWhite({ { "densityPercent", 250 } }) << cmykw + QStringList { "250" };
    // The media map fills in what the white map does not say. 20 percent of 255 is exactly 51.
    QTest::newRow("density and threshold from media")
        << withWhite({}, { { "densityPercent", 85 }, { "thresholdPercent", 20 } })
        << cmykw + QStringList { "85", "--extra-threshold", "51" };
}

// The dry run is added here and not in the rows, so no program has to exist; the command is read
// from the metadata. With no variable set, it starts with the bare program name.
void RipKorvaxCliTest::renderArguments()
{
    QFETCH(RipJob, job);
    QFETCH(QStringList, arguments);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    job.calibration.insert("dryRun", true);
    RipResult result;
    QVERIFY2(hosted.rip->processJob(job, result), qPrintable(result.errors.join('\n')));
    const QString pcl = job.outputDir + QStringLiteral("/L-7.pcl");
    QCOMPARE(result.metadata.value("renderCommand").toStringList(),
        (QStringList { "korvax-render" } + arguments + QStringList { job.inputPath, pcl }));
    // The reported mode has to be the word that follows --mode. Each row must therefore contain
    // --mode, or the index would point at the first argument.
    QCOMPARE(result.metadata.value("korvaxMode").toString(), arguments.at(arguments.indexOf("--mode") + 1));
}

// The validator is told only what is known: the order of the colours for the modes that have one,
// and the model when there is one. "K" becomes the mode K1, for which no order is expected.
void RipKorvaxCliTest::validatorArguments_data()
{
    QTest::addColumn<QString>("printerModel");
    QTest::addColumn<QString>("colorMode");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("CMYK") << "OKI Pro330"
                          << "CMYK" << QStringList { "--model", "Pro330", "--expect-order", "CMYK" };
    QTest::newRow("K1 expects no order") << "OKI Pro330"
                                         << "K" << QStringList { "--model", "Pro330" };
    QTest::newRow("no model") << ""
                              << "CMY" << QStringList { "--expect-order", "CMY" };
}

void RipKorvaxCliTest::validatorArguments()
{
    QFETCH(QString, printerModel);
    QFETCH(QString, colorMode);
    QFETCH(QStringList, arguments);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    RipJob job = example();
    job.printerModel = printerModel;
    job.color = QVariantMap { { "mode", colorMode } };
    // Without the white settings of example(), the mode depends on the row's colour alone.
    job.white.clear();
    job.calibration.insert("dryRun", true);
    // Replaces the usual path, the job id with .pcl in the output folder. Because this is a dry
    // run, no PCL appears in the working folder.
    job.calibration.insert("expectedOutputPath", "-out.pcl");
    RipResult result;
    QVERIFY(hosted.rip->processJob(job, result));
    // A relative path that looks like an option is passed so that it cannot be read as one.
    QCOMPARE(result.metadata.value("validatorCommand").toStringList(),
        QStringList { "korvax-pcl-info" } + arguments + QStringList { "./-out.pcl" });
    QCOMPARE(result.metadata.value("renderCommand").toStringList().constLast(), QStringLiteral("./-out.pcl"));
    // The "./" is added for the command lines only; the result reports the path as the job gave
    // it.
    QCOMPARE(result.outputPath, QStringLiteral("-out.pcl"));
}

// A white mask cannot be handed to the renderer, so it is kept in the job file and the metadata
// and reported by a warning, while the job itself succeeds.
void RipKorvaxCliTest::dryRunAndMask()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    // Both programs could be started from here, so the empty list of calls proves that the dry run
    // held them back.
    SearchPath path(standins.folder());

    RipJob job = example();
    job.inputPath = m_dir->filePath(QStringLiteral("jobs/missing.pdf")); // a dry run does not look
    job.white.insert("maskPath", "/jobs/L-7-mask.png");
    job.calibration.insert("dryRun", true);
    RipResult result;
    QVERIFY(hosted.rip->processJob(job, result));
    QVERIFY(standins.calls().isEmpty());
    QCOMPARE(result.outputPath, m_dir->filePath(QStringLiteral("rip/out/L-7.pcl")));
    // The order is fixed: the mask's warning comes while the command is prepared, the one for the
    // dry run at the end.
    QCOMPARE(result.warnings,
        (QStringList {
            "Korvax CLI bridge preserved the TALV white mask in job JSON; direct mask injection requires "
            "a Korvax mask input option.",
            "Korvax dry run completed without invoking render commands." }));
    QCOMPARE(result.metadata.value("whiteMaskPath").toString(), QStringLiteral("/jobs/L-7-mask.png"));
    QVERIFY(result.metadata.contains("renderCommand") && result.metadata.contains("validatorCommand"));
    QVERIFY(!result.metadata.value("renderCommand").toStringList().contains("/jobs/L-7-mask.png"));
    QCOMPARE(readJsonObject(m_dir->filePath(QStringLiteral("rip/out/L-7.job.json")))
                 .value("white")
                 .toObject()
                 .value("maskPath")
                 .toString(),
        QStringLiteral("/jobs/L-7-mask.png"));
}

// Rows stop the run at each stage in turn. `runs` counts the programs that started: 0 when the
// renderer is missing, 1 when the run ends before the validator, 2 when the validator ran as well.
void RipKorvaxCliTest::failures_data()
{
    QTest::addColumn<QByteArrayList>("settings"); // NAME=value pairs for the stand-ins
    QTest::addColumn<QVariantMap>("calibration");
    QTest::addColumn<bool>("installed"); // false: the validator is missing; "MISSING_RENDER": the renderer
    QTest::addColumn<QString>("error"); // empty: success; %render and %info: the programs
    QTest::addColumn<QVariantMap>("metadata"); // entries the result must hold
    QTest::addColumn<int>("runs");

    QTest::newRow("render exit 4") << QByteArrayList { "KORVAX_RENDER_EXIT=4" } << QVariantMap() << true
                                   << "Korvax render failed: %render exited with code 4."
                                   << QVariantMap { { "exitCode", 4 } } << 1;
    // A program ended by a signal has no exit code of its own, so the signal is reported under a
    // separate key. Signal 6 is the one abort() raises.
    QTest::newRow("render crash") << QByteArrayList { "KORVAX_RENDER_CRASH=1" } << QVariantMap() << true
                                  << "Korvax render failed: %render killed by signal 6."
                                  << QVariantMap { { "exitSignal", 6 } } << 1;
    // The program would sleep for 30 seconds but may run for only 300 milliseconds, so the limit
    // ends it long before it could finish.
    QTest::newRow("render hangs") << QByteArrayList { "KORVAX_RENDER_SLEEP_MS=30000" }
                                  << QVariantMap { { "engineTimeoutMs", 300 } } << true
                                  << "Korvax render timed out."
                                  << QVariantMap { { "timeoutMs", 300 }, { "stdout", "" } } << 1;
    // A program that is not there is reported as such at once, never as a time-out.
    QTest::newRow("renderer missing")
        << QByteArrayList { "MISSING_RENDER" } << QVariantMap() << true
        << "Korvax render failed: could not start /no/such/render: No such file or directory."
        << QVariantMap { { "stdout", "" } } << 0;
    // An exit code of 0 is not enough; the file has to be there too. The validator is not started
    // without it.
    QTest::newRow("no PCL written") << QByteArrayList { "KORVAX_RENDER_NO_OUTPUT=1" } << QVariantMap() << true
                                    << "Korvax output PCL file was not created." << QVariantMap() << 1;
    QTest::newRow("validator missing")
        << QByteArrayList() << QVariantMap() << false
        << "Korvax PCL validation failed: could not start /no/such/pcl-info: No such file or directory."
        << QVariantMap { { "validatorStdout", "" } } << 1;
    // The validator is missing here as well, yet the job succeeds, so a skipped check does not
    // even look for the program. The text "true" counts as true.
    QTest::newRow("validation skipped") << QByteArrayList() << QVariantMap { { "skipPclValidation", "true" } }
                                        << false << QString() << QVariantMap() << 1;
    // The validator's exit code and output have keys of their own, so they cannot be mistaken for
    // the renderer's.
    QTest::newRow("validator exit 2")
        << QByteArrayList { "KORVAX_PCL_INFO_EXIT=2", "KORVAX_PCL_INFO_STDERR=bad order" } << QVariantMap()
        << true << "Korvax PCL validation failed: %info exited with code 2."
        << QVariantMap { { "validatorExitCode", 2 }, { "validatorStderr", "bad order" } } << 2;
    QTest::newRow("validator crash") << QByteArrayList { "KORVAX_PCL_INFO_CRASH=1" } << QVariantMap() << true
                                     << "Korvax PCL validation failed: %info killed by signal 6."
                                     << QVariantMap { { "validatorExitSignal", 6 } } << 2;
    // The limit from the job applies to the validator too. The renderer ends in time here, so the
    // message names the validation.
    QTest::newRow("validator hangs") << QByteArrayList { "KORVAX_PCL_INFO_SLEEP_MS=30000" }
                                     << QVariantMap { { "engineTimeoutMs", 300 } } << true
                                     << "Korvax PCL validation timed out."
                                     << QVariantMap { { "timeoutMs", 300 } } << 2;
}

// Sets up the programs as the row asks, runs the job once, and checks the points that are common
// to good and failed runs.
void RipKorvaxCliTest::failures()
{
    QFETCH(QByteArrayList, settings);
    QFETCH(QVariantMap, calibration);
    QFETCH(bool, installed);
    QFETCH(QString, error);
    QFETCH(QVariantMap, metadata);
    QFETCH(int, runs);

    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    qputenv("TALV_KORVAX_RENDER", QFile::encodeName(standins.path("korvax-render")));
    qputenv("TALV_KORVAX_PCL_INFO",
        installed ? QFile::encodeName(standins.path("korvax-pcl-info")) : QByteArray("/no/such/pcl-info"));
    // MISSING_RENDER is a word of its own with no value, so it has to be handled before the text
    // is split at the equals sign.
    for (const QByteArray &setting : settings) {
        if (setting == "MISSING_RENDER") {
            qputenv("TALV_KORVAX_RENDER", "/no/such/render");
            continue;
        }
        // Splits at the first equals sign: KORVAX_RENDER_EXIT=4 sets STANDIN_KORVAX_RENDER_EXIT to
        // 4. A value may itself contain further equals signs.
        const int eq = setting.indexOf('=');
        qputenv(QByteArray("STANDIN_" + setting.left(eq)).constData(), setting.mid(eq + 1));
    }
    // The paths are known only once the Standins object exists, so the table holds marks that are
    // replaced here in the fetched copy.
    error.replace("%render", standins.path("korvax-render"))
        .replace("%info", standins.path("korvax-pcl-info"));

    RipJob job = example();
    for (auto it = calibration.constBegin(); it != calibration.constEnd(); ++it)
        job.calibration.insert(it.key(), it.value());
    RipResult result;
    const bool ok = hosted.rip->processJob(job, result);
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(result.success, ok);
    QCOMPARE(result.errors, error.isEmpty() ? QStringList() : QStringList { error });
    // Only the entries a row lists are compared; others may be present. timeoutMs is the
    // exception: it may appear only after a time-out, which the next check makes sure of.
    for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
        QCOMPARE(result.metadata.value(it.key()), it.value());
    if (!metadata.contains("timeoutMs"))
        QVERIFY(!result.metadata.contains("timeoutMs"));
    QCOMPARE(standins.calls().size(), runs);
    // The path is reported after a failure too, so a caller has to look at `success` and cannot
    // take a filled outputPath for a finished file.
    QCOMPARE(result.outputPath, m_dir->filePath(QStringLiteral("rip/out/L-7.pcl")));
    QCOMPARE(result.metadata.value("engineType").toString(), QStringLiteral("korvax"));
    QVERIFY(result.metadata.contains("stdout") && result.metadata.contains("stderr"));
}

// The renderer writes to the final path, so an earlier PCL there could pass for its output, or be
// lost when the run fails. Four runs in the same folder check both, and the earlier content has to
// survive the first three.
void RipKorvaxCliTest::earlierPclIsNoOutput()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    qputenv("TALV_KORVAX_RENDER", QFile::encodeName(standins.path("korvax-render")));
    qputenv("TALV_KORVAX_PCL_INFO", QFile::encodeName(standins.path("korvax-pcl-info")));
    const QString pcl = m_dir->filePath(QStringLiteral("rip/out/L-7.pcl"));
    QVERIFY(writeBytes(pcl, "earlier job's PCL"));
    const QDir out(m_dir->filePath(QStringLiteral("rip/out")));
    // Hidden and system files are listed as well, so a copy set aside under a hidden name and
    // forgotten would show up.
    const auto files = [&] { return out.entryList(QDir::Files | QDir::Hidden | QDir::System); };

    // A renderer that exits 0 without writing: the earlier file is no result, and stays.
    qputenv("STANDIN_KORVAX_RENDER_NO_OUTPUT", "1");
    RipResult result;
    QVERIFY(!hosted.rip->processJob(example(), result));
    QCOMPARE(result.errors, QStringList { "Korvax output PCL file was not created." });
    QCOMPARE(readBytes(pcl), QByteArray("earlier job's PCL"));
    QCOMPARE(standins.calls().size(), 1); // the validator did not check the earlier file
    QCOMPARE(files(), (QStringList { "L-7.job.json", "L-7.pcl" }));

    // A renderer that hangs is killed; the earlier file comes back.
    qunsetenv("STANDIN_KORVAX_RENDER_NO_OUTPUT");
    qputenv("STANDIN_KORVAX_RENDER_SLEEP_MS", "30000");
    RipJob job = example();
    job.calibration.insert("engineTimeoutMs", 300);
    QVERIFY(!hosted.rip->processJob(job, result));
    // The limit of 300 milliseconds is set in this job alone; the runs after it start again from
    // example().
    QCOMPARE(result.errors, QStringList { "Korvax render timed out." });
    QCOMPARE(readBytes(pcl), QByteArray("earlier job's PCL"));
    QCOMPARE(files(), (QStringList { "L-7.job.json", "L-7.pcl" }));

    // A new PCL that fails its check replaces nothing, and is not left behind.
    qunsetenv("STANDIN_KORVAX_RENDER_SLEEP_MS");
    qputenv("STANDIN_KORVAX_PCL_INFO_EXIT", "3");
    QVERIFY(!hosted.rip->processJob(example(), result));
    // Only the beginning is compared, since the rest of the message contains the path of the
    // program.
    QVERIFY2(result.errors.join('\n').startsWith(QLatin1String("Korvax PCL validation failed")),
        qPrintable(result.errors.join('\n')));
    QCOMPARE(readBytes(pcl), QByteArray("earlier job's PCL"));
    QCOMPARE(files(), (QStringList { "L-7.job.json", "L-7.pcl" }));
    // The variable would stay set for the whole process and make the last run fail as well.
    qunsetenv("STANDIN_KORVAX_PCL_INFO_EXIT");

    // A good run replaces it and leaves nothing else.
    QVERIFY2(hosted.rip->processJob(example(), result), qPrintable(result.errors.join('\n')));
    // The new content shows that the earlier file really was replaced. The hex escape ends at the
    // percent sign, which is no hex digit, so \x1b is a single byte.
    QCOMPARE(readBytes(pcl), QByteArray("\x1b%-12345X@PJL stand-in\n"));
    QCOMPARE(files(), (QStringList { "L-7.job.json", "L-7.pcl" }));
}

// A limit that cannot be used is refused and not replaced by a default. The upper bound of
// 86400000 milliseconds is one day: 24 x 60 x 60 x 1000.
void RipKorvaxCliTest::timeoutsRefused()
{
    HostedRip hosted;
    QVERIFY(hosted.rip);
    Standins standins;
    // No validator is set up, because the refusal has to come before the first program starts.
    qputenv("TALV_KORVAX_RENDER", QFile::encodeName(standins.path("korvax-render")));
    // 0 once waited five minutes, and so did what is no number.
    for (const QVariant &timeout : { QVariant(0), QVariant(-1), QVariant("soon") }) {
        RipJob job = example();
        job.calibration.insert("engineTimeoutMs", timeout);
        RipResult result;
        QVERIFY(!hosted.rip->processJob(job, result));
        QCOMPARE(result.errors,
            QStringList {
                QStringLiteral("Option 'engineTimeoutMs' must be a whole number of milliseconds from 1 "
                               "to 86400000, not '%1'.")
                    .arg(timeout.toString()) });
    }
    // Checked once after the loop: none of the three values let a program start.
    QVERIFY(standins.calls().isEmpty());
}

// The programs are run without a display, so a QCoreApplication is enough here as well.
QTEST_GUILESS_MAIN(RipKorvaxCliTest)
#include "tst_rip_korvax_cli.moc"
