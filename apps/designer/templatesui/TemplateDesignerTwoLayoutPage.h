#pragma once

#include "ui_TemplateDesignerTwoLayoutPage.h"

#include <QWizardPage>

namespace quorvel {

// The grids of two interleaved layouts, with a live preview of the sheet and a test print.
// A new design gets a proposal at its first visit: the odd and the even rows of the
// single-layout proposal.
class TemplateDesignerTwoLayoutPage : public QWizardPage, public Ui::TemplateDesignerTwoLayoutPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerTwoLayoutPage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;

private slots:
    void onChanged();
    void onPrintButtonClicked();

private:
    bool mDefaultsApplied = false;
};

} // namespace quorvel
