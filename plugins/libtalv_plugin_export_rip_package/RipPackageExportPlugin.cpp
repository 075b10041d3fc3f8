#include "RipPackageExportPlugin.h"

#include "ExportFiles.h"
#include "ExportOptions.h"

#include "prepress/PrintedSheets.h"
#include "prepress/SeparationRenderer.h"
#include "prepress/StagedFiles.h"
#include "prepress/WhiteInkMaskRenderer.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/WhiteInkSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QSet>

using namespace talv::plugins;
using quorvel::model::Model;
using quorvel::model::ModelObject;
using quorvel::model::SeparationRenderer;
using quorvel::model::SpotSeparation;
using quorvel::model::StagedFiles;
using quorvel::model::WhiteInkSettings;

namespace {

// The options that have members of their own in the job file, and the one that only tells the
// plug-in what it may do; the rest go under "options".
const char *const reservedKeys[] = { "inputPath", "inputFormat", "jobId", "outputDir", "outputRoute",
    "printerModel", "printer", "media", "color", "white", "screening", "calibration", "replaceExisting" };

const QLatin1String maskFormat("PNG_GRAYSCALE_8");

QString spotKey(const QString &library, const QString &name)
{
    return library.trimmed().toLower() + QLatin1Char('\n') + name.trimmed().toLower();
}

QString spotKeyOfEntry(const QVariant &entry)
{
    const QVariantMap map = entry.toMap();
    return spotKey(
        map.value(QStringLiteral("library")).toString(), map.value(QStringLiteral("name")).toString());
}

QJsonObject jsonObjectOption(const QVariantMap &options, const char *key)
{
    return QJsonObject::fromVariantMap(mapOption(options, QLatin1String(key)));
}

double millimetres(quorvel::model::Distance length)
{
    return length.pt() / pointsPerMm;
}

// The package base name: the job file's name without its last suffix and one trailing ".job".
QString packageBase(const QString &outputPath)
{
    QString base = QFileInfo(outputPath).completeBaseName();
    if (base.endsWith(QLatin1String(".job")))
        base.chop(4);
    return base.isEmpty() ? QStringLiteral("input") : base;
}

// The mask of the spot colour among the separations, or a null image when none covers it.
QImage separationMask(const QList<SpotSeparation> &separations, const quorvel::model::SpotColor &spot)
{
    const QString key = SeparationRenderer::spotKey(spot);
    for (const SpotSeparation &separation : separations) {
        if (SeparationRenderer::spotKey(separation.spotColor) == key)
            return separation.mask;
    }
    return QImage();
}

bool hasWhiteRole(const WhiteInkSettings &s)
{
    return s.printWhite || s.mask || s.underprint || s.excludeUnderprint;
}

// A folder that this export may create, taken away again (when still empty) unless kept.
struct NewFolder
{
    explicit NewFolder(const QString &folderPath)
        : path(folderPath)
        , existed(QFileInfo::exists(folderPath))
    { }
    ~NewFolder()
    {
        if (!existed && !kept)
            QDir().rmdir(path);
    }
    QString path;
    bool existed;
    bool kept = false;
};

} // namespace

RipPackageExportPlugin::RipPackageExportPlugin()
    : PrepressExportPlugin("com.talv.plugins.export.rip-package")
{ }

