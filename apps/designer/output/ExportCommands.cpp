/*
 * Runs the File > Export commands from tables. Each public command hands its ExportCommandSpec to
 * runExportCommand(), which gathers the target, the answers and the colour map, finds the plug-in
 * and turns all of it into ExportSettings. runInWorkspace() then makes the one plug-in call and
 * puts the result in place. A refusal or cancel at a step ends the command there, before the later
 * steps run. What differs between commands is data in the specs, so a new export mostly needs a
 * new spec and a one-line command.
 */
#include "ExportCommands.h"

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

#include <QFileDialog>

#include <memory>

namespace quorvel {

namespace {

enum class Target { File, Folder };
enum class Ask { Item, Integer, Decimal };

// One input dialog. An item answer is kept as text; "dpi" and "format" answers steer the
// settings, any other key goes into the options as the answer's number.
struct Question
{
    // Decides which of the later fields count: items and preselected are read for Item, the
    // numeric range for Integer and Decimal, and decimals for Decimal alone.
    Ask ask;
    const char *label;
    const char *key;
    // Split at each comma without trimming, so a space after a comma would become part of the
    // choice and of the stored answer.
    const char *items; // comma-separated choices of an item dialog
    const char *preselected;
    // The range is held as double for both number kinds. An int fits a double exactly, so the
    // casts back to int in askQuestions() lose nothing.
    double minimum;
    double maximum;
    double initial;
    int decimals;
};

// How formatWord() picks between the two format words of a spec. The suffix rules look at the path
// the user chose, the item rule at an earlier answer.
enum class FormatRule {
    Fixed, // format
    PngBySuffix, // alternate when the path ends in ".png", else format
    TiffBySuffix, // alternate when the path ends in ".tiff" or ".tif", else format
    TiffByItem, // alternate when the "format" item is "TIFF", else format
};

// Bits of ExportCommandSpec::options, joined with |, so each value must stay a power of two of its
// own. They decide what runExportCommand() copies into settings.options; settings.dpi and
// settings.pageSizeMm are filled apart from them.
enum OptionFlag {
    DpiOption = 0x1, // "dpi" = the resolution
    // The run the batch renderer prints without options (LabelRun): every export takes it, so that
    // each holds the labels of the others and the proofs refuse the labels the prints refuse.
    LabelCopies = 0x2,
    AnswerOptions = 0x4, // every answer that is neither "dpi" nor "format"
    ColorEntries = 0x8, // every entry of the colour map
    NestedColor = 0x10, // "color" = the colour map
};

// The media choice needs the plug-in manager, so it can't come before the lookup. The page needs
// no plug-in and is asked first, so a cancel there ends the command before a plug-in host is made.
enum class ColorSteps {
    None,
    MediaOnly, // the media ICC choice after the lookup
    PageAndMedia, // the "ICC Color Management" page before the lookup, then the media choice
};

// The whole description of one export command. The specs fill it by position, so a field added or
// moved here must be added or moved in each spec function too.
struct ExportCommandSpec
{
    const char *gateLabel;
    // When set, the "rip-output" permission is needed on top of "export"; both are asked with the
    // same gateLabel.
    bool ripOutputGate;
    const char *title;
    const char *nameSuffix;
    const char *fallbackName;
    const char *fileSuffix;
    Target target;
    // Null for folder targets; it is read only when a save-file dialog is shown.
    const char *filter;
    // Asked in list order, after the target is chosen. Two questions with the same key would leave
    // just the later answer.
    QList<Question> questions;
    ColorSteps colorSteps;
    // Put into the colour map as "mode" before the colour steps run; null leaves the key out.
    const char *colorMode;
    const char *pluginId;
    FormatRule formatRule;
    const char *format;
    // May be null with FormatRule::Fixed, which never returns it. Other rules need a real word
    // here.
    const char *alternateFormat;
    // With 0, the questions must include one with the key "dpi", or there is no answer to take the
    // resolution from.
    int fixedDpi; // 0: the resolution answer
    bool pageSize;
    int options;
    // Must hold one %1, which runExportCommand() replaces with the chosen path.
    const char *success;
    const char *failure;
    const char *notAvailable;
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is. The
// lookup happens in tr() when a command runs, so the specs can be built once and still hold source
// texts.
const char resolutionLabel[] = QT_TRANSLATE_NOOP("quorvel::MainWindow", "Resolution (DPI):");
const char printerResolutionLabel[] = QT_TRANSLATE_NOOP("quorvel::MainWindow", "Printer resolution (DPI):");
const char formatLabel[] = QT_TRANSLATE_NOOP("quorvel::MainWindow", "Proof image format:");
const char speedLabel[] = QT_TRANSLATE_NOOP("quorvel::MainWindow", "Speed:");
const char exportFailed[] = QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export failed.");
const char exported[] = QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported %1");

// The key is fixed to "dpi" because runExportCommand() reads the resolution under that name and
// keeps it out of the AnswerOptions copy.
Question resolutionItem(const char *label, const char *items, const char *preselected)
{
    return { Ask::Item, label, "dpi", items, preselected, 0, 0, 0, 0 };
}

// The last 0 is decimals, which an integer dialog doesn't use.
Question integer(const char *label, const char *key, int minimum, int maximum, int initial)
{
    return { Ask::Integer, label, key, nullptr, nullptr, double(minimum), double(maximum), double(initial),
        0 };
}

// The answer "TIFF" is compared literally in formatWord(), so renaming that item here would make
// each TiffByItem export fall back to PNG.
const Question proofFormat { Ask::Item, formatLabel, "format", "PNG,TIFF", "PNG", 0, 0, 0, 0 };

const ExportCommandSpec &pdfSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "PDF export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export PDF"), "", "talv-label", ".pdf", Target::File,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "PDF files (*.pdf);;All files (*)"), {},
        ColorSteps::MediaOnly, "PDF", "com.talv.plugins.export.pdf", FormatRule::Fixed, "PDF", nullptr, 600,
        false, LabelCopies | NestedColor | ColorEntries,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported PDF %1"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not export the PDF file."),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The PDF export plugin is not available.") };
    return spec;
}

