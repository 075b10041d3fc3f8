/*
 * Exercises the operators' users store, audit trail and profile import through real files,
 * checking both the parsed values and the exact text on disk. Reads are checked to separate a
 * missing store from a damaged one, saves and appends are read back byte by byte, and imported
 * profiles are compared field by field after normalising. The tests share state outside the
 * process: the users store folder, the application settings and, for one test, the USER variable.
 * The folder and settings are wiped before each test and data row, so a test builds the files it
 * needs itself and none depends on the order of the others. Two tests reach further: one runs two
 * writer processes against the same audit log, the other feeds the readers unusual file kinds
 * under a watchdog.
 */
#include "operators/UsersStore.h"

#include "OperatorsTestSupport.h"
#include "SharedFileTraps.h"

#include "operators/ToolFiles.h"

#include <talv/plugins/RegularFile.h>

#include <QJsonArray>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

using namespace quorvel;
using namespace quorvel::operators;

namespace {

// Matches a UTC time with exactly three millisecond digits, such as 2024-01-01T00:00:00.000Z. The
// same time without ".000" does not match.
const QRegularExpression kTimestamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));

// Keeps order and duplicates. An element that is not a string becomes an empty string instead of
// vanishing, so a comparison with the expected list still fails on it.
QStringList names(const QJsonArray &array)
{
    QStringList result;
    for (const QJsonValue &value : array)
        result << value.toString();
    return result;
}

