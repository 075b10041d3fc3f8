/*
 * Turns the open label into a RIP job in two plug-in steps: the PDF plug-in renders the label into
 * a temporary folder, then the RIP plug-in gets that file's path together with the user's answers
 * as job options. The questions come first and build on each other: the printer model decides the
 * profile data, whether a route is asked, the white modes and which calibration files fit.
 * Cancelling one of them ends the command before anything is rendered. The job is written to an
 * export workspace and moved to the chosen path only after the RIP plug-in has succeeded.
 */
#include "RipPackageCommand.h"

#include "output/CalibrationProfile.h"
#include "output/CommandSteps_p.h"
#include "output/ExportColorOptions.h"
#include "output/OutputCommandContext.h"
#include "output/OutputText_p.h"
#include "output/PluginLookup.h"

#include "model/LabelRun.h"
#include "model/Model.h"
#include "templates/Frame.h"

#include <talv/plugins/ExportSettings.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/MediaProfile.h>
#include <talv/plugins/PrinterCapabilities.h>
#include <talv/plugins/PrinterProfile.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace quorvel {

namespace {

// Translates at the moment of use. QT_TRANSLATE_NOOP around the literals only marks them for
// extraction and passes them through unchanged, so a text needs both.
QString tr(const char *text)
{
    return MainWindowText::tr(text);
}

// Printer map, colour basics and the white map from the chosen model; false when a prompt was
// cancelled.
struct PrinterChoice
{
    // These defaults stand when no printer profile plug-in is found: the job then names the model
    // "unspecified", keeps the talv-rip route and carries four empty maps.
    QString model = QStringLiteral("unspecified");
    QString route = QStringLiteral("talv-rip");
    QVariantMap printer;
    QVariantMap color;
    QVariantMap media;
    QVariantMap white;
};

} // namespace

// completeBaseName() drops only the last suffix, so "roll7.job.json" becomes "roll7.job" and
// chop(4) leaves "roll7". "roll7.json" gives "roll7" without the chop. The test is case-sensitive:
// "roll7.JOB.json" keeps the id "roll7.JOB".
QString ripJobId(const QString &jobFilePath)
{
    QString id = QFileInfo(jobFilePath).completeBaseName();
    if (id.endsWith(QLatin1String(".job")))
        id.chop(4);
    return id;
}

