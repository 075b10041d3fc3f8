// The base of the intake plug-ins over a probe with the webhook plug-in's row: what it answers
// from the row, the four shared folders, the listing of "incoming", the JSON job life prepared
// by the plug-in's own preparation, and the static move that nothing but a test can reach.
#include "AutomationIntakeFormats.h"
#include "AutomationIntakePlugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace talv::plugins;

namespace {

// The parent folders are made first because opening a QFile for writing does not create them. A
// failed open or a short write ends the whole run through qFatal: a QVERIFY here would return only
// from this helper and let the test go on without its file.
void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Accepts a document whose "ok" is true; its preparation also notes that it ran.
class ProbeIntake : public AutomationIntakePlugin
{
    Q_OBJECT

public:
    // The id alone selects the catalogue row. The mask decides which files are listed, and
    // "probe-json" comes back as each job's "sourceFormat". The seven texts are passed by
    // position, so their order matters: the tests below expect the first for an empty workspace
    // path, the sixth for bad JSON and the seventh for a failed move.
    ProbeIntake()
        : AutomationIntakePlugin("com.talv.plugins.automation.webhook", { QStringLiteral("*.json") },
            QStringLiteral("probe-json"),
            { QStringLiteral("Probe workspace path is required."),
                QStringLiteral("Could not create probe folder '%1'."),
                QStringLiteral("Probe input path is required."),
                QStringLiteral("Probe input file does not exist."),
                QStringLiteral("Could not read probe file."), QStringLiteral("Probe JSON is invalid."),
                QStringLiteral("Could not move '%1' to '%2'.") })
    { }

    // Counts before handing on to the base, so that a test can tell whether the base's job
    // handling came through this override or went past it.
    bool prepareWorkspace(const QString &workspacePath, AutomationResult &result) override
    {
        ++preparations;
        return AutomationIntakePlugin::prepareWorkspace(workspacePath, result);
    }

    // The lambda is the only part of the job life that belongs to the probe: true accepts the
    // document, false refuses it with the reason left in the result. A document without "ok", or
    // with an "ok" that is not a boolean, is refused too, since toBool() then gives false.
    bool processJob(const AutomationJob &job, AutomationResult &result) override
    {
        return processJsonJob(job, result, [](const QJsonObject &document, const QByteArray &, AutomationResult &checked) {
            if (document.value(QLatin1String("ok")).toBool())
                return true;
            checked.errors.append(QStringLiteral("not ok"));
            return false;
        });
    }

    int preparations = 0;
};

} // namespace

class AutomationIntakeTest : public QObject
{
    Q_OBJECT

private slots:
    void answersFromTheRow();
    void sharedFolders();
    void jsonJobLife_data();
    void jsonJobLife();
    void staticMoveNeverReplaces();
    void sharedIncomingOwnership_data();
    void sharedIncomingOwnership();
};

// The probe passes no automation type to its base, so "webhook" can only have come from the row
// found by the id.
void AutomationIntakeTest::answersFromTheRow()
{
    ProbeIntake probe;
    QCOMPARE(probe.automationType(), QStringLiteral("webhook"));
    QCOMPARE(probe.id(), QStringLiteral("com.talv.plugins.automation.webhook"));
}

