/*
 * Exports the cut contour of the current label through a plug-in. The target file is asked for
 * first, because its suffix or the chosen filter preselects the format in the options dialog that
 * follows. Static tables describe the formats, presets, sources and number fields; the dialog is
 * built from them, and the accepted values are copied into the export settings under the keys the
 * tables name. The order of the tables matters, since filters and fields are matched to their
 * entries by position.
 */
#include "CutContourCommand.h"

#include "output/CommandSteps_p.h"
#include "output/ExportCommands.h"
#include "output/OutputCommandContext.h"
#include "output/OutputText_p.h"
#include "output/PluginLookup.h"

#include "model/LabelRun.h"
#include "model/Model.h"

#include "widgets/DecimalSpinBox.h"

#include <talv/plugins/ExportSettings.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/IExportPlugin.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QIcon>
#include <QVBoxLayout>

#include <iterator>

namespace quorvel {

namespace {

// The tables hold untranslated literals that QT_TRANSLATE_NOOP only marks for the translation
// tools; the lookup happens here, at the moment a text is shown, so a static table never freezes
// one language.
QString tr(const char *text)
{
    return MainWindowText::tr(text);
}

// A machine choice of the preset list. Only the feed rate is kept per machine;
// addCutContourPreset() adds the same units and Z heights to every preset.
struct Preset
{
    const char *text;
    // Passed on as the deviceHint option, so it is an identifier and is not translated.
    const char *id;
    double feedRate;
};

// The first entry is the one the dialog opens with, as a combo box selects the first item it is
// given.
const Preset presets[] = {
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Generic HPGL plotter"), "generic-hpgl", 1200 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Graphtec / Silhouette HPGL"), "graphtec-hpgl", 1200 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Summa HPGL-compatible"), "summa-hpgl", 1000 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Brother ScanNCut SVG"), "brother-svg", 900 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Generic CNC / laser G-code"), "generic-gcode", 800 },
};

// A combo box entry: the text is translated for display, the data is stored as it stands and read
// back when the settings are filled.
struct Choice
{
    const char *text;
    const char *data;
};

// Entry 0 is the automatic choice and also the fallback of formatForFilter(). Entries 1 to 4 must
// keep the order of the first four filters in kFilters, and their data must match the format names
// in formatForTarget(); a new format needs its place in all three.
const Choice formats[] = {
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Auto from file extension"), "" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "HPGL / PLT plotter"), "HPGL" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "G-code CNC / laser"), "GCODE" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "SVG cutline"), "SVG" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut JSON"), "CUTJSON" },
};

// The data of the chosen entry becomes the sourceMode option.
const Choice sources[] = {
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Label frame / sheet layout"), "label-frame" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Visible object bounding boxes"), "visible-object-bounds" },
};

// A number field of the options form, in form order.
struct NumberField
{
    const char *label;
    // Serves both as the option key given to the plug-in and as the object name of the field.
    const char *key;
    double minimum;
    double maximum;
    int decimals;
    double step;
    const char *suffix;
    double initial;
};

// Positions in numberFields and in the dialog's list of boxes. Offset to CutZ must stay one
// unbroken run, because the form and the settings both loop over it; the two mark fields come
// after it, as they are placed below their check box.
enum FieldIndex { Offset, Kerf, Simplification, UnitsPerMm, FeedRate, SafeZ, CutZ, MarkSize, MarkMargin };

// One entry per FieldIndex value, in the same order. Moving a row here without moving its
// enumerator would put a value under another field's key.
const NumberField numberFields[] = {
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut offset:"), "offsetMm", -25, 25, 2, 1, " mm", 0 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Blade/kerf compensation:"), "bladeKerfMm", 0, 10, 3, 0.05,
        " mm", 0 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Simplification:"), "simplificationTolerancePt", 0, 5, 2, 0.05,
        " pt", 0.05 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "HPGL units per mm:"), "hpglUnitsPerMm", 1, 1000, 2, 1, "",
        40 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "G-code feed rate:"), "feedRate", 1, 50000, 0, 1, " mm/min",
        1200 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "G-code safe Z:"), "safeZ", -100, 100, 2, 1, " mm", 5 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "G-code cut Z:"), "cutZ", -100, 100, 2, 1, " mm", -0.2 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Registration mark size:"), "registrationMarkSizeMm", 1, 50, 2,
        1, " mm", 6 },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Registration mark margin:"), "registrationMarkMarginMm", 0,
        100, 2, 1, " mm", 8 },
};

// Makes the box for one table row. The parent owns it.
QDoubleSpinBox *numberBox(QWidget *parent, const NumberField &field)
{
    auto *box = new DecimalSpinBox(parent);
    box->setObjectName(QString::fromLatin1(field.key));
    // Range and decimals must be set before the value, which is clamped and rounded on entry: with
    // a spin box's default range of 0 to 99.99, the feed rate 1200 would become 99.99 and the cut
    // height -0.2 would become 0.
    box->setRange(field.minimum, field.maximum);
    box->setDecimals(field.decimals);
    box->setSingleStep(field.step);
    box->setSuffix(QString::fromLatin1(field.suffix));
    box->setValue(field.initial);
    return box;
}

