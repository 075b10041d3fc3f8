/*
 * Loads, checks, saves and exchanges the JSON store of operators, and keeps its audit trail and
 * the setting that names the active one. A read passes from path to bytes to parsed object, and
 * each stage either stops with a Damaged result or hands on to the next, so stores from all three
 * sources are judged by the same rules. Saving stamps a copy and leaves the administrator rule to
 * callers, who can ask hasEnabledAdministrator first. Export and import are a pair: export removes
 * what import would otherwise read as extra rights. The role and permission name lists are shared
 * by first run, export and import, so a name added there reaches all of them.
 */
#include "operators/UsersStore.h"

#include "operators/OperatorTexts_p.h"
#include "operators/ToolFiles.h"

#include <talv/plugins/LogFile.h>
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>
#include <QSettings>

namespace quorvel::operators {

namespace {

// Written into every store that is saved, made or imported here; loading does not compare it and
// relies on the "users" list instead.
const char *const kFormat = "TALV_USERS_ROLES";

// One row of the role table. The role must be in lower case, because the lookup lowers the
// requested name and not this one.
struct RoleDefaults
{
    const char *role;
    QStringList permissions;
};

// "viewer" is not listed: it shares the fallback of every unknown role.
const QList<RoleDefaults> &roleDefaults()
{
    // Filled on the first call and kept from then on. The admin row takes the complete permission
    // list, so a new permission name becomes an administrator default without a change here.
    static const QList<RoleDefaults> table = {
        { "admin", allPermissionNames() },
        { "production",
            { QStringLiteral("export"), QStringLiteral("print"), QStringLiteral("production"),
                QStringLiteral("manage-inventory"), QStringLiteral("configure-hotfolders"),
                QStringLiteral("rip-output") } },
        { "operator", { QStringLiteral("print"), QStringLiteral("production") } },
        { "designer", { QStringLiteral("design"), QStringLiteral("export") } },
        { "proof", { QStringLiteral("approve-proof") } },
    };
    return table;
}

} // namespace

QString usersStoreFolder()
{
    return appDataSubFolder(QStringLiteral("users"));
}

QString usersStorePath()
{
    return usersStoreFolder() + QStringLiteral("/users.json");
}

QString auditLogPath()
{
    return usersStoreFolder() + QStringLiteral("/audit.jsonl");
}

UsersStoreFile usersStoreFromBytes(const QByteArray &bytes, const QString &path)
{
    UsersStoreFile result;
    // Set first so that both early returns below carry it; a usable document returns the result of
    // usersStoreFromObject instead of this one.
    result.state = UsersStoreFile::State::Damaged;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The three texts go into one arg() call, which replaces all places in a single pass. With
        // chained calls, a path containing "%2" would have the parser's message put into it.
        result.problem = OperatorTexts::tr("The users store %1 is not valid JSON (%2 at byte %3).")
                             .arg(path, parseError.errorString(), QString::number(parseError.offset));
        return result;
    }
    // Valid JSON is not enough: a file holding just a list such as [] parses without error and
    // stops here.
    if (!document.isObject()) {
        result.problem = OperatorTexts::tr("The users store %1 holds no JSON object.").arg(path);
        return result;
    }
    return usersStoreFromObject(document.object(), path);
}

UsersStoreFile usersStoreFromObject(const QJsonObject &store, const QString &path)
{
    UsersStoreFile result;
    // A missing key gives an undefined value, which is no array, so it fails like a wrong type. An
    // empty list passes and its entries are not looked at, so Loaded does not promise a user, let
    // alone an administrator.
    if (!store.value(QStringLiteral("users")).isArray()) {
        result.state = UsersStoreFile::State::Damaged;
        result.problem = OperatorTexts::tr("The users store %1 has no \"users\" list.").arg(path);
        return result;
    }
    result.state = UsersStoreFile::State::Loaded;
    result.store = store;
    return result;
}

