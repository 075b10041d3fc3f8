#include "templatesui/TemplateDesignerRoundPage.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

namespace quorvel {

TemplateDesignerRoundPage::TemplateDesignerRoundPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);

    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : { rSpin, wasteSpin, marginSpin }) {
        designerpage::setLengthUnits(spin, units);
        designerpage::resetLength(spin);
    }

    registerField(QStringLiteral("round.r"), rSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("round.waste"), wasteSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("round.margin"), marginSpin, "value", SIGNAL(valueChanged(double)));
}

void TemplateDesignerRoundPage::initializePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    const double m = qMin(designer->field(QStringLiteral("pageSize.w")).toDouble(),
        designer->field(QStringLiteral("pageSize.h")).toDouble());
    rSpin->setMaximum(m / 2);
    wasteSpin->setMaximum(m / 4);
    marginSpin->setMaximum(m / 4);

    if (designer->isBasedOnCopy() || mDefaultsApplied)
        return;
    mDefaultsApplied = true;
    const model::Units units = model::Settings::units();
    rSpin->setValue(designerpage::defaultRoundR.inUnits(units));
    wasteSpin->setValue(designerpage::defaultWaste.inUnits(units));
    marginSpin->setValue(designerpage::defaultMargin.inUnits(units));
}

void TemplateDesignerRoundPage::cleanupPage() { }

} // namespace quorvel
