#pragma once

#include "ui_TemplateDesignerContinuousPage.h"

#include <QWizardPage>

namespace quorvel {

// Width, length range and margins of a continuous tape. Going Back resets the page to its
// starting values.
class TemplateDesignerContinuousPage : public QWizardPage, public Ui::TemplateDesignerContinuousPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerContinuousPage(QWidget *parent = nullptr);

    void initializePage() override;
    bool isComplete() const override;

private slots:
    void onFieldChanged();

private:
    QList<QDoubleSpinBox *> spins() const;
};

} // namespace quorvel