// Fixed at 72 dpi with no questions or colour steps; the label run is the only thing put into the
// options.
const ExportCommandSpec &svgSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "SVG export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export SVG"), "", "talv-label", ".svg", Target::File,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "SVG files (*.svg);;All files (*)"), {}, ColorSteps::None,
        nullptr, "com.talv.plugins.export.svg", FormatRule::Fixed, "SVG", nullptr, 72, false, LabelCopies,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported SVG %1"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not export the SVG file."),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The SVG export plugin is not available.") };
    return spec;
}

// TIFF is the default word: "label.PNG" gives "PNG", while "label.tiff" and a bare "label" give
// "TIFF". The resolution goes into settings.dpi but not into the options, as DpiOption is not set.
const ExportCommandSpec &tiffSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "TIFF/PNG export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export TIFF/PNG"), "", "label", ".tiff", Target::File,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "TIFF images (*.tiff *.tif);;PNG images (*.png);;All files (*)"),
        { resolutionItem(resolutionLabel, "203,300,600,1200", "300") }, ColorSteps::PageAndMedia,
        "ICC_PREVIEW_RASTER", "com.talv.plugins.export.tiff", FormatRule::PngBySuffix, "TIFF", "PNG", 0, true,
        LabelCopies | ColorEntries, exported, exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The TIFF export plugin is not available.") };
    return spec;
}

// The chosen resolution is passed twice, as settings.dpi because fixedDpi is 0 and as the "dpi"
// option because of DpiOption. The other printer languages below do the same.
const ExportCommandSpec &eplSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "EPL export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export EPL"), "", "label", ".epl", Target::File,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "EPL files (*.epl);;All files (*)"),
        { resolutionItem(printerResolutionLabel, "203,300", "203") }, ColorSteps::None, nullptr,
        "com.talv.plugins.export.epl", FormatRule::Fixed, "EPL2", nullptr, 0, true, DpiOption | LabelCopies,
        exported, exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The EPL export plugin is not available.") };
    return spec;
}

