/*
 * Exercises the operator actions on queued print jobs, first by calling the queue functions
 * directly and later by clicking the buttons of the audit dialog. A test builds a temporary
 * workspace of queue folders, writes job files into it, runs an action and then checks the
 * folders, the JSON of the moved or copied job, the error text and the log in logs/jobs.jsonl.
 * Steps within a test often build on each other: a job moved by one step is the input of the next,
 * so their order matters. Prompts go to a recorder that is renewed before each test function,
 * which lets the dialog tests supply answers and read back what was asked.
 */
#include "AutomationTestSupport.h"
#include "automation/ProductionQueueAuditDialog.h"
#include "automation/QueueJobActions.h"
#include "process/EarlierPrint.h"

#include <talv/plugins/DurableFile.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <unistd.h>

using automationtest::child;
using automationtest::LoadedPlugins;
using automationtest::PromptRecorder;
using automationtest::readFile;
using automationtest::readJson;
using automationtest::readLines;
using automationtest::writeFile;
using automationtest::writeJson;
using quorvel::QueueJobAction;

namespace {

// Accepts UTC with exactly three digits of milliseconds and a closing Z, such as
// 2026-01-02T03:04:05.678Z; a time without milliseconds or with an offset like +00:00 does not
// match.
const QRegularExpression kTimestamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));

// A workspace root in a temporary folder that disappears when the test function ends. Paths given
// to its methods are relative to the root, with forward slashes.
struct Workspace
{
    // Must stay declared before root, whose initializer reads it; members are initialized in the
    // order of their declaration.
    QTemporaryDir dir;
    // Kept apart from dir so that a test can move the root below the temporary folder, as the
    // climbing payload name in sidecarPayloadEdgeCases needs.
    QString root = dir.path();

    // Joins the text without cleaning it, so ".." parts survive; one expected error message
    // depends on that.
    QString path(const QString &relative) const { return root + QLatin1Char('/') + relative; }
    // Follows links, so a link whose target is missing counts as not existing.
    bool exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }
    // Reads the log afresh on each call, in file order, so the last element belongs to the latest
    // action.
    QList<QJsonObject> events() const
    {
        // A line that is no valid JSON object becomes an empty object instead of being skipped.
        // Indexes therefore match the line numbers of the log, which movesAndLogsPlainJobs uses to
        // find the cut line.
        QList<QJsonObject> lines;
        for (const QString &line : readLines(path(QStringLiteral("logs/jobs.jsonl"))))
            lines.append(QJsonDocument::fromJson(line.toUtf8()).object());
        return lines;
    }
    // Hidden names left beside the jobs (temporary files that were not cleaned up).
    QStringList hiddenFiles(const QString &relative) const
    {
        // Dot files are listed by QDir when Hidden is asked for, and System adds entries such as
        // dangling links. The filter then drops the ordinary names.
        return QDir(path(relative))
            .entryList(QDir::Files | QDir::Hidden | QDir::System)
            .filter(QRegularExpression(QStringLiteral("^\\.")));
    }
};

// Calls the action with the job path made absolute against the workspace. The queue name is passed
// separately and is not derived from the path, so the caller must keep the two in step.
bool run(QueueJobAction action, const Workspace &ws, const QString &queue, const QString &relative,
    const QString &reason = QString(), QString *error = nullptr, QString *target = nullptr)
{
    // Stands in when the caller wants no error text, so that the action gets a valid error pointer
    // in either case. A null target, by contrast, is passed on as it is.
    QString ignored;
    return quorvel::runQueueJobAction(
        action, ws.root, queue, ws.path(relative), reason, error ? error : &ignored, target);
}

// Builds the job description that accompanies a print file. Both payload keys come from the same
// path, so they agree at first; the tests then check that an action rewrites them together. The
// job id "a" and the 2 copies are fixed values that later checks look for.
QJsonObject sidecar(const QString &payloadPath)
{
    return { { "format", "TALV_FILE_PRINT_JOB" }, { "jobId", "a" }, { "payloadPath", payloadPath },
        { "payloadFileName", QFileInfo(payloadPath).fileName() }, { "copies", 2 } };
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. It calls init and cleanup
// around each test function, and once for each row where a matching _data slot supplies rows.
class TestQueueJobActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void queueStateFolders_data();
    void queueStateFolders();
    void targetPathsAvoidEveryTakenName();
    void stampingRewritesTheWholeFile();
    void leftoversOfAKilledDesignerGo();
    void movesAndLogsPlainJobs();
    void stampsOfPauseResumeAndDelete();
    void priorityPrefixesTheName();
    void duplicateAndReprintLeaveTheSelectedJob();
    void sidecarsTravelWithTheirPayload();
    void sidecarPayloadEdgeCases();
    void failuresStopTheAction();
    void buttonsCheckSelectionStateAndReason();
    void retryOfAJobThatMayHavePrintedAsksFirst();
    void copiesStartWithoutTheOriginalsDispatch();
    void linkedFilesAreNeverCopied();

private:
    // Shared by the test functions but replaced in init, so recorded messages and prepared answers
    // never reach the next one.
    PromptRecorder m_prompts;
};

void TestQueueJobActions::init()
{
    // The fresh recorder is assigned before it is installed, so the handlers start with no
    // answers. A test that prepares none thereby plays an operator who dismisses the question.
    m_prompts = PromptRecorder();
    m_prompts.install();
}

void TestQueueJobActions::cleanup()
{
    // Qt Test also calls cleanup after a failed test function, so the prompts are reset even when
    // a check returned early.
    quorvel::resetAutomationPrompts();
}

void TestQueueJobActions::queueStateFolders_data()
{
    // The columns must be declared before the rows, and each row streams its values in this order;
    // queueStateFolders fetches them by these names.
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("folder");
    // The family before the dot picks the base folder and the state argument picks the subfolder.
    // The state inside the queue name has no influence: "automation.incoming" with "hold" gives
    // hold, not incoming.
    QTest::newRow("automation") << "automation.incoming"
                                << "hold"
                                << "/ws/automation/hold";
    // The blanks around the state must not end up in the folder name.
    QTest::newRow("print-spool, state trimmed") << "print-spool.done"
                                                << " incoming "
                                                << "/ws/print-spool/incoming";
    QTest::newRow("print-spool reprint") << "print-spool.done"
                                         << "reprint"
                                         << "/ws/print-spool/reprint";
    // The legacy family has no folder of its own, so its states lie directly under the workspace
    // root.
    QTest::newRow("legacy") << "legacy.error"
                            << "hold"
                            << "/ws/hold";
    // The family is compared with its case: "Legacy" is not "legacy", and a name that matches no
    // other family falls back to automation.
    QTest::newRow("family only by prefix") << "Legacy.error"
                                           << "error"
                                           << "/ws/automation/error";
}

void TestQueueJobActions::queueStateFolders()
{
    QFETCH(QString, queue);
    QFETCH(QString, state);
    QFETCH(QString, folder);
    QCOMPARE(quorvel::queueStateFolder(QStringLiteral("/ws"), queue, state), folder);
}

