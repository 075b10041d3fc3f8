/*
 * Fills a form with the steps for reporting a bug and with the program's version details, which
 * the user can copy. The constructor sets all texts once; after that one button opens the
 * tracker's address through the desktop and the other puts the details on the clipboard.
 */
#include "ReportBugDialog.h"

#include "ui_ReportBugDialog.h"

#include "model/Version.h"
#include "widgets/WindowTitle.h"

#include <QDesktopServices>
#include <QUrl>

namespace quorvel {

ReportBugDialog::ReportBugDialog(QWidget *parent)
    : QDialog(parent)
    , mUi(std::make_unique<Ui::ReportBugDialog>())
{
    mUi->setupUi(this);
    // Comes after setupUi(), since the title is read back from the dialog and then adjusted.
    setWindowTitle(windowTitleNamingProgramOnce(windowTitle()));
    const QIcon copyIcon = QIcon::fromTheme(QStringLiteral("quorvel-edit-copy"));
    // fromTheme() gives a null icon when the theme lacks the name; the button then stays as the
    // form made it.
    if (!copyIcon.isNull())
        mUi->copyButton->setIcon(copyIcon);

    mUi->titleLabel->setText(QStringLiteral("<span style='font-size:14pt;font-weight:bold;'>%1</span>")
                                 .arg(tr("How to Report a Bug")));
    mUi->p1Label->setText(
        QStringLiteral("<p>%1</p>")
            .arg(tr("To submit a bug report, click on the button below.  This will open a web "
                    "browser to the Quillmark Vidavav GitHub issue tracking page.")));
    mUi->p2Label->setText(
        QStringLiteral("<p>%1</p>")
            .arg(tr(
                "Before submitting a report, look through the existing issues for similar or related bugs.  "
                "If the issue has already been reported, please consider contributing to its report "
                "instead.  Otherwise, create a new issue report. Please paste the following information "
                "into the issue description.")));
    mUi->infoText->append(model::Version::details());
    mUi->p3Label->setText(
        QStringLiteral("<p>%1</p>")
            .arg(
                tr("Be sure to include a detailed description of the problem and how to recreate it.  Attach "
                   "any screenshots and/or example label project files that may illustrate the problem.")));

    connect(mUi->websiteButton, &QAbstractButton::clicked, this, &ReportBugDialog::onWebsiteButtonClicked);
    connect(mUi->copyButton, &QAbstractButton::clicked, this, &ReportBugDialog::onCopyButtonClicked);
}

// Defined here, where Ui::ReportBugDialog is a complete type, because unique_ptr needs that to
// delete it.
ReportBugDialog::~ReportBugDialog() = default;

void ReportBugDialog::onWebsiteButtonClicked()
{
    QDesktopServices::openUrl(QUrl(model::Version::BUG_WEBSITE));
}

void ReportBugDialog::onCopyButtonClicked()
{
    // copy() takes just the selected text, so everything is selected first. This replaces a
    // selection the user made.
    mUi->infoText->selectAll();
    mUi->infoText->copy();
}

} // namespace quorvel
