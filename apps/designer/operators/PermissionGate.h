#pragma once

#include "operators/UsersStore.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QWidget;

// The designer's check of the active operator's permissions over the local users store.
// Permissions: "design", "export", "print", "production", "approve-proof", "manage-inventory",
// "configure-hotfolders", "rip-output", "manage-plugins", "manage-users".
//
// The gate fails closed. Only a workstation without a store is a first run, where everything is
// allowed until the first administrator exists. Once a store exists the active operator must be
// listed and enabled, and gets only what the entry grants; a store that cannot be read refuses
// everything that needs a permission until someone repairs it. The store and the setting are
// read afresh at every call. There is no password: the gate guards against mistakes, it is no
// login.
namespace quorvel::operators {

struct PermissionDecision
{
    bool allowed = false;
    // Why a refusal is more than a missing permission (damaged store, unlisted or disabled
    // operator); empty otherwise.
    QString reason;
};

// The decision over a store as read and the setting's value.
PermissionDecision decidePermission(
    const UsersStoreFile &store, const QString &settingOperator, const QString &permission);

// What one user entry grants, whoever is active: nothing when disabled, everything for the role
// "admin" (any letter case), else the listed permission (letter case significant).
bool entryHoldsPermission(const QJsonObject &entry, const QString &permission);
// The permissions the entry grants, in their fixed order.
QStringList entryPermissions(const QJsonObject &entry);

// The decision over the store of this workstation and the setting. Shows nothing, writes nothing.
PermissionDecision activeOperatorPermission(const QString &permission);

// True when the active operator may use the permission. Shows nothing, writes nothing.
bool operatorHasPermission(const QString &permission);

// The decision over a loaded store's object and a setting value.
bool storeGrantsPermission(
    const QJsonObject &store, const QString &settingOperator, const QString &permission);

// The first step of every gated command. True when allowed. When refused, appends a
// "permission-denied" audit event, shows the "Permission required" warning (with the reason,
// when there is one) parented to `parent` and returns false; the command must then do nothing.
// `actionLabel` is the command's translated name, such as tr("PDF export").
bool requirePermission(QWidget *parent, const QString &permission, const QString &actionLabel);

} // namespace quorvel::operators
