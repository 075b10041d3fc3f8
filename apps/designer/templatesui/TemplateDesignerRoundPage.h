#pragma once

#include "ui_TemplateDesignerRoundPage.h"

#include <QWizardPage>

namespace quorvel {

// Size of one round label, its waste and margin. The ranges follow the page size at
// every visit; a new design gets the default size at its first visit.
class TemplateDesignerRoundPage : public QWizardPage, public Ui::TemplateDesignerRoundPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerRoundPage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;

private:
    bool mDefaultsApplied = false;
};

} // namespace quorvel
