#include "templatesui/TemplateDesignerCdPage.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

namespace quorvel {

TemplateDesignerCdPage::TemplateDesignerCdPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);

    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : { r1Spin, r2Spin, xClipSpin, yClipSpin, wasteSpin, marginSpin }) {
        designerpage::setLengthUnits(spin, units);
        designerpage::resetLength(spin);
    }

    registerField(QStringLiteral("cd.r1"), r1Spin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("cd.r2"), r2Spin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("cd.xClip"), xClipSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("cd.yClip"), yClipSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("cd.waste"), wasteSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("cd.margin"), marginSpin, "value", SIGNAL(valueChanged(double)));
}

void TemplateDesignerCdPage::initializePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    const double m = qMin(designer->field(QStringLiteral("pageSize.w")).toDouble(),
        designer->field(QStringLiteral("pageSize.h")).toDouble());
    r1Spin->setMaximum(m / 2);
    r2Spin->setMaximum(m / 4);
    // A clip is a width or height of the disc itself, which may be as large as the page allows.
    xClipSpin->setMaximum(m);
    yClipSpin->setMaximum(m);
    wasteSpin->setMaximum(m / 4);
    marginSpin->setMaximum(m / 4);

    if (designer->isBasedOnCopy() || mDefaultsApplied)
        return;
    mDefaultsApplied = true;
    const model::Units units = model::Settings::units();
    r1Spin->setValue(designerpage::defaultCdR1.inUnits(units));
    r2Spin->setValue(designerpage::defaultCdR2.inUnits(units));
    xClipSpin->setValue(designerpage::defaultCdClip.inUnits(units));
    yClipSpin->setValue(designerpage::defaultCdClip.inUnits(units));
    wasteSpin->setValue(designerpage::defaultWaste.inUnits(units));
    marginSpin->setValue(designerpage::defaultMargin.inUnits(units));
}

void TemplateDesignerCdPage::cleanupPage() { }

} // namespace quorvel
