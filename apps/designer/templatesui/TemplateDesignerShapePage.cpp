/*
 * Publishes the choice of label shape as one boolean wizard field for each radio button.
 */
#include "templatesui/TemplateDesignerShapePage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

namespace quorvel {

TemplateDesignerShapePage::TemplateDesignerShapePage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Product Shape"));
    setSubTitle(tr("Please select the basic product shape."));

    designerpage::setupInnerForm(this, this);

    // For a button QWizard uses the checked property, so each field is true while its shape is
    // selected, and setting the field selects it.
    registerField(QStringLiteral("shape.rect"), rectRadio);
    registerField(QStringLiteral("shape.round"), roundRadio);
    registerField(QStringLiteral("shape.ellipse"), ellipseRadio);
    registerField(QStringLiteral("shape.cd"), cdRadio);
    registerField(QStringLiteral("shape.continuous"), continuousRadio);
}

void TemplateDesignerShapePage::initializePage() { }

// Replaces QWizardPage's reset of the fields, so the chosen shape is still selected after going
// Back.
void TemplateDesignerShapePage::cleanupPage() { }

} // namespace quorvel