void exportRipPackageCommand(const OutputCommandContext &context)
{
    const QString label = tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "RIP package export"));
    // Both permissions are required, and the second is not asked for once the first has been
    // refused.
    if (!context.permits(QStringLiteral("export"), label)
        || !context.permits(QStringLiteral("rip-output"), label))
        return;
    const QString title = tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export RIP Package"));
    // Only the null test of the frame matters here; the later steps work on context.model.
    const model::Frame *frame = steps::labelFrame(context, title,
        tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "No label document is available to export.")));
    if (!frame)
        return;

    CommandUi &ui = context.dialogs();
    QWidget *parent = context.parent;
    const QString proposed
        = steps::defaultTarget(context, QString(), QStringLiteral("talv-label"), QStringLiteral(".job.json"));
    const QString path = ui.saveFileName(parent, title, proposed,
        tr(QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "RIP job files (*.job.json);;JSON files (*.json);;All files (*)")));
    if (path.isEmpty())
        return;

    // QTemporaryDir removes the folder and the PDF in it when this function returns, by whichever
    // path, so the early returns below need no cleanup of their own.
    QTemporaryDir workspace;
    if (!workspace.isValid()) {
        steps::critical(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not create a temporary export directory.")));
        return;
    }

    // The export plug-ins and the printer profiles are all looked up through this one manager, and
    // its logger gathers the lines shown with the final outcome. It has to stay in scope for as
    // long as the plug-in pointers are used.
    CommandPluginHost host;
    // Both export plug-ins are looked up before the series of questions starts, so a missing one
    // is reported before the user has answered them for nothing.
    talv::plugins::IExportPlugin *pdf = findPdfExportPlugin(&host.manager, context.pluginFolders);
    if (!pdf) {
        steps::critical(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "The PDF export plugin is not available.")));
        return;
    }
    talv::plugins::IExportPlugin *rip = findExportPlugin(
        &host.manager, context.pluginFolders, QStringLiteral("com.talv.plugins.export.rip-package"));
    if (!rip) {
        steps::critical(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "The RIP package export plugin is not available.")));
        return;
    }

    const QString payloadPath = workspace.filePath(QStringLiteral("input.pdf"));
    PrinterChoice choice;
    // Shared by the item prompts below. Each one overwrites it, so it has to be tested right after
    // the call.
    bool ok = false;

    // Keyed by model name, so keys() lists the models in sorted order and the chosen name leads
    // straight back to its plug-in.
    const QMap<QString, talv::plugins::IPrinterProfilePlugin *> byModel
        = printerProfilePluginsByModel(&host.manager);
    if (!byModel.isEmpty()) {
        const QStringList models = byModel.keys();
        // indexOf() gives -1 when this model is not in the list; qMax turns that into 0, which
        // preselects the first entry.
        const int preselected = qMax(0, models.indexOf(QStringLiteral("OKI Pro1050")));
        choice.model = ui.item(parent, title, tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Printer model:")),
            models, preselected, &ok);
        if (!ok)
            return;
        talv::plugins::IPrinterProfilePlugin *profiles = byModel.value(choice.model);
        talv::plugins::PrinterProfile profile;
        talv::plugins::PrinterCapabilities capabilities;
        QList<talv::plugins::MediaProfile> mediaList;
        QString thrown;
        // The three queries share one guard, so an exception in any of them ends the command. No
        // job is built from a profile without its capabilities or media.
        if (!talv::plugins::guardPluginCall(
                [&] {
                    profile = profiles->defaultProfile(choice.model);
                    capabilities = profiles->capabilities(choice.model);
                    mediaList = profiles->mediaProfiles(choice.model);
                },
                &thrown)) {
            steps::critical(context, title,
                tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "The printer profile plug-in failed: %1")).arg(thrown));
            return;
        }

        choice.printer.insert(QStringLiteral("profileId"), profile.id);
        choice.printer.insert(QStringLiteral("profileName"), profile.name);
        choice.printer.insert(QStringLiteral("colorMode"), profile.colorMode);
        choice.printer.insert(QStringLiteral("whiteChannel"), capabilities.whiteChannel);
        choice.printer.insert(QStringLiteral("dpi"), profile.dpi);
        // The two defaults point in opposite directions: a profile that says nothing counts as
        // recommending the RIP, but as not supporting the driver fallback.
        choice.printer.insert(
            QStringLiteral("ripRecommended"), profile.options.value(QStringLiteral("ripRecommended"), true));
        const bool fallbackSupported
            = profile.options.value(QStringLiteral("officialDriverFallbackSupported"), false).toBool();
        choice.printer.insert(QStringLiteral("officialDriverFallbackSupported"),
            profile.options.value(QStringLiteral("officialDriverFallbackSupported"), false));
        choice.printer.insert(QStringLiteral("officialDriverFallbackBackend"),
            profile.options.value(QStringLiteral("officialDriverFallbackBackend")));

        // Without fallback support there is only one route, so the question is left out and the
        // route stays talv-rip.
        if (fallbackSupported) {
            const QStringList routes { tr(QT_TRANSLATE_NOOP(
                                           "quorvel::MainWindow", "TALV RIP Engine (recommended)")),
                tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Official OKI driver fallback")) };
            const QString route = ui.item(parent, title,
                tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Production route:")), routes, 0, &ok);
            if (!ok)
                return;
            // The prompt returns the text as displayed, so it is compared with the translated list
            // entry and not with a fixed English string.
            if (route == routes.at(1))
                choice.route = QStringLiteral("official-driver");
        }
        // Inserted only after the route question, so the printer map agrees with the job's own
        // outputRoute option set further down.
        choice.printer.insert(QStringLiteral("outputRoute"), choice.route);

        QStringList channels { QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("Y"),
            QStringLiteral("K") };
        // W is added only if the printer has a white channel and the colour mode names it. On such
        // a printer "CMYK+W" gives C, M, Y, K, W, while "CMYK" gives just the first four.
        if (capabilities.whiteChannel && profile.colorMode.contains(QLatin1Char('W')))
            channels.append(QStringLiteral("W"));
        choice.color.insert(QStringLiteral("mode"), profile.colorMode);
        choice.color.insert(QStringLiteral("channels"), channels);
        choice.color.insert(QStringLiteral("whiteChannel"), capabilities.whiteChannel);
        choice.color.insert(
            QStringLiteral("spotChannelName"), capabilities.whiteChannel ? QStringLiteral("W") : QString());

        // These run before the media question, so an ICC path they leave in the colour map is
        // already there when the medium offers its own, and is not replaced by it.
        if (!editColorManagementOptions(parent, choice.color, ui)
            || !editSpotColorOptions(parent, choice.color, ui))
            return;

        if (!mediaList.isEmpty()) {
            QStringList names;
            for (const talv::plugins::MediaProfile &media : mediaList)
                names.append(media.name);
            const QString chosen = ui.item(
                parent, title, tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Media profile:")), names, 0, &ok);
            if (!ok)
                return;
            // The prompt returns a name and not an index, so the list is searched again and the
            // first profile of that name is taken.
            talv::plugins::MediaProfile media;
            for (const talv::plugins::MediaProfile &candidate : mediaList) {
                if (candidate.name == chosen) {
                    media = candidate;
                    break;
                }
            }
            choice.media.insert(QStringLiteral("id"), media.id);
            choice.media.insert(QStringLiteral("name"), media.name);
            choice.media.insert(QStringLiteral("material"), media.material);
            choice.media.insert(QStringLiteral("sensor"), media.sensing);
            choice.media.insert(QStringLiteral("widthMm"), media.widthMm);
            choice.media.insert(QStringLiteral("gapMm"), media.gapMm);
            // The free properties are copied last, so one whose key equals a field above, such as
            // "widthMm", replaces that field's value.
            for (auto it = media.properties.constBegin(); it != media.properties.constEnd(); ++it)
                choice.media.insert(it.key(), it.value());

            bool applied = false;
            const QString source = media.properties.value(QStringLiteral("sourceIccPath")).toString();
            // The medium's ICC profile only fills a gap: it is used when the colour map names no
            // source profile yet. The extra flag records in the job that the path came from the
            // medium.
            if (!source.isEmpty()
                && choice.color.value(QStringLiteral("sourceIccPath")).toString().isEmpty()) {
                choice.color.insert(QStringLiteral("sourceIccPath"), source);
                choice.color.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("ICC"));
                choice.color.insert(QStringLiteral("sourceIccFromMediaProfile"), true);
                applied = true;
            }
            // Decided apart from the source profile, so a medium may supply one, both or neither.
            // Either one is enough for the status message below.
            const QString destination
                = media.properties.value(QStringLiteral("destinationIccPath")).toString();
            if (!destination.isEmpty()
                && choice.color.value(QStringLiteral("destinationIccPath")).toString().isEmpty()) {
                choice.color.insert(QStringLiteral("destinationIccPath"), destination);
                choice.color.insert(QStringLiteral("outputColorSpace"), QStringLiteral("ICC-CMYK"));
                choice.color.insert(QStringLiteral("destinationIccFromMediaProfile"), true);
                applied = true;
            }
            if (applied)
                context.showStatus(
                    tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Applied ICC profile from selected media")));
        }

        if (capabilities.whiteChannel) {
            // A white-capable printer that lists no modes is still asked about, with "none" as the
            // single choice.
            QStringList modes = capabilities.whiteModes;
            if (modes.isEmpty())
                modes.append(QStringLiteral("none"));
            // Preselects "none", so that white is printed by choice. If the list lacks it, the
            // first mode is preselected.
            const int none = qMax(0, modes.indexOf(QStringLiteral("none")));
            const QString mode = ui.item(
                parent, title, tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "White mode:")), modes, none, &ok);
            if (!ok)
                return;
            // The profile's "spot" is called "spotWhite" in the job; other modes keep their names.
            // The enabled flag is taken from the profile's own name, so "none" alone turns white
            // off.
            choice.white.insert(
                QStringLiteral("mode"), mode == QLatin1String("spot") ? QStringLiteral("spotWhite") : mode);
            choice.white.insert(QStringLiteral("enabled"), mode != QLatin1String("none"));
            choice.white.insert(QStringLiteral("channel"), QStringLiteral("W"));
            choice.white.insert(QStringLiteral("densityPercent"), 100);
            choice.white.insert(QStringLiteral("thresholdPercent"), 5);
        } else {
            choice.white.insert(QStringLiteral("mode"), QStringLiteral("disabled"));
            choice.white.insert(QStringLiteral("enabled"), false);
        }

        // The warning appears only when white is really in use on the driver route: a white
        // channel is present and a mode other than "none" was picked. Any answer but Ok ends the
        // command, and Cancel is the default.
        if (choice.route == QLatin1String("official-driver") && capabilities.whiteChannel
            && choice.white.value(QStringLiteral("enabled")).toBool()) {
            const QMessageBox::StandardButton answer = ui.message(QMessageBox::Warning, parent,
                tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Official OKI Driver Fallback")),
                tr(QT_TRANSLATE_NOOP("quorvel::MainWindow",
                    "This route uses the official OKI driver. Advanced white handling such as spot white, "
                    "generated underprint masks, spread/choke, per-object white density, screening, and "
                    "CMYK+W "
                    "output ordering remains controlled by the driver and may not match the TALV RIP "
                    "workflow.")),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer != QMessageBox::Ok)
                return;
        }
    }

    const QString jobId = ripJobId(path);
    const QString outputDir = QFileInfo(path).absolutePath();
    QVariantMap calibration;
    // This value and the expected path go in first because the options of a chosen calibration
    // profile are inserted over them later and win where a key is the same.
    calibration.insert(QStringLiteral("engineTimeoutMs"), 300000);
    // With "/out/roll7.job.json" as the chosen file the expected result is "/out/roll7.tiff",
    // beside the job and under the same id.
    calibration.insert(
        QStringLiteral("expectedOutputPath"), QDir(outputDir).filePath(jobId + QStringLiteral(".tiff")));

    const QString profilesFolder = calibrationProfilesFolder();
    // The test also keeps QDir from being built on an empty path, which would make it list the
    // current directory.
    if (!profilesFolder.isEmpty()) {
        const QDir folder(profilesFolder);
        const QStringList files = folder.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
        QStringList matching;
        QStringList otherMedia; // ids of the printer's saved profiles for other media
        const QString mediaId = choice.media.value(QStringLiteral("id")).toString();
        for (const QString &file : files) {
            bool opened = false;
            const QJsonObject profile = readJsonObjectFile(folder.filePath(file), &opened);
            // An unreadable file is passed over without a message, so it does not stop the export.
            if (!opened)
                continue;
            // A file that fits the printer and the medium is offered. One that fits only when
            // tried again with an empty media id adds its own id to the warning, once per id. The
            // rest are ignored.
            if (calibrationProfileMatches(profile, choice.model, mediaId))
                matching.append(file);
            else if (calibrationProfileMatches(profile, choice.model, QString())
                && !otherMedia.contains(readCalibrationMediaId(profile)))
                otherMedia.append(readCalibrationMediaId(profile));
        }
        // A correction saved for this printer that does not fit the medium is not silently left out.
        if (matching.isEmpty() && !otherMedia.isEmpty()) {
            // Shown only when no file fits, so a single matching one is enough to skip it. Going
            // on has to be chosen, as Cancel is the default.
            const QMessageBox::StandardButton answer = ui.message(QMessageBox::Warning, parent, title,
                tr(QT_TRANSLATE_NOOP("quorvel::MainWindow",
                       "Calibration profiles are saved for %1, but none for the medium \"%2\" (id \"%3\"); "
                       "they are for the media ids %4. The package will hold no calibration correction."))
                    .arg(choice.model, choice.media.value(QStringLiteral("name")).toString(), mediaId,
                        otherMedia.join(QStringLiteral(", "))),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer != QMessageBox::Ok)
                return;
        }
        if (!matching.isEmpty()) {
            const QString none = tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "None"));
            // "None" comes first and is preselected, so a correction is applied only by choice.
            // The other entries are file names ending in ".json", which keeps them apart from it.
            const QString chosen
                = ui.item(parent, title, tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Calibration profile:")),
                    QStringList { none } + matching, 0, &ok);
            if (!ok)
                return;
            if (chosen != none) {
                const QVariantMap options = readCalibrationProfileOptions(folder.filePath(chosen));
                for (auto it = options.constBegin(); it != options.constEnd(); ++it)
                    calibration.insert(it.key(), it.value());
            }
        }
    }

    // A chosen printer has already put its dpi into the map, so 600 applies only when no profile
    // plug-in was found. The payload and the job both use this value and so cannot differ.
    const int dpi = choice.printer.contains(QStringLiteral("dpi"))
        ? choice.printer.value(QStringLiteral("dpi")).toInt()
        : 600;

    talv::plugins::ExportSettings payload;
    payload.format = QStringLiteral("PDF");
    payload.dpi = dpi;
    // Worked out once for both steps: its options shape the PDF, and its copy count goes into the
    // job that describes that PDF.
    const model::LabelRun run = model::LabelRun::forDocument(*context.model);
    payload.options = run.toOptions();
    bool rendered = false;
    // The flag starts as false and is set only from the plug-in's result, so an exception inside
    // the guard counts as a failed rendering. The job step below uses the same pattern.
    talv::plugins::guardPluginCall(
        host.logger, [&] { rendered = pdf->exportDocument(*context.model, payload, payloadPath); });
    if (!rendered) {
        steps::reportOutcome(context, false, title, QString(), host.logger.lines(),
            tr(QT_TRANSLATE_NOOP(
                "quorvel::MainWindow", "Could not render the PDF payload for the RIP package.")));
        return;
    }

    // Made beside the job file first and then put in place as a whole.
    steps::ExportWorkspace package(path, false);
    QString reason;
    // Checked before the RIP plug-in runs, since that plug-in writes to package.exportPath() and
    // not to the chosen path.
    if (!package.isValid(&reason)) {
        steps::critical(context, title, reason);
        return;
    }
    talv::plugins::ExportSettings job;
    job.format = QStringLiteral("JOB_JSON");
    job.dpi = dpi;
    job.pageSizeMm = steps::pageSizeMm(context);
    job.options.insert(QStringLiteral("inputPath"), payloadPath);
    job.options.insert(QStringLiteral("inputFormat"), QStringLiteral("PDF"));
    job.options.insert(QStringLiteral("jobId"), jobId);
    // This is the folder of the chosen job file, not the workspace the plug-in writes into, so it
    // names the place where the job ends up after place().
    job.options.insert(QStringLiteral("outputDir"), outputDir);
    job.options.insert(QStringLiteral("outputRoute"), choice.route);
    job.options.insert(QStringLiteral("printerModel"), choice.model);
    job.options.insert(QStringLiteral("printer"), choice.printer);
    job.options.insert(QStringLiteral("media"), choice.media);
    job.options.insert(QStringLiteral("color"), choice.color);
    job.options.insert(QStringLiteral("white"), choice.white);
    job.options.insert(QStringLiteral("calibration"), calibration);
    // What the payload already holds, counted as the batch renderer counts it (copies of each
    // record, or labels without merge data); never a number of times to print the payload.
    job.options.insert(QStringLiteral("copies"), run.nCopies);
    steps::ExportProgressDialog progress(context, title);
    // The job holds only a pointer, so the progress dialog has to outlive the exportDocument()
    // call.
    job.progress = &progress;
    bool exported = false;
    talv::plugins::guardPluginCall(
        host.logger, [&] { exported = rip->exportDocument(*context.model, job, package.exportPath()); });
    // Tested before the result, because a cancelled run that comes back as failed would otherwise
    // be reported as an error.
    if (progress.wasCancelled()) {
        context.showStatus(
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export cancelled; nothing was written.")));
        return;
    }
    if (!exported) {
        steps::reportOutcome(context, false, title, QString(), package.placesTold(host.logger.lines()),
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not export the RIP package.")));
        return;
    }
    // Up to here the chosen path has not been written. The question text is handed over with its
    // %1 and %2 still open, and a false result ends the command without a success message.
    if (!package.place(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow",
                "The RIP package would replace these files in %1:\n\n%2\n\nReplace them?")),
            tr(QT_TRANSLATE_NOOP(
                "quorvel::MainWindow", "RIP package not exported; no existing file was replaced."))))
        return;
    // Success is reported only now that the files are in place. The logger's lines go along, so
    // messages from both plug-ins can be seen even after a good export.
    steps::reportOutcome(context, true, title,
        tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported RIP package %1")).arg(path),
        host.logger.lines(), QString());
}

} // namespace quorvel
