// One verdict for a job on every road that takes jobs: the same job text given to the real
// talv-label-batch, a real talv-label-server (validate, submit, and its validation worker) and
// the hot-folder, REST, webhook and CLI intake plug-ins as the designer loads them. Each road
// refuses exactly what the renderer refuses, with the renderer's message, and accepts what it
// accepts; the schema the server advertises states the defaults and ranges that they apply.
#include "HostedProductionPlugin.h"
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using talv::plugins::AutomationJob;
using talv::plugins::AutomationResult;
using talv::plugins::testing::HostedAutomationPlugin;
using namespace talv::server::test;

namespace {

// The roads, in the order their answers are reported.
const QStringList kRoads{"talv-label-batch", "validate", "submit",  "validation worker",
                         "hotfolder",        "rest_api", "webhook", "cli"};

// The text of a job on the sheet template: "format", "template" and "printer" (unless the
// row brings its own), then the row's members.
QByteArray jobText(const QByteArray &members, bool withPrinter = true)
{
    const QByteArray label = testDataPath(QStringLiteral("sheet-label.talv")).toUtf8();
    QByteArray text = R"({"format": "TALV_AUTOMATION_JOB", "template": ")" + label + "\"";
    if (withPrinter)
        text += R"(, "printer": "P1")";
    if (!members.isEmpty())
        text += ", " + members;
    return text + "}";
}

const QByteArray kTwo = R"("data": [{"orderNo": "1"}, {"orderNo": "2"}])";

// The message of the batch's one "Error:" line, its quoting undone; empty when it printed none.
QString batchMessage(const QByteArray &err)
{
    for (const QByteArray &line : err.split('\n')) {
        if (!line.startsWith("Error: "))
            continue;
        QString text = QString::fromUtf8(line.mid(7));
        if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
            text = text.mid(1, text.size() - 2);
            text.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
        }
        return text;
    }
    return QStringLiteral("(exit without an error line)");
}

} // namespace

class TestJobVerdictRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyRoadGivesTheRenderersVerdict_data();
    void everyRoadGivesTheRenderersVerdict();
    void textThatIsNoJobObject_data();
    void textThatIsNoJobObject();
    void fieldsTheLabelReads_data();
    void fieldsTheLabelReads();
    void schemaStatesWhatEveryRoadApplies();
    void csvWatchJobsPrintOneLabelPerRow();

private:
    // Each road's answer to the job: empty for accepted, else its one message.
    QMap<QString, QString> answers(const QByteArray &job);
    QString pluginAnswer(const char *pluginId, const QByteArray &file, bool intakeFolder);

    QTemporaryDir m_dir;
    TestWorkspace *m_served = nullptr;   // the REST server's workspace
    TestWorkspace *m_worker = nullptr;   // the validation worker's
    RestServerProcess *m_server = nullptr;
    QMap<QString, std::shared_ptr<HostedAutomationPlugin>> m_plugins;
    int m_count = 0;
};

void TestJobVerdictRoads::initTestCase()
{
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    m_served = new TestWorkspace;
    m_worker = new TestWorkspace;
    m_server = new RestServerProcess;
    QVERIFY(m_server->start(m_served->path()));
}

void TestJobVerdictRoads::cleanupTestCase()
{
    m_plugins.clear();
    delete m_server;
    delete m_served;
    delete m_worker;
}

QString TestJobVerdictRoads::pluginAnswer(const char *pluginId, const QByteArray &file, bool intakeFolder)
{
    if (!m_plugins.contains(QLatin1String(pluginId)))
        m_plugins.insert(QLatin1String(pluginId), std::make_shared<HostedAutomationPlugin>(pluginId));
    HostedAutomationPlugin &hosted = *m_plugins.value(QLatin1String(pluginId));
    if (!hosted.automation)
        return QStringLiteral("(plug-in %1 not loaded)").arg(QLatin1String(pluginId));
    const QString workspace = m_dir.filePath(QStringLiteral("%1-%2").arg(QLatin1String(pluginId)).arg(++m_count));
    AutomationResult result;
    AutomationJob job;
    if (intakeFolder) {
        if (!hosted->prepareWorkspace(workspace, result))
            return result.errors.join('\n');
        writeBytes(workspace + QStringLiteral("/incoming/job.json"), file);
        job = hosted->pendingJobs(workspace).value(0);
    } else {
        QDir().mkpath(workspace);
        writeBytes(workspace + QStringLiteral("/job.json"), file);
        job = hosted->pendingJobs(workspace + QStringLiteral("/job.json")).value(0);
    }
    return hosted->processJob(job, result) ? QString() : result.errors.value(0, QStringLiteral("(no message)"));
}

