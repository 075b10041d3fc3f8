// Rendering automation jobs with the real talv-label-batch: one label per expanded record in
// the PDF (read back with pdftotext), whatever merge source the template has, the spool
// sidecar's job summary, and the refusals of template and merge paths.

#include "AutomationJobRun.h"

#include <QDeadlineTimer>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

namespace {

// The fixture templates print one label per page: "LABEL <zid> SN <sn> COPY <copy>".
QStringList labelsOnPages(const QString &pdf)
{
    // pdftotext ends a page with a form feed, so splitting there gives one text per page. A piece
    // without a label, such as the rest after the last form feed, adds nothing to the list.
    QStringList labels;
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    // The lazy groups let a field be empty: "LABEL SN 2 COPY" gives "", "2" and "", which the
    // tests see as "/2/". The dot does not match a line break, so a value has to stay on one line.
    static const QRegularExpression label(QStringLiteral("LABEL\\s*(.*?)\\s*SN\\s*(.*?)\\s*COPY\\s*(\\S*)"));
    for (const QString &page : pages) {
        const QRegularExpressionMatch m = label.match(page);
        // All three values go into one arg() call, which fills the places in a single pass; a
        // percent sign and digit inside a printed value is then not taken for a place.
        if (m.hasMatch())
            labels << QStringLiteral("%1/%2/%3")
                          .arg(m.captured(1).trimmed(), m.captured(2).trimmed(), m.captured(3));
    }
    // The labels keep the page order, so a test that does not sort them checks the order of
    // printing too.
    return labels;
}

// The bundled sample's CSV as the "data" member of a job: one object per row, keyed by the
// header. The sample quotes a street that holds a comma.
QByteArray sampleRecords()
{
    QFile file(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.csv"));
    // QVERIFY leaves its function with a bare return, which a function with a result cannot use;
    // qFatal ends the test program instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the bundled sample's CSV is missing");
    QList<QStringList> rows;
    // Lines are cut before quotes are looked at, so a quoted cell of the sample must not hold a
    // line break. Trimming also removes a carriage return at the end of a line.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty())
            continue;
        QStringList cells { QString() };
        // A quote switches the state and is itself dropped, and a comma parts cells only outside
        // quotes. The line x,"a, b",y thus gives the three cells x, then a, b with its comma, then
        // y.
        bool quoted = false;
        for (const QChar c : text) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(',') && !quoted)
                cells.append(QString());
            else
                cells.last().append(c);
        }
        rows.append(cells);
    }
    QJsonArray data;
    // Row 0 is the header and supplies the keys, so the records start at row 1.
    for (int i = 1; i < rows.size(); ++i) {
        QJsonObject record;
        // value() gives an empty string where a row is shorter than the header, so each record
        // carries every column's key.
        for (int c = 0; c < rows.first().size(); ++c)
            record.insert(rows.first().at(c), rows.at(i).value(c));
        data.append(record);
    }
    // This is a bare member without braces; the caller puts them around it to make a JSON object.
    return "\"data\": " + QJsonDocument(data).toJson(QJsonDocument::Compact);
}

QJsonArray records(const QStringList &ids)
{
    // These records carry "zid" alone, which is why tests using them on the plain label expect
    // texts like "a//", with the serial and copy parts empty.
    QJsonArray data;
    for (const QString &id : ids)
        data.append(QJsonObject { { "zid", id } });
    return data;
}

} // namespace

// Each test works in the folder of its own AutomationJobRun: it copies in the fixtures it needs,
// writes a job there, runs the batch program and then looks at the PDF, the spool, the temporary
// folder and the error lines. Functions ending in _data supply the rows for the test of the same
// name.
class TestAutomationJobRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRecordReachesItsLabel_data();
    void everyRecordReachesItsLabel();
    void keysAndValuesWithCommasAndQuotes();
    void killedRenderLeavesNoMergeCsv();
    void spoolSidecarSummary();
    void templateBesideTheJob();
    void printerOnlyForTheSpool();
    void refusedPaths_data();
    void refusedPaths();
    void cutCompressedTemplateIsToldOnce();
    void spoolFailureKeepsOutput();
    void renderFailures_data();
    void renderFailures();
    void recordsMustCarryTheTemplatesFields_data();
    void recordsMustCarryTheTemplatesFields();
    void emptyFieldsStayEmpty_data();
    void emptyFieldsStayEmpty();
    void labelProblemsNameTheJobsRecord_data();
    void labelProblemsNameTheJobsRecord();

