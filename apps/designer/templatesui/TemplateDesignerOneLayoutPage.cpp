/*
 * Lets the user set the single grid of labels and shows the resulting sheet. The boxes are wizard
 * fields, and initializePage() limits them by a LayoutGeometry computed afresh from the page and
 * item size. A design that is not a copy then receives the proposed grid once. Any change of a box
 * runs onChanged(), which has the designer build a template for the preview; the test print goes
 * through the designer too.
 */
#include "templatesui/TemplateDesignerOneLayoutPage.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerLayoutGeometry_p.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

namespace quorvel {

TemplateDesignerOneLayoutPage::TemplateDesignerOneLayoutPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Layout"));
    setSubTitle(tr("Please enter parameters for your single layout."));

    designerpage::setupInnerForm(this, this);

    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : { x0Spin, y0Spin, dxSpin, dySpin }) {
        designerpage::setLengthUnits(spin, units);
        // Positions, pitches and counts keep a practically open range until initializePage(), so
        // that values loaded from a copied product survive until the geometry is known.
        designerpage::resetLength(spin);
    }
    for (QSpinBox *spin : { nxSpin, nySpin })
        designerpage::resetCount(spin, 1);

    registerField(QStringLiteral("oneLayout.nx"), nxSpin);
    registerField(QStringLiteral("oneLayout.ny"), nySpin);
    registerField(QStringLiteral("oneLayout.x0"), x0Spin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("oneLayout.y0"), y0Spin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("oneLayout.dx"), dxSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("oneLayout.dy"), dySpin, "value", SIGNAL(valueChanged(double)));

    connect(nxSpin, SIGNAL(valueChanged(int)), this, SLOT(onChanged()));
    connect(nySpin, SIGNAL(valueChanged(int)), this, SLOT(onChanged()));
    connect(x0Spin, SIGNAL(valueChanged(double)), this, SLOT(onChanged()));
    connect(y0Spin, SIGNAL(valueChanged(double)), this, SLOT(onChanged()));
    connect(dxSpin, SIGNAL(valueChanged(double)), this, SLOT(onChanged()));
    connect(dySpin, SIGNAL(valueChanged(double)), this, SLOT(onChanged()));
    connect(printButton, SIGNAL(clicked()), this, SLOT(onPrintButtonClicked()));
}

void TemplateDesignerOneLayoutPage::initializePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    // For a 612 x 792 pt page and 252 x 144 pt items without waste: 612 / 252 gives 2 columns, 792
    // / 144 gives 5 rows, xMax is 360 and yMax is 648.
    const designerpage::LayoutGeometry g(designer);
    nxSpin->setRange(1, g.nxMax);
    nySpin->setRange(1, g.nyMax);
    x0Spin->setRange(g.xw, g.xMax);
    y0Spin->setRange(g.yw, g.yMax);
    // An item wider than half the page has a smallest pitch above xMax, e.g. 400 against 612 - 400
    // = 212. Qt then makes the minimum the only value, which does no harm with a single column.
    dxSpin->setRange(g.dxMin, g.xMax);
    dySpin->setRange(g.dyMin, g.yMax);

    // The ranges are set before the values, as setValue() cuts to the range in force. Later visits
    // and copied products keep their own values, apart from what the new ranges cut.
    if (!designer->isBasedOnCopy() && !mDefaultsApplied) {
        mDefaultsApplied = true;
        nxSpin->setValue(g.nxMax);
        nySpin->setValue(g.nyMax);
        dxSpin->setValue(g.dxMin);
        dySpin->setValue(g.dyMin);
        // In the example above the first item goes to x = (612 - 252 - 252) / 2 = 54 and y = (792
        // - 4 * 144 - 144) / 2 = 36.
        x0Spin->setValue(g.x0);
        y0Spin->setValue(g.y0);
    }

    // Needed even if no box changed its value: the item or page may differ from the last visit
    // without any valueChanged signal.
    preview->setTemplate(designer->buildTemplate());
}

// Stays empty so that going Back does not reset the fields; the proposal is made only once and
// would not replace them.
void TemplateDesignerOneLayoutPage::cleanupPage() { }

void TemplateDesignerOneLayoutPage::onChanged()
{
    // Also runs for changes made by initializePage() itself. wizard() is null until the page
    // belongs to a wizard, hence the test.
    if (TemplateDesigner *designer = designerpage::designer(wizard()))
        preview->setTemplate(designer->buildTemplate());
}

void TemplateDesignerOneLayoutPage::onPrintButtonClicked()
{
    if (TemplateDesigner *designer = designerpage::designer(wizard()))
        designer->printTestSheet();
}

} // namespace quorvel
