// Submitting and validating automation jobs over REST.
#include "RestTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QtTest>

using namespace talv::server::test;

// Submits automation jobs to a running server and checks what is stored, what is refused and what
// validation alone answers. The server is started before each test or data row, so the log already
// holds its server.ready line and a count of one means that nothing was recorded since. Submission
// and validation share their refusals, which one table of bad bodies tests on both routes. The
// remaining tests cover file naming, repeated submissions and failures to write the log, the state
// file or the job itself.
class TestJobSubmission : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void minimalJobIsStoredWithDefaults();
    void refusedBodies_data();
    void refusedBodies();
    void validationAnswersTheNormalisedJob();
    void storedFileNames_data();
    void storedFileNames();
    void takenNameGetsAFreeVariant();
    void everySubmissionIsOneJob();
    void storedJobIsCreatedEvenWhenRecordingFails_data();
    void storedJobIsCreatedEvenWhenRecordingFails();
    void unwritableQueueIsReported();

private:
    // Owned here and replaced for every test and data row. The server runs on the workspace's
    // folder, so the workspace has to outlive it.
    TestWorkspace *m_workspace = nullptr;
    RestServerProcess *m_server = nullptr;
};

void TestJobSubmission::init()
{
    m_workspace = new TestWorkspace;
    m_server = new RestServerProcess;
    // A failed check in init makes Qt Test skip the test function, so the tests need not check the
    // start again.
    QVERIFY(m_server->start(m_workspace->path()));
}

void TestJobSubmission::cleanup()
{
    // Stops using the folder before the workspace that owns it is deleted.
    delete m_server;
    delete m_workspace;
}

void TestJobSubmission::minimalJobIsStoredWithDefaults()
{
    // Only the template and printer are given. The printer is an object instead of a plain name,
    // and "note" is a key with no meaning to the server, there to show that extra keys survive.
    const HttpReply reply =
        m_server->post("/automation/jobs", R"({"template":"labels/t.talv","printer":{"id":"zebra-1"},"note":"kept"})");
    QCOMPARE(reply.status, 201);
    QCOMPARE(reply.reason, QByteArray("Created"));
    QVERIFY(isCanonicalJson(reply.body));
    const QJsonObject answer = reply.json();
    QCOMPARE(answer.value("status").toString(), QStringLiteral("queued"));
    const QJsonObject queued = answer.value("queuedJob").toObject();
    // QJsonObject returns its keys sorted, so this compares the exact set: a key added to the
    // answer fails here until it is listed in its sorted place.
    QCOMPARE(queued.keys(), (QStringList{"createdAt", "fileName", "jobId", "path", "queue", "sizeBytes", "state"}));
    const QString jobId = queued.value("jobId").toString();
    // The id is generated, so its length is the only thing that can be known in advance.
    QCOMPARE(jobId.size(), 36);
    QCOMPARE(queued.value("fileName").toString(), jobId + ".json");
    QCOMPARE(queued.value("queue").toString(), QStringLiteral("automation"));
    QCOMPARE(queued.value("state").toString(), QStringLiteral("incoming"));
    const QFileInfo file(queued.value("path").toString());
    // Both sides are made absolute, so the comparison does not depend on how the workspace path
    // was written.
    QCOMPARE(file.absolutePath(), QFileInfo(m_workspace->filePath("automation/incoming")).absoluteFilePath());
    // The size is that of the stored file, which is not the length of the body sent, since
    // defaults have been added to it.
    QCOMPARE(queued.value("sizeBytes").toInteger(), file.size());

    const QJsonObject stored = m_workspace->readJob("automation/incoming/" + file.fileName());
    QCOMPARE(stored.value("format").toString(), QStringLiteral("TALV_AUTOMATION_JOB"));
    QCOMPARE(stored.value("schemaVersion").toString(), QStringLiteral("1.0"));
    QCOMPARE(stored.value("quantity").toInt(), 1);
    // A job without data gets one empty record instead of an empty list. An empty list sent by the
    // client is refused, as the table of refused bodies shows.
    QCOMPARE(stored.value("data").toArray(), QJsonArray{QJsonObject()});
    QCOMPARE(stored.value("outputRoute").toString(), QStringLiteral("talv-rip"));
    QCOMPARE(stored.value("jobId").toString(), jobId);
    // The trailing Z marks the time as UTC; the time itself cannot be predicted.
    QVERIFY(stored.value("receivedAt").toString().endsWith('Z'));
    QCOMPARE(stored.value("printer").toObject().value("id").toString(), QStringLiteral("zebra-1"));
    QCOMPARE(stored.value("note").toString(), QStringLiteral("kept"));
    // The folder holds the job file alone, so no temporary file was left beside it.
    QCOMPARE(m_workspace->files("automation/incoming"), QStringList{file.fileName()});

    // The log line is read without waiting, because it is written before the answer is sent.
    const QJsonObject line = m_workspace->logLines().last();
    QCOMPARE(line.value("eventType").toString(), QStringLiteral("server.jobQueued"));
    QCOMPARE(line.value("queuedJob").toObject().value("jobId").toString(), jobId);
    // The state file is written once the answer is on its way.
    const auto state = [this] { return QJsonDocument::fromJson(m_workspace->stateFileBytes()).object(); };
    // Polls until the file matches. The lambda reads the file afresh on each try, so an early read
    // of the older state is not final.
    QTRY_COMPARE(state().value("queuedJob").toObject(), queued);
    // No polling is needed any more: the mode belongs to the same state object as the queuedJob
    // that has just matched.
    QCOMPARE(state().value("mode").toString(), QStringLiteral("queue"));
}

