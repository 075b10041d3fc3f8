/*
 * Checks the shared folder workflow of the automation plug-ins against real files in temporary
 * folders: how paths are joined, how a free name is found, how files are moved, listed and read
 * after being claimed. Each test builds its own folder, so the tests do not depend on each other's
 * files. The small helpers at the top write, read and date files, and those that prepare files end
 * the program on failure, since later checks would mean nothing. The two move modes are run side
 * by side where they should agree and apart where they differ.
 */
#include "AutomationFileListing.h"
#include "AutomationFolderWorkflow.h"
#include "AutomationIntakeFormats.h"
#include "SharedFileTraps.h"

#include <talv/plugins/RegularFile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace talv::plugins;

namespace {

// Replaces the content of an existing file and makes missing parent folders. The file is closed on
// return, so a time set by touch() afterwards is not moved by a late write.
void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A QtTest macro would only return from this helper and let the calling test run on, so a
    // failure ends the program instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// An unreadable file gives a marker text and not empty bytes, so a missing file cannot pass for an
// empty one in a comparison.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void touch(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // The file must be open for its time to be set. ReadWrite does not truncate, so the content
    // written before is kept; WriteOnly alone would empty the file.
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(path));
}

// Builds a workflow with just the text of a failed move filled in, because that is the one message
// the tests compare. %1 takes the source and %2 the target.
AutomationFolderWorkflow workflow(AutomationMoveMode mode)
{
    AutomationWorkflowMessages messages;
    messages.moveFailed = QStringLiteral("Could not move '%1' to '%2'.");
    return AutomationFolderWorkflow({}, {}, messages, mode);
}

// Keeps the order of the list, so comparisons check sorting as well as selection.
QStringList names(const QFileInfoList &files)
{
    QStringList list;
    for (const QFileInfo &file : files)
        list.append(file.fileName());
    return list;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data is not a test itself: it supplies
// the rows for the test of the same name, which then runs once per row.
class AutomationFolderWorkflowTest : public QObject
{
    Q_OBJECT

private slots:
    void folderPaths();
    void uniquePath_data();
    void uniquePath();
    void moveNeverReplaces_data();
    void moveNeverReplaces();
    void renameOnlyCreatesTheTargetFolder();
    void moveAcrossFileSystems();
    void listing();
    void claimedFilesOfEveryKind_data();
    void claimedFilesOfEveryKind();
};

void AutomationFolderWorkflowTest::folderPaths()
{
    QCOMPARE(AutomationFolderWorkflow::folderPath(QStringLiteral("/shop"), QStringLiteral("incoming")),
        QStringLiteral("/shop/incoming"));
    // A slash at the end of the workspace must not be doubled.
    QCOMPARE(AutomationFolderWorkflow::folderPath(QStringLiteral("/shop/"), QStringLiteral("incoming")),
        QStringLiteral("/shop/incoming"));
    QCOMPARE(AutomationFolderWorkflow::folderPath(QStringLiteral("shop"), QStringLiteral("done")),
        QStringLiteral("shop/done"));
    // No workspace is the current folder, not the root.
    QCOMPARE(AutomationFolderWorkflow::folderPath(QString(), QStringLiteral("incoming")),
        QStringLiteral("incoming"));
}

void AutomationFolderWorkflowTest::uniquePath_data()
{
    QTest::addColumn<QStringList>("taken");
    // Entries of "taken" are plain file names, or names with a "dir:" or "link:" prefix that tell
    // the test to make a folder or a dangling link.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << QStringList() << QString("job.json") << QString("job.json");
    QTest::newRow("taken once") << QStringList { "job.json" } << QString("job.json") << QString("job-1.json");
    // Counting goes on until a name is free: job.json and job-1.json are taken, so the answer is
    // job-2.json.
    QTest::newRow("taken twice") << QStringList { "job.json", "job-1.json" } << QString("job.json")
                                 << QString("job-2.json");
    // The number goes before the last suffix, so "a.b.json" becomes "a.b-1.json" and not
    // "a-1.b.json".
    QTest::newRow("last suffix only")
        << QStringList { "a.b.json" } << QString("a.b.json") << QString("a.b-1.json");
    QTest::newRow("no suffix") << QStringList { "job" } << QString("job") << QString("job-1.");
    QTest::newRow("a folder occupies the name")
        << QStringList { "dir:x.json" } << QString("x.json") << QString("x-1.json");
    // An existence check that follows links would report this name as free, because the link's
    // target is missing.
    QTest::newRow("a dangling link occupies the name")
        << QStringList { "link:x.json" } << QString("x.json") << QString("x-1.json");
}

void AutomationFolderWorkflowTest::uniquePath()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    for (const QString &name : taken) {
        // The prefixes are cut by length: 4 characters for "dir:" and 5 for "link:".
        if (name.startsWith(QLatin1String("dir:")))
            QVERIFY(QDir(dir.path()).mkdir(name.mid(4)));
        else if (name.startsWith(QLatin1String("link:")))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(name.mid(5))));
        else
            write(dir.filePath(name), "taken");
    }
    QCOMPARE(AutomationFolderWorkflow::uniquePath(dir.path(), fileName), dir.filePath(expected));
    // The same folder with a slash at its end has to give the identical path.
    QCOMPARE(AutomationFolderWorkflow::uniquePath(dir.path() + QLatin1Char('/'), fileName),
        dir.filePath(expected));
}

