#pragma once

#include <QDialog>
#include <QFileInfoList>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvel {

class MainWindow;
struct RecoveryCopyList;

// The recovery manager: lists the autosaved "*.autosave.talv" copies, newest first, and opens
// one as a project, deletes one, or shows their folder.
class RecoveryCopiesDialog : public QDialog
{
    Q_OBJECT

public:
    RecoveryCopiesDialog(const QString &folder, MainWindow *window);

    // The copies in the folder, newest first.
    static QFileInfoList recoveryCopies(const QString &folder);
    // The project name a copy was written for: its file name without the window's id and the
    // ".autosave.talv" suffix ("Shipping_label_2" for "Shipping_label_2-<id>.autosave.talv").
    static QString originalName(const QString &copyPath);

    QTableWidget *table() const { return mTable; }
    QLabel *infoLabel() const { return mInfoLabel; }
    QPushButton *openButton() const { return mOpenButton; }
    QPushButton *deleteButton() const { return mDeleteButton; }

public slots:
    void openSelected();
    void deleteSelected();
    void openFolder();

private:
    RecoveryCopyList list();
    void updateState();

    QString mFolder;
    MainWindow *mWindow;
    QTableWidget *mTable;
    QLabel *mInfoLabel;
    QPushButton *mOpenButton;
    QPushButton *mDeleteButton;
};

} // namespace quorvel
