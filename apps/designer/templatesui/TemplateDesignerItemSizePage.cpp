/*
 * Looks after the size boxes of a label item for the pages derived from it. Such a page hands its
 * table to setLengthBoxes() once, after its form exists, and each box becomes a wizard field.
 * Whenever the wizard moves forward to the page, initializePage() reads the page size from the
 * wizard's fields and bounds the boxes by it. Start values follow only once, and only for a design
 * that is not a copy.
 */
#include "templatesui/TemplateDesignerItemSizePage_p.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"

#include <QDoubleSpinBox>

namespace quorvel::designerpage {

ItemSizePage::ItemSizePage(QWidget *parent)
    : QWizardPage(parent)
{
}

void ItemSizePage::setLengthBoxes(const QList<LengthBox> &boxes)
{
    mBoxes = boxes;
    const model::Units units = model::Settings::units();
    for (const LengthBox &box : boxes) {
        setLengthUnits(box.spin, units);
        // The range stays open until the first visit, so a value loaded from a copied product is
        // not cut before the page size is known.
        resetLength(box.spin);
        // QWizard has no default property for a QDoubleSpinBox, so property and change signal are
        // named here.
        registerField(QString::fromLatin1(box.field), box.spin, "value", SIGNAL(valueChanged(double)));
    }
}

void ItemSizePage::initializePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    const double w = designer->field(QStringLiteral("pageSize.w")).toDouble();
    const double h = designer->field(QStringLiteral("pageSize.h")).toDouble();
    for (const LengthBox &box : qAsConst(mBoxes)) {
        const double bound = box.bound == LengthBox::PageWidth ? w
            : box.bound == LengthBox::PageHeight               ? h
                                                               : qMin(w, h);
        // Lowering the maximum also cuts a value already in the box: a width of 400 becomes 300
        // once the page is 300 wide. A page side of 0 leaves 0 as the only value.
        box.spin->setMaximum(bound / box.divisor);
    }

    // Later visits keep what the user typed. A copy returns before the flag is set, so it does not
    // use up the one-time defaults.
    if (designer->isBasedOnCopy() || mDefaultsApplied)
        return;
    mDefaultsApplied = true;
    const model::Units units = model::Settings::units();
    // The maxima are already set, so a start value too large for the page ends at its bound: 252
    // pt on a page 200 pt wide gives 200 pt.
    for (const LengthBox &box : qAsConst(mBoxes))
        box.spin->setValue(box.start.inUnits(units));
}

} // namespace quorvel::designerpage
