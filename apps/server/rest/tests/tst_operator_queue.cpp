// The operator queue operations over REST: prioritize, pause, resume, delete and duplicate.
#include "RestTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtTest>

using namespace talv::server::test;

namespace {

// Places job files in the queue folders, starts a server on them and sends the operator's
// requests: prioritize, pause, resume, delete and duplicate. The results are checked in the job
// file, in the answer, in the state file and in the log, which have to agree with one another.
// Jobs are mostly put in place before the start and found by the jobId inside the file, so several
// files can match one request. The log opens with server.ready, and the events of the operations
// follow it in order.
QStringList eventTypes(const TestWorkspace &workspace)
{
    QStringList events;
    for (const QJsonObject &line : workspace.logLines())
        events.append(line.value("eventType").toString());
    return events;
}

// Returns the raw bytes, so that a source file can be shown to be untouched and not merely equal
// as JSON. A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The workspace and the server are renewed for every test and data row, but the server stays
// stopped until the test calls startServer.
class TestOperatorQueue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void operationStampsAndMoves_data();
    void operationStampsAndMoves();
    void deleteTakesIncomingThenHold();
    void prioritizedNameTakenIsNumbered();
    void printSpoolJobsAreNeverTouched();
    void duplicateOfADoneJob();
    void duplicateNamesAndIds();
    void duplicateWithNewIdNeedsOneSource();
    void missingJobIdChangesNothing();
    void failureAfterAMoveIsRecorded();

private:
    // Returns the result instead of checking it, because a failing QVERIFY only leaves the
    // function it stands in. The caller wraps the call in its own QVERIFY so that the test itself
    // ends.
    bool startServer();
    // Owned by the fixture, from init to cleanup.
    TestWorkspace *m_workspace = nullptr;
    RestServerProcess *m_server = nullptr;
};

void TestOperatorQueue::init()
{
    m_workspace = new TestWorkspace;
    m_server = new RestServerProcess;
}

void TestOperatorQueue::cleanup()
{
    // Deleted before the workspace, whose folder the server is still using.
    delete m_server;
    delete m_workspace;
}

bool TestOperatorQueue::startServer()
{
    return m_server->start(m_workspace->path());
}

