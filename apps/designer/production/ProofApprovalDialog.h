#pragma once

#include "production/ProductionHost.h"
#include "production/ProofListEntry.h"

#include <QDialog>
#include <QDir>
#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace quorvel::production {

// The operator's view of the proof store of one workspace folder: every record of the five
// status queues in one table (records that fail their check in red), the selected record's
// problems and content, and the commands that create, import, move, link and open proofs. The
// table is a snapshot of the last refresh; commands act on the current row's entry of it.
class ProofApprovalDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProofApprovalDialog(const ProductionHost &host, QWidget *parent = nullptr);
    ~ProofApprovalDialog() override;

    // Relists the queues of the workspace field's folder (creating a missing tree), refills the
    // table, summary and diagnostic lines, and clears the details.
    void refreshProofQueues();

    // The folder the workspace field names now.
    QDir workspace() const;
    const QList<ProofListEntry> &entries() const { return mEntries; }
    // The entry of the table's current row, or null.
    const ProofListEntry *selectedEntry() const;
    // "workspace=<field>", then "<status>=<count>" per queue.
    const QStringList &diagnosticLines() const { return mDiagnostic; }

    QLineEdit *workspaceField() const { return mWorkspace; }
    QTableWidget *table() const { return mTable; }
    QPlainTextEdit *details() const { return mDetails; }
    QLabel *summary() const { return mSummary; }
    // A button by its text, such as "Approve".
    QPushButton *button(const QString &text) const;

private:
    void showSelectedProofDetails();
    void runMove(const QString &folder, const QString &status);
    void browseProofWorkspace();
    void prepareProofWorkspace();
    void openProofFolder();
    void openProofAsset();
    void copyProofDiagnostic();
    QPushButton *addButton(QLayout *layout, const QString &text);

    ProductionHost mHost;
    QLineEdit *mWorkspace = nullptr;
    QTableWidget *mTable = nullptr;
    QPlainTextEdit *mDetails = nullptr;
    QLabel *mSummary = nullptr;
    QList<QPushButton *> mButtons;
    QList<ProofListEntry> mEntries;
    QStringList mDiagnostic;
};

} // namespace quorvel::production
