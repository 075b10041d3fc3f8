/*
 * Describes the boxes of a round label to ItemSizePage, which handles them from there on.
 */
#include "templatesui/TemplateDesignerRoundPage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

namespace quorvel {

TemplateDesignerRoundPage::TemplateDesignerRoundPage(QWidget *parent)
    : ItemSizePage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);
    // The radius is bounded by half the shorter page side, so the full circle fits: 306 pt on a
    // page 612 pt wide, a diameter of 612.
    setLengthBoxes({
        { rSpin, "round.r", designerpage::LengthBox::PageSide, 2, designerpage::defaultRoundR },
        { wasteSpin, "round.waste", designerpage::LengthBox::PageSide, 4, designerpage::defaultWaste },
        { marginSpin, "round.margin", designerpage::LengthBox::PageSide, 4, designerpage::defaultMargin },
    });
}

} // namespace quorvel