// Checks how a free name is chosen: the wanted name first, then -1, -2 and so on before the last
// suffix, and a "-copy" name once the numbers run out. The function also creates the folder.
void TestQueueJobActions::targetPathsAvoidEveryTakenName()
{
    QTemporaryDir dir;
    // Two missing levels, so the call has to create parents as well as the folder itself.
    const QString folder = dir.filePath(QStringLiteral("new/deep"));
    QCOMPARE(quorvel::uniqueQueueTargetPath(folder, QStringLiteral("label.json")),
        folder + QLatin1String("/label.json"));
    // Nothing in the test has created this folder, so it can exist only through the call above.
    QVERIFY(QFileInfo(folder).isDir());

    writeFile(folder + QLatin1String("/label.json"), "{}");
    writeFile(folder + QLatin1String("/a.pdf.job.json"), "{}");
    writeFile(folder + QLatin1String("/README"), "x");
    // With label.json present and label-1.json held by this link, the next free name is
    // label-2.json. A plain existence check follows the link, finds no target and would wrongly
    // offer label-1.json.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/target"), folder + QLatin1String("/label-1.json")));
    // A dangling link holds its name too.
    QCOMPARE(quorvel::uniqueQueueTargetPath(folder, QStringLiteral("label.json")),
        folder + QLatin1String("/label-2.json"));
    // The number goes before the last suffix only. For a sidecar this breaks the ".job.json"
    // ending, so sidecars need their own numbering, tested in sidecarsTravelWithTheirPayload.
    QCOMPARE(quorvel::uniqueQueueTargetPath(folder, QStringLiteral("a.pdf.job.json")),
        folder + QLatin1String("/a.pdf.job-1.json"));
    // Without a suffix the number goes at the very end.
    QCOMPARE(quorvel::uniqueQueueTargetPath(folder, QStringLiteral("README")),
        folder + QLatin1String("/README-1"));

    // Fills the whole range of numbers to reach the limit of the search: name.json and name-1.json
    // to name-9999.json make 10000 taken names.
    const QString full = dir.filePath(QStringLiteral("full"));
    QDir().mkpath(full);
    writeFile(full + QLatin1String("/name.json"), "");
    for (int n = 1; n <= 9999; ++n)
        QVERIFY(writeFile(full + QStringLiteral("/name-%1.json").arg(n), ""));
    // After 9999 the search stops counting and answers with "-copy" in place of a number.
    QCOMPARE(quorvel::uniqueQueueTargetPath(full, QStringLiteral("name.json")),
        full + QLatin1String("/name-copy.json"));
}

// What a designer killed while it rewrote a job left beside it goes with the next action on that
// job; a temporary that a living writer holds stays.
void TestQueueJobActions::leftoversOfAKilledDesignerGo()
{
    Workspace ws;
    const QString job = ws.path(QStringLiteral("automation/incoming/job.json"));
    writeJson(job, { { "jobId", "J" } });
    // The name has the shape of a temporary for this job: a dot, the full job name, ten characters
    // and ".tmp". Its content stops in the middle of a string, as an interrupted write would leave
    // it.
    const QString leftover = ws.path(QStringLiteral("automation/incoming/.job.json.a1b2c3d4e5.tmp"));
    QVERIFY(writeFile(leftover, "{\"jobId\": \"half"));
    QString held;
    int fd = -1;
    // The descriptor stays open across the update below, which is what makes this temporary one of
    // a living writer. Closing it earlier would make it look like the leftover.
    QVERIFY(talv::plugins::createTemporarySibling(job, true, &held, &fd));
    QString error;
    QVERIFY2(quorvel::updateQueueJobJson(job, { { "pausedAt", "t" } }, {}, &error), qPrintable(error));
    // One name must remain. An empty list would mean that the update deleted a file still in use,
    // and two names that the leftover was not cleared.
    QCOMPARE(ws.hiddenFiles(QStringLiteral("automation/incoming")), QStringList { QFileInfo(held).fileName() });
    ::close(fd);
    // Also proves that the file was still there under its name after the update.
    QVERIFY(QFile::remove(held));
}

// Covers the rewrite of a job's JSON: given keys are set or replaced, listed keys are dropped, the
// others stay, and a rewrite that fails leaves the old content in place.
void TestQueueJobActions::stampingRewritesTheWholeFile()
{
    Workspace ws;
    const QString job = ws.path(QStringLiteral("automation/incoming/job.json"));
    // One key for each fate: jobId is replaced, the nested object must survive unchanged, and drop
    // is removed.
    writeJson(job, { { "jobId", "J" }, { "keep", QJsonObject { { "nested", 1 } } }, { "drop", true } });
    // Differs from usual defaults, so that a new file swapped in for the old one without copying
    // its mode would show up.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(job, permissions));
    QString error;
    QVERIFY(quorvel::updateQueueJobJson(
        job, { { "pausedAt", "t" }, { "jobId", "K" } }, { QStringLiteral("drop") }, &error));
    // QJsonObject keeps its keys sorted, so the bytes can be compared although pausedAt was added
    // last.
    const QJsonObject expected { { "jobId", "K" }, { "keep", QJsonObject { { "nested", 1 } } },
        { "pausedAt", "t" } };
    QCOMPARE(readFile(job), QJsonDocument(expected).toJson(QJsonDocument::Indented));
    // The mask keeps the bits of owner, group and others and leaves out Qt's separate bits for the
    // current user. For a job owned by the user running the test, 0x6640 & 0x7077 gives 0x6040,
    // which is the value set above.
    QCOMPARE(QFile::permissions(job) & 0x7077, permissions);
    // No temporary file is left for the server or the audit to find.
    QCOMPARE(ws.hiddenFiles(QStringLiteral("automation/incoming")), QStringList());

    // Inputs that must be refused with their exact messages; a null content stands for a file that
    // does not exist.
    const struct
    {
        const char *content;
        const char *error;
    } bad[] = {
        { nullptr, "Could not read selected job file." },
        { "not json", "Selected job is not a valid JSON object." },
        { "[1, 2]", "Selected job is not a valid JSON object." },
        { "{}", "Selected job is not a valid JSON object." },
    };
    // The file is removed at the start of each turn, so the null case finds nothing there and no
    // case sees the content of the one before.
    for (const auto &test : bad) {
        const QString path = ws.path(QStringLiteral("automation/incoming/bad.json"));
        QFile::remove(path);
        if (test.content)
            writeFile(path, test.content);
        QVERIFY(!quorvel::updateQueueJobJson(path, { { "x", "y" } }, {}, &error));
        QCOMPARE(error, QLatin1String(test.error));
        // A refused job must keep its bytes: the update may not truncate or replace the file
        // before it knows that the content can be parsed. The empty object "{}" counts as invalid
        // as well.
        if (test.content)
            QCOMPARE(readFile(path), QByteArray(test.content));
    }
    // A null error pointer is allowed.
    QVERIFY(!quorvel::updateQueueJobJson(ws.path(QStringLiteral("none.json")), {}, {}, nullptr));
}

