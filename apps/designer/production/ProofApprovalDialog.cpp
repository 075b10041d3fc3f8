/*
 * Lists the proof records of a workspace's queue folders in one table and runs the approval
 * actions on the selected row. refreshProofQueues reads the folders into mEntries and fills the
 * table in the same order, so the current row is the index selectedEntry uses. Moves and other
 * changes refresh afterwards, which rebuilds the list and drops the selection. The constructor
 * reads no records, so refreshProofQueues has to be called before the dialog is shown.
 */
#include "production/ProofApprovalDialog.h"

#include "production/ProductionPrompter.h"
#include "production/ProductionTexts_p.h"
#include "production/ProofApprovalLink.h"
#include "production/ProofWorkspace.h"

#include "automation/LabelServerWorkspace.h"
#include "operators/ToolFiles.h"
#include "widgets/TableColumns.h"

#include "widgets/PlainText.h"
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel::production {

namespace {

const QColor kInvalidRecordColor(198, 40, 40);

// A missing member and one of another JSON type both give an empty string, so a malformed record
// still gets a complete table row.
QString stringMember(const QJsonObject &record, const char *key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QString title()
{
    return ProductionTexts::tr("Proof Approval");
}

} // namespace

ProofApprovalDialog::ProofApprovalDialog(const ProductionHost &host, QWidget *parent)
    : QDialog(parent)
    , mHost(host)
{
    setWindowTitle(ProductionTexts::tr("Proof Approval"));
    resize(1180, 680);
    auto *layout = new QVBoxLayout(this);

    auto *form = new QFormLayout;
    auto *workspaceRow = new QWidget(this);
    auto *workspaceLayout = new QHBoxLayout(workspaceRow);
    workspaceLayout->setContentsMargins(0, 0, 0, 0);
    mWorkspace = new QLineEdit(defaultLabelServerWorkspace(), workspaceRow);
    workspaceLayout->addWidget(mWorkspace, 1);
    connect(addButton(workspaceLayout, ProductionTexts::tr("Browse...")), &QPushButton::clicked, this,
        &ProofApprovalDialog::browseProofWorkspace);
    connect(addButton(workspaceLayout, ProductionTexts::tr("Prepare Workspace")), &QPushButton::clicked, this,
        &ProofApprovalDialog::prepareProofWorkspace);
    connect(addButton(workspaceLayout, ProductionTexts::tr("Open Proof Folder")), &QPushButton::clicked, this,
        &ProofApprovalDialog::openProofFolder);
    form->addRow(ProductionTexts::tr("Workspace"), workspaceRow);
    layout->addLayout(form);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    connect(addButton(actions, ProductionTexts::tr("Refresh")), &QPushButton::clicked, this,
        &ProofApprovalDialog::refreshProofQueues);
    // The list is rebuilt only when the call returns true; otherwise the table and the selection
    // stay as they are.
    connect(addButton(actions, ProductionTexts::tr("Create Proof")), &QPushButton::clicked, this, [this] {
        if (createProofDraft(this, workspace()))
            refreshProofQueues();
    });
    connect(
        addButton(actions, ProductionTexts::tr("Import Proof JSON")), &QPushButton::clicked, this, [this] {
            if (importProofJson(this, workspace()))
                refreshProofQueues();
        });
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in the
    // loop below. The folder names stay untranslated, because they are used as folder and status
    // values.
    static const struct
    {
        const char *text;
        const char *folder;
    } moves[] = {
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Mark Sent"), "sent" },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Approve"), "approved" },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Reject"), "rejected" },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Expire"), "expired" },
    };
    for (const auto &move : moves) {
        const QString folder = QLatin1String(move.folder);
        // The folder is captured by value, since the loop variable is gone by the time the button
        // is clicked. It is passed twice, as the queue folder and as the new status.
        connect(addButton(actions, ProductionTexts::tr(move.text)), &QPushButton::clicked, this,
            [this, folder] { runMove(folder, folder); });
    }
    connect(
        addButton(actions, ProductionTexts::tr("Generate Secure Link")), &QPushButton::clicked, this, [this] {
            // The callback rebuilds mEntries, so the entry pointer passed beside it is no longer
            // valid once the callback has run.
            generateProofApprovalLink(
                this, workspace(), selectedEntry(), mHost, [this] { refreshProofQueues(); });
        });
    connect(addButton(actions, ProductionTexts::tr("Open Asset")), &QPushButton::clicked, this,
        &ProofApprovalDialog::openProofAsset);
    actions->addStretch(1);
    connect(addButton(actions, ProductionTexts::tr("Copy Diagnostic")), &QPushButton::clicked, this,
        &ProofApprovalDialog::copyProofDiagnostic);
    layout->addLayout(actions);

    mSummary = new QLabel(this);
    mSummary->setWordWrap(true);
    layout->addWidget(mSummary);

    // The eight columns, their header texts and the cells array in refreshProofQueues share one
    // order and must be changed together. Sorting stays off: a sorted table would break the match
    // between rows and mEntries.
    mTable = new QTableWidget(0, 8, this);
    mTable->setHorizontalHeaderLabels({ ProductionTexts::tr("Queue"), ProductionTexts::tr("Proof ID"),
        ProductionTexts::tr("Status"), ProductionTexts::tr("Customer"), ProductionTexts::tr("Email"),
        ProductionTexts::tr("Order"), ProductionTexts::tr("Asset"), ProductionTexts::tr("File") });
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    mTable->horizontalHeader()->setStretchLastSection(true);
    // Refilling the table blocks this signal, so refreshProofQueues clears the details itself.
    connect(
        mTable, &QTableWidget::itemSelectionChanged, this, &ProofApprovalDialog::showSelectedProofDetails);
    layout->addWidget(mTable, 1);

    mDetails = new QPlainTextEdit(this);
    mDetails->setReadOnly(true);
    mDetails->setMaximumHeight(180);
    layout->addWidget(mDetails);

    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in QDialogButtonBox, so it is rejected, not accepted, that arrives
    // here.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