// The save dialog's filters: one per format entry after the first, then all files.
const char kFilters[] = QT_TRANSLATE_NOOP("quorvel::MainWindow",
    "HPGL plotter (*.plt *.hpgl);;G-code (*.gcode *.nc);;SVG cutline (*.svg);;Cut JSON (*.json);;All "
    "files (*)");

// The format entry the picked filter stands for, found by its place in the list: its words are
// translated.
int formatForFilter(const QString &filters, const QString &picked)
{
    // Filter n stands for format n + 1, as the automatic entry has no filter. The SVG filter is at
    // place 2 and gives formats[3]; "All files" is at place 4, and 5 is past the last format, so
    // it gives 0, as does a filter that is not found. A translation of kFilters must therefore
    // keep its parts and their order.
    const int index = int(filters.split(QStringLiteral(";;")).indexOf(picked));
    return index >= 0 && index + 1 < int(std::size(formats)) ? index + 1 : 0;
}

// The format entry of the file name the user typed: its suffix when that names a format (a name
// ending in ".svg" is an SVG cutline whatever filter was left selected), else the picked filter's.
int formatForTarget(const QString &filters, const QString &picked, const QString &path)
{
    // Two suffixes may name one format. The names in the second column are looked up in formats[]
    // below, so the result stays right when that table is reordered.
    static const struct
    {
        const char *suffix;
        const char *format;
    } suffixes[] = { { "plt", "HPGL" }, { "hpgl", "HPGL" }, { "gcode", "GCODE" }, { "nc", "GCODE" },
        { "svg", "SVG" }, { "json", "CUTJSON" } };
    // Only the part after the last dot counts, in any letter case: "label.v2.PLT" gives "plt" and
    // so the HPGL entry.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const auto &entry : suffixes) {
        if (suffix != QLatin1String(entry.suffix))
            continue;
        for (int i = 0; i < int(std::size(formats)); ++i) {
            if (qstrcmp(formats[i].data, entry.format) == 0)
                return i;
        }
    }
    // Reached for a missing or unlisted suffix such as ".txt"; the picked filter then decides.
    return formatForFilter(filters, picked);
}

} // namespace

void addCutContourPreset(
    QComboBox *presetCombo, const QString &text, const QString &deviceHint, double feedRate)
{
    presetCombo->addItem(QIcon(), text,
        QVariantMap { { QStringLiteral("deviceHint"), deviceHint }, { QStringLiteral("hpglUnitsPerMm"), 40 },
            { QStringLiteral("feedRate"), feedRate }, { QStringLiteral("safeZ"), 5 },
            { QStringLiteral("cutZ"), -0.2 } });
}

void applyCutContourPreset(QComboBox *presetCombo, QDoubleSpinBox *unitsPerMm, QDoubleSpinBox *feedRate,
    QDoubleSpinBox *safeZ, QDoubleSpinBox *cutZ)
{
    // With no current item the map is empty and the default values below apply. Each setValue()
    // replaces what the user typed, so picking a preset after editing these four fields discards
    // the edits.
    const QVariantMap preset = presetCombo->currentData(Qt::UserRole).toMap();
    unitsPerMm->setValue(preset.value(QStringLiteral("hpglUnitsPerMm"), 40).toDouble());
    feedRate->setValue(preset.value(QStringLiteral("feedRate"), 1200).toDouble());
    safeZ->setValue(preset.value(QStringLiteral("safeZ"), 5).toDouble());
    cutZ->setValue(preset.value(QStringLiteral("cutZ"), -0.2).toDouble());
}

