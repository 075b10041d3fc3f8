#include "templatesui/TemplateDesignerCdPage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

namespace quorvel {

TemplateDesignerCdPage::TemplateDesignerCdPage(QWidget *parent)
    : ItemSizePage(parent)
{
    setTitle(tr("Product Size"));
    setSubTitle(tr("Please adjust the size parameters of a single product item."));

    designerpage::setupInnerForm(this, this);
    setLengthBoxes({
        { r1Spin, "cd.r1", designerpage::LengthBox::PageSide, 2, designerpage::defaultCdR1 },
        { r2Spin, "cd.r2", designerpage::LengthBox::PageSide, 4, designerpage::defaultCdR2 },
        // A clip is a width or height of the disc itself, which may be as large as the page allows.
        { xClipSpin, "cd.xClip", designerpage::LengthBox::PageSide, 1, designerpage::defaultCdClip },
        { yClipSpin, "cd.yClip", designerpage::LengthBox::PageSide, 1, designerpage::defaultCdClip },
        { wasteSpin, "cd.waste", designerpage::LengthBox::PageSide, 4, designerpage::defaultWaste },
        { marginSpin, "cd.margin", designerpage::LengthBox::PageSide, 4, designerpage::defaultMargin },
    });
}

} // namespace quorvel