ProofApprovalDialog::~ProofApprovalDialog() = default;

// With autoDefault off, Enter in the workspace field cannot click one of these buttons, as a
// dialog would otherwise let it. Each button is also kept in mButtons, where button() finds it.
QPushButton *ProofApprovalDialog::addButton(QLayout *layout, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setAutoDefault(false);
    layout->addWidget(button);
    mButtons.append(button);
    return button;
}

// Compares with the text on the button, which is translated, so the caller must pass the
// translated text. The Close button is not in the list, and an unknown text gives null.
QPushButton *ProofApprovalDialog::button(const QString &text) const
{
    for (QPushButton *button : mButtons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Worked out from the field at every call, so a path typed by hand applies to the next action
// without a signal of its own. The table keeps showing the earlier folder until the next refresh.
QDir ProofApprovalDialog::workspace() const
{
    return operators::workspaceDirFromField(mWorkspace->text());
}

// Null when no row is current. The pointer leads into mEntries and is valid only until the next
// refreshProofQueues, so callers must not keep it across a refresh.
const ProofListEntry *ProofApprovalDialog::selectedEntry() const
{
    const int row = mTable->currentRow();
    return row >= 0 && row < mEntries.size() ? &mEntries.at(row) : nullptr;
}

// Reads the queues in the order of proofQueues(), newest file first within each, then rebuilds the
// table, summary and diagnostic from that one reading. The selection is not restored.
void ProofApprovalDialog::refreshProofQueues()
{
    const QDir folder = workspace();
    ensureProofWorkspace(folder);
    mEntries.clear();
    QStringList counts;
    const QDir proofs(proofsRootPath(folder));
    for (const ProofQueue &queue : proofQueues()) {
        const QString status = QLatin1String(queue.status);
        const QList<operators::RecordFileEntry> files = operators::readRecordFiles(
            QDir(proofs.filePath(status)), { QStringLiteral("*.proof.json"), QStringLiteral("*.json") },
            operators::FileOrder::NewestFirst);
        // Unreadable files are counted too: three files in the approved folder, one of them
        // broken, give "approved=3".
        counts.append(QStringLiteral("%1=%2").arg(status).arg(files.size()));
        for (const operators::RecordFileEntry &file : files) {
            mEntries.append(
                { proofQueueLabel(queue), status, file.file.absoluteFilePath(), file.record, file.problem });
        }
    }

    {
        // Without the blocker, clearing and refilling could run showSelectedProofDetails while the
        // rows and mEntries do not match yet.
        const QSignalBlocker blocker(mTable);
        mTable->clearContents();
        mTable->setRowCount(int(mEntries.size()));
        for (int row = 0; row < mEntries.size(); ++row) {
            const ProofListEntry &entry = mEntries.at(row);
            const QJsonObject &record = entry.record;
            // Without a proof id in the record the file name stands in. completeBaseName drops
            // only the last suffix, so "ab12.proof.json" shows as "ab12.proof".
            const QJsonValue proofId = record.value(QStringLiteral("proofId"));
            const QJsonValue status = record.value(QStringLiteral("status"));
            const QString cells[] = {
                entry.queueLabel,
                proofId.isString() ? proofId.toString() : QFileInfo(entry.filePath).completeBaseName(),
                // An unreadable file has no status: its folder's would pass it off as one.
                !entry.problem.isEmpty() ? ProductionTexts::tr("unreadable")
                    : status.isString()  ? status.toString()
                                         : entry.status,
                stringMember(record, "customerName"),
                stringMember(record, "customerEmail"),
                stringMember(record, "orderId"),
                stringMember(record, "assetPath"),
                QFileInfo(entry.filePath).fileName(),
            };
            // An unreadable file is marked without being validated; a readable one is marked when
            // validateProofJson returns at least one problem.
            const bool invalid = !entry.problem.isEmpty() || !validateProofJson(record).isEmpty();
            for (int column = 0; column < 8; ++column) {
                auto *item = new QTableWidgetItem(cells[column]);
                if (invalid)
                    item->setForeground(kInvalidRecordColor);
                mTable->setItem(row, column, item);
            }
        }
        // Leaves no current row, so no action can fall on a proof the user has not picked since
        // the refresh.
        mTable->setCurrentCell(-1, -1);
    }
    resizeColumnsKeepingLastStretched(mTable);
    mSummary->setText(
        ProductionTexts::tr("%1 proof file(s). Select a proof to inspect, send, approve or reject it.")
            .arg(mEntries.size()));
    // Stored as text at this moment: the diagnostic describes the last refresh, one line for the
    // workspace and then one per queue.
    mDiagnostic = QStringList { QStringLiteral("workspace=") + mWorkspace->text().trimmed() } + counts;
    mDetails->clear();
}

// Three cases: no selection empties the pane, an unreadable file shows only the read problem, and
// a readable record shows its validation errors, if there are any, above its JSON.
void ProofApprovalDialog::showSelectedProofDetails()
{
    const ProofListEntry *entry = selectedEntry();
    if (!entry) {
        mDetails->clear();
        return;
    }
    if (!entry->problem.isEmpty()) {
        mDetails->setPlainText(ProductionTexts::tr("The proof file %1 could not be read: it %2.")
                                   .arg(entry->filePath, entry->problem));
        return;
    }
    QStringList lines;
    const QStringList problems = validateProofJson(entry->record);
    if (!problems.isEmpty()) {
        lines.append(ProductionTexts::tr("Validation errors:"));
        lines.append(problems);
    }
    lines.append(QString::fromUtf8(operators::indentedJson(entry->record)));
    mDetails->setPlainText(lines.join(QLatin1Char('\n')));
}

// The entry pointer is used only by the move itself; the refresh that makes it invalid comes after
// the move has returned. A false result leaves the list untouched.
void ProofApprovalDialog::runMove(const QString &folder, const QString &status)
{
    if (moveProofToStatus(this, workspace(), selectedEntry(), folder, status))
        refreshProofQueues();
}

void ProofApprovalDialog::browseProofWorkspace()
{
    const QString text = mWorkspace->text();
    // An empty field starts the chooser in the home folder. An empty answer means it was
    // cancelled, and then neither the field nor the table changes.
    const QString chosen = ProductionPrompter::current().existingFolder(parentWidget(),
        ProductionTexts::tr("Select Proof Workspace"), text.isEmpty() ? QDir::homePath() : text,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    mWorkspace->setText(chosen);
    refreshProofQueues();
}

// The refresh runs after a failure too, so the table shows what the folder holds in either case.
void ProofApprovalDialog::prepareProofWorkspace()
{
    if (ensureProofWorkspace(workspace()))
        ProductionPrompter::current().message(
            this, QMessageBox::Information, title(), ProductionTexts::tr("Proof workspace is ready."));
    else
        ProductionPrompter::current().message(
            this, QMessageBox::Critical, title(), ProductionTexts::tr("Could not prepare proof workspace."));
    refreshProofQueues();
}

void ProofApprovalDialog::openProofFolder()
{
    const QDir folder = workspace();
    ensureProofWorkspace(folder);
    // The path is made absolute because the workspace may be typed as a relative one, and a file
    // URL needs the full path.
    ProductionPrompter::current().openUrl(
        QUrl::fromLocalFile(QFileInfo(proofsRootPath(folder)).absoluteFilePath()));
}

void ProofApprovalDialog::openProofAsset()
{
    const ProofListEntry *entry = selectedEntry();
    if (!entry) {
        ProductionPrompter::current().message(
            this, QMessageBox::Information, title(), ProductionTexts::tr("Select a proof first."));
        return;
    }
    // Two lookups give two different messages: this one finds the path the record names and
    // reports a missing file, while the second accepts only a file inside the assets folder.
    const QString named = resolveProofAssetPath(workspace(), entry->record);
    if (named.isEmpty() || !QFileInfo::exists(named)) {
        ProductionPrompter::current().message(
            this, QMessageBox::Warning, title(), ProductionTexts::tr("Proof asset was not found."));
        return;
    }
    // Only a file of the store is handed to the desktop, never one a record names elsewhere.
    const QString path = storedProofAssetPath(workspace(), entry->record);
    if (path.isEmpty()) {
        ProductionPrompter::current().message(this, QMessageBox::Warning, title(),
            ProductionTexts::tr("The proof asset %1 is not a file in %2; it was not opened.")
                .arg(named, QDir(proofsRootPath(workspace())).absoluteFilePath(QStringLiteral("assets"))));
        return;
    }
    ProductionPrompter::current().openUrl(QUrl::fromLocalFile(path));
}

void ProofApprovalDialog::copyProofDiagnostic()
{
    // Copies the text of the last refresh, so a workspace path typed since then does not appear in
    // it.
    QGuiApplication::clipboard()->setText(mDiagnostic.join(QLatin1Char('\n')));
    mHost.status(ProductionTexts::tr("Proof diagnostic copied."));
}

} // namespace quorvel::production
