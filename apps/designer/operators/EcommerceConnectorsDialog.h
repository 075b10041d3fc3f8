#pragma once

#include "operators/EcommerceWorkspace.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QTableWidget;

namespace quorvel {

// The E-commerce Connectors dialog: every order file of the workspace's six queues in one
// table, faulty records marked, and the order actions (manual order, import, SKU mappings,
// routing). Row i of the table always shows entry i; the actions take the current row.
class EcommerceConnectorsDialog : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` receives the status-bar notes; it may be null.
    EcommerceConnectorsDialog(QMainWindow *mainWindow, QWidget *parent = nullptr);

    QLineEdit *workspaceField() const { return m_workspaceField; }
    QTableWidget *orderTable() const { return m_table; }
    QPlainTextEdit *detailsBox() const { return m_details; }
    QLabel *summaryLabel() const { return m_summary; }
    QList<operators::EcommerceOrderEntry> entries() const { return m_entries; }
    QStringList diagnosticLines() const { return m_diagnostic; }

public slots:
    void refreshEcommerceConnectors();
    void browseEcommerceWorkspace();
    void prepareEcommerceWorkspace();
    void openEcommerceFolder();
    void createManualEcommerceOrder();
    void importEcommerceOrder();
    void addSkuMapping();
    void applySkuMapping();
    // `queue`: "proof-required" or "production-ready".
    void routeSelectedOrder(const QString &queue);
    void copyEcommerceDiagnostic();
    void showSelectedEcommerceOrder();

private:
    // The entry of the current row, or null.
    const operators::EcommerceOrderEntry *currentEntry() const;
    QString workspaceText() const;
    // Reads the entry's file again for a command that rewrites or moves it. False, after telling
    // the user, when it cannot be read or no longer holds the order the list showed.
    bool reloadListedOrder(
        const QString &title, const operators::EcommerceOrderEntry &entry, QJsonObject *order);
    // Writes an order into the incoming queue under its id's file name: refuses a name held by
    // another order and asks before an order of the same id is replaced. Reports failures.
    void storeIncomingOrder(
        const QString &title, const QJsonObject &order, const QString &orderId, const QString &failure);

    QMainWindow *m_mainWindow;
    QLineEdit *m_workspaceField;
    QLabel *m_summary;
    QTableWidget *m_table;
    QPlainTextEdit *m_details;
    QList<operators::EcommerceOrderEntry> m_entries;
    QStringList m_diagnostic;
};

} // namespace quorvel
