#include "templatesui/TemplateDesignerContinuousPage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

namespace quorvel {

namespace {
constexpr double maxLength = 9999;
constexpr double maxHeight = 99999;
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
    for (QDoubleSpinBox *spin : spins())
        designerpage::setLengthUnits(spin, units);
    for (QDoubleSpinBox *spin : { contWSpin, contRollWSpin, contHMinSpin, contXMarginSpin, contYMarginSpin })
        spin->setMaximum(maxLength);
    for (QDoubleSpinBox *spin : { contHMaxSpin, contHDefaultSpin })
        spin->setMaximum(maxHeight);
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

    for (QDoubleSpinBox *spin : { contWSpin, contHMinSpin, contHMaxSpin, contHDefaultSpin })
        connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TemplateDesignerContinuousPage::onFieldChanged);
}

void TemplateDesignerContinuousPage::initializePage()
{
    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : spins())
        designerpage::setLengthUnits(spin, units);
    for (QDoubleSpinBox *spin : { contWSpin, contRollWSpin, contHMinSpin, contXMarginSpin, contYMarginSpin })
        spin->setMaximum(maxLength);
    for (QDoubleSpinBox *spin : { contHMaxSpin, contHDefaultSpin })
        spin->setMaximum(maxHeight);
}

bool TemplateDesignerContinuousPage::isComplete() const
{
    const double hMin = contHMinSpin->value();
    return contWSpin->value() > 0 && hMin > 0 && contHMaxSpin->value() >= hMin && contHDefaultSpin->value() >= hMin;
}

void TemplateDesignerContinuousPage::onFieldChanged()
{
    emit completeChanged();
}

QList<QDoubleSpinBox *> TemplateDesignerContinuousPage::spins() const
{
    return { contWSpin, contRollWSpin, contHMinSpin, contHMaxSpin, contHDefaultSpin, contXMarginSpin,
        contYMarginSpin };
}

} // namespace quorvel
