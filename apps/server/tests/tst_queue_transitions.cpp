// Claim, finish, retry, reprint and cancel on fixture workspaces.
#include "JobFiles.h"
#include "QueueTransitions.h"
#include "ServerRun.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace talv::server;
using namespace talv::server::test;

// Runs the queue operations in-process on real folders and checks both the result handed back and
// where the files ended up. init() prepares a separate workspace for each test function and points
// m_ws at it, so the tests share a temporary directory but no queue. A test drops job files
// straight into the folder an operation takes from, calls the operation, then reads the jobs,
// waiting or errorJobs arrays and lists the folders. Steps inside one test build on each other,
// because a later call sees the files that an earlier one moved.
class TestQueueTransitions : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the workspaces of finished tests stay on disk until the
    // whole run ends and are then removed together.
    QTemporaryDir m_dir;
    QString m_ws;

    QString folder(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // Being in UTC makes the text end in Z, so it means the same moment in any time zone.
    // isoIn(3600) lies an hour ahead, far enough that a slow run does not reach it.
    static QString isoIn(qint64 seconds)
    {
        return QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODateWithMs);
    }

private slots:
    // Qt Test calls this before each test function and skips that function when a check in here
    // fails, so no test runs on a half-made workspace.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The name is unique per function, for example ws-finishCompleteAndFail, but not per data
        // row. Rows of a data-driven test added here would share one workspace and see each
        // other's files.
        m_ws = m_dir.filePath(QStringLiteral("ws-%1").arg(QString::fromLatin1(QTest::currentTestFunction())));
        QString error;
        QVERIFY2(prepareWorkspace(m_ws, &error), qPrintable(error));
    }

    // Each file differs in one respect: age, schedule, form of the schedule, or name. The
    // modification time has to be set after the file is written, since writing makes the file
    // young again.
    void claimOrderAgeAndSchedule()
    {
        const QString incoming = folder(QStringLiteral("automation/incoming"));
        writeAutomationJob(incoming, QStringLiteral("a-old.json"), {{"jobId", "old"}});
        setModified(incoming + QStringLiteral("/a-old.json"), QDateTime::currentDateTime().addSecs(-60));
        // Fails both tests at once: its age is near zero and its schedule is an hour ahead. The
        // two claims below show which reason wins.
        writeAutomationJob(incoming, QStringLiteral("b-young.json"), {{"jobId", "young"}, {"scheduledAt", isoIn(3600)}});
        writeAutomationJob(incoming, QStringLiteral("c-later.json"), {{"jobId", "later"}, {"scheduledAt", isoIn(3600)}});
        setModified(incoming + QStringLiteral("/c-later.json"), QDateTime::currentDateTime().addSecs(-60));
        writeAutomationJob(incoming, QStringLiteral("d-past.json"),
                           {{"jobId", "past"}, {"scheduledAt", "2001-01-01T00:00:00Z"}});
        // A schedule that cannot be read as a time does not hold the job; it is claimed like one
        // without a schedule.
        writeAutomationJob(incoming, QStringLiteral("e-bad.json"), {{"jobId", "bad"}, {"scheduledAt", "soon-ish"}});
        // The schedule sits inside productionTicket.production instead of at the top level and
        // holds the job all the same.
        writeAutomationJob(incoming, QStringLiteral("f-ticket.json"),
                           {{"jobId", "ticket"},
                            {"productionTicket", QJsonObject{{"production", QJsonObject{{"scheduledAt", isoIn(3600)}}}}}});
        // The claim goes by file name, so the 0000-priority prefix puts this job first although
        // its priority field says low.
        writeAutomationJob(incoming, QStringLiteral("0000-priority-z.json"), {{"jobId", "first"}, {"priority", "low"}});
        for (const char *name : {"d-past.json", "e-bad.json", "f-ticket.json", "0000-priority-z.json"})
            setModified(incoming + QLatin1Char('/') + QLatin1String(name), QDateTime::currentDateTime().addSecs(-60));

        // The limit is 30000 ms. The files set back by 60 s are 60000 ms old and pass;
        // b-young.json was written a moment ago and does not.
        const QueueResult claim = claimIncomingJobs(m_ws, 30000);
        QVERIFY(claim.error.isEmpty());
        QVERIFY(claim.errorJobs.isEmpty());
        // File name order of the claimed ones: 0000-priority-z, a-old, d-past, e-bad.
        QCOMPARE(fieldOf(claim.jobs, QStringLiteral("jobId")), (QStringList{"first", "old", "past", "bad"}));
        for (const QJsonValue &value : claim.jobs) {
            const QJsonObject job = value.toObject();
            QCOMPARE(job.value(QStringLiteral("state")).toString(), QStringLiteral("processing"));
            QVERIFY(job.value(QStringLiteral("claimedAt")).toString().endsWith(QLatin1Char('Z')));
            QVERIFY(job.value(QStringLiteral("path")).toString().contains(QLatin1String("/automation/processing/")));
        }
        QCOMPARE(fieldOf(claim.waiting, QStringLiteral("jobId")), (QStringList{"young", "later", "ticket"}));
        // Too young and scheduled for later: reported once, for its age.
        const QJsonObject young = claim.waiting.at(0).toObject();
        QCOMPARE(young.value(QStringLiteral("state")).toString(), QStringLiteral("waiting"));
        QCOMPARE(young.value(QStringLiteral("waitingReason")).toString(), QStringLiteral("fileAgeBelowMinAgeMs"));
        QCOMPARE(young.value(QStringLiteral("minAgeMs")).toInt(), 30000);
        const QJsonObject later = claim.waiting.at(1).toObject();
        QCOMPARE(later.value(QStringLiteral("waitingReason")).toString(), QStringLiteral("scheduledAtInFuture"));
        QVERIFY(later.value(QStringLiteral("notBefore")).toString().endsWith(QLatin1Char('Z')));
        QVERIFY(later.contains(QStringLiteral("serverNow")));
        // A waiting job is only reported. Its file stays in incoming, so a later claim can look at
        // it again.
        QCOMPARE(fileNames(incoming), (QStringList{"b-young.json", "c-later.json", "f-ticket.json"}));

        // Without an age limit the young job's schedule is what holds it.
        const QueueResult again = claimIncomingJobs(m_ws, 0);
        QCOMPARE(again.jobs.size(), 0);
        QCOMPARE(fieldOf(again.waiting, QStringLiteral("waitingReason")),
                 (QStringList{"scheduledAtInFuture", "scheduledAtInFuture", "scheduledAtInFuture"}));
    }

    // A job that fails is set aside in errorJobs and the loop goes on, so b.pdf is claimed
    // although a.pdf before it failed. The overall error field stays empty, as it does not speak
    // for single jobs.
    void claimContinuesPastABrokenJob()
    {
        const QString spool = folder(QStringLiteral("print-spool/incoming"));
        writeSpoolJob(spool, QStringLiteral("a.pdf"), QByteArray());  // empty payload: cannot move
        writeSpoolJob(spool, QStringLiteral("b.pdf"), "%PDF-1.4");
        // The payload named in the job lies outside the workspace. The claim must refuse it and
        // leave that file where it is, which the check on /etc/passwd below confirms.
        writeSpoolJob(spool, QStringLiteral("c.pdf"), "%PDF-1.4", {{"payloadPath", "/etc/passwd"}});

        const QueueResult claim = claimIncomingJobs(m_ws, 0);
        QVERIFY(claim.error.isEmpty());
        QCOMPARE(fieldOf(claim.jobs, QStringLiteral("fileName")), QStringList{"b.pdf.job.json"});
        QCOMPARE(claim.errorJobs.size(), 2);
        const QJsonObject empty = claim.errorJobs.at(0).toObject();
        QCOMPARE(empty.value(QStringLiteral("state")).toString(), QStringLiteral("error"));
        // The message names the job file by its absolute path in incoming, where the claim found
        // it, although the file itself has gone to error by then.
        QVERIFY(empty.value(QStringLiteral("error")).toString().startsWith(
            QStringLiteral("could not claim incoming job '%1'.").arg(QFileInfo(spool + QStringLiteral("/a.pdf.job.json")).absoluteFilePath())));
        QVERIFY(claim.errorJobs.at(1).toObject().value(QStringLiteral("error")).toString().contains(
            QLatin1String("invalid payload path '/etc/passwd'.")));
        QVERIFY(QFile::exists(QStringLiteral("/etc/passwd")));
        // For a failed job only the job file moves to error; its payload stays behind in incoming.
        // A claimed job takes its payload along, as b.pdf shows.
        QCOMPARE(fileNames(spool), (QStringList{"a.pdf", "c.pdf"}));
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/error"))), (QStringList{"a.pdf.job.json", "c.pdf.job.json"}));
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/processing"))), (QStringList{"b.pdf", "b.pdf.job.json"}));
    }

    // One operation serves both endings: the second argument is the target folder and the state
    // reported, the third is the key under which the time is reported.
    void finishCompleteAndFail()
    {
        // With nothing in processing the result is empty.
        QVERIFY(finishProcessingJobs(m_ws, QStringLiteral("done"), QStringLiteral("completedAt")).jobs.isEmpty());
        writeAutomationJob(folder(QStringLiteral("automation/processing")), QStringLiteral("j.json"), {{"jobId", "J"}});
        writeSpoolJob(folder(QStringLiteral("print-spool/processing")), QStringLiteral("p.pdf"), "x");
        const QueueResult done = finishProcessingJobs(m_ws, QStringLiteral("done"), QStringLiteral("completedAt"));
        QCOMPARE(fieldOf(done.jobs, QStringLiteral("state")), (QStringList{"done", "done"}));
        // Both queues are emptied in one call, automation before print spool.
        QCOMPARE(fieldOf(done.jobs, QStringLiteral("queue")), (QStringList{"automation", "printSpool"}));
        QVERIFY(done.jobs.first().toObject().contains(QStringLiteral("completedAt")));
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/done"))), (QStringList{"p.pdf", "p.pdf.job.json"}));

        writeAutomationJob(folder(QStringLiteral("automation/processing")), QStringLiteral("k.json"), {{"jobId", "K"}});
        // Read before the move so that the bytes can be compared after it. The failedAt time
        // belongs to the result alone.
        const QByteArray before = readBytes(folder(QStringLiteral("automation/processing/k.json")));
        const QueueResult failed = finishProcessingJobs(m_ws, QStringLiteral("error"), QStringLiteral("failedAt"));
        QCOMPARE(fieldOf(failed.jobs, QStringLiteral("jobId")), QStringList{"K"});
        QVERIFY(failed.jobs.first().toObject().contains(QStringLiteral("failedAt")));
        // The job file itself is never stamped.
        QCOMPARE(readBytes(folder(QStringLiteral("automation/error/k.json"))), before);
    }

    // The three calls work down the same error folders: a filter that matches nothing moves
    // nothing, B takes one job, and the empty filter takes the two that are left.
    void retryWithAndWithoutFilter()
    {
        writeAutomationJob(folder(QStringLiteral("automation/error")), QStringLiteral("a.json"), {{"jobId", "A"}});
        writeAutomationJob(folder(QStringLiteral("automation/error")), QStringLiteral("b.json"), {{"jobId", "B"}});
        writeSpoolJob(folder(QStringLiteral("print-spool/error")), QStringLiteral("p.pdf"), "x");
        QVERIFY(retryErrorJobs(m_ws, QStringLiteral("none")).jobs.isEmpty());
        const QueueResult one = retryErrorJobs(m_ws, QStringLiteral("B"));
        QCOMPARE(fieldOf(one.jobs, QStringLiteral("fileName")), QStringList{"b.json"});
        // The state reported is the folder the job went to, here incoming, and not a word for the
        // retry itself.
        QCOMPARE(one.jobs.first().toObject().value(QStringLiteral("state")).toString(), QStringLiteral("incoming"));
        QVERIFY(one.jobs.first().toObject().contains(QStringLiteral("retriedAt")));
        const QueueResult all = retryErrorJobs(m_ws, QString());
        QCOMPARE(fieldOf(all.jobs, QStringLiteral("fileName")), (QStringList{"a.json", "p.pdf.job.json"}));
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/incoming"))), (QStringList{"p.pdf", "p.pdf.job.json"}));
    }

    void reprintCopiesAndTheCopiesAreClaimed()
    {
        QCOMPARE(reprintDoneJobs(m_ws, QString()).error, QStringLiteral("reprint requires a jobId."));
        const QString done = folder(QStringLiteral("automation/done"));
        writeAutomationJob(done, QStringLiteral("r.json"), {{"jobId", "R"}});
        // The file is called R but the job inside is S. Asking for S finds nothing and asking for
        // R returns only r.json, so print-spool jobs are not reprinted under either name.
        writeSpoolJob(folder(QStringLiteral("print-spool/done")), QStringLiteral("R.pdf"), "x", {{"jobId", "S"}});
        QVERIFY(reprintDoneJobs(m_ws, QStringLiteral("S")).jobs.isEmpty());

        const QueueResult first = reprintDoneJobs(m_ws, QStringLiteral("R"));
        // The first copy still occupies r.json in automation/reprint, so the second gets the name
        // r-1.json instead of overwriting it.
        const QueueResult second = reprintDoneJobs(m_ws, QStringLiteral("R"));
        QCOMPARE(fieldOf(first.jobs, QStringLiteral("fileName")), QStringList{"r.json"});
        QCOMPARE(fieldOf(second.jobs, QStringLiteral("fileName")), QStringList{"r-1.json"});
        const QJsonObject copy = second.jobs.first().toObject();
        QCOMPARE(copy.value(QStringLiteral("state")).toString(), QStringLiteral("reprint"));
        // originalPath leads back to the job in done, which stays there unchanged and can be
        // reprinted again.
        QCOMPARE(copy.value(QStringLiteral("originalPath")).toString(), QFileInfo(done + QStringLiteral("/r.json")).absoluteFilePath());
        QCOMPARE(fileNames(folder(QStringLiteral("automation/reprint"))), (QStringList{"r-1.json", "r.json"}));
        QCOMPARE(fileNames(done), QStringList{"r.json"});
        QCOMPARE(readBytes(folder(QStringLiteral("automation/reprint/r.json"))), readBytes(done + QStringLiteral("/r.json")));

        // A reprint is real only if it gets rendered again: the claim takes the copies,
        // and jobs dropped into automation/retry too, after the incoming ones.
        writeAutomationJob(folder(QStringLiteral("automation/retry")), QStringLiteral("t.json"), {{"jobId", "T"}});
        writeAutomationJob(folder(QStringLiteral("automation/incoming")), QStringLiteral("z.json"), {{"jobId", "Z"}});
        const QueueResult claim = claimIncomingJobs(m_ws, 0);
        // Folders are taken in the order incoming, retry, reprint, so z.json comes before t.json
        // despite its name. Both copies keep the jobId R, hence R twice; a jobId does not identify
        // a single file.
        QCOMPARE(fieldOf(claim.jobs, QStringLiteral("jobId")), (QStringList{"Z", "T", "R", "R"}));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/processing"))),
                 (QStringList{"r-1.json", "r.json", "t.json", "z.json"}));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/reprint"))), QStringList());
    }

    // Two files carry the jobId C, and one call cancels both, incoming before processing. They end
    // up in automation/error, while the job with the jobId D is not among the results.
    void cancelInBothFoldersWithReason()
    {
        QCOMPARE(cancelJobs(m_ws, QString(), QString()).error, QStringLiteral("cancel requires a jobId."));
        writeAutomationJob(folder(QStringLiteral("automation/processing")), QStringLiteral("p.json"), {{"jobId", "C"}});
        writeAutomationJob(folder(QStringLiteral("automation/incoming")), QStringLiteral("q.json"), {{"jobId", "C"}});
        writeAutomationJob(folder(QStringLiteral("automation/incoming")), QStringLiteral("other.json"), {{"jobId", "D"}});
        // The blanks around the reason are deliberate: the text must come back exactly as given,
        // not trimmed.
        const QueueResult canceled = cancelJobs(m_ws, QStringLiteral("C"), QStringLiteral("  customer called "));
        QCOMPARE(fieldOf(canceled.jobs, QStringLiteral("fileName")), (QStringList{"q.json", "p.json"}));
        QCOMPARE(fieldOf(canceled.jobs, QStringLiteral("cancelReason")),
                 (QStringList{"  customer called ", "  customer called "}));
        QVERIFY(canceled.jobs.first().toObject().contains(QStringLiteral("canceledAt")));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/error"))), (QStringList{"p.json", "q.json"}));

        writeAutomationJob(folder(QStringLiteral("automation/incoming")), QStringLiteral("e.json"), {{"jobId", "E"}});
        // An empty reason leaves the key out altogether, so a reader can tell no reason from a
        // given one.
        QVERIFY(!cancelJobs(m_ws, QStringLiteral("E"), QString()).jobs.first().toObject().contains(QStringLiteral("cancelReason")));
    }
};

// Makes a main() with a QCoreApplication, so the tests need no display. The moc include that
// follows is required because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestQueueTransitions)
#include "tst_queue_transitions.moc"
