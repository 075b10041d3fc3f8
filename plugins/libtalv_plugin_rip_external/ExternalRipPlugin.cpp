#include "ExternalRipPlugin.h"

#include "RipArguments_p.h"
#include "RipMasks_p.h"
#include "RipOutput_p.h"

#include "process/ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <memory>

using talv::plugins::RipCapabilities;
using talv::plugins::RipJob;
using talv::plugins::RipResult;
using talv::process::ProcessResult;

namespace {

const int defaultTimeoutMs = 300000;

// Job options that once chose a program, and where the program comes from instead. A job
// names no program of its own: such an option is refused, but only on the road that would start
// it, and only with a value (an empty one names no program: no validator, or none configured).
enum class Road { Generic, KorvaxCli, KorvaxHotfolder };

struct ProgramOption
{
    const char *option;
    const char *variable;
    Road road;
};
const ProgramOption programOptions[] = { { "enginePath", "TALV_RIP_ENGINE", Road::Generic },
    { "korvaxRenderPath", "TALV_KORVAX_RENDER", Road::KorvaxCli },
    { "korvaxPclInfoPath", "TALV_KORVAX_PCL_INFO", Road::KorvaxCli } };

bool startsProgram(const ProgramOption &program, Road road, const QVariantMap &options)
{
    const QLatin1String key(program.option);
    if (program.road != road || options.value(key).toString().isEmpty())
        return false;
    // The validator runs only when the PCL is checked.
    return key != QLatin1String("korvaxPclInfoPath") || !options.value(QStringLiteral("skipPclValidation")).toBool();
}

// The payload format: the "inputFormat" option as given, else the path's suffix upper-cased.
QString inputFormatOf(const RipJob &job)
{
    const QString key = QStringLiteral("inputFormat");
    if (job.calibration.contains(key))
        return job.calibration.value(key).toString();
    return QFileInfo(job.inputPath).suffix().toUpper();
}

// The job id names every file the bridge writes, so it must stay one plain file name.
bool isPlainFileName(const QString &name)
{
    return name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// A RIP package's own job file carries the package's "status", which the bridge's form has not.
bool isPackageJobFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    return object.value(QLatin1String("format")).toString() == QLatin1String("TALV_RIP_JOB")
        && object.contains(QLatin1String("status"));
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isExecutable();
}

} // namespace

ExternalRipPlugin::ExternalRipPlugin()
    : ProductionPlugin("com.talv.plugins.rip.external")
{ }

QString ExternalRipPlugin::ripEngineName() const
{
    return QStringLiteral("TALV RIP Engine");
}

bool ExternalRipPlugin::isRipAvailable() const
{
    return isExecutableFile(enginePathFromEnvironment());
}

RipCapabilities ExternalRipPlugin::ripCapabilities() const
{
    RipCapabilities caps;
    caps.engineName = ripEngineName();
    caps.inputFormats = QStringList { "PDF", "TIFF", "PNG" };
    caps.outputFormats = QStringList { "PCL", "TIFF", "PDF", "JOB_JSON" };
    caps.colorModes = QStringList { "CMYK", "CMYK+W", "CMYK+Clear", "White", "K+White", "CMYW", "CMY" };
    caps.screeningMethods = QStringList { "external", "engine-default", "Serpentine", "Floyd", "EvenTone",
        "HybridEvenTone", "FMSoft", "AMRound", "AMLine", "AMRoundCMYKW" };
    caps.whiteChannel = true;
    caps.extra = QVariantMap { { QStringLiteral("enginePathEnv"), QStringLiteral("TALV_RIP_ENGINE") },
        { QStringLiteral("korvaxRenderEnv"), QStringLiteral("TALV_KORVAX_RENDER") },
        { QStringLiteral("korvaxPclInfoEnv"), QStringLiteral("TALV_KORVAX_PCL_INFO") },
        { QStringLiteral("korvaxHotfolderMode"),
            QStringLiteral("copy payload and job JSON to a mounted NanoPi incoming folder") } };
    return caps;
}