void AutomationIntakeTest::sharedFolders()
{
    QTemporaryDir dir;
    const QString ws = dir.path();
    QCOMPARE(ProbeIntake::incomingDirPath(ws), ws + QStringLiteral("/incoming"));
    QCOMPARE(ProbeIntake::processingDirPath(ws), ws + QStringLiteral("/processing"));
    QCOMPARE(ProbeIntake::doneDirPath(ws), ws + QStringLiteral("/done"));
    QCOMPARE(ProbeIntake::errorDirPath(ws), ws + QStringLiteral("/error"));

    ProbeIntake probe;
    AutomationResult result;
    // An empty path must be refused with the probe's own text. The same result then goes into the
    // call that succeeds, and from there on only its metadata is read, not its errors.
    QVERIFY(!probe.prepareWorkspace(QString(), result));
    QCOMPARE(result.errors, QStringList { "Probe workspace path is required." });
    QVERIFY(probe.prepareWorkspace(ws, result));
    // Each folder must exist on disk and be reported under its name plus "Dir": "incoming" gives
    // the key "incomingDir" with the value ws + "/incoming".
    for (const char *name : { "incoming", "processing", "done", "error" }) {
        QVERIFY2(QFileInfo(ws + QLatin1Char('/') + QLatin1String(name)).isDir(), name);
        QCOMPARE(result.metadata.value(QLatin1String(name) + QStringLiteral("Dir")).toString(),
            ws + QLatin1Char('/') + QLatin1String(name));
    }

    // "b" is written before "a", yet "a" is expected first, so the listing must not follow the
    // order of writing. The text file does not match "*.json", which leaves two jobs out of three
    // files.
    write(ws + QStringLiteral("/incoming/b.json"), "{}");
    write(ws + QStringLiteral("/incoming/a.json"), "{}");
    write(ws + QStringLiteral("/incoming/notes.txt"), "");
    const QList<AutomationJob> jobs = probe.pendingJobs(ws);
    QCOMPARE(jobs.size(), 2);
    // The job id is the file name without its suffix: "a.json" gives "a".
    QCOMPARE(jobs.at(0).jobId, QStringLiteral("a"));
    QCOMPARE(jobs.at(0).folder, ws);
    // The whole map is compared, so an additional metadata key would fail as well. The outer
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    QCOMPARE(jobs.at(1).metadata, (QVariantMap { { "sourceFormat", "probe-json" } }));
}

void AutomationIntakeTest::jsonJobLife_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("errors");

    // The folder column names where the file must end up, and the errors column is the full list
    // expected, so an accepted job must leave no error at all.
    QTest::newRow("accepted") << QByteArray(R"({"ok": true})") << true << "done" << QStringList();
    QTest::newRow("refused") << QByteArray(R"({"ok": false})") << false << "error"
                             << QStringList { "not ok" };
    // A lone brace does not parse. The list holds only the parse message and no "not ok", so the
    // checker must not have added its own refusal.
    QTest::newRow("not JSON") << QByteArray("{") << false << "error"
                              << QStringList { "Probe JSON is invalid." };
}

void AutomationIntakeTest::jsonJobLife()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(QString, folder);
    QFETCH(QStringList, errors);

    QTemporaryDir dir;
    const QString ws = dir.path();
    write(ws + QStringLiteral("/incoming/job.json"), content);
    ProbeIntake probe;
    const QList<AutomationJob> jobs = probe.pendingJobs(ws);
    QCOMPARE(jobs.size(), 1);

    // No preparation is called here although only "incoming" exists so far; the folder the file
    // ends up in has to come from the preparation that processing a job runs itself.
    AutomationResult result;
    QCOMPARE(probe.processJob(jobs.first(), result), accepted);
    QCOMPARE(probe.preparations, 1); // the plug-in's own preparation, not the base's
    QCOMPARE(result.errors, errors);
    // For the accepted row this is ws + "/done/job.json", for the other two ws +
    // "/error/job.json". The name stays as it was because nothing in the target folder has taken
    // it.
    QCOMPARE(result.archivePath, ws + QLatin1Char('/') + folder + QStringLiteral("/job.json"));
    QVERIFY(QFileInfo::exists(result.archivePath));
    // The job still holds its path in "incoming", so this shows that the file was moved and not
    // copied.
    QVERIFY(!QFileInfo::exists(jobs.first().inputPath));
}