void TestOperatorQueue::operationStampsAndMoves_data()
{
    // Together the columns describe one move: the job before it, the request, and what must be
    // found afterwards. The stamps are split by kind, because fixed texts can be compared exactly
    // while times cannot.
    QTest::addColumn<QString>("sourceState");
    QTest::addColumn<QJsonObject>("sourceKeys");
    QTest::addColumn<QByteArray>("target");         // route and query; "J" is the job id
    QTest::addColumn<QString>("newPlace");          // relative path of the moved file
    QTest::addColumn<QString>("arrayKey");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QJsonObject>("textStamps");    // fixed keys expected in the file, the object and the state
    QTest::addColumn<QStringList>("timeStamps");    // time keys expected in the file and the object
    QTest::addColumn<QStringList>("absentKeys");    // keys that must not be in the file

    // The job stays in incoming and is only renamed, with a prefix in front of its old name.
    // Without a priority in the query the word is "high".
    QTest::newRow("prioritize") << "incoming" << QJsonObject() << QByteArray("prioritize?jobId=J")
                                << "automation/incoming/0000-priority-job.json" << "prioritizedJobs"
                                << "server.prioritize" << QJsonObject{{"priority", "high"}}
                                << QStringList{"prioritizedAt"} << QStringList();
    // %20rush%20 decodes to " rush " and is trimmed before it is stored.
    QTest::newRow("prioritize with a word") << "incoming" << QJsonObject()
                                            << QByteArray("prioritize?jobId=J&priority=%20rush%20")
                                            << "automation/incoming/0000-priority-job.json" << "prioritizedJobs"
                                            << "server.prioritize" << QJsonObject{{"priority", "rush"}}
                                            << QStringList{"prioritizedAt"} << QStringList();
    QTest::newRow("pause with reason") << "incoming" << QJsonObject()
                                       << QByteArray("pause?jobId=J&reason=out%20of%20stock")
                                       << "automation/hold/job.json" << "pausedJobs" << "server.pause"
                                       << QJsonObject{{"pauseReason", "out of stock"}} << QStringList{"pausedAt"}
                                       << QStringList();
    // The plus sign is taken literally and not as a form-encoded space. Read as a space it would
    // leave a blank reason, and the stamp would be dropped as in the next row.
    QTest::newRow("pause, plus kept in the reason") << "incoming" << QJsonObject() << QByteArray("pause?jobId=J&reason=+")
                                         << "automation/hold/job.json" << "pausedJobs" << "server.pause"
                                         << QJsonObject{{"pauseReason", "+"}} << QStringList{"pausedAt"}
                                         << QStringList();
    // After trimming nothing is left, so no pauseReason key is written at all, not even an empty
    // one. The job is paused all the same.
    QTest::newRow("pause, reason of spaces") << "incoming" << QJsonObject()
                                             << QByteArray("pause?jobId=J&reason=%20%20")
                                             << "automation/hold/job.json" << "pausedJobs" << "server.pause"
                                             << QJsonObject() << QStringList{"pausedAt"}
                                             << QStringList{"pauseReason"};
    // The job begins in hold with the marks of an earlier pause. Resuming adds resumedAt and must
    // not clear pausedAt, so the history stays in the file.
    QTest::newRow("resume keeps the pause stamps")
        << "hold" << QJsonObject{{"pausedAt", "2026-01-01T00:00:00.000Z"}, {"pauseReason", "ink"}}
        << QByteArray("resume?jobId=J") << "automation/incoming/job.json" << "resumedJobs" << "server.resume"
        << QJsonObject() << QStringList{"resumedAt", "pausedAt"} << QStringList();
    // The second id, K, belongs to the other job in incoming. Taking the last value, or both,
    // would move the wrong file.
    QTest::newRow("first of repeated names wins")
        << "incoming" << QJsonObject() << QByteArray("pause?jobId=J&jobId=K&reason=first&reason=second")
        << "automation/hold/job.json" << "pausedJobs" << "server.pause" << QJsonObject{{"pauseReason", "first"}}
        << QStringList{"pausedAt"} << QStringList();
    QTest::newRow("delete from incoming") << "incoming" << QJsonObject()
                                          << QByteArray("delete?jobId=J&reason=%20late%20")
                                          << "automation/deleted/job.json" << "deletedJobs" << "server.delete"
                                          << QJsonObject{{"deleteReason", "late"}} << QStringList{"deletedAt"}
                                          << QStringList();
    // Delete finds jobs in hold as well as in incoming, and without a reason it leaves the
    // deleteReason key out.
    QTest::newRow("delete from hold") << "hold" << QJsonObject() << QByteArray("delete?jobId=J")
                                      << "automation/deleted/job.json" << "deletedJobs" << "server.delete"
                                      << QJsonObject() << QStringList{"deletedAt"} << QStringList{"deleteReason"};
}