const ExportCommandSpec &zplSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "ZPL export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export ZPL"), "", "label", ".zpl", Target::File,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "ZPL files (*.zpl);;All files (*)"),
        { resolutionItem(printerResolutionLabel, "203,300,600", "203") }, ColorSteps::None, nullptr,
        "com.talv.plugins.export.zpl", FormatRule::Fixed, "ZPL2", nullptr, 0, true, DpiOption | LabelCopies, exported,
        exportFailed, QT_TRANSLATE_NOOP("quorvel::MainWindow", "The ZPL export plugin is not available.") };
    return spec;
}

// AnswerOptions hands density, speed and gapMm to the plug-in under those keys. Accepting the
// initial values gives density 8, speed 4 and a gap of 3 mm, which can be typed with two decimals.
const ExportCommandSpec &tsplSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "TSPL export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export TSPL"), "", "label", ".tspl", Target::File,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "TSPL files (*.tspl *.prn);;All files (*)"),
        { resolutionItem(printerResolutionLabel, "203,300,600", "203"),
            integer(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Density:"), "density", 0, 15, 8),
            integer(speedLabel, "speed", 1, 12, 4),
            { Ask::Decimal, QT_TRANSLATE_NOOP("quorvel::MainWindow", "Gap (mm):"), "gapMm", nullptr, nullptr,
                0, 100, 3, 2 } },
        ColorSteps::None, nullptr, "com.talv.plugins.export.tspl", FormatRule::Fixed, "TSPL2", nullptr, 0,
        true, DpiOption | LabelCopies | AnswerOptions, exported, exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The TSPL export plugin is not available.") };
    return spec;
}

// Shares the speed label with TSPL and SBPL but has its own range, 1 to 5 here against 1 to 12 for
// TSPL.
const ExportCommandSpec &cpclSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "CPCL export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export CPCL"), "", "label", ".cpcl", Target::File,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "CPCL files (*.cpcl *.prn);;All files (*)"),
        { resolutionItem(printerResolutionLabel, "203,300", "203"),
            integer(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Tone:"), "tone", 0, 200, 0),
            integer(speedLabel, "speed", 1, 5, 4) },
        ColorSteps::None, nullptr, "com.talv.plugins.export.cpcl", FormatRule::Fixed, "CPCL", nullptr, 0,
        true, DpiOption | LabelCopies | AnswerOptions, exported, exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The CPCL export plugin is not available.") };
    return spec;
}

// The second resolution is 305, not the 300 of the other printer languages, so the item lists
// can't be merged.
const ExportCommandSpec &sbplSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "SATO SBPL export"), false,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export SBPL"), "", "label", ".sbpl", Target::File,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "SBPL files (*.sbpl *.prn);;All files (*)"),
        { resolutionItem(printerResolutionLabel, "203,305", "203"),
            integer(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Darkness:"), "darkness", 1, 5, 3),
            integer(speedLabel, "speed", 1, 5, 4) },
        ColorSteps::None, nullptr, "com.talv.plugins.export.sbpl", FormatRule::Fixed, "SBPL", nullptr, 0,
        true, DpiOption | LabelCopies | AnswerOptions, exported, exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The SBPL export plugin is not available.") };
    return spec;
}

const char proofResolutions[] = "96,203,300,600,1200";

// The target is a folder and has no suffix to read, so the format comes from the proofFormat
// question instead.
const ExportCommandSpec &separationsSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "separation export"), true,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export Separation Proofs"), "-separations",
        "label-separations", "", Target::Folder, nullptr,
        { proofFormat, resolutionItem(resolutionLabel, proofResolutions, "300") }, ColorSteps::None, nullptr,
        "com.talv.plugins.export.separations", FormatRule::TiffByItem, "SEPARATIONS_PNG", "SEPARATIONS_TIFF",
        0, true, DpiOption | LabelCopies, QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported separation proofs to %1"),
        exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The separation proof export plugin is not available.") };
    return spec;
}

