/*
 * Offers the choice between one and two layouts as two boolean wizard fields, which other parts of
 * the wizard can read by name.
 */
#include "templatesui/TemplateDesignerNLayoutsPage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

namespace quorvel {

TemplateDesignerNLayoutsPage::TemplateDesignerNLayoutsPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Number of Layouts"));
    setSubTitle(tr("Please select the number of layouts required."));

    designerpage::setupInnerForm(this, this);

    registerField(QStringLiteral("nLayouts.one"), oneLayoutRadio);
    registerField(QStringLiteral("nLayouts.two"), twoLayoutsRadio);
}

void TemplateDesignerNLayoutsPage::initializePage() { }

// QWizardPage's own version would put the fields back to their earlier values on Back; the empty
// one keeps the choice.
void TemplateDesignerNLayoutsPage::cleanupPage() { }

} // namespace quorvel
