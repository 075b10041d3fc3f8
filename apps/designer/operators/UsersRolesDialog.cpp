/*
 * Lists the users of a JSON store, changes them and shows the audit trail. prepareStore() reads or
 * creates the store; the dialog keeps the one it is given in m_store, a working copy that fills
 * the table. Add, edit, delete and activate hand commitChange() a function that alters the store
 * as freshly read from disk; the result is checked, saved and only then taken into m_store. After
 * a save the audit line is written first and the tables are refilled second, because the refill
 * also moves the active operator setting. Import replaces the whole store instead.
 */
#include "operators/UsersRolesDialog.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"
#include "operators/ToolPrompter.h"
#include "operators/UserEditor.h"
#include "operators/UsersStore.h"

#include "widgets/PlainText.h"
#include <talv/plugins/RegularFile.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvel {

using namespace operators;

namespace {

constexpr int kStatusTimeoutMs = 5000;
// Counts the rows that passed the filter, not the lines read: if 30 of 2000 lines match, the whole
// log is searched and 30 rows are shown.
constexpr int kAuditRowLimit = 500;

QString title()
{
    return OperatorTexts::tr("Users & Roles");
}

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // makeTable() already switches off the edit triggers; without this flag the item itself
    // refuses editing too, whatever the view allows.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidget *makeTable(const QStringList &headers, QWidget *parent)
{
    // Sorting stays off on purpose of the row numbers: selectedUserIndex() uses a row as the index
    // into the users array, which holds only while the rows keep the order in which they were
    // filled.
    auto *table = new QTableWidget(0, headers.size(), parent);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

QString joinedPermissions(const QJsonValue &value)
{
    // A value that is not an array gives an empty text; ["a", "b"] gives "a, b".
    QStringList names;
    for (const QJsonValue &permission : value.toArray())
        names << permission.toString();
    return names.join(QStringLiteral(", "));
}

} // namespace

// Gives the caller a store to open the dialog with: the one on disk, or a new one when there is
// none. False means that there is nothing to open with. *store is left untouched when the file is
// damaged.
bool UsersRolesDialog::prepareStore(QWidget *parent, QJsonObject *store)
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString path = usersStorePath();
    QDir().mkpath(usersStoreFolder());

    const UsersStoreFile current = readUsersStore();
    if (current.isDamaged()) {
        // Never replaced on its own: the people and rights in it must be repaired, not lost.
        prompter.message(parent, QMessageBox::Critical, title(),
            current.problem + QLatin1Char('\n')
                + OperatorTexts::tr("The file was left unchanged. Repair it, or move it away to start "
                                    "again with a new store, and open Users & Roles again."));
        return false;
    }
    // Damage was dealt with above, so a store that is not loaded here is treated as a first run.
    const bool existed = current.isLoaded();
    *store = existed ? current.store : firstRunUsersStore();
    // An existing store is written back too, so trouble with writing is reported when the dialog
    // opens and not only at the first change.
    if (!saveUsersStore(path, *store)) {
        prompter.message(parent, QMessageBox::Critical, title(),
            OperatorTexts::tr("Could not write the users store %1.").arg(path));
        // An existing store can still be shown although the write failed. A first-run store that
        // was not saved exists nowhere, and commitChange() would refuse every change to a missing
        // file.
        return existed;
    }
    // Only the creation is recorded, with the new store as its details; opening an existing store
    // leaves no event.
    if (!existed)
        appendAuditEvent(QStringLiteral("users-store-initialized"), *store);
    return true;
}