// Writes one file, so the path picks the format: "a.tif" gives WHITE_PLATE_TIFF, and a path with
// another suffix or none gives WHITE_PLATE_PNG.
const ExportCommandSpec &whitePlateSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "white plate export"),
        true, QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export White Plate Proof"), "-white", "label-white",
        ".png", Target::File,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "PNG images (*.png);;TIFF images (*.tiff *.tif);;All files (*)"),
        { resolutionItem(resolutionLabel, proofResolutions, "300") }, ColorSteps::None, nullptr,
        "com.talv.plugins.export.white-plate", FormatRule::TiffBySuffix, "WHITE_PLATE_PNG",
        "WHITE_PLATE_TIFF", 0, true, DpiOption | LabelCopies,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported white plate proof %1"), exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The white plate proof export plugin is not available.") };
    return spec;
}

// The one proof with colour steps. Its colour map starts with mode "CMYK" and is passed as single
// option entries, without a nested "color" map.
const ExportCommandSpec &cmykPlatesSpec()
{
    static const ExportCommandSpec spec { QT_TRANSLATE_NOOP("quorvel::MainWindow", "CMYK plate export"), true,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export CMYK Plate Proofs"), "-cmyk-plates",
        "label-cmyk-plates", "", Target::Folder, nullptr,
        { proofFormat, resolutionItem(resolutionLabel, proofResolutions, "300") }, ColorSteps::PageAndMedia,
        "CMYK", "com.talv.plugins.export.cmyk-plates", FormatRule::TiffByItem, "CMYK_PLATES_PNG",
        "CMYK_PLATES_TIFF", 0, true, DpiOption | LabelCopies | ColorEntries,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported CMYK plate proofs to %1"), exportFailed,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "The CMYK plate proof export plugin is not available.") };
    return spec;
}

QString tr(const char *text)
{
    return MainWindowText::tr(text);
}

// Asks the questions in order; false when one was cancelled.
bool askQuestions(const OutputCommandContext &context, const ExportCommandSpec &spec, QVariantMap &answers)
{
    CommandUi &ui = context.dialogs();
    const QString title = tr(spec.title);
    for (const Question &question : spec.questions) {
        bool ok = false;
        const QString label = tr(question.label);
        if (question.ask == Ask::Item) {
            const QStringList items = QString::fromLatin1(question.items).split(QLatin1Char(','));
            // indexOf() gives -1 for a preselected text that is not in the list, and qMax turns
            // that into the first item. "300" in "203,300,600,1200" gives 1.
            const int current = qMax(0, items.indexOf(QString::fromLatin1(question.preselected)));
            const QString chosen = ui.item(context.parent, title, label, items, current, &ok);
            if (!ok)
                return false;
            answers.insert(QString::fromLatin1(question.key), chosen);
        } else if (question.ask == Ask::Integer) {
            // The answer is stored as an int, and a decimal one as a double, so the plug-in
            // options get numbers and not text.
            const int value = ui.integer(context.parent, title, label, int(question.initial),
                int(question.minimum), int(question.maximum), 1, &ok);
            if (!ok)
                return false;
            answers.insert(QString::fromLatin1(question.key), value);
        } else {
            const double value = ui.decimal(context.parent, title, label, question.initial, question.minimum,
                question.maximum, question.decimals, 1, &ok);
            if (!ok)
                return false;
            answers.insert(QString::fromLatin1(question.key), value);
        }
    }
    return true;
}

// Null words become empty strings here, which is harmless for Fixed because it returns before the
// alternate matters. Suffixes are compared without regard to case, the item answer exactly.
QString formatWord(const ExportCommandSpec &spec, const QString &target, const QVariantMap &answers)
{
    const QString format = QString::fromLatin1(spec.format);
    const QString alternate = QString::fromLatin1(spec.alternateFormat);
    switch (spec.formatRule) {
    case FormatRule::Fixed:
        return format;
    case FormatRule::PngBySuffix:
        return target.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? alternate : format;
    case FormatRule::TiffBySuffix:
        return target.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive)
                || target.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive)
            ? alternate
            : format;
    case FormatRule::TiffByItem:
        return answers.value(QStringLiteral("format")).toString() == QLatin1String("TIFF") ? alternate
                                                                                           : format;
    }
    // Each rule above returns; this line covers a value outside the enum so that the function
    // returns on every path.
    return format;
}