// Each row is a body with the message, code and field it must be refused with. Some messages still
// contain %1, which the test replaces with a folder path that is not known until the workspace
// exists.
void TestJobSubmission::refusedBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("field");

    const QString templateRequired = QStringLiteral("automation job template is required.");
    const QString printerRequired = QStringLiteral("automation job printer is required.");
    const QString quantity = QStringLiteral("automation job quantity must be greater than zero.");
    // Its %1 is filled in by the rows themselves with the offending value, so it never reaches the
    // path replacement in the test.
    const QString notWhole = QStringLiteral("automation job quantity must be a whole number from 1 to 2147483647, not %1.");
    const QString data = QStringLiteral("automation job data array is required.");
    // The renderer's words for a job file that is not one JSON object.
    const QString notJson = QStringLiteral("automation job JSON is invalid (%1); write the job as one JSON object.");

    // An empty or blank body counts as a job without keys, so the complaint is about the template
    // and not about the JSON.
    QTest::newRow("empty body") << QByteArray() << templateRequired << "missing_template" << "template";
    QTest::newRow("blank body") << QByteArray(" \n\t") << templateRequired << "missing_template" << "template";
    QTest::newRow("array") << QByteArray("[1]") << notJson.arg("an array, not an object") << "invalid_json" << "payload";
    // The body is 12 bytes long: the brace, ten for the quoted key and the colon. Byte 12 is
    // therefore the end of the input, where the value is missing.
    QTest::newRow("broken JSON") << QByteArray("{\"template\":") << notJson.arg("unterminated object at byte 12")
                                 << "invalid_json" << "payload";
    QTest::newRow("foreign format") << QByteArray(R"({"format":"OTHER","template":"labels/t.talv","printer":"p"})")
                                    << "unsupported automation job format 'OTHER'." << "unsupported_format"
                                    << "format";
    // The refused value contains the word PRINTER, and the next row's is "template". The code and
    // field must still name the format, so they cannot be worked out by searching the message for
    // such words.
    QTest::newRow("format naming an earlier word")
        << QByteArray(R"({"format":"PRINTER_JOB","template":"labels/t.talv","printer":"p"})")
        << "unsupported automation job format 'PRINTER_JOB'." << "unsupported_format" << "format";
    QTest::newRow("format holding template")
        << QByteArray(R"({"format":"template","template":"labels/t.talv","printer":"p"})")
        << "unsupported automation job format 'template'." << "unsupported_format" << "format";
    // Looked for where the server renders the job from; "%1" is that folder.
    QTest::newRow("blank template") << QByteArray(R"({"template":"  ","printer":"p"})")
                                    << "automation job template '%1/  ' does not exist." << "missing_template"
                                    << "template";
    // A relative template is looked up from the processing folder, where a claimed job lies, and
    // not from the incoming folder it is stored in first.
    QTest::newRow("template that does not exist")
        << QByteArray(R"({"template":"labels/gone.talv","printer":"p"})")
        << "automation job template '%1/labels/gone.talv' does not exist." << "missing_template" << "template";
    // A template of the wrong type is treated as missing, with the same message as an empty body.
    QTest::newRow("template not text") << QByteArray(R"({"template":7,"printer":"p"})") << templateRequired
                                       << "missing_template" << "template";
    QTest::newRow("no printer") << QByteArray(R"({"template":"labels/t.talv"})") << printerRequired << "missing_printer"
                                << "printer";
    // An object counts as a printer only if it names one; empty and blank names do not.
    QTest::newRow("printer object without names")
        << QByteArray(R"({"template":"labels/t.talv","printer":{"model":"","id":" "}})") << printerRequired
        << "missing_printer" << "printer";
    QTest::newRow("printer number") << QByteArray(R"({"template":"labels/t.talv","printer":42})") << printerRequired
                                    << "missing_printer" << "printer";
    // Zero has a message of its own. The next three rows, a fraction, a text and null, share the
    // whole-number message instead.
    QTest::newRow("quantity 0") << QByteArray(R"({"template":"labels/t.talv","printer":"p","quantity":0})") << quantity
                                << "invalid_quantity" << "quantity";
    QTest::newRow("quantity 2.5") << QByteArray(R"({"template":"labels/t.talv","printer":"p","quantity":2.5})") << notWhole.arg("2.5")
                                  << "invalid_quantity" << "quantity";
    // The value is quoted as it stands in the JSON, so the text "3" keeps its quotation marks and
    // can be told from the number 3.
    QTest::newRow("quantity text") << QByteArray(R"({"template":"labels/t.talv","printer":"p","quantity":"3"})") << notWhole.arg("\"3\"")
                                   << "invalid_quantity" << "quantity";
    // An explicit null is refused, whereas a job with no quantity key gets the default of 1.
    QTest::newRow("quantity null") << QByteArray(R"({"template":"labels/t.talv","printer":"p","quantity":null})") << notWhole.arg("null")
                                   << "invalid_quantity" << "quantity";
    // Only a missing data key gets a default. An empty list or a value of another type is an
    // error.
    QTest::newRow("empty data") << QByteArray(R"({"template":"labels/t.talv","printer":"p","data":[]})") << data
                                << "invalid_data" << "data";
    QTest::newRow("data object") << QByteArray(R"({"template":"labels/t.talv","printer":"p","data":{}})") << data
                                 << "invalid_data" << "data";
    QTest::newRow("operator form not an object")
        << QByteArray(R"({"template":"labels/t.talv","printer":"p","operatorForm":"x"})")
        << "automation job operatorForm must be an object." << "invalid_operator_form" << "operatorForm";
    // The form requires "serial" but carries no values, so the message names the form field while
    // errorField stays operatorForm.
    QTest::newRow("operator form value missing")
        << QByteArray(R"({"template":"labels/t.talv","printer":"p","operatorForm":{"fields":[{"name":"serial","required":true}]}})")
        << "automation job operatorForm field 'serial' is required." << "invalid_operator_form" << "operatorForm";
    // The form field is called template, which must not be mistaken for the job's own template:
    // code and field still point to operatorForm.
    QTest::newRow("operator field called template")
        << QByteArray(R"({"template":"labels/t.talv","printer":"p","operatorForm":{"fields":[{"name":"template","required":true}]}})")
        << "automation job operatorForm field 'template' is required." << "invalid_operator_form" << "operatorForm";
}

