#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;

// The designer's check of the active operator's permissions over the local users store.
// Permissions: "design", "export", "print", "production", "approve-proof", "manage-inventory",
// "configure-hotfolders", "rip-output", "manage-plugins", "manage-users".
//
// Where no operator can be identified (no store, no users, no active operator, or an active
// operator who is not listed) everything is allowed; a listed operator gets only what the
// entry grants. The store and the setting are read afresh at every call.
namespace quorvel::operators {

// True when the active operator may use the permission. Shows nothing, writes nothing.
bool operatorHasPermission(const QString &permission);

// The decision of operatorHasPermission() over a given store and setting value.
bool storeGrantsPermission(
    const QJsonObject &store, const QString &settingOperator, const QString &permission);

// The first step of every gated command. True when allowed. When refused, appends a
// "permission-denied" audit event, shows the "Permission required" warning parented to
// `parent` and returns false; the command must then do nothing. `actionLabel` is the
// command's translated name, such as tr("PDF export").
bool requirePermission(QWidget *parent, const QString &permission, const QString &actionLabel);

} // namespace quorvel::operators