// Moves one file to a free target and then a second one to the same target, which must fail
// without touching either file.
void AutomationIntakeTest::staticMoveNeverReplaces()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.json"));
    const QString target = dir.filePath(QStringLiteral("done/a.json"));
    write(source, "new");

    AutomationResult result;
    QVERIFY(ProbeIntake::moveFile(source, target, result)); // the target's folder is made
    QVERIFY(result.errors.isEmpty());
    QVERIFY(!QFileInfo::exists(source));

    // The source is made again with other content, so that reading the target afterwards tells
    // which of the two files it holds.
    write(source, "newer");
    QVERIFY(!ProbeIntake::moveFile(source, target, result));
    // The list was empty after the first move, so this one message comes from the second. The
    // two-argument arg() fills both places in one pass, which keeps a percent sign in a path from
    // being taken for a marker.
    QCOMPARE(
        result.errors, QStringList { QStringLiteral("Could not move '%1' to '%2'.").arg(source, target) });
    QVERIFY(QFileInfo::exists(source));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("new"));
    // "done/a.json" is taken by now, so the number goes between base name and suffix: "a-1.json".
    QCOMPARE(ProbeIntake::uniquePath(dir.filePath(QStringLiteral("done")), QStringLiteral("a.json")),
        dir.filePath(QStringLiteral("done/a-1.json")));
}

// Each row gives an intake's type, a file name and its content, and whether that intake is to take
// the file out of an "incoming" folder it shares with others.
void AutomationIntakeTest::sharedIncomingOwnership_data()
{
    QTest::addColumn<QString>("intake");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("claims");

    // The documents hold nothing but their format, so a claim cannot depend on any other key.
    const QByteArray job = R"({"format": "TALV_AUTOMATION_JOB"})";
    const QByteArray event = R"({"format": "TALV_WEBHOOK_EVENT"})";
    const QByteArray request = R"({"format": "TALV_REST_API_REQUEST"})";
    const QByteArray ticket = R"({"format": "TALV_PRODUCTION_TICKET"})";
    // The general job format is claimed by all three intakes, whichever of them meets it.
    QTest::newRow("a job, REST") << "rest_api" << "j.json" << job << true;
    QTest::newRow("a job, webhook") << "webhook" << "j.json" << job << true;
    QTest::newRow("a job, hot folder") << "hotfolder" << "j.json" << job << true;
    QTest::newRow("an event, REST") << "rest_api" << "evt-1.webhook.json" << event << false;
    // The name has the ending of a request but the content is an event, and REST must leave it:
    // the format inside counts for more than the file name.
    QTest::newRow("an event named as a request, REST") << "rest_api" << "evt.api.json" << event << false;
    QTest::newRow("an event, webhook") << "webhook" << "evt-1.webhook.json" << event << true;
    QTest::newRow("an event, hot folder") << "hotfolder" << "evt.json" << event << false;
    QTest::newRow("a request, webhook") << "webhook" << "r.api.json" << request << false;
    QTest::newRow("a ticket, REST") << "rest_api" << "t.json" << ticket << false;
    QTest::newRow("a ticket, hot folder") << "hotfolder" << "t.json" << ticket << true;
    // Nobody else lists it, so it is not left to lie unseen.
    QTest::newRow("a request only the hot folder lists") << "hotfolder" << "r.talvjob" << request << true;
    // Reported by whichever intake meets it first.
    QTest::newRow("not JSON") << "rest_api" << "broken.json" << QByteArray("{") << true;
    // Valid JSON without a format is claimed just like the broken file above, and so is the
    // unknown format in the next row.
    QTest::newRow("no format") << "webhook" << "x.json" << QByteArray("{}") << true;
    QTest::newRow("a format nobody takes") << "hotfolder" << "x.json" << QByteArray(R"({"format": "TALV_FAX"})")
                                           << true;
    // The hot folder refuses an event named "evt.json" above, while this intake claims the same
    // name and content, so the answer depends on the intake's type too.
    QTest::newRow("an intake of its own folders") << "watch_csv" << "evt.json" << event << true;
}

// The file lies directly in the temporary folder, since the claim is asked with a type and a path
// alone and needs neither a plug-in object nor a prepared workspace.
void AutomationIntakeTest::sharedIncomingOwnership()
{
    QFETCH(QString, intake);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, claims);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    write(path, content);
    QCOMPARE(intakeClaimsFile(intake, path), claims);
}

QTEST_GUILESS_MAIN(AutomationIntakeTest)
#include "tst_automation_intake.moc"