bool RipPackageExportPlugin::exportLabels(
    const Model &model, const ExportSettings &settings, const QString &outputPath)
{
    const QFileInfo jobInfo(outputPath);
    const QDir packageDir = jobInfo.dir();
    if (!ensureFolder(packageDir.path())) {
        log().error(QStringLiteral("Could not create RIP package export directory."));
        return false;
    }
    const QString base = packageBase(outputPath);
    const QVariantMap &options = settings.options;

    const QString inputPath = stringOption(options, QStringLiteral("inputPath"));
    QString inputFormat = stringOption(options, QStringLiteral("inputFormat")).toUpper();
    if (inputPath.isEmpty()) {
        log().error(QStringLiteral("RIP package payload inputPath is required."));
        return false;
    }
    if (inputFormat.isEmpty()) {
        const int dot = inputPath.lastIndexOf(QLatin1Char('.'));
        inputFormat = dot >= 0 ? inputPath.mid(dot + 1).toUpper() : QString();
        if (inputFormat.isEmpty())
            inputFormat = QStringLiteral("PDF");
    }
    if (inputFormat != QLatin1String("PDF") && inputFormat != QLatin1String("TIFF")
        && inputFormat != QLatin1String("PNG")) {
        log().error(QStringLiteral("Unsupported RIP package payload format '%1'.").arg(inputFormat));
        return false;
    }

    const QString payloadName = base + QLatin1Char('.') + inputFormat.toLower();
    const QString payloadPath = packageDir.filePath(payloadName);
    // A job file named like its own payload copy would overwrite it.
    if (QFileInfo(payloadPath).absoluteFilePath() == jobInfo.absoluteFilePath()) {
        log().error(
            QStringLiteral("RIP package job file cannot replace its own payload: %1").arg(outputPath));
        return false;
    }
    // Every file of the package is staged first and put in place together at the end.
    NewFolder profilesFolder(packageDir.filePath(QStringLiteral("profiles")));
    StagedFiles staged;
    if (!copyInputPayload(inputPath, payloadPath, &staged))
        return false;

    // A package holds one mask per ink for every sheet of its payload: masks are only written when
    // each sheet's are the same as the first one's.
    const int sheets = quorvel::model::printedSheetCount(model);
    const bool usesWhite = documentUsesWhiteInk(model);
    const QString whiteMaskName = base + QStringLiteral(".white.png");
    if (usesWhite) {
        const QImage mask
            = quorvel::model::WhiteInkMaskRenderer::renderSheetMask(model, settings.pageSizeMm, settings.dpi);
        for (int sheet = 1; sheet < sheets && !mask.isNull(); ++sheet) {
            if (quorvel::model::WhiteInkMaskRenderer::renderSheetMask(
                    model, settings.pageSizeMm, settings.dpi, sheet)
                != mask) {
                refuseUnlikeSheets(sheets, sheet, QStringLiteral("white mask"));
                return false;
            }
        }
        if (mask.isNull() || !staged.stageImage(packageDir.filePath(whiteMaskName), mask, "PNG")) {
            log().error(QStringLiteral("Could not write RIP package white mask."));
            return false;
        }
    }

    QVariantMap remaining = options;
    for (const char *key : reservedKeys)
        remaining.remove(QLatin1String(key));

    QJsonObject job;
    job.insert(QStringLiteral("format"), QStringLiteral("TALV_RIP_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), stringOption(options, QStringLiteral("jobId"), base));
    job.insert(QStringLiteral("dpi"), settings.dpi);
    job.insert(QStringLiteral("inputFormat"), inputFormat);
    job.insert(QStringLiteral("inputPath"), payloadName);
    job.insert(
        QStringLiteral("outputDir"), stringOption(options, QStringLiteral("outputDir"), packageDir.path()));
    job.insert(QStringLiteral("outputRoute"),
        stringOption(options, QStringLiteral("outputRoute"), QStringLiteral("talv-rip")));
    job.insert(QStringLiteral("printerModel"), stringOption(options, QStringLiteral("printerModel")));
    job.insert(QStringLiteral("pageWidthMm"), settings.pageSizeMm.width());
    job.insert(QStringLiteral("pageHeightMm"), settings.pageSizeMm.height());
    job.insert(QStringLiteral("printer"), jsonObjectOption(options, "printer"));
    job.insert(QStringLiteral("media"), jsonObjectOption(options, "media"));

    const QList<QVariant> documentSpots = collectDocumentSpotColors(model);
    const QList<quorvel::model::SpotColor> spots = SeparationRenderer::collectSpotColors(model);
    const QList<SpotSeparation> separations
        = SeparationRenderer::renderSheetSeparations(model, spots, settings.pageSizeMm, settings.dpi);
    for (int sheet = 1; sheet < sheets && !spots.isEmpty(); ++sheet) {
        const QList<SpotSeparation> others = SeparationRenderer::renderSheetSeparations(
            model, spots, settings.pageSizeMm, settings.dpi, sheet);
        for (const quorvel::model::SpotColor &spot : spots) {
            if (separationMask(separations, spot) != separationMask(others, spot)) {
                refuseUnlikeSheets(
                    sheets, sheet, QStringLiteral("mask of spot colour '%1'").arg(spot.name.trimmed()));
                return false;
            }
        }
    }
    bool masksWritten = false;
    const QList<QVariant> separationMaps
        = spotSeparationsToJson(separations, packageDir, base, &staged, &masksWritten);
    if (!masksWritten)
        return false;

    bool profilesCopied = false;
    job.insert(QStringLiteral("color"),
        createColorJson(mapOption(options, QStringLiteral("color")), packageDir, documentSpots,
            separationMaps, &staged, &profilesCopied));
    if (!profilesCopied)
        return false;
    QJsonObject white = jsonObjectOption(options, "white");
    if (usesWhite) {
        white.insert(QStringLiteral("maskFormat"), maskFormat);
        white.insert(QStringLiteral("maskPath"), whiteMaskName);
    }
    job.insert(QStringLiteral("white"), white);
    job.insert(QStringLiteral("objects"), createObjectsJson(model));
    job.insert(QStringLiteral("screening"), jsonObjectOption(options, "screening"));
    job.insert(QStringLiteral("calibration"), jsonObjectOption(options, "calibration"));
    job.insert(QStringLiteral("options"), QJsonObject::fromVariantMap(remaining));
    job.insert(QStringLiteral("status"), QStringLiteral("prepared"));

    QString error;
    if (!staged.stageData(outputPath, QJsonDocument(job).toJson(QJsonDocument::Indented), &error)) {
        log().error(QStringLiteral("Could not write RIP package export: %1").arg(error));
        return false;
    }

    // Files that are there already are replaced only on the caller's word.
    const QStringList replaced = staged.replacedTargets();
    if (!replaced.isEmpty() && !boolOption(options, QStringLiteral("replaceExisting"), false)) {
        QStringList names;
        for (const QString &target : replaced)
            names.append(packageDir.relativeFilePath(target));
        log().error(
            QStringLiteral("RIP package export would replace existing files in %1: %2. Nothing was written.")
                .arg(QDir::toNativeSeparators(packageDir.absolutePath()), names.join(QStringLiteral(", "))));
        return false;
    }
    if (!staged.commit(&error)) {
        log().error(QStringLiteral("Could not write RIP package export: %1").arg(error));
        return false;
    }
    profilesFolder.kept = true;
    return true;
}

void RipPackageExportPlugin::refuseUnlikeSheets(int sheets, int sheet, const QString &mask) const
{
    log().error(
        QStringLiteral("RIP package refused: its payload has %1 sheets, and the %2 of sheet %3 differs "
                       "from sheet 1's. A package holds one mask per ink for all its sheets, so nothing "
                       "was written; export the labels whose masks differ in packages of their own.")
            .arg(QString::number(sheets), mask, QString::number(sheet + 1)));
}

bool RipPackageExportPlugin::copyInputPayload(
    const QString &source, const QString &destination, StagedFiles *staged) const
{
    const QFileInfo from(source);
    const QFileInfo to(destination);
    // Re-exporting in place: the caller's payload is already the package's copy and is never
    // removed as an old destination.
    if (from.absoluteFilePath() == to.absoluteFilePath()
        || (to.exists() && from.exists() && from.canonicalFilePath() == to.canonicalFilePath())) {
        if (to.isFile() && to.size() > 0)
            return true;
        log().error(QStringLiteral("RIP package payload is missing or empty: %1").arg(destination));
        return false;
    }

    QString error;
    if (!from.isFile() || !staged->stageCopy(destination, source, &error)) {
        log().error(QStringLiteral("Could not copy RIP package payload: %1")
                        .arg(error.isEmpty() ? QStringLiteral("%1 is not a file").arg(source) : error));
        return false;
    }
    if (from.size() <= 0) {
        log().error(QStringLiteral("RIP package payload is empty: %1").arg(source));
        return false;
    }
    return true;
}

bool RipPackageExportPlugin::documentUsesWhiteInk(const Model &model) const
{
    for (const ModelObject *object : model.objectList()) {
        if (object && hasWhiteRole(object->whiteInkSettings()))
            return true;
    }
    return false;
}

QList<QVariant> RipPackageExportPlugin::collectDocumentSpotColors(const Model &model) const
{
    QList<QVariant> spots;
    const QList<quorvel::model::SpotColor> colors = SeparationRenderer::collectSpotColors(model);
    for (const quorvel::model::SpotColor &spot : colors)
        spots.append(spot.toJson().toVariantMap());
    return spots;
}

QList<QVariant> RipPackageExportPlugin::spotSeparationsToJson(const QList<SpotSeparation> &separations,
    const QDir &packageDir, const QString &base, StagedFiles *staged, bool *written) const
{
    *written = true;
    QList<QVariant> maps;
    QSet<QString> usedNames;
    for (const SpotSeparation &separation : separations) {
        const quorvel::model::SpotColor &spot = separation.spotColor;
        const QString part = SeparationRenderer::safeFilePart(spot.library + QLatin1Char('-') + spot.name);
        // Different spot colours can reduce to the same safe text; the later ones get a number
        // so that no mask overwrites another one's.
        QString fileName = QStringLiteral("%1.spot.%2.png").arg(base, part);
        for (int n = 2; usedNames.contains(fileName); ++n)
            fileName = QStringLiteral("%1.spot.%2-%3.png").arg(base, part, QString::number(n));
        usedNames.insert(fileName);

        // A package without one of its separations would print without that ink.
        if (!staged->stageImage(packageDir.filePath(fileName), separation.mask, "PNG")) {
            log().error(QStringLiteral("Could not write spot separation mask for %1.").arg(spot.name));
            *written = false;
            return {};
        }
        QVariantMap map;
        map.insert(QStringLiteral("name"), spot.name);
        map.insert(QStringLiteral("library"), spot.library);
        map.insert(QStringLiteral("maskPath"), fileName);
        map.insert(QStringLiteral("maskFormat"), maskFormat);
        map.insert(QStringLiteral("tintPercent"), spot.tintPercent);
        map.insert(QStringLiteral("overprint"), spot.overprint);
        maps.append(map);
    }
    return maps;
}

QJsonObject RipPackageExportPlugin::createColorJson(const QVariantMap &colorOptions, const QDir &packageDir,
    const QList<QVariant> &documentSpots, const QList<QVariant> &separations, StagedFiles *staged,
    bool *copied) const
{
    *copied = true;
    QJsonObject color = QJsonObject::fromVariantMap(colorOptions);
    const struct
    {
        const char *key;
        QJsonValue value;
    } defaults[] = {
        { "colorManagement", true },
        { "sourceColorSpace", QStringLiteral("RGB") },
        { "outputColorSpace", QStringLiteral("CMYK+W") },
        { "renderingIntent", QStringLiteral("relative-colorimetric") },
        { "blackPointCompensation", true },
    };
    for (const auto &entry : defaults) {
        if (!colorOptions.contains(QLatin1String(entry.key)))
            color.insert(QLatin1String(entry.key), entry.value);
    }

    for (const char *role : { "source", "destination" }) {
        const QString pathKey = QLatin1String(role) + QStringLiteral("IccPath");
        const QString path = colorOptions.value(pathKey).toString();
        if (path.isEmpty())
            continue;
        bool ok = true;
        color.insert(pathKey, copyColorProfile(path, packageDir, staged, &ok));
        *copied = *copied && ok;
        color.insert(QLatin1String(role) + QStringLiteral("IccFile"), QFileInfo(path).fileName());
    }

    QJsonArray spotColors;
    QSet<QString> keys;
    const QList<QVariant> callerSpots = colorOptions.value(QStringLiteral("spotColors")).toList();
    for (const QVariant &entry : callerSpots) {
        spotColors.append(QJsonValue::fromVariant(entry));
        keys.insert(spotKeyOfEntry(entry));
    }
    for (const QVariant &entry : documentSpots) {
        const QString key = spotKeyOfEntry(entry);
        if (keys.contains(key))
            continue;
        keys.insert(key);
        spotColors.append(QJsonValue::fromVariant(entry));
    }
    color.insert(QStringLiteral("spotColors"), spotColors);
    color.insert(QStringLiteral("spotSeparations"), QJsonArray::fromVariantList(separations));
    color.insert(QStringLiteral("spotSeparationMode"), QStringLiteral("object-alpha-raster-v1"));
    if (!colorOptions.contains(QStringLiteral("pantone"))) {
        QJsonObject pantone;
        pantone.insert(QStringLiteral("libraryLicensed"), false);
        pantone.insert(QStringLiteral("note"),
            QStringLiteral(
                "Pantone names can be transported as spot names; licensed spectral/Lab libraries are not "
                "bundled."));
        pantone.insert(QStringLiteral("support"), QStringLiteral("user-defined-name-and-alternate-color"));
        color.insert(QStringLiteral("pantone"), pantone);
    }
    return color;
}

QJsonObject RipPackageExportPlugin::createObjectsJson(const Model &model) const
{
    QJsonArray whiteInk;
    const QList<ModelObject *> &objects = model.objectList();
    for (int i = 0; i < objects.size(); ++i) {
        if (objects[i])
            whiteInk.append(createObjectWhiteInkJson(objects[i], i));
    }
    QJsonObject json;
    json.insert(QStringLiteral("count"), whiteInk.size());
    json.insert(QStringLiteral("whiteInk"), whiteInk);
    return json;
}

QJsonObject RipPackageExportPlugin::createObjectWhiteInkJson(const ModelObject *object, int index) const
{
    const WhiteInkSettings s = object->whiteInkSettings();
    QJsonObject bounds;
    bounds.insert(QStringLiteral("xMm"), millimetres(object->x0()));
    bounds.insert(QStringLiteral("yMm"), millimetres(object->y0()));
    bounds.insert(QStringLiteral("widthMm"), millimetres(object->w()));
    bounds.insert(QStringLiteral("heightMm"), millimetres(object->h()));

    QJsonObject json;
    json.insert(QStringLiteral("active"),
        hasWhiteRole(s) || s.density != 100.0 || s.spread.pt() != 0 || s.choke.pt() != 0);
    json.insert(QStringLiteral("boundsMm"), bounds);
    json.insert(QStringLiteral("id"), object->id());
    json.insert(QStringLiteral("index"), index);
    json.insert(QStringLiteral("settings"), createWhiteInkSettingsJson(s));
    json.insert(QStringLiteral("type"), QString::fromLatin1(object->metaObject()->className()));
    return json;
}

QJsonObject RipPackageExportPlugin::createWhiteInkSettingsJson(const WhiteInkSettings &s) const
{
    QJsonObject json;
    json.insert(QStringLiteral("chokeMm"), millimetres(s.choke));
    json.insert(QStringLiteral("densityPercent"), s.density);
    json.insert(QStringLiteral("excludeUnderprint"), s.excludeUnderprint);
    json.insert(QStringLiteral("generateUnderprint"), s.underprint);
    json.insert(QStringLiteral("printInCmyk"), s.printCmyk);
    json.insert(QStringLiteral("printInWhite"), s.printWhite);
    json.insert(QStringLiteral("spreadMm"), millimetres(s.spread));
    json.insert(QStringLiteral("useAsWhiteMask"), s.mask);
    return json;
}

QString RipPackageExportPlugin::copyColorProfile(
    const QString &path, const QDir &packageDir, StagedFiles *staged, bool *copied) const
{
    *copied = true;
    const QFileInfo profile(path);
    if (!profile.isFile()) {
        log().warning(QStringLiteral("ICC profile was not copied because it does not exist: %1").arg(path));
        return profile.fileName();
    }
    if (!ensureFolder(packageDir.filePath(QStringLiteral("profiles")))) {
        log().warning(QStringLiteral("Could not create RIP package profiles directory."));
        return profile.fileName();
    }
    const QString relative = QStringLiteral("profiles/%1").arg(profile.fileName());
    const QFileInfo target(packageDir.filePath(relative));
    QString error;
    // A job that names a profile its package lacks would be printed with another one.
    if (target.canonicalFilePath() != profile.canonicalFilePath()
        && !staged->stageCopy(target.filePath(), path, &error)) {
        log().error(QStringLiteral("Could not copy ICC profile into RIP package: %1 (%2)")
                        .arg(profile.fileName(), error));
        *copied = false;
    }
    return relative;
}