private:
    void copyFixture(
        const AutomationJobRun &run, const QString &name, const QString &folder = QString()) const;
};

void TestAutomationJobRender::initTestCase()
{
    // QtTest calls this before the other tests and runs none of them if it fails, so a missing
    // tool is reported once by name instead of as a series of wrong labels.
    for (const char *tool : { "pdftotext", "pdfinfo" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is needed (poppler-utils)").arg(QLatin1String(tool))));
    }
}

void TestAutomationJobRender::copyFixture(
    const AutomationJobRun &run, const QString &name, const QString &folder) const
{
    // The fixture keeps its file name, because templates and jobs refer to their files by name. A
    // folder, when given, lies below the run's own folder.
    QFile source(QStringLiteral(TALV_TEST_DATA_DIR "/") + name);
    QVERIFY(source.open(QIODevice::ReadOnly));
    run.writeFile(folder.isEmpty() ? name : folder + QLatin1Char('/') + name, source.readAll());
}

void TestAutomationJobRender::everyRecordReachesItsLabel_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QStringList>("fixtures");
    // The four rows differ only in the template's own merge source. The test expects the same
    // labels from each, so the job's records must take the place of whatever the template brings.
    QTest::newRow("template with merge data") << "merge-label.talv" << QStringList { "own.csv" };
    QTest::newRow("template without merge data") << "plain-label.talv" << QStringList();
    QTest::newRow("template merge of another kind") << "tab-merge-label.talv" << QStringList { "own.tsv" };
    // This template names gone.csv as its merge source, and the row copies no such file.
    QTest::newRow("template merge file unreadable") << "gone-merge-label.talv" << QStringList();
}

// Sorted, serial-numbered and copied: every page carries its own record's values.
void TestAutomationJobRender::everyRecordReachesItsLabel()
{
    QFETCH(QString, templateName);
    QFETCH(QStringList, fixtures);
    AutomationJobRun run;
    copyFixture(run, templateName);
    for (const QString &fixture : fixtures)
        copyFixture(run, fixture);

    // Serials follow the order of "data", not the sorted order: R-a gets 001, R-c 002 and R-b 003.
    // R-c has "n" 2 and so becomes two records, which share serial 002 and differ in their copy
    // number.
    QJsonObject job = automationJob(jsonObject(R"({
        "template": "", "quantity": 2, "quantityField": "n", "sort": [{"field": "zid", "direction": "desc"}],
        "serial": {"field": "sn", "start": 1, "padWidth": 3},
        "data": [{"zid": "R-a", "n": 1}, {"zid": "R-c", "n": 2}, {"zid": "R-b", "n": 1}]})"));
    job.insert("template", templateName);
    const BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Standard output stays empty in a render; messages go to the error stream.
    QVERIFY(r.out.isEmpty());

    // Quantity 2 prints each expanded record twice; the copy field numbers the expansion.
    QStringList labels = labelsOnPages(run.path("out.pdf"));
    // Sorting the texts makes this a check of which labels are printed and how often, independent
    // of their page order.
    labels.sort();
    QCOMPARE(labels,
        QStringList({ "R-a/001/1", "R-a/001/1", "R-b/003/1", "R-b/003/1", "R-c/002/1", "R-c/002/1",
            "R-c/002/2", "R-c/002/2" }));
    // The three records expand to 1 + 2 + 1 = 4, and quantity 2 doubles that to 8 labels on 8
    // pages.
    QCOMPARE(pdfPages(run.path("out.pdf")), 8);
    QVERIFY(QDir(run.tempDir()).isEmpty()); // the merge CSV is gone
    QVERIFY(!QFileInfo::exists(run.path("out.pdf.tmp")));
}

