// The state object, its file, the job log and the recording of an operation.
#include "JobLog.h"
#include "OperationRecord.h"
#include "ServerRun.h"
#include "ServerState.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

using namespace talv::server;
using namespace talv::server::test;

// Calls the functions that build the server's state object, write it to its file, append to and
// read back the job log, and record a whole operation. Each test makes a workspace in a temporary
// directory of its own, calls the functions in this process and compares the returned JSON with
// what then lies on disk, so no test depends on another. The concurrent tests run one callback on
// several threads, count failures in an atomic and compare only after the threads are joined.
class TestServerState : public QObject
{
    Q_OBJECT

private:
    // True when every object in the text lists its keys in ascending order.
    static bool keysAscending(const QJsonValue &value)
    {
        // An array has no keys of its own: its elements are visited recursively, and the array
        // itself then leaves through the non-object return below. Scalars end the recursion there
        // too.
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray()) {
                if (!keysAscending(item))
                    return false;
            }
        }
        if (!value.isObject())
            return true;
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        QStringList sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        if (keys != sorted)
            return false;
        for (const QJsonValue &item : object) {
            if (!keysAscending(item))
                return false;
        }
        return true;
    }

    // Runs work(thread, i) for i below `rounds` on each of `threads` threads at once.
    static void onThreads(int threads, int rounds, const std::function<void(int, int)> &work)
    {
        std::vector<std::thread> running;
        for (int t = 0; t < threads; ++t) {
            // `t` and `rounds` are captured by value because `t` goes on changing while the
            // threads start. `work` is a reference to the caller's object, which stays valid
            // because every thread is joined before this function returns.
            running.emplace_back([&work, rounds, t] {
                for (int i = 0; i < rounds; ++i)
                    work(t, i);
            });
        }
        // Destroying a joinable std::thread ends the program, so each one is joined here. The join
        // also lets callers read what the threads wrote without further locking.
        for (std::thread &thread : running)
            thread.join();
    }

