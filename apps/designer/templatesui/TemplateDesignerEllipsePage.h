#pragma once

#include "ui_TemplateDesignerEllipsePage.h"

#include <QWizardPage>

namespace quorvel {

// Size of one elliptical label, its waste and margin. The ranges follow the page size at
// every visit; a new design gets the default size at its first visit.
class TemplateDesignerEllipsePage : public QWizardPage, public Ui::TemplateDesignerEllipsePage
{
    Q_OBJECT

public:
    explicit TemplateDesignerEllipsePage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;

private:
    bool mDefaultsApplied = false;
};

} // namespace quorvel