void TestOperatorQueue::operationStampsAndMoves()
{
    QFETCH(QString, sourceState);
    QFETCH(QJsonObject, sourceKeys);
    QFETCH(QByteArray, target);
    QFETCH(QString, newPlace);
    QFETCH(QString, arrayKey);
    QFETCH(QString, event);
    QFETCH(QJsonObject, textStamps);
    QFETCH(QStringList, timeStamps);
    QFETCH(QStringList, absentKeys);

    QJsonObject keys = sourceKeys;
    keys.insert("jobId", "J");
    // A key that no operation knows. It must still be there after the file has been rewritten with
    // its stamps.
    keys.insert("note", "carried");
    const QString source = m_workspace->addJob(sourceState, "job.json", keys);
    // A bystander with another id, which has to stay in incoming whatever happens to J.
    m_workspace->addJob("incoming", "other.json", {{"jobId", "K"}});
    QVERIFY(startServer());

    const HttpReply reply = m_server->post("/automation/jobs/" + target);
    QCOMPARE(reply.status, 200);
    QVERIFY(isCanonicalJson(reply.body));
    const QJsonObject state = reply.json();
    // Read once without waiting: for these operations the state file is complete by the time the
    // answer arrives, and it equals the answer.
    QCOMPARE(QJsonDocument::fromJson(m_workspace->stateFileBytes()).object(), state);
    // Drops the 7 characters of "server.", so "server.pause" gives the mode "pause".
    QCOMPARE(state.value("mode").toString(), event.mid(7));
    QCOMPARE(state.value("jobIdFilter").toString(), QStringLiteral("J"));

    // The old file must be gone, or the job would be in the queue twice. The second half of the
    // condition allows a row whose file keeps its path.
    QVERIFY(!QFile::exists(source) || source == m_workspace->filePath(newPlace));
    const QJsonObject file = m_workspace->readJob(newPlace);
    QCOMPARE(file.value("note").toString(), QStringLiteral("carried"));
    QCOMPARE(file.value("jobId").toString(), QStringLiteral("J"));
    const QJsonArray jobs = state.value(arrayKey).toArray();
    QCOMPARE(jobs.size(), 1);
    const QJsonObject job = jobs.first().toObject();
    QCOMPARE(job.value("path").toString(), QDir(m_workspace->filePath(newPlace)).absolutePath());
    QCOMPARE(job.value("fileName").toString(), newPlace.section('/', -1));
    // Part 1 of the path is the folder that names the state: "automation/hold/job.json" gives
    // "hold".
    QCOMPARE(job.value("state").toString(), newPlace.section('/', 1, 1));
    // Fixed stamps must agree in three places: the moved file, the job's entry in the answer and
    // the top level of the state.
    for (auto it = textStamps.begin(); it != textStamps.end(); ++it) {
        QCOMPARE(file.value(it.key()), it.value());
        QCOMPARE(job.value(it.key()), it.value());
        QCOMPARE(state.value(it.key()), it.value());
    }
    // The time is not known beforehand, so it is checked to be marked as UTC and to be the same in
    // the file and in the answer. The top level of the state is not asked for it.
    for (const QString &key : timeStamps) {
        QVERIFY2(file.value(key).toString().endsWith('Z'), qPrintable(key));
        QCOMPARE(job.value(key), file.value(key));
    }
    for (const QString &key : absentKeys) {
        QVERIFY2(!file.contains(key) && !job.contains(key) && !state.contains(key), qPrintable(key));
    }
    QCOMPARE(m_workspace->files("automation/incoming").contains("other.json"), true);

    // Exactly one log line, naming the job.
    QCOMPARE(eventTypes(*m_workspace), (QStringList{"server.ready", event}));
    const QJsonObject line = m_workspace->logLines().last();
    // The log line carries the same job entries as the answer, so what was moved can be read from
    // the log alone.
    QCOMPARE(line.value(arrayKey).toArray(), jobs);
    QCOMPARE(line.value("jobIdFilter").toString(), QStringLiteral("J"));
}

void TestOperatorQueue::deleteTakesIncomingThenHold()
{
    // The file names run against the folder order: a.json is in hold and b.json in incoming. An
    // answer sorted by name would list a.json first and fail the test.
    m_workspace->addJob("hold", "a.json", {{"jobId", "J"}});
    m_workspace->addJob("incoming", "b.json", {{"jobId", "J"}});
    QVERIFY(startServer());
    const QJsonArray deleted = m_server->post("/automation/jobs/delete?jobId=J").json().value("deletedJobs").toArray();
    QCOMPARE(deleted.size(), 2);
    QCOMPARE(deleted.at(0).toObject().value("fileName").toString(), QStringLiteral("b.json"));
    QCOMPARE(deleted.at(1).toObject().value("fileName").toString(), QStringLiteral("a.json"));
    // This listing is sorted by name and says nothing about which file was deleted first.
    QCOMPARE(m_workspace->files("automation/deleted"), (QStringList{"a.json", "b.json"}));
    // One request, one line: server.ready plus a single server.delete for both jobs.
    QCOMPARE(m_workspace->logLines().size(), 2);
}

