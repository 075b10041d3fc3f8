#pragma once

#include "ui_TemplateDesignerApplyPage.h"

#include <QWizardPage>

namespace quorvel {

// The last page: saves the design as a user template, asking before it replaces one.
class TemplateDesignerApplyPage : public QWizardPage, public Ui::TemplateDesignerApplyPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerApplyPage(QWidget *parent = nullptr);

    bool validatePage() override;
};

} // namespace quorvel