// A render killed outright (a stopping server's child, SIGKILL) leaves none of the job's
// records in the temporary folder: they are read before the first label is drawn.
void TestAutomationJobRender::killedRenderLeavesNoMergeCsv()
{
    AutomationJobRun run;
    copyFixture(run, "plain-label.talv");
    QJsonArray records;
    // The large number of records keeps the render busy long enough to be caught and killed in the
    // middle.
    for (int record = 1; record <= 5000; ++record)
        records.append(QJsonObject{{"zid", QStringLiteral("R-%1").arg(record)}, {"n", 1}});
    QJsonObject job = automationJob(jsonObject(R"({"template": "plain-label.talv", "quantity": 1})"));
    job.insert("data", records);
    const QString jobFile = run.writeJob(job);
    const QString outFolder = run.path("out");
    QVERIFY(QDir().mkpath(outFolder));

    // The process is driven by hand here because the test has to act while the program is still
    // running.
    QProcess batch;
    batch.setProcessEnvironment(run.environment());
    batch.setWorkingDirectory(run.dir());
    // Not read while it runs: a full pipe would stop it.
    batch.setStandardOutputFile(QProcess::nullDevice());
    batch.setStandardErrorFile(run.path("err.txt"));
    batch.start(BatchProcess::program(),
        {"--automation-job", jobFile, "--output", QDir(outFolder).filePath("out.pdf")});
    QVERIFY(batch.waitForStarted(10000));
    // Killed once its records are read: when their copy has come and gone, or, where it stays,
    // once the output (or the parts of it that several threads print) grows with labels drawn.
    const auto drawing = [&outFolder] {
        // Hidden files count as well, so output that grows under a dotted name is noticed. A file
        // that exists but is still empty does not yet show that drawing has begun.
        for (const QFileInfo &file : QDir(outFolder).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (file.size() > 0)
                return true;
        }
        return false;
    };
    const auto temporaries = [&run] {
        return QDir(run.tempDir()).entryList(QDir::Files | QDir::Hidden);
    };
    // An empty temporary folder means two things: the copy has not been written yet, or it has
    // been removed. Remembering that it was seen tells them apart; without this the first look
    // would end the loop too early.
    bool copySeen = false;
    QDeadlineTimer deadline(120000);
    // The one-millisecond wait paces the loop and also notices when the program ends. It returns
    // false while the program still runs, so the loop goes on.
    while (!deadline.hasExpired() && !batch.waitForFinished(1)) {
        const bool copyThere = !temporaries().isEmpty();
        if ((copySeen && !copyThere) || drawing())
            break;
        copySeen = copySeen || copyThere;
    }
    // If the render had already ended, its normal tidying up would have emptied the folder and the
    // check below would prove nothing about a kill.
    QVERIFY2(batch.state() == QProcess::Running, "the render ended before it could be killed");
    ::kill(pid_t(batch.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the program gets no chance to clean up. The folder is read only
    // after the process is gone, when nothing can change it any more.
    QVERIFY(batch.waitForFinished(10000));
    QCOMPARE(temporaries(), QStringList());
}

// A key holding a comma or a quote must not shift the other columns; values print as given.
void TestAutomationJobRender::keysAndValuesWithCommasAndQuotes()
{
    AutomationJobRun run;
    copyFixture(run, "merge-label.talv");
    copyFixture(run, "own.csv");
    // Inside the raw string the JSON escapes still apply: the first "zid" is O'Neil, "Jr"
    // C:\tmp\n, where the end is a backslash and the letter n, not a line break. One key holds a
    // comma and another a quote, so wrong quoting would move "zid" and "sn" to other columns.
    const QJsonObject job = automationJob(jsonObject(R"({
        "template": "merge-label.talv",
        "data": [{"a,b": "x,y", "a\"q": "\"", "zid": "O'Neil, \"Jr\" C:\\tmp\\n", "sn": "1"},
                 {"a,b": "", "zid": "plain", "sn": "2"}]})"));
    const BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(labelsOnPages(run.path("out.pdf")), QStringList({ "O'Neil, \"Jr\" C:\\tmp\\n/1/", "plain/2/" }));
}

void TestAutomationJobRender::spoolSidecarSummary()
{
    AutomationJobRun run;
    copyFixture(run, "plain-label.talv");
    // The filter keeps b and a, whose "n" of 2 and 1 make three rendered records; quantity 3 turns
    // these into the nine pages checked below. The printer's model is empty, so the summary must
    // name its id, "press-2".
    const QJsonObject job = automationJob(jsonObject(R"({
        "jobId": "JOB-9", "template": "plain-label.talv", "quantity": 3, "outputRoute": "official-driver",
        "printer": {"model": "", "id": "press-2"}, "rip": {"whiteMode": "spot", "screening": "am"},
        "filters": [{"field": "keep", "value": "y"}], "sort": [{"field": "zid"}],
        "conditional": [{"set": {"tag": "t"}}], "quantityField": "n",
        "operatorForm": {"fields": [{"name": "op", "default": "o"}]},
        "data": [{"zid": "b", "keep": "y", "n": 2}, {"zid": "x", "keep": "n", "n": 1}, {"zid": "a", "keep": "y", "n": 1}]})"));
    const BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf"),
        "--file-spool-dir", run.path("spool") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains(QLatin1String("Spooled output = \"") + run.path("spool")));
    QCOMPARE(pdfPages(run.path("out.pdf")), 9);

    const QStringList sidecars = QDir(run.path("spool")).entryList({ "*.job.json" }, QDir::Files);
    // Nine pages still make one spooled job with one sidecar. The count also has to hold before
    // first() is called, which needs a list that is not empty.
    QCOMPARE(sidecars.size(), 1);
    QFile sidecar(run.path("spool/") + sidecars.first());
    QVERIFY(sidecar.open(QIODevice::ReadOnly));
    const QJsonObject options
        = QJsonDocument::fromJson(sidecar.readAll()).object().value("options").toObject();
    // The twenty members compared below and the template make 21, so an additional member in the
    // summary fails here even though the loop would not notice it.
    QCOMPARE(options.size(), 21);
    // The job gives no record range, yet the summary must state the one in effect: 1 to 2, counted
    // over the two filtered records.
    const QJsonObject expected = jsonObject(R"({
        "inputFormat": "TALV_AUTOMATION_JOB", "automationJobId": "JOB-9", "quantity": 3,
        "recordCount": 3, "recordFirst": 1, "recordLast": 2, "filteredRecordCount": 2, "selectedRecordCount": 2,
        "renderedRecordCount": 3, "filterCount": 1, "sortFieldCount": 1, "conditionalRuleCount": 1,
        "quantityField": "n", "operatorFormFieldCount": 1, "runtimeVariableFields": ["op"],
        "generatedVariableFields": ["talvRecordIndex", "talvRecordNumber", "talvDate", "talvDateTime", "tag",
                                    "talvCopyIndex", "talvCopyNumber", "op"],
        "outputRoute": "official-driver", "printer": "press-2", "whiteMode": "spot", "screening": "am"})");
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(options.value(it.key()), it.value());
    // Checked apart from the others because the path depends on the run's folder. The job holds
    // the bare file name; the summary holds the full path.
    QCOMPARE(options.value("template").toString(), run.path("plain-label.talv"));
}

