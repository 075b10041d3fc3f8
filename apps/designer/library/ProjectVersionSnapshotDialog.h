#pragma once

#include "library/LibraryHost.h"

#include <QDateTime>
#include <QDialog>
#include <QJsonObject>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvel::library {

class LibraryUi;

// "%1-version-snapshot-%2.json": the document's short name without its last suffix (or
// "label-project") and the UTC time as yyyyMMddTHHmmssZ.
QString defaultSnapshotFileName(model::Model *model, const QDateTime &now = QDateTime::currentDateTimeUtc());

// Writes the text as UTF-8, replacing the file through a temporary sibling; on failure warns
// "Could not write snapshot file:\n%1" over parent and answers false.
bool writeSnapshotFile(LibraryUi &ui, QWidget *parent, const QString &path, const QString &text);

// The history folder: "Version Snapshots" beside an application bundle, else
// "version-snapshots" in the designer's per-user data folder (created); empty when neither.
QString versionSnapshotsFolder();
QString versionSnapshotsFolder(const QString &programFolder, const QString &appDataFolder);

// The Project Version Snapshot dialog: the snapshot of the host's document, copied, saved,
// stored as a history entry with an archived copy of the saved document, compared with a
// stored snapshot, and the history browser.
class ProjectVersionSnapshotDialog : public QDialog
{
    Q_OBJECT

public:
    enum Button {
        Refresh,
        CopyJson,
        SaveJson,
        SaveToHistory,
        CompareWith,
        HistoryBrowser,
        OpenHistoryFolder,
        Close,
        ButtonCount
    };

    explicit ProjectVersionSnapshotDialog(const LibraryHost &host, QWidget *parent = nullptr);
    ~ProjectVersionSnapshotDialog() override;

    const LibraryHost &host() const { return mHost; }
    QJsonObject currentSnapshot() const { return mSnapshot; }
    // Makes the record current and shows its text; the summary line stays as it was.
    void setCurrentSnapshot(const QJsonObject &snapshot);
    QLabel *summaryLabel() const { return mSummary; }
    QPlainTextEdit *jsonView() const { return mJsonView; }
    QPushButton *button(Button id) const { return mButtons[id]; }

public slots:
    void refresh();
    void copyJson();
    void saveJson();
    void addSnapshotToHistory();
    void compareWith();
    void showSnapshotHistory();
    void openVersionHistoryFolder();

private:
    void warn(const QString &text);

    LibraryHost mHost;
    QJsonObject mSnapshot;
    QLabel *mSummary = nullptr;
    QPlainTextEdit *mJsonView = nullptr;
    QPushButton *mButtons[ButtonCount] = {};
};

} // namespace quorvel::library
