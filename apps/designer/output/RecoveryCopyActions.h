#pragma once

#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvel {

class CommandUi;

// What the actions use of the Recovery Copies dialog: the table (column 0 of each row carries the
// copy's absolute path under Qt::UserRole), the two row buttons, the information label, the
// dialog and the recovery folder.
struct RecoveryCopyList
{
    QTableWidget *table = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QLabel *infoLabel = nullptr;
    QDialog *dialog = nullptr;
    QString folder;
};

// "Open Selected": accepts the dialog, then opens the selected copy as a project through
// openProject (the window's File::open). Nothing without a selected path.
void openSelectedRecoveryCopy(
    const RecoveryCopyList &list, const std::function<void(const QString &)> &openProject);
// "Delete Selected": asks whether to delete the selected copy (the work in it is gone for good),
// then deletes it; on success removes its row and updates the buttons and the label. A declined
// question or a failed deletion changes nothing.
void deleteSelectedRecoveryCopy(const RecoveryCopyList &list, CommandUi &ui);
// "Open Folder": shows the recovery folder in the desktop's file manager.
void openRecoveryFolder(const RecoveryCopyList &list, CommandUi &ui);

} // namespace quorvel