// A relative template is found beside the job file, not in the current folder.
void TestAutomationJobRender::templateBesideTheJob()
{
    AutomationJobRun run;
    // The only copy lies in "jobs", so looking for the template in the run's own folder would not
    // find it.
    copyFixture(run, "plain-label.talv", "jobs");
    QJsonObject job
        = automationJob({ { "template", "plain-label.talv" }, { "data", records({ "beside" }) } });
    run.writeJob(job, "jobs/job.json");
    const BatchRun r = run.run({ "--automation-job", "jobs/job.json", "--output", "out.pdf" });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The path reported is the job file's folder joined with the template name, still relative as
    // the job path was on the command line.
    QVERIFY(r.err.contains(QLatin1String("Project file = \"jobs/plain-label.talv\"")));
    QCOMPARE(labelsOnPages(run.path("out.pdf")), QStringList { "beside//" });
}

// A PDF needs no printer; the spool, which hands the output to one, does.
void TestAutomationJobRender::printerOnlyForTheSpool()
{
    AutomationJobRun run;
    copyFixture(run, "plain-label.talv");
    QJsonObject job = automationJob({ { "template", "plain-label.talv" }, { "data", records({ "proof" }) } });
    // The same job file serves both runs below, so the spool option alone decides whether the
    // missing printer matters.
    job.remove("printer");
    const QString jobFile = run.writeJob(job);

    const BatchRun pdf = run.run({ "--automation-job", jobFile, "--output", run.path("out.pdf") });
    QVERIFY2(pdf.exitCode == 0, qPrintable(pdf.err));
    QCOMPARE(labelsOnPages(run.path("out.pdf")), QStringList { "proof//" });

    const BatchRun spooled = run.run({ "--automation-job", jobFile, "--output", run.path("spooled.pdf"),
        "--file-spool-dir", run.path("spool") });
    QCOMPARE(spooled.exitCode, 255);
    QCOMPARE(spooled.errorLines(), QStringList { "Error: \"automation job printer is required.\"" });
    // The refusal comes before any output is written, not after a PDF has been made that cannot be
    // spooled.
    QVERIFY(!QFileInfo::exists(run.path("spooled.pdf")));
}

