#pragma once

#include "ui_TemplateDesignerShapePage.h"

#include <QWizardPage>

namespace quorvel {

// The basic label shape, which decides the size page that follows.
class TemplateDesignerShapePage : public QWizardPage, public Ui::TemplateDesignerShapePage
{
    Q_OBJECT

public:
    explicit TemplateDesignerShapePage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;
};

} // namespace quorvel
