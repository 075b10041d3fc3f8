/*
 * Builds a folder for a RIP: a copy of the print payload, PNG masks for white ink and spot
 * colours, ICC profiles and a JSON job file that names them all. exportLabels() runs the whole
 * export, and its helpers put the files they produce into one shared StagedFiles object. The job
 * file is staged last, since it records the names the earlier steps chose; then the check for
 * existing files and a single commit follow. writePlates() spreads the rendering over worker
 * threads and hands back the mask names, from which the JSON for white ink and spot colours is
 * made.
 */
#include "RipPackageExportPlugin.h"

#include "ExportFiles.h"
#include "ExportOptions.h"

#include "ParallelPages.h"
#include "PngFile.h"

#include "prepress/SeparationRenderer.h"
#include "prepress/SheetPlates.h"
#include "prepress/StagedFiles.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/WhiteInkSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QSet>

#include <talv/plugins/ExportProgress.h>

#include <vector>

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

// One label for white and spot masks alike, so it must go on describing what writePlates()
// encodes.
const QLatin1String maskFormat("PNG_GRAYSCALE_8");

// Makes spot colours comparable regardless of case and outer blanks: " Lib" with "Red " gives
// "lib\nred". The line feed keeps "a b" with "c" apart from "a" with "b c".
QString spotKey(const QString &library, const QString &name)
{
    return library.trimmed().toLower() + QLatin1Char('\n') + name.trimmed().toLower();
}

// Works for the caller's entries and the document's alike, as both are maps with "library" and
// "name". An entry that is no map gives the key of two empty texts.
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
    // "label.job.json" becomes "label.job" and then "label", while "label.v2.json" keeps
    // "label.v2". The ".job" test is case-sensitive. If nothing is left, as with ".json", the base
    // is "input".
    QString base = QFileInfo(outputPath).completeBaseName();
    if (base.endsWith(QLatin1String(".job")))
        base.chop(4);
    return base.isEmpty() ? QStringLiteral("input") : base;
}

// Tells whether an object needs a white plate at all. printCmyk, density, spread and choke don't
// count here, though the last three do for the "active" flag in createObjectWhiteInkJson().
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
    // rmdir() removes empty folders only, so a folder that has received files stays even if kept
    // was not set.
    ~NewFolder()
    {
        if (!existed && !kept)
            QDir().rmdir(path);
    }
    QString path;
    // Recorded in the constructor, so the object has to be created before anything can make the
    // folder; otherwise a new folder would pass for an old one.
    bool existed;
    bool kept = false;
};

} // namespace

RipPackageExportPlugin::RipPackageExportPlugin()
    : PrepressExportPlugin("com.talv.plugins.export.rip-package")
{ }