void TestAutomationJobRender::refusedPaths_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("error"); // %1: the run's folder
    QTest::newRow("template is a folder")
        << "folder.talv"
        << "Error: \"automation job template '%1/folder.talv' is not a regular file.\"";
    QTest::newRow("template is a pipe")
        << "pipe.talv"
        << "Error: \"automation job template '%1/pipe.talv' is not a regular file.\"";
    QTest::newRow("merge source is a pipe")
        << "pipe-merge.talv"
        << "Error: \"automation job template merge source '%1/gone.csv' is not a regular file.\"";
    QTest::newRow("template missing")
        << "absent.talv" << "Error: \"automation job template '%1/absent.talv' does not exist.\"";
}

// Nothing is read from a folder or a pipe, so the run neither hangs nor writes anything.
void TestAutomationJobRender::refusedPaths()
{
    QFETCH(QString, templateName);
    QFETCH(QString, error);
    AutomationJobRun run;
    // The folder and both pipes are made for every row; the row's template name decides which of
    // them the run meets.
    QVERIFY(QDir(run.dir()).mkdir("folder.talv"));
    // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does here.
    // A program that opened it without looking at the file type first would hang.
    QCOMPARE(mkfifo(QFile::encodeName(run.path("pipe.talv")).constData(), 0600), 0);
    QCOMPARE(mkfifo(QFile::encodeName(run.path("gone.csv")).constData(), 0600), 0);
    copyFixture(run, "gone-merge-label.talv");
    // The template still names gone.csv, which is now a pipe. Under its new name the template
    // itself is an ordinary file, so the refusal must come from its merge source.
    QVERIFY(QFile::rename(run.path("gone-merge-label.talv"), run.path("pipe-merge.talv")));

    const QJsonObject job
        = automationJob({ { "template", run.path(templateName) }, { "data", records({ "a" }) } });
    const BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf"),
        "--file-spool-dir", run.path("spool") });
    QCOMPARE(r.exitCode, 255);
    // The message holds the path with symbolic links resolved, so the expected text needs the
    // canonical folder; the two would differ where the temporary folder is reached through a link.
    QCOMPARE(r.errorLines(),
        QStringList { error.contains("%1") ? error.arg(QDir(run.dir()).canonicalPath()) : error });
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
    QVERIFY(QDir(run.path("spool")).isEmpty());
    QVERIFY(QDir(run.tempDir()).isEmpty());
}

// The template is looked into before it is read; a damaged one is still told about once.
void TestAutomationJobRender::cutCompressedTemplateIsToldOnce()
{
    AutomationJobRun run;
    QProcess gzip;
    // The -n option leaves the file name and time out of the gzip header, so the packed bytes do
    // not vary with the fixture's timestamp.
    gzip.start(QStringLiteral("gzip"),
        { QStringLiteral("-c"), QStringLiteral("-n"),
            QStringLiteral(TALV_TEST_DATA_DIR "/plain-label.talv") });
    QVERIFY(gzip.waitForFinished());
    QByteArray packed = gzip.readAllStandardOutput();
    // These two bytes open every gzip file. The check also stops the test if gzip ran but wrote
    // nothing.
    QVERIFY(packed.startsWith("\x1f\x8b"));
    // A gzip file ends with a four-byte checksum and a four-byte length. Cutting these eight bytes
    // leaves the packed data whole but takes away the proof that it is complete.
    packed.chop(8);
    const QString project = run.writeFile(QStringLiteral("cut.talv"), packed);

    const QJsonObject job = automationJob({ { "template", project }, { "data", records({ "a" }) } });
    const BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf") });
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        (QStringList {
            QStringLiteral("Error: Compressed file \"%1\" is damaged or incomplete; it is not read")
                .arg(project),
            QStringLiteral("Error: could not read automation job template.") }));
    // This counts over the whole error output, so a second report worded as a warning would be
    // found too.
    QCOMPARE(r.err.count(QLatin1String("damaged")), 1);
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
}

