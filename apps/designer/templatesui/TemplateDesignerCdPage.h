#pragma once

#include "ui_TemplateDesignerCdPage.h"

#include <QWizardPage>

namespace quorvel {

// Size of one CD/DVD label (outer and inner radius, optional clipping), its waste and margin. The ranges follow the page size at
// every visit; a new design gets the default size at its first visit.
class TemplateDesignerCdPage : public QWizardPage, public Ui::TemplateDesignerCdPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerCdPage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;

private:
    bool mDefaultsApplied = false;
};

} // namespace quorvel
