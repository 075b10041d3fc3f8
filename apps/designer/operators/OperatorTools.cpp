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
    QStringList names;
    for (const QJsonValue &value : current.store.value(QStringLiteral("users")).toArray()) {
        if (isEnabledUser(value.toObject()))
            names.append(value.toObject().value(QStringLiteral("name")).toString());
    }
    if (names.isEmpty()) {
        prompter.message(mainWindow, QMessageBox::Information, title,
            OperatorTexts::tr("There are no enabled users to switch to, so every command is open. Users & "
                              "Roles creates the users."));
        return;
    }
    QString previous = activeOperatorName();
    if (previous.isEmpty())
        previous = current.store.value(QStringLiteral("activeOperator")).toString();

    QDialog dialog(mainWindow);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout();
    auto *choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("operatorCombo"));
    choice->addItems(names);
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(previous, Qt::CaseInsensitive) == 0)
            choice->setCurrentIndex(i);
    }
    form->addRow(OperatorTexts::tr("Active operator:"), choice);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (prompter.runDialog(&dialog) != QDialog::Accepted)
        return;

    // Read again: another window may have changed the store while the choice was open.
    const QString chosen = choice->currentText();
    const UsersStoreFile now = readUsersStore();
    const int index = now.isLoaded() ? userIndexByName(now.store, chosen) : -1;
    const QJsonObject entry
        = index < 0 ? QJsonObject() : now.store.value(QStringLiteral("users")).toArray().at(index).toObject();
    if (index < 0 || !isEnabledUser(entry)) {
        prompter.message(mainWindow, QMessageBox::Warning, title,
            OperatorTexts::tr("User '%1' is no longer an enabled user. Nothing was changed.").arg(chosen));
        return;
    }
    const QString name = entry.value(QStringLiteral("name")).toString();
    QJsonObject store = now.store;
    store.insert(QStringLiteral("activeOperator"), name);
    if (!saveUsersStore(usersStorePath(), store)) {
        prompter.message(mainWindow, QMessageBox::Critical, title,
            OperatorTexts::tr("Could not write the users store %1.").arg(usersStorePath()));
        return;
    }
    QJsonObject details;
    details.insert(QStringLiteral("from"), previous);
    details.insert(QStringLiteral("to"), name);
    // Written before the setting moves, so the line's own operator is the one who handed over.
    const bool audited = appendAuditEvent(QStringLiteral("operator-switched"), details);
    setActiveOperatorSetting(name);
    if (!audited) {
        prompter.message(mainWindow, QMessageBox::Warning, title,
            OperatorTexts::tr("The operator was switched, but it could not be recorded in the audit trail %1.")
                .arg(auditLogPath()));
    }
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