// Builds the window from top to bottom and fills both tables last. The store path is fetched once
// and kept, so commitChange() and the import work on the same file for the dialog's whole life.
UsersRolesDialog::UsersRolesDialog(QMainWindow *mainWindow, const QJsonObject &store, QWidget *parent)
    : QDialog(parent)
    , m_mainWindow(mainWindow)
    , m_store(store)
    , m_storePath(usersStorePath())
{
    setWindowTitle(title());
    resize(1120, 760);
    auto *layout = new QVBoxLayout(this);

    m_loginNote = new QLabel(
        OperatorTexts::tr("Operators are chosen here without a password. The permissions guard "
                          "against mistakes; they are not a login and keep out no one who can use "
                          "this computer's account."),
        this);
    m_loginNote->setObjectName(QStringLiteral("loginNote"));
    m_loginNote->setWordWrap(true);
    layout->addWidget(m_loginNote);

    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_usersTable = makeTable(
        { OperatorTexts::tr("Active"), OperatorTexts::tr("Enabled"), OperatorTexts::tr("Name"),
            OperatorTexts::tr("Role"), OperatorTexts::tr("Permissions"), OperatorTexts::tr("Notes") },
        this);
    m_usersTable->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_usersTable, 1);

    auto *buttonRow = new QHBoxLayout;
    const auto addButton = [this, buttonRow](const QString &text, void (UsersRolesDialog::*slot)()) {
        auto *button = new QPushButton(text, this);
        // Push buttons in a dialog are auto-default unless told otherwise. Enter in the filter
        // field could then press one of these actions as well as refresh the audit.
        button->setAutoDefault(false);
        buttonRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
    };
    addButton(OperatorTexts::tr("Add..."), &UsersRolesDialog::addUser);
    addButton(OperatorTexts::tr("Edit..."), &UsersRolesDialog::editSelectedUser);
    addButton(OperatorTexts::tr("Delete"), &UsersRolesDialog::deleteSelectedUser);
    addButton(OperatorTexts::tr("Set Active Operator"), &UsersRolesDialog::activateSelectedUser);
    // Buttons appear in the order of the calls; the stretch pushes the four that follow to the
    // right edge.
    buttonRow->addStretch();
    addButton(OperatorTexts::tr("Import Profiles..."), &UsersRolesDialog::importUserProfiles);
    addButton(OperatorTexts::tr("Export Profiles..."), &UsersRolesDialog::exportUserProfiles);
    addButton(OperatorTexts::tr("Open Folder..."), &UsersRolesDialog::openUsersFolder);
    addButton(OperatorTexts::tr("Copy Audit"), &UsersRolesDialog::copyFilteredAudit);
    layout->addLayout(buttonRow);

    auto *auditLabel = new QLabel(OperatorTexts::tr("Audit trail"), this);
    auditLabel->setStyleSheet(QStringLiteral("font-weight: 600;"));
    layout->addWidget(auditLabel);

    auto *filterRow = new QHBoxLayout;
    m_filterField = new QLineEdit(this);
    m_filterField->setPlaceholderText(OperatorTexts::tr("Filter audit by operator, action or details"));
    filterRow->addWidget(m_filterField, 1);
    // The filter takes effect on Enter or with the button, not while typing, since each refresh
    // reads and parses the log again.
    connect(m_filterField, &QLineEdit::returnPressed, this, &UsersRolesDialog::refreshAuditTable);
    auto *refreshButton = new QPushButton(OperatorTexts::tr("Refresh Audit"), this);
    refreshButton->setAutoDefault(false);
    connect(refreshButton, &QPushButton::clicked, this, &UsersRolesDialog::refreshAuditTable);
    filterRow->addWidget(refreshButton);
    auto *saveButton = new QPushButton(OperatorTexts::tr("Save Filtered Audit..."), this);
    saveButton->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &UsersRolesDialog::saveFilteredAudit);
    filterRow->addWidget(saveButton);
    layout->addLayout(filterRow);

    m_auditTable = makeTable({ OperatorTexts::tr("Timestamp"), OperatorTexts::tr("Operator"),
                                 OperatorTexts::tr("Action"), OperatorTexts::tr("Details") },
        this);
    layout->addWidget(m_auditTable, 1);

    auto *closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(closeBox);

    // Both need the widgets above: the first writes the summary and the users table, the second
    // reads the filter field and fills the audit table.
    refreshUsersTable();
    refreshAuditTable();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

QJsonArray UsersRolesDialog::users() const
{
    // Returns a copy: changing it does not change m_store. A missing or wrongly typed "users"
    // gives an empty list.
    return m_store.value(QStringLiteral("users")).toArray();
}

