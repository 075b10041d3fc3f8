#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

namespace quorvel {

// The about box: product name, long version, rights and licence notices, and buttons that open
// the licence text and the product web site.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    // Where the two buttons go.
    static QString licenseUrl();
    static QString websiteUrl();

public slots:
    void onLicenseButtonClicked();
    void onWebsiteButtonClicked();

private:
    std::unique_ptr<Ui::AboutDialog> mUi;
};

} // namespace quorvel