// Each way out with false has logged its reason, here or in the helper that failed, so the caller
// needs to add none. The package's files reach their places in commit(), and the steps before it
// only stage them.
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
    // Without an explicit format the text after the last dot decides: "art.tiff" gives "TIFF". A
    // path without a dot, or ending in one, counts as PDF.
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

    // "label.job.json" with a TIFF payload gives "label.tiff". An output path of "label.pdf" with
    // a PDF payload gives "label.pdf" again, which is the clash refused below.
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
    // Locals are destroyed in reverse order, so staged goes before profilesFolder, whose
    // destructor then looks at whether the folder is empty. Swapping the two declarations would
    // turn that round.
    StagedFiles staged;
    if (!copyInputPayload(inputPath, payloadPath, &staged))
        return false;

    // The plates of every sheet of the payload: the white plate and one per spot colour, made on
    // the machine's cores; sheets whose plates are alike share one file.
    const bool usesWhite = documentUsesWhiteInk(model);
    const QList<quorvel::model::SpotColor> spots = SeparationRenderer::collectSpotColors(model);
    bool cancelled = false;
    const PackagePlates plates = writePlates(model, settings, packageDir, base, usesWhite, spots, &staged, &cancelled);
    // Tested before plates.written, because a cancelled run returns before that flag is set to
    // true and would otherwise be reported as a failed mask.
    if (cancelled) {
        log().error(QStringLiteral("RIP package export cancelled; nothing was written."));
        return false;
    }
    if (!plates.written) {
        log().error(plates.whiteFailed ? QStringLiteral("Could not write RIP package white mask.")
                                       : QStringLiteral("Could not write spot separation mask for %1.")
                                             .arg(plates.failedSpot));
        return false;
    }

    // What is left after this goes into the job under "options". replaceExisting is taken out as
    // well and appears nowhere in the job file.
    QVariantMap remaining = options;
    for (const char *key : reservedKeys)
        remaining.remove(QLatin1String(key));

    QJsonObject job;
    job.insert(QStringLiteral("format"), QStringLiteral("TALV_RIP_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), stringOption(options, QStringLiteral("jobId"), base));
    job.insert(QStringLiteral("dpi"), settings.dpi);
    job.insert(QStringLiteral("inputFormat"), inputFormat);
    // The bare file name, not the caller's path: the job refers to the copy beside it, so the
    // package can be moved as a whole.
    job.insert(QStringLiteral("inputPath"), payloadName);
    job.insert(
        QStringLiteral("outputDir"), stringOption(options, QStringLiteral("outputDir"), packageDir.path()));
    job.insert(QStringLiteral("outputRoute"),
        stringOption(options, QStringLiteral("outputRoute"), QStringLiteral("talv-rip")));
    job.insert(QStringLiteral("printerModel"), stringOption(options, QStringLiteral("printerModel")));
    job.insert(QStringLiteral("pageWidthMm"), settings.pageSizeMm.width());
    job.insert(QStringLiteral("pageHeightMm"), settings.pageSizeMm.height());
    job.insert(QStringLiteral("sheets"), plates.sheets);
    job.insert(QStringLiteral("printer"), jsonObjectOption(options, "printer"));
    job.insert(QStringLiteral("media"), jsonObjectOption(options, "media"));

    const QList<QVariant> documentSpots = collectDocumentSpotColors(model);
    // documentSpots lists the spot colours found in the model, separationMaps only those that got
    // masks. A colour that leaves no ink thus appears under "spotColors" without an entry in
    // "spotSeparations".
    const QList<QVariant> separationMaps = spotSeparationsToJson(plates);

    bool profilesCopied = false;
    job.insert(QStringLiteral("color"),
        createColorJson(mapOption(options, QStringLiteral("color")), packageDir, documentSpots,
            separationMaps, &staged, &profilesCopied));
    // False means that an existing profile could not be staged. A profile that does not exist only
    // causes a warning and does not stop the export.
    if (!profilesCopied)
        return false;
    // Starts from the caller's white options; with a white plate the three mask entries are then
    // set over any the caller gave.
    QJsonObject white = jsonObjectOption(options, "white");
    if (usesWhite && !plates.white.isEmpty()) {
        white.insert(QStringLiteral("maskFormat"), maskFormat);
        // maskPath names the first sheet's mask, sheetMasks one per sheet in sheet order. Sheets
        // with the same plate repeat a file name there.
        white.insert(QStringLiteral("maskPath"), plates.white.first());
        white.insert(QStringLiteral("sheetMasks"), QJsonArray::fromStringList(plates.white));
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
    // Asked only now that the job file is staged too, so the message can list every clash at once.
    // A payload that already lies in place was not staged and so is not in the list.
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
    // Set only after a successful commit; on the earlier returns the destructor takes away a
    // profiles folder this export made, if it is empty.
    profilesFolder.kept = true;
    return true;
}

bool RipPackageExportPlugin::copyInputPayload(
    const QString &source, const QString &destination, StagedFiles *staged) const
{
    // Comparing absolute paths catches equal names even when the file is missing; canonical paths
    // also see through links. Both files must exist for the second test, because
    // canonicalFilePath() is empty for a missing file and two missing ones would look the same.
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
    // The error text stays empty when the source is no regular file, as stageCopy() is then not
    // called; the message below uses that to tell the two cases apart.
    if (!from.isFile() || !staged->stageCopy(destination, source, &error)) {
        log().error(QStringLiteral("Could not copy RIP package payload: %1")
                        .arg(error.isEmpty() ? QStringLiteral("%1 is not a file").arg(source) : error));
        return false;
    }
    // The copy is staged by now, but returning false ends the export before commit().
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

// Goes through toJson() so that the document's colours have the same map form as the caller's,
// which createColorJson() compares and merges them with.
QList<QVariant> RipPackageExportPlugin::collectDocumentSpotColors(const Model &model) const
{
    QList<QVariant> spots;
    const QList<quorvel::model::SpotColor> colors = SeparationRenderer::collectSpotColors(model);
    for (const quorvel::model::SpotColor &spot : colors)
        spots.append(spot.toJson().toVariantMap());
    return spots;
}

// Works in three steps: choose a file name per ink, list the plates that differ, then render and
// encode them on worker threads while each finished PNG is staged. The result names a file for
// every sheet, also for those that share one. written becomes true at the end, or early when there
// are no valid plates and no white was asked for.
RipPackageExportPlugin::PackagePlates RipPackageExportPlugin::writePlates(const Model &model,
    const ExportSettings &settings, const QDir &packageDir, const QString &base, bool white,
    const QList<quorvel::model::SpotColor> &spots, StagedFiles *staged, bool *cancelled) const
{
    PackagePlates result;
    *cancelled = false;
    const quorvel::model::SheetPlates plates(
        model, quorvel::model::LabelRun::forDocument(model), settings.pageSizeMm, settings.dpi, white, spots);
    if (!plates.isValid()) {
        // Without a white plate there is nothing to write; spot colours then have no masks.
        result.written = !white;
        result.whiteFailed = white;
        return result;
    }
    result.sheets = plates.sheetCount();

    // Each ink's file names: the first sheet's plate under the ink's own name, and every sheet
    // whose plate differs from all earlier ones under that name with ".sheet-NNNN" (from 1).
    QList<QString> inkNames;
    QSet<QString> usedNames;
    for (int ink = 0; ink < plates.inkCount(); ++ink) {
        QString name = base + QStringLiteral(".white");
        if (!plates.isWhite(ink)) {
            const quorvel::model::SpotColor spot = plates.spotColor(ink);
            const QString part = SeparationRenderer::safeFilePart(spot.library + QLatin1Char('-') + spot.name);
            // Different spot colours can reduce to the same safe text; the later ones get a number
            // so that no mask overwrites another one's.
            name = QStringLiteral("%1.spot.%2").arg(base, part);
            // The first clash gets "-2", the next "-3": two colours that both reduce to "lib-red"
            // become "label.spot.lib-red" and "label.spot.lib-red-2". The test covers names that
            // already end in such a number.
            for (int n = 2; usedNames.contains(name); ++n)
                name = QStringLiteral("%1.spot.%2-%3").arg(base, part, QString::number(n));
        }
        usedNames.insert(name);
        inkNames.append(name);
    }
    // Sheets count from 0 here and from 1 in the names: for the ink "label.white", sheet 0 is
    // "label.white.png" and sheet 2 is "label.white.sheet-0003.png". Staging, discarding and the
    // job file all go through this function, so the names agree.
    const auto fileName = [&](int ink, int sheet) {
        return sheet == 0 ? inkNames.at(ink) + QStringLiteral(".png")
                          : QStringLiteral("%1.sheet-%2.png")
                                .arg(inkNames.at(ink), QStringLiteral("%1").arg(sheet + 1, 4, 10, QLatin1Char('0')));
    };

    struct Job
    {
        int ink;
        int sheet;
    };
    QList<Job> jobs;
    for (int ink = 0; ink < plates.inkCount(); ++ink) {
        for (int sheet = 0; sheet < plates.sheetCount(); ++sheet) {
            // A sheet that is its own match is the first with its plate. If sheet 2 looks like
            // sheet 0, sameAs gives 0, 1, 0 and only sheets 0 and 1 are rendered.
            if (plates.sameAs(ink, sheet) == sheet)
                jobs.append(Job { ink, sheet });
        }
    }
    struct Made
    {
        QByteArray png;
        bool covered = false;
    };
    // Sized before the workers start and not resized afterwards, so each job writes to its own
    // element and no lock is needed.
    std::vector<Made> made(static_cast<size_t>(jobs.size()));
    const int threads = talv::plugins::ParallelPages::threadsFor(int(jobs.size()));
    talv::plugins::WorkerDocuments documents(model, threads, [](quorvel::model::PageRenderer &) {});
    // One painter per worker, each bound to that worker's own document, so no two threads draw
    // with the same one.
    std::vector<std::unique_ptr<quorvel::model::SheetPlates::Painter>> painters;
    const int dotsPerMetre = talv::plugins::dotsPerMeter(settings.dpi);
    for (int worker = 0; worker < threads; ++worker) {
        painters.push_back(plates.painter(documents.model(worker)));
        painters.back()->setDotsPerMetre(dotsPerMetre);
    }

    QList<bool> inkCovered;
    for (int ink = 0; ink < plates.inkCount(); ++ink)
        inkCovered.append(false);
    bool failed = false;
    // Gives the caller a chance to cancel before any rendering; progress may be null.
    if (settings.progress && !settings.progress->advance(0, int(jobs.size()))) {
        *cancelled = true;
        return result;
    }
    // The first function runs on the workers and touches only its own painter and its own element
    // of made. The second changes failed, result, inkCovered and staged without a lock, so it
    // relies on being called for one job at a time. The third lets go of what a worker held.
    talv::plugins::ParallelPages::run(
        int(jobs.size()), threads,
        [&](int worker, int index) {
            const Job &job = jobs.at(index);
            // A null plate leaves png empty, which the second function below treats as a failure.
            QImage plate = plates.render(*painters[size_t(worker)], job.ink, job.sheet, &made[size_t(index)].covered);
            if (plate.isNull())
                return;
            // Most of a plate is blank: only the columns the plate wrote are read for the file.
            const auto &written = painters[size_t(worker)]->written();
            // One span per image row. The columns belong to the plate just rendered, so they have
            // to be read before this painter draws the next one.
            std::vector<talv::plugins::PngRowSpan> spans(written.size());
            for (size_t y = 0; y < written.size(); ++y)
                spans[y] = talv::plugins::PngRowSpan { written[y].first, written[y].last };
            made[size_t(index)].png = talv::plugins::encodePng(plate, spans);
        },
        [&](int index) {
            const Job &job = jobs.at(index);
            // Moving the PNG out of made frees its memory when this call ends, instead of holding
            // all the plates until the run is over.
            const Made out = std::move(made[size_t(index)]);
            if (out.png.isEmpty() || !staged->stageData(packageDir.filePath(fileName(job.ink, job.sheet)), out.png)) {
                failed = true;
                // Records which ink failed, since exportLabels() picks its error message from
                // whiteFailed and failedSpot.
                result.whiteFailed = plates.isWhite(job.ink);
                if (!result.whiteFailed)
                    result.failedSpot = plates.spotColor(job.ink).name;
                return false;
            }
            // One sheet with ink is enough to keep the masks of this ink for all sheets.
            inkCovered[job.ink] = inkCovered[job.ink] || out.covered;
            // index + 1 is the number of finished plates only as long as jobs are handed over in
            // order.
            if (settings.progress && !settings.progress->advance(index + 1, int(jobs.size()))) {
                *cancelled = true;
                return false;
            }
            return true;
        },
        [&](int worker) {
            // The painter was made from this worker's document, so it has to go first.
            painters[size_t(worker)].reset();
            documents.release(worker);
        });
    if (failed || *cancelled)
        return result;

    for (int ink = 0; ink < plates.inkCount(); ++ink) {
        QStringList sheetFiles;
        // One name per sheet, with repeats pointing to the first sheet that has the plate: 0, 1, 0
        // gives the first file, the second and the first again.
        for (int sheet = 0; sheet < plates.sheetCount(); ++sheet)
            sheetFiles.append(fileName(ink, plates.sameAs(ink, sheet)));
        // The white masks are kept even when they are blank; the ink test below applies to spot
        // colours alone.
        if (plates.isWhite(ink)) {
            result.white = sheetFiles;
            continue;
        }
        // A spot colour that leaves no ink on any sheet has no masks in the package.
        if (!inkCovered.at(ink)) {
            for (const QString &file : std::as_const(sheetFiles))
                staged->discard(packageDir.filePath(file));
            continue;
        }
        result.spots.append({ plates.spotColor(ink), sheetFiles });
    }
    result.written = true;
    return result;
}

// The file names are passed on as they are, relative to the package folder. maskPath repeats the
// first sheet's name from sheetMasks.
QList<QVariant> RipPackageExportPlugin::spotSeparationsToJson(const PackagePlates &plates) const
{
    QList<QVariant> maps;
    for (const PackagePlates::Spot &separation : plates.spots) {
        const quorvel::model::SpotColor &spot = separation.color;
        QVariantMap map;
        map.insert(QStringLiteral("name"), spot.name);
        map.insert(QStringLiteral("library"), spot.library);
        map.insert(QStringLiteral("maskPath"), separation.sheetFiles.value(0));
        map.insert(QStringLiteral("sheetMasks"), separation.sheetFiles);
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
    // Starts from all the caller's colour options, so keys unknown here pass through to the job
    // file.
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
        // Tests for the key and not its value, so an explicit false for blackPointCompensation is
        // kept.
        if (!colorOptions.contains(QLatin1String(entry.key)))
            color.insert(QLatin1String(entry.key), entry.value);
    }

    // Builds the keys "sourceIccPath" and "destinationIccPath". The caller's path is replaced by
    // the one copyColorProfile() returns, and the bare file name is added under "...IccFile".
    for (const char *role : { "source", "destination" }) {
        const QString pathKey = QLatin1String(role) + QStringLiteral("IccPath");
        const QString path = colorOptions.value(pathKey).toString();
        if (path.isEmpty())
            continue;
        // Each role has its own flag, so a good second profile cannot hide the failure of the
        // first, and both get their error logged.
        bool ok = true;
        color.insert(pathKey, copyColorProfile(path, packageDir, staged, &ok));
        *copied = *copied && ok;
        color.insert(QLatin1String(role) + QStringLiteral("IccFile"), QFileInfo(path).fileName());
    }

    QJsonArray spotColors;
    QSet<QString> keys;
    // The caller's spot colours come first and are all taken over, repeats included. A document
    // colour is added only if its key is new: with "Lib"/"Red" from the caller, "lib"/"red" from
    // the document is skipped and the caller's entry stands.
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
    // index is the position in the model's list, whereas count covers only the entries written.
    // With a null in the middle of three objects, count is 2 and the indexes are 0 and 2.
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
    // Wider than hasWhiteRole(): an object whose density is not exactly 100, or that has a spread
    // or choke, is active here even though it causes no white plate.
    json.insert(QStringLiteral("active"),
        hasWhiteRole(s) || s.density != 100.0 || s.spread.pt() != 0 || s.choke.pt() != 0);
    json.insert(QStringLiteral("boundsMm"), bounds);
    json.insert(QStringLiteral("id"), object->id());
    json.insert(QStringLiteral("index"), index);
    json.insert(QStringLiteral("settings"), createWhiteInkSettingsJson(s));
    // The C++ class name goes into the job file, so renaming a model class changes the output.
    json.insert(QStringLiteral("type"), QString::fromLatin1(object->metaObject()->className()));
    return json;
}

// Several keys differ from the field names: underprint is written as generateUnderprint and mask
// as useAsWhiteMask. Lengths are converted to millimetres, and density stays in percent.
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
    // A missing profile is not fatal: copied stays true and the job gets the bare file name,
    // without the "profiles/" prefix that marks a profile belonging to the package.
    if (!profile.isFile()) {
        log().warning(QStringLiteral("ICC profile was not copied because it does not exist: %1").arg(path));
        return profile.fileName();
    }
    if (!ensureFolder(packageDir.filePath(QStringLiteral("profiles")))) {
        log().warning(QStringLiteral("Could not create RIP package profiles directory."));
        return profile.fileName();
    }
    const QString relative = QStringLiteral("profiles/%1").arg(profile.fileName());
    // For a target that does not exist yet the canonical path is empty and so differs from the
    // profile's, which leads to a copy. If the profile already is the package's own file the paths
    // are equal and nothing is staged, so exporting again from the package works.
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
