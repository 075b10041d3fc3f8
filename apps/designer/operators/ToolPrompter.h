#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QMainWindow;
class QWidget;

namespace quorvel {

// Everything the operator tools ask of the user or the desktop: file and folder choosers,
// message boxes, running a form dialog, opening a folder in the file browser and status-bar
// notes. The tools go through the current prompter so that tests can answer in place of a
// person; the default one shows the real modal windows.
class ToolPrompter
{
public:
    virtual ~ToolPrompter();

    // Empty text when cancelled.
    virtual QString saveFileName(
        QWidget *parent, const QString &title, const QString &proposedPath, const QString &filter);
    virtual QString openFileName(
        QWidget *parent, const QString &title, const QString &folder, const QString &filter);
    // Folders only, symbolic links not resolved.
    virtual QString existingFolder(QWidget *parent, const QString &title, const QString &folder);

    // A modal box with a single OK button.
    virtual void message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
    // A modal question with Yes and No; true only for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text);

    // Runs a form dialog modally and returns its result code.
    virtual int runDialog(QDialog *dialog);

    virtual void openLocalFolder(const QString &path);
    virtual void showStatus(QMainWindow *mainWindow, const QString &text, int timeoutMs);

    // The prompter in use; the default one unless a test installed another.
    static ToolPrompter &current();
    // Not owned; null puts the default back.
    static void setCurrent(ToolPrompter *prompter);
};

} // namespace quorvel
