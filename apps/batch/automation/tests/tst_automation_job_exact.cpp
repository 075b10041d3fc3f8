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
    // The captures are lazy, so zid ends at the first "SN" after it; a zid that itself holds "SN"
    // would be cut there. An absent sn gives an empty second half, as in "a/".
    static const QRegularExpression label(QStringLiteral("LABEL\\s*(.*?)\\s*SN\\s*(.*?)\\s*COPY"));
    // At most one label is taken from each page, and a page without one adds nothing, so a blank
    // or broken page shows up as a shorter list in the comparison.
    for (const QString &page : pdfText(pdf).split(QLatin1Char('\f'))) {
        const QRegularExpressionMatch m = label.match(page);
        if (m.hasMatch())
            labels << m.captured(1).trimmed() + QLatin1Char('/') + m.captured(2).trimmed();
    }
    return labels;
}

} // namespace

// Qt Test runs each "_data" slot first and then its partner once per row. Every run of a test
// function builds its own AutomationJobRun, so no files or settings pass from one case to the
// next.
class TestAutomationJobExact : public QObject
{
    Q_OBJECT

private slots:
    void printedLabels_data();
    void printedLabels();
    void refusedJobs_data();
    void refusedJobs();
    void unreadOptionsTouchNothing();
    void outputNeverWritesThroughNeighbours();

private:
    // Kept out of the slots section, since Qt Test would otherwise take a private slot for a test.
    BatchRun render(AutomationJobRun &run, const QByteArray &jobBody, const QStringList &extra = {}) const;
};

// jobBody is a list of JSON members without the outer braces. It must not be empty, because the
// fixed part before it ends in a comma. The job stays behind as job.json, which later runs in the
// same folder can use again.
BatchRun TestAutomationJobExact::render(
    AutomationJobRun &run, const QByteArray &jobBody, const QStringList &extra) const
{
    // Both fixtures go beside job.json, because the job names its template by a relative path.
    for (const char *name : { "merge-label.talv", "own.csv" }) {
        QFile source(QStringLiteral(TALV_TEST_DATA_DIR "/") + QLatin1String(name));
        if (!source.open(QIODevice::ReadOnly))
            qFatal("missing fixture %s", name);
        run.writeFile(QLatin1String(name), source.readAll());
    }
    // The job's own bytes: a number must reach the program as it was written.
    const QByteArray job
        = R"({"format": "TALV_AUTOMATION_JOB", "template": "merge-label.talv", "printer": "P1", "quantity": 1, )"
        + jobBody + "}";
    return run.run(QStringList { "--automation-job", run.writeFile("job.json", job), "--output",
                       run.path("out.pdf") }
        + extra);
}