void TestJobSubmission::refusedBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QString, code);
    QFETCH(QString, field);
    // Uses replace and not arg, because most messages have no placeholder and must pass through
    // unchanged.
    message.replace("%1", QFileInfo(m_workspace->filePath("automation/processing")).filePath());
    const QJsonObject details{{"message", message}, {"code", code}, {"field", field}};

    const HttpReply submitted = m_server->post("/automation/jobs", body);
    QCOMPARE(submitted.status, 400);
    QCOMPARE(submitted.reason, QByteArray("Bad Request"));
    // The same three facts appear twice, as flat keys and inside errorDetails. Comparing whole
    // objects also rules out further keys.
    const QJsonObject refusal{{"error", message}, {"errorCode", code}, {"errorField", field}, {"errorDetails", details}};
    QCOMPARE(submitted.json(), refusal);

    const HttpReply validated = m_server->post("/automation/jobs/validate", body);
    QCOMPARE(validated.status, 400);
    // Validation gives the submission's refusal plus "valid" and "status", so a client can read
    // the error in the same way from both routes.
    QJsonObject invalid = refusal;
    invalid.insert("valid", false);
    invalid.insert("status", "invalid");
    QCOMPARE(validated.json(), invalid);

    QVERIFY(m_workspace->files("automation/incoming").isEmpty());
    // The single line is server.ready, so neither the refused submission nor the refused
    // validation was logged.
    QCOMPARE(m_workspace->logLines().size(), 1);
}