UsersStoreFile readUsersStoreFile(const QString &path)
{
    UsersStoreFile result;
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. Such a link goes on to
    // the read instead of counting as Missing, since a missing store is taken for a first run and
    // gets a new one.
    if (!info.exists() && !info.isSymLink())
        return result;
    // The users folder is shared with other programs: a regular file of a settings file's size
    // only, read without ever waiting on a FIFO or a device.
    QByteArray bytes;
    QString reason;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedSettingsFileBytes, &bytes, &reason)) {
        result.state = UsersStoreFile::State::Damaged;
        result.problem = OperatorTexts::tr("The users store %1 cannot be opened (%2).").arg(path, reason);
        return result;
    }
    return usersStoreFromBytes(bytes, path);
}

UsersStoreFile readUsersStore()
{
    return readUsersStoreFile(usersStorePath());
}

bool hasEnabledAdministrator(const QJsonObject &store)
{
    for (const QJsonValue &value : store.value(QStringLiteral("users")).toArray()) {
        const QJsonObject entry = value.toObject();
        // Compared with a literal false, so an entry without "enabled", or with a value like 0,
        // counts as enabled; parseUserProfiles reads such values the same way. The role is
        // compared untrimmed, and an entry with a blank name does not count.
        if (entry.value(QStringLiteral("enabled")) != QJsonValue(false)
            && entry.value(QStringLiteral("role")).toString().compare(QLatin1String("admin"), Qt::CaseInsensitive)
                == 0
            && !entry.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return true;
    }
    return false;
}

int userIndexByName(const QJsonObject &store, const QString &name)
{
    const QJsonArray users = store.value(QStringLiteral("users")).toArray();
    for (int i = 0; i < users.size(); ++i) {
        // The position refers to the list as stored, odd entries included, so it is good only for
        // the store that was searched. An entry without a name reads as empty, so an empty search
        // name would match it.
        if (users.at(i).toObject().value(QStringLiteral("name")).toString().compare(name, Qt::CaseInsensitive)
            == 0)
            return i;
    }
    return -1;
}

bool saveUsersStore(const QString &path, QJsonObject store)
{
    // insert() replaces these three keys and leaves the others alone, so fields unknown to this
    // program survive a save.
    store.insert(QStringLiteral("format"), QLatin1String(kFormat));
    store.insert(QStringLiteral("schemaVersion"), 1);
    store.insert(QStringLiteral("updatedAt"), isoTimestampUtc());
    return writeIndentedJsonFile(path, store);
}

bool appendAuditEvent(const QString &action, const QJsonObject &details)
{
    // The trail may be the first thing written on a workstation, before the folder exists.
    if (!QDir().mkpath(usersStoreFolder()))
        return false;
    QJsonObject line;
    line.insert(QStringLiteral("action"), action);
    // Taken from the setting at the time of the append, not from the store: an event recorded
    // after the operator was switched carries the new name.
    line.insert(QStringLiteral("activeOperator"), activeOperatorName());
    line.insert(QStringLiteral("details"), details);
    line.insert(QStringLiteral("timestamp"), isoTimestampUtc());
    // Other programs append to the same trail: a line left unfinished by someone else must not
    // swallow this event, and two appends never split each other's lines.
    return talv::plugins::appendLogLine(auditLogPath(), compactJson(line));
}

QList<QJsonObject> readAuditEvents(const QString &path, const QByteArray &lineFilter)
{
    QList<QJsonObject> events;
    QByteArray bytes;
    // A failed read gives the same empty list as an empty trail, so callers cannot tell the two
    // apart.
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedLogFileBytes, &bytes))
        return events;
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray text = line.trimmed();
        // The filter looks at the raw bytes of the whole line. A filter of "admin" also passes a
        // line that has the word only in its details, so callers must still check the field they
        // mean.
        if (text.isEmpty() || (!lineFilter.isEmpty() && !text.contains(lineFilter)))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(text);
        if (document.isObject())
            events.append(document.object());
    }
    return events;
}

QString activeOperatorName()
{
    // A QSettings made without arguments finds its place through the application's organisation
    // and application names, so those must be set before the first call.
    QSettings settings;
    return settings.value(QStringLiteral("UsersRoles/activeOperator")).toString().trimmed();
}

void setActiveOperatorSetting(const QString &name)
{
    QSettings settings;
    settings.setValue(QStringLiteral("UsersRoles/activeOperator"), name);
}