QMap<QString, QString> TestJobVerdictRoads::answers(const QByteArray &job)
{
    QMap<QString, QString> answer;
    const QString name = QStringLiteral("job-%1.json").arg(++m_count);

    // The renderer itself, as the server's render worker runs it: to a file and its spool.
    const QString batchJob = m_dir.filePath(name);
    writeBytes(batchJob, job);
    const ProgramRun batch = runProgram(batchProgram(),
                                        {"--automation-job", batchJob, "--output", m_dir.filePath(name + ".pdf"),
                                         "--file-spool-dir", m_dir.filePath(name + ".spool")},
                                        m_dir.path(), QProcessEnvironment::systemEnvironment(), 120000);
    answer.insert("talv-label-batch", batch.finished && batch.exitCode == 0 ? QString() : batchMessage(batch.err));

    const HttpReply validated = m_server->post("/automation/jobs/validate", job);
    answer.insert("validate", validated.status == 200 && validated.json().value("valid").toBool()
                                  ? QString()
                                  : validated.json().value("error").toString());
    const HttpReply submitted = m_server->post("/automation/jobs", job);
    answer.insert("submit", submitted.status == 201 ? QString() : submitted.json().value("error").toString());

    // The worker that files processing jobs as done or error after its check.
    writeBytes(m_worker->filePath("automation/processing/" + name), job);
    const ProgramRun worker = runServer({"-w", m_worker->path(), "--process-processing"}, m_dir.path());
    if (QFile::exists(m_worker->filePath("automation/done/" + name)))
        answer.insert("validation worker", QString());
    else if (QFile::exists(m_worker->filePath("automation/error/" + name))) {
        // From the worker's report: a filed text that is no JSON object cannot hold its reason.
        QString reason = QStringLiteral("(no failure reported)");
        for (const QJsonValue &failed : QJsonDocument::fromJson(worker.out).object().value("failedJobs").toArray()) {
            if (failed.toObject().value("fileName").toString() == name)
                reason = failed.toObject().value("error").toString();
        }
        answer.insert("validation worker", reason);
    }
    else
        answer.insert("validation worker", "(not filed) " + QString::fromUtf8(worker.err));

    answer.insert("hotfolder", pluginAnswer("com.talv.plugins.automation.hotfolder", job, true));
    answer.insert("rest_api",
                  pluginAnswer("com.talv.plugins.automation.rest_api",
                               R"({"format": "TALV_REST_API_REQUEST", "method": "POST", "path": "/automation/jobs", "body": )"
                                   + job + "}",
                               true));
    answer.insert("webhook",
                  pluginAnswer("com.talv.plugins.automation.webhook",
                               R"({"format": "TALV_WEBHOOK_EVENT", "eventType": "automation.job.created", "payload": )"
                                   + job + "}",
                               true));
    answer.insert("cli", pluginAnswer("com.talv.plugins.automation.cli", job, false));
    return answer;
}

