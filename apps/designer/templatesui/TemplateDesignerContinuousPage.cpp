/*
 * Lets the user enter the width, height range and margins of a continuous tape and offers them to
 * the wizard as "continuous." fields. The constructor sets units, limits and starting values
 * before it registers the fields; initializePage() renews units and limits when the page is
 * entered. Edits to the width or a height make the wizard ask isComplete() again, which decides
 * whether Next is enabled.
 */
#include "templatesui/TemplateDesignerContinuousPage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"
#include "templates/Paper.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {
// Both limits are plain numbers applied in whatever unit is displayed; boxMaximum() lowers them
// where the longest paper is shorter.
constexpr double maxLength = 9999;
constexpr double maxHeight = 99999;

// The largest value of a box in the display unit: never past the longest paper, which a
// template must keep to when it is read back.
double boxMaximum(double maximum, const model::Units &units)
{
    // Rounds down to the digits shown, because rounding up would pass the paper limit. If the
    // longest paper came to 200.456 with two digits, 200.456 * 100 is floored to 20045, giving
    // 200.45 and not 200.46.
    const double scale = std::pow(10.0, units.resolutionDigits());
    return std::min(maximum, std::floor(model::Paper::maxLength().inUnits(units) * scale) / scale);
}

void setMaxima(const QList<QDoubleSpinBox *> &lengths, const QList<QDoubleSpinBox *> &heights)
{
    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : lengths)
        spin->setMaximum(boxMaximum(maxLength, units));
    for (QDoubleSpinBox *spin : heights)
        spin->setMaximum(boxMaximum(maxHeight, units));
}
} // namespace

TemplateDesignerContinuousPage::TemplateDesignerContinuousPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Continuous Tape Dimensions"));
    setSubTitle(tr("Please enter the tape width, height range, and margins."));

    setupUi(this);

    // The starting values in the display unit; they are what registering records, so going
    // Back restores them.
    const model::Units units = model::Settings::units();
    // Units and maxima come before the values, since setValue() clamps: a box still at Qt's
    // default maximum of 99.99 would cut the 1000 mm height.
    for (QDoubleSpinBox *spin : spins())
        designerpage::setLengthUnits(spin, units);
    setMaxima({ contWSpin, contRollWSpin, contHMinSpin, contXMarginSpin, contYMarginSpin },
        { contHMaxSpin, contHDefaultSpin });
    contWSpin->setValue(model::Distance::mm(62).inUnits(units));
    contRollWSpin->setValue(model::Distance::mm(62).inUnits(units));
    contHMinSpin->setValue(model::Distance::mm(25).inUnits(units));
    contHMaxSpin->setValue(model::Distance::mm(1000).inUnits(units));
    contHDefaultSpin->setValue(model::Distance::mm(100).inUnits(units));
    contXMarginSpin->setValue(model::Distance::mm(1.5).inUnits(units));
    contYMarginSpin->setValue(model::Distance::mm(3).inUnits(units));

    registerField(QStringLiteral("continuous.w"), contWSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.rollW"), contRollWSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.hMin"), contHMinSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.hMax"), contHMaxSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.hDefault"), contHDefaultSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.xMargin"), contXMarginSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("continuous.yMargin"), contYMarginSpin, "value", SIGNAL(valueChanged(double)));

    // These four boxes are the ones isComplete() reads; roll width and margins cannot change its
    // answer.
    for (QDoubleSpinBox *spin : { contWSpin, contHMinSpin, contHMaxSpin, contHDefaultSpin })
        connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TemplateDesignerContinuousPage::onFieldChanged);
}

// The display unit may have changed since construction. No starting values are set here, so that
// values filled in from a copied product are not replaced by the defaults.
void TemplateDesignerContinuousPage::initializePage()
{
    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : spins())
        designerpage::setLengthUnits(spin, units);
    setMaxima({ contWSpin, contRollWSpin, contHMinSpin, contXMarginSpin, contYMarginSpin },
        { contHMaxSpin, contHDefaultSpin });
}

// The smallest height is the lower bound for the other two and may equal them. The starting
// heights of 25, 1000 and 100 mm pass; raising the minimum to 150 blocks Next until the default
// height is at least 150.
bool TemplateDesignerContinuousPage::isComplete() const
{
    const double hMin = contHMinSpin->value();
    return contWSpin->value() > 0 && hMin > 0 && contHMaxSpin->value() >= hMin && contHDefaultSpin->value() >= hMin;
}

void TemplateDesignerContinuousPage::onFieldChanged()
{
    emit completeChanged();
}

// Used wherever units are applied, so a new length box belongs here as well as in one of the lists
// passed to setMaxima().
QList<QDoubleSpinBox *> TemplateDesignerContinuousPage::spins() const
{
    return { contWSpin, contRollWSpin, contHMinSpin, contHMaxSpin, contHDefaultSpin, contXMarginSpin,
        contYMarginSpin };
}

} // namespace quorvel
