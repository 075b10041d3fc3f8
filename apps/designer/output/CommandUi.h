#pragma once

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QProgressDialog;
class QUrl;
class QWidget;

namespace quorvel {

// Every question the output commands ask and every box they show goes through one of these, so
// that a test can answer them. standard() shows the real Qt dialogs; a command given no other
// uses it.
class CommandUi
{
public:
    virtual ~CommandUi();

    static CommandUi *standard();

    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &path,
        const QString &filter, QString *selectedFilter = nullptr, QFileDialog::Options options = {});
    virtual QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
    virtual QString existingDirectory(
        QWidget *parent, const QString &caption, const QString &folder, QFileDialog::Options options);

    // Non-editable item choice; the chosen text, or empty with *ok false when cancelled.
    virtual QString item(QWidget *parent, const QString &title, const QString &label,
        const QStringList &items, int current, bool *ok);
    virtual int integer(QWidget *parent, const QString &title, const QString &label, int value, int minimum,
        int maximum, int step, bool *ok);
    virtual double decimal(QWidget *parent, const QString &title, const QString &label, double value,
        double minimum, double maximum, int decimals, double step, bool *ok);
    virtual QString text(
        QWidget *parent, const QString &title, const QString &label, const QString &initial, bool *ok);
    // An invalid colour when cancelled.
    virtual QColor color(const QColor &initial, QWidget *parent, const QString &title,
        QColorDialog::ColorDialogOptions options);

    virtual QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
        const QString &informativeText = QString());

    // Runs a dialog the command built itself (options pages, reports, previews) modally.
    virtual int exec(QDialog *dialog);

    // One step of a long job shown in its progress dialog (which then handles the window's
    // events); false when the user cancelled it.
    virtual bool progress(QProgressDialog *dialog, int done, int total);

    // Hands an address to the desktop (a folder to show in the file manager).
    virtual bool openUrl(const QUrl &url);
};

} // namespace quorvel
