#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QStringList>

class QLabel;
class QLineEdit;
class QMainWindow;
class QTableWidget;

namespace quorvel {

// The Media Inventory dialog: media profiles, roll stock, stock movements and alerts of a
// workspace in four read-only tables, and the actions that add records, apply a movement and
// mirror the inventory into SQLite. The tables show the folders as of the last refresh.
class MediaInventoryDialog : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` receives the status-bar notes and parents the folder chooser; it may be null.
    MediaInventoryDialog(QMainWindow *mainWindow, QWidget *parent = nullptr);

    QLineEdit *workspaceField() const { return m_workspaceField; }
    QTableWidget *mediaTable() const { return m_mediaTable; }
    QTableWidget *rollTable() const { return m_rollTable; }
    QTableWidget *movementTable() const { return m_movementTable; }
    QTableWidget *alertTable() const { return m_alertTable; }
    QLabel *summaryLabel() const { return m_summary; }
    QStringList diagnosticLines() const { return m_diagnostic; }

public slots:
    void refreshMediaInventory();
    void browseInventoryWorkspace();
    void prepareInventoryWorkspace();
    void openInventoryFolder();
    void addMediaProfile();
    void addRollStock();
    void createConsumptionMovement();
    void applyInventoryMovement();
    void runInventoryDatabaseSync();
    void copyInventoryDiagnostic();

private:
    QString workspaceText() const;
    // A media or roll id typed into a form: refuses an empty one, one that names no plain file
    // or a hidden one (with the reason), and asks before an existing record is replaced.
    bool acceptRecordId(const QString &title, const QString &idLabel, const QString &id,
        const QString &folder, const QString &replaceQuestion);
    // Writes a record as <inventory>/<folder>/<fileName>, reports a failure under the form's
    // title, then mirrors (errors not shown) and refreshes.
    void saveRecord(const QString &title, const QString &folder, const QString &fileName,
        const QJsonObject &record, const QString &failureMessage);

    QMainWindow *m_mainWindow;
    QLineEdit *m_workspaceField;
    QLabel *m_summary;
    QTableWidget *m_mediaTable;
    QTableWidget *m_rollTable;
    QTableWidget *m_movementTable;
    QTableWidget *m_alertTable;
    QStringList m_diagnostic;
};

} // namespace quorvel
