#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

class QDialog;
class QUrl;
class QWidget;

namespace quorvel::production {

// Everything the production tools ask of the user or the desktop: file and folder choosers,
// message boxes and questions, running a modal dialog and opening a file or folder. The tools go
// through the current prompter so that tests can answer in place of a person; the default one
// shows the real modal windows.
class ProductionPrompter
{
public:
    virtual ~ProductionPrompter();

    // Empty text when cancelled.
    virtual QString openFileName(
        QWidget *parent, const QString &title, const QString &folder, const QString &filter);
    virtual QString saveFileName(
        QWidget *parent, const QString &title, const QString &proposedPath, const QString &filter);
    virtual QString existingFolder(
        QWidget *parent, const QString &title, const QString &folder, QFileDialog::Options options);

    // A modal box with a single OK button.
    virtual void message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
    // A modal question; the button pressed, or QMessageBox::NoButton when the box was closed.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

    // Runs a dialog modally and returns its result code.
    virtual int runDialog(QDialog *dialog);

    // Asks the desktop to open a local file or folder URL; its answer.
    virtual bool openUrl(const QUrl &url);

    // The prompter in use; the default one unless a test installed another.
    static ProductionPrompter &current();
    // Not owned; null puts the default back.
    static void setCurrent(ProductionPrompter *prompter);
};

} // namespace quorvel::production
