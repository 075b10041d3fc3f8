// The TALV_AUTOMATION_PREVIEW record as the real talv-label-batch prints it.

#include "AutomationJobRun.h"

#include <QtTest>

// Runs the batch program with job files and checks the preview record it prints: its member names
// and layout, the count after each stage of record preparation, the limit on listed records, and
// that nothing is rendered or spooled. Each test builds a job with automationJob() and
// jsonObject(), writes it through its own AutomationJobRun and then reads standard output as text
// or as JSON. QtTest calls limits() once for each row of limits_data(); the tests share no state,
// so they can run in any order.
class TestAutomationJobPreview : public QObject
{
    Q_OBJECT

private slots:
    void membersAndLayout();
    void stageCounts();
    void limits_data();
    void limits();
    void noTemplateNoSpool();
};

void TestAutomationJobPreview::membersAndLayout()
{
    AutomationJobRun run;
    const QString job = run.writeJob(automationJob(jsonObject(R"({"data": [{"a": "1"}]})")));
    const BatchRun r = run.run({ "--automation-job", job, "--automation-preview" });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.errorLines().isEmpty());

    // The text is checked before it is parsed, because parsing would accept any indentation and
    // lose the order of the members.
    const QString text = QString::fromUtf8(r.out);
    QVERIFY(text.startsWith(QLatin1String("{\n")));
    QVERIFY(text.endsWith(QLatin1String("\n}\n")));
    QStringList members;
    // Exactly four blanks before the quote select the outermost members. A deeper line such as the
    // one for "a" has a fifth blank where the quote must stand, so it does not match.
    static const QRegularExpression member(QStringLiteral("^    \"([^\"]+)\":"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = member.match(line);
        if (m.hasMatch())
            members << m.captured(1);
    }
    // The comparison covers order as well as names: a member that is added, dropped or moved fails
    // here.
    QCOMPARE(members,
        QStringList({ "automationJobId", "conditionalRuleCount", "filterCount", "filteredRecordCount",
            "format", "generatedVariableFields", "operatorFormFieldCount", "previewRecordCount",
            "quantityField", "recordCount", "recordFirst", "recordLast", "records", "renderedRecordCount",
            "runtimeVariableFields", "schemaVersion", "selectedRecordCount", "sortFieldCount" }));
    // Records nest one level deeper: their fields at twelve blanks.
    QVERIFY(text.contains(QLatin1String("\n            \"a\": \"1\",\n")));

    const QJsonObject preview = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(preview.value("format").toString(), QStringLiteral("TALV_AUTOMATION_PREVIEW"));
    QCOMPARE(preview.value("schemaVersion").toString(), QStringLiteral("1.0"));
    // A missing member would read as an empty string too; the list above has already shown that
    // this one is there.
    QCOMPARE(preview.value("automationJobId").toString(), QString());
}

// Five records, filters keep three, range 2 to 3, two copies of each: 5/3/2/4.
void TestAutomationJobPreview::stageCounts()
{
    // Both filters keep records 1, 3 and 5. The range counts within those three, so 2 to 3 means
    // source records 3 and 5, and "n" makes four of them. They tie on the sort field and must keep
    // their order.
    AutomationJobRun run;
    const QString job = run.writeJob(automationJob(jsonObject(R"({
        "jobId": "J-7", "quantityField": " n ", "recordFirst": 2, "recordLast": 3,
        "filters": [{"field": "keep", "value": "y"}, {"field": "keep", "op": "nonEmpty"}],
        "sort": [{"field": "keep"}],
        "conditional": [{"set": {"tag": "t"}}],
        "operatorForm": {"fields": [{"name": "op", "default": "o"}]},
        "data": [{"keep": "y", "n": 2}, {"keep": "n", "n": 2}, {"keep": "y", "n": 2},
                 {"keep": "n", "n": 2}, {"keep": "y", "n": 2}]})")));
    const QJsonObject preview = run.preview(job, { "--automation-preview-limit", "3" });
    const QJsonObject expected = jsonObject(R"({
        "automationJobId": "J-7", "conditionalRuleCount": 1, "filterCount": 2, "filteredRecordCount": 3,
        "operatorFormFieldCount": 1, "previewRecordCount": 3, "quantityField": " n ", "recordCount": 5,
        "recordFirst": 2, "recordLast": 3, "renderedRecordCount": 4, "selectedRecordCount": 2, "sortFieldCount": 1,
        "runtimeVariableFields": ["op"],
        "generatedVariableFields": ["talvRecordIndex", "talvRecordNumber", "talvDate", "talvDateTime", "tag",
                                    "talvCopyIndex", "talvCopyNumber", "op"]})");
    // Only the members listed in the expected object are compared. One that the preview lacks
    // reads as undefined and so fails. The quantity field must come back with its blanks, although
    // its copies were counted.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(preview.value(it.key()), it.value());

    // The third and fifth records of "data", two copies each, cut at the limit of 3.
    const QJsonArray records = preview.value("records").toArray();
    QCOMPARE(records.size(), 3);
    // Pairs of record number and copy number, both counted from 1. The second copy of record 5
    // would be the fourth entry, which the limit cuts off.
    const int numbers[][2] = { { 3, 1 }, { 3, 2 }, { 5, 1 } };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject record = records.at(i).toObject();
        QCOMPARE(record.value("talvRecordNumber").toInt(), numbers[i][0]);
        QCOMPARE(record.value("talvCopyNumber").toInt(), numbers[i][1]);
        QCOMPARE(record.value("op").toString(), QStringLiteral("o"));
        QCOMPARE(record.value("tag").toString(), QStringLiteral("t"));
    }

    // Without "recordLast": the prepared records, not the source records.
    QJsonObject open = automationJob(jsonObject(R"({"filters": [{"field": "k", "value": "y"}],
        "data": [{"k": "y"}, {"k": "n"}, {"k": "y"}]})"));
    // Two of the three records pass the filter, so the open end of the range is reported as 2, not
    // 3.
    QCOMPARE(run.preview(run.writeJob(open, "open.json")).value("recordLast").toInt(), 2);
}

