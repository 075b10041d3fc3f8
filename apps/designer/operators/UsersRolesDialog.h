#pragma once

#include <QDialog>
#include <QJsonObject>

#include <functional>

class QLabel;
class QLineEdit;
class QMainWindow;
class QTableWidget;

namespace quorvel {

// The Users & Roles dialog: the only editor of the users store. It shows a copy of the store;
// every accepted change is applied to the store as it stands on disk (so that two designers
// keep each other's changes), saved at once and recorded in the audit trail, and the refill of
// the users table copies the store's active operator into the setting. No change may leave the
// store without an enabled administrator.
class UsersRolesDialog : public QDialog
{
    Q_OBJECT

public:
    // Loads the store for a new opening: a missing store becomes the first-run store (audited
    // as "users-store-initialized"). Saves it once. False when the dialog must not open: a
    // store that exists but cannot be used is never replaced; the message says what is wrong
    // with it and where it is, so that it can be repaired.
    static bool prepareStore(QWidget *parent, QJsonObject *store);

    // `mainWindow` receives the status-bar notes; it may be null.
    UsersRolesDialog(QMainWindow *mainWindow, const QJsonObject &store, QWidget *parent = nullptr);

    QJsonObject store() const { return m_store; }
    QTableWidget *usersTable() const { return m_usersTable; }
    QTableWidget *auditTable() const { return m_auditTable; }
    QLineEdit *filterField() const { return m_filterField; }
    QLabel *summaryLabel() const { return m_summary; }
    // The plain statement that operators are chosen without a password.
    QLabel *loginNote() const { return m_loginNote; }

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
    // Applies the one change to the store read afresh from the file. The change answers false
    // (with the refusal) when it no longer fits the file, such as a user someone else changed
    // meanwhile. On success the saved store is the working copy; otherwise the working copy is
    // the file as it is and the refusal has been shown.
    using StoreChange = std::function<bool(QJsonObject &store, QString *refusal)>;
    bool commitChange(const StoreChange &change);
    // Appends the event; warns when the trail could not take it.
    void audit(const QString &action, const QJsonObject &details);
    QJsonArray users() const;

    QMainWindow *m_mainWindow;
    QJsonObject m_store;
    QString m_storePath;
    QLabel *m_loginNote;
    QLabel *m_summary;
    QTableWidget *m_usersTable;
    QTableWidget *m_auditTable;
    QLineEdit *m_filterField;
};

} // namespace quorvel
