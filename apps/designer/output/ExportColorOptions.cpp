/*
 * Collects the colour settings of an export in one option map that the caller passes from step to
 * step. A printer's media profile can supply ICC paths, a dialog edits the paths and the
 * conversion settings, and a last set of questions adds a spot colour. The three steps return
 * false when the command should stop and true when it should go on, which includes a user who
 * declined the offer. Paths are checked before they enter the map.
 */
#include "ExportColorOptions.h"

#include "output/CommandUi.h"
#include "output/OutputText_p.h"
#include "output/PluginLookup.h"

#include "model/ColorManagement.h"
#include "model/Settings.h"
#include "model/SpotColor.h"

#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/MediaProfile.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using quorvel::model::ColorManagement;
using quorvel::model::Settings;

namespace quorvel {

namespace {

// The same two keys are used in a media profile's properties and in the option map, so a path can
// be taken from one to the other without renaming.
const QLatin1String sourceKey("sourceIccPath");
const QLatin1String destinationKey("destinationIccPath");

bool holdsPath(const QVariantMap &map, const QLatin1String &key)
{
    // A missing key and an empty text both count as no path.
    return !map.value(key).toString().isEmpty();
}

// Writes one media ICC profile unless the map already has one. False after a warning.
bool applyMediaIcc(
    QWidget *parent, const QString &title, const QString &path, bool source, QVariantMap &map, CommandUi &ui)
{
    const QLatin1String key = source ? sourceKey : destinationKey;
    // A profile without this path is no error, and a path already in the map wins over the media
    // profile's.
    if (path.isEmpty() || holdsPath(map, key))
        return true;
    if (!QFileInfo::exists(path)) {
        const QString text = source ? MainWindowText::tr("The source ICC profile was not found:\n%1")
                                    : MainWindowText::tr("The destination ICC profile was not found:\n%1");
        ui.message(QMessageBox::Warning, parent, title, text.arg(path));
        return false;
    }
    QString reason;
    // The two roles have different rules: a source may be any valid profile, while a destination
    // must also be usable for CMYK output.
    if (source && !ColorManagement::isValidProfile(path, &reason)) {
        ui.message(QMessageBox::Warning, parent, title,
            MainWindowText::tr("The source ICC profile is not valid: %1").arg(reason));
        return false;
    }
    if (!source && !ColorManagement::isCmykOutputProfile(path, &reason)) {
        ui.message(QMessageBox::Warning, parent, title, reason);
        return false;
    }
    // Nothing is written before this point, so a rejected profile leaves the map as it was. The
    // path, its colour space and the mark that it came from a media profile are set together.
    map.insert(key, path);
    if (source) {
        map.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("ICC"));
        map.insert(QStringLiteral("sourceIccFromMediaProfile"), true);
    } else {
        map.insert(QStringLiteral("outputColorSpace"), QStringLiteral("ICC-CMYK"));
        map.insert(QStringLiteral("destinationIccFromMediaProfile"), true);
    }
    return true;
}

// Builds one row with a path field and its Browse button. For the name "sourceIcc" the widgets are
// called "sourceIccEdit" and "sourceIccBrowse". Both are added to controls so that the dialog can
// enable and disable them as a group.
QLineEdit *addPathRow(QDialog *dialog, QFormLayout *form, const QString &label, const QString &name,
    const QString &initial, const QString &caption, CommandUi &ui, QList<QWidget *> &controls)
{
    auto *row = new QWidget(dialog);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(initial, row);
    edit->setObjectName(name + QStringLiteral("Edit"));
    auto *browse = new QPushButton(QObject::tr("Browse..."), row);
    browse->setObjectName(name + QStringLiteral("Browse"));
    layout->addWidget(edit);
    layout->addWidget(browse);
    form->addRow(label, row);
    // The caption is copied because the argument may be a temporary that is gone by the time of
    // the click. The ui object is held by reference and must outlive the dialog.
    QObject::connect(browse, &QPushButton::clicked, dialog, [dialog, edit, caption, &ui]() {
        const QString chosen = chooseIccProfileFile(dialog, caption, ui);
        // An empty answer means the file dialog was cancelled; the text already in the field is
        // then kept.
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    controls << edit << browse;
    return edit;
}

} // namespace

// Offers to take ICC paths from a printer's media profile. False means the user cancelled or the
// plug-in failed while listing its media. True means the command goes on, with or without a
// profile.
bool chooseMediaProfileIcc(QWidget *parent, const QString &title, talv::plugins::PluginManager *manager,
    QVariantMap &colorOptions, CommandUi &ui)
{
    // With both paths present there is nothing left to fill in, so the user is not asked. If only
    // one is present the question still comes, and the profile can supply the other.
    if (holdsPath(colorOptions, sourceKey) && holdsPath(colorOptions, destinationKey))
        return true;
    const QMessageBox::StandardButton answer = ui.message(QMessageBox::Question, parent, title,
        MainWindowText::tr("Use an ICC profile from a printer media profile?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::No)
        return true;
    // Whatever is neither Yes nor No, such as Cancel, stops the command.
    if (answer != QMessageBox::Yes)
        return false;

    // Maps each model name to the plug-in that answers for it. As a QMap it returns its keys
    // sorted, and that is the order of the printer list.
    const QMap<QString, talv::plugins::IPrinterProfilePlugin *> byModel
        = printerProfilePluginsByModel(manager);
    if (byModel.isEmpty()) {
        ui.message(QMessageBox::Information, parent, title,
            MainWindowText::tr("No printer media profile plugin is available."));
        return true;
    }
    bool ok = false;
    const QString model
        = ui.item(parent, title, MainWindowText::tr("Printer model:"), byModel.keys(), 0, &ok);
    if (!ok)
        return false;
    talv::plugins::IPrinterProfilePlugin *plugin = byModel.value(model);
    if (!plugin)
        return true;
    QList<talv::plugins::MediaProfile> media;
    QString thrown;
    // The call runs plug-in code, so an exception is caught and shown here instead of leaving the
    // command.
    if (!talv::plugins::guardPluginCall([&] { media = plugin->mediaProfiles(model); }, &thrown)) {
        ui.message(QMessageBox::Warning, parent, title,
            MainWindowText::tr("The printer profile plug-in failed: %1").arg(thrown));
        return false;
    }
    // Only media with at least one ICC path are offered. A profile with a destination but no
    // source is listed too, since applyMediaIcc() accepts a missing path.
    QStringList names;
    for (const talv::plugins::MediaProfile &profile : media) {
        if (!profile.properties.value(sourceKey).toString().isEmpty()
            || !profile.properties.value(destinationKey).toString().isEmpty())
            names.append(profile.name);
    }
    if (names.isEmpty()) {
        ui.message(QMessageBox::Information, parent, title,
            MainWindowText::tr("No media profile with an ICC path is available for this printer."));
        return true;
    }
    const QString chosenName
        = ui.item(parent, title, MainWindowText::tr("Media ICC profile:"), names, 0, &ok);
    if (!ok)
        return false;
    talv::plugins::MediaProfile chosen;
    for (const talv::plugins::MediaProfile &profile : media) {
        if (profile.name == chosenName) {
            chosen = profile;
            break;
        }
    }
    // The source is applied first and a refusal skips the rest. The user has already seen the
    // warning, so the command goes on, but without the profile's id and name.
    if (!applyMediaIcc(parent, title, chosen.properties.value(sourceKey).toString(), true, colorOptions, ui))
        return true;
    if (!applyMediaIcc(
            parent, title, chosen.properties.value(destinationKey).toString(), false, colorOptions, ui))
        return true;
    // Recorded only when neither path was refused.
    colorOptions.insert(QStringLiteral("mediaProfileId"), chosen.id);
    colorOptions.insert(QStringLiteral("mediaProfileName"), chosen.name);
    return true;
}

// Checks an optional path: a blank one passes unchecked, an invalid one is reported with the role
// at the start of the message, as in "Source ICC profile is not valid:".
bool checkIccProfilePath(QWidget *parent, const QString &path, const QString &role, CommandUi &ui)
{
    if (path.trimmed().isEmpty())
        return true;
    QString reason;
    if (ColorManagement::isValidProfile(path, &reason))
        return true;
    ui.message(QMessageBox::Warning, parent, QObject::tr("ICC Color Management"),
        QObject::tr("%1 profile is not valid:\n%2").arg(role, reason));
    return false;
}

QString chooseIccProfileFile(QWidget *parent, const QString &caption, CommandUi &ui)
{
    // Returns what the dialog returns, so an empty text means cancelled. The file is not checked
    // here; that happens when the options are accepted.
    return ui.openFileName(
        parent, caption, QDir::homePath(), QObject::tr("ICC profiles (*.icc *.icm);;All files (*)"));
}

// Shows the ICC dialog and writes the accepted values to the map. The fields start from the map
// where it has the key and otherwise from the settings saved by the last accepted run.
bool editColorManagementOptions(QWidget *parent, QVariantMap &colorOptions, CommandUi &ui)
{
    colorOptions.insert(QStringLiteral("colorManagement"), true);
    colorOptions.insert(QStringLiteral("engine"), ColorManagement::engineName());
    colorOptions.insert(QStringLiteral("engineAvailable"), ColorManagement::isAvailable());
    // Starting values for work without profiles. An accepted source path later turns the first
    // into "ICC", and an accepted destination turns the output space into "ICC-CMYK". Until then
    // the output space is the map's mode, or "CMYK+W" if it has none.
    colorOptions.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("sRGB"));
    colorOptions.insert(QStringLiteral("outputColorSpace"),
        colorOptions.contains(QStringLiteral("mode")) ? colorOptions.value(QStringLiteral("mode")).toString()
                                                      : QStringLiteral("CMYK+W"));

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("iccColorManagementDialog"));
    dialog.setWindowTitle(QObject::tr("ICC Color Management"));
    dialog.setModal(true);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    auto *useIcc = new QCheckBox(QObject::tr("Use ICC color management for this output"), &dialog);
    useIcc->setObjectName(QStringLiteral("useIccCheck"));
    useIcc->setChecked(true);
    form->addRow(useIcc);

    // Gathers the widgets that depend on the ICC check box: two from each path row, then the
    // intent list and the black point box.
    QList<QWidget *> controls;
    // The key's presence decides, not its content: a path stored as empty in the map is still
    // preferred to the saved setting.
    const QString sourceStart = colorOptions.contains(sourceKey) ? colorOptions.value(sourceKey).toString()
                                                                 : Settings::softProofSourceIccPath();
    QLineEdit *sourceEdit = addPathRow(&dialog, form, QObject::tr("Source ICC"), QStringLiteral("sourceIcc"),
        sourceStart, QObject::tr("Select source ICC profile (optional)"), ui, controls);
    const QString destinationStart = colorOptions.contains(destinationKey)
        ? colorOptions.value(destinationKey).toString()
        : Settings::softProofDestinationIccPath();
    QLineEdit *destinationEdit
        = addPathRow(&dialog, form, QObject::tr("Destination ICC"), QStringLiteral("destinationIcc"),
            destinationStart, QObject::tr("Select destination CMYK ICC profile"), ui, controls);

    auto *intent = new QComboBox(&dialog);
    intent->setObjectName(QStringLiteral("renderingIntentCombo"));
    intent->addItems(ColorManagement::supportedRenderingIntents());
    const QString wantedIntent = colorOptions.contains(QStringLiteral("renderingIntent"))
        ? colorOptions.value(QStringLiteral("renderingIntent")).toString()
        : Settings::softProofRenderingIntent();
    // The match is exact and case sensitive. An intent that the list does not offer gives -1, and
    // the first entry stays selected.
    const int intentIndex = intent->findText(wantedIntent, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (intentIndex >= 0)
        intent->setCurrentIndex(intentIndex);
    form->addRow(QObject::tr("Rendering intent"), intent);

    auto *blackPoint = new QCheckBox(QObject::tr("Black point compensation"), &dialog);
    blackPoint->setObjectName(QStringLiteral("blackPointCheck"));
    blackPoint->setChecked(colorOptions.contains(QStringLiteral("blackPointCompensation"))
            ? colorOptions.value(QStringLiteral("blackPointCompensation")).toBool()
            : Settings::softProofBlackPointCompensation());
    form->addRow(blackPoint);
    controls << intent << blackPoint;

    auto *note = new QLabel(QObject::tr("These settings are reused by PDF OutputIntent, TIFF/PNG exports, "
                                        "canvas soft-proof and bitmap printer-language exports when a "
                                        "destination ICC profile is selected."),
        &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // The lambda copies the list when it is created, so this connection must come after the last
    // widget was added; later additions would not follow the check box.
    QObject::connect(useIcc, &QCheckBox::toggled, &dialog, [controls](bool on) {
        for (QWidget *control : controls)
            control->setEnabled(on);
    });

    if (ui.exec(&dialog) != QDialog::Accepted)
        return false;

    // With ICC switched off the path fields are neither checked nor stored, and the saved settings
    // keep their last values.
    if (!useIcc->isChecked()) {
        colorOptions.insert(QStringLiteral("renderingIntent"), intent->currentText());
        colorOptions.insert(QStringLiteral("blackPointCompensation"), blackPoint->isChecked());
        return true;
    }
    const QString source = sourceEdit->text().trimmed();
    const QString destination = destinationEdit->text().trimmed();
    // The dialog has already closed, so a bad path ends the call with false, just as Cancel does;
    // the user has to start again to correct it.
    if (!checkIccProfilePath(&dialog, source, QObject::tr("Source ICC"), ui))
        return false;
    // Every output that takes this map converts to the destination: only a CMYK output profile.
    QString reason;
    if (!ColorManagement::isCmykOutputProfile(destination, &reason)) {
        ui.message(QMessageBox::Warning, &dialog, QObject::tr("ICC Color Management"), reason);
        return false;
    }
    if (!source.isEmpty()) {
        colorOptions.insert(sourceKey, source);
        colorOptions.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("ICC"));
    }
    if (!destination.isEmpty()) {
        colorOptions.insert(destinationKey, destination);
        colorOptions.insert(QStringLiteral("outputColorSpace"), QStringLiteral("ICC-CMYK"));
    }
    colorOptions.insert(QStringLiteral("renderingIntent"), intent->currentText());
    colorOptions.insert(QStringLiteral("blackPointCompensation"), blackPoint->isChecked());
    // Saved only after both checks have passed, so a refused path is never offered as the next
    // starting value. An emptied source field is saved as empty and clears the remembered one.
    Settings::setSoftProofSourceIccPath(source);
    Settings::setSoftProofDestinationIccPath(destination);
    Settings::setSoftProofRenderingIntent(intent->currentText());
    Settings::setSoftProofBlackPointCompensation(blackPoint->isChecked());
    return true;
}

// Asks for one spot colour in a chain of small dialogs: name, alternate colour, tint. The map is
// written only where the function returns true, so cancelling at any step leaves it untouched.
bool editSpotColorOptions(QWidget *parent, QVariantMap &colorOptions, CommandUi &ui)
{
    const QString title = QObject::tr("Spot Colors / Pantone");
    const QMessageBox::StandardButton answer = ui.message(QMessageBox::Question, parent, title,
        QObject::tr("Add a spot or Pantone-named color definition to this RIP package?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::No) {
        // An empty list is stored on purpose: it replaces the colours of an earlier run, which
        // would otherwise stay in the map.
        colorOptions.insert(QStringLiteral("spotColors"), QVariantList());
        return true;
    }
    if (answer != QMessageBox::Yes)
        return false;

    bool ok = false;
    const QString typed
        = ui.text(parent, title, QObject::tr("Spot color name:"), QStringLiteral("PANTONE "), &ok);
    if (!ok)
        return false;
    const QString name = typed.trimmed();
    // A blank name is treated like the answer No.
    if (name.isEmpty()) {
        colorOptions.insert(QStringLiteral("spotColors"), QVariantList());
        return true;
    }
    const QColor alternate = ui.color(QColor(QStringLiteral("#00A3E0")), parent,
        QObject::tr("Spot alternate color"), QColorDialog::ShowAlphaChannel);
    // A cancelled colour dialog returns an invalid colour, which is the only sign of it, as this
    // question has no ok flag.
    if (!alternate.isValid())
        return false;
    // Between 0 and 100 percent with one decimal, in steps of 1, starting at full strength.
    const double tint = ui.decimal(parent, title, QObject::tr("Tint percent:"), 100, 0, 100, 1, 1, &ok);
    if (!ok)
        return false;

    model::SpotColor spot;
    spot.name = name;
    // The library follows from the start of the name, in any letter case: "pantone 300 C" gives
    // "Pantone", "Brand Red" gives "User".
    spot.library = name.startsWith(QLatin1String("PANTONE"), Qt::CaseInsensitive) ? QStringLiteral("Pantone")
                                                                                  : QStringLiteral("User");
    spot.alternateColor = alternate;
    spot.tintPercent = tint;
    spot.overprint = false;
    QVariantList spots;
    // The list holds one colour at most. If the colour does not count as valid the list is stored
    // empty, which again clears earlier entries.
    if (spot.isValid())
        spots.append(spot.toJson().toVariantMap());
    colorOptions.insert(QStringLiteral("spotColors"), spots);
    // Tells the receiver that the name and the alternate colour were entered by the user and do
    // not come from a licensed colour library. It is written for every named colour, whichever
    // library was derived above.
    colorOptions.insert(QStringLiteral("pantone"),
        QVariantMap { { QStringLiteral("support"), QStringLiteral("user-defined-name-and-alternate-color") },
            { QStringLiteral("libraryLicensed"), false } });
    return true;
}

} // namespace quorvel