// Fills one row per entry of the working copy, in the array's order, so that row n is entry n. It
// reads no file; whoever wants newer content must set m_store first.
void UsersRolesDialog::refreshUsersTable()
{
    const QString active = m_store.value(QStringLiteral("activeOperator")).toString();
    const QJsonArray entries = users();
    m_usersTable->clearContents();
    m_usersTable->setRowCount(entries.size());
    int enabledCount = 0;
    for (int row = 0; row < entries.size(); ++row) {
        const QJsonObject entry = entries.at(row).toObject();
        const QString name = entry.value(QStringLiteral("name")).toString();
        // Only a stored false disables a user. An entry without the key counts as enabled, as it
        // does in the editor and in the checks before saving.
        const bool enabled = entry.value(QStringLiteral("enabled")) != QJsonValue(false);
        if (enabled)
            ++enabledCount;
        // The order must match the headers given to makeTable() in the constructor. The active
        // mark needs an exact match of the names, upper and lower case included.
        const QStringList cells = {
            name == active ? OperatorTexts::tr("Yes") : QString(),
            enabled ? OperatorTexts::tr("Yes") : OperatorTexts::tr("No"),
            name,
            entry.value(QStringLiteral("role")).toString(),
            joinedPermissions(entry.value(QStringLiteral("permissions"))),
            entry.value(QStringLiteral("notes")).toString(),
        };
        for (int column = 0; column < cells.size(); ++column)
            m_usersTable->setItem(row, column, readOnlyItem(cells.at(column)));
    }
    // All three texts go into one arg() call, which replaces them in a single pass. With chained
    // calls, a user named "%2" would have the count put into his name.
    m_summary->setText(OperatorTexts::tr("Active operator: %1 | Enabled users: %2 | Local store: %3")
                           .arg(active.isEmpty() ? OperatorTexts::tr("none") : active,
                               QString::number(enabledCount), m_storePath));
    // Each refill carries the store's active operator into the setting, also after a refused
    // change that brought in another window's store. An audit line that should name the previous
    // operator must therefore be written before this runs.
    setActiveOperatorSetting(active);
}

// Reads the log afresh, keeps the lines that match the filter and shows the last line of the file
// as the first row.
void UsersRolesDialog::refreshAuditTable()
{
    m_auditTable->clearContents();
    m_auditTable->setRowCount(0);
    QByteArray bytes;
    // The old rows are already gone, so a log that cannot be read leaves an empty table and no
    // message.
    if (!talv::plugins::readRegularFile(auditLogPath(), talv::plugins::kMaxSharedLogFileBytes, &bytes))
        return;
    const QList<QByteArray> lines = bytes.split('\n');
    const QString filter = m_filterField->text().trimmed();
    QList<QStringList> rows;
    // Walking backwards lets the loop stop as soon as the limit is reached while still keeping the
    // events nearest the end of the file.
    for (auto line = lines.crbegin(); line != lines.crend() && rows.size() < kAuditRowLimit; ++line) {
        const QByteArray text = line->trimmed();
        // A log that ends in a line feed yields an empty last piece when split.
        if (text.isEmpty())
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(text);
        // A line that is no JSON object is passed over, so one broken line does not hide the
        // others.
        if (!document.isObject())
            continue;
        const QJsonObject event = document.object();
        const QJsonValue details = event.value(QStringLiteral("details"));
        // Details that are missing or no object are shown as "{}", so the column holds the text of
        // an object in each row.
        const QString detailsText = details.isObject()
            ? QString::fromUtf8(operators::compactJson(details.toObject()))
            : QStringLiteral("{}");
        const QStringList cells = { event.value(QStringLiteral("timestamp")).toString(),
            event.value(QStringLiteral("activeOperator")).toString(),
            event.value(QStringLiteral("action")).toString(), detailsText };
        // The cells are joined with a blank before the search, so a filter can span neighbouring
        // columns: "anna user-created" finds operator "Anna" with action "user-created".
        if (!filter.isEmpty() && !cells.join(QLatin1Char(' ')).contains(filter, Qt::CaseInsensitive))
            continue;
        rows << cells;
    }
    // The row count must be set before the items, because setItem() ignores a row that does not
    // exist.
    m_auditTable->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column)
            m_auditTable->setItem(row, column, readOnlyItem(rows.at(row).at(column)));
    }
}

