#include "templatesui/TemplateDesignerRectPage.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

namespace quorvel {

TemplateDesignerRectPage::TemplateDesignerRectPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);

    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : { wSpin, hSpin, rSpin, xWasteSpin, yWasteSpin, xMarginSpin, yMarginSpin }) {
        designerpage::setLengthUnits(spin, units);
        designerpage::resetLength(spin);
    }

    registerField(QStringLiteral("rect.w"), wSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("rect.h"), hSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("rect.r"), rSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("rect.xWaste"), xWasteSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("rect.yWaste"), yWasteSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("rect.xMargin"), xMarginSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("rect.yMargin"), yMarginSpin, "value", SIGNAL(valueChanged(double)));
}

void TemplateDesignerRectPage::initializePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    const double w = designer->field(QStringLiteral("pageSize.w")).toDouble();
    const double h = designer->field(QStringLiteral("pageSize.h")).toDouble();
    const double m = qMin(w, h);
    wSpin->setMaximum(w);
    hSpin->setMaximum(h);
    rSpin->setMaximum(m / 2);
    xWasteSpin->setMaximum(m / 4);
    yWasteSpin->setMaximum(m / 4);
    xMarginSpin->setMaximum(m / 4);
    yMarginSpin->setMaximum(m / 4);

    if (designer->isBasedOnCopy() || mDefaultsApplied)
        return;
    mDefaultsApplied = true;
    const model::Units units = model::Settings::units();
    wSpin->setValue(designerpage::defaultRectW.inUnits(units));
    hSpin->setValue(designerpage::defaultRectH.inUnits(units));
    rSpin->setValue(designerpage::defaultRectR.inUnits(units));
    xWasteSpin->setValue(designerpage::defaultWaste.inUnits(units));
    yWasteSpin->setValue(designerpage::defaultWaste.inUnits(units));
    xMarginSpin->setValue(designerpage::defaultMargin.inUnits(units));
    yMarginSpin->setValue(designerpage::defaultMargin.inUnits(units));
}

void TemplateDesignerRectPage::cleanupPage() { }

} // namespace quorvel
