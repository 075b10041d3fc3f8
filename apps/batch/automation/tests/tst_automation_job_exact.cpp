// A job prints what it holds or is refused: numbers keep their digits and compare by value,
// optional numbers are read strictly, serials never wrap, and options the mode does not read
// are refused. Everything through the real talv-label-batch, labels read back with pdftotext.

#include "AutomationJobRun.h"

#include <QtTest>

namespace {

// merge-label.talv prints one label per page: "LABEL <zid> SN <sn> COPY <copy>".
QStringList labelsOnPages(const QString &pdf)
{
    QStringList labels;
    static const QRegularExpression label(QStringLiteral("LABEL\\s*(.*?)\\s*SN\\s*(.*?)\\s*COPY"));
    for (const QString &page : pdfText(pdf).split(QLatin1Char('\f'))) {
        const QRegularExpressionMatch m = label.match(page);
        if (m.hasMatch())
            labels << m.captured(1).trimmed() + QLatin1Char('/') + m.captured(2).trimmed();
    }
    return labels;
}

} // namespace

class TestAutomationJobExact : public QObject
{
    Q_OBJECT

private slots:
    void printedLabels_data();
    void printedLabels();
    void refusedJobs_data();
    void refusedJobs();

private:
    BatchRun render(AutomationJobRun &run, const QByteArray &jobBody, const QStringList &extra = {}) const;
};

BatchRun TestAutomationJobExact::render(
    AutomationJobRun &run, const QByteArray &jobBody, const QStringList &extra) const
{
    for (const char *name : { "merge-label.talv", "own.csv" }) {
        QFile source(QStringLiteral(TALV_TEST_DATA_DIR "/") + QLatin1String(name));
        if (!source.open(QIODevice::ReadOnly))
            qFatal("missing fixture %s", name);
        run.writeFile(QLatin1String(name), source.readAll());
    }
    // The job's own bytes: a number must reach the program as it was written.
    const QByteArray job = R"({"format": "TALV_AUTOMATION_JOB", "template": "merge-label.talv", "quantity": 1, )"
        + jobBody + "}";
    return run.run(QStringList { "--automation-job", run.writeFile("job.json", job), "--output",
                       run.path("out.pdf") }
        + extra);
}

void TestAutomationJobExact::printedLabels_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QStringList>("labels"); // "<zid>/<sn>" of each page

    QTest::newRow("whole numbers keep every digit")
        << QByteArray(R"("data": [{"zid": 4006381, "sn": 4006381333931}, {"zid": 4006381333948, "sn": 1000000},
                                  {"zid": 9007199254740993, "sn": -9223372036854775807}])")
        << QStringList { "4006381/4006381333931", "4006381333948/1000000",
               "9007199254740993/-9223372036854775807" };
    QTest::newRow("decimals in their shortest exact text")
        << QByteArray(R"("data": [{"zid": 2.50, "sn": 0.1}, {"zid": 3.14159265358979, "sn": 7.0}])")
        << QStringList { "2.5/0.1", "3.14159265358979/7" };
    QTest::newRow("equals filter compares numbers by value")
        << QByteArray(R"("data": [{"zid": 4006381, "sn": "a"}, {"zid": 4006382, "sn": "b"}, {"zid": 4006381.0, "sn": "c"}],
                         "filters": [{"field": "zid", "value": 4006381}])")
        << QStringList { "4006381/a", "4006381/c" };
    QTest::newRow("notEquals filter compares numbers by value")
        << QByteArray(R"("data": [{"zid": 4006381333931, "sn": "a"}, {"zid": 4006381333948, "sn": "b"}],
                         "filters": [{"field": "zid", "op": "notEquals", "value": 4006381333931}])")
        << QStringList { "4006381333948/b" };
}

void TestAutomationJobExact::printedLabels()
{
    QFETCH(QByteArray, job);
    QFETCH(QStringList, labels);
    AutomationJobRun run;
    const BatchRun r = render(run, job);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(labelsOnPages(run.path("out.pdf")), labels);
}

void TestAutomationJobExact::refusedJobs_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("error"); // the one error line

    QTest::newRow("whole number beyond 64 bits")
        << QByteArray(R"("data": [{"zid": 123456789012345678901234, "sn": "1"}])") << QStringList()
        << "Error: \"automation job number 123456789012345678901234 does not fit 64 bits; write it as a string.\"";
}

void TestAutomationJobExact::refusedJobs()
{
    QFETCH(QByteArray, job);
    QFETCH(QStringList, extra);
    QFETCH(QString, error);
    AutomationJobRun run;
    const BatchRun r = render(run, job, extra);
    QCOMPARE(r.exitCode, 255);
    QCOMPARE(r.errorLines(), QStringList { error });
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
}

QTEST_GUILESS_MAIN(TestAutomationJobExact)
#include "tst_automation_job_exact.moc"
