#include "operators/OperatorTools.h"

#include "operators/EcommerceConnectorsDialog.h"
#include "operators/MediaInventoryDialog.h"
#include "operators/OperatorTexts_p.h"
#include "operators/PermissionGate.h"
#include "operators/ToolPrompter.h"
#include "operators/UsersRolesDialog.h"
#include "operators/UsersStore.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QVBoxLayout>

namespace quorvel::operators {

void runUsersRolesTool(QMainWindow *mainWindow)
{
    if (!requirePermission(mainWindow, QStringLiteral("manage-users"), OperatorTexts::tr("Users & Roles")))
        return;
    QJsonObject store;
    if (!UsersRolesDialog::prepareStore(mainWindow, &store))
        return;
    UsersRolesDialog dialog(mainWindow, store, mainWindow);
    ToolPrompter::current().runDialog(&dialog);
}

namespace {

bool isEnabledUser(const QJsonObject &entry)
{
    return entry.value(QStringLiteral("enabled")) != QJsonValue(false)
        && !entry.value(QStringLiteral("name")).toString().trimmed().isEmpty();
}

int indexIn(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The operators who handed the workstation over, one after the other, up to `current`: the last
// one handed over to him. Read from the newest event of the trail that chose an active operator;
// it counts only when it chose `current`, so a choice made any other way leaves no way back.
QStringList handOverChain(const QString &current)
{
    const QList<QJsonObject> events = readAuditEvents(auditLogPath());
    for (auto event = events.crbegin(); event != events.crend(); ++event) {
        const QString action = event->value(QStringLiteral("action")).toString();
        const QJsonObject details = event->value(QStringLiteral("details")).toObject();
        if (action == QLatin1String("operator-switched")) {
            if (details.value(QStringLiteral("to")).toString().compare(current, Qt::CaseInsensitive) != 0)
                return {};
            QStringList chain;
            for (const QJsonValue &name : details.value(QStringLiteral("handedOverBy")).toArray()) {
                if (name.isString() && !name.toString().isEmpty())
                    chain.append(name.toString());
            }
            return chain;
        }
        if (action == QLatin1String("active-operator-changed")) {
            // Users & Roles chose him: the operator active before may come back.
            const QString before = event->value(QStringLiteral("activeOperator")).toString();
            if (details.value(QStringLiteral("name")).toString().compare(current, Qt::CaseInsensitive) != 0
                || before.isEmpty() || before.compare(current, Qt::CaseInsensitive) == 0)
                return {};
            return { before };
        }
        if (action == QLatin1String("users-profiles-imported"))
            return {};
    }
    return {};
}

// Who `current` may hand the workstation to without "manage-users": the operator who handed it
// over to him, and users who hold nothing that he does not hold himself.
bool mayTakeOverWithoutManagingUsers(
    const QJsonObject &candidate, const QStringList &currentPermissions, const QStringList &chain)
{
    const QString name = candidate.value(QStringLiteral("name")).toString();
    if (!chain.isEmpty() && chain.last().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    for (const QString &permission : entryPermissions(candidate)) {
        if (!currentPermissions.contains(permission))
            return false;
    }
    return true;
}

// The current operator's entry in the store; empty when he is not listed.
QJsonObject entryOf(const QJsonObject &store, const QString &name)
{
    const int index = name.isEmpty() ? -1 : userIndexByName(store, name);
    return index < 0 ? QJsonObject() : store.value(QStringLiteral("users")).toArray().at(index).toObject();
}

} // namespace

void runSwitchOperatorTool(QMainWindow *mainWindow)
{
    ToolPrompter &prompter = ToolPrompter::current();
    const QString title = OperatorTexts::tr("Switch Operator");
    const UsersStoreFile current = readUsersStore();
    if (current.isDamaged()) {
        prompter.message(mainWindow, QMessageBox::Critical, title,
            current.problem + QLatin1Char('\n') + OperatorTexts::tr("Nothing was changed."));
        return;
    }
    QString previous = activeOperatorName();
    if (previous.isEmpty())
        previous = current.store.value(QStringLiteral("activeOperator")).toString();
    const bool managesUsers = operatorHasPermission(QStringLiteral("manage-users"));
    const QStringList chain = handOverChain(previous);
    const QStringList held = entryPermissions(entryOf(current.store, previous));

    QStringList names;
    bool anyEnabled = false;
    for (const QJsonValue &value : current.store.value(QStringLiteral("users")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (!isEnabledUser(entry))
            continue;
        anyEnabled = true;
        const QString name = entry.value(QStringLiteral("name")).toString();
        if (managesUsers || name.compare(previous, Qt::CaseInsensitive) == 0
            || mayTakeOverWithoutManagingUsers(entry, held, chain))
            names.append(name);
    }
    if (!anyEnabled) {
        prompter.message(mainWindow, QMessageBox::Information, title,
            OperatorTexts::tr("There are no enabled users to switch to, so every command is open. Users & "
                              "Roles creates the users."));
        return;
    }
    const int self = indexIn(names, previous);
    if (names.isEmpty() || (names.size() == 1 && self == 0)) {
        prompter.message(mainWindow, QMessageBox::Information, title,
            OperatorTexts::tr("No other operator can take over from '%1': only the operator who handed over to "
                              "you and users with no more permissions than yours are offered. Another "
                              "operator is chosen by someone with the permission \"manage-users\".")
                .arg(previous));
        return;
    }

    QDialog dialog(mainWindow);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout();
    auto *choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("operatorCombo"));
    choice->addItems(names);
    if (self >= 0)
        choice->setCurrentIndex(self);
    form->addRow(OperatorTexts::tr("Active operator:"), choice);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (prompter.runDialog(&dialog) != QDialog::Accepted)
        return;

    // Read again: another window may have changed the store, the trail or the active operator
    // while the choice was open. The choice is judged over what they hold now.
    const QString chosen = choice->currentText();
    const UsersStoreFile now = readUsersStore();
    QString from = activeOperatorName();
    if (from.isEmpty() && now.isLoaded())
        from = now.store.value(QStringLiteral("activeOperator")).toString();
    const QJsonObject entry = now.isLoaded() ? entryOf(now.store, chosen) : QJsonObject();
    if (entry.isEmpty() || !isEnabledUser(entry)) {
        prompter.message(mainWindow, QMessageBox::Warning, title,
            OperatorTexts::tr("User '%1' is no longer an enabled user. Nothing was changed.").arg(chosen));
        return;
    }
    const QString name = entry.value(QStringLiteral("name")).toString();
    if (name.compare(from, Qt::CaseInsensitive) == 0)
        return;
    const QStringList fromChain = handOverChain(from);
    if (!mayTakeOverWithoutManagingUsers(entry, entryPermissions(entryOf(now.store, from)), fromChain)
        && !requirePermission(mainWindow, QStringLiteral("manage-users"), title))
        return;

    // Back to someone who handed over earlier: the hand-overs after his are undone. Otherwise the
    // one who leaves is the new operator's way back.
    QStringList newChain = fromChain;
    const int back = indexIn(fromChain, name);
    if (back >= 0)
        newChain = fromChain.mid(0, back);
    else if (!from.isEmpty())
        newChain.append(from);

    const QJsonObject before = now.store;
    QJsonObject store = now.store;
    store.insert(QStringLiteral("activeOperator"), name);
    if (!saveUsersStore(usersStorePath(), store)) {
        prompter.message(mainWindow, QMessageBox::Critical, title,
            OperatorTexts::tr("Could not write the users store %1.").arg(usersStorePath()));
        return;
    }
    QJsonObject details;
    details.insert(QStringLiteral("from"), from);
    details.insert(QStringLiteral("to"), name);
    details.insert(QStringLiteral("handedOverBy"), QJsonArray::fromStringList(newChain));
    // Written before the setting moves, so the line's own operator is the one who handed over. A
    // switch that the trail does not hold is taken back.
    if (!appendAuditEvent(QStringLiteral("operator-switched"), details)) {
        saveUsersStore(usersStorePath(), before);
        prompter.message(mainWindow, QMessageBox::Critical, title,
            OperatorTexts::tr("The operator was not switched: the switch could not be recorded in the audit "
                              "trail %1.")
                .arg(auditLogPath()));
        return;
    }
    setActiveOperatorSetting(name);
    prompter.showStatus(mainWindow, OperatorTexts::tr("Active operator: %1").arg(name), 5000);
}

void runEcommerceConnectorsTool(QMainWindow *mainWindow)
{
    if (!requirePermission(
            mainWindow, QStringLiteral("production"), OperatorTexts::tr("E-commerce Connectors")))
        return;
    EcommerceConnectorsDialog dialog(mainWindow, mainWindow);
    ToolPrompter::current().runDialog(&dialog);
}

void runMediaInventoryTool(QMainWindow *mainWindow)
{
    if (!requirePermission(
            mainWindow, QStringLiteral("manage-inventory"), OperatorTexts::tr("Media Inventory")))
        return;
    MediaInventoryDialog dialog(mainWindow, mainWindow);
    ToolPrompter::current().runDialog(&dialog);
}

} // namespace quorvel::operators