// Works from the table's cells and not from the log, so the result is just what is on display. A
// filter that was typed but not yet applied has no influence.
QString UsersRolesDialog::filteredAuditJsonLines(const QTableWidget *auditTable)
{
    const auto cell = [auditTable](int row, int column) {
        // A cell that was never set has no item; it counts as empty text.
        const QTableWidgetItem *item = auditTable->item(row, column);
        return item ? item->text() : QString();
    };
    QStringList lines;
    for (int row = 0; row < auditTable->rowCount(); ++row) {
        QJsonObject line;
        line.insert(QStringLiteral("timestamp"), cell(row, 0));
        line.insert(QStringLiteral("activeOperator"), cell(row, 1));
        line.insert(QStringLiteral("action"), cell(row, 2));
        // The cell holds the details as JSON text, and they stay a text here: {"a":1} is written
        // as the string "{\"a\":1}", not as a nested object. The key differs from the log's
        // "details" accordingly.
        line.insert(QStringLiteral("detailsText"), cell(row, 3));
        lines << QString::fromUtf8(operators::compactJson(line));
    }
    // No line feed follows the last line; saveFilteredAudit() adds it.
    return lines.join(QLatin1Char('\n'));
}

// Returns an index into users(), or -1 after telling the user to select someone. Callers therefore
// just return on a negative value, without a message of their own.
int UsersRolesDialog::selectedUserIndex()
{
    // A click selects the whole row, so the list holds several cells of one row, and the first is
    // enough to tell which.
    const QModelIndexList selected = m_usersTable->selectionModel()->selectedIndexes();
    // A row that the working copy does not hold is no selection: it must never reach
    // another entry.
    if (!selected.isEmpty() && selected.first().row() < users().size())
        return selected.first().row();
    ToolPrompter::current().message(
        this, QMessageBox::Information, title(), OperatorTexts::tr("Select a user first."));
    return -1;
}

namespace {

// The name of the store's active operator when his entry is disabled; empty otherwise.
QString disabledActiveOperator(const QJsonObject &store)
{
    const QString active = store.value(QStringLiteral("activeOperator")).toString();
    // No active operator, or one without an entry, gives an empty result as well: to
    // commitChange() that means there is no disabled active operator to object to.
    const int index = active.isEmpty() ? -1 : userIndexByName(store, active);
    if (index < 0)
        return QString();
    const QJsonObject entry = store.value(QStringLiteral("users")).toArray().at(index).toObject();
    return entry.value(QStringLiteral("enabled")) == QJsonValue(false)
        ? entry.value(QStringLiteral("name")).toString()
        : QString();
}

} // namespace