void TestAutomationJobRender::spoolFailureKeepsOutput()
{
    AutomationJobRun run;
    copyFixture(run, "plain-label.talv");
    const QJsonObject job
        = automationJob({ { "template", "plain-label.talv" }, { "data", records({ "a" }) } });
    const BatchRun r = run.run(
        { "--automation-job", run.writeJob(job), "--output", run.path("out.pdf"), "--file-spool-dir", "" });
    // Here the exit code reports the failed hand-over only. The PDF was finished before it and
    // must stay, so a caller cannot take 255 to mean that there is no output.
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        QStringList {
            "Error: could not spool rendered automation output: \"Print backend is not configured.\"" });
    QCOMPARE(labelsOnPages(run.path("out.pdf")), QStringList { "a//" });
}

void TestAutomationJobRender::renderFailures_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("args");
    // Only the start is compared, which leaves the wording that follows, such as the reason a
    // barcode failed, free to differ.
    QTest::addColumn<QString>("line"); // the start of the one error line
    // A record that cannot be printed fails the job instead of printing a broken label.
    QTest::newRow("a record's barcode cannot be made")
        << "ean-label.talv" << QStringList { "400638133393", "NOT-DIGITS" } << QStringList()
        << "Error: Record 2, object 1 (barcode #0), page 2, label 2: \"";
    // The plain label has one label to a sheet, so 1 is the only start allowed. The next row fails
    // earlier, at reading the number, and its message therefore names no upper limit.
    QTest::newRow("first beyond the sheet")
        << "plain-label.talv" << QStringList { "a" } << QStringList { "--first", "2" }
        << "Error: --first must be a whole number from 1 to 1, not \"2\"";
    QTest::newRow("first not a number")
        << "plain-label.talv" << QStringList { "a" } << QStringList { "--first", "x" }
        << "Error: --first must be a whole number of at least 1, not \"x\"";
    QTest::newRow("output folder missing")
        << "plain-label.talv" << QStringList { "a" } << QStringList { "--output", "no-such-folder/out.pdf" }
        << "Error:";
}

void TestAutomationJobRender::renderFailures()
{
    QFETCH(QString, templateName);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    AutomationJobRun run;
    copyFixture(run, templateName);
    const QJsonObject job = automationJob({ { "template", templateName }, { "data", records(ids) } });
    QStringList arguments { "--automation-job", run.writeJob(job), "--file-spool-dir", run.path("spool") };
    // A row may bring its own output path, as the one with the missing folder does; the default is
    // added only when it does not.
    if (!args.contains("--output"))
        arguments << "--output" << run.path("out.pdf");
    const BatchRun r = run.run(arguments + args);
    QCOMPARE(r.exitCode, 255);
    const QStringList errors = r.errorLines();
    // One failure must be told in one line. The count also protects the first() below from an
    // empty list.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(line), qPrintable(errors.first()));
    // The pattern also catches names such as out.pdf.tmp. In the barcode row the first record is
    // good, yet no partly printed file may remain.
    QCOMPARE(QDir(run.dir()).entryList({ "*.pdf*" }, QDir::Files), QStringList());
    QVERIFY(QDir(run.path("spool")).isEmpty());
    QVERIFY(QDir(run.tempDir()).isEmpty());
}

