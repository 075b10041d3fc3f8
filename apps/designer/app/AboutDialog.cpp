/*
 * Fills the form's label with the version, rights and licence paragraphs and wires its three
 * buttons. Close accepts the dialog, while the other two go through slots that hand an address to
 * the desktop's own browser. The addresses come from static functions, so they can be read without
 * building a dialog.
 */
#include "AboutDialog.h"

#include "ui_AboutDialog.h"

#include "model/Version.h"
#include "widgets/WindowTitle.h"

#include <QDesktopServices>
#include <QUrl>

namespace quorvel {

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , mUi(std::make_unique<Ui::AboutDialog>())
{
    // Has to come first: it creates the label and buttons used below, and windowTitle() reads back
    // the title the form set.
    mUi->setupUi(this);
    setWindowTitle(windowTitleNamingProgramOnce(windowTitle()));
    connect(mUi->closeButton, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(mUi->websiteButton, &QAbstractButton::clicked, this, &AboutDialog::onWebsiteButtonClicked);
    connect(mUi->licenseButton, &QAbstractButton::clicked, this, &AboutDialog::onLicenseButtonClicked);

    // arg() returns a new string and leaves the pattern as it was, so one pattern serves several
    // paragraphs.
    const QString center = QStringLiteral("<p align='center'>%1</p>");
    const QString left = QStringLiteral("<p align='left'>%1</p>");
    QString text;
    text += center.arg(tr("Version") + QLatin1Char(' ') + model::Version::LONG_STRING);
    text += center.arg(tr("A professional label design and print preparation application."));
    text += center.arg(tr("Copyright &copy; TALV and the Quillmark Vidavav contributors."));
    text += left.arg(
        tr("This program is free software: you can redistribute it and/or modify it under the "
           "terms of the GNU General Public License as published by the Free Software Foundation, "
           "either version 3 of the License, or (at your option) any later version."));
    text += left.arg(tr("This program is distributed in the hope that it will be useful, but WITHOUT ANY "
                        "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
                        "PARTICULAR PURPOSE. See the GNU General Public License for more details."));
    mUi->aboutLabel->setText(text);
}

// Defaulted here, where the form class is complete, because unique_ptr needs the full type to
// delete it.
AboutDialog::~AboutDialog() = default;

QString AboutDialog::licenseUrl()
{
    return QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
}

QString AboutDialog::websiteUrl()
{
    return model::Version::WEBSITE;
}

void AboutDialog::onLicenseButtonClicked()
{
    QDesktopServices::openUrl(QUrl(licenseUrl()));
}

void AboutDialog::onWebsiteButtonClicked()
{
    QDesktopServices::openUrl(QUrl(websiteUrl()));
}

} // namespace quorvel