// Runs one change as read, alter, check, save. The function gets a copy of the file's store and
// returns false, with a reason in the refusal, to give up. True means that the file and m_store
// both hold the change; the tables are not refilled then, so that the caller can write its audit
// line first. On false the user has been told why, and the caller only returns.
bool UsersRolesDialog::commitChange(const StoreChange &change)
{
    ToolPrompter &prompter = ToolPrompter::current();
    // Another designer may have saved since this dialog read the store: the change is applied to
    // the file as it stands, never to the working copy, so their changes are kept.
    const UsersStoreFile current = readUsersStoreFile(m_storePath);
    // A missing file is not created anew here: that would bring back users from a working copy
    // that may be out of date.
    if (!current.isLoaded()) {
        prompter.message(this, QMessageBox::Critical, title(),
            (current.isDamaged() ? current.problem
                                 : OperatorTexts::tr("The users store %1 no longer exists.").arg(m_storePath))
                + QLatin1Char('\n') + OperatorTexts::tr("Nothing was changed."));
        return false;
    }
    // The change works on a copy, so whatever a refused one has already altered is thrown away and
    // current.store remains as it was read.
    QJsonObject candidate = current.store;
    QString refusal;
    const bool applied = change(candidate, &refusal);
    // Checked on the result and not in each action, so editing, disabling and deleting the last
    // administrator are all caught here. A change that gave up itself keeps its own reason.
    if (applied && !hasEnabledAdministrator(candidate))
        refusal = OperatorTexts::tr("This change would leave no enabled administrator, and no one could "
                                    "manage users any more. It was not saved.");
    // The gate refuses a disabled active operator everything, this dialog included: whoever sits
    // at the workstation would be locked out by his own change.
    const QString disabledActive = disabledActiveOperator(candidate);
    // Refused only when this change causes the state. If Anna is active and enabled, disabling her
    // is refused; if the file already has her active and disabled, adding another user still goes
    // through.
    if (applied && refusal.isEmpty() && !disabledActive.isEmpty()
        && disabledActiveOperator(current.store).isEmpty())
        refusal = OperatorTexts::tr("User '%1' is the active operator and cannot be disabled. Make another user "
                                    "the active operator first. It was not saved.")
                      .arg(disabledActive);
    // The working copy takes over the file's store even though the change failed, so the table
    // shows what the change was checked against and a second try starts from there.
    if (!applied || !refusal.isEmpty()) {
        m_store = current.store;
        refreshUsersTable();
        if (!refusal.isEmpty())
            prompter.message(this, QMessageBox::Warning, title(), refusal);
        return false;
    }
    // On a failed write m_store keeps its old content, so the dialog never shows a change that was
    // not saved.
    if (!saveUsersStore(m_storePath, candidate)) {
        prompter.message(this, QMessageBox::Critical, title(),
            OperatorTexts::tr("Could not write the users store %1.").arg(m_storePath));
        return false;
    }
    m_store = candidate;
    return true;
}

// To be called only after a successful save, as the message says that the change was saved. A
// failed audit line does not undo the change.
void UsersRolesDialog::audit(const QString &action, const QJsonObject &details)
{
    if (!appendAuditEvent(action, details))
        ToolPrompter::current().message(this, QMessageBox::Warning, title(),
            OperatorTexts::tr("The change was saved, but it could not be recorded in the audit trail %1.")
                .arg(auditLogPath()));
}

namespace {

QString changedMeanwhile(const QString &name)
{
    return OperatorTexts::tr("User '%1' was changed in another window meanwhile. The list now shows the "
                             "users store as it is; try again.")
        .arg(name);
}

// The entry the dialog showed, as the file has it now; -1 (with the refusal) when it is gone or
// was changed by someone else since.
int unchangedEntry(const QJsonObject &store, const QJsonObject &shown, QString *refusal)
{
    // Looked up by name, since the position in the file may differ from the row shown when another
    // window has added or removed users.
    const QString name = shown.value(QStringLiteral("name")).toString();
    const int index = userIndexByName(store, name);
    if (index < 0) {
        *refusal = OperatorTexts::tr("User '%1' was removed in another window meanwhile.").arg(name);
        return -1;
    }
    // Whole entries are compared, so a difference in a single key is enough. If the dialog showed
    // empty notes and the file now has "late shift", the change is refused instead of overwriting
    // them.
    if (store.value(QStringLiteral("users")).toArray().at(index).toObject() != shown) {
        *refusal = changedMeanwhile(name);
        return -1;
    }
    return index;
}

bool nameTakenByAnother(const QJsonArray &entries, const QString &name, int except)
{
    for (int i = 0; i < entries.size(); ++i) {
        // Case is ignored, so "anna" is taken when "Anna" exists. The entry at the excepted index
        // is left out, which lets a user keep his name or change only its case.
        if (i != except
            && entries.at(i).toObject().value(QStringLiteral("name")).toString().compare(name, Qt::CaseInsensitive)
                == 0)
            return true;
    }
    return false;
}

// The first enabled administrator, who can still manage users; empty when there is none.
QString firstEnabledAdministrator(const QJsonArray &entries)
{
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        // A missing "enabled" counts as enabled, and "Admin" counts as "admin". With Eva (admin,
        // disabled), Max (operator) and Ida (Admin) in this order, the answer is Ida.
        if (entry.value(QStringLiteral("enabled")) != QJsonValue(false)
            && entry.value(QStringLiteral("role")).toString().compare(QLatin1String("admin"), Qt::CaseInsensitive)
                == 0)
            return entry.value(QStringLiteral("name")).toString();
    }
    return QString();
}

} // namespace