// Records that hold none of the template's merge fields would print every field empty (a job
// of the server's default data [{}] for a label with merge fields): refused before anything is
// rendered. A template without merge data prints such a job.
void TestAutomationJobRender::recordsMustCarryTheTemplatesFields_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QByteArray>("members"); // over automationJob()
    // For the rows that succeed this is the least number of pages, not the exact one.
    QTest::addColumn<int>("pages");          // 0: refused with `fields`
    QTest::addColumn<QString>("fields");

    // Used by two rows, with and without the sample's CSV beside the template, to show that the
    // records in the job are enough by themselves.
    const QByteArray sampleData = sampleRecords();
    QTest::newRow("the bundled sample with its CSV's records")
        << "shipping-labels.talv" << QStringList { "shipping-labels.csv" } << "{" + sampleData + "}" << 1
        << QString();
    QTest::newRow("the bundled sample without its merge file, the CSV's records in the job")
        << "shipping-labels.talv" << QStringList() << "{" + sampleData + "}" << 1 << QString();
    QTest::newRow("a label with no fields and an empty record")
        << "fixed-label.talv" << QStringList() << QByteArray(R"({"data": [{}]})") << 1 << QString();
    QTest::newRow("records holding some of the fields")
        << "merge-label.talv" << QStringList { "own.csv" } << QByteArray(R"({"data": [{"zid": "a"}]})") << 1
        << QString();
    // The records are empty, but "sn" is filled by the job's serial, so the label's fields are not
    // left without a source. Two records give at least two pages.
    QTest::newRow("serial, date and counter filled by the renderer")
        << "filled-label.talv" << QStringList() << QByteArray(R"({"data": [{}, {}], "serial": {"field": "sn"}})")
        << 2 << QString();
    // The form's value for "zid" counts like one from the record itself, and one of the two fields
    // is enough for the job to be accepted.
    QTest::newRow("field values given by the operator form")
        << "plain-label.talv" << QStringList()
        << QByteArray(R"({"data": [{}], "operatorForm": {"fields": [{"name": "zid"}], "values": {"zid": "f"}}})")
        << 1 << QString();

    QTest::newRow("merge file there, records without its fields")
        << "merge-label.talv" << QStringList { "own.csv" } << QByteArray(R"({"data": [{}]})") << 0
        << "zid, sn";
    // Field names are matched with their case: "ZID" does not supply "zid".
    QTest::newRow("merge file there, records with other fields only")
        << "merge-label.talv" << QStringList { "own.csv" } << QByteArray(R"({"data": [{"ZID": "a"}]})") << 0
        << "zid, sn";
    QTest::newRow("merge file absent, records without the fields")
        << "gone-merge-label.talv" << QStringList() << QByteArray(R"({"data": [{}]})") << 0 << "zid, sn";
    QTest::newRow("no merge source, records without the fields")
        << "plain-label.talv" << QStringList() << QByteArray(R"({"data": [{"other": 1}]})") << 0 << "zid, sn";
    QTest::newRow("the bundled sample without its merge file, no data")
        << "shipping-labels.talv" << QStringList() << QByteArray(R"({"data": [{}]})") << 0
        << "name, street, postcode, city, tracking";
}

// The fields that count are those the label's objects read, not the columns of its own merge
// file: that file is often not where the job is rendered, and a label may name fields with no
// merge source at all.
void TestAutomationJobRender::recordsMustCarryTheTemplatesFields()
{
    QFETCH(QString, templateName);
    QFETCH(QStringList, fixtures);
    QFETCH(QByteArray, members);
    QFETCH(int, pages);
    QFETCH(QString, fields);
    AutomationJobRun run;
    const QString sample = QStringLiteral(TALV_SOURCE_DIR "/examples/");
    // The list fetched from the row is a local copy, so adding the template to it leaves the test
    // data unchanged and lets one loop copy all the files.
    fixtures.append(templateName);
    for (const QString &name : fixtures) {
        // The bundled sample is taken from the examples folder of the source tree, the other
        // fixtures from the test data folder.
        QFile source((name.startsWith(QLatin1String("shipping-labels.")) ? sample : QStringLiteral(TALV_TEST_DATA_DIR "/"))
            + name);
        QVERIFY(source.open(QIODevice::ReadOnly));
        run.writeFile(name, source.readAll());
    }
    QJsonObject job = automationJob(jsonObject(members));
    job.insert("template", templateName);
    const BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf"),
        "--file-spool-dir", run.path("spool") });
    if (pages > 0) {
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(pdfPages(run.path("out.pdf")) >= pages);
        return;
    }
    QCOMPARE(r.exitCode, 255);
    // The program prints the message as a quoted string, so the quotes around data within it
    // arrive with a backslash before them, and the expected text must contain those backslashes.
    QCOMPARE(r.errorLines(),
        QStringList { "Error: \"automation job records hold none of the template's merge fields (" + fields
            + "); give their values in \\\"data\\\".\"" });
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
    QVERIFY(QDir(run.path("spool")).isEmpty());
}

void TestAutomationJobRender::emptyFieldsStayEmpty_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QStringList>("fixtures");
    QTest::newRow("template with merge data") << "merge-label.talv" << QStringList { "own.csv" };
    QTest::newRow("template without merge data") << "plain-label.talv" << QStringList();
    QTest::newRow("template merge file unreadable") << "gone-merge-label.talv" << QStringList();
}

