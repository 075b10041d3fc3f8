#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ReportBugDialog;
}

namespace quorvel {

// How to report a bug: the steps, a button that opens the issue tracker in the web browser,
// and the version and system report to paste into the report.
class ReportBugDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportBugDialog(QWidget *parent = nullptr);
    ~ReportBugDialog() override;

public slots:
    void onWebsiteButtonClicked();
    void onCopyButtonClicked();

private:
    std::unique_ptr<Ui::ReportBugDialog> mUi;
};

} // namespace quorvel