void TestAutomationJobExact::printedLabels_data()
{
    // Column names and types must match the QFETCH lines of the partner slot; a mismatch shows
    // only when the test runs.
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QStringList>("labels"); // "<zid>/<sn>" of each page

    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through one would print
    // 9007199254740992. The 13-digit values would likewise lose digits in a 32-bit integer or a
    // six-digit number format.
    QTest::newRow("whole numbers keep every digit")
        << QByteArray(R"("data": [{"zid": 4006381, "sn": 4006381333931}, {"zid": 4006381333948, "sn": 1000000},
                                  {"zid": 9007199254740993, "sn": -9223372036854775807}])")
        << QStringList { "4006381/4006381333931", "4006381333948/1000000",
               "9007199254740993/-9223372036854775807" };
    // As the JSON data source prints the same numbers.
    QTest::newRow("numbers as the job writes them")
        << QByteArray(R"("data": [{"zid": 2.50, "sn": 0.1}, {"zid": 3.14159265358979, "sn": 7.0},
                                  {"zid": 1e21, "sn": 4006381.0}, {"zid": [1.50, "x"], "sn": {"k": 0.50}}])")
        << QStringList { "2.50/0.1", "3.14159265358979/7.0", "1e21/4006381.0", "[1.50,\"x\"]/{\"k\":0.50}" };
    // The filter value is the string "2.5", yet it matches 2.50, 2.5 and "2.5" and drops only
    // 2.51. The match does not rewrite the value: the first label still reads 2.50.
    QTest::newRow("a number kept as written still compares by value")
        << QByteArray(R"("data": [{"zid": 2.50, "sn": "a"}, {"zid": 2.5, "sn": "b"}, {"zid": "2.5", "sn": "c"}, {"zid": 2.51, "sn": "d"}],
                         "filters": [{"field": "zid", "value": "2.5"}])")
        << QStringList { "2.50/a", "2.5/b", "2.5/c" };
    // 2.0 counts as the whole number 2, so record a prints twice and b once. The records have no
    // sn, hence nothing after the slash.
    QTest::newRow("a copy count written 2.0")
        << QByteArray(R"("data": [{"zid": "a", "n": 2.0}, {"zid": "b", "n": 1}], "quantityField": "n")")
        << QStringList { "a/", "a/", "b/" };
    QTest::newRow("equals filter compares numbers by value")
        << QByteArray(R"("data": [{"zid": 4006381, "sn": "a"}, {"zid": 4006382, "sn": "b"}, {"zid": 4006381.0, "sn": "c"}],
                         "filters": [{"field": "zid", "value": 4006381}])")
        << QStringList { "4006381/a", "4006381.0/c" };
    // The two values differ only in their last two digits. Compared as six-digit text both would
    // be 4.00638e+12, and the filter would drop both records.
    QTest::newRow("notEquals filter compares numbers by value")
        << QByteArray(R"("data": [{"zid": 4006381333931, "sn": "a"}, {"zid": 4006381333948, "sn": "b"}],
                         "filters": [{"field": "zid", "op": "notEquals", "value": 4006381333931}])")
        << QStringList { "4006381333948/b" };
    // Without a step the serial rises by 1. The third one, 2147483648, is one past the largest
    // signed 32-bit value and would turn negative if it were kept in an int.
    QTest::newRow("serials count past 32 bits")
        << QByteArray(R"("data": [{"zid": "a"}, {"zid": "b"}, {"zid": "c"}],
                         "serial": {"field": "sn", "start": 2147483646, "prefix": "SN"})")
        << QStringList { "a/SN2147483646", "b/SN2147483647", "c/SN2147483648" };
    // Start and sum both need 64 bits: 3000000000 - 1000000000 = 2000000000. A negative step is
    // accepted as long as no serial falls below zero.
    QTest::newRow("serial start beyond 32 bits")
        << QByteArray(R"("data": [{"zid": "a"}, {"zid": "b"}], "serial": {"field": "sn", "start": 3000000000, "step": -1000000000})")
        << QStringList { "a/3000000000", "b/2000000000" };
    // The range counts from 1 and includes both ends, so 2 to 3 leaves out a and keeps b and c.
    QTest::newRow("record range as whole numbers")
        << QByteArray(R"("data": [{"zid": "a"}, {"zid": "b"}, {"zid": "c"}], "recordFirst": 2, "recordLast": 3.0)")
        << QStringList { "b/", "c/" };
}

void TestAutomationJobExact::printedLabels()
{
    QFETCH(QByteArray, job);
    QFETCH(QStringList, labels);
    AutomationJobRun run;
    const BatchRun r = render(run, job);
    // The exit code is checked first, so a refused job fails with the program's own error text and
    // not with an empty label list.
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Comparing whole lists checks the order and the number of pages as well as the values.
    QCOMPARE(labelsOnPages(run.path("out.pdf")), labels);
}