void UsersRolesDialog::addUser()
{
    const QJsonObject entry = editUserDialog(this, QJsonObject(), true);
    // Empty means cancelled or no name given; the editor has already reported the second case.
    if (entry.isEmpty())
        return;
    const QString name = entry.value(QStringLiteral("name")).toString();
    const bool saved = commitChange([&](QJsonObject &store, QString *refusal) {
        QJsonArray entries = store.value(QStringLiteral("users")).toArray();
        // Tested inside the change, so the names in the file count, including those another window
        // has just added. The index -1 matches no entry and so excepts none.
        if (nameTakenByAnother(entries, name, -1)) {
            *refusal = OperatorTexts::tr("A user with this name already exists.");
            return false;
        }
        entries.append(entry);
        store.insert(QStringLiteral("users"), entries);
        return true;
    });
    if (!saved)
        return;
    audit(QStringLiteral("user-created"), entry);
    refreshUsersTable();
    refreshAuditTable();
}

void UsersRolesDialog::editSelectedUser()
{
    const int index = selectedUserIndex();
    if (index < 0)
        return;
    // Copied before the form opens: it is both what the form starts from and what the file's entry
    // must still equal on saving.
    const QJsonObject before = users().at(index).toObject();
    const QJsonObject entry = editUserDialog(this, before, false);
    if (entry.isEmpty())
        return;

    const QString name = entry.value(QStringLiteral("name")).toString();
    const bool saved = commitChange([&](QJsonObject &store, QString *refusal) {
        // The index in the file may differ from the selected row; only this one may be used on the
        // entries below.
        const int current = unchangedEntry(store, before, refusal);
        if (current < 0)
            return false;
        QJsonArray entries = store.value(QStringLiteral("users")).toArray();
        // Two entries of one name would let the first decide for both at the gate.
        if (nameTakenByAnother(entries, name, current)) {
            *refusal = OperatorTexts::tr("A user with this name already exists.");
            return false;
        }
        entries.replace(current, entry);
        store.insert(QStringLiteral("users"), entries);
        // A renamed active operator stays active: an old name would match no entry, and the gate
        // refuses an unlisted operator everything.
        const QString oldName = before.value(QStringLiteral("name")).toString();
        if (store.value(QStringLiteral("activeOperator")).toString() == oldName)
            store.insert(QStringLiteral("activeOperator"), name);
        return true;
    });
    if (!saved)
        return;
    audit(QStringLiteral("user-updated"), entry);
    refreshUsersTable();
    refreshAuditTable();
}

void UsersRolesDialog::deleteSelectedUser()
{
    const int index = selectedUserIndex();
    if (index < 0)
        return;
    // The whole entry is kept, first to check that the file still has it unchanged and later as
    // the audit details, which then hold the deleted user's last state.
    const QJsonObject removed = users().at(index).toObject();
    const QString name = removed.value(QStringLiteral("name")).toString();
    if (!ToolPrompter::current().askYesNo(this, title(), OperatorTexts::tr("Delete user '%1'?").arg(name)))
        return;
    const bool saved = commitChange([&](QJsonObject &store, QString *refusal) {
        const int current = unchangedEntry(store, removed, refusal);
        if (current < 0)
            return false;
        QJsonArray entries = store.value(QStringLiteral("users")).toArray();
        entries.removeAt(current);
        // The shortened array must be stored before a successor is sought in it, so that the
        // deleted user cannot be chosen to follow himself.
        store.insert(QStringLiteral("users"), entries);
        // Someone who can still manage users takes over, never a disabled entry.
        if (store.value(QStringLiteral("activeOperator")).toString() == name)
            store.insert(QStringLiteral("activeOperator"), firstEnabledAdministrator(entries));
        return true;
    });
    if (!saved)
        return;
    audit(QStringLiteral("user-deleted"), removed);
    refreshUsersTable();
    refreshAuditTable();
}

