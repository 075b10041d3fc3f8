/*
 * Collects the product's names and holds the wizard back until they can be used. Each edit of
 * brand or part number runs onChanged(), which checks the pair against the built-in products,
 * updates the warning and stores the outcome for isComplete(). The description is a field too but
 * has no part in the check.
 */
#include "templatesui/TemplateDesignerNamePage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "templates/Db.h"

namespace quorvel {

TemplateDesignerNamePage::TemplateDesignerNamePage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Name and Description"));
    setSubTitle(tr("Please enter the following identifying information about the product."));

    designerpage::setupInnerForm(this, this);

    registerField(QStringLiteral("name.brand"), brandEntry);
    registerField(QStringLiteral("name.part"), partEntry);
    registerField(QStringLiteral("name.description"), descriptionEntry);

    // textChanged, unlike textEdited, also fires when code sets the text, so names filled in
    // through the wizard's fields are checked as well.
    connect(brandEntry, &QLineEdit::textChanged, this, &TemplateDesignerNamePage::onChanged);
    connect(partEntry, &QLineEdit::textChanged, this, &TemplateDesignerNamePage::onChanged);
}

bool TemplateDesignerNamePage::isComplete() const
{
    // Starts out false, so the page is incomplete until a change of text passes the check in
    // onChanged().
    return mCanContinue;
}

void TemplateDesignerNamePage::onChanged()
{
    const QString brand = brandEntry->text();
    const QString part = partEntry->text();
    const bool isSystem = model::Db::isSystemTemplateKnown(brand, part);

    if (isSystem)
        warningLabel->setText(QStringLiteral("<b style='color:red'>")
            + tr("Brand and part number match an existing built-in product template!") + QStringLiteral("</b>"));
    else
        warningLabel->setText(QString());

    // Brand and part number must both be filled in, and the pair must not be a built-in one; a
    // known brand with a new part number passes.
    mCanContinue = !brand.isEmpty() && !part.isEmpty() && !isSystem;
    // QWizard asks isComplete() again only on this signal; without it the buttons would keep their
    // old state.
    emit completeChanged();
}

} // namespace quorvel