void TestAutomationJobExact::refusedJobs_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("error"); // the one error line

    // The quotes around the message are part of the expected line: failWith streams a QString into
    // qWarning(), which quotes it and escapes quotes inside it.
    QTest::newRow("whole number beyond 64 bits")
        << QByteArray(R"("data": [{"zid": 123456789012345678901234, "sn": "1"}])") << QStringList()
        << "Error: \"automation job number 123456789012345678901234 does not fit 64 bits; write it as a string.\"";

    // An optional number that is present is read strictly, never as its default.
    const QByteArray three = R"("data": [{"zid": "a"}, {"zid": "b"}, {"zid": "c"}], )";
    // Each row is appended to the three records above. That count matters for the serial ranges:
    // from 1 in steps of -1 the serials are 1, 0, -1, and from 9223372036854775806 the third is
    // one past the 64-bit maximum.
    const struct
    {
        const char *name;
        const char *json;
        // The text after "automation job ", with inner quotes escaped as the debug stream prints
        // them.
        const char *message;
    } numbers[] = {
        { "recordFirst a string", R"("recordFirst": "3")",
            "recordFirst must be a whole number from 1 to 2147483647, not \\\"3\\\"." },
        { "recordLast a string", R"("recordLast": "1")",
            "recordLast must be a whole number from 1 to 2147483647, not \\\"1\\\"." },
        { "recordFirst beyond 32 bits", R"("recordFirst": 2147483648)",
            "recordFirst must be a whole number from 1 to 2147483647, not 2147483648." },
        { "recordLast a fraction", R"("recordLast": 2.5)",
            "recordLast must be a whole number from 1 to 2147483647, not 2.5." },
        { "serial step a string", R"("serial": {"field": "sn", "step": "5"})",
            "serial.step must be a whole number from -9223372036854775807 to 9223372036854775807, not \\\"5\\\"." },
        { "serial start null", R"("serial": {"field": "sn", "start": null})",
            "serial.start must be a whole number from 0 to 9223372036854775807, not null." },
        { "serial padWidth a bool", R"("serial": {"field": "sn", "padWidth": true})",
            "serial.padWidth must be a whole number from 0 to 256, not true." },
        { "serial below zero", R"("serial": {"field": "sn", "start": -5, "padWidth": 4})",
            "serial.start must be a whole number from 0 to 9223372036854775807, not -5." },
        { "serials descending below zero", R"("serial": {"field": "sn", "start": 1, "step": -1})",
            "serial numbers from 1 in steps of -1 leave the range 0 to 9223372036854775807 within 3 records." },
        { "serials past 64 bits", R"("serial": {"field": "sn", "start": 9223372036854775806})",
            "serial numbers from 9223372036854775806 in steps of 1 leave the range 0 to 9223372036854775807 "
            "within 3 records." },
        // Other values that would change the labels when read as their defaults.
        { "serial prefix a number", R"("serial": {"field": "sn", "prefix": 7})",
            "serial.prefix must be a string, not 7." },
        { "filter op a number", R"("filters": [{"field": "zid", "op": 1, "value": "a"}])",
            "filter op '1' is not supported." },
        { "required as text", R"("operatorForm": {"fields": [{"name": "lot", "required": "true"}]})",
            "operatorForm field 'lot' required must be true or false." },
    };
    // Options that automation-job mode does not read are refused, not ignored.
    const QByteArray one = R"("data": [{"zid": "a"}])";
    // The names come in the order in which runAutomationJobMode checks them, not in command-line
    // order: -c stands before -i here, but --input is listed first. This message is streamed with
    // noquote(), so it has no quotes around it.
    QTest::newRow("printer, copies, input")
        << one << QStringList { "-p", "printer", "-c", "5", "-i", "other.csv" }
        << "Error: --automation-job cannot be combined with --printer, --input, --copies.";
    QTest::newRow("define and sheets") << one << QStringList { "-D", "batch=2099-99", "--sheets", "2" }
                                       << "Error: --automation-job cannot be combined with --sheets, --define.";
    // The value 3 is a valid limit; it is refused because a render never reads it.
    QTest::newRow("preview limit without preview") << one << QStringList { "--automation-preview-limit", "3" }
                                                   << "Error: --automation-preview-limit requires --automation-preview.";

    for (const auto &row : numbers)
        QTest::newRow(row.name) << three + row.json << QStringList()
                                << QStringLiteral("Error: \"automation job %1\"").arg(QLatin1String(row.message));
}

