#pragma once

#include <QDialog>
#include <QJsonObject>

class QLabel;
class QLineEdit;
class QMainWindow;
class QTableWidget;

namespace quorvel {

// The Users & Roles dialog: the only editor of the users store. It works on one copy of the
// store; every accepted change is saved at once and recorded in the audit trail, and the
// refill of the users table copies the store's active operator into the setting.
class UsersRolesDialog : public QDialog
{
    Q_OBJECT

public:
    // Loads the store for a new opening: a missing store becomes the first-run store (audited
    // as "users-store-initialized"), a damaged one is kept aside first. Saves it once. False
    // when the dialog must not open (the damaged store could not be kept aside).
    static bool prepareStore(QWidget *parent, QJsonObject *store);

    // `mainWindow` receives the status-bar notes; it may be null.
    UsersRolesDialog(QMainWindow *mainWindow, const QJsonObject &store, QWidget *parent = nullptr);

    QJsonObject store() const { return m_store; }
    QTableWidget *usersTable() const { return m_usersTable; }
    QTableWidget *auditTable() const { return m_auditTable; }
    QLineEdit *filterField() const { return m_filterField; }
    QLabel *summaryLabel() const { return m_summary; }

    // One compact JSON line ("action", "activeOperator", "detailsText", "timestamp") per row
    // of the audit table, top to bottom, joined by line feeds without a final one.
    static QString filteredAuditJsonLines(const QTableWidget *auditTable);

public slots:
    void refreshUsersTable();
    // Reloads the trail with the filter as it stands; newest first, 500 rows at most.
    void refreshAuditTable();
    void addUser();
    void editSelectedUser();
    void deleteSelectedUser();
    void activateSelectedUser();
    void importUserProfiles();
    void exportUserProfiles();
    void openUsersFolder();
    void copyFilteredAudit();
    void saveFilteredAudit();

private:
    // The entry index of the selected row, or -1 after telling the user to select one.
    int selectedUserIndex();
    // Saves the candidate and makes it the working copy; on failure reports it and keeps
    // the working copy as the file still has it.
    bool commitStore(const QJsonObject &candidate);
    QJsonArray users() const;

    QMainWindow *m_mainWindow;
    QJsonObject m_store;
    QString m_storePath;
    QLabel *m_summary;
    QTableWidget *m_usersTable;
    QTableWidget *m_auditTable;
    QLineEdit *m_filterField;
};

} // namespace quorvel