void UsersRolesDialog::activateSelectedUser()
{
    const int index = selectedUserIndex();
    if (index < 0)
        return;
    const QJsonObject entry = users().at(index).toObject();
    // Looks at the working copy, yet holds for the file as well: unchangedEntry() below lets the
    // change through only if the file's entry equals this one.
    if (entry.value(QStringLiteral("enabled")) == QJsonValue(false)) {
        ToolPrompter::current().message(this, QMessageBox::Warning, title(),
            OperatorTexts::tr("Disabled users cannot become the active operator."));
        return;
    }
    const bool saved = commitChange([&](QJsonObject &store, QString *refusal) {
        // The index itself is not needed, as only the name is stored; the call serves to refuse a
        // user who was removed or changed meanwhile.
        if (unchangedEntry(store, entry, refusal) < 0)
            return false;
        store.insert(QStringLiteral("activeOperator"), entry.value(QStringLiteral("name")).toString());
        return true;
    });
    if (!saved)
        return;
    // Written before the refill moves the setting, so the line names the previous operator.
    audit(QStringLiteral("active-operator-changed"), entry);
    refreshUsersTable();
    refreshAuditTable();
}

// Replaces the whole store by the chosen file and does not go through commitChange(), so nothing
// is merged with the present users. The steps run from harmless to final: read, parse, check for
// an administrator, back up, replace. A failure before the last step leaves the store as it was.
void UsersRolesDialog::importUserProfiles()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString dialogTitle = OperatorTexts::tr("Import User Profiles");
    const QString source = prompter.openFileName(
        this, dialogTitle, QDir::homePath(), OperatorTexts::tr("JSON files (*.json);;All files (*)"));
    if (source.isEmpty())
        return;
    // A profiles file holds a few users; a FIFO, a device or a huge file is refused before it
    // is read whole.
    constexpr qint64 profilesLimitBytes = 16 * 1024 * 1024;
    QByteArray bytes;
    QString reason;
    if (!talv::plugins::readRegularFile(source, profilesLimitBytes, &bytes, &reason)) {
        prompter.message(this, QMessageBox::Critical, dialogTitle,
            OperatorTexts::tr("Could not read the profiles file %1 (%2).").arg(source, reason));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Covers both a text that does not parse and valid JSON of another kind, such as an array.
    if (!document.isObject()) {
        prompter.message(this, QMessageBox::Critical, dialogTitle,
            OperatorTexts::tr("The selected file is not a valid JSON object."));
        return;
    }
    QString error;
    const QJsonObject parsed = parseUserProfiles(document.object(), &error);
    // An empty result stands for a refusal, with the reason in the error text.
    if (parsed.isEmpty()) {
        prompter.message(this, QMessageBox::Critical, dialogTitle, error);
        return;
    }
    if (!hasEnabledAdministrator(parsed)) {
        prompter.message(this, QMessageBox::Critical, dialogTitle,
            OperatorTexts::tr("The selected file has no enabled administrator; after the import no one "
                              "could manage users. Nothing was imported."));
        return;
    }

    // The stamp reaches down to milliseconds, so a later import gets its own name: a time of
    // 09:05:07.250 ends in "-090507250". QFile::copy() does not overwrite, so an existing backup
    // of the same name would stop the import.
    const QString backup = usersStoreFolder()
        + QStringLiteral("/users.backup-%1.json")
              .arg(operators::utcStamp(QStringLiteral("yyyyMMdd-HHmmsszzz")));
    // The message below promises the backup: no replacement without it.
    const bool hadStore = QFile::exists(m_storePath);
    if (hadStore && !QFile::copy(m_storePath, backup)) {
        prompter.message(this, QMessageBox::Critical, dialogTitle,
            OperatorTexts::tr("Could not keep a backup of the users store as %1. Nothing was imported.")
                .arg(backup));
        return;
    }
    // The working copy is replaced only with the file, so the table never shows one store
    // while the buttons act on another.
    if (!saveUsersStore(m_storePath, parsed)) {
        prompter.message(this, QMessageBox::Critical, dialogTitle,
            OperatorTexts::tr("Could not replace local user profiles."));
        return;
    }
    // Must come before the details are gathered: users() reads m_store, and "userCount" is meant
    // to count the imported users.
    m_store = parsed;
    QJsonObject details;
    details.insert(QStringLiteral("source"), source);
    details.insert(QStringLiteral("backup"), backup);
    details.insert(QStringLiteral("userCount"), users().size());
    details.insert(
        QStringLiteral("activeOperator"), parsed.value(QStringLiteral("activeOperator")).toString());
    // Written before the refill, which moves the active operator setting to the imported one.
    audit(QStringLiteral("users-profiles-imported"), details);
    refreshUsersTable();
    refreshAuditTable();
    prompter.message(this, QMessageBox::Information, dialogTitle,
        hadStore ? OperatorTexts::tr("User profiles imported. A local backup was created before replacement.")
                 : OperatorTexts::tr("User profiles imported. There was no local store to back up."));
}