void TestAutomationJobExact::refusedJobs()
{
    QFETCH(QByteArray, job);
    QFETCH(QStringList, extra);
    QFETCH(QString, error);
    AutomationJobRun run;
    const BatchRun r = render(run, job, extra);
    // The mode returns -1, which the system reports as the low eight bits, 255.
    QCOMPARE(r.exitCode, 255);
    // Equality with a one-element list also rules out a second error line after the first.
    QCOMPARE(r.errorLines(), QStringList { error });
    QVERIFY(!QFileInfo::exists(run.path("out.pdf")));
}

// The issue's run: no -o, an output.pdf of the user's in the working folder.
void TestAutomationJobExact::unreadOptionsTouchNothing()
{
    AutomationJobRun run;
    render(run, R"("data": [{"zid": "a"}])"); // puts the fixtures in place
    run.writeFile("output.pdf", "the user's own file");
    run.writeFile("other.csv", "zid\nb\n");
    // No output is named, so a run that got as far as rendering would replace output.pdf. The
    // refusal has to come before any output file is opened.
    const BatchRun r = run.run({ "--automation-job", run.path("job.json"), "-p", "printer", "-c", "5", "-i",
        "other.csv" });
    QCOMPARE(r.exitCode, 255);
    QFile output(run.path("output.pdf"));
    QVERIFY(output.open(QIODevice::ReadOnly));
    // The content is compared because a file that was emptied or overwritten would still exist.
    QCOMPARE(output.readAll(), QByteArray("the user's own file"));
}

// "-o OUT" goes through a new file of its own beside OUT, in both modes: the user's OUT.tmp and
// a link under such a name stay as they were, and OUT becomes a regular file.
void TestAutomationJobExact::outputNeverWritesThroughNeighbours()
{
    AutomationJobRun run;
    // Puts the fixtures and job.json in place for the two runs below, with its PDF under a name
    // that they do not use.
    QVERIFY(render(run, R"("data": [{"zid": "a"}])", { "--output", run.path("first.pdf") }).exitCode == 0);
    run.writeFile("out.pdf.tmp", "the user's file");
    run.writeFile("target.txt", "link target");
    // Opening two.pdf.tmp for writing would follow this link and overwrite target.txt, which the
    // last content check would catch.
    QVERIFY(QFile::link(run.path("target.txt"), run.path("two.pdf.tmp")));

    // Project mode: the label file is given as a positional argument and there is no
    // --automation-job.
    BatchRun r = run.run({ "-o", run.path("out.pdf"), run.path("merge-label.talv") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    r = run.run({ "--automation-job", run.path("job.json"), "-o", run.path("two.pdf") });
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    for (const char *pdf : { "out.pdf", "two.pdf" }) {
        const QFileInfo info(run.path(QLatin1String(pdf)));
        // isFile() follows links, so isSymLink() is needed to tell a real file from a link to one.
        QVERIFY2(info.isFile() && !info.isSymLink(), pdf);
        // pdfPages gives -1 when pdfinfo reports no page count, so a damaged PDF fails here too.
        QVERIFY(pdfPages(info.filePath()) >= 1);
    }
    QFile kept(run.path("out.pdf.tmp"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's file"));
    QCOMPARE(QFileInfo(run.path("two.pdf.tmp")).symLinkTarget(), run.path("target.txt"));
    QFile target(run.path("target.txt"));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("link target"));
    // Just the two planted entries may remain; a leftover work file ending in .tmp would make
    // three. QDir::System keeps the link in the count even if its target is gone.
    QCOMPARE(QDir(run.dir()).entryList({ "*.tmp" }, QDir::Files | QDir::System).size(), 2);
}

// A core application is enough, as the test only starts other programs and reads files, so it
// needs no display.
QTEST_GUILESS_MAIN(TestAutomationJobExact)
#include "tst_automation_job_exact.moc"
