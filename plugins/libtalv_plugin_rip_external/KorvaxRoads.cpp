// The two Korvax roads of the RIP bridge: the renderer and PCL validator on this machine, and the
// hot folder of a NanoPi worker.
#include "ExternalRipPlugin.h"

#include "RipArguments_p.h"
#include "RipMasks_p.h"
#include "RipOutput_p.h"

#include "process/ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QRegularExpression>

using talv::plugins::RipJob;
using talv::plugins::RipResult;
using talv::process::ProcessResult;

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

// Whether a file name extension keeps a staged name in its folder.
bool isPlainExtension(const QString &extension)
{
    static const QRegularExpression plainWord(QStringLiteral("^[a-z0-9]{1,5}$"));
    return plainWord.match(extension).hasMatch();
}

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
    return isPlainExtension(extension) ? extension : QStringLiteral("png");
}

// A real folder where a staged file goes is not ours to move or remove.
bool isFolderInTheWay(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// The files of one submission, first written under hidden names beside their places and then put
// in place together: a submission that fails on the way leaves the job already queued there as
// it was, and no part of the new one.
class Submission
{
public:
    Submission() = default;
    Submission(const Submission &) = delete;
    Submission &operator=(const Submission &) = delete;
    ~Submission()
    {
        for (const Entry &entry : m_entries) {
            if (!entry.temp.isEmpty())
                QFile::remove(entry.temp);
        }
    }

    // The hidden ".tmp" name that receives the new content of `place`. Places are put in place in
    // the order they were prepared, so the job file comes last.
    QString prepare(const QString &place)
    {
        m_entries.append({ place, rip::freeSiblingName(place, QStringLiteral("tmp")), QString() });
        return m_entries.constLast().temp;
    }

    // A file of the earlier submission that the new one has no place for: it goes aside with the
    // files that are replaced, and is gone once the new ones are in place.
    void retire(const QString &place) { m_entries.append({ place, QString(), QString() }); }

    // The earlier files go aside, the job file first (the worker then no longer sees the old job),
    // then the new ones come in, the job file last. False, with the place that failed and
    // everything as before, when a rename fails.
    bool commit(QString *failedPlace)
    {
        for (int i = m_entries.size() - 1; i >= 0; --i) {
            Entry &entry = m_entries[i];
            if (!rip::existsAt(entry.place))
                continue;
            entry.aside = rip::freeSiblingName(entry.place, QStringLiteral("earlier"));
            if (!QFile::rename(entry.place, entry.aside)) {
                entry.aside.clear();
                *failedPlace = entry.place;
                putBack();
                return false;
            }
        }
        for (Entry &entry : m_entries) {
            if (entry.temp.isEmpty())
                continue;
            if (!QFile::rename(entry.temp, entry.place)) {
                *failedPlace = entry.place;
                putBack();
                return false;
            }
            entry.placed = true;
        }
        for (Entry &entry : m_entries) {
            if (!entry.aside.isEmpty())
                QFile::remove(entry.aside);
        }
        m_entries.clear();
        return true;
    }

private:
    struct Entry
    {
        QString place;
        QString temp;
        QString aside;
        bool placed = false;
    };

    // Undoes a commit that failed half-way, the job file last.
    void putBack()
    {
        for (Entry &entry : m_entries) {
            if (entry.placed && QFile::rename(entry.place, entry.temp))
                entry.placed = false;
            if (!entry.aside.isEmpty() && !rip::existsAt(entry.place)
                && QFile::rename(entry.aside, entry.place))
                entry.aside.clear();
        }
    }

    QList<Entry> m_entries;
};

// A mask file as the hot folder receives it.
struct StagedMask
{
    QString source;
    QString place;
    bool white = true;

    QString replaceError() const
    {
        return white ? QStringLiteral("Could not replace existing Korvax hotfolder white mask.")
                     : QStringLiteral("Could not replace existing Korvax hotfolder spot colour mask.");
    }
    QString copyError() const
    {
        return (white ? QStringLiteral("Could not copy white mask to Korvax hotfolder: %1.")
                      : QStringLiteral("Could not copy spot colour mask to Korvax hotfolder: %1."))
            .arg(QDir::toNativeSeparators(source));
    }
};

// One ink's masks in the hot folder: the staged file name of each name the job gives.
struct StagedInk
{
    rip::InkMasks ink;
    QHash<QString, QString> names;

    // The ink's object of the staged job file, naming the staged files.
    QJsonObject renamed(QJsonObject object) const
    {
        if (!ink.maskPath.isEmpty())
            object.insert(QStringLiteral("maskPath"), names.value(ink.maskPath));
        if (ink.hasSheetMasks) {
            QJsonArray sheets;
            for (const QString &name : ink.sheetMasks)
                sheets.append(names.value(name));
            object.insert(QStringLiteral("sheetMasks"), sheets);
        }
        return object;
    }
};

// The first file of an ink keeps the name a single mask always had ("<jobId>.white.png",
// "<jobId>.spot-1.png" for the first spot separation); every other file adds the first sheet it
// serves (".sheet-0004"), as in a RIP package. Sheets that share a plate share its file.
QList<StagedInk> stagedInks(
    const RipJob &job, const QList<rip::InkMasks> &masks, const QDir &dir, QList<StagedMask> *files)
{
    QList<StagedInk> inks;
    for (const rip::InkMasks &ink : masks) {
        StagedInk staged;
        staged.ink = ink;
        const QString stem = job.jobId
            + (ink.isWhite() ? QStringLiteral(".white") : QStringLiteral(".spot-%1").arg(ink.separation + 1));
        const QStringList names = ink.names();
        const QString extension = maskExtension(ink.map, rip::packageFile(job, names.first()));
        QHash<QString, QString> bySource;
        for (const QString &name : names) {
            const QString source = rip::packageFile(job, name);
            const QString key = QFileInfo(source).absoluteFilePath();
            QString file = bySource.value(key);
            if (file.isEmpty()) {
                const QString sheet = QStringLiteral("%1").arg(ink.sheetMasks.indexOf(name) + 1, 4, 10, QLatin1Char('0'));
                file = bySource.isEmpty() ? QStringLiteral("%1.%2").arg(stem, extension)
                                          : QStringLiteral("%1.sheet-%2.%3").arg(stem, sheet, extension);
                bySource.insert(key, file);
                files->append({ source, dir.filePath(file), ink.isWhite() });
            }
            staged.names.insert(name, file);
        }
        inks.append(staged);
    }
    return inks;
}

// A colour profile of the job as the hot folder receives it.
struct StagedProfile
{
    QString key; // "sourceIccPath" or "destinationIccPath"
    QString source;
    QString place;
};

// The job's colour profiles that are files here go with it ("<jobId>.source.icc"): the worker
// reads the staged job file's names beside it, and a package names its profiles inside the
// package. A name that is no file here may be the worker's own profile, and stays as it is.
QList<StagedProfile> stagedProfiles(const RipJob &job, const QDir &dir)
{
    QList<StagedProfile> profiles;
    for (const char *role : { "source", "destination" }) {
        const QString key = QLatin1String(role) + QStringLiteral("IccPath");
        const QString named = job.color.value(key).toString();
        if (named.isEmpty())
            continue;
        const QString source = rip::packageFile(job, named);
        if (!QFileInfo(source).isFile())
            continue;
        QString extension = QFileInfo(source).suffix().toLower();
        if (!isPlainExtension(extension))
            extension = QStringLiteral("icc");
        profiles.append(
            { key, source, dir.filePath(QStringLiteral("%1.%2.%3").arg(job.jobId, QLatin1String(role), extension)) });
    }
    return profiles;
}

// The files that an earlier submission of the job staged beside its job file, as that file names
// them: only plain names of the job's own, and only files.
QStringList earlierFiles(const QString &stagedJobPath, const QString &jobId)
{
    QFile file(stagedJobPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    const QJsonObject job = QJsonDocument::fromJson(file.readAll()).object();
    QStringList names { job.value(QLatin1String("inputPath")).toString() };
    const auto inkNames = [&names](const QJsonObject &ink) {
        names.append(ink.value(QLatin1String("maskPath")).toString());
        const QJsonArray sheets = ink.value(QLatin1String("sheetMasks")).toArray();
        for (const QJsonValue &sheet : sheets)
            names.append(sheet.toString());
    };
    inkNames(job.value(QLatin1String("white")).toObject());
    const QJsonObject color = job.value(QLatin1String("color")).toObject();
    names.append(color.value(QLatin1String("sourceIccPath")).toString());
    names.append(color.value(QLatin1String("destinationIccPath")).toString());
    const QJsonArray separations = color.value(QLatin1String("spotSeparations")).toArray();
    for (const QJsonValue &separation : separations)
        inkNames(separation.toObject());

    const QDir dir = QFileInfo(stagedJobPath).dir();
    QStringList files;
    for (const QString &name : std::as_const(names)) {
        if (!name.startsWith(jobId + QLatin1Char('.')) || name.contains(QLatin1Char('/'))
            || name.contains(QLatin1Char('\\')))
            continue;
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isFile() && !files.contains(path))
            files.append(path);
    }
    return files;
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

void ExternalRipPlugin::buildKorvaxCommand(
    const RipJob &job, const QString &jobJsonPath, KorvaxCommand &command) const
{
    const QVariantMap &options = job.calibration;
    command = KorvaxCommand();
    // processJob has refused a job that names a program itself; an option present but empty
    // names none (no renderer configured, no validation step).
    command.renderProgram = options.contains(QStringLiteral("korvaxRenderPath"))
        ? QString()
        : executableFromEnvironment("TALV_KORVAX_RENDER", QStringLiteral("korvax-render"));
    command.validatorProgram = options.contains(QStringLiteral("korvaxPclInfoPath"))
        ? QString()
        : executableFromEnvironment("TALV_KORVAX_PCL_INFO", QStringLiteral("korvax-pcl-info"));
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

    // The masks go to no command line: the job file keeps them, and the metadata names each file.
    QList<rip::InkMasks> masks;
    QString maskError;
    rip::jobMasks(job, &masks, &maskError);
    for (const rip::InkMasks &ink : std::as_const(masks)) {
        if (ink.isWhite()) {
            command.warnings.append(
                QStringLiteral("Korvax CLI bridge preserved the TALV white mask in job JSON; direct "
                               "mask injection requires a Korvax mask input option."));
            command.metadata.insert(QStringLiteral("whiteMaskPath"), ink.names().first());
        } else {
            command.warnings.append(
                QStringLiteral("Korvax CLI bridge preserved the TALV spot colour masks in job JSON; direct "
                               "mask injection requires a Korvax mask input option."));
            break;
        }
    }
    if (!masks.isEmpty())
        command.metadata.insert(QStringLiteral("maskFiles"), rip::maskFiles(job, masks));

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
}

bool ExternalRipPlugin::processKorvaxJob(
    const RipJob &job, const QString &jobJsonPath, RipResult &result) const
{
    KorvaxCommand command;
    buildKorvaxCommand(job, jobJsonPath, command);
    if (command.renderProgram.isEmpty()) {
        result.errors.append(QStringLiteral("Korvax render command is not configured."));
        return false;
    }
    result.outputPath = command.pclOutputPath;
    result.metadata = command.metadata;
    result.warnings.append(command.warnings);

    const QVariantMap &options = job.calibration;
    if (options.value(QStringLiteral("dryRun")).toBool()) {
        result.success = true;
        result.warnings.append(QStringLiteral("Korvax dry run completed without invoking render commands."));
        return true;
    }

    int timeoutMs = 0;
    QString error;
    if (!talv::process::readTimeoutMs(options.value(QStringLiteral("engineTimeoutMs")),
            QStringLiteral("engineTimeoutMs"), defaultTimeoutMs, &timeoutMs, &error)) {
        result.errors.append(error);
        return false;
    }
    // The renderer reads the payload, which may also be where it writes the PCL.
    rip::FreshOutput pcl(command.pclOutputPath, QStringList { job.inputPath, jobJsonPath });
    if (!pcl.setAside(&error)) {
        result.errors.append(error);
        return false;
    }

    const ProcessResult render
        = talv::process::runProcess(command.renderProgram, command.renderArguments, timeoutMs);
    // Whatever the renderer left running is ended before an earlier PCL is put back, unless the
    // PCL is taken.
    rip::RunEnd renderEnd(render);
    result.metadata.insert(QStringLiteral("stdout"), QString::fromUtf8(render.standardOutput));
    result.metadata.insert(QStringLiteral("stderr"), QString::fromUtf8(render.standardError));
    if (render.outcome == ProcessResult::Outcome::TimedOut) {
        renderEnd.end();
        pcl.finish(false, &result.warnings);
        result.errors.append(QStringLiteral("Korvax render timed out."));
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutMs);
        return false;
    }
    if (!render.succeeded()) {
        renderEnd.end();
        pcl.finish(false, &result.warnings);
        result.errors.append(QStringLiteral("Korvax render failed: %1.").arg(render.failureText()));
        rip::insertExit(result.metadata, render, QString());
        return false;
    }
    if (!pcl.isWritten()) {
        renderEnd.end();
        pcl.finish(false, &result.warnings);
        result.errors.append(QStringLiteral("Korvax output PCL file was not created."));
        return false;
    }
    if (command.validatorProgram.isEmpty() || options.value(QStringLiteral("skipPclValidation")).toBool()) {
        result.success = pcl.finish(true, &result.warnings);
        if (!result.success)
            result.errors.append(QStringLiteral("Korvax output PCL file was not created."));
        else
            renderEnd.keep();
        return result.success;
    }

    // The earlier PCL stays set aside until the new one has passed: a PCL that fails is removed
    // and the earlier one put back.
    const ProcessResult check
        = talv::process::runProcess(command.validatorProgram, command.validatorArguments, timeoutMs);
    rip::RunEnd checkEnd(check);
    result.metadata.insert(QStringLiteral("validatorStdout"), QString::fromUtf8(check.standardOutput));
    result.metadata.insert(QStringLiteral("validatorStderr"), QString::fromUtf8(check.standardError));
    if (!check.succeeded()) {
        renderEnd.end();
        checkEnd.end();
    }
    const bool kept = pcl.finish(check.succeeded(), &result.warnings);
    if (check.outcome == ProcessResult::Outcome::TimedOut) {
        result.errors.append(QStringLiteral("Korvax PCL validation timed out."));
        result.metadata.insert(QStringLiteral("timeoutMs"), timeoutMs);
        return false;
    }
    if (!check.succeeded()) {
        result.errors.append(QStringLiteral("Korvax PCL validation failed: %1.").arg(check.failureText()));
        rip::insertExit(result.metadata, check, QStringLiteral("validator"));
        return false;
    }
    if (!kept) {
        result.errors.append(QStringLiteral("Korvax output PCL file was not created."));
        return false;
    }
    renderEnd.keep();
    checkEnd.keep();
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

    // processJob has read the masks and checked that every file is there.
    QList<rip::InkMasks> masks;
    QString error;
    rip::jobMasks(job, &masks, &error);
    QList<StagedMask> maskFiles;
    const QList<StagedInk> inks = stagedInks(job, masks, stagingDir, &maskFiles);
    const QList<StagedProfile> profiles = stagedProfiles(job, stagingDir);

    // Each place may hold the file of an earlier submission, which is replaced; never a folder.
    if (isFolderInTheWay(payloadPath)) {
        result.errors.append(QStringLiteral("Could not replace existing Korvax hotfolder payload."));
        return false;
    }
    if (isFolderInTheWay(stagedJobPath)) {
        result.errors.append(QStringLiteral("Could not replace existing Korvax hotfolder job JSON."));
        return false;
    }
    QStringList places { payloadPath, stagedJobPath };
    for (const StagedMask &mask : std::as_const(maskFiles)) {
        if (isFolderInTheWay(mask.place)) {
            result.errors.append(mask.replaceError());
            return false;
        }
        places.append(mask.place);
    }
    for (const StagedProfile &profile : profiles) {
        if (isFolderInTheWay(profile.place)) {
            result.errors.append(QStringLiteral("Could not replace existing Korvax hotfolder colour profile."));
            return false;
        }
        places.append(profile.place);
    }

    Submission submission;
    if (!rip::copyWhole(job.inputPath, submission.prepare(payloadPath))) {
        result.errors.append(QStringLiteral("Could not copy payload to Korvax hotfolder."));
        return false;
    }
    for (const StagedMask &mask : std::as_const(maskFiles)) {
        if (!rip::copyWhole(mask.source, submission.prepare(mask.place))) {
            result.errors.append(mask.copyError());
            return false;
        }
    }
    for (const StagedProfile &profile : profiles) {
        if (!rip::copyWhole(profile.source, submission.prepare(profile.place))) {
            result.errors.append(QStringLiteral("Could not copy colour profile to Korvax hotfolder: %1.")
                                     .arg(QDir::toNativeSeparators(profile.source)));
            return false;
        }
    }
    // An earlier submission of more sheets leaves no plate of its own beside the new job.
    const QStringList earlier = earlierFiles(stagedJobPath, job.jobId);
    for (const QString &file : earlier) {
        if (!places.contains(file))
            submission.retire(file);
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
    for (const StagedInk &ink : inks) {
        if (ink.ink.isWhite()) {
            staged.insert(QStringLiteral("white"), ink.renamed(staged.value(QLatin1String("white")).toObject()));
            continue;
        }
        QJsonObject color = staged.value(QLatin1String("color")).toObject();
        QJsonArray separations = color.value(QLatin1String("spotSeparations")).toArray();
        separations.replace(ink.ink.separation, ink.renamed(separations.at(ink.ink.separation).toObject()));
        color.insert(QStringLiteral("spotSeparations"), separations);
        staged.insert(QStringLiteral("color"), color);
    }
    if (!profiles.isEmpty()) {
        QJsonObject color = staged.value(QLatin1String("color")).toObject();
        for (const StagedProfile &profile : profiles)
            color.insert(profile.key, QFileInfo(profile.place).fileName());
        staged.insert(QStringLiteral("color"), color);
    }

    // Whole or not at all: flushed and closed before it is renamed into place.
    QFile file(submission.prepare(stagedJobPath));
    const QByteArray bytes = QJsonDocument(staged).toJson(QJsonDocument::Indented);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        result.errors.append(QStringLiteral("Could not copy job JSON to Korvax hotfolder."));
        return false;
    }
    file.close();
    QString failed;
    if (!submission.commit(&failed)) {
        QString message = QStringLiteral("Could not replace existing Korvax hotfolder job JSON.");
        if (!places.contains(failed))
            message = QStringLiteral("Could not remove the earlier Korvax hotfolder file %1.")
                          .arg(QDir::toNativeSeparators(failed));
        else if (failed == payloadPath)
            message = QStringLiteral("Could not replace existing Korvax hotfolder payload.");
        for (const StagedMask &mask : std::as_const(maskFiles)) {
            if (failed == mask.place)
                message = mask.replaceError();
        }
        for (const StagedProfile &profile : profiles) {
            if (failed == profile.place)
                message = QStringLiteral("Could not replace existing Korvax hotfolder colour profile.");
        }
        result.errors.append(message);
        return false;
    }

    result.success = true;
    result.outputPath = stagedJobPath;
    result.metadata.insert(QStringLiteral("engineType"), QStringLiteral("korvax-hotfolder"));
    result.metadata.insert(QStringLiteral("jobJson"), jobJsonPath);
    result.metadata.insert(QStringLiteral("hotfolderJobJson"), stagedJobPath);
    result.metadata.insert(QStringLiteral("hotfolderPayload"), payloadPath);
    if (!maskFiles.isEmpty()) {
        QStringList stagedMasks;
        for (const StagedMask &mask : std::as_const(maskFiles))
            stagedMasks.append(mask.place);
        if (maskFiles.first().white)
            result.metadata.insert(QStringLiteral("hotfolderWhiteMask"), maskFiles.first().place);
        result.metadata.insert(QStringLiteral("hotfolderMasks"), stagedMasks);
    }
    if (!profiles.isEmpty()) {
        QStringList placed;
        for (const StagedProfile &profile : profiles)
            placed.append(profile.place);
        result.metadata.insert(QStringLiteral("hotfolderProfiles"), placed);
    }
    result.metadata.insert(QStringLiteral("hotfolderIncomingDir"), staging);
    result.warnings.append(QStringLiteral(
        "Korvax hotfolder submission queued the job; RIP rendering happens on the NanoPi worker."));
    return true;
}