void TestJobVerdictRoads::everyRoadGivesTheRenderersVerdict_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QString>("message"); // the renderer's; empty when it accepts the job

    const QString gone = testDataPath(QStringLiteral("gone-label.talv"));
    QTest::newRow("plain") << jobText(kTwo + R"(, "quantity": 2)") << QString();
    QTest::newRow("quantity left out is 1") << jobText(kTwo) << QString();
    QTest::newRow("data left out is one empty record") << jobText(QByteArray()) << QString();
    QTest::newRow("data [{}]") << jobText(R"("data": [{}])") << QString();
    QTest::newRow("past the short-run target")
        << jobText(kTwo + R"(, "quantity": 2501)") << QString();
    QTest::newRow("past the label bound")
        << jobText(kTwo + R"(, "quantity": 50001)")
        << "automation job expands to 100002 labels, more than the 100000 one job may print; split the run into "
           "smaller jobs.";
    QTest::newRow("ids with path separators")
        << jobText(kTwo + R"(, "jobId": "../orders/17\\A", "fileName": "../../x.json")") << QString();
    QTest::newRow("quantity 1.5")
        << jobText(kTwo + R"(, "quantity": 1.5)")
        << "automation job quantity must be a whole number from 1 to 2147483647, not 1.5.";
    QTest::newRow("quantity \"2\"")
        << jobText(kTwo + R"(, "quantity": "2")")
        << "automation job quantity must be a whole number from 1 to 2147483647, not \"2\".";
    QTest::newRow("printer blank") << jobText(kTwo + R"(, "printer": " ")", false)
                                   << "automation job printer is required.";
    QTest::newRow("data record not an object")
        << jobText(R"("data": [{"orderNo": "1"}, "2"])") << "automation job data record 2 is not a JSON object.";
    QTest::newRow("recordFirst 0") << jobText(kTwo + R"(, "recordFirst": 0)")
                                   << "automation job recordFirst must be at least 1.";
    QTest::newRow("recordFirst -3") << jobText(kTwo + R"(, "recordFirst": -3)")
                                    << "automation job recordFirst must be at least 1.";
    QTest::newRow("recordFirst 1.5")
        << jobText(kTwo + R"(, "recordFirst": 1.5)")
        << "automation job recordFirst must be a whole number from 1 to 2147483647, not 1.5.";
    QTest::newRow("recordLast 0") << jobText(kTwo + R"(, "recordLast": 0)")
                                  << "automation job recordLast must be greater than or equal to recordFirst.";
    QTest::newRow("recordLast past the records") << jobText(kTwo + R"(, "recordLast": 3)")
                                                 << "automation job recordLast exceeds data record count.";
    QTest::newRow("serial without field") << jobText(kTwo + R"(, "serial": {"start": 7})")
                                          << "automation job serial.field is required.";
    QTest::newRow("serial step 0") << jobText(kTwo + R"(, "serial": {"field": "sn", "step": 0})")
                                   << "automation job serial.step cannot be zero.";
    QTest::newRow("serial padWidth -1") << jobText(kTwo + R"(, "serial": {"field": "sn", "padWidth": -1})")
                                        << "automation job serial.padWidth cannot be negative.";
    QTest::newRow("serial padWidth 300") << jobText(kTwo + R"(, "serial": {"field": "sn", "padWidth": 300})")
                                         << "automation job serial.padWidth cannot exceed 256.";
    QTest::newRow("numeric calculated field") << jobText(kTwo + R"(, "calculated": {"code": 5})")
                                              << "automation job calculated fields must use non-empty string templates.";
    QTest::newRow("blank quantityField") << jobText(kTwo + R"(, "quantityField": "  ")")
                                         << "automation job quantityField must be a non-empty field name.";
    QTest::newRow("quantityField holding abc")
        << jobText(R"("data": [{"orderNo": "1", "n": "abc"}], "quantityField": "n")")
        << "automation job quantityField 'n' must contain positive integers.";
    QTest::newRow("filter op like") << jobText(kTwo + R"(, "filters": [{"field": "orderNo", "op": "like", "value": "1"}])")
                                    << "automation job filter op 'like' is not supported.";
    QTest::newRow("filters keeping no record")
        << jobText(kTwo + R"(, "filters": [{"field": "orderNo", "value": "9"}])")
        << "automation job filters matched no data records.";
    // The records as the renderer reads them from the job's text: 2.50 ends in "50".
    QTest::newRow("a number filtered as written")
        << jobText(R"("data": [{"orderNo": 2.50}], "filters": [{"field": "orderNo", "op": "endsWith", "value": "50"}])")
        << QString();
    QTest::newRow("sort direction up") << jobText(kTwo + R"(, "sort": [{"field": "orderNo", "direction": "up"}])")
                                       << "automation job sort direction must be asc or desc.";
    QTest::newRow("form field left blank")
        << jobText(kTwo + R"(, "operatorForm": {"fields": [{"name": "lot", "required": true}], "values": {"lot": " "}})")
        << "automation job operatorForm field 'lot' is required.";
    QTest::newRow("template that does not exist")
        << QByteArray(jobText(kTwo)).replace(testDataPath(QStringLiteral("sheet-label.talv")).toUtf8(), gone.toUtf8())
        << "automation job template '" + gone + "' does not exist.";
    QTest::newRow("number beyond 64 bits")
        << jobText(R"("data": [{"orderNo": 123456789012345678901234}])")
        << "automation job number 123456789012345678901234 does not fit 64 bits; write it as a string.";
}