void TestOperatorQueue::prioritizedNameTakenIsNumbered()
{
    m_workspace->addJob("incoming", "a.json", {{"jobId", "J"}});
    // Occupies the name that a.json would be given, under a different job id.
    m_workspace->addJob("incoming", "0000-priority-a.json", {{"jobId", "other"}});
    QVERIFY(startServer());
    QCOMPARE(m_server->post("/automation/jobs/prioritize?jobId=J").status, 200);
    // The number goes before the suffix, and the other job's file keeps its name.
    QCOMPARE(m_workspace->files("automation/incoming"), (QStringList{"0000-priority-a-1.json", "0000-priority-a.json"}));
    // Prioritizing again puts a second prefix in front.
    QCOMPARE(m_server->post("/automation/jobs/prioritize?jobId=J").status, 200);
    // The existing prefix is not recognised as such: the new one goes in front of
    // 0000-priority-a-1.json as a whole.
    QVERIFY(m_workspace->files("automation/incoming").contains("0000-priority-0000-priority-a-1.json"));
}

void TestOperatorQueue::printSpoolJobsAreNeverTouched()
{
    // Written by hand because the job belongs in the print spool and not in an automation folder.
    // The id S exists nowhere else, so a match could only come from there.
    const QString sidecar = m_workspace->filePath("print-spool/incoming/p.pdf.job.json");
    QFile file(sidecar);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format":"TALV_FILE_PRINT_JOB","jobId":"S"})");
    file.close();
    QVERIFY(startServer());
    // An id that matches nothing is not an error for these operations: the answer is 200 and the
    // queue stays as it was.
    for (const QByteArray &operation : {QByteArray("pause"), QByteArray("delete"), QByteArray("duplicate")}) {
        const HttpReply reply = m_server->post("/automation/jobs/" + operation + "?jobId=S");
        QCOMPARE(reply.status, 200);
    }
    QCOMPARE(m_workspace->files("print-spool/incoming"), QStringList{"p.pdf.job.json"});
    QVERIFY(m_workspace->files("automation/incoming").isEmpty());
    // Each operation that matched nothing is still recorded once.
    QCOMPARE(eventTypes(*m_workspace),
             (QStringList{"server.ready", "server.pause", "server.delete", "server.duplicate"}));
    // Index 1 is the pause, right after server.ready.
    QCOMPARE(m_workspace->logLines().at(1).value("pausedJobs").toArray(), QJsonArray());
}

void TestOperatorQueue::duplicateOfADoneJob()
{
    // The source carries marks from its earlier life, among them a duplicatedAt from a previous
    // copy. The test sorts out which of them the new job may inherit.
    const QString done = m_workspace->addJob(
        "done", "d.json",
        {{"jobId", "D"}, {"template", "t"}, {"completedAt", "x"}, {"claimedAt", "x"}, {"receivedAt", "x"},
         {"priority", "high"}, {"pauseReason", "x"}, {"duplicatedAt", "old"}});
    // Copying must only read the source; the bytes are compared again at the end.
    const QByteArray before = fileBytes(done);
    QVERIFY(startServer());
    const HttpReply reply = m_server->post("/automation/jobs/duplicate?jobId=D");
    QCOMPARE(reply.status, 200);
    // The key is present only if the request asked for a particular id.
    QVERIFY(!reply.json().contains("newJobId"));
    const QJsonArray copies = reply.json().value("duplicatedJobs").toArray();
    QCOMPARE(copies.size(), 1);
    const QJsonObject copy = copies.first().toObject();
    const QString newId = copy.value("jobId").toString();
    QCOMPARE(newId.size(), 36);
    QCOMPARE(copy.value("state").toString(), QStringLiteral("incoming"));
    QCOMPARE(copy.value("queue").toString(), QStringLiteral("automation"));
    QCOMPARE(copy.value("duplicatedFromJobId").toString(), QStringLiteral("D"));
    QCOMPARE(copy.value("duplicatedFromState").toString(), QStringLiteral("done"));
    QVERIFY(!copy.contains("priority") && !copy.contains("pauseReason"));
    // The name d.json is free in incoming, so the copy keeps it even though the source has the
    // same name in done.
    QCOMPARE(copy.value("fileName").toString(), QStringLiteral("d.json"));

    const QJsonObject file = m_workspace->readJob("automation/incoming/d.json");
    // The size is that of the new file, which differs in content from the source it was copied
    // from.
    QCOMPARE(copy.value("sizeBytes").toInteger(), QFileInfo(m_workspace->filePath("automation/incoming/d.json")).size());
    QCOMPARE(file.value("jobId").toString(), newId);
    QCOMPARE(file.value("duplicatedFromJobId").toString(), QStringLiteral("D"));
    QCOMPARE(file.value("duplicatedFromState").toString(), QStringLiteral("done"));
    // The source's value "old" does not end in Z, so this also shows that the stamp was renewed
    // and not carried over.
    QVERIFY(file.value("duplicatedAt").toString().endsWith('Z'));
    QCOMPARE(file.value("template").toString(), QStringLiteral("t"));
    // Marks of progress and of operator actions are dropped, so the copy enters the queue as a new
    // job. Its content, such as the template, stays.
    for (const char *key : {"completedAt", "claimedAt", "receivedAt", "priority", "pauseReason"})
        QVERIFY2(!file.contains(key), key);
    QCOMPARE(fileBytes(done), before);
    QCOMPARE(eventTypes(*m_workspace), (QStringList{"server.ready", "server.duplicate"}));
}

