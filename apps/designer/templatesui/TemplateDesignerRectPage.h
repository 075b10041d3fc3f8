#pragma once

#include "ui_TemplateDesignerRectPage.h"

#include <QWizardPage>

namespace quorvel {

// Size of one rectangular label (rounded corners allowed), its waste and margins. The ranges follow the page size at
// every visit; a new design gets the default size at its first visit.
class TemplateDesignerRectPage : public QWizardPage, public Ui::TemplateDesignerRectPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerRectPage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;

private:
    bool mDefaultsApplied = false;
};

} // namespace quorvel