// Runs the whole command: permission, label check, file, options, plug-in, export. Each step that
// fails or is cancelled returns at once, and the export itself starts only in the last call.
void exportCutContourCommand(const OutputCommandContext &context)
{
    if (!context.permits(
            QStringLiteral("export"), tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "cut contour export"))))
        return;
    const QString title = tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export Cut Contour"));
    // The text for the missing label is handed to the helper, so this function only has to stop.
    if (!steps::labelFrame(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "No label document is available to export."))))
        return;
    CommandUi &ui = context.dialogs();
    const QString proposed = steps::defaultTarget(
        context, QStringLiteral("-cut-contour"), QStringLiteral("label-cut-contour"), QStringLiteral(".plt"));
    // Filled with the translated filter text, which is why the same translated string is kept in
    // filters and later split to find the place of the picked one.
    QString pickedFilter;
    const QString filters = tr(kFilters);
    const QString path = ui.saveFileName(context.parent, title, proposed, filters, &pickedFilter);
    if (path.isEmpty())
        return;

    // The dialog lives on the stack and owns its widgets, so they can still be read after exec()
    // has returned and go away with the function. Their object names let an exec() override find
    // and fill them.
    QDialog dialog(context.parent);
    dialog.setObjectName(QStringLiteral("cutContourOptionsDialog"));
    dialog.setWindowTitle(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut Contour Export Options")));
    dialog.setModal(true);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    auto *formatCombo = new QComboBox(&dialog);
    formatCombo->setObjectName(QStringLiteral("formatCombo"));
    for (const Choice &format : formats)
        formatCombo->addItem(tr(format.text), QString::fromLatin1(format.data));
    // Only a preselection: the user may still choose another format, and the path stays as it was
    // picked.
    formatCombo->setCurrentIndex(formatForTarget(filters, pickedFilter, path));
    auto *presetCombo = new QComboBox(&dialog);
    presetCombo->setObjectName(QStringLiteral("presetCombo"));
    for (const Preset &preset : presets)
        addCutContourPreset(presetCombo, tr(preset.text), QString::fromLatin1(preset.id), preset.feedRate);
    auto *sourceCombo = new QComboBox(&dialog);
    sourceCombo->setObjectName(QStringLiteral("sourceCombo"));
    for (const Choice &source : sources)
        sourceCombo->addItem(tr(source.text), QString::fromLatin1(source.data));
    form->addRow(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Format:")), formatCombo);
    form->addRow(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Machine preset:")), presetCombo);
    form->addRow(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut source:")), sourceCombo);

    // All nine boxes are made before any is placed, so that each can be reached by its FieldIndex
    // whatever its position in the form.
    QList<QDoubleSpinBox *> fields;
    for (const NumberField &field : numberFields)
        fields.append(numberBox(&dialog, field));
    // The rows up to the cut height come first; the mark fields wait for their check box.
    for (int i = Offset; i <= CutZ; ++i)
        form->addRow(tr(numberFields[i].label), fields.at(i));
    auto *marks
        = new QCheckBox(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Include registration marks")), &dialog);
    marks->setObjectName(QStringLiteral("includeRegistrationMarks"));
    form->addRow(marks);
    form->addRow(tr(numberFields[MarkSize].label), fields.at(MarkSize));
    form->addRow(tr(numberFields[MarkMargin].label), fields.at(MarkMargin));
    auto *optimize
        = new QCheckBox(tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Optimize cut order")), &dialog);
    optimize->setObjectName(QStringLiteral("optimizeCutOrder"));
    optimize->setChecked(true);
    form->addRow(optimize);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // Holds the list by reference, so fields must outlive the modal run; it does, being a local of
    // this function.
    const auto applyPreset = [presetCombo, &fields]() {
        applyCutContourPreset(
            presetCombo, fields.at(UnitsPerMm), fields.at(FeedRate), fields.at(SafeZ), fields.at(CutZ));
    };
    QObject::connect(presetCombo, &QComboBox::currentIndexChanged, &dialog, applyPreset);
    // The first preset was selected while the list was being filled, before the signal was
    // connected, so it has to be applied once by hand.
    applyPreset();

    if (ui.exec(&dialog) != QDialog::Accepted)
        return;

    // The plug-in is looked up only after the options are accepted. It comes out of the host's
    // manager, so the host has to stay in scope until the export has run.
    CommandPluginHost host;
    talv::plugins::IExportPlugin *plugin = findExportPlugin(
        &host.manager, context.pluginFolders, QStringLiteral("com.talv.plugins.export.cut-contour"));
    if (!plugin) {
        steps::critical(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "The cut contour export plugin is not available.")));
        return;
    }
    talv::plugins::ExportSettings settings;
    settings.format = formatCombo->currentData().toString();
    settings.dpi = 600;
    settings.pageSizeMm = steps::pageSizeMm(context);
    settings.options.insert(QStringLiteral("sourceMode"), sourceCombo->currentData().toString());
    // Copies the seven values from Offset to CutZ under their table keys. The mark values follow
    // by name further down and are passed even when the marks are switched off.
    for (int i = Offset; i <= CutZ; ++i)
        settings.options.insert(QString::fromLatin1(numberFields[i].key), fields.at(i)->value());
    settings.options.insert(QStringLiteral("strokeName"), QStringLiteral("CutContour"));
    // Every preset added above carries a hint; "generic" covers a list without a current item.
    const QVariant hint = presetCombo->currentData().toMap().value(QStringLiteral("deviceHint"));
    settings.options.insert(
        QStringLiteral("deviceHint"), hint.isValid() ? hint.toString() : QStringLiteral("generic"));
    settings.options.insert(QStringLiteral("includeRegistrationMarks"), marks->isChecked());
    settings.options.insert(QStringLiteral("registrationMarkSizeMm"), fields.at(MarkSize)->value());
    settings.options.insert(QStringLiteral("registrationMarkMarginMm"), fields.at(MarkMargin)->value());
    settings.options.insert(QStringLiteral("optimizeCutOrder"), optimize->isChecked());
    // The run of the sheets the contours are cut from: a label that fails there stops the cut file.
    settings.options.insert(model::LabelRun::forDocument(*context.model).toOptions());
    // The chosen path is both the target and the name in the success message. The host goes along
    // with the plug-in that was found through it.
    runInWorkspace(context, title, path, false, plugin, settings, host,
        tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exported %1")).arg(path),
        tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export failed.")));
}

} // namespace quorvel