// Follows one job back and forth between incoming and error and checks the log after the steps.
// The names matter: the first retry turns job.json into job-1.json, and the later steps work on
// that name.
void TestQueueJobActions::movesAndLogsPlainJobs()
{
    Workspace ws;
    writeJson(ws.path(QStringLiteral("automation/incoming/job.json")), { { "jobId", "J" } });
    // Kept as raw bytes, because a parsed comparison would miss a rewrite that changed only the
    // layout.
    const QByteArray original = readFile(ws.path(QStringLiteral("automation/incoming/job.json")));

    // Retry of a job already in incoming gets a new name there, and adds no key.
    QString target;
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("automation.incoming"),
        QStringLiteral("automation/incoming/job.json"), QString(), nullptr, &target));
    // The job's own old name still counts as taken while the target is chosen, hence job-1.json.
    QCOMPARE(target, ws.path(QStringLiteral("automation/incoming/job-1.json")));
    QCOMPARE(readFile(target), original);
    QVERIFY(!ws.exists(QStringLiteral("automation/incoming/job.json")));

    // Read as text rather than through events(), because the order of keys and the compact form
    // are part of the check.
    const QStringList lines = readLines(ws.path(QStringLiteral("logs/jobs.jsonl")));
    QCOMPARE(lines.size(), 1);
    // Keys in ascending order, compact, no format or reason; the job's id, so that the line is
    // found by it.
    QVERIFY2(lines.at(0).startsWith(
                 QStringLiteral("{\"action\":\"retry\",\"eventType\":\"quillmark.operator.retry\",\"jobId\":\"J\","
                                "\"sourcePath\":\"%1\",\"targetPath\":\"%2\",\"timestamp\":\"")
                     .arg(ws.path(QStringLiteral("automation/incoming/job.json")), target)),
        qPrintable(lines.at(0)));
    QVERIFY(kTimestamp.match(ws.events().at(0).value("timestamp").toString()).hasMatch());

    // Cancel keeps the job's bytes and logs the reason exactly as typed.
    QVERIFY(run(QueueJobAction::Cancel, ws, QStringLiteral("automation.incoming"),
        QStringLiteral("automation/incoming/job-1.json"), QStringLiteral(" wrong stock ")));
    // The name is free in error, so the job keeps it and gets no second number.
    QCOMPARE(readFile(ws.path(QStringLiteral("automation/error/job-1.json"))), original);
    QCOMPARE(ws.events().at(1).value("action").toString(), QStringLiteral("cancel"));
    QCOMPARE(ws.events().at(1).value("reason").toString(), QStringLiteral(" wrong stock "));
    // A retry takes no reason, and the key is then left out rather than written empty.
    QVERIFY(!ws.events().at(0).contains("reason"));

    // A line that the label server left unfinished (a full disk) does not swallow the next
    // operator line: that one starts a line of its own.
    {
        // The inner scope closes the file and flushes it before the next action appends its line.
        QFile log(ws.path(QStringLiteral("logs/jobs.jsonl")));
        QVERIFY(log.open(QIODevice::Append));
        // Ends without a line break. An append that did not look at the end of the file would glue
        // its JSON to this text, and both lines would be lost to a reader.
        log.write("{\"eventType\":\"server.claim\",\"cut");
    }
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("automation.error"),
        QStringLiteral("automation/error/job-1.json")));
    // The lines are retry, cancel, the cut one and the new retry. The cut one is at index 2 and
    // parses to an empty object.
    QCOMPARE(ws.events().size(), 4);
    QCOMPARE(ws.events().at(2), QJsonObject());
    QCOMPARE(ws.events().at(3).value("action").toString(), QStringLiteral("retry"));
    // Puts the job back into error, so that the retry below has something to move.
    QVERIFY(run(QueueJobAction::Cancel, ws, QStringLiteral("automation.incoming"),
        QStringLiteral("automation/incoming/job-1.json"), QStringLiteral("again")));

    // The log cannot be written: the action still succeeds.
    QDir(ws.root).rename(QStringLiteral("logs/jobs.jsonl"), QStringLiteral("logs/old.jsonl"));
    // A folder under the log's name makes opening it for writing fail, whatever the rights of the
    // user who runs the test.
    QVERIFY(QDir().mkpath(ws.path(QStringLiteral("logs/jobs.jsonl"))));
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("automation.error"),
        QStringLiteral("automation/error/job-1.json")));
    // The move has really taken place; a return value of true alone would not show it.
    QVERIFY(ws.exists(QStringLiteral("automation/incoming/job-1.json")));

    // A job the server filed under error with its reason goes back without it, so that no
    // stale reason travels with the retried job; its other keys stay.
    writeJson(ws.path(QStringLiteral("automation/error/failed.json")),
        { { "jobId", "F" }, { "error", "Error: no label stock left" },
            { "failedAt", "2026-01-02T03:04:05.678Z" }, { "copies", 3 } });
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("automation.error"),
        QStringLiteral("automation/error/failed.json"), QString(), nullptr, &target));
    // Both failure keys are gone, error as well as failedAt, and nothing was stamped in their
    // place.
    QCOMPARE(readJson(target), QJsonObject({ { "jobId", "F" }, { "copies", 3 } }));
    // Neither a job nor a hidden temporary remains: job-1.json went back to incoming in the step
    // before.
    QCOMPARE(QDir(ws.path(QStringLiteral("automation/error"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Takes one legacy job through pause, resume and delete. The stamps add up in the same file, while
// each action logs its reason separately.
void TestQueueJobActions::stampsOfPauseResumeAndDelete()
{
    Workspace ws;
    writeJson(ws.path(QStringLiteral("incoming/order.json")), { { "jobId", "O" } });

    // Pause of a legacy job creates "hold" directly under the workspace; the reason is trimmed.
    QVERIFY(run(QueueJobAction::Pause, ws, QStringLiteral("legacy.incoming"),
        QStringLiteral("incoming/order.json"), QStringLiteral("  out of ribbon ")));
    // The stamps are written into the job itself, so they can be read at its new place.
    QJsonObject job = readJson(ws.path(QStringLiteral("hold/order.json")));
    QVERIFY(kTimestamp.match(job.value("pausedAt").toString()).hasMatch());
    QCOMPARE(job.value("pauseReason").toString(), QStringLiteral("out of ribbon"));
    // The two records differ on purpose: the job holds the trimmed reason and the log holds the
    // text as typed.
    QCOMPARE(ws.events().last().value("reason").toString(), QStringLiteral("  out of ribbon "));

    // Resume keeps the pause stamps and adds its own.
    QVERIFY(
        run(QueueJobAction::Resume, ws, QStringLiteral("legacy.hold"), QStringLiteral("hold/order.json")));
    job = readJson(ws.path(QStringLiteral("incoming/order.json")));
    // Resume does not undo the pause. Whoever reads the job later can still see why it was held.
    QCOMPARE(job.value("pauseReason").toString(), QStringLiteral("out of ribbon"));
    QVERIFY(job.contains("pausedAt"));
    QVERIFY(kTimestamp.match(job.value("resumedAt").toString()).hasMatch());
    QCOMPARE(ws.events().last().value("action").toString(), QStringLiteral("resume"));

    // A reason of blanks stamps no reason, but the line keeps the blanks.
    QVERIFY(run(QueueJobAction::Delete, ws, QStringLiteral("legacy.incoming"),
        QStringLiteral("incoming/order.json"), QStringLiteral("   ")));
    // Delete moves the job into the folder "deleted" with a stamp and does not erase it.
    job = readJson(ws.path(QStringLiteral("deleted/order.json")));
    QVERIFY(job.contains("deletedAt"));
    // The reason is trimmed before it is tested for content, so "   " becomes empty and its key is
    // left out.
    QVERIFY(!job.contains("deleteReason"));
    QCOMPARE(ws.events().last().value("eventType").toString(), QStringLiteral("quillmark.operator.delete"));
    QCOMPARE(ws.events().last().value("reason").toString(), QStringLiteral("   "));
}

// Priority works through the file name: the job stays in incoming and gets a prefix of zeros,
// which sorts ahead of names that start with a letter. It is also stamped in the JSON.
void TestQueueJobActions::priorityPrefixesTheName()
{
    Workspace ws;
    writeJson(ws.path(QStringLiteral("automation/incoming/job.json")), { { "jobId", "J" } });
    QString target;
    QVERIFY(run(QueueJobAction::Priority, ws, QStringLiteral("automation.incoming"),
        QStringLiteral("automation/incoming/job.json"), QString(), nullptr, &target));
    QCOMPARE(target, ws.path(QStringLiteral("automation/incoming/0000-priority-job.json")));
    const QJsonObject job = readJson(target);
    QCOMPARE(job.value("priority").toString(), QStringLiteral("high"));
    QVERIFY(kTimestamp.match(job.value("prioritizedAt").toString()).hasMatch());
    // The log says "prioritize", not "priority" as the enumerator might suggest; a search of the
    // log must use this word.
    QCOMPARE(ws.events().last().value("action").toString(), QStringLiteral("prioritize"));
    QVERIFY(run(QueueJobAction::Priority, ws, QStringLiteral("automation.incoming"),
        QStringLiteral("automation/incoming/0000-priority-job.json"), QString(), nullptr, &target));
    // The prefix is not checked for: a second use puts another one in front of the first.
    QCOMPARE(target, ws.path(QStringLiteral("automation/incoming/0000-priority-0000-priority-job.json")));

    // A sidecar is renamed with its payload and still ends in ".job.json".
    writeFile(ws.path(QStringLiteral("print-spool/incoming/a.pdf")), "%PDF");
    writeJson(ws.path(QStringLiteral("print-spool/incoming/a.pdf.job.json")),
        sidecar(ws.path(QStringLiteral("print-spool/incoming/a.pdf"))));
    QVERIFY(run(QueueJobAction::Priority, ws, QStringLiteral("print-spool.incoming"),
        QStringLiteral("print-spool/incoming/a.pdf.job.json"), QString(), nullptr, &target));
    // The prefix goes in front of the payload's name, and the sidecar's name follows from it, so
    // the pair still matches.
    QCOMPARE(target, ws.path(QStringLiteral("print-spool/incoming/0000-priority-a.pdf.job.json")));
    const QJsonObject moved = readJson(target);
    QCOMPARE(moved.value("priority").toString(), QStringLiteral("high"));
    // The key must follow the renamed payload; otherwise the sidecar would point to a file that is
    // gone.
    QCOMPARE(moved.value("payloadPath").toString(),
        ws.path(QStringLiteral("print-spool/incoming/0000-priority-a.pdf")));
    QCOMPARE(
        readFile(ws.path(QStringLiteral("print-spool/incoming/0000-priority-a.pdf"))), QByteArray("%PDF"));
    QVERIFY(!ws.exists(QStringLiteral("print-spool/incoming/a.pdf.job.json")));
}

// Compares the two copying actions. Duplicate makes a new job with a new id and without the old
// history in incoming, while Reprint puts a copy under the same name into reprint. Both leave the
// selected job alone.
void TestQueueJobActions::duplicateAndReprintLeaveTheSelectedJob()
{
    Workspace ws;
    // Mixes keys that describe the old job's way through the queues with copies, which describes
    // the order. There is deliberately no jobId, so that the origin has to be taken from the file
    // name.
    const QJsonObject history { { "format", "TALV_AUTOMATION_JOB" }, { "receivedAt", "r" },
        { "claimedAt", "c" }, { "completedAt", "d" }, { "priority", "high" }, { "pauseReason", "p" },
        { "copies", 3 } };
    writeJson(ws.path(QStringLiteral("automation/done/order-7.json")), history);
    const QByteArray original = readFile(ws.path(QStringLiteral("automation/done/order-7.json")));

    QString target;
    QVERIFY(run(QueueJobAction::Duplicate, ws, QStringLiteral("automation.done"),
        QStringLiteral("automation/done/order-7.json"), QString(), nullptr, &target));
    // The prefix followed by a lower-case UUID without braces, in groups of 8, 4, 4, 4 and 12
    // hexadecimal digits.
    const QRegularExpression name(
        QStringLiteral("^quillmark-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.json$"));
    QVERIFY2(name.match(QFileInfo(target).fileName()).hasMatch(), qPrintable(target));
    QCOMPARE(QFileInfo(target).absolutePath(), ws.path(QStringLiteral("automation/incoming")));
    const QJsonObject copy = readJson(target);
    // The new id and the new file name must be the same apart from the suffix, so that one leads
    // to the other.
    QCOMPARE(copy.value("jobId").toString() + QLatin1String(".json"), QFileInfo(target).fileName());
    // The job has no jobId, so the name order-7.json without its suffix serves as the id of the
    // original.
    QCOMPARE(copy.value("duplicatedFromJobId").toString(), QStringLiteral("order-7"));
    QVERIFY(kTimestamp.match(copy.value("duplicatedAt").toString()).hasMatch());
    QCOMPARE(copy.value("copies").toInt(), 3);
    // A new job that kept these would look as if it had already been received, claimed or
    // completed, or would inherit a priority nobody gave it.
    for (const char *key : { "receivedAt", "claimedAt", "completedAt", "priority", "pauseReason" })
        QVERIFY2(!copy.contains(QLatin1String(key)), key);
    QCOMPARE(readFile(ws.path(QStringLiteral("automation/done/order-7.json"))), original);
    QCOMPARE(ws.events().last().value("action").toString(), QStringLiteral("duplicate"));

    // Reprint copies the bytes into reprint.
    QVERIFY(run(QueueJobAction::Reprint, ws, QStringLiteral("automation.done"),
        QStringLiteral("automation/done/order-7.json"), QString(), nullptr, &target));
    QCOMPARE(target, ws.path(QStringLiteral("automation/reprint/order-7.json")));
    // Unlike Duplicate, Reprint keeps the history stamps: this job carries no dispatch state, so
    // the bytes come out unchanged.
    QCOMPARE(readFile(target), original);
    QVERIFY(ws.exists(QStringLiteral("automation/done/order-7.json")));
    QCOMPARE(ws.hiddenFiles(QStringLiteral("automation/reprint")), QStringList());

    // A sidecar duplicate gets a copy of its payload next to it in incoming.
    writeFile(ws.path(QStringLiteral("print-spool/done/a.pdf")), "%PDF-1");
    writeJson(ws.path(QStringLiteral("print-spool/done/a.pdf.job.json")),
        sidecar(ws.path(QStringLiteral("print-spool/done/a.pdf"))));
    // Takes the payload's name in incoming, so the copy has to become a-1.pdf and the file already
    // there must not be overwritten.
    writeFile(ws.path(QStringLiteral("print-spool/incoming/a.pdf")), "other");
    QVERIFY(run(QueueJobAction::Duplicate, ws, QStringLiteral("print-spool.done"),
        QStringLiteral("print-spool/done/a.pdf.job.json"), QString(), nullptr, &target));
    QVERIFY(target.endsWith(QLatin1String(".job.json")));
    QVERIFY(QFileInfo(target).fileName().startsWith(QLatin1String("quillmark-")));
    const QJsonObject duplicated = readJson(target);
    // The path and the file name in the new sidecar have to name the numbered copy, not the
    // payload in done.
    QCOMPARE(
        duplicated.value("payloadPath").toString(), ws.path(QStringLiteral("print-spool/incoming/a-1.pdf")));
    QCOMPARE(duplicated.value("payloadFileName").toString(), QStringLiteral("a-1.pdf"));
    // This time the job has an id, the "a" set by the sidecar helper, and that one is recorded.
    QCOMPARE(duplicated.value("duplicatedFromJobId").toString(), QStringLiteral("a"));
    // The copy has the bytes of the done payload, not the "other" of the file that was there
    // first.
    QCOMPARE(readFile(ws.path(QStringLiteral("print-spool/incoming/a-1.pdf"))), QByteArray("%PDF-1"));
    QVERIFY(ws.exists(QStringLiteral("print-spool/done/a.pdf")));

    // A sidecar reprint copies its payload into print-spool/reprint.
    QVERIFY(run(QueueJobAction::Reprint, ws, QStringLiteral("print-spool.done"),
        QStringLiteral("print-spool/done/a.pdf.job.json"), QString(), nullptr, &target));
    QCOMPARE(target, ws.path(QStringLiteral("print-spool/reprint/a.pdf.job.json")));
    // A sidecar's reprint is not a pure byte copy, since its payload path has to point into the
    // reprint folder.
    QCOMPARE(readJson(target).value("payloadPath").toString(),
        ws.path(QStringLiteral("print-spool/reprint/a.pdf")));
    QCOMPARE(readFile(ws.path(QStringLiteral("print-spool/reprint/a.pdf"))), QByteArray("%PDF-1"));
    QVERIFY(ws.exists(QStringLiteral("print-spool/done/a.pdf.job.json")));
}

// A sidecar and its payload form one job. These steps check that they move together, that the keys
// in the sidecar follow the payload, and how the two are numbered when names are taken.
void TestQueueJobActions::sidecarsTravelWithTheirPayload()
{
    Workspace ws;
    writeFile(ws.path(QStringLiteral("print-spool/error/a.pdf")), "%PDF");
    // The reason the server wrote when it filed the job under error stays behind.
    QJsonObject failed = sidecar(ws.path(QStringLiteral("print-spool/error/a.pdf")));
    // Without this key the check after the retry could not tell a removed reason from one that
    // never existed.
    failed.insert(QStringLiteral("error"), QStringLiteral("Destination \"aq\" is not accepting jobs."));
    writeJson(ws.path(QStringLiteral("print-spool/error/a.pdf.job.json")), failed);
    QString target;
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("print-spool.error"),
        QStringLiteral("print-spool/error/a.pdf.job.json"), QString(), nullptr, &target));
    QCOMPARE(target, ws.path(QStringLiteral("print-spool/incoming/a.pdf.job.json")));
    QJsonObject moved = readJson(target);
    QVERIFY(!moved.contains(QStringLiteral("error")));
    QCOMPARE(moved.value("payloadPath").toString(), ws.path(QStringLiteral("print-spool/incoming/a.pdf")));
    QCOMPARE(moved.value("payloadFileName").toString(), QStringLiteral("a.pdf"));
    QCOMPARE(moved.value("copies").toInt(), 2);
    // Both files have left, and no temporary stays behind.
    QCOMPARE(QDir(ws.path(QStringLiteral("print-spool/error"))).entryList(QDir::Files | QDir::Hidden),
        QStringList());
    QCOMPARE(ws.events().last().value("targetPath").toString(), target);

    // Into a folder where the names are taken (here: its own), the pair is numbered together
    // and the sidecar keeps the ending by which the server and the audit find it.
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("print-spool.incoming"),
        QStringLiteral("print-spool/incoming/a.pdf.job.json"), QString(), nullptr, &target));
    // The number goes into the payload's name: a.pdf becomes a-1.pdf, and the sidecar becomes
    // a-1.pdf.job.json. The general rule would give a.pdf.job-1.json, which no longer ends in
    // ".job.json".
    QCOMPARE(target, ws.path(QStringLiteral("print-spool/incoming/a-1.pdf.job.json")));
    moved = readJson(target);
    QCOMPARE(moved.value("payloadPath").toString(), ws.path(QStringLiteral("print-spool/incoming/a-1.pdf")));
    // The exact list shows that the old pair is gone and that each file was moved rather than
    // copied.
    QCOMPARE(QDir(ws.path(QStringLiteral("print-spool/incoming"))).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "a-1.pdf", "a-1.pdf.job.json" }));

    // A sidecar not named after its payload is numbered before its ending.
    writeFile(ws.path(QStringLiteral("print-spool/hold/p.pdf")), "%PDF");
    writeJson(ws.path(QStringLiteral("print-spool/hold/odd.job.json")),
        sidecar(ws.path(QStringLiteral("print-spool/hold/p.pdf"))));
    // Takes only the sidecar's name; p.pdf remains free in incoming, so the payload needs no
    // number.
    writeFile(ws.path(QStringLiteral("print-spool/incoming/odd.job.json")), "{}");
    QVERIFY(run(QueueJobAction::Resume, ws, QStringLiteral("print-spool.hold"),
        QStringLiteral("print-spool/hold/odd.job.json"), QString(), nullptr, &target));
    // The whole ".job.json" is treated as the ending: odd.job.json becomes odd-1.job.json and not
    // odd.job-1.json.
    QCOMPARE(target, ws.path(QStringLiteral("print-spool/incoming/odd-1.job.json")));
    QVERIFY(readJson(target).contains("resumedAt"));
    QVERIFY(ws.exists(QStringLiteral("print-spool/incoming/p.pdf")));

    // A file of a print-spool queue that is no sidecar moves alone, like any job file.
    writeFile(ws.path(QStringLiteral("print-spool/error/note.json")), "{\"a\":1}");
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("print-spool.error"),
        QStringLiteral("print-spool/error/note.json")));
    // The bytes are unchanged, down to the missing spaces that a rewrite as indented JSON would
    // have added.
    QCOMPARE(readFile(ws.path(QStringLiteral("print-spool/incoming/note.json"))), QByteArray("{\"a\":1}"));
}