void AutomationFolderWorkflowTest::moveNeverReplaces_data()
{
    // The mode travels as an int, so the enum needs no registration as a meta type; the test casts
    // it back.
    QTest::addColumn<int>("mode");
    QTest::newRow("rename or copy") << int(AutomationMoveMode::RenameOrCopy);
    QTest::newRow("rename only") << int(AutomationMoveMode::RenameOnly);
}

void AutomationFolderWorkflowTest::moveNeverReplaces()
{
    QFETCH(int, mode);
    const AutomationFolderWorkflow flow = workflow(AutomationMoveMode(mode));
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("incoming/a.json"));
    const QString target = dir.filePath(QStringLiteral("processing/a.json"));
    write(source, "new job");
    write(target, "another job");

    AutomationResult result;
    // Both files exist, so the move must be refused in either mode, with one error naming both
    // paths.
    QVERIFY(!flow.moveFile(source, target, result));
    QCOMPARE(
        result.errors, QStringList { QStringLiteral("Could not move '%1' to '%2'.").arg(source, target) });
    // The refusal has to leave both contents as they were, which rules out a partial overwrite.
    QCOMPARE(read(source), QByteArray("new job"));
    QCOMPARE(read(target), QByteArray("another job"));

    // A free target: a plain rename.
    result = AutomationResult();
    // a.json is still taken in the processing folder, so the free name is a-1.json.
    const QString free
        = AutomationFolderWorkflow::uniquePath(QFileInfo(target).path(), QStringLiteral("a.json"));
    QVERIFY(flow.moveFile(source, free, result));
    QVERIFY(result.errors.isEmpty());
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(read(free), QByteArray("new job"));

    // A vanished source fails without touching anything.
    QVERIFY(!flow.moveFile(source, dir.filePath(QStringLiteral("processing/b.json")), result));
    // The result was reset before the successful move, which added no error, so this count of 1
    // comes from the last call alone.
    QCOMPARE(result.errors.size(), 1);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("processing/b.json"))));
}

void AutomationFolderWorkflowTest::renameOnlyCreatesTheTargetFolder()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.json"));
    const QString target = dir.filePath(QStringLiteral("done/deeper/a.json"));
    write(source, "job");
    AutomationResult result;
    // Neither "done" nor "done/deeper" exists yet, so success shows that this mode makes the
    // missing folders itself.
    QVERIFY(workflow(AutomationMoveMode::RenameOnly).moveFile(source, target, result));
    QCOMPARE(read(target), QByteArray("job"));

    // The other variant expects its folders prepared.
    write(source, "job");
    // The source had to be written again because the first move took it away. The folder
    // error/deeper is missing, and this mode does not make it.
    QVERIFY(!workflow(AutomationMoveMode::RenameOrCopy)
                 .moveFile(source, dir.filePath(QStringLiteral("error/deeper/a.json")), result));
    QCOMPARE(read(source), QByteArray("job"));
}

void AutomationFolderWorkflowTest::moveAcrossFileSystems()
{
    QTemporaryDir local;
    QTemporaryDir other(QStringLiteral("/dev/shm/talv-workflow-XXXXXX"));
    // If both folders lie on one device, a plain rename would succeed and the test would prove
    // nothing about crossing, so it is skipped.
    if (!other.isValid() || QStorageInfo(other.path()).device() == QStorageInfo(local.path()).device())
        QSKIP("needs a second file system at /dev/shm");
    const QString source = local.filePath(QStringLiteral("a.json"));
    const QString target = other.filePath(QStringLiteral("a.json"));
    write(source, "job");

    // Renaming only cannot cross: the file stays.
    AutomationResult result;
    QVERIFY(!workflow(AutomationMoveMode::RenameOnly).moveFile(source, target, result));
    QCOMPARE(
        result.errors, QStringList { QStringLiteral("Could not move '%1' to '%2'.").arg(source, target) });
    QCOMPARE(read(source), QByteArray("job"));
    // A failed crossing must not leave an empty or partial file behind.
    QVERIFY(!QFileInfo::exists(target));

    // The copying variant crosses and leaves a single file.
    result = AutomationResult();
    QVERIFY(workflow(AutomationMoveMode::RenameOrCopy).moveFile(source, target, result));
    QVERIFY(result.errors.isEmpty());
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(read(target), QByteArray("job"));
    // Hidden files are listed too, so a temporary copy left under a dotted name would show up
    // here.
    QCOMPARE(
        QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("a.json") });

    // Nor does copying ever replace a file at the target.
    write(source, "second");
    // The target still holds the first job from the crossing above.
    QVERIFY(!workflow(AutomationMoveMode::RenameOrCopy).moveFile(source, target, result));
    QCOMPARE(read(source), QByteArray("second"));
    QCOMPARE(read(target), QByteArray("job"));
}