// Order matters here: permissions and the document check come before any dialog for input, and the
// plug-in host is made only after the target, the questions and the colour page. The export
// workspace is made last, in runInWorkspace().
void runExportCommand(const OutputCommandContext &context, const ExportCommandSpec &spec)
{
    const QString gateLabel = tr(spec.gateLabel);
    if (!context.permits(QStringLiteral("export"), gateLabel))
        return;
    if (spec.ripOutputGate && !context.permits(QStringLiteral("rip-output"), gateLabel))
        return;
    const QString title = tr(spec.title);
    // The frame is only tested for null. The export itself works on context.model.
    const model::Frame *frame = steps::labelFrame(context, title,
        tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "No label document is available to export.")));
    if (!frame)
        return;

    CommandUi &ui = context.dialogs();
    const QString proposed = steps::defaultTarget(context, QString::fromLatin1(spec.nameSuffix),
        QString::fromLatin1(spec.fallbackName), QString::fromLatin1(spec.fileSuffix));
    // Made for folder targets alone and declared at this level so that it lives past the dialog
    // and the export, until the command returns.
    std::unique_ptr<steps::ProposedFolder> proposedFolder;
    if (spec.target == Target::Folder)
        proposedFolder = std::make_unique<steps::ProposedFolder>(proposed);
    const QString target = spec.target == Target::Folder
        ? ui.existingDirectory(
            context.parent, title, proposed, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks)
        : ui.saveFileName(context.parent, title, proposed, tr(spec.filter));
    // An empty path means the dialog was cancelled.
    if (target.isEmpty())
        return;

    QVariantMap answers;
    if (!askQuestions(context, spec, answers))
        return;

    // Filled in three steps: the fixed mode, the page, then the media profile. The media choice
    // doesn't write over keys already there, so the earlier steps win over it.
    QVariantMap colorOptions;
    if (spec.colorMode)
        colorOptions.insert(QStringLiteral("mode"), QString::fromLatin1(spec.colorMode));
    if (spec.colorSteps == ColorSteps::PageAndMedia
        && !editColorManagementOptions(context.parent, colorOptions, ui))
        return;

    // Must outlive the export, because the plug-in is found through its manager and
    // runInWorkspace() reads its logger afterwards.
    CommandPluginHost host;
    talv::plugins::IExportPlugin *plugin
        = findExportPlugin(&host.manager, context.pluginFolders, QString::fromLatin1(spec.pluginId));
    if (!plugin) {
        steps::critical(context, title, tr(spec.notAvailable));
        return;
    }
    if (spec.colorSteps != ColorSteps::None
        && !chooseMediaProfileIcc(context.parent, title, &host.manager, colorOptions, ui))
        return;

    // Specs without a "dpi" question pass an empty text here. They have a fixedDpi above 0 and no
    // DpiOption, so the result is then not used.
    const int resolution = steps::resolutionValue(answers.value(QStringLiteral("dpi")).toString());
    talv::plugins::ExportSettings settings;
    settings.format = formatWord(spec, target, answers);
    settings.dpi = spec.fixedDpi > 0 ? spec.fixedDpi : resolution;
    // Without pageSize, as for PDF and SVG, pageSizeMm keeps the default of ExportSettings.
    if (spec.pageSize)
        settings.pageSizeMm = steps::pageSizeMm(context);
    if (spec.options & DpiOption)
        settings.options.insert(QStringLiteral("dpi"), resolution);
    // Inserting a map replaces values of equal keys, as do the inserts below. The order of these
    // blocks therefore decides which value wins, with the colour entries last.
    if (spec.options & LabelCopies)
        settings.options.insert(model::LabelRun::forDocument(*context.model).toOptions());
    // "dpi" and "format" are left out because they have already been turned into settings. With
    // the TSPL initial answers, density, speed and gapMm are copied and dpi "203" is not.
    if (spec.options & AnswerOptions) {
        for (auto it = answers.constBegin(); it != answers.constEnd(); ++it) {
            if (it.key() != QLatin1String("dpi") && it.key() != QLatin1String("format"))
                settings.options.insert(it.key(), it.value());
        }
    }
    if ((spec.options & NestedColor) && !colorOptions.isEmpty())
        settings.options.insert(QStringLiteral("color"), colorOptions);
    if (spec.options & ColorEntries) {
        for (auto it = colorOptions.constBegin(); it != colorOptions.constEnd(); ++it)
            settings.options.insert(it.key(), it.value());
    }

    runInWorkspace(context, title, target, spec.target == Target::Folder, plugin, settings, host,
        tr(spec.success).arg(target), tr(spec.failure));
}

} // namespace

