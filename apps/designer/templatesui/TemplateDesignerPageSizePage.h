#pragma once

#include "ui_TemplateDesignerPageSizePage.h"

#include <QWizardPage>

namespace quorvel {

// The product's page: a named paper of the template database, a free size ("Other") or a
// roll ("Roll", which also takes a roll width).
class TemplateDesignerPageSizePage : public QWizardPage, public Ui::TemplateDesignerPageSizePage
{
    Q_OBJECT

public:
    explicit TemplateDesignerPageSizePage(QWidget *parent = nullptr);

    void initializePage() override;
    void cleanupPage() override;

    // The texts of the free-size and roll entries.
    static QString otherText();
    static QString rollText();
    // Paper id of a page-size entry and back: a database paper, or "other" and "roll" for the
    // two entries of their own (unless the database has papers of those names).
    static QString paperIdFromName(const QString &name);
    static QString paperNameFromId(const QString &id);

private slots:
    void onComboChanged();

private:
    void setPaperSize(const QString &paperId);
    void enableSizeBoxes();
};

} // namespace quorvel