bool ExternalRipPlugin::processJob(const RipJob &given, RipResult &result)
{
    result = RipResult();
    const RipJob job = rip::withPackageFiles(given);
    if (job.jobId.isEmpty()) {
        result.errors.append(QStringLiteral("RIP job id is required."));
        return false;
    }
    if (job.outputDir.isEmpty()) {
        result.errors.append(QStringLiteral("RIP output directory is required."));
        return false;
    }
    if (job.inputPath.isEmpty()) {
        result.errors.append(QStringLiteral("RIP input path is required."));
        return false;
    }
    if (!isPlainFileName(job.jobId)) {
        result.errors.append(QStringLiteral("RIP job id '%1' is not a plain file name.").arg(job.jobId));
        return false;
    }
    const QString engineKey = QStringLiteral("engineType");
    const QString engine
        = (job.calibration.contains(engineKey) ? job.calibration.value(engineKey)
                                               : job.calibration.value(QStringLiteral("ripEngine")))
              .toString()
              .toLower();
    Road road = Road::Generic;
    if (engine == QLatin1String("korvax") || engine == QLatin1String("kor-vax")
        || engine == QLatin1String("oki-korvax"))
        road = Road::KorvaxCli;
    else if (engine == QLatin1String("korvax-hotfolder") || engine == QLatin1String("kor-vax-hotfolder")
        || engine == QLatin1String("oki-korvax-hotfolder") || engine == QLatin1String("hotfolder"))
        road = Road::KorvaxHotfolder;

    // Job data comes from files a user or a profile wrote; what runs on this machine may not.
    for (const ProgramOption &program : programOptions) {
        if (startsProgram(program, road, job.calibration)) {
            result.errors.append(QStringLiteral(
                "RIP job option '%1' is refused: the program comes only from the RIP configuration (%2).")
                                     .arg(QLatin1String(program.option), QLatin1String(program.variable)));
            return false;
        }
    }

    const QString format = inputFormatOf(job);
    if (format != QLatin1String("PDF") && format != QLatin1String("TIFF") && format != QLatin1String("PNG")) {
        result.errors.append(QStringLiteral("Unsupported RIP input format '%1'.")
                                 .arg(format.isEmpty() ? QStringLiteral("UNSPECIFIED") : format));
        return false;
    }

    const bool dryRun = job.calibration.value(QStringLiteral("dryRun")).toBool();
    if (!dryRun && !QFileInfo::exists(job.inputPath)) {
        result.errors.append(QStringLiteral("RIP input file does not exist."));
        return false;
    }

    // Every plate the job names goes with it, or nothing does: a RIP given the payload without
    // some sheet's mask would print that sheet without its white or spot ink. The hot folder
    // copies the masks even on a dry run.
    QList<rip::InkMasks> masks;
    QString maskError;
    if (!rip::jobMasks(job, &masks, &maskError)
        || ((!dryRun || road == Road::KorvaxHotfolder) && !rip::checkMaskFiles(job, masks, &maskError))) {
        result.errors.append(maskError);
        return false;
    }

    // mkpath also fails where a file holds the name.
    if (!QFileInfo(job.outputDir).isDir() && !QDir().mkpath(job.outputDir)) {
        result.errors.append(QStringLiteral("Could not create RIP output directory."));
        return false;
    }

    const QString jobJsonPath = QDir(job.outputDir).filePath(job.jobId + QStringLiteral(".job.json"));
    // The package's job file holds more than the bridge's form (its sheets, objects, options):
    // handed over from inside its own folder, the package keeps it.
    if (isPackageJobFile(jobJsonPath)) {
        result.errors.append(QStringLiteral("RIP job file %1 is the job file of a RIP package and is not "
                                            "replaced; choose an output folder outside the package.")
                                 .arg(QDir::toNativeSeparators(jobJsonPath)));
        return false;
    }
    if (!writeJobJson(job, jobJsonPath, result))
        return false;
    result.outputPath = jobJsonPath;
    result.metadata.insert(QStringLiteral("jobJson"), jobJsonPath);

    switch (road) {
    case Road::KorvaxCli:
        return processKorvaxJob(job, jobJsonPath, result);
    case Road::KorvaxHotfolder:
        return processKorvaxHotfolderJob(job, jobJsonPath, result);
    case Road::Generic:
        break;
    }
    return processGenericEngineJob(job, jobJsonPath, result);
}

QString ExternalRipPlugin::enginePathFromEnvironment()
{
    return QString::fromLocal8Bit(qgetenv("TALV_RIP_ENGINE"));
}