// Covers sidecars whose payload is missing, not named at all, or outside their own folder. The
// first kind still moves, the second moves but cannot be copied, and the third is refused.
void TestQueueJobActions::sidecarPayloadEdgeCases()
{
    Workspace ws;
    // The payload is missing: the sidecar moves and points at the payload's would-be path.
    writeJson(ws.path(QStringLiteral("print-spool/error/m.pdf.job.json")),
        sidecar(ws.path(QStringLiteral("print-spool/error/m.pdf"))));
    QString target;
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("print-spool.error"),
        QStringLiteral("print-spool/error/m.pdf.job.json"), QString(), nullptr, &target));
    QCOMPARE(readJson(target).value("payloadPath").toString(),
        ws.path(QStringLiteral("print-spool/incoming/m.pdf")));
    // Duplicate then keeps the selected sidecar's payload keys.
    QVERIFY(run(QueueJobAction::Duplicate, ws, QStringLiteral("print-spool.incoming"),
        QStringLiteral("print-spool/incoming/m.pdf.job.json"), QString(), nullptr, &target));
    // There were no bytes to copy, so the new sidecar gets no numbered name and still refers to
    // m.pdf, although that file does not exist.
    QCOMPARE(readJson(target).value("payloadPath").toString(),
        ws.path(QStringLiteral("print-spool/incoming/m.pdf")));

    // Neither payload key: the sidecar moves alone and its folder stays.
    writeJson(ws.path(QStringLiteral("print-spool/error/bare.job.json")), { { "jobId", "bare" } });
    QVERIFY(run(QueueJobAction::Retry, ws, QStringLiteral("print-spool.error"),
        QStringLiteral("print-spool/error/bare.job.json"), QString(), nullptr, &target));
    // No payload keys are invented for a sidecar that had none.
    QCOMPARE(readJson(target), QJsonObject({ { "jobId", "bare" } }));
    // An empty payload name joined to the folder gives the folder itself. Moving that "payload"
    // would carry the whole error queue away.
    QVERIFY(QFileInfo(ws.path(QStringLiteral("print-spool/error"))).isDir());
    // Its "payload" is then its folder, which is never copied.
    QString error;
    QVERIFY(!run(QueueJobAction::Reprint, ws, QStringLiteral("print-spool.incoming"),
        QStringLiteral("print-spool/incoming/bare.job.json"), QString(), &error));
    QCOMPARE(error,
        QStringLiteral("Could not copy print-spool payload to %1.")
            .arg(ws.path(QStringLiteral("print-spool/reprint"))));
    QVERIFY(!run(QueueJobAction::Duplicate, ws, QStringLiteral("print-spool.incoming"),
        QStringLiteral("print-spool/incoming/bare.job.json"), QString(), &error));
    // Duplicate reports the failed copy without naming a folder, unlike Reprint above.
    QCOMPARE(error, QStringLiteral("Could not copy print-spool payload."));

    // A payload outside the sidecar's folder is neither moved nor copied.
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("secret.pdf")), "keep");
    // The sidecar is written again on each turn, so that each action starts from the same job.
    for (const QueueJobAction action :
        { QueueJobAction::Retry, QueueJobAction::Reprint, QueueJobAction::Duplicate }) {
        writeJson(ws.path(QStringLiteral("print-spool/error/x.pdf.job.json")),
            sidecar(outside.filePath(QStringLiteral("secret.pdf"))));
        QVERIFY(!run(action, ws, QStringLiteral("print-spool.error"),
            QStringLiteral("print-spool/error/x.pdf.job.json"), QString(), &error));
        // The message must name the offending path, so that the operator can see which file the
        // job refers to.
        QVERIFY2(error.contains(outside.filePath(QStringLiteral("secret.pdf"))), qPrintable(error));
        QCOMPARE(readFile(outside.filePath(QStringLiteral("secret.pdf"))), QByteArray("keep"));
        QVERIFY(ws.exists(QStringLiteral("print-spool/error/x.pdf.job.json")));
    }
    QVERIFY(!ws.exists(QStringLiteral("print-spool/incoming/secret.pdf")));
    QVERIFY(!ws.exists(QStringLiteral("print-spool/reprint/secret.pdf")));
    // The same through a "payloadFileName" that climbs out of a workspace, which lies one level
    // down in its own temporary folder so that the file it climbs to is still the test's own.
    Workspace nested;
    // From here on path() works below "ws", while nested.dir still names the folder above it.
    nested.root = nested.dir.filePath(QStringLiteral("ws"));
    // Has no payloadPath, so the payload's place is worked out from the sidecar's folder and this
    // name.
    writeJson(nested.path(QStringLiteral("print-spool/error/y.job.json")),
        { { "payloadFileName", "../../../escape.pdf" } });
    // Counted from ws/print-spool/error, the three ".." steps lead to print-spool, to ws and to
    // the temporary folder, which is where this file lies.
    const QString escape = nested.dir.filePath(QStringLiteral("escape.pdf"));
    writeFile(escape, "out");
    QVERIFY(!run(QueueJobAction::Retry, nested, QStringLiteral("print-spool.error"),
        QStringLiteral("print-spool/error/y.job.json"), QString(), &error));
    // The path appears as it was joined, with its ".." parts, which is why path() must not clean
    // it.
    QCOMPARE(error,
        QStringLiteral("Print-spool payload %1 is not in the folder of its sidecar.")
            .arg(nested.path(QStringLiteral("print-spool/error/../../../escape.pdf"))));
    QCOMPARE(readFile(escape), QByteArray("out"));
    QVERIFY(nested.exists(QStringLiteral("print-spool/error/y.job.json")));
    QVERIFY(!nested.exists(QStringLiteral("print-spool/incoming/escape.pdf")));
    QVERIFY(!nested.exists(QStringLiteral("print-spool/incoming/y.job.json")));
}