void TestOperatorQueue::duplicateNamesAndIds()
{
    m_workspace->addJob("incoming", "i.json", {{"jobId", "I"}});
    QVERIFY(startServer());
    // The requested id decodes to " new id/7b ". The state reports it trimmed but otherwise as
    // asked, while the job gets the cleaned form, new-id-7b, with hyphens for the space and the
    // slash.
    const QJsonObject state = m_server->post("/automation/jobs/duplicate?jobId=I&newJobId=%20new%20id/7b%20").json();
    QCOMPARE(state.value("newJobId").toString(), QStringLiteral("new id/7b"));
    const QJsonObject copy = state.value("duplicatedJobs").toArray().first().toObject();
    QCOMPARE(copy.value("jobId").toString(), QStringLiteral("new-id-7b"));
    // Beside its source, under the numbered name.
    QCOMPARE(copy.value("fileName").toString(), QStringLiteral("i-1.json"));
    QCOMPARE(m_workspace->readJob("automation/incoming/i-1.json").value("jobId").toString(), QStringLiteral("new-id-7b"));
    // The source keeps its own id and name, since only the copy is numbered.
    QCOMPARE(m_workspace->readJob("automation/incoming/i.json").value("jobId").toString(), QStringLiteral("I"));
}

void TestOperatorQueue::duplicateWithNewIdNeedsOneSource()
{
    // The ids contain %3 here and %1 in the request. If the message were built by filling
    // placeholders one after the other, these would be taken for placeholders and the text would
    // come out wrong.
    m_workspace->addJob("done", "d.json", { { "jobId", "D%3" } });
    m_workspace->addJob("reprint", "d.json", { { "jobId", "D%3" } });
    QVERIFY(startServer());
    const QByteArray stateBefore = m_workspace->stateFileBytes();
    // Two copies under one requested id could not be told apart. The ids are told as sent.
    const HttpReply refused = m_server->post("/automation/jobs/duplicate?jobId=D%253&newJobId=N%251");
    // The request is refused before anything is copied: no file, no state change and no log line.
    QCOMPARE(refused.status, 400);
    QCOMPARE(refused.json().value("error").toString(),
        QStringLiteral(
            "duplicate with newJobId 'N%1' needs exactly one job with jobId 'D%3'; 2 jobs have it."));
    QVERIFY(m_workspace->files("automation/incoming").isEmpty());
    QCOMPARE(m_workspace->stateFileBytes(), stateBefore);
    QCOMPARE(m_workspace->logLines().size(), 1);

    // Without a requested id each copy gets its own.
    const QJsonArray copies
        = m_server->post("/automation/jobs/duplicate?jobId=D%253").json().value("duplicatedJobs").toArray();
    QCOMPARE(copies.size(), 2);
    // The two ids have to differ, because they share a source id and would otherwise be one job to
    // every later request.
    QVERIFY(copies.at(0).toObject().value("jobId") != copies.at(1).toObject().value("jobId"));
    // The copies are listed by source folder, done before reprint.
    QCOMPARE(copies.at(0).toObject().value("duplicatedFromState").toString(), QStringLiteral("done"));
    QCOMPARE(copies.at(1).toObject().value("duplicatedFromState").toString(), QStringLiteral("reprint"));
    // The first copy takes d.json and the second finds it taken, which makes it d-1.json. In the
    // name order of the listing '-' comes before '.'.
    QCOMPARE(m_workspace->files("automation/incoming"), (QStringList{"d-1.json", "d.json"}));
}

