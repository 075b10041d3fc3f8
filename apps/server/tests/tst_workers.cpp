// The readiness check, the validation-only worker and the render worker.
#include "JobFiles.h"
#include "ProcessingWorkers.h"
#include "QueueTransitions.h"
#include "ServerRun.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/resource.h>
#include <QThread>

#include <thread>

using namespace talv::server;
using namespace talv::server::test;

// Drives the readiness check and the two worker passes over real job files, and judges them by the
// returned WorkerResult and by which files lie in which folder afterwards. init() makes a new
// workspace before each test or data row, the helpers put jobs into processing, and a pass files
// them under done or error. The renderer is mostly a shell script that leaves traces beside itself
// or its output, so that a test can tell whether, how often and with which job it ran; the last
// test runs the real one. Two links matter throughout: a record beside a job names the PDF of its
// render, and a sidecar's sourcePath names the PDF it was spooled from.
class TestWorkers : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole run of the class, removed with the object. Workspaces, scripts
    // and the traces of the scripts all live in it, so their names must differ between tests that
    // should not see each other's files.
    QTemporaryDir m_dir;
    // Root of the current workspace. init() sets it anew before each test function and data row,
    // so no test sees jobs that another one left.
    QString m_ws;

    QString folder(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // Puts a job that is ready to render straight into automation/processing, without a claim, and
    // returns its path. That path is also what renderRecordPath() takes and what the script logs
    // as its second argument.
    QString renderJob(const QString &fileName, const QJsonObject &keys)
    {
        QJsonObject job{{"template", testDataPath(QStringLiteral("order-label.talv"))},
                        {"printer", "Label-Printer"},
                        {"quantity", 1},
                        {"data", QJsonArray{QJsonObject{{"orderNo", "17"}}}}};
        // insert() replaces a key that is already there, so a caller can override a default as
        // well as add to it: {"template", ...} swaps the template, while {"jobId", "A"} is added
        // beside the four defaults.
        for (auto it = keys.begin(); it != keys.end(); ++it)
            job.insert(it.key(), it.value());
        return writeAutomationJob(folder(QStringLiteral("automation/processing")), fileName, job);
    }

    // A stand-in for talv-label-batch that writes its output and spools a copy with its sidecar
    // as the real one does, and notes the job of every run in "<program>.calls".
    QString standInBatch()
    {
        // The name depends on the test function and not on the data row, so the rows of one test
        // share a program and its ".calls" file. A test with rows has to remove that file before
        // it reads anything from it.
        const QString program = m_dir.filePath(QStringLiteral("batch-%1").arg(QString::fromLatin1(QTest::currentTestFunction())));
        // The worker passes the job file as the second argument, the output PDF as the fourth and
        // the spool folder as the sixth. An output "x.pdf" gives the copy "x-file-spool-x.pdf" and
        // the sidecar "x-file-spool-x.pdf.job.json". The sidecar is written last, so its payload
        // is complete by the time it appears, and its sourcePath holds the output path, which ties
        // the copy to this render. In printf, %% prints one percent sign.
        writeScript(program, R"(echo "$2" >> "$0.calls"
printf '%%PDF-1.4 stand-in\n' > "$4"
copy="$6/$(basename "$4" .pdf)-file-spool-x.pdf"
cp "$4" "$copy"
printf '{"format":"TALV_FILE_PRINT_JOB","sourcePath":"%s","payloadPath":"%s","payloadReady":true}' "$4" "$copy" > "$copy.job.json"
)");
        return program;
    }

    // Splits a trace file into one entry per line. Skipping empty parts drops the piece after the
    // last newline, so the size of the list is the number of lines that the scripts appended.
    static QStringList lines(const QString &path)
    {
        return QString::fromUtf8(readBytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. A failed check
    // here keeps that test from running, so the tests can rely on the workspace folders being
    // there.
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The row's tag is part of the name, so that rows of one test get separate workspaces: the
        // row "not ready" gives "ws-readinessCheck-not-ready". A test without rows has no tag, and
        // its name simply ends in a dash.
        QString name = QStringLiteral("ws-%1-%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                       QString::fromLatin1(QTest::currentDataTag()));
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        m_ws = m_dir.filePath(name);
        QString error;
        QVERIFY2(prepareWorkspace(m_ws, &error), qPrintable(error));
    }

    // Each row changes one thing in a job that would otherwise pass, so the expected message shows
    // which check refused it. The messages are compared in full, so a change of wording in the
    // worker needs a change here.
    void readinessCheck_data()
    {
        QTest::addColumn<QString>("kind");     // automation, sidecar, or a named print-spool fault
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QJsonObject>("sidecarKeys");
        QTest::addColumn<QString>("message");  // empty: the job passes

        const QJsonObject none;
        // The smallest automation job that these rows accept. The refused variants are copies of
        // it with one key added or removed, which keeps every other check satisfied.
        const QJsonObject valid{{"jobId", "a"}, {"printer", "P1"}, {"template", testDataPath(QStringLiteral("order-label.talv"))}};
        QJsonObject upSort = valid;
        upSort.insert("sort", QJsonArray{QJsonObject{{"field", "sku"}, {"direction", "up"}}});
        QJsonObject noTemplate = valid;
        noTemplate.remove("template");
        QTest::newRow("automation ok") << "automation" << QJsonDocument(valid).toJson() << none << "";
        // The worker that files a job as done gives it the renderer's own verdict first.
        QTest::newRow("automation job the renderer refuses")
            << "automation" << QJsonDocument(upSort).toJson() << none
            << "automation job sort direction must be asc or desc.";
        QTest::newRow("automation job without template")
            << "automation" << QJsonDocument(noTemplate).toJson() << none << "automation job template is required.";
        // A file of zero bytes gets a message of its own and does not reach the complaint about
        // JSON. Broken JSON and a valid array, in the two rows below, share one message, because
        // what counts is whether an object comes out.
        QTest::newRow("automation empty") << "automation" << QByteArray() << none
                                          << "processing job file is missing or empty.";
        QTest::newRow("automation not json") << "automation" << QByteArray("{oops") << none
                                             << "automation processing job must be a JSON object.";
        QTest::newRow("automation array") << "automation" << QByteArray("[1]") << none
                                          << "automation processing job must be a JSON object.";
        // A run the designer found blocked is never taken, by either worker.
        QTest::newRow("ticket of a blocked run")
            << "automation"
            << QByteArray(R"({"format": "TALV_PRODUCTION_TICKET", "readiness": {"status": "blocked",
                "canQueueRenderJob": false, "blockingIssues": ["BAT proof P1 exists but is not approved.",
                "Label width 80.00 mm exceeds selected media width 50.00 mm."]}})")
            << none
            << "Production ticket readiness is blocked: BAT proof P1 exists but is not approved. Label width "
               "80.00 mm exceeds selected media width 50.00 mm.";
        // canQueueRenderJob being false is enough to refuse a ticket, even with no status and no
        // issues listed. The message then ends after "blocked" with a full stop; with issues it
        // goes on with a colon and the issues joined by blanks.
        QTest::newRow("ticket that cannot queue a render job")
            << "automation"
            << QByteArray(
                   R"({"format": "TALV_PRODUCTION_TICKET", "readiness": {"canQueueRenderJob": false}})")
            << none << "Production ticket readiness is blocked.";
        // This ticket has neither template nor printer and still passes: the keys that an
        // automation job must have are not asked of a ticket.
        QTest::newRow("ticket of a queueable run")
            << "automation"
            << QByteArray(R"({"format": "TALV_PRODUCTION_TICKET", "readiness": {"status": "queueable",
                "canQueueRenderJob": true, "blockingIssues": []}})")
            << none << "";
        QTest::newRow("sidecar ok") << "sidecar" << QByteArray("%PDF") << none << "";
        QTest::newRow("sidecar name") << "badname" << QByteArray("%PDF") << none
                                      << "file print processing job must be a TALV_FILE_PRINT_JOB sidecar.";
        QTest::newRow("sidecar format") << "sidecar" << QByteArray("%PDF") << QJsonObject{{"format", "TALV_RIP_JOB"}}
                                        << "file print processing job has unsupported format.";
        // The flag is the string "true" here, not the JSON boolean, and that does not count as
        // ready.
        QTest::newRow("not ready") << "sidecar" << QByteArray("%PDF") << QJsonObject{{"payloadReady", "true"}}
                                   << "file print processing job payload is not ready.";
        // The payload file exists but has no bytes, and is refused with the same message as one
        // that is gone (see validationPassFilesEveryJob).
        QTest::newRow("payload empty") << "sidecar" << QByteArray() << none
                                       << "file print processing job payload is missing or empty.";
        // The payload must be the file that belongs to the sidecar in its spool folder. A path
        // that leads elsewhere is refused as a path, with the path quoted in the message.
        QTest::newRow("payload elsewhere") << "sidecar" << QByteArray("%PDF")
                                           << QJsonObject{{"payloadPath", "/etc/hostname"}}
                                           << "invalid payload path '/etc/hostname'.";
        // The payload "%PDF" has 4 bytes, so 9.7 does not match it whether the fraction is cut to
        // 9 or rounded to 10.
        QTest::newRow("size mismatch") << "sidecar" << QByteArray("%PDF") << QJsonObject{{"payloadSizeBytes", 9.7}}
                                       << "file print processing job payload size does not match metadata.";
        // A size of 0 stands for no size given: the 4 bytes of the payload are not held against
        // it.
        QTest::newRow("size zero skips the comparison")
            << "sidecar" << QByteArray("%PDF") << QJsonObject{{"payloadSizeBytes", 0}} << "";
    }

    // Writes the row's job to disk, turns the file into a job object and checks that object. The
    // rows "sidecar" and "badname" both take the print spool branch, where content is the payload
    // and sidecarKeys alter the sidecar.
    void readinessCheck()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QJsonObject, sidecarKeys);
        QFETCH(QString, message);
        QJsonObject job;
        if (kind == QLatin1String("automation")) {
            const QString path = folder(QStringLiteral("automation/processing/j.json"));
            writeBytes(path, content);
            job = jobObjectForFile(path, QStringLiteral("automation"), QStringLiteral("processing"));
        } else {
            const QString sidecar = writeSpoolJob(folder(QStringLiteral("print-spool/processing")), QStringLiteral("p.pdf"),
                                                  content, sidecarKeys);
            QString path = sidecar;
            // Renames the sidecar alone, after it was written correctly. Its contents and its
            // payload stay as they were, so the name is the one thing left to refuse.
            if (kind == QLatin1String("badname")) {
                path = folder(QStringLiteral("print-spool/processing/p.sidecar"));
                QVERIFY(QFile::rename(sidecar, path));
            }
            job = jobObjectForFile(path, QStringLiteral("printSpool"), QStringLiteral("processing"));
        }
        QString error;
        // The return value and the message must agree: true goes with an empty error, false with a
        // reason. Comparing error even for rows that pass makes sure that success leaves no text
        // behind.
        QCOMPARE(validateProcessingJob(job, &error), message.isEmpty());
        QCOMPARE(error, message);
    }

    // One pass over both queues with a good and a bad job in each. A bad job must be filed under
    // error with its reason and must not stop the jobs after it.
    void validationPassFilesEveryJob()
    {
        const QString processing = folder(QStringLiteral("automation/processing"));
        writeAutomationJob(processing, QStringLiteral("a.json"), {{"jobId", "A"}});
        writeBytes(processing + QStringLiteral("/b.json"), QByteArray());
        const QString spool = folder(QStringLiteral("print-spool/processing"));
        writeSpoolJob(spool, QStringLiteral("good.pdf"), "%PDF");
        writeSpoolJob(spool, QStringLiteral("lost.pdf"), "%PDF");
        // The pair was written whole, then the payload is taken away, which leaves a sidecar that
        // points at nothing.
        QFile::remove(spool + QStringLiteral("/lost.pdf"));

        const WorkerResult pass = processProcessingJobs(m_ws);
        QVERIFY(pass.error.isEmpty());
        // errorJobs is not the list of refused jobs. A job that fails its check and is filed under
        // error belongs in failedJobs; errorJobs is for jobs that could not be moved, as
        // renderedJobThatCannotBeFiledIsNotRenderedAgain shows.
        QVERIFY(pass.errorJobs.isEmpty());
        // Refused jobs count as moved too: two went to done and two to error.
        QCOMPARE(pass.movedJobs, 4);
        const QJsonArray processed = pass.result.value(QStringLiteral("processedJobs")).toArray();
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        // The order is part of the check: the automation job comes before the print spool job. The
        // spool job is listed under the name of its sidecar, not of its payload.
        QCOMPARE(fieldOf(processed, QStringLiteral("fileName")), (QStringList{"a.json", "good.pdf.job.json"}));
        QCOMPARE(fieldOf(processed, QStringLiteral("worker")), (QStringList{"validationOnly", "validationOnly"}));
        QVERIFY(processed.first().toObject().contains(QStringLiteral("processedAt")));
        QCOMPARE(fieldOf(failed, QStringLiteral("error")),
                 (QStringList{"processing job file is missing or empty.",
                              "file print processing job payload is missing or empty."}));
        QCOMPARE(fieldOf(failed, QStringLiteral("state")), (QStringList{"error", "error"}));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/done"))), QStringList{"a.json"});
        QCOMPARE(fileNames(folder(QStringLiteral("automation/error"))), QStringList{"b.json"});
        // The payload moves along with its sidecar. Left behind, it would lie in processing with
        // nothing that refers to it.
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/done"))), (QStringList{"good.pdf", "good.pdf.job.json"}));
        // The sidecar whose payload vanished is filed alone, and the pass went on.
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/error"))), QStringList{"lost.pdf.job.json"});
        QCOMPARE(fileNames(spool), QStringList());
    }

    // Gives the same blocked ticket to both workers, one after the other. Both have to refuse it,
    // since either may be the one that empties processing.
    void blockedTicketIsNeverFiledAsDone()
    {
        const QByteArray blocked = R"({"format": "TALV_PRODUCTION_TICKET", "jobId": "T1",
            "readiness": {"status": "blocked", "blockingIssues": ["No approved BAT proof."]}})";
        const QString processing = folder(QStringLiteral("automation/processing"));
        writeBytes(processing + QStringLiteral("/ticket.json"), blocked);
        const WorkerResult validation = processProcessingJobs(m_ws);
        QVERIFY(validation.error.isEmpty());
        QCOMPARE(validation.result.value(QStringLiteral("processedJobs")).toArray().size(), 0);
        QCOMPARE(
            fieldOf(validation.result.value(QStringLiteral("failedJobs")).toArray(), QStringLiteral("error")),
            QStringList { "Production ticket readiness is blocked: No approved BAT proof." });
        QCOMPARE(fileNames(folder(QStringLiteral("automation/error"))), QStringList { "ticket.json" });
        QCOMPARE(fileNames(folder(QStringLiteral("automation/done"))), QStringList());

        // The render worker refuses it before the renderer runs.
        writeBytes(processing + QStringLiteral("/again.json"), blocked);
        // The program must exist even though it should not run, because a missing one ends the
        // pass with an error before any job is filed.
        const QString program = standInBatch();
        const WorkerResult render = renderProcessingJobs(m_ws, program);
        QVERIFY(render.error.isEmpty());
        QCOMPARE(
            fieldOf(render.result.value(QStringLiteral("failedJobs")).toArray(), QStringLiteral("fileName")),
            QStringList { "again.json" });
        // The script creates this file on its first run, so its absence shows that the renderer
        // was not started at all.
        QVERIFY(!QFile::exists(program + QStringLiteral(".calls")));
        QCOMPARE(fileNames(processing), QStringList());
    }

    // What the render pass gives the renderer: render jobs of the routes the print spool hands
    // off. A production ticket is filed as the validating worker files it, never rendered (the
    // renderer takes no ticket); a job of a route nothing hands off is refused before it is
    // rendered, so that none is "done" with nothing handed on.
    void renderTakesOnlyWhatItCanHandOff_data()
    {
        QTest::addColumn<QByteArray>("content"); // an automation job's keys, or a whole ticket
        QTest::addColumn<QString>("filedUnder");
        QTest::addColumn<bool>("rendered");
        QTest::addColumn<QString>("error");

        const QString notHandedOff = QStringLiteral(
            "asks for the output route '%1', which the label server does not hand off (it hands off "
            "official-driver, talv-rip, korvax-hotfolder); nothing was rendered.");
        QTest::newRow("official driver") << QByteArray(R"({"outputRoute": "official-driver"})") << "done" << true << QString();
        QTest::newRow("rip") << QByteArray(R"({"outputRoute": "talv-rip"})") << "done" << true << QString();
        QTest::newRow("korvax hot folder") << QByteArray(R"({"outputRoute": "korvax-hotfolder"})") << "done" << true
                                           << QString();
        // A job that names no route is rendered and filed as done, like one that names a route the
        // server hands off.
        QTest::newRow("no route") << QByteArray("{}") << "done" << true << QString();
        QTest::newRow("pdf handoff") << QByteArray(R"({"outputRoute": "pdf-file"})") << "error" << false
                                     << notHandedOff.arg(QStringLiteral("pdf-file"));
        QTest::newRow("queue only") << QByteArray(R"({"outputRoute": "queue-only"})") << "error" << false
                                    << notHandedOff.arg(QStringLiteral("queue-only"));
        // The ticket is the one row that ends under done without a render. The test recognises
        // that combination, not rendered and no error, and then expects the job in ticketJobs.
        QTest::newRow("ticket") << QByteArray(R"({"format": "TALV_PRODUCTION_TICKET", "jobId": "T2",
            "production": {"quantity": 10}, "document": {"name": "Label"}, "readiness": {"status": "queueable"}})")
                                << "done" << false << QString();
    }

    void renderTakesOnlyWhatItCanHandOff()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, filedUnder);
        QFETCH(bool, rendered);
        QFETCH(QString, error);
        const QJsonObject keys = QJsonDocument::fromJson(content).object();
        // A ticket is written byte for byte. Sent through renderJob() it would gain a template, a
        // printer and data, and would no longer be a plain ticket.
        if (keys.value(QStringLiteral("format")).toString() == QLatin1String("TALV_PRODUCTION_TICKET"))
            writeBytes(folder(QStringLiteral("automation/processing/j.json")), content);
        else
            renderJob(QStringLiteral("j.json"), keys);
        const QString program = standInBatch();
        // The rows share one program name, so the calls of an earlier row would make a job that
        // was not rendered look as if it had been.
        QFile::remove(program + QStringLiteral(".calls"));
        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty() && pass.errorJobs.isEmpty(), qPrintable(pass.error));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/") + filedUnder)), QStringList{"j.json"});
        QCOMPARE(QFile::exists(program + QStringLiteral(".calls")), rendered);
        QCOMPARE(fileNames(folder(QStringLiteral("rendered"))).size(), rendered ? 1 : 0);
        const QStringList errors = fieldOf(pass.result.value(QStringLiteral("failedJobs")).toArray(), QStringLiteral("error"));
        if (error.isEmpty()) {
            QCOMPARE(errors, QStringList());
        } else {
            QCOMPARE(errors.size(), 1);
            // Only the end of the message is compared, since what stands before it is not part of
            // the row. The same end must be found in the job file under error.
            QVERIFY2(errors.first().endsWith(error), qPrintable(errors.first()));
            // The file says why, for whoever looks at it later.
            QVERIFY(readJson(folder(QStringLiteral("automation/error/j.json"))).value(QStringLiteral("error")).toString().endsWith(error));
        }
        if (!rendered && error.isEmpty())
            QCOMPARE(fieldOf(pass.result.value(QStringLiteral("ticketJobs")).toArray(), QStringLiteral("fileName")),
                     QStringList{"j.json"});
    }

    // A missing renderer is a fault of the whole pass and not of a job: the error is set on the
    // pass, and the waiting job stays in processing, to be rendered once the program is there.
    void renderNeedsItsProgram()
    {
        renderJob(QStringLiteral("a.json"), {});
        const QString missing = m_dir.filePath(QStringLiteral("no-such-batch"));
        const WorkerResult pass = renderProcessingJobs(m_ws, missing);
        QCOMPARE(pass.error, QStringLiteral("batch executable not found: %1.").arg(missing));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/processing"))), QStringList{"a.json"});

        // Blank means the program beside this one; a value with blanks is taken as it stands.
        const WorkerResult blank = renderProcessingJobs(m_ws, QStringLiteral("   "));
        // This holds as long as no renderer lies at the default path beside the test program. With
        // one there, the blank value would find it and the job would be rendered.
        QCOMPARE(blank.error, QStringLiteral("batch executable not found: %1.").arg(defaultBatchExecutablePath()));
        QCOMPARE(blank.result.value(QStringLiteral("batchExecutable")).toString(), defaultBatchExecutablePath());
        const WorkerResult spaced = renderProcessingJobs(m_ws, QStringLiteral(" ") + missing);
        // There are two blanks after the colon: one belongs to the message, the other is the
        // leading blank of the path, which was not trimmed.
        QCOMPARE(spaced.error, QStringLiteral("batch executable not found:  %1.").arg(missing));

        QVERIFY(QFile::remove(folder(QStringLiteral("automation/processing/a.json"))));
        // With no job left the error is the same, so a wrong path is reported even by a pass that
        // has nothing to do.
        QCOMPARE(renderProcessingJobs(m_ws, missing).error, QStringLiteral("batch executable not found: %1.").arg(missing));
    }

    void failedRenderLeavesNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("script");  // empty: a file that cannot be started
        QTest::addColumn<QString>("error");
        // Signal 9 cannot be caught, so the script leaves its half-written ".tmp" file behind and
        // the worker has to remove it. What the script wrote to stderr follows the sentence about
        // the signal.
        QTest::newRow("killed by a signal")
            << QByteArray("printf half > \"$4.tmp\"\necho 'cut short' >&2\nkill -KILL $$\n")
            << "batch renderer killed by signal 9. cut short";
        QTest::newRow("terminated, saying nothing")
            << QByteArray("printf half > \"$4.tmp\"\nkill -TERM $$\n") << "batch renderer killed by signal 15.";
        // When the renderer exits by itself and says why, its own words come first in the error,
        // and the exit code 3 does not take their place.
        QTest::newRow("refused") << QByteArray("printf half > \"$4.tmp\"\necho 'template broken' >&2\nexit 3\n")
                                 << "template broken";
        // Exit code 0 is not enough for success: without an output file the job fails. As nothing
        // was written to stderr, the message names the code.
        QTest::newRow("no output") << QByteArray("exit 0\n") << "batch renderer exited with code 0.";
        // The file exists, so the pass gets beyond the check for a missing program. Starting it
        // then fails, which is the fault of this one job and not of the pass.
        QTest::newRow("cannot start") << QByteArray() << "could not start batch executable";
    }

    void failedRenderLeavesNothingBehind()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, error);
        // Each row has its own program, named after its tag with the blanks kept, as in
        // "batch-killed by a signal". So the worker also has to start a program whose path
        // contains blanks.
        const QString program = m_dir.filePath(QStringLiteral("batch-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        if (script.isEmpty())
            writeBytes(program, "not a program");
        else
            writeScript(program, script);
        renderJob(QStringLiteral("a.json"), {{"jobId", "A"}});

        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        const QString message = failed.first().toObject().value(QStringLiteral("error")).toString();
        // Compares the start only, because further detail may follow the expected text.
        QVERIFY2(message.startsWith(error), qPrintable(message));
        QCOMPARE(fileNames(folder(QStringLiteral("rendered"))), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("automation/processing"))), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("automation/error"))), QStringList{"a.json"});
    }

    // Starts a pass over four jobs with different remains of earlier runs. A was spooled and must
    // not be rendered again; B was not spooled, C has a record that leads outside, and D has a
    // record that belongs to another job, so these three must be rendered.
    void spooledRenderIsNotRenderedAgain()
    {
        const QString program = standInBatch();
        const QString spool = folder(QStringLiteral("print-spool/incoming"));
        // A server killed after the renderer had spooled job A left A in processing with the
        // record of that render, its PDF and the spooled pair (written below, after the claim).
        const QString jobA = renderJob(QStringLiteral("a.json"), {{"jobId", "A"}});
        const QString pdfA = folder(QStringLiteral("rendered/earlier-A.pdf"));
        writeBytes(pdfA, "%PDF-1.4 A");
        // The record ties job A to its earlier PDF. The pair with the same path as its sourcePath,
        // written after the claim below, is what proves that this PDF was spooled.
        writeJson(renderRecordPath(jobA), {{"format", "TALV_RENDER_RECORD"}, {"outputPath", pdfA}});
        // One killed before it spooled job B left the PDF, a temporary file and a spooled payload
        // whose sidecar never came.
        const QString jobB = renderJob(QStringLiteral("b.json"), {{"jobId", "B"}});
        const QString pdfB = folder(QStringLiteral("rendered/earlier-B.pdf"));
        writeBytes(pdfB, "%PDF-1.4 B");
        writeBytes(pdfB + QStringLiteral(".tmp"), "%PDF-1.4");
        // This payload has the same bytes as pdfB and the next file holds the start of them; both
        // must be gone after the pass. The third file holds other bytes, and must stay although no
        // job here owns it.
        writeBytes(spool + QStringLiteral("/b-file-spool-1.pdf"), "%PDF-1.4 B");
        writeBytes(spool + QStringLiteral("/b-file-spool-2.pdf.tmp"), "%PDF-1");
        writeBytes(spool + QStringLiteral("/c-file-spool-3.pdf.tmp"), "%PDF-1.4 other");
        writeJson(renderRecordPath(jobB), {{"outputPath", pdfB}});
        // A record that names a file outside rendered/ is not followed.
        const QString jobC = renderJob(QStringLiteral("c.json"), {{"jobId", "C"}});
        const QString outside = m_dir.filePath(QStringLiteral("keep.pdf"));
        // The file has the same bytes as pdfB, yet it has to survive the pass: a record may not
        // lead the worker to clear away anything outside rendered/.
        writeBytes(outside, "%PDF-1.4 B");
        writeJson(renderRecordPath(jobC), {{"outputPath", outside}});
        // A job that comes into processing under the name of one that left never takes over the
        // record that job left.
        const QString processing = folder(QStringLiteral("automation/processing"));
        // This stale record has the name that job D's record would have, and it points at the PDF
        // of A, which is spooled. If D took it over, D would pass for printed and be filed as done
        // without a render.
        writeJson(processing + QStringLiteral("/.d.json.render"), {{"outputPath", pdfA}});
        writeAutomationJob(folder(QStringLiteral("automation/incoming")), QStringLiteral("d.json"),
                           {{"jobId", "D"}, {"template", testDataPath(QStringLiteral("order-label.talv"))}});
        // The single job claimed is d.json. The spooled payload of B has no sidecar and so is no
        // job, and the pair of A is not there yet; written before this call, it would be up for
        // the claim as well.
        QCOMPARE(claimIncomingJobs(m_ws, 0).jobs.size(), 1);
        const QString jobD = processing + QStringLiteral("/d.json");
        writeSpoolJob(spool, QStringLiteral("a-file-spool-0.pdf"), "%PDF-1.4 A", {{"sourcePath", pdfA}});

        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        QVERIFY(pass.errorJobs.isEmpty());
        const QJsonArray rendered = pass.result.value(QStringLiteral("renderedJobs")).toArray();
        // A is listed among the rendered jobs although this pass did not render it;
        // renderRecovered tells it apart, and its output path is still the earlier PDF.
        QCOMPARE(fieldOf(rendered, QStringLiteral("jobId")), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(rendered.at(0).toObject().value(QStringLiteral("renderRecovered")), QJsonValue(true));
        QCOMPARE(rendered.at(0).toObject().value(QStringLiteral("renderedOutputPath")).toString(), pdfA);
        // The renders run beside each other: in any order.
        QStringList calls = lines(program + QStringLiteral(".calls"));
        calls.sort();
        // A is missing from the calls. Sorting puts the three paths in the order b, c, d, as they
        // differ only in the file name.
        QCOMPARE(calls, (QStringList{jobB, jobC, jobD}));
        // The records begin with a dot and fileNames() lists such names too, so an empty folder
        // means that they left together with their jobs.
        QCOMPARE(fileNames(processing), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("automation/done"))), (QStringList{"a.json", "b.json", "c.json", "d.json"}));
        QVERIFY(QFile::exists(outside));

        const QStringList spooled = fileNames(spool);
        // Nine files: the pair of A, a new pair each for B, C and D, which makes eight, and the
        // temporary file with other bytes.
        QCOMPARE(spooled.size(), 9);
        QVERIFY(spooled.contains(QStringLiteral("a-file-spool-0.pdf.job.json")));
        QVERIFY(!spooled.contains(QStringLiteral("b-file-spool-1.pdf")));
        QVERIFY(!spooled.contains(QStringLiteral("b-file-spool-2.pdf.tmp")));
        QVERIFY(spooled.contains(QStringLiteral("c-file-spool-3.pdf.tmp")));
        const QStringList pdfs = fileNames(folder(QStringLiteral("rendered")));
        // Four PDFs: the earlier one of A and a new one each for B, C and D. The earlier PDF of B
        // and its ".tmp" were removed before or after the new render, not kept beside it.
        QCOMPARE(pdfs.size(), 4);
        QVERIFY(pdfs.contains(QStringLiteral("earlier-A.pdf")));
        QVERIFY(!pdfs.contains(QStringLiteral("earlier-B.pdf")));
    }

    // The claim moves a sidecar on under a hidden name once its old name is gone; a render pass
    // beside it that looks for the copy of an earlier run then must still find it.
    void spooledCopyOnItsWayIsNotRenderedAgain()
    {
        const QString program = standInBatch();
        const QString job = renderJob(QStringLiteral("a.json"), {{"jobId", "A"}});
        const QString pdf = folder(QStringLiteral("rendered/earlier-A.pdf"));
        writeBytes(pdf, "%PDF-1.4 A");
        writeJson(renderRecordPath(job), {{"format", "TALV_RENDER_RECORD"}, {"outputPath", pdf}});
        // The copy is already in print-spool/processing, not in incoming where the renderer put
        // it. A search of incoming alone would miss it, and the label would be printed twice.
        const QString processing = folder(QStringLiteral("print-spool/processing"));
        const QString payload = processing + QStringLiteral("/a-file-spool-0.pdf");
        writeBytes(payload, "%PDF-1.4 A");
        // The payload already has its final name, while the sidecar has the name it bears in the
        // middle of a move. Its sourcePath is what still connects it to the PDF in the job's
        // record.
        writeJson(processing + QStringLiteral("/.moving-0123456789abcdef0123456789abcdef.job.json"),
                  {{"format", "TALV_FILE_PRINT_JOB"}, {"sourcePath", pdf}, {"payloadPath", payload}});

        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        const QJsonArray rendered = pass.result.value(QStringLiteral("renderedJobs")).toArray();
        QCOMPARE(rendered.size(), 1);
        QCOMPARE(rendered.at(0).toObject().value(QStringLiteral("renderRecovered")), QJsonValue(true));
        // No call at all: the pass filed job A as done on the strength of the copy it found.
        QCOMPARE(lines(program + QStringLiteral(".calls")), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/incoming"))), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("automation/done"))), QStringList{"a.json"});
    }

    void renderedJobThatCannotBeFiledIsNotRenderedAgain()
    {
        const QString program = standInBatch();
        const QString job = renderJob(QStringLiteral("a.json"), {{"jobId", "A"}});
        const QString done = folder(QStringLiteral("automation/done"));
        // With a plain file in place of the done folder the move must fail, and it fails after the
        // render has succeeded and its copy is spooled.
        QVERIFY(QDir(done).removeRecursively());
        writeBytes(done, "a file where the folder should be");

        const WorkerResult blocked = renderProcessingJobs(m_ws, program);
        // The job was rendered but could not be moved, so it is reported in errorJobs and not as a
        // failed render.
        QCOMPARE(blocked.errorJobs.size(), 1);
        QVERIFY(blocked.errorJobs.first().toObject().value(QStringLiteral("error")).toString().startsWith(
            QStringLiteral("could not move automation job '%1' to done.").arg(job)));
        // Left where it is, with the record of its render, not offered for a retry under error.
        QCOMPARE(fileNames(folder(QStringLiteral("automation/processing"))), (QStringList{".a.json.render", "a.json"}));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/error"))), QStringList());

        QVERIFY(QFile::remove(done));
        QVERIFY(QDir().mkpath(done));
        // The second pass finds the record and the spooled pair, so all it has to do is file the
        // job. It still reports the job in renderedJobs.
        const WorkerResult again = renderProcessingJobs(m_ws, program);
        QVERIFY(again.errorJobs.isEmpty());
        QCOMPARE(fieldOf(again.result.value(QStringLiteral("renderedJobs")).toArray(), QStringLiteral("jobId")),
                 QStringList{"A"});
        // One call over both passes. The pair in the spool, two files, is the one from the first
        // pass.
        QCOMPARE(lines(program + QStringLiteral(".calls")), QStringList{job});
        QCOMPARE(fileNames(done), QStringList{"a.json"});
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/incoming"))).size(), 2);
    }

    // The jobs of a pass render at once, each in a child of its own: every stand-in waits until
    // all of them have started, and gives up after half a minute.
    void rendersOfAPassRunAtOnce()
    {
        // The number 3 also stands in the script's loop condition; change both together.
        constexpr int kJobs = 3;
        // With fewer children at once than jobs, the scripts that run would wait for one that
        // cannot start until one of them ends.
        if (rendersAtOnce() < kJobs)
            QSKIP("fewer renders at once than jobs");
        const QString program = m_dir.filePath(QStringLiteral("batch-together"));
        // Each script leaves a ".started" mark beside its output and looks for three of them, up
        // to 600 times with 0.05 s between, about 30 s. If the renders ran one by one, the first
        // would see its own mark only and exit with 1. The raw string needs the delimiter sh,
        // because the script itself contains a closing bracket followed by a quote, which would
        // end a plain one.
        writeScript(program, R"sh(touch "$4.started"
n=0
while [ "$(ls "$(dirname "$4")" | grep -c '\.started$')" -lt 3 ]; do
    [ $n -ge 600 ] && exit 1
    sleep 0.05; n=$((n+1))
done
printf '%%PDF-1.4 stand-in\n' > "$4"
)sh");
        for (int i = 0; i < kJobs; ++i)
            renderJob(QStringLiteral("j%1.json").arg(i), {{"jobId", QStringLiteral("J%1").arg(i)}});
        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        // Handed back in the jobs' order.
        QCOMPARE(fieldOf(pass.result.value(QStringLiteral("renderedJobs")).toArray(), QStringLiteral("jobId")),
                 (QStringList{"J0", "J1", "J2"}));
    }

    // However many jobs a pass has, it never runs more children than rendersAtOnce(), and it
    // leaves cores to the server: each stand-in notes how many run beside it.
    void rendersLeaveCoresToTheServer()
    {
        const int most = rendersAtOnce();
        QVERIFY(most >= 1);
        // One render at once is the least, however small the machine. Otherwise two threads' worth
        // stays free: with an ideal count of 8, at most 6 renders.
        QVERIFY(most == 1 || most <= QThread::idealThreadCount() - 2);
        const QString program = m_dir.filePath(QStringLiteral("batch-counting"));
        // A script counts the ".running" marks including its own, so the lowest count is 1. The
        // sleep of 0.2 s keeps it running long enough to overlap with others. The mark is removed
        // before the script ends, so that the child that takes its place does not count it.
        writeScript(program, R"sh(d="$(dirname "$4")"
touch "$4.running"
ls "$d" | grep -c '\.running$' >> "$0.seen"
sleep 0.2
rm "$4.running"
printf '%%PDF-1.4 stand-in\n' > "$4"
)sh");
        // Three jobs more than may run at once, so that the pass has to hold some back. With a
        // limit of 6 that makes 9 jobs, and 3 of them must wait for a place.
        const int jobs = most + 3;
        for (int i = 0; i < jobs; ++i)
            renderJob(QStringLiteral("k%1.json").arg(i), {{"jobId", QStringLiteral("K%1").arg(i)}});
        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        QCOMPARE(pass.result.value(QStringLiteral("renderedJobs")).toArray().size(), jobs);
        const QStringList seen = lines(program + QStringLiteral(".seen"));
        // One line per job shows that each script ran and counted; without this the loop below
        // could pass on missing lines.
        QCOMPARE(seen.size(), jobs);
        for (const QString &count : seen)
            QVERIFY2(count.toInt() <= most, qPrintable(seen.join(QLatin1Char(' '))));
    }

    // The renderer runs below the server, so that the server's own threads come first on a busy
    // machine.
    void rendersRunBelowTheServer()
    {
        const QString program = m_dir.filePath(QStringLiteral("batch-niceness"));
        // In /proc/PID/stat the niceness is field 19. The second field, the program name in
        // brackets, may itself contain blanks, so sed first cuts all up to the last closing
        // bracket. That drops two fields, and 19 becomes 17 for cut.
        writeScript(program, R"(sed 's/.*) //' /proc/$$/stat | cut -d' ' -f17 > "$0.nice"
printf '%%PDF-1.4 stand-in\n' > "$4"
)");
        renderJob(QStringLiteral("n.json"), {{"jobId", "N"}});
        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        // getpriority() may return -1 as a valid niceness, so an error can be told only by errno,
        // which therefore has to be cleared first.
        errno = 0;
        const int own = ::getpriority(PRIO_PROCESS, 0);
        QCOMPARE(errno, 0);
        bool read = false;
        const int render = QString::fromLatin1(readBytes(program + QStringLiteral(".nice"))).trimmed().toInt(&read);
        QVERIFY(read);
        // The renderer is 10 steps nicer than this process, up to 19, the highest niceness Linux
        // has: 0 gives 10, and 12 gives 19, not 22.
        QCOMPARE(render, std::min(19, own + 10));
    }

    // A render whose job was cancelled while it ran takes back its own spooled copy, and only
    // that: the copies that renders beside it are writing stay.
    void discardedRenderLeavesOtherRendersCopies()
    {
        const QString spool = folder(QStringLiteral("print-spool/incoming"));
        const QString program = m_dir.filePath(QStringLiteral("batch-cancelled"));
        // The script spools its own pair, then writes two files such as another render would have
        // in the same folder at that moment: a temporary file and a payload still without its
        // sidecar. Removing the job file last is the cancellation, so it comes after everything is
        // spooled.
        writeScript(program, R"(printf '%%PDF-1.4 mine\n' > "$4"
copy="$6/$(basename "$4" .pdf)-file-spool-x.pdf"
cp "$4" "$copy"
printf '{"format":"TALV_FILE_PRINT_JOB","sourcePath":"%s","payloadPath":"%s","payloadReady":true}' "$4" "$copy" > "$copy.job.json"
printf '%%PDF-1.4 another render' > "$6/other-file-spool-9.pdf.tmp"
printf '%%PDF-1.4 another' > "$6/other-file-spool-8.pdf"
rm "$2"
)");
        renderJob(QStringLiteral("c.json"), {{"jobId", "C"}});
        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        // A cancelled job is reported in failedJobs with this flag, although the script itself
        // ended well and wrote its PDF.
        QCOMPARE(failed.first().toObject().value(QStringLiteral("renderDiscarded")), QJsonValue(true));
        // The pair of this render is gone. The other two files look unfinished, but they belong to
        // no job of this pass and may not be cleared away.
        QCOMPARE(fileNames(spool), (QStringList{"other-file-spool-8.pdf", "other-file-spool-9.pdf.tmp"}));
    }

    // An operator's Retry takes a job out of processing while it renders, and a claim brings it
    // back under the same name before the render ends: that render's outcome, here a failure, is
    // not the returned job's. It waits in processing for a render of its own, never filed under
    // error unprinted, and nothing the first render spooled is left.
    void jobThatCameBackDuringItsRenderWaitsForItsOwn()
    {
        const QString spool = folder(QStringLiteral("print-spool/incoming"));
        const QString program = m_dir.filePath(QStringLiteral("batch-retried"));
        // The two moves bring the same file back to the same path, so neither the existence of the
        // job file nor its contents show that it was gone. The script then fails with an error
        // that speaks of the time in between, which must not be put down to the job that came
        // back.
        writeScript(program, R"sh(printf '%%PDF-1.4 mine\n' > "$4"
copy="$6/$(basename "$4" .pdf)-file-spool-x.pdf"
cp "$4" "$copy"
printf '{"format":"TALV_FILE_PRINT_JOB","sourcePath":"%s","payloadPath":"%s","payloadReady":true}' "$4" "$copy" > "$copy.job.json"
sleep 0.05
mv "$2" "$(dirname "$2")/../incoming/$(basename "$2")"
sleep 0.05
mv "$(dirname "$2")/../incoming/$(basename "$2")" "$2"
echo 'Error: "could not read automation job file."' >&2
exit 1
)sh");
        const QString job = renderJob(QStringLiteral("r.json"), {{"jobId", "R"}});
        const WorkerResult pass = renderProcessingJobs(m_ws, program);
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().toObject().value(QStringLiteral("renderDiscarded")), QJsonValue(true));
        // The job is still in processing, where the next pass will find it, and the pair that the
        // discarded render had spooled is removed. Left there, that pair would be printed in
        // addition to the job's own render.
        QVERIFY(QFileInfo::exists(job));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/error"))), QStringList());
        QCOMPARE(fileNames(spool), QStringList());
    }

    // The claim runs beside the renders: the copy that a render has spooled waits until the
    // render's pass has filed its job, so that a job cancelled meanwhile never reaches dispatch.
    void copyOfARenderUnderWayIsNotClaimed()
    {
        const QString spool = folder(QStringLiteral("print-spool/incoming"));
        const QString program = m_dir.filePath(QStringLiteral("batch-gated"));
        // The mark ".spooled" comes after the sidecar, so the test goes on when the pair is
        // complete. The script then waits for the file ".gate", giving up after 600 rounds of 0.05
        // s, so a test that stops early does not hold it for ever.
        writeScript(program, R"sh(printf '%%PDF-1.4 mine\n' > "$4"
copy="$6/$(basename "$4" .pdf)-file-spool-x.pdf"
cp "$4" "$copy"
printf '{"format":"TALV_FILE_PRINT_JOB","sourcePath":"%s","payloadPath":"%s","payloadReady":true}' "$4" "$copy" > "$copy.job.json"
touch "$0.spooled"
n=0
while [ ! -e "$0.gate" ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done
)sh");
        const QString job = renderJob(QStringLiteral("c.json"), {{"jobId", "C"}});
        // The thread writes this result, so it may be read only after join().
        WorkerResult pass;
        std::thread render([&] { pass = renderProcessingJobs(m_ws, program); });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + QStringLiteral(".spooled")), 30000);
        QCOMPARE(fileNames(spool).size(), 2);
        // The pair in incoming is complete, and an ordinary claim would take it. It stays because
        // its render is still under way.
        QCOMPARE(claimIncomingJobs(m_ws, 0).jobs.size(), 0);
        // Cancelled while it renders; then the render ends.
        QVERIFY(QFile::remove(job));
        // The gate opens after the job file is removed, so the render is certain to end with its
        // job already cancelled.
        writeBytes(program + QStringLiteral(".gate"), QByteArray());
        render.join();
        QCOMPARE(pass.result.value(QStringLiteral("failedJobs")).toArray().first().toObject().value(
                     QStringLiteral("renderDiscarded")),
                 QJsonValue(true));
        // The discarded render took its pair back from incoming, and nothing had reached
        // processing in the meantime.
        QCOMPARE(fileNames(spool), QStringList());
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/processing"))), QStringList());
    }

    // Runs the real renderer on one good job and one whose template does not exist, and has
    // pdfinfo read the result. Without the renderer or pdfinfo the test is skipped, not failed.
    void renderWithTheBatchRenderer()
    {
        const QString missing = missingBatchRenderer();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo is not installed (package poppler-utils)");

        renderJob(QStringLiteral("order-17.json"), {});
        renderJob(QStringLiteral("broken.json"), {{"jobId", "broken"}, {"template", m_dir.filePath(QStringLiteral("absent.talv"))}});
        // A sidecar that waits in print-spool/processing belongs to dispatch. The render pass must
        // leave it alone, unlike the validating worker, which files it as done.
        writeSpoolJob(folder(QStringLiteral("print-spool/processing")), QStringLiteral("waiting.pdf"), "%PDF");

        const WorkerResult pass = renderProcessingJobs(m_ws, batchProgram());
        QVERIFY2(pass.error.isEmpty(), qPrintable(pass.error));
        const QJsonArray rendered = pass.result.value(QStringLiteral("renderedJobs")).toArray();
        const QJsonArray failed = pass.result.value(QStringLiteral("failedJobs")).toArray();
        QCOMPARE(rendered.size(), 1);
        QCOMPARE(failed.size(), 1);

        const QJsonObject job = rendered.first().toObject();
        QCOMPARE(job.value(QStringLiteral("state")).toString(), QStringLiteral("done"));
        QCOMPARE(job.value(QStringLiteral("worker")).toString(), QStringLiteral("batchRender"));
        const QString pdf = job.value(QStringLiteral("renderedOutputPath")).toString();
        // The name of the job file, without its extension, is part of the PDF's name, with more
        // text before and after it.
        QVERIFY2(QFileInfo(pdf).fileName().contains(QLatin1String("-order-17-")), qPrintable(pdf));
        QCOMPARE(QFileInfo(pdf).absolutePath(), QFileInfo(folder(QStringLiteral("rendered"))).absoluteFilePath());
        const ProgramRun info = runProgram(pdfinfo, {pdf}, m_ws);
        QVERIFY2(info.exitCode == 0, info.err.constData());
        QVERIFY(info.out.contains("Pages:"));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/done"))), QStringList{"order-17.json"});

        const QStringList spool = fileNames(folder(QStringLiteral("print-spool/incoming")));
        QCOMPARE(spool.size(), 2);
        QVERIFY(spool.last().endsWith(QLatin1String(".job.json")));
        // The names are sorted, and the payload's name is the start of the sidecar's, so the
        // payload comes first.
        QCOMPARE(spool.first() + QStringLiteral(".job.json"), spool.last());

        const QJsonObject broken = failed.first().toObject();
        QCOMPARE(broken.value(QStringLiteral("state")).toString(), QStringLiteral("error"));
        // The path before the file name depends on the temporary directory, so the check covers
        // the end of the message.
        QVERIFY2(broken.value(QStringLiteral("error")).toString().endsWith(QLatin1String("/absent.talv' does not exist.")),
                 qPrintable(broken.value(QStringLiteral("error")).toString()));
        QCOMPARE(fileNames(folder(QStringLiteral("automation/error"))), QStringList{"broken.json"});
        // Only what rendered is left under rendered/, and the sidecar waits for dispatch.
        QCOMPARE(fileNames(folder(QStringLiteral("rendered"))), QStringList{QFileInfo(pdf).fileName()});
        QCOMPARE(fileNames(folder(QStringLiteral("print-spool/processing"))), (QStringList{"waiting.pdf", "waiting.pdf.job.json"}));
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc file has to
// be included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestWorkers)
#include "tst_workers.moc"