void TestJobVerdictRoads::everyRoadGivesTheRenderersVerdict()
{
    QFETCH(QByteArray, job);
    QFETCH(QString, message);
    const QMap<QString, QString> answer = answers(job);
    for (const QString &road : kRoads)
        QVERIFY2(answer.value(road) == message,
                 qPrintable(QStringLiteral("%1 answered \"%2\"").arg(road, answer.value(road))));
}

void TestJobVerdictRoads::textThatIsNoJobObject_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QString>("message"); // the renderer's
    QTest::addColumn<QString>("envelope"); // the REST and webhook plug-ins' envelope: "broken" or "array"

    const QString notJson = QStringLiteral("automation job JSON is invalid (%1); write the job as one JSON object.");
    QTest::newRow("text cut short") << QByteArray(R"({"format": "TALV_AUTOMATION_JOB",)")
                                    << notJson.arg("unterminated object at byte 33") << "broken";
    QTest::newRow("a list of jobs") << QByteArray(R"([{"format": "TALV_AUTOMATION_JOB"}])")
                                    << notJson.arg("an array, not an object") << "array";
}

// Every road refuses a job text that is not one JSON object. Those that read a job and nothing
// else give the renderer's words; the hot folder and the server's validation worker first tell
// which kind of file they hold, and the REST and webhook plug-ins read an envelope: they word
// their own.
void TestJobVerdictRoads::textThatIsNoJobObject()
{
    QFETCH(QByteArray, job);
    QFETCH(QString, message);
    QFETCH(QString, envelope);
    const QMap<QString, QString> answer = answers(job);
    for (const char *road : {"talv-label-batch", "validate", "submit", "cli"})
        QVERIFY2(answer.value(road) == message, qPrintable(QStringLiteral("%1 answered \"%2\"").arg(road, answer.value(road))));
    QCOMPARE(answer.value("hotfolder"), QStringLiteral("Hot folder job JSON is invalid."));
    QCOMPARE(answer.value("validation worker"), QStringLiteral("automation processing job must be a JSON object."));
    if (envelope == QLatin1String("broken")) {
        QCOMPARE(answer.value("rest_api"), QStringLiteral("REST API request JSON is invalid."));
        QCOMPARE(answer.value("webhook"), QStringLiteral("Webhook JSON is invalid."));
    } else {
        QCOMPARE(answer.value("rest_api"), QStringLiteral("REST API request body is required."));
        QCOMPARE(answer.value("webhook"), QStringLiteral("Webhook payload is required."));
    }
}

void TestJobVerdictRoads::fieldsTheLabelReads_data()
{
    QTest::addColumn<QString>("label");     // the template: "sample" or a label reading ${orderNo}
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QString>("message");   // the renderer's; empty when it accepts the job

    const QByteArray sampleData = R"("data": [{"name": "Ada Brennan", "street": "14 Quay Street", "postcode": "BS1 4DJ",
        "city": "Bristol", "tracking": "QM2612000101"}, {"name": "Bruno Castell", "street": "Unit 4, Harbour Park",
        "postcode": "SO14 3TG", "city": "Southampton", "tracking": "QM2612000102"}])";
    const QString none = QStringLiteral("automation job records hold none of the template's merge fields (%1); "
                                        "give their values in \"data\".");
    QTest::newRow("the bundled sample without its merge file, records from its CSV")
        << "sample" << sampleData << QString();
    QTest::newRow("merge file absent, records holding the field") << "absent" << kTwo << QString();
    QTest::newRow("merge file absent, records without the field")
        << "absent" << QByteArray(R"("data": [{}])") << none.arg("orderNo");
    QTest::newRow("no merge source, records without the field")
        << "none" << QByteArray(R"("data": [{"other": 1}])") << none.arg("orderNo");
    QTest::newRow("the bundled sample without its merge file, no data")
        << "sample" << QByteArray(R"("data": [{}])") << none.arg("name, street, postcode, city, tracking");
}