// The plug-in must not be null. Settings are taken by value, so setting the progress pointer below
// leaves the caller's copy alone, and that pointer is valid only until this function returns.
void runInWorkspace(const OutputCommandContext &context, const QString &title, const QString &target,
    bool folderTarget, talv::plugins::IExportPlugin *plugin, talv::plugins::ExportSettings settings,
    CommandPluginHost &host, const QString &success, const QString &failure)
{
    // Everything the export makes is written beside its place first and placed only when whole,
    // every file that would be replaced asked for.
    steps::ExportWorkspace workspace(target, folderTarget);
    QString reason;
    if (!workspace.isValid(&reason)) {
        steps::critical(context, title, reason);
        return;
    }
    steps::ExportProgressDialog progress(context, title);
    settings.progress = &progress;
    // Starts false, so a guarded call that ends before the assignment counts as a failed export.
    // The plug-in is given the workspace path and not the target, which stays untouched until
    // place().
    bool ok = false;
    talv::plugins::guardPluginCall(
        host.logger, [&] { ok = plugin->exportDocument(*context.model, settings, workspace.exportPath()); });
    // Checked before ok, so a cancel is told in the status bar and not as a failure, whichever
    // value the plug-in returned. Nothing is placed even when the plug-in finished with success.
    if (progress.wasCancelled()) {
        context.showStatus(
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export cancelled; nothing was written.")));
        return;
    }
    // The success text is left empty because this call always reports a failure.
    if (!ok) {
        steps::reportOutcome(context, false, title, QString(), workspace.placesTold(host.logger.lines()), failure);
        return;
    }
    // The success message depends on place(), not on the export alone: when placing is declined or
    // fails, the command must not claim the target was written. %1 and %2 are still open in the
    // question and are handed over that way.
    if (workspace.place(context, title,
            tr(QT_TRANSLATE_NOOP(
                "quorvel::MainWindow", "The export would replace these files in %1:\n\n%2\n\nReplace them?")),
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Nothing was exported; no existing file was replaced."))))
        context.showStatus(success);
}

// Asks nothing between the target dialog and the plug-in lookup; the media profile choice comes
// after the lookup.
void exportPdfCommand(const OutputCommandContext &context)
{
    runExportCommand(context, pdfSpec());
}

void exportSvgCommand(const OutputCommandContext &context)
{
    runExportCommand(context, svgSpec());
}

// Serves PNG as well, chosen by the suffix of the file name and not by a question.
void exportTiffCommand(const OutputCommandContext &context)
{
    runExportCommand(context, tiffSpec());
}

void exportEplCommand(const OutputCommandContext &context)
{
    runExportCommand(context, eplSpec());
}

void exportZplCommand(const OutputCommandContext &context)
{
    runExportCommand(context, zplSpec());
}

void exportTsplCommand(const OutputCommandContext &context)
{
    runExportCommand(context, tsplSpec());
}

void exportCpclCommand(const OutputCommandContext &context)
{
    runExportCommand(context, cpclSpec());
}

void exportSbplCommand(const OutputCommandContext &context)
{
    runExportCommand(context, sbplSpec());
}

// The questions come in the order format, then resolution, after the folder is chosen.
void exportSeparationsCommand(const OutputCommandContext &context)
{
    runExportCommand(context, separationsSpec());
}

void exportWhitePlateCommand(const OutputCommandContext &context)
{
    runExportCommand(context, whitePlateSpec());
}

// The longest run of dialogs: folder, format, resolution, colour page and media choice. A cancel
// in any of them ends the command before the plug-in is called.
void exportCmykPlatesCommand(const OutputCommandContext &context)
{
    runExportCommand(context, cmykPlatesSpec());
}

} // namespace quorvel