QStringList allRoleNames()
{
    return { QStringLiteral("admin"), QStringLiteral("production"), QStringLiteral("operator"),
        QStringLiteral("designer"), QStringLiteral("proof"), QStringLiteral("viewer") };
}

QStringList allPermissionNames()
{
    return { QStringLiteral("design"), QStringLiteral("export"), QStringLiteral("print"),
        QStringLiteral("production"), QStringLiteral("approve-proof"), QStringLiteral("manage-inventory"),
        QStringLiteral("configure-hotfolders"), QStringLiteral("rip-output"),
        QStringLiteral("manage-plugins"), QStringLiteral("manage-users") };
}

QJsonArray defaultPermissionsForRole(const QString &role)
{
    // Lowered but not trimmed: "Admin" finds the admin row, while " admin" falls through to the
    // single "design".
    const QString key = role.toLower();
    for (const RoleDefaults &entry : roleDefaults()) {
        if (key == QLatin1String(entry.role))
            return QJsonArray::fromStringList(entry.permissions);
    }
    return QJsonArray { QStringLiteral("design") };
}

QJsonObject firstRunUsersStore()
{
    // An empty USER would make a nameless administrator that the gate cannot find.
    QString name = qEnvironmentVariable("USER").trimmed();
    if (name.isEmpty())
        name = QStringLiteral("operator");
    // One reading of the clock for the user and the store, so that both carry the same time.
    const QString now = isoTimestampUtc();

    // Role, enabled flag and non-blank name together satisfy hasEnabledAdministrator, so a new
    // store starts out manageable.
    QJsonObject admin;
    admin.insert(QStringLiteral("name"), name);
    admin.insert(QStringLiteral("role"), QStringLiteral("admin"));
    admin.insert(QStringLiteral("enabled"), true);
    admin.insert(QStringLiteral("permissions"), defaultPermissionsForRole(QStringLiteral("admin")));
    admin.insert(QStringLiteral("notes"), QStringLiteral("Initial local administrator"));
    admin.insert(QStringLiteral("createdAt"), now);

    QJsonObject store;
    store.insert(QStringLiteral("format"), QLatin1String(kFormat));
    store.insert(QStringLiteral("schemaVersion"), 1);
    store.insert(QStringLiteral("users"), QJsonArray { admin });
    store.insert(QStringLiteral("activeOperator"), name);
    store.insert(QStringLiteral("updatedAt"), now);
    return store;
}

QJsonObject exportedUserProfiles(const QJsonObject &store)
{
    const QStringList names = allPermissionNames();
    QJsonArray users;
    for (const QJsonValue &value : store.value(QStringLiteral("users")).toArray()) {
        // Kept as it is; an import finds no name in it and skips it.
        if (!value.isObject()) {
            users.append(value);
            continue;
        }
        QJsonObject entry = value.toObject();
        // A value that is neither missing nor a list, such as null, needs no change: an import
        // reads it as an empty list.
        const QJsonValue listed = entry.value(QStringLiteral("permissions"));
        if (listed.isUndefined()) {
            // The gate grants nothing for a missing list; an import would give the role's defaults.
            entry.insert(QStringLiteral("permissions"), QJsonArray());
        } else if (listed.isArray()) {
            // A name the gate does not honour as written (" design ") would be trimmed into one.
            QJsonArray kept;
            for (const QJsonValue &permission : listed.toArray()) {
                const QString text = permission.toString();
                // "design" is kept as an exact name and "paint" as one that trimming does not make
                // valid; " design " fails all three tests and is left out.
                if (!permission.isString() || names.contains(text) || !names.contains(text.trimmed()))
                    kept.append(permission);
            }
            entry.insert(QStringLiteral("permissions"), kept);
        }
        users.append(entry);
    }
    QJsonObject file = store;
    file.insert(QStringLiteral("users"), users);
    return file;
}

