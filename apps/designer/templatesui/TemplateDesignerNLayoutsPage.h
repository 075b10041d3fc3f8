#pragma once

#include "ui_TemplateDesignerNLayoutsPage.h"

#include <QWizardPage>

namespace quorvel {

// Whether the labels form one grid or two interleaved grids on the sheet.
class TemplateDesignerNLayoutsPage : public QWizardPage, public Ui::TemplateDesignerNLayoutsPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerNLayoutsPage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;
};

} // namespace quorvel
