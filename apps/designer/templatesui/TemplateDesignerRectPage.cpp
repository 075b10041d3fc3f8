/*
 * Describes the boxes of a rectangular label to ItemSizePage, which does the registering, bounding
 * and filling in.
 */
#include "templatesui/TemplateDesignerRectPage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

namespace quorvel {

TemplateDesignerRectPage::TemplateDesignerRectPage(QWidget *parent)
    : ItemSizePage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);
    // The limits come from the page, not from the label: on a 612 x 792 pt page the radius may
    // reach 306 pt and each waste or margin 153 pt. Horizontal and vertical ones share the shorter
    // side as their bound. Field names must be unique within the wizard.
    setLengthBoxes({
        { wSpin, "rect.w", designerpage::LengthBox::PageWidth, 1, designerpage::defaultRectW },
        { hSpin, "rect.h", designerpage::LengthBox::PageHeight, 1, designerpage::defaultRectH },
        { rSpin, "rect.r", designerpage::LengthBox::PageSide, 2, designerpage::defaultRectR },
        { xWasteSpin, "rect.xWaste", designerpage::LengthBox::PageSide, 4, designerpage::defaultWaste },
        { yWasteSpin, "rect.yWaste", designerpage::LengthBox::PageSide, 4, designerpage::defaultWaste },
        { xMarginSpin, "rect.xMargin", designerpage::LengthBox::PageSide, 4, designerpage::defaultMargin },
        { yMarginSpin, "rect.yMargin", designerpage::LengthBox::PageSide, 4, designerpage::defaultMargin },
    });
}

} // namespace quorvel
