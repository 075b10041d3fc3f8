#pragma once

#include "ui_TemplateDesignerOneLayoutPage.h"

#include <QWizardPage>

namespace quorvel {

// The grid of labels of a single layout, with a live preview of the sheet and a test print.
// A new design gets a proposal at its first visit: as many touching items as fit, centred.
class TemplateDesignerOneLayoutPage : public QWizardPage, public Ui::TemplateDesignerOneLayoutPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerOneLayoutPage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;

private slots:
    void onChanged();
    void onPrintButtonClicked();

private:
    bool mDefaultsApplied = false;
};

} // namespace quorvel