void TestAutomationJobPreview::limits_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("shown"); // -1: refused
    // The expected numbers rest on the 25 records that limits() puts into its job; change both
    // together.
    QTest::newRow("default 10") << QStringList() << 10;
    QTest::newRow("0") << QStringList { "--automation-preview-limit", "0" } << 0;
    QTest::newRow("more than there are") << QStringList { "--automation-preview-limit", "99" } << 25;
    QTest::newRow("-1") << QStringList { "--automation-preview-limit", "-1" } << -1;
    QTest::newRow("x") << QStringList { "--automation-preview-limit", "x" } << -1;
    QTest::newRow("empty") << QStringList { "--automation-preview-limit", "" } << -1;
    // One more than the largest signed 32-bit number, 2147483647.
    QTest::newRow("beyond 32 bits") << QStringList { "--automation-preview-limit", "2147483648" } << -1;
}

void TestAutomationJobPreview::limits()
{
    QFETCH(QStringList, args);
    QFETCH(int, shown);
    AutomationJobRun run;
    QJsonArray data;
    for (int i = 0; i < 25; ++i)
        data.append(QJsonObject { { "i", i } });
    BatchRun r;
    // The raw run is needed beside the parsed object, since a refused limit prints no record and
    // shows only in the exit code and error lines.
    const QJsonObject preview = run.preview(run.writeJob(automationJob({ { "data", data } })), args, &r);
    if (shown < 0) {
        QCOMPARE(r.exitCode, 255);
        QCOMPARE(
            r.errorLines(), QStringList { "Error: --automation-preview-limit must be zero or greater." });
        QVERIFY(r.out.isEmpty());
        return;
    }
    QCOMPARE(r.exitCode, 0);
    // The limit shortens the list and its own count only; the selected and rendered counts stay at
    // 25 even for a limit of 0.
    QCOMPARE(preview.value("records").toArray().size(), shown);
    QCOMPARE(preview.value("previewRecordCount").toInt(), shown);
    QCOMPARE(preview.value("renderedRecordCount").toInt(), 25);
    QCOMPARE(preview.value("selectedRecordCount").toInt(), 25);
}

void TestAutomationJobPreview::noTemplateNoSpool()
{
    AutomationJobRun run;
    // The template path leads nowhere, so success shows that a preview does not depend on the
    // template.
    const QString job = run.writeJob(
        automationJob(jsonObject(R"({"template": "/no/such/label.talv", "data": [{"a": "1"}]})")));
    BatchRun r = run.run({ "--automation-job", job, "--automation-preview" });
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(r.out).object().value("renderedRecordCount").toInt(), 1);
    // The options of the render are read with the preview too, so a caller can switch the
    // preview on and off in one command line; the preview writes nothing through them.
    QDir().mkpath(run.path("spool"));
    r = run.run({ "--automation-job", job, "--automation-preview", "--output", run.path("out.pdf"),
        "--file-spool-dir", run.path("spool"), "--first", "2", "--collate", "--outlines" });
    // A render refuses "--first 2" on a sheet of one label; here the option must pass without
    // complaint.
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.errorLines().isEmpty());
    QCOMPARE(QJsonDocument::fromJson(r.out).object().value("renderedRecordCount").toInt(), 1);
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
    QVERIFY(QDir(run.path("spool")).isEmpty());
    QVERIFY(QDir(run.tempDir()).isEmpty());
}

// Runs the tests without a GUI application, so no display is needed. The moc include that follows
// is required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAutomationJobPreview)
#include "tst_automation_job_preview.moc"
