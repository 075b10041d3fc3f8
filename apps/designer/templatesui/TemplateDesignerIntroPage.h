#pragma once

#include "ui_TemplateDesignerIntroPage.h"

#include <QWizardPage>

namespace quorvel {

// First page of the template designer: copy an existing product or start a new one. Next
// stays disabled; the page is left through its two buttons.
class TemplateDesignerIntroPage : public QWizardPage, public Ui::TemplateDesignerIntroPage
{
    Q_OBJECT

public:
    explicit TemplateDesignerIntroPage(QWidget *parent = nullptr);

    bool isComplete() const override;

private slots:
    void onCopyButtonClicked();
    void onNewButtonClicked();
};

} // namespace quorvel
