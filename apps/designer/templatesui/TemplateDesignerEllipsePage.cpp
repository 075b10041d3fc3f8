#include "templatesui/TemplateDesignerEllipsePage.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

namespace quorvel {

TemplateDesignerEllipsePage::TemplateDesignerEllipsePage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);

    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : { wSpin, hSpin, wasteSpin, marginSpin }) {
        designerpage::setLengthUnits(spin, units);
        designerpage::resetLength(spin);
    }

    registerField(QStringLiteral("ellipse.w"), wSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("ellipse.h"), hSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("ellipse.waste"), wasteSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("ellipse.margin"), marginSpin, "value", SIGNAL(valueChanged(double)));
}

void TemplateDesignerEllipsePage::initializePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    const double w = designer->field(QStringLiteral("pageSize.w")).toDouble();
    const double h = designer->field(QStringLiteral("pageSize.h")).toDouble();
    const double m = qMin(w, h);
    wSpin->setMaximum(w);
    hSpin->setMaximum(h);
    wasteSpin->setMaximum(m / 4);
    marginSpin->setMaximum(m / 4);

    if (designer->isBasedOnCopy() || mDefaultsApplied)
        return;
    mDefaultsApplied = true;
    const model::Units units = model::Settings::units();
    wSpin->setValue(designerpage::defaultEllipseW.inUnits(units));
    hSpin->setValue(designerpage::defaultEllipseH.inUnits(units));
    wasteSpin->setValue(designerpage::defaultWaste.inUnits(units));
    marginSpin->setValue(designerpage::defaultMargin.inUnits(units));
}

void TemplateDesignerEllipsePage::cleanupPage() { }

} // namespace quorvel
