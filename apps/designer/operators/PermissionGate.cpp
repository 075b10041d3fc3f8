#include "operators/PermissionGate.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolPrompter.h"
#include "operators/UsersStore.h"

#include <QJsonArray>

namespace quorvel::operators {

bool storeGrantsPermission(
    const QJsonObject &store, const QString &settingOperator, const QString &permission)
{
    if (store.isEmpty())
        return true;
    QString name = settingOperator.trimmed();
    if (name.isEmpty())
        name = store.value(QStringLiteral("activeOperator")).toString();
    if (name.isEmpty())
        return true;

    const QJsonArray users = store.value(QStringLiteral("users")).toArray();
    for (const QJsonValue &value : users) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("name")).toString().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // The first entry of that name decides, whatever follows.
        if (entry.value(QStringLiteral("enabled")) == QJsonValue(false))
            return false;
        if (entry.value(QStringLiteral("role"))
                .toString()
                .compare(QLatin1String("admin"), Qt::CaseInsensitive)
            == 0)
            return true;
        const QJsonArray permissions = entry.value(QStringLiteral("permissions")).toArray();
        for (const QJsonValue &granted : permissions) {
            if (granted.isString() && granted.toString() == permission)
                return true;
        }
        return false;
    }
    return true;
}

bool operatorHasPermission(const QString &permission)
{
    return storeGrantsPermission(loadUsersStore(), activeOperatorName(), permission);
}

bool requirePermission(QWidget *parent, const QString &permission, const QString &actionLabel)
{
    if (operatorHasPermission(permission))
        return true;

    QString label = activeOperatorName();
    if (label.isEmpty())
        label = OperatorTexts::tr("unknown");
    QJsonObject details;
    details.insert(QStringLiteral("operator"), label);
    details.insert(QStringLiteral("permission"), permission);
    details.insert(QStringLiteral("actionLabel"), actionLabel);
    appendAuditEvent(QStringLiteral("permission-denied"), details);

    ToolPrompter::current().message(parent, QMessageBox::Warning, OperatorTexts::tr("Permission required"),
        OperatorTexts::tr("The active operator '%1' is not allowed to use %2.\nRequired permission: %3")
            .arg(label, actionLabel, permission));
    return false;
}

} // namespace quorvel::operators
