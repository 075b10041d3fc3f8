/*
 * Shows the stored settings for language, units and grid in a dialog and writes each change back
 * at once, with no step to confirm or cancel. The constructor loads the widgets without triggering
 * a store, then listens to the settings object. From there control runs in a circle: a widget's
 * handler stores its value, the store reports the change, and the dialog updates the grid boxes if
 * they no longer match. Blocked signals and value comparisons keep that circle from feeding
 * itself.
 */
#include "PreferencesDialog.h"

#include "ui_PreferencesDialog.h"

#include "model/Settings.h"
#include "widgets/WindowTitle.h"

#include <QSignalBlocker>

#include <cmath>

namespace quorvel {

namespace {

// The name is a source text for translation; the code is what gets stored and is kept as the data
// of the combo entry.
struct Language
{
    const char *name;
    const char *code;
};

// Built once per process: the display texts are translated when a dialog shows them.
const Language kLanguages[] = {
    { QT_TRANSLATE_NOOP("PreferencesDialog", "System language"), "system" },
    { QT_TRANSLATE_NOOP("PreferencesDialog", "English"), "en" },
    { QT_TRANSLATE_NOOP("PreferencesDialog", "French"), "fr" },
    { QT_TRANSLATE_NOOP("PreferencesDialog", "Italian"), "it" },
    { QT_TRANSLATE_NOOP("PreferencesDialog", "Spanish"), "es" },
    { QT_TRANSLATE_NOOP("PreferencesDialog", "German"), "de" },
    { QT_TRANSLATE_NOOP("PreferencesDialog", "Japanese"), "ja" },
    { QT_TRANSLATE_NOOP("PreferencesDialog", "Chinese (Simplified)"), "zh_CN" },
};

} // namespace

using model::Settings;
using model::Units;

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , mUi(std::make_unique<Ui::PreferencesDialog>())
{
    mUi->setupUi(this);
    setWindowTitle(windowTitleNamingProgramOnce(windowTitle()));

    // The clicked signal comes from the user only, not from setChecked(), so the unit can be
    // loaded below without blocking these radios.
    for (QRadioButton *radio : { mUi->unitsInchesRadio, mUi->unitsMillimetersRadio,
             mUi->unitsCentimetersRadio, mUi->unitsPointsRadio, mUi->unitsPicasRadio })
        connect(radio, &QRadioButton::clicked, this, &PreferencesDialog::onUnitsRadiosChanged);
    // Unlike clicked, toggled is also sent by setChecked(), which is why loading the origin blocks
    // both radios.
    connect(
        mUi->gridOriginTlRadio, &QRadioButton::toggled, this, &PreferencesDialog::onGridOriginRadiosChanged);
    connect(mUi->gridOriginCenterRadio, &QRadioButton::toggled, this,
        &PreferencesDialog::onGridOriginRadiosChanged);
    connect(mUi->gridSpacingSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
        &PreferencesDialog::onGridSpacingSpinChanged);
    connect(mUi->gridSpacingResetButton, &QPushButton::clicked, this,
        &PreferencesDialog::onGridSpacingResetButtonClicked);
    connect(mUi->gridSubdivisionSpin, qOverload<int>(&QSpinBox::valueChanged), this,
        &PreferencesDialog::onGridSubdivisionSpinChanged);
    connect(mUi->gridSubdivisionResetButton, &QPushButton::clicked, this,
        &PreferencesDialog::onGridSubdivisionResetButtonClicked);

    // Language: the combo is connected only after its value is loaded, so opening the dialog
    // never rewrites the stored language.
    for (const Language &language : kLanguages)
        mUi->languageCombo->addItem(QCoreApplication::translate("PreferencesDialog", language.name),
            QString::fromLatin1(language.code));
    const int languageIndex = mUi->languageCombo->findData(Settings::interfaceLanguage());
    // findData() gives -1 for a code not in the list; the combo then shows the first entry,
    // "System language", and the stored code stays as it is.
    mUi->languageCombo->setCurrentIndex(languageIndex >= 0 ? languageIndex : 0);
    connect(mUi->languageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &PreferencesDialog::onLanguageComboChanged);

    // A unit without a radio of its own is shown as points, the same fallback that
    // onUnitsRadiosChanged starts from.
    switch (Settings::units().toEnum()) {
    case Units::IN:
        mUi->unitsInchesRadio->setChecked(true);
        break;
    case Units::MM:
        mUi->unitsMillimetersRadio->setChecked(true);
        break;
    case Units::CM:
        mUi->unitsCentimetersRadio->setChecked(true);
        break;
    case Units::PC:
        mUi->unitsPicasRadio->setChecked(true);
        break;
    case Units::PT:
    default:
        mUi->unitsPointsRadio->setChecked(true);
        break;
    }

    // The spin boxes and the origin radios are loaded without writing the values back.
    {
        const QSignalBlocker tl(mUi->gridOriginTlRadio);
        const QSignalBlocker center(mUi->gridOriginCenterRadio);
        if (Settings::gridOrigin() == Settings::CENTER)
            mUi->gridOriginCenterRadio->setChecked(true);
        else
            mUi->gridOriginTlRadio->setChecked(true);
    }
    loadGridSpacing();
    {
        // Setting the range can already change the value and send a signal, so the blocker comes
        // first. A stored 20 would be shown as 16 without being written back.
        const QSignalBlocker blocker(mUi->gridSubdivisionSpin);
        mUi->gridSubdivisionSpin->setRange(1, 16);
        mUi->gridSubdivisionSpin->setValue(Settings::gridSubdivisionCount());
    }

    connect(Settings::instance(), &Settings::changed, this, &PreferencesDialog::onSettingsChanged);
}

// Defined here, where the generated header makes the Ui type complete, as the unique pointer needs
// in order to delete it.
PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::loadGridSpacing()
{
    const Units units = Settings::units();
    // Without the blocker, the new minimum or the rounded value would be stored as if the user had
    // typed it.
    const QSignalBlocker blocker(mUi->gridSpacingSpin);
    // Decimals and minimum are set before the value because the box rounds and clamps to them:
    // with two decimals, 0.125 cannot be shown in full.
    mUi->gridSpacingSpin->setDecimals(units.resolutionDigits());
    mUi->gridSpacingSpin->setSingleStep(units.resolution());
    mUi->gridSpacingSpin->setMinimum(units.resolution());
    // The suffix also records which unit the box is showing; onSettingsChanged compares it, so
    // both places must build it alike.
    mUi->gridSpacingSpin->setSuffix(QLatin1Char(' ') + units.toIdString());
    mUi->gridSpacingSpin->setValue(Settings::gridSpacing().inUnits(units));
}

void PreferencesDialog::onLanguageComboChanged()
{
    Settings::setInterfaceLanguage(mUi->languageCombo->currentData().toString());
}

void PreferencesDialog::onUnitsRadiosChanged()
{
    Units units = Units::pt();
    if (mUi->unitsInchesRadio->isChecked())
        units = Units::in();
    else if (mUi->unitsMillimetersRadio->isChecked())
        units = Units::mm();
    else if (mUi->unitsCentimetersRadio->isChecked())
        units = Units::cm();
    else if (mUi->unitsPicasRadio->isChecked())
        units = Units::pc();
    // Once the store reports the change, onSettingsChanged finds a different suffix and shows the
    // grid spacing in the new unit.
    Settings::setUnits(units);
}

void PreferencesDialog::onGridOriginRadiosChanged()
{
    // Changing the origin toggles both radios, so this can run twice for one click; it reads which
    // one is checked, and with neither checked it stores nothing.
    if (mUi->gridOriginTlRadio->isChecked())
        Settings::setGridOrigin(Settings::TOP_LEFT);
    else if (mUi->gridOriginCenterRadio->isChecked())
        Settings::setGridOrigin(Settings::CENTER);
}

void PreferencesDialog::onGridSpacingSpinChanged()
{
    // The number is taken in the stored unit, so it is right only while the box shows that unit,
    // which loadGridSpacing sees to.
    Settings::setGridSpacing(model::Distance(mUi->gridSpacingSpin->value(), Settings::units()));
}

void PreferencesDialog::onGridSpacingResetButtonClicked()
{
    // The box is not set here; the new value comes back through onSettingsChanged.
    Settings::resetGridSpacing();
}

void PreferencesDialog::onGridSubdivisionSpinChanged()
{
    Settings::setGridSubdivisionCount(mUi->gridSubdivisionSpin->value());
}

void PreferencesDialog::onGridSubdivisionResetButtonClicked()
{
    Settings::resetGridSubdivisionCount();
}

void PreferencesDialog::onSettingsChanged()
{
    // Each keystroke in a box stores its value, and the store lands here: a box that already
    // shows the stored value is left alone, or typing "2.5" would be rewritten after the "2".
    const Units units = Settings::units();
    QDoubleSpinBox *spacing = mUi->gridSpacingSpin;
    const bool sameUnits = spacing->suffix() == QLatin1Char(' ') + units.toIdString();
    const double stored = Settings::gridSpacing().inUnits(units);
    // The box holds a rounded value, so half a step of difference is allowed. With a step of 0.01,
    // a stored 2.504 matches a shown 2.50, while a stored 2.60 reloads the box.
    if (!sameUnits || std::abs(spacing->value() - stored) > units.resolution() / 2)
        loadGridSpacing();
    if (mUi->gridSubdivisionSpin->value() != Settings::gridSubdivisionCount()) {
        // Showing a count that was changed elsewhere must not store it again.
        const QSignalBlocker blocker(mUi->gridSubdivisionSpin);
        mUi->gridSubdivisionSpin->setValue(Settings::gridSubdivisionCount());
    }
}

} // namespace quorvel