// Exports the working copy, which is the store the table shows; the file on disk is not read again
// for it.
void UsersRolesDialog::exportUserProfiles()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString dialogTitle = OperatorTexts::tr("Export User Profiles");
    const QString destination = prompter.saveFileName(this, dialogTitle,
        QDir::homePath() + QStringLiteral("/quillmark-creator-user-profiles.json"),
        OperatorTexts::tr("JSON files (*.json);;All files (*)"));
    if (destination.isEmpty())
        return;
    // The destination is replaced only once the whole text is written, so a failed export leaves
    // an older file of that name intact.
    if (!operators::writeWholeFile(destination, operators::indentedJson(exportedUserProfiles(m_store)))) {
        prompter.message(this, QMessageBox::Critical, dialogTitle,
            OperatorTexts::tr("Could not write selected profiles file."));
        return;
    }
    QJsonObject details;
    details.insert(QStringLiteral("destination"), destination);
    details.insert(QStringLiteral("userCount"), users().size());
    appendAuditEvent(QStringLiteral("users-profiles-exported"), details);
    refreshAuditTable();
    prompter.showStatus(
        m_mainWindow, OperatorTexts::tr("Users & Roles profiles exported."), kStatusTimeoutMs);
}

void UsersRolesDialog::openUsersFolder()
{
    ToolPrompter::current().openLocalFolder(usersStoreFolder());
}

void UsersRolesDialog::copyFilteredAudit()
{
    // Takes the rows as the table shows them, so at most as many as the row limit; older matches
    // beyond it are not copied.
    QApplication::clipboard()->setText(filteredAuditJsonLines(m_auditTable));
    ToolPrompter::current().showStatus(
        m_mainWindow, OperatorTexts::tr("Filtered Users & Roles audit copied."), kStatusTimeoutMs);
}

void UsersRolesDialog::saveFilteredAudit()
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString dialogTitle = OperatorTexts::tr("Save Filtered Audit");
    const QString destination = prompter.saveFileName(this, dialogTitle,
        QDir::homePath() + QStringLiteral("/quillmark-creator-users-audit.jsonl"),
        OperatorTexts::tr("JSON Lines (*.jsonl);;Text files (*.txt);;All files (*)"));
    // An empty path means that the chooser was cancelled.
    if (destination.isEmpty())
        return;
    // The added line feed ends the last line, so the file consists of complete lines. The text is
    // the same as the one copyFilteredAudit() puts on the clipboard, apart from that line feed.
    if (!operators::writeWholeFile(destination, filteredAuditJsonLines(m_auditTable).toUtf8() + '\n')) {
        prompter.message(
            this, QMessageBox::Critical, dialogTitle, OperatorTexts::tr("Could not write audit file."));
        return;
    }
    prompter.showStatus(
        m_mainWindow, OperatorTexts::tr("Filtered Users & Roles audit saved."), kStatusTimeoutMs);
}

} // namespace quorvel