void TestJobSubmission::validationAnswersTheNormalisedJob()
{
    // Kept for the comparison at the end, which shows that validating leaves the state file as it
    // was, byte for byte.
    const QByteArray stateBefore = m_workspace->stateFileBytes();
    // The format is the number 5, which is not text and is replaced by the standard name instead
    // of being refused, unlike the text 'OTHER'. The field " serial " has blanks around its name,
    // while its value is filed under "serial".
    const HttpReply withForm = m_server->post(
        "/automation/jobs/validate",
        R"({"format":5,"template":"labels/t.talv","printer":{"model":"ZD421"},"operatorForm":{"fields":[{"name":" serial "},{"name":"expiry"}],"values":{"serial":"A1"}}})");
    QCOMPARE(withForm.status, 200);
    QVERIFY(isCanonicalJson(withForm.body));
    const QJsonObject answer = withForm.json();
    QCOMPARE(answer.value("valid").toBool(), true);
    QCOMPARE(answer.value("status").toString(), QStringLiteral("valid"));
    QCOMPARE(answer.value("operatorFormFieldCount").toInt(), 2);
    // Names come back trimmed and in the order of the form. "expiry" has no value, which is
    // accepted because the field is not marked as required.
    QCOMPARE(answer.value("runtimeVariableFields").toArray(), (QJsonArray{"serial", "expiry"}));
    QCOMPARE(answer.value("schema").toObject().value("format").toString(), QStringLiteral("TALV_AUTOMATION_JOB_SCHEMA"));
    const QJsonObject job = answer.value("normalizedJob").toObject();
    QCOMPARE(job.value("format").toString(), QStringLiteral("TALV_AUTOMATION_JOB"));
    QCOMPARE(job.value("quantity").toInt(), 1);
    QCOMPARE(job.value("outputRoute").toString(), QStringLiteral("talv-rip"));
    // The id and the time of receipt are given only when a job is really submitted, so a
    // normalised job must not show them.
    QVERIFY(!job.contains("jobId") && !job.contains("receivedAt"));

    // Without an operator form the two form keys read as zero and an empty list.
    const HttpReply plain = m_server->post("/automation/jobs/validate", R"({"template":"labels/t.talv","printer":"p"})");
    QCOMPARE(plain.json().value("operatorFormFieldCount").toInt(), 0);
    QCOMPARE(plain.json().value("runtimeVariableFields").toArray(), QJsonArray());

    QVERIFY(m_workspace->files("automation/incoming").isEmpty());
    QCOMPARE(m_workspace->stateFileBytes(), stateBefore);
    QCOMPARE(m_workspace->logLines().size(), 1);
}