// Whether the records hold a field the label reads is known where the label is read: by the
// renderer (and so the server's render worker, which runs it) and by Queue Render Job. The
// server's validate and submit and the intake plug-ins have no label core and take such a
// job; the render worker then files it under error with the renderer's message.
void TestJobVerdictRoads::fieldsTheLabelReads()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, members);
    QFETCH(QString, message);
    QString path;
    if (label == QLatin1String("sample")) {
        path = m_dir.filePath(QStringLiteral("shipping-labels.talv"));
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"), path));
    } else {
        QFile sheet(testDataPath(QStringLiteral("sheet-label.talv")));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QByteArray text = sheet.readAll();
        const qsizetype variables = text.indexOf("  <Variables>");
        const qsizetype end = text.indexOf("  <Data/>");
        QVERIFY(variables > 0 && end > variables);
        text.replace(variables, end - variables,
                     label == QLatin1String("absent") ? R"(  <Merge type="Text/Comma/Line1Keys" src="gone.csv"/>
)"
                                                      : "");
        path = m_dir.filePath(label + QStringLiteral("-label.talv"));
        writeBytes(path, text);
    }
    const QByteArray job = R"({"format": "TALV_AUTOMATION_JOB", "template": ")" + path.toUtf8()
                           + R"(", "printer": "P1", )" + members + "}";
    const QMap<QString, QString> answer = answers(job);
    QCOMPARE(answer.value("talv-label-batch"), message);
    for (const QString &road : kRoads)
        QVERIFY2(answer.value(road).isEmpty() || road == QLatin1String("talv-label-batch"),
                 qPrintable(QStringLiteral("%1 answered \"%2\"").arg(road, answer.value(road))));

    // The server's render worker runs the renderer: the job it took is filed with the same words.
    TestWorkspace workspace;
    const QString name = QStringLiteral("fields-%1.json").arg(++m_count);
    writeBytes(workspace.filePath("automation/processing/" + name), job);
    runServer({"-w", workspace.path(), "--render-processing"}, m_dir.path());
    if (message.isEmpty()) {
        QVERIFY2(QFile::exists(workspace.filePath("automation/done/" + name)), qPrintable(name));
    } else {
        QVERIFY(QFile::exists(workspace.filePath("automation/error/" + name)));
        // The worker keeps the renderer's error line, quoted as it printed it.
        const QString error = workspace.readJob("automation/error/" + name).value("error").toString();
        QVERIFY2(error.contains(QString(message).replace(QLatin1String("\""), QLatin1String("\\\""))), qPrintable(error));
    }
}

