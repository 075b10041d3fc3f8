/*
 * Puts the output commands' questions to the user through Qt's own modal dialogs. The file, input
 * and colour questions pass their arguments to one blocking call and return its result, and
 * nothing is kept between calls. message() and progress() do more: the first builds its box by
 * hand so that the texts can be forced to plain text, the second keeps a running job's dialog up
 * to date and reports whether the job may go on.
 */
#include "CommandUi.h"

#include "widgets/DecimalSpinBox.h"
#include "widgets/PlainText.h"

#include <QDesktopServices>
#include <QDialog>
#include <QInputDialog>
#include <QProgressDialog>
#include <QUrl>

namespace quorvel {

CommandUi::~CommandUi() = default;

CommandUi *CommandUi::standard()
{
    // Built on the first call and kept until the program ends; callers share the one object and
    // must not delete it.
    static CommandUi ui;
    return &ui;
}

QString CommandUi::saveFileName(QWidget *parent, const QString &caption, const QString &path,
    const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    return QFileDialog::getSaveFileName(parent, caption, path, filter, selectedFilter, options);
}

QString CommandUi::openFileName(
    QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString CommandUi::existingDirectory(
    QWidget *parent, const QString &caption, const QString &folder, QFileDialog::Options options)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder, options);
}

QString CommandUi::item(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
    int current, bool *ok)
{
    return QInputDialog::getItem(parent, title, label, items, current, false, ok);
}

int CommandUi::integer(QWidget *parent, const QString &title, const QString &label, int value, int minimum,
    int maximum, int step, bool *ok)
{
    return QInputDialog::getInt(parent, title, label, value, minimum, maximum, step, ok);
}

double CommandUi::decimal(QWidget *parent, const QString &title, const QString &label, double value,
    double minimum, double maximum, int decimals, double step, bool *ok)
{
    return askDecimal(parent, title, label, value, minimum, maximum, decimals, step, ok);
}

QString CommandUi::text(
    QWidget *parent, const QString &title, const QString &label, const QString &initial, bool *ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, ok);
}

QColor CommandUi::color(
    const QColor &initial, QWidget *parent, const QString &title, QColorDialog::ColorDialogOptions options)
{
    return QColorDialog::getColor(initial, parent, title, options);
}

QMessageBox::StandardButton CommandUi::message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    const QString &informativeText)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // NoButton means the caller has no preference, and QMessageBox then picks the default button
    // itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (!informativeText.isEmpty())
        box.setInformativeText(informativeText);
    // Texts carry file names, printer names and plug-in errors: shown as they stand.
    showMessageBoxAsPlainText(&box);
    const int answer = box.exec();
    // Escape on a box without a Cancel or No button reports the escape button.
    return static_cast<QMessageBox::StandardButton>(answer);
}

int CommandUi::exec(QDialog *dialog)
{
    return dialog->exec();
}

bool CommandUi::progress(QProgressDialog *dialog, int done, int total)
{
    // The maximum goes first because a progress bar ignores a value outside its range: when a job
    // grows from 10 to 50 steps, step 20 would not show while the maximum is still 10.
    if (dialog->maximum() != total)
        dialog->setMaximum(total);
    // A modal progress dialog handles the events while it is set.
    dialog->setValue(done);
    // Asked after setValue(), since a click on Cancel may be handled during that call; the job
    // then stops at this step instead of the next.
    return !dialog->wasCanceled();
}

bool CommandUi::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace quorvel