void TestJobSubmission::storedFileNames_data()
{
    QTest::addColumn<QByteArray>("extra");   // keys added to a valid job
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("jobId");

    // The space and the slash each become a hyphen, and the job id itself is changed along with
    // the file name. A client has to use the id from the answer, not the one it sent.
    QTest::newRow("job id made safe") << QByteArray(R"("jobId":"order 17/A")") << "order-17-A.json" << "order-17-A";
    // Only the part after the last slash is kept, so a file name cannot lead out of the incoming
    // folder.
    QTest::newRow("folder part dropped") << QByteArray(R"("jobId":"j1","fileName":"../../etc/cron.d/x.json")")
                                         << "x.json" << "j1";
    // In the raw literal the doubled backslashes are JSON escapes, so the server sees
    // C:\jobs\y.json. Backslashes separate folders on every platform here.
    QTest::newRow("backslash folders dropped") << QByteArray(R"("jobId":"j1","fileName":"C:\\jobs\\y.json")")
                                               << "y.json" << "j1";
    QTest::newRow("hidden name made visible") << QByteArray(R"("jobId":"j1","fileName":".hidden.json")")
                                              << "hidden.json" << "j1";
    // Once the dots are removed nothing is left, so the name falls back to the job id.
    QTest::newRow("only dots") << QByteArray(R"("jobId":"j1","fileName":"...")") << "j1.json" << "j1";
    QTest::newRow("suffix added") << QByteArray(R"("jobId":"j1","fileName":"report")") << "report.json" << "j1";
    // The .json suffix is added after a foreign one and does not replace it, so the original name
    // stays readable.
    QTest::newRow("other suffix kept inside") << QByteArray(R"("jobId":"j1","fileName":"a.talvjob")")
                                              << "a.talvjob.json" << "j1";
    // The space, the hash and the question mark become one hyphen each: "a b#c?" gives "a-b-c-".
    QTest::newRow("unsafe characters") << QByteArray(R"("jobId":"j1","fileName":"a b#c?.json")") << "a-b-c-.json"
                                       << "j1";
    // The added suffix makes this an ordinary job file that no longer ends in .tmp.
    QTest::newRow("temporary-looking name") << QByteArray(R"("jobId":"j1","fileName":"x.tmp")") << "x.tmp.json"
                                            << "j1";
}

void TestJobSubmission::storedFileNames()
{
    // A fragment without braces. It is spliced in after a trailing comma and the closing brace is
    // added behind it, so a row must hold at least one complete key and value.
    QFETCH(QByteArray, extra);
    QFETCH(QString, fileName);
    QFETCH(QString, jobId);
    // The route ignores the query string.
    const HttpReply reply = m_server->post("/automation/jobs?jobId=other&fileName=other.json",
                                           R"({"template":"labels/t.talv","printer":"p",)" + extra + "}");
    QCOMPARE(reply.status, 201);
    const QJsonObject queued = reply.json().value("queuedJob").toObject();
    QCOMPARE(queued.value("fileName").toString(), fileName);
    QCOMPARE(queued.value("jobId").toString(), jobId);
    // Nothing else in the folder, hidden temporary files included.
    QCOMPARE(m_workspace->files("automation/incoming"), QStringList{fileName});
    // The stored file must carry the same cleaned id as the answer, or later requests by that id
    // would not find it.
    QCOMPARE(m_workspace->readJob("automation/incoming/" + fileName).value("jobId").toString(), jobId);
}

void TestJobSubmission::takenNameGetsAFreeVariant()
{
    // The name is fixed but no job id is given, so the two submissions clash on the file name
    // only.
    const QByteArray body = R"({"template":"labels/t.talv","printer":"p","fileName":"dup.json"})";
    QCOMPARE(m_server->post("/automation/jobs", body).json().value("queuedJob").toObject().value("fileName").toString(),
             QStringLiteral("dup.json"));
    const QJsonObject second = m_server->post("/automation/jobs", body).json().value("queuedJob").toObject();
    // The number goes in front of the suffix, so the variant is still a .json file. The first file
    // is neither overwritten nor renamed.
    QCOMPARE(second.value("fileName").toString(), QStringLiteral("dup-1.json"));
    QVERIFY(second.value("path").toString().endsWith("/automation/incoming/dup-1.json"));
    // The listing is in name order, where '-' comes before '.', so dup-1.json is first.
    QCOMPARE(m_workspace->files("automation/incoming"), (QStringList{"dup-1.json", "dup.json"}));
}

// Identical bodies are not merged: sending the same job twice queues two jobs, each with a log
// line of its own.
void TestJobSubmission::everySubmissionIsOneJob()
{
    const QByteArray body = R"({"template":"labels/t.talv","printer":"p"})";
    QCOMPARE(m_server->post("/automation/jobs", body).status, 201);
    QCOMPARE(m_server->post("/automation/jobs", body).status, 201);
    // Only the count is checked, because both file names come from generated ids.
    QCOMPARE(m_workspace->files("automation/incoming").size(), 2);
    QStringList events;
    for (const QJsonObject &line : m_workspace->logLines())
        events.append(line.value("eventType").toString());
    QCOMPARE(events, (QStringList{"server.ready", "server.jobQueued", "server.jobQueued"}));
}

// One row for each record the server keeps. The two behave differently: the log is written before
// the answer, the state file after it.
void TestJobSubmission::storedJobIsCreatedEvenWhenRecordingFails_data()
{
    QTest::addColumn<QString>("blocked");      // made a folder so that it cannot be written as a file
    QTest::addColumn<QString>("message");
    QTest::newRow("job log") << QStringLiteral("logs/jobs.jsonl") << QStringLiteral("could not write job log.");
    QTest::newRow("state file") << QStringLiteral("server-state.json")
                                << QStringLiteral("could not write server state file.");
}

void TestJobSubmission::storedJobIsCreatedEvenWhenRecordingFails()
{
    QFETCH(QString, blocked);
    QFETCH(QString, message);
    // The result is ignored on purpose, as the file need not exist yet.
    QFile::remove(m_workspace->filePath(blocked));
    // The child x turns the blocked path into a folder with something in it, so the path can
    // neither be opened as a file nor cleared by a plain file removal.
    QVERIFY(QDir().mkpath(m_workspace->filePath(blocked) + "/x"));
    // The state file is written once a submission is answered: its failure shows from a next
    // submission on (the client may be quicker than the write) and then in every one, each job
    // stored all the same.
    QStringList files;
    int warned = 0;
    // Runs until two answers have warned. With the log blocked that takes two submissions, kept
    // and kept-1; with the state file blocked the first answer may come too early to warn. The
    // limit of ten ends the loop if warnings never appear.
    for (int i = 0; i < 10 && warned < 2; ++i) {
        const QString id = i == 0 ? QStringLiteral("kept") : QStringLiteral("kept-%1").arg(i);
        const HttpReply reply = m_server->post(
            "/automation/jobs", QStringLiteral(R"({"jobId":"%1","template":"labels/t.talv","printer":"p"})").arg(id).toUtf8());
        // The job will be claimed; a failure answer would make the client send it again.
        QCOMPARE(reply.status, 201);
        QCOMPARE(reply.json().value("queuedJob").toObject().value("jobId").toString(), id);
        files.append(id + ".json");
        const bool warning = reply.json().value("warning").toString().contains(message);
        // An answer without a warning is accepted only for the state file, and only before the
        // first warning. After that a missing warning fails the test, which makes the two warnings
        // consecutive.
        QVERIFY2(warning || (warned == 0 && blocked == QStringLiteral("server-state.json")), reply.body.constData());
        warned += warning ? 1 : 0;
    }
    QCOMPARE(warned, 2);
    // The names were collected in order of submission, while the folder listing is by name:
    // kept-1.json comes before kept.json.
    files.sort();
    QCOMPARE(m_workspace->files("automation/incoming"), files);
}

void TestJobSubmission::unwritableQueueIsReported()
{
    // The server does not create the folder again, so a queue that vanishes while it runs becomes
    // an error for the client.
    QVERIFY(QDir(m_workspace->filePath("automation/incoming")).removeRecursively());
    const HttpReply reply = m_server->post("/automation/jobs", R"({"template":"labels/t.talv","printer":"p"})");
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.json().value("error").toString(), QStringLiteral("could not create automation job."));
    // A general code with an empty field: no key in the body is to blame, although the status is
    // 400 as for a faulty job.
    QCOMPARE(reply.json().value("errorCode").toString(), QStringLiteral("automation_job_error"));
    QCOMPARE(reply.json().value("errorField").toString(), QString());
    // Still just server.ready. With no job stored, no server.jobQueued line may appear.
    QCOMPARE(m_workspace->logLines().size(), 1);
}

QTEST_GUILESS_MAIN(TestJobSubmission)
#include "tst_job_submission.moc"
