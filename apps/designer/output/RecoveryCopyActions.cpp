/*
 * Opens, deletes or shows in their folder the copies listed in a recovery dialog. Opening and
 * deleting both work on the path held by the table's current row and do nothing when there is
 * none, while showing the folder needs no selection.
 */
#include "RecoveryCopyActions.h"

#include "output/CommandUi.h"
#include "output/OutputText_p.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

namespace quorvel {

namespace {

// Gives an empty string for a missing table, no current item or an empty first cell, so callers
// need a single test.
QString selectedPath(const RecoveryCopyList &list)
{
    if (!list.table || !list.table->currentItem())
        return QString();
    const QTableWidgetItem *item = list.table->item(list.table->currentRow(), 0);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

} // namespace

void openSelectedRecoveryCopy(
    const RecoveryCopyList &list, const std::function<void(const QString &)> &openProject)
{
    const QString path = selectedPath(list);
    if (path.isEmpty())
        return;
    // The path was read out beforehand, so closing the dialog cannot affect what openProject
    // receives.
    if (list.dialog)
        list.dialog->accept();
    if (openProject)
        openProject(path);
}

void deleteSelectedRecoveryCopy(const RecoveryCopyList &list, CommandUi &ui)
{
    const QString path = selectedPath(list);
    if (path.isEmpty())
        return;
    const QMessageBox::StandardButton answer
        = ui.message(QMessageBox::Question, list.dialog, MainWindowText::tr("Delete Recovery Copy"),
            MainWindowText::tr("Delete the recovery copy \"%1\"? The unsaved work in it cannot be recovered "
                               "afterwards.")
                .arg(QFileInfo(path).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The short circuit keeps the file untouched unless Yes was chosen. No is the default button,
    // so a stray Enter deletes nothing.
    if (answer != QMessageBox::Yes || !QFile::remove(path))
        return;
    list.table->removeRow(list.table->currentRow());
    // Deleting one of two rows leaves the buttons enabled; deleting the last one disables both and
    // changes the label.
    const bool left = list.table->rowCount() > 0;
    if (list.openButton)
        list.openButton->setEnabled(left);
    if (list.deleteButton)
        list.deleteButton->setEnabled(left);
    if (list.infoLabel) {
        list.infoLabel->setText(left ? MainWindowText::tr("Select a recovery copy to open it as a project.")
                                     : MainWindowText::tr("No autosaved recovery copies were found."));
    }
}

void openRecoveryFolder(const RecoveryCopyList &list, CommandUi &ui)
{
    ui.openUrl(QUrl::fromLocalFile(list.folder));
}

} // namespace quorvel