// Checks that a failing action reports the right message, writes no log line and leaves the job
// where it was. Each block sets up one obstacle; the file named hold from the second block is used
// again at the end.
void TestQueueJobActions::failuresStopTheAction()
{
    Workspace ws;
    QString error;
    // A job that has gone away.
    for (const QueueJobAction action : { QueueJobAction::Retry, QueueJobAction::Cancel,
             QueueJobAction::Duplicate, QueueJobAction::Reprint }) {
        QVERIFY(!run(action, ws, QStringLiteral("automation.incoming"),
            QStringLiteral("automation/incoming/gone.json"), QString(), &error));
        QCOMPARE(error, QStringLiteral("Selected job file does not exist."));
    }
    // These four stamp the job before they move it, so a missing file already fails when its JSON
    // is read. The four above stamp nothing and report the missing file itself.
    for (const QueueJobAction action :
        { QueueJobAction::Pause, QueueJobAction::Resume, QueueJobAction::Delete, QueueJobAction::Priority }) {
        QVERIFY(!run(action, ws, QStringLiteral("automation.incoming"),
            QStringLiteral("automation/incoming/gone.json"), QString(), &error));
        QCOMPARE(error, QStringLiteral("Could not read selected job file."));
    }
    QVERIFY(!ws.exists(QStringLiteral("logs/jobs.jsonl")));

    // The target folder cannot be made (a plain file holds its name): the stamp stays, the job
    // stays where it was.
    writeJson(ws.path(QStringLiteral("automation/incoming/job.json")), { { "jobId", "J" } });
    writeFile(ws.path(QStringLiteral("automation/hold")), "not a folder");
    QVERIFY(!run(QueueJobAction::Pause, ws, QStringLiteral("automation.incoming"),
        QStringLiteral("automation/incoming/job.json"), QStringLiteral("r"), &error));
    QCOMPARE(
        error, QStringLiteral("Could not move job to %1.").arg(ws.path(QStringLiteral("automation/hold"))));
    // The stamp is written before the move is tried and is not taken back when the move fails, so
    // a job in incoming can carry pausedAt.
    QVERIFY(readJson(ws.path(QStringLiteral("automation/incoming/job.json"))).contains("pausedAt"));

    writeFile(ws.path(QStringLiteral("print-spool/error/a.pdf")), "%PDF");
    writeJson(ws.path(QStringLiteral("print-spool/error/a.pdf.job.json")),
        sidecar(ws.path(QStringLiteral("print-spool/error/a.pdf"))));
    writeFile(ws.path(QStringLiteral("print-spool/incoming")), "not a folder");
    QVERIFY(!run(QueueJobAction::Retry, ws, QStringLiteral("print-spool.error"),
        QStringLiteral("print-spool/error/a.pdf.job.json"), QString(), &error));
    QCOMPARE(error,
        QStringLiteral("Could not move print-spool payload to %1.")
            .arg(ws.path(QStringLiteral("print-spool/incoming"))));
    // The payload is moved before the sidecar is written. When that first step fails, both files
    // must still be in error.
    QVERIFY(ws.exists(QStringLiteral("print-spool/error/a.pdf")));
    QVERIFY(ws.exists(QStringLiteral("print-spool/error/a.pdf.job.json")));

    // The payload has moved when the sidecar cannot be written (its name is too long for the
    // temporary file beside it): the payload comes back, the job stays whole.
    QFile::remove(ws.path(QStringLiteral("print-spool/incoming")));
    // 231 letters and the 9 of ".job.json" make 240, within the usual limit of 255 for a file
    // name. A temporary in the form seen in leftoversOfAKilledDesignerGo adds two dots, ten
    // characters and ".tmp": 240 + 16 = 256, one too many.
    const QString longName = QString(231, QLatin1Char('s')) + QStringLiteral(".job.json");
    writeFile(ws.path(QStringLiteral("print-spool/error/p.pdf")), "%PDF p");
    writeJson(ws.path(QStringLiteral("print-spool/error/") + longName),
        sidecar(ws.path(QStringLiteral("print-spool/error/p.pdf"))));
    QVERIFY(!run(QueueJobAction::Retry, ws, QStringLiteral("print-spool.error"),
        QStringLiteral("print-spool/error/") + longName, QString(), &error));
    QCOMPARE(error,
        QStringLiteral("Could not write print-spool sidecar to %1.")
            .arg(ws.path(QStringLiteral("print-spool/incoming"))));
    // Shows that the payload was brought back whole after its move, so the sidecar in error still
    // points to an existing file.
    QCOMPARE(readFile(ws.path(QStringLiteral("print-spool/error/p.pdf"))), QByteArray("%PDF p"));
    QVERIFY(ws.exists(QStringLiteral("print-spool/error/") + longName));
    // The folder was created for the attempt and may stay, but neither the payload nor a temporary
    // may be in it.
    QVERIFY(QDir(ws.path(QStringLiteral("print-spool/incoming"))).isEmpty());

    // The selected "job" is the plain file created above; its text "not a folder" exists and can
    // be read but is no JSON.
    QVERIFY(!run(QueueJobAction::Duplicate, ws, QStringLiteral("automation.hold"),
        QStringLiteral("automation/hold"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Selected job is not a valid JSON object."));
    // Still no log after the whole series: a line is written for actions that succeeded, not for
    // attempts.
    QVERIFY(!ws.exists(QStringLiteral("logs/jobs.jsonl")));
}

// Drives the dialog by its buttons. The checks come in a fixed order: a job must be selected, its
// state must suit the action, then the reason is asked, and only after that is the job touched.
void TestQueueJobActions::buttonsCheckSelectionStateAndReason()
{
    LoadedPlugins plugins({ QStringLiteral("production_queue") });
    auto *plugin = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
        plugins.plugin(QStringLiteral("com.talv.plugins.production.queue")));
    // Returns from the test on a null plugin, before the dialog is built on it.
    QVERIFY(plugin);
    Workspace ws;
    writeJson(ws.path(QStringLiteral("automation/incoming/job.json")), { { "jobId", "J" } });
    writeJson(ws.path(QStringLiteral("automation/done/old.json")), { { "jobId", "O" } });
    quorvel::ProductionQueueAuditDialog dialog(plugin, ws.root);
    // Fills the tables from the workspace; the jobs must therefore be written before this call.
    dialog.refreshQueueAudit();
    QTableWidget *jobs = dialog.jobTable();
    QCOMPARE(jobs->rowCount(), 2);

    // The title of the message is the button's action, so it has to be listed for each button.
    const struct
    {
        const char *button;
        const char *title;
    } buttons[] = {
        { "priorityButton", "Priority" },
        { "pauseButton", "Pause" },
        { "resumeButton", "Resume" },
        { "retryButton", "Retry" },
        { "cancelButton", "Cancel" },
        { "reprintButton", "Reprint" },
        { "deleteButton", "Delete" },
        { "duplicateButton", "Duplicate" },
        { "copyJobPathButton", "Copy Job Path" },
        { "openJobFolderButton", "Open Job Folder" },
    };
    // No row has been selected yet. Each button must answer with exactly one message, and the list
    // is emptied first so that the count applies to this click alone.
    for (const auto &entry : buttons) {
        m_prompts.messages.clear();
        child<QPushButton>(&dialog, entry.button)->click();
        QCOMPARE(m_prompts.messages.size(), 1);
        QCOMPARE(m_prompts.messages.at(0).icon, QMessageBox::Information);
        QCOMPARE(m_prompts.messages.at(0).title, QLatin1String(entry.title));
        QCOMPARE(m_prompts.messages.at(0).text, QStringLiteral("Select a job first."));
    }
    // The missing selection has to be noticed before a reason is asked for.
    QVERIFY(m_prompts.askedTitles.isEmpty());

    // The done job: refused before any question.
    const int done = jobs->item(0, 3)->text() == QLatin1String("old.json") ? 0 : 1;
    // Works only because the table has exactly two rows: 1 - 0 is 1 and 1 - 1 is 0.
    const int incoming = 1 - done;
    const struct
    {
        const char *button;
        const char *refusal;
    } refusals[] = {
        { "priorityButton", "Priority can only be applied to incoming jobs." },
        { "pauseButton", "Pause can only be applied to incoming jobs." },
        { "resumeButton", "Resume can only be applied to held jobs." },
        { "deleteButton", "Delete can only be applied to incoming or held jobs." },
    };
    for (const auto &entry : refusals) {
        jobs->setCurrentCell(done, 0);
        m_prompts.messages.clear();
        child<QPushButton>(&dialog, entry.button)->click();
        QCOMPARE(m_prompts.lastText(), QLatin1String(entry.refusal));
    }
    QVERIFY(m_prompts.askedTitles.isEmpty());

    // Cancelling the reason changes nothing.
    jobs->setCurrentCell(incoming, 0);
    // No answer has been prepared, so the recorder reports the question as cancelled.
    child<QPushButton>(&dialog, "pauseButton")->click();
    QCOMPARE(m_prompts.askedTitles, QStringList { "Pause Job" });
    QVERIFY(ws.exists(QStringLiteral("automation/incoming/job.json")));
    QVERIFY(!ws.exists(QStringLiteral("logs/jobs.jsonl")));
    // Not even the pausedAt stamp may be there, so the reason has to be asked before the job is
    // rewritten.
    QCOMPARE(
        readJson(ws.path(QStringLiteral("automation/incoming/job.json"))), QJsonObject({ { "jobId", "J" } }));

    // With a reason it moves, and the view is audited again.
    jobs->setCurrentCell(incoming, 0);
    m_prompts.messages.clear();
    // One answer for one question: the reason that the next click on Pause will get.
    m_prompts.textAnswers = { QStringLiteral("jam") };
    child<QPushButton>(&dialog, "pauseButton")->click();
    QVERIFY(m_prompts.messages.isEmpty());
    QVERIFY(ws.exists(QStringLiteral("automation/hold/job.json")));
    // The job has changed its queue but not left the audit: one row is now for hold and one still
    // for done.
    QCOMPARE(jobs->rowCount(), 2);
    // Read again after the refresh, because the rows may have changed places.
    QStringList queues;
    for (int row = 0; row < jobs->rowCount(); ++row)
        queues << jobs->item(row, 0)->text();
    QVERIFY(queues.contains(QStringLiteral("automation.hold")));
    // The one event is the successful pause; the cancelled attempt left none.
    QCOMPARE(dialog.eventTable()->rowCount(), 1);

    // Cancel asks without a state check; a failure warns and does not refresh.
    jobs->setCurrentCell(queues.indexOf(QStringLiteral("automation.done")), 0);
    // Removes the file without telling the dialog, so the table still offers a job that has gone.
    QVERIFY(QFile::remove(ws.path(QStringLiteral("automation/done/old.json"))));
    // An empty answer is not the same as a cancelled question: the action goes on without a reason
    // and then meets the missing file.
    m_prompts.textAnswers = { QString() };
    child<QPushButton>(&dialog, "cancelButton")->click();
    // The question is titled "Cancel Job", while the warning that follows carries the plain
    // "Cancel".
    QCOMPARE(m_prompts.askedTitles.last(), QStringLiteral("Cancel Job"));
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Warning);
    QCOMPARE(m_prompts.messages.last().title, QStringLiteral("Cancel"));
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Selected job file does not exist."));
    // A refresh would have dropped the deleted job and left one row, so two rows prove that none
    // took place.
    QCOMPARE(jobs->rowCount(), 2);

    // Path and folder of the selected job.
    const int held = queues.indexOf(QStringLiteral("automation.hold"));
    jobs->setCurrentCell(held, 0);
    child<QPushButton>(&dialog, "copyJobPathButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), ws.path(QStringLiteral("automation/hold/job.json")));
    child<QPushButton>(&dialog, "openJobFolderButton")->click();
    // The folder is opened, not the job file, and as a local file URL.
    QCOMPARE(m_prompts.openedUrls,
        QList<QUrl> { QUrl::fromLocalFile(ws.path(QStringLiteral("automation/hold"))) });
}

// A retry can print a label twice if the first attempt got through. The dialog therefore asks when
// the sidecar leaves that open, and this test plays both answers as well as a job that needs no
// question.
void TestQueueJobActions::retryOfAJobThatMayHavePrintedAsksFirst()
{
    LoadedPlugins plugins({ QStringLiteral("production_queue") });
    auto *plugin = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
        plugins.plugin(QStringLiteral("com.talv.plugins.production.queue")));
    QVERIFY(plugin);
    Workspace ws;
    // Filed as "unknown" by a server that died while lp ran; the other one lp refused.
    const struct
    {
        const char *name;
        QJsonObject keys;
    } jobs[] = {
        { "cut.pdf", { { "dispatchStatus", "unknown" } } },
        { "refused.pdf", { { "dispatchStatus", "official-driver-error" } } },
    };
    for (const auto &job : jobs) {
        const QString payload = ws.path(QStringLiteral("print-spool/error/") + QLatin1String(job.name));
        writeFile(payload, "%PDF");
        QJsonObject keys = sidecar(payload);
        // Adds the dispatch status to the common sidecar keys, the one point in which the two jobs
        // differ besides their names.
        for (auto it = job.keys.begin(); it != job.keys.end(); ++it)
            keys.insert(it.key(), it.value());
        writeJson(payload + QStringLiteral(".job.json"), keys);
    }
    // The same wording appears in brackets in the question below, so a change here also changes
    // what the operator reads.
    QCOMPARE(quorvel::queueJobEarlierPrint(QStringLiteral("print-spool.error"),
                 ws.path(QStringLiteral("print-spool/error/cut.pdf.job.json"))),
        QStringLiteral("dispatch status 'unknown'"));

    quorvel::ProductionQueueAuditDialog dialog(plugin, ws.root);
    dialog.refreshQueueAudit();
    QTableWidget *table = dialog.jobTable();
    // Finds a job by its file name, or gives -1 if it is not listed. It reads the table on each
    // call, since a successful retry refreshes the view and may shift the rows.
    const auto rowOf = [table](const QString &fileName) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 3)->text() == fileName)
                return row;
        }
        return -1;
    };

    // No: nothing moves and nothing is logged.
    table->setCurrentCell(rowOf(QStringLiteral("cut.pdf.job.json")), 0);
    child<QPushButton>(&dialog, "retryButton")->click();
    // No answer was prepared, and the recorder takes that as a no.
    QCOMPARE(m_prompts.questions.size(), 1);
    QCOMPARE(m_prompts.questions.at(0).first, QStringLiteral("Retry"));
    QCOMPARE(m_prompts.questions.at(0).second,
        QStringLiteral("The print-spool job cut.pdf.job.json may already have printed (dispatch status "
                       "'unknown').\nRetrying it may print it a second time.\n\nRetry it anyway?"));
    QVERIFY(ws.exists(QStringLiteral("print-spool/error/cut.pdf.job.json")));
    // The refusal has to come before the move, because afterwards there would be a line in the
    // log.
    QVERIFY(!ws.exists(QStringLiteral("logs/jobs.jsonl")));

    // Yes: it moves with its payload.
    m_prompts.confirmAnswers = { true };
    table->setCurrentCell(rowOf(QStringLiteral("cut.pdf.job.json")), 0);
    child<QPushButton>(&dialog, "retryButton")->click();
    // The count runs on from the first click, so two means one question for each attempt so far.
    QCOMPARE(m_prompts.questions.size(), 2);
    QVERIFY(ws.exists(QStringLiteral("print-spool/incoming/cut.pdf.job.json")));
    QVERIFY(ws.exists(QStringLiteral("print-spool/incoming/cut.pdf")));

    // A job that cannot have printed is retried without a question.
    table->setCurrentCell(rowOf(QStringLiteral("refused.pdf.job.json")), 0);
    child<QPushButton>(&dialog, "retryButton")->click();
    // Still two: the status "official-driver-error" is no sign that anything was printed, so no
    // third question was asked.
    QCOMPARE(m_prompts.questions.size(), 2);
    QVERIFY(ws.exists(QStringLiteral("print-spool/incoming/refused.pdf.job.json")));
    QVERIFY(m_prompts.messages.isEmpty());
}


