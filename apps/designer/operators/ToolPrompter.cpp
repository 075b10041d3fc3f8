/*
 * Shows the real windows behind the tools' questions: the default methods hand their arguments to
 * a Qt dialog, the desktop services or the status bar, and the message boxes go through
 * plainMessage(). Callers fetch the object with current() when they need it, so a prompter
 * installed with setCurrent() answers from the next current() call on.
 */
#include "operators/ToolPrompter.h"

#include "widgets/PlainText.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QStatusBar>
#include <QUrl>

namespace quorvel {

namespace {

// Null means that the default prompter answers. The pointer is only borrowed: whoever sets it must
// put null back before the object is destroyed.
ToolPrompter *s_current = nullptr;

} // namespace

ToolPrompter::~ToolPrompter() = default;

QString ToolPrompter::saveFileName(
    QWidget *parent, const QString &title, const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, proposedPath, filter);
}

QString ToolPrompter::openFileName(
    QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString ToolPrompter::existingFolder(QWidget *parent, const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(
        parent, title, folder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void ToolPrompter::message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    plainMessage(parent, icon, title, text);
}

bool ToolPrompter::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    return plainMessage(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

int ToolPrompter::runDialog(QDialog *dialog)
{
    // Blocks until the dialog closes. The dialog stays the caller's, so its fields can still be
    // read afterwards.
    return dialog->exec();
}

void ToolPrompter::openLocalFolder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ToolPrompter::showStatus(QMainWindow *mainWindow, const QString &text, int timeoutMs)
{
    // Without a main window the note is dropped.
    if (mainWindow)
        mainWindow->statusBar()->showMessage(text, timeoutMs);
}

ToolPrompter &ToolPrompter::current()
{
    static ToolPrompter defaultPrompter;
    return s_current ? *s_current : defaultPrompter;
}

void ToolPrompter::setCurrent(ToolPrompter *prompter)
{
    s_current = prompter;
}

} // namespace quorvel