void AutomationFolderWorkflowTest::listing()
{
    QTemporaryDir dir;
    // All times set below lie at least an hour back. A file whose time was not set would therefore
    // sort as the newest and be noticed.
    const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const struct
    {
        const char *name;
        // The two files of age 0 are ones that must not be listed; they would head the
        // newest-first list if they slipped through. b.json and B.json share a time, which forces
        // the tie rule.
        int age; // seconds before base
    } files[] = { { "b.json", 10 }, { "B.json", 10 }, { "a.talvjob", 5 }, { "c.JSON", 20 }, { "x.txt", 0 },
        { ".hidden.json", 0 } };
    for (const auto &file : files) {
        // The content is written before the time is set, because writing moves the modification
        // time.
        write(dir.filePath(QLatin1String(file.name)), "{}");
        touch(dir.filePath(QLatin1String(file.name)), base.addSecs(-file.age));
    }
    // A folder whose name matches a pattern must not be taken for a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.json")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.json")), dir.filePath(QStringLiteral("link.json"))));
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("absent")), dir.filePath(QStringLiteral("dangling.json"))));
    touch(dir.filePath(QStringLiteral("b.json")), base.addSecs(-10)); // the link has the target's time

    const QStringList patterns { QStringLiteral("*.json"), QStringLiteral("*.talvjob") };
    // Upper case sorts before lower case, so B.json comes before a.talvjob. Patterns ignore case,
    // which lets c.JSON in. A link to a file is listed, while the dangling link, the hidden file
    // and the folder are not.
    QCOMPARE(names(listAutomationFiles(dir.path(), patterns, AutomationFileOrder::ByName)),
        (QStringList { "B.json", "a.talvjob", "b.json", "c.JSON", "link.json" }));
    // Ages run 5, 10, 10, 10, 20. The three files of age 10, among them the link with its target's
    // time, follow in name order.
    QCOMPARE(names(listAutomationFiles(dir.path(), patterns, AutomationFileOrder::NewestFirst)),
        (QStringList { "a.talvjob", "B.json", "b.json", "link.json", "c.JSON" }));
    // A missing folder gives an empty list and is not an error.
    QVERIFY(
        listAutomationFiles(dir.filePath(QStringLiteral("missing")), patterns, AutomationFileOrder::ByName)
            .isEmpty());

    // One match is enough, and a file matching two patterns is listed once.
    write(dir.filePath(QStringLiteral("sub/x.api.json")), "{}");
    QCOMPARE(names(listAutomationFiles(dir.filePath(QStringLiteral("sub")),
                 { QStringLiteral("*.json"), QStringLiteral("*.api.json") }, AutomationFileOrder::ByName)),
        QStringList { "x.api.json" });
}

void AutomationFolderWorkflowTest::claimedFilesOfEveryKind_data()
{
    // One row per kind of file named by the shared test support, so a kind added there is tested
    // here without a change.
    QTest::addColumn<QString>("kind");
    for (const QString &kind : talv::testing::sharedFileTrapKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Whatever a client drops into an intake folder, the shared readers of the intake plug-ins
// (the format look of a shared "incoming", the read of a claimed file) take it at once and
// read only a valid one.
void AutomationFolderWorkflowTest::claimedFilesOfEveryKind()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("processing/job.json"));
    // The format and the job id in this text are what the checks below look for when the kind is
    // "valid".
    QVERIFY(talv::testing::makeSharedFileTrap(
        kind, path, kMaxSharedJobFileBytes, R"({"format": "TALV_AUTOMATION_JOB", "jobId": "J"})"));
    // Opening a FIFO for reading normally blocks until a writer comes. The watchdog has to exist
    // before the first reader runs, so that it covers both reads.
    const talv::testing::FifoWatchdog watchdog({ path });
    const bool valid = kind == QLatin1String("valid");
    // Every other kind must give an empty format.
    QCOMPARE(automationFileFormat(path), valid ? QStringLiteral("TALV_AUTOMATION_JOB") : QString());
    AutomationResult result;
    // readClaimed() is given no path argument and finds the file through the processing path of
    // the result.
    result.processingPath = path;
    QByteArray content;
    QCOMPARE(workflow(AutomationMoveMode::RenameOnly).readClaimed(result, content), valid);
    // A refused file must not hand over the job text either.
    QCOMPARE(content.contains("\"jobId\": \"J\""), valid);
    // Checked last, so that it speaks for both readers.
    QVERIFY2(!watchdog.released(), "a reader waited for a writer of the FIFO");
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(AutomationFolderWorkflowTest)
#include "tst_automation_folder_workflow.moc"