void TestOperatorQueue::missingJobIdChangesNothing()
{
    m_workspace->addJob("incoming", "a.json", {{"jobId", "J"}});
    QVERIFY(startServer());
    const QByteArray stateBefore = m_workspace->stateFileBytes();
    // The query has a jobId key with nothing after it, which counts as no id. Treating it as a
    // filter that matches every job would let one request empty the queue.
    for (const char *operation : {"prioritize", "pause", "resume", "delete", "duplicate"}) {
        const HttpReply reply = m_server->post(QByteArray("/automation/jobs/") + operation + "?jobId=");
        QCOMPARE(reply.status, 500);
        QCOMPARE(reply.json().value("error").toString(), QString::fromLatin1(operation) + " requires a jobId.");
    }
    QCOMPARE(m_workspace->stateFileBytes(), stateBefore);
    QCOMPARE(m_workspace->logLines().size(), 1);
    QCOMPARE(m_workspace->files("automation/incoming"), QStringList{"a.json"});
}

void TestOperatorQueue::failureAfterAMoveIsRecorded()
{
    m_workspace->addJob("incoming", "a.json", {{"jobId", "J"}});
    // Its rewrite cannot be made: the temporary sibling's name would be longer than a name may be.
    const QString longName = QString(248, 'x') + ".json";
    // The name has 248 + 5 = 253 characters, within the 255 that common file systems allow, so the
    // job can be created. A temporary name only three characters longer no longer fits.
    const QString stuck = m_workspace->addJob("hold", longName, {{"jobId", "J"}});
    QVERIFY(QFile::exists(stuck));
    QVERIFY(startServer());
    // Incoming is handled before hold, so a.json has already been moved when the long name fails.
    const HttpReply reply = m_server->post("/automation/jobs/delete?jobId=J");
    QCOMPARE(reply.status, 500);
    // Opening or committing the rewrite fails, depending on where the name is refused.
    const QString error = reply.json().value("error").toString();
    // Only the start and the end of the message are fixed. The verb between them depends on the
    // step that failed, but the path of the job must be named.
    QVERIFY2(error.startsWith("could not ") && error.endsWith(QStringLiteral(" queued job '%1'.").arg(stuck)),
             qPrintable(error));
    // The first job stays deleted, and the record says so together with the failure.
    QCOMPARE(m_workspace->files("automation/deleted"), QStringList{"a.json"});
    // The job that could not be rewritten stays in hold under its old name, so the delete can be
    // sent again.
    QVERIFY(QFile::exists(stuck));
    const QJsonObject state = QJsonDocument::fromJson(m_workspace->stateFileBytes()).object();
    // The state reports both halves: the one job that was deleted and the one that failed. The
    // answer itself is an error, so this record is where the completed move can be seen.
    QCOMPARE(state.value("deletedJobs").toArray().size(), 1);
    QCOMPARE(state.value("errorJobs").toArray().size(), 1);
    // A single request leaves two lines here, first the deletion that took place and then the
    // error.
    QCOMPARE(eventTypes(*m_workspace), (QStringList{"server.ready", "server.delete", "server.error"}));
}

QTEST_GUILESS_MAIN(TestOperatorQueue)
#include "tst_operator_queue.moc"