// A record whose field is empty prints it empty, whatever merge source the template has: never
// another record's value. A barcode of such a record cannot be made, and the job stops.
void TestAutomationJobRender::emptyFieldsStayEmpty()
{
    QFETCH(QString, templateName);
    QFETCH(QStringList, fixtures);
    AutomationJobRun run;
    copyFixture(run, templateName);
    for (const QString &fixture : fixtures)
        copyFixture(run, fixture);
    // The second record has an empty "zid" and the third has none; both must print nothing there.
    // Showing "R-a" again would mean that the first record's value had been carried over.
    QJsonObject job = automationJob(jsonObject(R"({"template": "",
        "data": [{"zid": "R-a", "sn": "1"}, {"zid": "", "sn": "2"}, {"sn": "3"}]})"));
    job.insert("template", templateName);
    BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Not sorted, so the pages must also follow the order of "data".
    QCOMPARE(labelsOnPages(run.path("out.pdf")), QStringList({ "R-a/1/", "/2/", "/3/" }));

    // The same records on a label whose barcode takes the field.
    copyFixture(run, "ean-label.talv");
    // The first record makes a valid barcode, so the single error expected below belongs to the
    // empty one alone.
    job = automationJob(jsonObject(R"({"template": "ean-label.talv",
        "data": [{"zid": "400638133393"}, {"zid": ""}]})"));
    r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("ean.pdf") });
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        QStringList { "Error: Record 2, object 1 (barcode #0), page 2, label 2: \"No barcode data\"" });
    QVERIFY(!QFileInfo::exists(run.path("ean.pdf")));
}

void TestAutomationJobRender::labelProblemsNameTheJobsRecord_data()
{
    // The text is placed in front of "data" in the job, so each row that is not empty must end
    // with a comma.
    QTest::addColumn<QString>("rules"); // the job's keys besides its data, as JSON members
    QTest::addColumn<QStringList>("places"); // where the one bad record's labels lie
    // Record 3 of "data" cannot be printed; the job's own keys change which labels it makes.
    QTest::newRow("as written") << QString() << QStringList { "page 3, label 3" };
    // The run starts at record 2, which makes record 3 the second label. Page and label count what
    // is printed, while the record number stays that of "data".
    QTest::newRow("from the second record") << R"("recordFirst": 2,)" << QStringList { "page 2, label 2" };
    // The filter drops the first record, so the bad one again moves up to second place.
    QTest::newRow("filtered")
        << R"("filters": [{"field": "zid", "op": "notEquals", "value": "400638133393"}],)"
        << QStringList { "page 2, label 2" };
    // Letters sort after digits, so in descending order "NOT-DIGITS" comes first.
    QTest::newRow("sorted") << R"("sort": [{"field": "zid", "direction": "desc"}],)"
                            << QStringList { "page 1, label 1" };
    // The records have 1, 2, 2 and 1 copies. Labels 1 to 3 belong to the first two records, so the
    // bad one takes 4 and 5, and both are reported: the run does not stop at the first failure.
    QTest::newRow("copies of each record")
        << R"("quantityField": "n",)" << QStringList { "page 4, label 4", "page 5, label 5" };
}

// A label that fails names the record of the job's "data" to mend, whatever the job's filters,
// sort, first record and copies make of the run.
void TestAutomationJobRender::labelProblemsNameTheJobsRecord()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, places);
    AutomationJobRun run;
    copyFixture(run, "ean-label.talv");
    const QJsonObject job
        = automationJob(jsonObject((QStringLiteral(R"({"template": "ean-label.talv", )") + rules
            + QStringLiteral(R"( "data": [{"zid": "400638133393", "n": 1}, {"zid": "400638133394", "n": 2},
            {"zid": "NOT-DIGITS", "n": 2}, {"zid": "400638133395", "n": 1}]})"))
                                       .toUtf8()));
    const BatchRun r = run.run({ "--automation-job", run.writeJob(job), "--output", run.path("out.pdf") });
    QCOMPARE(r.exitCode, 255);
    QStringList expected;
    for (const QString &place : places)
        expected << QStringLiteral("Error: Record 3, object 1 (barcode #0), %1: \"").arg(place);
    QStringList got;
    // Each line is cut just after its first quote, so the reason for the failure is not compared.
    // A line without a quote becomes empty, since indexOf() gives -1, and then fails the
    // comparison.
    for (const QString &line : r.errorLines())
        got << line.left(line.indexOf(QLatin1Char('"')) + 1);
    // The full lists are compared, so an error about one of the three good records would fail the
    // test as well.
    QCOMPARE(got, expected);
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
}

// The program under test runs as a separate process, so a core application without a GUI is enough
// here.
QTEST_GUILESS_MAIN(TestAutomationJobRender)
#include "tst_automation_job_render.moc"
