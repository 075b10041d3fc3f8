/*
 * Starts the wizard on one of two ways, each behind its own button. Copying asks for a product,
 * sets the designer's path flag from its frame, loads it unless it is a path, and moves on. A new
 * design only clears the flag. The flag has to be set before next(), which picks and prepares the
 * following page.
 */
#include "templatesui/TemplateDesignerIntroPage.h"

#include "templatesui/SelectProductDialog.h"
#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "templates/FramePath.h"

namespace quorvel {

TemplateDesignerIntroPage::TemplateDesignerIntroPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Welcome"));
    setSubTitle(tr("Welcome to the Quillmark Vidavav Product Template Designer."));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":images/TemplateDesigner/wizard-banner.png")));

    designerpage::setupInnerForm(this, this);

    connect(copyButton, &QAbstractButton::clicked, this, &TemplateDesignerIntroPage::onCopyButtonClicked);
    connect(newButton, &QAbstractButton::clicked, this, &TemplateDesignerIntroPage::onNewButtonClicked);
}

bool TemplateDesignerIntroPage::isComplete() const
{
    // Disables the wizard's own Next button. The two slots can still move on, since
    // QWizard::next() goes by validatePage() and not by this answer.
    return false;
}

void TemplateDesignerIntroPage::onCopyButtonClicked()
{
    SelectProductDialog dialog;
    dialog.exec();
    // The result of exec() is not used: a null template means there is nothing to copy, and the
    // wizard stays on this page.
    const model::Template tmplate = dialog.tmplate();
    if (tmplate.isNull())
        return;

    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return;

    // Only frame "0" decides whether the product counts as a path; a path product is not loaded
    // into the designer.
    const model::Frame *frame = tmplate.frame(QStringLiteral("0"));
    if (frame && dynamic_cast<const model::FramePath *>(frame)) {
        designer->setPathFlag(true);
        designer->next();
        return;
    }
    // An earlier copy may have left the flag set. Loading comes before next(), so that the
    // following pages are prepared with the copied values.
    designer->setPathFlag(false);
    designer->loadFromTemplate(tmplate);
    designer->next();
}

void TemplateDesignerIntroPage::onNewButtonClicked()
{
    // A new design never leads to the page of an earlier copied path product.
    if (TemplateDesigner *designer = designerpage::designer(wizard()))
        designer->setPathFlag(false);
    wizard()->next();
}

} // namespace quorvel
