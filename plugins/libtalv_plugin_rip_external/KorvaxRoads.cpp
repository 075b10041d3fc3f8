// The two Korvax roads of the RIP bridge: the renderer and PCL validator on this machine, and the
// hot folder of a NanoPi worker.
#include "ExternalRipPlugin.h"

#include "RipArguments_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

using talv::plugins::RipJob;
using talv::plugins::RipResult;

namespace {

const int defaultTimeoutMs = 300000;

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

// The map's text when the key is there (even empty), else the fallback.
QString textOr(const QVariantMap &map, const char *key, const QString &fallback)
{
    const QLatin1String name(key);
    return map.contains(name) ? map.value(name).toString() : fallback;
}

// Output modes that carry an extra (white or clear) channel.
bool hasExtraChannel(const QString &mode)
{
    return mode.contains(QLatin1Char('W')) || mode == QLatin1String("CMYKL");
}

struct Token
{
    const char *word;
    const char *token;
};

QString lookUp(const QString &word, const Token *begin, const Token *end, const QString &otherwise)
{
    for (const Token *t = begin; t != end; ++t) {
        if (word == QLatin1String(t->word))
            return QLatin1String(t->token);
    }
    return otherwise;
}

template<size_t N> QString lookUp(const QString &word, const Token (&table)[N], const QString &otherwise)
{
    return lookUp(word, table, table + N, otherwise);
}

const Token whiteOutputModes[] = { { "whiteonly", "W" }, { "white-only", "W" }, { "w", "W" },
    { "kwhite", "KW" }, { "k+white", "KW" }, { "kw", "KW" } };

const Token colorOutputModes[] = { { "CMYK+W", "CMYKW" }, { "CMYKWHITE", "CMYKW" }, { "CMYK+WHITE", "CMYKW" },
    { "CMYK+CLEAR", "CMYKL" }, { "CMYKCLEAR", "CMYKL" }, { "CMYK+L", "CMYKL" }, { "CMYW", "CMYW" },
    { "CMY", "CMY" }, { "K", "K1" }, { "K1", "K1" }, { "GRAY", "K1" }, { "GREY", "K1" } };

const Token extraModes[] = { { "autowhite", "Tonal" }, { "tonal", "Tonal" },
    { "densityboost", "DensityBoost" }, { "graycopy", "GrayCopy" }, { "greycopy", "GrayCopy" },
    { "invertedgraycopy", "InvertedGrayCopy" }, { "invertedgreycopy", "InvertedGrayCopy" } };

const Token orderWords[] = { { "top", "Top" }, { "overprint", "Top" }, { "bottom", "Bottom" },
    { "underprint", "Bottom" }, { "auto", "Auto" } };

const Token orderByWhiteMode[] = { { "overprint", "Top" }, { "underprint", "Bottom" },
    { "spotwhite", "Bottom" }, { "autowhite", "Bottom" } };

// A staged mask's extension: png or tif by the format word, else the file's suffix; anything
// that is not a short run of letters and digits becomes png, so the name stays in the folder.
QString maskExtension(const QVariantMap &white, const QString &maskSource)
{
    const QString format = text(white, "maskFormat").toLower();
    QString extension;
    if (format.contains(QLatin1String("png")))
        extension = QStringLiteral("png");
    else if (format.contains(QLatin1String("tif")))
        extension = QStringLiteral("tif");
    else
        extension = format;
    if (extension.isEmpty())
        extension = QFileInfo(maskSource).suffix().toLower();
    static const QRegularExpression plainWord(QStringLiteral("^[a-z0-9]{1,5}$"));
    if (!plainWord.match(extension).hasMatch())
        extension = QStringLiteral("png");
    return extension;
}

// Removes an old staged file; false when one is there and stays.
bool clearPlace(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

} // namespace

QStringList ExternalRipPlugin::processArgumentsForMetadata(
    const QString &program, const QStringList &arguments)
{
    return QStringList { program } + arguments;
}

QString ExternalRipPlugin::executableFromEnvironment(const char *name, const QString &fallback)
{
    const QString value = QString::fromLocal8Bit(qgetenv(name));
    return value.isEmpty() ? fallback : value;
}

QString ExternalRipPlugin::optionString(
    const QVariantMap &primary, const QVariantMap &fallback, const QString &key)
{
    const QString value = primary.value(key).toString();
    return value.isEmpty() ? fallback.value(key).toString() : value;
}

int ExternalRipPlugin::optionInt(
    const QVariantMap &primary, const QVariantMap &fallback, const QString &key, int defaultValue)
{
    if (primary.contains(key))
        return primary.value(key).toInt();
    if (fallback.contains(key))
        return fallback.value(key).toInt();
    return defaultValue;
}

QString ExternalRipPlugin::korvaxModelName(const QString &printerModel)
{
    static const QRegularExpression maker(
        QStringLiteral("^OKI\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString token = printerModel.trimmed();
    token.remove(maker);
    token.remove(blanks);
    return token;
}

QString ExternalRipPlugin::korvaxOutputMode(const RipJob &job)
{
    const QString whiteMode = text(job.white, "mode").toLower();
    const QString white = lookUp(whiteMode, whiteOutputModes, QString());
    if (!white.isEmpty())
        return white;

    QString mode = optionString(job.color, job.printer, QStringLiteral("mode"));
    if (mode.isEmpty())
        mode = text(job.printer, "colorMode");
    mode.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    return lookUp(mode.toUpper(), colorOutputModes, QStringLiteral("CMYK"));
}

QString ExternalRipPlugin::korvaxExtraMode(const RipJob &job)
{
    const QString extra = text(job.white, "extraMode");
    if (!extra.isEmpty())
        return extra;
    return lookUp(text(job.white, "mode").toLower(), extraModes, QStringLiteral("Solid"));
}

QString ExternalRipPlugin::korvaxExtraOrder(const RipJob &job)
{
    const QString order = job.white.contains(QLatin1String("extraOrder")) ? text(job.white, "extraOrder")
                                                                          : text(job.white, "order");
    if (!order.isEmpty()) {
        const QString token = lookUp(order.toLower(), orderWords, QString());
        if (!token.isEmpty())
            return token;
    }
    return lookUp(text(job.white, "mode").toLower(), orderByWhiteMode, QString());
}

bool ExternalRipPlugin::buildKorvaxCommand(
    const RipJob &job, const QString &jobJsonPath, KorvaxCommand &command, RipResult &result) const
{
    const QVariantMap &options = job.calibration;
    command = KorvaxCommand();
    command.renderProgram = textOr(options, "korvaxRenderPath",
        executableFromEnvironment("TALV_KORVAX_RENDER", QStringLiteral("korvax-render")));
    command.validatorProgram = textOr(options, "korvaxPclInfoPath",
        executableFromEnvironment("TALV_KORVAX_PCL_INFO", QStringLiteral("korvax-pcl-info")));
    if (command.renderProgram.isEmpty()) {
        result.errors.append(QStringLiteral("Korvax render command is not configured."));
        return false;
    }
    command.pclOutputPath = textOr(
        options, "expectedOutputPath", QDir(job.outputDir).filePath(job.jobId + QStringLiteral(".pcl")));

    const QString model = korvaxModelName(job.printerModel);
    const QString mode = korvaxOutputMode(job);

    QStringList &args = command.renderArguments;
    args << QStringLiteral("--printer") << textOr(options, "printer", QStringLiteral("Korvax-Direct"));
    if (!model.isEmpty())
        args << QStringLiteral("--model") << model;
    args << QStringLiteral("--mode") << mode;
    const int dpi = optionInt(job.color, options, QStringLiteral("dpi"), 0);
    if (dpi >= 1200)
        args << QStringLiteral("--resolution") << QStringLiteral("1200dpi");
    else if (dpi > 0)
        args << QStringLiteral("--resolution") << QStringLiteral("600dpi");

    struct Valued
    {
        const char *flag;
        QString value;
    };
    const Valued valued[] = {
        { "--page-size", optionString(job.media, options, QStringLiteral("pageSize")) },
        { "--profile", optionString(options, job.printer, QStringLiteral("profile")) },
        { "--dither", optionString(job.screening, options, QStringLiteral("dither")) },
        { "--source-icc", optionString(job.color, options, QStringLiteral("sourceIccPath")) },
        { "--destination-icc", optionString(job.color, options, QStringLiteral("destinationIccPath")) },
        { "--rendering-intent", optionString(job.color, options, QStringLiteral("renderingIntent")) },
    };
    for (const Valued &option : valued) {
        if (!option.value.isEmpty())
            args << QLatin1String(option.flag) << option.value;
    }
    const QString bpc = QStringLiteral("blackPointCompensation");
    if (job.color.contains(bpc))
        args << QStringLiteral("--black-point-compensation")
             << (job.color.value(bpc).toBool() ? QStringLiteral("True") : QStringLiteral("False"));

    if (hasExtraChannel(mode)) {
        args << QStringLiteral("--extra-mode") << korvaxExtraMode(job);
        const QString order = korvaxExtraOrder(job);
        if (!order.isEmpty())
            args << QStringLiteral("--extra-order") << order;
        args << QStringLiteral("--extra-density")
             << QString::number(optionInt(job.white, job.media, QStringLiteral("densityPercent"), 100));
        const int threshold = optionInt(job.white, job.media, QStringLiteral("thresholdPercent"), -1);
        if (threshold >= 0)
            args << QStringLiteral("--extra-threshold")
                 << QString::number(threshold > 100 ? 255 : threshold * 255 / 100);
    }
    args << rip::pathArgument(job.inputPath) << rip::pathArgument(command.pclOutputPath);

    const QString maskPath = text(job.white, "maskPath");
    if (!maskPath.isEmpty()) {
        command.warnings.append(
            QStringLiteral("Korvax CLI bridge preserved the TALV white mask in job JSON; direct "
                           "mask injection requires a Korvax mask input option."));
        command.metadata.insert(QStringLiteral("whiteMaskPath"), maskPath);
    }

    if (!command.validatorProgram.isEmpty()) {
        if (!model.isEmpty())
            command.validatorArguments << QStringLiteral("--model") << model;
        if (mode != QLatin1String("K1"))
            command.validatorArguments << QStringLiteral("--expect-order") << mode;
        command.validatorArguments << rip::pathArgument(command.pclOutputPath);
        command.metadata.insert(QStringLiteral("validatorCommand"),
            processArgumentsForMetadata(command.validatorProgram, command.validatorArguments));
    }
    command.metadata.insert(QStringLiteral("engineType"), QStringLiteral("korvax"));
    command.metadata.insert(QStringLiteral("renderCommand"),
        processArgumentsForMetadata(command.renderProgram, command.renderArguments));
    command.metadata.insert(QStringLiteral("jobJson"), jobJsonPath);
    command.metadata.insert(QStringLiteral("pclOutputPath"), command.pclOutputPath);
    command.metadata.insert(QStringLiteral("korvaxMode"), mode);
    return true;
}

bool ExternalRipPlugin::processKorvaxJob(
    const RipJob &job, const QString &jobJsonPath, RipResult &result) const
{
    KorvaxCommand command;
    if (!buildKorvaxCommand(job, jobJsonPath, command, result))
        return false;
    result.outputPath = command.pclOutputPath;
    result.metadata = command.metadata;
    result.warnings.append(command.warnings);

    const QVariantMap &options = job.calibration;
    if (options.value(QStringLiteral("dryRun")).toBool()) {
        result.success = true;
        result.warnings.append(QStringLiteral("Korvax dry run completed without invoking render commands."));
        return true;
    }

    const int timeoutMs = options.value(QStringLiteral("engineTimeoutMs"), defaultTimeoutMs).toInt();
    const ProcessResult render = runProcess(command.renderProgram, command.renderArguments, timeoutMs);
    result.metadata.insert(QStringLiteral("stdout"), render.standardOutput);
    result.metadata.insert(QStringLiteral("stderr"), render.standardError);
    if (render.errorText == QLatin1String("timeout")) {
        result.errors.append(QStringLiteral("Korvax render timed out."));
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutMs);
        return false;
    }
    if (!render.ok) {
        result.errors.append(QStringLiteral("Korvax render failed."));
        result.metadata.insert(QStringLiteral("exitCode"), render.exitCode);
        return false;
    }
    // A PCL file left by an earlier run of the same job passes this check too.
    if (!QFileInfo::exists(command.pclOutputPath)) {
        result.errors.append(QStringLiteral("Korvax output PCL file was not created."));
        return false;
    }
    if (command.validatorProgram.isEmpty() || options.value(QStringLiteral("skipPclValidation")).toBool()) {
        result.success = true;
        return true;
    }

    const ProcessResult check = runProcess(command.validatorProgram, command.validatorArguments, timeoutMs);
    result.metadata.insert(QStringLiteral("validatorStdout"), check.standardOutput);
    result.metadata.insert(QStringLiteral("validatorStderr"), check.standardError);
    if (check.errorText == QLatin1String("timeout")) {
        result.errors.append(QStringLiteral("Korvax PCL validation timed out."));
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutMs);
        return false;
    }
    if (!check.ok) {
        result.errors.append(QStringLiteral("Korvax PCL validation failed."));
        result.metadata.insert(QStringLiteral("validatorExitCode"), check.exitCode);
        return false;
    }
    result.success = true;
    return true;
}

bool ExternalRipPlugin::processKorvaxHotfolderJob(
    const RipJob &job, const QString &jobJsonPath, RipResult &result) const
{
    const QVariantMap &options = job.calibration;
    const QString hotfolder = textOr(options, "hotfolderPath", text(options, "korvaxHotfolderPath"));
    if (hotfolder.isEmpty()) {
        result.errors.append(QStringLiteral("Korvax hotfolder path is required."));
        return false;
    }
    const bool useIncoming = options.value(QStringLiteral("useIncomingSubdir"), true).toBool();
    const QString staging = useIncoming ? QDir(hotfolder).filePath(QStringLiteral("incoming")) : hotfolder;
    if (!QFileInfo(staging).isDir() && !QDir().mkpath(staging)) {
        result.errors.append(QStringLiteral("Could not create Korvax hotfolder incoming directory."));
        return false;
    }
    const QDir stagingDir(staging);

    // processJob has checked the format, so this is pdf, tiff or png.
    QString extension = text(options, "inputFormat").toLower();
    if (extension.isEmpty())
        extension = QFileInfo(job.inputPath).suffix().toLower();
    if (extension.isEmpty())
        extension = QStringLiteral("pdf");
    const QString payloadName = job.jobId + QLatin1Char('.') + extension;
    const QString payloadPath = stagingDir.filePath(payloadName);
    const QString stagedJobPath = stagingDir.filePath(job.jobId + QStringLiteral(".job.json"));
    const QString maskSource = text(job.white, "maskPath");

    // The old job file goes before the new payload arrives, and the new one comes last, so the
    // worker never pairs a job file with files that are not complete.
    if (!clearPlace(payloadPath)) {
        result.errors.append(QStringLiteral("Could not replace existing Korvax hotfolder payload."));
        return false;
    }
    if (!clearPlace(stagedJobPath)) {
        result.errors.append(QStringLiteral("Could not replace existing Korvax hotfolder job JSON."));
        return false;
    }
    if (!QFile::copy(job.inputPath, payloadPath)) {
        result.errors.append(QStringLiteral("Could not copy payload to Korvax hotfolder."));
        return false;
    }

    QString maskName;
    QString maskPath;
    if (!maskSource.isEmpty()) {
        maskName = job.jobId + QStringLiteral(".white.") + maskExtension(job.white, maskSource);
        maskPath = stagingDir.filePath(maskName);
        if (!clearPlace(maskPath)) {
            result.errors.append(QStringLiteral("Could not replace existing Korvax hotfolder white mask."));
            return false;
        }
        if (!QFile::copy(maskSource, maskPath)) {
            result.errors.append(QStringLiteral("Could not copy white mask to Korvax hotfolder."));
            return false;
        }
    }

    QFile local(jobJsonPath);
    if (!local.open(QIODevice::ReadOnly)) {
        result.errors.append(QStringLiteral("Could not read local RIP job JSON for hotfolder staging."));
        return false;
    }
    QJsonObject staged = QJsonDocument::fromJson(local.readAll()).object();
    local.close();
    staged.insert(QStringLiteral("inputPath"), payloadName);
    staged.insert(QStringLiteral("outputDir"), QStringLiteral("../done"));
    staged.insert(QStringLiteral("outputRoute"), QStringLiteral("korvax-hotfolder"));
    if (!maskName.isEmpty()) {
        QJsonObject white = staged.value(QLatin1String("white")).toObject();
        white.insert(QStringLiteral("maskPath"), maskName);
        staged.insert(QStringLiteral("white"), white);
    }

    // Renamed into place, so the worker sees the job file whole or not at all.
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    QSaveFile file(stagedJobPath);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(staged).toJson(QJsonDocument::Indented)) < 0 || !file.flush()
        || !file.commit()) {
        file.cancelWriting();
        result.errors.append(QStringLiteral("Could not copy job JSON to Korvax hotfolder."));
        return false;
    }

    result.success = true;
    result.outputPath = stagedJobPath;
    result.metadata.insert(QStringLiteral("engineType"), QStringLiteral("korvax-hotfolder"));
    result.metadata.insert(QStringLiteral("jobJson"), jobJsonPath);
    result.metadata.insert(QStringLiteral("hotfolderJobJson"), stagedJobPath);
    result.metadata.insert(QStringLiteral("hotfolderPayload"), payloadPath);
    if (!maskPath.isEmpty())
        result.metadata.insert(QStringLiteral("hotfolderWhiteMask"), maskPath);
    result.metadata.insert(QStringLiteral("hotfolderIncomingDir"), staging);
    result.warnings.append(QStringLiteral(
        "Korvax hotfolder submission queued the job; RIP rendering happens on the NanoPi worker."));
    return true;
}
