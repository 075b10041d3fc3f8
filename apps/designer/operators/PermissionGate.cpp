/*
 * Decides whether the active operator may use a permission, and turns a refusal into an audit
 * event and a warning. The rules sit in decidePermission, which works on a store already read;
 * activeOperatorPermission feeds it the workstation's store and setting, and the yes/no check and
 * the gate of the commands both go through that. What a single entry grants is judged in
 * entryHoldsPermission alone, so the gate and the permission lists used for switching operators
 * agree. Nothing is kept between calls.
 */
#include "operators/PermissionGate.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolPrompter.h"

#include <QJsonArray>

namespace quorvel::operators {

PermissionDecision decidePermission(
    const UsersStoreFile &file, const QString &settingOperator, const QString &permission)
{
    // Starts as refused, so an early return that sets only a reason is a refusal.
    PermissionDecision decision;
    if (file.isMissing()) {
        decision.allowed = true;
        return decision;
    }
    if (file.isDamaged()) {
        decision.reason = file.problem + QLatin1Char(' ')
            + OperatorTexts::tr("Commands that need a permission stay refused until the file is repaired.");
        return decision;
    }

    const QJsonObject &store = file.store;
    // The setting wins over the store's own "activeOperator", which counts only when the setting
    // is empty or blank.
    QString name = settingOperator.trimmed();
    if (name.isEmpty())
        name = store.value(QStringLiteral("activeOperator")).toString().trimmed();
    if (name.isEmpty()) {
        decision.reason = OperatorTexts::tr("No active operator is chosen in the users store.");
        return decision;
    }
    // The first entry of that name decides, whatever follows.
    const int index = userIndexByName(store, name);
    if (index < 0) {
        decision.reason = OperatorTexts::tr("The operator '%1' is not listed in the users store.").arg(name);
        return decision;
    }
    const QJsonObject entry = store.value(QStringLiteral("users")).toArray().at(index).toObject();
    // Only a literal false disables: an entry without the key yields an undefined value, which
    // differs from false, and stays enabled.
    if (entry.value(QStringLiteral("enabled")) == QJsonValue(false)) {
        decision.reason = OperatorTexts::tr("The operator '%1' is disabled in the users store.").arg(name);
        return decision;
    }
    // A refusal from here carries no reason, so the warning ends with the required permission.
    decision.allowed = entryHoldsPermission(entry, permission);
    return decision;
}

bool entryHoldsPermission(const QJsonObject &entry, const QString &permission)
{
    // Checked here too because entryPermissions calls this without going through decidePermission.
    if (entry.value(QStringLiteral("enabled")) == QJsonValue(false))
        return false;
    if (entry.value(QStringLiteral("role")).toString().compare(QLatin1String("admin"), Qt::CaseInsensitive)
        == 0)
        return true;
    // A missing or non-array "permissions" becomes an empty array and grants nothing.
    const QJsonArray permissions = entry.value(QStringLiteral("permissions")).toArray();
    for (const QJsonValue &granted : permissions) {
        if (granted.isString() && granted.toString() == permission)
            return true;
    }
    return false;
}

QStringList entryPermissions(const QJsonObject &entry)
{
    QStringList held;
    // Walks the known names, not the entry's list: an admin gets them all, and a listed name
    // unknown to allPermissionNames is left out.
    for (const QString &permission : allPermissionNames()) {
        if (entryHoldsPermission(entry, permission))
            held.append(permission);
    }
    return held;
}

bool storeGrantsPermission(
    const QJsonObject &store, const QString &settingOperator, const QString &permission)
{
    return decidePermission(usersStoreFromObject(store, QStringLiteral("users.json")), settingOperator, permission)
        .allowed;
}

PermissionDecision activeOperatorPermission(const QString &permission)
{
    return decidePermission(readUsersStore(), activeOperatorName(), permission);
}

bool operatorHasPermission(const QString &permission)
{
    return activeOperatorPermission(permission).allowed;
}

bool requirePermission(QWidget *parent, const QString &permission, const QString &actionLabel)
{
    const PermissionDecision decision = activeOperatorPermission(permission);
    if (decision.allowed)
        return true;

    QString label = activeOperatorName();
    if (label.isEmpty())
        label = OperatorTexts::tr("unknown");
    QJsonObject details;
    details.insert(QStringLiteral("operator"), label);
    details.insert(QStringLiteral("permission"), permission);
    details.insert(QStringLiteral("actionLabel"), actionLabel);
    if (!decision.reason.isEmpty())
        details.insert(QStringLiteral("reason"), decision.reason);
    // The result is not looked at: the refusal stands whether or not the event could be written.
    appendAuditEvent(QStringLiteral("permission-denied"), details);

    // One arg call with three texts fills the places in a single pass, so a "%2" inside an
    // operator's name stays as it is.
    QString text = OperatorTexts::tr("The active operator '%1' is not allowed to use %2.\nRequired permission: %3")
                       .arg(label, actionLabel, permission);
    if (!decision.reason.isEmpty())
        text += QLatin1Char('\n') + decision.reason;
    ToolPrompter::current().message(parent, QMessageBox::Warning, OperatorTexts::tr("Permission required"), text);
    return false;
}

} // namespace quorvel::operators
