/*
 * Drives the Users & Roles dialog, the user editor and the Switch Operator command and checks what
 * they leave behind. A RecordingPrompter takes the user's part: dialogHandler answers the dialogs
 * that open, fileAnswer and yesAnswer answer choosers and questions, and its lists keep what was
 * shown. A typical test writes a users store, opens a dialog on it, clicks a button, and then
 * compares the store file, the active operator setting and the audit log. Those three are state
 * shared between tests, so init() clears them first, and within a test the store has to be written
 * before the dialog or command that reads it.
 */
#include "operators/OperatorTools.h"
#include "operators/PermissionGate.h"
#include "operators/UserEditor.h"
#include "operators/UsersRolesDialog.h"
#include "operators/UsersStore.h"

#include "OperatorsTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

using namespace quorvel;
using namespace quorvel::operators;

namespace {

// Fills the user editor as a person would and presses OK.
std::function<int(QDialog *)> fillEditor(const QString &name, const QString &role = QString(),
    const QStringList &permissions = {}, bool enabled = true)
{
    // Captures by value because the handler runs later, when a click opens the editor, and by then
    // the caller's temporary arguments are gone.
    return [=](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("nameEdit")->setText(name);
        // An empty role leaves the box as the editor preset it, so fillEditor("dora") changes the
        // name without choosing a role. The role is set before the permission boxes, so the boxes
        // end up as listed here whatever a change of role does to them.
        if (!role.isEmpty())
            dialog->findChild<QComboBox *>("roleBox")->setCurrentText(role);
        dialog->findChild<QCheckBox *>("enabledBox")->setChecked(enabled);
        // Sets each permission box, not just the listed ones, so a permission left out of the list
        // is cleared. The prefix "permission-" is 11 characters long, so mid(11) turns
        // "permission-print" into "print"; enabledBox lacks the prefix and is passed over.
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
            if (box->objectName().startsWith("permission-"))
                box->setChecked(permissions.contains(box->objectName().mid(11)));
        }
        return int(QDialog::Accepted);
    };
}

// Text that does not parse gives an empty object, so a typing error in a test's JSON shows up as a
// store without users and not as a parse error.
QJsonObject storeOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The store as the file holds it, and as the dialog shows it when it opens.
QJsonObject onDisk(const QByteArray &json)
{
    // init() removes this folder before each test, so it has to be made again before the file can
    // be written.
    QDir().mkpath(usersStoreFolder());
    writeJson(usersStorePath(), storeOf(json));
    return storeOf(json);
}

// Actions come in the order of the log, so last() is the latest one. A line that is not a JSON
// object still adds an empty string, which keeps size() equal to the number of lines.
QStringList auditActions()
{
    QStringList actions;
    for (const QByteArray &line : fileLines(auditLogPath()))
        actions << QJsonDocument::fromJson(line).object().value("action").toString();
    return actions;
}

// Needs at least one line in the log: last() must not be called on an empty list. Use it only
// after a step that has written an audit line.
QJsonObject lastAuditLine()
{
    return QJsonDocument::fromJson(fileLines(auditLogPath()).last()).object();
}

// Keeps the order of the store, so comparing with a list of names checks the position of each user
// as well as their presence.
QStringList userNames(const QJsonObject &store)
{
    QStringList names;
    for (const QJsonValue &user : store.value("users").toArray())
        names << user.toObject().value("name").toString();
    return names;
}

// Each entry covers a case of its own. Ann carries a "custom" key and a creation time that an edit
// has to keep, Ben is disabled and holds "fly", for which the editor has no box, and Cid has no
// "enabled" key and counts as enabled. Tests select users by row, so the order 0, 1, 2 matters.
const QByteArray kThreeUsers = R"({"activeOperator": "Ann", "users": [
    {"name": "Ann", "role": "admin", "enabled": true, "permissions": [], "notes": "", "createdAt": "c0", "custom": 1},
    {"name": "Ben", "role": "designer", "enabled": false, "permissions": ["design", "fly"], "notes": ""},
    {"name": "Cid", "role": "operator", "permissions": ["print"]}
]})";

// The permission lists are built so that one can be held against another. Ola's "print" lies
// within Pat's three permissions and Nil's empty list within anyone's, while Vic's "design" and
// Max's "manage-users" lie outside Pat's. Old is disabled and so must not be offered to anybody.
const QByteArray kSwitchUsers = R"({"activeOperator": "Ann", "users": [
    {"name": "Ann", "role": "admin"},
    {"name": "Pat", "role": "production", "permissions": ["export", "print", "production"]},
    {"name": "Vic", "role": "viewer", "permissions": ["design"]},
    {"name": "Ola", "role": "operator", "permissions": ["print"]},
    {"name": "Nil", "role": "viewer", "permissions": []},
    {"name": "Max", "role": "production", "permissions": ["print", "manage-users"]},
    {"name": "Old", "role": "admin", "enabled": false}
]})";

// Answers the Switch Operator dialog: notes what it offers and chooses `name` (with `forced`, a
// name it does not offer).
struct SwitchChoice
{
    // The handler keeps a pointer to this object, so the object must stay where it is while
    // dialogs can still open. It reads name and forced when a dialog opens, which lets a test
    // change them between two runs of the command.
    explicit SwitchChoice(RecordingPrompter &prompter)
    {
        prompter.dialogHandler = [this](QDialog *dialog) {
            // A dialog without this combo box is not Switch Operator; it is rejected and the list
            // from the previous run stays in place.
            auto *combo = dialog->findChild<QComboBox *>("operatorCombo");
            if (!combo)
                return int(QDialog::Rejected);
            offered.clear();
            for (int i = 0; i < combo->count(); ++i)
                offered.append(combo->itemText(i));
            // The offered names were copied above before this adds one, so the list holds only
            // what the command proposed. A name that is already there is not added twice.
            if (forced && combo->findText(name) < 0)
                combo->addItem(name);
            combo->setCurrentText(name);
            return int(QDialog::Accepted);
        };
    }
    // The user to switch to, read anew each time the dialog opens.
    QString name;
    bool forced = false;
    // What the last answered dialog proposed, in the order of its combo box.
    QStringList offered;
};

} // namespace

