/*
 * Lets the user set two grids of labels that share one sheet, with a preview of both. The boxes of
 * the two grids become wizard fields that differ only in their last digit, and both get the same
 * ranges from LayoutGeometry. The first visit of a design that is not a copy splits one centred
 * grid into its alternate rows. Changes of a box, and each forward visit, have the designer build
 * a new template for the preview.
 */
#include "templatesui/TemplateDesignerTwoLayoutPage.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerLayoutGeometry_p.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

namespace quorvel {

TemplateDesignerTwoLayoutPage::TemplateDesignerTwoLayoutPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Layouts"));
    setSubTitle(tr("Please enter parameters for your two layouts."));

    designerpage::setupInnerForm(this, this);

    const model::Units units = model::Settings::units();
    for (QDoubleSpinBox *spin : { x0Spin1, y0Spin1, dxSpin1, dySpin1, x0Spin2, y0Spin2, dxSpin2, dySpin2 }) {
        designerpage::setLengthUnits(spin, units);
        // Opens the range so that lengths loaded from a copied product are not cut before
        // initializePage() knows the page and item size.
        designerpage::resetLength(spin);
    }
    for (QSpinBox *spin : { nxSpin1, nySpin1, nxSpin2, nySpin2 })
        designerpage::resetCount(spin, 0);

    // The digit goes at the end of the name, giving for example twoLayout.nx1 and twoLayout.nx2;
    // code that uses these fields has to follow the same pattern.
    for (const QString &n : { QStringLiteral("1"), QStringLiteral("2") }) {
        const bool first = n == QLatin1String("1");
        registerField(QStringLiteral("twoLayout.nx") + n, first ? nxSpin1 : nxSpin2);
        registerField(QStringLiteral("twoLayout.ny") + n, first ? nySpin1 : nySpin2);
        registerField(QStringLiteral("twoLayout.x0") + n, first ? x0Spin1 : x0Spin2, "value",
            SIGNAL(valueChanged(double)));
        registerField(QStringLiteral("twoLayout.y0") + n, first ? y0Spin1 : y0Spin2, "value",
            SIGNAL(valueChanged(double)));
        registerField(QStringLiteral("twoLayout.dx") + n, first ? dxSpin1 : dxSpin2, "value",
            SIGNAL(valueChanged(double)));
        registerField(QStringLiteral("twoLayout.dy") + n, first ? dySpin1 : dySpin2, "value",
            SIGNAL(valueChanged(double)));
    }

    for (QSpinBox *spin : { nxSpin1, nySpin1, nxSpin2, nySpin2 })
        connect(spin, SIGNAL(valueChanged(int)), this, SLOT(onChanged()));
    for (QDoubleSpinBox *spin : { x0Spin1, y0Spin1, dxSpin1, dySpin1, x0Spin2, y0Spin2, dxSpin2, dySpin2 })
        connect(spin, SIGNAL(valueChanged(double)), this, SLOT(onChanged()));
    connect(printButton, SIGNAL(clicked()), this, SLOT(onPrintButtonClicked()));
}

void TemplateDesignerTwoLayoutPage::initializePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    // Computed anew at each forward visit, because the user may have gone back and changed the
    // page or the item. All ranges must be in place before the values below.
    const designerpage::LayoutGeometry g(designer);
    for (QSpinBox *spin : { nxSpin1, nxSpin2 })
        spin->setRange(1, g.nxMax);
    for (QSpinBox *spin : { nySpin1, nySpin2 })
        spin->setRange(1, g.nyMax);
    for (QDoubleSpinBox *spin : { x0Spin1, x0Spin2 })
        spin->setRange(g.xw, g.xMax);
    for (QDoubleSpinBox *spin : { y0Spin1, y0Spin2 })
        spin->setRange(g.yw, g.yMax);
    // If the smallest pitch is larger than xMax, as with a single wide column, Qt keeps the
    // minimum as the only allowed pitch.
    for (QDoubleSpinBox *spin : { dxSpin1, dxSpin2 })
        spin->setRange(g.dxMin, g.xMax);
    for (QDoubleSpinBox *spin : { dySpin1, dySpin2 })
        spin->setRange(g.dyMin, g.yMax);

    if (!designer->isBasedOnCopy() && !mDefaultsApplied) {
        mDefaultsApplied = true;
        // The first layout takes the odd row when the count is odd: 5 rows give evenRows = 2, so 3
        // rows for the first layout and 2 for the second.
        const int evenRows = g.nyMax / 2;
        nxSpin1->setValue(g.nxMax);
        nySpin1->setValue(g.nyMax - evenRows);
        x0Spin1->setValue(g.x0);
        y0Spin1->setValue(g.y0);
        dxSpin1->setValue(g.dxMin);
        // Twice the touching pitch leaves room for a row of the other layout in between. From
        // three rows on, yMax is at least 2 * dyMin and the value fits; with two rows it may be
        // cut, but then each layout has one row and the pitch is not used.
        dySpin1->setValue(2 * g.dyMin);

        nxSpin2->setValue(g.nxMax);
        nySpin2->setValue(evenRows);
        x0Spin2->setValue(g.x0);
        // Starts one row below the first layout. With items 144 pt high and y0 = 36, the first
        // layout has rows at 36, 324 and 612 and the second at 180 and 468, which together make
        // the single grid.
        y0Spin2->setValue(g.y0 + g.dyMin);
        dxSpin2->setValue(g.dxMin);
        dySpin2->setValue(2 * g.dyMin);
    }

    // Covers the visits where no box changes and onChanged() therefore does not run, though the
    // item's shape or size may be new.
    preview->setTemplate(designer->buildTemplate());
}

// Going Back keeps both grids; a reset here would lose them, as mDefaultsApplied prevents a second
// proposal.
void TemplateDesignerTwoLayoutPage::cleanupPage() { }

void TemplateDesignerTwoLayoutPage::onChanged()
{
    // During the first visit this runs once for each value that changes, so the preview passes
    // through half-filled grids before the final build.
    if (TemplateDesigner *designer = designerpage::designer(wizard()))
        preview->setTemplate(designer->buildTemplate());
}

void TemplateDesignerTwoLayoutPage::onPrintButtonClicked()
{
    if (TemplateDesigner *designer = designerpage::designer(wizard()))
        designer->printTestSheet();
}

} // namespace quorvel
