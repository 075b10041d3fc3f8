/*
 * Puts file choosers, message boxes, modal dialogs and desktop opening behind virtual methods that
 * call Qt by default. Callers reach them through current(), which returns the installed
 * replacement or else one shared default.
 */
#include "production/ProductionPrompter.h"

#include <QDesktopServices>
#include <QDialog>
#include <QPushButton>
#include <QUrl>

namespace quorvel::production {

namespace {

// Whoever installs a prompter must reset this with setCurrent(nullptr) before destroying it, or
// current() would return a dangling reference.
ProductionPrompter *s_current = nullptr;

} // namespace

ProductionPrompter::~ProductionPrompter() = default;

QString ProductionPrompter::openFileName(
    QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString ProductionPrompter::saveFileName(
    QWidget *parent, const QString &title, const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, proposedPath, filter);
}

QString ProductionPrompter::existingFolder(
    QWidget *parent, const QString &title, const QString &folder, QFileDialog::Options options)
{
    // The given options replace Qt's default of ShowDirsOnly, so a caller that wants it must pass
    // it.
    return QFileDialog::getExistingDirectory(parent, title, folder, options);
}

void ProductionPrompter::message(
    QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Texts carry names and values from records and files: shown as they stand.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QMessageBox::StandardButton ProductionPrompter::question(QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // With NoButton, Qt picks the default button itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.exec();
    // Closing the box by its window control reports no button of the set.
    QAbstractButton *clicked = box.clickedButton();
    // As NoButton is possible, callers should test for the button that goes ahead, as
    // queueRenderJob does with Yes.
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

int ProductionPrompter::runDialog(QDialog *dialog)
{
    return dialog->exec();
}

bool ProductionPrompter::openUrl(const QUrl &url)
{
    // True means the desktop accepted the request, not that the file was shown.
    return QDesktopServices::openUrl(url);
}

ProductionPrompter &ProductionPrompter::current()
{
    static ProductionPrompter defaultPrompter;
    return s_current ? *s_current : defaultPrompter;
}

void ProductionPrompter::setCurrent(ProductionPrompter *prompter)
{
    // References already obtained from current() keep pointing at the earlier prompter.
    s_current = prompter;
}

} // namespace quorvel::production
