/*
 * Describes the boxes of an elliptical label to ItemSizePage, which registers them as wizard
 * fields, bounds them and fills in the start values.
 */
#include "templatesui/TemplateDesignerEllipsePage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

namespace quorvel {

TemplateDesignerEllipsePage::TemplateDesignerEllipsePage(QWidget *parent)
    : ItemSizePage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);
    // The form must be set up first, because the table stores pointers to its spin boxes. On a 612
    // x 792 pt page, waste and margin may each reach 612 / 4 = 153 pt.
    setLengthBoxes({
        { wSpin, "ellipse.w", designerpage::LengthBox::PageWidth, 1, designerpage::defaultEllipseW },
        { hSpin, "ellipse.h", designerpage::LengthBox::PageHeight, 1, designerpage::defaultEllipseH },
        { wasteSpin, "ellipse.waste", designerpage::LengthBox::PageSide, 4, designerpage::defaultWaste },
        { marginSpin, "ellipse.margin", designerpage::LengthBox::PageSide, 4, designerpage::defaultMargin },
    });
}

} // namespace quorvel
