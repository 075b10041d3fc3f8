#include "templatesui/TemplateDesignerApplyPage.h"

#include "templatesui/TemplateDesigner.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "templates/Db.h"

#include "widgets/PlainText.h"
#include <QFileInfo>
#include <QMessageBox>

namespace quorvel {

namespace {

// The template database files a user template under its brand and part number, so neither may
// lead out of the user templates folder.
bool isSafeFileNamePart(const QString &text)
{
    return !text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\'))
        && !text.contains(QLatin1String(".."));
}

} // namespace

TemplateDesignerApplyPage::TemplateDesignerApplyPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Save Product Template"));
    setSubTitle(tr("Click \"Save\" to save your custom product template!"));
    setFinalPage(true);
    setButtonText(QWizard::FinishButton, QStringLiteral("Save"));

    designerpage::setupInnerForm(this, this);
}

bool TemplateDesignerApplyPage::validatePage()
{
    TemplateDesigner *designer = designerpage::designer(wizard());
    if (!designer)
        return false;

    const QString brand = field(QStringLiteral("name.brand")).toString();
    const QString part = field(QStringLiteral("name.part")).toString();
    const QString fileName = model::Db::userTemplateFileName(brand, part);

    const auto refuse = [&](const QString &reason) {
        QMessageBox box(QMessageBox::Warning, tr("Save Product Template"),
            tr("User product template (%1 %2) could not be saved.").arg(brand, part), QMessageBox::Ok, wizard());
        box.setInformativeText(reason);
        showMessageBoxAsPlainText(&box);
        box.exec();
        return false;
    };

    // Checked before anything is replaced, so that a refused name never costs the old template.
    if (!isSafeFileNamePart(brand) || !isSafeFileNamePart(part))
        return refuse(tr("The brand and part number may not contain \"/\", \"\\\" or \"..\"."));

    // Something that is not a file in the template's place would make the write fail after
    // the old template is gone.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile())
        return refuse(tr("%1 is in the way and is not a file.").arg(fileName));

    // The database knows templates by brand and part joined by a blank, so another pair may
    // already hold this one's name ("Acme Corp" "X" and "Acme" "Corp X"): that one is kept.
    const model::Template found = model::Db::isUserTemplateKnown(brand, part)
        ? model::Db::lookupUserTemplateFromBrandPart(brand, part)
        : model::Template();
    if (!found.isNull() && (found.brand() != brand || found.part() != part))
        return refuse(
            tr("The name \"%1\" is already taken by the user product template of brand \"%2\" and part "
               "number \"%3\". Choose another brand or part number.")
                .arg(model::Template::brandPartToName(brand, part), found.brand(), found.part()));
    // A file under this pair's name that holds no template known here (damaged, or placed by
    // hand) is not written over.
    if (found.isNull() && target.exists())
        return refuse(tr("The file %1 is already there and holds no saved template of this brand and part "
                         "number; move it away first.")
                          .arg(fileName));

    const model::Template tmplate = designer->buildTemplate();
    if (!found.isNull()) {
        // A user template may also live in a file of several templates under another name.
        QMessageBox box(QMessageBox::Warning, tr("Save Product Template"),
            tr("User product template (%1 %2) already exists.").arg(brand, part), QMessageBox::Yes | QMessageBox::No,
            wizard());
        box.setInformativeText(tr("Do you want to replace it?"));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
        if (!model::Db::replaceUserTemplate(tmplate))
            return refuse(tr("The file %1 could not be written.").arg(fileName));
        return true;
    }

    model::Db::registerUserTemplate(tmplate);
    if (!model::Db::isUserTemplateKnown(brand, part))
        return refuse(tr("The file %1 could not be written.").arg(fileName));
    return true;
}

} // namespace quorvel
