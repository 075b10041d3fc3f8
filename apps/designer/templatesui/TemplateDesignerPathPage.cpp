/*
 * Tells the user that a path product cannot be edited and blocks the way forward.
 */
#include "templatesui/TemplateDesignerPathPage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

namespace quorvel {

TemplateDesignerPathPage::TemplateDesignerPathPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Unsupported Product Style"));
    setSubTitle(tr("Path based product templates are not currently supported by the Product Template Designer."));

    designerpage::setupInnerForm(this, this);
}

bool TemplateDesignerPathPage::isComplete() const
{
    // Without this override the page would count as complete, as it registers no mandatory fields,
    // and the wizard could move on.
    return false;
}

} // namespace quorvel
