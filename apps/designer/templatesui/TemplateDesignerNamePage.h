#pragma once

#include "ui_TemplateDesignerNamePage.h"

#include <QWizardPage>

namespace quorvel {

// Brand, part number and description of the new product; a brand and part number of a
// built-in product are refused.
class TemplateDesignerNamePage : public QWizardPage, public Ui::TemplateDesignerNamePage
{
    Q_OBJECT

public:
    explicit TemplateDesignerNamePage(QWidget *parent = nullptr);

    bool isComplete() const override;

private slots:
    void onChanged();

private:
    bool mCanContinue = false;
};

} // namespace quorvel
