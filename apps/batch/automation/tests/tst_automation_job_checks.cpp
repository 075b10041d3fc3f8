// Every refusal of an automation job by the real talv-label-batch: the one error line, status
// 255, nothing on standard output, no output file and nothing spooled.

#include "AutomationJobRun.h"

#include <QtTest>

#include <sys/stat.h>

// Each case starts the program in a fresh set of folders, so the checks for leftover files see
// only what that one run made.
class TestAutomationJobChecks : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void positionalProjectRefused();
    void oversizedAndSpecialJobFilesRefused();
};

void TestAutomationJobChecks::refusals_data()
{
    QTest::addColumn<QJsonObject>("testCase");
    QTest::addColumn<QJsonObject>("base");
    // The table holds one "base" job and a list of "cases". Its folder comes from a macro joined
    // to the file name as a string literal, so it is fixed when the test is built.
    QFile file(QStringLiteral(TALV_TEST_DATA_DIR "/validation_cases.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray cases = table.value("cases").toArray();
    // A table that does not parse would give no cases; this makes that a failure.
    QVERIFY(!cases.isEmpty());
    for (const QJsonValue &c : cases)
        QTest::newRow(qPrintable(c.toObject().value("name").toString()))
            << c.toObject() << table.value("base").toObject();
}

void TestAutomationJobChecks::refusals()
{
    QFETCH(QJsonObject, testCase);
    QFETCH(QJsonObject, base);

    AutomationJobRun run;
    QString jobFile;
    // A case gives its job in one of three ways. "file" only names a path and nothing is written
    // there, "raw" is written as it stands so that it may be broken JSON, and otherwise a job is
    // built from the base.
    if (testCase.contains("file")) {
        jobFile = run.path(testCase.value("file").toString());
    } else if (testCase.contains("raw")) {
        jobFile = run.writeFile(QStringLiteral("job.json"), testCase.value("raw").toString().toUtf8());
    } else {
        QJsonObject job = base;
        // A count stands in for a long "data" array, so that large jobs do not have to be written
        // out in the table.
        if (testCase.contains("records")) {
            QJsonArray data;
            for (int i = 0; i < testCase.value("records").toInt(); ++i)
                data.append(QJsonObject { { "n", i } });
            job.insert("data", data);
        }
        // Applied last, so a case can replace even the generated records. Each change replaces a
        // whole top-level value; nested objects are not merged.
        const QJsonObject changes = testCase.value("job").toObject();
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
            job.insert(it.key(), it.value());
        jobFile = run.writeJob(job);
    }

    // Output and spool folders are named so that a job accepted by mistake would leave something
    // for the checks below to find.
    const BatchRun r = run.run({ "--automation-job", jobFile, "--output", run.path("out.pdf"),
        "--file-spool-dir", run.path("spool") });
    QVERIFY2(!r.crashed, qPrintable(r.err));
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(),
        QStringList { QStringLiteral("Error: \"%1\"").arg(testCase.value("error").toString()) });
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
    // QDir also reports a folder that does not exist as empty, so this holds whether or not the
    // run created the spool folder.
    QVERIFY(QDir(run.path("spool")).isEmpty());
    QVERIFY(QDir(run.tempDir()).isEmpty());
}

void TestAutomationJobChecks::positionalProjectRefused()
{
    AutomationJobRun run;
    const QString job = run.writeJob(automationJob(jsonObject(R"({"data": [{"a": "1"}]})")));
    // The job itself is valid, so the extra file name is the only cause for refusal.
    const BatchRun r = run.run({ "--automation-job", job, "--automation-preview", "label.talv" });
    QCOMPARE(r.exitCode, 255);
    // Unlike the job refusals, this message is printed without quotes around it.
    QCOMPARE(r.errorLines(),
        QStringList { "Error: --automation-job cannot be combined with a positional project file." });
    QVERIFY(r.out.isEmpty());
}

void TestAutomationJobChecks::oversizedAndSpecialJobFilesRefused()
{
    AutomationJobRun run;
    // Sparse: the size is real, the disk holds nothing.
    const QString huge = run.writeFile(QStringLiteral("huge.json"), "{\"data\": [");
    // One byte over the limit of 67108864. The content is also unfinished JSON, so a reader that
    // skipped the size check would report a different error.
    QVERIFY(QFile::resize(huge, 64 * 1024 * 1024 + 1));
    // A FIFO without a writer blocked the open for ever.
    const QString fifo = run.path(QStringLiteral("pipe.json"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The messages must name the kind of file, which shows that it was examined before any read.
    // /dev/zero never reaches an end, so reading it to the end would not finish.
    const QList<QPair<QString, QString>> cases {
        { huge, QStringLiteral("larger than 67108864 bytes") },
        { fifo, QStringLiteral("not a regular file but a FIFO") },
        { QStringLiteral("/dev/zero"), QStringLiteral("not a regular file but a device") },
    };
    for (const auto &[path, reason] : cases) {
        const BatchRun r = run.run({ "--automation-job", path, "--output", run.path("out.pdf") });
        QVERIFY2(!r.crashed, qPrintable(r.err));
        QCOMPARE(r.exitCode, 255);
        QCOMPARE(r.errorLines(),
            QStringList {
                QStringLiteral("Error: \"could not read automation job file (%1).\"").arg(reason) });
        QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
    }
}

QTEST_GUILESS_MAIN(TestAutomationJobChecks)
#include "tst_automation_job_checks.moc"
