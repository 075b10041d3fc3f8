// The white-ink page of the object property panel.

#include "pages/ObjectEditor.h"

#include "ui_ObjectEditor.h"

#include "editor/UndoRedoModel.h"
#include "model/ModelObject.h"

#include "widgets/DecimalSpinBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// Spread and choke, in whatever display unit is current.
const double kSpreadLimit = 25.0;

// Builds the white-ink page in code and moves its values both ways between the controls and the
// selected object. The page is created once, then added to the notebook and loaded for an object;
// each later edit records an undo step and writes the whole group of settings back. Loading and
// writing both hold the shared busy flag, so a control changed by code is not taken for a user's
// edit. Enabled states, tooltips and the status sentence are derived from the controls after
// either direction.
QCheckBox *addCheck(QFormLayout *form, const QString &text, const QString &tip)
{
    auto *check = new QCheckBox(text);
    check->setToolTip(tip);
    form->addRow(check);
    return check;
}

} // namespace

// Must run before the page is added or loaded, since both use the widgets made here. The signals
// are connected last, so no setup call can reach the change slot.
void ObjectEditor::createWhiteInkPage()
{
    mWhitePage = new QWidget(mUi->notebook);
    mWhitePage->setObjectName(QStringLiteral("whiteInkPage"));
    auto *pageLayout = new QVBoxLayout(mWhitePage);

    // Widgets made without a parent get one when their layout is installed under the page, so the
    // page ends up owning them all.
    auto *group = new QGroupBox(tr("White ink"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    mWhitePrintCmykCheck = addCheck(form, tr("Print in CMYK"), tr("Keep this object in the CMYK separation"));
    mWhitePrintWhiteCheck
        = addCheck(form, tr("Print in white"), tr("Print this object in the white separation"));
    mWhiteMaskCheck = addCheck(
        form, tr("Use object as white mask"), tr("Use the object shape as an explicit white mask"));
    mWhiteUnderprintCheck
        = addCheck(form, tr("Generate underprint"), tr("Generate white underprint beneath this object"));
    mWhiteExcludeCheck = addCheck(
        form, tr("Exclude from underprint"), tr("Remove this object shape from generated underprint"));
    mWhitePrintCmykCheck->setObjectName(QStringLiteral("whitePrintCmykCheck"));
    mWhitePrintWhiteCheck->setObjectName(QStringLiteral("whitePrintWhiteCheck"));
    mWhiteMaskCheck->setObjectName(QStringLiteral("whiteMaskCheck"));
    mWhiteUnderprintCheck->setObjectName(QStringLiteral("whiteUnderprintCheck"));
    mWhiteExcludeCheck->setObjectName(QStringLiteral("whiteExcludeCheck"));

    mWhiteDensitySpin = new QSpinBox;
    mWhiteDensitySpin->setObjectName(QStringLiteral("whiteDensitySpin"));
    mWhiteDensitySpin->setRange(0, 100);
    mWhiteDensitySpin->setSuffix(QStringLiteral(" %"));
    form->addRow(tr("White density:"), mWhiteDensitySpin);

    mWhiteSpreadSpin = new DecimalSpinBox;
    mWhiteSpreadSpin->setObjectName(QStringLiteral("whiteSpreadSpin"));
    mWhiteChokeSpin = new DecimalSpinBox;
    mWhiteChokeSpin->setObjectName(QStringLiteral("whiteChokeSpin"));
    for (QDoubleSpinBox *spin : { mWhiteSpreadSpin, mWhiteChokeSpin }) {
        spin->setDecimals(2);
        // The limit is a number in the display unit, not a fixed length: 25 means 25 mm or 25
        // inches depending on the unit. Negative values are accepted too.
        spin->setRange(-kSpreadLimit, kSpreadLimit);
    }
    form->addRow(tr("Spread:"), mWhiteSpreadSpin);
    form->addRow(tr("Choke:"), mWhiteChokeSpin);
    groupLayout->addLayout(form);

    mWhiteStatusLabel = new QLabel;
    mWhiteStatusLabel->setObjectName(QStringLiteral("whiteStatusLabel"));
    mWhiteStatusLabel->setWordWrap(true);
    mWhiteStatusLabel->setStyleSheet(QStringLiteral("color: #6b747d;"));
    groupLayout->addWidget(mWhiteStatusLabel);

    mWhiteNoteLabel
        = new QLabel(tr("These settings are exported to the TALV RIP package. Direct printing through "
                        "the official OKI driver may ignore object-level white controls."));
    mWhiteNoteLabel->setWordWrap(true);
    groupLayout->addWidget(mWhiteNoteLabel);

    pageLayout->addWidget(group);
    pageLayout->addStretch();

    for (QCheckBox *check : { mWhitePrintCmykCheck, mWhitePrintWhiteCheck, mWhiteMaskCheck,
             mWhiteUnderprintCheck, mWhiteExcludeCheck })
        connect(check, &QCheckBox::toggled, this, &ObjectEditor::onWhiteInkControlsChanged);
    connect(mWhiteDensitySpin, &QSpinBox::valueChanged, this, &ObjectEditor::onWhiteInkControlsChanged);
    connect(mWhiteSpreadSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onWhiteInkControlsChanged);
    connect(mWhiteChokeSpin, &QDoubleSpinBox::valueChanged, this, &ObjectEditor::onWhiteInkControlsChanged);
}

void ObjectEditor::addWhiteInkPage()
{
    // The same page widget is added each time, so its controls and connections persist and only
    // the values need reloading.
    mUi->notebook->addTab(mWhitePage, tr("white"));
    loadWhiteInkPage();
}

void ObjectEditor::loadWhiteInkPage()
{
    // Without an object or with the page not yet built, nothing is touched, the busy flag
    // included.
    if (!mObject || !mWhitePrintCmykCheck || !mWhitePrintWhiteCheck || !mWhiteMaskCheck
        || !mWhiteUnderprintCheck || !mWhiteExcludeCheck || !mWhiteDensitySpin || !mWhiteSpreadSpin
        || !mWhiteChokeSpin)
        return;

    // Setting a check box or spin box emits its change signal at once. Without the flag, the first
    // changed control would write a half-loaded page into the object and record an undo step.
    mBusy = true;
    setUnitFormat(mWhiteSpreadSpin);
    setUnitFormat(mWhiteChokeSpin);

    const model::WhiteInkSettings &white = mObject->whiteInkSettings();
    mWhitePrintCmykCheck->setChecked(white.printCmyk);
    mWhitePrintWhiteCheck->setChecked(white.printWhite);
    mWhiteMaskCheck->setChecked(white.mask);
    mWhiteUnderprintCheck->setChecked(white.underprint);
    mWhiteExcludeCheck->setChecked(white.excludeUnderprint);
    // The box holds whole percents, so a density of 62.5 shows as 63. Loading marks it untouched,
    // which lets a later edit of another control write 62.5 back.
    loadSpin(mWhiteDensitySpin, int(std::lround(white.density)));
    // Stored distances are converted to the display unit, and the box clamps what it shows: a
    // spread of 30 appears as 25 while the object keeps 30.
    loadSpin(mWhiteSpreadSpin, white.spread.inUnits(mUnits));
    loadSpin(mWhiteChokeSpin, white.choke.inUnits(mUnits));

    // Comes after the loads because it reads the controls, not the object.
    updateWhiteInkControlState();
    mBusy = false;
}

void ObjectEditor::updateWhiteInkControlState()
{
    // Any one of these three roles makes the object add white. Underprint exclusion and CMYK
    // output do not count, so an object with only those set has its density, spread and choke
    // disabled.
    const bool white = mWhitePrintWhiteCheck->isChecked() || mWhiteMaskCheck->isChecked()
        || mWhiteUnderprintCheck->isChecked();

    // Disabling leaves the numbers in place, so they are back in use when a white role is switched
    // on again.
    mWhiteDensitySpin->setEnabled(white);
    mWhiteSpreadSpin->setEnabled(white);
    mWhiteChokeSpin->setEnabled(white);
    if (white) {
        mWhiteDensitySpin->setToolTip(tr("White ink density for RIP export"));
        mWhiteSpreadSpin->setToolTip(tr("Expand generated white around this object"));
        mWhiteChokeSpin->setToolTip(tr("Contract generated white around this object"));
    } else {
        mWhiteDensitySpin->setToolTip(
            tr("Enable white output, white mask, or underprint to edit white density"));
        mWhiteSpreadSpin->setToolTip(tr("Enable white output, white mask, or underprint to edit spread"));
        mWhiteChokeSpin->setToolTip(tr("Enable white output, white mask, or underprint to edit choke"));
    }

    if (!mWhiteStatusLabel)
        return;

    QString status;
    if (!white) {
        status = mWhiteExcludeCheck->isChecked()
            ? tr("This object only cuts generated underprint; it does not add white ink.")
            : tr("This object does not add white ink.");
    } else {
        // The roles are collected in a fixed order: with white and underprint checked and a
        // density of 80, the sentence reads "via white, underprint: 80% density".
        QStringList roles;
        if (mWhitePrintWhiteCheck->isChecked())
            roles << tr("white");
        if (mWhiteMaskCheck->isChecked())
            roles << tr("mask");
        if (mWhiteUnderprintCheck->isChecked())
            roles << tr("underprint");
        const QString unitId = mUnits.toIdString();
        status = tr(
            "This object contributes to the white separation via %1: %2% density, spread %3 %4, choke %5 %6.")
                     .arg(roles.join(QStringLiteral(", ")), QString::number(mWhiteDensitySpin->value()),
                         unitNumber(mWhiteSpreadSpin->value()), unitId, unitNumber(mWhiteChokeSpin->value()),
                         unitId);
        if (mWhiteExcludeCheck->isChecked())
            status += tr(" Underprint exclusion is also active.");
    }
    // Added after either branch, so it can follow the sentence for an object without white ink as
    // well.
    if (!mWhitePrintCmykCheck->isChecked())
        status += tr(" CMYK output is disabled.");

    mWhiteStatusLabel->setText(status);
    mWhiteStatusLabel->setToolTip(status);
}

// Handles every control on the page, so one changed box rewrites the complete settings. It does
// nothing while the panel itself is writing, or without an object or undo model.
void ObjectEditor::onWhiteInkControlsChanged()
{
    if (mBusy || !mObject || !mUndoRedoModel)
        return;
    // The flag goes up before the undo step is requested, so signals raised along the way cannot
    // re-enter. A refusal must lower it again, or the panel would ignore every later edit.
    mBusy = true;
    if (!beginChange(tr("White ink"))) {
        mBusy = false;
        return;
    }

    // The object's present values are needed as the fallback for untouched controls, so they are
    // read before the new settings are stored.
    const model::WhiteInkSettings &current = mObject->whiteInkSettings();
    model::WhiteInkSettings white;
    white.printCmyk = mWhitePrintCmykCheck->isChecked();
    white.printWhite = mWhitePrintWhiteCheck->isChecked();
    white.mask = mWhiteMaskCheck->isChecked();
    white.underprint = mWhiteUnderprintCheck->isChecked();
    white.excludeUnderprint = mWhiteExcludeCheck->isChecked();
    // Values the user has not touched keep what the object holds (a density with decimals, a
    // spread beyond what the box shows in this unit).
    white.density = isTouched(mWhiteDensitySpin) ? double(mWhiteDensitySpin->value()) : current.density;
    // An untouched box yields the stored distance: with a spread of 30 shown as 25, changing only
    // the density still writes 30.
    white.spread = readLength(mWhiteSpreadSpin, current.spread);
    white.choke = readLength(mWhiteChokeSpin, current.choke);
    mObject->setWhiteInkSettings(white);
    // What the boxes show now becomes the new baseline. After the user sets a density of 80,
    // toggling the mask finds the density untouched and takes 80 from the object.
    markLoaded(mWhiteDensitySpin);
    markLoaded(mWhiteSpreadSpin);
    markLoaded(mWhiteChokeSpin);

    updateWhiteInkControlState();
    mBusy = false;
    updateSelectionSummary();
}

} // namespace quorvel