private slots:
    void emptyWorkspaceState()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QJsonObject state = serverState(ws, QStringLiteral("headless"));
        QCOMPARE(state.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_LABEL_SERVER_STATE"));
        QCOMPARE(state.value(QStringLiteral("status")).toString(), QStringLiteral("ready"));
        QCOMPARE(state.value(QStringLiteral("workspace")).toString(), QDir(ws).absolutePath());
        const QJsonArray endpoints = state.value(QStringLiteral("endpoints")).toArray();
        // Size and positions are pinned together: index 16 and the last entry, index 26, fail if
        // an endpoint is added, removed or moved before them. A new route means changing these
        // numbers too.
        QCOMPARE(endpoints.size(), 27);
        QCOMPARE(endpoints.first().toString(), QStringLiteral("GET /health"));
        QCOMPARE(endpoints.at(16).toString(), QStringLiteral("POST /print-spool/jobs/dispatch"));
        // Only what is served is advertised: no preview route.
        QCOMPARE(endpoints.last().toString(), QStringLiteral("POST /automation/jobs/cancel"));
        const QJsonArray folders = state.value(QStringLiteral("folders")).toArray();
        // Sixteen is two trees times the eight queue names compared below. Index 13 lies in the
        // print spool's half of the list.
        QCOMPARE(folders.size(), 16);
        QCOMPARE(folders.first().toString(), ws + QStringLiteral("/automation/incoming"));
        QCOMPARE(folders.at(13).toString(), ws + QStringLiteral("/print-spool/hold"));
        QVERIFY(!state.contains(QStringLiteral("incomingJobs")));

        const QJsonObject queues = state.value(QStringLiteral("queues")).toObject();
        for (const QString &tree : {QStringLiteral("automation"), QStringLiteral("printSpool")}) {
            const QJsonObject counts = queues.value(tree).toObject();
            // QJsonObject::keys() returns its keys sorted, so the expected names stand in
            // alphabetical order, not in the order a job passes through the queues.
            QCOMPARE(counts.keys(), (QStringList{"deleted", "done", "error", "hold", "incoming", "processing",
                                                 "reprint", "retry"}));
            // The default of -1 keeps a count that is not a number from passing as the expected 0.
            for (const QJsonValue &count : counts)
                QCOMPARE(count.toInt(-1), 0);
        }

        const QJsonObject schema = state.value(QStringLiteral("automationJobSchema")).toObject();
        QCOMPARE(schema, automationJobSchema());
        QCOMPARE(schema.value(QStringLiteral("requiredFields")).toArray(), (QJsonArray{"template", "printer"}));
        const QJsonArray fields = schema.value(QStringLiteral("fields")).toArray();
        QCOMPARE(fields.size(), 25);
        // Fields are looked up by position, so their order in the schema is part of what is
        // checked. Quantity has a default of 1, and its "required" key is absent altogether
        // instead of being false.
        const QJsonObject quantity = fields.at(6).toObject();
        QCOMPARE(quantity.value(QStringLiteral("name")).toString(), QStringLiteral("quantity"));
        QCOMPARE(quantity.value(QStringLiteral("default")).toInt(), 1);
        QCOMPARE(quantity.value(QStringLiteral("minimum")).toInt(), 1);
        QVERIFY(!quantity.contains(QStringLiteral("required")));
        QVERIFY(fields.at(4).toObject().value(QStringLiteral("required")).toBool());
        // The default is an array holding one empty object, not an empty array.
        QCOMPARE(fields.at(7).toObject().value(QStringLiteral("default")).toArray(), QJsonArray{QJsonObject()});
        const QJsonArray codes = schema.value(QStringLiteral("errorCodes")).toArray();
        QCOMPARE(codes.size(), 16);
        QCOMPARE(codes.last().toObject(), (QJsonObject{{"code", "automation_job_error"}, {"field", ""}}));
    }

    void countsAndScanListing()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        writeSpoolJob(ws + QStringLiteral("/print-spool/incoming"), QStringLiteral("a.pdf"), "x");
        // Only a.pdf may count in the print spool. This hidden sidecar would make the count 2 if
        // dot files were taken in.
        writeBytes(ws + QStringLiteral("/print-spool/incoming/.hidden.job.json"), "{}");
        writeJson(ws + QStringLiteral("/automation/incoming/j.json"), QJsonObject{{"jobId", "J"}});
        // Neither the temporary file nor the hidden one below is a job, so j.json alone gives the
        // automation count of 1.
        writeBytes(ws + QStringLiteral("/automation/incoming/j.json.tmp"), "{");
        writeBytes(ws + QStringLiteral("/automation/incoming/.hidden"), "{}");

        const QJsonObject queues = serverState(ws, QStringLiteral("scan")).value(QStringLiteral("queues")).toObject();
        QCOMPARE(queues.value(QStringLiteral("printSpool")).toObject().value(QStringLiteral("incoming")).toInt(), 1);
        QCOMPARE(queues.value(QStringLiteral("automation")).toObject().value(QStringLiteral("incoming")).toInt(), 1);

        // One job from each tree makes two entries. The mode is matched exactly: "Scan" and "scan
        // " below get no list at all.
        QCOMPARE(serverState(ws, QStringLiteral("scan")).value(QStringLiteral("incomingJobs")).toArray().size(), 2);
        QVERIFY(!serverState(ws, QStringLiteral("Scan")).contains(QStringLiteral("incomingJobs")));
        QVERIFY(!serverState(ws, QStringLiteral("scan ")).contains(QStringLiteral("incomingJobs")));
    }

    void stateFileReplacesStaleTemporary()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        // A leftover under the temporary name must neither make the write fail nor survive it. The
        // file must then hold exactly the bytes that stateDocumentText gives for the same state.
        writeBytes(ws + QStringLiteral("/server-state.json.tmp"), "interrupted");
        const QJsonObject state = serverState(ws, QStringLiteral("check"));
        QString error;
        QVERIFY(writeStateFile(ws, state, &error));
        QVERIFY(!QFile::exists(ws + QStringLiteral("/server-state.json.tmp")));
        const QByteArray text = readBytes(stateFilePath(ws));
        QCOMPARE(text, stateDocumentText(state));
        QVERIFY(keysAscending(QJsonDocument::fromJson(text).object()));
    }

    // Many threads at once, as the submissions of many clients: each state counts the job its
    // caller wrote before asking, and every write of the state lands whole.
    void statesAskedAndWrittenAtOnce()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        std::atomic<int> written{0};
        std::atomic<int> failures{0};
        onThreads(8, 25, [&](int t, int i) {
            writeJson(ws + QStringLiteral("/automation/incoming/t%1-%2.json").arg(t).arg(i), QJsonObject());
            // The file is on disk before the counter goes up, so a thread that reads 40 here knows
            // of at least 40 stored jobs. The state asked for afterwards may count more, as other
            // threads go on writing, but never fewer.
            const int before = ++written;
            QJsonObject state = serverState(ws, QStringLiteral("queue"));
            const int counted = state.value(QStringLiteral("queues")).toObject()
                .value(QStringLiteral("automation")).toObject().value(QStringLiteral("incoming")).toInt();
            // Gives each write its own number, since i stays below 25: thread 3 in round 7 writes
            // 307.
            state.insert(QStringLiteral("writer"), t * 100 + i);
            QString error;
            // Rounds 0, 5, 10, 15 and 20 write synced and the others unsynced, so both kinds
            // overlap. That is 40 synced writes among the 200.
            if (counted < before || !writeStateFile(ws, state, &error, i % 5 ? StateSync::Unsynced : StateSync::Synced))
                ++failures;
        });
        QCOMPARE(failures.load(), 0);
        const QJsonObject last = QJsonDocument::fromJson(readBytes(stateFilePath(ws))).object();
        // Which thread wrote last is open, so only the presence of a writer is checked. A torn
        // file would not parse and would give an object without the key.
        QVERIFY(last.contains(QStringLiteral("writer")));
        // No hidden file whose name starts with .server-state may remain once all writers are
        // through.
        QCOMPARE(QDir(ws).entryList({QStringLiteral(".server-state*")}, QDir::Hidden | QDir::Files), QStringList());
        QCOMPARE(serverState(ws, QStringLiteral("queue")).value(QStringLiteral("queues")).toObject()
                     .value(QStringLiteral("automation")).toObject().value(QStringLiteral("incoming")).toInt(),
                 200);
    }

    // Submissions at once share their state and their write, yet each has its own line, counted
    // after its job was stored, and each learns whether its record failed.
    void queuedJobsRecordedTogether()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        // The log starts from nothing, so the 200 lines counted below can only come from this
        // test.
        QFile::remove(jobLogPath(ws));
        std::atomic<int> written{0};
        std::atomic<int> failures{0};
        onThreads(8, 25, [&](int t, int i) {
            const QString id = QStringLiteral("t%1-%2").arg(t).arg(i);
            writeJson(ws + QStringLiteral("/automation/incoming/%1.json").arg(id), QJsonObject());
            // As in the test above, the number is taken after the job file was written. It travels
            // inside the record, so each log line can be compared with its own lower bound.
            const QJsonObject stored{{QStringLiteral("jobId"), id}, {QStringLiteral("before"), ++written}};
            QString error;
            if (!recordQueuedJob(ws, stored, &error))
                ++failures;
        });
        QCOMPARE(failures.load(), 0);

        // Without trimmed(), the newline that ends the last line would make split() return an
        // empty extra element, 201 in place of 200.
        const QList<QByteArray> lines = readBytes(jobLogPath(ws)).trimmed().split('\n');
        QCOMPARE(lines.size(), 200);
        QSet<QString> ids;
        for (const QByteArray &text : lines) {
            const QJsonObject line = QJsonDocument::fromJson(text).object();
            QCOMPARE(line.value(QStringLiteral("eventType")).toString(), QStringLiteral("server.jobQueued"));
            const QJsonObject job = line.value(QStringLiteral("queuedJob")).toObject();
            ids.insert(job.value(QStringLiteral("jobId")).toString());
            const int counted = line.value(QStringLiteral("queues")).toObject().value(QStringLiteral("automation"))
                                    .toObject().value(QStringLiteral("incoming")).toInt();
            // The count in a line may have been shared with other submissions, but it must cover
            // at least the jobs stored when this one took its number.
            QVERIFY2(counted >= job.value(QStringLiteral("before")).toInt(), text.constData());
        }
        // 200 lines with 200 different ids: no job was lost and none was logged twice under
        // another's line.
        QCOMPARE(ids.size(), 200);
        const QJsonObject state = QJsonDocument::fromJson(readBytes(stateFilePath(ws))).object();
        // The threads finish in no fixed order, so the state file may name any of the submitted
        // jobs as the last one.
        QVERIFY(ids.contains(state.value(QStringLiteral("queuedJob")).toObject().value(QStringLiteral("jobId")).toString()));

        // A log that cannot be written fails every submission that waited for it.
        QFile::remove(jobLogPath(ws));
        // A directory with something in it takes the log's name, so the log cannot be opened for
        // writing. Each of the 40 calls must return false with this message; a success or another
        // text counts as a failure.
        QVERIFY(QDir().mkpath(jobLogPath(ws) + QStringLiteral("/x")));
        onThreads(8, 5, [&](int t, int i) {
            QString error;
            if (recordQueuedJob(ws, QJsonObject{{QStringLiteral("jobId"), t * 10 + i}}, &error)
                || error != QStringLiteral("could not write job log."))
                ++failures;
        });
        QCOMPARE(failures.load(), 0);
    }

    // A deferred state (a submission's, written once it is answered) takes its place among the
    // writes when it is given: a state given after it is never replaced by it.
    void deferredStateKeepsItsPlace()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const auto fileState = [&ws] {
            return QJsonDocument::fromJson(readBytes(stateFilePath(ws))).object().value(QStringLiteral("n")).toInt();
        };
        const auto give = [&ws](int n, StateSync sync) {
            QString error;
            return writeStateFile(ws, QJsonObject{{QStringLiteral("n"), n}}, &error, sync);
        };
        QString error;
        QVERIFY(give(1, StateSync::Synced));
        // Accepting a deferred state reports success without touching the file, which still reads
        // 1 until writeDeferredState is called.
        QVERIFY(give(2, StateSync::Deferred));
        QCOMPARE(fileState(), 1);
        QVERIFY(writeDeferredState(ws, &error));
        QCOMPARE(fileState(), 2);
        // With nothing left waiting, the call succeeds and changes nothing.
        QVERIFY(writeDeferredState(ws, &error));
        QCOMPARE(fileState(), 2);

        // State 3 waits while 4 is written directly. Writing the deferred state afterwards must
        // not bring 3 back, whichever way 4 was written.
        for (const StateSync later : {StateSync::Synced, StateSync::Unsynced}) {
            QVERIFY(give(3, StateSync::Deferred));
            QVERIFY(give(4, later));
            QCOMPARE(fileState(), 4);
            QVERIFY(writeDeferredState(ws, &error));
            QCOMPARE(fileState(), 4);
        }

        // Its failure is its writer's to report, and stays known until a write succeeds.
        QVERIFY(!lastStateWriteFailed(ws));
        QVERIFY(QFile::remove(stateFilePath(ws)));
        // The directory is not empty, so the state file cannot take its place. Handing over state
        // 5 still succeeds; the failure appears only when the deferred write is made.
        QVERIFY(QDir().mkpath(stateFilePath(ws) + QStringLiteral("/x")));
        QVERIFY(give(5, StateSync::Deferred));
        QVERIFY(!writeDeferredState(ws, &error));
        QCOMPARE(error, QStringLiteral("could not write server state file."));
        QVERIFY(lastStateWriteFailed(ws));
        QVERIFY(QDir(stateFilePath(ws)).removeRecursively());
        // An ordinary write that succeeds clears the failure flag, even though the failed one was
        // deferred.
        QVERIFY(give(6, StateSync::Unsynced));
        QVERIFY(!lastStateWriteFailed(ws));
        QCOMPARE(fileState(), 6);
    }

    void logLineKeysAndCoercion()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        QJsonObject state = serverState(ws, QStringLiteral("pause"));
        // Values of the wrong type are put in on purpose: a number where the log holds text, and
        // text where it holds an array. The line must keep its field types whatever the state
        // carries.
        state.insert(QStringLiteral("mode"), 7);
        state.insert(QStringLiteral("pausedJobs"), QStringLiteral("not an array"));
        state.insert(QStringLiteral("claimedJobs"), QJsonArray{QJsonObject{{"zeta", 1}, {"alpha", 2}}});
        state.insert(QStringLiteral("jobIdFilter"), QStringLiteral("J-1"));
        state.insert(QStringLiteral("somethingElse"), QStringLiteral("not logged"));
        QString error;
        QVERIFY(appendJobLog(ws, state, QStringLiteral("server.pause"), &error));
        QVERIFY(appendJobLog(ws, state, QStringLiteral("server.pause"), &error));

        const QByteArray raw = readBytes(jobLogPath(ws));
        QCOMPARE(raw.count('\n'), 2);
        const QList<QByteArray> lines = raw.split('\n');
        const QJsonObject line = QJsonDocument::fromJson(lines.first()).object();
        // Qt writes an object's keys sorted, so equality after parsing and writing again shows
        // that the line is compact and already had its keys in that order.
        QCOMPARE(lines.first(), QJsonDocument(line).toJson(QJsonDocument::Compact));
        QVERIFY(keysAscending(line));
        QCOMPARE(line.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_LABEL_SERVER_LOG_ENTRY"));
        QCOMPARE(line.value(QStringLiteral("eventType")).toString(), QStringLiteral("server.pause"));
        // The default "missing" tells an absent or non-text mode from an empty one: the 7 must
        // have become an empty string, not been dropped.
        QCOMPARE(line.value(QStringLiteral("mode")).toString(QStringLiteral("missing")), QString());
        QCOMPARE(line.value(QStringLiteral("pausedJobs")).toArray(), QJsonArray());
        QCOMPARE(line.value(QStringLiteral("claimedJobs")).toArray().size(), 1);
        QCOMPARE(line.value(QStringLiteral("jobIdFilter")).toString(), QStringLiteral("J-1"));
        for (const char *key : {"endpoints", "automationJobSchema", "folders", "somethingElse", "incomingJobs"})
            QVERIFY2(!line.contains(QLatin1String(key)), key);
    }

    void logFolderMissing()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        QVERIFY(QDir(ws + QStringLiteral("/logs")).removeRecursively());
        QString error;
        // Recording fails as a whole when the log cannot be written: the returned state is empty
        // and the error names the log. The state file exists all the same, so callers must not
        // take an empty result to mean that nothing was written.
        const QJsonObject state = recordOperation(ws, OperationRecord{QStringLiteral("check"), QStringLiteral("server.ready"),
                                                                      {}, {}, {}},
                                                  &error);
        QVERIFY(state.isEmpty());
        QCOMPARE(error, QStringLiteral("could not write job log."));
        QVERIFY(QFile::exists(stateFilePath(ws)));
    }

    void failuresAreRecordedWithTheMovesBeforeThem()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        const QJsonArray moved{QJsonObject{{"jobId", "A"}, {"state", "processing"}}};
        const QJsonArray broken{QJsonObject{{"jobId", "B"}, {"error", "could not claim incoming job 'b'."}}};
        QString error;
        const QJsonObject state = recordOperation(
            ws, OperationRecord{QStringLiteral("claim"), QStringLiteral("server.claim"),
                                QJsonObject{{"claimedJobs", moved}}, broken, QString()},
            &error);
        QVERIFY2(!state.isEmpty(), qPrintable(error));
        QCOMPARE(state.value(QStringLiteral("errorJobs")).toArray(), broken);
        // The record's own error text is empty, so the state takes its error from the failed job.
        QCOMPARE(readJson(stateFilePath(ws)).value(QStringLiteral("error")).toString(),
                 QStringLiteral("could not claim incoming job 'b'."));
        // One operation gives two lines: first the event with the job that moved, then
        // server.error with the one that failed. The claimed job is not repeated in the second.
        QCOMPARE(logEvents(ws), (QStringList{"server.claim", "server.error"}));
        const QList<QJsonObject> lines = logLines(ws);
        QCOMPARE(lines.first().value(QStringLiteral("claimedJobs")).toArray(), moved);
        QCOMPARE(lines.last().value(QStringLiteral("failedJobs")).toArray(), broken);
        QVERIFY(!lines.last().contains(QStringLiteral("claimedJobs")));

        // An operation that failed before touching any job leaves the error line alone.
        QVERIFY(!recordOperation(ws, OperationRecord{QStringLiteral("render"), QStringLiteral("server.render"),
                                                     QJsonObject{{"renderedJobs", QJsonArray()}}, {},
                                                     QStringLiteral("batch executable not found: /x.")},
                                 &error)
                     .isEmpty());
        // The list of rendered jobs was empty, so no server.render line was added, only a third
        // entry for the error.
        QCOMPARE(logEvents(ws), (QStringList{"server.claim", "server.error", "server.error"}));
        QCOMPARE(logLines(ws).last().value(QStringLiteral("error")).toString(), QStringLiteral("batch executable not found: /x."));
    }

    void appendAfterACutOffLineKeepsTheEntry()
    {
        // A writer stopped short (a full disk, a kill) left half a line without its end.
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        writeBytes(jobLogPath(ws), "{\"eventType\":\"a\"}\n{\"eventType\":\"cut off");
        QString error;
        QVERIFY(appendJobLog(ws, serverState(ws, QStringLiteral("pause")), QStringLiteral("server.pause"), &error));
        int skipped = -1;
        const QJsonArray entries = readJobLog(ws, &skipped, &error);
        // The half line is skipped and the new entry stands on a line of its own. Had it been
        // joined to the half, both would be unreadable and only one entry would be left.
        QCOMPARE(skipped, 1);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.last().toObject().value(QStringLiteral("eventType")).toString(), QStringLiteral("server.pause"));
    }

    void logReaderSkipsAndCountsBadLines()
    {
        QTemporaryDir dir;
        const QString ws = makeWorkspace(dir);
        int skipped = -1;
        QString error;
        // A log that does not exist reads as empty with 0 skipped, which replaces the -1 set
        // above.
        QCOMPARE(readJobLog(ws, &skipped, &error), QJsonArray());
        QCOMPARE(skipped, 0);
        // Six lines, of which the first and the last are entries. The other four add only three to
        // the count of skipped lines, so not all that is passed over counts as bad.
        writeBytes(jobLogPath(ws), "{\"eventType\":\"a\"}\n{\"eventType\":\"b\"\n\n[1]\n{}\n{\"operator\":\"x\"}\n");
        const QJsonArray entries = readJobLog(ws, &skipped, &error);
        QVERIFY(error.isEmpty());
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.last().toObject().value(QStringLiteral("operator")).toString(), QStringLiteral("x"));
        QCOMPARE(skipped, 3);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestServerState)
#include "tst_server_state.moc"