QJsonObject parseUserProfiles(const QJsonObject &file, QString *error)
{
    // An empty object signals failure. A successful result always has keys, so callers can test
    // isEmpty() even when they pass no error pointer.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QJsonObject();
    };

    const QJsonArray sourceUsers = file.value(QStringLiteral("users")).toArray();
    if (sourceUsers.isEmpty())
        return fail(OperatorTexts::tr("The selected file does not contain any users."));

    const QStringList permissionNames = allPermissionNames();
    const QStringList roles = allRoleNames();
    const QString now = isoTimestampUtc();
    QSet<QString> seen;
    QJsonArray users;
    for (const QJsonValue &value : sourceUsers) {
        const QJsonObject source = value.toObject();
        const QString name = source.value(QStringLiteral("name")).toString().trimmed();
        // The first entry of a name wins: after "Anna", a later " anna " is dropped. Names must
        // stay unique regardless of case because userIndexByName finds just the first.
        if (name.isEmpty() || seen.contains(name.toLower()))
            continue;
        seen.insert(name.toLower());

        const QJsonValue roleValue = source.value(QStringLiteral("role"));
        QString role
            = roleValue.isString() ? roleValue.toString().trimmed().toLower() : QStringLiteral("operator");
        // "Admin " has become "admin" and is accepted, whereas "root" turns into "operator". The
        // defaults below are looked up with this corrected role, not with the text of the file.
        if (!roles.contains(role))
            role = QStringLiteral("operator");

        // Only an entry that names no permissions at all takes the role's defaults: a user whose
        // boxes were all cleared, or whose list holds nothing valid, comes back without rights.
        const QJsonValue listed = source.value(QStringLiteral("permissions"));
        QJsonArray permissions;
        for (const QJsonValue &permission : listed.toArray()) {
            const QString text = permission.toString().trimmed();
            // Exact in case after trimming: " print " is stored as "print", while "Print" and
            // values that are not strings are dropped.
            if (permissionNames.contains(text))
                permissions.append(text);
        }
        // toArray() is empty for a missing key and for null alike, so this test has to look at the
        // value itself; null leaves the user without rights.
        if (listed.isUndefined())
            permissions = defaultPermissionsForRole(role);

        const QJsonValue createdAt = source.value(QStringLiteral("createdAt"));
        const QJsonValue enabled = source.value(QStringLiteral("enabled"));
        // Built anew rather than copied, so keys of the source other than these do not reach the
        // store.
        QJsonObject entry;
        entry.insert(QStringLiteral("createdAt"), createdAt.isString() ? createdAt.toString() : now);
        entry.insert(QStringLiteral("enabled"), enabled.isBool() ? enabled.toBool() : true);
        entry.insert(QStringLiteral("name"), name);
        entry.insert(QStringLiteral("notes"), source.value(QStringLiteral("notes")).toString());
        entry.insert(QStringLiteral("permissions"), permissions);
        entry.insert(QStringLiteral("role"), role);
        entry.insert(QStringLiteral("updatedAt"), now);
        users.append(entry);
    }
    if (users.isEmpty())
        return fail(OperatorTexts::tr("The selected file does not contain any valid user profiles."));

    // With Anna and Bea enabled, a request for "BEA" gives "Bea", spelled as in the list. If Bea
    // is disabled, Anna becomes active as the first enabled user. An empty request matches no one,
    // since blank names were skipped above.
    const QString requested = file.value(QStringLiteral("activeOperator")).toString().trimmed();
    QString firstEnabled;
    QString match;
    for (const QJsonValue &value : users) {
        const QJsonObject entry = value.toObject();
        if (!entry.value(QStringLiteral("enabled")).toBool())
            continue;
        const QString name = entry.value(QStringLiteral("name")).toString();
        if (firstEnabled.isEmpty())
            firstEnabled = name;
        if (match.isEmpty() && name.compare(requested, Qt::CaseInsensitive) == 0)
            match = name;
    }
    QString active = match;
    if (active.isEmpty())
        active = firstEnabled;
    // Everyone is disabled, so the first user is named; the check above guarantees there is one.
    // Whether an enabled administrator remains is not examined here.
    if (active.isEmpty())
        active = users.first().toObject().value(QStringLiteral("name")).toString();

    QJsonObject store;
    store.insert(QStringLiteral("activeOperator"), active);
    store.insert(QStringLiteral("format"), QLatin1String(kFormat));
    store.insert(QStringLiteral("schemaVersion"), 1);
    store.insert(QStringLiteral("updatedAt"), now);
    store.insert(QStringLiteral("users"), users);
    return store;
}

} // namespace quorvel::operators
