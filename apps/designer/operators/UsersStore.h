#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The local register of operators ("users.json", format TALV_USERS_ROLES), its append-only
// audit trail ("audit.jsonl") and the setting that names the active operator. There is no
// login: the active operator is whoever the setting names.
namespace quorvel::operators {

// The application data folder followed by "/users"; nothing is created.
QString usersStoreFolder();
// "users.json" in usersStoreFolder().
QString usersStorePath();
// "audit.jsonl" in usersStoreFolder().
QString auditLogPath();

// The store as a JSON object; empty when "users.json" cannot be read or holds no object.
QJsonObject loadUsersStore();

// Sets "format", "schemaVersion" 1 and "updatedAt" in its own copy of the store and replaces
// the file with it as indented JSON. False, with the old file left whole, when it cannot be
// written.
bool saveUsersStore(const QString &path, QJsonObject store);

// Appends one compact line ("action", "activeOperator", "details", "timestamp") and its line
// feed in a single write. An event that cannot be written is dropped without a message.
void appendAuditEvent(const QString &action, const QJsonObject &details);

// The trimmed setting "UsersRoles/activeOperator"; empty when unset.
QString activeOperatorName();
// Writes the setting; the Users & Roles dialog is its only writer.
void setActiveOperatorSetting(const QString &name);

// The six roles in the order the editor offers them.
QStringList allRoleNames();
// The ten permissions in their fixed order.
QStringList allPermissionNames();
// The role's default permission list (role compared in lower case); any unknown role,
// "viewer" included, gives the one-element list "design".
QJsonArray defaultPermissionsForRole(const QString &role);

// The store made on a workstation's first opening of the Users & Roles dialog: one enabled
// administrator named after the USER environment variable ("operator" when unset), active.
QJsonObject firstRunUsersStore();

// Checks and normalises a user profiles file for import. Returns the new store, or an empty
// object with the reason in *error when the file holds no usable user.
QJsonObject parseUserProfiles(const QJsonObject &file, QString *error = nullptr);

} // namespace quorvel::operators