// Qt Test runs each private slot as a test, apart from the reserved init(), which runs before
// every test function and every data row, and the slots ending in _data, which supply the rows for
// the slot of the same name.
class TestUsersRolesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Removes the stored files and the settings together: a store left behind would be opened
        // where a test expects a first opening, and a leftover setting could decide who the active
        // operator is.
        QDir(usersStoreFolder()).removeRecursively();
        QSettings().clear();
    }

    void firstOpeningCreatesTheAdministrator()
    {
        // The prompter is not handed to the code under test, yet it records what that code shows,
        // so it has to exist before the first call that may open a message or a dialog.
        RecordingPrompter prompter;
        // The first administrator takes this name, so it has to be set before prepareStore()
        // creates the store. It remains set for the rest of the process, since init() does not
        // undo it.
        qputenv("USER", "marta");
        QJsonObject store;
        QVERIFY(UsersRolesDialog::prepareStore(nullptr, &store));
        QVERIFY(QFile::exists(usersStorePath()));
        QCOMPARE(userNames(readJsonObject(usersStorePath())), QStringList { "marta" });
        QCOMPARE(auditActions(), QStringList { "users-store-initialized" });
        QCOMPARE(
            lastAuditLine().value("details").toObject().value("activeOperator").toString(), QString("marta"));

        UsersRolesDialog dialog(nullptr, store);
        QCOMPARE(activeOperatorName(), QString("marta"));
        QCOMPARE(dialog.summaryLabel()->text(),
            QString("Active operator: marta | Enabled users: 1 | Local store: %1").arg(usersStorePath()));
        // The tests address cells by column number: 0 marks the active operator, 1 says whether
        // the user is enabled, 3 is the role, 4 the permissions and 5 the notes.
        QCOMPARE(cell(dialog.usersTable(), 0, 0), QString("Yes"));
        QCOMPARE(cell(dialog.usersTable(), 0, 4), allPermissionNames().join(", "));
        QCOMPARE(dialog.auditTable()->rowCount(), 1);

        // A later opening keeps the store, rewrites its stamp and logs no initialisation.
        const QString firstStamp = readJsonObject(usersStorePath()).value("updatedAt").toString();
        // The stamps are compared as text, so the second one has to differ and sort later; the
        // pause keeps both openings from falling into the same millisecond.
        QTest::qWait(5);
        QVERIFY(UsersRolesDialog::prepareStore(nullptr, &store));
        QVERIFY(readJsonObject(usersStorePath()).value("updatedAt").toString() > firstStamp);
        // Still the single line from the first opening: rewriting the stamp is not an audited
        // event.
        QCOMPARE(auditActions().size(), 1);
        QVERIFY(prompter.messages.isEmpty());
    }

    void damagedStoreIsNeverReplaced()
    {
        RecordingPrompter prompter;
        QVERIFY(writeText(usersStorePath(), "{ not json"));
        QJsonObject store;
        QVERIFY(!UsersRolesDialog::prepareStore(nullptr, &store));
        QFile kept(usersStorePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{ not json"));
        // The folder holds nothing but the damaged file, so no backup or half-written copy was
        // left beside it either.
        QCOMPARE(QDir(usersStoreFolder()).entryList(QDir::Files), QStringList { "users.json" });
        QVERIFY(!QFile::exists(auditLogPath()));
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages.first().icon, QMessageBox::Critical);
        // What is wrong, and where the file is.
        QVERIFY(prompter.lastText().startsWith(
            QString("The users store %1 is not valid JSON (").arg(usersStorePath())));
        QVERIFY(prompter.lastText().contains("The file was left unchanged."));

        // A viewer who breaks the store does not become its administrator through the command.
        setActiveOperatorSetting("viewer");
        QMainWindow window;
        // Clears the message from prepareStore() so that the count below covers the command alone.
        prompter.messages.clear();
        operators::runUsersRolesTool(&window);
        QVERIFY(prompter.dialogTitles.isEmpty());
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages.first().title, QString("Permission required"));
        QVERIFY(prompter.lastText().contains(usersStorePath()));
        // The first readAll() left the position at the end of the file; without going back, the
        // second would return nothing.
        QVERIFY(kept.seek(0));
        QCOMPARE(kept.readAll(), QByteArray("{ not json"));
    }

    void saysOperatorsAreChosenWithoutAPassword()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, onDisk(kThreeUsers));
        // The dialog is never shown, so isVisible() would be false for every child. isVisibleTo()
        // asks whether the note would appear once the dialog does.
        QVERIFY(dialog.loginNote()->isVisibleTo(&dialog));
        QCOMPARE(dialog.loginNote()->text(),
            QString("Operators are chosen here without a password. The permissions guard against "
                    "mistakes; they are not a login and keep out no one who can use this computer's "
                    "account."));
    }

    void toolRefusedWithoutManageUsers()
    {
        RecordingPrompter prompter;
        QVERIFY(writeText(
            usersStorePath(), R"({"users": [{"name": "Ann", "enabled": false, "role": "admin"}]})"));
        // Ann has the administrator role but is disabled, and that alone is enough for a refusal.
        // The setting is written directly because no dialog is opened that would take the operator
        // over from the store.
        setActiveOperatorSetting("Ann");
        QMainWindow window;
        operators::runUsersRolesTool(&window);
        QVERIFY(prompter.dialogTitles.isEmpty());
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages.first().title, QString("Permission required"));
        // The refusal itself leaves a line in the trail, and it is the only one.
        QCOMPARE(auditActions(), QStringList { "permission-denied" });
    }

    // Switch Operator without "manage-users" offers the way back to whoever handed over and users
    // with no more rights; every other switch asks the gate. Each switch is audited with the
    // operators who handed over in turn.
    void switchOperatorDownAndBack()
    {
        RecordingPrompter prompter;
        onDisk(kSwitchUsers);
        // onDisk() only writes the file, so the setting that names the active operator has to be
        // brought into step by hand.
        setActiveOperatorSetting("Ann");
        QMainWindow window;
        SwitchChoice choice(prompter);

        // Ann manages users: every enabled user is offered.
        choice.name = "Pat";
        operators::runSwitchOperatorTool(&window);
        // Old is missing because he is disabled. The current operator is part of the list too.
        QCOMPARE(choice.offered, QStringList({ "Ann", "Pat", "Vic", "Ola", "Nil", "Max" }));
        QCOMPARE(activeOperatorName(), QString("Pat"));
        // A switch changes two places, the setting checked above and the store file; they have to
        // agree afterwards.
        QCOMPARE(readJsonObject(usersStorePath()).value("activeOperator").toString(), QString("Pat"));

        // Down: Pat may go back to Ann and on to Ola and Nil, who hold nothing Pat lacks; not to Vic
        // (design) or Max (manage-users).
        choice.name = "Ola";
        operators::runSwitchOperatorTool(&window);
        QCOMPARE(choice.offered, QStringList({ "Ann", "Pat", "Ola", "Nil" }));
        QCOMPARE(activeOperatorName(), QString("Ola"));
        QVERIFY(!operatorHasPermission("manage-users"));
        operators::runUsersRolesTool(&window);
        QCOMPARE(prompter.messages.last().title, QString("Permission required"));

        // Back, one hand-over at a time: Ola to Pat, then Pat to Ann.
        choice.name = "Pat";
        operators::runSwitchOperatorTool(&window);
        // Ola gets Pat back, who handed over to her, but not Ann, although Ann stands earlier in
        // the chain: only the latest hand-over can be undone. Nil is there because he holds
        // nothing that Ola lacks.
        QCOMPARE(choice.offered, QStringList({ "Pat", "Ola", "Nil" }));
        QCOMPARE(activeOperatorName(), QString("Pat"));
        choice.name = "Ann";
        operators::runSwitchOperatorTool(&window);
        // Ola's return to Pat removed one hand-over and left Ann as the latest, so Pat is offered
        // her again.
        QCOMPARE(choice.offered, QStringList({ "Ann", "Pat", "Ola", "Nil" }));
        QCOMPARE(activeOperatorName(), QString("Ann"));
        QVERIFY(operatorHasPermission("manage-users"));

        const QList<QJsonObject> switches = readAuditEvents(auditLogPath(), "operator-switched");
        QCOMPARE(switches.size(), 4);
        const auto details = [&switches](int i) { return switches.at(i).value("details").toObject(); };
        // "handedOverBy" behaves like a stack. Ann to Pat gives [Ann] and Pat to Ola gives [Ann,
        // Pat]; going back to Pat takes Pat off and leaves [Ann], and going back to Ann leaves it
        // empty. Had a return been pushed as well, the list would grow with each step and Ann
        // would seem to owe her place to someone.
        QCOMPARE(details(0), QJsonObject({ { "from", "Ann" }, { "to", "Pat" }, { "handedOverBy", QJsonArray { "Ann" } } }));
        QCOMPARE(details(1),
            QJsonObject({ { "from", "Pat" }, { "to", "Ola" }, { "handedOverBy", QJsonArray { "Ann", "Pat" } } }));
        QCOMPARE(details(2), QJsonObject({ { "from", "Ola" }, { "to", "Pat" }, { "handedOverBy", QJsonArray { "Ann" } } }));
        QCOMPARE(details(3), QJsonObject({ { "from", "Pat" }, { "to", "Ann" }, { "handedOverBy", QJsonArray() } }));
        // The line's own operator is the one who handed over.
        QCOMPARE(switches.at(3).value("activeOperator").toString(), QString("Pat"));
        QCOMPARE(prompter.statusMessages.last(), QString("Active operator: Ann"));
    }

    // Up: to someone with more rights only with "manage-users", however the name got into the
    // choice (here typed into it, as if another window had offered it).
    void switchOperatorUpNeedsManageUsers()
    {
        RecordingPrompter prompter;
        onDisk(kSwitchUsers);
        QMainWindow window;
        SwitchChoice choice(prompter);

        // A viewer chosen in Users & Roles has no one to hand back to but users with nothing.
        setActiveOperatorSetting("Vic");
        choice.name = "Nil";
        operators::runSwitchOperatorTool(&window);
        // Everyone else holds at least one permission besides Vic's "design", so Nil, who holds
        // none, is the only other name.
        QCOMPARE(choice.offered, QStringList({ "Vic", "Nil" }));
        QCOMPARE(activeOperatorName(), QString("Nil"));

        // An operator set by hand: no one handed over to her.
        setActiveOperatorSetting("Ola");
        choice.name = "Ann";
        choice.forced = true;
        operators::runSwitchOperatorTool(&window);
        // Vic has just handed over to Nil, but that chain does not pass to Ola, who was set
        // directly: Vic is not offered to her as a way back.
        QCOMPARE(choice.offered, QStringList({ "Ola", "Nil" }));
        QCOMPARE(activeOperatorName(), QString("Ola"));
        // The store still names Nil from the switch above. Setting Ola by hand changed only the
        // setting, and the refused switch wrote to neither place.
        QCOMPARE(readJsonObject(usersStorePath()).value("activeOperator").toString(), QString("Nil"));
        QCOMPARE(prompter.messages.last().title, QString("Permission required"));
        QCOMPARE(prompter.lastText(),
            QString("The active operator 'Ola' is not allowed to use Switch Operator.\nRequired permission: "
                    "manage-users"));
        QCOMPARE(auditActions().last(), QString("permission-denied"));

        // Max manages users without being an administrator: he may hand over to one.
        setActiveOperatorSetting("Max");
        // With forced off the handler adds no name, so "Ann", still set from the refused attempt,
        // can only be reached because Max is really offered her.
        choice.forced = false;
        operators::runSwitchOperatorTool(&window);
        QCOMPARE(choice.offered, QStringList({ "Ann", "Pat", "Vic", "Ola", "Nil", "Max" }));
        QCOMPARE(activeOperatorName(), QString("Ann"));
        // The list starts afresh with Max; nothing is left in it from Vic's earlier hand-over to
        // Nil.
        QCOMPARE(readAuditEvents(auditLogPath(), "operator-switched").last().value("details").toObject(),
            QJsonObject({ { "from", "Max" }, { "to", "Ann" }, { "handedOverBy", QJsonArray { "Max" } } }));

        // An operator with no one to switch to is told so; no dialog opens.
        onDisk(R"({"activeOperator": "Vic", "users": [{"name": "Ann", "role": "admin"},
            {"name": "Vic", "role": "viewer", "permissions": ["design"]}]})");
        setActiveOperatorSetting("Vic");
        // The earlier runs in this test have already recorded dialog titles, so the check is that
        // the number does not grow.
        const int before = prompter.dialogTitles.size();
        operators::runSwitchOperatorTool(&window);
        QCOMPARE(prompter.dialogTitles.size(), before);
        QVERIFY(prompter.lastText().startsWith("No other operator can take over from 'Vic'"));
        QCOMPARE(activeOperatorName(), QString("Vic"));
    }

    // A switch the trail cannot hold does not happen.
    void switchOperatorThatCannotBeAuditedIsTakenBack()
    {
        RecordingPrompter prompter;
        onDisk(kSwitchUsers);
        setActiveOperatorSetting("Ann");
        // A folder where the log file belongs makes it impossible to append a line.
        QVERIFY(QDir().mkpath(auditLogPath()));
        QMainWindow window;
        SwitchChoice choice(prompter);
        choice.name = "Vic";
        operators::runSwitchOperatorTool(&window);
        // Taken away before the checks, because a failing QCOMPARE leaves the test at once and
        // would leave the folder behind.
        QDir(auditLogPath()).removeRecursively();
        // The setting and the store both have to name Ann again; if only one were put back, they
        // would disagree on who is active.
        QCOMPARE(activeOperatorName(), QString("Ann"));
        QCOMPARE(readJsonObject(usersStorePath()).value("activeOperator").toString(), QString("Ann"));
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(prompter.lastText(),
            QString("The operator was not switched: the switch could not be recorded in the audit trail %1.")
                .arg(auditLogPath()));
    }

    void toolRunsTheDialogWhenAllowed()
    {
        RecordingPrompter prompter;
        prompter.dialogHandler = [](QDialog *dialog) {
            // The cast tells whether the command opened the right dialog class; any other dialog
            // gets -1, which is neither accepted nor rejected.
            return qobject_cast<UsersRolesDialog *>(dialog) ? int(QDialog::Rejected) : -1;
        };
        QMainWindow window;
        // init() has removed the store and the settings, so the command runs here with no operator
        // set and no users at all, and the dialog still opens.
        operators::runUsersRolesTool(&window);
        QCOMPARE(prompter.dialogTitles, QStringList { "Users & Roles" });
    }

    void tableShowsTheStore()
    {
        RecordingPrompter prompter;
        // This store is handed over without being written to disk, so the table can only show what
        // the constructor was given.
        const QJsonObject store = storeOf(R"({"activeOperator": "ann", "users": [
            {"name": "Ann", "role": "admin", "permissions": ["print", "design"], "notes": "n"},
            {"name": "Ben", "enabled": false}]})");
        UsersRolesDialog dialog(nullptr, store);
        QTableWidget *table = dialog.usersTable();
        QCOMPARE(table->rowCount(), 2);
        // The active name differs in case: no "Yes", though the gate would find the entry.
        QCOMPARE(cell(table, 0, 0), QString());
        // Ann has no "enabled" key; a missing key counts as enabled. Ben, with false, gives "No",
        // which leaves the summary with one enabled user of two.
        QCOMPARE(cell(table, 0, 1), QString("Yes"));
        // The cell keeps the order of the stored list and does not sort the permissions.
        QCOMPARE(cell(table, 0, 4), QString("print, design"));
        QCOMPARE(cell(table, 1, 1), QString("No"));
        QVERIFY(dialog.summaryLabel()->text().startsWith("Active operator: ann | Enabled users: 1 |"));

        UsersRolesDialog empty(nullptr, storeOf(R"({"activeOperator": "", "users": []})"));
        QVERIFY(empty.summaryLabel()->text().startsWith("Active operator: none |"));
        // Opening a dialog makes its store's operator the active one, even when that name is
        // empty, so nothing remains of the "ann" from the first dialog.
        QCOMPARE(activeOperatorName(), QString());
    }

    void addUser()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, onDisk(kThreeUsers));
        // The blanks around the name are trimmed before saving, as the list of stored names below
        // shows.
        prompter.dialogHandler = fillEditor("  Dora  ", "proof", { "approve-proof", "print" });
        button(&dialog, "Add...")->click();
        QCOMPARE(prompter.dialogTitles.last(), QString("Add User"));
        const QJsonObject saved = readJsonObject(usersStorePath());
        QCOMPARE(userNames(saved), QStringList({ "Ann", "Ben", "Cid", "Dora" }));
        const QJsonObject dora = saved.value("users").toArray().last().toObject();
        QCOMPARE(dora.value("role").toString(), QString("proof"));
        // The ticked permissions are saved in a fixed order, "print" before "approve-proof",
        // although the test lists them the other way round.
        QCOMPARE(dora.value("permissions").toArray(), QJsonArray({ "print", "approve-proof" }));
        QVERIFY(dora.contains("createdAt"));
        QCOMPARE(auditActions().last(), QString("user-created"));
        QCOMPARE(dialog.usersTable()->rowCount(), 4);

        // A name that differs only in case is refused and nothing is saved.
        prompter.dialogHandler = fillEditor("dora");
        button(&dialog, "Add...")->click();
        QCOMPARE(prompter.lastText(), QString("A user with this name already exists."));
        QCOMPARE(userNames(readJsonObject(usersStorePath())).size(), 4);

        // A name made only of blanks is empty once trimmed and is refused like no name at all.
        prompter.dialogHandler = fillEditor("   ");
        button(&dialog, "Add...")->click();
        QCOMPARE(prompter.lastText(), QString("User name is required."));
        // Only the one successful creation was logged; neither refusal left a line.
        QCOMPARE(auditActions().size(), 1);
    }

    void selectionIsRequired()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, storeOf(kThreeUsers));
        // No row is selected when a dialog opens. Each of the three commands has to stop there
        // with its message, before it opens an editor or writes to the audit log.
        for (const QString text : { "Edit...", "Delete", "Set Active Operator" }) {
            button(&dialog, text)->click();
            QCOMPARE(prompter.lastText(), QString("Select a user first."));
        }
        QCOMPARE(prompter.messages.size(), 3);
        QVERIFY(prompter.dialogTitles.isEmpty());
        QVERIFY(!QFile::exists(auditLogPath()));
    }

    void editKeepsOtherKeysAndDropsUnknownPermissions()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, onDisk(kThreeUsers));
        dialog.usersTable()->selectRow(1);
        // A check inside the handler cannot end the test, so a wrong preset rejects the dialog
        // instead. Nothing is saved then, and the comparisons after the click fail.
        prompter.dialogHandler = [](QDialog *dialog) {
            // The editor shows the entry as stored: only known permissions can be ticked.
            if (!dialog->findChild<QCheckBox *>("permission-design")->isChecked()
                || dialog->findChild<QCheckBox *>("enabledBox")->isChecked())
                return int(QDialog::Rejected);
            dialog->findChild<QPlainTextEdit *>("notesEdit")->setPlainText("  night shift ");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Edit...")->click();
        QCOMPARE(prompter.dialogTitles.last(), QString("Edit User"));
        const QJsonObject ben = readJsonObject(usersStorePath()).value("users").toArray().at(1).toObject();
        // "fly" has no box in the editor, so it cannot be ticked and is gone after the save, while
        // "design" stays.
        QCOMPARE(ben.value("permissions").toArray(), QJsonArray { "design" });
        QCOMPARE(ben.value("notes").toString(), QString("night shift"));
        QCOMPARE(ben.value("enabled"), QJsonValue(false));
        QVERIFY(ben.contains("updatedAt"));
        // An edit stamps "updatedAt" but does not make up a creation time for an entry that never
        // had one.
        QVERIFY(!ben.contains("createdAt"));
        QCOMPARE(auditActions(), QStringList { "user-updated" });

        dialog.usersTable()->selectRow(0);
        prompter.dialogHandler = fillEditor("Ann", "admin");
        button(&dialog, "Edit...")->click();
        const QJsonObject ann = readJsonObject(usersStorePath()).value("users").toArray().at(0).toObject();
        // The editor has no field for this key, so it survives only if the edit changes the stored
        // entry instead of building a new one.
        QCOMPARE(ann.value("custom"), QJsonValue(1));
        QCOMPARE(ann.value("createdAt").toString(), QString("c0"));

        // Cancel changes nothing and logs nothing.
        prompter.dialogHandler = nullptr;
        // Without a handler the prompter's answer counts as a cancel, so the log stays at the two
        // edits made above.
        button(&dialog, "Edit...")->click();
        QCOMPARE(auditActions().size(), 2);
    }

    void editRefusesAnotherUsersNameAndFollowsARename()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, onDisk(kThreeUsers));
        dialog.usersTable()->selectRow(2);
        // Cid tries to take Ann's name in capitals. Names that differ only in case clash, just as
        // they do when a user is added.
        prompter.dialogHandler = fillEditor("ANN");
        button(&dialog, "Edit...")->click();
        QCOMPARE(prompter.lastText(), QString("A user with this name already exists."));
        // The whole store is compared, so a refused edit may not even leave a new stamp.
        QCOMPARE(readJsonObject(usersStorePath()), storeOf(kThreeUsers));

        dialog.usersTable()->selectRow(0);
        prompter.dialogHandler = fillEditor("Anna", "admin");
        button(&dialog, "Edit...")->click();
        // Ann was the active operator, so her new name has to reach the store, the setting and the
        // table together; otherwise the store would name an operator who no longer exists.
        QCOMPARE(readJsonObject(usersStorePath()).value("activeOperator").toString(), QString("Anna"));
        QCOMPARE(activeOperatorName(), QString("Anna"));
        QCOMPARE(cell(dialog.usersTable(), 0, 0), QString("Yes"));
    }

    void deleteUser()
    {
        RecordingPrompter prompter;
        // Only Dee can take over from Ann: Ben comes first but is disabled, and Cid is enabled but
        // a viewer. Her role is written "Admin", so the search for an administrator must not
        // depend on case.
        const QByteArray twoAdmins = R"({"activeOperator": "Ann", "users": [
            {"name": "Ann", "role": "admin"}, {"name": "Ben", "role": "admin", "enabled": false},
            {"name": "Cid", "role": "viewer"}, {"name": "Dee", "role": "Admin"}]})";
        UsersRolesDialog dialog(nullptr, onDisk(twoAdmins));
        dialog.usersTable()->selectRow(0);
        // Answering no has to leave the store file exactly as it was.
        prompter.yesAnswer = false;
        button(&dialog, "Delete")->click();
        QCOMPARE(prompter.questions, QStringList { "Users & Roles|Delete user 'Ann'?" });
        QCOMPARE(readJsonObject(usersStorePath()), storeOf(twoAdmins));

        // Deleting the active operator hands over to the first enabled administrator, who can
        // still manage users; never to a disabled entry.
        prompter.yesAnswer = true;
        button(&dialog, "Delete")->click();
        QJsonObject saved = readJsonObject(usersStorePath());
        QCOMPARE(userNames(saved), QStringList({ "Ben", "Cid", "Dee" }));
        QCOMPARE(saved.value("activeOperator").toString(), QString("Dee"));
        QCOMPARE(activeOperatorName(), QString("Dee"));
        QCOMPARE(lastAuditLine().value("details").toObject().value("name").toString(), QString("Ann"));

        // Only an exact match moves the active operator.
        UsersRolesDialog other(nullptr,
            onDisk(R"({"activeOperator": "cid", "users": [{"name": "Cid"}, {"name": "Eva", "role": "admin"}]})"));
        // Eva remains as an enabled administrator, so this delete is allowed and the test reaches
        // the point it is about: "cid" and "Cid" are not the same name here, and the stored
        // operator stays as written.
        other.usersTable()->selectRow(0);
        button(&other, "Delete")->click();
        saved = readJsonObject(usersStorePath());
        QCOMPARE(userNames(saved), QStringList { "Eva" });
        QCOMPARE(saved.value("activeOperator").toString(), QString("cid"));
    }

    void theLastEnabledAdministratorStays_data()
    {
        // QFETCH looks these columns up by name and type, so a renamed or retyped column has to be
        // changed in the test slot as well.
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("refusal");
        // Ben is an administrator too, but a disabled one.
        const QByteArray oneAdmin = R"({"activeOperator": "Ann", "users": [
            {"name": "Ann", "role": "admin"}, {"name": "Ben", "role": "admin", "enabled": false},
            {"name": "Cid", "role": "operator"}]})";
        const QString noAdmin("This change would leave no enabled administrator, and no one could manage users "
                              "any more. It was not saved.");
        QTest::newRow("own Enabled unticked") << oneAdmin << "Edit..." << 0 << "admin" << false << noAdmin;
        QTest::newRow("own role lowered") << oneAdmin << "Edit..." << 0 << "viewer" << true << noAdmin;
        // Delete does not open the editor, so the role and the enabled flag of this row are only
        // there to fill the columns.
        QTest::newRow("deleted") << oneAdmin << "Delete" << 0 << QString() << true << noAdmin;
        // Beside a second enabled administrator, the active one still may not disable himself: the
        // gate would refuse him everything, Users & Roles included.
        const QByteArray twoAdmins = R"({"activeOperator": "Ann", "users": [
            {"name": "Ann", "role": "admin"}, {"name": "Dee", "role": "admin"},
            {"name": "Cid", "role": "operator"}]})";
        QTest::newRow("active admin beside another unticks Enabled")
            << twoAdmins << "Edit..." << 0 << "admin" << false
            << QString("User 'Ann' is the active operator and cannot be disabled. Make another user the active "
                       "operator first. It was not saved.");
    }
    void theLastEnabledAdministratorStays()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(QString, role);
        QFETCH(bool, enabled);
        QFETCH(QString, refusal);
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, onDisk(store));
        dialog.usersTable()->selectRow(row);
        // The name is fixed because every row of the table edits or deletes row 0, which is Ann in
        // both stores.
        prompter.dialogHandler = fillEditor("Ann", role, {}, enabled);
        button(&dialog, command)->click();
        QVERIFY(!prompter.messages.isEmpty());
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Warning);
        QCOMPARE(prompter.lastText(), refusal);
        QCOMPARE(readJsonObject(usersStorePath()), storeOf(store));
        QVERIFY(!QFile::exists(auditLogPath()));
        // The table has to show Ann's old role and state, so a refused change must not stay in the
        // dialog's own copy either.
        QCOMPARE(cell(dialog.usersTable(), 0, 3), QString("admin"));
        QCOMPARE(cell(dialog.usersTable(), 0, 1), QString("Yes"));
    }

    // Disabling an administrator who is not the active operator is an ordinary change.
    void anotherAdministratorMayBeDisabled()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, onDisk(R"({"activeOperator": "Ann", "users": [
            {"name": "Ann", "role": "admin"}, {"name": "Dee", "role": "admin"}]})"));
        dialog.usersTable()->selectRow(1);
        prompter.dialogHandler = fillEditor("Dee", "admin", {}, false);
        button(&dialog, "Edit...")->click();
        const QJsonObject saved = readJsonObject(usersStorePath());
        QCOMPARE(saved.value("users").toArray().at(1).toObject().value("enabled"), QJsonValue(false));
        QCOMPARE(saved.value("activeOperator").toString(), QString("Ann"));
    }

    void twoDialogsKeepEachOthersChanges()
    {
        RecordingPrompter prompter;
        const QJsonObject store = onDisk(kThreeUsers);
        // Both dialogs start from the same copy, and neither learns of the other's saves until it
        // goes back to the file itself.
        UsersRolesDialog first(nullptr, store);
        UsersRolesDialog second(nullptr, store);

        prompter.dialogHandler = fillEditor("carol");
        button(&first, "Add...")->click();
        prompter.dialogHandler = fillEditor("dave");
        button(&second, "Add...")->click();
        // The second dialog never saw carol being added. She is kept because its change is applied
        // to what the file holds now and not to the copy it opened with.
        QCOMPARE(userNames(readJsonObject(usersStorePath())), QStringList({ "Ann", "Ben", "Cid", "carol", "dave" }));
        QCOMPARE(auditActions(), QStringList({ "user-created", "user-created" }));
        // The second dialog shows what it saved, the other's user included.
        QCOMPARE(second.usersTable()->rowCount(), 5);

        // The same user changed in both: the later change is refused, the earlier one kept.
        first.usersTable()->selectRow(2);
        prompter.dialogHandler = [](QDialog *dialog) {
            dialog->findChild<QPlainTextEdit *>("notesEdit")->setPlainText("first");
            return int(QDialog::Accepted);
        };
        button(&first, "Edit...")->click();
        // This table still shows Cid as he was before the first dialog saved its note, which is
        // how the conflict is recognised.
        second.usersTable()->selectRow(2);
        prompter.dialogHandler = [](QDialog *dialog) {
            dialog->findChild<QPlainTextEdit *>("notesEdit")->setPlainText("second");
            return int(QDialog::Accepted);
        };
        button(&second, "Edit...")->click();
        QCOMPARE(prompter.lastText(),
            QString("User 'Cid' was changed in another window meanwhile. The list now shows the users store as "
                    "it is; try again."));
        QCOMPARE(readJsonObject(usersStorePath()).value("users").toArray().at(2).toObject().value("notes"),
            QJsonValue("first"));
        QCOMPARE(cell(second.usersTable(), 2, 5), QString("first"));
        // Two creations and the first edit; the refused edit is not logged.
        QCOMPARE(auditActions().size(), 3);

        // A user deleted in one is gone for the other as well.
        first.usersTable()->selectRow(4);
        button(&first, "Delete")->click();
        // The second table still lists dave in this row, so the command has to find out from the
        // file that he is gone.
        second.usersTable()->selectRow(4);
        button(&second, "Set Active Operator")->click();
        QCOMPARE(prompter.lastText(), QString("User 'dave' was removed in another window meanwhile."));
        QCOMPARE(readJsonObject(usersStorePath()).value("activeOperator").toString(), QString("Ann"));
    }

    void setActiveOperator()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, onDisk(kThreeUsers));
        // Only the file was written before, so the setting can only have come from opening the
        // dialog.
        QCOMPARE(activeOperatorName(), QString("Ann"));
        dialog.usersTable()->selectRow(1);
        button(&dialog, "Set Active Operator")->click();
        QCOMPARE(prompter.lastText(), QString("Disabled users cannot become the active operator."));
        QVERIFY(!QFile::exists(auditLogPath()));

        dialog.usersTable()->selectRow(2);
        button(&dialog, "Set Active Operator")->click();
        QCOMPARE(readJsonObject(usersStorePath()).value("activeOperator").toString(), QString("Cid"));
        QCOMPARE(activeOperatorName(), QString("Cid"));
        const QJsonObject line = lastAuditLine();
        QCOMPARE(line.value("action").toString(), QString("active-operator-changed"));
        // The line is recorded under Ann, who made the change, while its details name Cid, who
        // takes over.
        QCOMPARE(line.value("activeOperator").toString(), QString("Ann"));
        QCOMPARE(line.value("details").toObject().value("name").toString(), QString("Cid"));
    }

    void failedSaveKeepsTheWorkingCopy()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, storeOf(kThreeUsers));
        QVERIFY(QDir().mkpath(usersStorePath())); // a folder where the store should be
        dialog.usersTable()->selectRow(2);
        button(&dialog, "Set Active Operator")->click();
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Critical);
        // The file, the dialog's copy and the setting have to move together. When the save fails,
        // the copy and the setting stay with Ann and nothing is logged.
        QCOMPARE(dialog.store().value("activeOperator").toString(), QString("Ann"));
        QCOMPARE(activeOperatorName(), QString("Ann"));
        QVERIFY(!QFile::exists(auditLogPath()));
    }

    void importReplacesTheStoreWithABackup()
    {
        RecordingPrompter prompter;
        QJsonObject store;
        QVERIFY(writeJson(usersStorePath(), storeOf(kThreeUsers)));
        QVERIFY(UsersRolesDialog::prepareStore(nullptr, &store));
        // Read after prepareStore(), which rewrites the stamp in the file; a copy taken earlier
        // would not match the backup.
        const QByteArray before = QJsonDocument(readJsonObject(usersStorePath())).toJson();
        UsersRolesDialog dialog(nullptr, store);

        const QString profiles = QDir::homePath() + "/profiles.json";
        QVERIFY(writeText(profiles,
            R"({"activeOperator": "zoe", "users": [{"name": "Yan"}, {"name": "Zoe", "role": "admin"}]})"));
        prompter.fileAnswer = profiles;
        button(&dialog, "Import Profiles...")->click();
        QCOMPARE(prompter.chooserTitles.last(), QString("Import User Profiles"));
        QCOMPARE(prompter.chooserFilters.last(), QString("JSON files (*.json);;All files (*)"));
        QCOMPARE(prompter.lastText(),
            QString("User profiles imported. A local backup was created before replacement."));

        const QJsonObject saved = readJsonObject(usersStorePath());
        QCOMPARE(userNames(saved), QStringList({ "Yan", "Zoe" }));
        // The profiles name "zoe" while the entry is "Zoe". The import finds the entry regardless
        // of case and stores the entry's own spelling, so that later exact comparisons succeed.
        QCOMPARE(saved.value("activeOperator").toString(), QString("Zoe"));
        QCOMPARE(activeOperatorName(), QString("Zoe"));
        QCOMPARE(dialog.usersTable()->rowCount(), 2);

        const QJsonObject line = lastAuditLine();
        QCOMPARE(line.value("action").toString(), QString("users-profiles-imported"));
        // The import is recorded under Ann, who ran it, although Zoe is the active operator by the
        // time it is finished.
        QCOMPARE(line.value("activeOperator").toString(), QString("Ann"));
        const QJsonObject details = line.value("details").toObject();
        QCOMPARE(details.value("source").toString(), profiles);
        QCOMPARE(details.value("userCount"), QJsonValue(2));
        QCOMPARE(details.value("activeOperator").toString(), QString("Zoe"));
        const QString backup = details.value("backup").toString();
        // The name carries eight digits, a hyphen and nine digits, as in
        // users.backup-12345678-123456789.json. The anchors at both ends rule out anything before
        // or after it.
        QVERIFY(QFileInfo(backup).fileName().contains(
            QRegularExpression("^users\\.backup-\\d{8}-\\d{9}\\.json$")));
        QFile backupFile(backup);
        QVERIFY(backupFile.open(QIODevice::ReadOnly));
        // Both sides pass through the same formatting, so the contents are compared and not the
        // white space.
        QCOMPARE(QJsonDocument::fromJson(backupFile.readAll()).toJson(), before);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("array") << QByteArray("[]") << "The selected file is not a valid JSON object.";
        QTest::newRow("not json") << QByteArray("users") << "The selected file is not a valid JSON object.";
        QTest::newRow("no users") << QByteArray("{\"users\": []}")
                                  << "The selected file does not contain any users.";
        // %1 is the file.
        QTest::newRow("missing file") << QByteArray()
                                      << "Could not read the profiles file %1 (No such file or directory).";
        // "<folder>" and "<large>" are never written to a file: the test slot recognises them and
        // prepares a folder or an oversized file instead.
        QTest::newRow("folder") << QByteArray("<folder>")
                                << "Could not read the profiles file %1 (not a regular file but a folder).";
        QTest::newRow("above 16 MiB") << QByteArray("<large>")
                                      << "Could not read the profiles file %1 (larger than 16777216 bytes).";
        // Zoe is an administrator but disabled, and Yan has no role at all, so the import would
        // leave nobody to manage users.
        QTest::newRow("no enabled administrator")
            << QByteArray(R"({"users": [{"name": "Yan"}, {"name": "Zoe", "role": "admin", "enabled": false}]})")
            << "The selected file has no enabled administrator; after the import no one could manage users. "
               "Nothing was imported.";
    }
    void importRefusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        RecordingPrompter prompter;
        QVERIFY(writeJson(usersStorePath(), storeOf(kThreeUsers)));
        UsersRolesDialog dialog(nullptr, storeOf(kThreeUsers));
        const QString profiles = QDir::homePath() + "/refused.json";
        // The file lies in the home folder, which init() does not clear, and the previous row may
        // have left either a file or a folder under this name, so both kinds are removed.
        QFile::remove(profiles);
        QDir(profiles).removeRecursively();
        if (content == "<folder>") {
            QVERIFY(QDir().mkpath(profiles));
        } else if (content == "<large>") {
            // Valid profiles padded with white space: only the size refuses them.
            QVERIFY(writeText(profiles,
                QJsonDocument(storeOf(kThreeUsers)).toJson() + QByteArray(16 * 1024 * 1024, ' ')));
        } else if (!content.isNull()) {
            // A null content marks the row "missing file": nothing is written, and the chooser
            // still answers with the path.
            QVERIFY(writeText(profiles, content));
        }
        prompter.fileAnswer = profiles;
        dialog.importUserProfiles();
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(prompter.messages.last().title, QString("Import User Profiles"));
        // Most messages here have no %1. replace() leaves those as they are, where arg() would
        // warn about a missing placeholder; the copy is needed because replace() changes the
        // string in place.
        QCOMPARE(prompter.lastText(), QString(message).replace(QStringLiteral("%1"), profiles));
        QDir(profiles).removeRecursively();
        QCOMPARE(userNames(readJsonObject(usersStorePath())), QStringList({ "Ann", "Ben", "Cid" }));
        QVERIFY(QDir(usersStoreFolder()).entryList({ "users.backup-*" }).isEmpty());
        QVERIFY(!QFile::exists(auditLogPath()));
    }

    void importWithoutAStoreClaimsNoBackup()
    {
        RecordingPrompter prompter;
        QFile::remove(usersStorePath());
        // The dialog works on the users it was given while no file exists, so the import has
        // nothing to set aside, and its message must not speak of a backup.
        UsersRolesDialog dialog(nullptr, storeOf(kThreeUsers));
        const QString profiles = QDir::homePath() + "/profiles.json";
        QVERIFY(writeText(profiles, R"({"users": [{"name": "Yan", "role": "admin"}]})"));
        prompter.fileAnswer = profiles;
        dialog.importUserProfiles();
        QCOMPARE(
            prompter.lastText(), QString("User profiles imported. There was no local store to back up."));
        QCOMPARE(userNames(readJsonObject(usersStorePath())), QStringList { "Yan" });
        QVERIFY(QDir(usersStoreFolder()).entryList({ "users.backup-*" }).isEmpty());
    }

    void importThatCannotBeSavedChangesNothing()
    {
        RecordingPrompter prompter;
        UsersRolesDialog dialog(nullptr, storeOf(kThreeUsers));
        const QString profiles = QDir::homePath() + "/profiles.json";
        QVERIFY(writeText(profiles, R"({"users": [{"name": "Yan", "role": "admin"}]})"));
        prompter.fileAnswer = profiles;

        // A store that cannot be backed up first is not replaced.
        QVERIFY(QDir().mkpath(usersStorePath()));
        dialog.importUserProfiles();
        // The backup's file name changes with each run, so only the beginning and the end of the
        // message are compared.
        QVERIFY(prompter.lastText().startsWith(
            QString("Could not keep a backup of the users store as %1/users.backup-").arg(usersStoreFolder())));
        QVERIFY(prompter.lastText().endsWith(".json. Nothing was imported."));
        QVERIFY(QFileInfo(usersStorePath()).isDir());

        // A store folder that cannot hold the file.
        QVERIFY(QDir(usersStoreFolder()).removeRecursively());
        QVERIFY(writeText(usersStoreFolder(), "a file, not a folder"));
        dialog.importUserProfiles();
        QCOMPARE(prompter.lastText(), QString("Could not replace local user profiles."));
        QCOMPARE(userNames(dialog.store()), QStringList({ "Ann", "Ben", "Cid" }));
        // init() clears only a folder at this path, so the plain file would stay and keep later
        // tests from creating the store folder.
        QFile::remove(usersStoreFolder());
        QVERIFY(!QFile::exists(auditLogPath()));
    }

    void exportThenImportKeepsCreationTimes()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        UsersRolesDialog dialog(&window, storeOf(kThreeUsers));
        // An empty path is what a cancelled chooser returns; the export then ends without an audit
        // line.
        prompter.fileAnswer = QString();
        dialog.exportUserProfiles();
        QVERIFY(!QFile::exists(auditLogPath()));

        // The test does not create the "out" folder, so the export has to.
        const QString exported = QDir::homePath() + "/out/export.json";
        prompter.fileAnswer = exported;
        dialog.exportUserProfiles();
        QCOMPARE(
            prompter.chooserProposals.last(), QDir::homePath() + "/quillmark-creator-user-profiles.json");
        // The export holds the store unchanged, including the "custom" key and the permission
        // "fly".
        QCOMPARE(readJsonObject(exported), storeOf(kThreeUsers));
        QCOMPARE(prompter.statusMessages.last(), QString("Users & Roles profiles exported."));
        QCOMPARE(prompter.statusTimeouts.last(), 5000);
        const QJsonObject details = lastAuditLine().value("details").toObject();
        QCOMPARE(details.value("destination").toString(), exported);
        QCOMPARE(details.value("userCount"), QJsonValue(3));
        QCOMPARE(dialog.auditTable()->rowCount(), 1);

        // fileAnswer still holds the path of the export, so this reads back the file just written.
        dialog.importUserProfiles();
        const QJsonArray users = readJsonObject(usersStorePath()).value("users").toArray();
        QCOMPARE(users.at(0).toObject().value("createdAt").toString(), QString("c0"));
        QVERIFY(users.at(0).toObject().contains("updatedAt"));
        // Unlike an edit, an import builds each entry from the keys it knows: the creation time is
        // kept, a new stamp is added and "custom" is dropped.
        QVERIFY(!users.at(0).toObject().contains("custom"));

        // A folder with the chosen name cannot be overwritten by a file, which makes the export
        // fail.
        QVERIFY(QDir().mkpath(QDir::homePath() + "/taken.json"));
        prompter.fileAnswer = QDir::homePath() + "/taken.json";
        dialog.exportUserProfiles();
        QCOMPARE(prompter.lastText(), QString("Could not write selected profiles file."));
    }

    // Users whose boxes were all cleared in the editor come back from an export without rights,
    // not with their role's defaults: the import grants exactly what the store granted.
    void exportThenImportGrantsExactlyWhatTheStoreGranted()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        // Ann is written with just the keys an import keeps, so her entry can be compared as a
        // whole later on; an extra key would be lost on the way.
        QVERIFY(writeJson(usersStorePath(),
            storeOf(R"({"activeOperator": "Ann", "users": [{"name": "Ann", "role": "admin", "enabled": true,
                "permissions": [], "notes": "", "createdAt": "c0"}]})")));
        QJsonObject store;
        QVERIFY(UsersRolesDialog::prepareStore(nullptr, &store));
        UsersRolesDialog dialog(&window, store);
        // Each list is a name, a role and then the permissions, so mid(2) is empty for the first
        // three users and holds two permissions for Pia.
        const QList<QStringList> added = { { "Opal", "operator" }, { "Vera", "viewer" }, { "Dora", "designer" },
            { "Pia", "proof", "print", "rip-output" } };
        for (const QStringList &user : added) {
            prompter.dialogHandler = fillEditor(user.at(0), user.at(1), user.mid(2));
            button(&dialog, "Add...")->click();
        }
        const QJsonObject before = readJsonObject(usersStorePath());
        // Row 1 is Opal. The key has to be there with an empty list, because that is what tells
        // "nothing granted" from "nothing said".
        QCOMPARE(before.value("users").toArray().at(1).toObject().value("permissions"), QJsonValue(QJsonArray()));

        prompter.fileAnswer = QDir::homePath() + "/profiles.json";
        dialog.exportUserProfiles();
        button(&dialog, "Import Profiles...")->click();
        QCOMPARE(prompter.lastText(), QString("User profiles imported. A local backup was created before replacement."));

        const QJsonObject after = readJsonObject(usersStorePath());
        QCOMPARE(after.value("activeOperator"), before.value("activeOperator"));
        const QJsonArray beforeUsers = before.value("users").toArray();
        const QJsonArray afterUsers = after.value("users").toArray();
        QCOMPARE(afterUsers.size(), beforeUsers.size());
        for (int i = 0; i < beforeUsers.size(); ++i) {
            QJsonObject was = beforeUsers.at(i).toObject();
            QJsonObject is = afterUsers.at(i).toObject();
            QVERIFY(is.contains("updatedAt"));
            // The import stamps each entry anew, so this key is taken out on both sides before the
            // rest has to match exactly.
            was.remove("updatedAt");
            is.remove("updatedAt");
            QCOMPARE(is, was);
            for (const QString &permission : allPermissionNames()) {
                const QString name = was.value("name").toString();
                // Asks the gate as well as comparing the entries, and names the user and
                // permission in the message, since a failing comparison inside two loops would not
                // tell which pair it was.
                QVERIFY2(storeGrantsPermission(after, name, permission) == storeGrantsPermission(before, name, permission),
                    qPrintable(name + " " + permission));
            }
        }
    }

    void exportThenImportOfAWrittenStoreGrantsNothingNew()
    {
        // A store written by hand or by another program: a user without a "permissions" key, one
        // whose list holds names the gate does not honour as written, a disabled user.
        RecordingPrompter prompter;
        QMainWindow window;
        // This is the store as written, before prepareStore() touches it, so a permission gained
        // in any of the steps, opening, export or import, shows up in the comparison below.
        const QJsonObject before = storeOf(R"({"activeOperator": "Ann", "users": [
            {"name": "Ann", "role": "admin", "enabled": true, "permissions": [], "notes": "", "createdAt": "c0"},
            {"name": "Opal", "role": "operator", "enabled": true, "notes": "", "createdAt": "c1"},
            {"name": "Dora", "role": "designer", "enabled": true, "permissions": [" design ", "print", 7, "Export"],
                "notes": "", "createdAt": "c2"},
            {"name": "Pia", "role": "proof", "enabled": false, "permissions": ["print"], "notes": "", "createdAt": "c3"}]})");
        QVERIFY(writeJson(usersStorePath(), before));
        QJsonObject store;
        QVERIFY(UsersRolesDialog::prepareStore(nullptr, &store));
        UsersRolesDialog dialog(&window, store);

        prompter.fileAnswer = QDir::homePath() + "/profiles.json";
        dialog.exportUserProfiles();
        button(&dialog, "Import Profiles...")->click();
        QCOMPARE(prompter.lastText(),
            QString("User profiles imported. A local backup was created before replacement."));

        const QJsonObject after = readJsonObject(usersStorePath());
        // The lists may be tidied on the way, so the entries are not compared. What has to stay
        // the same is the gate's answer for each user and permission.
        for (const QString &name : QStringList { "Ann", "Opal", "Dora", "Pia" }) {
            for (const QString &permission : allPermissionNames())
                QVERIFY2(storeGrantsPermission(after, name, permission)
                        == storeGrantsPermission(before, name, permission),
                    qPrintable(name + " " + permission));
        }
        // The disabled user keeps what he holds, for the day he is enabled again.
        QCOMPARE(after.value("users").toArray().at(3).toObject().value("permissions"),
            QJsonValue(QJsonArray { "print" }));
    }

    void auditTableFiltersNewestFirst()
    {
        RecordingPrompter prompter;
        // All 600 lines carry the same time, and the line added last carries an earlier one, so
        // "newest first" can only mean the position in the file and not the timestamp.
        QByteArray trail;
        for (int i = 0; i < 600; ++i) {
            trail += QByteArray(R"({"action":"permission-denied","activeOperator":"op","details":{"n":)")
                + QByteArray::number(i)
                + R"(},"timestamp":"2026-01-01T00:00:00.000Z"})"
                  "\n";
        }
        // Text that is not JSON, an empty line and an array are skipped without taking up a row: n
        // = 599 follows directly below the last line.
        trail += "not json\n\n[1,2]\n";
        trail
            += R"({"action":"user-created","activeOperator":"Ann","details":"text","timestamp":"2025-12-31T00:00:00.000Z"})"
               "\n";
        QVERIFY(writeText(auditLogPath(), trail));

        UsersRolesDialog dialog(nullptr, storeOf(kThreeUsers));
        QTableWidget *audit = dialog.auditTable();
        // The table stops at 500 rows. Row 0 is the last line, and row r below it shows n = 600 -
        // r, so row 1 shows 599 and row 499 shows 101.
        QCOMPARE(audit->rowCount(), 500);
        QCOMPARE(cell(audit, 0, 2), QString("user-created"));
        // "details" is a text in this line and not an object, so an empty object is shown for it.
        QCOMPARE(cell(audit, 0, 3), QString("{}"));
        QCOMPARE(cell(audit, 1, 3), QString("{\"n\":599}"));
        QCOMPARE(cell(audit, 499, 3), QString("{\"n\":101}"));

        // Typing alone filters nothing; Return applies it.
        dialog.filterField()->setText("  DENIED ");
        QCOMPARE(audit->rowCount(), 500);
        QTest::keyClick(dialog.filterField(), Qt::Key_Return);
        QCOMPARE(audit->rowCount(), 500);
        // 600 lines match and 500 are shown, so the row count is the same as before. That the
        // filter was applied shows only here, where Ann's line has left row 0; blanks and case in
        // the typed text do not matter.
        QCOMPARE(cell(audit, 0, 3), QString("{\"n\":599}"));

        dialog.filterField()->setText("2025-12");
        button(&dialog, "Refresh Audit")->click();
        QCOMPARE(audit->rowCount(), 1);

        dialog.filterField()->setText("\"n\":42}");
        button(&dialog, "Refresh Audit")->click();
        QCOMPARE(audit->rowCount(), 1);
        // The details are exported as the text of their cell, which is why their quotes appear
        // escaped inside a JSON string.
        QCOMPARE(UsersRolesDialog::filteredAuditJsonLines(audit),
            QString("{\"action\":\"permission-denied\",\"activeOperator\":\"op\","
                    "\"detailsText\":\"{\\\"n\\\":42}\",\"timestamp\":\"2026-01-01T00:00:00.000Z\"}"));
    }

    void copyAndSaveTheFilteredLines()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        QVERIFY(writeText(auditLogPath(),
            R"({"action":"a1","activeOperator":"x","details":{},"timestamp":"t1"})"
            "\n"
            R"({"action":"a2","activeOperator":"y","details":{},"timestamp":"t2"})"
            "\n"));
        UsersRolesDialog dialog(&window, storeOf(kThreeUsers));
        button(&dialog, "Copy Audit")->click();
        // The lines follow the table, with the later one first. The copied text has no line feed
        // at its end, while the saved file gets one.
        const QString expected
            = R"({"action":"a2","activeOperator":"y","detailsText":"{}","timestamp":"t2"})"
              "\n"
              R"({"action":"a1","activeOperator":"x","detailsText":"{}","timestamp":"t1"})";
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QCOMPARE(prompter.statusMessages.last(), QString("Filtered Users & Roles audit copied."));

        const QString saved = QDir::homePath() + "/audit-out.jsonl";
        prompter.fileAnswer = saved;
        button(&dialog, "Save Filtered Audit...")->click();
        QCOMPARE(prompter.chooserProposals.last(), QDir::homePath() + "/quillmark-creator-users-audit.jsonl");
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), expected + "\n");
        QCOMPARE(prompter.statusMessages.last(), QString("Filtered Users & Roles audit saved."));

        // An empty table still copies (empty text) and saves a single line feed.
        dialog.filterField()->setText("nothing matches this");
        dialog.refreshAuditTable();
        dialog.copyFilteredAudit();
        QCOMPARE(QApplication::clipboard()->text(), QString());
        dialog.saveFilteredAudit();
        // The file is still open and read to its end; it is opened again so that reading starts at
        // the beginning of the new content.
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\n"));
        // Copying and saving the audit add no lines to it.
        QCOMPARE(fileLines(auditLogPath()).size(), 2);
    }

    void resetPermissionsFromRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("viewer") << "viewer" << QStringList { "design" };
        QTest::newRow("admin") << "admin" << allPermissionNames();
    }
    void resetPermissionsFromRole()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, expected);
        RecordingPrompter prompter;
        // Filled by the handler through a reference, which is valid because the handler runs while
        // editUserDialog() is still executing.
        QStringList checked;
        prompter.dialogHandler = [&](QDialog *dialog) {
            dialog->findChild<QComboBox *>("roleBox")->setCurrentText(role);
            // The editor starts with "print" and "manage-users" ticked. For a viewer only "design"
            // may remain, so the button has to clear boxes as well as tick them.
            dialog->findChild<QPushButton *>("resetPermissionsButton")->click();
            for (const QString &permission : allPermissionNames()) {
                if (dialog->findChild<QCheckBox *>("permission-" + permission)->isChecked())
                    checked << permission;
            }
            return int(QDialog::Rejected);
        };
        // A rejected editor returns an empty object, whatever was changed in it.
        QVERIFY(editUserDialog(nullptr, storeOf(R"({"permissions": ["print", "manage-users"]})"), false)
                    .isEmpty());
        QCOMPARE(checked, expected);
    }

    void editorShowsStoredRoles_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("role");
        QTest::newRow("missing") << QByteArray("{}") << "operator";
        QTest::newRow("exact") << QByteArray(R"({"role": "proof"})") << "proof";
        // Falling back to "operator" here would take an administrator's role away the next time
        // the entry is saved, so blanks and case are ignored before a role counts as unknown.
        QTest::newRow("other case keeps admin") << QByteArray(R"({"role": " Admin"})") << "admin";
        QTest::newRow("unknown") << QByteArray(R"({"role": "boss"})") << "operator";
    }
    void editorShowsStoredRoles()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, role);
        RecordingPrompter prompter;
        QString shown;
        prompter.dialogHandler = [&](QDialog *dialog) {
            // Read before anything is touched, so this is the role the editor preset from the
            // entry.
            shown = dialog->findChild<QComboBox *>("roleBox")->currentText();
            return int(QDialog::Rejected);
        };
        editUserDialog(nullptr, storeOf(user), false);
        QCOMPARE(shown, role);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code has to be
// included here, after the declaration; without it the test would not link.
OPERATORS_TEST_MAIN(TestUsersRolesDialog)
#include "tst_users_roles_dialog.moc"