// An index past the end gives an undefined value and so an empty object. A missing user therefore
// shows up as a failed field comparison, not as a crash.
QJsonObject user(const QJsonObject &store, int index)
{
    return store.value(QStringLiteral("users")).toArray().at(index).toObject();
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data supplies the rows for the slot of the
// same name, and init() runs again before each row.
class TestUsersStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Several tests count on the folder being absent at the start, for example to show that
        // appending an audit event creates it.
        QDir(usersStoreFolder()).removeRecursively();
        // The active operator must be unset here: the audit test expects its first event to carry
        // an empty name.
        QSettings().clear();
    }

    void defaultPermissions_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("expected");
        // The comparison is of ordered lists, so the admin defaults must have the same order as
        // allPermissionNames(), not just the same members.
        QTest::newRow("admin in capitals") << "ADMIN" << allPermissionNames();
        QTest::newRow("production with capital P")
            << "Production"
            << QStringList { "export", "print", "production", "manage-inventory", "configure-hotfolders",
                   "rip-output" };
        QTest::newRow("operator") << "operator" << QStringList { "print", "production" };
        QTest::newRow("designer") << "designer" << QStringList { "design", "export" };
        QTest::newRow("proof") << "proof" << QStringList { "approve-proof" };
        QTest::newRow("viewer") << "viewer" << QStringList { "design" };
        // An empty or unknown role falls back to the same single permission as viewer, so a
        // mistyped role does not gain rights.
        QTest::newRow("empty") << "" << QStringList { "design" };
        QTest::newRow("unknown") << "supervisor" << QStringList { "design" };
    }
    void defaultPermissions()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, expected);
        QCOMPARE(names(defaultPermissionsForRole(role)), expected);
    }

    void readingTellsMissingFromDamaged_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("problem"); // after "The users store <path> "
        // The states travel as int because a test column of the enum type would need its own
        // metatype registration.
        const int missing = int(UsersStoreFile::State::Missing);
        const int damaged = int(UsersStoreFile::State::Damaged);
        const int loaded = int(UsersStoreFile::State::Loaded);
        QTest::newRow("no file") << QByteArray() << missing << QString();
        // Valid JSON, so it passes the parser and is refused for its top-level type, with a
        // message of its own.
        QTest::newRow("array") << QByteArray("[{\"users\": []}]") << damaged << "holds no JSON object.";
        // The text is 11 bytes long, so the reported offset is the end of the input, where the
        // parser still waited for the closing bracket.
        QTest::newRow("cut off") << QByteArray("{\"users\": [") << damaged
                                 << "is not valid JSON (unterminated array at byte 11).";
        // Empty but not null: a file of zero bytes is written, which counts as damaged and not as
        // missing.
        QTest::newRow("empty file") << QByteArray("") << damaged
                                    << "is not valid JSON (illegal value at byte 0).";
        // Qt's parser takes only an object or an array at the top level, so a bare number is a
        // parse error and not the "no JSON object" case.
        QTest::newRow("number") << QByteArray("42") << damaged
                                << "is not valid JSON (illegal value at byte 1).";
        QTest::newRow("empty object") << QByteArray("{}") << damaged << "has no \"users\" list.";
        QTest::newRow("users not a list") << QByteArray("{\"users\": {}}") << damaged
                                          << "has no \"users\" list.";
        QTest::newRow("store") << QByteArray("{\"users\": []}") << loaded << QString();
    }
    void readingTellsMissingFromDamaged()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, state);
        QFETCH(QString, problem);
        // Must test for null, not for empty: isEmpty() would also skip the "empty file" row and
        // turn it into a missing file.
        if (!content.isNull())
            QVERIFY(writeText(usersStorePath(), content));
        const UsersStoreFile read = readUsersStore();
        QCOMPARE(int(read.state), state);
        // Missing and Loaded both come with an empty problem, so callers have to look at the state
        // to tell them apart.
        QCOMPARE(read.problem,
            problem.isEmpty() ? QString() : QString("The users store %1 %2").arg(usersStorePath(), problem));
        // Only a loaded file hands out content. The smallest loaded store still has its "users"
        // key and so is not empty.
        QCOMPARE(read.store.isEmpty(), state != int(UsersStoreFile::State::Loaded));
        // Reading changes nothing.
        QCOMPARE(QFile::exists(usersStorePath()), !content.isNull());
        // A reader that repaired or reformatted a damaged file would change its length.
        if (!content.isNull())
            QCOMPARE(QFile(usersStorePath()).size(), content.size());
    }

    void saveStampsFormatAndReplacesOldValues()
    {
        QJsonObject store;
        store.insert("users", QJsonArray());
        store.insert("format", "OTHER");
        store.insert("schemaVersion", "1.0");
        store.insert("updatedAt", "yesterday");
        // The "nested" folder does not exist yet, so saving has to create the parent folders too.
        const QString path = usersStoreFolder() + "/nested/users.json";
        QVERIFY(saveUsersStore(path, store));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.endsWith("}\n"));
        // Pins the four-space indentation. The comma is there because other keys sort after
        // "format".
        QVERIFY(text.contains("\n    \"format\": \"TALV_USERS_ROLES\",\n"));
        const QJsonObject saved = QJsonDocument::fromJson(text).object();
        // QJsonValue compares type as well as value, so the old text "1.0" has to be replaced by
        // the number 1.
        QCOMPARE(saved.value("schemaVersion"), QJsonValue(1));
        QVERIFY(kTimestamp.match(saved.value("updatedAt").toString()).hasMatch());
        // Keys in ascending order, whatever order they were set in.
        QVERIFY(text.indexOf("\"format\"") < text.indexOf("\"schemaVersion\""));
        // indexOf() gives -1 for an absent key, which would count as earlier. The checks above
        // have already shown that these keys are present.
        QVERIFY(text.indexOf("\"schemaVersion\"") < text.indexOf("\"updatedAt\""));
        QVERIFY(text.indexOf("\"updatedAt\"") < text.indexOf("\"users\""));
    }

    void saveFailureKeepsTheOldFile()
    {
        QVERIFY(writeText(usersStorePath(), "{\"keep\": true}\n"));
        // A folder where the file's folder should be makes the write impossible.
        const QString blocked = usersStoreFolder() + "/blocked";
        // "blocked" is a plain file, so no folder can be made at that path and the save below has
        // to return false.
        QVERIFY(writeText(blocked, "file, not a folder"));
        QVERIFY(!saveUsersStore(blocked + "/users.json", QJsonObject()));
        // The failed save aimed at another path in the same folder. The store at the usual path
        // must still hold its content.
        QCOMPARE(readJsonObject(usersStorePath()).value("keep"), QJsonValue(true));
    }

    void auditAppendsOneLinePerEvent()
    {
        QVERIFY(!QDir(usersStoreFolder()).exists());
        appendAuditEvent("user-created", QJsonObject());
        QList<QByteArray> lines = fileLines(auditLogPath());
        QCOMPARE(lines.size(), 1);
        const QJsonObject first = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(first.value("action").toString(), QString("user-created"));
        // Needed before the next check: an absent key would also read as an empty string.
        QVERIFY(first.contains("activeOperator"));
        QCOMPARE(first.value("activeOperator").toString(), QString());
        QCOMPARE(first.value("details"), QJsonValue(QJsonObject()));
        QVERIFY(kTimestamp.match(first.value("timestamp").toString()).hasMatch());
        // Shows compact JSON, which keeps an event on one line. It works because no value in this
        // event holds a space.
        QVERIFY(!lines.first().contains(' '));
        // Keys come out sorted, so the timestamp follows details and the prefix before it is the
        // same on every run.
        QVERIFY(
            lines.first().startsWith("{\"action\":\"user-created\",\"activeOperator\":\"\",\"details\":{}"));

        // The spaces around the name must be gone when it is read back and when it is stamped on
        // later events.
        setActiveOperatorSetting("  alice  ");
        QCOMPARE(activeOperatorName(), QString("alice"));
        appendAuditEvent("user-deleted", QJsonObject { { "name", "bob" } });
        lines = fileLines(auditLogPath());
        QCOMPARE(lines.size(), 2);
        const QJsonObject second = QJsonDocument::fromJson(lines.at(1)).object();
        QCOMPARE(second.value("activeOperator").toString(), QString("alice"));
        QCOMPARE(second.value("details").toObject().value("name").toString(), QString("bob"));

        QFile file(auditLogPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith("}\n"));
    }

    // Two designers (or a designer and a tool) append at the same moment: every line of the trail
    // stays one whole event.
    void concurrentAppendsFromTwoProcessesKeepOneEventPerLine()
    {
        const int perProcess = 2000;
        QList<QProcess *> writers;
        for (const char *name : { "a", "b" }) {
            // The test object is the parent, so the processes still have an owner when a failed
            // check returns early. On the normal path they are deleted after both have finished.
            auto *process = new QProcess(this);
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QStringLiteral(TALV_TEST_BIN_DIR "/talv_audit_appender"),
                { QString::number(perProcess), QLatin1String(name) });
            QVERIFY2(process->waitForStarted(), qPrintable(process->errorString()));
            writers << process;
        }
        // Waiting is a separate loop so that both writers are started before either is waited for.
        // Waiting inside the first loop would run them one after the other and test no overlap.
        for (QProcess *process : std::as_const(writers)) {
            QVERIFY(process->waitForFinished(120000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        qDeleteAll(writers);

        QFile file(auditLogPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray trail = file.readAll();
        QVERIFY(trail.endsWith('\n'));
        QList<QByteArray> lines = trail.split('\n');
        // The trail ends in a newline, so split() adds an empty last element: "x\ny\n" gives "x",
        // "y" and "". Without it, 2 * 2000 = 4000 lines remain.
        lines.removeLast();
        QCOMPARE(lines.size(), 2 * perProcess);
        // Holds the number expected next from each writer, counting from 0.
        QMap<QString, int> next { { "a", 0 }, { "b", 0 } };
        for (const QByteArray &line : std::as_const(lines)) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            // A torn or merged line does not parse and gives an empty object, so its action is
            // empty and the check fails with the line printed.
            QVERIFY2(event.value("action").toString() == QLatin1String("concurrent-test"), line.constData());
            const QJsonObject details = event.value("details").toObject();
            const QString writer = details.value("writer").toString();
            // Each writer's events arrive whole and in its own order.
            QCOMPARE(details.value("n").toInt(), next[writer]++);
        }
        // With 4000 lines in total, 2000 from each writer leaves no room for a lost, doubled or
        // foreign event.
        QCOMPARE(next.value("a"), perProcess);
        QCOMPARE(next.value("b"), perProcess);
    }

    void auditLineAfterAnUnfinishedOneStandsAlone()
    {
        // The fragment has no newline at its end, as after a write that was interrupted.
        QVERIFY(writeText(auditLogPath(), "{\"action\":\"cut off"));
        appendAuditEvent("user-created", QJsonObject());
        const QList<QByteArray> lines = fileLines(auditLogPath());
        // The append has to end the fragment's line first. Otherwise the new event would be glued
        // to it and neither could be parsed.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(), QByteArray("{\"action\":\"cut off"));
        QCOMPARE(QJsonDocument::fromJson(lines.at(1)).object().value("action").toString(),
            QString("user-created"));
    }

    void firstRunStoreNamesTheSystemUser_data()
    {
        QTest::addColumn<QByteArray>("user");
        // A separate column, because a variable that is not set and one that is set to nothing are
        // different cases.
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("marta") << true << "marta";
        QTest::newRow("unset") << QByteArray() << false << "operator";
        // A name of spaces only counts as no name and gets the same fallback as an unset variable.
        QTest::newRow("blank") << QByteArray("  ") << true << "operator";
    }
    void firstRunStoreNamesTheSystemUser()
    {
        QFETCH(QByteArray, user);
        QFETCH(bool, set);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("USER");
        // qgetenv() returns an empty array both for an unset and for an empty variable, so this
        // flag is needed to restore the right one.
        const bool wasSet = qEnvironmentVariableIsSet("USER");
        if (set)
            qputenv("USER", user);
        else
            qunsetenv("USER");
        const QJsonObject store = firstRunUsersStore();
        // Restored before the first check: a failing QCOMPARE returns at once and would leave the
        // changed USER to the tests that follow.
        if (wasSet)
            qputenv("USER", saved);
        else
            qunsetenv("USER");

        QCOMPARE(store.value("activeOperator").toString(), expected);
        QCOMPARE(store.value("format").toString(), QString("TALV_USERS_ROLES"));
        QCOMPARE(store.value("schemaVersion"), QJsonValue(1));
        // The fetched variable "user" hides the helper function of the same name, hence the
        // leading colons.
        const QJsonObject admin = ::user(store, 0);
        QCOMPARE(store.value("users").toArray().size(), 1);
        QCOMPARE(admin.value("name").toString(), expected);
        QCOMPARE(admin.value("role").toString(), QString("admin"));
        QCOMPARE(admin.value("enabled"), QJsonValue(true));
        QCOMPARE(names(admin.value("permissions").toArray()), allPermissionNames());
        QCOMPARE(admin.value("notes").toString(), QString("Initial local administrator"));
        QVERIFY(admin.contains("createdAt"));
        // A fresh administrator has only a creation time, unlike imported profiles, which do get
        // "updatedAt".
        QVERIFY(!admin.contains("updatedAt"));
    }

    void parseRefusesFilesWithoutUsableUsers_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        // Two refusals are kept apart: this one is for a list that is absent, of the wrong type or
        // empty, the next for a list whose entries all lack a usable name.
        const QString none = "The selected file does not contain any users.";
        const QString invalid = "The selected file does not contain any valid user profiles.";
        QTest::newRow("no users key") << QByteArray("{}") << none;
        QTest::newRow("users not an array") << QByteArray("{\"users\": {\"name\": \"a\"}}") << none;
        QTest::newRow("empty array") << QByteArray("{\"users\": []}") << none;
        // One entry for each way to have no usable name: no key, only spaces, a number, and a bare
        // string in place of an object.
        QTest::newRow("no names") << QByteArray(
            "{\"users\": [{}, {\"name\": \"  \"}, {\"name\": 7}, \"alice\"]}")
                                  << invalid;
    }
    void parseRefusesFilesWithoutUsableUsers()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QString message;
        // An empty object signals refusal, and the reason comes back through the pointer.
        QVERIFY(parseUserProfiles(QJsonDocument::fromJson(file).object(), &message).isEmpty());
        QCOMPARE(message, error);
    }

    void parseNormalisesEntries()
    {
        // Six entries give five users: the second, "alice", equals the first once spaces and case
        // are ignored, and the first one wins, with its designer role.
        const QByteArray file = R"({
            "format": "SOMETHING_ELSE",
            "activeOperator": " BOB ",
            "users": [
                {"name": " Alice ", "role": " Designer ", "permissions": ["PRINT", " print ", "fly"],
                 "enabled": "false", "notes": "  keep  ", "createdAt": "2024-01-01T00:00:00.000Z",
                 "extra": 1},
                {"name": "alice", "role": "admin"},
                {"name": "Bob", "role": 5, "enabled": 0},
                {"name": "carol", "enabled": false, "createdAt": ""},
                {"name": "dave", "role": "operator", "permissions": "print"},
                {"name": "erin", "role": "viewer", "permissions": []}
            ]})";
        QString error;
        const QJsonObject store = parseUserProfiles(QJsonDocument::fromJson(file).object(), &error);
        QVERIFY2(!store.isEmpty(), qPrintable(error));
        // A foreign format name is no reason to refuse the file. It is simply replaced.
        QCOMPARE(store.value("format").toString(), QString("TALV_USERS_ROLES"));
        QCOMPARE(store.value("schemaVersion"), QJsonValue(1));
        QVERIFY(kTimestamp.match(store.value("updatedAt").toString()).hasMatch());
        const QJsonArray users = store.value("users").toArray();
        QCOMPARE(users.size(), 5);

        const QJsonObject alice = users.at(0).toObject();
        // keys() is sorted, so this is the full set of fields: the unknown "extra" is dropped and
        // "updatedAt" is added.
        QCOMPARE(alice.keys(),
            QStringList({ "createdAt", "enabled", "name", "notes", "permissions", "role", "updatedAt" }));
        QCOMPARE(alice.value("name").toString(), QString("Alice"));
        QCOMPARE(alice.value("role").toString(), QString("designer"));
        // "PRINT" and " print " both become "print" and are merged, and the unknown "fly" is
        // dropped.
        QCOMPARE(names(alice.value("permissions").toArray()), QStringList { "print" });
        // The text "false" does not disable a user, nor does Bob's number 0 below. Carol's JSON
        // false does.
        QCOMPARE(alice.value("enabled"), QJsonValue(true));
        // Notes are free text and keep their outer spaces, unlike names and roles.
        QCOMPARE(alice.value("notes").toString(), QString("  keep  "));
        QCOMPARE(alice.value("createdAt").toString(), QString("2024-01-01T00:00:00.000Z"));

        const QJsonObject bob = users.at(1).toObject();
        // A role that is not a string becomes operator, and the permissions that Bob's entry
        // leaves out then follow from that role.
        QCOMPARE(bob.value("role").toString(), QString("operator"));
        QCOMPARE(names(bob.value("permissions").toArray()), QStringList({ "print", "production" }));
        QCOMPARE(bob.value("enabled"), QJsonValue(true));
        // Bob has no creation time, so one is stamped during the import.
        QVERIFY(kTimestamp.match(bob.value("createdAt").toString()).hasMatch());

        const QJsonObject carol = users.at(2).toObject();
        QCOMPARE(carol.value("enabled"), QJsonValue(false));
        // A creation time that is present but empty is not replaced by a new stamp, in contrast to
        // Bob's absent one.
        QCOMPARE(carol.value("createdAt").toString(), QString(""));
        // Only a missing list takes the role's defaults (Bob's above); a list that names nothing
        // valid, or is empty, grants nothing.
        QCOMPARE(users.at(3).toObject().value("permissions"), QJsonValue(QJsonArray()));
        // Index 4 is erin, the sixth entry in the file, because the dropped second "alice" moves
        // later users up by one. Index 3 is dave, whose permissions are a string and not a list.
        QCOMPARE(users.at(4).toObject().value("permissions"), QJsonValue(QJsonArray()));

        // The requested operator, found ignoring case, in the entry's own spelling.
        QCOMPARE(store.value("activeOperator").toString(), QString("Bob"));
    }

    void parseChoosesTheActiveOperator_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        // The request for b is passed over because b is disabled, and so is a, which leaves c as
        // the first enabled user.
        QTest::newRow("requested is disabled")
            << QByteArray(R"({"activeOperator": "b", "users": [{"name": "a", "enabled": false},
                {"name": "b", "enabled": false}, {"name": "c"}]})")
            << "c";
        // With nobody enabled the first user is still chosen, so the store does not end up without
        // an active operator.
        QTest::newRow("all disabled")
            << QByteArray(R"({"users": [{"name": "a", "enabled": false}, {"name": "b", "enabled": false}]})")
            << "a";
        QTest::newRow("none requested") << QByteArray(R"({"users": [{"name": "a"}, {"name": "b"}]})") << "a";
    }
    void parseChoosesTheActiveOperator()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        const QJsonObject store = parseUserProfiles(QJsonDocument::fromJson(file).object());
        QCOMPARE(store.value("activeOperator").toString(), expected);
    }

    // The users folder and the record folders of the tools (orders, inventory) are filled by
    // other programs too: whatever lies there, the readers take it at once, read a valid file
    // and name what the others are.
    void sharedFilesOfEveryKind_data()
    {
        // Empty reason: read.
        talv::testing::addSharedFileTrapRows("problem", talv::plugins::kMaxSharedSettingsFileBytes);
    }
    void sharedFilesOfEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QByteArray valid = R"({"users": [{"name": "Ada", "role": "admin"}]})";
        const QString store = dir.filePath(QStringLiteral("users/users.json"));
        const QString audit = dir.filePath(QStringLiteral("users/audit.jsonl"));
        const QString record = dir.filePath(QStringLiteral("orders/a.order.json"));
        // Each trap is built with the limit for its kind of file: the settings limit for the store
        // and the record, the log limit for the audit trail.
        QVERIFY(talv::testing::makeSharedFileTrap(
            kind, store, talv::plugins::kMaxSharedSettingsFileBytes, valid));
        QVERIFY(talv::testing::makeSharedFileTrap(
            kind, audit, talv::plugins::kMaxSharedLogFileBytes, R"({"action": "operator-switched"})"));
        QVERIFY(talv::testing::makeSharedFileTrap(
            kind, record, talv::plugins::kMaxSharedSettingsFileBytes, valid));
        // Has to exist before the first read: opening a FIFO for reading normally blocks until a
        // writer opens it, and the test would hang there.
        const talv::testing::FifoWatchdog watchdog({ store, audit, record });

        const UsersStoreFile users = readUsersStoreFile(store);
        // This reader returns only a list, so an unusable log shows as no events instead of a
        // state or a message.
        QCOMPARE(readAuditEvents(audit).size(), problem.isEmpty() ? 1 : 0);
        RecordFileState state;
        QString recordProblem;
        const QJsonObject read = readRecordFile(record, &state, &recordProblem);
        // Asked only after all three readers have returned, so one check covers them all.
        QVERIFY2(!watchdog.released(), "a reader waited for a writer of the FIFO");
        if (problem.isEmpty()) {
            QCOMPARE(users.state, UsersStoreFile::State::Loaded);
            QCOMPARE(state, RecordFileState::Read);
            QCOMPARE(read.value("users").toArray().size(), 1);
            return;
        }
        QCOMPARE(users.state, UsersStoreFile::State::Damaged);
        // The message has to name both the path and the reason, so that a user can find the file.
        QVERIFY2(users.problem.contains(store) && users.problem.contains(problem), qPrintable(users.problem));
        QCOMPARE(state, RecordFileState::Unreadable);
        // A folder is named as one before it is opened.
        QVERIFY2(recordProblem.contains(kind == QLatin1String("folder") ? QStringLiteral("folder") : problem),
            qPrintable(recordProblem));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the definition.
OPERATORS_TEST_MAIN(TestUsersStore)
#include "tst_users_store.moc"