// A duplicate or reprint of a job that was being sent, or was sent, is a new sending: none of
// the original's dispatch state may make the server file it as cut off or a retry hold it.
void TestQueueJobActions::copiesStartWithoutTheOriginalsDispatch()
{
    Workspace ws;
    writeFile(ws.path(QStringLiteral("print-spool/processing/a.pdf")), "%PDF-1");
    // The job lies in processing, as one that is being sent right now.
    QJsonObject original = sidecar(ws.path(QStringLiteral("print-spool/processing/a.pdf")));
    original.insert("printerName", "label-1");
    original.insert("title", "Order 7");
    original.insert("orderId", "order-7");
    // Dispatch keys are placed inside options as well, next to the real setting media. Clearing
    // the top level alone would leave them behind.
    original.insert("options", QJsonObject { { "media", "w100h50" }, { "dispatchStatus", "dispatching" },
        { "dispatchRoute", "official-driver" }, { "cupsJobId", "label-1-4" } });
    // Gives each of these keys some value first, so that its absence from the copy means
    // something. The next lines replace a few with realistic values.
    for (const char *key : { "dispatchStatus", "dispatchRoute", "dispatchStartedAt", "dispatchedAt", "cupsJobId",
             "backendJobId", "lpStdout", "lpStderr", "lastMove" })
        original.insert(QLatin1String(key), QStringLiteral("x"));
    original.insert("dispatchStatus", "dispatching");
    original.insert("cupsJobId", "label-1-4");
    original.insert("mayHavePrinted", true);
    // Makes sure that the original does show signs of an earlier print; otherwise the empty result
    // for the copies would prove nothing.
    QVERIFY(!talv::process::earlierPrintEvidence(original).isEmpty());
    writeJson(ws.path(QStringLiteral("print-spool/processing/a.pdf.job.json")), original);

    const struct
    {
        QueueJobAction action;
        const char *folder;
    } actions[] = { { QueueJobAction::Duplicate, "print-spool/incoming" },
        { QueueJobAction::Reprint, "print-spool/reprint" } };
    // The original remains in processing, so both actions start from the same file.
    for (const auto &step : actions) {
        QString target;
        QString error;
        QVERIFY2(run(step.action, ws, QStringLiteral("print-spool.processing"),
                     QStringLiteral("print-spool/processing/a.pdf.job.json"), QString(), &error, &target),
            qPrintable(error));
        QCOMPARE(QFileInfo(target).absolutePath(), ws.path(QLatin1String(step.folder)));
        const QJsonObject copy = readJson(target);
        QVERIFY2(talv::process::earlierPrintEvidence(copy).isEmpty(), qPrintable(target));
        // The keys come from the list of the code under test. A key added there is checked here
        // too, but it has to be set in the original above for the check to have force.
        for (const QString &key : talv::process::dispatchStateKeys()) {
            QVERIFY2(!copy.contains(key), qPrintable(step.folder + QLatin1Char(' ') + key));
            QVERIFY2(!copy.value("options").toObject().contains(key), qPrintable(step.folder + (" options." + key)));
        }
        // The job's content travels.
        QCOMPARE(copy.value("printerName").toString(), QStringLiteral("label-1"));
        QCOMPARE(copy.value("title").toString(), QStringLiteral("Order 7"));
        QCOMPARE(copy.value("orderId").toString(), QStringLiteral("order-7"));
        QCOMPARE(copy.value("copies").toInt(), 2);
        QCOMPARE(copy.value("format").toString(), QStringLiteral("TALV_FILE_PRINT_JOB"));
        // The options object stays, reduced to media: the dispatch keys are taken out one by one
        // and the rest is not thrown away.
        QCOMPARE(copy.value("options").toObject(), QJsonObject({ { "media", "w100h50" } }));
        // Read through the path in the copy, which checks the new payload and the key that points
        // to it in one step.
        QCOMPARE(readFile(copy.value("payloadPath").toString()), QByteArray("%PDF-1"));
    }
    // The original keeps everything it says about its own sending.
    QCOMPARE(readJson(ws.path(QStringLiteral("print-spool/processing/a.pdf.job.json"))), original);
}

