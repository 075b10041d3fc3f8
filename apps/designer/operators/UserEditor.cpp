/*
 * Builds the user form in code, runs it through the current ToolPrompter and turns its fields back
 * into a JSON entry. Nothing is stored here: the caller gets the entry and decides what to do with
 * it. The permission boxes carry their permission name as a property, which both the reset button
 * and the final reading use through permissionOf().
 */
#include "operators/UserEditor.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"
#include "operators/ToolPrompter.h"
#include "operators/UsersStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace quorvel::operators {

namespace {

// The item for a stored role: the exact one, else one that differs only in case or blanks
// (the gate reads "Admin" as an administrator, so the editor must not demote it on OK),
// else "operator".
int roleIndex(const QStringList &roles, const QJsonValue &role)
{
    // A missing role or one that is not a string gives an empty text and so normally ends at
    // "operator".
    const QString text = role.toString();
    int index = roles.indexOf(text);
    // " Admin " is not in the list as it stands, but trimmed and in lower case it finds "admin".
    if (index < 0)
        index = roles.indexOf(text.trimmed().toLower());
    if (index < 0)
        index = roles.indexOf(QStringLiteral("operator"));
    return index;
}

// A style may add an accelerator to a label; the name the box stands for is kept apart.
QString permissionOf(const QCheckBox *box)
{
    const QString permission = box->property("permission").toString();
    // A box without the property falls back to its label, so resetPermissionsFromRole() also works
    // on boxes made elsewhere.
    return permission.isEmpty() ? box->text() : permission;
}

} // namespace

// Uses the role chosen in the box at this moment, not the stored one, and overwrites ticks set by
// hand. Choosing another role does not call this by itself; only the button does.
void resetPermissionsFromRole(const QComboBox *roleBox, const QList<QCheckBox *> &permissionBoxes)
{
    QStringList defaults;
    for (const QJsonValue &value : defaultPermissionsForRole(roleBox->currentText()))
        defaults << value.toString();
    for (QCheckBox *box : permissionBoxes)
        box->setChecked(defaults.contains(permissionOf(box)));
}

QJsonObject editUserDialog(QWidget *parent, const QJsonObject &user, bool isNewUser)
{
    // Lives on the stack and owns the widgets below, so their values must be read before this
    // function returns.
    QDialog dialog(parent);
    dialog.setWindowTitle(isNewUser ? OperatorTexts::tr("Add User") : OperatorTexts::tr("Edit User"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    auto *nameEdit = new QLineEdit(user.value(QStringLiteral("name")).toString(), &dialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    form->addRow(OperatorTexts::tr("Name"), nameEdit);

    const QStringList roles = allRoleNames();
    auto *roleBox = new QComboBox(&dialog);
    roleBox->setObjectName(QStringLiteral("roleBox"));
    roleBox->addItems(roles);
    roleBox->setCurrentIndex(roleIndex(roles, user.value(QStringLiteral("role"))));
    form->addRow(OperatorTexts::tr("Role"), roleBox);

    auto *enabledBox = new QCheckBox(OperatorTexts::tr("Enabled"), &dialog);
    enabledBox->setObjectName(QStringLiteral("enabledBox"));
    // Only a stored false clears the box; an entry without the key counts as enabled.
    enabledBox->setChecked(user.value(QStringLiteral("enabled")) != QJsonValue(false));
    form->addRow(OperatorTexts::tr("State"), enabledBox);

    // Stored names are matched against the boxes below. A name that has no box is not carried
    // over, because the list is rebuilt from the boxes on OK.
    QStringList granted;
    for (const QJsonValue &value : user.value(QStringLiteral("permissions")).toArray())
        granted << value.toString();
    auto *permissionsGrid = new QGridLayout;
    QList<QCheckBox *> permissionBoxes;
    const QStringList permissions = allPermissionNames();
    for (int i = 0; i < permissions.size(); ++i) {
        // Labelled with the permission name itself: it is the word the gate's message names.
        auto *box = new QCheckBox(permissions.at(i), &dialog);
        box->setObjectName(QStringLiteral("permission-") + permissions.at(i));
        box->setProperty("permission", permissions.at(i));
        box->setChecked(granted.contains(permissions.at(i)));
        // Two boxes per row: index 0 goes to row 0, column 0, index 1 to row 0, column 1, and
        // index 5 to row 2, column 1.
        permissionsGrid->addWidget(box, i / 2, i % 2);
        permissionBoxes << box;
    }
    form->addRow(OperatorTexts::tr("Permissions"), permissionsGrid);

    auto *notesEdit = new QPlainTextEdit(user.value(QStringLiteral("notes")).toString(), &dialog);
    notesEdit->setObjectName(QStringLiteral("notesEdit"));
    notesEdit->setMaximumHeight(90);
    form->addRow(OperatorTexts::tr("Notes"), notesEdit);

    auto *resetButton = new QPushButton(OperatorTexts::tr("Reset permissions from role"), &dialog);
    resetButton->setObjectName(QStringLiteral("resetPermissionsButton"));
    layout->addWidget(resetButton);
    // The lambda copies the list, so it must be connected after the loop has filled it. The
    // pointers stay valid as long as the dialog, which owns the boxes and the button.
    QObject::connect(resetButton, &QPushButton::clicked, &dialog,
        [roleBox, permissionBoxes] { resetPermissionsFromRole(roleBox, permissionBoxes); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    ToolPrompter &prompter = ToolPrompter::current();
    if (prompter.runDialog(&dialog) != QDialog::Accepted)
        return {};

    // Trimmed first, so a name of blanks alone counts as empty.
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        prompter.message(parent, QMessageBox::Warning, OperatorTexts::tr("Users & Roles"),
            OperatorTexts::tr("User name is required."));
        // The same result as a cancel: what was typed is dropped, and the caller needs no message
        // of its own.
        return {};
    }
    QJsonArray checked;
    // The list shares its data with the lambda's copy; a plain loop would detach it and copy it
    // for nothing.
    for (QCheckBox *box : std::as_const(permissionBoxes)) {
        if (box->isChecked())
            checked.append(permissionOf(box));
    }
    // Taken once, so a new user's "createdAt" and "updatedAt" are equal.
    const QString now = isoTimestampUtc();
    // Starting from the given entry is what keeps the keys the form does not know.
    QJsonObject result = user;
    result.insert(QStringLiteral("name"), name);
    result.insert(QStringLiteral("role"), roleBox->currentText());
    result.insert(QStringLiteral("enabled"), enabledBox->isChecked());
    result.insert(QStringLiteral("permissions"), checked);
    result.insert(QStringLiteral("notes"), notesEdit->toPlainText().trimmed());
    if (isNewUser)
        result.insert(QStringLiteral("createdAt"), now);
    result.insert(QStringLiteral("updatedAt"), now);
    return result;
}

} // namespace quorvel::operators
