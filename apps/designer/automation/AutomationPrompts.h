#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace quorvel {

// Every modal question and message of the automation tools, and the desktop's URL handler, go
// through these hooks, so that tests can answer them without a window. A hook left empty uses
// the real dialog: a message box with a single OK button, a Yes/No question whose default is No,
// a line-edit input dialog, a folder picker, QDesktopServices.
struct AutomationPrompts
{
    std::function<void(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)>
        message;
    // A question answered Yes or No; true for Yes.
    std::function<bool(QWidget *parent, const QString &title, const QString &text)> confirm;
    // False when the operator cancelled; *text receives what was typed.
    std::function<bool(QWidget *parent, const QString &title, const QString &label, QString *text)> askText;
    // The folder chosen, or empty when the operator cancelled.
    std::function<QString(
        QWidget *parent, const QString &caption, const QString &startFolder, QFileDialog::Options options)>
        chooseFolder;
    std::function<bool(const QUrl &url)> openUrl;
};

void setAutomationPrompts(const AutomationPrompts &prompts);
void resetAutomationPrompts();

void showAutomationMessage(
    QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
bool confirmAutomationQuestion(QWidget *parent, const QString &title, const QString &text);
bool askAutomationText(QWidget *parent, const QString &title, const QString &label, QString *text);
QString chooseAutomationFolder(
    QWidget *parent, const QString &caption, const QString &startFolder, QFileDialog::Options options);
bool openAutomationUrl(const QUrl &url);

} // namespace quorvel
