#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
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

// What reading "users.json" found. Only a store that does not exist is a first run; a file
// that exists but cannot be used is damaged, and no one may rely on it or replace it blindly.
struct UsersStoreFile
{
    enum class State { Missing, Damaged, Loaded };
    State state = State::Missing;
    // The whole object of a loaded store.
    QJsonObject store;
    // For a damaged store: a sentence naming the file and what is wrong with it.
    QString problem;

    bool isLoaded() const { return state == State::Loaded; }
    bool isMissing() const { return state == State::Missing; }
    bool isDamaged() const { return state == State::Damaged; }
};

// Reads a store file: missing, damaged (cannot be opened, not JSON, not an object, no "users"
// list) or loaded. Reports nothing and changes nothing.
UsersStoreFile readUsersStoreFile(const QString &path);
// The store of this workstation, usersStorePath().
UsersStoreFile readUsersStore();
// The same judgement over bytes already read; `path` only names the file in the problem.
UsersStoreFile usersStoreFromBytes(const QByteArray &bytes, const QString &path);
// The judgement of an object already parsed.
UsersStoreFile usersStoreFromObject(const QJsonObject &store, const QString &path);

// True when the store lists an enabled entry of the role "admin" (any letter case): without one
// no one can manage users any more.
bool hasEnabledAdministrator(const QJsonObject &store);
// The first entry of "users" whose name equals `name` ignoring letter case; -1 when none.
int userIndexByName(const QJsonObject &store, const QString &name);

// Sets "format", "schemaVersion" 1 and "updatedAt" in its own copy of the store and replaces
// the file with it as indented JSON. False, with the old file left whole, when it cannot be
// written.
bool saveUsersStore(const QString &path, QJsonObject store);

// Appends one compact line ("action", "activeOperator", "details", "timestamp") and its line
// feed in a single write, under an advisory lock on the trail, so that appends of several
// programs always leave one whole JSON object per line. False when the event could not be
// written (nothing is shown); callers that rely on the event being recorded must check it.
bool appendAuditEvent(const QString &action, const QJsonObject &details);

// The events of the trail at `path` in the order they were written; lines that are empty,
// not JSON or not objects are skipped, and so are lines without `lineFilter` when one is given
// (a cheap look before parsing, for callers that want a few events of a long trail).
QList<QJsonObject> readAuditEvents(const QString &path, const QByteArray &lineFilter = QByteArray());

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

// Checks and normalises a user profiles file for import. An entry without a "permissions" key
// gets its role's defaults; any list (an empty one included) keeps only its valid names, so an
// export imported again grants exactly what the store granted. Returns the new store, or an empty
// object with the reason in *error when the file holds no usable user.
QJsonObject parseUserProfiles(const QJsonObject &file, QString *error = nullptr);

// The store as a profiles file, as it stands but for what parseUserProfiles would read as more
// than the gate grants: a user without a "permissions" key gets an empty list (an import gives a
// missing key the role's defaults), and a name that is a permission only once trimmed is left
// out. Imported again it grants exactly what the store granted.
QJsonObject exportedUserProfiles(const QJsonObject &store);

} // namespace quorvel::operators
