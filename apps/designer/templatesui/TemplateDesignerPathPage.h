#pragma once

#include "ui_TemplateDesignerPathPage.h"

#include <QWizardPage>

namespace quorvel {

// Shown after copying a product whose label is a free path: such products cannot be designed
// here, so the page never completes.
class TemplateDesignerPathPage : public QWizardPage, public Ui::TemplateDesignerPathPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerPathPage(QWidget *parent = nullptr);

    bool isComplete() const override;
};

} // namespace quorvel