// A payload or job file that is a link to a file elsewhere: Duplicate and Reprint refuse it, as
// the label server does, rather than copy the target's bytes into the spool.
void TestQueueJobActions::linkedFilesAreNeverCopied()
{
    Workspace ws;
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath(QStringLiteral("secret"));
    writeFile(secret, "%PDF secret");
    const QString payload = ws.path(QStringLiteral("print-spool/done/x.pdf"));
    // The folder must exist before the link is made, because QFile::link does not create it.
    QDir().mkpath(QFileInfo(payload).absolutePath());
    QVERIFY(QFile::link(secret, payload));
    writeJson(payload + QStringLiteral(".job.json"), sidecar(payload));
    writeJson(elsewhere.filePath(QStringLiteral("job.json")), { { "jobId", "outside" } });
    QDir().mkpath(ws.path(QStringLiteral("automation/done")));
    // Here the job file itself is the link, while in the case above an ordinary sidecar names a
    // linked payload.
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("job.json")), ws.path(QStringLiteral("automation/done/link.json"))));

    // Each kind of link is tried with both copying actions; %1 is replaced by the path that the
    // message has to name.
    const struct
    {
        QueueJobAction action;
        const char *queue;
        const char *file;
        const char *error;
    } cases[] = {
        { QueueJobAction::Duplicate, "print-spool.done", "print-spool/done/x.pdf.job.json",
            "Print-spool payload %1 is not in the folder of its sidecar." },
        { QueueJobAction::Reprint, "print-spool.done", "print-spool/done/x.pdf.job.json",
            "Print-spool payload %1 is not in the folder of its sidecar." },
        { QueueJobAction::Duplicate, "automation.done", "automation/done/link.json",
            "Job file %1 is a link to a file outside its folder." },
        { QueueJobAction::Reprint, "automation.done", "automation/done/link.json",
            "Job file %1 is a link to a file outside its folder." },
    };
    for (const auto &entry : cases) {
        QString error;
        QVERIFY(!run(entry.action, ws, QLatin1String(entry.queue), QLatin1String(entry.file), QString(), &error));
        // For print-spool the message names the payload, though the sidecar was selected; for
        // automation it names the selected job file. The path is that of the link, not of its
        // target.
        const QString named = QLatin1String(entry.file).startsWith(QLatin1String("print")) ? payload
                                                                                          : ws.path(QLatin1String(entry.file));
        QCOMPARE(error, QString::fromLatin1(entry.error).arg(named));
    }
    // Hidden files are listed too, so a temporary with copied bytes would be noticed. A folder
    // that was never created also gives an empty list, which is just as good here.
    for (const char *folder : { "print-spool/incoming", "print-spool/reprint", "automation/incoming", "automation/reprint" })
        QVERIFY2(QDir(ws.path(QLatin1String(folder))).entryList(QDir::Files | QDir::Hidden).isEmpty(), folder);
    QVERIFY(!ws.exists(QStringLiteral("logs/jobs.jsonl")));
}

// Supplies main() with the application object that the dialog and the clipboard need. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestQueueJobActions)
#include "tst_queuejobactions.moc"
