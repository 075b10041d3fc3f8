/*
 * Checks who may run a command that needs a permission. The decision itself is tested as a plain
 * function of the store's JSON, the operator setting and the permission name; the other tests put
 * a real users store on disk and go through operatorHasPermission() or requirePermission(). Three
 * situations must stay apart: no store allows everything, a readable store grants only what it
 * lists or what an admin role implies, and a damaged store refuses everything. A refusal by
 * requirePermission() shows one warning and is recorded in the audit trail.
 */
#include "operators/PermissionGate.h"
#include "operators/UsersStore.h"

#include "OperatorsTestSupport.h"

#include <QJsonArray>
#include <QSettings>

using namespace quorvel;
using namespace quorvel::operators;

class TestPermissionGate : public QObject
{
    Q_OBJECT

private slots:
    // Removes the store and the chosen operator before each test function and data row. A leftover
    // store would turn the case without a store into a refusal.
    void init()
    {
        QDir(usersStoreFolder()).removeRecursively();
        QSettings().clear();
    }

    void decision_data()
    {
        // Names and types must match the QFETCH lines in decision(); a mismatch aborts the row at
        // run time, not at compile time.
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("allowed");

        // The odd entries are deliberate: two names that differ only in case, "enabled" as a
        // string, a role in capitals, a missing permissions list and a number among the
        // permissions. "activeOperator" is empty, so an empty setting finds nobody.
        const QByteArray listed = R"({"activeOperator": "", "users": [
            {"name": "Vera", "role": "viewer", "permissions": ["design", "Export"]},
            {"name": "vera", "role": "admin"},
            {"name": "Olga", "role": "operator", "enabled": false, "permissions": ["print"]},
            {"name": "Sam", "role": "production", "enabled": "false", "permissions": ["export"]},
            {"name": "Ada", "role": "ADMIN", "permissions": []},
            {"name": "Nils", "role": "designer"},
            {"name": "Pia", "role": "designer", "permissions": [7, "print"]}
        ]})";
        // Once a store exists, nobody it does not name is let through.
        QTest::newRow("store without a users list") << QByteArray("{}") << "Vera"
                                                    << "export" << false;
        QTest::newRow("no users") << QByteArray(R"({"users": []})") << "Vera"
                                  << "export" << false;
        QTest::newRow("no active operator") << listed << ""
                                            << "export" << false;
        QTest::newRow("operator not listed") << listed << "Zed"
                                             << "export" << false;
        QTest::newRow("granted") << listed << "Vera"
                                 << "design" << true;
        // The list holds "Export" and the command asks for "export". Permission names are compared
        // exactly, unlike operator names.
        QTest::newRow("case of a permission counts") << listed << "Vera"
                                                     << "export" << false;
        QTest::newRow("setting in other case finds the entry") << listed << "VERA"
                                                               << "design" << true;
        // "vera" matches the admin entry letter for letter, yet the earlier "Vera" wins and has no
        // "manage-users". An exact match gets no preference over the order in the list.
        QTest::newRow("first of two like names decides") << listed << "vera"
                                                         << "manage-users" << false;
        QTest::newRow("disabled refused even manage-users") << listed << "Olga"
                                                            << "manage-users" << false;
        // Olga's list does contain "print", so being disabled outweighs a granted permission.
        QTest::newRow("disabled refused granted one") << listed << "olga"
                                                      << "print" << false;
        // Only the JSON boolean false disables an operator; the string "false" does not.
        QTest::newRow("string false counts as enabled") << listed << "Sam"
                                                        << "export" << true;
        // The admin role is recognized in any case and needs no list, so the empty one takes
        // nothing away.
        QTest::newRow("admin in capitals with empty list") << listed << "Ada"
                                                           << "rip-output" << true;
        // The role "designer" alone grants nothing; without a list there is no permission to find.
        QTest::newRow("missing permissions refuse") << listed << "Nils"
                                                    << "design" << false;
        QTest::newRow("non-string permissions skipped") << listed << "Pia"
                                                        << "print" << true;
        // With an empty setting the store's own "activeOperator" is used. Nils holds only
        // "design", so "export" is refused.
        QTest::newRow("store fallback when setting empty") << QByteArray(
            R"({"activeOperator": "Nils", "users": [{"name": "Nils", "permissions": ["design"]}]})")
                                                           << ""
                                                           << "export" << false;
    }
    void decision()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, setting);
        QFETCH(QString, permission);
        QFETCH(bool, allowed);
        // Passes the parsed object straight in, so these rows need no file and no settings.
        QCOMPARE(
            storeGrantsPermission(QJsonDocument::fromJson(store).object(), setting, permission), allowed);
    }

    void withoutStoreEverythingRunsSilently()
    {
        RecordingPrompter prompter;
        // With no store on disk the name does not matter; nobody has to be listed.
        setActiveOperatorSetting("anyone");
        for (const QString &permission : allPermissionNames()) {
            QVERIFY(operatorHasPermission(permission));
            QVERIFY(requirePermission(nullptr, permission, "Anything"));
        }
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(!QFile::exists(auditLogPath()));
    }

    void damagedStoreRefusesEverythingAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        // The content is 39 bytes long and ends inside the string "ad", so the reported position
        // 40 is one past its last byte.
        QTest::newRow("cut off") << QByteArray(R"({"users": [{"name": "Nils", "role": "ad)")
                                 << "is not valid JSON (unterminated string at byte 40).";
        QTest::newRow("array") << QByteArray("[]") << "holds no JSON object.";
        QTest::newRow("no users list") << QByteArray(R"({"activeOperator": "Nils"})")
                                       << "has no \"users\" list.";
        // A null QByteArray marks the row in which a folder takes the place of the store file. The
        // test tells it apart with isNull(), not isEmpty().
        QTest::newRow("folder") << QByteArray() << "cannot be opened (not a regular file but a folder).";
    }
    void damagedStoreRefusesEverythingAndSaysWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        RecordingPrompter prompter;
        if (content.isNull())
            QVERIFY(QDir().mkpath(usersStorePath()));
        else
            QVERIFY(writeText(usersStorePath(), content));
        setActiveOperatorSetting("Nils");
        // A damaged store must not be treated like a missing one, which would allow all of these.
        for (const QString &permission : allPermissionNames())
            QVERIFY2(!operatorHasPermission(permission), qPrintable(permission));

        QVERIFY(!requirePermission(nullptr, "manage-users", "Users & Roles"));
        QCOMPARE(prompter.messages.size(), 1);
        // The two-argument arg() fills both places in one pass, so a percent sign in the path is
        // not taken for another placeholder.
        QCOMPARE(prompter.lastText(),
            QString("The active operator 'Nils' is not allowed to use Users & Roles.\nRequired permission: "
                    "manage-users\nThe users store %1 %2 Commands that need a permission stay refused until "
                    "the file is repaired.")
                .arg(usersStorePath(), problem));
        // Neither replaced nor re-initialised: the file is as it was.
        if (!content.isNull()) {
            // Read as raw bytes, so even a rewrite with equal JSON content but other spacing would
            // fail.
            QFile file(usersStorePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
        // The trail holds one JSON object per line, and the newest entry is the last one.
        const QJsonObject line = QJsonDocument::fromJson(fileLines(auditLogPath()).last()).object();
        QVERIFY(line.value("details").toObject().value("reason").toString().contains(usersStorePath()));
    }

    void unlistedOrDisabledOperatorIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not listed") << "Zed" << "The operator 'Zed' is not listed in the users store.";
        // The message repeats the name as it stands in the setting, "olga", not "Olga" as in the
        // store.
        QTest::newRow("disabled") << "olga" << "The operator 'olga' is disabled in the users store.";
        QTest::newRow("none chosen") << "" << "No active operator is chosen in the users store.";
    }
    void unlistedOrDisabledOperatorIsRefusedWithTheReason()
    {
        QFETCH(QString, setting);
        QFETCH(QString, reason);
        RecordingPrompter prompter;
        // Both users are admins, so a missing permission cannot be the cause of a refusal; only
        // the listing, the enabled flag or the empty choice can.
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Ada", "role": "admin"},
            {"name": "Olga", "role": "admin", "enabled": false}]})"));
        setActiveOperatorSetting(setting);
        QVERIFY(!requirePermission(nullptr, "design", "Create Text"));
        // Only the end is compared, because the first line names the operator and differs from row
        // to row.
        QVERIFY(prompter.lastText().endsWith("\nRequired permission: design\n" + reason));
    }

    void refusalWarnsAndAudits()
    {
        RecordingPrompter prompter;
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Nils", "role": "designer",
            "permissions": ["design", "export"]}]})"));
        // The blanks must not keep the entry from being found, and they must not appear in the
        // message or the trail.
        setActiveOperatorSetting(" Nils ");

        // Granted first: the single message and single audit line counted below also prove that a
        // granted request leaves no trace.
        QVERIFY(requirePermission(nullptr, "export", "PDF export"));
        QVERIFY(!requirePermission(nullptr, "rip-output", "separation export"));
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(prompter.messages.first().title, QString("Permission required"));
        // Ends after the permission, with no reason line: Nils is listed and enabled and simply
        // lacks "rip-output".
        QCOMPARE(prompter.messages.first().text,
            QString("The active operator 'Nils' is not allowed to use separation export.\n"
                    "Required permission: rip-output"));

        const QList<QByteArray> lines = fileLines(auditLogPath());
        QCOMPARE(lines.size(), 1);
        const QJsonObject line = QJsonDocument::fromJson(lines.first()).object();
        QCOMPARE(line.value("action").toString(), QString("permission-denied"));
        QCOMPARE(line.value("activeOperator").toString(), QString("Nils"));
        const QJsonObject details = line.value("details").toObject();
        QCOMPARE(details.value("operator").toString(), QString("Nils"));
        QCOMPARE(details.value("permission").toString(), QString("rip-output"));
        QCOMPARE(details.value("actionLabel").toString(), QString("separation export"));
    }

    // No operator is set here, so the decision uses the store's Vera, who holds "design" but not
    // "export". The message and the audit details still say "unknown", and the audit line's own
    // "activeOperator" stays empty, because these come from the setting.
    void refusalThroughStoreOperatorNamesUnknown()
    {
        RecordingPrompter prompter;
        QVERIFY(writeText(usersStorePath(), R"({"activeOperator": "Vera", "users": [{"name": "Vera",
            "role": "viewer", "permissions": ["design"]}]})"));
        QVERIFY(!requirePermission(nullptr, "export", "PDF export"));
        QCOMPARE(prompter.lastText(),
            QString("The active operator 'unknown' is not allowed to use PDF export.\nRequired permission: "
                    "export"));
        const QJsonObject line = QJsonDocument::fromJson(fileLines(auditLogPath()).first()).object();
        QCOMPARE(line.value("activeOperator").toString(), QString());
        QCOMPARE(line.value("details").toObject().value("operator").toString(), QString("unknown"));
    }

    void refusalStillWarnsWhenTheTrailCannotBeWritten()
    {
        RecordingPrompter prompter;
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Olga", "enabled": false}]})"));
        QVERIFY(QDir().mkpath(auditLogPath())); // a folder where the trail should be
        setActiveOperatorSetting("Olga");
        // The refusal and its warning must not depend on the audit entry being written.
        QVERIFY(!requirePermission(nullptr, "manage-users", "Users & Roles"));
        QCOMPARE(prompter.messages.size(), 1);
    }

    // Swaps the store between two calls with nothing else in between. A cached decision would keep
    // refusing "export" after the second write.
    void decisionFollowsTheFileWithoutCaching()
    {
        setActiveOperatorSetting("Nils");
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Nils", "permissions": ["print"]}]})"));
        QVERIFY(!operatorHasPermission("export"));
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Nils", "permissions": ["export"]}]})"));
        QVERIFY(operatorHasPermission("export"));
    }
};

OPERATORS_TEST_MAIN(TestPermissionGate)
#include "tst_permission_gate.moc"