bool ExternalRipPlugin::writeJobJson(const RipJob &job, const QString &path, RipResult &result) const
{
    const QString format = inputFormatOf(job);
    QJsonObject object;
    object.insert(QStringLiteral("format"), QStringLiteral("TALV_RIP_JOB"));
    object.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    object.insert(QStringLiteral("jobId"), job.jobId);
    object.insert(QStringLiteral("inputFormat"), format.isEmpty() ? QStringLiteral("UNSPECIFIED") : format);
    object.insert(QStringLiteral("inputPath"), job.inputPath);
    object.insert(QStringLiteral("outputDir"), job.outputDir);
    object.insert(QStringLiteral("printerModel"), job.printerModel);
    object.insert(
        QStringLiteral("pageWidthMm"), job.calibration.value(QStringLiteral("pageWidthMm")).toDouble());
    object.insert(
        QStringLiteral("pageHeightMm"), job.calibration.value(QStringLiteral("pageHeightMm")).toDouble());
    object.insert(QStringLiteral("printer"), variantMapToJson(job.printer));
    object.insert(QStringLiteral("media"), variantMapToJson(job.media));
    object.insert(QStringLiteral("color"), variantMapToJson(job.color));
    object.insert(QStringLiteral("white"), variantMapToJson(job.white));
    object.insert(QStringLiteral("screening"), variantMapToJson(job.screening));
    object.insert(QStringLiteral("calibration"), variantMapToJson(job.calibration));

    // Replaced whole or not at all: an engine never reads half a job file.
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) < 0 || !file.flush()
        || !file.commit()) {
        file.cancelWriting();
        result.errors.append(QStringLiteral("Could not write RIP job JSON."));
        return false;
    }
    return true;
}

QJsonObject ExternalRipPlugin::variantMapToJson(const QVariantMap &map)
{
    return QJsonObject::fromVariantMap(map);
}

bool ExternalRipPlugin::processGenericEngineJob(
    const RipJob &job, const QString &jobJsonPath, RipResult &result) const
{
    const QVariantMap &options = job.calibration;
    if (options.value(QStringLiteral("dryRun")).toBool()) {
        result.success = true;
        result.warnings.append(QStringLiteral("RIP dry run completed without invoking an engine."));
        return true;
    }

    // An empty "enginePath" names no engine: none is configured for this job.
    const QString engine
        = options.contains(QStringLiteral("enginePath")) ? QString() : enginePathFromEnvironment();
    if (!isExecutableFile(engine)) {
        result.errors.append(QStringLiteral("External RIP engine is not configured or executable."));
        return false;
    }

    int timeoutMs = 0;
    QString error;
    if (!talv::process::readTimeoutMs(options.value(QStringLiteral("engineTimeoutMs")),
            QStringLiteral("engineTimeoutMs"), defaultTimeoutMs, &timeoutMs, &error)) {
        result.errors.append(error);
        return false;
    }

    const QString expected = options.value(QStringLiteral("expectedOutputPath")).toString();
    std::unique_ptr<rip::FreshOutput> output;
    if (!expected.isEmpty()) {
        // The engine reads the job file, and the payload it names; either may be its output.
        output = std::make_unique<rip::FreshOutput>(expected, QStringList { jobJsonPath, job.inputPath });
        if (!output->setAside(&error)) {
            result.errors.append(error);
            return false;
        }
    }

    const ProcessResult run
        = talv::process::runProcess(engine, { rip::pathArgument(jobJsonPath) }, timeoutMs);
    // Ended before the output is judged, unless the run is taken: a child it left must not write
    // over the file put back.
    rip::RunEnd runEnd(run);
    const bool taken = run.succeeded() && (!output || output->isWritten());
    if (!taken)
        runEnd.end();
    result.metadata.insert(QStringLiteral("stdout"), QString::fromUtf8(run.standardOutput));
    result.metadata.insert(QStringLiteral("stderr"), QString::fromUtf8(run.standardError));
    const bool written = output ? output->finish(run.succeeded(), &result.warnings) : true;
    if (run.outcome == ProcessResult::Outcome::TimedOut) {
        result.errors.append(QStringLiteral("External RIP engine timed out."));
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutMs);
        return false;
    }
    if (!run.succeeded()) {
        result.errors.append(QStringLiteral("External RIP engine failed: %1.").arg(run.failureText()));
        rip::insertExit(result.metadata, run, QString());
        return false;
    }
    if (!written) {
        result.errors.append(QStringLiteral("Expected RIP output file was not created."));
        return false;
    }
    runEnd.keep();
    if (!expected.isEmpty())
        result.outputPath = expected;
    result.success = true;
    return true;
}