// What GET /automation/schema states is what the roads apply: every filled default makes a job
// that leaves its key out acceptable (validate shows the value filled in), and every ranged
// number is refused outside its range in the schema's own words.
void TestJobVerdictRoads::schemaStatesWhatEveryRoadApplies()
{
    const QJsonObject schema = m_server->get("/automation/schema").json();
    const QJsonObject defaults = schema.value("defaults").toObject();
    QCOMPARE(QStringList(defaults.keys()), (QStringList{"data", "format", "outputRoute", "quantity", "schemaVersion"}));
    QCOMPARE(schema.value("maxLabels").toInt(), 100000);

    // A job of only its required fields: every default filled in, on every road.
    const QByteArray bare = R"({"template": ")" + testDataPath(QStringLiteral("sheet-label.talv")).toUtf8()
                            + R"(", "printer": "P1"})";
    const QMap<QString, QString> bareAnswer = answers(bare);
    for (const QString &road : kRoads) {
        // The hot folder tells its four kinds of file apart by "format": there a file must name it.
        if (road == QLatin1String("hotfolder"))
            QCOMPARE(bareAnswer.value(road), QStringLiteral("Hot folder job format is required."));
        else
            QVERIFY2(bareAnswer.value(road).isEmpty(), qPrintable(road + ": " + bareAnswer.value(road)));
    }
    const QJsonObject normalized = m_server->post("/automation/jobs/validate", bare).json().value("normalizedJob").toObject();
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
        QCOMPARE(normalized.value(it.key()), it.value());
    const QMap<QString, QString> withFormat = answers(jobText(QByteArray()));
    for (const QString &road : kRoads)
        QVERIFY2(withFormat.value(road).isEmpty(), qPrintable(road + ": " + withFormat.value(road)));

    // Every ranged number: a fraction, and past the top of a 32-bit range, refused in the
    // schema's words; its own bounds accepted where the record allows them.
    int ranged = 0;
    for (const QJsonValue &value : schema.value("fields").toArray()) {
        const QJsonObject field = value.toObject();
        if (!field.contains("minimum"))
            continue;
        ++ranged;
        const QString name = field.value("name").toString();
        const QString minimum = QString::number(field.value("minimum").toInteger());
        const QString maximum = QString::number(field.value("maximum").toInteger());
        const auto withValue = [&name](const QByteArray &number) {
            const QStringList parts = name.split(QLatin1Char('.'));
            QByteArray member = "\"" + parts.last().toUtf8() + "\": " + number;
            if (parts.size() == 2)
                member = "\"" + parts.first().toUtf8() + R"(": {"field": "sn", )" + member + "}";
            return jobText(kTwo + ", " + member);
        };
        QStringList bad{QStringLiteral("1.5")};
        if (maximum == QLatin1String("2147483647"))
            bad.append(QStringLiteral("2147483648"));
        for (const QString &number : bad) {
            const QString expected = QStringLiteral("automation job %1 must be a whole number from %2 to %3, not %4.")
                                         .arg(name, minimum, maximum, number);
            const QMap<QString, QString> answer = answers(withValue(number.toUtf8()));
            for (const QString &road : kRoads)
                QVERIFY2(answer.value(road) == expected,
                         qPrintable(QStringLiteral("%1 %2: %3 answered \"%4\"").arg(name, number, road, answer.value(road))));
        }
    }
    QCOMPARE(ranged, 6);
    // The widest serial the schema allows prints; one more is refused on every road.
    for (const QString &road : kRoads) {
        QVERIFY2(answers(jobText(kTwo + R"(, "serial": {"field": "sn", "padWidth": 256})")).value(road).isEmpty(),
                 qPrintable(road));
    }
}

// A watched CSV without "_quantity" prints each row once through the real renderer, and one
// with a count per row prints each row that often (before, three rows printed nine labels).
void TestJobVerdictRoads::csvWatchJobsPrintOneLabelPerRow()
{
    const QString label = testDataPath(QStringLiteral("order-label.talv"));
    struct Drop
    {
        QByteArray csv;
        int labels;
    };
    const Drop drops[] = {
        {"_template,_printer,orderNo\n" + label.toUtf8() + ",P1,A\n,,B\n,,C\n", 3},
        {"_template,_printer,_quantity,orderNo\n" + label.toUtf8() + ",P1,2,A\n,,3,B\n,,1,C\n", 6},
    };
    for (const Drop &drop : drops) {
        HostedAutomationPlugin csv("com.talv.plugins.automation.watch_csv");
        QVERIFY(csv.automation);
        const QString workspace = m_dir.filePath(QStringLiteral("csv-%1").arg(++m_count));
        AutomationResult result;
        QVERIFY(csv->prepareWorkspace(workspace, result));
        writeBytes(workspace + QStringLiteral("/incoming/orders.csv"), drop.csv);
        QVERIFY2(csv->processJob(csv->pendingJobs(workspace).value(0), result), qPrintable(result.errors.join('\n')));
        const QString job = result.metadata.value("generatedAutomationJobPath").toString();
        const QString pdf = m_dir.filePath(QStringLiteral("orders-%1.pdf").arg(m_count));
        const ProgramRun batch = runProgram(batchProgram(), {"--automation-job", job, "--output", pdf}, m_dir.path());
        QVERIFY2(batch.exitCode == 0, batch.err.constData());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(60000));
        static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
        QCOMPARE(pages.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt(), drop.labels);
    }
}

QTEST_GUILESS_MAIN(TestJobVerdictRoads)
#include "tst_job_verdict_roads.moc"
