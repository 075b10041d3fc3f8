#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvel::library {

class ProjectVersionSnapshotDialog;

// The top-level object of a bounded JSON file whose "format" is exactly
// "TALV_PROJECT_VERSION_SNAPSHOT"; an empty object in every other case.
QJsonObject readVersionSnapshotFile(const QString &path);

// The archived document copy of a history entry that can be restored: the file named by
// "historyArchivedDocumentPath" when it is a regular file directly inside the history folder
// (a record cannot point the restore at a file elsewhere); empty otherwise. Its content is not
// read.
QString restorableArchivedCopy(const QJsonObject &record, const QString &historyFolder);
// Whether the copy still holds what was archived: its SHA-256 is the record's (a record
// without one matches). Reads the whole copy.
bool archivedCopyMatches(const QJsonObject &record, const QString &copyPath);

// "Project Snapshot History": the snapshots of the history folder, newest first, whether each
// can still restore its document copy, compared with the open document or restored to a file.
class SnapshotHistoryBrowser : public QDialog
{
    Q_OBJECT

public:
    enum Button { Refresh, CompareSelected, RestoreCopy, CopyPath, OpenFolder, Close, ButtonCount };
    // The role of the first cell that holds the snapshot file's path.
    static constexpr int PathRole = Qt::UserRole + 1;

    SnapshotHistoryBrowser(ProjectVersionSnapshotDialog *snapshotDialog, const QString &folder);
    ~SnapshotHistoryBrowser() override;

    QTableWidget *table() const { return mTable; }
    QLabel *folderLabel() const { return mLabel; }
    QPushButton *button(Button id) const { return mButtons[id]; }
    QString folder() const { return mFolder; }

public slots:
    void loadSnapshotHistoryRows();
    void compareSelectedSnapshot();
    void restoreSnapshotDocumentCopy();
    void copySnapshotPath();
    void openFolder();

private:
    QString selectedPath() const;

    ProjectVersionSnapshotDialog *mSnapshotDialog;
    QString mFolder;
    QLabel *mLabel = nullptr;
    QTableWidget *mTable = nullptr;
    QPushButton *mButtons[ButtonCount] = {};
};

} // namespace quorvel::library
