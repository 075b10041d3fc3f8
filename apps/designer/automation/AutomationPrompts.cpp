/*
 * Sends each prompt either to a hook, if one is set, or to the real Qt dialog or desktop service.
 * The hooks are one set for the whole process and are looked up at each call, so a change applies
 * from the next prompt on.
 */
#include "AutomationPrompts.h"

#include "widgets/PlainText.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>

namespace quorvel {

namespace {

AutomationPrompts &hooks()
{
    // Built on first use, with empty hooks.
    static AutomationPrompts prompts;
    return prompts;
}

} // namespace

void setAutomationPrompts(const AutomationPrompts &prompts)
{
    // Replaces the whole set: a hook left empty in prompts goes back to the real dialog.
    hooks() = prompts;
}

void resetAutomationPrompts()
{
    hooks() = AutomationPrompts();
}

void showAutomationMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (hooks().message) {
        hooks().message(parent, icon, title, text);
        return;
    }
    plainMessage(parent, icon, title, text);
}

bool confirmAutomationQuestion(QWidget *parent, const QString &title, const QString &text)
{
    if (hooks().confirm)
        return hooks().confirm(parent, title, text);
    // Closing the box without choosing Yes counts as No.
    return plainMessage(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No)
        == QMessageBox::Yes;
}

bool askAutomationText(QWidget *parent, const QString &title, const QString &label, QString *text)
{
    if (hooks().askText)
        return hooks().askText(parent, title, label, text);
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &ok);
    // After a cancel *text keeps its old value; a null text is allowed.
    if (ok && text)
        *text = answer;
    return ok;
}

QString chooseAutomationFolder(
    QWidget *parent, const QString &caption, const QString &startFolder, QFileDialog::Options options)
{
    if (hooks().chooseFolder)
        return hooks().chooseFolder(parent, caption, startFolder, options);
    return QFileDialog::getExistingDirectory(parent, caption, startFolder, options);
}

bool openAutomationUrl(const QUrl &url)
{
    if (hooks().openUrl)
        return hooks().openUrl(url);
    return QDesktopServices::openUrl(url);
}

} // namespace quorvel
